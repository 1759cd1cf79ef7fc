#pragma once
// Typed record lists built on the record vector: points, integers, reals and region outlines.
// Each list adds only its own stream level (int32 version 0) and sets its compare function after
// every construction, reading included, without switching Sorted on.
//
// Reading checks that the stored item size fits the list's records, so that no accessor reads
// past an item. Lists of the older file generation, whose reals were 10-byte extended values, are
// converted by ReadXYPtList and ReadFloatList.

#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>

class EXYPtList : public Exception {
 public:
  using Exception::Exception;
};
class ELongintList : public Exception {
 public:
  using Exception::Exception;
};
class EXYZPtList : public Exception {
 public:
  using Exception::Exception;
};
class EFloatList : public Exception {
 public:
  using Exception::Exception;
};
class EDoubleList : public Exception {
 public:
  using Exception::Exception;
};
class ERegionNodeList : public Exception {
 public:
  using Exception::Exception;
};

// Plain comparisons, no tolerance: -1 less, 0 equal, 1 greater.
int CompareDoubles(const void* A, const void* B);
int CompareLongints(const void* A, const void* B);

class TXYPtList : public TCustomDataVector {
  VELT_CLASS(TXYPtList)
  TXYPtList();
  explicit TXYPtList(std::span<const TXYPt> Points);

  // GetPoint and Add are inline for the common case (a point record, an index in range, an
  // unsorted list with room); the rest, and every error, goes through the checked path.
  TXYPt GetPoint(std::int32_t I) const {
    if (FSizeItem == sizeof(TXYPt) && ValidIndex(I)) [[likely]] {
      TXYPt p;
      std::memcpy(&p, Slot(I - FBaseIndex), sizeof p);
      return p;
    }
    return CheckedGetPoint(I);
  }
  void SetPoint(std::int32_t I, const TXYPt& P);
  TXYPt* GetPoints() const { return reinterpret_cast<TXYPt*>(FData); }
  std::int32_t Add(const TXYPt& P) {
    if (FSizeItem == sizeof(TXYPt) && !FSorted && FCount < FCapacity) [[likely]] {
      std::memcpy(Slot(FCount), &P, sizeof P);
      return FBaseIndex + FCount++;
    }
    return CheckedAdd(P);
  }
  std::int32_t AddPoint(TXYPt P) { return Add(P); }
  void InsertPoint(std::int32_t I, const TXYPt& P);
  // Minimum X, minimum Y, maximum X, maximum Y over all points; all zero for an empty list.
  TXYRect GetBounds() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;

 private:
  TXYPt CheckedGetPoint(std::int32_t I) const;
  std::int32_t CheckedAdd(const TXYPt& P);
};

std::unique_ptr<TXYPtList> NewXYPtList(std::span<const TXYPt> Points);

class TLongintList : public TCustomDataVector {
  VELT_CLASS(TLongintList)
  TLongintList();

  std::int32_t GetValue(std::int32_t I) const;
  void SetValue(std::int32_t I, std::int32_t V);
  std::int32_t* GetValues() const { return reinterpret_cast<std::int32_t*>(FData); }
  std::int32_t Add(std::int32_t V);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

class TXYZPtList : public TCustomDataVector {
  VELT_CLASS(TXYZPtList)
  TXYZPtList();

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

class TFloatList : public TCustomDataVector {
  VELT_CLASS(TFloatList)
  TFloatList();

  void SetValue(std::int32_t I, double V);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

class TDoubleList : public TCustomDataVector {
  VELT_CLASS(TDoubleList)
  TDoubleList();

  double GetValue(std::int32_t I) const;
  std::int32_t Add(double V);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

// One vertex of a closed outline of straight and circular edges, 48 bytes. The edge arriving at a
// vertex comes from the previous vertex (the first vertex's from the last). Kind 0: straight;
// kind 1: a circular arc about Centre, whose signed Radius runs it counter-clockwise (increasing
// polar angle, Y upwards) when positive.
#pragma pack(push, 4)
struct TRegionNode {
  TXYPt P;              // offset 0
  std::int32_t Kind;    // offset 16
  TXYPt Centre;         // offset 20; zero for kind 0
  std::int32_t Zero;    // offset 36
  double Radius;        // offset 40; zero for kind 0
};
#pragma pack(pop)
static_assert(sizeof(TRegionNode) == 48);

TRegionNode MakeLineNode(const TXYPt& P);
TRegionNode MakeArcNode(const TXYPt& P, const TXYPt& Centre, double Radius);

class TRegionNodeList : public TCustomDataVector {
  VELT_CLASS(TRegionNodeList)
  TRegionNodeList();

  std::int32_t Add(const TRegionNode& Node);
  TRegionNode* GetNodes() const { return reinterpret_cast<TRegionNode*>(FData); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

void WriteDataVector(TStream& Stream, const TCustomDataVector* Vector);
void WriteLongintList(TStream& Stream, const TLongintList* List);
std::unique_ptr<TLongintList> ReadLongintList(TStream& Stream, std::int32_t Context);
// Reads a point list; with RealsAreDoubles false its 20-byte records of two extended values are
// converted into a new list of doubles with the same capacity, count and base index.
std::unique_ptr<TXYPtList> ReadXYPtList(TStream& Stream, std::int32_t Context);
// The same for a real list of 10-byte extended values (also when stored as "TExtendedList"). A
// list not numbered from 1, as every list of reals of the programs is, is a read error.
std::unique_ptr<TFloatList> ReadFloatList(TStream& Stream, std::int32_t Context);
