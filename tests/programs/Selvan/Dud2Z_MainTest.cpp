// The sheeting-check main window headless: which modes each stage offers, the stage toolbar's
// rules, the analysis mode's input check, the analysis frame with its results text and iteration
// dialog, the result layers' colours and drawings, the drawing-settings pages of the results and
// the ".qp2" data file with its fourteen settings chunks.

// Before any Qt header, whose keyword macros would meet the fixture's names.
#include "Dud2ConvertedFile.h"
#include "../../support/ScopedRegistryDir.h"
#include "SelvanTestSupport.h"
#include "StabStandIn.h"

#include "Dud2Z_Dlg_1Iterace.h"
#include "Dud2Z_Dlg_1_Geometrie.h"
#include "Dud2Z_Geometrie.h"
#include "Dud2Z_Main.h"
#include "Dud2Z_VnitrStab.h"
#include "Dud2Z_Vypocet.h"
#include "GDESchem.h"
#include "GraphicsTestUtil.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "MaterialCatalogue.h"
#include "ProfilDocs.h"
#include "QLZ_Kotvy_2D.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QL_Kotvy.h"
#include "RCEdits.h"
#include "Registry.h"
#include "RichEdit98X.h"
#include "TLZ_Nastaveni.h"
#include "VGLViewD.h"
#include "WRStream.h"
#include "gg_geom.h"
#include "../WindowOutputCheck.h"
#include "../RichJob.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// A sheeting-check document that reads one real through the reader of the current file
// generation, where the document's first real would stand.
class TDud2RealsProbe : public TDud2Base {
  VELT_CLASS(TDud2RealsProbe)
  void Load(TStream& Stream, std::int32_t) override {
    ReadWhileDoubles = RealsAreDoubles;
    Value = ReadReal(Stream);
  }
  bool ReadWhileDoubles = true;
  double Value = 0;
};
VELT_DEFINE_CLASS(TDud2RealsProbe, TDud2Base)

namespace {

using namespace velt;
using namespace velt::selvan;
using velt::test::MessageLog;

struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Selvan", "VELT Selvan", "1.0.0.0"});
    SetCommandLineArgs({"Selvan"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1100, 760);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TDud2Base& Doc() { return *Form->GetDocument(); }
  TDud2Faze& Stage() { return *Doc().GetAktDud2Faze(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  std::int32_t Position() { return Form->StagePosition(); }

  // A sand behind a 10 m wall 0.4 m thick (own values), excavated 3 m, with given Kh of 20 MN/m³ on
  // both sides and an anchor 1 m deep prestressed with 100 kN: an analysable first stage.
  void Sheeting(bool WithAnchor = true) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
    soil->gama = soil->gama_sat = 19;
    soil->ny = 0.3;
    soil->Edef = 10;
    soil->delta_a = soil->delta_p = 0;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    Stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    Doc().GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    Doc().GetNastaveni().SetOption3(false);
    TDud2_GeometrieUsek& u = *Doc().GetGeometrie().GetItem(1);
    u.TypSteny = TDud2_GeometrieUsek::kVlastni;
    u.DelkaUseku = 10;
    u.Jiny_A = 0.4;
    u.Jiny_I = 0.4 * 0.4 * 0.4 / 12;
    u.Jiny_E = 30000;
    u.Jiny_G = 12500;
    Doc().InvalidateResults();
    Stage().GetHloubeni().HloubkaJamy = 3;
    TDud2_ModulKh& kh = Stage().GetModulKh();
    kh.Zadat = true;
    for (TQLRadaBodu* row : {kh.KhZa.get(), kh.KhPred.get()}) {
      row->Clear();
      const TBodRady a = MakeBodRady(true, 0, 20), b = MakeBodRady(false, 10, 20);
      row->Add(&a);
      row->Add(&b);
    }
    if (WithAnchor) {
      auto* anchor = new TQLKotva;
      anchor->Pocatek = {0, 1};
      anchor->Sila = 100;
      anchor->Delka = 8;
      anchor->VzdalMeziKotvami = 1;
      std::int32_t at = -1;
      Stage().AddKotva(at, anchor);
    }
    Doc().InvalidateResults();
    Doc().SetModified(false);
    Form->StageChanged();
  }
  // Marks the stages computed (true) or not.
  void States(std::initializer_list<bool> Computed) {
    std::int32_t s = Doc().GetDud2FazeList().GetBaseIndex();
    for (bool c : Computed)
      if (s <= Doc().GetDud2FazeList().GetLastIndex()) Doc().GetDud2Faze(s++)->GetVypocet().Stav = c ? 0 : 3;
  }
  selvantest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

// Two anchors 0.3 m apart, a strut between them and a support below them: their values, each side
// of the wall, stand apart on the screen at 1024 x 768 and on the graphic print of every page of
// the analysis (the forces of anchors close in depth lay over each other, "78.19" over "79.34", and
// the strut's deformation, written at its symbol, over the anchors' forces), and each is written in
// its item's colour (the supports' values were black, unseen on the screen's black paper).
TEST(Dud2AnalysisFrame, TheValuesOfAnchorsAndSupportsCloseInDepthStandApart) {
  QTemporaryDir dir;
  velt::test::TPrintAdministration print;
  Window w;
  MessageLog log;
  w.Form->resize(1024, 768);
  w.Sheeting();
  auto* second = new TQLKotva;
  second->Pocatek = {0, 1.3};
  second->Sila = 80;
  second->Delka = 8;
  second->VzdalMeziKotvami = 1;
  std::int32_t at = -1;
  w.Stage().AddKotva(at, second);
  auto* support = new TDud2_Podpora;
  support->Hloubka = 2.5;
  support->Vzdalenost = 2;
  w.Stage().PodporaChanged(w.Stage().AddPodpora(support));
  auto* strut = new TDud2_Podpora;
  strut->Hloubka = 1.15;
  strut->Vzdalenost = 2;
  w.Stage().PodporaChanged(w.Stage().AddPodpora(strut));
  // Colours nothing else in the scheme draws.
  TNastaveniDud2_Vypocet& colours = *w.Form->LayerVypocet->Settings;
  colours.BarvaKotvy = 0x10E0F0;
  colours.BarvaPodpory = 0xF02080;
  w.Doc().InvalidateResults();
  w.Form->StageChanged();
  w.Button(kModeVypocet)->click();
  QApplication::processEvents();
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr) << (log.Texts.empty() ? "" : log.Texts.front());
  ASSERT_EQ(w.Stage().GetVypocet().Stav, 0);
  for (QRadioButton* page : {frame->RB_KhZirer, frame->RB_VnitrniSily, frame->RB_Deformace}) {
    SCOPED_TRACE(page->text().toStdString());
    page->click();
    velt::test::AfterTheWindowsTicks(*w.Form);
    // The structure scheme's values: forces and deformations with their units.
    const auto values = [](std::vector<velt::test::TDrawnText> Texts) {
      std::erase_if(Texts, [](const velt::test::TDrawnText& T) {
        return T.Text.find(" kN") == std::string::npos && T.Text.find(" mm") == std::string::npos;
      });
      return Texts;
    };
    const std::vector<velt::test::TDrawnText> shown = values(velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView));
    EXPECT_GE(shown.size(), 8u);
    EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "");
    const QImage canvas = velt::test::RepaintedCanvas(*w.Form);
    for (const velt::test::TDrawnText& t : shown) {
      // The diagrams' captions have colours of their own.
      if (t.Text.rfind("Max.", 0) == 0) continue;
      int ink = 0;
      const QRect cell = t.Cell.toAlignedRect() & canvas.rect();
      for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x) {
          const QRgb p = canvas.pixel(x, y) & 0xFFFFFF;
          ink += p == 0xF0E010 || p == 0x8020F0;
        }
      EXPECT_GT(ink, 0) << t.Text;
    }
    EXPECT_EQ(velt::test::TextsRunTogether(values(velt::test::TextsPrinted(*w.Form, dir.path().toStdString())),
                                           0.5 / 25.4 * CurrentPrinter().resolution()),
              "");
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The rich job at 1024 x 768, every page and every size of the labels: no text of either view is
// cut by its canvas's edges, nor runs into another (the scale under the Kh drawing wrote its left
// end, "40.00" over "[MN/m3]", centred on the view's left edge, half of both off the canvas), and
// the graphic print writes every text whole on its paper as well.
TEST(Dud2AnalysisFrame, EveryPageOfTheRichJobWritesItsTextsWholeAndApart) {
  QTemporaryDir dir;
  velt::test::TPrintAdministration print;
  Window w;
  MessageLog log;
  w.Form->resize(1024, 768);
  ASSERT_TRUE(w.Form->LoadFromFile((std::filesystem::path(VELT_TEST_DATA_DIR) / "rich.qp2").string()));
  w.Button(kModeVypocet)->click();
  QApplication::processEvents();
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr) << (log.Texts.empty() ? "" : log.Texts.front());
  ASSERT_EQ(w.Stage().GetVypocet().Stav, 0);
  const auto joined = [](const std::vector<velt::test::TDrawnText>& Texts) {
    std::string all;
    for (const velt::test::TDrawnText& t : Texts) all += "\"" + t.Text + "\" ";
    return all;
  };
  for (QRadioButton* size : {frame->RB_PopisStredni, frame->RB_PopisMaly, frame->RB_PopisVelky})
    for (QRadioButton* page : {frame->RB_KhZirer, frame->RB_VnitrniSily, frame->RB_Deformace}) {
      SCOPED_TRACE(size->text().toStdString() + " " + page->text().toStdString());
      size->click();
      page->click();
      velt::test::AfterTheWindowsTicks(*w.Form);
      std::vector<TCustomStaticSchemaView*> views{w.Form->SchemaView};
      if (page == frame->RB_KhZirer) views.push_back(w.Form->SchemaViewVysledky);
      for (TCustomStaticSchemaView* view : views) {
        const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(*w.Form, *view);
        // The scale's end value and its unit among them.
        EXPECT_GE(shown.size(), 6u) << joined(shown);
        EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, view->size()), "") << joined(shown);
        EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "") << joined(shown);
      }
      const double dpmm = CurrentPrinter().resolution() / 25.4;
      const std::vector<velt::test::TDrawnText> printed = velt::test::TextsPrinted(*w.Form, dir.path().toStdString());
      ASSERT_FALSE(printed.empty());
      const QSize paper = CurrentPrinter().pageLayout().paintRectPixels(CurrentPrinter().resolution()).size();
      EXPECT_EQ(velt::test::TextsCutByTheEdges(printed, paper), "") << joined(printed);
      EXPECT_EQ(velt::test::TextsRunTogether(printed, 0.5 * dpmm), "") << joined(printed);
    }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

