/*
 * Turns results stored per mesh node into values at points, samples along lines, and extremes. A
 * free segment is cut into pieces by the mesh elements it crosses and evaluated by interpolation
 * within each piece's element, while a model line walks its own mesh points and takes the node
 * values directly. Both ways first build a collection of samples of one kind and then fill it, or
 * refill a collection passed in, whose sample class must fit the quantity. On free segments,
 * stretches outside the mesh carry not-given values, and neighbouring samples that would show the
 * same are merged. Line reactions are spread over the length belonging to each mesh point, and
 * their maxima are built on those samples.
 */
#include "DS_LineValues.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "FConst.h"
#include "FormatIntf.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "KVTypes.h"
#include "YMTree.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace velt::plate {

namespace {

// Process-wide switch; being atomic, it can be read while another thread sets it.
std::atomic<bool> temperatureLoads{false};

double Distance(const TXYPt& P, const TXYPt& Q) { return std::hypot(P.X - Q.X, P.Y - Q.Y); }

// Brings 450 to 90, but leaves 360 and negative angles unchanged, so a direction such as -30 is a
// valid result.
double ReduceDirection(double A) {
  while (A > 360) A -= 360;
  return A;
}

// The value of component K at P in the element with the given corners.
template <class Get>
double Interpolate(const std::vector<TXYPt>& Corners, const std::vector<std::int32_t>& Nodes, const TXYPt& P, Get Value) {
  // Room for four corners; callers come here only after ElementCornerNodes has confirmed three or
  // four. For a triangle the fourth value stays 0 and is not read.
  double v[4] = {0, 0, 0, 0};
  for (std::size_t k = 0; k < Nodes.size(); ++k) v[k] = Value(static_cast<std::size_t>(Nodes[k]));
  return InterpolateInElement(Corners, P, v);
}

// The class made here must match the one the evaluating function asks As for. A kind outside the
// list gives a plain sample with a position but no values.
std::unique_ptr<TBodPrubehu> NewSample(TSampleKind Kind) {
  switch (Kind) {
    case TSampleKind::Deformations: return std::make_unique<TBodPrubehuDef>();
    case TSampleKind::Forces: return std::make_unique<TBodPrubehuSil>();
    case TSampleKind::ContactStress: return std::make_unique<TBodPrubehuKN>();
    case TSampleKind::LineReactions: return std::make_unique<TBodPrubehuReaLin>();
    case TSampleKind::BeamForces: return std::make_unique<TBodPrubehuSilNos>();
    case TSampleKind::Design: return std::make_unique<TBodPrubehuDim>();
  }
  return std::make_unique<TBodPrubehu>();
}

void AddOnPiece(TBodPrubehuCol& Col, TSampleKind Kind, double Dist, bool End, const TXYPt& P, std::int32_t Element) {
  std::unique_ptr<TBodPrubehu> s = NewSample(Kind);
  s->Distance = Dist;
  s->PieceEnd = End;
  s->Point = P;
  s->Element = Element;
  // No mesh node belongs to a cut point; its values come from interpolation in Element, where -1
  // stands for outside the mesh.
  s->MeshNode = -1;
  Col.Add(std::move(s));
}

// A gap is a start and an end sample like any piece, which keeps the collection in pairs. Element
// -1 makes the evaluation fill in not-given values.
void AddGap(TBodPrubehuCol& Col, TSampleKind Kind, double D1, const TXYPt& P1, double D2, const TXYPt& P2) {
  AddOnPiece(Col, Kind, D1, false, P1, -1);
  AddOnPiece(Col, Kind, D2, true, P2, -1);
}

// Equal as shown: two not-given values are equal, a not-given one equals nothing else.
bool SameShown(units::IFU_Base* Unit, double A, double B) {
  // Tested before the tolerance, since a not-given value is a marker and its difference from a
  // number means nothing.
  if (IsUnsetDouble(A) || IsUnsetDouble(B)) return IsUnsetDouble(A) && IsUnsetDouble(B);
  return SameInUnit(Unit, A, B);
}

// Deletes the later of two consecutive samples at one distance whose values Same finds equal.
template <class Same>
void MergeEqual(TBodPrubehuCol& Col, Same Equal) {
  // After a deletion i stays put, so the kept sample is compared with its new neighbour: three
  // equal samples at one distance shrink to the first. Only neighbours are compared, which
  // requires the collection to be in order of distance.
  std::int32_t i = Col.GetBaseIndex();
  while (i < Col.GetLastIndex()) {
    const TBodPrubehu* a = Col.Sample(i);
    const TBodPrubehu* b = Col.Sample(i + 1);
    if (SameInUnit(LengthUnit(), a->Distance, b->Distance) && Equal(*a, *b)) Col.AtClear(i + 1);
    else ++i;
  }
}

template <class Fill>
std::unique_ptr<TBodPrubehuCol> AlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                          std::unique_ptr<TBodPrubehuCol> Samples, TSampleKind Kind, Fill Evaluate) {
  // Samples passed in are refilled as they are; A, B and Kind then have no effect, so they must
  // come from the same segment and kind.
  if (!Samples) Samples = SampleLine(Model, A, B, Kind);
  for (std::int32_t i = Samples->GetBaseIndex(); i <= Samples->GetLastIndex(); ++i) Evaluate(*Samples->Sample(i));
  return Samples;
}

