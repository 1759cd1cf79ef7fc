#include "SEDZ_Zatizeni.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "VGLRel.h"
#include "VglLoad.h"
#include "VGLWorld.h"
#include "sed_base.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

using namespace velt;

namespace {

constexpr char kUnit[] = "SEDZ_Zatizeni";
constexpr char kDialogUnit[] = "SEDZ_Dlg_1Zatizeni";
constexpr double kBasePenWidth = 0.1;  // mm

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_SED_Zatizeni::StaticClass());
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

void Error(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }
bool Confirm(const std::string& Text) { return AppMessageDlg(Text, mkConfirmation, mbYesNo, 0, -1) == mrYes; }

void CheckKind(std::int32_t Kind, const char* Unit, std::int32_t Code) {
  if (Kind != kFootingProgramKind && Kind != kPileProgramKind && Kind != kMicropileLoadProgramKind)
    RaiseInternalError(Unit, Code);
}

// The pile takes no tension through its head and has no service loads.
bool PileLike(std::int32_t Kind) { return Kind == kPileProgramKind || Kind == kMicropileLoadProgramKind; }

enum TColumn { kNazev, kN, kMx, kMy, kHx, kHy, kVypoctove };

// A quantity's unit as "[unit]"; before the unit objects exist the unit the loads are kept in.
QString Bracketed(int Quantity) {
  std::string name = QuantityUnit(Quantity);
  if (name.empty()) name = Quantity == ql_unit::kMoment ? "kNm" : "kN";
  return QString::fromStdString("[" + name + "]");
}

}  // namespace

std::string NewLoadName(std::int32_t Number) { return "Zatížení číslo: " + std::to_string(Number); }

TIO_SedZatizeni_Rec LoadToRecord(const TSedZatizeni* Load, std::int32_t Count) {
  TIO_SedZatizeni_Rec r;
  if (!Load) {
    r.Nazev = NewLoadName(Count + 1);
    return r;
  }
  r.Nazev = Load->Nazev;
  r.N = Load->N, r.Mx = Load->Mx, r.My = Load->My, r.Hx = Load->Hx, r.Hy = Load->Hy;
  r.Vypoctove = Load->Vypoctove;
  return r;
}

void RecordToLoad(const TIO_SedZatizeni_Rec& R, TSedZatizeni& Load) {
  Load.Nazev = R.Nazev;
  Load.N = R.N, Load.Mx = R.Mx, Load.My = R.My, Load.Hx = R.Hx, Load.Hy = R.Hy;
  Load.Vypoctove = R.Vypoctove;
  Load.MxOld = R.Mx;
  Load.MyOld = -R.My;
}

// --- TLayer_SED_Zatizeni --------------------------------------------------------------------------

TLayer_SED_Zatizeni::TLayer_SED_Zatizeni(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseMove);
}

void TLayer_SED_Zatizeni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  if (!World || !Active()) return;
  const TColor colour = BarvaPozadi == 0xFFFFFF ? 0x000000 : 0xFFFFFF;
  World->SetPenStyle(psSolid);
  World->SetPenColor(colour);
  SetNoteFont(*World, colour);
  World->SetPenWidth(World->Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM});
  // The two axes of the sign convention as force symbols from the origin, 20 mm on paper.
  TArrowPoints points;
  DrawForceDefault(*World, 1, TXYPt{0, 0}, 0.0, TUnitsValue{20, unMM}, "+x", false, points);
  DrawForceDefault(*World, 1, TXYPt{0, 0}, 90.0, TUnitsValue{20, unMM}, "+y", false, points);
}

// --- TSEDZ_Dlg_1_Zatizeni -------------------------------------------------------------------------