const std::vector<std::int32_t> kFirstStageModes{kModeProfil, kModeZeminy, kModePrirazeni, kModeGeometrie,
                                                 kModeNastaveni};

TEST(Dud2MainWindow, StagesOfferTheirModesAndTheToolbarKeepsItsRules) {
  Window w;
  MessageLog log;
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  EXPECT_FALSE(w.Button(kModeVnitrStab)->isEnabled());
  // A second stage needs every stage computed.
  w.Form->TB_Faze_AddClick();
  ASSERT_EQ(log.Texts, std::vector<std::string>{"Před přidáním nové fáze budování\rmusí být spočteny všechny předchozí!"});
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 1);

  // Four stages, only the first computed, the last current: deleting the last makes the first current.
  log.Texts.clear();
  for (int i = 0; i < 3; ++i) {
    w.States({true, true, true});
    w.Form->TB_Faze_AddClick();
  }
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 4);
  ASSERT_EQ(w.Form->StageButtons().size(), 4u);
  // A copy of a computed stage is computed and becomes the current one.
  EXPECT_EQ(w.Position(), 4);
  w.States({true, false, false, false});
  w.Form->UpdateStageButtons();
  // The computed stage, the one after it and the first.
  std::vector<bool> enabled;
  for (QToolButton* b : w.Form->StageButtons()) enabled.push_back(b->isEnabled());
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false}));

  // Stage 2: the first stage's modes go, and a shown first-stage frame gives way to Hloubení.
  w.Form->StageButtons()[1]->click();
  EXPECT_EQ(w.Position(), 2);
  for (std::int32_t m : kFirstStageModes) EXPECT_FALSE(w.Button(m)->isEnabled()) << m;
  EXPECT_EQ(w.Form->CurrentMode(), kModeHloubeni);
  // wp 1 (the default): Modul Kh only in the first stage.
  EXPECT_FALSE(w.Button(kModeModulKh)->isEnabled());

  w.Doc().AktFaze = w.Doc().GetDud2Faze(4);
  w.Form->StageChanged();
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  w.Form->TB_Faze_DelClick();
  EXPECT_EQ(log.Texts.back(), "Opravdu odstranit poslední fázi budování?");
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 3);
  EXPECT_EQ(w.Position(), 1);
  for (std::int32_t m : kFirstStageModes) EXPECT_TRUE(w.Button(m)->isEnabled()) << m;
  EXPECT_TRUE(w.Button(kModeModulKh)->isEnabled());
}

// The section dialog's "Katalog" and "Vlastní" open the catalogue's dialogs in a fresh program,
// whose windows give the catalogue its dialogs before any frame could.
TEST(Dud2MainWindow, TheSectionDialogsMaterialButtonsOpenTheCatalogueDialogs) {
  materials::SetCatalogueDialogs(nullptr, nullptr);
  Window w;
  MessageLog log;
  w.Button(kModeGeometrie)->click();
  QApplication::processEvents();
  auto* frame = dynamic_cast<TSubForm_Dud2_Geometrie*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  // The user presses the material's two buttons in turn, cancels each dialog they open and then
  // the section's dialog.
  std::vector<QString> opened;
  int step = 0;
  QTimer user;
  user.setInterval(5);
  QObject::connect(&user, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal) return;
    if (!qobject_cast<TDud2Z_Dlg_1_Geometrie*>(modal)) {
      opened.push_back(modal->windowTitle());
      modal->reject();
      return;
    }
    const char* const kinds[] = {"Katalog", "Uzivatel"};
    if (step < 2) {
      for (QPushButton* b : modal->findChildren<QPushButton*>())
        if (b->isVisible() && b->objectName().contains(QLatin1String(kinds[step])) &&
            !b->objectName().contains(QLatin1String("Prurez"))) {
          QMetaObject::invokeMethod(b, "click", Qt::QueuedConnection);
          break;
        }
      ++step;
      return;
    }
    modal->reject();
  });
  user.start();
  frame->BB_Editovat->click();
  user.stop();
  EXPECT_EQ(opened, (std::vector<QString>{QString::fromUtf8("Katalog materiálů"), QString::fromUtf8("Vlastní materiál")}));
  materials::SetCatalogueDialogs(nullptr, nullptr);
}

TEST(Dud2MainWindow, TheAnalysisRefusesAComputedKhWithPlasticDeformationInTheFirstStage) {
  Window w;
  w.Sheeting();
  MessageLog log;
  w.Stage().GetModulKh().Zadat = false;
  ASSERT_GT(w.Doc().GetNastaveni().Wp, 1e-6);
  w.Button(kModeHloubeni)->click();
  w.Button(kModeVypocet)->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], kDud2PlasticText);
  // Six lines.
  EXPECT_EQ(std::count(log.Texts[0].begin(), log.Texts[0].end(), '\r'), 5);
  EXPECT_EQ(w.Form->CurrentMode(), kModeHloubeni);
  EXPECT_TRUE(w.Button(kModeHloubeni)->isChecked());
  EXPECT_FALSE(w.Button(kModeVypocet)->isChecked());
}

TEST(Dud2MainWindow, TheFirstAnchorOpensTheInternalStability) {
  Window w;
  w.Sheeting(false);
  w.Button(kModeKotvy)->click();
  auto* frame = dynamic_cast<TSubForm_Kotvy2D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(w.Button(kModeVnitrStab)->isEnabled());
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {0, 1};
  std::int32_t at = -1;
  w.Stage().AddKotva(at, anchor);
  ASSERT_TRUE(frame->OnKotvaAdded);
  frame->OnKotvaAdded(at);
  EXPECT_TRUE(w.Button(kModeVnitrStab)->isEnabled());
  EXPECT_TRUE(w.Form->ModeItems[kModeVnitrStab]->isEnabled());
}

