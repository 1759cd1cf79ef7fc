/*
 * Turns a set of export bits into ticked boxes and the ticked boxes back into bits.
 * ExportDXFDialog builds the dialog, ticks the boxes from the caller's flags, runs it modally and
 * writes the results back after OK. Three of the boxes depend on a generated model, and the two
 * model flags kept from the constructor decide whether they are enabled for the terrain chosen.
 */
#include "RiruzZ_Dlg_DXFExport.h"

#include "KVMessage.h"
#include "RiruzZ_FrameHost.h"
#include "Riruz_DXF.h"
#include "VeltGB.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace velt::riruz;

TDlg_DXFExport::TDlg_DXFExport(bool TerrainModel, bool VolumeModel, bool VolumeChoice, QWidget* Parent)
    : QDialog(Parent), terrainModel_(TerrainModel), volumeModel_(VolumeModel) {
  setObjectName(QStringLiteral("Dlg_DXFExport"));
  setWindowTitle(QStringLiteral("Export DXF"));
  auto* layout = new QVBoxLayout(this);
  // A dialog border: the dialog keeps the size of what it shows.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  FRG_KubaturyData = new TVeltRadioGroup(this);
  FRG_KubaturyData->setObjectName(QStringLiteral("FRG_KubaturyData"));
  FRG_KubaturyData->setTitle(QStringLiteral("Volba"));
  FRG_KubaturyData->SetItems({QStringLiteral("Původní terén"), QStringLiteral("Upravený terén")});
  // Chosen before the click is connected, because the handler walks boxes that are created further
  // down.
  FRG_KubaturyData->SetItemIndex(0);
  connect(FRG_KubaturyData, &TVeltRadioGroup::Click, this, [this] { FRG_KubaturyDataClick(); });
  layout->addWidget(FRG_KubaturyData);

  GB_DXFExport = new QGroupBox(QStringLiteral("Exportovat do DXF souboru"), this);
  GB_DXFExport->setObjectName(QStringLiteral("GB_DXFExport"));
  auto* boxes = new QVBoxLayout(GB_DXFExport);
  auto box = [&](const char* Name, const char* Text) {
    auto* b = new QCheckBox(QString::fromUtf8(Text), GB_DXFExport);
    b->setObjectName(QString::fromLatin1(Name));
    boxes->addWidget(b);
    return b;
  };
  CB_Body = box("CB_Body", "Body");
  CB_Hrany = box("CB_Hrany", "Hrany");
  CB_Vrstevnice = box("CB_Vrstevnice", "Vrstevnice");
  CB_Sit = box("CB_Sit", "Síť");
  CB_Plochy = box("CB_Plochy", "Plochy");
  layout->addWidget(GB_DXFExport);
  layout->addLayout(OkStornoRow(this, BB_OK, BB_Storno));

  if (!VolumeChoice) FRG_KubaturyData->hide();
  // The first item is the selected one at this point, so the entered terrain's model alone
  // decides.
  const bool model = TerrainModel;
  for (QCheckBox* b : {CB_Vrstevnice, CB_Sit, CB_Plochy}) b->setEnabled(model);
}

void TDlg_DXFExport::NastavVolby(std::int32_t Flags) {
  CB_Body->setChecked(Flags & kDxfExportBody);
  CB_Hrany->setChecked(Flags & kDxfExportHrany);
  const std::pair<QCheckBox*, std::int32_t> model[] = {
      {CB_Vrstevnice, kDxfExportVrstevnice}, {CB_Sit, kDxfExportSit}, {CB_Plochy, kDxfExportPlochy}};
  // A bit whose box is disabled is dropped here; otherwise Volby, which looks at the ticks alone,
  // would return a part without its model.
  for (auto [b, bit] : model) b->setChecked(b->isEnabled() && (Flags & bit));
}

std::int32_t TDlg_DXFExport::Volby() const {
  std::int32_t flags = 0;
  const std::pair<const QCheckBox*, std::int32_t> all[] = {{CB_Body, kDxfExportBody},
                                                           {CB_Hrany, kDxfExportHrany},
                                                           {CB_Vrstevnice, kDxfExportVrstevnice},
                                                           {CB_Sit, kDxfExportSit},
                                                           {CB_Plochy, kDxfExportPlochy}};
  for (auto [b, bit] : all)
    if (b->isChecked()) flags |= bit;
  return flags;
}

void TDlg_DXFExport::FRG_KubaturyDataClick() {
  const int index = FRG_KubaturyData->ItemIndex();
  // With a terrain model but no volume model, choosing index 1 disables and clears the three
  // boxes; going back to index 0 enables them again but leaves them unticked.
  const bool enabled = (index == 1 && volumeModel_) || (index == 0 && terrainModel_);
  for (QCheckBox* b : {CB_Vrstevnice, CB_Sit, CB_Plochy}) {
    b->setEnabled(enabled);
    b->setChecked(b->isChecked() && enabled);
  }
}

bool TDlg_DXFExport::FormCloseQuery() {
  if (Volby() != 0) return true;
  velt::AppMessageDlg("Musíte zapnout alespoň jednu volbu!", velt::mkError, velt::mbOK, 0, -1);
  return false;
}

void TDlg_DXFExport::accept() {
  // Guards OK alone: reject is not overridden, so a cancel needs no ticked box.
  if (FormCloseQuery()) QDialog::accept();
}

namespace velt::riruz {

bool ExportDXFDialog(std::int32_t& Flags, bool TerrainModel, bool VolumeModel, bool& UseVolume, QWidget* Parent) {
  TDlg_DXFExport dialog(TerrainModel, VolumeModel, UseVolume, Parent);
  dialog.NastavVolby(Flags);
  if (dialog.exec() != QDialog::Accepted) return false;
  Flags = dialog.Volby();
  // Read as the offer and then overwritten with the answer; when the choice was hidden it stays
  // false.
  if (UseVolume) UseVolume = dialog.FRG_KubaturyData->ItemIndex() == 1;
  return true;
}

}  // namespace velt::riruz
