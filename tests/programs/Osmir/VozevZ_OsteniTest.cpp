// The linings of the tunnel edition: shapes placed with the placement dialog and drawn with their
// numbers and reference labels, a placed lining moved as a whole, deleting several with No, a new
// shape's name, the designer's cancellation from an edit, the hand-over into the topology, the
// placement mode without shapes and the layer's settings stream.

#include "BrenzoWindowTestSupport.h"
#include "OsteniZ_Dlg_Vlast.h"
#include "OsteniZ_Main.h"
#include "VozevN_NastaveniOsteni.h"
#include "VozevZ_Dlg_VlozitOsteni.h"
#include "VozevZ_Osteni.h"
#include "../DialogTestUtil.h"
#include "../../fem/ui/frames/SettingsStreamSupport.h"
#include "../../graphics/GraphicsTestUtil.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "KVDriver.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "RCEdits.h"

#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;
using velt::tunnel::TSubForm_VozevOsteni;
using velt::tunnel::TVozev_Dlg_VlozitOsteni;
namespace lg = velt::list_grid;

using velt::test::TextPenWorld;

// What drawing one layer item left in the recording world. Tests search the texts by value and
// take the first line colour as the colour of the item.
struct Drawn {
  std::vector<std::string> texts;
  std::vector<TColor> lineColours;
};
// Draws a single item into its own 400 by 400 recording world, apart from the window's canvas, so
// the texts and colours of other items can't mix in. The lists are copied into the result because
// the world goes away on return.
Drawn DrawnItem(TQelLayer& Layer, std::int32_t Item) {
  velt::test::ImageWorldOf<TextPenWorld> canvas(400, 400);
  canvas.PixelMapping();
  Layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
  return {canvas.world->texts, canvas.world->lineColours};
}

// Shape "Oblouk": a vault over a floor, from (-2, 0) over the arc about the origin to (2, 0), with
// its reference point at the origin; shape "Úsečka": one segment from (1, 1) to (3, 1), reference
// point (1, 1).
TVozevOsteni* VaultShape(TBrenzoBase* Owner, const char* Name = "Oblouk") {
  // The callers hand the new lining straight to AddLiningShape or AddLining and never delete it
  // themselves.
  auto* l = new TVozevOsteni();
  l->Name = Name;
  l->ReferencePoint = {0, 0};
  l->FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{-2, 0}));
  l->FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{2, 0}));
  auto* floor = new TBrenzo_VolnaLinie(Owner);
  floor->Bod1Volny = floor->Bod2Volny = true;
  // Indexes are positions in this lining's own FreePoints, so the order of the two Add calls above
  // matters: 0 is (-2, 0) and 1 is (2, 0).
  floor->Index1 = 0;
  floor->Index2 = 1;
  l->FreeLines->Add(floor);
  auto* arc = new TBrenzo_VolnaLinie(Owner);
  arc->GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
  arc->Bod1Volny = arc->Bod2Volny = true;
  // The arc runs back from point 1 to point 0 and so closes the outline that the floor began.
  arc->Index1 = 1;
  arc->Index2 = 0;
  // Centre, radius, third point and end points describe the same arc and must be changed together:
  // (2, 0), (0, 2) and (-2, 0) all lie 2 from the origin, and passing them in that order turns
  // counter-clockwise with Y upward.
  arc->Stred = {0, 0};
  arc->Polomer = 2;
  arc->KladnySmysl = true;
  arc->TretiBod = {0, 2};
  l->FreeLines->Add(arc);
  return l;
}

// The reference point lies on the first point and away from the origin, so placing must subtract
// it: a copy put at (-8, -6) moves by (-9, -7), not by (-8, -6).
TVozevOsteni* SegmentShape(TBrenzoBase* Owner) {
  auto* l = new TVozevOsteni();
  l->Name = "Úsečka";
  l->ReferencePoint = {1, 1};
  l->FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{1, 1}));
  l->FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{3, 1}));
  auto* line = new TBrenzo_VolnaLinie(Owner);
  line->Bod1Volny = line->Bod2Volny = true;
  line->Index1 = 0;
  line->Index2 = 1;
  l->FreeLines->Add(line);
  return l;
}

TXYPt PointOf(const TVozevOsteni& L, int I) { return static_cast<TBrenzo_VolnyUzel*>(L.FreePoints->GetItem(I))->Bod; }