// The stage goes to the slope-stability program (a stand-in here) and the task it confirms stays
// with the stage: handed over again, it goes as it came back, whatever the stage shows meanwhile.
// Without the program the user is told.
TEST(Dud2MainWindow, TheOverallStabilityTaskIsHandedOverAndKept) {
  QTemporaryDir dir;
  velt::test::TScopedRegistryDir registry(std::filesystem::path(dir.path().toStdString()) / "registry");
  com::CoInitialize();
  {
    Window w;
    w.Sheeting();
    {
      MessageLog log;
      w.Form->TB_VnejsiStabilita->click();
      EXPECT_EQ(log.Texts, std::vector<std::string>{"Není nainstalován program Daridovuv svahu!"});
    }
    MessageLog log;
    stabtest::TStandInLog standIn;
    stabtest::StandIn driver(stabtest::TAnswer::Confirm, standIn);
    w.Form->TB_VnejsiStabilita->click();
    EXPECT_EQ(standIn.ReceivedStages, 1);
    EXPECT_EQ(standIn.ReceivedJob, w.Doc().JobName);
    auto* kept = dynamic_cast<TStabBase*>(w.Stage().GetStabTask(0));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->JobName, "upraveno");
    w.Form->MI_Vypocet_VnejsiStabilita->trigger();
    EXPECT_EQ(standIn.ReceivedJob, "upraveno");
    EXPECT_EQ(standIn.ReceivedStages, 2);
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
  com::CoUninitialize();
}

// --- The analysis frame ---------------------------------------------------------------------------

std::vector<std::string> ResultsText(TSubForm_Vypocet& Frame) { return tltest::Lines(Frame.RE_Vysledky->GetVystup()); }

TEST(Dud2AnalysisFrame, EnteringAnalysesTheStageAndTheNextStageOpens) {
  Window w;
  w.Sheeting();
  MessageLog log;
  w.States({true});
  w.Form->TB_Faze_AddClick();
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 2);
  w.Doc().AktFaze = w.Doc().GetDud2Faze(1);
  w.States({false, false});
  w.Form->StageChanged();
  EXPECT_FALSE(w.Form->StageButtons()[1]->isEnabled());
  w.Button(kModeVypocet)->click();
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr) << (log.Texts.empty() ? "" : log.Texts.front());
  EXPECT_EQ(w.Stage().GetVypocet().Stav, 0);
  EXPECT_EQ(ResultsText(*frame), std::vector<std::string>{"Výpočet proběhl v pořádku."});
  EXPECT_TRUE(w.Form->StageButtons()[1]->isEnabled());
  EXPECT_FALSE(frame->BB_NovyVypocet->isVisibleTo(frame));
  // The first page shows the result view beside the canvas, under the zoom toolbar of the input
  // modes.
  EXPECT_TRUE(w.Form->SchemaViewVysledky->isVisibleTo(w.Form.get()));
  EXPECT_FALSE(w.Form->ToolbarZoomMove->isHidden());
  EXPECT_EQ(w.Form->LayerVypocet->GetItemCount(), 2);
  frame->RB_VnitrniSily->click();
  EXPECT_EQ(w.Stage().GetVypocet().Stranka, 1);
  EXPECT_EQ(w.Form->LayerVypocet->GetItemCount(), 4);
  EXPECT_FALSE(w.Form->SchemaViewVysledky->isVisibleTo(w.Form.get()));
  // A drawing choice marks the document modified and analyses nothing.
  w.Doc().SetModified(false);
  const std::int32_t iterations = w.Stage().GetVypocet().PocetIteraci;
  frame->RB_NereslitHodnoty->click();
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_TRUE(w.Stage().GetVypocet().GetKresba(TDud2_Vypocet::kNekreslitHodnoty));
  EXPECT_EQ(w.Stage().GetVypocet().PocetIteraci, iterations);
  // Leaving the mode keeps the zoom toolbar.
  w.Button(kModeHloubeni)->click();
  EXPECT_FALSE(w.Form->ToolbarZoomMove->isHidden());
  EXPECT_FALSE(w.Form->SchemaViewVysledky->isVisibleTo(w.Form.get()));
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A world that keeps each text it writes with the font style it writes it in.
class StyleWorld : public velt::TWorld {
 public:
  using TWorld::TWorld;
  void Text(const velt::TWorldPt& P, const std::string& S, bool Hit) override {
    texts.emplace_back(S, GetTextFont().Style);
    TWorld::Text(P, S, Hit);
  }
  std::vector<std::pair<std::string, std::uint8_t>> texts;
};

// The analysis drawing's column title stands out bold and underlined above the lines under it,
// and the texts after the title are plain again.
TEST(Dud2AnalysisFrame, ColumnTitlesAreBoldAndUnderlined) {
  Window w;
  w.Sheeting();
  MessageLog log;
  w.Button(kModeVypocet)->click();
  ASSERT_NE(dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame()), nullptr);
  for (std::int32_t page : {0}) {
    w.Stage().GetVypocet().Stranka = page;
    velt::test::ImageWorldOf<StyleWorld> iw(600, 400);
    iw.PixelMapping();
    w.Form->LayerVypocet->ItemDraw(iw.world.get(), 1, TXYRect{-300, -200, 300, 200});
    const auto& texts = iw.world->texts;
    const std::string title = page == 0 ? "Modul reakce podloží" : "Geometrie konstrukce";
    const auto at = std::find_if(texts.begin(), texts.end(), [&](const auto& T) { return T.first == title; });
    ASSERT_NE(at, texts.end()) << page;
    EXPECT_EQ(at->second, fsBold | fsUnderline) << page;
    const auto length = std::find_if(texts.begin(), texts.end(),
                                     [](const auto& T) { return T.first.rfind("Délka konstrukce", 0) == 0; });
    ASSERT_NE(length, texts.end()) << page;
    EXPECT_EQ(length->second, 0) << page;
    ASSERT_NE(at + 1, texts.end()) << page;
    EXPECT_EQ((at + 1)->second, 0) << page;
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A job saved while its analysis showed a page other than the first opens on that page, in another
// window as in the same one, and every page is chosen from there as in the job that was saved.
TEST(Dud2AnalysisFrame, AReopenedJobShowsThePageItWasSavedWith) {
  QTemporaryDir dir;
  const std::string name = dir.filePath(QStringLiteral("pazeni.qp2")).toStdString();
  for (const std::int32_t page : {1, 2}) {
    SCOPED_TRACE(page);
    {
      Window w;
      w.Sheeting();
      w.Button(kModeVypocet)->click();
      auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
      ASSERT_NE(frame, nullptr);
      (page == 1 ? frame->RB_VnitrniSily : frame->RB_Deformace)->click();
      ASSERT_EQ(w.Stage().GetVypocet().Stranka, page);
      ASSERT_TRUE(w.Form->SaveToFile(name));
    }
    for (const bool sameWindow : {false, true}) {
      SCOPED_TRACE(sameWindow ? "the same window" : "a new window");
      Window w;
      if (sameWindow) {
        w.Sheeting();
        w.Button(kModeVypocet)->click();
      }
      MessageLog log;
      ASSERT_TRUE(w.Form->LoadFromFile(name));
      w.Button(kModeVypocet)->click();
      auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
      ASSERT_NE(frame, nullptr);
      QRadioButton* shown = page == 1 ? frame->RB_VnitrniSily : frame->RB_Deformace;
      EXPECT_TRUE(shown->isChecked());
      // The page shown clicked again, then each page in turn: one page checked at every step.
      for (QRadioButton* clicked : {shown, frame->RB_KhZirer, frame->RB_VnitrniSily, frame->RB_Deformace, shown}) {
        clicked->click();
        EXPECT_TRUE(clicked->isChecked()) << clicked->objectName().toStdString();
        EXPECT_EQ(frame->RB_KhZirer->isChecked() + frame->RB_VnitrniSily->isChecked() + frame->RB_Deformace->isChecked(), 1);
      }
      EXPECT_EQ(w.Stage().GetVypocet().Stranka, page);
      EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
    }
  }
}

TEST(Dud2AnalysisFrame, AnUnstableStageOffersTheFirstPageOnly) {
  Window w;
  w.Sheeting(false);
  // Without friction and cohesion nothing in front of the wall resists the pressure behind it.
  w.Doc().GetZeminy().GetZemina(w.Doc().GetZeminy().GetBaseIndex())->fi = 0;
  w.Doc().InvalidateResults();
  w.Button(kModeVypocet)->click();
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(w.Stage().GetVypocet().Stav, 1);
  EXPECT_EQ(ResultsText(*frame), std::vector<std::string>{"Konstrukce je nestabilní - změňte zadání."});
  EXPECT_TRUE(frame->RB_KhZirer->isChecked());
  EXPECT_FALSE(frame->RB_VnitrniSily->isEnabled());
  EXPECT_FALSE(frame->RB_Deformace->isEnabled());
}

TEST(Dud2AnalysisFrame, AComputedKhIteratesAsTheDialogSaysAndCountsTheSteps) {
  Window w;
  w.Sheeting();
  w.Doc().GetNastaveni().Wp = 0;
  w.Stage().GetModulKh().Zadat = false;
  w.Doc().InvalidateResults();
  std::vector<std::int32_t> proposed;
  // Entered as computed, so that the analysis runs only once the dialog's seam is set: ten more
  // steps after the first, then done.
  w.States({true});
  w.Button(kModeVypocet)->click();
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->RB_KhZirer->isChecked());
  frame->IterationDialog = [&](std::int32_t& Count, bool& Finish) {
    proposed.push_back(Count);
    Finish = proposed.size() == 2;
  };
  frame->BB_NovyVypocetClick();
  EXPECT_EQ(proposed, (std::vector<std::int32_t>{10, 10}));
  const TDud2_Vypocet& v = w.Stage().GetVypocet();
  ASSERT_EQ(v.Stav, 0);
  EXPECT_EQ(v.PocetIteraci, 11);
  EXPECT_TRUE(frame->BB_NovyVypocet->isVisibleTo(frame));
  EXPECT_EQ(ResultsText(*frame), (std::vector<std::string>{"Výpočet proběhl v pořádku.",
                                                           "Celkový provedený počet iterací modulu reakce podloží - 11."}));
  // A stage that ended without convergence says so under its results.
  w.Stage().GetVypocet().Nezkonvergovalo = true;
  frame->WriteResultsText();
  EXPECT_EQ(ResultsText(*frame).back(), Dud2BaseCzechTexts()[48]);
}