template <class T>
T* As(TBodPrubehu& S) {
  auto* t = dynamic_cast<T*>(&S);
  // Reached when a collection of another kind is passed in, for example deformation samples given
  // to a function that fills forces.
  if (!t) RaiseInternalError(kLineValuesUnit, 1);
  return t;
}
template <class T>
const T& As(const TBodPrubehu& S) {
  // The const is cast away only to share the check above; the result is const again.
  return *As<T>(const_cast<TBodPrubehu&>(S));
}

// An unknown number and a line without mesh points both give null, so callers handle one case:
// nothing to sample.
const TDSLinie* LineOf(const TDSData& Model, std::int32_t Number) {
  const TDSLinie* line = Model.LineByNumber(Number);
  if (!line || !line->MeshPointIndices || line->MeshPointIndices->GetCount() == 0) return nullptr;
  return line;
}

template <class Fill>
std::unique_ptr<TBodPrubehuCol> AlongModelLine(const TDSData& Model, std::int32_t Number,
                                               std::unique_ptr<TBodPrubehuCol> Samples, TSampleKind Kind, Fill Evaluate) {
  if (!Samples) Samples = SampleModelLine(Model, Number, Kind);
  // No samples means no such line or an unmeshed one; callers of the functions built on this must
  // expect null.
  if (!Samples) return nullptr;
  for (std::int32_t i = Samples->GetBaseIndex(); i <= Samples->GetLastIndex(); ++i) Evaluate(*Samples->Sample(i));
  return Samples;
}

bool NodeIn(std::int32_t Node, std::size_t Size) { return Node >= 0 && static_cast<std::size_t>(Node) < Size; }

// In mode 0 the records start at opposite limits, so the first value sets both Min and Max. In
// other modes they start from zero and zero takes part: values 3 and 5 give 3 and 5 in mode 0, but
// 0 and 5 otherwise.
void StartRecords(TMinMaxRec* Out, std::size_t Count, std::size_t Size, std::int32_t Mode) {
  for (std::size_t k = 0; k < Count; ++k) Out[k] = TMinMaxRec{};
  // Without values nothing would replace the limits, so an empty array keeps the default records.
  if (Size == 0 || Mode != 0) return;
  for (std::size_t k = 0; k < Count; ++k) {
    Out[k].Min = 1.7e308;
    Out[k].Max = -1.7e308;
  }
}

}  // namespace

// ArraySize is the size of the result array to be read, so after true every returned node is a
// legal index into both mesh and results. After false the two vectors may be partly filled and
// must not be used. Corners and Nodes run in the same order.
bool ElementCornerNodes(const TDSData& Model, std::int32_t Element, std::size_t ArraySize, std::vector<TXYPt>& Corners,
                        std::vector<std::int32_t>& Nodes) {
  Corners.clear();
  Nodes.clear();
  if (Element < 0 || static_cast<std::size_t>(Element) >= Model.MeshElements.size()) return false;
  for (const std::int32_t n : Model.MeshElements[static_cast<std::size_t>(Element)].Points) {
    if (n < 0 || static_cast<std::size_t>(n) >= Model.MeshPoints.size() || static_cast<std::size_t>(n) >= ArraySize)
      return false;
    Corners.push_back(Model.MeshPoints[static_cast<std::size_t>(n)]);
    Nodes.push_back(n);
  }
  return Corners.size() == 3 || Corners.size() == 4;
}

std::int32_t ElementAtPoint(const TDSData& Model, const TXYPt& P, std::int32_t Element) {
  // A known element is used without searching, which keeps a sample on a shared edge in the
  // element whose piece it belongs to. Without a tree the answer is -1, which ElementCornerNodes
  // rejects.
  if (Element >= 0) return Element;
  return Model.PointTree ? Model.PointTree->FindElementAt(P) : -1;
}

double InterpolateInElement(const std::vector<TXYPt>& Corners, const TXYPt& P, const double* V) {
  // Anything other than three corners is read as four, so the corners must come from a successful
  // ElementCornerNodes.
  return Corners.size() == 3 ? InterpolateInTriangle(Corners.data(), LengthUnit(), P, V)
                             : InterpolateInQuad(Corners.data(), LengthUnit(), P, V);
}

bool TemperatureLoadsEnabled() { return temperatureLoads.load(); }
void SetTemperatureLoadsEnabled(bool Enabled) { temperatureLoads.store(Enabled); }

bool SameInUnit(units::IFU_Base* Unit, double A, double B) {
  com::ComPtr<format::IFloatFormatAttr> fmt;
  std::int32_t places = 0;
  if (Unit && com::SUCCEEDED(Unit->GetFormat(fmt.Put())) && fmt && com::SUCCEEDED(fmt->get_DecPlaces(&places))) {
    // Half a unit of the last shown place: with 2 places 5 / 10^3 = 0.005, so 1.000 and 1.004 are
    // the same. The relation does not chain: 1.004 also equals 1.008, but 1.000 does not.
    const double tol = 5.0 / std::pow(10.0, static_cast<double>(places) + 1.0);
    return std::fabs(A - B) < tol;
  }
  // Used when there is no unit or its number format cannot be read.
  return SameValueEps(A, B);
}

