#include "VozevZ_Dlg_1Monitor.h"

#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "BrenzoZ_InputFrame.h"
#include "FClasses.h"
#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "StoredBytes.h"
#include "Vozev_Base.h"
#include "VozevZ_Monitory.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace velt::tunnel {

void FillMonitorRec(IO_Monitor_Rec& Rec, const TVozev_Monitor* Monitor, std::int32_t Kind) {
  const TVozev_Monitor defaults;
  const TVozev_Monitor& m = Monitor ? *Monitor : defaults;
  Rec.Typ = m.Typ;
  Rec.Popis = m.Popis;
  Rec.Start = m.StartPoint;
  Rec.End = m.EndPoint;
  if (Monitor) return;
  switch (Kind) {
    case 0: Rec.Popis = "Bodový"; break;
    case 1: Rec.Popis = "Spojnicový"; break;
    default: RaiseInternalError(kDlgMonitorUnit, 6);
  }
}

TVozev_Dlg_1_Monitor::TVozev_Dlg_1_Monitor(TSubForm_Monitory* AFrame) : QDialog(AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TVozev_Dlg_1_Monitor"));
  setWindowTitle(QStringLiteral("Monitor"));
  auto* layout = new QVBoxLayout(this);
  GB_Parametry = new QGroupBox(QStringLiteral("Umístění monitoru"), this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  auto* grid = new QGridLayout(GB_Parametry);
  const int length = ql_unit::kMainLength;
  FE_ZacX = brenzo::AddEditRow(grid, 0, "Začátek X :", "FE_ZacX", GB_Parametry, length, {}, &IL_ZacX, &IL_U_ZacX);
  FE_ZacZ = brenzo::AddEditRow(grid, 1, "Začátek Z :", "FE_ZacZ", GB_Parametry, length, {}, &IL_ZacZ, &IL_U_ZacZ);
  FE_KonX = brenzo::AddEditRow(grid, 2, "Konec X :", "FE_KonX", GB_Parametry, length, {}, &IL_KonX, &IL_U_KonX);
  FE_KonZ = brenzo::AddEditRow(grid, 3, "Konec Z :", "FE_KonZ", GB_Parametry, length, {}, &IL_KonZ, &IL_U_KonZ);
  grid->addWidget(new QLabel(QStringLiteral("Popis :"), GB_Parametry), 4, 0);
  TE_Popis = new QLineEdit(GB_Parametry);
  TE_Popis->setObjectName(QStringLiteral("TE_Popis"));
  grid->addWidget(TE_Popis, 4, 1, 1, 2);
  layout->addWidget(GB_Parametry);
  const QString unit = brenzo::BracketedLengthUnit();
  for (TFloatEdit* e : {FE_ZacX, FE_ZacZ, FE_KonX, FE_KonZ}) brenzo::LengthEdit(e);
  for (QLabel* l : {IL_U_ZacX, IL_U_ZacZ, IL_U_KonX, IL_U_KonZ}) l->setText(unit);

  auto* row = new QHBoxLayout;
  row->addStretch(1);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_OK, BB_Pridej, BB_Storno}) row->addWidget(b);
  layout->addLayout(row);
  connect(BB_OK, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TVozev_Dlg_1_Monitor::Init(std::int32_t AMode, const IO_Monitor_Rec& Rec) {
  Mode = AMode;
  FRec = Rec;
  Document = Frame ? Frame->GetDocument() : nullptr;
  const std::int32_t page = Frame ? Frame->PageMode : 0;
  if (Mode != 1 && Mode != 2 && Mode != 5) RaiseInternalError(kDlgMonitorUnit, 2);
  if (page == 0)
    setWindowTitle(QStringLiteral("Nový bodový monitor"));
  else if (page == 1)
    setWindowTitle(QStringLiteral("Nový spojnicový monitor"));
  else
    RaiseInternalError(kDlgMonitorUnit, Mode == 2 ? 7 : 4);
  velt::ScopedFlag loadingGuard(Loading);
  TE_Popis->setText(QString::fromStdString(FRec.Popis));
  FE_ZacX->SetValue(FRec.Start.X);
  FE_ZacZ->SetValue(FRec.Start.Y);
  FE_KonX->SetValue(FRec.End.X);
  FE_KonZ->SetValue(FRec.End.Y);
  loadingGuard.Release();
  switch (Mode) {
    case 1:
      BB_OK->setVisible(false);
      BB_Pridej->setVisible(true);
      break;
    case 2:
    case 5:
      BB_OK->setVisible(true);
      BB_Pridej->setVisible(false);
      break;
    default:
      RaiseInternalError(kDlgMonitorUnit, 1);
  }
  // The x edits take the document's world; the heights keep their range.
  if (Document) {
    double minX = 0, maxX = 0;
    Document->GetWorldRange(minX, maxX);
    for (TFloatEdit* e : {FE_ZacX, FE_KonX}) {
      e->AttrRange()->SetMin(minX);
      e->AttrRange()->SetMax(maxX);
    }
  }
}

void TVozev_Dlg_1_Monitor::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (Mode == 5 && BB_OK->isVisible() && BB_OK->isEnabled())
    BB_OK->setFocus();
  else if (FE_ZacX->isVisible() && FE_ZacX->isEnabled())
    FE_ZacX->setFocus();
  bool line = false;
  switch (FRec.Typ) {
    case 0: break;
    case 1: line = true; break;
    default: RaiseInternalError(kDlgMonitorUnit, 5);
  }
  for (TFloatEdit* e : {FE_KonX, FE_KonZ}) brenzo::SetEditRowShown(e, line);
}

