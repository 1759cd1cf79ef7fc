// The mesh-generation mode in the finite-element window: the parameters of a new document, the
// generation and its status and counts, the topology check's warnings with their texts and the
// red outline of the focused one, and a changed element side that drops the mesh at once.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_Nastaveni.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "../../support/TypedRange.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using namespace brenzotest;

std::int32_t AddPoint(TBrenzoBase& Doc, TXYPt P) {
  std::int32_t index = -1;
  Doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(P), true);
  return index;
}

void AddLine(TBrenzoBase& Doc, TXYPt A, TXYPt B) {
  auto* line = new TBrenzo_VolnaLinie(&Doc);
  line->Bod1Volny = line->Bod2Volny = true;
  line->Index1 = AddPoint(Doc, A);
  line->Index2 = AddPoint(Doc, B);
  std::int32_t index = -1;
  Doc.AddVolnaLinie(index, line, true);
}

// The window in the mesh-generation mode over the two-layer document, after Fill has added to it.
struct MeshWindow : Window {
  template <class F>
  explicit MeshWindow(F Fill) {
    auto doc = LayeredDocument(1, false);
    Fill(*doc);
    Take(std::move(doc));
    Form->ReinitializeWorld();
    Form->ModeButtons[kModeGenerace]->click();
    QApplication::processEvents();
    Panel = dynamic_cast<TSubForm_BrenzoNastaveni*>(Form->CurrentFrame());
  }
  MeshWindow() : MeshWindow([](TBrenzoBase&) {}) {}
  TLayer_TestTopo* Layer() const { return Form->LayerTestTopo; }
  std::set<QString> WarningTexts() const {
    std::set<QString> texts;
    for (int r = 0; r < list_grid::RowCount(Panel->CG_KontrolaTopo); ++r)
      texts.insert(list_grid::CellValue(Panel->CG_KontrolaTopo, r, 0).Text);
    return texts;
  }
  // Pixels of Colour within 3 mm on paper of the model point.
  int PixelsAround(TXYPt P, QColor Colour) const {
    QApplication::processEvents();
    TWorld* world = Form->SchemaView->GetWorld();
    const QImage image = Form->SchemaView->grab().toImage();
    const TXYPt d = XYPtToDisplay(P);
    const auto c = world->WorldToPixel(d);
    const int r = std::abs(static_cast<int>(world->WorldToPixel(TXYPt{d.X + world->MMToWorld(3.0), d.Y}).X - c.X)) + 1;
    int count = 0;
    for (int y = static_cast<int>(c.Y) - r; y <= static_cast<int>(c.Y) + r; ++y)
      for (int x = static_cast<int>(c.X) - r; x <= static_cast<int>(c.X) + r; ++x)
        if (image.rect().contains(x, y) && image.pixelColor(x, y) == Colour) ++count;
    return count;
  }
  TSubForm_BrenzoNastaveni* Panel = nullptr;
};

TEST(BrenzoMeshGeneration, ANewDocumentShowsItsParametersAndGeneratesWithCounts) {
  MeshWindow w([](TBrenzoBase& Doc) { AddLine(Doc, {-5, -2}, {5, -2}); });
  ASSERT_NE(w.Panel, nullptr);
  EXPECT_EQ(w.Panel->FE_Delka->Value(), 2.0);
  EXPECT_TRUE(w.Panel->CB_Vyhlazovat->isChecked());
  EXPECT_EQ(w.Panel->CX_TypPrvkuProVypocet->currentText(), QString::fromUtf8("6-uzlový trojúhelník"));
  EXPECT_FALSE(w.Panel->CX_TypSite->isVisible());
  EXPECT_EQ(w.Panel->LA_StatusSite->text(), QString::fromUtf8("(Status sítě: nevygenerováno + setříděno)"));
  EXPECT_FALSE(w.Panel->GB_InfoSite->isVisible());
  // The free line lies inside the upper layer: nothing to warn about.
  EXPECT_FALSE(w.Panel->GB_KontrolaTopo->isVisible());
  EXPECT_EQ(w.Layer()->SelectedWarning, -1);

  {
    Messages answers;
    w.Panel->BB_GenerujSit->click();
    EXPECT_TRUE(answers.Texts.empty());
  }
  const velt::fem::TQMKData& mesh = *w.Doc()->SitData;
  ASSERT_TRUE(mesh.MeshValid);
  EXPECT_EQ(w.Panel->LA_StatusSite->text(), QString::fromUtf8("(Status sítě: vygenerováno + setříděno)"));
  EXPECT_TRUE(w.Panel->GB_InfoSite->isVisible());
  // Six-node triangles only: every area element is one; no beams, no transitions.
  EXPECT_GT(mesh.PlaneCount, 0);
  EXPECT_EQ(w.Panel->LA_PocetUzlu->text(), QStringLiteral("= %1").arg(mesh.MeshNodes.size()));
  EXPECT_EQ(w.Panel->LA_PocetPrvku->text(), QStringLiteral("= %1").arg(mesh.Elements.size()));
  EXPECT_EQ(w.Panel->LA_PocetPlosnych->text(), QStringLiteral("= %1").arg(mesh.PlaneCount));
  EXPECT_EQ(w.Panel->LA_PocetNosnikovych->text(), QStringLiteral("= 0"));
  EXPECT_EQ(w.Panel->LA_PocetPrechodovych->text(), QStringLiteral("= 0"));
  EXPECT_EQ(static_cast<std::size_t>(mesh.PlaneCount), mesh.Elements.size());
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_generace.png"));
}