TSEDZ_Dlg_1_Zatizeni::TSEDZ_Dlg_1_Zatizeni(QWidget* Parent, std::int32_t AMode, std::int32_t AKind)
    : QDialog(Parent), Mode(AMode), Kind(AKind) {
  setObjectName(QStringLiteral("TSEDZ_Dlg_1_Zatizeni"));
  CheckKind(Kind, kDialogUnit, 3);
  switch (Mode) {
    case 1: setWindowTitle(Q("Nové zatížení")); break;
    case 2: setWindowTitle(Q("Editace zatížení")); break;
    case 3: setWindowTitle(Q("Vsunuté zatížení")); break;
    default: RaiseInternalError(kDialogUnit, 1);
  }
  auto* layout = new QVBoxLayout(this);
  GB_Parametry = new QGroupBox(Q("Parametry zatížení"), this);
  layout->addWidget(GB_Parametry);
  auto* grid = new QGridLayout(GB_Parametry);
  grid->addWidget(new QLabel(Q("Název :"), GB_Parametry), 0, 0);
  TE_Nazev = new QLineEdit(GB_Parametry);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  grid->addWidget(TE_Nazev, 0, 1, 1, 2);
  const bool pile = PileLike(Kind);
  struct Row {
    TFloatEdit*& Edit;
    const char* Name;
    const char* Label;
    int Quantity;
    TEntryRange Range;
  };
  // Loads within what a foundation carries (their quantities' bounds); the pile takes no tension.
  const Row rows[] = {{FE_N, "FE_N", "Síla N :", ql_unit::kForce,
                       pile ? TSedZatizeni::kSilaPilotyRange : TSedZatizeni::kSilaRange},
                      {FE_Mx, "FE_Mx", "Ohyb. moment Mx :", ql_unit::kMoment, TSedZatizeni::kMomentRange},
                      {FE_My, "FE_My", "My :", ql_unit::kMoment, TSedZatizeni::kMomentRange},
                      {FE_Hx, "FE_Hx", "Síla Hx :", ql_unit::kForce, TSedZatizeni::kSilaRange},
                      {FE_Hy, "FE_Hy", "Hy :", ql_unit::kForce, TSedZatizeni::kSilaRange}};
  std::int32_t line = 1;
  for (const Row& row : rows) {
    row.Edit = new TFloatEdit(GB_Parametry);
    row.Edit->setObjectName(QLatin1String(row.Name));
    row.Edit->AttrRange()->SetAllowEmpty(false);
    auto* unit = new QLabel(Bracketed(row.Quantity), GB_Parametry);
    unit->setObjectName(QLatin1String(row.Name) + QStringLiteral("_Unit"));
    QuantityEntry(row.Edit, row.Quantity,
                  {.UnitLabel = unit, .Places = 11, .DecPlaces = 2, .Range = FieldRange(row.Range)});
    grid->addWidget(new QLabel(Q(row.Label), GB_Parametry), line, 0);
    grid->addWidget(row.Edit, line, 1);
    grid->addWidget(unit, line, 2);
    ++line;
  }
  RB_Vypoctove = new QRadioButton(Q("&Výpočtové"), GB_Parametry);
  RB_Provozni = new QRadioButton(Q("P&rovozní"), GB_Parametry);
  grid->addWidget(RB_Vypoctove, line, 0);
  grid->addWidget(RB_Provozni, line, 1);
  RB_Vypoctove->setVisible(!pile);
  RB_Provozni->setVisible(!pile);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(Mode == 3 ? Q("&Vsuň") : Q("&Přidej"), this);
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_Pridej->setVisible(Mode != 2);
  BB_OK->setVisible(Mode == 2);
  buttons->addWidget(BB_Pridej);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(Accepted); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(Rejected); });
  TE_Nazev->setFocus();
}

void TSEDZ_Dlg_1_Zatizeni::SetRecord(const TIO_SedZatizeni_Rec& R) {
  TE_Nazev->setText(QString::fromStdString(R.Nazev));
  FE_N->SetValue(R.N);
  FE_Mx->SetValue(R.Mx);
  FE_My->SetValue(R.My);
  FE_Hx->SetValue(R.Hx);
  FE_Hy->SetValue(R.Hy);
  RB_Vypoctove->setChecked(R.Vypoctove);
  RB_Provozni->setChecked(!R.Vypoctove);
}