void TVozev_Dlg_1_Monitor::WriteMonitor(TVozev_Monitor& Monitor) const {
  Monitor.Typ = FRec.Typ;
  Monitor.Popis = TE_Popis->text().toStdString();
  Monitor.StartPoint = TXYPt{FE_ZacX->Value(), FE_ZacZ->Value()};
  Monitor.EndPoint = TXYPt{FE_KonX->Value(), FE_KonZ->Value()};
}

bool TVozev_Dlg_1_Monitor::ValidateMonitor() {
  if (!CheckControlsValid(GB_Parametry)) return false;
  const TVozevFaze* phase = Document ? dynamic_cast<const TVozevFaze*>(Document->GetCurrentStage()) : nullptr;
  if (!phase) return true;
  TVozev_Monitor probe;
  WriteMonitor(probe);
  const std::string text = phase->CheckMonitor(probe, Mode == 2 ? Index : -1);
  if (text.empty()) return true;
  AppMessageDlg(text, mkError, mbOK, 0, -1);
  if (FE_ZacX->isEnabled())
    FE_ZacX->setFocus();
  else
    FE_ZacZ->setFocus();
  return false;
}

void TVozev_Dlg_1_Monitor::AddFromControls() {
  auto* phase = Document ? dynamic_cast<TVozevFaze*>(Document->GetCurrentStage()) : nullptr;
  if (!phase) return;
  auto m = std::make_unique<TVozev_Monitor>();
  WriteMonitor(*m);
  if (Frame && Frame->Layer) Frame->Layer->Invalidate();
  const std::int32_t index = phase->AddMonitor(-1, m.release());
  if (Frame) Frame->MonitorAdded(index, true);
}

void TVozev_Dlg_1_Monitor::BB_PridejClick() {
  if (!ValidateMonitor()) return;
  if (Mode == 1 || Mode == 5) AddFromControls();
  FE_ZacX->setFocus();
}

bool TVozev_Dlg_1_Monitor::MonitorUnchanged(const TVozev_Monitor& Monitor) const {
  return velt::StoringChangesNothing(Monitor, [this](TVozev_Monitor& Edited, const TVozev_Monitor&) { WriteMonitor(Edited); });
}

void TVozev_Dlg_1_Monitor::done(int Result) {
  if (Result != QDialog::Accepted) {
    QDialog::done(Result);
    return;
  }
  if (!ValidateMonitor()) return;
  auto* phase = Document ? dynamic_cast<TVozevFaze*>(Document->GetCurrentStage()) : nullptr;
  if (Mode == 2 && phase && Index >= 0 && Index < phase->Monitors->GetCount() &&
      !MonitorUnchanged(*phase->Monitors->GetItem(Index))) {
    TLayer_Monitory* layer = Frame ? Frame->Layer : nullptr;
    if (layer) layer->InvalidateItem(Index);
    WriteMonitor(*phase->Monitors->GetItem(Index));
    phase->MonitorChanged(Index);
    if (layer) layer->RefreshItem(Index);
    if (Frame) Frame->RepaintCells();
  }
  if (Mode == 5) AddFromControls();
  QDialog::done(Result);
}

namespace {

bool RunDialog(TVozev_Dlg_1_Monitor& Dialog, TSubForm_Monitory* Frame) {
  try {
    if (Frame) {
      const QWidget* grid = list_grid::Widget(Frame->CurrentGrid());
      PlaceFormAtPoint(&Dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
    }
    return Dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool ExecuteAddMonitor(const IO_Monitor_Rec& Rec, TSubForm_Monitory* Frame) {
  try {
    TVozev_Dlg_1_Monitor dialog(Frame);
    dialog.Init(1, Rec);
    return RunDialog(dialog, Frame);
  } catch (const std::exception&) {
    return false;
  }
}

bool ExecuteEditMonitor(TSubForm_Monitory* Frame, std::int32_t ListIndex) {
  const TVozevFaze* phase = Frame ? Frame->Phase() : nullptr;
  if (!phase || ListIndex < 0 || ListIndex >= phase->Monitors->GetCount()) return false;
  TVozev_Dlg_1_Monitor dialog(Frame);
  dialog.Index = ListIndex;
  IO_Monitor_Rec rec;
  FillMonitorRec(rec, phase->Monitors->GetItem(ListIndex), Frame->PageMode);
  dialog.Init(2, rec);
  return RunDialog(dialog, Frame);
}

}  // namespace velt::tunnel
