// A plate loaded as a new user loads it, by mouse and keyboard on the widgets of the running window:
// a square plate drawn by clicks, load cases added through the load-case table and its dialog, the
// active one chosen in the window's combo, node and macro-element loads clicked onto the drawing
// and typed into their dialogs, a combination ticked in its dialog, and the loads kept through the
// data file.
#include "PlateWindowFixture.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Dlg_Zat_Makroprvku.h"
#include "DS_Dlg_Zat_Stycniku.h"
#include "DS_Dlg_Zat_Volne.h"
#include "DS_Form_Main.h"
#include "DS_Items.h"
#include "DS_Options.h"
#include "DS_SubForm_Kombinace.h"
#include "DS_SubForm_Zat_Volne.h"
#include "DS_Subform_ZatStavy.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCWinGDI.h"
#include "VGLViewD.h"
#include "VGLWorld.h"
#include "HXOPoly.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

class PlateLoadPath : public velt::plate::test::TPlateWindowInputTest {
 protected:
  void OnDialog(std::function<void(QWidget*)> Act) { velt::plate::test::OnDialog(Window.get(), std::move(Act), Shown); }
  static void Retype(QWidget* Edit, const QString& Text) { velt::plate::test::Retype(Edit, Text); }
  static void Press(QPushButton* Button) { velt::plate::test::Press(Button); }
  static void ClickCell(TCellGrid* Grid, int Row, int Column) { velt::plate::test::ClickCell(Grid, Row, Column); }
  void ChooseLoadCase(int Entry) { velt::plate::test::ChooseLoadCase(*Window, Entry); }
  QImage Shot() { return velt::plate::test::ViewShot(*Window, View()); }
  bool ColourNear(const QImage& Image, TXYPt At, QColor Colour, int Radius) {
    return velt::plate::test::ColourNear(Image, *View()->SchemaView->GetWorld(), At, Colour, Radius);
  }
  double MM(double Value) const { return View()->SchemaView->GetWorld()->MMToWorld(Value); }
  QColor ForceColour() const {
    return ColorToQColor(
        static_cast<TColor>(Window->ColorSets->ActiveColorSet().Color(TColorSettings::SiloveZatPrvku)));
  }
  TDSZatStav* Case(std::int32_t I) const { return static_cast<TDSZatStav*>(Model().LoadCases->GetZatStav(I)); }
  TDS_SubForm_ZatBase* LoadTable() const { return dynamic_cast<TDS_SubForm_ZatBase*>(Window->GetTablePanel()); }

  // The square (0,0) (8,0) (8,8) (0,8), its sides, and the macro-element they bound.
  void BuildSquare() {
    Mode(1, Window->TB_Add);
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{8, 0}, TXYPt{8, 8}, TXYPt{0, 8}}) Click(p);
    Mode(2, Window->TB_Add);
    const TXYPt corners[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    for (int i = 0; i < 4; ++i) {
      Click(corners[i]);
      Click(corners[(i + 1) % 4]);
    }
    Mode(3, Window->TB_Add);
    Click({4, 8});
    ASSERT_EQ(Model().Nodes->GetCount(), 4);
    ASSERT_EQ(Model().Lines->GetCount(), 4);
    ASSERT_EQ(Model().MacroElements->GetCount(), 1);
  }
  // Self weight, then a force case named "Užitné", through the table's "&Přidat" and the dialog's.
  void AddLoadCases() {
    Mode(5, nullptr);
    auto* table = dynamic_cast<TSubForm_ZatStavy*>(Window->GetTablePanel());
    ASSERT_NE(table, nullptr);
    OnDialog([this](QWidget* W) {
      auto* d = qobject_cast<TDlg_ZatStav*>(W);
      if (!d) return;
      auto shown = [this, d] {
        Codes.push_back(d->CX_ZatStav_Code->currentText().toStdString() + ", " +
                        d->CX_ZatStav_Type->currentText().toStdString() +
                        (d->CX_ZatStav_Type->isEnabled() ? "" : " (closed)"));
      };
      shown();
      Press(d->BB_AddClose_Add);
      shown();
      Retype(d->TE_ZatStav_Name, QStringLiteral("Užitné"));
      Press(d->BB_AddClose_Add);
      Press(d->BB_AddClose_Close);
    });
    ASSERT_TRUE(table->BB_Buttons_Add->isEnabled());
    Press(table->BB_Buttons_Add);
    ASSERT_EQ(Shown, 1);
    Shown = 0;
  }

  // Fz typed into the node-load dialog that a click on the node opens, then "&OK" or "Storno".
  void NodeLoadByClick(TXYPt At, const QString& Fz, bool Ok) {
    OnDialog([Fz, Ok](QWidget* W) {
      auto* d = qobject_cast<TDlg_ZatSilStycniku*>(W);
      if (!d) return;
      Retype(d->FE_Fz(), Fz);
      Press(Ok ? d->BB_OK : d->BB_Storno);
    });
    Click(At);
  }
  // A uniform -5 kN/m² typed into the dialog that a click inside the macro-element opens.
  void AddMacroLoad() {
    Mode(9, Window->TB_ZatAdd);
    OnDialog([](QWidget* W) {
      auto* d = qobject_cast<TDlg_ZatSilMakroprvku*>(W);
      if (!d) return;
      Retype(d->FE_f, QStringLiteral("-5"));
      Press(d->BB_OK);
    });
    Click({3, 3});
  }

  int Shown = 0;
  std::vector<std::string> Codes;
};

