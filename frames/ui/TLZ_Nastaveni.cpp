#include "TLZ_Nastaveni.h"

#include "FClasses.h"
#include "KVSysUtils.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "TL_Base.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QRadioButton>

using namespace velt;

namespace {

constexpr const char* kUnit = "TLZ_Nastaveni";

// Clicking the caption beside a check box toggles the box, as a label bound to it would.
class TToggleOnClick final : public QObject {
 public:
  TToggleOnClick(QObject* Parent, std::function<void()> OnClick) : QObject(Parent), on_click_(std::move(OnClick)) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::MouseButtonRelease) on_click_();
    return QObject::eventFilter(Watched, Event);
  }

 private:
  std::function<void()> on_click_;
};

}  // namespace

TSubForm_Nastaveni::TSubForm_Nastaveni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_Nastaveni"));
  setWindowTitle(QString::fromUtf8("Nastavení"));
  setMinimumSize(637, 200);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);

  auto group = [](QWidget* Parent, const char* Name, const char* Caption, QRect R) {
    auto* g = new QGroupBox(QString::fromUtf8(Caption), Parent);
    g->setObjectName(QString::fromLatin1(Name));
    g->setGeometry(R);
    return g;
  };
  auto radio = [](QWidget* Parent, const char* Name, const char* Caption, int Top, int Width = 250) {
    auto* b = new QRadioButton(QString::fromUtf8(Caption), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(8, Top, Width, 19);
    return b;
  };
  auto check = [](QWidget* Parent, const char* Name, const char* Caption, int Top, int Width = 250) {
    auto* b = new QCheckBox(QString::fromUtf8(Caption), Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(8, Top, Width, 19);
    return b;
  };
  // A captioned float edit with its unit label; Left is where the edit starts.
  using S = TTLNastaveni;
  auto edit = [this](QWidget* Parent, const char* Name, const char* Caption, int Top, int Left,
                     const TEntryRange& Range, TIndexLabel*& Label, TIndexLabel** UnitLabel = nullptr) {
    Label = new TIndexLabel(Parent);
    Label->SetCaption(QString::fromUtf8(Caption));
    Label->setGeometry(8, Top + 3, Left - 10, 17);
    auto* e = new TFloatEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(Left, Top, 60, 21);
    e->AttrFormat()->SetPlaces(11);
    e->AttrFormat()->SetDecPlaces(2);
    auto* unit = new TIndexLabel(Parent);
    unit->SetCaption(QStringLiteral("[-]"));
    unit->setGeometry(Left + 64, Top + 3, 30, 17);
    QuantityEntry(e, ql_unit::kRatio2, {.UnitLabel = unit, .Range = FieldRange(Range)});
    e->SetInactiveAlign(iaRight);
    e->SetCapturedEnter(true);
    e->SetExitChecks(ecFormat | ecRange);
    e->OnChangedValue = [this](TCustomTextEdit*) { FE_Gama_FiChangedValue(); };
    if (UnitLabel) *UnitLabel = unit;
    return e;
  };

  GB_Vypocet = group(this, "GB_Vypocet", "Výpočet", QRect(4, 4, 290, 84));
  RB_MezniStavy = radio(GB_Vypocet, "RB_MezniStavy", "Redukce param. zemin podle Č&SN 73 0037", 18, 275);
  RB_Klasika = radio(GB_Vypocet, "RB_Klasika", "&Klasická teorie (bez redukce)", 40, 275);
  RB_Uzivatelsky = radio(GB_Vypocet, "RB_Uzivatelsky", "&Uživatelské součinitele výpočtu", 62, 275);
  RB_MezniStavy->setChecked(true);

  GB_UzivSoucinitele =
      group(this, "GB_UzivSoucinitele", "Součinitelé redukce parametrů zemin", QRect(300, 4, 333, 190));
  FE_Gama_Fi = edit(GB_UzivSoucinitele, "FE_Gama_Fi", "S. redukce úhlu vnitřního tření   \\Sg\\_\\Nm\\Sf\\N\\- :",
                    20, 230, S::kRedukceRange, IL_Gama_Fi);
  FE_Gama_c = edit(GB_UzivSoucinitele, "FE_Gama_c", "S. redukce soudržnosti              \\Sg\\N\\_mc\\N\\- :", 44,
                   230, S::kRedukceRange, IL_Gama_c);
  FE_Gama_ny = edit(GB_UzivSoucinitele, "FE_Gama_ny", "S. redukce Poissonova čísla        \\Sg\\_\\Nm\\Sn\\N\\- :",
                    68, 230, S::kRedukceRange, IL_Gama_ny);
  FE_Gama_Za = edit(GB_UzivSoucinitele, "FE_Gama_Za", "S. redukce obj. tíhy za konstr.    \\Sg\\_\\Nm\\Sg\\N\\- :",
                    92, 230, S::kRedukceRange, IL_Gama_Za);
  FE_Gama_Pred = edit(GB_UzivSoucinitele, "FE_Gama_Pred",
                      "S. redukce obj. tíhy před konstr. \\Sg\\_\\Nm\\Sg\\N\\- :", 116, 230, S::kRedukceRange, IL_Gama_Pred);
  CB_RedukovatTanFi = check(GB_UzivSoucinitele, "CB_RedukovatTanFi", "", 142, 18);
  IL_RedukovatTanFi = new TIndexLabel(GB_UzivSoucinitele);
  IL_RedukovatTanFi->SetCaption(
      QString::fromUtf8("Součinitel \\Sg\\_\\Nm\\Sf\\N\\- redukuje tangentu úhlu vnitřního tření \\Sf"));
  IL_RedukovatTanFi->setGeometry(28, 143, 300, 17);
  IL_RedukovatTanFi->installEventFilter(new TToggleOnClick(IL_RedukovatTanFi, [this] { IL_RedukovatTanFiClick(); }));

  GB_StupneBezpecnosti = group(this, "GB_StupneBezpecnosti", "Stupně bezpečnosti", QRect(4, 92, 290, 121));
  FE_StupBezpNaPosunuti = edit(GB_StupneBezpecnosti, "FE_StupBezpNaPosunuti", "Stupeň bezp. na posunutí   :", 20,
                               190, S::kStupenRange, IL_StupBezpNaPosunuti);
  FE_StupBezpNaPreklopeni = edit(GB_StupneBezpecnosti, "FE_StupBezpNaPreklopeni", "Stupeň bezp. na překlopení :",
                                 44, 190, S::kStupenRange, IL_StupBezpNaPreklopeni);
  FE_StupBezpNamahSite = edit(GB_StupneBezpecnosti, "FE_StupBezpNamahSite", "Stupeň bezp. namáh. sítě   :", 68,
                              190, S::kStupenSiteRange, IL_StupBezpNamahSite, &IL_U_StupBezpNamahSite);
  FE_SoucRedukceTreni = edit(GB_StupneBezpecnosti, "FE_SoucRedukceTreni",
                             "S. redukce tření mezi bloky          k\\_t\\- :", 92, 190, S::kKtRange,
                             IL_SoucRedukceTreni, &IL_U_SoucRedukceTreni);

  GB_ZemniKlin_RIvo = group(this, "GB_ZemniKlin_RIvo", "Nastavení výpočtu tlaku", QRect(4, 166, 290, 44));
  CB_ZemniKlin_RIvo = check(GB_ZemniKlin_RIvo, "CB_ZemniKlin_RIvo", "&Uvažovat vytvoření zemního klínu", 18, 270);
  GB_Premisteni_DUvu = group(this, "GB_Premisteni_DUvu", "Tlak působící na zeď", QRect(4, 166, 290, 64));
  RB_ZedSeMuzePremistit_DUvu =
      radio(GB_Premisteni_DUvu, "RB_ZedSeMuzePremistit_DUvu", "Zeď se &může přemístit (aktivní tlak)", 18, 270);
  RB_ZedSeNemuzePremistit_DUvu =
      radio(GB_Premisteni_DUvu, "RB_ZedSeNemuzePremistit_DUvu", "Zeď se &nemůže přemístit (tlak v klidu)", 40, 270);

  GB_NastaveniKP = group(this, "GB_NastaveniKP", "Nastavení výpočtu KP", QRect(4, 131, 290, 44));
  IL_PocetKP = new TIndexLabel(GB_NastaveniKP);
  IL_PocetKP->SetCaption(QString::fromUtf8("Počet dělení stěny na KP :"));
  IL_PocetKP->setGeometry(8, 21, 180, 17);
  IE_PocetKP = new TIntEdit(GB_NastaveniKP);
  IE_PocetKP->setObjectName(QStringLiteral("IE_PocetKP"));
  IE_PocetKP->setGeometry(190, 18, 60, 21);
  IntegerEntry(IE_PocetKP, FieldRange(S::kPocetDeleniRange), {.Places = 5});
  IE_PocetKP->SetInactiveAlign(iaRight);
  IE_PocetKP->SetCapturedEnter(true);
  IE_PocetKP->SetExitChecks(ecFormat | ecRange);
  IE_PocetKP->OnChangedValue = [this](TCustomTextEdit*) { FE_Gama_FiChangedValue(); };
  GB_NastaveniKP->hide();
  GB_MinimDimTlak = group(this, "GB_MinimDimTlak", "Výpočet aktivního tlaku", QRect(4, 93, 290, 36));
  CB_MInimDimTlak = check(GB_MinimDimTlak, "CB_MInimDimTlak", "Minimální dimenzační tlak", 14);
  GB_MinimDimTlak->hide();
  GB_KoefAktivaceDUD2 =
      group(this, "GB_KoefAktivaceDUD2", "Zpětné zatlačování konstrukce do zeminy", QRect(4, 176, 629, 44));
  FE_KoefAktivace = edit(GB_KoefAktivaceDUD2, "FE_KoefAktivace",
                         "Koef. regulující místo aktivace zemního odporu při zatlačování konstrukce w\\_p\\-:", 16,
                         500, S::kWpRange, IL_KoefAktivace, &IL_U_KoefAktivace);
  GB_KoefAktivaceDUD2->hide();

  for (QRadioButton* b : {RB_MezniStavy, RB_Klasika, RB_Uzivatelsky})
    connect(b, &QRadioButton::clicked, this, [this] { RB_MezniStavyClick(); });
  for (QCheckBox* b : {CB_RedukovatTanFi, CB_ZemniKlin_RIvo, CB_MInimDimTlak})
    connect(b, &QCheckBox::clicked, this, [this] { FE_Gama_FiChangedValue(); });
  for (QRadioButton* b : {RB_ZedSeMuzePremistit_DUvu, RB_ZedSeNemuzePremistit_DUvu})
    connect(b, &QRadioButton::clicked, this, [this] { FE_Gama_FiChangedValue(); });
}

bool TSubForm_Nastaveni::IsHome() const { return (GetAppCountry() & 0xFFFF) == TTLNastaveni::kCeskaZeme; }

void TSubForm_Nastaveni::Refresh() { SetDocument(Document); }

void TSubForm_Nastaveni::SetDocument(TQLBase* ADocument) {
  Document = dynamic_cast<TTLBase*>(ADocument);
  if (!Document) return;
  velt::ScopedFlag updatingGuard(Updating);
  Kind = Document->GetProgramKind();
  const TTLNastaveni& s = Document->GetNastaveni();
  switch (s.Metoda) {
    case TTLNastaveni::kMetodaCSN: RB_MezniStavy->setChecked(true); break;
    case TTLNastaveni::kMetodaKlasicka: RB_Klasika->setChecked(true); break;
    case TTLNastaveni::kMetodaUzivatel: RB_Uzivatelsky->setChecked(true); break;
    default: RaiseInternalError(kUnit, 1);
  }
  LoadControls(s);
  UpdateLayout();
  updatingGuard.Release();
  // The main window shows the frame right after binding it; the kind check belongs to showing.
  FormShow();
}

void TSubForm_Nastaveni::LoadControls(const TTLNastaveni& s) {
  const velt::ScopedFlag updatingGuard(Updating);
  // The factors the mode analyses with; those it does not use stay in the settings as they are.
  const TTLNastaveni::TFactors f = s.MethodFactors();
  FE_Gama_Fi->SetValue(f.Fi);
  FE_Gama_c->SetValue(f.C);
  FE_Gama_ny->SetValue(f.Ny);
  FE_Gama_Za->SetValue(f.GamaZa);
  FE_Gama_Pred->SetValue(f.GamaPred);
  CB_RedukovatTanFi->setChecked(f.RedukovatTanFi);
  CB_MInimDimTlak->setChecked(s.GetOption3());
  FE_StupBezpNaPosunuti->SetValue(s.FSPosunuti);
  FE_StupBezpNaPreklopeni->SetValue(s.FSPreklopeni);
  FE_StupBezpNamahSite->SetValue(s.FSSite);
  FE_SoucRedukceTreni->SetValue(s.Kt);
  IE_PocetKP->SetValue(s.PocetDeleni);
  FE_KoefAktivace->SetValue(s.Wp);
  if (Kind == 1 || Kind == 7) GB_StupneBezpecnosti->hide();
  if (Kind == 3 || Kind == 26) CB_ZemniKlin_RIvo->setChecked(s.GetOption1());
  if (Kind == 2 || Kind == 11) {
    RB_ZedSeMuzePremistit_DUvu->setChecked(s.DruhTlaku == TTLNastaveni::kAktivni);
    RB_ZedSeNemuzePremistit_DUvu->setChecked(s.DruhTlaku != TTLNastaveni::kAktivni);
  }
  if (Kind == 11) {
    GB_Vypocet->setTitle(QString::fromUtf8("Nastavení parametrů výpočtu posouzení"));
    GB_Premisteni_DUvu->setTitle(QString::fromUtf8("Výpočet provozních stavů"));
  }
}

std::int32_t TSubForm_Nastaveni::GetSelectedMode() const {
  if (RB_MezniStavy->isChecked()) return TTLNastaveni::kMetodaCSN;
  if (RB_Klasika->isChecked()) return TTLNastaveni::kMetodaKlasicka;
  if (RB_Uzivatelsky->isChecked()) return TTLNastaveni::kMetodaUzivatel;
  RaiseInternalError(kUnit, 2);
}

void TSubForm_Nastaveni::ApplyModeFactors() {
  if (!Document) return;
  // The user's mode analyses with the user's factors. The other two take their own, which become
  // the effective factors: a job never holds factors its mode does not use (on opening such a job
  // forgets its results, TTLNastaveni::TakeTheModesOwnFactors). The user's factors and the tangent
  // switch stay as the user left them for the user's mode.
  TTLNastaveni& s = Document->GetNastaveni();
  if (GetSelectedMode() != TTLNastaveni::kMetodaUzivatel) {
    s.SetMethod(GetSelectedMode());
    return;
  }
  s.GamaMFi = s.UzivGamaMFi, s.GamaMC = s.UzivGamaMC, s.GamaMNy = s.UzivGamaMNy;
  s.GamaMGamaZa = s.UzivGamaMGamaZa, s.GamaMGamaPred = s.UzivGamaMGamaPred;
}

void TSubForm_Nastaveni::StoreControls() {
  if (!Document) return;
  TTLNastaveni& s = Document->GetNastaveni();
  s.Metoda = GetSelectedMode();
  if (s.Metoda == TTLNastaveni::kMetodaUzivatel) {
    s.SetOption5(CB_RedukovatTanFi->isChecked());
    s.UzivGamaMFi = FE_Gama_Fi->Value();
    s.UzivGamaMC = FE_Gama_c->Value();
    s.UzivGamaMNy = FE_Gama_ny->Value();
    s.UzivGamaMGamaZa = FE_Gama_Za->Value();
    s.UzivGamaMGamaPred = FE_Gama_Pred->Value();
  }
  s.FSPosunuti = FE_StupBezpNaPosunuti->Value();
  s.FSPreklopeni = FE_StupBezpNaPreklopeni->Value();
  s.FSSite = FE_StupBezpNamahSite->Value();
  s.SetOption3(CB_MInimDimTlak->isChecked());
  s.Wp = FE_KoefAktivace->Value();
  s.PocetDeleni = IE_PocetKP->Value();
  if (Kind == 3 || Kind == 15 || Kind == 26) {
    s.SetOption1(CB_ZemniKlin_RIvo->isChecked());
    s.Kt = FE_SoucRedukceTreni->Value();
  }
  if (Kind == 2 || Kind == 11)
    s.DruhTlaku = RB_ZedSeMuzePremistit_DUvu->isChecked() ? TTLNastaveni::kAktivni : TTLNastaveni::kKlidovy;
  ApplyModeFactors();
  Document->DataChanged();
}

void TSubForm_Nastaveni::UpdateLayout() {
  const bool home = IsHome();
  if (!home) {
    RB_MezniStavy->hide();
    RB_Uzivatelsky->setText(QString::fromUtf8("Mezní stavy"));
    RB_Klasika->move(RB_Klasika->x(), 28);
    RB_Uzivatelsky->move(RB_Uzivatelsky->x(), 52);
  }
  GB_UzivSoucinitele->setEnabled(!RB_MezniStavy->isChecked() && !RB_Klasika->isChecked());
  GB_StupneBezpecnosti->setEnabled(RB_Klasika->isChecked());
  if (Kind == 8) {
    GB_NastaveniKP->move(4, 131);
    GB_MinimDimTlak->move(4, 93);
    GB_KoefAktivaceDUD2->move(GB_KoefAktivaceDUD2->x(), 176);
    GB_KoefAktivaceDUD2->setVisible(home);
    ShowControls({GB_NastaveniKP, IL_PocetKP, IE_PocetKP, GB_MinimDimTlak, CB_MInimDimTlak});
    HideControls({GB_StupneBezpecnosti, IL_SoucRedukceTreni, FE_SoucRedukceTreni, IL_U_SoucRedukceTreni});
  }
  if (Kind != 8 && Kind != 15) {
    HideControls({IL_StupBezpNamahSite, FE_StupBezpNamahSite, IL_U_StupBezpNamahSite, IL_SoucRedukceTreni,
                  FE_SoucRedukceTreni, IL_U_SoucRedukceTreni});
    GB_StupneBezpecnosti->resize(GB_StupneBezpecnosti->width(), 73);
    GB_UzivSoucinitele->resize(GB_UzivSoucinitele->width(), 166);
  }
  GB_ZemniKlin_RIvo->setVisible(Kind == 3 || Kind == 26);
  GB_Premisteni_DUvu->setVisible(Kind == 2 || Kind == 11);
  GB_ZemniKlin_RIvo->move(GB_ZemniKlin_RIvo->x(), 166);
  GB_Premisteni_DUvu->move(GB_Premisteni_DUvu->x(), 166);
}

void TSubForm_Nastaveni::FormShow() {
  const velt::ScopedFlag updatingGuard(Updating);
  switch (Kind) {
    case 1: case 2: case 3: case 7: case 8: case 10: case 11: case 15: case 26: break;
    default: RaiseInternalError(kUnit, 3);
  }
}

void TSubForm_Nastaveni::RB_MezniStavyClick() {
  if (Updating || !Document) return;
  Document->GetNastaveni().Metoda = GetSelectedMode();
  // The user's choice of the user's mode takes the user's factors; a look at the frame writes none.
  ApplyModeFactors();
  UpdateLayout();
  LoadControls(Document->GetNastaveni());
  Document->DataChanged();
}

void TSubForm_Nastaveni::FE_Gama_FiChangedValue() {
  if (Updating) return;
  StoreControls();
}

void TSubForm_Nastaveni::IL_RedukovatTanFiClick() {
  if (!CB_RedukovatTanFi->isEnabled()) return;
  CB_RedukovatTanFi->click();
}