TEST(Dud2AnalysisFrame, TheIterationDialogProposesItsCountAndRefusesZeroAndAboveAThousand) {
  TDud2Z_Dlg_1_Iterace dialog;
  dialog.SetMode(2, 10);
  EXPECT_EQ(dialog.IE_PocetIteraci->Value(), 10);
  EXPECT_FALSE(dialog.Dokoncit);
  for (const char* text : {"0", "1001"}) {
    dialog.IE_PocetIteraci->setText(QString::fromLatin1(text));
    dialog.BB_IterovatClick();
    EXPECT_EQ(dialog.result(), 0) << text;
    EXPECT_EQ(dialog.PocetIteraci, 10) << text;
  }
  dialog.IE_PocetIteraci->setText(QStringLiteral("1000"));
  dialog.BB_DokoncitClick();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.PocetIteraci, 1000);
  EXPECT_TRUE(dialog.Dokoncit);
  EXPECT_THROW(dialog.SetMode(1, 10), std::exception);
}

// --- The result layers ----------------------------------------------------------------------------

int PixelsOfView(TSchemaView& View, TColor Colour) {
  const QImage image = View.grab().toImage();
  const QRgb rgb = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
  return n;
}

TEST(Dud2ResultLayers, TheResultViewDrawsThePressureAndTheDeformationInTheirColours) {
  Window w;
  w.Sheeting();
  // Colours nothing else draws.
  TNastaveniDud2_Vypocet& s = *w.Form->LayerVypocetVystup->Settings;
  s.BarvaTlak = 0x1020F0;
  s.BarvaDeformace = 0x20F010;
  w.Button(kModeVypocet)->click();
  ASSERT_EQ(w.Stage().GetVypocet().Stav, 0);
  QApplication::processEvents();
  EXPECT_GT(PixelsOfView(*w.Form->SchemaViewVysledky, s.BarvaTlak), 0);
  EXPECT_GT(PixelsOfView(*w.Form->SchemaViewVysledky, s.BarvaDeformace), 0);
  // The main view shows the result layer only: the structure in its colour.
  EXPECT_GT(PixelsOfView(*w.Form->SchemaView, w.Form->LayerVypocet->Settings->BarvaKonstrukce), 0);
}

TEST(Dud2ResultLayers, SwitchingThePageLeavesNothingOfTheFormerPage) {
  Window w;
  w.Sheeting();
  // Colours nothing else draws: the subgrade modulus and the internal forces.
  TNastaveniDud2_Vypocet& s = *w.Form->LayerVypocet->Settings;
  s.BarvaKh = s.BarvaVyplnKh = s.BarvaKo = s.BarvaKn = s.BarvaPopisyKh = s.BarvaNadpisKh = s.BarvaMeritkoKh = 0x1020F0;
  s.BarvaVnitrniSily = s.BarvaVyplnVnitrniSily = s.BarvaPopisyVnitrniSily = s.BarvaNadpisVnitrniSily = 0x20F010;
  TNastaveniDud2_Vypocet& r = *w.Form->LayerVypocetVystup->Settings;
  r.BarvaKh = r.BarvaVyplnKh = r.BarvaKo = r.BarvaKn = r.BarvaPopisyKh = r.BarvaNadpisKh = r.BarvaMeritkoKh = 0x1020F0;
  w.Button(kModeVypocet)->click();
  ASSERT_EQ(w.Stage().GetVypocet().Stav, 0);
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  QApplication::processEvents();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) w.Form->grab().save(QString::fromLocal8Bit(keep) + "/selvan_kh.png");
  EXPECT_GT(PixelsOfView(*w.Form->SchemaView, 0x1020F0), 0);
  frame->RB_VnitrniSily->click();
  QApplication::processEvents();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) w.Form->grab().save(QString::fromLocal8Bit(keep) + "/selvan_sily.png");
  EXPECT_EQ(PixelsOfView(*w.Form->SchemaView, 0x1020F0), 0);
  EXPECT_GT(PixelsOfView(*w.Form->SchemaView, 0x20F010), 0);
}

// The page of the internal forces widens the main view over the hidden result view: what the view
// shows then is its drawing from nothing, the scheme and the two diagrams, each once with its title.
TEST(Dud2ResultLayers, TheInternalForcesShowEachDiagramOnceAsARepaintFromNothingDoes) {
  Window w;
  w.Sheeting();
  w.Button(kModeVypocet)->click();
  ASSERT_EQ(w.Stage().GetVypocet().Stav, 0);
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  QApplication::processEvents();
  frame->RB_VnitrniSily->click();
  QApplication::processEvents();
  ASSERT_FALSE(w.Form->SchemaViewVysledky->isVisible());
  EXPECT_EQ(velt::test::PixelsLeftBehind(*w.Form), 0);
  // The view's own drawing, item by item as the view draws it.
  const std::int32_t items = w.Form->LayerVypocet->GetItemCount();
  ASSERT_EQ(items, 4);
  TWorld& shown = *w.Form->SchemaView->GetWorld();
  velt::test::ImageWorldOf<velt::test::TextPenWorld> iw(w.Form->SchemaView->width(), w.Form->SchemaView->height());
  TRect device;
  TXYRect margins;
  shown.GetDeviceRect(device, margins);
  iw.world->SetDeviceRect(device, margins);
  iw.world->SetMapping(shown.GetCentre(), shown.GetScale(), shown.GetAxisModeA(), shown.GetAxisModeB());
  for (std::int32_t i = 0; i < items; ++i) w.Form->LayerVypocet->ItemDraw(iw.world.get(), i, TXYRect{});
  const std::vector<std::string>& texts = iw.world->texts;
  for (const char* title : {"Geometrie konstrukce", "Ohybový moment", "Posouvající síla"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(title)), 1) << title;
  // Frame switches back: the first page shows both views again, nothing of the forces left.
  frame->RB_KhZirer->click();
  QApplication::processEvents();
  EXPECT_EQ(velt::test::PixelsLeftBehind(*w.Form), 0);
}

