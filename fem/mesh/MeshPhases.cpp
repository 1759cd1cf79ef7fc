// The phases that turn the generator's points and elements into the program's mesh: nodes of
// regions (doubled along region borders and inner lines), beam and transition elements, edges,
// element extents, midside nodes and the node pairs of coincident nodes.

#include "Brenzo_Sit.h"
#include "MeshAssertion.h"

#include "FConst.h"
#include "HXGeom2D.h"
#include "RtlMathErrors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velt::fem {

EMeshAssertion::EMeshAssertion(std::string Text, std::string Unit, int Line)
    : Exception(Text + " (" + Unit + ", line " + std::to_string(Line) + ")"),
      FText(std::move(Text)),
      FUnit(std::move(Unit)),
      FLine(Line) {}

void RaiseMeshAssertion(int Line, const std::string& Text) { throw EMeshAssertion(Text, kMeshUnit, Line); }

namespace {

std::size_t Z(std::int32_t I) { return static_cast<std::size_t>(I); }

template <class V>
auto& At(V& Array, std::int32_t Index) {
  if (Index < 0 || Z(Index) >= Array.size()) throw ERangeError();
  return Array[Z(Index)];
}

std::uint64_t Key(std::int32_t A, std::int32_t B) {
  if (B < A) std::swap(A, B);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(A)) << 32) | static_cast<std::uint32_t>(B);
}

std::vector<TXYPt> PolylinePoints(const TQMKLinie& L) {
  std::vector<TXYPt> P;
  const TXYPtList& List = *L.Polyline;
  for (std::int32_t I = 0; I < List.GetCount(); ++I) P.push_back(List.GetPoint(List.GetBaseIndex() + I));
  return P;
}

// ---- phase 1 --------------------------------------------------------------------------------

// A side of an element of the region being numbered.
struct TTempHrana {
  std::int32_t A, B;         // generated points, lower first
  std::int32_t Element1;     // global element indices
  std::int32_t Element2 = -1;
  std::int32_t Line = -1;    // position of the line lying on the side
  std::int32_t State = -1;   // -1 border of the region, 0 between two elements, -2 on an inner line
};

struct TTempPrvek {
  bool Done = false;
  TIntArray Gen;    // generated point of each corner
  TIntArray Nodes;  // mesh node of each corner, -1 until known
  TIntArray Edges;  // side k joins corner k and corner k + 1
};

class TRegionNumbering {
 public:
  TRegionNumbering(TQMKData& D, TQMKOblast& R) : D(D), R(R), T(*D.TempData) {}

  void Run() {
    MakeRecords();
    MarkLines();
    PrepareSideLists();
    for (std::size_t P = 0; P < Els.size(); ++P)
      if (!Els[P].Done) Flood(static_cast<std::int32_t>(P));
    for (std::int32_t L : Prepared) {
      const TQMKLinie* Line = D.Line(L);
      if (Line->Region1 == R.Index)
        for (std::int32_t N : T.LineSide1Nodes[Z(L)]) MESH_CHECK(N != -1);
      if (Line->Region2 == R.Index)
        for (std::int32_t N : T.LineSide2Nodes[Z(L)]) MESH_CHECK(N != -1);
    }
    for (std::size_t P = 0; P < Els.size(); ++P) D.Elements[Z(R.Elements[P])].Nodes = Els[P].Nodes;
    CheckPlainSides();
  }

 private:
  TQMKData& D;
  TQMKOblast& R;
  TQMKTempData& T;
  std::vector<TTempHrana> Sides;
  std::unordered_map<std::uint64_t, std::int32_t> SideOf;
  std::vector<TTempPrvek> Els;
  std::unordered_map<std::int32_t, std::int32_t> LocalOf;
  TIntArray Prepared;
  std::unordered_map<std::int32_t, std::unordered_map<std::int32_t, TIntArray>> PositionsOf;

  void MakeRecords() {
    Els.resize(R.Elements.size());
    for (std::size_t P = 0; P < R.Elements.size(); ++P) {
      const std::int32_t E = R.Elements[P];
      TTempPrvek& Rec = Els[P];
      Rec.Gen = At(D.Elements, E).Nodes;
      const auto N = Rec.Gen.size();
      MESH_CHECK(N >= 3);
      Rec.Nodes.assign(N, -1);
      LocalOf.emplace(E, static_cast<std::int32_t>(P));
      for (std::size_t K = 0; K < N; ++K) {
        const std::int32_t A = Rec.Gen[K], B = Rec.Gen[(K + 1) % N];
        At(T.GenPoints, A);
        At(T.GenPoints, B);
        const auto [It, New] = SideOf.emplace(Key(A, B), static_cast<std::int32_t>(Sides.size()));
        if (New) {
          Sides.push_back({std::min(A, B), std::max(A, B), E});
        } else {
          TTempHrana& S = Sides[Z(It->second)];
          if (S.Element2 != -1) RaiseMeshAssertion(__LINE__, "Hrana je již mezi dvěma prvky!");
          S.Element2 = E;
          S.State = 0;
        }
        Rec.Edges.push_back(It->second);
      }
    }
  }