TIO_SedZatizeni_Rec TSEDZ_Dlg_1_Zatizeni::GetRecord() const {
  TIO_SedZatizeni_Rec r;
  r.Nazev = TE_Nazev->text().toStdString();
  r.N = FE_N->Value(), r.Mx = FE_Mx->Value(), r.My = FE_My->Value(), r.Hx = FE_Hx->Value(), r.Hy = FE_Hy->Value();
  r.Vypoctove = RB_Vypoctove->isChecked();
  return r;
}

void TSEDZ_Dlg_1_Zatizeni::BB_PridejClick() {
  if (!Stage || !CheckControlsValid(this)) return;
  const TIO_SedZatizeni_Rec r = GetRecord();
  const double limit = 1e-6;
  if (std::abs(r.N) <= limit && std::abs(r.Mx) <= limit && std::abs(r.My) <= limit && std::abs(r.Hx) <= limit &&
      std::abs(r.Hy) <= limit) {
    Error("Je zadána nulová hodnota zatížení!");
    FE_N->setFocus();
    return;
  }
  auto* load = new TSedZatizeni;
  RecordToLoad(r, *load);
  std::int32_t index = Mode == 3 ? InsertAt : -1;
  Stage->SetZatizeni(index, load);
  if (OnAdded) OnAdded(index);
  if (TE_Nazev->isVisible()) {
    TE_Nazev->setText(QString::fromStdString(NewLoadName(Stage->GetZatizeni().GetCount() + 1)));
    TE_Nazev->setFocus();
  }
}

void TSEDZ_Dlg_1_Zatizeni::done(int Result) {
  if (Result == Accepted && !CheckControlsValid(this)) return;
  QDialog::done(Result);
}

// --- TSubForm_SedZatizeni -------------------------------------------------------------------------

TSubForm_SedZatizeni::TSubForm_SedZatizeni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_SedZatizeni"));
  setWindowTitle(Q("Zatížení"));
  setMinimumSize(675, 135);
  auto* layout = new QHBoxLayout(this);
  using list_grid::TColumnDef;
  // Forces and moments in the number formats of their quantities.
  const auto F = TColumnDef::kFloat;
  const int force = ql_unit::kForce, moment = ql_unit::kMoment;
  const std::vector<TColumnDef> defs{
      {Q("Název zatížení"), {}, 160, TColumnDef::kText},
      {QStringLiteral("N"), Bracketed(force), 80, F, force},
      {QStringLiteral("Mx"), Bracketed(moment), 80, F, moment},
      {QStringLiteral("My"), Bracketed(moment), 80, F, moment},
      {QStringLiteral("Hx"), Bracketed(force), 80, F, force},
      {QStringLiteral("Hy"), Bracketed(force), 80, F, force},
      {Q("Výpočt."), {}, 50, TColumnDef::kCheck}};
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) {
    using V = list_grid::TCellValue;
    const TSedZatizeni* load = LoadAtRow(Row);
    if (!load) return V{};
    auto number = [](double X) { return V{V::kNumber, 0, {}, X, false}; };
    switch (Column) {
      case kNazev: return V{V::kText, 0, QString::fromStdString(load->Nazev), 0, false};
      case kN: return number(load->N);
      case kMx: return number(load->Mx);
      case kMy: return number(load->My);
      case kHx: return number(load->Hx);
      case kHy: return number(load->Hy);
      case kVypoctove: return V{V::kCheck, 0, {}, 0, load->Vypoctove};
      default: RaiseInternalError(kUnit, 1);
    }
  };
  events.DoubleClick = [this] {
    if (LoadAtRow(FocusedRow())) BB_EditovatClick();
  };
  CG_Zatizeni = list_grid::CreateGrid(this, Q("Č. zat."), defs, std::move(events));
  layout->addWidget(list_grid::Widget(CG_Zatizeni), 1);
  auto* side = new QVBoxLayout;
  BB_Pridat = new QPushButton(Q("&Přidat"), this);
  BB_Vsunout = new QPushButton(Q("&Vsunout"), this);
  BB_Editovat = new QPushButton(Q("&Editovat"), this);
  BB_Odstranit = new QPushButton(Q("O&dstranit"), this);
  BB_GeneraceProvozni = new QPushButton(Q("P&rovozní"), this);
  BB_GeneraceProvozni->setToolTip(Q("Vytvoření provozních zatížení ze zadaných extrémních zatížení."));
  for (QPushButton* b : {BB_Pridat, BB_Vsunout, BB_Editovat, BB_Odstranit, BB_GeneraceProvozni}) side->addWidget(b);
  side->addStretch();
  layout->addLayout(side);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  connect(BB_GeneraceProvozni, &QPushButton::clicked, this, [this] { BB_GeneraceProvozniClick(); });
}

