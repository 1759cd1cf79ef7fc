#pragma once
// Composite lengths, positions and rectangles: a world part, a pixel part and a paper part in a
// paper unit, added together only when the mapping that draws them is known (an arrowhead 3 mm
// long at the end of a wall 2 m high). The lists of composite points and region nodes that the
// drawing primitives take, and the extent of an item: the composite points it covers and the fit
// that finds the largest scale at which all of them are visible.

#include "KVTypes.h"
#include "VGLUnits.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace velt {

#pragma pack(push, 4)
struct TWorldCoord {
  double World = 0;
  double Pixels = 0;
  double Paper = 0;
  TUnits PaperUnits = unMM;
};
struct TWorldPt {
  TXYPt World{};
  TXYPt Pixels{};
  TXYPt Paper{};
  TUnits PaperUnits = unMM;
};
struct TWorldRect {
  TXYRect World{};
  TXYRect Pixels{};
  TXYRect Paper{};
  TUnits PaperUnits = unMM;
};
// A node of a composite outline; kind 1 reaches Point along an arc around Centre (a negative
// world radius runs clockwise), any other kind along a straight piece.
struct TRegionNodeRel {
  TWorldPt Point;
  std::int32_t Kind = 0;
  TWorldPt Centre;
  std::int32_t Unused1 = 0;
  TWorldCoord Radius;
  std::int32_t Unused2 = 0;
};
#pragma pack(pop)
static_assert(sizeof(TWorldCoord) == 28);
static_assert(sizeof(TWorldPt) == 52);
static_assert(sizeof(TRegionNodeRel) == 144);

// One point of an extent: the world point World + Paper / Scale, Paper in millimetres.
struct TXYExtentItem {
  TXYPt World{};
  TXYPt Paper{};
};

inline TWorldCoord WorldCoord(double Value) { return TWorldCoord{Value, 0, 0, unMM}; }
inline TWorldCoord WorldCoordOfValue(const TUnitsValue& V) { return TWorldCoord{0, 0, V.Value, V.Units}; }
inline TWorldCoord PaperCoord(TUnits Units, double Value) { return TWorldCoord{0, 0, Value, Units}; }
inline TWorldPt WorldPt(TXYPt P) { return TWorldPt{P, {}, {}, unMM}; }
inline TWorldPt PaperPt(TXYPt P, TUnits Units) { return TWorldPt{{}, {}, P, Units}; }
inline TWorldPt WorldPaperPt(TXYPt P, TXYPt Q, TUnits Units) { return TWorldPt{P, {}, Q, Units}; }
TWorldPt MakeWorldPtXY(TWorldCoord X, TWorldCoord Y);
TWorldCoord WorldPtX(const TWorldPt& P);
TWorldCoord WorldPtY(const TWorldPt& P);
inline TWorldRect WorldRect(const TXYRect& R) { return TWorldRect{R, {}, {}, unMM}; }
inline TWorldRect PaperRect(const TXYRect& R, TUnits Units) { return TWorldRect{{}, {}, R, Units}; }
TWorldRect MakeWorldRect(TWorldPt A, TWorldPt B);

TWorldCoord NormalizeWorldCoord(TWorldCoord C);
TWorldPt NormalizeWorldPt(TWorldPt P);
TWorldRect NormalizeWorldRect(TWorldRect R);
TWorldCoord AddCoords(TWorldCoord A, TWorldCoord B);
TWorldCoord SubCoords(TWorldCoord A, TWorldCoord B);
TWorldCoord MulCoord(TWorldCoord C, double K);
TWorldCoord DivCoord(TWorldCoord C, double K);
TWorldPt AddWorldPts(TWorldPt A, TWorldPt B);
TWorldPt SubWorldPts(TWorldPt A, TWorldPt B);

// Pixel parts become paper millimetres: one pixel counts as the larger device pixel size.
TWorldCoord PixelsToPaperCoord(const TWorldUnits& W, TWorldCoord C);
TWorldPt PixelsToPaperPt(const TWorldUnits& W, TWorldPt P);
TWorldRect PixelsToPaperRect(const TWorldUnits& W, TWorldRect R);
// A composite length in world units at W's scale.
double CoordValue(const TWorldUnits& W, TWorldCoord C);