  void MarkLine(std::int32_t L, bool Inner) {
    const TIntArray& G = At(T.LineGenNodes, L);
    for (std::size_t J = 0; J + 1 < G.size(); ++J) {
      const auto It = SideOf.find(Key(G[J], G[J + 1]));
      MESH_CHECK(It != SideOf.end());
      TTempHrana& S = Sides[Z(It->second)];
      MESH_CHECK(S.Line == -1);
      MESH_CHECK(S.State == (Inner ? 0 : -1));
      if (Inner) S.State = -2;
      S.Line = L;
    }
  }

  void MarkLines() {
    for (std::int32_t L : R.InnerLines) MarkLine(L, true);
    for (std::int32_t I = 0; I < R.Lines->GetCount(); ++I) MarkLine(D.Lines->IndexOf(R.Line(I)), false);
    for (std::int32_t Inner : R.InnerRegions) {
      TQMKOblast* Q = D.Region(Inner);
      for (std::int32_t I = 0; I < Q->Lines->GetCount(); ++I) {
        const TQMKLinie* L = Q->Line(I);
        if (L->Region1 == R.Index || L->Region2 == R.Index) MarkLine(D.Lines->IndexOf(L), false);
      }
    }
  }

  void PrepareSideLists() {
    for (std::int32_t L = 0; L < D.Lines->GetCount(); ++L) {
      const TQMKLinie* Line = D.Line(L);
      const bool S1 = Line->Region1 == R.Index, S2 = Line->Region2 == R.Index;
      const std::size_t N = T.LineGenNodes[Z(L)].size();
      if (S1) T.LineSide1Nodes[Z(L)].assign(N, -1);
      if (S2) T.LineSide2Nodes[Z(L)].assign(N, -1);
      if (S1 || S2) Prepared.push_back(L);
    }
  }

  std::int32_t Local(std::int32_t Global) const {
    const auto It = LocalOf.find(Global);
    MESH_CHECK(It != LocalOf.end());
    return It->second;
  }

  // The element across side S from local element P.
  std::int32_t Across(std::int32_t S, std::int32_t P) const {
    const TTempHrana& H = Sides[Z(S)];
    const std::int32_t E = R.Elements[Z(P)];
    if (H.Element1 == E) return Local(H.Element2);
    MESH_CHECK(H.Element2 == E);
    return Local(H.Element1);
  }

  // The two sides of P that meet at generated point V.
  std::pair<std::int32_t, std::int32_t> SidesAt(std::int32_t P, std::int32_t V) const {
    TIntArray Found;
    for (std::int32_t S : Els[Z(P)].Edges)
      if (Sides[Z(S)].A == V || Sides[Z(S)].B == V) Found.push_back(S);
    MESH_CHECK(Found.size() == 2);
    return {Found[0], Found[1]};
  }

  std::int32_t CornerOf(std::int32_t P, std::int32_t V) const {
    const TIntArray& G = Els[Z(P)].Gen;
    const auto It = std::find(G.begin(), G.end(), V);
    MESH_CHECK(It != G.end());
    return static_cast<std::int32_t>(It - G.begin());
  }

  // Walks around V from P across side S over sides between two elements; the first numbered
  // element met, or -1 when the walk stops at a line or comes back to P.
  std::int32_t Walk(std::int32_t P, std::int32_t S, std::int32_t V) const {
    std::int32_t Cur = P;
    // A consistent mesh brings the walk back to P or to a line within one round; a damaged one
    // must not keep it going.
    for (std::size_t Steps = 0; Steps <= Els.size(); ++Steps) {
      if (Sides[Z(S)].State != 0) return -1;
      const std::int32_t Q = Across(S, Cur);
      if (Q == P) return -1;
      if (Els[Z(Q)].Done) return Q;
      const auto [S1, S2] = SidesAt(Q, V);
      MESH_CHECK(S1 == S || S2 == S);
      S = S1 == S ? S2 : S1;
      Cur = Q;
    }
    RaiseMeshAssertion(__LINE__);
  }