double InterpolateInTriangle(const TXYPt C[3], units::IFU_Base* Tolerance, const TXYPt& P, const double V[3]) {
  // At a corner the node's own value is returned exactly, without rounding from the weights.
  for (int k = 0; k < 3; ++k)
    if (SameInUnit(Tolerance, C[k].X, P.X) && SameInUnit(Tolerance, C[k].Y, P.Y)) return V[k];
  // Area coordinates.
  const double det = (C[1].X - C[0].X) * (C[2].Y - C[0].Y) - (C[2].X - C[0].X) * (C[1].Y - C[0].Y);
  // Corners on one straight line span no area; the first corner's value is returned instead of
  // dividing by zero.
  if (det == 0) return V[0];
  // Each weight is the signed area opposite its corner over the whole, so the corners may run
  // either way round. For corners (0,0), (1,0), (0,1) and P (0.25,0.25) the weights are 0.5, 0.25
  // and 0.25; values 10, 20, 40 give 20.
  const double l1 = ((C[1].X - P.X) * (C[2].Y - P.Y) - (C[2].X - P.X) * (C[1].Y - P.Y)) / det;
  const double l2 = ((C[2].X - P.X) * (C[0].Y - P.Y) - (C[0].X - P.X) * (C[2].Y - P.Y)) / det;
  const double l3 = 1.0 - l1 - l2;
  return l1 * V[0] + l2 * V[1] + l3 * V[2];
}

double InterpolateInQuad(const TXYPt C[4], units::IFU_Base* Tolerance, const TXYPt& P, const double V[4]) {
  for (int k = 0; k < 4; ++k)
    if (SameInUnit(Tolerance, C[k].X, P.X) && SameInUnit(Tolerance, C[k].Y, P.Y)) return V[k];
  // A distance that cannot be determined counts as 0.
  auto edge = [&](int a, int b) {
    double d = 0;
    return PtLineDistance(C[a], C[b], P, d) ? d : 0.0;
  };
  // ξ runs from -1 on edge 4-1 to +1 on edge 2-3, η from -1 on edge 1-2 to +1 on edge 3-4.
  const double d41 = edge(3, 0), d23 = edge(1, 2), d12 = edge(0, 1), d34 = edge(2, 3);
  // The distances to opposite edges give the position between them: 1 from edge 4-1 and 3 from
  // edge 2-3 gives (1 - 3) / 4 = -0.5. When both are 0 the middle is taken, which avoids dividing
  // by zero.
  const double xi = d41 + d23 > 0 ? (d41 - d23) / (d41 + d23) : 0.0;
  const double eta = d12 + d34 > 0 ? (d12 - d34) / (d12 + d34) : 0.0;
  static constexpr double kXi[4] = {-1, 1, 1, -1}, kEta[4] = {-1, -1, 1, 1};
  double v = 0;
  // The four weights add up to 1. With ξ = -0.5 and η = 0 they are 0.375, 0.125, 0.125 and 0.375,
  // so the nearer edge counts three times as much.
  for (int k = 0; k < 4; ++k) v += (1 + xi * kXi[k]) * (1 + eta * kEta[k]) / 4 * V[k];
  return v;
}

// Mean plus half the root, the larger principal value: Mx 10, My 4, Mxy 4 give a root of 10 and so
// 12 here, and 2 from PrincipalMoment2.
double PrincipalMoment1(double Mx, double My, double Mxy) {
  return (Mx + My + std::sqrt((Mx - My) * (Mx - My) + 4 * Mxy * Mxy)) * 0.5;
}
double PrincipalMoment2(double Mx, double My, double Mxy) {
  return (Mx + My - std::sqrt((Mx - My) * (Mx - My) + 4 * Mxy * Mxy)) * 0.5;
}
// The factor 90 instead of 180 halves the angle, since atan2 yields twice the principal direction:
// Mx 10, My 4, Mxy 4 give about 26.6 degrees. Equal Mx and My take a fixed 45.
double PrincipalDirection(double Mx, double My, double Mxy) {
  return ReduceDirection(Mx - My != 0 ? std::atan2(2 * Mxy, Mx - My) * 90 / M_PI : 45.0);
}
double ShearResultant(double Qx, double Qy) { return std::sqrt(Qx * Qx + Qy * Qy); }
double ShearDirection(double Qx, double Qy) {
  return ReduceDirection(Qx != 0 ? std::atan2(Qy, Qx) * 180 / M_PI : 0.0);
}

// ---- Values at a point -------------------------------------------------------------------------

TUzlDef DeformationsAtPoint(const TDSData& Model, const TXYPt& P, const std::vector<TUzlDef>& Values,
                            std::int32_t Element) {
  // Returned as constructed when no usable element is found. A caller that has to tell this from a
  // real result must check the element itself, as DeformationsAlongLine does.
  TUzlDef r;
  std::vector<TXYPt> c;
  std::vector<std::int32_t> n;
  if (!ElementCornerNodes(Model, ElementAtPoint(Model, P, Element), Values.size(), c, n)) return r;
  for (std::size_t k = 0; k < 3; ++k) r.V[k] = Interpolate(c, n, P, [&](std::size_t i) { return Values[i].V[k]; });
  return r;
}

TUzlSily ForcesAtPoint(const TDSData& Model, const TXYPt& P, const std::vector<TUzlSily>& Values,
                       std::int32_t Element) {
  TUzlSily r;
  std::vector<TXYPt> c;
  std::vector<std::int32_t> n;
  if (!ElementCornerNodes(Model, ElementAtPoint(Model, P, Element), Values.size(), c, n)) return r;
  // The directions, components 7 and 9, are left out because angles cannot be averaged: 179 and
  // -179 would meet at 0, the opposite way. They are derived below from the interpolated
  // components.
  for (std::size_t k : {0, 1, 2, 3, 4, 5, 6, 8})
    r.V[k] = Interpolate(c, n, P, [&](std::size_t i) { return Values[i].V[k]; });
  r.V[7] = PrincipalDirection(r.V[0], r.V[1], r.V[2]);
  r.V[9] = ShearDirection(r.V[3], r.V[4]);
  return r;
}

