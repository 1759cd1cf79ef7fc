// The settlement job's drawing settings hold the label size to the three sizes its settings offer:
// each bound taken, the next whole number past it refused naming the field.
#include "../ReaderRoundTrip.h"
#include "Deviru_NastaveniKresby.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;

TEST(DeviruReaderBounds, TheLabelSizeIsOneOfTheThreeOffered) {
  using N = TDeviruNastaveniKresby;
  ExpectReaderBounds({StoredField<N>("velikost popisu", velt::kLabelSizeRange, 1,
                                     [](N& n, double v) { n.VelikostPopisu = StoredWhole(v); })});
  // The user's values: 0, -1 and a million.
  for (std::int32_t v : {0, -1, 1000000}) {
    N n;
    n.VelikostPopisu = v;
    EXPECT_EQ(ReadBackAnswer(n), "Chyba čtení: velikost popisu = " + std::to_string(v) + " leží mimo rozsah <3, 5>.");
  }
}

}  // namespace