  // Numbers element P (steps 1 to 4); its neighbours are the caller's.
  void Number(std::int32_t P) {
    TTempPrvek& Rec = Els[Z(P)];
    const std::size_t N = Rec.Gen.size();
    for (std::size_t I = 0; I < N; ++I) {
      const std::int32_t V = Rec.Gen[I];
      const auto [S1, S2] = SidesAt(P, V);
      std::int32_t Q = Walk(P, S1, V);
      if (Q == -1) Q = Walk(P, S2, V);
      if (Q != -1) Rec.Nodes[I] = Els[Z(Q)].Nodes[Z(CornerOf(Q, V))];
    }
    for (std::size_t I = 0; I < N; ++I)
      if (Rec.Nodes[I] == -1) Rec.Nodes[I] = D.AddMeshNode(T.GenPoints[Z(Rec.Gen[I])]);
    for (std::size_t K = 0; K < N; ++K) {
      const TTempHrana& S = Sides[Z(Rec.Edges[K])];
      if (S.State != -1 && S.State != -2) continue;
      MESH_CHECK(S.Line != -1);
      RecordOnLine(Rec, K, S.Line);
    }
    Rec.Done = true;
  }

  // Where each generated point stands in a line's list (twice for the closing point of a
  // closed line); made once per line, so that long lines cost no search per side.
  const std::unordered_map<std::int32_t, TIntArray>& Positions(std::int32_t L) {
    auto [It, New] = PositionsOf.try_emplace(L);
    if (New) {
      const TIntArray& G = T.LineGenNodes[Z(L)];
      for (std::size_t J = 0; J < G.size(); ++J) It->second[G[J]].push_back(static_cast<std::int32_t>(J));
    }
    return It->second;
  }

  void RecordOnLine(const TTempPrvek& Rec, std::size_t K, std::int32_t L) {
    const std::size_t N = Rec.Gen.size();
    const std::int32_t C0 = Rec.Gen[K], C1 = Rec.Gen[(K + 1) % N], After = Rec.Gen[(K + 2) % N];
    const TIntArray& G = T.LineGenNodes[Z(L)];
    const auto& Pos = Positions(L);
    static const TIntArray None;
    const auto F0 = Pos.find(C0), F1 = Pos.find(C1);
    const TIntArray& At0 = F0 == Pos.end() ? None : F0->second;
    const TIntArray& At1 = F1 == Pos.end() ? None : F1->second;
    // The first consecutive pair j, j + 1 holding the side's two points in either order.
    std::size_t J = G.size();
    for (const TIntArray* A : {&At0, &At1})
      for (std::int32_t I : *A) {
        const std::int32_t Other = A == &At0 ? C1 : C0;
        if (Z(I) + 1 < G.size() && G[Z(I) + 1] == Other) J = std::min(J, Z(I));
      }
    MESH_CHECK(J + 1 < G.size());
    const TQMKLinie* Line = D.Line(L);
    const int Side =
        PtSideOfLine(T.GenPoints[Z(G[J])], T.GenPoints[Z(G[J + 1])], T.GenPoints[Z(After)]);
    TIntArray* List = nullptr;
    if (Side == 1) {
      MESH_CHECK(Line->Region1 == R.Index);
      List = &T.LineSide1Nodes[Z(L)];
    } else if (Side == -1) {
      MESH_CHECK(Line->Region2 == R.Index);
      List = &T.LineSide2Nodes[Z(L)];
    } else {
      RaiseMeshAssertion(__LINE__);
    }
    for (std::int32_t I : At0) (*List)[Z(I)] = Rec.Nodes[K];
    for (std::int32_t I : At1) (*List)[Z(I)] = Rec.Nodes[(K + 1) % N];
  }

  // Depth first from P: each element's neighbours across plain sides are numbered in side order
  // before the next side of the element is looked at. The stack is held here rather than on the
  // call stack, so a region of any element count is numbered.
  void Flood(std::int32_t Start) {
    struct Frame {
      std::int32_t P;
      std::size_t K;
    };
    std::vector<Frame> Stack;
    Number(Start);
    Stack.push_back({Start, 0});
    while (!Stack.empty()) {
      Frame& F = Stack.back();
      const TTempPrvek& Rec = Els[Z(F.P)];
      if (F.K == Rec.Edges.size()) {
        Stack.pop_back();
        continue;
      }
      const std::int32_t S = Rec.Edges[F.K++];
      if (Sides[Z(S)].State != 0) continue;
      const std::int32_t Q = Across(S, F.P);
      if (Els[Z(Q)].Done) continue;
      Number(Q);
      Stack.push_back({Q, 0});
    }
  }

