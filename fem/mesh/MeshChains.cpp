// Translation between the model's geometry and the mesh's own lines and regions: the outline of a
// set of regions, the islands of a region, the regions beside lines, the chain of mesh lines
// that makes up one model segment, arc or circle (beams, contacts and line supports are put on
// the mesh this way) and the regions inside a polygon.

#include "Brenzo_Sit.h"
#include "FConst.h"
#include "HXGeom2D.h"
#include "MeshCheck.h"

#include <algorithm>
#include <cmath>

namespace velt::fem {

namespace {

double PolarDegrees(const TXYPt& C, const TXYPt& P) { return std::atan2(P.Y - C.Y, P.X - C.X) * 180.0 / M_PI; }

// The angular range of an arc from start point A to end point B about C: with the positive sense
// it runs from A, otherwise from B; the end is raised until it is not below the start, so the arc
// runs with increasing angle.
void ArcAngles(const TXYPt& A, const TXYPt& B, const TXYPt& C, bool Positive, double& Start, double& End) {
  Start = PolarDegrees(C, Positive ? A : B);
  End = PolarDegrees(C, Positive ? B : A);
  while (End < Start) End += 360.0;
}

void LineAngles(const TQMKLinie& L, double& Start, double& End) {
  ArcAngles(L.StartPoint(), L.EndPoint(), L.Centre, L.PositiveSense, Start, End);
}

bool SameCircle(const TXYPt& C1, double R1, const TXYPt& C2, double R2) {
  return SameXYPoint(C1, C2) && std::fabs(R1 - R2) <= CompareTolerance;
}

// Whether the arc (Start1..End1) lies on the arc (Start2..End2) of the same circle; the angular
// tolerance is the point tolerance along the circle.
bool ArcLiesOnArc(const TXYPt& C1, double Start1, double End1, double R1, const TXYPt& C2, double Start2,
                  double End2, double R2) {
  if (!SameCircle(C1, R1, C2, R2) || !(R2 > 0)) return false;
  const double Eps = CompareTolerance / R2 * 180.0 / M_PI;
  double Shift = Start1;
  while (Shift < Start2 - Eps) Shift += 360.0;
  while (Shift >= Start2 - Eps + 360.0) Shift -= 360.0;
  return Shift + (End1 - Start1) <= End2 + Eps;
}

// Chains the candidate lines from point From: the first candidate that starts or ends at the
// current point is taken next, the current point moving to its other end. Answers the point
// reached; the candidates left stay in Candidates.
TXYPt Chain(std::vector<TQMKLinie*>& Candidates, TXYPt From, TWRCollection& Result) {
  for (bool Found = true; Found && !Candidates.empty();) {
    Found = false;
    for (auto It = Candidates.begin(); It != Candidates.end(); ++It) {
      TQMKLinie* L = *It;
      if (SameXYPoint(L->StartPoint(), From) || SameXYPoint(L->EndPoint(), From)) {
        From = SameXYPoint(L->StartPoint(), From) ? L->EndPoint() : L->StartPoint();
        Result.Add(L);
        Candidates.erase(It);
        Found = true;
        break;
      }
    }
  }
  return From;
}

void CheckChain(const TWRCollection& Result, const std::vector<TQMKLinie*>& Left, const TXYPt& Reached,
                const TXYPt& Wanted) {
  VELT_MESH_ASSERT(Result.GetCount() > 0);
  VELT_MESH_ASSERT(Left.empty());
  VELT_MESH_ASSERT(SameXYPoint(Reached, Wanted));
}

bool HoldsLine(const TQMKOblast& R, const TQMKLinie* L) { return R.Lines->IndexOf(L) != -1; }

}  // namespace

void TQMKData::RegionsOutline(const TIntArray& RegionList, std::unique_ptr<THXPolygon>& Polygon,
                              std::unique_ptr<TLongintList>& LineList, bool& Closed, std::int32_t& BranchNode,
                              std::int32_t& NodeCount) const {
  Polygon = std::make_unique<THXPolygon>();
  LineList = std::make_unique<TLongintList>();
  Closed = true;
  BranchNode = -1;
  NodeCount = 0;

  // The outline's lines: those of one listed region that no other listed region shares, without
  // the lines of the listed regions' islands.
  std::vector<TQMKLinie*> Work;
  for (std::size_t K = 0; K < RegionList.size(); ++K) {
    const TQMKOblast& R = *Region(RegionList[K]);
    for (std::int32_t I = 0; I < R.Lines->GetCount(); ++I) {
      TQMKLinie* L = R.Line(I);
      bool Shared = false;
      for (std::size_t J = 0; J < RegionList.size() && !Shared; ++J)
        Shared = J != K && HoldsLine(*Region(RegionList[J]), L);
      if (!Shared) Work.push_back(L);
    }
  }
  for (std::int32_t R : RegionList)
    for (std::int32_t Island : Region(R)->InnerRegions) {
      const TQMKOblast& I = *Region(Island);
      for (std::int32_t J = 0; J < I.Lines->GetCount(); ++J) std::erase(Work, I.Line(J));
    }

  auto AddPoints = [&](const TQMKLinie& L, bool Forward, bool First) {
    if (L.LineKind == 0) {
      if (First) Polygon->Add(Forward ? L.StartPoint() : L.EndPoint());
      Polygon->Add(Forward ? L.EndPoint() : L.StartPoint());
      return;
    }
    const TXYPtList& P = *L.Polyline;
    for (std::int32_t I = 0; I < P.GetCount(); ++I)
      Polygon->Add(P.GetPoint(P.GetBaseIndex() + (Forward ? I : P.GetCount() - 1 - I)));
  };

  const TQMKUzel* End = nullptr;
  while (!Work.empty()) {
    auto It = Work.begin();
    bool Forward = true;
    if (Polygon->GetCount() == 0) {
      AddPoints(**It, true, true);
    } else {
      It = std::find_if(Work.begin(), Work.end(), [&](const TQMKLinie* L) { return L->StartNode == End || L->EndNode == End; });
      if (It == Work.end()) {
        Closed = false;
        break;
      }
      Forward = (*It)->StartNode == End;
      AddPoints(**It, Forward, false);
    }
    End = Forward ? (*It)->EndNode : (*It)->StartNode;
    LineList->Add(Lines->IndexOf(*It));
    Work.erase(It);
  }

  // A node met by other than two outline lines is a branch (or the loose end of an open chain).
  for (std::int32_t I = 0; I < LineList->GetCount() && BranchNode == -1; ++I) {
    const TQMKLinie& L = *Line(LineList->GetValue(I));
    for (const TQMKUzel* N : {L.StartNode, L.EndNode}) {
      NodeCount = 0;
      for (std::int32_t J = 0; J < LineList->GetCount(); ++J) {
        const TQMKLinie& M = *Line(LineList->GetValue(J));
        NodeCount += (M.StartNode == N ? 1 : 0) + (M.EndNode == N ? 1 : 0);
      }
      if (NodeCount != 2) {
        BranchNode = Nodes->IndexOf(N);
        break;
      }
    }
  }
  Polygon->RemoveDuplicates();
}

std::vector<std::unique_ptr<THXPolygon>> TQMKData::IslandPolygons(std::int32_t RegionIndex) const {
  std::vector<std::unique_ptr<THXPolygon>> Out;
  for (std::int32_t I : Region(RegionIndex)->InnerRegions) {
    const THXPolygon& From = *Region(I)->Polygon;
    auto Copy = std::make_unique<THXPolygon>();
    for (std::int32_t K = 0; K < From.GetCount(); ++K) Copy->Add(From.GetPoint(From.GetBaseIndex() + K));
    Out.push_back(std::move(Copy));
  }
  return Out;
}

std::unique_ptr<TLongintList> TQMKData::RegionsBesideLines(const TIntArray& LineList, const TIntArray& LeaveOut) const {
  TIntArray Found;
  auto Note = [&](std::int32_t R) {
    if (R != -1 && std::find(Found.begin(), Found.end(), R) == Found.end()) Found.push_back(R);
  };
  for (std::int32_t I : LineList) {
    const TQMKLinie* L = Line(I);
    for (std::int32_t R = 0; R < Regions->GetCount(); ++R)
      if (HoldsLine(*Region(R), L)) {
        Note(L->Region1);
        Note(L->Region2);
      }
  }
  auto Out = std::make_unique<TLongintList>();
  for (std::int32_t R : Found)
    if (std::find(LeaveOut.begin(), LeaveOut.end(), R) == LeaveOut.end()) Out->Add(R);
  return Out;
}

std::unique_ptr<TWRCollection> TQMKData::LinesAlongSegment(const TXYPt& A, const TXYPt& B) const {
  std::vector<TQMKLinie*> Candidates;
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) {
    TQMKLinie* L = Line(I);
    if (L->LineKind != 0) continue;
    TXYPt X{};
    if ((PtOnSegment(A, B, L->StartPoint(), 1) && PtOnSegment(A, B, L->EndPoint(), 1)) ||
        SegmentsIntersection(A, B, L->StartPoint(), L->EndPoint(), X, 1) == 2)
      Candidates.push_back(L);
  }
  auto Result = NewRefCollection();
  const TXYPt Reached = Chain(Candidates, A, *Result);
  CheckChain(*Result, Candidates, Reached, B);
  return Result;
}

