#include "YMTree.h"

#include "FClasses.h"
#include "YMGeom.h"

#include <algorithm>

namespace velt::fem {

namespace {
constexpr double kTreeTol = 1e-7;
constexpr double kHuge = 1.7e308;

std::unique_ptr<TLongintList> ListOf(const std::vector<std::int32_t>& Items) {
  if (Items.empty()) return nullptr;
  auto List = std::make_unique<TLongintList>();
  for (std::int32_t I : Items) List->Add(I);
  return List;
}

std::vector<std::int32_t> ValuesOf(const TLongintList* List) {
  std::vector<std::int32_t> V;
  if (!List) return V;
  for (std::int32_t I = List->GetBaseIndex(); I <= List->GetLastIndex(); ++I) V.push_back(List->GetValue(I));
  return V;
}

void SortUnique(std::vector<std::int32_t>& V) {
  std::sort(V.begin(), V.end());
  V.erase(std::unique(V.begin(), V.end()), V.end());
}
}  // namespace

TTreeData::TTreeData(const void* Data, bool SplitByCapacity_, std::int32_t Capacity_, std::int32_t MaxDepth_)
    : SplitByCapacity(SplitByCapacity_), Capacity(Capacity_), MaxDepth(MaxDepth_) {
  if (!Data) RaiseInternalError(kTreeUnit, 1);
  if ((SplitByCapacity && Capacity <= 0) || MaxDepth < 0) RaiseInternalError(kTreeUnit, 2);
}

bool TTreeNode::DecideLeaf() const {
  const std::size_t N = FItems.size();
  if (N == 0) return true;
  // A split that separated nothing ends here.
  if (FParent && N >= FParent->FItems.size()) return true;
  if (FData->SplitByCapacity) return N <= static_cast<std::size_t>(FData->Capacity);
  return FDepth >= FData->MaxDepth;
}

// ---- Quad tree ----------------------------------------------------------------------------------

TQuadTreeNode::TQuadTreeNode(const IQuadTreeData* Data, bool SplitByCapacity, std::int32_t Capacity,
                             std::int32_t MaxDepth)
    : TTreeNode(std::make_shared<TTreeData>(Data, SplitByCapacity, Capacity, MaxDepth), nullptr), FSource(Data) {
  const std::int32_t First = Data->FirstIndex(), Count = std::max<std::int32_t>(Data->ItemCount(), 0);
  for (std::int32_t I = 0; I < Count; ++I) FItems.push_back(First + I);
  if (FItems.empty()) return;
  TXYRect Box{kHuge, kHuge, -kHuge, -kHuge};
  for (std::int32_t I : FItems) {
    const TXYRect R = Data->ItemBounds(I);
    Box.X1 = std::min(Box.X1, R.X1);
    Box.Y1 = std::min(Box.Y1, R.Y1);
    Box.X2 = std::max(Box.X2, R.X2);
    Box.Y2 = std::max(Box.Y2, R.Y2);
  }
  // A square anchored at the min corner.
  const double DX = Box.X2 - Box.X1, DY = Box.Y2 - Box.Y1;
  if (DX > DY) Box.Y2 = Box.Y1 + DX;
  else Box.X2 = Box.X1 + DY;
  SetGeometry(Box);
  FLeaf = FData->SplitByCapacity ? FItems.size() <= static_cast<std::size_t>(FData->Capacity) : 0 >= FData->MaxDepth;
  if (!FLeaf) Split();
}

TQuadTreeNode::TQuadTreeNode(const TXYRect& Box, const TQuadTreeNode& Parent)
    : TTreeNode(Parent.FData, &Parent), FSource(Parent.FSource) {
  SetGeometry(Box);
  for (std::int32_t I : Parent.FItems)
    if (RectsIntersect2D(FSource->ItemBounds(I), FBox, kTreeTol)) FItems.push_back(I);
  FLeaf = DecideLeaf();
  if (!FLeaf) Split();
}

void TQuadTreeNode::SetGeometry(const TXYRect& Box) {
  FBox = Box;
  FCentre = {(Box.X1 + Box.X2) / 2, (Box.Y1 + Box.Y2) / 2};
  FSize = std::max(Box.X2 - Box.X1, Box.Y2 - Box.Y1);
}

void TQuadTreeNode::Split() {
  const TXYRect& B = FBox;
  const double CX = FCentre.X, CY = FCentre.Y;
  // Built in this order: upper right, upper left, lower left, lower right.
  FChildren[UpperRight].reset(new TQuadTreeNode(TXYRect{CX, CY, B.X2, B.Y2}, *this));
  FChildren[UpperLeft].reset(new TQuadTreeNode(TXYRect{B.X1, CY, CX, B.Y2}, *this));
  FChildren[LowerLeft].reset(new TQuadTreeNode(TXYRect{B.X1, B.Y1, CX, CY}, *this));
  FChildren[LowerRight].reset(new TQuadTreeNode(TXYRect{CX, B.Y1, B.X2, CY}, *this));
}

const TQuadTreeNode& TQuadTreeNode::LeafAt(const TXYPt& P) const {
  const TQuadTreeNode* Node = this;
  while (!Node->FLeaf) {
    const bool Right = P.X > Node->FCentre.X, Up = P.Y > Node->FCentre.Y;
    Node = Node->FChildren[Right ? (Up ? UpperRight : LowerRight) : (Up ? UpperLeft : LowerLeft)].get();
  }
  return *Node;
}

std::unique_ptr<TLongintList> TQuadTreeNode::GetItemsAt(const TXYPt& P) const { return ListOf(LeafAt(P).FItems); }

// The candidates are the leaf's own items, read in place rather than copied out.
std::int32_t TQuadTreeNode::FindElementAt(const TXYPt& P) const {
  if (!FParent && !PointInRect2D(P, FBox, kTreeTol)) return -1;
  for (std::int32_t I : LeafAt(P).FItems)
    if (PointInRect2D(P, FSource->ItemBounds(I), kTreeTol) && FSource->ItemContainsPoint(I, P)) return I;
  return -1;
}

// ---- Octree -------------------------------------------------------------------------------------

TOctTreeNode::TOctTreeNode(const IOctTreeData* Data, bool SplitByCapacity, std::int32_t Capacity,
                           std::int32_t MaxDepth)
    : TTreeNode(std::make_shared<TTreeData>(Data, SplitByCapacity, Capacity, MaxDepth), nullptr), FSource(Data) {
  const std::int32_t First = Data->FirstIndex(), Count = std::max<std::int32_t>(Data->ItemCount(), 0);
  for (std::int32_t I = 0; I < Count; ++I) FItems.push_back(First + I);
  if (FItems.empty()) return;
  TXYZBox Box{{kHuge, kHuge, kHuge}, {-kHuge, -kHuge, -kHuge}};
  for (std::int32_t I : FItems) {
    const TXYZBox R = Data->ItemBox(I);
    for (int K = 0; K < 3; ++K) {
      Coord(Box.P1, K) = std::min(Coord(Box.P1, K), Coord(R.P1, K));
      Coord(Box.P2, K) = std::max(Coord(Box.P2, K), Coord(R.P2, K));
    }
  }
  const double DX = Box.P2.X - Box.P1.X, DY = Box.P2.Y - Box.P1.Y, DZ = Box.P2.Z - Box.P1.Z;
  if (DX >= DY && DX >= DZ) {
    Box.P2.Y = Box.P1.Y + DX;
    Box.P2.Z = Box.P1.Z + DX;
  } else if (DY >= DZ) {
    Box.P2.X = Box.P1.X + DY;
    Box.P2.Z = Box.P1.Z + DY;
  } else {
    Box.P2.X = Box.P1.X + DZ;
    Box.P2.Y = Box.P1.Y + DZ;
  }
  SetGeometry(Box);
  FLeaf = FData->SplitByCapacity ? FItems.size() <= static_cast<std::size_t>(FData->Capacity) : 0 >= FData->MaxDepth;
  if (!FLeaf) Split();
}

TOctTreeNode::TOctTreeNode(const TXYZBox& Box, const TOctTreeNode& Parent)
    : TTreeNode(Parent.FData, &Parent), FSource(Parent.FSource) {
  SetGeometry(Box);
  for (std::int32_t I : Parent.FItems)
    if (BoxesIntersect3D(FSource->ItemBox(I), FBox, kTreeTol)) FItems.push_back(I);
  FLeaf = DecideLeaf();
  if (!FLeaf) Split();
}

void TOctTreeNode::SetGeometry(const TXYZBox& Box) {
  FBox = Box;
  FCentre = {(Box.P1.X + Box.P2.X) / 2, (Box.P1.Y + Box.P2.Y) / 2, (Box.P1.Z + Box.P2.Z) / 2};
  FSize = std::max({Box.P2.X - Box.P1.X, Box.P2.Y - Box.P1.Y, Box.P2.Z - Box.P1.Z});
}

void TOctTreeNode::Split() {
  const TXYZBox& B = FBox;
  const TXYZPt& C = FCentre;
  // Signs of each octant on x, y and z, in the order of TOctant.
  static constexpr int kSigns[8][3] = {{1, 1, 1},   {-1, 1, 1},   {-1, -1, 1}, {1, -1, 1},
                                       {1, 1, -1},  {-1, 1, -1},  {-1, -1, -1}, {1, -1, -1}};
  for (int O = 0; O < 8; ++O) {
    TXYZBox Child{};
    for (int K = 0; K < 3; ++K) {
      const bool Plus = kSigns[O][K] > 0;
      Coord(Child.P1, K) = Plus ? Coord(C, K) : Coord(B.P1, K);
      Coord(Child.P2, K) = Plus ? Coord(B.P2, K) : Coord(C, K);
    }
    FChildren[O].reset(new TOctTreeNode(Child, *this));
  }
}

// ---- Queries of the plate program ---------------------------------------------------------------

namespace {

void CollectAlongSegment(const TQuadTreeNode& Node, const TXYPt& P1, const TXYPt& P2, std::vector<std::int32_t>& Out,
                         bool& Any) {
  if (!SegmentTouchesRect(P1, P2, Node.Box(), kTreeTol)) return;
  if (Node.IsLeaf()) {
    if (!Node.Items().empty()) Any = true;
    Out.insert(Out.end(), Node.Items().begin(), Node.Items().end());
    return;
  }
  for (auto Q : {TQuadTreeNode::UpperRight, TQuadTreeNode::UpperLeft, TQuadTreeNode::LowerRight,
                 TQuadTreeNode::LowerLeft})
    CollectAlongSegment(*Node.Child(Q), P1, P2, Out, Any);
}

void CollectInPolygon(const TQuadTreeNode& Node, const THXPolygon& Polygon, std::vector<std::int32_t>& Sure,
                      std::vector<std::int32_t>& Unsure) {
  switch (PolygonVsRect(Polygon, Node.Box(), kTreeTol)) {
    case 1:
    case 2:
      if (Node.IsLeaf()) {
        Unsure.insert(Unsure.end(), Node.Items().begin(), Node.Items().end());
      } else {
        for (auto Q : {TQuadTreeNode::UpperRight, TQuadTreeNode::UpperLeft, TQuadTreeNode::LowerRight,
                       TQuadTreeNode::LowerLeft})
          CollectInPolygon(*Node.Child(Q), Polygon, Sure, Unsure);
      }
      break;
    case 3: Sure.insert(Sure.end(), Node.Items().begin(), Node.Items().end()); break;
    default: break;
  }
}

}  // namespace

std::unique_ptr<TLongintList> CandidatesAlongSegment(const TQuadTreeNode& Node, const TXYPt& P1, const TXYPt& P2) {
  std::vector<std::int32_t> Out;
  bool Any = false;
  CollectAlongSegment(Node, P1, P2, Out, Any);
  return ListOf(Out);
}

std::unique_ptr<TLongintList> ItemsAlongSegment(const TQuadTreeNode& Node, const TXYPt& P1, const TXYPt& P2,
                                                bool AlongOnly) {
  const std::unique_ptr<TLongintList> Candidates = CandidatesAlongSegment(Node, P1, P2);
  if (!Candidates) return nullptr;
  std::vector<std::int32_t> C = ValuesOf(Candidates.get());
  SortUnique(C);
  const IQuadTreeData& Data = Node.Data();
  auto Result = std::make_unique<TLongintList>();
  for (std::int32_t I : C)
    if (SegmentTouchesRect(P1, P2, Data.ItemBounds(I), kTreeTol) && Data.ItemMeetsLine(I, P1, P2)) Result->Add(I);
  if (AlongOnly) Data.ReduceToSegment(*Result, P1, P2);
  return Result;
}

std::unique_ptr<TLongintList> CandidatesInPolygon(const TQuadTreeNode& Node, const THXPolygon& Polygon,
                                                  std::vector<std::int32_t>& Unsure) {
  std::vector<std::int32_t> Sure;
  CollectInPolygon(Node, Polygon, Sure, Unsure);
  return ListOf(Sure);
}

std::unique_ptr<TLongintList> ItemsInPolygon(const TQuadTreeNode& Node, const THXPolygon& Polygon, bool Strict) {
  std::vector<std::int32_t> Unsure;
  std::vector<std::int32_t> Result = ValuesOf(CandidatesInPolygon(Node, Polygon, Unsure).get());
  SortUnique(Unsure);
  const IQuadTreeData& Data = Node.Data();
  for (std::int32_t I : Unsure) {
    if (PolygonVsRect(Polygon, Data.ItemBounds(I), kTreeTol) == 4) continue;
    THXPolygon Outline;
    Data.ItemOutline(I, Outline);
    const int Rel = Outline.Relation(Polygon);
    if (Rel < 5 || Rel == 7 || (Rel == 6 && !Strict)) Result.push_back(I);
  }
  SortUnique(Result);
  return ListOf(Result);
}

}  // namespace velt::fem
