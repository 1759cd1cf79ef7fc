// The block wall's readers hold a block's fields and the wall's inclination to what their entries
// take: each bound taken, the step past it refused naming the field as the dialog captions it.
#include "../ReaderRoundTrip.h"
#include "VAda_Geometrie.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using B = TPZedBlok;

TEST(VAdaReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  const auto block = [](const char* Caption, const velt::TEntryRange& Range, double Step, double B::*Field) {
    return StoredField<B>(Caption, Range, Step, [Field](B& b, double v) { b.*Field = v; });
  };
  ExpectReaderBounds({
      block("Šířka b", B::kSideRange, 0.01, &B::b),
      block("Výška h", B::kSideRange, 0.01, &B::h),
      block("Odskok vlevo", B::kStepRange, 0.01, &B::o1),
      block("Odskok vpravo", B::kStepRange, 0.01, &B::o2),
      block("Vlastní tíha", B::kGamaRange, 0.01, &B::Gama),
      block("Odskok k", B::kStepRange, 0.01, &B::k),
      block("Tření mezi bloky", B::kTreniRange, 0.001, &B::Treni),
      block("Koheze", B::kKohezeRange, 0.01, &B::Koheze),
      StoredField<TPZedBlokList>("Sklon zdi", velt::kBlockWallInclinationRange, 0.01,
                                 [](TPZedBlokList& l, double v) { l.Sklon = v; }),
  });
}

}  // namespace
