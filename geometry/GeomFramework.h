#pragma once
// The framework services the geometry library reads. Points and the internal error come from the
// framework itself; the point lists, the global comparison tolerance with its point and value
// comparisons, and the number-format attributes stand in here under the framework's names until
// the framework's record vectors and helpers are in place, so that switching to them touches this
// header alone.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FClasses.h"
#include "XYPoints.h"

namespace velt {

using ::EVeltException;
using ::RaiseInternalError;
using ::TXYPt;
using ::TXYZPt;

inline TXYPt XYPoint(double X, double Y) { return TXYPt{X, Y}; }

inline constexpr double Pi = 3.1415926535897932385;
inline double DegToRad(double D) { return D / 180.0 * Pi; }
inline double RadToDeg(double R) { return R * 180.0 / Pi; }

// The global length tolerance: two points closer than it are one point.
double CompareTolerance();
// Replaces the tolerance (the framework sets it from the length format; tests set it directly).
void SetCompareToleranceValue(double Value);

bool SameXYPoint(const TXYPt& P, const TXYPt& Q);
bool SameValueEps(double A, double B);

// The no-value marker: a Double whose eight bytes are all 0xFF.
void MakeUndefinedFloat(double& X);
bool IsUndefinedFloat(double X);

// A vector of records with a base index (the index of its first item). Out-of-range access is a
// programming error reported through the framework's error 42.
template <typename T>
class TDataVectorOf {
 public:
  using CompareFn = std::function<int(const T&, const T&)>;

  virtual ~TDataVectorOf() = default;

  int32_t Count() const { return static_cast<int32_t>(Items.size()); }
  int32_t BaseIndex() const { return Base; }
  void SetBaseIndex(int32_t Index) { Base = Index; }
  int32_t First() const { return Base; }
  int32_t Last() const { return Base + Count() - 1; }

  const T& Item(int32_t Index) const { return Items.at(Check(Index)); }
  void SetItem(int32_t Index, const T& Value) { Items.at(Check(Index)) = Value; }

  // Appends, or with sorting on inserts at the place found by bisection; returns the index.
  int32_t Add(const T& Value) {
    if (Sorted && Compare) {
      size_t Lo = 0, Hi = Items.size();
      while (Lo < Hi) {
        size_t Mid = (Lo + Hi) / 2;
        if (Compare(Items[Mid], Value) <= 0) Lo = Mid + 1; else Hi = Mid;
      }
      Items.insert(Items.begin() + static_cast<std::ptrdiff_t>(Lo), Value);
      return Base + static_cast<int32_t>(Lo);
    }
    Items.push_back(Value);
    return Last();
  }
  void AtInsert(int32_t Index, const T& Value) {
    if (Index < Base || Index > Base + Count()) RangeError();
    Items.insert(Items.begin() + (Index - Base), Value);
  }
  void AtClear(int32_t Index) { Items.erase(Items.begin() + Check(Index)); }
  virtual void Clear() { Items.clear(); }
  void SetCapacity(int32_t Capacity) { if (Capacity >= Count()) Items.reserve(static_cast<size_t>(Capacity)); }
  int32_t Capacity() const { return static_cast<int32_t>(Items.capacity()); }

  void SetCompare(CompareFn Fn) { Compare = std::move(Fn); }
  void SetSorted(bool Value) { Sorted = Value; }
  bool IsSorted() const { return Sorted; }

  const std::vector<T>& Data() const { return Items; }
  std::vector<T>& Data() { return Items; }

 protected:
  std::vector<T> Items;
  int32_t Base = 0;
  bool Sorted = false;
  CompareFn Compare;

  [[noreturn]] static void RangeError() { RaiseInternalError("WRSystem", 42, "GetItem - AIndex out of range"); }
  size_t Check(int32_t Index) const {
    if (Index < Base || Index - Base >= Count()) RangeError();
    return static_cast<size_t>(Index - Base);
  }
};

class TXYPtList : public TDataVectorOf<TXYPt> {
 public:
  TXYPtList() = default;
  explicit TXYPtList(std::vector<TXYPt> Points, int32_t BaseIndex = 0) {
    Items = std::move(Points);
    Base = BaseIndex;
  }
  TXYPt GetPoint(int32_t Index) const { return Item(Index); }
  void GetPoint(int32_t Index, TXYPt& P) const { P = Item(Index); }
  void SetPoint(int32_t Index, const TXYPt& P) { SetItem(Index, P); }
  int32_t AddPoint(const TXYPt& P) { return Add(P); }
  void InsertPoint(int32_t Index, const TXYPt& P) { AtInsert(Index, P); }
  const TXYPt* GetPoints() const { return Items.data(); }
};

class TLongintList : public TDataVectorOf<int32_t> {
 public:
  int32_t GetValue(int32_t Index) const { return Item(Index); }
  void SetValue(int32_t Index, int32_t Value) { SetItem(Index, Value); }
};

// The number-format attributes that the axis routines set.
struct IFloatFormatAttr {
  double AbsMin = 0.0;
  int32_t DecPlaces = 0;
  int32_t ExpPlaces = 0;
  bool ExpSigned = false;
  bool ExpAlways = false;
};

}  // namespace velt