  // Across a plain inner side both elements must use one node at each end.
  void CheckPlainSides() const {
    for (const TTempHrana& S : Sides) {
      if (S.State != 0) continue;
      for (std::int32_t V : {S.A, S.B}) {
        const TXYPt At = T.GenPoints[Z(V)];
        std::int32_t Node[2] = {-1, -1};
        const std::int32_t Es[2] = {S.Element1, S.Element2};
        for (int I = 0; I < 2; ++I) {
          for (std::int32_t N : D.Elements[Z(Es[I])].Nodes)
            if (SameXYPoint(D.MeshNodes[Z(N)], At)) {
              Node[I] = N;
              break;
            }
          MESH_CHECK(Node[I] != -1);
        }
        if (Node[0] != Node[1]) {
          char Text[160];
          std::snprintf(Text, sizeof Text, "Hrana mezi prvky %d - %d má různé body v okolních prvcích (%d, %d)!",
                        S.Element1, S.Element2, Node[0], Node[1]);
          RaiseMeshAssertion(__LINE__, Text);
        }
      }
    }
  }
};

void NumberSimple(TQMKData& D, TQMKOblast& R) {
  TQMKTempData& T = *D.TempData;
  TIntArray Map(T.GenPoints.size(), -1);
  for (std::int32_t E : R.Elements)
    for (std::int32_t& Corner : At(D.Elements, E).Nodes) {
      At(Map, Corner);
      Corner = D.MeshNodeOfGenPoint(Corner, Map);
    }
  for (std::int32_t L = 0; L < D.Lines->GetCount(); ++L) {
    const TQMKLinie* Line = D.Line(L);
    TIntArray* List = Line->Region1 == R.Index   ? &T.LineSide1Nodes[Z(L)]
                      : Line->Region2 == R.Index ? &T.LineSide2Nodes[Z(L)]
                                                 : nullptr;
    if (!List) continue;
    const TIntArray& G = T.LineGenNodes[Z(L)];
    List->resize(G.size());
    for (std::size_t J = 0; J < G.size(); ++J) {
      const std::int32_t N = At(Map, G[J]);
      MESH_CHECK(N != -1);
      (*List)[J] = N;
    }
  }
}

}  // namespace

void TQMKData::NumberRegionNodes(meshgen::I2DGenProgress* Progress) {
  MESH_CHECK(TempData);
  for (const TPrvek& E : Elements) MESH_CHECK(E.Kind != -1);
  if (Progress) Progress->ClearProgress(Regions->GetCount());
  for (std::int32_t I = 0; I < Regions->GetCount(); ++I) {
    if (Progress) Progress->ProgressTo(I + 1);
    TQMKOblast& R = *Region(I);
    // An opening has no elements and so no nodes; the lines bordering it keep no side list
    // towards it.
    if (!R.IsMacroElement) continue;
    if (R.InnerLines.empty())
      NumberSimple(*this, R);
    else
      TRegionNumbering(*this, R).Run();
  }
}

// ---- phases 3 and 4 -------------------------------------------------------------------------

void TQMKData::CreateBeamElements() {
  for (std::int32_t L = 0; L < Lines->GetCount(); ++L) {
    TQMKLinie& Line = *this->Line(L);
    if (!Line.IsBeam) continue;
    const std::vector<TXYPt> P = PolylinePoints(Line);
    MESH_CHECK(P.size() >= 2);
    Line.BeamElements.assign(P.size() - 1, -1);
    const std::int32_t First = AddMeshNode(P[0]);
    std::int32_t Previous = First;
    for (std::size_t I = 1; I < P.size(); ++I) {
      const std::int32_t Current =
          I + 1 == P.size() && SameXYPoint(P[I], P[0]) ? First : AddMeshNode(P[I]);
      TPrvek E;
      E.Kind = 4;
      E.Nodes = {Previous, Current};
      Elements.push_back(std::move(E));
      Line.BeamElements[I - 1] = static_cast<std::int32_t>(Elements.size()) - 1;
      Previous = Current;
    }
  }
}

