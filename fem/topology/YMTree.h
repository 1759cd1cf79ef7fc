#pragma once
// Search trees over a numbered set of items known by index and bounding box: a quad tree over
// plane items and an octree over spatial items. A tree is built whole by its root constructor and
// never changes; when the items change, the owner frees it and builds a new one.
//
// The tree asks a data interface for the index range and the boxes and keeps index lists in its
// nodes. The data interface must outlive the tree.

#include "HXOPoly.h"
#include "KVTypes.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace velt::fem {

inline constexpr const char* kTreeUnit = "YMTree";

// What a quad tree needs of its items.
class IQuadTreeData {
 public:
  virtual ~IQuadTreeData() = default;
  virtual std::int32_t FirstIndex() const = 0;
  virtual std::int32_t ItemCount() const = 0;
  // Appends the coordinates of the item's nodes in node order.
  virtual void ItemOutline(std::int32_t Item, TXYPtList& Outline) const = 0;
  virtual TXYRect ItemBounds(std::int32_t Item) const = 0;
  virtual bool ItemContainsPoint(std::int32_t Item, const TXYPt& P) const = 0;
  // Whether the item meets the line through A and B.
  virtual bool ItemMeetsLine(std::int32_t Item, const TXYPt& A, const TXYPt& B) const = 0;
  // Reduces a list of items to those that lie along the segment from A to B.
  virtual void ReduceToSegment(TLongintList& Items, const TXYPt& A, const TXYPt& B) const = 0;
};

// What an octree needs of its items, and the further item queries its owners answer.
class IOctTreeData {
 public:
  virtual ~IOctTreeData() = default;
  virtual std::int32_t FirstIndex() const = 0;
  virtual std::int32_t ItemCount() const = 0;
  virtual TXYZBox ItemBox(std::int32_t Item) const = 0;
  // Further item queries that owners of an octree answer; the tree itself does not ask them.
  virtual bool ItemContainsPoint(std::int32_t, const TXYZPt&) const { return false; }
  virtual bool ItemMeetsSegment(std::int32_t, const TXYZPt&, const TXYZPt&) const { return false; }
  virtual bool ItemMeetsTriangle(std::int32_t, const TXYZPt&, const TXYZPt&, const TXYZPt&) const { return false; }
  virtual bool ItemQueryUnused(std::int32_t) const { return false; }
  virtual bool ItemMeetsBox(std::int32_t, const TXYZBox&) const { return false; }
};

// Settings shared by every node of one tree.
class TTreeData {
 public:
  // No data raises internal error 1 of "YMTree"; capacity mode with a capacity of 0 or less, or a
  // negative maximum depth, internal error 2.
  TTreeData(const void* Data, bool SplitByCapacity, std::int32_t Capacity, std::int32_t MaxDepth);
  bool SplitByCapacity;
  std::int32_t Capacity;
  std::int32_t MaxDepth;
};

class TTreeNode {
 public:
  virtual ~TTreeNode() = default;
  const TTreeNode* Parent() const { return FParent; }
  const std::vector<std::int32_t>& Items() const { return FItems; }
  bool IsLeaf() const { return FLeaf; }
  std::int32_t Depth() const { return FDepth; }

 protected:
  TTreeNode(std::shared_ptr<const TTreeData> Data, const TTreeNode* Parent)
      : FData(std::move(Data)), FParent(Parent), FDepth(Parent ? Parent->FDepth + 1 : 0) {}
  // The leaf test of a node whose items are set.
  bool DecideLeaf() const;

  std::shared_ptr<const TTreeData> FData;
  const TTreeNode* FParent;
  std::vector<std::int32_t> FItems;
  bool FLeaf = true;
  std::int32_t FDepth;
};

class TQuadTreeNode : public TTreeNode {
 public:
  enum TQuadrant { UpperRight, UpperLeft, LowerRight, LowerLeft };

  // The root: builds the whole tree.
  TQuadTreeNode(const IQuadTreeData* Data, bool SplitByCapacity, std::int32_t Capacity, std::int32_t MaxDepth);

  const TXYRect& Box() const { return FBox; }
  const TXYPt& Centre() const { return FCentre; }
  double Size() const { return FSize; }
  // Nullptr at a leaf.
  const TQuadTreeNode* Child(TQuadrant Q) const { return FChildren[Q].get(); }
  const IQuadTreeData& Data() const { return *FSource; }

  // The candidate items at a point: a copy of the list of the leaf the point falls in, or nullptr
  // when that leaf has none. A point on a dividing line goes to the left or lower side.
  std::unique_ptr<TLongintList> GetItemsAt(const TXYPt& P) const;
  // The first item (in ascending index order) that contains the point, or -1. At the root, a point
  // more than 1e-7 outside the box gives -1 without a search.
  std::int32_t FindElementAt(const TXYPt& P) const;

 private:
  TQuadTreeNode(const TXYRect& Box, const TQuadTreeNode& Parent);
  const TQuadTreeNode& LeafAt(const TXYPt& P) const;
  void SetGeometry(const TXYRect& Box);
  void Split();

  const IQuadTreeData* FSource;
  TXYRect FBox{0, 0, 0, 0};
  TXYPt FCentre{0, 0};
  double FSize = 0.0;
  std::array<std::unique_ptr<TQuadTreeNode>, 4> FChildren;
};

class TOctTreeNode : public TTreeNode {
 public:
  // Children by the half on x, y and z: + from the centre to the max, - from the min to the centre.
  enum TOctant { PPP, MPP, MMP, PMP, PPM, MPM, MMM, PMM };

  TOctTreeNode(const IOctTreeData* Data, bool SplitByCapacity, std::int32_t Capacity, std::int32_t MaxDepth);

  const TXYZBox& Box() const { return FBox; }
  const TXYZPt& Centre() const { return FCentre; }
  double Size() const { return FSize; }
  const TOctTreeNode* Child(TOctant O) const { return FChildren[O].get(); }

 private:
  TOctTreeNode(const TXYZBox& Box, const TOctTreeNode& Parent);
  void SetGeometry(const TXYZBox& Box);
  void Split();

  const IOctTreeData* FSource;
  TXYZBox FBox{{0, 0, 0}, {0, 0, 0}};
  TXYZPt FCentre{0, 0, 0};
  double FSize = 0.0;
  std::array<std::unique_ptr<TOctTreeNode>, 8> FChildren;
};

// Queries of the plate program over a quad tree, all with the tolerance 1e-7.
// Candidates in the leaves whose cells touch the segment; nullptr when none.
std::unique_ptr<TLongintList> CandidatesAlongSegment(const TQuadTreeNode& Node, const TXYPt& P1, const TXYPt& P2);
// The items whose box touches the segment and which meet its line, sorted without duplicates; with
// AlongOnly reduced by the data to the items along the segment. Nullptr when there were no
// candidates, otherwise a list, possibly empty.
std::unique_ptr<TLongintList> ItemsAlongSegment(const TQuadTreeNode& Node, const TXYPt& P1, const TXYPt& P2,
                                                bool AlongOnly);
// Items certainly inside the polygon (whole cells inside it); items of leaves that the polygon
// only partly covers go to Unsure.
std::unique_ptr<TLongintList> CandidatesInPolygon(const TQuadTreeNode& Node, const THXPolygon& Polygon,
                                                  std::vector<std::int32_t>& Unsure);
// The items inside or crossing the polygon, or with the same outline; with Strict false also the
// items that only touch it from outside. Sorted; nullptr when empty.
std::unique_ptr<TLongintList> ItemsInPolygon(const TQuadTreeNode& Node, const THXPolygon& Polygon, bool Strict);

}  // namespace velt::fem
