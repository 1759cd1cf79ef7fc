// The sheeting-design main window: which modes the wall allows after a new document, an opened
// file and the start alike; the analysis mode's input check; an invalid edit keeps its frame; the
// structure, pressure and analysis frames on the document; the ".qp1" data file with its nine
// settings chunks; and old data through a stand-in converter.

// Before any Qt header, whose keyword macros would meet the fixture's names.
#include "RtlMathErrors.h"
#include "Zar1ConvertedFile.h"
#include "../../support/ScopedRegistryDir.h"

#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "ProfilDocs.h"
#include "QLZ_Kotvy_2D.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Profil_1D.h"
#include "QL_Kotvy.h"
#include "QL_RadaBodu.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "Registry.h"
#include "VGLViewD.h"
#include "WRStream.h"
#include "WermitTestSupport.h"
#include "Zar1Z_Dlg_1_ZadanyTlak.h"
#include "Zar1Z_Main.h"
#include "TypedRange.h"
#include "Zar1Z_StanoveniTlaku.h"
#include "Zar1Z_TvarKce.h"
#include "Zar1Z_Vypocet.h"
#include "WindowOutputCheck.h"
#include "ReportUi.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
// Last: it brings Qt's keywords, which the fixtures' own names would meet.
#include "FeedFields.h"

// A sheeting-design document that reads one real through the reader of the current file
// generation, where the document's first real would stand.
class TZar1RealsProbe : public TZar1Base {
  VELT_CLASS(TZar1RealsProbe)
  void Load(TStream& Stream, std::int32_t) override {
    ReadWhileDoubles = RealsAreDoubles;
    Value = ReadReal(Stream);
  }
  bool ReadWhileDoubles = true;
  double Value = 0;
};
VELT_DEFINE_CLASS(TZar1RealsProbe, TZar1Base)