double ContactStressAtPoint(const TDSData& Model, const TXYPt& P, const std::vector<double>& Values,
                            std::int32_t Element) {
  std::vector<TXYPt> c;
  std::vector<std::int32_t> n;
  // Kept in a variable because the element also leads to its macro-element. The corner check must
  // come first, as it proves the index valid for that access.
  const std::int32_t e = ElementAtPoint(Model, P, Element);
  if (!ElementCornerNodes(Model, e, Values.size(), c, n)) return UnsetDouble();
  const TDSMakroprvek* macro = Model.MeshElements[static_cast<std::size_t>(e)].Region;
  // Not given rather than 0, so that a part of the plate without subsoil differs from one whose
  // contact stress is zero.
  if (!macro || !macro->OnSubsoil) return UnsetDouble();
  return Interpolate(c, n, P, [&](std::size_t i) { return Values[i]; });
}

// ---- Samples -----------------------------------------------------------------------------------

int CompareBodPrubehu(const TVeltObject* A, const TVeltObject* B) {
  const auto* a = static_cast<const TBodPrubehu*>(A);
  const auto* b = static_cast<const TBodPrubehu*>(B);
  if (SameValueEps(a->Distance, b->Distance)) {
    // At one distance an end sorts before a start, so a piece closes before the next opens: pieces
    // 0 to 2 and 2 to 5 read 0 start, 2 end, 2 start, 5 end. The search for gaps depends on this
    // alternation.
    if (a->PieceEnd == b->PieceEnd) return 0;
    return a->PieceEnd ? -1 : 1;
  }
  return a->Distance < b->Distance ? -1 : 1;
}

TBodPrubehuCol::TBodPrubehuCol() { SetCompare(CompareBodPrubehu); }

// Each element crossed adds pairs of start and end samples; then duplicates go, as when the
// segment runs along an edge shared by two elements, and what remains uncovered between A and B is
// filled with gaps. The result is never empty: without a mesh it is a single gap.
std::unique_ptr<TBodPrubehuCol> SampleLine(const TDSData& Model, const TXYPt& A, const TXYPt& B, TSampleKind Kind) {
  auto col = std::make_unique<TBodPrubehuCol>();
  std::unique_ptr<TLongintList> elements;
  if (Model.PointTree) elements = fem::ItemsAlongSegment(*Model.PointTree, A, B, false);
  if (elements) {
    for (std::int32_t k = elements->GetBaseIndex(); k <= elements->GetLastIndex(); ++k) {
      const std::int32_t e = elements->GetValue(k);
      std::vector<TXYPt> corners;
      std::vector<std::int32_t> nodes;
      if (!ElementCornerNodes(Model, e, Model.MeshPoints.size(), corners, nodes)) continue;
      THXPolygon outline(corners);
      std::unique_ptr<TXYPtList> pts;
      const std::uint8_t code = LinePolygonIntersections(outline, A, B, 1, pts, outline.IsConvex() ? 1 : 0);
      std::vector<TXYPt> p;
      if (pts)
        for (std::int32_t i = pts->GetBaseIndex(); i <= pts->GetLastIndex(); ++i) p.push_back(pts->GetPoint(i));
      // A segment wholly inside the element crosses no edge: its two end points make its piece.
      if (code == 1 && p.empty()) RaiseInternalError(kLineValuesUnit, 5);
      // Points are used in pairs of entry and exit, so an odd number would shift every later pair.
      if (p.size() % 2 != 0) RaiseInternalError(kLineValuesUnit, 6);
      // Two coinciding points are a mere touch, such as at a corner, and make no piece. After an
      // erase i stays, because the next pair has moved into its place.
      for (std::size_t i = 0; i + 1 < p.size();) {
        if (SameXYPoint(p[i], p[i + 1])) p.erase(p.begin() + static_cast<std::ptrdiff_t>(i), p.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        else i += 2;
      }
      // Ordering by distance from A makes even positions entries and odd ones exits, also where an
      // outline that is not convex is crossed four times.
      std::stable_sort(p.begin(), p.end(), [&](const TXYPt& u, const TXYPt& v) { return Distance(A, u) < Distance(A, v); });
      for (std::size_t i = 0; i < p.size(); ++i) AddOnPiece(*col, Kind, Distance(A, p[i]), i % 2 == 1, p[i], e);
    }
  }
  // Duplicates: the later of two samples at one distance with the same mark.
  MergeEqual(*col, [](const TBodPrubehu& a, const TBodPrubehu& b) { return a.PieceEnd == b.PieceEnd; });
  // Gaps between pieces run outside the mesh.
  for (std::int32_t i = col->GetBaseIndex() + 1; i < col->GetLastIndex();) {
    // The loop starts at the second sample, the end of the first piece, so a is an end and b the
    // next start. Pieces 0 to 2 and 3 to 5 differ at 2 and 3 and get a gap between them.
    const TBodPrubehu* a = col->Sample(i);
    const TBodPrubehu* b = col->Sample(i + 1);
    if (!SameXYPoint(a->Point, b->Point)) {
      const double d1 = a->Distance, d2 = b->Distance;
      const TXYPt p1 = a->Point, p2 = b->Point;
      AddGap(*col, Kind, d1, p1, d2, p2);
      // Passes the two new gap samples and the next start, and lands on the next piece's end;
      // without a gap two steps do the same.
      i += 4;
    } else {
      i += 2;
    }
  }
  if (col->GetCount() > 0) {
    // Both ends are read before either gap is added, because the leading gap becomes the new start
    // of the collection.
    const TXYPt firstPoint = col->Sample(col->GetBaseIndex())->Point;
    const double firstDistance = col->Sample(col->GetBaseIndex())->Distance;
    const TXYPt lastPoint = col->Sample(col->GetLastIndex())->Point;
    const double lastDistance = col->Sample(col->GetLastIndex())->Distance;
    if (!SameXYPoint(firstPoint, A)) AddGap(*col, Kind, 0.0, A, firstDistance, firstPoint);
    if (!SameXYPoint(lastPoint, B)) AddGap(*col, Kind, lastDistance, lastPoint, Distance(A, B), B);
  } else {
    // Nothing of the segment lies in the mesh, so one gap covers it from A to B.
    AddGap(*col, Kind, 0.0, A, Distance(A, B), B);
  }
  return col;
}

std::unique_ptr<TBodPrubehuCol> DeformationsAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                      std::unique_ptr<TBodPrubehuCol> Samples,
                                                      const std::vector<TUzlDef>& Values) {
  auto col = AlongLine(Model, A, B, std::move(Samples), TSampleKind::Deformations, [&](TBodPrubehu& s) {
    auto* d = As<TBodPrubehuDef>(s);
    if (s.Element < 0) {
      // Not given instead of zero, so a stretch outside the mesh cannot be taken for an undeformed
      // one.
      for (double& v : d->Deformations) v = UnsetDouble();
      return;
    }
    const TUzlDef r = DeformationsAtPoint(Model, s.Point, Values, s.Element);
    std::copy(std::begin(r.V), std::end(r.V), d->Deformations);
  });
  // Where two elements meet with equal values, one sample is left; where the values jump or a gap
  // begins, both stay and keep the step. After this the samples no longer have to come in start
  // and end pairs.
  MergeEqual(*col, [](const TBodPrubehu& a, const TBodPrubehu& b) {
    const auto &x = As<TBodPrubehuDef>(a), &y = As<TBodPrubehuDef>(b);
    return SameShown(DeflectionUnit(), x.Deformations[0], y.Deformations[0]) &&
           SameShown(ResultRotationUnit(), x.Deformations[1], y.Deformations[1]) &&
           SameShown(ResultRotationUnit(), x.Deformations[2], y.Deformations[2]);
  });
  return col;
}

