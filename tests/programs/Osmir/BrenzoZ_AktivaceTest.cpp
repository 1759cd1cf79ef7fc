// The activation mode: painting "Aktivní" and "Neaktivní" onto regions, the hand-over to later
// stages, an activity never given (read as a warning, drawn active) and the silver outlines of
// the inactive layer.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_Aktivace.h"
#include "BrenzoZ_Nastaveni.h"
#include "BrenzoZ_VolneUzly.h"
#include "BrenzoZ_VolneLinie.h"
#include "QLZ_ListGrid.h"
#include "HXOPoly.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_StageItems.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "VGLViewD.h"

#include <QImage>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace brenzotest;

struct ActivationWindow : StageWindow {
  ActivationWindow(int Stages, int Stage, std::int32_t Edition = 1) : StageWindow(Edition, Stages, Stage, kModeAktivace) {
    Panel = dynamic_cast<TSubForm_Aktivace*>(Form->CurrentFrame());
  }
  ~ActivationWindow() { velt::fem::SetTransferQuestionHandler(nullptr); }
  TLayer_Aktivace* Layer() const { return Form->LayerAktivace; }
  TBrenzo_Oblast* Region(int Stage, int R) const {
    return Doc()->GetFaze(Doc()->GetStages().GetBaseIndex() + Stage - 1)->Oblasti->GetItem(R);
  }
  void Click(int R) { Layer()->ItemMouseClick(nullptr, R, Qt::LeftButton, {}, TXYPt{0, 0}); }
  // Pixels of Colour at the model point's neighbourhood (a 9 by 9 square).
  int PixelsAt(TXYPt P, QColor Colour) {
    Form->GDESchema->Refresh();
    QApplication::processEvents();
    const QImage image = Form->SchemaView->grab().toImage();
    const auto c = Form->SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay(P));
    int n = 0;
    for (int y = static_cast<int>(c.Y) - 4; y <= static_cast<int>(c.Y) + 4; ++y)
      for (int x = static_cast<int>(c.X) - 4; x <= static_cast<int>(c.X) + 4; ++x)
        n += image.rect().contains(x, y) && image.pixelColor(x, y) == Colour;
    return n;
  }
  TSubForm_Aktivace* Panel = nullptr;
};

// Which region holds the model point.
int RegionAt(ActivationWindow& W, TXYPt P) {
  for (int r = 0; r < W.Layer()->GetItemCount(); ++r)
    if (W.Layer()->ItemContainsPt(W.Form->SchemaView->GetWorld(), r, XYPtToDisplay(P))) return r;
  return -1;
}

TEST(BrenzoActivation, NeaktivniInStageTwoReachesTheLaterStagesOfEqualActivity) {
  ActivationWindow w(4, 2);
  ASSERT_NE(w.Panel, nullptr);
  ASSERT_EQ(w.Layer()->GetItemCount(), 2);
  EXPECT_TRUE(w.Panel->TB_Aktivni->isChecked());
  EXPECT_FALSE(w.Panel->TB_Neaktivni->isChecked());
  // Stage 4 already differs: the walk stops before it.
  w.Region(4, 0)->Aktivni = TBrenzo_Oblast::kNezadano;
  int asked = 0;
  velt::fem::SetTransferQuestionHandler([&] {
    ++asked;
    return velt::fem::TTransferChoice::Unchanged;
  });
  w.Panel->TB_Neaktivni->click();
  EXPECT_FALSE(w.Panel->TB_Aktivni->isChecked());
  EXPECT_EQ(w.Panel->ChosenActivity(), 0);
  w.Click(0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w.Region(1, 0)->Aktivni, TBrenzo_Oblast::kAktivni);
  EXPECT_EQ(w.Region(2, 0)->Aktivni, TBrenzo_Oblast::kNeaktivni);
  EXPECT_EQ(w.Region(3, 0)->Aktivni, TBrenzo_Oblast::kNeaktivni);
  EXPECT_EQ(w.Region(4, 0)->Aktivni, TBrenzo_Oblast::kNezadano);
  // The table writes through the same hand-over.
  w.Panel->DD_Aktivace->SetItemIndex(1);
  w.Panel->CG_Aktivace->OnDataWrite(w.Panel->CG_Aktivace, 0, 0, w.Panel->DD_Aktivace);
  EXPECT_EQ(w.Region(2, 0)->Aktivni, TBrenzo_Oblast::kAktivni);
}

TEST(BrenzoActivation, AnActivityNotGivenReadsAsAWarningAndDrawsActive) {
  ActivationWindow w(1, 1);
  ASSERT_NE(w.Panel, nullptr);
  const int upper = RegionAt(w, {0, -3.5}), lower = RegionAt(w, {0, -8});
  ASSERT_GE(upper, 0);
  ASSERT_GE(lower, 0);
  w.Region(1, upper)->Aktivni = TBrenzo_Oblast::kNezadano;
  w.Region(1, lower)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  w.Panel->CG_Aktivace->OnDataRead(w.Panel->CG_Aktivace, upper, 0, w.Panel->DD_Aktivace);
  EXPECT_EQ(w.Panel->DD_Aktivace->ItemIndex(), -1);
  w.Panel->CG_Aktivace->OnDataRead(w.Panel->CG_Aktivace, lower, 0, w.Panel->DD_Aktivace);
  EXPECT_EQ(w.Panel->DD_Aktivace->ItemIndex(), 0);
  EXPECT_THROW(w.Panel->CG_Aktivace->OnDataRead(w.Panel->CG_Aktivace, 0, 1, w.Panel->DD_Aktivace), EVeltException);
  // Active fill 0xFF0000 (blue); inactive 0x000000.
  const QColor blue(0, 0, 255);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    w.PixelsAt({0, -3.5}, blue);
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_aktivace.png"));
  }
  EXPECT_GT(w.PixelsAt({0, -3.5}, blue), 40);
  EXPECT_EQ(w.PixelsAt({0, -8}, blue), 0);
  // The layer inactive, no overview: outlines only, nothing filled.
  w.Layer()->SetActive(false);
  EXPECT_EQ(w.PixelsAt({0, -3.5}, blue), 0);
}

}  // namespace

