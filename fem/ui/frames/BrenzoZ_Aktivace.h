#pragma once
// The stage input mode "Aktivace": which meshed regions take part in the analysis of the current
// stage. The engineer paints the activity onto regions with the buttons "Aktivní" and "Neaktivní"
// (one is always down) or chooses it per row; the stage hands a change on to later stages as the
// engineer decides. Regions are filled in the active or the inactive colour. Main thread only.

#include "BrenzoZ_Oblasti.h"
#include "Brenzo_NastaveniTopologie.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QToolButton;
class TBrenzoBase;
class TCellGrid;
class TDropDownCell;
class TNastaveniRozhrani_2D;

namespace velt::brenzo {

class TSubForm_Aktivace;

inline constexpr char kAktivaceUnit[] = "BrenzoZ_Aktivace";

class TLayer_Aktivace : public TLayer_BrenzoRegions {
  VELT_POLY_ITEM(TLayer_Aktivace)
 public:
  explicit TLayer_Aktivace(TPolyCollectionAdapter* Adapter);

  // The regions of the first stage (every stage has the same ones).
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;

  TSubForm_Aktivace* Panel = nullptr;     // set while the mode's panel exists
  std::unique_ptr<TNastaveniAktivace> Settings;
  TNastaveniRozhrani_2D* Profil = nullptr;  // the interfaces' colour draws the outlines
};

class TSubForm_Aktivace : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Aktivace(QWidget* Parent);

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override { FillGrid(false); }
  void FillGrid(bool PressButton);
  // The stage sets region Row's activity (1 active, 0 inactive) and hands it on.
  void SetActivity(std::int32_t Row, std::int32_t Activity);
  // The activity the buttons say: 1 with "Aktivní" down, else 0.
  std::int32_t ChosenActivity() const;
  void ReloadCells();

  TLayer_Aktivace* Layer = nullptr;  // set by the main window while the mode is shown
  QToolButton* TB_Aktivni = nullptr;
  QToolButton* TB_Neaktivni = nullptr;
  TCellGrid* CG_Aktivace = nullptr;
  TDropDownCell* DD_Aktivace = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TBrenzoBase* Document = nullptr;
};

}  // namespace velt::brenzo