namespace {

struct TFaces {
  std::int32_t First, Second;
};

// The nodes of one list hashed by cells as wide as the comparison tolerance, so that the node at
// a point is found among the nine cells around it instead of by a walk down the list. Of several
// nodes at the point the one earliest in the list is taken, as the walk took it.
class TNodesAtPoints {
 public:
  TNodesAtPoints(const std::vector<TXYPt>& Places, const TIntArray& List) : Places(Places), List(List) {
    if (!(CompareTolerance > 0)) return;  // nothing is the same point then
    for (std::size_t I = 0; I < List.size(); ++I) {
      const TXYPt& P = At(Places, List[I]);
      Cells[CellKey(Cell(P.X), Cell(P.Y))].push_back(I);
    }
  }

  // The first node of the list at P; -1 when none lies there.
  std::int32_t Find(const TXYPt& P) const {
    if (Cells.empty()) return -1;
    const std::int64_t CX = Cell(P.X), CY = Cell(P.Y);
    std::size_t Best = List.size();
    for (std::int64_t DX = -1; DX <= 1; ++DX)
      for (std::int64_t DY = -1; DY <= 1; ++DY) {
        const auto It = Cells.find(CellKey(CX + DX, CY + DY));
        if (It == Cells.end()) continue;
        for (std::size_t I : It->second)
          if (I < Best && SameXYPoint(Places[Z(List[I])], P)) Best = I;
      }
    return Best < List.size() ? List[Best] : -1;
  }

 private:
  static std::int64_t Cell(double V) {
    // Far coordinates share the outermost cells; the distance test still decides.
    const double C = std::floor(V / CompareTolerance);
    return C < -4e18 ? std::int64_t(-4e18) : C > 4e18 ? std::int64_t(4e18) : static_cast<std::int64_t>(C);
  }
  static std::uint64_t CellKey(std::int64_t X, std::int64_t Y) {
    // Cells whose keys collide only share a bucket: the distance test still decides.
    return static_cast<std::uint64_t>(X) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(Y);
  }

  const std::vector<TXYPt>& Places;
  const TIntArray& List;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> Cells;
};

}  // namespace

void TQMKData::CreateTransitionElements() {
  MESH_CHECK(TempData);
  for (std::int32_t L = 0; L < Lines->GetCount(); ++L) {
    TQMKLinie& Line = *this->Line(L);
    if (!Line.IsBeam && Line.HasTransition1 && Line.HasTransition2)
      RaiseMeshAssertion(__LINE__,
                         "Není možno definovat přechodový prvek na obou stranách zvlášť, když na linii není nosník!");
    static const TIntArray None;
    const TIntArray& Side1 = Line.Region1 >= 0 ? TempData->LineSide1Nodes[Z(L)] : None;
    const TIntArray& Side2 = Line.Region2 >= 0 ? TempData->LineSide2Nodes[Z(L)] : None;
    const TIntArray& Beam = Line.IsBeam ? Line.BeamElements : None;
    if (!Line.HasTransition1 && !Line.HasTransition2) continue;
    TIntArray BeamNodes;
    for (std::int32_t E : Beam)
      for (std::int32_t N : At(Elements, E).Nodes) BeamNodes.push_back(N);
    const TNodesAtPoints OnSide1(MeshNodes, Side1), OnSide2(MeshNodes, Side2), OnBeam(MeshNodes, BeamNodes);
    auto Found = [](std::int32_t N) {
      if (N == -1) RaiseMeshAssertion(__LINE__);
      return N;
    };
    auto SideNode = [&](const TNodesAtPoints& Side, const TXYPt& P) { return Found(Side.Find(P)); };
    auto BeamNode = [&](const TXYPt& P) { return Found(OnBeam.Find(P)); };
    // The first face lies towards side 2, the second towards side 1.
    auto FacesAt = [&](int Side, const TXYPt& P) -> TFaces {
      if (Side == 1) return {Beam.empty() ? SideNode(OnSide2, P) : BeamNode(P), SideNode(OnSide1, P)};
      return {SideNode(OnSide2, P), Beam.empty() ? SideNode(OnSide1, P) : BeamNode(P)};
    };
    auto Create = [&](int Side, TIntArray& Target) {
      const std::vector<TXYPt> P = PolylinePoints(Line);
      MESH_CHECK(P.size() >= 2);
      Target.assign(P.size() - 1, -1);
      const TFaces First = FacesAt(Side, P[0]);
      TFaces Previous = First;
      for (std::size_t I = 1; I < P.size(); ++I) {
        const TFaces Current = I + 1 == P.size() && SameXYPoint(P[I], P[0]) ? First : FacesAt(Side, P[I]);
        TPrvek E;
        E.Kind = 6;
        E.Nodes = {Previous.First, Current.First, Previous.Second, Current.Second};
        Elements.push_back(std::move(E));
        Target[I - 1] = static_cast<std::int32_t>(Elements.size()) - 1;
        Previous = Current;
      }
    };
    if (Line.HasTransition1) Create(1, Line.TransitionElements1);
    if (Line.HasTransition2) Create(2, Line.TransitionElements2);
  }
}

