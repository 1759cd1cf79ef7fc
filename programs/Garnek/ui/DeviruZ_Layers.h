#pragma once
// The comparison layers of the settlement program's analysis mode: the surcharges and the water
// table of the active stage (the current variant) and of the reference stage (the first stage
// when the drawing shows the total settlement, else the previous one). They only draw. The unit
// also holds the plus-shaped mark of the analysis drawings. Main thread only.

#include "QLZ_LayerUi.h"
#include "VGLWorld.h"

#include <cstdint>
#include <string>

class TDeviruBase;
class TDeviruFaze;
class TQLPritizeniList;

// The font and size of the analysis drawing's labels (the drawing settings' label size, in mm).
void SetResultLabelFont(velt::TWorld& World, const TDeviruBase& Document);

// The world's text font, height, angle and alignment while it lives, put back when it ends: a
// measurement that writes nothing sets the labels' own and leaves the drawing's state as it was.
class TKeptTextState {
 public:
  explicit TKeptTextState(velt::TWorld& World)
      : World(World), Font(World.GetTextFont()), Height(World.GetTextHeight()), Angle(World.GetTextAngle()),
        Align(World.GetTextAlign()) {}
  ~TKeptTextState() {
    World.SetTextFont(Font);
    World.SetTextHeight(Height);
    World.SetTextAngle(Angle);
    World.SetTextAlign(Align);
  }
  TKeptTextState(const TKeptTextState&) = delete;
  TKeptTextState& operator=(const TKeptTextState&) = delete;

 private:
  velt::TWorld& World;
  const velt::TTextFont Font;
  const velt::TUnitsValue Height;
  const double Angle;
  const velt::TTextAlign Align;
};

// A plus centred on a world point, kMarkHalfMM of paper each way; the pen is the caller's.
inline constexpr double kMarkHalfMM = 1.0;
void DrawPlusMark(TXYPt Point, velt::TWorld& World);

// The stage a comparison layer shows: the active one, or the reference stage; nullptr when there
// is none (the reference of the first stage while the previous one is the reference).
TDeviruFaze* ComparedStage(const TDeviruBase& Document, bool Aktualni);

class TLayer_DeviruPritizeni : public TQelLayer {
  VELT_POLY_ITEM(TLayer_DeviruPritizeni)
 public:
  explicit TLayer_DeviruPritizeni(TPolyCollectionAdapter* Adapter);
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // The arrow length of intensity Q (paper mm): shared by both variants while both are drawn.
  double ArrowLength(double Q, bool Concentrated, bool Bounded);
  // How high the surcharges reach on World: Top the highest of their arrows' tails and base lines
  // (the display's heights; the arrows' lengths follow the zoom as the world does, so that their
  // height in the world stays put), ValuesMM how far the values written above the tails run
  // above them on the paper. Both only ever raised; false while the layer draws nothing.
  bool Reach(velt::TWorld& World, double& Top, double& ValuesMM);

  TDeviruBase* Deviru = nullptr;
  bool Aktualni = false;

 private:
  // One surcharge as it is drawn: its base line, the arrows' lengths at its two ends, their
  // direction (degrees) and the values written at their tails.
  struct TSurchargeShape {
    TXYPt A{}, B{};
    velt::TUnitsValue H1{}, H2{};
    double Direction = 0;
    bool Trapezoid = false;
    std::string Text1, Text2;
  };
  bool Shape(velt::TWorld& World, std::int32_t Item, TSurchargeShape& Shape);
  void ScanMagnitudes();
  double maxQ_ = 0, minQ_ = 0, maxF_ = 0, minF_ = 0;
};

class TLayer_DeviruVoda : public TQelLayer {
  VELT_POLY_ITEM(TLayer_DeviruVoda)
 public:
  explicit TLayer_DeviruVoda(TPolyCollectionAdapter* Adapter);
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TDeviruBase* Deviru = nullptr;
  bool Aktualni = false;
};