namespace {

using namespace velt;
using namespace velt::wermit;
using velt::test::MessageLog;

// The window as the program shows it: a new document once it is shown.
struct Window {
  explicit Window(std::vector<std::string> Args = {"Wermit"}) {
    SetModuleVersionInfo({"VELT", "Wermit", "VELT Wermit", "1.0.0.0"});
    SetCommandLineArgs(Args);
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TZar1Base& Doc() { return *Form->GetDocument(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  // One sand (phi 30, c 0, gamma 20, no wall friction) by the classical theory: valid input.
  void AssignSoil() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
    soil->c = 0;
    soil->gama = soil->gama_sat = 20;
    soil->ny = 0.3;
    soil->delta_a = soil->delta_p = 0;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    Doc().GetAktZar1Faze()->GetRozhrani().GetRozhrani(0)->Zemina = soil;
    Doc().GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    Doc().InvalidateResults();
  }
  void Anchor(double Depth, bool Given = false) {
    Doc().GetGeometrie().Kotvena = true;
    Doc().GetZadanyTlak().Zadany = Given;
    auto* anchor = new TQLKotva;
    anchor->Pocatek = {0, Depth};
    anchor->Delka = 8;
    anchor->VzdalMeziKotvami = 1;
    std::int32_t index = -1;
    Doc().GetAktZar1Faze()->AddKotva(index, anchor);
    Doc().InvalidateResults();
    Form->UpdateDataButtons();
  }
  template <class Frame>
  Frame* Enter(std::int32_t Mode) {
    Button(Mode)->click();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  wermittest::Texts texts;
  std::unique_ptr<TForm_Main> Form;
};

// Kotvy, Stanov. tlaku, Voda, Přitížení.
std::vector<bool> OfferedModes(Window& W) {
  std::vector<bool> out;
  for (std::int32_t m : {kModeKotvy, kModeStanoveniTlaku, kModeVoda, kModePritizeni}) {
    EXPECT_EQ(W.Button(m)->isEnabled(), W.Form->ModeItems[m]->isEnabled()) << m;
    out.push_back(W.Button(m)->isEnabled());
  }
  return out;
}

// "Nový" without saving; the project description it asks for is cancelled.
void New(Window& W) {
  W.Doc().SetModified(false);
  QTimer::singleShot(0, [] {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  W.Form->NewExecute();
}

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Zar1MainWindow, TheWallDecidesTheModesAfterNewOpenAndStartAlike) {
  QTemporaryDir dir;
  MessageLog log;
  const std::vector<bool> unanchored{false, false, true, true}, anchored{true, true, true, true},
      given{true, true, false, false};
  const std::string file = dir.filePath(QStringLiteral("jama.qp1")).toStdString();
  {
    Window w;
    // A new document: an unanchored wall.
    EXPECT_EQ(OfferedModes(w), unanchored);
    EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
    w.Anchor(2.0);
    w.Form->UpdateDataButtons();
    EXPECT_EQ(OfferedModes(w), anchored);
    w.Doc().GetZadanyTlak().Zadany = true;
    w.Form->UpdateDataButtons();
    EXPECT_EQ(OfferedModes(w), given);
    ASSERT_TRUE(w.Form->SaveToFile(file));
    New(w);
    EXPECT_EQ(OfferedModes(w), unanchored);
    ASSERT_TRUE(w.Form->LoadFromFile(file));
    EXPECT_EQ(OfferedModes(w), given);
  }
  Window started({"Wermit", file});
  EXPECT_EQ(started.Form->GetFileName(), file);
  EXPECT_EQ(OfferedModes(started), given);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(Zar1MainWindow, TheAnalysisOpensOnlyOnCheckedInputAndAnInvalidEditKeepsItsFrame) {
  Window w;
  MessageLog log;
  std::string expected;
  w.Doc().CheckData(expected);
  ASSERT_FALSE(expected.empty());
  w.Button(kModeVypocet)->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{expected});
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  EXPECT_TRUE(w.Button(kModeProfil)->isChecked());
  EXPECT_FALSE(w.Button(kModeVypocet)->isChecked());
  EXPECT_TRUE(w.Form->SB_Main->currentMessage().isEmpty());

  // An excavation depth below its range keeps the structure frame and takes the focus.
  log.Texts.clear();
  w.Form->activateWindow();
  auto* shape = w.Enter<TSubForm_Zar1_TvarKce>(kModeGeometrie);
  ASSERT_NE(shape, nullptr);
  shape->FE_HloubkaJamy->setText(QStringLiteral("0"));
  w.Button(kModeZeminy)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  EXPECT_EQ(w.Form->CurrentFrame(), shape);
  EXPECT_EQ(QApplication::focusWidget(), shape->FE_HloubkaJamy);
  EXPECT_EQ(w.Doc().GetGeometrie().HloubkaJamy, 6.0);
  shape->FE_HloubkaJamy->SetValue(5.0);
  w.AssignSoil();
  w.Button(kModeVypocet)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeVypocet);
  // The analysis layer alone, without the zoom toolbar.
  EXPECT_TRUE(w.Form->LayerVypocet->GetVisible());
  EXPECT_FALSE(w.Form->LayerTvarKce->GetVisible());
  EXPECT_TRUE(w.Form->ToolbarZoomMove->isHidden());
}

TEST(Zar1MainWindow, TheDesktopKeepsTheNineSettingsInTheirOrderAndShowsTheirPages) {
  Window w;
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < w.Form->Desktop->Items.GetCount(); ++i)
    names.push_back(w.Form->Desktop->GetItem(i)->ClassName());
  EXPECT_EQ(names, (std::vector<std::string>{"TNastaveniCommon", "TNastaveniProfil1D", "TNastaveniZar1_TvarKce",
                                             "TNastaveniKotev", "TNastaveniZar1_TvarTlaku", "TNastaveniRiruz",
                                             "TNastaveniVoda", "TNastaveniPritizeni", "TNastaveniZar1_Vypocet"}));
  w.Button(kModeDesktop)->click();
  auto* frame = dynamic_cast<TSubForm_NastaveniKresby*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  QStringList pages;
  for (int i = 1; i < frame->PC_Nastaveni->count(); ++i) pages << frame->PC_Nastaveni->tabText(i);
  EXPECT_EQ(pages, QString::fromUtf8("Profil|Konstrukce|Kotvy|Zadaný tlak|Vuver|Voda|Přitížení|Výpočet").split('|'));
  EXPECT_EQ(w.Form->FrameWidth, 774);
  EXPECT_EQ(w.Form->FrameHeight, 240);
}

// --- The structure frame -------------------------------------------------------------------------

TEST(Zar1Frames, TheStructureFrameRepairsTheSoilAndAnUnanchoredWallLosesItsAnchors) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.Anchor(2.0);
  w.Doc().GetGeometrie().Fi = 0;
  auto* f = w.Enter<TSubForm_Zar1_TvarKce>(kModeGeometrie);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->RB_PazenaStena->isChecked());
  EXPECT_EQ(f->FE_Fi->Value(), 30.0);
  EXPECT_EQ(w.Doc().GetGeometrie().Fi, 30.0);
  EXPECT_TRUE(f->GB_Zemina->isEnabled());
  EXPECT_TRUE(w.Button(kModeKotvy)->isEnabled());

  f->RB_StetovaStena->click();
  EXPECT_FALSE(w.Doc().GetGeometrie().Kotvena);
  EXPECT_FALSE(f->GB_Zemina->isEnabled());
  EXPECT_TRUE(f->FE_Fi->IsEmpty());
  EXPECT_EQ(w.Doc().GetAktZar1Faze()->GetKotvy().GetCount(), 0);
  EXPECT_EQ(w.Doc().GetGeometrie().HloubkaNulovehoBodu, 0.0);
  EXPECT_FALSE(w.Button(kModeKotvy)->isEnabled());
  EXPECT_FALSE(w.Button(kModeStanoveniTlaku)->isEnabled());
  // Back to anchored: the soil values kept in the document come back.
  f->RB_PazenaStena->click();
  EXPECT_EQ(f->FE_Fi->Value(), 30.0);
  EXPECT_EQ(f->FE_gama->Value(), 20.0);

