// A table of polygon results recorded once and checked in: point positions (with the edge found
// on the boundary) on a grid that hits vertices and edges exactly and just beside them, convex
// intersections, segment and line clipping, outline crossings, relations, self-crossing and
// inward offsets over a set of convex, concave, clockwise and degenerate outlines. Faster
// algorithms for these routines must leave every value where it was.
#include "HXOPoly.h"

#include "../support/GoldenTable.h"
#include "GeometryTestUtil.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace velt {
namespace {

// The vertices run counter-clockwise from angle Phase in steps of 2π/N, and the first one is not
// repeated at the end, since the outline closes by itself. For regular17 the first vertex is (1 +
// 3, 1) = (4, 1).
std::vector<TXYPt> RegularPoints(int N, double R, double CX, double CY, double Phase = 0) {
  std::vector<TXYPt> P;
  for (int I = 0; I < N; ++I) {
    const double A = Phase + 2 * M_PI * I / N;
    P.push_back({CX + R * std::cos(A), CY + R * std::sin(A)});
  }
  return P;
}

// N counts tips and notches together: StarPoints(12, 5, 2.5) has six tips at radius 5 and six
// notches at 2.5. N must be even, or the last and the first vertex would both be tips.
std::vector<TXYPt> StarPoints(int N, double Outer, double Inner) {
  std::vector<TXYPt> P;
  for (int I = 0; I < N; ++I) {
    const double A = 2 * M_PI * I / N, R = I % 2 == 0 ? Outer : Inner;
    P.push_back({R * std::cos(A), R * std::sin(A)});
  }
  return P;
}

// Each key is also a case name of the golden table, so renaming a shape renames its case. A key
// must not contain '+', which marks a pair. Moving or adding a vertex changes the query points and
// with them the numbered labels.
const std::map<std::string, std::vector<TXYPt>>& Shapes() {
  static const std::map<std::string, std::vector<TXYPt>> shapes{
      {"square", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}},
      {"square_shifted", {{2, 1}, {6, 1}, {6, 4}, {2, 4}}},
      {"square_inner", {{1, 1}, {3, 1}, {3, 2}, {1, 2}}},
      {"square_touching", {{4, 0}, {7, 0}, {7, 3}, {4, 3}}},
      {"square_apart", {{10, 10}, {12, 10}, {12, 12}}},
      {"lshape", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 5}, {0, 5}}},
      {"star", StarPoints(12, 5, 2.5)},
      {"regular17", RegularPoints(17, 3, 1, 1)},
      {"regular23", RegularPoints(23, 2.5, 2.5, 1.5, 0.3)},
      {"triangle_cw", {{0, 0}, {0, 4}, {5, 0}}},
      {"collinear_dup", {{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}},
      {"bowtie", {{0, 0}, {4, 4}, {4, 0}, {0, 4}}},
      {"diamond", {{2, -1}, {5, 1.5}, {2, 4}, {-1, 1.5}}},
  };
  return shapes;
}

// Outlines of many vertices, for the convex intersection only.
const std::map<std::string, std::vector<TXYPt>>& LargeShapes() {
  // The test makes single cases from Shapes() alone, so these outlines are reached only through
  // kPairs and never get a point grid.
  static const std::map<std::string, std::vector<TXYPt>> shapes{
      {"regular400", RegularPoints(400, 3, 0.5, 0.25)},
      {"regular333", RegularPoints(333, 2.75, 1.75, 1.0, 0.01)},
  };
  return shapes;
}

// Builds a new polygon on each call, so a caller may modify its own. A name in neither map throws
// std::out_of_range from the second at().
THXPolygon Shape(const std::string& Name) {
  return THXPolygon(Shapes().count(Name) ? Shapes().at(Name) : LargeShapes().at(Name));
}

