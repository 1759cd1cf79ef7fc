#pragma once
// The point structures panel "Bodové stavby": the document's point structures with their names,
// positions, reference heights and terrain heights, and the commands that add, edit and delete
// them through the point structure dialog. A change marks the document modified and redraws the
// point structures of the scene; the terrain model stays as it is. Lives on the main thread while
// the mode is current.

#include "RiruzZ_PanelSupp.h"

#include <cstdint>

class TCellGrid;
class TFloatEditCell;
class TTextEditCell;
class TTRData;

namespace velt::riruz {
inline constexpr std::int32_t kLayerBodoveStavby = 11;
}

class TSubForm_BodoveStavby : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  explicit TSubForm_BodoveStavby(QWidget* Parent = nullptr);

  void NastavData(TTRData* AData);
  void ObnovPocet();

  // The scene's entries; Index is the structure's list index (base 1).
  void PridejBodovouStavbuZeSceny(double X, double Y);
  void EditujBodovouStavbu(std::int32_t Index);
  void OdstranBodovouStavbu(std::int32_t Index);

  void BB_PridatClick() override;
  void BB_EditovatClick() override;
  void BB_OdstranitClick() override;
  TWRCollection* Items() const override;

  TCellGrid* CG_BodoveStavby;
  TTextEditCell* TC_NazevVrtu;
  TFloatEditCell* FC_X;
  TFloatEditCell* FC_Y;
  TFloatEditCell* FEC_SrovnavaciVyska;
  TFloatEditCell* FC_Z;

 private:
  void PoZmene();
};
