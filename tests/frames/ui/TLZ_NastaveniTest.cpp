// The analysis-settings frame: the modes and their factors, the groups per program kind and per
// country, refused values, and the document told after every change.
#include "TLZ_Nastaveni.h"

#include "FClasses.h"
#include "KVSysUtils.h"
#include "RCEdits.h"
#include "RtlStreams.h"
#include "WallStage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QRadioButton>

using namespace velt;

namespace {

// The program kind is the constructor argument and can be changed afterwards through the public
// field, so one class serves for walls, an abutment and an unknown kind alike.
class TKindDocument : public walltest::TWallDocument {
 public:
  explicit TKindDocument(std::int32_t AKind) : Kind(AKind) {}
  std::int32_t GetProgramKind() const override { return Kind; }
  std::int32_t Kind;
};

// Sets the application's country for one scope. The old code is read in the initialiser list,
// before the body overwrites it, and the destructor puts it back, so no test leaves its country to
// the next. Declare it before the frame, which then lives wholly under that country.
struct Country {
  explicit Country(std::int32_t Code) : old(GetAppCountry()) { SetAppCountry(Code); }
  ~Country() { SetAppCountry(old); }
  std::int32_t old;
};

// A document and the frame attached to it. The document is declared first, so it is destroyed last
// and outlives the frame that was given its address.
struct Settings {
  TKindDocument doc;
  TSubForm_Nastaveni frame;
  explicit Settings(std::int32_t Kind, std::int32_t Mode = TTLNastaveni::kMetodaUzivatel) : doc(Kind) {
    TTLNastaveni& s = doc.GetNastaveni();
    // Five different values, so that an edit bound to the wrong factor shows up in the comparison
    // with Shown().
    s.UzivGamaMFi = 1.2, s.UzivGamaMC = 1.3, s.UzivGamaMNy = 1.5, s.UzivGamaMGamaZa = 1.1, s.UzivGamaMGamaPred = 1.05;
    // Called before the effective factors are assigned, so that the values below stand whatever
    // the call does to them.
    s.SetMethod(Mode);
    // As the frame leaves them in mode 2: the effective factors are the user's.
    s.GamaMFi = 1.2, s.GamaMC = 1.3, s.GamaMNy = 1.5, s.GamaMGamaZa = 1.1, s.GamaMGamaPred = 1.05;
    s.SetOption5(true);
    // Cleared after the setup: a modified flag found later comes from the frame, not from these
    // assignments.
    doc.SetModified(false);
    frame.SetDocument(&doc);
  }
  TTLNastaveni& S() { return doc.GetNastaveni(); }
  // Expected lists must keep this order: Fi, c, ny, Za, Pred. The vectors are compared exactly,
  // without a tolerance.
  std::vector<double> Shown() const {
    return {frame.FE_Gama_Fi->Value(), frame.FE_Gama_c->Value(), frame.FE_Gama_ny->Value(), frame.FE_Gama_Za->Value(),
            frame.FE_Gama_Pred->Value()};
  }
};

// Typing a text into an edit and leaving it, as the user does.
void Type(TCustomTextEdit* Edit, const char* Text) {
  // sendEvent delivers directly, so the edit needs no shown or active window, and its handlers for
  // entering and leaving have run by the time Type returns.
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(Edit, &in);
  Edit->setText(QString::fromUtf8(Text));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(Edit, &out);
}

// Gives the message of the EVeltException thrown by F, or an empty text if nothing was thrown,
// which then fails the comparison with the expected message. Exceptions of other types pass
// through to the test runner.
std::string InternalErrorOf(const std::function<void()>& F) {
  try {
    F();
  } catch (const EVeltException& e) {
    return e.what();
  }
  return {};
}

}  // namespace

TEST(AnalysisSettingsFrame, TheStandardReductionIsOfferedOnlyAtHome) {
  {
    Country home(2852);
    Settings f(3);
    EXPECT_FALSE(f.frame.RB_MezniStavy->isHidden());
    EXPECT_EQ(f.frame.RB_Uzivatelsky->text().toStdString(), "&Uživatelské součinitele výpočtu");
  }
  {
    Country abroad(49);
    Settings f(3);
    EXPECT_TRUE(f.frame.RB_MezniStavy->isHidden());
    EXPECT_EQ(f.frame.RB_Uzivatelsky->text().toStdString(), "Mezní stavy");
    EXPECT_EQ(f.frame.RB_Klasika->y(), 28);
    EXPECT_EQ(f.frame.RB_Uzivatelsky->y(), 52);
    // Only the caption differs abroad: the button still stands for mode 2, which Settings selects
    // by default.
    EXPECT_TRUE(f.frame.RB_Uzivatelsky->isChecked());
  }
}