// A null list is recorded as ".none" and an empty one as ".n" = 0, so the table also holds whether
// a routine handed back a list at all.
void AddPoints(golden::Recorder& R, const std::string& Label, const TXYPtList* L) {
  if (!L) {
    R.Add(Label + ".none", 1);
    return;
  }
  R.Add(Label + ".n", L->GetCount());
  for (std::int32_t I = 0; I < L->GetCount(); ++I) {
    R.Add(Label + "[" + std::to_string(I) + "].x", Pts(*L)[I].X);
    R.Add(Label + "[" + std::to_string(I) + "].y", Pts(*L)[I].Y);
  }
}

// The query points of a shape: a grid at steps of 0.25 over its box widened by 1 (on every
// vertex and edge of the axis-parallel shapes), every vertex and edge middle, and points 1e-7
// (within the tolerance) and 1e-5 (beyond it) beside each edge middle.
std::vector<TXYPt> Queries(const std::vector<TXYPt>& V) {
  // The box starts from the first vertex, so V must not be empty.
  double MinX = V[0].X, MaxX = MinX, MinY = V[0].Y, MaxY = MinY;
  for (const TXYPt& P : V) {
    MinX = std::min(MinX, P.X), MaxX = std::max(MaxX, P.X);
    MinY = std::min(MinY, P.Y), MaxY = std::max(MaxY, P.Y);
  }
  std::vector<TXYPt> Q;
  // Starting at a whole number and adding 0.25, which is exact in binary, keeps the grid free of
  // rounding. The square gives X from -1 to 5 and Y from -1 to 4, that is 25 · 21 = 525 points.
  for (double X = std::floor(MinX) - 1; X <= MaxX + 1; X += 0.25)
    for (double Y = std::floor(MinY) - 1; Y <= MaxY + 1; Y += 0.25) Q.push_back({X, Y});
  for (size_t I = 0; I < V.size(); ++I) {
    const TXYPt A = V[I], B = V[(I + 1) % V.size()];
    const TXYPt M{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
    const double L = std::hypot(B.X - A.X, B.Y - A.Y);
    Q.push_back(A);
    Q.push_back(M);
    // A repeated vertex, as in collinear_dup, makes an edge of length 0 with no normal to divide
    // by. Otherwise a positive D lies to the left of the edge: from (0, 0) to (4, 0) the point is
    // (2, 1e-7).
    if (L > 0)
      for (double D : {1e-7, -1e-7, 1e-5, -1e-5}) Q.push_back({M.X - D * (B.Y - A.Y) / L, M.Y + D * (B.X - A.X) / L});
  }
  return Q;
}

// Read in twos, each pair being one segment. Labels carry the index of the first end, so a pair
// inserted in the middle would relabel those after it.
const std::vector<TXYPt> kSegmentEnds{{-2, 1}, {8, 1}, {1, -2}, {1, 7}, {0, 0}, {4, 3}, {-1, 1.5}, {2, 1.5},
                                      {0, 3}, {6, 3}, {2, 2}, {2, 6}, {-3, -3}, {6, 6}};

void RecordShape(const std::string& Name, golden::Recorder& R) {
  const THXPolygon P = Shape(Name);
  const std::vector<TXYPt> Q = Queries(Shapes().at(Name));
  for (size_t K = 0; K < Q.size(); ++K) {
    int32_t Edge = 0;
    const uint8_t Position = P.PointPosition(Q[K], Edge);
    R.Add("pos" + std::to_string(K), Position);
    // Edge counts only for a point on the boundary (position 1); elsewhere -1 is written, whatever
    // the call left in it.
    R.Add("edge" + std::to_string(K), Position == 1 ? Edge : -1);
  }
  R.Add("selfcross", PolygonSelfIntersects(P));
  for (size_t K = 0; K + 1 < kSegmentEnds.size(); K += 2) {
    const TXYPt A = kSegmentEnds[K], B = kSegmentEnds[K + 1];
    R.Add("segrel" + std::to_string(K), P.SegmentRelation(A, B));
    for (uint8_t Mode : {0, 1})
      for (uint8_t Only : {0, 1}) {
        // A new null pointer for each combination of flags, so no list is carried over from the
        // call before.
        std::unique_ptr<TXYPtList> Pieces;
        const std::string L = "clip" + std::to_string(K) + "_" + std::to_string(Mode) + std::to_string(Only);
        R.Add(L, LinePolygonIntersections(P, A, B, Mode, Pieces, Only));
        AddPoints(R, L, Pieces.get());
      }
    std::unique_ptr<TXYPtList> Line;
    R.Add("line" + std::to_string(K), InfiniteLinePolygonIntersections(P, A, B, Line));
    AddPoints(R, "line" + std::to_string(K), Line.get());
  }
  for (double D : {0.3, 0.8}) {
    // Both offsets of one distance work on the same W, while the next distance starts from a fresh
    // polygon.
    THXPolygon W = Shape(Name);
    std::unique_ptr<THXPolygon> Out;
    double Closing = D;
    // The label keeps one decimal of D: 0.3 gives "offset3". A further distance of 0.35 would be
    // cut to the same label.
    const std::string L = "offset" + std::to_string(static_cast<int>(D * 10));
    R.Add(L, W.OffsetInward(Closing, Out, D));
    AddPoints(R, L, Out.get());
    std::unique_ptr<THXPolygon> OutConvex;
    // Set back to D so that the convex variant starts from the same value, whatever the first call
    // left there.
    Closing = D;
    R.Add(L + "c", W.OffsetInwardConvex(Closing, OutConvex, D));
    AddPoints(R, L + "c", OutConvex.get());
  }
}

// The first of a pair is the polygon whose methods are called, the second their argument, so
// square with square_inner and the reverse are separate cases.
const std::vector<std::pair<std::string, std::string>> kPairs{
    {"square", "square_shifted"},   {"square", "square_inner"},   {"square_inner", "square"},
    {"square", "square_touching"},  {"square", "square_apart"},   {"square", "square"},
    {"square", "regular17"},        {"regular17", "regular23"},   {"triangle_cw", "square"},
    {"diamond", "square"},          {"diamond", "regular23"},     {"triangle_cw", "diamond"},
    {"regular23", "square_inner"},  {"lshape", "square"},         {"star", "regular17"},
    {"collinear_dup", "square_shifted"}, {"regular400", "regular333"}, {"regular333", "square"},
    {"regular400", "diamond"}};

void RecordPair(const std::string& Name, golden::Recorder& R) {
  // "square+regular17" splits at index 6 into "square" and "regular17".
  const auto Sep = Name.find('+');
  THXPolygon A = Shape(Name.substr(0, Sep)), B = Shape(Name.substr(Sep + 1));
  R.Add("relation", A.Relation(B));
  std::unique_ptr<TXYPtList> Crossings;
  R.Add("outline", A.OutlineIntersections(B, Crossings));
  AddPoints(R, "outline", Crossings.get());
  std::unique_ptr<THXPolygon> Common;
  R.Add("convex", A.ConvexIntersection(B, Common));
  AddPoints(R, "convex", Common.get());
}

TEST(HXOPolyGolden, EveryRecordedValueHolds) {
  std::vector<std::string> Cases;
  for (const auto& [Name, Points] : Shapes()) Cases.push_back(Name);
  for (const auto& [A, B] : kPairs) Cases.push_back(A + "+" + B);
  golden::CheckGoldenTable(std::string(VELT_TEST_DATA_DIR) + "/golden_polygons.txt", Cases,
                           [](const std::string& Name, golden::Recorder& R) {
                             // Only pair names hold a '+', so its absence selects the single-shape
                             // recording.
                             if (Name.find('+') == std::string::npos)
                               RecordShape(Name, R);
                             else
                               RecordPair(Name, R);
                           });
}

}  // namespace
}  // namespace velt
