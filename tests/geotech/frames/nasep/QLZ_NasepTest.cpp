// The embankment and cut modes on a two-stage cross-section: the mode machine and its questions,
// the interface table and its dialog, the exclusivity of embankment and cut, the drawn outline,
// and the settings chunks and page shared with the water mode.
#include "CzechReportTexts.h"
#include "NasepDocs.h"
#include "QLZ_Nasep.h"
#include "QLZ_Zarez.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <cstring>

#include <gtest/gtest.h>

using namespace velt;
using namespace velt::test;

namespace {

// The entry machines and the report texts the stage's messages come from.
struct EntryMachines {
  EntryMachines() {
    RegisterGDEEntryMachines();
    reporttest::InstallCzechTexts({{&Base2DTextBase, &Base2DCzechTexts()},
                                   {&NasepTextBase, &NasepCzechTexts()},
                                   {&ZarezTextBase, &ZarezCzechTexts()},
                                   {&RadaBoduTextBase, &RadaBoduCzechTexts()}});
  }
  ~EntryMachines() { reporttest::RemoveCzechTexts(); }
};

// One outline mode of the kind's frame and layers, linked as a main window links them.
template <class Frame, class Layer>
struct OutlineMode : EntryMachines {
  // The document outlives the host, whose views draw the layers until they go.
  TTwoStages doc;
  TFrameHost host;
  Layer* layer;
  Frame* frame;
  OutlineMode() {
    layer = static_cast<Layer*>(host.Schema.Layers().AddLayer(Layer::StaticClass()));
    layer->SetDocument(&doc);
    host.Schema.SetWorldReferenceScale(host.View.GetWorld());
    frame = new Frame(host.Panel);
    host.Panel->layout()->addWidget(frame);
    frame->Layer = layer;
    layer->Frame = frame;
    frame->SetSchema(&host.Schema, &host.Admin, &host.View);
    frame->SetDocument(&doc);
    layer->SetActive(true);
  }
  ~OutlineMode() {
    layer->Frame = nullptr;
    delete frame;
  }
  TQLFaze2D& Stage() { return *doc.Stage(); }
};

struct Embankment : OutlineMode<TSubForm_Nasep, TLayer_Nasep> {
  TLayer_VrstvyNaspu* vrstvy;
  Embankment() {
    vrstvy = static_cast<TLayer_VrstvyNaspu*>(host.Schema.Layers().AddLayer(TLayer_VrstvyNaspu::StaticClass()));
    vrstvy->SetDocument(&doc);
    vrstvy->Frame = frame;
    frame->VrstvyLayer = vrstvy;
    vrstvy->SetActive(true);
  }
  ~Embankment() { vrstvy->Frame = nullptr; }
  // A trapezoid on the terrain: foot (6, 0), crest at 3 from x 8 to 12.
  void Enter() {
    frame->SetMode(1);
    for (auto [x, y] : {std::pair{6.0, 0.0}, {8.0, 3.0}, {12.0, 3.0}, {14.0, 0.0}})
      frame->RadaBodu->AddPoint(TXYPt{x, y});
    frame->TB_OK->click();
  }
  std::vector<double> Heights() {
    std::vector<double> out;
    const TQLVrstvaNaspuList& l = *Stage().GetNasep().Vrstvy;
    for (std::int32_t i = l.GetBaseIndex(); i <= l.GetLastIndex(); ++i) out.push_back(l.GetItem(i)->Vyska);
    return out;
  }
};

using Cut = OutlineMode<TSubForm_Zarez, TLayer_Zarez>;

TEST(Nasep, StageWithoutEmbankmentOffersOnlyEntry) {
  Embankment f;
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Zadat"));
  EXPECT_TRUE(f.frame->TB_Nahradit->isEnabled());
  for (QWidget* w : std::initializer_list<QWidget*>{f.frame->TB_Editovat, f.frame->TB_Odstranit, f.frame->CG_1D_Body,
                                                    f.frame->BB_Pridat, f.frame->BB_Editovat, f.frame->BB_Odstranit})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(f.frame->CG_1D_Body->Rows().Count(), 0);
  EXPECT_TRUE(f.frame->LA_Vyska->text().isEmpty());
  EXPECT_TRUE(f.frame->LA_Pata->text().isEmpty());
}

TEST(Nasep, LeavingANewOutlineAsksOnlyWithPointsAndNoKeepsThem) {
  Embankment f;
  MessageLog log;
  f.frame->SetMode(1);
  f.frame->SetMode(0);  // nothing entered yet: no question
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(f.frame->Mode, 0);

  f.frame->SetMode(1);
  f.frame->RadaBodu->AddPoint(TXYPt{6, 0});
  f.frame->RadaBodu->AddPoint(TXYPt{8, 3});
  log.Answer = [](const TMessageRequest&) { return int(mrNo); };
  EXPECT_FALSE(f.frame->CanLeave());
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Opravdu zrušit zadávání náspu?"});
  EXPECT_EQ(f.frame->Mode, 1);
  EXPECT_TRUE(f.frame->TB_Nahradit->isChecked());
  ASSERT_TRUE(f.frame->NewRow);
  EXPECT_EQ(f.frame->NewRow->GetCount(), 2);

  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  EXPECT_TRUE(f.frame->CanLeave());
  EXPECT_EQ(f.frame->Mode, 0);
  EXPECT_EQ(f.Stage().GetNasep().Obrys->GetCount(), 0);
}

TEST(Nasep, OkLaysTheOutlineOntoTheTerrainAndShowsHeightAndFoot) {
  Embankment f;
  MessageLog log;
  // Two points are too few: the stage refuses and the entry goes on.
  f.frame->SetMode(1);
  f.frame->RadaBodu->AddPoint(TXYPt{6, 0});
  f.frame->RadaBodu->AddPoint(TXYPt{8, 3});
  f.frame->TB_OK->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(f.frame->Mode, 1);
  EXPECT_EQ(f.frame->NewRow->GetCount(), 2);
  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  f.frame->SetMode(0);

  log.Texts.clear();
  f.Enter();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_EQ(f.frame->Mode, 0);
  EXPECT_FALSE(f.frame->NewRow);
  EXPECT_EQ(f.Stage().GetNasep().Obrys->GetCount(), 4);
  EXPECT_TRUE(f.doc.GetModified());
  // Foot at the outline's lower end on the terrain, height crest minus foot: 3 - 0.
  EXPECT_EQ(f.frame->LA_Vyska->text(), QStringLiteral("Výška náspu: 3.00 [m]"));
  EXPECT_EQ(f.frame->LA_Pata->text(), QStringLiteral("Pata náspu: [6.00; 0.00] [m]"));
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Nahradit"));
  EXPECT_TRUE(f.frame->TB_Editovat->isEnabled() && f.frame->TB_Odstranit->isEnabled());
  EXPECT_TRUE(f.frame->BB_Pridat->isEnabled());
  EXPECT_FALSE(f.frame->BB_Editovat->isEnabled());

  // Deleting: No keeps it, Yes removes it with its layers.
  f.Stage().AddVrstvaNaspu(1);
  log.Answer = [](const TMessageRequest&) { return int(mrNo); };
  f.frame->SetMode(3);
  EXPECT_EQ(f.Stage().GetNasep().Obrys->GetCount(), 4);
  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  f.frame->SetMode(3);
  EXPECT_EQ(log.Texts.back(), "Opravdu odstranit zadaný násep a všechny jeho vrstvy?");
  EXPECT_EQ(f.Stage().GetNasep().Obrys->GetCount(), 0);
  EXPECT_EQ(f.Stage().GetNasep().Vrstvy->GetCount(), 0);
  EXPECT_EQ(f.frame->CG_1D_Body->Rows().Count(), 0);
  EXPECT_EQ(f.frame->Mode, 0);
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Zadat"));
}

TEST(Nasep, InterfaceHeightsAreStrictlyInsideAndUnique) {
  Embankment f;
  f.Enter();
  f.frame->show();
  MessageLog log;
  std::vector<std::pair<double, bool>> tried;
  OnNextDialog<TQL_Dlg_1D_Bod_Naspu>([&](TQL_Dlg_1D_Bod_Naspu* d) {
    EXPECT_TRUE(d->BB_Pridej->isVisible());
    EXPECT_FALSE(d->BB_OK->isVisible());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Nové rozhraní náspu"));
    for (double z : {0.0, 3.0, 1.5, 1.5, 2.0}) {
      const std::size_t before = log.Texts.size();
      d->FE_Y->SetValue(z);
      d->PridejClick();
      tried.push_back({z, log.Texts.size() == before});
    }
    d->reject();
  });
  f.frame->BB_PridatClick();
  // 0 and H by the edit's open range; the second 1.5 by the height of interface 1.
  const std::vector<std::pair<double, bool>> expected{{0, false}, {3, false}, {1.5, true}, {1.5, false}, {2, true}};
  EXPECT_EQ(tried, expected);
  EXPECT_EQ(log.Texts.back(), "Přidávané rozhraní náspu leží ve stejné výšce jako\nrozhraní číslo: 1");
  EXPECT_EQ(f.Heights(), (std::vector<double>{1.5, 2.0}));
  EXPECT_EQ(f.frame->CG_1D_Body->Rows().Count(), 2);
  EXPECT_EQ(f.frame->FocusedRow(), 1);
  EXPECT_TRUE(f.frame->BB_Editovat->isEnabled());

  // Editing the first: its range ends at the next interface.
  f.frame->SetFocusedRow(0);
  OnNextDialog<TQL_Dlg_1D_Bod_Naspu>([&](TQL_Dlg_1D_Bod_Naspu* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Editace rozhraní náspu"));
    EXPECT_EQ(f.frame->InterfaceOperation, 1);
    d->FE_Y->SetValue(2.5);
    d->BB_OK->click();  // beyond the next interface: refused, the dialog stays
    EXPECT_TRUE(d->isVisible());
    d->FE_Y->SetValue(0.5);
    d->BB_OK->click();
  });
  f.frame->BB_EditovatClick();
  EXPECT_EQ(f.Heights(), (std::vector<double>{0.5, 2.0}));
  EXPECT_EQ(f.frame->InterfaceOperation, 0);
}

TEST(Nasep, DeletingThreeSelectedRowsOfFiveRemovesExactlyThose) {
  Embankment f;
  f.Enter();
  for (double z : {0.5, 1.0, 1.5, 2.0, 2.5}) f.Stage().AddVrstvaNaspu(z);
  f.frame->Refresh();
  ASSERT_EQ(f.frame->CG_1D_Body->Rows().Count(), 5);
  for (int r : {0, 2, 3}) f.frame->CG_1D_Body->Rows().SetLSelected(r, true);
  MessageLog log;
  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  f.frame->BB_OdstranitClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Odstranit vybraná rozhraní náspu?"});
  EXPECT_EQ(f.Heights(), (std::vector<double>{1.0, 2.5}));
  EXPECT_EQ(f.frame->CG_1D_Body->Rows().Count(), 2);

  // Without a selection the focused row goes, after a question naming its height.
  f.frame->CG_1D_Body->Rows().SetLSelected(0, false);
  f.frame->CG_1D_Body->Rows().SetLSelected(1, false);
  f.frame->SetFocusedRow(1);
  log.Texts.clear();
  f.frame->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].rfind("Odstranit rozhraní náspu ve výšce: ", 0), 0u);
  EXPECT_NE(log.Texts[0].find("2.5"), std::string::npos);
  EXPECT_EQ(f.Heights(), std::vector<double>{1.0});
}