// ---- phases 5 to 7 --------------------------------------------------------------------------

void TQMKData::CreateEdges() {
  MESH_CHECK(TempData);
  Edges.clear();
  auto NewEdge = [&](std::int32_t A, std::int32_t B) {
    Edges.push_back({std::min(A, B), std::max(A, B), -1});
    return static_cast<std::int32_t>(Edges.size()) - 1;
  };
  for (std::int32_t RI = 0; RI < Regions->GetCount(); ++RI) {
    const TQMKOblast& R = *Region(RI);
    if (!R.IsMacroElement) continue;
    // Every side of every element adds at most one edge, so the region's list always has room.
    std::unordered_map<std::uint64_t, std::int32_t> Own;
    for (std::int32_t EI : R.Elements) {
      TPrvek& E = At(Elements, EI);
      const std::size_t N = E.Nodes.size();
      MESH_CHECK(N == 3 || N == 4);
      MESH_CHECK(E.Edges.empty());
      MESH_CHECK((E.Kind == 0 && N == 3) || (E.Kind == 2 && N == 4));
      for (std::size_t K = 0; K < N; ++K) {
        const std::int32_t A = E.Nodes[K], B = E.Nodes[(K + 1) % N];
        const auto It = Own.find(Key(A, B));
        E.Edges.push_back(It != Own.end() ? It->second : Own[Key(A, B)] = NewEdge(A, B));
      }
    }
    auto Chain = [&](const TIntArray& Nodes) {
      TIntArray C;
      for (std::size_t J = 0; J + 1 < Nodes.size(); ++J) {
        MESH_CHECK(Nodes[J] != Nodes[J + 1]);
        const auto It = Own.find(Key(Nodes[J], Nodes[J + 1]));
        MESH_CHECK(It != Own.end());
        C.push_back(It->second);
      }
      return C;
    };
    for (std::int32_t L = 0; L < Lines->GetCount(); ++L) {
      TQMKLinie& Line = *this->Line(L);
      if (Line.Region1 == R.Index) Line.EdgeChain1 = Chain(TempData->LineSide1Nodes[Z(L)]);
      if (Line.Region2 == R.Index) Line.EdgeChain2 = Chain(TempData->LineSide2Nodes[Z(L)]);
    }
  }
  for (std::int32_t L = 0; L < Lines->GetCount(); ++L) {
    TQMKLinie& Line = *this->Line(L);
    if (!Line.IsBeam) continue;
    Line.BeamEdgeChain.assign(Line.BeamElements.size(), -1);
    for (std::size_t I = 0; I < Line.BeamElements.size(); ++I) {
      TPrvek& E = At(Elements, Line.BeamElements[I]);
      MESH_CHECK(E.Nodes.size() == 2);
      const std::int32_t Edge = NewEdge(E.Nodes[0], E.Nodes[1]);
      E.Edges = {Edge};
      Line.BeamEdgeChain[I] = Edge;
    }
  }
  // Transition faces reuse the region and beam edges: the first edge with the two nodes.
  std::unordered_map<std::uint64_t, std::int32_t> All;
  for (std::size_t I = 0; I < Edges.size(); ++I)
    All.emplace(Key(Edges[I].NodeA, Edges[I].NodeB), static_cast<std::int32_t>(I));
  auto Find = [&](std::int32_t A, std::int32_t B) {
    MESH_CHECK(A != B);
    const auto It = All.find(Key(A, B));
    MESH_CHECK(It != All.end());
    return It->second;
  };
  for (std::int32_t L = 0; L < Lines->GetCount(); ++L) {
    const TQMKLinie& Line = *this->Line(L);
    auto Faces = [&](const TIntArray& List) {
      for (std::int32_t EI : List) {
        TPrvek& E = At(Elements, EI);
        MESH_CHECK(E.Nodes.size() == 4);
        E.Edges = {Find(E.Nodes[0], E.Nodes[1]), Find(E.Nodes[2], E.Nodes[3])};
      }
    };
    if (Line.HasTransition1) Faces(Line.TransitionElements1);
    if (Line.HasTransition2) Faces(Line.TransitionElements2);
  }
  Edges.shrink_to_fit();
}