  // The excavation depth typed into the edit, then set on the canvas's dimension.
  f->FE_HloubkaJamy->setText(QStringLiteral("4"));
  f->FE_HloubkaJamy->OnChangedValue(f->FE_HloubkaJamy);
  EXPECT_EQ(w.Doc().GetGeometrie().HloubkaJamy, 4.0);
  EXPECT_EQ(w.Form->LayerTvarKce->GetDimensionValue(0, 0), 4.0);
  // The computed pressure at the bottom Ka gamma h over (Kp - Ka) gamma: u = h (1/3) / (8/3) = h / 8.
  EXPECT_NEAR(w.Doc().GetGeometrie().HloubkaNulovehoBodu, 0.5, 1e-3);
  w.Form->LayerTvarKce->SetDimensionValue(0, 0, 8.0);
  EXPECT_EQ(f->FE_HloubkaJamy->Value(), 8.0);
  EXPECT_NEAR(w.Doc().GetGeometrie().HloubkaNulovehoBodu, 1.0, 1e-3);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// --- The pressure frame --------------------------------------------------------------------------

TEST(Zar1Frames, AGivenPressureStartsFromTheNewDocumentsDiagramAndRefusesPointsBelowTheZeroPoint) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.Anchor(2.0);
  auto* f = w.Enter<TSubForm_StanoveniTlaku>(kModeStanoveniTlaku);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->RB_TlakPocitat->isChecked());
  EXPECT_FALSE(f->FE_Ta->isEnabled());
  EXPECT_TRUE(f->FE_Ta->IsEmpty());
  EXPECT_FALSE(f->BB_Pridat->isEnabled());
  EXPECT_EQ(w.Form->LayerTvarTlaku->GetItemCount(), 0);

  f->RB_TlakZadat->click();
  EXPECT_TRUE(w.Doc().GetZadanyTlak().Zadany);
  EXPECT_EQ(f->FE_Ta->Value(), 100.0);
  ASSERT_EQ(f->CG_Tlak->Rows().Count(), 2);
  const TQLRadaBodu& body = w.Doc().GetZadanyTlak().GetBody();
  EXPECT_EQ(body.GetPoint(1).X, 0.0);
  EXPECT_EQ(body.GetPoint(1).Y, 0.0);
  EXPECT_EQ(body.GetPoint(2).X, 6.0);
  EXPECT_EQ(body.GetPoint(2).Y, 100.0);
  // Ta = 100 kPa: u = 100 / ((Kp - Ka) gamma) = 100 / (8/3 * 20) = 1.875 m.
  const TZar1Geometrie& g = w.Doc().GetGeometrie();
  EXPECT_NEAR(g.HloubkaNulovehoBodu, 1.875, 2e-3);
  EXPECT_EQ(w.Form->LayerTvarTlaku->GetItemCount(), 1);
  EXPECT_FALSE(w.Button(kModeVoda)->isEnabled());
  EXPECT_FALSE(w.Button(kModePritizeni)->isEnabled());
  // The ends of the diagram cannot be deleted.
  f->FocusRow(1);
  EXPECT_FALSE(f->BB_Odstranit->isEnabled());

  // A point below h + u is refused by the dialog's range; one within it goes in.
  TZar1Z_Dlg_1ZadanyTlak dialog(f);
  dialog.InitDialog(1, 9.0, 50.0, 0);
  EXPECT_DOUBLE_EQ(dialog.FE_Y->AttrRange()->Max(), g.HloubkaJamy + g.HloubkaNulovehoBodu);
  dialog.BB_PridejClick();
  EXPECT_EQ(body.GetCount(), 2);
  dialog.FE_Y->SetValue(3.0);
  dialog.BB_PridejClick();
  ASSERT_EQ(body.GetCount(), 3);
  EXPECT_EQ(body.GetPoint(2).X, 3.0);
  EXPECT_EQ(body.GetPoint(2).Y, 50.0);
  EXPECT_EQ(f->CG_Tlak->Rows().Count(), 3);

  // The last point keeps its depth in the edit dialog: only its pressure changes.
  TZar1Z_Dlg_1ZadanyTlak edit(f);
  edit.InitDialog(2, 0, 0, 3);
  EXPECT_FALSE(edit.FE_Y->isEnabled());
  edit.FE_X->SetValue(80.0);
  EXPECT_TRUE(edit.StorePoint());
  EXPECT_EQ(body.GetPoint(3).X, 6.0);
  EXPECT_EQ(body.GetPoint(3).Y, 80.0);

  // Back to computed: the grid empties and nothing is drawn.
  f->RB_TlakPocitat->click();
  EXPECT_EQ(f->CG_Tlak->Rows().Count(), 0);
  EXPECT_EQ(w.Form->LayerTvarTlaku->GetItemCount(), 0);
  EXPECT_TRUE(w.Button(kModeVoda)->isEnabled());
}

