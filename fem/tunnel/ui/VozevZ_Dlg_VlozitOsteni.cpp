#include "VozevZ_Dlg_VlozitOsteni.h"

#include "GDESchem.h"
#include "QLZ_ListGrid.h"
#include "QL_FormSupp.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "ScopedFlag.h"
#include "TunnelDialogSupport.h"
#include "Vozev_Base.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace velt::tunnel {

TVozev_Dlg_VlozitOsteni::TVozev_Dlg_VlozitOsteni(TSubForm_VozevOsteni* Frame) : QDialog(Frame), FFrame(Frame) {
  setObjectName(QStringLiteral("TVozev_Dlg_VlozitOsteni"));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  auto* parameters = new QGroupBox(this);
  parameters->setObjectName(QStringLiteral("GB_Parametry"));
  auto* rows = new QVBoxLayout(parameters);
  PN_Osteni = new QWidget(parameters);
  auto* shape = new QHBoxLayout(PN_Osteni);
  shape->setContentsMargins(0, 0, 0, 0);
  shape->addWidget(new QLabel(QStringLiteral("Ostění :"), PN_Osteni));
  CX_Osteni = new QComboBox(PN_Osteni);
  CX_Osteni->setObjectName(QStringLiteral("CX_Osteni"));
  shape->addWidget(CX_Osteni, 1);
  rows->addWidget(PN_Osteni);
  PN_Nazev = new QWidget(parameters);
  auto* name = new QHBoxLayout(PN_Nazev);
  name->setContentsMargins(0, 0, 0, 0);
  name->addWidget(new QLabel(QStringLiteral("Název :"), PN_Nazev));
  TE_Nazev = new TTextEdit(PN_Nazev);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  name->addWidget(TE_Nazev, 1);
  rows->addWidget(PN_Nazev);
  auto* points = new QWidget(parameters);
  auto* grid = new QGridLayout(points);
  grid->setContentsMargins(0, 0, 0, 0);
  FE_RefBodX = AddLengthRow(*grid, 0, "FE_RefBodX", "Referenční bod X :").Edit;
  FE_RefBodZ = AddLengthRow(*grid, 1, "FE_RefBodZ", "Referenční bod Z :").Edit;
  rows->addWidget(points);
  left->addWidget(parameters);
  auto* info = new QGroupBox(QStringLiteral("Informace"), this);
  auto* infoRows = new QVBoxLayout(info);
  IL_Info1 = new QLabel(info);
  IL_Info1->setObjectName(QStringLiteral("IL_Info1"));
  IL_Info2 = new QLabel(info);
  IL_Info2->setObjectName(QStringLiteral("IL_Info2"));
  infoRows->addWidget(IL_Info1);
  infoRows->addWidget(IL_Info2);
  left->addWidget(info);
  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(5);
  buttons->addStretch(1);
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Storno, BB_Pridej, BB_OK}) buttons->addWidget(b);
  left->addLayout(buttons);
  layout->addLayout(left);
  GB_Schema = new TLiningPreview(this);
  GB_Schema->Shown = [this] { return ShownLining(); };
  layout->addWidget(GB_Schema, 1);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  connect(CX_Osteni, &QComboBox::currentIndexChanged, this, [this](int Index) { ShapeChosen(Index); });
  resize(620, 300);
}

void TVozev_Dlg_VlozitOsteni::Setup(std::int32_t AMode, const IO_VlozitOsteni_Rec& Record, std::int32_t Row) {
  if (AMode != 1 && AMode != 2) RaiseInternalError(kDlgVlozitOsteniUnit, 1);
  FMode = AMode;
  FRow = Row;
  FRec = Record;
  setWindowTitle(AMode == 1 ? QStringLiteral("Nové ostění") : QStringLiteral("Editace ostění"));
  PN_Nazev->setVisible(AMode == 2);
  PN_Osteni->setVisible(AMode == 1);
  BB_OK->setVisible(AMode == 2);
  BB_Pridej->setVisible(AMode == 1);
  velt::ScopedFlag mutedGuard(FMuted);
  CX_Osteni->clear();
  const TVozevBase* doc = FFrame ? FFrame->GetDocument() : nullptr;
  if (doc)
    for (std::int32_t i = 0; i < doc->LiningShapes->GetCount(); ++i)
      CX_Osteni->addItem(QString::fromStdString(doc->LiningShapes->GetItem(doc->LiningShapes->GetBaseIndex() + i)->Name));
  mutedGuard.Release();
  ShowRecord();
}

const TVozevOsteni* TVozev_Dlg_VlozitOsteni::ShownLining() const {
  const TVozevBase* doc = FFrame ? FFrame->GetDocument() : nullptr;
  if (!doc) return nullptr;
  switch (FMode) {
    case 1: {
      const int shape = CX_Osteni->currentIndex();
      return shape >= 0 && shape < doc->LiningShapes->GetCount()
                 ? doc->LiningShapes->GetItem(doc->LiningShapes->GetBaseIndex() + shape)
                 : nullptr;
    }
    case 2:
      return FRow >= 0 && FRow < doc->Linings->GetCount() ? doc->Linings->GetItem(doc->Linings->GetBaseIndex() + FRow)
                                                          : nullptr;
    default:
      RaiseInternalError(kDlgVlozitOsteniUnit, 5);
  }
}