std::unique_ptr<TWRCollection> TQMKData::LinesAlongArc(const TXYPt& A, const TXYPt& B, bool PositiveSense,
                                                       double Radius, const TXYPt& C) const {
  double Start = 0, End = 0;
  ArcAngles(A, B, C, PositiveSense, Start, End);
  std::vector<TQMKLinie*> Candidates;
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) {
    TQMKLinie* L = Line(I);
    if (L->LineKind != 1) continue;
    double S = 0, E = 0;
    LineAngles(*L, S, E);
    if (ArcLiesOnArc(L->Centre, S, E, L->Radius, C, Start, End, Radius)) Candidates.push_back(L);
  }
  auto Result = NewRefCollection();
  if (Candidates.empty()) return Result;
  const TXYPt Reached = Chain(Candidates, A, *Result);
  CheckChain(*Result, Candidates, Reached, B);
  return Result;
}

std::unique_ptr<TWRCollection> TQMKData::LinesAlongCircle(const TXYPt& C, bool, double Radius) const {
  std::vector<TQMKLinie*> Candidates;
  for (std::int32_t I = 0; I < Lines->GetCount(); ++I) {
    TQMKLinie* L = Line(I);
    if ((L->LineKind == 1 || L->LineKind == 2) && SameCircle(L->Centre, L->Radius, C, Radius)) Candidates.push_back(L);
  }
  auto Result = NewRefCollection();
  if (Candidates.size() == 1 && Candidates.front()->LineKind == 2) {
    Result->Add(Candidates.front());
  } else if (Candidates.size() > 1) {
    const auto First = std::find_if(Candidates.begin(), Candidates.end(), [](const TQMKLinie* L) { return L->LineKind == 1; });
    VELT_MESH_ASSERT(First != Candidates.end());
    const TXYPt Start = (*First)->StartPoint();
    std::vector<TQMKLinie*> Arcs, Circles;
    for (TQMKLinie* L : Candidates) (L->LineKind == 1 ? Arcs : Circles).push_back(L);
    const TXYPt Reached = Chain(Arcs, Start, *Result);
    Arcs.insert(Arcs.end(), Circles.begin(), Circles.end());
    CheckChain(*Result, Arcs, Reached, Start);
  }
  return Result;
}

