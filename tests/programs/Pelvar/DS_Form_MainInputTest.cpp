// The model entered on the drawing of the plate window: the layers' add events, the edit and
// delete clicks of the sub-modes, and the drawing of the built model.
#include "PlateWindowFixture.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Dlg_1Linie.h"
#include "DS_Dlg_1Stycnik.h"
#include "DS_Form_Main.h"
#include "DS_Linie.h"
#include "DS_ModelLayers.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "RCEdits.h"
#include "RCWinGDI.h"
#include "VGLViewD.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

class PlateInput : public velt::plate::test::TPlateWindowTest {
 protected:
  TCustomGDESchemaLayer* Layer(std::int32_t Index) const { return Window->GDESchema->Layers().GetLayer(Index); }
  TItemAddInfo Segment(std::int32_t From, std::int32_t To) const {
    auto* a = static_cast<TDSStycnik*>(Model().Nodes->GetItem(From));
    auto* b = static_cast<TDSStycnik*>(Model().Nodes->GetItem(To));
    TItemAddInfo info =
        LineAddInfo(LinieEndExisting(a->Point, kLayerStycniky, From), LinieEndExisting(b->Point, kLayerStycniky, To));
    info.Kind = 1;
    return info;
  }
  // Nodes (0,0) (10,0) (10,10) (0,10) and (5,0) by the node layer, the square's sides by the
  // line layer with its lower side as two segments and an arc below, a circle inside, the
  // macro-element picked from one side's chain and the circle as an opening.
  void Build() {
    Window->SetInputMode(1);
    Window->TB_Add->click();
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{10, 0}, TXYPt{10, 10}, TXYPt{0, 10}, TXYPt{5, 0}})
      Layer(kLayerStycniky)->ItemAdd(NodeAddAbsolute(p));
    Window->SetInputMode(2);
    Window->TB_Add->click();
    for (auto [a, b] : {std::pair{0, 4}, std::pair{4, 1}, std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 0}})
      Layer(kLayerLinie)->ItemAdd(Segment(a, b));
    TItemAddInfo arc = Segment(4, 1);
    arc.Kind = 2;
    arc.Centre = {7.5, 0};
    arc.Radius = 2.5;
    arc.Positive = 1;
    Layer(kLayerLinie)->ItemAdd(arc);
    Layer(kLayerLinie)->ItemAdd(CircleAddInfo(LinieEndNew({6, 6}), true, 0, 2));
    Window->SetInputMode(3);
    Window->TB_Add->click();
    // The chain of the square's sides from its top side: node 5 joins the segment and the arc, so
    // the lower side stops the chain there; the picks complete it.
    std::vector<std::int32_t> picked;
    bool closed = false;
    ChainPick(Model(), 3, picked, closed);  // line 4, the top side
    EXPECT_FALSE(closed);
    ChainPick(Model(), 1, picked, closed);  // line 2, the rest of the lower side
    EXPECT_TRUE(closed);
    Layer(kLayerMakroprvky)->ItemAdd(SurfaceAddInfo(kLayerLinie, static_cast<std::int32_t>(picked.size()), picked.data()));
    Window->SetInputMode(4);
    Window->TB_Add->click();
    const std::int32_t circle[] = {6};
    Layer(kLayerOtvory)->ItemAdd(SurfaceAddInfo(kLayerLinie, 1, circle));
  }
};

TEST_F(PlateInput, AModelEnteredOnTheDrawingIsStoredAndDrawn) {
  Build();
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_EQ(Model().Nodes->GetCount(), 5);
  EXPECT_EQ(Model().Lines->GetCount(), 7);
  ASSERT_EQ(Model().MacroElements->GetCount(), 1);
  ASSERT_EQ(Model().Openings->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSOblast*>(Model().MacroElements->GetItem(0))->BoundaryLines->GetCount(), 5);
  EXPECT_EQ(Model().State, 1);  // sorted
  // The add mode of the active layer takes the entry.
  EXPECT_TRUE(Layer(kLayerOtvory)->IsActive());
  EXPECT_EQ(Layer(kLayerOtvory)->CurrentMode(), Layer(kLayerOtvory)->AddMode());

  // A second node on a node, the same segment reversed and the same arc entered the other way are
  // refused and change nothing.
  Layer(kLayerStycniky)->ItemAdd(NodeAddAbsolute({10, 10}));
  Layer(kLayerLinie)->ItemAdd(Segment(2, 1));
  TItemAddInfo arc = Segment(1, 4);
  arc.Kind = 2;
  arc.Centre = {7.5, 0};
  arc.Radius = 2.5;
  arc.Positive = 0;
  Layer(kLayerLinie)->ItemAdd(arc);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Styčník má stejnou polohu jako styčník číslo: 3",
                                                "Linie má stejnou polohu jako linie číslo: 3",
                                                "Linie má stejnou polohu jako linie číslo: 6"}));
  EXPECT_EQ(Model().Nodes->GetCount(), 5);
  EXPECT_EQ(Model().Lines->GetCount(), 7);

  // The view shows the macro-element's fill between the square's sides and the circle.
  auto* view = dynamic_cast<TForm_Child*>(Window->DesktopPre->Items(0)->Form());
  ASSERT_NE(view, nullptr);
  velt::test::SettleDesktops({Window->DesktopPre.get(), Window->DesktopPost.get()});
  const QImage shot = view->SchemaView->grab().toImage();
  TWorld* world = view->SchemaView->GetWorld();
  const TPoint inside = world->WorldToPixel({2.5, 7.5});
  const QColor fill = ColorToQColor(static_cast<TColor>(Window->ColorSets->ActiveColorSet().Color(TColorSettings::Makroprvek)));
  const double ratio = shot.devicePixelRatio();
  EXPECT_EQ(shot.pixelColor(static_cast<int>(inside.X * ratio), static_cast<int>(inside.Y * ratio)).rgb(), fill.rgb());
}

