/*
 * Fills in the inherited design frame for the cantilever wall: it builds the box of reinforcement
 * inputs and areas, and gives access to records that are passed around as TTLDimenzace. Inputs go
 * from the fields into the record through StoreOwnInputs, Check has the stage compute the results,
 * and ShowVerdicts and ShowInputs bring a record back to the screen. The casts to TUZedDimenzace
 * rest on NewRecord and CopyRecord making that class.
 */
#include "DUvuZ_Dimenzace.h"

#include "ComUtils.h"
#include "DUvu_Base.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Right-aligned to seven characters with one decimal: 1570.8 gets one leading space, and a longer
// number is not cut.
QString Area(double Value) { return QString("%1").arg(Value, 7, 'f', 1); }

// The small length of the quantity objects, in millimetres with one decimal: a cover, a bar's
// diameter.
constexpr int kSmallLength = 7;

}  // namespace

TSubForm_Vypocet_DUvu_Dimenzace::TSubForm_Vypocet_DUvu_Dimenzace(QWidget* Parent) : TSubForm_WallDimenzace(Parent) {
  setObjectName(QStringLiteral("TSubForm_Vypocet_DUvu_Dimenzace"));
  LA_Verdikt1_1->setText(Q("OHYB:"));
  LA_Verdikt2_1->setText(Q("KONSTR. ZÁSADY:"));
  // The data stand in a grid that takes the widths its captions need in the font shown: the two
  // columns of fields, then the two areas.
  GB_Data = new QGroupBox(Q("Data pro dimenzaci"), PN_Data);
  auto* grid = new QGridLayout(GB_Data);
  grid->setContentsMargins(4, 2, 4, 4);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  // A field takes three grid columns, caption, edit and unit, which is why the two groups start at
  // columns 0 and 3.
  auto field = [this, grid](QWidget* Edit, const char* Caption, QLabel* Unit, int Row, int Column) {
    grid->addWidget(new QLabel(Q(Caption), GB_Data), Row, Column);
    Edit->setFixedSize(50, 21);
    grid->addWidget(Edit, Row, Column + 1);
    grid->addWidget(Unit, Row, Column + 2);
  };
  auto edit = [this, &field](const char* Name, const char* Caption, const char* Unit, int Row, int Column,
                             int Quantity, const velt::TEntryRange& Range, int Decimals) {
    auto* e = new TFloatEdit(GB_Data);
    e->setObjectName(QString::fromLatin1(Name));
    auto* unit = new QLabel(Q(Unit), GB_Data);
    // The ranges are the constants that the record's Load tests, so the limits of entry and of
    // reading a saved job change together.
    velt::QuantityEntry(e, Quantity, {.UnitLabel = unit, .Places = 11, .DecPlaces = Decimals, .Range = velt::FieldRange(Range)});
    e->SetCapturedEnter(true);
    // Captures only this: the handler outlives the constructor, and with it the local lambdas and
    // the grid pointer.
    e->OnChangedValue = [this](TCustomTextEdit*) { PlaceChanged(); };
    field(e, Caption, unit, Row, Column);
    return e;
  };
  FE_Kryti = edit("FE_Kryti", "Krytí :", "[mm]", 0, 0, kSmallLength, kKrytiRange, 1);
  FE_SirkaPrur = edit("FE_SirkaPrur", "Šířka průř. :", "[m]", 0, 3, velt::ql_unit::kMainLength, TUZedDimenzace::kSirkaPrurRange, 2);
  IE_PocetVlozek = new TIntEdit(GB_Data);
  IE_PocetVlozek->setObjectName(QStringLiteral("IE_PocetVlozek"));
  BarCountEntry(IE_PocetVlozek);
  IE_PocetVlozek->OnChangedValue = [this](TCustomTextEdit*) { PlaceChanged(); };
  field(IE_PocetVlozek, "Počet vlož. :", new QLabel(QStringLiteral("[-]"), GB_Data), 1, 0);
  FE_ProfVyzt = edit("FE_ProfVyzt", "Profil vlož. :", "[mm]", 1, 3, kSmallLength, kProfilVyztuzeRange, 1);
  auto area = [this, grid](const char* Caption, int Row) {
    grid->addWidget(new QLabel(Q(Caption), GB_Data), Row, 0, 1, 3);
    auto* value = new QLabel(GB_Data);
    grid->addWidget(value, Row, 3, 1, 3);
    return value;
  };
  LA_NutnaPlocha_2 = area("Nutná plocha výztuže  : ", 2);
  LA_NutnaPlocha_2->setObjectName(QStringLiteral("LA_NutnaPlocha_2"));
  LA_ZadanaPlocha_2 = area("Zadaná plocha výztuže : ", 3);
  LA_ZadanaPlocha_2->setObjectName(QStringLiteral("LA_ZadanaPlocha_2"));
  // Room for the widest area a check gives.
  LA_NutnaPlocha_2->setMinimumWidth(LA_NutnaPlocha_2->fontMetrics().horizontalAdvance(Area(99999999.9) + Q(" [mm²]")));
  // Taken only after all the fields are in the grid and the area label has its minimum width; an
  // earlier hint would leave the panel too small.
  const QSize data = GB_Data->sizeHint();
  PanelWidth = std::max(310, data.width());
  PN_Data->setGeometry(0, 146, PanelWidth, data.height());
  GB_Data->setGeometry(0, 0, PanelWidth, data.height());
  // The frame is as high as its data need, and never lower than 240.
  setMinimumHeight(std::max(240, 34 + 146 + data.height()));
  // Comes after PanelWidth is set, because resizeEvent lays the frame out from it. Data 120 high
  // would give 34 + 146 + 120 = 300, above the floor of 240.
  resize(650, minimumHeight());
}