// The tunnel edition: stage 2 excavates the upper layer; a free node added in the topology (the
// mesh question answered Ano) and the mesh generated again leave stage 2's upper layer
// excavated, its lower layer and stage 1 as they were.
TEST(BrenzoActivation, AnExcavationOutlivesAFreeNodeAddedInTheTopology) {
  ActivationWindow w(2, 2, 2);
  ASSERT_NE(w.Panel, nullptr);
  const int upper = RegionAt(w, TXYPt{0, -1});
  ASSERT_GE(upper, 0);
  velt::fem::SetTransferQuestionHandler([] { return velt::fem::TTransferChoice::Unchanged; });
  w.Panel->TB_Neaktivni->click();
  w.Click(upper);
  ASSERT_EQ(w.Region(2, upper)->Aktivni, TBrenzo_Oblast::kNeaktivni);

  w.Form->TB_Topologie->click();
  w.Form->ModeButtons[kModeVolneUzly]->click();
  QApplication::processEvents();
  {
    Messages answers(mrYes);
    w.Form->LayerVolneUzly->ItemAdd(NodeAddAbsolute(TXYPt{5, -8}));
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?");
  }
  ASSERT_EQ(w.Doc()->GetVolneUzly()->GetCount(), 1);
  EXPECT_FALSE(w.Doc()->SitData->MeshValid);
  w.Form->ModeButtons[kModeGenerace]->click();
  QApplication::processEvents();
  auto* generation = dynamic_cast<TSubForm_BrenzoNastaveni*>(w.Form->CurrentFrame());
  ASSERT_NE(generation, nullptr);
  {
    Messages answers(mrYes);
    generation->BB_GenerujSit->click();
  }
  ASSERT_TRUE(w.Doc()->SitData->MeshValid);
  w.Form->TB_FazeBud->click();
  QApplication::processEvents();
  w.Form->ModeClick(kModeAktivace);
  QApplication::processEvents();
  const int upperNow = RegionAt(w, TXYPt{0, -1}), lowerNow = RegionAt(w, TXYPt{0, -8});
  ASSERT_GE(upperNow, 0);
  ASSERT_GE(lowerNow, 0);
  EXPECT_EQ(w.Region(2, upperNow)->Aktivni, TBrenzo_Oblast::kNeaktivni);
  EXPECT_EQ(w.Region(2, lowerNow)->Aktivni, TBrenzo_Oblast::kAktivni);
  EXPECT_EQ(w.Region(1, upperNow)->Aktivni, TBrenzo_Oblast::kAktivni);
}

// A free circle in the lower layer kept in stage 2 while the layer round it is dug: deleting the
// circle merges the two, which the stages treat differently; the mesh question says that the
// merged region starts afresh before the user answers it.
TEST(BrenzoActivation, DeletingALineThatPartsDifferentlyStagedRegionsSaysSoFirst) {
  Window w(2);
  auto doc = LayeredDocument(2, false);
  auto* circle = new TBrenzo_VolnaLinie(doc.get());
  circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle->Stred = TXYPt{0, -8};
  circle->Polomer = 1;
  std::int32_t index = -1;
  doc->AddVolnaLinie(index, circle, true);
  {
    Messages answers;
    ASSERT_TRUE(doc->GenerateMesh());
  }
  doc->AddFaze();
  TBrenzoFaze& second = *doc->GetFaze(doc->GetStages().GetBaseIndex() + 1);
  const auto regionAt = [&](TXYPt P) {
    for (std::int32_t r = 0; r < doc->SitData->Regions->GetCount(); ++r) {
      std::int32_t edge = 0;
      const velt::THXPolygon& outline = *doc->SitData->Region(r)->Polygon;
      if (outline.GetCount() >= 3 && outline.PointPosition(P, edge) != 2 && outline.Area() < 10) return r;
    }
    return -1;
  };
  const std::int32_t disc = regionAt(TXYPt{0, -8});
  ASSERT_GE(disc, 0);
  for (std::int32_t r = 0; r < second.Oblasti->GetCount(); ++r)
    if (r != disc && second.Oblasti->GetItem(r)->Zemina == second.Oblasti->GetItem(disc)->Zemina)
      second.Oblasti->GetItem(r)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  w.Take(std::move(doc));
  w.Form->ModeButtons[kModeVolneLinie]->click();
  auto* lines = dynamic_cast<TSubForm_VolneLinie*>(w.Form->CurrentFrame());
  ASSERT_NE(lines, nullptr);
  ASSERT_EQ(lines->RowCount(), 1);
  velt::list_grid::SetFocusedRow(lines->Grid(), 0);
  // Ano to the deletion, Ne to the mesh question.
  std::vector<std::string> asked;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    asked.push_back(R.text);
    return R.text.rfind("Následující", 0) == 0 ? mrNo : mrYes;
  });
  lines->BB_Odstranit->click();
  velt::SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1], "Následující operace zruší síť a výsledky výpočtu!\rSloučí oblasti s různým zadáním ve "
                              "fázích: sloučená oblast dostane ve všech fázích výchozí zadání (aktivní, zemina "
                              "vrstvy)!\rPokračovat?");
  // Ne keeps the line and the mesh.
  EXPECT_EQ(w.Doc()->GetVolneLinie()->GetCount(), 1);
  EXPECT_TRUE(w.Doc()->SitData->MeshValid);
}
