#pragma once
// The beams input mode: the layer that draws the beams of the model (axis, outline band, end
// points, start arrow, end conditions, warming and the contacts on their sides) and adds one on a
// line picked on the edges layer, and the side panel with the table of the beams' type, material,
// area and second moment per metre run, self weight and end conditions.
//
// One panel and one layer serve the topology input (the beams as entered), the stage input (the
// beams of the stage after the topology correction, with their activity and own changes), the
// beam design of a stage and the lining-shape designer. The main window sets the panel's regime
// before it refreshes the panel, and the layer's drawing regime:
//   panel 0 topology  -> layer 0 (beams as entered)
//   panel 1 stage     -> layer 1 (stage beams)
//   panel 2 design    -> layer 3 (stage beams, diagrams of the selected ones)
//   panel 3 designer  -> layer 2 (beams as entered)

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_NastaveniDediraPrvky.h"

#include <QImage>

#include <array>
#include <memory>
#include <string>

class QLabel;
class QWidget;
class TBrenzo_DediraPrvek;
class TBrenzo_DediraPrvekList;
class TBrenzo_KontaktList;

namespace velt::brenzo {

inline constexpr char kDediraPrvkyFrameUnit[] = "BrenzoZ_DediraPrvky";

// The units of a beam's area and second moment of area per metre run, "[m2/m]" and "[m4/m]" in the
// delivered settings: the area's and the second moment's units over the length unit.
QString BeamAreaUnit();
QString BeamInertiaUnit();

class TLayer_DediraPrvky : public TLayer_BrenzoPickedItems {
  VELT_POLY_ITEM(TLayer_DediraPrvky)
 public:
  explicit TLayer_DediraPrvky(TPolyCollectionAdapter* Adapter);

  const char* UnitName() const override { return kDediraPrvkyFrameUnit; }

  // Regimes 0 and 2 the current stage's beams as entered, 1 and 3 its stage beams; another
  // regime is internal error 11 (12 for the contacts).
  TBrenzo_DediraPrvekList* GetBeamList() const;
  TBrenzo_KontaktList* GetContactList() const;
  TBrenzo_DediraPrvek* Beam(std::int32_t Item) const;

  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;
  // Edge Item of the edges layer was clicked in the add mode: a beam on it is checked and
  // confirmed in the dialog.
  void EdgeClick(std::int32_t Item);

  std::unique_ptr<TNastaveniDediraPrvky> Settings;
  // The analysis kind of the results frame the main window attached (-1 none): with the stress
  // analysis (0) shown, the beams carry their internal-force diagrams.
  std::int32_t ResultsKind = -1;

 protected:
  void PickClick(std::int32_t Item) override { EdgeClick(Item); }
  void BeforeHostAddMode() override;
  int EditActiveCursor() const override { return kCursorLineEdit; }

 private:
  // Whether the side Side (1 left, 0 right) of the beam may show its contact in this regime.
  bool ContactShown(const TBrenzo_DediraPrvek& Beam, std::int32_t Side) const;
  // The internal forces and contact stresses of the stress analysis along the beam, each scaled
  // against its largest value over the list, as the document's result settings switch them on.
  void DrawResults(velt::TWorld& World, const TBrenzo_DediraPrvek& Beam);
};

class TSubForm_DediraPrvky : public TSubForm_BrenzoItems {
  Q_OBJECT
 public:
  explicit TSubForm_DediraPrvky(QWidget* Parent);

  // 0 topology, 1 stage input, 2 beam design, 3 lining-shape designer; set before Refresh.
  std::int32_t Regime = 0;
  void SetRegime(std::int32_t ARegime);

  void UpdateButtons() override;
  void UpdateInfo();
  // "Dimenzace": the selected beams must be active rectangles before the design program gets them.
  void BB_DimenzaceClick();
  // Whether the current stage holds the results of the stress analysis.
  bool StageAnalysed() const;

  void ExecuteNew(std::int32_t FromRow) override;
  void ExecuteEdit(std::int32_t Row) override;
  void ExecuteEditSelected(std::int32_t Row) override;

  QWidget* PN_Dimenzace = nullptr;
  QLabel* L_Info = nullptr;
  QPushButton* BB_Dimenzace = nullptr;
  // The end-condition pictures of the table's last column, by code 0 to 3 (fixed or hinged at the
  // start, then at the end), made with the panel and freed with it.
  std::array<QImage, 4> UlozeniPictures;

 protected:
  velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const override;
  void DeleteItem(std::int32_t Row, bool Notify) override;
  bool DeleteAsksMeshLoss() const override { return false; }

 private:
  TLayer_DediraPrvky* BeamLayer() const { return static_cast<TLayer_DediraPrvky*>(Layer); }
};

}  // namespace velt::brenzo