TSedFaze* TSubForm_SedZatizeni::Stage() const { return Document ? Document->GetAktFaze() : nullptr; }

TSedZatizeni* TSubForm_SedZatizeni::LoadAtRow(std::int32_t Row) const {
  TSedFaze* stage = Stage();
  if (!stage || Row < 0 || Row >= stage->GetZatizeni().GetCount()) return nullptr;
  return stage->GetZatizeni().GetItem(stage->GetZatizeni().GetBaseIndex() + Row);
}

std::int32_t TSubForm_SedZatizeni::FocusedRow() const { return list_grid::FocusedRow(CG_Zatizeni); }

void TSubForm_SedZatizeni::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TSedBase*>(Value);
  ProgramKind = Document ? Document->GetProgramKind() : 0;
  TSedFaze* stage = Stage();
  list_grid::SetRowCount(CG_Zatizeni, stage ? stage->GetZatizeni().GetCount() : 0);
  if (!Document) return;
  CheckKind(ProgramKind, kUnit, 2);
  list_grid::SetColumnVisible(CG_Zatizeni, kVypoctove, !PileLike(ProgramKind));
  BB_GeneraceProvozni->setVisible(ProgramKind == kFootingProgramKind);
  UpdateButtons();
}

void TSubForm_SedZatizeni::UpdateButtons() {
  const bool rows = list_grid::RowCount(CG_Zatizeni) > 0;
  for (QPushButton* b : {BB_Vsunout, BB_Editovat, BB_Odstranit, BB_GeneraceProvozni}) b->setEnabled(rows);
  BB_Pridat->setEnabled(true);
}

