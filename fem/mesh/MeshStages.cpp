// What differs between construction stages on the one mesh of the document: which coincident
// nodes act as one node (the ties of the generation run restricted to what is active), whether
// the active structure is one body, and which node takes over from a node that a stage no longer
// uses. The solver-input writer and the stage check call these with the stage's activity.

#include "Brenzo_Sit.h"
#include "FConst.h"
#include "MeshCheck.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <utility>

namespace velt::fem {

namespace {

constexpr const char* kRegionActivityText = "Chybná definice aktivity oblastí!";
constexpr const char* kLineActivityText = "Chybná definice aktivity linií!";
constexpr const char* kFreeBeamStartText = "Volný počátek nosníku!";
constexpr const char* kFreeBeamEndText = "Volný konec nosníku!";

TXYPt NodePlace(const TQMKData& D, std::int32_t Node) { return D.MeshNodes.at(static_cast<std::size_t>(Node)); }

bool SameNodePlace(const TQMKData& D, std::int32_t A, std::int32_t B) {
  return SameXYPoint(NodePlace(D, A), NodePlace(D, B));
}

bool Flag(const TArrOfBoolean& Active, std::int32_t Region) {
  return Region != -1 && Active.at(static_cast<std::size_t>(Region));
}

bool BeamOn(const TQMKLinie& L, const TQMKAktivitaLinie& A) { return L.IsBeam && A.BeamActive != 0; }

// Ties of coincident nodes, each entered once as {lower, higher}, in the order they were made.
class TNodeTies {
 public:
  explicit TNodeTies(const TQMKData& D) : D_(D) {}

  const std::vector<TNodePair>& Pairs() const { return Pairs_; }

  void Pair(std::int32_t A, std::int32_t B) {
    if (A == B) return;
    const TNodePair P{std::min(A, B), std::max(A, B)};
    if (Known_.insert({P.A, P.B}).second) Pairs_.push_back(P);
  }

  // Two edges lying on each other: their ends (whichever way round) and their midside nodes.
  void PairEdges(std::int32_t EIndex, std::int32_t FIndex) {
    const TEdge& E = D_.Edges.at(static_cast<std::size_t>(EIndex));
    const TEdge& F = D_.Edges.at(static_cast<std::size_t>(FIndex));
    if (SameNodePlace(D_, E.NodeA, F.NodeA)) {
      Pair(E.NodeA, F.NodeA);
      VELT_MESH_ASSERT(SameNodePlace(D_, E.NodeB, F.NodeB));
      Pair(E.NodeB, F.NodeB);
    } else {
      VELT_MESH_ASSERT(SameNodePlace(D_, E.NodeA, F.NodeB) && SameNodePlace(D_, E.NodeB, F.NodeA));
      Pair(E.NodeA, F.NodeB);
      Pair(E.NodeB, F.NodeA);
    }
    if (E.MidNode != -1) {
      VELT_MESH_ASSERT(F.MidNode != -1 && SameNodePlace(D_, E.MidNode, F.MidNode));
      Pair(E.MidNode, F.MidNode);
    } else {
      VELT_MESH_ASSERT(F.MidNode == -1);
    }
  }

  void PairChains(const TIntArray& E, const TIntArray& F) {
    VELT_MESH_ASSERT(E.size() == F.size());
    for (std::size_t I = 0; I < E.size(); ++I) PairEdges(E[I], F[I]);
  }

  // Whether B is reached from A through the ties made so far.
  bool Connected(std::int32_t A, std::int32_t B) const {
    if (A == B) return true;
    std::set<std::int32_t> Reached{A};
    for (bool Grew = true; Grew;) {
      Grew = false;
      for (const TNodePair& P : Pairs_) {
        const bool HasA = Reached.count(P.A) != 0, HasB = Reached.count(P.B) != 0;
        if (HasA != HasB) {
          Reached.insert(HasA ? P.B : P.A);
          Grew = true;
        }
      }
    }
    return Reached.count(B) != 0;
  }

