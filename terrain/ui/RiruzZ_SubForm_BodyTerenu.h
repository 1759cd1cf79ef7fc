#pragma once
// The terrain points panel "Body terénu": the document's points (the generated boundary points
// included) in a table, and the commands that add, edit and delete them through the point dialog.
// The main window makes it when the points mode is chosen and calls its scene entries; every
// change marks the generated model out of date, rebuilds the document's boundary objects and
// redraws the points, triangles and contours. Lives on the main thread while the mode is current.

#include "RiruzZ_PanelSupp.h"

#include <cstdint>

class TCellGrid;
class TFloatEditCell;
class TTRData;

class TSubForm_BodyTerenu : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  explicit TSubForm_BodyTerenu(QWidget* Parent = nullptr);

  void NastavData(TTRData* AData);
  void ObnovPocet();

  // The scene's entries; Index is the point's list index (base 1).
  void PridejBodZeSceny(double X, double Y);
  void EditujBod(std::int32_t Index);
  void OdstranBod(std::int32_t Index);
  // Focuses the table row of the point of list index Index.
  void FocusBod(std::int32_t Index) { FocusItem(Index); }

  // The first edge of First..Last that starts or ends at the point of list index PointIndex, or -1.
  std::int32_t NajdiHranuBodu(std::int32_t First, std::int32_t Last, std::int32_t PointIndex) const;

  void BB_PridatClick() override;
  void BB_EditovatClick() override;
  void BB_OdstranitClick() override;
  TWRCollection* Items() const override;


  TCellGrid* CG_3D_Body;
  TFloatEditCell* FC_X;
  TFloatEditCell* FC_Y;
  TFloatEditCell* FC_Z;

 private:
  // After an add, a delete and an edit; the boundary is rebuilt when Rebuild is true.
  void PoZmene(bool Rebuild);
  // Deletes the point of list index Index with its edges and its table row; false for a generated one.
  bool SmazBod(std::int32_t Index);
};