std::unique_ptr<TWRCollection> TQMKData::RegionsInsidePolygon(const THXPolygon* Polygon) {
  VELT_MESH_ASSERT(Polygon != nullptr);
  Renumber();
  auto Result = NewRefCollection();
  for (std::int32_t R = 0; R < Regions->GetCount(); ++R) {
    const TQMKOblast& O = *Region(R);
    bool Inside = true;
    for (std::int32_t I = 0; I < O.Lines->GetCount() && Inside; ++I) {
      const TQMKLinie& L = *O.Line(I);
      switch (L.LineKind) {
        case 0: {
          const std::uint8_t Code = Polygon->SegmentRelation(L.StartPoint(), L.EndPoint());
          VELT_MESH_ASSERT(Code <= 5);
          Inside = Code == 0 || Code == 1 || Code == 5;
          break;
        }
        case 1: {
          double S = 0, E = 0;
          LineAngles(L, S, E);
          const std::uint8_t Code = Polygon->ArcRelation(L.Centre, L.Radius, S, E);
          VELT_MESH_ASSERT(Code <= 4);
          Inside = Code <= 1;
          break;
        }
        case 2: {
          const std::uint8_t Code = Polygon->CircleRelation(L.Centre, L.Radius);
          VELT_MESH_ASSERT(Code <= 6);
          Inside = Code <= 1;
          break;
        }
        default:
          VELT_MESH_ASSERT(false);
      }
    }
    if (Inside) Result->Add(Region(R));
  }
  return Result;
}

}  // namespace velt::fem