std::unique_ptr<TBodPrubehuCol> ForcesAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                std::unique_ptr<TBodPrubehuCol> Samples,
                                                const std::vector<TUzlSily>& Values) {
  auto col = AlongLine(Model, A, B, std::move(Samples), TSampleKind::Forces, [&](TBodPrubehu& s) {
    auto* f = As<TBodPrubehuSil>(s);
    if (s.Element < 0) {
      for (double& v : f->Forces) v = UnsetDouble();
      return;
    }
    const TUzlSily r = ForcesAtPoint(Model, s.Point, Values, s.Element);
    std::copy(std::begin(r.V), std::end(r.V), f->Forces);
  });
  MergeEqual(*col, [](const TBodPrubehu& a, const TBodPrubehu& b) {
    const auto &x = As<TBodPrubehuSil>(a), &y = As<TBodPrubehuSil>(b);
    // Moments and shear forces are compared with the decimals of their own units. The directions,
    // 7 and 9, take no part, so samples that differ only in direction are merged.
    for (int k : {0, 1, 2, 5, 6})
      if (!SameShown(ResultMomentUnit(), x.Forces[k], y.Forces[k])) return false;
    for (int k : {3, 4, 8})
      if (!SameShown(ResultShearUnit(), x.Forces[k], y.Forces[k])) return false;
    return true;
  });
  return col;
}

std::unique_ptr<TBodPrubehuCol> ContactStressAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                       std::unique_ptr<TBodPrubehuCol> Samples,
                                                       const std::vector<double>& Values) {
  auto col = AlongLine(Model, A, B, std::move(Samples), TSampleKind::ContactStress, [&](TBodPrubehu& s) {
    // Inside the mesh the value may also be not given, where the macro-element has no subsoil. At
    // the border of the subsoil both samples therefore remain.
    As<TBodPrubehuKN>(s)->Sigma = s.Element < 0 ? UnsetDouble() : ContactStressAtPoint(Model, s.Point, Values, s.Element);
  });
  MergeEqual(*col, [](const TBodPrubehu& a, const TBodPrubehu& b) {
    return SameShown(ContactStressUnit(), As<TBodPrubehuKN>(a).Sigma, As<TBodPrubehuKN>(b).Sigma);
  });
  return col;
}

