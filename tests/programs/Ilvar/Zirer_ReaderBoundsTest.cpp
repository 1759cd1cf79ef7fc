// The slope's reader holds the structure's shape to what its point dialog takes: each bound taken,
// the step past it refused naming the coordinate as the dialog captions it.
#include "../ReaderRoundTrip.h"
#include "QL_RadaBodu.h"
#include "Zirer_Base.h"
#include "Zirer_Posouzeni.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace {

using namespace velt::test;

// What the reader answers to a shape from the top at 0 to the point (Depth, Offset).
std::string ShapeAnswer(double Depth, double Offset) {
  TQLRadaBodu shape;
  std::string message;
  std::int32_t index = -1, error = 0;
  shape.InsertPoint(velt::TXYPt{0, 0}, 0, message, index, error);
  shape.InsertPoint(velt::TXYPt{Depth, Offset}, 0, message, index, error);
  try {
    TZirerBase::RequireTvarKceInRange(shape);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

TEST(ZirerReaderBounds, TheShapeTakesWhatItsDialogTakes) {
  // The deepest point from a centimetre below the top: a shape has a height.
  ExpectRowPointBounds({
      TReaderField{"Hloubka bodu konstrukce", {0.01, TZirerBase::kHloubkaRange.Max}, 0.01,
                   [](double v) { return ShapeAnswer(v, 0); }},
      TReaderField{"Pořadnice X bodu konstrukce", TZirerBase::kPoradniceRange, 0.01,
                   [](double v) { return ShapeAnswer(5, v); }},
  });
}

// A variant's pressure kind is one of the three its frame offers.
TEST(ZirerReaderBounds, AVariantsPressureKindIsOneOfThoseOffered) {
  TReaderField kind = StoredField<TZirerPosouzeni>("druh tlaku varianty", {0, 2}, 1,
                                                   [](TZirerPosouzeni& p, double v) { p.DruhTlaku = StoredWhole(v); });
  kind.Store = TFieldStore::Integer;
  ExpectReaderBounds({kind});
}

}  // namespace