TEST(Zarez, StageWithoutCutOffersOnlyEntryAndKeepsWhatTheUserKeeps) {
  Cut f;
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Zadat"));
  EXPECT_TRUE(f.frame->TB_Nahradit->isEnabled());
  EXPECT_FALSE(f.frame->TB_Editovat->isEnabled());
  EXPECT_FALSE(f.frame->TB_Odstranit->isEnabled());

  MessageLog log;
  f.frame->SetMode(1);
  for (auto [x, y] : {std::pair{4.0, 0.0}, {6.0, -2.0}, {12.0, -2.0}, {14.0, 0.0}})
    f.frame->RadaBodu->AddPoint(TXYPt{x, y});
  log.Answer = [](const TMessageRequest&) { return int(mrNo); };
  f.frame->TB_Nahradit->click();  // released: leave the entry, refused
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Opravdu zrušit zadávání zářezu?"});
  EXPECT_EQ(f.frame->Mode, 1);
  EXPECT_TRUE(f.frame->TB_Nahradit->isChecked());
  EXPECT_EQ(f.frame->NewRow->GetCount(), 4);

  log.Texts.clear();
  f.frame->TB_OK->click();
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(f.Stage().GetZarez().GetCount(), 4);
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Nahradit"));

  // Deleting answered No leaves the cut and returns to mode 0.
  f.frame->SetMode(3);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Opravdu odstranit zadaný zářez?"});
  EXPECT_EQ(f.Stage().GetZarez().GetCount(), 4);
  EXPECT_EQ(f.frame->Mode, 0);
  EXPECT_FALSE(f.frame->TB_Odstranit->isChecked());
}

