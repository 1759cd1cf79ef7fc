// The cantilever wall's design record holds its cover, bar and section width to what their entries
// take: each bound taken, the step past it refused naming the field as the frame captions it.
#include "../ReaderRoundTrip.h"
#include "DUvu_Dimenzace.h"
#include "DUvu_Proc.h"

#include "TL_WallProgram.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using D = TUZedDimenzace;

TEST(DUvuReaderBounds, TheDesignRecordTakesWhatItsEntriesTake) {
  const auto design = [](const char* Caption, const velt::TEntryRange& Range, double Step, double D::*Field) {
    return StoredField<D>(Caption, Range, Step, [Field](D& d, double v) { d.*Field = v; });
  };
  ExpectReaderBounds({
      design("Krytí", kKrytiRange, 0.1, &D::Kryti),
      design("Profil vlož.", kProfilVyztuzeRange, 0.1, &D::ProfVyzt),
      design("Šířka průř.", D::kSirkaPrurRange, 0.01, &D::SirkaPrur),
      StoredField<D>("místo dimenzace", kWallDesignPlaceRange, 1, [](D& d, double v) { d.Misto = StoredWhole(v); }),
  });
}

// The wall's shape record as its reader takes it: each dimension and batter within its field's
// range, named as the shape's frame labels it.
TEST(DUvuReaderBounds, TheShapeTakesWhatItsFieldsTake) {
  const auto field = [](const char* Caption, const velt::TEntryRange& Range, double TUZedTvarZdi::*Field) {
    return RecordField<TUZedTvarZdi>(
        Caption, Range, 0.01, DUvuTvarReset, [Field](TUZedTvarZdi& t, double v) { t.*Field = v; }, DUvuTvarStore, DUvuTvarLoad);
  };
  const velt::TEntryRange& dimension = velt::tl::kShapeDimensionRange;
  using T = TUZedTvarZdi;
  ExpectReaderBounds({
      field("k", dimension, &T::k),   field("h", dimension, &T::h),   field("h1", dimension, &T::h1),
      field("h2", dimension, &T::h2), field("v1", dimension, &T::v1), field("v2", dimension, &T::v2),
      field("v3", dimension, &T::v3), field("x1", dimension, &T::x1), field("x2", dimension, &T::x2),
      field("Dřík", dimension, &T::Drik),
      field("xx", kDUvuBaseThicknessRange, &T::xx),
      field("s1", velt::tl::kShapeBatterRange, &T::s1), field("s2", velt::tl::kShapeBatterRange, &T::s2),
  });
}

}  // namespace
