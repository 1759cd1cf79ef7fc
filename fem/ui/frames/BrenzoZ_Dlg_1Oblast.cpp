/*
 * Edits one region of the current stage: its soil, its swelling change and its temperature change.
 * The region and its tunnel data are copied into a record, the controls show and change that
 * record, and OK alone writes it back to the stage. A tick or a new value runs through one handler
 * that stores the controls, redraws them and recomputes the values reached, in that order. The
 * Updating flag mutes this handler while code fills the controls. An OK that writes to the stage
 * also leaves the record's tunnel data in the document's template.
 */
#include "BrenzoZ_Dlg_1Oblast.h"

#include "BrenzoZ_Oblasti.h"
#include "Brenzo_Base.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_SupportDraw.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_ListGrid.h"
#include "QL_EditLimits.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"
#include "Vozev_Base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace velt::brenzo {

namespace {

// Appends the soils from the list's own base index to its last index inclusive, so an empty list
// adds nothing. Each entry carries the soil's pointer, which tells apart two soils of the same
// name; the box does not own them.
void SoilsInto(QComboBox* Box, const TQLZeminaList& List) {
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    TQLZemina* soil = List.GetZemina(i);
    Box->addItem(QString::fromStdString(soil->Nazev), QVariant::fromValue(static_cast<void*>(soil)));
  }
}

}  // namespace

// Region and Data must be given both or neither; one alone is internal error 12. With neither, the
// soil is a fresh region's and the rest comes from the tunnel's template, or from fresh data where
// there is no tunnel or template.
void OblastToRecord(TOblastRecord& Record, const TBrenzo_Oblast* Region, const TVozevOblast* Data,
                    const TVozevBase* Tunnel) {
  if ((Region == nullptr) != (Data == nullptr)) RaiseInternalError(kDlgOblastUnit, 12);
  // Both defaults live to the end of the function because the pointers below may be set to them.
  const TBrenzo_Oblast freshRegion;
  const TVozevOblast freshData;
  if (!Region) {
    Region = &freshRegion;
    Data = Tunnel && Tunnel->RegionTemplate ? Tunnel->RegionTemplate.get() : &freshData;
  }
  Record.Zemina = Region->Zemina;
  Record.Bobtnani = Data->Swelling;
  Record.ZmenaBobtnani = Data->SwellingChange;
  Record.Teplota = Data->Heating;
  Record.ZmenaTeploty = Data->TemperatureChange;
  // The flags and reserve values have no control in the dialog. They travel through the record so
  // that an OK writes them back as they were.
  Record.Flags = Data->Flags;
  Record.Rezerva1 = Data->Rezerva1;
  Record.Rezerva2 = Data->Rezerva2;
  Record.Rezerva3 = Data->Rezerva3;
  Record.Rezerva4 = Data->Rezerva4;
  Record.Rezerva5 = Data->Rezerva5;
  Record.Rezerva6 = Data->Rezerva6;
}

// The reverse copy. Region may be null, as when the template is filled: the soil is then left out,
// since the template holds tunnel data alone.
void RecordToOblast(const TOblastRecord& Record, TBrenzo_Oblast* Region, TVozevOblast& Data) {
  if (Region) Region->Zemina = Record.Zemina;
  Data.Swelling = Record.Bobtnani;
  Data.SwellingChange = Record.ZmenaBobtnani;
  Data.Heating = Record.Teplota;
  Data.TemperatureChange = Record.ZmenaTeploty;
  Data.Flags = Record.Flags;
  Data.Rezerva1 = Record.Rezerva1;
  Data.Rezerva2 = Record.Rezerva2;
  Data.Rezerva3 = Record.Rezerva3;
  Data.Rezerva4 = Record.Rezerva4;
  Data.Rezerva5 = Record.Rezerva5;
  Data.Rezerva6 = Record.Rezerva6;
}

