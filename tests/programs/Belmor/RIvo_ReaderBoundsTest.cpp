// The gravity wall's design record holds its place to the three its list offers: each taken, the
// next whole number past them refused naming the field.
#include "../ReaderRoundTrip.h"
#include "RIvo_Dimenzace.h"
#include "RIvo_Proc.h"

#include "TL_WallProgram.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace velt::test;

TEST(RIvoReaderBounds, TheDesignPlaceIsOneOfThoseOffered) {
  ExpectReaderBounds({StoredField<TTZedDimenzace>("místo dimenzace", kWallDesignPlaceRange, 1,
                                                  [](TTZedDimenzace& d, double v) { d.Misto = StoredWhole(v); })});
  // The user's index of -1 is refused as a sentence.
  TTZedDimenzace d;
  d.Misto = -1;
  EXPECT_EQ(ReadBackAnswer(d), "Chyba čtení: místo dimenzace = -1 leží mimo rozsah <0, 2>.");
}

// The wall's shape record as its reader takes it: each dimension and batter within its field's
// range, named as the shape's frame labels it (k4 follows from the others).
TEST(RIvoReaderBounds, TheShapeTakesWhatItsFieldsTake) {
  const auto stored = [](const char* Caption, const velt::TEntryRange& Range, double Step,
                         std::function<void(TTZedTvarZdi&, double)> Set, TFieldStore Kept) {
    return RecordField<TTZedTvarZdi>(Caption, Range, Step, RIvoTvarReset, std::move(Set), RIvoTvarStore, RIvoTvarLoad, Kept);
  };
  const auto field = [&](const char* Caption, const velt::TEntryRange& Range, double TTZedTvarZdi::*Field) {
    return stored(Caption, Range, 0.01, [Field](TTZedTvarZdi& t, double v) { t.*Field = v; }, TFieldStore::Real);
  };
  const velt::TEntryRange& dimension = velt::tl::kShapeDimensionRange;
  const velt::TEntryRange& batter = velt::tl::kShapeBatterRange;
  using T = TTZedTvarZdi;
  ExpectReaderBounds({
      field("k1", dimension, &T::k1), field("k2", dimension, &T::k2), field("k3", dimension, &T::k3),
      field("k5", dimension, &T::k5), field("k6", dimension, &T::k6), field("k7", dimension, &T::k7),
      field("k8", dimension, &T::k8), field("k9", dimension, &T::k9),
      field("s1", batter, &T::s1),    field("s2", batter, &T::s2),    field("s3", batter, &T::s3),
      // One of the wall types the frame's buttons offer.
      stored("typ tížné zdi", {1, kRIvoTypeCount}, 1, [](T& t, double v) { t.Typ = StoredWhole(v); }, TFieldStore::Integer),
  });
}

}  // namespace