// Without the diagram nothing of it is drawn: its marks, labels, scale and fill go off and are
// stored so; the switches for the active layer stay.
// The active pressure Ta and a point of the given pressure are pressures a soil exerts: one beyond
// any soil is refused naming the field; none is a pressure.
TEST(Zar1Frames, AGivenPressureIsOneASoilExerts) {
  Window w;
  w.AssignSoil();
  w.Anchor(2.0);
  auto* f = w.Enter<TSubForm_StanoveniTlaku>(kModeStanoveniTlaku);
  ASSERT_NE(f, nullptr);
  f->RB_TlakZadat->click();
  using velt::test::TTypedCase;
  velt::test::ExpectTypedCases({
      {f->FE_Ta, "1E90", true, "no soil presses so hard"},
      {f->FE_Ta, "-1", true, "the active pressure presses on the wall"},
      {f->FE_Ta, "0", false, "the zero point at the bottom of the excavation"},
      {f->FE_Ta, "100", false, "a usual pressure"},
  });
  TZar1Z_Dlg_1ZadanyTlak dialog(f);
  dialog.InitDialog(1, 3.0, 50.0, 0);
  dialog.show();
  velt::test::ExpectTypedCases({
      {dialog.FE_X, "1E90", true, "no soil presses so hard"},
      {dialog.FE_X, "-1E90", true, "no soil pulls so hard"},
      {dialog.FE_X, "0", false, "no pressure at the point"},
      {dialog.FE_X, "-1", false, "a pressure that pulls"},
  });
}

TEST(Zar1Frames, ThePressurePageTurnsTheDiagramsPartsOffWithIt) {
  Window w;
  MessageLog log;
  TLayer_Zar1_TvarTlaku& layer = *w.Form->LayerTvarTlaku;
  layer.Settings->FillPolygonu = {true, false};
  TSubForm_NastaveniTlaku page;
  page.Setup(&layer, &w.Doc());
  EXPECT_TRUE(page.CB_KreslitFillPolygonu->isChecked());
  w.Doc().SetModified(false);
  page.CB_KreslitTlak->click();
  for (QCheckBox* c : {page.CB_KreslitZnackyBodu, page.CB_KreslitPopisBodu, page.CB_KreslitStupnici,
                       page.CB_KreslitFillPolygonu}) {
    EXPECT_FALSE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  }
  EXPECT_FALSE(page.BB_BarvaTlak->isEnabled());
  EXPECT_TRUE(page.CB_CelkoveKoty->isEnabled());
  const TNastaveniZar1_TvarTlaku& s = *layer.Settings;
  EXPECT_EQ(s.KreslitTlak, (TDrawFlags{false, true}));
  EXPECT_EQ(s.ZnackyBodu, (TDrawFlags{false, true}));
  EXPECT_EQ(s.PopisBodu, (TDrawFlags{false, true}));
  EXPECT_EQ(s.Stupnice, (TDrawFlags{false, false}));
  EXPECT_EQ(s.FillPolygonu, (TDrawFlags{false, false}));
  EXPECT_TRUE(w.Doc().GetModified());
  // Back on: the parts may be chosen again; the point marks go with the labels.
  page.CB_KreslitTlak->click();
  EXPECT_TRUE(page.CB_KreslitPopisBodu->isEnabled());
  EXPECT_FALSE(page.CB_KreslitZnackyBodu->isEnabled());
  page.CB_KreslitPopisBodu->click();
  EXPECT_TRUE(page.CB_KreslitZnackyBodu->isEnabled());
}

// --- The analysis frame --------------------------------------------------------------------------