 private:
  const TQMKData& D_;
  std::vector<TNodePair> Pairs_;
  std::set<std::pair<std::int32_t, std::int32_t>> Known_;
};

// The groups are the connected sets of the ties, in the order of the first tie of each, each
// sorted. (Absorbing later ties into the group of the first free one until nothing more joins
// gives exactly these sets: a tie that shares a node with a group is never left for a later one.)
std::vector<TIntArray> GroupsOf(const std::vector<TNodePair>& Pairs) {
  std::vector<std::size_t> Parent(Pairs.size());
  std::iota(Parent.begin(), Parent.end(), 0);
  auto Root = [&](std::size_t I) {
    while (Parent[I] != I) I = Parent[I] = Parent[Parent[I]];
    return I;
  };
  std::map<std::int32_t, std::size_t> FirstTieOfNode;
  for (std::size_t I = 0; I < Pairs.size(); ++I)
    for (std::int32_t N : {Pairs[I].A, Pairs[I].B}) {
      const auto [It, New] = FirstTieOfNode.emplace(N, I);
      if (!New) {
        // The earlier tie stays the root so that a group is named by its first tie.
        const std::size_t A = Root(It->second), B = Root(I);
        if (A != B) Parent[std::max(A, B)] = std::min(A, B);
      }
    }
  std::vector<TIntArray> Groups;
  std::map<std::size_t, std::size_t> GroupOfRoot;
  for (std::size_t I = 0; I < Pairs.size(); ++I) {
    const std::size_t R = Root(I);
    const auto [It, New] = GroupOfRoot.emplace(R, Groups.size());
    if (New) Groups.emplace_back();
    TIntArray& G = Groups[It->second];
    for (std::int32_t N : {Pairs[I].A, Pairs[I].B})
      if (std::find(G.begin(), G.end(), N) == G.end()) G.push_back(N);
  }
  for (TIntArray& G : Groups) std::sort(G.begin(), G.end());
  return Groups;
}

// The side nodes of line L at the end that lies at P (its start tested first), each -1 where the
// side has no region active in the stage; false when neither end of L lies at P.
bool ActiveSideNodesAt(const TQMKLinie& L, const TXYPt& P, const TArrOfBoolean& RegionActive, std::int32_t& N1,
                       std::int32_t& N2) {
  if (L.StartNode && SameXYPoint(P, L.StartPoint()))
    L.StartMeshNodes(N1, N2);
  else if (L.EndNode && SameXYPoint(P, L.EndPoint()))
    L.EndMeshNodes(N1, N2);
  else
    return false;
  if (!Flag(RegionActive, L.Region1)) N1 = -1;
  if (!Flag(RegionActive, L.Region2)) N2 = -1;
  return true;
}

// A beam end of another line whose beam is active, lying at node N (a different node): the first
// one, the start of a line before its end; -1 when none. With SkipHinged, ends that are hinges are
// passed over.
std::int32_t ActiveBeamEndAt(const TQMKData& D, std::int32_t Skip, std::int32_t N, const TQMKAktivitaLinieArr& Active,
                             bool SkipHinged) {
  for (std::int32_t Q = 0; Q < D.Lines->GetCount(); ++Q) {
    const TQMKLinie& L = *D.Line(Q);
    const TQMKAktivitaLinie& A = Active[static_cast<std::size_t>(Q)];
    if (Q == Skip || !BeamOn(L, A)) continue;
    for (const bool Start : {true, false}) {
      if (SkipHinged && (Start ? A.StartHinge : A.EndHinge)) continue;
      const std::int32_t M = Start ? L.FirstBeamNode() : L.LastBeamNode();
      if (M != N && SameNodePlace(D, M, N)) return M;
    }
  }
  return -1;
}

void CheckLengths(const TQMKData& D, const TArrOfBoolean& RegionActive, const TQMKAktivitaLinieArr& LineActive) {
  VELT_MESH_CHECK(RegionActive.size() == static_cast<std::size_t>(D.Regions->GetCount()), kRegionActivityText);
  VELT_MESH_CHECK(LineActive.size() == static_cast<std::size_t>(D.Lines->GetCount()), kLineActivityText);
}

}  // namespace

std::unique_ptr<TQMKSkupiny> TQMKData::StageNodeGroups(const TArrOfBoolean& RegionActive,
                                                       const TQMKAktivitaLinieArr& LineActive) const {
  CheckLengths(*this, RegionActive, LineActive);
  auto Usable = [&](std::int32_t R) { return R != -1 && Region(R)->IsMacroElement && Flag(RegionActive, R); };
  TNodeTies Ties(*this);

  // A beam end joins an end of another active beam at its place.
  auto JoinBeamEnds = [&](std::int32_t N, std::int32_t P) {
    const std::int32_t M = ActiveBeamEndAt(*this, P, N, LineActive, false);
    if (M == -1) return false;
    Ties.Pair(N, M);
    return true;
  };
  // A beam outside all regions joins the end of a line (without an active beam) there, on the
  // sides whose regions are active; both sides only where that line's sides are not tied.
  auto JoinLineEnds = [&](std::int32_t N, std::int32_t P) {
    for (std::int32_t Q = 0; Q < Lines->GetCount(); ++Q) {
      const TQMKLinie& L = *Line(Q);
      if (Q == P || BeamOn(L, LineActive[static_cast<std::size_t>(Q)])) continue;
      std::int32_t L1 = -1, R1 = -1;
      if (!ActiveSideNodesAt(L, NodePlace(*this, N), RegionActive, L1, R1)) continue;
      if (L1 == -1 && R1 == -1) continue;
      if (L1 == -1 || R1 == -1) {
        Ties.Pair(N, L1 == -1 ? R1 : L1);
      } else {
        Ties.Pair(N, L1);
        if (L.HasTransition1) Ties.Pair(N, R1);
      }
      return true;
    }
    return false;
  };

  for (std::int32_t P = 0; P < Lines->GetCount(); ++P) {
    const TQMKLinie& L = *Line(P);
    const TQMKAktivitaLinie& A = LineActive[static_cast<std::size_t>(P)];
    if (BeamOn(L, A)) {
      if (Usable(L.Region1) && !(L.HasTransition1 && A.Transition1Active)) Ties.PairChains(L.EdgeChain1, L.BeamEdgeChain);
      if (Usable(L.Region2) && !(L.HasTransition2 && A.Transition2Active)) Ties.PairChains(L.EdgeChain2, L.BeamEdgeChain);
      if (L.LineKind == 0 || L.LineKind == 1) {
        const bool Free = L.Region1 == -1 && L.Region2 == -1;
        const std::int32_t S = L.FirstBeamNode();
        if (!JoinBeamEnds(S, P) && Free && !JoinLineEnds(S, P)) MeshCheckFailed(__FILE__, __LINE__, kFreeBeamStartText);
        const std::int32_t E = L.LastBeamNode();
        if (!JoinBeamEnds(E, P) && Free && !JoinLineEnds(E, P)) MeshCheckFailed(__FILE__, __LINE__, kFreeBeamEndText);
      }
    } else if (!(L.HasTransition1 && A.Transition1Active) && Usable(L.Region1) && Usable(L.Region2)) {
      Ties.PairChains(L.EdgeChain1, L.EdgeChain2);
    }
  }

  // A beam with active contacts on both sides is tied at an end only where its two sides already
  // act as one node there.
  for (std::int32_t P = 0; P < Lines->GetCount(); ++P) {
    const TQMKLinie& L = *Line(P);
    const TQMKAktivitaLinie& A = LineActive[static_cast<std::size_t>(P)];
    if (!BeamOn(L, A) || (L.LineKind != 0 && L.LineKind != 1) || !Usable(L.Region1) || !Usable(L.Region2) ||
        !(L.HasTransition1 && A.Transition1Active) || !(L.HasTransition2 && A.Transition2Active))
      continue;
    std::int32_t Left = -1, Right = -1;
    L.StartMeshNodes(Left, Right);
    VELT_MESH_ASSERT(Left != -1 && Right != -1);  // both regions are usable: their chains end here
    if (Ties.Connected(Left, Right)) Ties.Pair(L.FirstBeamNode(), Left);
    L.EndMeshNodes(Left, Right);
    VELT_MESH_ASSERT(Left != -1 && Right != -1);
    if (Ties.Connected(Left, Right)) Ties.Pair(L.LastBeamNode(), Left);
  }

  auto Groups = std::make_unique<TQMKSkupiny>();
  Groups->Skupiny = GroupsOf(Ties.Pairs());
  return Groups;
}

bool TQMKData::StageIsConnected(const TArrOfBoolean& RegionActive, const TQMKAktivitaLinieArr& LineActive) {
  CheckLengths(*this, RegionActive, LineActive);
  Renumber();
  TArrOfBoolean RegionLeft = RegionActive;
  // A beam that no region reaches must be tied to something by its ends; a line without a beam
  // has nothing to tie.
  std::vector<bool> LineLeft(LineActive.size());
  for (std::int32_t P = 0; P < Lines->GetCount(); ++P) LineLeft[static_cast<std::size_t>(P)] = BeamOn(*Line(P), LineActive[static_cast<std::size_t>(P)]);

  // The flood crosses lines into the region on their other side and enters islands; a region is
  // entered once. A work list instead of recursion: a layered model has many regions.
  const auto First = std::find(RegionLeft.begin(), RegionLeft.end(), true);
  if (First != RegionLeft.end()) {
    std::vector<std::int32_t> Work{static_cast<std::int32_t>(First - RegionLeft.begin())};
    while (!Work.empty()) {
      const std::int32_t R = Work.back();
      Work.pop_back();
      if (!RegionLeft[static_cast<std::size_t>(R)]) continue;
      RegionLeft[static_cast<std::size_t>(R)] = false;
      const TQMKOblast& O = *Region(R);
      for (std::int32_t I = 0; I < O.Lines->GetCount(); ++I) {
        const TQMKLinie& L = *O.Line(I);
        LineLeft.at(static_cast<std::size_t>(L.Index)) = false;
        VELT_MESH_ASSERT(L.Region1 == R || L.Region2 == R);
        const std::int32_t Other = L.Region1 != R ? L.Region1 : L.Region2;
        if (Other != -1 && RegionLeft.at(static_cast<std::size_t>(Other))) Work.push_back(Other);
      }
      // An island's outline is listed with the island only, yet it borders this region too: a
      // beam on it (a lining ring round an excavated opening) is held by this region.
      for (std::int32_t Inner : O.InnerRegions) {
        const TQMKOblast& Island = *Region(Inner);
        for (std::int32_t I = 0; I < Island.Lines->GetCount(); ++I) {
          const TQMKLinie& L = *Island.Line(I);
          if (L.Region1 == R || L.Region2 == R) LineLeft.at(static_cast<std::size_t>(L.Index)) = false;
        }
        if (RegionLeft.at(static_cast<std::size_t>(Inner))) Work.push_back(Inner);
      }
      for (std::int32_t Inner : O.InnerLines) LineLeft.at(static_cast<std::size_t>(Inner)) = false;
    }
  }
  if (std::find(RegionLeft.begin(), RegionLeft.end(), true) != RegionLeft.end()) return false;

  // A beam end lies on another active beam's end or, for a beam outside all regions, on a line
  // end with an active region beside it.
  auto EndHeld = [&](std::int32_t P, std::int32_t N, bool Free) {
    if (ActiveBeamEndAt(*this, P, N, LineActive, false) != -1) return true;
    if (!Free) return true;
    for (std::int32_t Q = 0; Q < Lines->GetCount(); ++Q) {
      if (Q == P || BeamOn(*Line(Q), LineActive[static_cast<std::size_t>(Q)])) continue;
      std::int32_t N1 = -1, N2 = -1;
      if (ActiveSideNodesAt(*Line(Q), NodePlace(*this, N), RegionActive, N1, N2) && (N1 != -1 || N2 != -1)) return true;
    }
    return false;
  };
  for (std::int32_t P = 0; P < Lines->GetCount(); ++P) {
    const TQMKLinie& L = *Line(P);
    if (!LineLeft[static_cast<std::size_t>(P)] || L.ParentRegion != -1) continue;
    if (L.LineKind == 2) return false;
    VELT_MESH_ASSERT(L.LineKind == 0 || L.LineKind == 1);
    const bool Free = L.Region1 == -1 && L.Region2 == -1;
    if (!EndHeld(P, L.FirstBeamNode(), Free) || !EndHeld(P, L.LastBeamNode(), Free)) return false;
  }
  return true;
}

namespace {

// The substitution list of one call, with which records are firm: a firm record is never replaced;
// one that is not gives way to the first firm one for the same node.
class TSubstitutions {
 public:
  TSubstitutions(const TQMKData& D, TParBoduArray& List) : D_(D), List_(List) { List_.clear(); }