// A window whose document is ready but whose lining mode is not yet entered, so a test can fill
// the shapes and linings first. Whatever is added after Open needs a Refresh of the frame, as in
// the hand-over test.
struct LiningWindow : Window {
  explicit LiningWindow(std::int32_t Mode) : Window(2) {
    Take(LayeredDocument(2, false));
    Doc()->SetModified(false);
    mode = Mode;
  }
  // Null when the document is not a TVozevBase.
  TVozevBase* Tunnel() const { return dynamic_cast<TVozevBase*>(Doc()); }
  TSubForm_VozevOsteni* Open() {
    Form->ModeClick(mode);
    // Lets events queued by the mode change run before the current frame is looked up. The cast
    // below gives null if another kind of frame came up.
    QApplication::processEvents();
    return dynamic_cast<TSubForm_VozevOsteni*>(Form->CurrentFrame());
  }
  std::int32_t mode;
};

TEST(VozevLinings, TwoPlacementsOfTheSecondShapeDrawWithTheirNumbersAndReferenceLabels) {
  LiningWindow w(kModeVlozOsteni);
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc()));
  w.Tunnel()->AddLiningShape(-1, SegmentShape(w.Doc()));
  TSubForm_VozevOsteni* frame = w.Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->BB_Pridat->isEnabled());
  EXPECT_FALSE(frame->BB_Editovat->isEnabled());

  QString caption, firstName, chosenName, info;
  // The starting values are ones the expectations reject (-1 against 0 and 1, true against false),
  // so the test also fails if the dialog never appears. The handler has to be registered before
  // the click on BB_Pridat, and the results are copied out while the dialog is open and checked
  // after the click.
  double firstX = -1, chosenX = -1;
  bool nameShown = true;
  WhenShown(Named("TVozev_Dlg_VlozitOsteni"), [&](QWidget* d) {
    auto* dialog = static_cast<TVozev_Dlg_VlozitOsteni*>(d);
    caption = dialog->windowTitle();
    firstName = dialog->TE_Nazev->text();
    firstX = dialog->FE_RefBodX->Value();
    nameShown = dialog->PN_Nazev->isVisible();
    // Choosing the other shape must refill the fields: the name goes from "Oblouk" to "Úsečka" and
    // the reference X from 0 to 1. The second reading therefore comes after this line.
    dialog->CX_Osteni->setCurrentIndex(1);
    chosenName = dialog->TE_Nazev->text();
    chosenX = dialog->FE_RefBodX->Value();
    info = dialog->IL_Info1->text();
    // BB_Pridej places a copy and leaves the dialog open, so one dialog yields both linings.
    // BB_Storno then closes it without taking back what was placed.
    for (auto [x, z] : {std::pair{-8.0, -6.0}, {6.0, -6.0}}) {
      dialog->FE_RefBodX->SetValue(x);
      dialog->FE_RefBodZ->SetValue(z);
      dialog->BB_Pridej->click();
    }
    dialog->BB_Storno->click();
  });
  frame->BB_Pridat->click();
  EXPECT_EQ(caption, QString::fromUtf8("Nové ostění"));
  EXPECT_EQ(firstName, QString::fromUtf8("Oblouk"));
  EXPECT_DOUBLE_EQ(firstX, 0);
  EXPECT_FALSE(nameShown);
  EXPECT_EQ(chosenName, QString::fromUtf8("Úsečka"));
  EXPECT_DOUBLE_EQ(chosenX, 1);
  EXPECT_EQ(info, QString::fromUtf8("volných uzlů=2; volných linií =1"));

  const TVozevOsteniList& placed = *w.Tunnel()->Linings;
  ASSERT_EQ(placed.GetCount(), 2);
  EXPECT_EQ(frame->RowCount(), 2);
  // The focus ends on the lining placed last.
  EXPECT_EQ(frame->FocusedRow(), 1);
  // Each copy moved by its reference point's offset from the shape's (1, 1).
  const TXYPt expected[] = {{-8, -6}, {6, -6}};
  for (int i = 0; i < 2; ++i) {
    const TVozevOsteni& l = *placed.GetItem(i);
    EXPECT_EQ(l.Name, "Úsečka");
    // Point 1 of the shape is (3, 1), two to the right of the reference point. For the first copy
    // it becomes (3 - 9, 1 - 7) = (-6, -6), which is expected X plus 2 and the same Y.
    EXPECT_DOUBLE_EQ(PointOf(l, 1).X, expected[i].X + 2) << i;
    EXPECT_DOUBLE_EQ(PointOf(l, 1).Y, expected[i].Y) << i;
  }
  EXPECT_EQ(w.Tunnel()->LiningShapes->GetItem(1)->ReferencePoint.X, 1);  // the shape stays
  // An item's number is its list index plus one, and the reference label has two decimals with a
  // semicolon between the coordinates. Whole strings are compared, in whatever order they were
  // drawn.
  const std::vector<std::string> labels[] = {{"1", "[-8.00;-6.00]"}, {"2", "[6.00;-6.00]"}};
  for (int i = 0; i < 2; ++i) {
    const Drawn d = DrawnItem(*w.Form->LayerOsteni, i);
    for (const std::string& t : labels[i])
      EXPECT_NE(std::find(d.texts.begin(), d.texts.end(), t), d.texts.end()) << i << " " << t << " in " << ::testing::PrintToString(d.texts);
  }
  // Both copies and their reference points on the canvas: the lining yellow, the labels cyan.
  const auto yellow = [](const QColor& C) { return C.red() > 230 && C.green() > 230 && C.blue() < 30; };
  // Bounds rather than exact values also accept pixels slightly off the pure colour.
  const auto cyan = [](const QColor& C) { return C.red() < 30 && C.green() > 230 && C.blue() > 230; };
  EXPECT_GT(CanvasPixels(*w.Form, yellow), 20);
  // VELT_SCREENSHOT_DIR keeps the data file for a look at the running program.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    // Taken before the reference labels are switched off below, so the picture still shows them.
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/vozev_osteni.png"));
    w.Form->FileSide->SaveToFile(std::string(keep) + "/vozev_osteni.qtu");
  }
  const int withLabels = CanvasPixels(*w.Form, cyan);
  EXPECT_GT(withLabels, 40);
  // With both flags off not one cyan pixel may remain, which shows that the pixels counted before
  // came from the reference points and their labels alone.
  w.Form->LayerOsteni->Settings->KreslitReferBod = TDrawFlags{false, false};
  EXPECT_EQ(CanvasPixels(*w.Form, cyan), 0);
}