bool TSubForm_SedZatizeni::ExecuteDialog(TSEDZ_Dlg_1_Zatizeni& Dialog) {
  try {
    const QRect grid = list_grid::Widget(CG_Zatizeni)->geometry();
    PlaceFormAtPoint(&Dialog, mapToGlobal(grid.bottomLeft()), mapToGlobal(grid.topLeft()));
    const int result = OnExecuteDialog ? OnExecuteDialog(Dialog) : Dialog.exec();
    return result == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

void TSubForm_SedZatizeni::OpenNew(std::int32_t Mode) {
  TSedFaze* stage = Stage();
  if (!stage) return;
  const std::int32_t count = stage->GetZatizeni().GetCount();
  TIO_SedZatizeni_Rec record = LoadToRecord(count > 0 ? LoadAtRow(FocusedRow()) : nullptr, count);
  record.Nazev = NewLoadName(count + 1);
  TSEDZ_Dlg_1_Zatizeni dialog(this, Mode, ProgramKind);
  dialog.Stage = stage;
  dialog.SetRecord(record);
  if (Mode == 3) dialog.InsertAt = std::max(0, FocusedRow()) + stage->GetZatizeni().GetBaseIndex();
  dialog.OnAdded = [this, Mode, stage](std::int32_t Index) {
    const std::int32_t row = Index - stage->GetZatizeni().GetBaseIndex();
    list_grid::InsertRow(CG_Zatizeni, Mode == 3 ? row : list_grid::RowCount(CG_Zatizeni));
    list_grid::SetFocusedRow(CG_Zatizeni, row);
    Changed();
  };
  ExecuteDialog(dialog);
  UpdateButtons();
}

void TSubForm_SedZatizeni::BB_PridatClick() { OpenNew(1); }

void TSubForm_SedZatizeni::BB_VsunoutClick() { OpenNew(3); }

void TSubForm_SedZatizeni::BB_EditovatClick() {
  TSedFaze* stage = Stage();
  const std::int32_t row = FocusedRow();
  TSedZatizeni* load = LoadAtRow(row);
  if (!load) return;
  TSEDZ_Dlg_1_Zatizeni dialog(this, 2, ProgramKind);
  dialog.Stage = stage;
  dialog.SetRecord(LoadToRecord(load, stage->GetZatizeni().GetCount()));
  if (ExecuteDialog(dialog)) {
    RecordToLoad(dialog.GetRecord(), *load);
    stage->ZatizeniChanged(row + stage->GetZatizeni().GetBaseIndex());
    list_grid::Repaint(CG_Zatizeni);
    Changed();
  }
}

void TSubForm_SedZatizeni::BB_OdstranitClick() {
  TSedFaze* stage = Stage();
  if (!stage) return;
  const std::int32_t rows = list_grid::RowCount(CG_Zatizeni);
  const std::int32_t selected = list_grid::SelectedCount(CG_Zatizeni);
  const std::int32_t base = stage->GetZatizeni().GetBaseIndex();
  if (selected == 0) {
    const std::int32_t row = FocusedRow();
    TSedZatizeni* load = LoadAtRow(row);
    if (!load) {
      Error("Pozice pro zrušení zatížení v řádku není správně nastavena.\rKončím odstranění zadaných zatížení!");
      return;
    }
    if (!Confirm("Chcete odstranit zatížení: " + load->Nazev)) return;
    stage->DeleteZatizeni(row + base);
    list_grid::DeleteRow(CG_Zatizeni, row);
  } else {
    char text[160];
    std::snprintf(text, sizeof text, "Chcete odstranit všechna vybraná zatížení (aktuální počet: %d z %d)", selected,
                  rows);
    if (!Confirm(text)) return;
    // The walk stays on a row whose load went, so that adjacent selected rows all go.
    for (std::int32_t r = 0; r < list_grid::RowCount(CG_Zatizeni);) {
      if (list_grid::Selected(CG_Zatizeni, r)) {
        stage->DeleteZatizeni(r + base);
        list_grid::DeleteRow(CG_Zatizeni, r);
      } else {
        ++r;
      }
    }
  }
  UpdateButtons();
  Changed();
}

void TSubForm_SedZatizeni::BB_GeneraceProvozniClick() {
  TSedFaze* stage = Stage();
  if (!stage) return;
  TSedZatizeniList& loads = stage->GetZatizeni();
  std::vector<TSedZatizeni*> design;
  for (std::int32_t i = 0; i < loads.GetCount(); ++i)
    if (TSedZatizeni* l = loads.GetItem(loads.GetBaseIndex() + i); l->Vypoctove) design.push_back(l);
  if (design.empty()) {
    AppMessageDlg("Nejsou zadána žádná extrémní zatížení!", mkInformation, mbOK, 0, -1);
    return;
  }
  if (!Confirm("Ze zadaných extrémních zatížení budou vytvořena\rprovozní zatížení podle článku 78 ČSN 731001\r"
               "vydělením extrémních sil součinitelem 1.2"))
    return;
  for (TSedZatizeni* l : design) {
    auto* service = static_cast<TSedZatizeni*>(l->Clone(0).release());
    service->Nazev += " - provozní";
    service->Vypoctove = false;
    for (double* v : {&service->N, &service->MxOld, &service->MyOld, &service->Hx, &service->Hy, &service->Mx,
                      &service->My})
      *v /= 1.2;
    std::int32_t index = -1;
    stage->SetZatizeni(index, service);
  }
  SetDocument(Document);
  Changed();
}

void TSubForm_SedZatizeni::Changed() {
  if (Layer) Layer->Refresh();
}
