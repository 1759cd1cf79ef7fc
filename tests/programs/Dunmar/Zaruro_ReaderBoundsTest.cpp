// The reinforced block wall's readers hold a block's fields and the wall's inclination to what
// their entries take: each bound taken, the step past it refused naming the field as the dialog
// captions it; the mesh's anchorage and capacity above 0 where the mesh overlaps.
#include "../ReaderRoundTrip.h"
#include "DunmarTestSupport.h"
#include "TL_Nastaveni.h"
#include "Zaruro_Geometrie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace velt::test;
using B = TZaruroBlok;

TEST(ZaruroReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  const auto block = [](const char* Caption, const velt::TEntryRange& Range, double B::*Field, bool Mesh = false) {
    return StoredField<B>(Caption, Range, 0.01, [=](B& b, double v) {
      b.PresahSite = Mesh;
      if (Mesh) b.Kotveni = b.Unosnost = 1;
      b.*Field = v;
    });
  };
  ExpectReaderBounds({
      block("Šířka", B::kSideRange, &B::Sirka),
      block("Výška", B::kSideRange, &B::Vyska),
      block("Odskok", B::kStepRange, &B::Odstup),
      block("Délka kotvení", B::kKotveniRange, &B::Kotveni, true),
      block("Únosnost sítě", B::kUnosnostRange, &B::Unosnost, true),
      StoredField<TZaruroBlokList>("Sklon zdi", velt::kBlockWallInclinationRange, 0.01,
                                   [](TZaruroBlokList& l, double v) { l.Sklon = v; }),
  });
}

// A job whose coefficient wp lies just past 1 by less than the entry's decimals show: the refusal
// names the field and writes the value with the decimals that tell it from the bound, so that it
// reads outside the range it names.
TEST(ZaruroReaderBounds, AValueJustPastItsBoundReadsOutsideTheRange) {
  const std::string caption = "Koef. regulující místo aktivace zemního odporu wp";
  for (const double wp : {1.0004, -0.0004}) {
    dunmartest::Document d;
    d.doc.GetNastaveni().Wp = wp;
    const std::string answer = ReadBackAnswer(d.doc);
    SCOPED_TRACE(answer);
    const std::string lead = "Chyba čtení: " + caption + " = ";
    ASSERT_EQ(answer.rfind(lead, 0), 0u);
    const double written = std::strtod(answer.c_str() + lead.size(), nullptr);
    EXPECT_EQ(written, wp);
    EXPECT_FALSE(TTLNastaveni::kWpRange.Holds(written));
    EXPECT_NE(answer.find(" leží mimo rozsah <0.00, 1.00>."), std::string::npos);
  }
  // The bound itself opens.
  dunmartest::Document d;
  d.doc.GetNastaveni().Wp = 1;
  EXPECT_EQ(ReadBackAnswer(d.doc), "");
}

}  // namespace
