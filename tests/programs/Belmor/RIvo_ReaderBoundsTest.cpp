// The gravity wall's design record holds its place to the three its list offers: each taken, the
// next whole number past them refused naming the field.
#include "../ReaderRoundTrip.h"
#include "RIvo_Dimenzace.h"

#include <gtest/gtest.h>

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

}  // namespace