TEST(Zar1Frames, TheAnalysisFrameKeepsItsVariantsAsTabsDesignedAtEveryChange) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  auto* f = w.Enter<TSubForm_Zar1Vypocet>(kModeVypocet);
  ASSERT_NE(f, nullptr);
  TZar1PosouzeniList& variants = w.Doc().GetAktZar1Faze()->GetZar1Posouzeni();
  // The stage had no variant: "[1]" with its defaults, designed.
  ASSERT_EQ(f->TC_Posouzeni->count(), 1);
  EXPECT_EQ(f->TC_Posouzeni->tabText(0), QStringLiteral("[1]"));
  ASSERT_EQ(variants.GetCount(), 1);
  EXPECT_TRUE(variants.GetPosouzeni(1)->Spocteno);
  EXPECT_FALSE(f->GB_PazenaStena->isVisible());
  EXPECT_TRUE(f->CB_MinimDimenzTlak->isVisible());
  EXPECT_FALSE(f->LA_ChybaVypoctu->isVisible());
  EXPECT_EQ(w.Form->LayerVypocet->GetItemCount(), 4);
  ASSERT_NE(w.Form->LayerVypocet->PrubehM, nullptr);

  f->BB_Posouzeni_AddClick();
  f->BB_Posouzeni_AddClick();
  ASSERT_EQ(f->TC_Posouzeni->count(), 3);
  EXPECT_EQ(f->TC_Posouzeni->currentIndex(), 2);
  f->BB_Posouzeni_DelClick();
  ASSERT_EQ(f->TC_Posouzeni->count(), 2);
  EXPECT_EQ(f->TC_Posouzeni->currentIndex(), 1);
  EXPECT_EQ(f->TC_Posouzeni->tabText(1), QStringLiteral("[2]"));
  f->BB_Posouzeni_DelClick();
  f->BB_Posouzeni_DelClick();
  EXPECT_EQ(f->TC_Posouzeni->count(), 0);
  EXPECT_FALSE(f->BB_Posouzeni_Del->isEnabled());
  EXPECT_FALSE(f->GB_Desktop->isEnabled());
  EXPECT_EQ(w.Form->LayerVypocet->GetItemCount(), 0);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(Zar1Frames, ComparedScalesShareTwiceTheLargerRoundedExtreme) {
  Window w;
  TLayer_Zar1Vypocet& layer = *w.Form->LayerVypocet;
  auto row = [](std::initializer_list<std::pair<double, double>> Points) {
    auto r = std::make_unique<TQLRadaBodu>();
    for (auto [x, y] : Points) {
      const TBodRady p = MakeBodRady(true, x, y);
      r->Add(&p);
    }
    return r;
  };
  // |M| 37.6 rounds to 38 and |Q| is 21.0: 38 raised to the scale step 40, twice that.
  layer.PrubehM = row({{0, 0}, {3, -37.6}, {6, 10}});
  layer.PrubehQ = row({{0, 0}, {2, 21.0}, {6, -15}});
  EXPECT_EQ(layer.CommonScale(), 80);
  layer.PrubehQ = row({{0, 0}, {2, 45.0}});
  EXPECT_EQ(layer.CommonScale(), 100);
  layer.PrubehM.reset();
  layer.PrubehQ.reset();
}

TEST(Zar1Frames, AVariantWithoutASolutionSaysSoAndDrawsNothing) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.Anchor(1.0);
  // phi 1 below the bottom and the passive pressure reduced to 0.2: 0.2 Kp < Ka, no support.
  w.Doc().GetGeometrie().Fi = 1;
  w.Doc().InvalidateResults();
  auto* f = w.Enter<TSubForm_Zar1Vypocet>(kModeVypocet);
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->GB_PazenaStena->isVisible());
  EXPECT_FALSE(f->LA_ChybaVypoctu->isVisible());
  f->FE_SoucnitelRedukce->SetValue(0.2);
  f->FE_SoucnitelRedukce->OnChangedValue(f->FE_SoucnitelRedukce);
  EXPECT_TRUE(f->CurrentVariant()->Chyba);
  EXPECT_TRUE(f->LA_ChybaVypoctu->isVisible());
  EXPECT_EQ(f->LA_ChybaVypoctu->text(),
            QString::fromUtf8("Konstrukce nebyla spočtena, nepodařilo se najít korektní řešení."));
  EXPECT_EQ(w.Form->LayerVypocet->Zatizeni, nullptr);
  EXPECT_EQ(w.Form->LayerVypocet->PrubehM, nullptr);
  // The tabs and settings stay usable.
  EXPECT_TRUE(f->GB_Desktop->isEnabled());
  f->FE_SoucnitelRedukce->SetValue(1.0);
  f->FE_SoucnitelRedukce->OnChangedValue(f->FE_SoucnitelRedukce);
  EXPECT_FALSE(f->LA_ChybaVypoctu->isVisible());
  EXPECT_NE(w.Form->LayerVypocet->PrubehM, nullptr);
}