// The vault starts with its reference point at (0, 0), so a move to (5, -3) shifts everything by
// just that: (-2, 0) becomes (3, -3), (2, 0) becomes (7, -3) and the centre becomes (5, -3).
TEST(VozevLinings, PlacementMovesTheWholeLiningArcCentreIncluded) {
  LiningWindow w(kModeVlozOsteni);
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc()));
  w.Tunnel()->AddLining(-1, VaultShape(w.Doc(), "Kalota"));
  TSubForm_VozevOsteni* frame = w.Open();
  ASSERT_NE(frame, nullptr);
  // The name and place confirmed as they are change nothing.
  w.Doc()->SetModified(false);
  // The runner takes the place of showing the dialog: it gets the dialog and returns its result.
  // Accepting with untouched fields must leave the document unmodified.
  frame->PropertiesRunner = [](QDialog&) { return static_cast<int>(QDialog::Accepted); };
  lg::SetFocusedRow(frame->CG_Osteni, 0);
  frame->BB_Umisteni->click();
  EXPECT_FALSE(w.Doc()->GetModified());
  frame->PropertiesRunner = [](QDialog& D) {
    // The cast relies on BB_Umisteni handing this dialog type to the runner. The dialog's Z ends
    // up in ReferencePoint.Y.
    auto& dialog = static_cast<velt::tunnel::TOsteniZ_Dlg_Vlast&>(D);
    dialog.FE_RefBodX->SetValue(5);
    dialog.FE_RefBodZ->SetValue(-3);
    return static_cast<int>(QDialog::Accepted);
  };
  // The row is focused again so that the second click doesn't depend on where the first one left
  // the focus.
  lg::SetFocusedRow(frame->CG_Osteni, 0);
  frame->BB_Umisteni->click();
  const TVozevOsteni& l = *w.Tunnel()->Linings->GetItem(0);
  EXPECT_EQ(l.Name, "Kalota");
  EXPECT_DOUBLE_EQ(l.ReferencePoint.X, 5);
  EXPECT_DOUBLE_EQ(l.ReferencePoint.Y, -3);
  EXPECT_DOUBLE_EQ(PointOf(l, 0).X, 3);
  EXPECT_DOUBLE_EQ(PointOf(l, 0).Y, -3);
  EXPECT_DOUBLE_EQ(PointOf(l, 1).X, 7);
  // Item 1 is the arc, since VaultShape adds the floor first. The centre is stored in the line
  // itself and not among the free points, so moving the points alone would leave it at the origin.
  const TBrenzo_VolnaLinie& arc = *l.FreeLines->GetItem(1);
  EXPECT_DOUBLE_EQ(arc.Stred.X, 5);
  EXPECT_DOUBLE_EQ(arc.Stred.Y, -3);
  EXPECT_TRUE(w.Doc()->GetModified());
  // The table must follow the move too: column 1 shows the reference X.
  EXPECT_DOUBLE_EQ(lg::CellValue(frame->CG_Osteni, 0, 1).Number, 5);
}

