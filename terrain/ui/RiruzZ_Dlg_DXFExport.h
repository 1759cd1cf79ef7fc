#pragma once
// The dialog "Export DXF": which parts of the terrain go into the drawing (points, edges,
// contour lines, grid, surfaces) and, when the terrain has a volume document, whether the entered
// or the modified terrain is meant. The parts of a generated model can be chosen only while the
// chosen terrain has its model; OK needs at least one part. Main thread only.

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TVeltRadioGroup;

class TDlg_DXFExport : public QDialog {
  Q_OBJECT
 public:
  // TerrainModel and VolumeModel: the terrain and the modified terrain have their models;
  // VolumeChoice: the modified terrain can be chosen (otherwise its choice is hidden).
  TDlg_DXFExport(bool TerrainModel, bool VolumeModel, bool VolumeChoice, QWidget* Parent = nullptr);

  // Ticks the boxes by the bits of Flags (the model's parts only while they are enabled).
  void NastavVolby(std::int32_t Flags);
  // The bits of the ticked boxes.
  std::int32_t Volby() const;
  // The choice of the terrain: the model's parts follow whether its model is generated.
  void FRG_KubaturyDataClick();
  // Closing with OK while no box is ticked shows "Musíte zapnout alespoň jednu volbu!" and keeps
  // the dialog open.
  bool FormCloseQuery();

  TVeltRadioGroup* FRG_KubaturyData;
  QGroupBox* GB_DXFExport;
  QCheckBox* CB_Body;
  QCheckBox* CB_Hrany;
  QCheckBox* CB_Vrstevnice;
  QCheckBox* CB_Sit;
  QCheckBox* CB_Plochy;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void accept() override;

 private:
  bool terrainModel_, volumeModel_;
};

namespace velt::riruz {

// Shows the dialog modally. Flags enters with the parts to tick and leaves with the chosen ones;
// UseVolume enters as "the modified terrain can be chosen" and leaves as "it was chosen". True
// when the dialog closed with OK; otherwise both arguments stay as they were.
bool ExportDXFDialog(std::int32_t& Flags, bool TerrainModel, bool VolumeModel, bool& UseVolume,
                     QWidget* Parent = nullptr);

}  // namespace velt::riruz