TEST(NasepZarez, AStageWithOneOfTheTwoCannotStartTheOther) {
  {
    Cut f;
    std::string text;
    f.Stage().SetNasep(Row({{6, 0}, {8, 3}, {14, 0}}).get(), text);
    ASSERT_TRUE(text.empty());
    f.frame->Refresh();
    EXPECT_FALSE(f.frame->TB_Nahradit->isEnabled());
    EXPECT_FALSE(f.frame->TB_Nahradit->toolTip().isEmpty());
    // Even a click that gets through starts no cut.
    f.frame->TB_Nahradit->click();
    EXPECT_EQ(f.frame->Mode, 0);
  }
  {
    Embankment f;
    std::string text;
    f.Stage().SetZarez(Row({{4, 0}, {6, -2}, {14, 0}}).get(), text);
    ASSERT_TRUE(text.empty());
    f.frame->Refresh();
    EXPECT_FALSE(f.frame->TB_Nahradit->isEnabled());
    EXPECT_NE(f.frame->TB_Nahradit->toolTip().indexOf(QStringLiteral("zářez")), -1);
    // Once the cut is gone, the embankment may be entered.
    f.Stage().SetZarez(nullptr, text);
    f.frame->Refresh();
    EXPECT_TRUE(f.frame->TB_Nahradit->isEnabled());
    EXPECT_TRUE(f.frame->TB_Nahradit->toolTip().isEmpty());
  }
}