void TQMKData::ComputeElementExtents() {
  for (TPrvek& E : Elements) {
    E.Extent = {1.7e308, 1.7e308, -1.7e308, -1.7e308};
    for (std::int32_t N : E.Nodes) {
      const TXYPt& P = At(MeshNodes, N);
      E.Extent.X1 = std::min(E.Extent.X1, P.X);
      E.Extent.Y1 = std::min(E.Extent.Y1, P.Y);
      E.Extent.X2 = std::max(E.Extent.X2, P.X);
      E.Extent.Y2 = std::max(E.Extent.Y2, P.Y);
    }
  }
}

void TQMKData::AddMidsideNodes() {
  MESH_CHECK(QuadraticElements);
  for (TEdge& E : Edges) {
    MESH_CHECK(E.MidNode == -1);
    E.MidNode = AddMeshNode(MidPoint(At(MeshNodes, E.NodeA), At(MeshNodes, E.NodeB)));
  }
  for (TPrvek& E : Elements) {
    auto Mid = [&](std::size_t K) { return At(Edges, At(E.Edges, static_cast<std::int32_t>(K))).MidNode; };
    const TIntArray& N = E.Nodes;
    switch (E.Kind) {
      case 0:
        MESH_CHECK(N.size() == 3 && E.Edges.size() == 3);
        E.Nodes = {N[0], N[1], N[2], Mid(0), Mid(1), Mid(2)};
        E.Kind = 1;
        break;
      case 2:
        MESH_CHECK(N.size() == 4 && E.Edges.size() == 4);
        E.Nodes = {N[0], N[1], N[2], N[3], Mid(0), Mid(1), Mid(2), Mid(3)};
        E.Kind = 3;
        break;
      case 4:
        MESH_CHECK(N.size() == 2 && E.Edges.size() == 1);
        E.Nodes = {N[0], N[1], Mid(0)};
        E.Kind = 5;
        break;
      case 6:
        MESH_CHECK(N.size() == 4 && E.Edges.size() == 2);
        E.Nodes = {N[0], N[1], Mid(0), N[2], N[3], Mid(1)};
        E.Kind = 7;
        break;
      default:
        RaiseMeshAssertion(__LINE__);
    }
  }
}

// ---- phase 8 --------------------------------------------------------------------------------

namespace {

class TPairing {
 public:
  explicit TPairing(TQMKData& D) : D(D) {
    for (const TNodePair& P : D.NodePairs) {
      Known.insert(Key(P.A, P.B));
      Join(P.A, P.B);
    }
  }

  bool Same(std::int32_t A, std::int32_t B) const { return SameXYPoint(At(D.MeshNodes, A), At(D.MeshNodes, B)); }

  void Pair(std::int32_t A, std::int32_t B) {
    if (A == B || !Known.insert(Key(A, B)).second) return;
    D.NodePairs.push_back({std::min(A, B), std::max(A, B)});
    Join(A, B);
  }

  void PairEdges(std::int32_t EI, std::int32_t FI) {
    const TEdge E = At(D.Edges, EI), F = At(D.Edges, FI);
    if (Same(E.NodeA, F.NodeA)) {
      Pair(E.NodeA, F.NodeA);
      MESH_CHECK(Same(E.NodeB, F.NodeB));
      Pair(E.NodeB, F.NodeB);
    } else {
      MESH_CHECK(Same(E.NodeA, F.NodeB) && Same(E.NodeB, F.NodeA));
      Pair(E.NodeA, F.NodeB);
      Pair(E.NodeB, F.NodeA);
    }
    if (E.MidNode != -1) {
      MESH_CHECK(F.MidNode != -1 && Same(E.MidNode, F.MidNode));
      Pair(E.MidNode, F.MidNode);
    } else {
      MESH_CHECK(F.MidNode == -1);
    }
  }

  void PairChains(const TIntArray& E, const TIntArray& F) {
    MESH_CHECK(E.size() == F.size());
    for (std::size_t I = 0; I < E.size(); ++I) PairEdges(E[I], F[I]);
  }

  // Whether a chain of pairs leads from A to B: the pairs are kept as sets of joined nodes.
  bool Connected(std::int32_t A, std::int32_t B) { return A == B || Root(A) == Root(B); }

