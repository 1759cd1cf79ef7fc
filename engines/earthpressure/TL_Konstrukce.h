#pragma once
// The shape of the structure of a retaining-structure stage: its kind, the outline polygon of its
// body and its back face (the polyline on which the earth pressure acts), both as points (x,
// depth) with depth growing downward from the structure's top, and its height. Each stage owns
// one; the program's structure input writes it, the pressure computation reads it. Main thread
// only.
//
// Kinds as the engine handles them: 0 a wall body with outline and weight, 1 a block of soil whose
// weight comes from the layers, 2 a face without a body (sheeting, a fictitious section), 3 a
// wall body whose foot lies at the first outline point after the deepest one; 4 is left to the
// programs.

#include "FClasses.h"
#include "HXOPoly.h"
#include "KVTypes.h"

#include <cstdint>
#include <memory>

class TTLKonstrukce : public TVeltObject {
  VELT_CLASS(TTLKonstrukce)
  TTLKonstrukce();

  static constexpr std::int32_t kVersion = 0;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t GetKind() const { return Typ; }
  void SetKind(std::int32_t Kind) { Typ = Kind; }
  velt::THXPolygon& GetObrys() const { return *Obrys; }
  TXYPtList& GetRub() const { return *Rub; }
  // Replaces the outline by the given points; the height becomes the outline's vertical extent.
  void SetObrys(const TXYPtList& Points);
  // Replaces the back face by the given points.
  void SetRub(const TXYPtList& Points);

  double H = 0.0;  // height of the structure (vertical extent of the outline) [m]

 private:
  std::int32_t Typ = 0;
  std::unique_ptr<velt::THXPolygon> Obrys;  // outline of the body
  std::unique_ptr<TXYPtList> Rub;           // back face, depth increasing
};

namespace velt::tl {

// The back face of an outline: its points from the first one down to the first point at the
// deepest level (within 0.001).
std::unique_ptr<TXYPtList> BackFaceFromOutline(const TXYPtList& Outline);

// The extremes of an outline: the left-most point among the points after the first one whose x
// lies below 100 (Foot), the deepest point (Deepest) and the width between them (x of Deepest
// minus x of Foot). Indexes are the points' own indexes; -1 when the outline has too few points.
struct OutlineExtremes {
  TXYPt Foot{0, 0};
  TXYPt Deepest{0, 0};
  std::int32_t FootIndex = -1;
  std::int32_t DeepestIndex = -1;
  double Width = 0;
};
OutlineExtremes GetOutlineExtremes(const TXYPtList& Outline);

// The foot of a kind-3 outline: the first point after the deepest one whose x differs from the
// deepest point's x by more than 1e-5; false (Point untouched) when there is none.
bool FootAfterDeepest(const TXYPtList& Outline, TXYPt& Point, std::int32_t* Index = nullptr);

}  // namespace velt::tl