  void Substitute(std::int32_t Taking, std::int32_t Removed, bool Firm) {
    VELT_MESH_ASSERT(Taking != Removed);
    for (std::size_t I = 0; I < List_.size(); ++I)
      if (List_[I].A == Removed) {
        if (Firm && !Firm_[I]) {
          List_[I].B = Taking;
          Firm_[I] = true;
        }
        return;
      }
    List_.push_back({Removed, Taking});
    Firm_.push_back(Firm);
  }

  // Every node of Taking takes over from the first node of Removed at its place.
  void TakeOver(const TIntArray& Taking, const TIntArray& Removed, bool Firm) {
    VELT_MESH_ASSERT(Taking.size() == Removed.size());
    for (std::int32_t T : Taking) {
      const auto R = std::find_if(Removed.begin(), Removed.end(), [&](std::int32_t N) { return SameNodePlace(D_, T, N); });
      VELT_MESH_ASSERT(R != Removed.end());
      Substitute(T, *R, Firm);
    }
  }

 private:
  const TQMKData& D_;
  TParBoduArray& List_;
  std::vector<bool> Firm_;
};

}  // namespace

void TQMKData::StageSubstituteNodes(const TArrOfBoolean& PrevRegionActive, TParBoduArray& Substitutions,
                                    const TQMKAktivitaLinieArr& LineActive, const TArrOfBoolean& RegionActive,
                                    const TQMKAktivitaLinieArr& PrevLineActive) {
  const auto Regions_ = static_cast<std::size_t>(Regions->GetCount());
  const auto Lines_ = static_cast<std::size_t>(Lines->GetCount());
  VELT_MESH_ASSERT(PrevRegionActive.size() == Regions_ && RegionActive.size() == Regions_);
  VELT_MESH_ASSERT(LineActive.size() == Lines_ && PrevLineActive.size() == Lines_);
  Renumber();
  TSubstitutions Subst(*this, Substitutions);

  for (std::int32_t P = 0; P < Lines->GetCount(); ++P) {
    const TQMKLinie& L = *Line(P);
    const auto Pu = static_cast<std::size_t>(P);

    if (L.IsBeam && PrevLineActive[Pu].BeamActive && !LineActive[Pu].BeamActive) {
      // The removed beam's nodes go to the nodes of an active region beside it, side 1 first.
      bool SideTakes = false;
      if (Flag(RegionActive, L.Region1)) {
        Subst.TakeOver(L.MeshNodesOnSide1(), L.BeamMeshNodes(), false);
        SideTakes = true;
      } else if (Flag(RegionActive, L.Region2)) {
        Subst.TakeOver(L.MeshNodesOnSide2(), L.BeamMeshNodes(), false);
        SideTakes = true;
      }
      if (L.LineKind == 0 || L.LineKind == 1) {
        for (const std::int32_t N : {L.FirstBeamNode(), L.LastBeamNode()}) {
          // An active beam end takes over, one that is not a hinge before one that is.
          std::int32_t M = ActiveBeamEndAt(*this, P, N, LineActive, true);
          if (M == -1) M = ActiveBeamEndAt(*this, P, N, LineActive, false);
          bool Firm = M != -1;
          if (M == -1 && !SideTakes) {
            for (std::int32_t Q = 0; Q < Lines->GetCount() && M == -1; ++Q) {
              if (Q == P || BeamOn(*Line(Q), LineActive[static_cast<std::size_t>(Q)])) continue;
              std::int32_t N1 = -1, N2 = -1;
              if (ActiveSideNodesAt(*Line(Q), NodePlace(*this, N), RegionActive, N1, N2)) M = N1 != -1 ? N1 : N2;
            }
            Firm = false;
          }
          if (M != -1) Subst.Substitute(M, N, Firm);
        }
      }
    }

    // A removed region's nodes along the line go to the active beam on it, else to the other side.
    const bool BeamStays = L.IsBeam && LineActive[Pu].BeamActive;
    if (L.Region1 != -1 && Flag(PrevRegionActive, L.Region1) && !Flag(RegionActive, L.Region1)) {
      if (BeamStays)
        Subst.TakeOver(L.BeamMeshNodes(), L.MeshNodesOnSide1(), true);
      else if (Flag(RegionActive, L.Region2))
        Subst.TakeOver(L.MeshNodesOnSide2(), L.MeshNodesOnSide1(), false);
    }
    if (L.Region2 != -1 && Flag(PrevRegionActive, L.Region2) && !Flag(RegionActive, L.Region2)) {
      if (BeamStays)
        Subst.TakeOver(L.BeamMeshNodes(), L.MeshNodesOnSide2(), true);
      else if (Flag(RegionActive, L.Region1))
        Subst.TakeOver(L.MeshNodesOnSide1(), L.MeshNodesOnSide2(), false);
    }
  }
}

}  // namespace velt::fem
