/*
 * Builds the panel for a contact's material inputs and formats contact values and units as text.
 * Values travel as a TKontaktParametry: KontaktToParametry fills it from a contact, LoadValues
 * puts it into the controls, StoreValues reads them back and ParametryToKontakt writes the result
 * to a contact. The constructor creates the widgets, and Init then fills the model list and sets
 * formats, ranges and units. UpdateModel decides from the chosen model and the reduction box what
 * is shown and enabled; it runs when the user changes either, while FUpdating keeps it out of
 * LoadValues.
 */
#include "Brenzo_FRA_Kontakt.h"

#include "Brenzo_Kontakty.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace velt::brenzo {

namespace {

// The quantities of the inputs: the number of the program's quantity object when one serves, and
// the format and unit the edit keeps before the objects exist.
struct TQuantity {
  int Unit;  // -1: none of the program's objects
  int Decimals;
  const char* FallbackUnit;
};
constexpr TQuantity kStress{ql_unit::kStress, 2, "kPa"};
constexpr TQuantity kAngleQ{ql_unit::kAngle, 2, "°"};
constexpr TQuantity kFriction{42, 5, "-"};   // μ keeps tan 30° to five places
constexpr TQuantity kReduction{41, 4, "-"};
constexpr TQuantity kStiffness{-1, 2, "kN/m\\^3\\-"};

// The program's unit text wins; the fallback serves a quantity without an object and one whose
// unit text comes back empty. An angle without unit text gives "[°]", and the stiffness, with Unit
// -1, takes its fallback every time.
QString UnitCaption(const TQuantity& Q) {
  const std::string unit = Q.Unit >= 0 ? QuantityUnit(Q.Unit) : std::string();
  return QStringLiteral("[%1]").arg(unit.empty() ? QString::fromUtf8(Q.FallbackUnit) : QString::fromStdString(unit));
}

// The table is indexed by the enum value, so its order must follow TContactQuantity:
// kContactReduction is 2 and picks kReduction. A new enum value needs its entry at the same
// position, as the index is not checked.
const TQuantity& QuantityOf(TContactQuantity Q) {
  static const TQuantity all[] = {kStress, kFriction, kReduction, kAngleQ, kStiffness};
  return all[Q];
}

TIndexLabel* IndexLabel(const QString& Caption, QWidget* Parent) {
  auto* label = new TIndexLabel(Parent);
  label->SetCaption(Caption);
  return label;
}

}  // namespace

// Uses the format of the program's quantity object when there is one and it hands out a format. In
// every other case the value gets the fixed number of decimals from the table: a stiffness has no
// object and so is formatted with 2 decimals.
QString ContactValueText(TContactQuantity Quantity, double Value) {
  const TQuantity& q = QuantityOf(Quantity);
  if (const auto unit = q.Unit >= 0 ? QLUnit(q.Unit) : com::ComPtr<units::IFU_Base>()) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format)
      return QString::fromStdString(FormatFloatValue(format.Get(), true, Value));
  }
  return QString::fromStdString(FloatToStrWD(0, static_cast<std::uint8_t>(q.Decimals), true, Value));
}

QString ContactUnitText(TContactQuantity Quantity) { return UnitCaption(QuantityOf(Quantity)); }

// This and ParametryToKontakt copy the same eleven fields in opposite directions. A field added to
// TKontaktParametry has to go into both, and into LoadValues and StoreValues, or its value is lost
// on the way through the panel.
TKontaktParametry KontaktToParametry(const TBrenzo_Kontakt& K) {
  TKontaktParametry v;
  v.Redukce = K.Redukce;
  v.Model = K.Model;
  v.Drsnost = K.Drsnost;
  v.RedukceTreni = K.RedukceTreni;
  v.RedukceC = K.RedukceC;
  v.Dilatance = K.Dilatance;
  v.Kn = K.Kn;
  v.Ks = K.Ks;
  v.PevnostTah = K.PevnostTah;
  v.Soudrznost = K.Soudrznost;
  v.KoefTreni = K.KoefTreni;
  return v;
}

