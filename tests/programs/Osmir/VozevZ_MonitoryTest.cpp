// The tunnel edition's monitors mode: the frame of a phase without monitors, its tables' unit
// headers, a point entered on the canvas as the model keeps it, the point page where line monitors
// are grey and cannot be hit, a selected monitor without results boxed as not active, the settings
// dialog that leaves ten quantity records, the settings page's switch, and the drawn line label
// with its δ.

#include "BrenzoWindowTestSupport.h"
#include "../DialogTestUtil.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QL_Units.h"
#include "FConst.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_Supp2.h"
#include "../../graphics/GraphicsTestUtil.h"
#include "VGLDraw.h"
#include "VGLViewD.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_Pritizeni.h"
#include "VozevN_Dlg_Monitory.h"
#include "VozevZ_Dlg_1Monitor.h"
#include "RCEdits.h"
#include "VozevZ_Monitory.h"
#include "Vozev_Base.h"
#include "Vozev_Texts.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;
using velt::tunnel::TLayer_Monitory;
using velt::tunnel::TSubForm_Monitory;

TVozevFaze* Phase(Window& W) { return dynamic_cast<TVozevFaze*>(W.Doc()->GetCurrentStage()); }
TSubForm_Monitory* Frame(Window& W) { return dynamic_cast<TSubForm_Monitory*>(W.Form->CurrentFrame()); }

TVozev_Monitor* MakeMonitor(std::int32_t Typ, TXYPt A, TXYPt B = {0, 0}) {
  auto* m = new TVozev_Monitor();
  m->Typ = Typ;
  m->Popis = Typ == 0 ? "bod" : "linie";
  m->StartPoint = A;
  m->EndPoint = B;
  return m;
}

// A white screen image showing the model from -16 to 16 m across and -16 to 2 m in height.
struct ModelImage : velt::test::DrawImage {
  ModelImage() : velt::test::DrawImage(640, 360, 96, 96) {
    TXYPt centre{};
    double scale = 0;
    world->FitWorldRect(TXYRect{-16, -16, 16, 2}, 0, 0, &centre, &scale);
    world->SetMapping(centre, scale, 0, 0);
  }
};

// A world that keeps the texts it writes.
class TextWorld : public velt::TDrawWorld {
 public:
  using velt::TDrawWorld::TDrawWorld;
  void Text(const velt::TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    velt::TDrawWorld::Text(P, S, Hit);
  }
  std::vector<std::string> texts;
};

// The texts the monitors layer writes.
std::vector<std::string> LayerTexts(TLayer_Monitory& Layer) {
  velt::test::ImageWorldOf<TextWorld> m(640, 360, 96, 96);
  TXYPt centre{};
  double scale = 0;
  m.world->FitWorldRect(TXYRect{-16, -16, 16, 2}, 0, 0, &centre, &scale);
  m.world->SetMapping(centre, scale, 0, 0);
  for (std::int32_t i = 0; i < Layer.GetItemCount(); ++i) Layer.ItemDraw(m.world.get(), i, TXYRect{});
  return m.world->texts;
}

// The monitors layer drawn alone.
QImage DrawnLayer(TLayer_Monitory& Layer) {
  ModelImage m;
  for (std::int32_t i = 0; i < Layer.GetItemCount(); ++i) Layer.ItemDraw(m.world.get(), i, TXYRect{});
  return m.Snapshot();
}

int Pixels(const QImage& Image, const std::function<bool(const QColor&)>& Match) {
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += Match(Image.pixelColor(x, y));
  return n;
}

bool Near(const QColor& C, int R, int G, int B) {
  return std::abs(C.red() - R) < 40 && std::abs(C.green() - G) < 40 && std::abs(C.blue() - B) < 40;
}