std::unique_ptr<TBodPrubehuCol> DesignAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                std::unique_ptr<TBodPrubehuCol> Samples) {
  auto col = AlongLine(Model, A, B, std::move(Samples), TSampleKind::Design, [&](TBodPrubehu& s) {
    TDSDimenzaceRec& r = As<TBodPrubehuDim>(s)->DesignRecord;
    // A reset first, so that refilled samples keep nothing from an earlier run; a point in the
    // mesh without a record stays at these defaults.
    r = TDSDimenzaceRec{};
    if (s.Element < 0) {
      for (double* v : {&r.M1Min, &r.M1Max, &r.M2Min, &r.M2Max, &r.AsTop1, &r.AsBottom1, &r.AsTop2, &r.AsBottom2,
                        &r.RhoTop1, &r.RhoBottom1, &r.RhoTop2, &r.RhoBottom2, &r.Vc, &r.Vmax, &r.Vd, &r.Asw})
        *v = UnsetDouble();
      return;
    }
    std::vector<TDSDimenzaceRec> records;
    if (Model.DesignResults && Model.DesignResults->RecordsAt(s.Point, records, s.Element) && !records.empty()) {
      // Several records can be found at one point; a sample holds one, so the first is taken.
      r = records.front();
      ClearUndesignedValues(r);
    }
  });
  MergeEqual(*col, [](const TBodPrubehu& a, const TBodPrubehu& b) {
    const TDSDimenzaceRec &x = As<TBodPrubehuDim>(a).DesignRecord, &y = As<TBodPrubehuDim>(b).DesignRecord;
    // Pointers to members let one comparison serve each group of fields with its own unit. Vc,
    // Vmax and Vd are not among them, so samples differing only there are merged.
    const auto same = [&](units::IFU_Base* Unit, std::initializer_list<double TDSDimenzaceRec::*> Fields) {
      for (double TDSDimenzaceRec::*f : Fields)
        if (!SameShown(Unit, x.*f, y.*f)) return false;
      return true;
    };
    return same(DesignMomentUnit(), {&TDSDimenzaceRec::M1Min, &TDSDimenzaceRec::M1Max, &TDSDimenzaceRec::M2Min,
                                     &TDSDimenzaceRec::M2Max}) &&
           same(ReinforcementAreaUnit(), {&TDSDimenzaceRec::AsTop1, &TDSDimenzaceRec::AsBottom1,
                                          &TDSDimenzaceRec::AsTop2, &TDSDimenzaceRec::AsBottom2}) &&
           same(DesignValueUnit(), {&TDSDimenzaceRec::RhoTop1, &TDSDimenzaceRec::RhoBottom1,
                                    &TDSDimenzaceRec::RhoTop2, &TDSDimenzaceRec::RhoBottom2}) &&
           same(ShearReinforcementUnit(), {&TDSDimenzaceRec::Asw});
  });
  return col;
}

// ---- Model lines -------------------------------------------------------------------------------

std::unique_ptr<TBodPrubehuCol> SampleModelLine(const TDSData& Model, std::int32_t LineNumber, TSampleKind Kind) {
  const TDSLinie* line = LineOf(Model, LineNumber);
  if (!line) return nullptr;
  auto col = std::make_unique<TBodPrubehuCol>();
  const TLongintList& idx = *line->MeshPointIndices;
  // Distance is summed along the straight steps between mesh points, not measured from the start:
  // points (0,0), (3,4), (3,10) give 0, 5 and 11. A curved line is thus as long as its polygon.
  double run = 0;
  TXYPt before{0, 0};
  for (std::int32_t i = idx.GetBaseIndex(); i <= idx.GetLastIndex(); ++i) {
    const std::int32_t n = idx.GetValue(i);
    // An index outside the mesh still gets a sample, so that sample positions match the line's
    // mesh points one to one, which BeamForcesAlongModelLine relies on.
    const TXYPt p = NodeIn(n, Model.MeshPoints.size()) ? Model.MeshPoints[static_cast<std::size_t>(n)] : TXYPt{0, 0};
    if (i > idx.GetBaseIndex()) run += Distance(before, p);
    before = p;
    std::unique_ptr<TBodPrubehu> s = NewSample(Kind);
    s->MeshNode = n;
    s->Point = p;
    s->Distance = run;
    s->PieceEnd = true;
    // On a model line -1 says nothing about lying outside the mesh; MeshNode is the key to the
    // values. The functions for free segments would read these samples as gaps, so the two sorts
    // must not be mixed.
    s->Element = -1;
    col->Add(std::move(s));
  }
  return col;
}

std::unique_ptr<TBodPrubehuCol> DeformationsAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                           const std::vector<TUzlDef>& Values,
                                                           std::unique_ptr<TBodPrubehuCol> Samples) {
  return AlongModelLine(Model, LineNumber, std::move(Samples), TSampleKind::Deformations, [&](TBodPrubehu& s) {
    // The node's value is copied without interpolation or merging. A node beyond the array leaves
    // the sample's values as they were, which matters when samples are reused.
    if (NodeIn(s.MeshNode, Values.size()))
      std::copy(std::begin(Values[static_cast<std::size_t>(s.MeshNode)].V),
                std::end(Values[static_cast<std::size_t>(s.MeshNode)].V), As<TBodPrubehuDef>(s)->Deformations);
  });
}

std::unique_ptr<TBodPrubehuCol> ForcesAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                     const std::vector<TUzlSily>& Values,
                                                     std::unique_ptr<TBodPrubehuCol> Samples) {
  return AlongModelLine(Model, LineNumber, std::move(Samples), TSampleKind::Forces, [&](TBodPrubehu& s) {
    if (NodeIn(s.MeshNode, Values.size()))
      std::copy(std::begin(Values[static_cast<std::size_t>(s.MeshNode)].V),
                std::end(Values[static_cast<std::size_t>(s.MeshNode)].V), As<TBodPrubehuSil>(s)->Forces);
  });
}

std::unique_ptr<TBodPrubehuCol> ContactStressAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                            const std::vector<double>& Values,
                                                            std::unique_ptr<TBodPrubehuCol> Samples) {
  return AlongModelLine(Model, LineNumber, std::move(Samples), TSampleKind::ContactStress, [&](TBodPrubehu& s) {
    if (NodeIn(s.MeshNode, Values.size())) As<TBodPrubehuKN>(s)->Sigma = Values[static_cast<std::size_t>(s.MeshNode)];
  });
}