TEST(Dud2ResultLayers, TheColourSetsOfTheTwoSchemesAndTheirStream) {
  TNastaveniDud2_Vypocet s;
  EXPECT_EQ(s.BarvaKonstrukce, 0xFF00FFu);
  EXPECT_EQ(s.BarvaOsaVnitrniSily, 0xFFFFFFu);
  s.Reset(2);
  EXPECT_EQ(s.BarvaKonstrukce, 0x000000u);
  EXPECT_EQ(s.BarvaOsaVnitrniSily, 0x800080u);
  EXPECT_THROW(s.Reset(3), std::exception);
  // Version 0 and 31 colours, Kn before Ko.
  s.BarvaKo = 0x010203;
  s.BarvaKn = 0x040506;
  TMemoryStream out;
  s.SaveSettings(out);
  const std::vector<std::uint8_t> bytes = Contents(out);
  ASSERT_EQ(bytes.size(), 128u);
  auto word = [&](std::size_t i) {
    return static_cast<std::uint32_t>(bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 | bytes[4 * i + 3] << 24);
  };
  EXPECT_EQ(word(0), 0u);
  EXPECT_EQ(word(12), 0x040506u);  // after the version and BarvaKonstrukce .. BarvaKh
  EXPECT_EQ(word(13), 0x010203u);
  TNastaveniDud2_Vypocet back;
  out.SetPosition(0);
  back.LoadSettings(out);
  EXPECT_EQ(back.BarvaKo, 0x010203u);
  EXPECT_EQ(back.BarvaKn, 0x040506u);
}

TEST(Dud2ResultLayers, ASchemeColourGoesToBothLayersEvenWhenTheDialogIsCancelled) {
  Window w;
  TSubForm_NastaveniDud2_Kh_Zirer page;
  page.Setup(w.Form->LayerVypocet, w.Form->LayerVypocetVystup, &w.Doc());
  w.Form->LayerVypocet->Settings->BarvaKotvy = 0x123456;
  w.Form->LayerVypocet->Settings->BarvaPodpory = 0x654321;
  w.Doc().SetModified(false);
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  page.BB_BarvaRozhrani->click();
  EXPECT_EQ(w.Form->LayerVypocetVystup->Settings->BarvaKotvy, 0x123456u);
  // The supports are the main view's alone.
  EXPECT_NE(w.Form->LayerVypocetVystup->Settings->BarvaPodpory, 0x654321u);
  EXPECT_TRUE(w.Doc().GetModified());
  // A result colour cancelled changes nothing.
  w.Doc().SetModified(false);
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  page.BB_BarvaKh->click();
  EXPECT_FALSE(w.Doc().GetModified());
}

// --- The data file --------------------------------------------------------------------------------

struct TChunk {
  std::string Name;
  std::int32_t Size;
  std::vector<std::uint8_t> Bytes;
};

// The settings chunks at the file's end: a count, then per chunk its class name and its size
// (counted from the size field).
std::vector<TChunk> ChunksOf(const std::vector<std::uint8_t>& File, std::size_t DesktopAt) {
  auto int32 = [&](std::size_t at) {
    return static_cast<std::int32_t>(File[at] | File[at + 1] << 8 | File[at + 2] << 16 | File[at + 3] << 24);
  };
  std::vector<TChunk> chunks;
  std::size_t at = DesktopAt;
  const std::int32_t count = int32(at);
  at += 4;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t length = int32(at);
    TChunk c;
    c.Name.assign(File.begin() + static_cast<std::ptrdiff_t>(at + 4), File.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
    at += 4 + static_cast<std::size_t>(length);
    c.Size = int32(at);
    c.Bytes.assign(File.begin() + static_cast<std::ptrdiff_t>(at + 4), File.begin() + static_cast<std::ptrdiff_t>(at + static_cast<std::size_t>(c.Size)));
    at += static_cast<std::size_t>(c.Size);
    chunks.push_back(c);
  }
  EXPECT_EQ(at, File.size());
  return chunks;
}

std::vector<std::uint8_t> ReadFile(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Dud2DataFile, ASaveHoldsFourteenChunksWithTheMainResultColoursTwice) {
  QTemporaryDir dir;
  Window w;
  w.Sheeting();
  MessageLog log;
  w.Form->LayerVypocet->Settings->BarvaTlak = 0x00ABCDEF;
  const std::string name = dir.filePath(QStringLiteral("jama.qp2")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(name));
  EXPECT_FALSE(w.Doc().GetModified());
  const std::vector<std::uint8_t> file = ReadFile(name);
  // Header: kind 0x1000000A, version 1.
  ASSERT_GT(file.size(), 44u);
  EXPECT_EQ(file[32] | file[33] << 8 | file[34] << 16 | file[35] << 24, 0x1000000A);
  EXPECT_EQ(file[36], 1);
  // The desktop block follows the document: its stream length from a document written alone.
  TMemoryStream doc;
  WriteObject(doc, &w.Doc(), 0);
  const std::vector<TChunk> chunks = ChunksOf(file, 44 + static_cast<std::size_t>(doc.GetSize()));
  ASSERT_EQ(chunks.size(), 14u);
  const std::vector<std::string> names{"TNastaveniCommon",        "TNastaveniProfil1D",     "TNastaveniDud2_Geometrie",
                                       "TNastaveniDud2_Hloubeni", "TNastaveniRiruz",        "TNastaveniVoda",
                                       "TNastaveniPritizeni",     "TNastaveniKotev",        "TNastaveniDud2_Podpory",
                                       "TNastaveniModulKh",       "TNastaveniDud2_Vypocet", "TNastaveniDud2_Vypocet",
                                       "TNastaveniDud2_Vypocet",  "TNastaveniDud2_VnitrStab"};
  for (std::size_t i = 0; i < 14; ++i) EXPECT_EQ(chunks[i].Name, names[i]) << i;
  for (std::size_t i : {10u, 11u, 12u}) EXPECT_EQ(chunks[i].Size, 132) << i;
  EXPECT_EQ(chunks[10].Bytes, chunks[12].Bytes);
  EXPECT_NE(chunks[10].Bytes, chunks[11].Bytes);

  // Reopened, the two objects have their own colours back, and a second save gives the same bytes.
  w.Form->LayerVypocet->Settings->BarvaTlak = 0;
  ASSERT_TRUE(w.Form->LoadFromFile(name));
  EXPECT_EQ(w.Form->LayerVypocet->Settings->BarvaTlak, 0x00ABCDEFu);
  EXPECT_EQ(w.Form->LayerVypocetVystup->Settings->BarvaTlak, 0xFFFF00u);
  const std::string again = dir.filePath(QStringLiteral("znovu.qp2")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(again));
  EXPECT_EQ(ReadFile(again), file);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A file of header version 0 stores its reals as 10-byte extended values: the document reads them
// so, and the readers' switch is back afterwards; version 2 is refused.
TEST(Dud2DataFile, AVersionZeroFileReadsItsRealsAsExtendedValues) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  RegisterPersistentClasses({TDud2RealsProbe::StaticClass()});
  const std::string file = dir.filePath(QStringLiteral("stary.qp2")).toStdString();
  for (std::int32_t version : {0, 2}) {
    SaveDataFile(file, {kDud2FileKind, version, "Selvan"}, [&](TStream& S) {
      WriteString(S, "TDud2RealsProbe");
      Bytes real;
      convtest::ext(real, 2.5);
      S.WriteBuffer(real.data.data(), 10);
      WriteInteger(S, 0);
    });
    if (version == 0) {
      ASSERT_TRUE(w.Form->LoadFromFile(file)) << log.Texts.front();
      auto* probe = dynamic_cast<TDud2RealsProbe*>(w.Form->GetDocument());
      ASSERT_NE(probe, nullptr);
      EXPECT_FALSE(probe->ReadWhileDoubles);
      EXPECT_EQ(probe->Value, 2.5);
      EXPECT_TRUE(RealsAreDoubles);
    } else {
      TDud2Base* before = w.Form->GetDocument();
      EXPECT_FALSE(w.Form->LoadFromFile(file));
      EXPECT_EQ(w.Form->GetDocument(), before);
      ASSERT_EQ(log.Texts.size(), 1u);
      EXPECT_EQ(log.Texts[0].rfind("Data novější verze programu", 0), 0u) << log.Texts[0];
    }
  }
  w.Form->SetDocument(std::make_unique<TDud2Base>());
}