// The clicks build on one another: user's factors, standard's reduction, classical theory and
// back. Getting 1.2, 1.3, 1.5, 1.1 and 1.05 again at the end proves that neither mode between
// overwrote them.
TEST(AnalysisSettingsFrame, ModesShowTheirFactorsAndKeepTheUsersApart) {
  Country home(2852);
  Settings f(3);
  EXPECT_EQ(f.Shown(), (std::vector<double>{1.2, 1.3, 1.5, 1.1, 1.05}));
  EXPECT_TRUE(f.frame.GB_UzivSoucinitele->isEnabled());
  EXPECT_FALSE(f.frame.GB_StupneBezpecnosti->isEnabled());

  f.frame.RB_MezniStavy->click();
  EXPECT_EQ(f.S().Metoda, 0);
  EXPECT_EQ(f.Shown(), (std::vector<double>{1.1, 1.4, 0.9, 1.0, 1.0}));
  EXPECT_FALSE(f.frame.FE_Gama_Fi->isEnabled());
  // The box shows what the mode uses, not what is stored: it is unchecked here while option 5
  // stays on.
  EXPECT_FALSE(f.frame.CB_RedukovatTanFi->isChecked());
  EXPECT_TRUE(f.doc.GetModified());
  // The standard's reduction analyses with its own factors, which become the effective ones; the
  // user's factors and the tangent switch, which it does not use, stay as they were.
  EXPECT_FALSE(f.S().MethodFactors().RedukovatTanFi);
  EXPECT_DOUBLE_EQ(f.S().MethodFactors().Fi, 1.1);
  EXPECT_TRUE(f.S().GetOption5());
  EXPECT_DOUBLE_EQ(f.S().GamaMFi, 1.1);
  EXPECT_DOUBLE_EQ(f.S().UzivGamaMFi, 1.2);
  // Expected false straight after the click, when the effective factors already are the mode's
  // own.
  EXPECT_FALSE(f.S().TakeTheModesOwnFactors());

  f.frame.RB_Klasika->click();
  EXPECT_EQ(f.Shown(), (std::vector<double>{1, 1, 1, 1, 1}));
  EXPECT_TRUE(f.frame.GB_StupneBezpecnosti->isEnabled());
  EXPECT_FALSE(f.frame.GB_UzivSoucinitele->isEnabled());

  f.frame.RB_Uzivatelsky->click();
  EXPECT_EQ(f.S().Metoda, 2);
  EXPECT_EQ(f.Shown(), (std::vector<double>{1.2, 1.3, 1.5, 1.1, 1.05}));
  EXPECT_DOUBLE_EQ(f.S().GamaMNy, 1.5);
  EXPECT_TRUE(f.frame.FE_Gama_Fi->isEnabled());
}

// A look at the frame writes nothing into the settings: a job of the classical theory or of the
// standard's reduction whose effective factors and tangent switch are the user's (1.2, 1.3, 1.5,
// on) shows the mode's own greyed and keeps its own, and so saves the same bytes.
TEST(AnalysisSettingsFrame, ALookKeepsTheFactorsTheModeDoesNotUse) {
  Country home(2852);
  for (std::int32_t mode : {TTLNastaveni::kMetodaCSN, TTLNastaveni::kMetodaKlasicka}) {
    SCOPED_TRACE(mode);
    TKindDocument doc(8);
    TTLNastaveni& s = doc.GetNastaveni();
    // The field is written directly, without SetMethod, so the job holds a mode together with
    // effective factors that are not that mode's.
    s.Metoda = mode;
    s.GamaMFi = 1.2, s.GamaMC = 1.3, s.GamaMNy = 1.5;
    s.SetOption5(true);
    doc.SetModified(false);
    // Taken before the frame sees the document, as the state to compare with at the end.
    const std::unique_ptr<TVeltObject> before = s.Clone(0);
    TSubForm_Nastaveni frame;
    frame.SetDocument(&doc);
    frame.Refresh();
    EXPECT_FALSE(doc.GetModified());
    EXPECT_DOUBLE_EQ(s.GamaMFi, 1.2);
    EXPECT_DOUBLE_EQ(s.GamaMC, 1.3);
    EXPECT_DOUBLE_EQ(s.GamaMNy, 1.5);
    EXPECT_TRUE(s.GetOption5());
    // Both differ from the stored 1.2, so a frame showing the stored factor would fail in either
    // mode.
    const double own = mode == TTLNastaveni::kMetodaCSN ? 1.1 : 1.0;
    EXPECT_DOUBLE_EQ(frame.FE_Gama_Fi->Value(), own);
    EXPECT_FALSE(frame.FE_Gama_Fi->isEnabled());
    EXPECT_FALSE(frame.CB_RedukovatTanFi->isChecked());
    TMemoryStream a, b;
    before->Store(a, 0);
    s.Store(b, 0);
    // The whole stored objects are compared, which also covers fields not checked above. The sizes
    // are passed because the bytes may contain zeros.
    EXPECT_EQ(std::string(static_cast<const char*>(a.Memory()), a.GetSize()),
              std::string(static_cast<const char*>(b.Memory()), b.GetSize()));
  }
}

