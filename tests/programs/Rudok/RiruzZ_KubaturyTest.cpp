// The volumes' road through the window over the built terrain engine: the generated terrain taken
// over into the volumes (its points, borehole heads, model files, grid and contours), drawn in the
// volume colour in the volume points mode beside a point added through the dialog (blue), the
// modified surface shown in the volume computation's mode, and the volumes of the unchanged
// terrain computed as zero.

#include "RudokEngineWindow.h"

#include "QLZ_NastaveniKresby.h"
#include "RCEdits.h"
#include "RiruzZ_Dlg_3D_BodKubatury.h"
#include "RiruzZ_SubForm_BodyKubatury.h"
#include "RiruzZ_SubForm_Generace.h"
#include "RiruzZ_SubForm_GeneraceKubatur.h"
#include "RiruzZ_Util.h"
#include "Riruz_Config.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "World3D.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using namespace velt;
using namespace velt::riruz;
using rudoktest::EngineWindow;

double Ground(double X, double Y) { return 100 + 0.3 * X + 0.1 * Y * Y; }

// Pixels of the canvas near the view's projection of P that pass Test.
template <class Test>
bool Seen(TForm_Main& F, const TXYZPt& P, Test&& T) {
  const auto Q = F.Schema3DView->World().ProjectToPoint(P);
  const QImage& C = F.Schema3DView->Canvas();
  for (int Dy = -4; Dy <= 4; ++Dy)
    for (int Dx = -4; Dx <= 4; ++Dx)
      if (C.valid(Q.X + Dx, Q.Y + Dy) && T(C.pixel(Q.X + Dx, Q.Y + Dy))) return true;
  return false;
}
bool Yellow(QRgb P) { return qRed(P) > 120 && qGreen(P) > 120 && qBlue(P) < qRed(P) - 60; }
bool Blue(QRgb P) { return qBlue(P) > 120 && qRed(P) < qBlue(P) - 60 && qGreen(P) < qBlue(P) - 60; }

TEST(RiruzVolumesRoad, TheGeneratedTerrainTakenOverIsTheModifiedTerrainsStart) {
  // The desktop settings in the terrain program's layout, as the program module sets them.
  struct TerrainLayout {
    TerrainLayout() { TNastaveniCommon::UseTerrainLayout(true); }
    ~TerrainLayout() { TNastaveniCommon::UseTerrainLayout(false); }
  } layout;
  EngineWindow w;
  ASSERT_EQ(w.Halts, 0);
  w.FillDocument(Ground);
  auto* generation = w.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_TRUE(generation);
  generation->CB_UlozitPredGeneraci->setChecked(false);
  w.Form->Config->UlozitPredGeneraci = false;
  generation->BB_GenerujClick();
  ASSERT_TRUE(w.Data().ModelVygenerovan) << (w.Messages.empty() ? "" : w.Messages.front());

  auto* points = w.ModeFrame<TSubForm_BodyKubatury>(kModeKubaturyBody);
  ASSERT_TRUE(points);
  points->BB_PrenestPuvodniRiruzClick();
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
  TTRKubaturyData& K = *w.Form->KubaturyData;
  // The 40 points with their numbers, then the borehole heads 102 and 103.
  ASSERT_EQ(K.Body->GetCount(), 42);
  EXPECT_EQ(static_cast<TTRBase*>(K.Body->GetItem(41))->Cislo, 102);
  EXPECT_EQ(static_cast<TTRBase*>(K.Body->GetItem(42))->Cislo, 103);
  // Every model file of the terrain has its copy.
  std::int32_t models = 0, copies = 0;
  for (const auto& e : std::filesystem::directory_iterator(TempDir())) {
    const std::string name = e.path().filename().string();
    models += name.rfind("model0.", 0) == 0;
    copies += name.rfind("kubmodel.", 0) == 0 && std::filesystem::exists(TempDir() + "model0" + e.path().extension().string());
  }
  EXPECT_GT(models, 0);
  EXPECT_EQ(copies, models);
  // The model read back from the copies is the terrain's own surface.
  EXPECT_TRUE(K.ModelVygenerovan);
  EXPECT_EQ(K.Trojuhelniky.size(), w.Data().Trojuhelniky[0].size());
  ASSERT_FALSE(w.Data().SitRozhrani.empty());
  EXPECT_EQ(K.SitPovrchu.size(), w.Data().SitRozhrani[0].size());
  EXPECT_EQ(K.Vrstevnice.size(), w.Data().Vrstevnice.size());
  EXPECT_EQ(K.Vrstvy->GetCount(), 2);
  EXPECT_TRUE(w.Form->Config->Kubatury->UpravenyRiruz);
  EXPECT_TRUE(w.Data().GetModified());

  // A point added through the dialog at (0, 3) is blue, the taken-over ones in the volume colour.
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TDlg_TR_3D_BodKubatury*>(QApplication::activeModalWidget());
    if (!d) return;
    shown = true;
    d->FE_X->SetValue(0);
    d->FE_Y->SetValue(3);
    d->FE_Z->SetValue(Ground(0, 3) + 2);
    d->BB_PridejClick();
    d->reject();
  });
  points->BB_PridatClick();
  ASSERT_TRUE(shown);
  ASSERT_EQ(K.Body->GetCount(), 43);
  EXPECT_EQ(static_cast<TTRBase*>(K.Body->GetItem(43))->Cislo, 104);
  EXPECT_FALSE(K.ModelVygenerovan);  // the volumes no longer hold
  w.Form->Schema3DView->World().ZoomAll();
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();
  if (const char* keep = std::getenv("VELT_SHOT_VOLUME_POINTS")) w.Form->grab().save(QString::fromLocal8Bit(keep));
  EXPECT_TRUE(Seen(*w.Form, {-7, -4, Ground(-7, -4)}, Yellow));
  EXPECT_TRUE(Seen(*w.Form, {0, 3, Ground(0, 3) + 2}, Blue));
  EXPECT_FALSE(Seen(*w.Form, {0, 3, Ground(0, 3) + 2}, Yellow));

  // Without the added point the modified terrain is the terrain: nothing is cut or filled.
  K.Body->AtClear(43);
  auto* volumes = w.ModeFrame<TSubForm_GeneraceKubatur>(kModeGeneraceKubatur);
  ASSERT_TRUE(volumes);
  ASSERT_TRUE(w.Form->GenerujKubatury()) << (w.Messages.empty() ? "" : w.Messages.front());
  ASSERT_GE(K.Vrstvy->GetCount(), 1);
  for (std::int32_t i = K.Vrstvy->GetBaseIndex(); i <= K.Vrstvy->GetLastIndex(); ++i) {
    const auto* v = static_cast<const TTRKubaturyVrstva*>(K.Vrstvy->GetItem(i));
    EXPECT_NEAR(v->Vytezeno, 0, 1e-6) << v->Cislo;
    EXPECT_NEAR(v->Nasypano, 0, 1e-6) << v->Cislo;
  }
  w.Form->Schema3DView->World().ZoomAll();
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();
  if (const char* keep = std::getenv("VELT_SHOT_VOLUME_SURFACE")) w.Form->grab().save(QString::fromLocal8Bit(keep));
  // For opening it in the program: VELT_KEEP_VOLUMES names a data file to save the documents to.
  if (const char* keep = std::getenv("VELT_KEEP_VOLUMES")) {
    SetFileDialogAnswerer([keep](TFileDialog& D) {
      D.FileName = keep;
      return true;
    });
    w.Form->FileSide->SaveAsExecute();
  }
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
}

}  // namespace
