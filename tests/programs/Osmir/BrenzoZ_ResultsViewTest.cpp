// The results drawing of the analysis mode as the user picks it in the window's result tools:
// every quantity in every area mode over a field linear in depth, whose iso-areas are horizontal
// bands at known depths; and a stage whose upper region is excavated.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_Aktivace.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_StageItems.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "YMSkala.h"

#include <QComboBox>
#include <QToolButton>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace brenzotest;

// Colours of the scales are 0x00BBGGRR.
QColor Colour(std::int32_t C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

bool Near(const QColor& A, const QColor& B, int Tolerance = 6) {
  return std::abs(A.red() - B.red()) <= Tolerance && std::abs(A.green() - B.green()) <= Tolerance &&
         std::abs(A.blue() - B.blue()) <= Tolerance;
}

// The window in the stress analysis of the two-layer document; each quantity q takes the value
// Slope(q) * (y - 1) at a node of depth y (y <= 0), so that the quantities span ranges of very
// different size: displacements of millimetres, stresses of hundreds of kilopascals.
struct ResultsWindow {
  static double Slope(std::int32_t Q) { return std::pow(10.0, Q % 3 == 0 ? -3 : Q % 3 == 1 ? 0 : 2); }
  static double Field(std::int32_t Q, double Y) { return Slope(Q) * (Y - 1); }

  explicit ResultsWindow(std::int32_t Edition = 1, int Stages = 1) : w(Edition) {
    w.Take(LayeredDocument(Edition, true));
    w.Form->TB_FazeBud->click();
    for (int s = 1; s < Stages; ++s) w.Form->TB_Faze_Add->click();
  }
  void FillStage() {
    const auto& nodes = w.Doc()->SitData->MeshNodes;
    TQMKVysledky& r = *w.Doc()->GetCurrentStage()->Vysledky;
    r.AllocateValues(static_cast<std::int32_t>(nodes.size()));
    for (std::int32_t q = 0; q <= 46; ++q)
      for (std::size_t n = 0; n < nodes.size(); ++n)
        r.StoreNodeValue(q, static_cast<std::int32_t>(n), Field(q, nodes[n].Y));
    r.Stav = TQMKVysledky::kComputed;
  }
  void OpenAnalysis() {
    w.Form->ModeClick(kModeVypocet);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
    // The mesh's own edges would cover the bands' samples.
    Kresba()->KreslitHranySite = 0;
    Frame()->Obnovit();
    // The whole model in the view.
    w.Form->ReinitializeWorld();
    // The undeformed mesh, as "Nedef." shows it: the bands stay at their depths.
    w.Form->TB_NedefSit->click();
    QApplication::processEvents();
  }
  TBrenzoNastaveniKresby* Kresba() const { return dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get()); }
  TSubForm_Vypocet* Frame() const { return dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame()); }
  // A choice in one of the result tool bar's combos, as a click picks it.
  static void Pick(QComboBox* Combo, int Index) {
    Combo->setCurrentIndex(Index);
    emit Combo->activated(Index);
    QApplication::processEvents();
  }
  QImage Grab() {
    w.Form->GDESchema->Refresh();
    QApplication::processEvents();
    return w.Form->SchemaView->grab().toImage();
  }
  QColor At(const QImage& Image, TXYPt P) const {
    const auto c = w.Form->SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay(P));
    return Image.pixelColor(static_cast<int>(c.X), static_cast<int>(c.Y));
  }
  Window w;
  Messages answers;
};