TEST(BrenzoMeshGeneration, AChangedParameterDropsTheMeshAndResultsWithoutAQuestion) {
  MeshWindow w;
  {
    Messages answers;
    w.Panel->BB_GenerujSit->click();
  }
  ASSERT_TRUE(w.Doc()->SitData->MeshValid);
  w.Doc()->SetModified(false);
  Messages answers;
  w.Panel->FE_Delka->setFocus();
  w.Panel->FE_Delka->setText(QStringLiteral("1.5"));
  w.Panel->CB_Vyhlazovat->setFocus();  // leaving the edit confirms it
  QApplication::processEvents();
  EXPECT_TRUE(answers.Texts.empty());
  EXPECT_EQ(w.Doc()->SitData->Sit_Delka, 1.5);
  EXPECT_FALSE(w.Doc()->SitData->MeshValid);
  EXPECT_TRUE(w.Doc()->SitData->MeshNodes.empty());
  EXPECT_TRUE(w.Doc()->GetModified());
  EXPECT_EQ(w.Panel->LA_StatusSite->text(), QString::fromUtf8("(Status sítě: nevygenerováno + setříděno)"));
  EXPECT_FALSE(w.Panel->GB_InfoSite->isVisible());

  // The element type and the smoothing reach the mesh data the same way; a zero side does not.
  w.Panel->CX_TypPrvkuProVypocet->setCurrentIndex(0);
  EXPECT_FALSE(w.Doc()->SitData->QuadraticElements);
  w.Panel->CB_Vyhlazovat->click();
  EXPECT_FALSE(w.Doc()->SitData->Smoothing);
  w.Panel->FE_Delka->setFocus();
  w.Panel->FE_Delka->setText(QStringLiteral("0"));
  w.Panel->CB_Vyhlazovat->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(w.Doc()->SitData->Sit_Delka, 1.5);
}

// The element side as the user's unit settings show it (two decimals): 0 and what reads as 0.00
// are refused as the field is left, naming its range from 0.01, as is a side beyond 1000 m; the
// mesh keeps its side, so that the job saved then opens again.
TEST(BrenzoMeshGeneration, ASideOfNoLengthIsRefusedAsTheFieldIsLeft) {
  UnitObjects units;
  MeshWindow w;
  ASSERT_NE(w.Panel, nullptr);
  const std::string caption = velt::FieldCaption(w.Panel->FE_Delka).toStdString();
  for (const char* typed : {"0", "0.004", "-1", "1000.01"}) {
    SCOPED_TRACE(typed);
    const std::vector<std::string> shown = velt::test::TypeAndLeave(w.Panel->FE_Delka, QString::fromLatin1(typed));
    ASSERT_TRUE(velt::test::RefusedNaming(shown, caption)) << (shown.empty() ? "taken" : shown[0]);
    EXPECT_NE(shown[0].find("<0.01, 1000.00>"), std::string::npos) << shown[0];
    EXPECT_EQ(w.Doc()->SitData->Sit_Delka, 2.0);
  }
  for (double taken : {0.01, 1000.0}) {
    EXPECT_TRUE(velt::test::TypeAndLeave(w.Panel->FE_Delka, QString::number(taken)).empty()) << taken;
    EXPECT_EQ(w.Doc()->SitData->Sit_Delka, taken);
  }
}

