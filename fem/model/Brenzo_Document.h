#pragma once
// What the model objects of the finite-element program ask of their document: the lists their
// point and line references point into, the mesh data for lines made by the topology correction,
// the modified mark and which sides of a line border a region. The finite-element document
// implements it; the objects hold it as their `Owner` and never own it.

#include <cstdint>
#include <cstring>
#include <limits>

#include "XYPoints.h"

class TBrenzo_LinieBase;
class TBrenzo_VolnyUzelList;
class TBrenzo_VolnaLinieList;
class TQLRozhrani2DList;
namespace velt::fem {
class TQMKData;
}

class IBrenzoDocument {
 public:
  // The free points (index base 0), the free lines (index base 0) and the base layer interfaces
  // (index base 0; the points of each interface from their row's base index). Any may be absent.
  virtual TBrenzo_VolnyUzelList* GetVolneUzly() const = 0;
  virtual TBrenzo_VolnaLinieList* GetVolneLinie() const = 0;
  virtual TQLRozhrani2DList* GetRozhrani() const = 0;
  // The mesh data; absent before the document made one.
  virtual velt::fem::TQMKData* GetSitData() const = 0;
  // Sets the document's modified mark (1: modified).
  virtual void SetModified(std::int32_t Value) = 0;
  // Whether side 1 (left) or 0 (right) of a line item borders a region of the model.
  virtual bool HasRegionOnSide(const TBrenzo_LinieBase& Line, std::int32_t Side) const = 0;

 protected:
  ~IBrenzoDocument() = default;
};

namespace velt::fem {

// A double that says "not given": all eight bytes 0xFF.
inline double UndefinedFloat() {
  double d;
  const unsigned char bytes[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  std::memcpy(&d, bytes, 8);
  return d;
}
inline bool IsUndefinedFloat(double D) {
  const double u = UndefinedFloat();
  return std::memcmp(&D, &u, 8) == 0;
}

// The point of a free point (NaVolnemBode) or of an interface of the document; the origin when
// the document, the list, the interface or the point does not exist.
TXYPt DocumentPoint(const IBrenzoDocument* Owner, bool NaVolnemBode, std::int32_t IndexRozhrani,
                    std::int32_t IndexBodu);

}  // namespace velt::fem