TEST(VozevLinings, NoToDeletingThreeOfFiveKeepsAllFiveInTheirColours) {
  LiningWindow w(kModeVlozOsteni);
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc()));
  for (int i = 0; i < 5; ++i) w.Tunnel()->AddLining(-1, VaultShape(w.Doc(), "L"));
  TSubForm_VozevOsteni* frame = w.Open();
  ASSERT_EQ(frame->RowCount(), 5);
  // The even rows are selected; the colour check below relies on this with i % 2.
  for (int r : {0, 2, 4}) lg::SetSelected(frame->CG_Osteni, r, true);
  // The flags are copied after selecting, so the comparison covers the state the selection left.
  std::vector<std::uint8_t> before;
  for (int i = 0; i < 5; ++i) before.push_back(w.Tunnel()->Linings->GetItem(i)->Flags);
  {
    // Answers every question with No while it lives and collects the texts. The inner scope ends
    // it before the Yes answer further down takes over.
    Messages answers(mrNo);
    frame->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Chcete odstranit všechna vybraná ostění (aktuální počet: 3 z 5)");
  }
  ASSERT_EQ(w.Tunnel()->Linings->GetCount(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.Tunnel()->Linings->GetItem(i)->Flags, before[static_cast<std::size_t>(i)]) << i;
  // The selected ones draw in the selection colour again, the others in the lining colour.
  for (int i = 0; i < 5; ++i) {
    const Drawn d = DrawnItem(*w.Form->LayerOsteni, i);
    ASSERT_FALSE(d.lineColours.empty());
    // Colours hold red in the lowest byte, so 0x00FF00 is green and 0x00FFFF is yellow.
    EXPECT_EQ(d.lineColours.front(), i % 2 == 0 ? 0x00FF00 : 0x00FFFF) << i;
  }
  {
    Messages answers(mrYes);
    // Nothing is selected anew here: the selection has to survive the No, and the Yes then removes
    // three of five and leaves two.
    frame->BB_Odstranit->click();
  }
  EXPECT_EQ(w.Tunnel()->Linings->GetCount(), 2);
  EXPECT_EQ(frame->RowCount(), 2);
}

TEST(VozevLinings, ANewShapeIsNumberedAfterThoseThereAndTheDesignerOpensOnDefaultValues) {
  LiningWindow w(kModeOsteni);
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc(), "A"));
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc(), "B"));
  // Both values differ from those the designer works with (0 and 0xC0C0C0), so the switch on
  // opening and the return on closing can each be seen.
  BarvaPozadi = 0xFFFFFF;
  ColorSleepZadavani = 0x808080;
  TSubForm_VozevOsteni* frame = w.Open();
  ASSERT_NE(frame, nullptr);
  // The same frame class serves both modes; the placement button is hidden when it lists shapes.
  EXPECT_FALSE(frame->BB_Umisteni->isVisible());
  std::string proposed;
  TColor background = -1, inactive = -1;
  // Runs in place of the designer window, while the designer's drawing values are in force.
  // Returning OK accepts the design, whose free points become those of the new shape.
  frame->DesignerRunner = [&](velt::tunnel::TForm_MainOsteni& D) {
    proposed = D.LiningName;
    background = BarvaPozadi;
    inactive = ColorSleepZadavani;
    TVozevBase& design = *D.GetDocument();
    design.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{0, 1}));
    return velt::kModalResultOK;
  };
  frame->BB_Pridat->click();
  // The number comes from the count of shapes, two plus one, not from their names "A" and "B".
  EXPECT_EQ(proposed, "Ostění čís. 3");
  EXPECT_EQ(background, 0);
  EXPECT_EQ(inactive, 0xC0C0C0);
  EXPECT_EQ(BarvaPozadi, 0xFFFFFF);
  EXPECT_EQ(ColorSleepZadavani, 0x808080);
  ASSERT_EQ(w.Tunnel()->LiningShapes->GetCount(), 3);
  const TVozevOsteni& added = *w.Tunnel()->LiningShapes->GetItem(2);
  EXPECT_EQ(added.Name, "Ostění čís. 3");
  EXPECT_EQ(added.FreePoints->GetCount(), 1);
  // The range is -10 to 10 although the only point is (0, 1), so it comes from the defaults and
  // not from the extent of the drawing.
  EXPECT_DOUBLE_EQ(added.Range.X1, -10);
  EXPECT_DOUBLE_EQ(added.Range.Y2, 10);
  EXPECT_EQ(frame->FocusedRow(), 2);
  // These values outlive the window, so they are set for the tests that follow.
  BarvaPozadi = 0;
  ColorSleepZadavani = 0xC0C0C0;
}