std::unique_ptr<TBodPrubehuCol> DesignAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                     std::unique_ptr<TBodPrubehuCol> Samples) {
  const TDSLinie* line = LineOf(Model, LineNumber);
  // The macro-element chosen at one mesh point is carried to the next, so the curve follows one
  // side of the line instead of switching between neighbours.
  const TDSMakroprvek* kept = nullptr;
  return AlongModelLine(Model, LineNumber, std::move(Samples), TSampleKind::Design, [&](TBodPrubehu& s) {
    TDSDimenzaceRec& r = As<TBodPrubehuDim>(s)->DesignRecord;
    const std::vector<TDSDimenzaceRec>* records =
        Model.DesignResults && NodeIn(s.MeshNode, Model.DesignResults->NodeRecords.size())
            ? &Model.DesignResults->NodeRecords[static_cast<std::size_t>(s.MeshNode)]
            : nullptr;
    const TDSDimenzaceRec* found = nullptr;
    if (records && !records->empty()) {
      const auto of = [&](const TDSBase* M1, const TDSBase* M2) -> const TDSDimenzaceRec* {
        // Records without a macro-element are passed over, which also keeps a null M1 or M2 from
        // matching them.
        for (const TDSDimenzaceRec& x : *records)
          if (x.Macro && (x.Macro == M1 || x.Macro == M2)) return &x;
        return nullptr;
      };
      if (kept) {
        found = of(kept, nullptr);
        // The kept macro-element has no record here, so this point falls back to the first record,
        // and the next point chooses again from the line's two regions.
        if (!found) kept = nullptr;
      } else if (line) {
        found = of(line->Region1, line->Region2);
        if (found) kept = found->Macro;
      }
      if (!found) found = &records->front();
    }
    if (found) {
      r = *found;
      ClearUndesignedValues(r);
    } else {
      // A mesh point without a design record reads as a point outside the mesh.
      r = TDSDimenzaceRec{};
      r.Flags = kDimOutside;
    }
  });
}

std::unique_ptr<TBodPrubehuCol> LineReactionsAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                            const std::vector<TReakce>& Reactions, double& SumPz,
                                                            double& SumMt) {
  // The sums are zeroed before any return, so a line without supports or mesh points leaves 0 in
  // both.
  SumPz = SumMt = 0;
  const TDSLinie* line = LineOf(Model, LineNumber);
  if (!line || !line->IsSupported()) return nullptr;
  auto col = SampleModelLine(Model, LineNumber, TSampleKind::LineReactions);
  const bool circle = line->LineKind == kLineCircle;
  const std::int32_t first = col->GetBaseIndex(), last = col->GetLastIndex();
  auto gap = [&](std::int32_t a, std::int32_t b) { return Distance(col->Sample(a)->Point, col->Sample(b)->Point); };
  for (std::int32_t i = first; i <= last; ++i) {
    auto* s = As<TBodPrubehuReaLin>(*col->Sample(i));
    const std::int32_t slot = NodeIn(s->MeshNode, Model.ReactionSlots.size())
                                  ? Model.ReactionSlots[static_cast<std::size_t>(s->MeshNode)]
                                  : -1;
    // A mesh point of a supported line must have a reaction slot; a missing one is an error, not a
    // zero reaction.
    if (slot < 0) RaiseInternalError(kLineValuesUnit, 4);
    double sW = 1.0, sF = 1.0;
    if (!circle) {
      // Only the end nodes can divide their reaction among several lines; points between them, and
      // circles throughout, keep the full share of 1.
      if (i == first && line->StartNode) line->StartNode->ReactionShare(line, sW, sF);
      else if (i == last && line->EndNode) line->EndNode->ReactionShare(line, sW, sF);
      // A node that does not list the line as supported cannot share: the line takes it whole.
      if (IsUnsetDouble(sW)) sW = 1.0;
      if (IsUnsetDouble(sF)) sF = 1.0;
    }
    const TReakce r = NodeIn(slot, Reactions.size()) ? Reactions[static_cast<std::size_t>(slot)] : TReakce{};
    const auto kind = [](const TSupportComponent& c) { return c.SupportKind == 1 || c.SupportKind == 2; };
    // A reaction counts only where the line's own support in that direction is of kind 1 or 2;
    // otherwise the line contributes 0.
    const double p = kind(line->SupportW) ? sW * r.V[0] : 0.0;
    // The two moment components are joined into one magnitude, 3 and 4 giving 5, so Mt carries no
    // sign.
    const double m = kind(line->SupportFiT) ? sF * std::sqrt(r.V[1] * r.V[1] + r.V[2] * r.V[2]) : 0.0;
    double t = 0;
    // Each point takes half the distance to either neighbour: points at 0, 2 and 6 get 1, 3 and 2,
    // so a reaction of 12 at the middle one becomes 4 per length. On a circle the ends also take
    // half of the step at the other end.
    if (i < last) t += gap(i, i + 1) / 2;
    else if (circle && last > first) t += gap(first, first + 1) / 2;
    if (i > first) t += gap(i - 1, i) / 2;
    else if (circle && last > first) t += gap(last - 1, last) / 2;
    // The sums add the undivided reactions, so they are totals and not values per length.
    SumPz += p;
    SumMt += m;
    // A line of one mesh point has no length to spread its reaction over.
    s->Pz = t > 0 ? p / t : 0.0;
    s->Mt = t > 0 ? m / t : 0.0;
  }
  return col;
}