// Each band between two levels inside the field's range sits at the depths where the field lies
// between them: in its middle the drawing shows the band's colour ("přechod", "izoplochy"), or
// the silver fill of "izolinie" with each level's line in the level's colour.
TEST(BrenzoResultsView, EveryQuantityInEveryAreaModeShowsItsBandsAtTheirDepths) {
  ResultsWindow r;
  r.FillStage();
  r.OpenAnalysis();
  TForm_Main& f = *r.w.Form;
  ASSERT_GE(f.CX_Velicina->count(), 8);
  ASSERT_EQ(f.CX_Plosne->count(), 4);
  const double bottom = r.w.Doc()->SitData->MeshNodes.empty() ? 0 : [&] {
    double y = 0;
    for (const TXYPt& p : r.w.Doc()->SitData->MeshNodes) y = std::min(y, p.Y);
    return y;
  }();
  ASSERT_LT(bottom, -5);
  const QColor paper = Colour(static_cast<std::int32_t>(BarvaPozadi));
  for (int item = 0; item < f.CX_Velicina->count(); ++item) {
    ResultsWindow::Pick(f.CX_Velicina, item);
    const std::int32_t q = f.CX_Velicina->itemData(item).toInt();
    SCOPED_TRACE("quantity " + std::to_string(q) + " " + f.CX_Velicina->itemText(item).toStdString());
    for (int mode = 0; mode <= 3; ++mode) {
      ResultsWindow::Pick(f.CX_Plosne, mode);
      SCOPED_TRACE("area mode " + std::to_string(mode));
      ASSERT_EQ(r.Kresba()->Plosne, mode);
      const QImage image = r.Grab();
      // Depth of a value of the field.
      auto depth = [&](double V) { return V / ResultsWindow::Slope(q) + 1; };
      if (mode == 0) {
        EXPECT_TRUE(Near(r.At(image, {0, bottom / 2}), paper));
        continue;
      }
      const TSkalaBarev& scale = *r.Frame()->Skala(mode);
      ASSERT_TRUE(scale.Valid());
      auto row = [&](double Y) { return f.SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay({0.3, Y})).Y; };
      // Twenty depths down the model; a sample within two pixels of a level is left out, and a
      // smooth transition's bands (a pixel or two each) may show a neighbour's colour.
      int checked = 0;
      for (int k = 1; k < 20; ++k) {
        const double y = bottom * k / 20.0, v = ResultsWindow::Field(q, y);
        std::int32_t band = -1;
        for (std::int32_t j = 0; j + 1 < scale.LevelCount(); ++j)
          if (v >= scale.Level(j) && v < scale.Level(j + 1)) band = j;
        ASSERT_GE(band, 0) << v;
        if (mode != 1 && std::min(std::abs(row(y) - row(depth(scale.Level(band)))),
                                  std::abs(row(y) - row(depth(scale.Level(band + 1))))) < 3)
          continue;
        const QColor seen = r.At(image, {0.3, y});
        if (mode == 3) {
          EXPECT_TRUE(Near(seen, QColor(0xC0, 0xC0, 0xC0))) << "at " << y << ": " << seen.name().toStdString();
        } else {
          bool match = false;
          for (std::int32_t b = std::max(0, band - (mode == 1)); b <= std::min(scale.ColourCount() - 1, band + (mode == 1)); ++b)
            match = match || Near(seen, Colour(scale.ColourWithSentinels(b + 1)), 8);
          EXPECT_TRUE(match) << "band " << band << " at " << y << ": " << seen.name().toStdString() << " for "
                             << Colour(scale.ColourWithSentinels(band + 1)).name().toStdString();
        }
        ++checked;
      }
      EXPECT_GE(checked, 10);
      if (mode == 3) {
        // Each level inside the model has its line in its colour somewhere along its depth.
        for (std::int32_t j = 0; j < scale.LevelCount(); ++j) {
          const double y = depth(scale.Level(j));
          if (y > -0.3 || y < bottom + 0.3) continue;
          const auto p = f.SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay({0.3, y}));
          int found = 0;
          for (int dy = -2; dy <= 2; ++dy)
            found += Near(image.pixelColor(static_cast<int>(p.X), static_cast<int>(p.Y) + dy), Colour(scale.Colours()[j]), 2);
          EXPECT_GT(found, 0) << "level " << j << " at " << y;
        }
      }
    }
  }
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    ResultsWindow::Pick(f.CX_Velicina, f.CX_Velicina->findData(1));
    ResultsWindow::Pick(f.CX_Plosne, 2);
    r.Grab();
    f.grab().save(QDir(QString::fromLocal8Bit(keep)).filePath(QStringLiteral("osmir_defz_izoplochy.png")));
  }
}

// A job opens with the drawing settings' undeformed mesh (as a new job or one saved so): the mesh
// buttons show that choice, one pressed and the other released, and the iso-areas lie on the mesh
// the layer draws. Every value lies in a band of the scale, so the whole model is filled, up to
// its surface, where the results sag by a metre and a half as under a surface load (the field
// of the fixture's displacements too).
TEST(BrenzoResultsView, TheIsoAreasFillTheWholeMeshAsItIsDrawnUpToTheSurface) {
  ResultsWindow r;
  r.FillStage();
  TQMKVysledky& results = *r.w.Doc()->GetCurrentStage()->Vysledky;
  const auto& nodes = r.w.Doc()->SitData->MeshNodes;
  for (std::size_t n = 0; n < nodes.size(); ++n) results.StoreNodeValue(1, static_cast<std::int32_t>(n), -15);
  ASSERT_EQ(r.Kresba()->DeformovanaSit, 0);
  TForm_Main& f = *r.w.Form;
  f.ModeClick(kModeVypocet);
  ASSERT_EQ(f.CurrentMode(), kModeVypocet);
  r.Kresba()->KreslitHranySite = 0;
  r.Frame()->Obnovit();
  f.ReinitializeWorld();
  QApplication::processEvents();
  EXPECT_TRUE(f.TB_NedefSit->isChecked());
  EXPECT_FALSE(f.TB_DefSit->isChecked());
  ResultsWindow::Pick(f.CX_Velicina, f.CX_Velicina->findData(7));
  ResultsWindow::Pick(f.CX_Plosne, 2);
  const QImage image = r.Grab();
  const QColor paper = Colour(static_cast<std::int32_t>(BarvaPozadi));
  double bottom = 0, left = 0, right = 0;
  for (const TXYPt& p : nodes) {
    bottom = std::min(bottom, p.Y);
    left = std::min(left, p.X);
    right = std::max(right, p.X);
  }
  ASSERT_LT(bottom, -5);
  int unfilled = 0;
  for (int i = 1; i < 10; ++i)
    for (const double y : {-0.1, -0.4, -0.8, -1.2, bottom / 2, bottom + 0.3}) {
      const TXYPt p{left + (right - left) * i / 10, y};
      if (Near(r.At(image, p), paper)) {
        ++unfilled;
        ADD_FAILURE() << "unfilled at " << p.X << " " << p.Y;
      }
    }
  EXPECT_EQ(unfilled, 0);
}