 private:
  std::int32_t Root(std::int32_t N) {
    std::int32_t R = N;
    for (auto Up = Parent.find(R); Up != Parent.end(); Up = Parent.find(R)) R = Up->second;
    // Every node on the way up now points at the root, so later look-ups stay short.
    while (N != R) N = std::exchange(Parent[N], R);
    return R;
  }

  void Join(std::int32_t A, std::int32_t B) {
    const std::int32_t RA = Root(A), RB = Root(B);
    if (RA != RB) Parent[RA] = RB;
  }

  TQMKData& D;
  std::unordered_set<std::uint64_t> Known;
  std::unordered_map<std::int32_t, std::int32_t> Parent;  // roots are absent
};

bool MacroSide(const TQMKData& D, std::int32_t Region) {
  return Region != -1 && D.Region(Region)->IsMacroElement;
}

}  // namespace

void TQMKData::CollectNodePairs() {
  TPairing P(*this);
  const std::int32_t NL = Lines->GetCount();
  auto JoinToBeamEnds = [&](std::int32_t Self, std::int32_t N) {
    for (std::int32_t L = 0; L < NL; ++L) {
      const TQMKLinie& O = *Line(L);
      if (L == Self || !O.IsBeam) continue;
      for (std::int32_t End : {O.FirstBeamNode(), O.LastBeamNode()})
        if (End != N && P.Same(End, N)) {
          P.Pair(N, End);
          return true;
        }
    }
    return false;
  };
  auto JoinToLineEnds = [&](std::int32_t Self, std::int32_t N) {
    const TXYPt At = MeshNodes[Z(N)];
    for (std::int32_t L = 0; L < NL; ++L) {
      const TQMKLinie& O = *Line(L);
      if (L == Self || O.IsBeam || !O.StartNode || !O.EndNode) continue;
      std::int32_t Left = -1, Right = -1;
      if (SameXYPoint(At, O.StartPoint()))
        O.StartMeshNodes(Left, Right);
      else if (SameXYPoint(At, O.EndPoint()))
        O.EndMeshNodes(Left, Right);
      else
        continue;
      if (Left == -1 && Right == -1) continue;
      if (Left == -1 || Right == -1) {
        P.Pair(N, Left == -1 ? Right : Left);
        return true;
      }
      P.Pair(N, Left);
      if (O.HasTransition1) P.Pair(N, Right);
      return true;
    }
    return false;
  };
  for (std::int32_t L = 0; L < NL; ++L) {
    const TQMKLinie& Line = *this->Line(L);
    if (Line.IsBeam) {
      if (MacroSide(*this, Line.Region1) && !Line.HasTransition1) P.PairChains(Line.EdgeChain1, Line.BeamEdgeChain);
      if (MacroSide(*this, Line.Region2) && !Line.HasTransition2) P.PairChains(Line.EdgeChain2, Line.BeamEdgeChain);
      if (Line.LineKind == 0 || Line.LineKind == 1) {
        // A beam on a region's side or inside a region always has that region's nodes at its
        // ends (tied above, or through its transition elements); only a beam outside every
        // region can end in the air.
        const bool Free = Line.Region1 == -1 && Line.Region2 == -1;
        auto Join = [&](std::int32_t N, const char* Message) {
          if (JoinToBeamEnds(L, N)) return;
          if (!Free || JoinToLineEnds(L, N)) return;
          RaiseMeshAssertion(__LINE__, Message);
        };
        Join(Line.FirstBeamNode(), "Volný počátek nosníku!");
        Join(Line.LastBeamNode(), "Volný konec nosníku!");
      }
    } else if (!Line.HasTransition1 && MacroSide(*this, Line.Region1) && MacroSide(*this, Line.Region2)) {
      P.PairChains(Line.EdgeChain1, Line.EdgeChain2);
    }
  }
  for (std::int32_t L = 0; L < NL; ++L) {
    const TQMKLinie& Line = *this->Line(L);
    if (!Line.IsBeam || (Line.LineKind != 0 && Line.LineKind != 1) || !MacroSide(*this, Line.Region1) ||
        !MacroSide(*this, Line.Region2) || !Line.HasTransition1 || !Line.HasTransition2)
      continue;
    std::int32_t Left = -1, Right = -1;
    Line.StartMeshNodes(Left, Right);
    if (Left != -1 && P.Connected(Left, Right)) P.Pair(Line.FirstBeamNode(), Left);
    Line.EndMeshNodes(Left, Right);
    if (Left != -1 && P.Connected(Left, Right)) P.Pair(Line.LastBeamNode(), Left);
  }
}

}  // namespace velt::fem
