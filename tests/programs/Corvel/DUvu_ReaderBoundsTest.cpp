// The cantilever wall's design record holds its cover, bar and section width to what their entries
// take: each bound taken, the step past it refused naming the field as the frame captions it.
#include "../ReaderRoundTrip.h"
#include "DUvu_Dimenzace.h"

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

}  // namespace
