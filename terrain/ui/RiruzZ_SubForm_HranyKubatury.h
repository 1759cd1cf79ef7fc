#pragma once
// The volume edges panel "Hrany kubatur": the edges of the modified terrain with the numbers of
// their end points, and the commands that add, edit and delete edges through the edge dialog or
// between two volume points picked in the scene. Every change marks the volumes out of date and
// redraws the volume points, edges and the modified surface. Lives on the main thread while the
// mode is current.

#include "RiruzZ_FrameHost.h"
#include "RiruzZ_PanelSupp.h"

#include <cstdint>

class TCellGrid;
class TIntEditCell;
class TTRKubaturyData;

class TSubForm_HranyKubatury : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  explicit TSubForm_HranyKubatury(QWidget* Parent = nullptr);

  // The volume document, tied to its terrain document (which becomes Data).
  void NastavData(TTRKubaturyData* AKubatury);
  void ObnovPocet();
  // The window's hooks beside the redraws of Host (which it fills too).
  void NastavOkno(const TTRFrameHost& AOkno);

  // A new edge between the volume points of list indexes Start and End, numbered with the
  // smallest free number; false (with its message) when both are the same point.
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

  TTRKubaturyData* Kubatury = nullptr;
  TTRFrameHost Okno;

  TCellGrid* CG_Hrany;
  TIntEditCell* IC_Bod1;
  TIntEditCell* IC_Bod2;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  // ZmenaKubatur, the document modified and the layers of the volume points, edges and surface
  // redrawn.
  void PoZmene();
};