void ParametryToKontakt(const TKontaktParametry& v, TBrenzo_Kontakt& K) {
  K.Redukce = v.Redukce;
  K.Model = v.Model;
  K.Drsnost = v.Drsnost;
  K.RedukceTreni = v.RedukceTreni;
  K.RedukceC = v.RedukceC;
  K.Dilatance = v.Dilatance;
  K.Kn = v.Kn;
  K.Ks = v.Ks;
  K.PevnostTah = v.PevnostTah;
  K.Soudrznost = v.Soudrznost;
  K.KoefTreni = v.KoefTreni;
}

void TFRA_Kontakt::TRow::SetVisible(bool Visible) const {
  // The casts give the list one element type; the label and edit pointers differ in type, so the
  // loop could not deduce it from them.
  for (QWidget* w : {static_cast<QWidget*>(Label), static_cast<QWidget*>(Edit), static_cast<QWidget*>(Unit)})
    w->setVisible(Visible);
}

void TFRA_Kontakt::TRow::SetEnabled(bool Enabled) const {
  for (QWidget* w : {static_cast<QWidget*>(Label), static_cast<QWidget*>(Edit), static_cast<QWidget*>(Unit)})
    w->setEnabled(Enabled);
}

TFRA_Kontakt::TFRA_Kontakt(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("FRA_Kontakt"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  auto* top = new QHBoxLayout;
  IL_MaterModel = IndexLabel(QStringLiteral("Materiálový model:"), this);
  CX_MaterModel = new QComboBox(this);
  CX_MaterModel->setObjectName(QStringLiteral("CX_MaterModel"));
  CX_MaterModel->setFixedWidth(160);
  top->addWidget(IL_MaterModel);
  top->addWidget(CX_MaterModel);
  top->addStretch(1);
  layout->addLayout(top);

  // A row takes three neighbouring cells: label, edit, unit. Starting at column 0 it fills columns
  // 0 to 2, starting at column 3 it fills 3 to 5, which is why the check box above spans 6
  // columns. The unit label stays empty until Init sets its caption.
  auto makeRow = [](QGridLayout* Grid, int Row, int Column, const char* Name, const QString& Caption,
                    QWidget* Parent) {
    TRow r;
    r.Label = IndexLabel(Caption, Parent);
    r.Edit = new TFloatEdit(Parent);
    r.Edit->setObjectName(QLatin1String(Name));
    r.Edit->setFixedWidth(80);
    r.Unit = IndexLabel(QString(), Parent);
    Grid->addWidget(r.Label, Row, Column);
    Grid->addWidget(r.Edit, Row, Column + 1);
    Grid->addWidget(r.Unit, Row, Column + 2);
    return r;
  };
  GB_Parametry = new QGroupBox(QStringLiteral("Parametry kontaktu"), this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  auto* params = new QGridLayout(GB_Parametry);
  CB_ZadatParametryRedukci = new QCheckBox(QStringLiteral("Zadat parametry redukcí parametrů zemin"), GB_Parametry);
  CB_ZadatParametryRedukci->setObjectName(QStringLiteral("CB_ZadatParametryRedukci"));
  params->addWidget(CB_ZadatParametryRedukci, 0, 0, 1, 6);
  RedFaktor_c = makeRow(params, 1, 0, "FE_RedFaktor_c", QStringLiteral("δ\\_c\\- :"), GB_Parametry);
  RedFaktor_mu = makeRow(params, 2, 0, "FE_RedFaktor_mu", QStringLiteral("δ\\_μ\\- :"), GB_Parametry);
  psi = makeRow(params, 3, 0, "FE_psi", QStringLiteral("Úhel dilatance ψ :"), GB_Parametry);
  c = makeRow(params, 1, 3, "FE_c", QStringLiteral("Soudržnost c :"), GB_Parametry);
  mu = makeRow(params, 2, 3, "FE_mu", QStringLiteral("Koeficient tření μ :"), GB_Parametry);
  // α shares ψ's row (Init puts it there); only one of them is ever visible.
  UhelAsperit = makeRow(params, 4, 0, "FE_UhelAsperit", QStringLiteral("Úhel drsnosti α :"), GB_Parametry);
  layout->addWidget(GB_Parametry);
  GB_ParametryTuhost = new QGroupBox(QStringLiteral("Tuhosti kontaktu"), this);
  GB_ParametryTuhost->setObjectName(QStringLiteral("GB_ParametryTuhost"));
  auto* stiffness = new QGridLayout(GB_ParametryTuhost);
  ks = makeRow(stiffness, 0, 0, "FE_ks", QStringLiteral("Smyková tuhost k\\_s\\- :"), GB_ParametryTuhost);
  kn = makeRow(stiffness, 1, 0, "FE_kn", QStringLiteral("Normálová tuhost k\\_n\\- :"), GB_ParametryTuhost);
  layout->addWidget(GB_ParametryTuhost);
  layout->addStretch(1);
  // The FE_ pointers are second names for the edits inside the rows, not further widgets. Values
  // are read and written through them, while visibility and enabling go through the rows so that
  // label and unit follow the edit.
  FE_RedFaktor_c = RedFaktor_c.Edit;
  FE_RedFaktor_mu = RedFaktor_mu.Edit;
  FE_psi = psi.Edit;
  FE_UhelAsperit = UhelAsperit.Edit;
  FE_c = c.Edit;
  FE_mu = mu.Edit;
  FE_ks = ks.Edit;
  FE_kn = kn.Edit;
  // currentIndexChanged also fires when code changes the index, so the handler tests FUpdating.
  // The check box uses clicked, which setChecked does not emit, so only the user's click gets
  // there.
  connect(CX_MaterModel, &QComboBox::currentIndexChanged, this, [this] { CX_MaterModelChange(); });
  connect(CB_ZadatParametryRedukci, &QCheckBox::clicked, this, [this] { CX_MaterModelChange(); });
}

void TFRA_Kontakt::Init() {
  // The cast relies on the constructor having given GB_Parametry a grid layout. The α widgets
  // leave row 4 and go into the cells that ψ already occupies in row 3; a grid cell may hold both
  // because UpdateModel shows at most one of the two.
  auto* params = static_cast<QGridLayout*>(GB_Parametry->layout());
  for (QWidget* w : {static_cast<QWidget*>(UhelAsperit.Label), static_cast<QWidget*>(UhelAsperit.Edit),
                     static_cast<QWidget*>(UhelAsperit.Unit)})
    params->removeWidget(w);
  params->addWidget(UhelAsperit.Label, 3, 0);
  params->addWidget(UhelAsperit.Edit, 3, 1);
  params->addWidget(UhelAsperit.Unit, 3, 2);
  SetModelItems(false);
  // Each value in its quantity's format (the decimals also before the quantity objects exist) and
  // bound, within the contact's fixed range; never empty.
  auto entry = [](const TQuantity& Q, const TFieldRange& Range) {
    return TQuantityEntry{.DecPlaces = Q.Decimals, .Range = Range};
  };
  using K = TBrenzo_Kontakt;
  QuantityEntry(FE_c, kStress.Unit, entry(kStress, K::kSoudrznostRange));
  QuantityEntry(FE_mu, kFriction.Unit, entry(kFriction, K::kKoefTreniRange));
  QuantityEntry(FE_psi, kAngleQ.Unit, entry(kAngleQ, K::kDilatanceRange));
  QuantityEntry(FE_UhelAsperit, kAngleQ.Unit, entry(kAngleQ, K::kDrsnostRange));
  QuantityEntry(FE_ks, kStiffness.Unit, entry(kStiffness, K::kTuhostRange));
  QuantityEntry(FE_kn, kStiffness.Unit, entry(kStiffness, K::kTuhostRange));
  QuantityEntry(FE_RedFaktor_c, kReduction.Unit, entry(kReduction, K::kRedukceRange));
  QuantityEntry(FE_RedFaktor_mu, kReduction.Unit, entry(kReduction, K::kRedukceRange));
  for (TFloatEdit* e : {FE_c, FE_mu, FE_psi, FE_UhelAsperit, FE_ks, FE_kn, FE_RedFaktor_c, FE_RedFaktor_mu})
    e->SetCapturedEnter(true);
  c.Unit->SetCaption(UnitCaption(kStress));
  mu.Unit->SetCaption(UnitCaption(kFriction));
  psi.Unit->SetCaption(UnitCaption(kAngleQ));
  UhelAsperit.Unit->SetCaption(UnitCaption(kAngleQ));
  ks.Unit->SetCaption(UnitCaption(kStiffness));
  kn.Unit->SetCaption(UnitCaption(kStiffness));
  RedFaktor_c.Unit->SetCaption(UnitCaption(kReduction));
  RedFaktor_mu.Unit->SetCaption(UnitCaption(kReduction));
}

// Rebuilds the list only when the presence of the saw-tooth item has to change; otherwise items
// and selection stay as they are. The count test is needed for the first call: an empty list has
// no saw-tooth item, so with WithSawTooth false the comparison alone would return and leave it
// empty.
void TFRA_Kontakt::SetModelItems(bool WithSawTooth) {
  const bool has = CX_MaterModel->findData(TBrenzo_Kontakt::kSawTooth) >= 0;
  if (CX_MaterModel->count() > 0 && has == WithSawTooth) return;
  // Clearing and refilling move the current index. With the signals blocked, CX_MaterModelChange
  // does not run on a half-built list, where CurrentModel could be -1 and UpdateModel would raise
  // its error.
  const QSignalBlocker block(CX_MaterModel);
  CX_MaterModel->clear();
  for (std::int32_t id : {TBrenzo_Kontakt::kElasticky, TBrenzo_Kontakt::kMohrCoulomb})
    CX_MaterModel->addItem(QString::fromStdString(TBrenzo_Kontakt::ModelName(id)), id);
  if (WithSawTooth)
    CX_MaterModel->addItem(QString::fromStdString(TBrenzo_Kontakt::ModelName(TBrenzo_Kontakt::kSawTooth)),
                           TBrenzo_Kontakt::kSawTooth);
}

void TFRA_Kontakt::LoadValues(const TKontaktParametry& v) {
  const velt::ScopedFlag updatingGuard(FUpdating);
  // The list must be settled before the index is chosen at the end, since findData can only find
  // an item that is already there. A model outside the list gives -1, which clears the selection
  // and makes the following UpdateModel raise internal error 1.
  SetModelItems(v.Model == TBrenzo_Kontakt::kSawTooth);
  FE_mu->SetValue(v.KoefTreni);
  FE_c->SetValue(v.Soudrznost);
  FE_ks->SetValue(v.Ks);
  FE_kn->SetValue(v.Kn);
  FE_psi->SetValue(v.Dilatance);
  FE_RedFaktor_c->SetValue(v.RedukceC);
  FE_RedFaktor_mu->SetValue(v.RedukceTreni);
  FE_UhelAsperit->SetValue(v.Drsnost);
  // No control holds the tensile strength, so it waits in this field until StoreValues returns it.
  // Before the first LoadValues it is 0.
  FPevnostTah = v.PevnostTah;
  CB_ZadatParametryRedukci->setChecked(v.Redukce);
  CX_MaterModel->setCurrentIndex(CX_MaterModel->findData(v.Model));
}

// Goes by the id stored with the item, not by its position, so the order of the list may change
// without affecting stored models.
std::int32_t TFRA_Kontakt::CurrentModel() const {
  const int i = CX_MaterModel->currentIndex();
  return i < 0 ? -1 : CX_MaterModel->itemData(i).toInt();
}

void TFRA_Kontakt::StoreValues(TKontaktParametry& v) const {
  v.KoefTreni = FE_mu->Value();
  v.Soudrznost = FE_c->Value();
  v.Model = CurrentModel();
  v.Redukce = CB_ZadatParametryRedukci->isChecked();
  v.Drsnost = FE_UhelAsperit->Value();
  v.RedukceTreni = FE_RedFaktor_mu->Value();
  v.RedukceC = FE_RedFaktor_c->Value();
  v.Dilatance = FE_psi->Value();
  v.Kn = FE_kn->Value();
  v.Ks = FE_ks->Value();
  v.PevnostTah = FPevnostTah;
}

void TFRA_Kontakt::UpdateModel() {
  const std::int32_t model = CurrentModel();
  // The range test treats the model ids as consecutive, from elastic to saw-tooth. An empty
  // selection, -1, ends here too.
  if (model < TBrenzo_Kontakt::kElasticky || model > TBrenzo_Kontakt::kSawTooth)
    RaiseInternalError(kFraKontaktUnit, 1);
  ks.SetVisible(true);
  kn.SetVisible(true);
  if (model == TBrenzo_Kontakt::kElasticky) {
    CB_ZadatParametryRedukci->setVisible(false);
    // The elastic model uses the stiffnesses alone. Hidden edits keep their values, so switching
    // back to another model brings them up again and StoreValues still returns them.
    for (const TRow* r : {&c, &mu, &psi, &RedFaktor_c, &RedFaktor_mu, &UhelAsperit}) r->SetVisible(false);
    return;
  }
  CB_ZadatParametryRedukci->setVisible(true);
  for (const TRow* r : {&c, &mu, &psi, &RedFaktor_c, &RedFaktor_mu}) r->SetVisible(true);
  // The reductions and the direct strength exclude each other. With the box ticked, δc and δμ can
  // be edited while c and μ are greyed; unticked, it is the other way round.
  const bool reductions = CB_ZadatParametryRedukci->isChecked();
  RedFaktor_c.SetEnabled(reductions);
  RedFaktor_mu.SetEnabled(reductions);
  c.SetEnabled(!reductions);
  mu.SetEnabled(!reductions);
  // Has to follow the loop above, which shows ψ for both remaining models. For saw-tooth, α then
  // appears and ψ is hidden again in the shared row.
  UhelAsperit.SetVisible(model == TBrenzo_Kontakt::kSawTooth);
  psi.SetVisible(model != TBrenzo_Kontakt::kSawTooth);
}

// Enabling first switches on every row, and UpdateModel must come last to grey the pair that the
// reduction box rules out. After disabling, UpdateModel may still run, for instance after
// LoadValues: it enables rows, but Qt keeps a child disabled as long as its group box is. Enabling
// needs a selected model, or UpdateModel raises its error.
void TFRA_Kontakt::SetParamsEnabled(bool Enabled) {
  GB_Parametry->setEnabled(Enabled);
  GB_ParametryTuhost->setEnabled(Enabled);
  CB_ZadatParametryRedukci->setEnabled(Enabled);
  for (const TRow* r : {&mu, &c, &ks, &kn, &psi, &RedFaktor_c, &RedFaktor_mu, &UhelAsperit}) r->SetEnabled(Enabled);
  IL_MaterModel->setEnabled(Enabled);
  CX_MaterModel->setEnabled(Enabled);
  if (Enabled) UpdateModel();
}

void TFRA_Kontakt::CX_MaterModelChange() {
  if (!FUpdating) UpdateModel();
}

}  // namespace velt::brenzo