// --- Old data -------------------------------------------------------------------------------------

// With a stand-in converter (it copies a hand-made converted file where its input says) the old
// stages become a new document named after the old file with ".qp2"; a count the entry cannot
// hold is refused without a crash and the open document stays; no temporary file is left.
TEST(Dud2DataFile, OldDataComeThroughTheConverterIntoANewDocument) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  velt::test::TScopedRegistryDir registry(root / "registry");
  const fs::path tmp = root / "tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  const fs::path folder = root / "konvertory";
  fs::create_directories(folder);
  {
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    reg.WriteString("QeloConvertPath", folder.string() + "/");
  }
  MessageLog log;
  {
    Window w;
    const fs::path old = root / "jama.qe8";
    std::ofstream(old) << "old";
    auto convert = [&](const Bytes& Stages, const char* Name) {
      const std::string converted =
          selvantest::File(selvantest::WallEntry({{0.5, 0.0104, 10, 1, 11.3, 27}}), selvantest::SettingsEntry(30, false),
                           Stages)
              .write(root / Name);
      const fs::path script = folder / "SelvanDos";
      std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                            << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
      fs::permissions(script, fs::perms::owner_all);
    };
    selvantest::OldStage first, second;
    first.Anchors = {{1.5, 100}};
    second.Depth = 5;
    second.Anchors = {{1.5, 100}};
    convert(selvantest::StagesEntry({first, second}), "prevedeny.dat");
    w.Form->OpenAnyFile(old.string());
    ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
    EXPECT_EQ(w.Form->GetFileName(), (root / "jama.qp2").string());
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);
    EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 2);
    EXPECT_EQ(w.Form->StageButtons().size(), 2u);
    EXPECT_DOUBLE_EQ(w.Doc().GetGeometrie().GetItem(1)->Jiny_E, 27000);
    EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);

    TDud2Base* before = w.Form->GetDocument();
    selvantest::OldStage damaged;
    damaged.AnchorCount = 1000000;
    convert(selvantest::StagesEntry({damaged}), "vadny.dat");
    w.Form->OpenAnyFile(old.string());
    EXPECT_EQ(w.Form->GetDocument(), before);
    ASSERT_EQ(log.Texts.size(), 1u);
    // The refusal names the user's old file and the entry whose data were wrong, then the value.
    const std::string refused = "Import dat: Zkonvertovaný soubor nebyl správně otevřen.\rSoubor: " + old.string() +
                                "\rChybná data v položce 45 zkonvertovaného souboru.\r";
    EXPECT_EQ(log.Texts[0].rfind(refused, 0), 0u) << log.Texts[0];
    EXPECT_GT(log.Texts[0].size(), refused.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);

    // A converted file with nothing of this program's (no soils, no surcharges, another
    // program's structure): the job in use stays as it was, and the user is told.
    convtest::ConvertedFile empty;
    empty.count = 50;
    empty.entry(2, selvantest::HeaderEntry(0, 0, 4));
    const std::string converted = empty.write(root / "prazdny.dat");
    std::ofstream(folder / "SelvanDos") << "#!/bin/sh\nread source\nread target\ncp '" << converted
                                        << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
    log.Texts.clear();
    w.Form->OpenAnyFile(old.string());
    EXPECT_EQ(w.Form->GetDocument(), before);
    EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 2);
    EXPECT_EQ(w.Form->GetFileName(), (root / "jama.qp2").string());
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Import dat: Zkonvertovaný soubor neobsahuje žádná data tohoto "
                                                  "programu. Úloha zůstává beze změny.\rSoubor: " +
                                                  old.string()});
    w.Doc().SetModified(false);
  }
  unsetenv("TMPDIR");
}

}  // namespace

namespace {

// Users' jobs that hold a value their fields would refuse (a Kh course with a depth above the
// wall's top): each is refused on opening with the one read error, and the job in use stays.
TEST(Dud2DataFile, AJobHoldingWhatItsFieldsRefuseIsRefusedOnOpening) {
  namespace fs = std::filesystem;
  Window w;
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "jobs";
  int jobs = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++jobs;
    SCOPED_TRACE(entry.path().filename().string());
    const TQLBase* open = w.Form->Document();
    MessageLog log;
    EXPECT_FALSE(w.Form->LoadFromFile(entry.path().string()));
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_TRUE(velt::test::IsReadErrorMessage(log.Texts[0])) << log.Texts[0];
    EXPECT_EQ(w.Form->Document(), open);
  }
  EXPECT_GE(jobs, 1);
}

}  // namespace

namespace {

// A job of the classical theory whose effective reduction factors are the user's 1.10, 1.40 and
// 0.90: showing "Nastavení" shows the theory's own greyed, sets no "*", and the next save holds the
// job's bytes as they were.
TEST(Dud2MainWindow, ShowingTheSettingsKeepsTheFactorsTheClassicalTheoryDoesNotUse) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  Window w;
  TTLNastaveni& s = w.Doc().GetNastaveni();
  s.Metoda = TTLNastaveni::kMetodaKlasicka;
  s.GamaMFi = 1.1, s.GamaMC = 1.4, s.GamaMNy = 0.9;
  w.Doc().SetModified(false);
  const fs::path before = fs::path(dir.path().toStdString()) / "pred.qp2", after = fs::path(dir.path().toStdString()) / "po.qp2";
  ASSERT_TRUE(w.Form->SaveToFile(before.string()));
  w.Form->ModeClick(kModeNastaveni);
  QApplication::processEvents();
  EXPECT_FALSE(w.Doc().GetModified());
  EXPECT_FALSE(w.Form->windowTitle().contains(QLatin1Char('*'))) << w.Form->windowTitle().toStdString();
  EXPECT_DOUBLE_EQ(s.GamaMFi, 1.1);
  EXPECT_DOUBLE_EQ(s.GamaMC, 1.4);
  EXPECT_DOUBLE_EQ(s.GamaMNy, 0.9);
  ASSERT_TRUE(w.Form->SaveToFile(after.string()));
  const auto bytes = [](const fs::path& P) {
    std::ifstream in(P, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(before), bytes(after));
}

}  // namespace

