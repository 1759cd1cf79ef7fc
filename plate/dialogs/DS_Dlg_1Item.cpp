/*
 * Runs the life of a one-item dialog: SetupMode arranges the buttons for the mode, Run shows the
 * dialog, and then either AddClick or done stores the result. Both ask the derived dialog's
 * CheckInput first, and a refusal leaves the dialog open. AddClick stores a copy and moves the
 * number on, while done hands over the working item itself and closes. FUpdating marks the time
 * when code, not the user, changes controls. The free functions below the class set up quantity
 * and number edits, fill value lists and word the captions.
 */
#include "DS_Dlg_1Item.h"

#include "ComPtr.h"
#include "DS_Admin.h"
#include "DS_Data.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_LineValues.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "MaterialCatalogue.h"
#include "PhysUnits.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "RCEditLimits.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace velt::plate {

TDlg_DS_1Item::TDlg_DS_1Item(QWidget* Parent, const char* Unit) : QDialog(Parent), FUnit(Unit) {
  Pages = new QTabWidget(this);
  Pages->setObjectName(QStringLiteral("PC_Stranky"));
  LA_Cislo = new QLabel(this);
  IE_Cislo = new TIntEdit(this);
  IE_Cislo->setObjectName(QStringLiteral("IE_Cislo"));
  NumberEdit(IE_Cislo, false);
  BT_OK = new QPushButton(QStringLiteral("&OK"), this);
  BT_OK->setObjectName(QStringLiteral("BT_OK"));
  BT_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BT_Pridej->setObjectName(QStringLiteral("BT_Pridej"));
  BT_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BT_Storno->setObjectName(QStringLiteral("BT_Storno"));
  BT_OK->setDefault(true);
  // OK goes through the virtual done, which holds the checks, so a refused entry does not close
  // the dialog.
  connect(BT_OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(BT_Pridej, &QPushButton::clicked, this, [this] { AddClick(); });
  connect(BT_Storno, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

// Null while there is no admin view; callers test for it before they use the model.
TDSData* TDlg_DS_1Item::Model() const { return DSAdminView() ? DSAdminView()->Model() : nullptr; }

bool TDlg_DS_1Item::Run(QWidget* Table) {
  if (Table)
    PlaceFormAtPoint(this, Table->mapToGlobal(Table->rect().bottomLeft()), Table->mapToGlobal(QPoint(0, 0)));
  else if (QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  return exec() == QDialog::Accepted;
}

// Must run before the dialog is shown: AddClick, done, CheckNumber and StoreButton all decide by
// the FMode set here.
void TDlg_DS_1Item::SetupMode(std::int32_t Mode, std::int32_t Index, std::int32_t OldNumber) {
  if (Mode != kModeNew && Mode != kModeEdit && Mode != kModePrototype) RaiseInternalError(FUnit, 1);
  FMode = Mode;
  FIndex = Index;
  FOldNumber = OldNumber;
  BT_OK->setVisible(Mode != kModeNew);
  BT_Pridej->setVisible(Mode == kModeNew);
  // Making this button the default takes that role from BT_OK, which is hidden in new mode, so
  // Enter stores the item.
  if (Mode == kModeNew) BT_Pridej->setDefault(true);
  const bool numbered = Mode != kModePrototype;
  LA_Cislo->setVisible(numbered);
  IE_Cislo->setVisible(numbered);
  LA_Cislo->setEnabled(numbered);
  IE_Cislo->setEnabled(numbered);
}

void TDlg_DS_1Item::AddDensificationPage(const QString& CheckText, const QString& SideLabel, bool ReachMayBeZero) {
  const QString length = UnitLabelText(LengthUnit());
  auto* dens = new QWidget(Pages);
  auto* dl = new QVBoxLayout(dens);
  CB_ZahusteniSite = new QCheckBox(CheckText, dens);
  CB_ZahusteniSite->setObjectName(QStringLiteral("CB_ZahusteniSite"));
  GB_Zahusteni = new QGroupBox(dens);
  auto* dg = new QGridLayout(GB_Zahusteni);
  FE_DosahSingularity = new TFloatEdit(GB_Zahusteni);
  FE_DosahSingularity->setObjectName(QStringLiteral("FE_DosahSingularity"));
  FE_DelkaStranyPrvku = new TFloatEdit(GB_Zahusteni);
  FE_DelkaStranyPrvku->setObjectName(QStringLiteral("FE_DelkaStranyPrvku"));
  // The flag only picks the range of the reach; the element side has one range for nodes and lines
  // alike.
  QuantityEdit(FE_DosahSingularity, LengthUnit(), ReachMayBeZero ? kLineDensifyReachRange : kNodeDensifyReachRange);
  QuantityEdit(FE_DelkaStranyPrvku, LengthUnit(), kDensifyLengthRange);
  dg->addWidget(new QLabel(QStringLiteral("Dosah singularity R :"), GB_Zahusteni), 0, 0);
  dg->addWidget(FE_DosahSingularity, 0, 1);
  dg->addWidget(new QLabel(length, GB_Zahusteni), 0, 2);
  dg->addWidget(new QLabel(SideLabel, GB_Zahusteni), 1, 0);
  dg->addWidget(FE_DelkaStranyPrvku, 1, 1);
  dg->addWidget(new QLabel(length, GB_Zahusteni), 1, 2);
  dl->addWidget(CB_ZahusteniSite);
  dl->addWidget(GB_Zahusteni);
  dl->addStretch(1);
  Pages->addTab(dens, QStringLiteral("&Zahuštění sítě"));
  // toggled is emitted only when the state changes, so whoever loads the data must also set the
  // group's enabled state once by hand.
  connect(CB_ZahusteniSite, &QCheckBox::toggled, GB_Zahusteni, &QWidget::setEnabled);
}

void TDlg_DS_1Item::SetNumber(std::int32_t Number) { IE_Cislo->SetValue(Number); }

void TDlg_DS_1Item::FocusControl(QWidget* Control) {
  if (!Control) return;
  // The page that holds the control comes to the front first.
  for (int i = 0; i < Pages->count(); ++i)
    if (Pages->widget(i)->isAncestorOf(Control)) Pages->setCurrentIndex(i);
  Control->setFocus();
}

// The focus moves after the box, since the box would otherwise take it from the faulty control
// again.
void TDlg_DS_1Item::Error(const std::string& Text, QWidget* Focus) {
  AppMessageDlg(Text, mkError, mbOK, 0, -1);
  FocusControl(Focus);
}

// The item's own number passes without asking NumberFree, because the model still holds the edited
// item under it. For a taken number 7 the "%d" in Taken becomes "7". A prototype has no number and
// passes at once.
bool TDlg_DS_1Item::CheckNumber(const char* Taken, std::int32_t (*NumberFree)(const TDSData&, std::int32_t)) {
  if (FMode == kModePrototype || !Model()) return true;
  const std::int32_t number = IE_Cislo->Value();
  if (number != FOldNumber && !NumberFree(*Model(), number)) {
    std::string text = Taken;
    const std::size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(number));
    Error(text, IE_Cislo);
    return false;
  }
  return true;
}

// Needs a model. The text is read into a separate collection, and Region's old boundary is cleared
// only after both the reading and the closing test have passed, so a refused text leaves the
// region as it was. Code 0 means that the text was read; 1 to 4 select a message that also uses
// the position reached.
bool TDlg_DS_1Item::ParseBoundary(TTextEdit* Text, TDSOblast& Region, std::int32_t InternalError) {
  std::unique_ptr<TWRCollection> lines = NewRefCollection();
  std::int32_t pos = 0;
  const std::int32_t code = TextToItems(Text->text().toStdString(), *Model()->Lines, lines.get(), pos);
  if (code < 0 || code > 4) RaiseInternalError(FUnit, InternalError);
  if (code != 0) {
    Error(TextToItemsMessage(code, pos), Text);
    return false;
  }
  if (!IsClosedChain(*lines)) {
    Error("Elementy použité v topologii netvoří uzavřenou oblast!", Text);
    return false;
  }
  Region.BoundaryLines->Clear();
  for (std::int32_t i = lines->GetBaseIndex(); i <= lines->GetLastIndex(); ++i) Region.BoundaryLines->Add(lines->ItemOrNil(i));
  Region.DropPolygon(0);
  return true;
}

void TDlg_DS_1Item::AddClick() {
  // CheckInput has to bring the working item up to date as well as check it, because AddCopy
  // clones that item and not the controls.
  if (FMode != kModeNew || !CheckInput()) return;
  const std::int32_t used = AddCopy();
  // Handlers that ask Updating() stay quiet while the number is set. The flag is released before
  // AfterAdd, so what follows counts as the user's work again.
  velt::ScopedFlag updatingGuard(FUpdating);
  // The stored copy already occupies its number, so the search goes on above it: after 5, with 6
  // taken, the edit shows 7.
  SetNumber(NextNumber(used));
  updatingGuard.Release();
  if (Pages->count() > 0) Pages->setCurrentIndex(0);
  AfterAdd();
}

// Target is called at each key press and not now, so the next control can depend on what the
// dialog shows at that moment.
void TDlg_DS_1Item::EnterMovesTo(QWidget* Control, std::function<QWidget*()> Target) {
  Control->installEventFilter(this);
  FEnterTargets.emplace_back(Control, std::move(Target));
}

QWidget* TDlg_DS_1Item::StoreButton() const { return FMode == kModeNew ? BT_Pridej : BT_OK; }

bool TDlg_DS_1Item::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(Event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
      for (const auto& [control, target] : FEnterTargets)
        if (control == Watched)
          if (QWidget* next = target()) {
            next->setFocus();
            // The key is consumed here; passed on, it would also press the default button. A null
            // target lets it take that usual way.
            return true;
          }
  }
  return QDialog::eventFilter(Watched, Event);
}

// In edit and prototype mode this is the one place where the item is stored. Returning before
// QDialog::done keeps the dialog open after a failed check. Cancel skips check and hand-over, and
// new mode has nothing left to store, since AddClick has stored each item already.
void TDlg_DS_1Item::done(int Result) {
  if (Result == QDialog::Accepted && FMode != kModeNew) {
    if (!CheckInput()) return;
    // HandOver may move the working item away, so nothing after it may use that item.
    HandOver();
    FHandedOver = true;
  }
  QDialog::done(Result);
}

QTreeWidget* NewValueList(QWidget* Parent) {
  auto* list = new QTreeWidget(Parent);
  list->setColumnCount(5);
  list->setHeaderHidden(true);
  list->setRootIsDecorated(false);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return list;
}

void AddValueRow(QTreeWidget* List, const QString& Name, const QString& Symbol, const QString& Value,
                 const QString& Unit) {
  // The list owns the row from its construction, and clearing the list deletes it.
  auto* row = new QTreeWidgetItem(List, {Name, Symbol, QStringLiteral("="), Value, Unit});
  row->setTextAlignment(1, Qt::AlignRight);
  row->setTextAlignment(2, Qt::AlignHCenter);
  row->setTextAlignment(3, Qt::AlignRight);
  // Column 0 with the name is left out and keeps its width; the other four shrink or grow to their
  // content.
  for (int c = 1; c < 5; ++c) List->resizeColumnToContents(c);
}

QString ValueText(units::IFU_Base* Unit, double Value) {
  com::ComPtr<format::IFloatFormatAttr> format;
  if (Unit) Unit->GetFormat(format.Put());
  // Without a format the text has six decimals, so 0.3 reads "0.300000"; FormatInUnit would give
  // "0.3" here.
  return QString::fromStdString(format ? FormatFloatValue(format.Get(), true, Value) : std::to_string(Value));
}

void ShowMaterialRows(TTextEdit* Name, QTreeWidget* List, materials::IMaterialBase* M, bool Shown,
                      const QString& None) {
  // Clearing comes before the test, so rows of an earlier material do not stay when there is none
  // to show.
  List->clear();
  if (!M || !Shown) {
    Name->setText(None);
    return;
  }
  std::string name;
  M->GetName(&name);
  Name->setText(QString::fromStdString(name));
  // The zeros are what the list shows if a getter writes nothing.
  double e = 0, g = 0, alpha = 0, gamma = 0;
  M->GetModulus(&e);
  M->GetShearModulus(&g);
  M->GetThermalExpansion(&alpha);
  M->GetUnitWeight(&gamma);
  AddValueRow(List, QStringLiteral("Modul pružnosti"), QStringLiteral("E"), ValueText(MaterialUnit1(), e),
              UnitLabelText(MaterialUnit1()));
  AddValueRow(List, QStringLiteral("Modul pružnosti ve smyku"), QStringLiteral("G"), ValueText(MaterialUnit1(), g),
              UnitLabelText(MaterialUnit1()));
  // The plate computes with the Poisson's ratio that its modulus and shear modulus give.
  const double nu = materials::PoissonRatio(e, g);
  AddValueRow(List, QStringLiteral("Poissonovo číslo"), QStringLiteral("ν"),
              std::isfinite(nu) ? QString::number(nu, 'f', 3) : QStringLiteral("—"), QStringLiteral("[-]"));
  if (TemperatureLoadsEnabled())
    AddValueRow(List, QStringLiteral("Součinitel teplotní roztažnosti"), QStringLiteral("α"),
                ValueText(MaterialUnit2(), alpha), UnitLabelText(MaterialUnit2()));
  AddValueRow(List, QStringLiteral("Objemová tíha"), QStringLiteral("γ"), ValueText(UnitWeightUnit(), gamma),
              UnitLabelText(UnitWeightUnit()));
}

QString ModeCaption(std::int32_t Mode, const QString& New, const QString& Edit, const QString& Prototype,
                    std::int32_t OldNumber, const char* Unit) {
  switch (Mode) {
    case kModeNew: return New;
    // Edit "Editace linie" with old number 12 gives "Editace linie 12".
    case kModeEdit: return QStringLiteral("%1 %2").arg(Edit).arg(OldNumber);
    case kModePrototype: return Prototype;
    default: RaiseInternalError(Unit, 2);
  }
}

// Units are matched by object identity, not by name. A null unit or one without a row gets
// kCoordinateLimit, so a new quantity needs its own row to have another limit.
double PlateUnitLimit(units::IFU_Base* Unit) {
  struct TLimit {
    // The table keeps the functions and calls them at each search, so it holds no unit objects
    // that would have to exist when it is first built.
    units::IFU_Base* (*Unit)();
    double Limit;
  };
  static const TLimit limits[] = {
      // Coordinates and lengths [m] within the model's extent.
      {LengthUnit, kCoordinateLimit},
      {PreciseLengthUnit, kCoordinateLimit},
      {DepthUnit, kMaxFieldLength},
      {AngleUnit, kAngleLimit},
      // Loads within what a building brings.
      {ForceUnit, kForceLimit},
      {MomentUnit, kForceLimit},
      {LineForceUnit, kForceLimit},
      {LineMomentUnit, kForceLimit},
      {AreaLoadUnit, kForceLimit},
      {NodeSpringUnit, kSpringLimit},
      {NodeRotSpringUnit, kSpringLimit},
      {LineSpringUnit, kSpringLimit},
      {LineRotSpringUnit, kSpringLimit},
      {SubsoilC1Unit, kSubsoilLimit},
      {SubsoilC2Unit, kSubsoilLimit},
      {SubsoilModulusUnit, kModulusLimit},
      {MaterialUnit1, kModulusLimit},
      {UnitWeightUnit, kMaxFieldUnitWeight},
      {SectionUnit, kSectionLimit},
      {CoefficientUnit, kCoefficientLimit},
      {PoissonUnit, 0.5},
      {DisplacementUnit, kPrescribedLimit},
      {RotationUnit, kPrescribedLimit},
      {TemperatureUnit, kTemperatureLimit},
      {CoverUnit, kCoverLimit},
  };
  if (Unit)
    for (const TLimit& l : limits)
      if (l.Unit() == Unit) return l.Limit;
  return kCoordinateLimit;
}

void QuantityEdit(TCustomFloatEdit* Edit, units::IFU_Base* Unit, const TEntryRange& Range, bool AllowEmpty,
                  int MorePlaces) {
  UnitEntry(Edit, Unit, PlateUnitLimit(Unit), {.Range = Range, .AllowEmpty = AllowEmpty});
  // The extra places are added to those of the unit's format, so this follows UnitEntry: 2 places
  // and MorePlaces 1 give 3.
  if (MorePlaces) Edit->AttrFormat()->SetDecPlaces(Edit->AttrFormat()->DecPlaces() + MorePlaces);
}

void QuantityEdit(TCustomFloatEdit* Edit, units::IFU_Base* Unit, double Min, double Max, bool AllowEmpty, int MorePlaces) {
  const double limit = PlateUnitLimit(Unit);
  // The two placeholders are replaced separately: Min 0 with Max kHuge on a length gives 0 to
  // kCoordinateLimit.
  if (Max >= kHuge) Max = limit;
  if (Min <= -kHuge) Min = -limit;
  // The bounds stay included or open as the edit had them: its caller opens one after.
  const TFloatRangeAttr* range = Edit->AttrRange();
  UnitEntry(Edit, Unit, limit,
            {.Range = TFieldRange{Min, Max, range->IncludeMin(), range->IncludeMax()},
             .AllowEmpty = AllowEmpty});
  if (MorePlaces) Edit->AttrFormat()->SetDecPlaces(Edit->AttrFormat()->DecPlaces() + MorePlaces);
}

QString UnitLabelText(units::IFU_Base* Unit, int Power) {
  std::string name;
  if (Unit) {
    com::ComPtr<units::IFU_Composite> composite;
    // A unit that can name its own powers is asked for the name; for others the power is appended,
    // so "m" with power 4 gives "[m4]". Without a unit the result is "[]".
    if (Power != 1 && com::SUCCEEDED(Unit->QueryInterface(units::IFU_Composite::iid(), composite.PutVoid())) &&
        composite)
      composite->GetUnitNameForPower(Power, &name);
    else
      Unit->GetUnitName(&name);
    if (Power != 1 && !composite) name += std::to_string(Power);
  }
  return QStringLiteral("[%1]").arg(QString::fromStdString(name));
}

void NumberEdit(TIntEdit* Edit, bool AllowEmpty, std::int32_t Min) {
  IntegerEntry(Edit, {static_cast<double>(Min), kItemNumberRange.Max}, {.AllowEmpty = AllowEmpty});
  // Five characters let at most 99999 be typed, whatever the range allows.
  Edit->setMaxLength(5);
}

}  // namespace velt::plate