TEST_F(PlateLoadPath, APlateLoadedByMouseShowsItsLoadsAndKeepsThemInTheFile) {
  BuildSquare();
  if (HasFatalFailure()) return;
  AddLoadCases();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_EQ(Codes, (std::vector<std::string>{"Vlastní tíha, Stálé (closed)", "Silový, Nahodilé dlouhodobé"}));
  ASSERT_EQ(Model().LoadCases->GetCount(), 2);
  EXPECT_EQ(Case(0)->Code, kCodeSelfWeight);
  EXPECT_EQ(Case(1)->Code, kCodeForce);
  EXPECT_EQ(Case(1)->Name, "Užitné");
  EXPECT_EQ(Window->CX_AktZS->count(), 3);
  EXPECT_EQ(Window->CX_AktZS->currentText(), QStringLiteral("ZS 2"));
  ASSERT_EQ(Model().CurrentLoadCase, Case(1));

  // A node load on node 2 (8,0), typed into the dialog its click opens: 40 kN first, which points
  // up; "&Ne" to the question keeps the dialog for -40 kN.
  Mode(7, Window->TB_ZatAdd);
  OnDialog([this](QWidget* W) {
    auto* d = qobject_cast<TDlg_ZatSilStycniku*>(W);
    if (!d) return;
    Answer = mrNo;
    Retype(d->FE_Fz(), QStringLiteral("40"));
    Press(d->BB_OK);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Messages, (std::vector<std::string>{"Opravdu zadat zatížení, které působí proti vlastní tíze desky?"}));
    Answer = mrOk;
    Retype(d->FE_Fz(), QStringLiteral("-40"));
    Press(d->BB_OK);
  });
  Click({8, 0});
  EXPECT_EQ(Shown, 1);
  Shown = 0;
  Messages.clear();
  ASSERT_EQ(Case(1)->NodeLoads->GetCount(), 1);
  const auto* nodeLoad = static_cast<TDSZatStycniku*>(Case(1)->NodeLoads->GetItem(0));
  EXPECT_EQ(nodeLoad->Node->Number, 2);
  EXPECT_EQ(nodeLoad->Values[0], -40.0);
  ASSERT_NE(LoadTable(), nullptr);
  EXPECT_EQ(LoadTable()->LoadCount(), 1);
  // Node 3 with a value typed, then "Storno": nothing is added.
  NodeLoadByClick({8, 8}, QStringLiteral("-10"), false);
  EXPECT_EQ(Shown, 1);
  Shown = 0;
  EXPECT_EQ(Case(1)->NodeLoads->GetCount(), 1);
  EXPECT_EQ(LoadTable()->LoadCount(), 1);
  // The same node again: refused before any dialog.
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  Click({8, 0});
  EXPECT_EQ(Shown, 0);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Styčník číslo 2 je již v aktuálním ZS zatížen!"}));
  EXPECT_EQ(Case(1)->NodeLoads->GetCount(), 1);
  Messages.clear();

  // A uniform load of -5 kN/m² on the macro-element, clicked inside it.
  AddMacroLoad();
  EXPECT_EQ(Shown, 1);
  Shown = 0;
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  ASSERT_EQ(Case(1)->MacroLoads->GetCount(), 1);
  const auto* macroLoad = static_cast<TDSZatMakroprvku*>(Case(1)->MacroLoads->GetItem(0));
  EXPECT_EQ(macroLoad->Kind, 0);
  EXPECT_EQ(macroLoad->Values[0], -5.0);
  ASSERT_NE(LoadTable(), nullptr);
  EXPECT_EQ(LoadTable()->LoadCount(), 1);
  // A click beside the plate hits no macro-element: no dialog, no load.
  Click({12, 4});
  EXPECT_EQ(Shown, 0);
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_EQ(Case(1)->MacroLoads->GetCount(), 1);

  // Both drawn in the force colour: the node's 4 mm square beside the corner, outside the plate,
  // and the hatching inside the macro-element.
  {
    const QImage shot = Shot();
    EXPECT_TRUE(ColourNear(shot, {8 + MM(2), 0}, ForceColour(), 2));
    EXPECT_TRUE(ColourNear(shot, {4, 4}, ForceColour(), 6));
    EXPECT_FALSE(ColourNear(shot, {12, 4}, ForceColour(), 6));
  }

  // The node load edited by a click in the edit mode: -60 kN.
  Mode(7, Window->TB_ZatEdit);
  NodeLoadByClick({8, 0}, QStringLiteral("-60"), true);
  EXPECT_EQ(Shown, 1);
  Shown = 0;
  ASSERT_EQ(Case(1)->NodeLoads->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSZatStycniku*>(Case(1)->NodeLoads->GetItem(0))->Values[0], -60.0);

  // The macro-element load deleted by a click: "&Ne" keeps it, "&Ano" takes it; added back.
  Mode(9, Window->TB_ZatDel);
  Answer = mrNo;
  Click({3, 3});
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Case(1)->MacroLoads->GetCount(), 1);
  Answer = mrYes;
  Click({3, 3});
  EXPECT_EQ(Case(1)->MacroLoads->GetCount(), 0);
  EXPECT_EQ(LoadTable()->LoadCount(), 0);
  Messages.clear();
  Answer = mrOk;
  AddMacroLoad();
  Shown = 0;
  ASSERT_EQ(Case(1)->MacroLoads->GetCount(), 1);

  // A combination of both cases, 1.35 and 1.5, ticked in the combination dialog.
  Mode(6, nullptr);
  auto* combinations = dynamic_cast<TSubForm_Kombinace*>(Window->GetTablePanel());
  ASSERT_NE(combinations, nullptr);
  OnDialog([](QWidget* W) {
    auto* d = qobject_cast<TDlg_Kombinace*>(W);
    if (!d) return;
    TCellGrid* grid = d->CG_Kombinace_Coef;
    const double coefs[] = {1.35, 1.5};
    for (int row = 0; row < 2; ++row) {
      ClickCell(grid, row, 2);  // a click on the box ticks it
      ClickCell(grid, row, 3);
      Retype(QApplication::focusWidget(), QString::number(coefs[row]));
    }
    ClickCell(grid, 0, 3);  // leaving the coefficient keeps it
    Press(d->BB_AddClose_Add);
    Press(d->BB_AddClose_Close);
  });
  Press(combinations->BB_Buttons_Add);
  EXPECT_EQ(Shown, 1);
  Shown = 0;
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  ASSERT_EQ(Model().Combinations->GetCount(), 1);
  EXPECT_EQ(combinations->TE_Values_Bottom_Info->text(), QStringLiteral("1.35x[1] + 1.50x[2]"));

  // The self-weight case chosen in the combo: it takes no loads by hand, so the node loads' mode
  // gives way to the load-case table, and the force case's node load goes from the drawing.
  Mode(7, Window->TB_ZatAdd);
  ASSERT_NE(LoadTable(), nullptr);
  EXPECT_EQ(LoadTable()->LoadCount(), 1);
  ChooseLoadCase(1);
  EXPECT_EQ(Model().CurrentLoadCase, Case(0));
  EXPECT_EQ(Window->InputMode, 5);
  EXPECT_NE(dynamic_cast<TSubForm_ZatStavy*>(Window->GetTablePanel()), nullptr);
  EXPECT_FALSE(Window->InputButtons[7]->isEnabled());
  EXPECT_FALSE(ColourNear(Shot(), {8 + MM(2), 0}, ForceColour(), 2));
  ChooseLoadCase(2);
  EXPECT_EQ(Model().CurrentLoadCase, Case(1));
  EXPECT_TRUE(ColourNear(Shot(), {8 + MM(2), 0}, ForceColour(), 2));
  Mode(7, Window->TB_ZatAdd);
  ASSERT_NE(LoadTable(), nullptr);
  EXPECT_EQ(LoadTable()->LoadCount(), 1);

  // Saved and opened again: the same cases, loads and combination, and the loads drawn again.
  EXPECT_TRUE(Model().Modified);
  const std::string path = (dir_ / "loads.fds").string();
  ASSERT_TRUE(Window->SaveToFile(path));
  ASSERT_TRUE(Window->OpenFile(path));
  Settle();
  EXPECT_FALSE(Model().Modified);
  ASSERT_EQ(Model().LoadCases->GetCount(), 2);
  EXPECT_EQ(Case(0)->Code, kCodeSelfWeight);
  EXPECT_EQ(Case(1)->Name, "Užitné");
  ASSERT_EQ(Case(1)->NodeLoads->GetCount(), 1);
  nodeLoad = static_cast<TDSZatStycniku*>(Case(1)->NodeLoads->GetItem(0));
  EXPECT_EQ(nodeLoad->Node->Number, 2);
  EXPECT_EQ(nodeLoad->Values[0], -60.0);
  ASSERT_EQ(Case(1)->MacroLoads->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSZatMakroprvku*>(Case(1)->MacroLoads->GetItem(0))->Values[0], -5.0);
  ASSERT_EQ(Model().Combinations->GetCount(), 1);
  EXPECT_EQ(Model().Combinations->GetKombinace(0)->GetCount(), 2);
  // The file keeps the active case, and the combo shows it.
  ASSERT_EQ(Window->CX_AktZS->count(), 3);
  EXPECT_EQ(Model().CurrentLoadCase, Case(1));
  EXPECT_EQ(Window->CX_AktZS->currentText(), QStringLiteral("ZS 2"));
  EXPECT_TRUE(Window->InputButtons[7]->isEnabled());
  const QImage reopened = Shot();
  EXPECT_TRUE(ColourNear(reopened, {8 + MM(2), 0}, ForceColour(), 2));
  EXPECT_TRUE(ColourNear(reopened, {4, 4}, ForceColour(), 6));
  EXPECT_TRUE(Messages.empty()) << Messages.front();
}