namespace {

// The rich job of the sweeps (data/rich.qp2): a clay over the sand, a wall of two sections (own
// values, then reinforced concrete), water behind and in front, a strip surcharge, the anchor and a
// support, Kh given on both sides, the first stage analysed and its anchor's internal stability
// computed, and a second stage deeper. The wall in 21 finite elements, next to the fewest its entry
// takes, keeps the stored results short and their depths off round numbers, which the sweep takes
// one by one. Built through the document and the window here and saved by the
// window; VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(Dud2DataFile, TheRichJobHoldsAnItemInEveryListAndRunsWhole) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  Window w;
  velt::test::CheckRichJob(*w.Form, dir.path().toStdString(), "qp2", fs::path(VELT_TEST_DATA_DIR) / "rich.qp2", [&] {
    w.Sheeting();
    TDud2Base& doc = w.Doc();
    auto* clay = new TQLZemina;
    clay->Nazev = "Jíl";
    clay->fi = 22;
    clay->c = 8;
    clay->gama = 19;
    clay->gama_sat = 20;
    clay->ny = 0.35;
    clay->Edef = 8;
    std::int32_t index = -1;
    doc.SetZemina(index, clay);
    TDud2Faze& stage = w.Stage();
    const std::int32_t layer = stage.AddRozhrani(1.5);
    stage.GetRozhrani().GetRozhrani(stage.GetRozhrani().GetBaseIndex())->Zemina = clay;
    stage.GetRozhrani().GetRozhrani(layer)->Zemina = doc.GetZeminy().GetZemina(doc.GetZeminy().GetBaseIndex());
    stage.PrirazeniChanged();
    doc.GetNastaveni().PocetDeleni = 21;
    TDud2_Geometrie& wall = doc.GetGeometrie();
    wall.GetItem(1)->DelkaUseku = 6;
    auto* concrete = new TDud2_GeometrieUsek;
    concrete->DelkaUseku = 4;
    wall.Add(concrete);
    doc.InvalidateResults();
    stage.GetVoda().Typ = TTLVoda::kProudeni;
    stage.GetVoda().HladinaZa = 2;
    stage.GetVoda().HladinaPred = 4;
    auto* strip = new TQLPritizeni;
    strip->Nazev = "Pás";
    strip->Typ = TQLPritizeni::kPasove;
    strip->Velikost = 20;
    strip->PoradniceX = 1;
    strip->Delka = 3;
    strip->SetNaPovrchu(true);
    std::int32_t at = -1;
    stage.AddPritizeni(at, strip);
    stage.PritizeniChanged(at);
    auto* support = new TDud2_Podpora;
    support->Hloubka = 2.5;
    support->Vzdalenost = 2;
    stage.PodporaChanged(stage.AddPodpora(support));
    // Kh growing with depth, 5 MN/m3 at the top to 35 at the toe.
    for (TQLRadaBodu* row : {stage.GetModulKh().KhZa.get(), stage.GetModulKh().KhPred.get()}) {
      row->Clear();
      const TBodRady a = MakeBodRady(true, 0, 5), b = MakeBodRady(false, 10, 35);
      row->Add(&a);
      row->Add(&b);
    }
    doc.InvalidateResults();
    doc.SetModified(false);
    w.Form->StageChanged();
    w.Button(kModeVypocet)->click();
    QApplication::processEvents();
    w.Button(kModeVnitrStab)->click();
    QApplication::processEvents();
    // The second stage, which the analysed first one lets in, deeper.
    w.Form->TB_Faze_AddClick();
    QApplication::processEvents();
    w.Stage().GetHloubeni().HloubkaJamy = 4;
    w.Stage().NotifyChanged();
    w.Form->StageChanged();
    w.Button(kModeHloubeni)->click();
    QApplication::processEvents();
  });
  TDud2Base& doc = w.Doc();
  ASSERT_EQ(doc.GetFazeList().GetCount(), 2);
  TDud2Faze& first = *doc.GetDud2Faze(1);
  EXPECT_EQ(first.GetVypocet().Stav, TDud2_Vypocet::kSpocteno);
  EXPECT_EQ(first.GetPodpory().GetCount(), 1);
  EXPECT_EQ(first.GetKotvy().GetCount(), 1);
  EXPECT_EQ(doc.GetGeometrie().GetCount(), 2);
}

}  // namespace

namespace {

// A user's job of the classical theory whose settings keep the standard's factors 1.10, 1.40 and
// 0.90 as the effective ones, analysed by a generation that took them whatever the mode: its stored
// results are those of phi 30 / 1.1 (13.38 kPa active at 2 m, Max. M 22.14). Opened as the window
// opens it, the job forgets them; "Výpočet" then computes by the classical
// theory, with or without a click on the method first. By hand, Rankine for the sand (phi 30°,
// gamma 18 kN/m³, a vertical wall, level terrain, no friction on the wall): Ka = tan²(45° - 15°) =
// 1/3, the active pressure at 2 m 18 · 2 / 3 = 12.00 kPa; at the pit bottom, with nothing in
// front above it, the shear is the active resultant 12 · 2 / 2 = 12.00 kN/m and the moment
// 12 · 2 / 3 = 8.00 kNm/m. Max. M 18.25 kNm/m and Max. Q 15.13 kN/m are the values the job gave in
// the round before the stored factors were carried in, and its own recomputation after a click.
// Saved and opened again, the job keeps these results and stays unchanged.
TEST(Dud2DataFile, AClassicalTheoryJobHoldingTheStandardsFactorsComputesWithoutThem) {
  namespace fs = std::filesystem;
  const fs::path job = fs::path(VELT_TEST_DATA_DIR) / "classical-theory-stored-user-factors.qp2";
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "with a click on the method" : "without a click");
    QTemporaryDir dir;
    Window w;
    MessageLog log;
    ASSERT_TRUE(w.Form->LoadFromFile(job.string())) << (log.Texts.empty() ? "" : log.Texts.front());
    TTLNastaveni& s = w.Doc().GetNastaveni();
    EXPECT_EQ(s.Metoda, TTLNastaveni::kMetodaKlasicka);
    EXPECT_DOUBLE_EQ(s.GamaMFi, 1.0);
    EXPECT_DOUBLE_EQ(s.UzivGamaMFi, 1.1);
    EXPECT_DOUBLE_EQ(s.UzivGamaMC, 1.4);
    EXPECT_DOUBLE_EQ(s.UzivGamaMNy, 0.9);
    EXPECT_EQ(w.Stage().GetVypocet().Stav, TDud2_Vypocet::kNespocteno);
    if (click) {
      w.Form->ModeClick(kModeNastaveni);
      QApplication::processEvents();
      auto* frame = dynamic_cast<TSubForm_Nastaveni*>(w.Form->CurrentFrame());
      ASSERT_NE(frame, nullptr);
      EXPECT_TRUE(frame->RB_Klasika->isChecked());
      frame->RB_Uzivatelsky->click();
      frame->RB_Klasika->click();
      EXPECT_DOUBLE_EQ(s.UzivGamaMFi, 1.1);
    }
    const auto check = [&] {
      TDud2_Vypocet& v = w.Stage().GetVypocet();
      ASSERT_EQ(v.Stav, TDud2_Vypocet::kSpocteno);
      EXPECT_NEAR(v.AktivniZa->YAt(2.0), 12.00, 0.005);
      EXPECT_NEAR(std::fabs(v.VysledkyMKP->Posouvajici->YAt(2.0)), 12.00, 0.005);
      EXPECT_NEAR(v.VysledkyMKP->Moment->YAt(2.0), 8.00, 0.005);
      EXPECT_NEAR(v.VysledkyMKP->MaxAbsMoment, 18.25, 0.005);
      EXPECT_NEAR(v.VysledkyMKP->ExtPosouvajici, 15.13, 0.005);
    };
    w.Button(kModeVypocet)->click();
    QApplication::processEvents();
    check();
    const fs::path saved = fs::path(dir.path().toStdString()) / "ulozena.qp2";
    ASSERT_TRUE(w.Form->SaveToFile(saved.string()));
    ASSERT_TRUE(w.Form->LoadFromFile(saved.string()));
    EXPECT_FALSE(w.Doc().GetModified());
    check();
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

}  // namespace