TEST(TunnelMonitors, APhaseWithoutMonitorsOffersOnlyAddingAndSaysWhatIsMissing) {
  StageWindow w(2, 1, 1, kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->RowCount(), 0);
  EXPECT_TRUE(frame->BB_Pridat->isEnabled());
  EXPECT_TRUE(frame->TB_MonitorAdd->isEnabled());
  for (QPushButton* b : {frame->BB_Editovat, frame->BB_Odstranit, frame->BB_Nastaveni}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(frame->IL_Info->text(), QString::fromUtf8("Nebyl proveden výpočet!"));
  // The phase has no beams: their page is not offered.
  EXPECT_FALSE(frame->PC_Monitory->isTabVisible(2));
  FillResults(*w.Doc());
  frame->Refresh();
  EXPECT_EQ(frame->IL_Info->text(), QString::fromUtf8("Není zadán žádný bodový monitor."));
  frame->ShowPage(1);
  EXPECT_EQ(frame->IL_Info->text(), QString::fromUtf8("Není zadán žádný spojnicový monitor."));
}

TEST(TunnelMonitors, TheTablesNameTheLengthUnitInTheirHeaders) {
  StageWindow w(2, 1, 1, kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  // Row 0 carries the group caption over its first column only.
  const struct {
    TCellGrid* Grid;
    int Column;
    const char* Top;
    const char* Bottom;
  } cases[] = {{frame->CG_Body, 2, "Umístění", "X [m]"},  {frame->CG_Body, 3, "", "Z [m]"},
               {frame->CG_Spojnice, 2, "Začátek", "X [m]"}, {frame->CG_Spojnice, 3, "", "Z [m]"},
               {frame->CG_Spojnice, 4, "Konec", "X [m]"},   {frame->CG_Spojnice, 5, "", "Z [m]"},
               {frame->CG_Spojnice, 6, "Délka", "[m]"},     {frame->CG_Spojnice, 7, "Def.délka", "[m]"},
               {frame->CG_Dediray, 2, "Parametry průřezu", "A [m\\^2\\-/m]"}};
  for (const auto& c : cases) {
    EXPECT_EQ(velt::list_grid::Header(c.Grid, c.Column, 0), QString::fromUtf8(c.Top)) << c.Column;
    EXPECT_EQ(velt::list_grid::Header(c.Grid, c.Column, 1), QString::fromUtf8(c.Bottom)) << c.Column;
  }
}

TEST(TunnelMonitors, TheBeamTableShowsTheSectionsInTheUnitSettings) {
  const double tolerance = ::CompareTolerance;
  velt::QLUnitsInit();
  // The user's units: areas in cm2 with one decimal, second moments of area in mm4 written fixed
  // with five decimals, lengths in metres.
  ASSERT_EQ(velt::QLUnit(velt::ql_unit::kArea)->SetUnit(1), velt::com::S_OK);
  ASSERT_EQ(velt::QLUnit(velt::ql_unit::kSecondMoment)->SetUnit(2), velt::com::S_OK);
  velt::com::ComPtr<velt::format::IFloatFormatAttr> area, inertia;
  ASSERT_EQ(velt::QLUnit(velt::ql_unit::kArea)->GetFormat(area.Put()), velt::com::S_OK);
  ASSERT_EQ(velt::QLUnit(velt::ql_unit::kSecondMoment)->GetFormat(inertia.Put()), velt::com::S_OK);
  ASSERT_EQ(area->set_DecPlaces(1), velt::com::S_OK);
  ASSERT_EQ(inertia->set_DecPlaces(5), velt::com::S_OK);
  ASSERT_EQ(inertia->set_ExpAlways(velt::format::VARIANT_FALSE), velt::com::S_OK);
  {
    Window w(2);
    // A rectangular beam 1 m wide and 0.3 m high on the boundary at -4: A = 0.3, I = 0.00225.
    std::unique_ptr<TBrenzoBase> document = LayeredDocument(2, false);
    const std::int32_t f = document->GetRozhrani()->GetBaseIndex() + 1;
    const TQLRozhrani2D* row = document->GetRozhrani()->GetItem(f);
    const TBodRady a = row->GetPoint(row->GetBaseIndex()), b = row->GetPoint(row->GetBaseIndex() + 1);
    IO_Linie_Rec line;
    InitLineRecord(line, TBrenzo_LinieBase::kUsecka, false, false, f, f, 1, 2, 0, TXYPt{0, 0}, 0, true,
                   TXYPt{a.X, a.Y}, TXYPt{b.X, b.Y});
    auto* beam = new TBrenzo_DediraPrvek(document.get());
    RecordToLine(line, *beam);
    beam->TopologickyTyp = 2;
    beam->Aktivni = true;
    SetBeamTemplateDefaults(*beam);
    beam->Sirka = 1.0;
    beam->Vyska = 0.3;
    document->GetFaze(document->GetStages().GetBaseIndex())->AddDedira(beam);
    {
      Messages answers;
      ASSERT_TRUE(document->GenerateMesh());
    }
    w.Take(std::move(document));
    w.Form->TB_FazeBud->click();
    w.Form->ModeClick(kModeMonitory);
    QApplication::processEvents();
    TSubForm_Monitory* frame = Frame(w);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->PC_Monitory->isTabVisible(2));
    frame->ShowPage(2);
    EXPECT_EQ(velt::list_grid::Header(frame->CG_Dediray, 2, 1), QStringLiteral("A [cm\\^2\\-/m]"));
    EXPECT_EQ(velt::list_grid::Header(frame->CG_Dediray, 3, 1), QStringLiteral("I\\_y\\- [mm\\^4\\-/m]"));
    ASSERT_EQ(velt::list_grid::RowCount(frame->CG_Dediray), 1);
    EXPECT_EQ(velt::list_grid::ShownNumber(frame->CG_Dediray, 0, 2), QStringLiteral("0.3"));
    EXPECT_EQ(velt::list_grid::ShownNumber(frame->CG_Dediray, 0, 3), QStringLiteral("0.00225"));
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_monitory_nosniky.png"));
  }
  velt::QLUnitsExit();
  ::CompareTolerance = tolerance;
}

TEST(TunnelMonitors, AnEnteredPointIsRoundedToTheShownDecimalsAndFreedOfTheExaggeration) {
  StageWindow w(2, 1, 1, kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  TLayer_Monitory* layer = frame->Layer;
  ASSERT_NE(layer, nullptr);
  const double saved = NasobitelVysky();
  SetNasobitelVysky(2.0);
  // The length shows two decimals: 1.23456 is kept as 1.23, the shown -6.6666 as -6.67, which
  // the double height makes -3.335.
  layer->ItemAdd(NodeAddAbsolute(TXYPt{1.23456, -6.6666}));
  ASSERT_EQ(Phase(w)->Monitors->GetCount(), 1);
  const TVozev_Monitor& m = *Phase(w)->Monitors->GetItem(0);
  EXPECT_EQ(m.Popis, "Bodový monitor");
  EXPECT_NEAR(m.StartPoint.X, 1.23, 1e-12);
  EXPECT_NEAR(m.StartPoint.Y, -3.335, 1e-12);
  // Its row is the current one and selected.
  EXPECT_EQ(frame->RowCount(), 1);
  EXPECT_EQ(velt::list_grid::FocusedRow(frame->CurrentGrid()), 0);
  EXPECT_TRUE(velt::list_grid::Selected(frame->CurrentGrid(), 0));
  EXPECT_TRUE(m.Flags & (1u << c_MonitorSelect));
  // The same place again is refused with the phase's text.
  Messages answers(mrOk);
  layer->ItemAdd(NodeAddAbsolute(TXYPt{1.23, -6.67}));
  EXPECT_EQ(Phase(w)->Monitors->GetCount(), 1);
  EXPECT_EQ(answers.Texts.size(), 1u);
  // On the lines page a line is entered the same way, both ends.
  frame->ShowPage(1);
  layer->ItemAdd(LineAddInfo(LinieEndExisting({-2.004, -2}, -1, -1), LinieEndExisting({4.006, -4}, -1, -1)));
  SetNasobitelVysky(saved);
  ASSERT_EQ(Phase(w)->Monitors->GetCount(), 2);
  const TVozev_Monitor& line = *Phase(w)->Monitors->GetItem(1);
  EXPECT_EQ(line.Typ, 1);
  EXPECT_EQ(line.Popis, "Spojnicový monitor");
  EXPECT_NEAR(line.StartPoint.X, -2.0, 1e-12);
  EXPECT_NEAR(line.StartPoint.Y, -1.0, 1e-12);
  EXPECT_NEAR(line.EndPoint.X, 4.01, 1e-12);
  EXPECT_NEAR(line.EndPoint.Y, -2.0, 1e-12);
  EXPECT_EQ(frame->RowCount(), 1);
}

TEST(TunnelMonitors, OnThePointPageLineMonitorsAreGreyAndCannotBeHit) {
  StageWindow w(2, 1, 1, kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  TVozevFaze* phase = Phase(w);
  phase->AddMonitor(-1, MakeMonitor(0, {-5, -2}));
  phase->AddMonitor(-1, MakeMonitor(1, {2, -3}, {8, -3}));
  FillResults(*w.Doc());
  phase->EvaluateMonitors(-1);
  ASSERT_TRUE(phase->Monitors->GetItem(1)->HasResults());
  frame->Refresh();
  TLayer_Monitory& layer = *frame->Layer;
  // Both selected: the line monitor's deformed line and label are drawn, in grey on this page.
  for (std::int32_t i : {0, 1}) phase->Monitors->GetItem(i)->Flags |= 1u << c_MonitorSelect;
  ModelImage image;
  velt::TWorld* world = image.world.get();
  EXPECT_TRUE(layer.ItemContainsPt(world, 0, XYPtToDisplay({-5, -2})));
  EXPECT_FALSE(layer.ItemContainsPt(world, 1, XYPtToDisplay({5, -3})));
  TNastaveniMonitory& s = *layer.Nastaveni;
  s.BarvaDefSpojnicovy = 0x8000FF;  // a colour nothing else uses
  const QColor deformed = ColorToQColor(static_cast<TColor>(s.BarvaDefSpojnicovy));
  QImage page0 = DrawnLayer(layer);
  EXPECT_GT(Pixels(page0, [](const QColor& C) { return Near(C, 0xC0, 0xC0, 0xC0); }), 20);
  EXPECT_EQ(Pixels(page0, [&](const QColor& C) { return C == deformed; }), 0);
  // On the line page the line is hit and drawn in its own colour.
  frame->ShowPage(1);
  phase->Monitors->GetItem(1)->Flags |= 1u << c_MonitorSelect;
  EXPECT_TRUE(layer.ItemContainsPt(world, 1, XYPtToDisplay({5, -3})));
  EXPECT_FALSE(layer.ItemContainsPt(world, 0, XYPtToDisplay({-5, -2})));
  QImage page1 = DrawnLayer(layer);
  EXPECT_GT(Pixels(page1, [&](const QColor& C) { return Near(C, deformed.red(), deformed.green(), deformed.blue()); }),
            20);
}

TEST(TunnelMonitors, ASelectedMonitorWithoutResultsIsBoxedAsNotActive) {
  StageWindow w(2, 1, 1, kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  TVozevFaze* phase = Phase(w);
  // Above the terrain, outside the mesh: a computed phase gives it no results.
  phase->AddMonitor(-1, MakeMonitor(0, {0, 1}));
  FillResults(*w.Doc());
  phase->EvaluateMonitors(-1);
  ASSERT_FALSE(phase->Monitors->GetItem(0)->HasResults());
  frame->Refresh();
  TLayer_Monitory& layer = *frame->Layer;
  const QImage plain = DrawnLayer(layer);
  phase->Monitors->GetItem(0)->Flags |= 1u << c_MonitorSelect;
  const QImage boxed = DrawnLayer(layer);
  // The box is framed in the selection colour and filled in the block's background (black on
  // the dark standard), with the text written inside.
  const auto lime = [](const QColor& C) { return Near(C, 0, 255, 0); };
  EXPECT_GT(Pixels(boxed, lime) - Pixels(plain, lime), 30);
  const auto black = [](const QColor& C) { return C.red() < 30 && C.green() < 30 && C.blue() < 30; };
  EXPECT_GT(Pixels(boxed, black) - Pixels(plain, black), 100);
  EXPECT_EQ(LayerTexts(layer), (std::vector<std::string>{"Není aktivní!"}));
}

TEST(TunnelMonitors, ClosingTheSettingsDialogLeavesTenQuantityRecordsInRowOrder) {
  StageWindow w(2, 1, 1, kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  Phase(w)->AddMonitor(-1, MakeMonitor(0, {-5, -2}));
  frame->Refresh();
  ASSERT_EQ(frame->Layer->Nastaveni->KresbaVelicin.size(), 24u);
  bool offered = false;
  WhenShown(Named("TVozevN_Dlg_1_Monitor"), [&](QWidget* d) {
    auto* dialog = static_cast<velt::tunnel::TVozevN_Dlg_1_Monitor*>(d);
    offered = dialog->CX_B[0]->isEnabled() && !dialog->CX_B[3]->isEnabled();
    // Without "Kreslit veličiny" every row is off, whatever its own box says.
    dialog->CB_KreslitVelicinyBodovy->setChecked(false);
    EXPECT_FALSE(dialog->CX_B[0]->isEnabled());
    EXPECT_FALSE(dialog->CB_B[0]->isEnabled());
    dialog->CB_KreslitVelicinyBodovy->setChecked(true);
    // Another offer rebuilds the rows and takes the standard choice: rows 1, 2, 3 and 6.
    dialog->CB_B[7]->setChecked(true);
    dialog->CX_NabidkaVelicin->setCurrentIndex(1);
    EXPECT_EQ(dialog->CX_B[0]->count(), 24);
    for (int n = 0; n < 10; ++n) {
      EXPECT_EQ(dialog->CB_B[static_cast<std::size_t>(n)]->isChecked(), n == 0 || n == 1 || n == 2 || n == 5) << n;
      EXPECT_EQ(dialog->CX_B[static_cast<std::size_t>(n)]->currentIndex(), n);
    }
    EXPECT_EQ(dialog->Record().Nabidka, 1);
    dialog->CX_NabidkaVelicin->setCurrentIndex(0);
    EXPECT_EQ(dialog->CX_B[0]->count(), 10);
    EXPECT_EQ(dialog->CX_B[0]->currentText(), QString::fromUtf8("Def Z"));
    dialog->CB_B[3]->setChecked(true);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tunnel_monitor_settings.png"));
    dialog->BB_OK->click();
  });
  w.Doc()->SetModified(false);
  frame->BB_Nastaveni->click();
  EXPECT_TRUE(offered);
  const TKresbaVelicinyMonitoruArr& list = frame->Layer->Nastaveni->KresbaVelicin;
  ASSERT_EQ(list.size(), 10u);
  const std::vector<std::int32_t> ids = {1, 0, 7, 35, 32, 6, 34, 11, 22, 37};
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(list[i].Velicina, ids[i]) << i;
  EXPECT_TRUE(list[3].Kreslit);
  EXPECT_TRUE(w.Doc()->GetModified());
  // The phases now evaluate what the settings write.
  EXPECT_EQ(Phase(w)->ShownQuantities(), (std::vector<std::int32_t>{1, 0, 7, 35, 6}));
}

TEST(TunnelMonitors, UncheckingPointMonitorsOnTheSettingsPageKeepsTheirActiveSwitch) {
  Window w(2);
  w.Take(LayeredDocument(2, false));
  auto* layer = dynamic_cast<TLayer_Monitory*>(w.Form->Layers[kLayerMonitory]);
  ASSERT_NE(layer, nullptr);
  velt::tunnel::TSubForm_NastaveniMonitory page(layer, nullptr);
  ASSERT_TRUE(page.CB_KreslitBodovy->isChecked());
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    page.resize(320, 260);
    page.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tunnel_monitor_page.png"));
  }
  page.CB_KreslitBodovy->setChecked(false);
  EXPECT_FALSE(page.CB_KreslitSourBodovy->isEnabled());
  EXPECT_FALSE(page.BB_BarvaBodovy->isEnabled());
  EXPECT_TRUE(page.CB_KreslitSpojnicovy->isEnabled());
  EXPECT_EQ(layer->Nastaveni->KreslitBodovy, (TDrawFlags{false, true}));
  EXPECT_TRUE(w.Doc()->GetModified());
}

// A computed tunnel: a strip of 200 kPa on the terrain in the second phase sinks both ends of a
// line monitor 10 m below it; the selected monitor's deformed line and its δ label are drawn, and
// its table shows the deformed length.
TEST(TunnelMonitors, AfterTheAnalysisTheSelectedLineMonitorDrawsItsDeformedLineAndDeltaLabel) {
  const std::string bin = VELT_BIN_DIR;
  ASSERT_EQ(std::system((bin + "/veltregsvr " + bin + "/libSolvra.so > /dev/null").c_str()), 0);
  Window w(2);
  // The line label's texts besides the window's.
  reporttest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()},
                                 {&ZeminyTextBase, &ZeminyCzechTexts()},
                                 {&StringCommonTextBase, &StringCommonCzechTexts()},
                                 {&VozevMonitoryTextBase, &VozevMonitoryCzechTexts()}});
  std::unique_ptr<TBrenzoBase> document = LayeredDocument(2, false);
  for (std::int32_t i = 0; i < document->GetZeminy().GetCount(); ++i) {
    auto* soil = static_cast<TQLZemina*>(document->GetZeminy().GetItem(document->GetZeminy().GetBaseIndex() + i));
    soil->MaterModel = 0;
    soil->E_Pruznosti = soil->Edef = 10000;
    soil->ny = 0.3;
    soil->gama = 20;
  }
  {
    Messages answers;
    ASSERT_TRUE(document->GenerateMesh());
  }
  w.Take(std::move(document));
  Messages answers(mrYes);
  w.Form->TB_FazeBud->click();
  w.Form->TB_Faze_Add->click();
  TBrenzoBase& doc = *w.Doc();
  auto* first = dynamic_cast<TVozevFaze*>(doc.GetFaze(doc.GetStages().GetBaseIndex()));
  auto* second = dynamic_cast<TVozevFaze*>(doc.GetFaze(doc.GetStages().GetBaseIndex() + 1));
  ASSERT_TRUE(first && second);
  first->AddMonitor(-1, MakeMonitor(1, {-6, -10}, {6, -10}));
  first->AddMonitor(-1, MakeMonitor(0, {0, -8}));
  auto* strip = new TBrenzoPritizeni();
  strip->Typ = TBrenzoPritizeni::kPasove;
  strip->Vel1 = 200;
  strip->X1 = -3;
  strip->X2 = 3;
  second->AddPritizeni(strip);
  first->GetNastaveni(0).GeostatickaStandardni = false;
  for (TBrenzoFaze* stage : {static_cast<TBrenzoFaze*>(first), static_cast<TBrenzoFaze*>(second)}) {
    doc.SetCurrentStage(stage);
    w.Form->StageChanged();
    w.Form->ModeClick(kModeVypocet);
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr) << (answers.Texts.empty() ? "" : answers.Texts.back());
    frame->BB_PocitejClick();
    ASSERT_TRUE(stage->Vysledky->IsComputed()) << (answers.Texts.empty() ? "" : answers.Texts.back());
  }
  w.Form->ModeClick(kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  TVozev_Monitor& line = *second->Monitors->GetItem(0);
  ASSERT_TRUE(line.HasResults());
  // Both ends sink under the strip, the line's length changes by far less than its 8 m.
  EXPECT_LT(line.StartShift.Y, 0);
  EXPECT_LT(line.EndShift.Y, 0);
  EXPECT_NEAR(line.DeformedLength() / 1000, 12.0, 0.05);
  EXPECT_NE(line.LineLabel().find("\\Sd"), std::string::npos);
  frame->ShowPage(1);
  ASSERT_EQ(frame->RowCount(), 1);
  EXPECT_NEAR(velt::list_grid::CellValue(frame->CurrentGrid(), 0, 7).Number, line.DeformedLength() / 1000, 1e-12);
  EXPECT_EQ(velt::list_grid::CellValue(frame->CurrentGrid(), 0, 0).Text, QStringLiteral("NE"));
  velt::list_grid::SetSelected(frame->CurrentGrid(), 0, true);
  ASSERT_TRUE(line.Flags & (1u << c_MonitorSelect));
  TLayer_Monitory& layer = *frame->Layer;
  layer.Nastaveni->BarvaDefSpojnicovy = 0x8000FF;
  const QColor deformed = ColorToQColor(0x8000FF);
  EXPECT_GT(CanvasPixels(*w.Form, [&](const QColor& C) { return C == deformed; }), 40);
  // The label's symbol runs are written as the Greek letter.
  const std::vector<std::string> texts = LayerTexts(layer);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "δ");
  EXPECT_EQ(texts[1].substr(0, 2), "1=");
  EXPECT_EQ(texts[2], "δ");
  EXPECT_EQ(texts[3].substr(0, 2), "2=");
  velt::list_grid::SetSelected(frame->CurrentGrid(), 0, false);
  EXPECT_EQ(CanvasPixels(*w.Form, [&](const QColor& C) { return C == deformed; }), 0);
  velt::list_grid::SetSelected(frame->CurrentGrid(), 0, true);
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) {
    w.Form->resize(1200, 800);
    w.Form->GDESchema->Refresh();
    QApplication::processEvents();
    std::system((std::string("import -window root ") + dir + "/tunnel_monitors.png").c_str());
  }
}