// Stage 2 of the tunnel edition with the upper layer excavated (made inactive in the activation
// mode): its elements are not drawn, and the nodes that only they hold (here given values far
// below the rest, as a stale field would be) neither stretch the scale nor colour the rest.
TEST(BrenzoResultsView, AnExcavatedRegionIsNotDrawnAndLeavesTheScaleToTheRest) {
  ResultsWindow r(2, 2);
  TForm_Main& f = *r.w.Form;
  TBrenzoBase& doc = *r.w.Doc();
  doc.SetCurrentStage(doc.GetFaze(doc.GetStages().GetBaseIndex() + 1));
  f.ModeClick(kModeAktivace);
  ASSERT_EQ(f.CurrentMode(), kModeAktivace);
  int upper = -1;
  for (int i = 0; i < f.LayerAktivace->GetItemCount(); ++i)
    if (f.LayerAktivace->ItemContainsPt(f.SchemaView->GetWorld(), i, XYPtToDisplay({0, -2}))) upper = i;
  ASSERT_GE(upper, 0);
  auto* panel = dynamic_cast<TSubForm_Aktivace*>(f.CurrentFrame());
  ASSERT_NE(panel, nullptr);
  velt::fem::SetTransferQuestionHandler([] { return velt::fem::TTransferChoice::Unchanged; });
  panel->TB_Neaktivni->click();
  f.LayerAktivace->ItemMouseClick(nullptr, upper, Qt::LeftButton, {}, TXYPt{0, -2});
  velt::fem::SetTransferQuestionHandler(nullptr);
  const TBrenzoFaze& stage = *doc.GetCurrentStage();
  ASSERT_EQ(stage.Oblasti->GetItem(stage.Oblasti->GetBaseIndex() + upper)->Aktivni, TBrenzo_Oblast::kNeaktivni);

  r.FillStage();
  TQMKVysledky& results = *doc.GetCurrentStage()->Vysledky;
  const auto& nodes = doc.SitData->MeshNodes;
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (nodes[n].Y > -4 + 1e-6) results.StoreNodeValue(6, static_cast<std::int32_t>(n), -1000);
  r.OpenAnalysis();
  ResultsWindow::Pick(f.CX_Velicina, f.CX_Velicina->findData(6));
  ResultsWindow::Pick(f.CX_Plosne, 2);
  const QImage image = r.Grab();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    f.grab().save(QDir(QString::fromLocal8Bit(keep)).filePath(QStringLiteral("kavrin_vykop_izoplochy.png")));

  const QColor paper = Colour(static_cast<std::int32_t>(BarvaPozadi));
  for (const TXYPt p : {TXYPt{0, -1}, TXYPt{-10, -2}, TXYPt{10, -3}})
    EXPECT_TRUE(Near(r.At(image, p), paper)) << p.X << " " << p.Y << ": " << r.At(image, p).name().toStdString();
  // The scale runs over the active layer's values only, from the model's bottom to -4 m.
  const TSkalaBarev& scale = *r.Frame()->Skala(2);
  double bottom = 0;
  for (const TXYPt& p : nodes) bottom = std::min(bottom, p.Y);
  const double lo = ResultsWindow::Field(6, bottom), hi = ResultsWindow::Field(6, -4);
  EXPECT_LE(scale.Level(0), lo);
  EXPECT_GT(scale.Level(1), lo);
  EXPECT_GE(scale.Level(scale.LevelCount() - 1), hi);
  EXPECT_LT(scale.Level(scale.LevelCount() - 2), hi);
  // Near the bottom the lowest band, under the excavation the highest.
  auto bandColour = [&](double V) {
    for (std::int32_t j = 0; j + 1 < scale.LevelCount(); ++j)
      if (V >= scale.Level(j) && V < scale.Level(j + 1)) return Colour(scale.ColourWithSentinels(j + 1));
    return QColor();
  };
  for (const double y : {bottom + 0.2, -4.2}) {
    const QColor seen = r.At(image, {0.3, y});
    EXPECT_TRUE(Near(seen, bandColour(ResultsWindow::Field(6, y)))) << y << ": " << seen.name().toStdString();
  }
}

}  // namespace