TEST(AnalysisSettingsFrame, AFactorOutOfRangeIsRefusedAndAValidOneStored) {
  Country home(2852);
  Settings f(3);
  Type(f.frame.FE_Gama_Fi, "0.4");
  EXPECT_DOUBLE_EQ(f.S().UzivGamaMFi, 1.2);
  EXPECT_DOUBLE_EQ(f.S().GamaMFi, 1.2);
  EXPECT_FALSE(f.doc.GetModified());

  Type(f.frame.FE_Gama_Fi, "1.25");
  // In mode 2 the user's factor is also the effective one, so a valid entry must reach both
  // fields.
  EXPECT_DOUBLE_EQ(f.S().UzivGamaMFi, 1.25);
  EXPECT_DOUBLE_EQ(f.S().GamaMFi, 1.25);
  EXPECT_TRUE(f.doc.GetModified());
}

TEST(AnalysisSettingsFrame, GroupsFollowTheProgramKind) {
  struct Case {
    std::int32_t kind, country;
    bool safety, mesh, friction, wedge, movement, fe, minimum, activation;
  };
  // The two rows of kind 8 differ only in the country, and only the last group, activation,
  // follows it.
  const Case cases[] = {
      {1, 2852, false, false, false, false, false, false, false, false},
      {7, 2852, false, false, false, false, false, false, false, false},
      {2, 2852, true, false, false, false, true, false, false, false},
      {3, 2852, true, false, false, true, false, false, false, false},
      {8, 2852, false, false, false, false, false, true, true, true},
      {8, 49, false, false, false, false, false, true, true, false},
      {10, 2852, true, false, false, false, false, false, false, false},
      {11, 2852, true, false, false, false, true, false, false, false},
      {15, 2852, true, true, true, false, false, false, false, false},
      {26, 2852, true, false, false, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " country " << c.country);
    Country country(c.country);
    Settings f(c.kind);
    TSubForm_Nastaveni& w = f.frame;
    // isHidden() is asked rather than isVisible(): the frame is never shown here, so isVisible()
    // would be false for every group.
    EXPECT_EQ(!w.GB_StupneBezpecnosti->isHidden(), c.safety);
    if (c.safety) {
      EXPECT_EQ(!w.FE_StupBezpNamahSite->isHidden(), c.mesh);
      EXPECT_EQ(!w.FE_SoucRedukceTreni->isHidden(), c.friction);
    }
    EXPECT_EQ(!w.GB_ZemniKlin_RIvo->isHidden(), c.wedge);
    EXPECT_EQ(!w.GB_Premisteni_DUvu->isHidden(), c.movement);
    EXPECT_EQ(!w.GB_NastaveniKP->isHidden(), c.fe);
    EXPECT_EQ(!w.GB_MinimDimTlak->isHidden(), c.minimum);
    EXPECT_EQ(!w.GB_KoefAktivaceDUD2->isHidden(), c.activation);
    EXPECT_EQ(w.GB_Vypocet->title().toStdString(),
              c.kind == 11 ? "Nastavení parametrů výpočtu posouzení" : "Výpočet");
  }
}

TEST(AnalysisSettingsFrame, OnlyTheWallsWithMovementStoreIt) {
  Country home(2852);
  Settings abutment(11);
  abutment.frame.RB_ZedSeNemuzePremistit_DUvu->click();
  EXPECT_EQ(abutment.S().DruhTlaku, TTLNastaveni::kKlidovy);
  EXPECT_TRUE(abutment.doc.GetModified());

  Settings gravity(3);
  // Set after the frame was attached, so the click on the wedge box below would betray a frame
  // that also writes the kind of pressure for a wall without the movement group.
  gravity.S().DruhTlaku = TTLNastaveni::kPasivni;
  gravity.frame.CB_ZemniKlin_RIvo->click();
  EXPECT_EQ(gravity.S().DruhTlaku, TTLNastaveni::kPasivni);
  // Compared with the box itself, so the check holds whichever state the click started from.
  EXPECT_EQ(gravity.S().GetOption1(), gravity.frame.CB_ZemniKlin_RIvo->isChecked());
}

TEST(AnalysisSettingsFrame, UnknownModesAndKindsAreInternalErrors) {
  Country home(2852);
  TKindDocument doc(4);
  TSubForm_Nastaveni frame;
  EXPECT_EQ(InternalErrorOf([&] { frame.SetDocument(&doc); }), "Interní chyba: TLZ_Nastaveni (3)");
  TKindDocument wall(3);
  // Kind 3 is a known one, so the second error can come only from the mode. The same frame is used
  // again after its first SetDocument threw.
  wall.GetNastaveni().Metoda = 5;
  EXPECT_EQ(InternalErrorOf([&] { frame.SetDocument(&wall); }), "Interní chyba: TLZ_Nastaveni (1)");
}
