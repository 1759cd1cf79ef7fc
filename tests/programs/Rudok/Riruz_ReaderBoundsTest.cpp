// The terrain job's readers hold the grid's and the contours' steps and the first numbers of the
// points and edges to what their entries take: each bound taken, the step past it refused naming
// the field as the frame captions it.
#include "../ReaderRoundTrip.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;

TEST(RiruzReaderBounds, TheStepsTakeWhatTheirEntriesTake) {
  // Read back by class name, as a job reads them.
  RegisterTerrainClasses();
  RegisterTerrainConfigClasses();
  ExpectReaderBounds({
      StoredField<TTRConfigCtvercovaSit>("Krok sítě", TTRConfigCtvercovaSit::kKrokRange, 0.01,
                                         [](TTRConfigCtvercovaSit& c, double v) { c.Krok = v; }),
      StoredField<TTRConfigVrstevnice>("Krok vrstevnic", TTRConfigVrstevnice::kKrokRange, 0.01,
                                       [](TTRConfigVrstevnice& c, double v) { c.Krok = v; }),
      StoredField<TTRStavba>("Poč. číslování bodů", kPrvniCisloBoduRange, 1,
                             [](TTRStavba& s, double v) { s.PrvniCisloBodu = StoredWhole(v); }),
      StoredField<TTRStavba>("Poč. číslování hran", kCisloRange, 1,
                             [](TTRStavba& s, double v) { s.PrvniCisloHrany = StoredWhole(v); }),
      // A structure is not computed, computed, or computed for other data.
      [] {
        TReaderField f = StoredField<TTRStavbaInfo>("stav výpočtu stavby", {0, 2}, 1,
                                                    [](TTRStavbaInfo& s, double v) { s.Stav = StoredWhole(v); });
        f.Store = TFieldStore::Integer;
        return f;
      }(),
  });
  // A whole number is written whole.
  TTRStavba structure;
  structure.PrvniCisloBodu = 10000;
  EXPECT_EQ(ReadBackAnswer(structure), "Chyba čtení: Poč. číslování bodů = 10000 leží mimo rozsah <1, 9999>.");
  // A step of 0 draws no grid: the job holding it is refused on opening, not when the field is left.
  TTRConfigCtvercovaSit grid;
  grid.Krok = 0;
  EXPECT_EQ(ReadBackAnswer(grid), "Chyba čtení: Krok sítě = 0.00 leží mimo rozsah <0.10, 10000000.00>.");
}

}  // namespace