TEST(NasepDrawing, FootArrowsOnlyWhileBrowsingAndTheEditedRowWideWithoutLabels) {
  Embankment f;
  f.Enter();
  f.host.Window.resize(1000, 520);
  f.host.Window.show();
  f.host.Admin.ZoomToWindow(&f.host.Client, TXYRect{-2, -8, 22, 8});
  QCoreApplication::processEvents();
  const double pxPerMM = 1.0 / f.host.View.GetWorld()->GetMMPerPixel().X;
  const double mm = f.host.View.GetWorld()->MMToWorld(1);

  // Mode 0: yellow arrows from the foot, up to 20 mm above it; nothing yellow at the other end.
  QImage image = Rendered(f.host);
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) {
    image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/nasep_mode0.png"));
    f.host.Window.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/nasep_window.png"));
  }
  EXPECT_GT(CountIn(f.host, image, 0x00FFFF, TXYPt{6 - mm, 12 * mm}, TXYPt{6 + mm, 18 * mm}), 0);
  EXPECT_GT(CountIn(f.host, image, 0x00FFFF, TXYPt{6 - 9 * mm, -mm}, TXYPt{6 - 4 * mm, mm}), 0);
  EXPECT_EQ(CountIn(f.host, image, 0x00FFFF, TXYPt{13, -1}, TXYPt{15, 1}), 0);
  // Default flags: no numbers or coordinates (cyan) anywhere.
  EXPECT_EQ(CountAll(image, 0xFFFF00), 0);
  // The browsed outline: the outline colour 0.8 mm wide across the crest.
  EXPECT_NEAR(VerticalRun(f.host, image, 0xFF00FF, 10), 0.8 * pxPerMM, 1.5);

  // Scheme 2's defaults draw no labels either: no marks (green), no numbers (red).
  f.layer->Settings->Reset(2);
  image = Rendered(f.host);
  EXPECT_GT(CountAll(image, 0x000080), 0);
  EXPECT_EQ(CountAll(image, 0x008000), 0);
  EXPECT_EQ(CountAll(image, 0x0000FF), 0);
  f.layer->Settings->Reset(1);

  // Mode 2: no arrows, the row in the editing colour 0.8 mm wide.
  const auto arrows = [&](const QImage& Image) {
    return CountIn(f.host, Image, 0x00FFFF, TXYPt{6 - mm, 12 * mm}, TXYPt{6 + mm, 18 * mm}) +
           CountIn(f.host, Image, 0x00FFFF, TXYPt{6 - 9 * mm, -mm / 2}, TXYPt{6 - 4 * mm, mm / 2});
  };
  f.frame->SetMode(2);
  image = Rendered(f.host);
  EXPECT_EQ(arrows(image), 0);
  EXPECT_NEAR(VerticalRun(f.host, image, 0x008000, 10), 0.8 * pxPerMM, 1.5);
  EXPECT_EQ(CountAll(image, 0xFFFF00), 0);
  f.frame->SetMode(0);

  // Mode 1: the new row in the entering colour, over the stored outline drawn thin.
  f.frame->SetMode(1);
  f.frame->RadaBodu->AddPoint(TXYPt{4, 0});
  f.frame->RadaBodu->AddPoint(TXYPt{10, 5});
  image = Rendered(f.host);
  EXPECT_EQ(arrows(image), 0);
  EXPECT_GT(CountAll(image, 0xFF0000), 0);
  EXPECT_LE(VerticalRun(f.host, image, 0xFF00FF, 11), 2);
  MessageLog log;
  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  f.frame->SetMode(0);
}

