#pragma once
// The boreholes panel "Vrty": the document's boreholes (the generated boundary boreholes
// included) with their names and positions, and the commands that add, edit and delete them
// through the borehole dialog. Every change marks the generated model out of date, rebuilds the
// document's boundary objects and redraws the boreholes, triangles and contours. Lives on the main
// thread while the mode is current.

#include "RiruzZ_PanelSupp.h"

#include <cstdint>

class TCellGrid;
class TFloatEditCell;
class TTextEditCell;
class TTRData;

class TSubForm_Vrty : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  explicit TSubForm_Vrty(QWidget* Parent = nullptr);

  void NastavData(TTRData* AData);
  void ObnovPocet();

  // The scene's entries; Index is the borehole's list index (base 1). A new borehole copies from
  // the focused one.
  void PridejVrtZeSceny(double X, double Y);
  void EditujVrt(std::int32_t Index);
  // Generated boreholes stay, as with the panel's own delete.
  void OdstranVrt(std::int32_t Index);
  void FocusVrt(std::int32_t Index) { FocusItem(Index); }

  void BB_PridatClick() override;
  void BB_EditovatClick() override;
  void BB_OdstranitClick() override;
  TWRCollection* Items() const override;


  TCellGrid* CG_Vrty;
  TTextEditCell* TC_NazevVrtu;
  TFloatEditCell* FC_X;
  TFloatEditCell* FC_Y;
  TFloatEditCell* FC_Z;

 private:
  // After an add, a delete and an edit; the boundary is rebuilt when Rebuild is true.
  void PoZmene(bool Rebuild);
  bool SmazVrt(std::int32_t Index);
};
