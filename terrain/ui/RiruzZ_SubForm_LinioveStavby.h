#pragma once
// The linear structures panel "Liniové stavby": the document's linear structures with their
// names, the programs of their point structures on the line and the first and last axis points,
// and the commands that add, edit and delete them through the linear structure dialog. Every
// change marks the document modified and redraws the linear structures (a delete also the point
// structures on the lines). Lives on the main thread while the mode is current.

#include "RiruzZ_PanelSupp.h"

#include <cstdint>

class TCellGrid;
class TFloatEditCell;
class TTextEditCell;
class TTRData;
class TTRLiniovaStavba;

class TSubForm_LinioveStavby : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  explicit TSubForm_LinioveStavby(QWidget* Parent = nullptr);

  void NastavData(TTRData* AData);
  void ObnovPocet();

  // The scene's entries; Index is the structure's list index (base 1).
  void EditujLiniovouStavbu(std::int32_t Index);
  void OdstranLiniovouStavbu(std::int32_t Index);
  // The dialog added the structure of list index Index: its row appended and focused.
  void PoPridani(std::int32_t Index);

  void BB_PridatClick() override;
  void BB_EditovatClick() override;
  void BB_OdstranitClick() override;
  TWRCollection* Items() const override;

  // "Žádné" without point structures on the line, their one program's name, or "Různé".
  static QString TypyBodovych(const TTRLiniovaStavba& Stavba);

  TCellGrid* CG_LinioveStavby;
  TTextEditCell* TC_NazevVrtu;
  TTextEditCell* TEC_Typ;
  TFloatEditCell* FC_AX;
  TFloatEditCell* FC_AY;
  TFloatEditCell* FC_AZ;
  TFloatEditCell* FC_BX;
  TFloatEditCell* FC_BY;
  TFloatEditCell* FC_BZ;

 private:
  // The document modified and the layers redrawn (with Delete also the point structures on lines).
  void PoZmene(bool Delete);
  bool SmazStavbu(std::int32_t Index);
};