namespace {

// A backfill unloads an anchor: the sand behind the 10 m wall (Window::Sheeting), stage 1 a pit of
// 4 m with an anchor at 1 m (length 8 m, a bar of 32 mm, 210 000 MPa) prestressed with 0 kN;
// stage 2 fills the pit back to 2 m. The wall moves back towards the soil, and the anchor, a spring
// from its second stage on, takes F = F_prev + (D_prev - D) · k with k = E · A / L = 210 000 · pi ·
// 0.032² / 4 / 8 = 21.11 kN/mm and F_prev 0: negative, the tie pressed, as the beam model carries
// it. The job saves and opens again holding that force (it was refused by the anchors' entry range,
// from 0 kN), and its stages stay computed. VELT_WRITE_BACKFILL_JOB=1 writes the job into the data
// folder for the results net.
TEST(Dud2DataFile, ABackfillsAnchorForceSavesAndOpensAgain) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.Sheeting(false);
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {0, 1};
  anchor->Sila = 0;
  anchor->Delka = 8;
  anchor->Prumer = 32;
  anchor->Modul = 210000;
  anchor->VzdalMeziKotvami = 1;
  anchor->CalcKonec();
  std::int32_t at = -1;
  w.Stage().AddKotva(at, anchor);
  w.Stage().GetHloubeni().HloubkaJamy = 4;
  w.Doc().InvalidateResults();
  w.Form->StageChanged();
  w.Button(kModeVypocet)->click();
  QApplication::processEvents();
  ASSERT_EQ(w.Stage().GetVypocet().Stav, TDud2_Vypocet::kSpocteno) << (log.Texts.empty() ? "" : log.Texts.front());
  const double D1 = w.Stage().GetVypocet().VysledkyMKP->Deformace->YAt(1.0);
  w.Form->TB_Faze_AddClick();
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 2);
  w.Stage().GetHloubeni().HloubkaJamy = 2;
  w.Doc().InvalidateResults();
  w.Form->StageChanged();
  w.Button(kModeVypocet)->click();
  QApplication::processEvents();
  ASSERT_EQ(w.Stage().GetVypocet().Stav, TDud2_Vypocet::kSpocteno) << (log.Texts.empty() ? "" : log.Texts.front());
  const double D2 = w.Stage().GetVypocet().VysledkyMKP->Deformace->YAt(1.0);
  const double k = 210000 * std::numbers::pi * 0.032 * 0.032 / 4 / 8;
  const TQLKotva& copy = *w.Stage().GetKotvy().GetKotva(w.Stage().GetKotvy().GetBaseIndex());
  EXPECT_NEAR(k, 21.11, 0.005);
  EXPECT_GT(D2, D1);  // deflections towards the pit are negative
  EXPECT_NEAR(copy.Sila, (D1 - D2) * k, 1e-6);
  EXPECT_LT(copy.Sila, 0);
  const double force = copy.Sila;
  const fs::path saved = fs::path(dir.path().toStdString()) / "zasyp.qp2";
  ASSERT_TRUE(w.Form->SaveToFile(saved.string()));
  if (std::getenv("VELT_WRITE_BACKFILL_JOB")) fs::copy_file(saved, fs::path(VELT_TEST_DATA_DIR) / "backfill-unloads-anchor.qp2", fs::copy_options::overwrite_existing);
  ASSERT_TRUE(w.Form->LoadFromFile(saved.string())) << (log.Texts.empty() ? "" : log.Texts.back());
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 2);
  const TDud2Faze& second = *w.Doc().GetDud2Faze(w.Doc().GetDud2FazeList().GetLastIndex());
  EXPECT_EQ(second.GetVypocet().Stav, TDud2_Vypocet::kSpocteno);
  EXPECT_DOUBLE_EQ(second.GetKotvy().GetKotva(second.GetKotvy().GetBaseIndex())->Sila, force);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace

namespace {

// A look writes nothing into the job: the rich job with both stages computed, and the backfill
// job, saved, then every mode of every stage shown (each frame puts its focus on its first row and
// the water frame shows the seepage gradient), the text output and a graphic print made, and saved
// again: the same bytes, and no "*".
TEST(Dud2DataFile, EveryModeOfEveryStageLookedAtAndPrintedWritesNothing) {
  namespace fs = std::filesystem;
  const auto bytes = [](const fs::path& P) {
    std::ifstream in(P, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const char* job : {"rich.qp2", "backfill-unloads-anchor.qp2"}) {
    SCOPED_TRACE(job);
    QTemporaryDir dir;
    velt::test::TPrintAdministration print;
    Window w;
    MessageLog log;
    ASSERT_TRUE(w.Form->LoadFromFile((fs::path(VELT_TEST_DATA_DIR) / job).string()));
    // What is not computed yet, the stages and their anchors' internal stability, is computed
    // first: an analysis is no look.
    for (std::size_t s = 0; s < w.Form->StageButtons().size(); ++s) {
      w.Form->StageButtons()[s]->click();
      for (const std::int32_t m : {kModeVypocet, kModeVnitrStab})
        if (w.Button(m)->isEnabled()) {
          w.Button(m)->click();
          QApplication::processEvents();
        }
    }
    const fs::path before = fs::path(dir.path().toStdString()) / "pred.qp2", after = fs::path(dir.path().toStdString()) / "po.qp2";
    ASSERT_TRUE(w.Form->SaveToFile(before.string()));
    for (std::size_t s = 0; s < w.Form->StageButtons().size(); ++s) {
      w.Form->StageButtons()[s]->click();
      QApplication::processEvents();
      for (std::int32_t m = 0; m < w.Form->ModeCount(); ++m) {
        if (!w.Button(m) || !w.Button(m)->isEnabled()) continue;
        w.Button(m)->click();
        QApplication::processEvents();
        velt::test::AfterTheWindowsTicks(*w.Form);
      }
      (void)velt::test::TextsPrinted(*w.Form, dir.path().toStdString());
    }
    // The text output as the report dialog takes it when the user leaves its ticks as they are.
    w.Form->OnShowOutput = [](velt::report::IReportItem* Root) {
      velt::report::StoreReportTreeFlags(velt::report::ReadReportTree(Root));
      auto report = velt::report::BuildReport(Root);
      (void)velt::report::RenderText(*velt::report::BodyOf(report.Get()));
    };
    w.Form->ActTextovyTisk->trigger();
    w.Form->OnShowOutput = nullptr;
    EXPECT_FALSE(w.Form->windowTitle().contains(QLatin1Char('*'))) << w.Form->windowTitle().toStdString();
    ASSERT_TRUE(w.Form->SaveToFile(after.string()));
    const std::string a = bytes(before), b = bytes(after);
    ASSERT_EQ(a.size(), b.size());
    // Past the header's checksum.
    std::size_t at = 44;
    while (at < a.size() && a[at] == b[at]) ++at;
    EXPECT_EQ(at, a.size()) << "the saves part at byte " << at;
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

}  // namespace

// The texts of a report of TextsStruckByLines, one a line as "text" at its cell.
std::vector<std::string> StruckTexts(const std::string& Report) {
  std::vector<std::string> texts;
  for (std::size_t at = 0; (at = Report.find('"', at)) != std::string::npos;) {
    const std::size_t end = Report.find("\" at ", at + 1);
    if (end == std::string::npos) break;
    texts.push_back(Report.substr(at + 1, end - at - 1));
    at = Report.find('\n', end);
  }
  return texts;
}

// The computed jobs at 1024 x 768, in every page and label size of the analysis: the scheme's
// anchor force, which the modulus's curve crossed on the Kh page (" 100.00 kN" between "5.00" and
// "15.00"), stands clear of it on its level, and the support's force keeps off its symbol; in the
// profile's modes of the first stage the wall's section numbers stand beside the wall, clear of
// its outline.
TEST(Dud2AnalysisFrame, TheSchemesValuesAndTheSectionNumbersHaveNoLineRunThroughThemAt1024x768) {
  const std::vector<std::string> held{" 100.00 kN", " -40.31 kN", " 1", " 2"};
  const auto expectClear = [&](TForm_Main& Form, TCustomStaticSchemaView& View) {
    const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(Form, View);
    const std::string report = velt::test::TextsStruckByLines(Form, View, shown);
    for (const std::string& text : StruckTexts(report))
      EXPECT_TRUE(std::find(held.begin(), held.end(), text) == held.end()) << report;
  };
  for (const char* job : {"rich.qp2", "backfill-unloads-anchor.qp2", "classical-theory-stored-user-factors.qp2"}) {
    SCOPED_TRACE(job);
    Window w;
    MessageLog log;
    w.Form->resize(1024, 768);
    QApplication::processEvents();
    ASSERT_TRUE(w.Form->LoadFromFile((std::filesystem::path(VELT_TEST_DATA_DIR) / job).string()));
    const std::int32_t opened = w.Position();
    w.Form->SelectStage(1);
    for (const std::int32_t mode : {kModeProfil, kModeHloubeni, kModeModulKh}) {
      if (!w.Button(mode)->isEnabled()) continue;
      SCOPED_TRACE("mode " + std::to_string(mode));
      w.Button(mode)->click();
      velt::test::AfterTheWindowsTicks(*w.Form);
      expectClear(*w.Form, *w.Form->SchemaView);
    }
    w.Form->SelectStage(opened);
    w.Button(kModeVypocet)->click();
    QApplication::processEvents();
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr) << (log.Texts.empty() ? "" : log.Texts.front());
    ASSERT_EQ(w.Stage().GetVypocet().Stav, 0);
    for (QRadioButton* size : {frame->RB_PopisStredni, frame->RB_PopisMaly, frame->RB_PopisVelky})
      for (QRadioButton* page : {frame->RB_KhZirer, frame->RB_VnitrniSily, frame->RB_Deformace}) {
        SCOPED_TRACE(size->text().toStdString() + " " + page->text().toStdString());
        size->click();
        page->click();
        velt::test::AfterTheWindowsTicks(*w.Form);
        expectClear(*w.Form, *w.Form->SchemaView);
      }
  }
}