// "&Přidat" with a row opens the dialog on the current monitor; "&Přidej" keeps adding until
// "&Storno", a refused place keeps the dialog open with the phase's text; "O&dstranit" of a row
// with No keeps the monitor and its flags, with Yes removes it.
TEST(TunnelMonitors, TheDialogAddsUntilCancelledAndTheDeletionAsksFirst) {
  StageWindow w(2, 1, 1, kModeMonitory);
  TSubForm_Monitory* frame = Frame(w);
  ASSERT_NE(frame, nullptr);
  TVozevFaze* phase = Phase(w);
  phase->AddMonitor(-1, MakeMonitor(0, {-5, -2}));
  frame->Refresh();
  QString description;
  double x = 0, z = 0;
  bool endShown = true;
  std::size_t refusals = 0;
  WhenShown(Named("TVozev_Dlg_1_Monitor"), [&](QWidget* d) {
    auto* dialog = static_cast<velt::tunnel::TVozev_Dlg_1_Monitor*>(d);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tunnel_monitor_dialog.png"));
    description = dialog->TE_Popis->text();
    x = dialog->FE_ZacX->Value();
    z = dialog->FE_ZacZ->Value();
    endShown = dialog->FE_KonX->isVisible();
    EXPECT_FALSE(dialog->BB_OK->isVisible());
    Messages answers(mrOk);
    dialog->BB_Pridej->click();  // the current monitor's place again
    refusals = answers.Texts.size();
    for (double at : {1.0, 2.0}) {
      dialog->FE_ZacX->SetValue(at);
      dialog->BB_Pridej->click();
    }
    EXPECT_TRUE(dialog->isVisible());
    dialog->BB_Storno->click();
  });
  frame->BB_Pridat->click();
  EXPECT_EQ(description, QStringLiteral("bod"));
  EXPECT_EQ(x, -5);
  EXPECT_EQ(z, -2);
  EXPECT_FALSE(endShown);
  EXPECT_EQ(refusals, 1u);
  ASSERT_EQ(phase->Monitors->GetCount(), 3);
  EXPECT_EQ(phase->Monitors->GetItem(2)->StartPoint.X, 2.0);
  EXPECT_EQ(frame->RowCount(), 3);
  EXPECT_EQ(velt::list_grid::FocusedRow(frame->CurrentGrid()), 2);

  for (std::int32_t r = 0; r < 3; ++r) velt::list_grid::SetSelected(frame->CurrentGrid(), r, false);
  velt::list_grid::SetFocusedRow(frame->CurrentGrid(), 1);
  const std::uint8_t before = phase->Monitors->GetItem(1)->Flags;
  {
    Messages no(mrNo);
    frame->BB_Odstranit->click();
    ASSERT_EQ(no.Texts.size(), 1u);
    EXPECT_EQ(no.Texts[0], "Chcete odstranit bodový monitor č.: 2");
  }
  EXPECT_EQ(phase->Monitors->GetCount(), 3);
  EXPECT_EQ(phase->Monitors->GetItem(1)->Flags, before);
  {
    Messages yes(mrYes);
    frame->BB_Odstranit->click();
  }
  ASSERT_EQ(phase->Monitors->GetCount(), 2);
  EXPECT_EQ(phase->Monitors->GetItem(1)->StartPoint.X, 2.0);
  EXPECT_EQ(frame->RowCount(), 2);
}

}  // namespace