// One coordinate of a composite point in world units: the world part, plus the paper part (and
// the pixels as paper millimetres of the larger pixel size) at the scale. The same arithmetic, in
// the same order, as normalizing the point, turning its pixels into paper and its paper into the
// world; inline, as every point of every figure passes here.
inline double ResolveWorldCoord(double World, double Pixels, double Paper, TUnits Units, double PixelMM,
                                double Scale) {
  if (Units == unWorld) World += Paper;
  if (Units == unPixels) Pixels += Paper;
  Paper *= PaperFactor(Units);
  Paper += Pixels * PixelMM;
  return World + Paper / Scale;
}

inline TXYPt TWorldUnits::ResolveWorldPt(const TWorldPt& P) const {
  const double mm = GetPixelSizeMM(), scale = GetScale();
  return TXYPt{ResolveWorldCoord(P.World.X, P.Pixels.X, P.Paper.X, P.PaperUnits, mm, scale),
               ResolveWorldCoord(P.World.Y, P.Pixels.Y, P.Paper.Y, P.PaperUnits, mm, scale)};
}
std::vector<TXYPt> ResolveWorldPts(const TWorldUnits& W, std::span<const TWorldPt> Points);
TRegionNode ResolveRegionNode(const TWorldUnits& W, const TRegionNodeRel& N);
std::vector<TRegionNode> ResolveRegionNodes(const TWorldUnits& W, std::span<const TRegionNodeRel> Nodes);
TRegionNodeRel RelRegionNode(const TRegionNode& N);

class EXYPtRelList : public Exception {
 public:
  using Exception::Exception;
};
class ERegionNodeRelList : public Exception {
 public:
  using Exception::Exception;
};
class EXYExtent : public Exception {
 public:
  using Exception::Exception;
};

class TXYPtRelList : public TCustomDataVector {
  VELT_CLASS(TXYPtRelList)
  TXYPtRelList();
  static std::unique_ptr<TXYPtRelList> FromXYPtList(const TXYPtList& Points);
  static std::unique_ptr<TXYPtRelList> FromXYPts(std::span<const TXYPt> Points);
  static std::unique_ptr<TXYPtRelList> FromWorldPts(std::span<const TWorldPt> Points);

  std::int32_t Add(const TWorldPt& P) { return TCustomDataVector::Add(&P); }
  void GetItem(std::int32_t Index, TWorldPt& P) const { GetItemTo(Index, &P); }
  TWorldPt* Data() const { return reinterpret_cast<TWorldPt*>(FData); }
  std::span<const TWorldPt> Items() const { return {Data(), static_cast<std::size_t>(GetCount())}; }
  std::unique_ptr<TXYPtList> Resolve(const TWorldUnits& W) const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

class TRegionNodeRelList : public TCustomDataVector {
  VELT_CLASS(TRegionNodeRelList)
  TRegionNodeRelList();
  static std::unique_ptr<TRegionNodeRelList> FromRegionNodeList(const TRegionNodeList& Nodes);
  static std::unique_ptr<TRegionNodeRelList> FromRegionNodes(std::span<const TRegionNode> Nodes);

  std::int32_t Add(const TRegionNodeRel& N) { return TCustomDataVector::Add(&N); }
  void GetItem(std::int32_t Index, TRegionNodeRel& N) const { GetItemTo(Index, &N); }
  TRegionNodeRel* Data() const { return reinterpret_cast<TRegionNodeRel*>(FData); }
  std::span<const TRegionNodeRel> Items() const { return {Data(), static_cast<std::size_t>(GetCount())}; }
  std::unique_ptr<TRegionNodeList> Resolve(const TWorldUnits& W) const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

// The composite points an item covers; bound to (not owning) the world whose resolution turns
// pixel offsets into paper millimetres.
class TXYExtent : public TCustomDataVector {
  VELT_CLASS(TXYExtent)
  explicit TXYExtent(const TWorldUnits* W = nullptr);

  void AddRect(const TWorldRect& R);
  void AddPoint(const TWorldPt& P, const TWorldCoord& Width, const TWorldCoord& Height);
  void AddPolyline(std::span<const TWorldPt> Points);
  void GetItem(std::int32_t Index, TXYExtentItem& Item) const { GetItemTo(Index, &Item); }
  // The largest scale at which every item lies inside W's drawing rectangle, and its centre. W's
  // mapping is not changed; an empty extent answers W's current scale and centre.
  void FitMapping(TWorldUnits& W, std::int32_t AxisModeA, std::int32_t AxisModeB, double& Scale,
                  TXYPt& Centre) const;

  [[noreturn]] void Error(const std::string& Msg) const override;

 private:
  void AddItem(TXYPt World, TXYPt Paper);
  const TWorldUnits* world_;
};

}  // namespace velt
