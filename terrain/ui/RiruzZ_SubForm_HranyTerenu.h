#pragma once
// The terrain edges panel "Hrany terénu": the user's edges (the generated boundary edges follow
// them in the list and are not shown, though the count includes them) with the numbers of their
// end points, and the commands that add, edit and delete edges through the edge dialog or
// between two points picked in the scene. Every change marks the generated model out of date and
// redraws the edges, triangles and contours. Lives on the main thread while the mode is current.

#include "RiruzZ_PanelSupp.h"

#include <cstdint>

class TCellGrid;
class TIntEditCell;
class TTRData;

class TSubForm_HranyTerenu : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  explicit TSubForm_HranyTerenu(QWidget* Parent = nullptr);

  void NastavData(TTRData* AData);
  void ObnovPocet();

  // A new edge between the points of list indexes Start and End, numbered with the smallest free
  // number; false (with its message) when both are the same point.
  bool VytvorHranu(std::int32_t Start, std::int32_t End);
  // The scene's entries; Index is the edge's list index (base 1).
  void PridejHranuZeSceny(std::int32_t Start, std::int32_t End);
  void EditujHranu(std::int32_t Index);
  void OdstranHranu(std::int32_t Index);
  void FocusHrana(std::int32_t Index) { FocusItem(Index); }

  void BB_PridatClick() override;
  void BB_EditovatClick() override;
  void BB_OdstranitClick() override;
  TWRCollection* Items() const override;


  TCellGrid* CG_Hrany;
  TIntEditCell* IC_Bod1;
  TIntEditCell* IC_Bod2;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // ZmenaDat, the document modified and the three layers redrawn.
  void PoZmene();
};
