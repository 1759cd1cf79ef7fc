#pragma once
// The comparison layers of the settlement program's analysis mode: the surcharges and the water
// table of the active stage (the current variant) and of the reference stage (the first stage
// when the drawing shows the total settlement, else the previous one). They only draw. The unit
// also holds the plus-shaped mark of the analysis drawings. Main thread only.

#include "QLZ_LayerUi.h"
#include "VGLWorld.h"

#include <cstdint>

class TDeviruBase;
class TDeviruFaze;
class TQLPritizeniList;

// A plus centred on a world point, 1 mm of paper each way; the pen is the caller's.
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

  TDeviruBase* Deviru = nullptr;
  bool Aktualni = false;

 private:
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
