// The pile's readers hold every ranged field to what its entry takes, its neighbours included:
// each bound taken, the entry's step past it refused naming the field as the frame captions it.
#include "../ReaderRoundTrip.h"
#include "PileTestSupport.h"
#include "Pilota_Geometrie.h"
#include "Pilota_Vypocty.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace velt::test;
using G = TPilotaGeometrie;
using piletest::Pile;

TEST(PilotaReaderBounds, TheGeometryTakesWhatItsEntriesTake) {
  using H = TPilota_VodorUnos;
  const auto horizontal = [](const char* Caption, const velt::TEntryRange& Range, double Step, double H::*Field) {
    return StoredField<H>(Caption, Range, Step, [Field](H& r, double v) { r.*Field = v; });
  };
  const auto geometry = [](const char* Caption, const velt::TEntryRange& Range, double G::*Field) {
    return StoredField<G>(Caption, Range, 0.01, [Field](G& g, double v) { g.*Field = v; });
  };
  // The default pile of 8 m stands out of the ground by less than its length.
  ExpectReaderBounds({
      StoredField<G>("Délka zivira", G::kDelkaRange, 0.01,
                     [](G& g, double v) {
                       g.DelkaZivira = v;
                       g.Vysazeni = 0;
                     }),
      geometry("Průměr zivira", G::kPrumerRange, &G::PrumerZivira),
      geometry("Průměr v patě", G::kPrumerRange, &G::PrumerVPate),
      geometry("Vysazení zivira", {0, 8, true, false}, &G::Vysazeni),
      geometry("Hloubka upr. terénu", G::kHzRange, &G::hz),
      horizontal("Deformace", H::kDeformaceRange, 0.01, &H::Deformace),
      horizontal("Pootočení", H::kPootoceniRange, 0.01, &H::Pootoceni),
      horizontal("Profil", H::kProfilRange, 0.01, &H::Profil),
      horizontal("Počet", H::kPocetRange, 1, &H::Pocet),
      StoredField<TPilota_SvislaUnos>("Jiný součinitel vlivu technologie k", TPilota_SvislaUnos::kKoefKRange, 0.01,
                                      [](TPilota_SvislaUnos& r, double v) { r.Koef_k = v; }),
      StoredField<TQL_MKP_Pilota_SvislaUnos>("Koef. zvětšení mezního plášť. tření vlivem technol.",
                                             TQL_MKP_Pilota_SvislaUnos::kKoefPlastTreniRange, 0.01,
                                             [](TQL_MKP_Pilota_SvislaUnos& r, double v) { r.KoefPlastTreni = v; }),
  });
}

// The records' choices, each one of those its frame offers, and what the analyses store: any number
// an analysis gives, refused by what the print or the display calls it.
TEST(PilotaReaderBounds, TheRecordsTakeTheirChoicesAndWhatTheAnalysesWrite) {
  using V = TPilota_SvislaUnos;
  using H = TPilota_VodorUnos;
  using K = TQL_MKP_Pilota_SvislaUnos;
  // One course table of the curve: a load increment over one node, a value there, the axis.
  const auto courses = [](const char* Caption, std::function<void(TPrubehyPoPiloteDorvik&, double)> Set) {
    return StoredField<K>(Caption, velt::kAnyQuantityRange, 0.01, [Set](K& r, double v) {
      TPrubehyPoPiloteDorvik& t = r.Prubehy[1];
      t.Zatizeni = {100};
      t.Uzly = {0};
      t.Hodnoty = {{1}};
      t.MaxOsa = 1;
      Set(t, v);
    });
  };
  ExpectReaderBounds({
      StoredField<V>("typ výpočtu", {V::kTeorieMS, V::kOprena}, 1, [](V& r, double v) { r.TypVypoctu = StoredWhole(v); }),
      StoredField<V>("technologie", {0, 6}, 1, [](V& r, double v) { r.TypBet = StoredWhole(v); }),
      StoredField<V>("betonáž zivira", {0, 2}, 1, [](V& r, double v) { r.BetonazZivira = StoredWhole(v); }),
      StoredField<V>("e", velt::kAnyQuantityRange, 0.01, [](V& r, double v) { r.e = v; }),
      StoredField<V>("f", velt::kAnyQuantityRange, 0.01, [](V& r, double v) { r.f = v; }),
      StoredField<H>("způsob zadání Kh", {H::kKhUzivatelske, H::kKhCSN}, 1,
                     [](H& r, double v) { r.TypVypoctu = StoredWhole(v); }),
      StoredField<H>("velikost popisu", velt::kLabelSizeRange, 1, [](H& r, double v) { r.VelikostPopisu = StoredWhole(v); }),
      StoredField<K>("zobrazení", {0, 2}, 1, [](K& r, double v) { r.Zobrazeni = StoredWhole(v); }),
      StoredField<K>("zatížení Q", velt::kAnyQuantityRange, 0.01, [](K& r, double v) { r.Zatizeni = v; }),
      StoredField<K>("V hloubce", velt::AtLeast(0), 0.01, [](K& r, double v) { r.HloubkaProSmyk = v; }),
      courses("zatížení F (průběhy po pilotě)", [](TPrubehyPoPiloteDorvik& t, double v) { t.Zatizeni = {v}; }),
      courses("uzel (průběhy po pilotě)", [](TPrubehyPoPiloteDorvik& t, double v) { t.Uzly = {v}; }),
      courses("hodnota (průběhy po pilotě)", [](TPrubehyPoPiloteDorvik& t, double v) { t.Hodnoty = {{v}}; }),
      courses("maximum osy (průběhy po pilotě)", [](TPrubehyPoPiloteDorvik& t, double v) { t.MaxOsa = v; }),
  });
}

// What the document holds to its neighbours: the cover of the bars to a quarter of the pile's
// diameter, the incompressible subsoil to the finished ground its entry starts from.
TEST(PilotaReaderBounds, TheDocumentHoldsAFieldToWhatItsNeighboursLeaveIt) {
  const auto cover = [](double Diameter) {
    return TReaderField{"Krytí", TPilota_VodorUnos::KrytiRange(Diameter), 0.01, [Diameter](double v) {
                          Pile p;
                          p.doc.GetGeometrie().PrumerZivira = Diameter;
                          p.AddHorizontal().Kryti = v;
                          return ReadBackAnswer(p.doc);
                        }};
  };
  const auto subsoil = [](double Ground) {
    return TReaderField{"Nestlačitelné podloží", {Ground, 1000}, 0.01, [Ground](double v) {
                          Pile p;
                          p.doc.GetGeometrie().hz = Ground;
                          p.stage().GetVoda().HloubkaNP = v;
                          return ReadBackAnswer(p.doc);
                        }};
  };
  // A pile of 0.04 m leaves its bars only the cover of 10 mm.
  ExpectReaderBounds({cover(0.6), cover(G::kPrumerRange.Min), subsoil(0.01), subsoil(3)});
}

}  // namespace