TEST(BrenzoMeshGeneration, TheTopologyCheckListsItsWarningsAndOutlinesTheFocusedOneInRed) {
  // Side 2.0 (tolerance 0.2, smallest area 4): free nodes 0.19 apart, a node 0.1 below the
  // terrain, a line above the terrain (its ends in no region), and a layer 0.1 thick over the
  // 30 m width (area 3; its interface's ends lie 0.1 from those of the layer boundary below).
  MeshWindow w([](TBrenzoBase& Doc) {
    AddPoint(Doc, {-10, -2});
    AddPoint(Doc, {-9.81, -2});
    AddPoint(Doc, {3, -0.1});
    AddLine(Doc, {-5, 3}, {5, 3});
    AddInterface(Doc, -3.9, static_cast<TQLZemina*>(Doc.GetZeminy().GetItem(Doc.GetZeminy().GetBaseIndex())));
    Doc.ProfilChanged();
    Doc.TopologyChanged(true, true);
  });
  ASSERT_TRUE(w.Panel->GB_KontrolaTopo->isVisible());
  const std::set<QString> expected{QString::fromUtf8("Uzly leží blízko sebe"), QString::fromUtf8("Uzel leží blízko linie"),
                                   QString::fromUtf8("Uzel není zapojen do topologie"),
                                   QString::fromUtf8("Linie není zapojena do topologie"),
                                   QString::fromUtf8("Oblast má malou plochu")};
  EXPECT_EQ(w.WarningTexts(), expected);
  EXPECT_EQ(w.Layer()->SelectedWarning, 0);

  // Each warning focused in turn is outlined in red at its first element, and only there.
  const QColor red(255, 0, 0);
  const velt::fem::TQMKData& mesh = *w.Doc()->SitData;
  bool sawNodes = false, sawRegion = false;
  for (int row = 0; row < list_grid::RowCount(w.Panel->CG_KontrolaTopo); ++row) {
    list_grid::SetFocusedRow(w.Panel->CG_KontrolaTopo, row);
    ASSERT_EQ(w.Layer()->SelectedWarning, row);
    const auto item = TopologyWarning(w.Doc(), row);
    std::int32_t kind = 0, first = -1;
    item->get_Kind(&kind);
    item->get_Index1(&first);
    if (kind == 1) {
      SCOPED_TRACE("close nodes");
      EXPECT_GT(w.PixelsAround(mesh.Node(first)->Point(), red), 10);
      EXPECT_EQ(w.PixelsAround(TXYPt{3, -0.1}, red), 0);
      sawNodes = true;
    } else if (kind == 7) {
      SCOPED_TRACE("small region");
      // The thin layer's outline.
      EXPECT_GT(w.PixelsAround(TXYPt{0, -3.9}, red), 3);
      EXPECT_EQ(w.PixelsAround(TXYPt{0, -2}, red), 0);
      sawRegion = true;
    }
  }
  EXPECT_TRUE(sawNodes && sawRegion);

  // Another mode: the highlight is gone.
  list_grid::SetFocusedRow(w.Panel->CG_KontrolaTopo, 0);
  const auto item = TopologyWarning(w.Doc(), 0);
  std::int32_t first = -1;
  item->get_Index1(&first);
  const TXYPt at = mesh.Node(first)->Point();
  ASSERT_GT(w.PixelsAround(at, red), 0);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_kontrola_topologie.png"));
  w.Form->ModeButtons[kModeVolneUzly]->click();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_kontrola_jiny_rezim.png"));
  EXPECT_EQ(w.Form->LayerTestTopo->Panel, nullptr);
  EXPECT_EQ(w.PixelsAround(at, red), 0);
}

// A node exactly on a line (kind 3) does not outlast the sorting, which splits the line there;
// its text stands with the others.
TEST(BrenzoMeshGeneration, WarningTextsOfEveryKindAndTheUnknownOnes) {
  const char* texts[] = {"Uzly leží blízko sebe", "Uzel leží blízko linie", "Uzel leží na linii",
                         "Linie leží blízko sebe", "Uzel není zapojen do topologie",
                         "Linie není zapojena do topologie", "Oblast má malou plochu"};
  for (int kind = 1; kind <= 7; ++kind) EXPECT_EQ(TopologyWarningText(kind, 2), QString::fromUtf8(texts[kind - 1]));
  EXPECT_THROW(TopologyWarningText(0, 2), EVeltException);
  EXPECT_THROW(TopologyWarningText(8, 2), EVeltException);
  MeshWindow w;
  EXPECT_THROW(w.Panel->WarningCell(0, 1), EVeltException);
  // No warning at the row: an empty cell.
  EXPECT_TRUE(w.Panel->WarningCell(5, 0).isEmpty());
}

}  // namespace
