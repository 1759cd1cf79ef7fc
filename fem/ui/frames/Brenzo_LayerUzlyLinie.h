#pragma once
// The corrected topology the mesh generator works on, drawn for the engineer: the nodes layer
// (a cross and the number of each node) and the lines layer (each line, its start, its number,
// and the beam and contact elements generated along it with their numbers). Neither layer can be
// hit or clicked. Both draw with the mesh drawing settings of the results layer, which the main
// window hands them. Main thread only.

#include "QLZ_LayerUi.h"

#include <cstdint>
#include <string>

class TBrenzoBase;
class TNastaveniVysledkySit;

namespace velt::fem {
class TQMKData;
class TQMKLinie;
}  // namespace velt::fem

namespace velt::brenzo {

inline constexpr char kUzlyLinieUnit[] = "Brenzo_LayerUzlyLinie";

// Where a topology line's number stands: the midpoint of its end nodes when straight, its middle
// stored point when an arc or a circle (model coordinates).
TXYPt LineLabelPoint(const fem::TQMKLinie& Line);
// Where a beam element's label stands on its edge from A to B: half way, a third of the way when
// the edge has a middle node.
TXYPt BeamLabelPoint(TXYPt A, TXYPt B, bool HasMiddle);
// The label point of a contact edge from A to B (displayed points) on side 1 or 2 of its line,
// Offset from the edge's middle: side 1 lies left of a straight line (start to end), side 2
// right; an arc's sides are taken from the edge. The text's angle (degrees, never upside down) comes in Angle.
TXYPt ContactLabelPoint(const fem::TQMKLinie& Line, TXYPt A, TXYPt B, std::int32_t Side, double Offset,
                        double& Angle);

class TLayer_MeshTopology : public TQelLayer {
  VELT_POLY_ITEM(TLayer_MeshTopology)
 public:
  explicit TLayer_MeshTopology(TPolyCollectionAdapter* Adapter);

  void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  TNastaveniVysledkySit* Settings = nullptr;  // not owned

 protected:
  fem::TQMKData* Mesh() const;
  // The settings' colour, silver while the layer is inactive outside the overview.
  TColor Colour(std::int32_t Own) const;
  // Sets up the pen and the label font; false while nothing is to be drawn.
  bool BeginDraw(velt::TWorld& World) const;
  // " n " centred at P on a box of the background colour outlined in Colour.
  void DrawNumber(velt::TWorld& World, TXYPt P, std::int32_t Number, TColor Colour) const;

  TBrenzoBase* Document = nullptr;
};

class TLayer_Uzly : public TLayer_MeshTopology {
  VELT_POLY_ITEM(TLayer_Uzly)
 public:
  using TLayer_MeshTopology::TLayer_MeshTopology;
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
};

class TLayer_Linie : public TLayer_MeshTopology {
  VELT_POLY_ITEM(TLayer_Linie)
 public:
  using TLayer_MeshTopology::TLayer_MeshTopology;
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;

 private:
  void DrawBeams(velt::TWorld& World, const fem::TQMKLinie& Line) const;
  void DrawContacts(velt::TWorld& World, const fem::TQMKLinie& Line) const;
};

}  // namespace velt::brenzo