// The designed cantilever and anchored walls on a screen of 1024 x 768: the values written at the
// points of the diagrams, the steps at the toe included, and the headings read each on its own and
// whole.
TEST(Zar1Frames, TheDiagramsLabelsReadWholeAndApartOnASmallScreen) {
  for (const bool anchored : {false, true}) {
    SCOPED_TRACE(anchored ? "anchored" : "cantilever");
    Window w;
    MessageLog log;
    w.Form->resize(1024, 740);
    w.AssignSoil();
    if (anchored) w.Anchor(1.5);
    ASSERT_NE(w.Enter<TSubForm_Zar1Vypocet>(kModeVypocet), nullptr);
    QApplication::processEvents();
    const std::vector<velt::test::TDrawnText> texts = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/wermit_vypocet_1024_%1.png").arg(anchored));
    EXPECT_EQ(velt::test::TextsOverEachOther(texts), "");
    const QRect canvas = w.Form->SchemaView->Viewer()->rect();
    for (const velt::test::TDrawnText& t : texts) {
      // Two values written against each other read as one ("-0.020.00").
      EXPECT_FALSE(QRegularExpression(QStringLiteral("\\d\\.\\d\\d[-\\d]")).match(QString::fromStdString(t.Text)).hasMatch()) << t.Text;
      EXPECT_TRUE(QRectF(canvas).contains(t.Cell)) << t.Text;
    }
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

// The printed report: the heading of the courses' table stands on the page of the table's first
// value row, wherever the report before it ends (more soils, more lines before it).
TEST(Zar1Frames, ThePrintedCoursesHeadingStaysWithTheTablesFirstRow) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  ASSERT_NE(w.Enter<TSubForm_Zar1Vypocet>(kModeVypocet), nullptr);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
  const QString heading = QString::fromUtf8("Zatížení, posouvající síla a moment po délce stěny");
  for (int soils = 0; soils <= 14; ++soils) {
    SCOPED_TRACE(soils);
    if (soils > 0) {
      auto* soil = new TQLZemina;
      soil->Nazev = "Jíl " + std::to_string(soils);
      soil->fi = 20;
      soil->gama = soil->gama_sat = 19;
      std::int32_t index = -1;
      w.Doc().SetZemina(index, soil);
    }
    w.Form->OnShowOutput = [&](report::IReportItem* Root) {
      auto report = report::BuildReport(Root);
      report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
    };
    w.Form->TextovyTiskExecute();
    w.Form->OnShowOutput = nullptr;
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    int headingPage = -1, firstRowPage = -1;
    for (int p = 0; p < pages.size() && firstRowPage < 0; ++p) {
      const QStringList lines = pages[p].split(QLatin1Char('\n'));
      for (const QString& line : lines) {
        if (line.contains(heading)) headingPage = p;
        // The first value row: depth 0.00 and the values after it.
        else if (headingPage >= 0 && QRegularExpression(QStringLiteral("^\\s*0\\.00\\s+-?\\d")).match(line).hasMatch()) {
          firstRowPage = p;
          break;
        }
      }
    }
    ASSERT_GE(headingPage, 0);
    EXPECT_EQ(headingPage, firstRowPage) << pages.value(headingPage).toStdString();
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// --- The data file -------------------------------------------------------------------------------

// The class names of a data file's settings chunks, read by the layout; the document must read
// first.
std::vector<std::string> ChunkNames(const std::string& Bytes) {
  TMemoryStream in;
  // Whole, as stored blocks hold the file positions of their ends.
  in.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  in.SetPosition(kDataFileHeaderSize);
  std::unique_ptr<TVeltObject> doc = ReadObject(in, 0);
  EXPECT_NE(dynamic_cast<TZar1Base*>(doc.get()), nullptr);
  std::vector<std::string> names;
  const std::int32_t count = ReadInteger(in);
  for (std::int32_t i = 0; i < count; ++i) {
    names.push_back(ReadString(in));
    const std::int64_t start = in.GetPosition();
    const std::int32_t size = ReadInteger(in);
    in.SetPosition(start + size);
  }
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return names;
}

TEST(Zar1MainWindow, AQp1FileHoldsTheDocumentAndNineChunksAndSavesAgainToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.Anchor(2.0, true);
  w.Doc().GetGeometrie().HloubkaJamy = 5.5;
  w.Doc().InvalidateResults();
  const std::string first = dir.filePath(QStringLiteral("a.qp1")).toStdString();
  const std::string second = dir.filePath(QStringLiteral("b.qp1")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(first));
  const std::string bytes = ReadBytes(first);
  // The header names the program's kind: 0x10000007.
  EXPECT_NE(bytes.find(std::string("\x07\x00\x00\x10", 4)), std::string::npos);
  EXPECT_EQ(ChunkNames(bytes),
            (std::vector<std::string>{"TNastaveniCommon", "TNastaveniProfil1D", "TNastaveniZar1_TvarKce",
                                      "TNastaveniKotev", "TNastaveniZar1_TvarTlaku", "TNastaveniRiruz",
                                      "TNastaveniVoda", "TNastaveniPritizeni", "TNastaveniZar1_Vypocet"}));
  New(w);
  ASSERT_TRUE(w.Form->LoadFromFile(first));
  EXPECT_EQ(w.Doc().GetGeometrie().HloubkaJamy, 5.5);
  EXPECT_TRUE(w.Doc().GetGeometrie().Kotvena);
  EXPECT_TRUE(w.Doc().GetZadanyTlak().Zadany);
  EXPECT_EQ(w.Doc().GetAktZar1Faze()->GetKotvy().GetCount(), 1);
  ASSERT_TRUE(w.Form->SaveToFile(second));
  EXPECT_EQ(ReadBytes(second), bytes);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A file whose second chunk is of a class nobody registered: it is skipped by its size, and the
// third chunk still goes to the third settings object.
TEST(Zar1MainWindow, AChunkOfAnUnknownClassIsSkippedAndTheLaterOnesLand) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  const std::string file = dir.filePath(QStringLiteral("c.qp1")).toStdString();
  TNastaveniZar1_TvarKce shape;
  shape.TlCary = 0.9;
  shape.BarvaRiruz = 0x123456;
  auto chunk = [](TStream& S, const std::string& Name, const std::function<void(TStream&)>& Data) {
    WriteString(S, Name);
    const std::int64_t start = S.GetPosition();
    WriteInteger(S, 0);
    Data(S);
    const std::int64_t end = S.GetPosition();
    S.SetPosition(start);
    WriteInteger(S, static_cast<std::int32_t>(end - start));
    S.SetPosition(end);
  };
  SaveDataFile(file, {kZar1FileKind, 1, "Wermit"}, [&](TStream& S) {
    WriteObject(S, &w.Doc(), 0);
    WriteInteger(S, 3);
    chunk(S, "TNastaveniCommon", [&](TStream& D) { w.Form->Desktop->GetItem(0)->SaveSettings(D); });
    chunk(S, "TNastaveniNeznama", [](TStream& D) { WriteInteger(D, 99), WriteInteger(D, 7); });
    chunk(S, "TNastaveniZar1_TvarKce", [&](TStream& D) { shape.SaveSettings(D); });
  });
  ASSERT_TRUE(w.Form->LoadFromFile(file));
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_DOUBLE_EQ(w.Form->LayerTvarKce->Settings->TlCary, 0.9);
  EXPECT_EQ(w.Form->LayerTvarKce->Settings->BarvaRiruz, 0x123456);
}

// A file of header version 0 stores its reals as 10-byte extended values: the document and the
// settings chunks read them so, and the switch of the readers is back afterwards.
TEST(Zar1MainWindow, AVersionZeroFileReadsItsRealsAsExtendedValues) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  RegisterPersistentClasses({TZar1RealsProbe::StaticClass()});
  const std::string file = dir.filePath(QStringLiteral("stary.qp1")).toStdString();
  // The settings chunk of the wall layer as version 0 wrote it, its line width 1.5 extended.
  Bytes shape;
  shape.i32(0);
  for (int i = 0; i < 4; ++i) shape.i32(0).u8(1).u8(0);
  for (int i = 0; i < 6; ++i) shape.i32(0x102030);
  convtest::ext(shape, 1.5);
  SaveDataFile(file, {kZar1FileKind, 0, "Wermit"}, [&](TStream& S) {
    WriteString(S, "TZar1RealsProbe");
    Bytes real;
    convtest::ext(real, 2.5);
    S.WriteBuffer(real.data.data(), 10);
    WriteInteger(S, 3);
    for (const char* name : {"TNastaveniStary", "TNastaveniJiny"}) {
      WriteString(S, name);
      WriteInteger(S, 4);
    }
    WriteString(S, "TNastaveniZar1_TvarKce");
    WriteInteger(S, static_cast<std::int32_t>(4 + shape.data.size()));
    S.WriteBuffer(shape.data.data(), static_cast<std::int64_t>(shape.data.size()));
  });
  ASSERT_TRUE(w.Form->LoadFromFile(file)) << log.Texts.front();
  auto* probe = dynamic_cast<TZar1RealsProbe*>(w.Form->GetDocument());
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->ReadWhileDoubles);
  EXPECT_EQ(probe->Value, 2.5);
  EXPECT_DOUBLE_EQ(w.Form->LayerTvarKce->Settings->TlCary, 1.5);
  EXPECT_EQ(w.Form->LayerTvarKce->Settings->BarvaRiruz, 0x102030);
  EXPECT_TRUE(RealsAreDoubles);
  w.Form->SetDocument(std::make_unique<TZar1Base>());
}

// --- Old data ------------------------------------------------------------------------------------

void SetConvertPath(const std::string& Folder) {
  velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
  reg.WriteString("QeloConvertPath", Folder);
}

// With our stand-in converter (it copies a hand-made converted file where its input says) the old
// anchors, soil below the bottom and given diagram become a new document named after the old file
// with ".qp1"; a count the entry cannot hold is refused without a crash; no temporary file stays.
TEST(Zar1Main, OldDataComeThroughTheConverterIntoANewDocument) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  // The converter folder goes into a registry of this test's own.
  velt::test::TScopedRegistryDir registry(root / "registry");
  const fs::path tmp = root / "tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  const fs::path folder = root / "konvertory";
  fs::create_directories(folder);
  SetConvertPath(folder.string() + "/");
  MessageLog log;
  {
    Window w;
    const fs::path old = root / "jama.qe7";
    std::ofstream(old) << "old";
    auto convert = [&](const wermittest::Entry35& Entry, const char* Name) {
      convtest::ConvertedFile file;
      file.count = 40;
      file.entry(2, wermittest::HeaderEntry(0, 0, 4)).entry(35, Entry.bytes());
      const std::string converted = file.write(root / Name);
      const fs::path script = folder / "WermitDos";
      std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                            << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
      fs::permissions(script, fs::perms::owner_all);
    };
    wermittest::Entry35 e;
    e.Anchors = {1.5, 3.0};
    e.Points = {{0, 0}, {2, 20}, {2, 30}, {2, 40}, {5, 40}};
    convert(e, "prevedeny.dat");
    w.Form->OpenAnyFile(old.string());
    ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
    EXPECT_EQ(w.Form->GetFileName(), (root / "jama.qp1").string());
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);
    TZar1Base& doc = w.Doc();
    EXPECT_TRUE(doc.GetGeometrie().Kotvena);
    const TQLKotvaList& anchors = doc.GetAktZar1Faze()->GetKotvy();
    ASSERT_EQ(anchors.GetCount(), 2);
    for (std::int32_t k = anchors.GetBaseIndex(); k <= anchors.GetLastIndex(); ++k) {
      const TQLKotva& a = *anchors.GetKotva(k);
      EXPECT_EQ(a.Delka, 5.0);
      EXPECT_EQ(a.VzdalMeziKotvami, 1.0);
      EXPECT_EQ(a.Sila, 100.0);
      EXPECT_EQ(a.Modul, 210000.0);
      EXPECT_EQ(a.Prumer, 10.0);
    }
    const TQLRadaBodu& body = doc.GetZadanyTlak().GetBody();
    ASSERT_EQ(body.GetCount(), 4);
    EXPECT_EQ(body.GetPoint(2).X, 2.0);
    EXPECT_EQ(body.GetPoint(3).X, 2.0);
    // The modes of an anchored wall with a given diagram.
    EXPECT_TRUE(w.Button(kModeKotvy)->isEnabled());
    EXPECT_FALSE(w.Button(kModeVoda)->isEnabled());

    // A point count beyond the entry's bytes: refused, the open document stays.
    TZar1Base* before = w.Form->GetDocument();
    e.PointCount = 1000000;
    convert(e, "vadny.dat");
    w.Form->OpenAnyFile(old.string());
    EXPECT_EQ(w.Form->GetDocument(), before);
    ASSERT_EQ(log.Texts.size(), 1u);
    // The refusal names the user's old file and the entry whose data were wrong, then the value.
    const std::string refused = "Import dat: Zkonvertovaný soubor nebyl správně otevřen.\rSoubor: " + old.string() +
                                "\rChybná data v položce 35 zkonvertovaného souboru.\r";
    EXPECT_EQ(log.Texts[0].rfind(refused, 0), 0u) << log.Texts[0];
    EXPECT_GT(log.Texts[0].size(), refused.size());
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);

    // A converted file with nothing of this program's (no soils, no surcharges, another
    // program's structure): the job in use stays as it was, and the user is told.
    convtest::ConvertedFile empty;
    empty.count = 40;
    empty.entry(2, wermittest::HeaderEntry(0, 0, 5));
    const std::string converted = empty.write(root / "prazdny.dat");
    std::ofstream(folder / "WermitDos") << "#!/bin/sh\nread source\nread target\ncp '" << converted
                                        << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
    log.Texts.clear();
    w.Form->OpenAnyFile(old.string());
    EXPECT_EQ(w.Form->GetDocument(), before);
    EXPECT_EQ(w.Doc().GetAktZar1Faze()->GetKotvy().GetCount(), 2);
    EXPECT_EQ(w.Form->GetFileName(), (root / "jama.qp1").string());
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Import dat: Zkonvertovaný soubor neobsahuje žádná data tohoto "
                                                  "programu. Úloha zůstává beze změny.\rSoubor: " +
                                                  old.string()});
    w.Doc().SetModified(false);
  }
  unsetenv("TMPDIR");
}

