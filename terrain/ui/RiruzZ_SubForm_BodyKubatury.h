#pragma once
// The volume points panel "Body kubatur": the points of the modified terrain in a table, the
// commands that add, edit and delete them through the point dialog, and "Pře&nést původní
// terén", which starts the modified terrain as a copy of the base terrain (its user's points,
// borehole heads and edges, its model files, grid and contour lines). The main window makes it
// when the volume points mode is chosen and calls its scene entries; every change marks the
// volumes out of date and redraws the volume points and the modified surface. Lives on the main
// thread while the mode is current.

#include "RiruzZ_FrameHost.h"
#include "RiruzZ_PanelSupp.h"

#include <cstdint>
#include <functional>
#include <string>

class TCellGrid;
class TFloatEditCell;
class TTRKubaturyData;

class TSubForm_BodyKubatury : public velt::riruz::TTerrainItemPanel {
  Q_OBJECT
 public:
  explicit TSubForm_BodyKubatury(QWidget* Parent = nullptr);

  // The volume document, tied to its terrain document (which becomes Data).
  void NastavData(TTRKubaturyData* AKubatury);
  void ObnovPocet();
  // The window's hooks beside the redraws of Host (which it fills too).
  void NastavOkno(const TTRFrameHost& AOkno);

  // The scene's entries; Index is the point's list index (base 1).
  void PridejBodZeSceny(double X, double Y);
  void EditujBod(std::int32_t Index);
  void OdstranBod(std::int32_t Index);
  void FocusBod(std::int32_t Index) { FocusItem(Index); }
  // The first volume edge of First..Last that starts or ends at the point of list index
  // PointIndex, or -1.
  std::int32_t NajdiHranuBodu(std::int32_t First, std::int32_t Last, std::int32_t PointIndex) const;

  void BB_PridatClick() override;
  void BB_EditovatClick() override;
  void BB_OdstranitClick() override;
  void BB_PrenestPuvodniRiruzClick();
  TWRCollection* Items() const override;

  TTRKubaturyData* Kubatury = nullptr;
  TTRFrameHost Okno;
  // The working folder of the engine's files (ending in "/").
  std::function<std::string()> PracovniSlozka;

  TCellGrid* CG_3D_Body;
  TFloatEditCell* FC_X;
  TFloatEditCell* FC_Y;
  TFloatEditCell* FC_Z;
  QPushButton* BB_PrenestPuvodniRiruz;

 private:
  // After an add, an edit and a delete (the table's count already right).
  void PoZmene();
  // The point of list index Index with its edges and its table row.
  bool SmazBod(std::int32_t Index);
};