TEST_F(PlateInput, DeletingANodeOnTheDrawingAsksAndNoKeepsEverything) {
  Build();
  Messages.clear();
  Window->SetInputMode(1);
  Window->TB_Delete->click();
  TGDESchemaLayerUserMode* remove = Layer(kLayerStycniky)->UserModes().Items(1);
  EXPECT_EQ(Layer(kLayerStycniky)->CurrentMode(), remove);
  Answer = mrNo;
  remove->ModeMouseClick(nullptr, 0, Qt::LeftButton, {}, {0, 0});
  EXPECT_EQ(Messages, (std::vector<std::string>{"Opravdu vymazat styčník číslo 1 a s ním spojené prvky?"}));
  EXPECT_EQ(Model().Nodes->GetCount(), 5);
  for (std::int32_t i = 0; i < Model().Nodes->GetCount(); ++i)
    EXPECT_FALSE(static_cast<TDSBase*>(Model().Nodes->GetItem(i))->Selected);

  // Node 1 ends segments 1 and 5; the macro-element they bound goes; the circle and its opening
  // stay.
  Answer = mrYes;
  remove->ModeMouseClick(nullptr, 0, Qt::LeftButton, {}, {0, 0});
  EXPECT_EQ(Model().Nodes->GetCount(), 4);
  EXPECT_EQ(Model().Lines->GetCount(), 5);
  EXPECT_EQ(Model().MacroElements->GetCount(), 0);
  EXPECT_EQ(Model().Openings->GetCount(), 1);
}

TEST_F(PlateInput, TheStatusPanelsNameTheEntryAndLeavingTheEntryLeavesTheSubMode) {
  QLabel* x = Window->SB_Panels[0];
  QLabel* y = Window->SB_Panels[1];
  Window->PlateStatusInfo(2, 0, {1.5, -2}, 0);
  EXPECT_TRUE(x->text().startsWith(QStringLiteral("X = 1.5")));
  EXPECT_TRUE(x->text().endsWith(QStringLiteral(" [m]")));
  EXPECT_TRUE(y->text().startsWith(QStringLiteral("Y = -2")));
  Window->PlateStatusInfo(2, 5, {}, 30);
  EXPECT_TRUE(x->text().startsWith(QStringLiteral("A = 30")));
  EXPECT_TRUE(x->text().endsWith(QStringLiteral(" [°]")));
  EXPECT_TRUE(y->text().isEmpty());
  Window->PlateStatusInfo(1, 0, {}, 0);
  EXPECT_TRUE(x->text().isEmpty());
  EXPECT_THROW(Window->PlateStatusInfo(2, 6, {}, 0), EVeltException);
  EXPECT_THROW(Window->PlateStatusInfo(3, 0, {}, 0), EVeltException);

  Window->SetInputMode(1);
  Window->TB_Add->click();
  ASSERT_EQ(Window->EditMode, 1);
  Window->GDEAdmin->ResetMode();
  EXPECT_EQ(Window->EditMode, 0);
  EXPECT_FALSE(Window->TB_Add->isChecked());
}

TEST_F(PlateInput, TheManagersDialogsAddANodeAndEditALineOfTheWindowsModel) {
  Build();
  Messages.clear();
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TDlg_DS_1Stycnik*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->FE_X->SetValue(3);
    d->FE_Y->SetValue(3);
    d->AddClick();
    d->BT_Storno->click();
  });
  EXPECT_FALSE(StycnikAddDialog(nullptr));  // new mode never closes with OK
  EXPECT_EQ(Model().Nodes->GetCount(), 6);
  EXPECT_NE(Model().NodeAtPoint({3, 3}), nullptr);

  // The top side gets a supported edge by its dialog; the line keeps its index and is redrawn.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TDlg_DS_1Linie*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->CX_Wz->setCurrentIndex(1);
    d->BT_OK->click();
  });
  EXPECT_TRUE(LinieEdit(3, nullptr));
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_EQ(static_cast<TDSLinie*>(Model().Lines->GetItem(3))->SupportW.SupportKind, 1);
  EXPECT_FALSE(static_cast<TDSLinie*>(Model().Lines->GetItem(3))->Marked);
}