void TVozev_Dlg_VlozitOsteni::ShowRecord() {
  if (FMode != 1 && FMode != 2) RaiseInternalError(kDlgVlozitOsteniUnit, 7);
  velt::ScopedFlag mutedGuard(FMuted);
  TE_Nazev->setText(QString::fromStdString(FRec.Name));
  FE_RefBodX->SetValue(FRec.ReferencePoint.X);
  FE_RefBodZ->SetValue(FRec.ReferencePoint.Y);
  if (FMode == 1) CX_Osteni->setCurrentIndex(FRec.Shape);
  mutedGuard.Release();
  const TVozevOsteni* shown = ShownLining();
  IL_Info1->setText(shown ? QString::fromStdString(shown->GetInfoText(1)) : QString());
  IL_Info2->setText(shown ? QString::fromStdString(shown->GetInfoText(2)) : QString());
  GB_Schema->Refit();
}

void TVozev_Dlg_VlozitOsteni::ShapeChosen(int Index) {
  if (FMuted || FMode != 1) return;
  const TVozevOsteni* shape = ShownLining();
  if (!shape) return;
  FRec.Name = shape->Name;
  FRec.ReferencePoint = shape->ReferencePoint;
  FRec.Shape = Index;
  ShowRecord();
}

void TVozev_Dlg_VlozitOsteni::ReadEdits() {
  FRec.Name = TE_Nazev->text().toStdString();
  FRec.ReferencePoint = TXYPt{FE_RefBodX->Value(), FE_RefBodZ->Value()};
}

void TVozev_Dlg_VlozitOsteni::BB_PridejClick() {
  TVozevBase* doc = FFrame ? FFrame->GetDocument() : nullptr;
  const TVozevOsteni* shape = FMode == 1 ? ShownLining() : nullptr;
  if (!doc || !shape || !CheckControlsValid(this)) return;
  std::unique_ptr<TVozevOsteni> copy(static_cast<TVozevOsteni*>(shape->Clone(kVozevFileTunnel).release()));
  ReadEdits();
  copy->Flags = 0;
  copy->MoveToReferencePoint(FRec.ReferencePoint);
  copy->Name = FRec.Name;
  copy->ReferencePoint = FRec.ReferencePoint;
  const std::int32_t at = doc->AddLining(-1, copy.release());
  LinkLiningOwners(*doc->Linings, doc);
  FFrame->LiningAdded(at - doc->Linings->GetBaseIndex());
  FFrame->RefreshMainDrawing();
}

void TVozev_Dlg_VlozitOsteni::accept() {
  if (FMode != 2) return;
  TVozevBase* doc = FFrame ? FFrame->GetDocument() : nullptr;
  auto* lining = const_cast<TVozevOsteni*>(ShownLining());
  if (!doc || !lining || !CheckControlsValid(this)) return;
  ReadEdits();
  if (lining->PlacedAs(FRec.Name, FRec.ReferencePoint)) {
    QDialog::accept();
    return;
  }
  if (FFrame->Layer) FFrame->Layer->InvalidateItem(FRow);
  lining->MoveToReferencePoint(FRec.ReferencePoint);
  lining->Name = FRec.Name;
  doc->LiningChanged();
  if (FFrame->Layer) FFrame->Layer->RefreshItem(FRow);
  FFrame->RepaintRows();
  if (FFrame->GB_Schema) FFrame->GB_Schema->Refit();
  QDialog::accept();
}

void TVozev_Dlg_VlozitOsteni::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (PN_Nazev->isVisible() && TE_Nazev->isEnabled())
    TE_Nazev->setFocus();
  else if (FE_RefBodX->isEnabled())
    FE_RefBodX->setFocus();
  GB_Schema->Refit();
}

namespace {

bool Run(TVozev_Dlg_VlozitOsteni& Dialog, TSubForm_VozevOsteni* Frame) {
  const QWidget* grid = list_grid::Widget(Frame->CG_Osteni);
  PlaceFormAtPoint(&Dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
  return Dialog.exec() == QDialog::Accepted;
}

}  // namespace

bool ExecuteVlozitLining(const IO_VlozitOsteni_Rec& Record, TSubForm_VozevOsteni* Frame) {
  if (!Frame || !Frame->GetDocument() || Frame->GetDocument()->LiningShapes->GetCount() == 0)
    RaiseInternalError(kDlgVlozitOsteniUnit, 3);
  TVozev_Dlg_VlozitOsteni dialog(Frame);
  dialog.Setup(1, Record, -1);
  return Run(dialog, Frame);
}

bool EditLiningPlacement(TSubForm_VozevOsteni* Frame, std::int32_t Row) {
  const TVozevOsteni* lining = Frame ? Frame->Lining(Row) : nullptr;
  if (!lining || Frame->FrameMode() != 0) return false;
  TVozev_Dlg_VlozitOsteni dialog(Frame);
  dialog.Setup(2, IO_VlozitOsteni_Rec{lining->Name, lining->ReferencePoint, 0}, Row);
  return Run(dialog, Frame);
}

}  // namespace velt::tunnel