// The placement table heads the reference point's coordinates as the placement dialog names them.
TEST(VozevLinings, ThePlacementTableHeadsTheCoordinatesXAndZ) {
  LiningWindow w(kModeVlozOsteni);
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc()));
  TSubForm_VozevOsteni* frame = w.Open();
  ASSERT_NE(frame, nullptr);
  // Headers are gathered from all columns and looked up by text, so the column order is free.
  QStringList headers;
  for (int c = 0; c < velt::list_grid::ColumnCount(frame->CG_Osteni); ++c)
    headers << velt::list_grid::Header(frame->CG_Osteni, c, 0);
  EXPECT_TRUE(headers.contains(QStringLiteral("X [m]"))) << headers.join('|').toStdString();
  EXPECT_TRUE(headers.contains(QStringLiteral("Z [m]"))) << headers.join('|').toStdString();
  EXPECT_FALSE(headers.contains(QStringLiteral("Y [m]"))) << headers.join('|').toStdString();
}

// The designer is a window of its own: its caption names the lining it draws (not the tunnel
// job's file), its "Soubor" holds the DXF commands before the outputs and "Konec", and
// "Nastavení" the grid commands.
TEST(VozevLinings, TheDesignerWindowNamesTheLiningAndHasItsOwnMenus) {
  LiningWindow w(kModeOsteni);
  TSubForm_VozevOsteni* frame = w.Open();
  ASSERT_NE(frame, nullptr);
  QString caption;
  QStringList soubor, zadavani;
  frame->DesignerRunner = [&](velt::tunnel::TForm_MainOsteni& D) {
    caption = D.windowTitle();
    // The search also finds nested menus, so for "Soubor" the first menu that yields entries is
    // kept. Ampersands marking the shortcut letters are removed before comparing.
    for (QMenu* menu : D.menuBar()->findChildren<QMenu*>()) {
      const QString title = menu->title().remove(QLatin1Char('&'));
      if (title == QStringLiteral("Soubor") && soubor.isEmpty())
        for (QAction* a : menu->actions())
          if (!a->isSeparator()) soubor << a->text().remove(QLatin1Char('&'));
      // Separators are not skipped here: one would add an empty text and break the exact
      // comparison below.
      if (title == QString::fromUtf8("Zadávání"))
        for (QAction* a : menu->actions()) zadavani << a->text().remove(QLatin1Char('&'));
    }
    // Cancel, as the window is only inspected and no shape is to be added.
    return velt::kModalResultCancel;
  };
  frame->BB_Pridat->click();
  EXPECT_TRUE(caption.endsWith(QString::fromUtf8("[Ostění čís. 1]"))) << caption.toStdString();
  const auto at = [&](const char* Text) { return soubor.indexOf(QString::fromUtf8(Text)); };
  // A missing text has index -1, which would pass the less-than check that follows, so its
  // presence is settled first.
  ASSERT_GE(at("Exportovat"), 0) << soubor.join('|').toStdString();
  EXPECT_LT(at("Exportovat"), at("Textový tisk...")) << soubor.join('|').toStdString();
  EXPECT_LT(at("Importovat"), at("Konec")) << soubor.join('|').toStdString();
  EXPECT_EQ(zadavani, (QStringList{QString::fromUtf8("Zobrazit mřížku"), QString::fromUtf8("Zarovnávat do mřížky"),
                                   QString::fromUtf8("Mřížka...")}));
}

