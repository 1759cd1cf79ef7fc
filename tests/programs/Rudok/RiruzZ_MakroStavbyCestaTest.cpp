// A new user's way through the structures macro of the terrain window, over the built terrain
// engine: from an empty task, the terrain points entered through the points panel's dialog, the
// model generated, a structure's outline entered by its dialog and by clicks on the 3-D scene,
// its elevation and offset typed, the structure cut in, the model generated again and the file
// saved, opened and saved again. The terrain is flat at 100 m and the structure's floor lies at
// 98 m, so every height is known by hand: the outline keeps the terrain's 100 m, the inner
// outline takes 98 m, and the slope between them falls 2 m over the offset of 1 m.

#include "../WholePathSupport.h"
#include "RudokEngineWindow.h"
#include "UserInput.h"

#include "KVSysUtils.h"
#include "QL_FileSide.h"
#include "RCEdits.h"
#include "RiruzZ_Dlg_3D_Bod.h"
#include "RiruzZ_Dlg_Stavby.h"
#include "RiruzZ_SubForm_BodyTerenu.h"
#include "RiruzZ_SubForm_Generace.h"
#include "RiruzZ_SubForm_Stavby.h"
#include "RiruzZ_Util.h"
#include "Riruz_Config.h"
#include "Riruz_Vypocet.h"
#include "Schema3D.h"
#include "SourSys3D.h"

#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace velt;
using namespace velt::riruz;
using rudoktest::ClickAndDrive;
using rudoktest::ClickScene;
using rudoktest::EngineWindow;
using rudoktest::ScenePixel;
using rudoktest::Type;

const TTRBodTerenu* PointAt(const TWRCollection& L, std::int32_t I) {
  return static_cast<const TTRBodTerenu*>(L.GetItem(I));
}

void Render(TForm_Main& F) {
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  F.Schema3DView->Render();
  F.Schema3DView->Render();
}

// The contour lines' blue pixels of the scene and the box around them, and the surface's green.
struct TContourPixels {
  int Count = 0;
  QRect Box;
  int Green = 0;
};
TContourPixels ContourPixels(const QImage& Canvas) {
  TContourPixels r;
  for (int y = 0; y < Canvas.height(); ++y)
    for (int x = 0; x < Canvas.width(); ++x) {
      const QColor c = Canvas.pixelColor(x, y);
      if (c.blue() > 180 && c.red() < 80 && c.green() < 80) {
        ++r.Count;
        r.Box |= QRect(x, y, 1, 1);
      }
      r.Green += c.green() > c.red() + 60 && c.green() > c.blue() + 60;
    }
  return r;
}

void Generate(EngineWindow& W) {
  auto* frame = W.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(frame);
  QTest::mouseClick(frame->BB_Generuj, Qt::LeftButton);
  ASSERT_TRUE(W.Data().ModelVygenerovan) << (W.Messages.empty() ? "" : W.Messages.front());
}

std::int32_t OwnEdges(const TTRData& D) {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= D.Hrany->GetCount(); ++i) n += static_cast<const TTRHrana*>(D.Hrany->GetItem(i))->Generovana ? 0 : 1;
  return n;
}

double Height(double X, double Y) {
  const THeightResult h = HeightFromModel(TempDir(), TModel::Teren, X, Y);
  EXPECT_EQ(h.Outcome, THeightOutcome::Ok) << X << ", " << Y;
  return h.Z;
}