TEST(NasepSettings, ChunksRoundTripByteForByte) {
  TNastaveniNasep nasep;
  TNastaveniZarez zarez;
  TNastaveniVoda_2D voda;
  // Defaults of both schemes as the settings pages offer them.
  EXPECT_EQ(nasep.BarvaObrysu, 0xFF00FFu);
  EXPECT_EQ(voda.BarvaObrysu, 0xFF7F00u);
  voda.Reset(2);
  EXPECT_EQ(voda.BarvaObrysu, 0x800000u);
  zarez.Reset(2);
  EXPECT_EQ(zarez.BarvaObrysu, 0x000080u);
  EXPECT_EQ(zarez.BarvaCislaBodu, 0x0000FFu);
  EXPECT_FALSE(zarez.KreslitSouradnice.Always || zarez.KreslitZnackaBodu.WhenActive);
  EXPECT_THROW(nasep.Reset(3), Exception);
  EXPECT_THROW(zarez.Reset(0), Exception);
  EXPECT_THROW(voda.Reset(3), Exception);

  nasep.KreslitZnackaBodu = {true, false};
  nasep.KreslitCislaBodu = {false, true};
  nasep.BarvaSouradnice = 0x123456;
  for (TNastaveniObrysu* s : std::initializer_list<TNastaveniObrysu*>{&nasep, &zarez, &voda}) {
    TMemoryStream first;
    s->SaveSettings(first);
    // Version 0, three flag pairs of six bytes, four colours.
    EXPECT_EQ(first.GetSize(), 4 + 3 * 6 + 4 * 4);
    first.SetPosition(0);
    std::unique_ptr<TNastaveniObrysu> copy(static_cast<TNastaveniObrysu*>(s->ClassType()->NewInstance()));
    copy->LoadSettings(first);
    TMemoryStream second;
    copy->SaveSettings(second);
    ASSERT_EQ(second.GetSize(), first.GetSize());
    EXPECT_EQ(std::memcmp(first.Memory(), second.Memory(), first.GetSize()), 0) << s->ClassName();
  }
}

TEST(NasepSettings, ACheckBoxMarksTheDocumentModifiedAndSetsOnlyAlways) {
  Embankment f;
  TSubForm_NastaveniNasep page;
  page.Setup(f.layer, f.layer->Settings.get(), &f.doc);
  EXPECT_EQ(page.GB_Kresleni->title(), QStringLiteral("Kreslení náspu"));
  EXPECT_EQ(page.LA_Obrys->text(), QStringLiteral("Násep :"));
  EXPECT_EQ(page.BB_BarvaObrys->objectName(), QStringLiteral("BB_BarvaNasep"));
  f.doc.SetModified(false);
  page.CB_KreslitZnackaBodu->click();
  EXPECT_TRUE(f.doc.GetModified());
  EXPECT_TRUE(f.layer->Settings->KreslitZnackaBodu.Always);
  EXPECT_FALSE(f.layer->Settings->KreslitZnackaBodu.WhenActive);

  TSubForm_NastaveniVoda_2D water;
  EXPECT_EQ(water.GB_Kresleni->title(), QStringLiteral("Kreslení"));
  EXPECT_EQ(water.LA_Obrys->text(), QStringLiteral("Voda :"));
  TSubForm_NastaveniZarez cut;
  EXPECT_EQ(cut.LA_Obrys->text(), QStringLiteral("Zářez :"));
}

}  // namespace