// No input ends the program: every field of every mode, an anchored wall with a given pressure and
// then an unanchored one, takes 1e90, -1e90, 0 and an empty text; the window stays and answers,
// and no failure of the program's own is shown on the way.
TEST(Zar1MainWindow, EveryFieldOfEveryModeTakesWildValuesAndTheWindowRunsOn) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.Anchor(2.0, true);
  int fed = 0, dialogs = 0;
  for (int round = 0; round < 2; ++round) {
    for (std::int32_t mode = 0; mode < w.Form->ModeCount(); ++mode) {
      if (!w.Button(mode)->isEnabled()) continue;
      w.Button(mode)->click();
      QApplication::processEvents();
      fed += velt::test::FeedEveryField(w.Form.get());
      dialogs += velt::test::FeedEveryDialog(w.Form->CurrentFrame());
    }
    w.Doc().GetGeometrie().Kotvena = false;
    w.Doc().InvalidateResults();
    w.Form->UpdateDataButtons();
  }
  EXPECT_GE(fed, 10);
  EXPECT_GE(dialogs, 3);
  for (const std::string& text : log.Texts) {
    EXPECT_EQ(text.find(kRangeErrorText), std::string::npos) << text;
    EXPECT_EQ(text.find("Neznámá chyba"), std::string::npos) << text;
    EXPECT_EQ(text.find("nternal"), std::string::npos) << text;
    EXPECT_EQ(text.find("nitřní chyba"), std::string::npos) << text;
  }
  ASSERT_TRUE(w.Form->isVisible());
  w.Button(kModeProfil)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
}

}  // namespace