// A free area load whose outline is clicked on the drawing: four corners of a rectangle, the
// last one clicked again to end the entry as the polyline entry ends it; the dialog opens with
// those corners, "&OK" with a value adds the load, which is drawn and listed.
TEST_F(PlateLoadPath, AFreeAreaLoadOutlineClickedOnTheDrawingReachesItsDialog) {
  BuildSquare();
  if (HasFatalFailure()) return;
  AddLoadCases();
  if (HasFatalFailure()) return;
  ASSERT_EQ(Model().CurrentLoadCase, Case(1));
  Mode(12, Window->TB_ZatAdd);
  const std::vector<TXYPt> corners{{1, 1}, {5, 1}, {5, 3}, {1, 3}};
  std::vector<TXYPt> shown;
  OnDialog([&shown](QWidget* W) {
    auto* d = qobject_cast<TDlg_DS_1ZatVolnePlosne*>(W);
    if (!d) return;
    for (std::int32_t i = 0; i < d->PointCount(); ++i) shown.push_back(d->GetPoint(i));
    Retype(d->FE_f, QStringLiteral("-3"));
    Press(d->Buttons->BB_OK);
  });
  for (TXYPt p : corners) Click(p);
  EXPECT_EQ(Shown, 0);
  Click(corners.back());
  EXPECT_EQ(Shown, 1);
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  ASSERT_EQ(shown.size(), corners.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    EXPECT_NEAR(shown[i].X, corners[i].X, 1e-9) << i;
    EXPECT_NEAR(shown[i].Y, corners[i].Y, 1e-9) << i;
  }
  ASSERT_EQ(Case(1)->FreeAreaLoads->GetCount(), 1);
  const auto* load = static_cast<TDSZatVolnePlosne*>(Case(1)->FreeAreaLoads->GetItem(0));
  EXPECT_EQ(load->Outline->GetCount(), 4);
  auto* table = dynamic_cast<TSubForm_ZatVolnePlosne*>(Window->GetTablePanel());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->LoadCount(), 1);
  const QImage shot = Shot();
  EXPECT_TRUE(ColourNear(shot, {3, 2}, ForceColour(), 8));
  EXPECT_FALSE(ColourNear(shot, {3, 6}, ForceColour(), 8));
  // The lines' input afterwards enters lines again, not the outline's polyline.
  Mode(2, Window->TB_Add);
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_NE(Window->GDEAdmin->EntryLinieKind(), lkPoly);
}

}  // namespace