TEST(RiruzStructuresMacroAsANewUser, AStructureEnteredByDialogAndClicksIsCutIntoAFlatTerrain) {
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0) << (w.Messages.empty() ? "" : w.Messages.front());
  TForm_Main& f = *w.Form;
  ASSERT_EQ(w.Data().Body->GetCount(), 0);
  const std::string file = (w.Dir.path() + "/makro.qtr").toStdString();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = file;
    return true;
  });

  // ---- The flat terrain at 100 m: the window's corners and its centre ------------------------
  auto* points = w.ModeFrame<TSubForm_BodyTerenu>(kModeBody);
  ASSERT_TRUE(points);
  const TXYPt ground[] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {0, 0}};
  ClickAndDrive<TDlg_TR_3D_Bod>(points->BB_Pridat, [&](TDlg_TR_3D_Bod* d) {
    for (const TXYPt& p : ground) {
      Type(d->FE_X, QString::number(p.X));
      Type(d->FE_Y, QString::number(p.Y));
      Type(d->FE_Z, QStringLiteral("100"));
      QTest::mouseClick(d->Buttons.Pridej, Qt::LeftButton);
    }
    QTest::mouseClick(d->Buttons.Storno, Qt::LeftButton);
  });
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  // The user's five points; the generated boundary stands on the working window's corners.
  std::vector<const TTRBodTerenu*> entered;
  for (std::int32_t i = 1; i <= w.Data().Body->GetCount(); ++i)
    if (!PointAt(*w.Data().Body, i)->Generovany) entered.push_back(PointAt(*w.Data().Body, i));
  ASSERT_EQ(entered.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(entered[i]->Cislo, static_cast<std::int32_t>(i) + 1);
    EXPECT_DOUBLE_EQ(entered[i]->Bod.X, ground[i].X);
    EXPECT_DOUBLE_EQ(entered[i]->Bod.Y, ground[i].Y);
    EXPECT_DOUBLE_EQ(entered[i]->Bod.Z, 100);
  }
  Generate(w);
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  EXPECT_NEAR(Height(0, 0), 100, 1e-9);
  // A flat terrain has no contour line in the scene.
  if (!f.TB_Vrstevnice->isChecked()) f.TB_Vrstevnice->click();
  ASSERT_TRUE(f.Config->Vrstevnice->Zobrazovat);
  f.Schema3DView->World().ZoomAll();
  Render(f);
  const TContourPixels flat = ContourPixels(f.Schema3DView->Canvas());
  EXPECT_GT(flat.Green, 5000);
  EXPECT_EQ(flat.Count, 0);

  // ---- The outline: two corners by the dialog, two by clicks on the scene -------------------
  auto* panel = w.ModeFrame<TSubForm_Stavby>(kModeStavby);
  ASSERT_TRUE(panel);
  const TXYPt corners[] = {{-5, -5}, {5, -5}, {5, 5}, {-5, 5}};
  ClickAndDrive<TDlg_TR_Stavby>(panel->BB_Pridat, [&](TDlg_TR_Stavby* d) {
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(d->IE_CisloBodu->Value(), k + 1);
      Type(d->FE_X, QString::number(corners[k].X));
      Type(d->FE_Y, QString::number(corners[k].Y));
      QTest::mouseClick(d->Buttons.Pridej, Qt::LeftButton);
      // The dialog stays for the next point, its coordinates emptied.
      EXPECT_TRUE(d->isVisible());
      EXPECT_TRUE(d->FE_X->IsEmpty() && d->FE_Y->IsEmpty());
    }
    QTest::mouseClick(d->Buttons.Storno, Qt::LeftButton);
  });
  const TWRCollection& outline = *w.Data().Stavba->BodyStavby;
  ASSERT_EQ(outline.GetCount(), 2) << (w.Messages.empty() ? "" : w.Messages.front());
  // Two points leave the execution disabled.
  EXPECT_FALSE(panel->BB_Proved->isEnabled());
  f.TB_Pridat->click();
  Render(f);
  const double plane = f.Schema3D->GetActiveSS()->GetOffset();
  for (int k = 2; k < 4; ++k) {
    ClickScene(f, ScenePixel(f, {corners[k].X, corners[k].Y, plane}));
    Render(f);
  }
  f.TB_Pridat->click();
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  ASSERT_EQ(outline.GetCount(), 4);
  for (std::int32_t i = 1; i <= 4; ++i) {
    const TTRBodTerenu& p = *PointAt(outline, i);
    EXPECT_EQ(p.Cislo, i);
    // The dialog's points lie where they were typed, the clicked ones within a pixel's width.
    const double within = i <= 2 ? 1e-9 : 0.05;
    EXPECT_NEAR(p.Bod.X, corners[i - 1].X, within) << i;
    EXPECT_NEAR(p.Bod.Y, corners[i - 1].Y, within) << i;
    EXPECT_NEAR(p.Bod.Z, 100, 1e-9) << i;  // the model's height
  }
  EXPECT_TRUE(panel->BB_Proved->isEnabled());

  QApplication::setActiveWindow(&f);
  Type(panel->FE_NadmorskaVyska, QStringLiteral("98"));
  Type(panel->FE_Offset, QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(w.Data().Stavba->NadmorskaVyska, 98);
  EXPECT_DOUBLE_EQ(w.Data().Stavba->Offset, 1);
  QTest::mouseClick(panel->BB_Proved, Qt::LeftButton);
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  EXPECT_EQ(outline.GetCount(), 0);
  EXPECT_FALSE(w.Data().ModelVygenerovan);

  // The centre went; the four corners stay; the outline at 100 m and the inner outline at 98 m,
  // each of its corners 1 m inside both sides of the outline's corner.
  std::vector<TXYZPt> own;
  for (std::int32_t i = 1; i <= w.Data().Body->GetCount(); ++i)
    if (!PointAt(*w.Data().Body, i)->Generovany) own.push_back(PointAt(*w.Data().Body, i)->Bod);
  ASSERT_EQ(own.size(), 4u + 4 + 4);
  int atGround = 0, inner = 0;
  for (const TXYZPt& p : own) {
    EXPECT_FALSE(p.X == 0 && p.Y == 0);
    const double r = std::max(std::fabs(p.X), std::fabs(p.Y));
    if (std::fabs(r - 10) < 1e-9 || std::fabs(r - 5) < 0.05) {
      EXPECT_DOUBLE_EQ(p.Z, 100) << p.X << ", " << p.Y;
      ++atGround;
    } else {
      EXPECT_NEAR(std::fabs(p.X), 4, 0.05) << p.X;
      EXPECT_NEAR(std::fabs(p.Y), 4, 0.05) << p.Y;
      EXPECT_DOUBLE_EQ(p.Z, 98);
      ++inner;
    }
  }
  EXPECT_EQ(atGround, 8);
  EXPECT_EQ(inner, 4);
  EXPECT_EQ(OwnEdges(w.Data()), 12);
  // Numbered above 1 in the free numbers: the centre's 5 and on for the outline, 9 to 12 for the
  // inner outline; the edges 2 to 5 along the outline, 6 to 9 along the inner one, 10 to 13
  // joining them; the numbering edits then show the numbers above the ones used.
  auto numbered = [&](std::int32_t N) -> const TTRBodTerenu* {
    for (std::int32_t i = 1; i <= w.Data().Body->GetCount(); ++i)
      if (PointAt(*w.Data().Body, i)->Cislo == N) return PointAt(*w.Data().Body, i);
    return nullptr;
  };
  for (std::int32_t k = 0; k < 4; ++k) {
    const TTRBodTerenu* o = numbered(5 + k);
    const TTRBodTerenu* in = numbered(9 + k);
    ASSERT_TRUE(o && in) << k;
    EXPECT_NEAR(o->Bod.X, corners[k].X, 0.05) << k;
    EXPECT_NEAR(o->Bod.Y, corners[k].Y, 0.05) << k;
    EXPECT_NEAR(in->Bod.X, corners[k].X * 0.8, 0.05) << k;
    EXPECT_NEAR(in->Bod.Y, corners[k].Y * 0.8, 0.05) << k;
    const TTRHrana* joining = nullptr;
    for (std::int32_t i = 1; i <= w.Data().Hrany->GetCount(); ++i)
      if (static_cast<const TTRHrana*>(w.Data().Hrany->GetItem(i))->Cislo == 10 + k)
        joining = static_cast<const TTRHrana*>(w.Data().Hrany->GetItem(i));
    ASSERT_TRUE(joining) << k;
    EXPECT_EQ(joining->Bod1, o);
    EXPECT_EQ(joining->Bod2, in);
  }
  EXPECT_EQ(panel->IE_CisloBodu->Value(), 13);
  EXPECT_EQ(panel->IE_CisloHran->Value(), 14);

  // ---- The model again: the pit in the heights and in the pixels -----------------------------
  Generate(w);
  ASSERT_TRUE(w.Messages.empty()) << w.Messages.front();
  EXPECT_NEAR(Height(0, 0), 98, 1e-6);
  EXPECT_NEAR(Height(2, -3), 98, 1e-6);
  EXPECT_NEAR(Height(7, 8), 100, 1e-6);
  // Halfway down the slope: 100 - 2 * 0.5. The typed side lies exactly on y = -5 and its inner
  // side on y = -4; a clicked corner lies within a pixel of its place, and so does the slope.
  EXPECT_NEAR(Height(0, -4.5), 99, 1e-6);
  EXPECT_NEAR(Height(-4.5, 0), 99, 0.1);
  EXPECT_NEAR(Height(0, 4.5), 99, 0.1);

  // The generated model in the scene of the generation mode, its contours shown.
  ASSERT_EQ(f.CurrentMode(), kModeGenerace);
  ASSERT_TRUE(f.TB_Vrstevnice->isEnabled());
  if (!f.TB_Vrstevnice->isChecked()) f.TB_Vrstevnice->click();
  ASSERT_TRUE(f.Config->Vrstevnice->Zobrazovat);
  f.Schema3DView->World().ZoomAll();
  Render(f);
  const QImage& canvas = f.Schema3DView->Canvas();
  // For looking at it: VELT_SHOT names a PNG file for the scene, VELT_SHOT_WINDOW one for the window.
  if (const char* keep = std::getenv("VELT_SHOT")) canvas.save(QString::fromLocal8Bit(keep));
  if (const char* keep = std::getenv("VELT_SHOT_WINDOW")) f.grab().save(QString::fromLocal8Bit(keep));
  // The contours of the slope ring the structure, and nothing lies outside its outline.
  const TContourPixels contours = ContourPixels(canvas);
  EXPECT_GT(contours.Green, 5000);
  EXPECT_GT(contours.Count, 100);
  QRect square;
  for (const TXYPt& c : corners) square |= QRect(ScenePixel(f, {c.X, c.Y, 100}), QSize(1, 1));
  for (const TXYPt& c : corners) square |= QRect(ScenePixel(f, {c.X, c.Y, 98}), QSize(1, 1));
  EXPECT_TRUE(square.adjusted(-3, -3, 3, 3).contains(contours.Box))
      << "contours in " << contours.Box.x() << ", " << contours.Box.y() << " " << contours.Box.width() << " x "
      << contours.Box.height() << "; the structure in " << square.x() << ", " << square.y() << " " << square.width()
      << " x " << square.height();

  // ---- Saved, opened again and saved again: the same bytes -----------------------------------
  f.FileSide->SaveExecute();
  ASSERT_FALSE(w.Data().GetModified());
  const std::string a = test::ReadAll(file);
  f.FileSide->OpenAnyFile(file);
  ASSERT_EQ(OwnEdges(w.Data()), 12);
  // The structure's settings and the generated model come back with the file.
  EXPECT_DOUBLE_EQ(w.Data().Stavba->NadmorskaVyska, 98);
  EXPECT_DOUBLE_EQ(w.Data().Stavba->Offset, 1);
  EXPECT_TRUE(f.ModelGenerated());
  EXPECT_NEAR(Height(0, 0), 98, 1e-6);
  EXPECT_NEAR(Height(0, -4.5), 99, 1e-6);
  std::filesystem::remove(file);
  f.FileSide->SaveAsExecute();
  const std::string b = test::ReadAll(file);
  const auto diff = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  EXPECT_TRUE(diff.first == a.end() && diff.second == b.end())
      << "sizes " << a.size() << " and " << b.size() << ", first difference at " << (diff.first - a.begin());
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
}

}  // namespace
