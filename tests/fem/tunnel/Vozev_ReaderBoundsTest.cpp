// The tunnel's readers hold every ranged field to what its entry takes: an excavation's share, a
// region's changes of pressure and temperature, a monitor's kind and a lining file's height
// multiplier; each bound taken, the step past it refused naming the field as its dialog captions it.
#include "Osteni_DataSave.h"
#include "Vozev_Excavation.h"
#include "Vozev_Monitory.h"
#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;

TEST(VozevReaderBounds, TheTunnelsItemsTakeWhatTheirDialogsTake) {
  using E = TVozev_Excavation;
  using O = TVozevOblast;
  using M = TVozev_Monitor;
  TReaderField kind = StoredField<M>("typ monitoru", {M::kPoint, M::kLine}, 1,
                                     [](M& m, double v) { m.Typ = StoredWhole(v); });
  kind.Store = TFieldStore::Integer;
  ExpectReaderBounds({
      StoredField<E>("Deaktivace", E::kFractionRange, 0.01, [](E& e, double v) { e.Fraction = v; }),
      StoredField<O>("Změna tlaku", O::kZmenaBobtnaniRange, 0.01, [](O& o, double v) { o.SwellingChange = v; }),
      StoredField<O>("Změna teploty", O::kZmenaTeplotyRange, 0.01, [](O& o, double v) { o.TemperatureChange = v; }),
      kind,
      StoredField<TDataSaveOsteni>("Násobitel výšky", velt::kHeightExaggerationRange, 0.01,
                                   [](TDataSaveOsteni& d, double v) { d.HeightMultiplier = v; }),
  });
}

}  // namespace