namespace {

// On a screen of 1024 x 768 (the window filling it, or less the desktop's panel and the window's
// frame) the table window of the macro-element loads shows the entered load's row under its two
// header lines, as "&Editovat" being enabled promises.
class PlateLoadPathOnSmallScreens : public PlateLoadPath, public ::testing::WithParamInterface<int> {};

TEST_P(PlateLoadPathOnSmallScreens, TheMacroElementLoadTableShowsItsRow) {
  velt::plate::test::ResizeAndSettle(*Window, 1024, GetParam());
  BuildSquare();
  if (HasFatalFailure()) return;
  AddLoadCases();
  if (HasFatalFailure()) return;
  AddMacroLoad();
  ASSERT_EQ(Case(1)->MacroLoads->GetCount(), 1);
  QApplication::processEvents();
  TDS_SubForm_ZatBase* table = LoadTable();
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->LoadCount(), 1);
  EXPECT_TRUE(table->BB_Editovat->isEnabled());
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    Window->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/pelvar_zatizeni_makroprvku.png"));
  EXPECT_GE(table->Grid->Cells()->FullShown(), 1) << "the grid is " << table->Grid->height() << " pixels high";
}

INSTANTIATE_TEST_SUITE_P(Heights, PlateLoadPathOnSmallScreens, ::testing::Values(768, 720));

}  // namespace