std::unique_ptr<TBodPrubehuCol> BeamForcesAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                         const std::vector<std::vector<TLinSila>>& BeamForces) {
  const TDSLinie* line = LineOf(Model, LineNumber);
  if (!line || !line->IsBeam) return nullptr;
  auto col = SampleModelLine(Model, LineNumber, TSampleKind::BeamForces);
  // Beam forces are stored by the line's position in the model's list, not by its number, so the
  // list's base index is subtracted.
  const std::int32_t pos = Model.Lines->IndexOf(line) - Model.Lines->GetBaseIndex();
  // Without stored forces for this line the samples are still returned, with the values they were
  // created with.
  if (pos < 0 || static_cast<std::size_t>(pos) >= BeamForces.size()) return col;
  const std::vector<TLinSila>& forces = BeamForces[static_cast<std::size_t>(pos)];
  for (std::int32_t i = col->GetBaseIndex(); i <= col->GetLastIndex(); ++i) {
    const std::int32_t k = i - col->GetBaseIndex();
    if (static_cast<std::size_t>(k) < forces.size())
      std::copy(std::begin(forces[static_cast<std::size_t>(k)].V), std::end(forces[static_cast<std::size_t>(k)].V),
                As<TBodPrubehuSilNos>(*col->Sample(i))->BeamForces);
  }
  return col;
}

// ---- Extremes ----------------------------------------------------------------------------------

void UpdateExtreme(std::int32_t Index, TMinMaxRec& Record, double Value) {
  // The two tests are independent, because the first value after the starting limits has to set
  // both. Strict comparison keeps the index of the earliest of equal values.
  if (Value > Record.Max) {
    Record.Max = Value;
    Record.MaxIndex = Index;
  }
  if (Value < Record.Min) {
    Record.Min = Value;
    Record.MinIndex = Index;
  }
}

void DeformationExtremes(const std::vector<TUzlDef>& Values, std::int32_t Mode, TMinMaxRec Out[3]) {
  StartRecords(Out, 3, Values.size(), Mode);
  for (std::size_t i = 0; i < Values.size(); ++i)
    for (std::size_t k = 0; k < 3; ++k) UpdateExtreme(static_cast<std::int32_t>(i), Out[k], Values[i].V[k]);
}

// Each of the ten components has its own record, so Min and Max of different components may lie at
// different nodes. The index kept is the position in Values.
void ForceExtremes(const std::vector<TUzlSily>& Values, std::int32_t Mode, TMinMaxRec Out[10]) {
  StartRecords(Out, 10, Values.size(), Mode);
  for (std::size_t i = 0; i < Values.size(); ++i)
    for (std::size_t k = 0; k < 10; ++k) UpdateExtreme(static_cast<std::int32_t>(i), Out[k], Values[i].V[k]);
}

void ValueExtremes(const std::vector<double>& Values, std::int32_t Mode, TMinMaxRec& Out) {
  StartRecords(&Out, 1, Values.size(), Mode);
  for (std::size_t i = 0; i < Values.size(); ++i) UpdateExtreme(static_cast<std::int32_t>(i), Out, Values[i]);
}

void LineReactionMaxima(const TDSData& Model, const std::vector<TReakce>& Reactions, double& MaxPz, double& MaxMt) {
  MaxPz = MaxMt = 0;
  // Leaves before the lines are walked, since a model without reactions may have no slots either
  // and the sampling would raise an internal error.
  if (Reactions.empty()) return;
  for (std::int32_t i = Model.Lines->GetBaseIndex(); i <= Model.Lines->GetLastIndex(); ++i) {
    const auto* line = static_cast<const TDSLinie*>(Model.Lines->GetItem(i));
    if (!line->IsSupported()) continue;
    double pz = 0, mt = 0;
    auto col = LineReactionsAlongModelLine(Model, line->Number, Reactions, pz, mt);
    if (!col) continue;
    for (std::int32_t k = col->GetBaseIndex(); k <= col->GetLastIndex(); ++k) {
      const auto* s = As<TBodPrubehuReaLin>(*col->Sample(k));
      // Compares magnitudes of the values per length: -8 and 5 give 8.
      MaxPz = std::max(MaxPz, std::fabs(s->Pz));
      MaxMt = std::max(MaxMt, std::fabs(s->Mt));
    }
  }
}

void MarkExtremes(std::vector<TSimpleBodPrubehu>& Values) {
  if (Values.empty()) return;
  Values.front().Marked = true;
  Values.back().Marked = true;
  const auto sign = [](double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
  // The two ends are marked already, so both neighbours exist here. A value is marked when it lies
  // above both or below both, like 4 in 1, 4, 2, or equals both. In 1, 4, 4, 2 neither 4 is
  // marked, and an inner zero never is.
  for (std::size_t i = 1; i + 1 < Values.size(); ++i) {
    const double v = Values[i].Value;
    if (v != 0 && sign(v - Values[i - 1].Value) == sign(v - Values[i + 1].Value)) Values[i].Marked = true;
  }
}

TXYPt UnitVector(const TXYPt& V) {
  // A vector of no length has no direction and comes back unchanged; (3,4) becomes (0.6,0.8).
  const double l = std::hypot(V.X, V.Y);
  return l > 0 ? TXYPt{V.X / l, V.Y / l} : V;
}

}  // namespace velt::plate