TBrenzo_Dlg_1_Oblast::TBrenzo_Dlg_1_Oblast(TSubForm_Oblasti* APanel) : QDialog(APanel), Panel(APanel) {
  setObjectName(QStringLiteral("TBrenzo_Dlg_1_Oblast"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(5, 5, 5, 0);

  GB_ParamOblasti = new QGroupBox(QStringLiteral("Parametry olasti"), this);
  GB_ParamOblasti->setObjectName(QStringLiteral("GB_ParamOblasti"));
  auto* soil = new QHBoxLayout(GB_ParamOblasti);
  soil->addWidget(new QLabel(QStringLiteral("Zemina :"), GB_ParamOblasti));
  CX_Zemina = new QComboBox(GB_ParamOblasti);
  CX_Zemina->setObjectName(QStringLiteral("CX_Zemina"));
  CX_Zemina->setMinimumWidth(180);
  soil->addWidget(CX_Zemina, 1);
  layout->addWidget(GB_ParamOblasti);

  // One group per change: the tick, the change with its unit and the value reached.
  const auto group = [this, layout](const QString& Name, const QString& Tick, const QString& Label, QCheckBox*& Box,
                                    QLabel*& Caption, TFloatEdit*& Edit, QLabel*& Unit, QLabel*& Info) {
    auto* g = new QGroupBox(this);
    g->setObjectName(Name);
    auto* grid = new QGridLayout(g);
    Box = new QCheckBox(Tick, g);
    Caption = new QLabel(Label, g);
    Edit = new TFloatEdit(g);
    Unit = new QLabel(g);
    Info = new QLabel(g);
    grid->addWidget(Box, 0, 0, 1, 3);
    grid->addWidget(Caption, 1, 0);
    grid->addWidget(Edit, 1, 1);
    grid->addWidget(Unit, 1, 2);
    grid->addWidget(Info, 2, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    layout->addWidget(g);
    // Tick and edit of both groups share one handler, which always treats the two changes
    // together.
    connect(Box, &QCheckBox::toggled, this, [this] { CB_BobtnaniClick(); });
    Edit->OnChangedValue = [this](TCustomTextEdit*) { CB_BobtnaniClick(); };
    return g;
  };
  GB_Bobtnani = group(QStringLiteral("GB_Bobtnani"), QString::fromUtf8("Bobtnání"), QString::fromUtf8("Změna tlaku :"),
                      CB_Bobtnani, LA_ZmenaBobtnani, FE_ZmenaBobtnani, IL_U_ZmenaBobtnani, IL_AktBobtnani);
  GB_Teplota = group(QStringLiteral("GB_Teplota"), QStringLiteral("Teplota"), QString::fromUtf8("Změna teploty :"),
                     CB_Teplota, LA_ZmenaTeploty, FE_ZmenaTeploty, IL_U_ZmenaTeploty, IL_AktTeplota);
  CB_Bobtnani->setObjectName(QStringLiteral("CB_Bobtnani"));
  FE_ZmenaBobtnani->setObjectName(QStringLiteral("FE_ZmenaBobtnani"));
  IL_AktBobtnani->setObjectName(QStringLiteral("IL_AktBobtnani"));
  CB_Teplota->setObjectName(QStringLiteral("CB_Teplota"));
  FE_ZmenaTeploty->setObjectName(QStringLiteral("FE_ZmenaTeploty"));
  IL_AktTeplota->setObjectName(QStringLiteral("IL_AktTeplota"));
  // The two changes: never empty, any value but zero within the quantity's bound, in 11 places of
  // the quantity's format (the swelling pressure takes the stress quantity; the temperature, which
  // has no quantity object, two decimals as the stress has).
  QuantityEntry(FE_ZmenaBobtnani, ql_unit::kStress, {.Places = 11, .DecPlaces = 2});
  QuantityEntry(FE_ZmenaTeploty, kTemperatureChange, {.Places = 11, .DecPlaces = 2, .Range = kTemperatureChangeRange});
  for (TFloatEdit* e : {FE_ZmenaBobtnani, FE_ZmenaTeploty}) e->AttrRange()->SetIncludeZero(false);
  IL_U_ZmenaBobtnani->setText(QStringLiteral("[%1]").arg(QString::fromStdString(SwellingPressureUnit())));
  IL_U_ZmenaTeploty->setText(QStringLiteral("[%1]").arg(QString::fromStdString(TemperatureUnit())));

  auto* row = new QWidget(this);
  auto* buttons = new QHBoxLayout(row);
  buttons->setContentsMargins(0, 5, 0, 5);
  buttons->setSpacing(5);
  BB_Standard = new QPushButton(QStringLiteral("St&andard"), row);
  BB_Standard->setObjectName(QStringLiteral("BB_Standard"));
  BB_Standard->setToolTip(QString::fromUtf8("Předá standardní hodnoty do dialogu"));
  BB_OK = new QPushButton(QStringLiteral("&OK"), row);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), row);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(BB_Standard);
  buttons->addStretch(1);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addWidget(row);
  connect(BB_Standard, &QPushButton::clicked, this, [this] { BB_StandardClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

// Looked up at each call and null without a tunnel or when the current stage is of another class,
// so callers must test it.
TVozevFaze* TBrenzo_Dlg_1_Oblast::Stage() const {
  return Tunnel ? dynamic_cast<TVozevFaze*>(Tunnel->GetCurrentStage()) : nullptr;
}

// Must run before the dialog is shown. The soil list has to be filled before LoadControls can find
// the record's soil in it, and the index, counted from 0, appears in the title from 1.
void TBrenzo_Dlg_1_Oblast::Setup(std::int32_t AMode, const TOblastRecord& ARecord, std::int32_t AIndex) {
  FMode = AMode;
  FIndex = AIndex;
  setWindowTitle(QString::fromUtf8("Editace oblasti číslo %1").arg(AIndex + 1));
  FRecord = ARecord;
  Tunnel = Panel ? Panel->GetTunnelDocument() : nullptr;
  // The soils, then the rigid bodies: a region given a rigid body in the table keeps it here.
  velt::ScopedFlag updatingGuard(Updating);
  CX_Zemina->clear();
  // This entry carries a null pointer, so a region without a soil is found by the same search as
  // the others.
  CX_Zemina->addItem(QString::fromUtf8("(nepřiřazena)"), QVariant::fromValue(static_cast<void*>(nullptr)));
  if (Tunnel) {
    SoilsInto(CX_Zemina, Tunnel->GetZeminy());
    SoilsInto(CX_Zemina, Tunnel->GetTuhaTelesa());
  }
  updatingGuard.Release();
  if (AMode != 2) RaiseInternalError(kDlgOblastUnit, 1);
  LoadControls();
  BB_OK->show();
  UpdateControls();
  UpdateInfo();
}

void TBrenzo_Dlg_1_Oblast::LoadControls() {
  const velt::ScopedFlag updatingGuard(Updating);
  // A soil in neither list gives index -1 and an empty box; StoreControls then leaves the record's
  // soil alone.
  CX_Zemina->setCurrentIndex(CX_Zemina->findData(QVariant::fromValue(static_cast<void*>(FRecord.Zemina))));
  FE_ZmenaBobtnani->SetValue(FRecord.ZmenaBobtnani);
  FE_ZmenaTeploty->SetValue(FRecord.ZmenaTeploty);
  CB_Bobtnani->setChecked(FRecord.Bobtnani);
  CB_Teplota->setChecked(FRecord.Teplota);
}

// Enables and fills the edits from the record, not from the ticks, so StoreControls has to come
// first after a user's change.
void TBrenzo_Dlg_1_Oblast::UpdateControls() {
  const velt::ScopedFlag updatingGuard(Updating);
  const auto show = [](bool On, double Value, QLabel* Caption, TFloatEdit* Edit, QLabel* Unit) {
    for (QWidget* w : {static_cast<QWidget*>(Caption), static_cast<QWidget*>(Edit), static_cast<QWidget*>(Unit)})
      w->setEnabled(On);
    // A change not applied shows nothing.
    if (On) Edit->SetValue(Value);
    else Edit->clear();
  };
  show(FRecord.Bobtnani, FRecord.ZmenaBobtnani, LA_ZmenaBobtnani, FE_ZmenaBobtnani, IL_U_ZmenaBobtnani);
  show(FRecord.Teplota, FRecord.ZmenaTeploty, LA_ZmenaTeploty, FE_ZmenaTeploty, IL_U_ZmenaTeploty);
}

// An edit's enabled state is still that of the previous tick here, and the values depend on it.
// Unticking a change of 50 first takes the 50, then UpdateControls clears the edit. Ticking again
// finds the edit disabled, skips its empty text, and the 50 kept in the record comes back.
void TBrenzo_Dlg_1_Oblast::StoreControls() {
  if (CX_Zemina->currentIndex() >= 0)
    FRecord.Zemina = static_cast<TQLZemina*>(CX_Zemina->currentData().value<void*>());
  const auto take = [](TFloatEdit* Edit, double& Value) {
    bool valid = false;
    const double v = Edit->TextToValue(Edit->text(), &valid);
    // Invalid or unset text leaves the last good value in the record.
    if (Edit->isEnabled() && valid && !IsUnsetDouble(v)) Value = v;
  };
  take(FE_ZmenaBobtnani, FRecord.ZmenaBobtnani);
  take(FE_ZmenaTeploty, FRecord.ZmenaTeploty);
  FRecord.Bobtnani = CB_Bobtnani->isChecked();
  FRecord.Teplota = CB_Teplota->isChecked();
}

// The value reached is the one before this stage plus this stage's change if ticked: 30 before and
// a change of 20 give 50, or 30 when unticked. Without a stage the first part is 0. The change is
// read from the record, so the controls must be stored beforehand.
void TBrenzo_Dlg_1_Oblast::UpdateInfo() {
  const TVozevFaze* stage = Stage();
  const double pressure = (stage ? stage->SwellingBefore(FIndex) : 0) +
                          (CB_Bobtnani->isChecked() ? FRecord.ZmenaBobtnani : 0);
  const double temperature = (stage ? stage->TemperatureBefore(FIndex) : 0) +
                             (CB_Teplota->isChecked() ? FRecord.ZmenaTeploty : 0);
  IL_AktBobtnani->setText(QString::fromUtf8("Aktuální bobtnací tlak = %1%2")
                              .arg(QString::fromStdString(SwellingPressureText(pressure)),
                                   QString::fromStdString(SwellingPressureUnit())));
  IL_AktTeplota->setText(QString::fromUtf8("Aktuální teplota = %1%2")
                             .arg(QString::fromStdString(TemperatureText(temperature)),
                                  QString::fromStdString(TemperatureUnit())));
}

void TBrenzo_Dlg_1_Oblast::CB_BobtnaniClick() {
  if (Updating) return;
  StoreControls();
  UpdateControls();
  UpdateInfo();
}

// Fresh objects are passed explicitly, because null ones would bring in the template's values
// instead of the defaults. The soil is reset too. The stage is untouched until OK.
void TBrenzo_Dlg_1_Oblast::BB_StandardClick() {
  if (AppMessageDlg("Předat standardní hodnoty do dialogu?", mkConfirmation, mbYesNo, 0, -1) != mrYes) return;
  const TBrenzo_Oblast region;
  const TVozevOblast data;
  OblastToRecord(FRecord, &region, &data, Tunnel);
  LoadControls();
  UpdateControls();
  // The values reached follow the defaults at once.
  UpdateInfo();
}

// Stores the controls once more because choosing a soil triggers no handler; this is where the
// last choice reaches the record.
void TBrenzo_Dlg_1_Oblast::StoreItem(TBrenzo_Oblast& Region, TVozevOblast& Data) {
  StoreControls();
  RecordToOblast(FRecord, &Region, Data);
}

// A failed check keeps the dialog open. If the stage or either of its two lists lacks the region,
// the dialog closes as accepted but writes nothing.
void TBrenzo_Dlg_1_Oblast::accept() {
  if (!CheckControlsValid(this)) return;
  TVozevFaze* stage = Stage();
  if (FMode == 2 && stage && stage->Oblasti->ValidIndex(FIndex) && stage->OblastiTunel->ValidIndex(FIndex)) {
    TLayer_Oblasti* layer = Panel ? Panel->RegionLayer : nullptr;
    if (layer) layer->InvalidateItem(FIndex);
    // This stage alone changes: the dialog hands nothing on to later stages. An OK that changes
    // nothing keeps what the stages computed.
    TVozevOblast& data = *stage->OblastiTunel->GetItem(FIndex);
    TBrenzo_Oblast& region = *stage->Oblasti->GetItem(FIndex);
    const TQLZemina* soil = region.Zemina;
    // Taken before StoreItem, which overwrites both objects in place. The soil is compared
    // separately by its pointer.
    const std::string before = velt::StoredBytesOf(region) + velt::StoredBytesOf(data);
    StoreItem(region, data);
    if (region.Zemina != soil || velt::StoredBytesOf(region) + velt::StoredBytesOf(data) != before)
      stage->RegionDataChanged(FIndex);
    if (layer) layer->RefreshItem(FIndex);
    if (Panel) Panel->RefreshCells();
    if (Tunnel) {
      // The template is created at the first such OK and is refreshed even when the region itself
      // did not change.
      if (!Tunnel->RegionTemplate) Tunnel->RegionTemplate = std::make_unique<TVozevOblast>();
      RecordToOblast(FRecord, nullptr, *Tunnel->RegionTemplate);
    }
  }
  QDialog::accept();
}

void TBrenzo_Dlg_1_Oblast::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (BB_OK->isVisible() && BB_OK->isEnabled()) BB_OK->setFocus();
  UpdateControls();
}

// True only after an OK; Storno, a missing stage and a standard exception all give false. The
// record is a copy, so cancelling needs no undo.
bool ExecuteEditOblast(TSubForm_Oblasti* Panel, std::int32_t Index) {
  try {
    TVozevBase* tunnel = Panel ? Panel->GetTunnelDocument() : nullptr;
    auto* stage = tunnel ? dynamic_cast<TVozevFaze*>(tunnel->GetCurrentStage()) : nullptr;
    if (!stage) return false;
    const TBrenzo_Oblast* region = stage->Oblasti->ValidIndex(Index) ? stage->Oblasti->GetItem(Index) : nullptr;
    const TVozevOblast* data = stage->OblastiTunel->ValidIndex(Index) ? stage->OblastiTunel->GetItem(Index) : nullptr;
    // An index found in just one of the two lists passes this test and is stopped by
    // OblastToRecord with internal error 12.
    if (!region && !data) return false;
    TOblastRecord record;
    OblastToRecord(record, region, data, tunnel);
    TBrenzo_Dlg_1_Oblast dialog(Panel);
    dialog.Setup(2, record, Index);
    const QWidget* grid = list_grid::Widget(Panel->CG_PrirazeniZemin);
    PlaceFormAtPoint(&dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace velt::brenzo
