#include "DUvuZ_Dimenzace.h"

#include "ComUtils.h"
#include "DUvu_Base.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"

#include <QGroupBox>
#include <QLabel>

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

QString Area(double Value) { return QString("%1").arg(Value, 7, 'f', 1); }

// The small length of the quantity objects, in millimetres with one decimal: a cover, a bar's
// diameter.
constexpr int kSmallLength = 7;

}  // namespace

TSubForm_Vypocet_DUvu_Dimenzace::TSubForm_Vypocet_DUvu_Dimenzace(QWidget* Parent) : TSubForm_WallDimenzace(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vypocet_DUvu_Dimenzace"));
  setMinimumHeight(240);
  resize(650, 240);
  LA_Verdikt1_1->setText(Q("OHYB:"));
  LA_Verdikt2_1->setText(Q("KONSTR. ZÁSADY:"));
  PN_Data->setGeometry(0, 146, 310, 94);
  GB_Data = new QGroupBox(Q("Data pro dimenzaci"), PN_Data);
  GB_Data->setGeometry(0, 0, 310, 92);
  auto edit = [this](const char* Name, const char* Caption, const char* Unit, int X, int Y, int Quantity,
                     const velt::TEntryRange& Range, int Decimals) {
    auto* label = new QLabel(Q(Caption), GB_Data);
    label->setGeometry(X, Y + 2, 76, 17);
    auto* e = new TFloatEdit(GB_Data);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(X + 76, Y, 50, 21);
    auto* unit = new QLabel(Q(Unit), GB_Data);
    unit->setGeometry(X + 128, Y + 2, 28, 17);
    velt::QuantityEntry(e, Quantity, {.UnitLabel = unit, .Places = 11, .DecPlaces = Decimals, .Range = velt::FieldRange(Range)});
    e->SetCapturedEnter(true);
    e->OnChangedValue = [this](TCustomTextEdit*) { PlaceChanged(); };
    return e;
  };
  FE_Kryti = edit("FE_Kryti", "Krytí :", "[mm]", 4, 16, kSmallLength, kKrytiRange, 1);
  FE_SirkaPrur = edit("FE_SirkaPrur", "Šířka průř. :", "[m]", 156, 16, velt::ql_unit::kMainLength, TUZedDimenzace::kSirkaPrurRange, 2);
  FE_ProfVyzt = edit("FE_ProfVyzt", "Profil vlož. :", "[mm]", 156, 40, kSmallLength, kProfilVyztuzeRange, 1);
  auto* count = new QLabel(Q("Počet vlož. :"), GB_Data);
  count->setGeometry(4, 42, 76, 17);
  IE_PocetVlozek = new TIntEdit(GB_Data);
  IE_PocetVlozek->setObjectName(QStringLiteral("IE_PocetVlozek"));
  IE_PocetVlozek->setGeometry(80, 40, 50, 21);
  BarCountEntry(IE_PocetVlozek);
  IE_PocetVlozek->OnChangedValue = [this](TCustomTextEdit*) { PlaceChanged(); };
  auto* nutna = new QLabel(Q("Nutná plocha výztuže  : "), GB_Data);
  nutna->setGeometry(4, 64, 140, 13);
  LA_NutnaPlocha_2 = new QLabel(GB_Data);
  LA_NutnaPlocha_2->setObjectName(QStringLiteral("LA_NutnaPlocha_2"));
  LA_NutnaPlocha_2->setGeometry(144, 64, 90, 13);
  auto* zadana = new QLabel(Q("Zadaná plocha výztuže : "), GB_Data);
  zadana->setGeometry(4, 77, 140, 13);
  LA_ZadanaPlocha_2 = new QLabel(GB_Data);
  LA_ZadanaPlocha_2->setObjectName(QStringLiteral("LA_ZadanaPlocha_2"));
  LA_ZadanaPlocha_2->setGeometry(144, 77, 90, 13);
}

TTLDimenzace* TSubForm_Vypocet_DUvu_Dimenzace::NewRecord() const { return new TUZedDimenzace; }

TTLDimenzace* TSubForm_Vypocet_DUvu_Dimenzace::CopyRecord(const TTLDimenzace& Record) const {
  return static_cast<const TUZedDimenzace&>(Record).CloneRecord().release();
}

std::int32_t& TSubForm_Vypocet_DUvu_Dimenzace::Misto(TTLDimenzace& Record) const {
  return static_cast<TUZedDimenzace&>(Record).Misto;
}

double& TSubForm_Vypocet_DUvu_Dimenzace::Hloubka(TTLDimenzace& Record) const {
  return static_cast<TUZedDimenzace&>(Record).Hloubka;
}

TFloatList& TSubForm_Vypocet_DUvu_Dimenzace::Koeficienty(TTLDimenzace& Record) const {
  return static_cast<TUZedDimenzace&>(Record).GetKoeficienty();
}

void TSubForm_Vypocet_DUvu_Dimenzace::Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) {
  if (auto* stage = dynamic_cast<TUZedFaze*>(Stage())) stage->CheckSection(Number, Viewer, nullptr);
}

void TSubForm_Vypocet_DUvu_Dimenzace::ShowVerdicts(TTLDimenzace* Record) {
  auto* r = static_cast<TUZedDimenzace*>(Record);
  if (!r) {
    LA_NutnaPlocha_2->clear();
    LA_ZadanaPlocha_2->clear();
    return;
  }
  velt::ShowVerdict(r->VyhovujeOhyb, LA_Verdikt1_2, LA_Verdikt1_3, r->VyuzitiOhyb);
  velt::ShowVerdict(r->VyhovujeZasady, LA_Verdikt2_2, LA_Verdikt2_3, r->VyuzitiZasady);
  LA_NutnaPlocha_2->setText(Area(r->NutnaPlocha) + Q(" [mm²]"));
  LA_ZadanaPlocha_2->setText(Area(r->ZadanaPlocha) + Q(" [mm²]"));
}

void TSubForm_Vypocet_DUvu_Dimenzace::ShowInputs(TTLDimenzace* Record) {
  auto* r = static_cast<TUZedDimenzace*>(Record);
  FE_Kryti->SetValue(r ? r->Kryti : UnsetDouble());
  FE_SirkaPrur->SetValue(r ? r->SirkaPrur : UnsetDouble());
  FE_ProfVyzt->SetValue(r ? r->ProfVyzt : UnsetDouble());
  if (r) IE_PocetVlozek->SetValue(r->PocetVlozek);
  else IE_PocetVlozek->clear();
}

void TSubForm_Vypocet_DUvu_Dimenzace::StoreOwnInputs(TTLDimenzace& Record) {
  auto& r = static_cast<TUZedDimenzace&>(Record);
  r.Kryti = FE_Kryti->Value();
  r.SirkaPrur = FE_SirkaPrur->Value();
  r.ProfVyzt = FE_ProfVyzt->Value();
  r.PocetVlozek = IE_PocetVlozek->Value();
}