TEST(VozevLinings, CancellingTheDesignerKeepsTheShapeAndTheDrawingValues) {
  LiningWindow w(kModeOsteni);
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc(), "A"));
  BarvaPozadi = 0xFFFFFF;
  ColorSleepZadavani = 0x808080;
  // The designer draws at an exaggeration of 1, so a 2 set here shows both the switch and the
  // return.
  velt::SetHeightExaggeration(2.0);
  TSubForm_VozevOsteni* frame = w.Open();
  int pointsSeen = -1;
  double heightSeen = 0;
  frame->DesignerRunner = [&](velt::tunnel::TForm_MainOsteni& D) {
    TVozevBase& design = *D.GetDocument();
    // A count of 2 shows that the vault's points were loaded into the design before the runner was
    // called.
    pointsSeen = design.VolneUzly->GetCount();
    heightSeen = velt::HeightExaggeration();
    // Both the points and the name are changed before cancelling, so the unchanged shape
    // afterwards proves that neither edit gets through.
    design.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{9, 9}));
    D.LiningName = "Jiné";
    return velt::kModalResultCancel;
  };
  lg::SetFocusedRow(frame->CG_Osteni, 0);
  frame->BB_Editovat->click();
  EXPECT_EQ(pointsSeen, 2);
  EXPECT_DOUBLE_EQ(heightSeen, 1.0);
  const TVozevOsteni& shape = *w.Tunnel()->LiningShapes->GetItem(0);
  EXPECT_EQ(shape.Name, "A");
  EXPECT_EQ(shape.FreePoints->GetCount(), 2);
  EXPECT_EQ(shape.FreeLines->GetCount(), 2);
  EXPECT_EQ(BarvaPozadi, 0xFFFFFF);
  EXPECT_EQ(ColorSleepZadavani, 0x808080);
  EXPECT_DOUBLE_EQ(velt::HeightExaggeration(), 2.0);
  BarvaPozadi = 0;
  ColorSleepZadavani = 0xC0C0C0;
  velt::SetHeightExaggeration(1.0);
}

TEST(VozevLinings, WithoutAShapeThePlacementModeOffersNoAddAndAHandOverJoinsTheTopology) {
  LiningWindow w(kModeVlozOsteni);
  TSubForm_VozevOsteni* frame = w.Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->BB_Pridat->isEnabled());
  w.Tunnel()->AddLiningShape(-1, VaultShape(w.Doc()));
  w.Tunnel()->AddLining(-1, VaultShape(w.Doc(), "Kalota"));
  // The lists were filled directly in the document, so the frame has to be told before its button
  // and rows follow.
  frame->Refresh();
  EXPECT_TRUE(frame->BB_Pridat->isEnabled());
  // The document may already hold free points, so only the growth is checked: the vault brings its
  // two.
  const std::int32_t points = w.Doc()->VolneUzly->GetCount();
  {
    Messages answers(mrOk);
    lg::SetFocusedRow(frame->CG_Osteni, 0);
    frame->BB_Predat->click();
    // Stops here if no question was asked, since the next check reads the first text.
    ASSERT_FALSE(answers.Texts.empty());
    EXPECT_EQ(answers.Texts[0],
              "Předat ostění \"Kalota\" do topologie tunelu?\r(Ostění bude zrušeno ze seznamu zadaných ostění.)");
  }
  EXPECT_EQ(w.Tunnel()->Linings->GetCount(), 0);
  EXPECT_EQ(frame->RowCount(), 0);
  EXPECT_EQ(w.Doc()->VolneUzly->GetCount(), points + 2);
}

TEST(VozevLinings, SettingsStreamAndSchemes) {
  TNastaveniVozevOsteni s;
  // Version 0, two draw-flag words of six bytes, two colours.
  const settingstest::Bytes bytes = settingstest::Written(s);
  // 4 + 12 + 8 = 24 bytes. The settings are written before any Reset, so the bytes carry the
  // initial values.
  EXPECT_EQ(bytes.size(), 4u + 2 * 6 + 2 * 4);
  // Scheme 2 changes the colours, which gives the reading below something to replace; without it
  // the yellow would prove nothing.
  s.Reset(2);
  EXPECT_EQ(s.BarvaOsteni, 0x800000);
  EXPECT_EQ(s.BarvaReferBod, 0x000000);
  settingstest::ReadInto(s, bytes);
  EXPECT_EQ(s.BarvaOsteni, 0x00FFFF);
  EXPECT_EQ(s.KreslitReferBod, (TDrawFlags{true, false}));
  // Scheme 2 is accepted and 3 is refused with an exception.
  EXPECT_ANY_THROW(s.Reset(3));
}

}  // namespace