void TSubForm_Vypocet_DUvu_Dimenzace::resizeEvent(QResizeEvent* Event) {
  TSubForm_WallDimenzace::resizeEvent(Event);
  // The panel of the place, the verdicts and the data as wide as the data need.
  PN_2->setGeometry(width() - PanelWidth, 34, PanelWidth, height() - 34);
  // The forces get what the panel leaves: 650 - 310 = 340 at the starting width with the narrowest
  // panel. A frame narrower than the panel gives 0 instead of a negative width.
  CG_SpocteneSily->setGeometry(0, 34, std::max(0, width() - PanelWidth), height() - 34);
}

TTLDimenzace* TSubForm_Vypocet_DUvu_Dimenzace::NewRecord() const { return new TUZedDimenzace; }

TTLDimenzace* TSubForm_Vypocet_DUvu_Dimenzace::CopyRecord(const TTLDimenzace& Record) const {
  // The copy leaves its unique_ptr here, so whoever receives the raw pointer owns it.
  return static_cast<const TUZedDimenzace&>(Record).CloneRecord().release();
}

std::int32_t& TSubForm_Vypocet_DUvu_Dimenzace::Misto(TTLDimenzace& Record) const {
  // A reference into the record itself, so the caller can read and write the place through it, for
  // as long as the record lives.
  return static_cast<TUZedDimenzace&>(Record).Misto;
}

double& TSubForm_Vypocet_DUvu_Dimenzace::Hloubka(TTLDimenzace& Record) const {
  return static_cast<TUZedDimenzace&>(Record).Hloubka;
}

TFloatList& TSubForm_Vypocet_DUvu_Dimenzace::Koeficienty(TTLDimenzace& Record) const {
  return static_cast<TUZedDimenzace&>(Record).GetKoeficienty();
}

void TSubForm_Vypocet_DUvu_Dimenzace::Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) {
  // With no stage, or one of another class, the cast gives null and the record's results stay as
  // they were. The null output means that only the viewer receives the result block.
  if (auto* stage = dynamic_cast<TUZedFaze*>(Stage())) stage->CheckSection(Number, Viewer, nullptr);
}

void TSubForm_Vypocet_DUvu_Dimenzace::ShowVerdicts(TTLDimenzace* Record) {
  auto* r = static_cast<TUZedDimenzace*>(Record);
  if (!r) {
    // Without a record the areas are emptied, so that those of the record shown before do not
    // linger; the verdict labels are not touched on this path.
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
  // With no record the three real fields get the unset value and the bar count is cleared, so no
  // default can be mistaken for an entered number.
  FE_Kryti->SetValue(r ? r->Kryti : UnsetDouble());
  FE_SirkaPrur->SetValue(r ? r->SirkaPrur : UnsetDouble());
  FE_ProfVyzt->SetValue(r ? r->ProfVyzt : UnsetDouble());
  if (r) IE_PocetVlozek->SetValue(r->PocetVlozek);
  else IE_PocetVlozek->clear();
}

void TSubForm_Vypocet_DUvu_Dimenzace::StoreOwnInputs(TTLDimenzace& Record) {
  auto& r = static_cast<TUZedDimenzace&>(Record);
  // Only the four entered values are written; the areas are results of the check, and the place,
  // depth and coefficients are reached through the accessors above.
  r.Kryti = FE_Kryti->Value();
  r.SirkaPrur = FE_SirkaPrur->Value();
  r.ProfVyzt = FE_ProfVyzt->Value();
  r.PocetVlozek = IE_PocetVlozek->Value();
}