TEST_F(PlateInput, ThePatternOfAnAssignmentIsPickedOnTheDrawing) {
  Build();
  Window->SetInputMode(1);
  static_cast<TDSBase*>(Model().Nodes->GetItem(1))->Selected = true;
  std::vector<std::pair<std::int32_t, std::int32_t>> assigned;
  Window->AssignDialog = [&](std::int32_t Mode, std::int32_t Number) { assigned.emplace_back(Mode, Number); };
  Window->TB_PrirVlastnosti->click();
  ASSERT_NE(Window->PickForm, nullptr);
  EXPECT_TRUE(Window->TB_PrirVlastnosti->isChecked());
  TGDESchemaLayerUserMode* pick = Layer(kLayerStycniky)->UserModes().Items(2);
  EXPECT_EQ(Layer(kLayerStycniky)->CurrentMode(), pick);
  pick->ModeMouseClick(nullptr, 2, Qt::LeftButton, {}, {10, 10});
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(assigned, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}}));
  EXPECT_EQ(Window->PickForm, nullptr);
  EXPECT_FALSE(Window->TB_PrirVlastnosti->isChecked());
}

}  // namespace

namespace {

// "Přidat" of nodes, lines and macro-elements in a model whose prototype of that kind was never
// confirmed opens the prototype dialog first: "Storno" leaves no sub-mode and asks again next
// time, "OK" starts the addition and is kept by the model, also through its data file.
TEST_F(PlateInput, TheFirstAdditionOfAKindAsksForItsPrototypeOnce) {
  namespace pt = velt::plate::test;
  Model().NodeTemplateSet = Model().LineTemplateSet = Model().MacroTemplateSet = false;
  int shown = 0;
  const struct {
    std::int32_t Mode;
    const char* Dialog;
    bool TDSData::*Confirmed;
  } kinds[] = {{1, "velt::plate::TDlg_DS_1Stycnik", &TDSData::NodeTemplateSet},
               {2, "velt::plate::TDlg_DS_1Linie", &TDSData::LineTemplateSet},
               {3, "velt::plate::TDlg_DS_1Makroprvek", &TDSData::MacroTemplateSet}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.Mode);
    Window->SetInputMode(k.Mode);
    shown = 0;
    const char* name = nullptr;
    pt::OnDialog(
        Window.get(),
        [&](QWidget* D) {
          name = D->metaObject()->className();
          pt::Press(static_cast<TDlg_DS_1Item*>(D)->BT_Storno);
        },
        shown);
    pt::Press(Window->TB_Add);
    ASSERT_EQ(shown, 1);
    EXPECT_STREQ(name, k.Dialog);
    EXPECT_EQ(Window->EditMode, 0);
    EXPECT_FALSE(Window->TB_Add->isChecked());
    EXPECT_FALSE(Model().*k.Confirmed);

    shown = 0;
    // A macro-element's prototype needs a material of the catalogue: confirmed on the whole path.
    if (k.Mode == 3) break;
    pt::OnDialog(
        Window.get(), [](QWidget* D) { pt::Press(static_cast<TDlg_DS_1Item*>(D)->BT_OK); }, shown);
    pt::Press(Window->TB_Add);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(Window->EditMode, 1) << (Messages.empty() ? "" : Messages.front());
    EXPECT_TRUE(Window->TB_Add->isChecked());
    EXPECT_TRUE(Model().*k.Confirmed);

    // Up and down again: no dialog now.
    pt::Press(Window->TB_Add);
    EXPECT_EQ(Window->EditMode, 0);
    shown = 0;
    QPointer<QTimer> none = pt::OnDialog(Window.get(), [](QWidget* D) { D->close(); }, shown);
    pt::Press(Window->TB_Add);
    pt::Settle();
    delete none;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Window->EditMode, 1);
    pt::Press(Window->TB_Add);
  }

  // The confirmations go with the data file.
  const std::string file = (dir_ / "prototypy.fds").string();
  ASSERT_TRUE(Window->SaveToFile(file));
  ASSERT_TRUE(Window->OpenFile(file));
  pt::Settle();
  EXPECT_TRUE(Model().NodeTemplateSet && Model().LineTemplateSet);
  EXPECT_FALSE(Model().MacroTemplateSet);
  shown = 0;
  QPointer<QTimer> none = pt::OnDialog(Window.get(), [](QWidget* D) { D->close(); }, shown);
  Window->SetInputMode(2);
  pt::Press(Window->TB_Add);
  pt::Settle();
  delete none;
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Window->EditMode, 1);
}

}  // namespace
