/*
 * Checks the contact items and their list in three ways: by reading hand-built byte records, by
 * writing objects and reading them back, and by comparing report text. The fixture builders at the
 * top lay out a contact field by field in stream order, and the stream tests vary the version, the
 * model or one number in it. The report tests share a fixture class that installs the Czech texts
 * and supplies a document with one interface. Reading failures surface as exceptions, while the
 * list's report returns a status code, so the two are checked differently.
 */
#include "Brenzo_Kontakty.h"
#include "ModelTestSupport.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using modeltest::Bytes;
using modeltest::TestDocument;

namespace {

// The contact level of version 3 with every field set apart from its default.
Bytes ContactV3() {
  // The stream order is cumulative by version. The part up to the change byte is all that version
  // 0 has; version 1 adds the model, version 2 the reduction flag with three numbers, version 3
  // the last number. A new field therefore belongs at the end, under a new version number.
  Bytes b;
  b.DefaultLine("TBrenzo_Kontakt").I32(3).Set1(0x00).F64(5).F64(0.4).F64(12).F64(2000).F64(3000).U8(1);
  // Model 2 is kSawTooth. The reduction flag is 0 although both factors, 0.7 and 0.6, differ from
  // 1, so the flag has to be read for itself and cannot be derived from the factors.
  return b.I32(2).U8(0).F64(8).F64(0.7).F64(0.6).F64(15);
}

}  // namespace

TEST(KontaktStream, Version3RoundTripsAndOlderVersionsTakeReadingDefaults) {
  std::vector<std::uint8_t> written;
  auto k = modeltest::ReadBack<TBrenzo_Kontakt>(ContactV3(), &written);
  ASSERT_TRUE(k);
  // Comparing the rewritten bytes with the source covers the fields that have no expectation of
  // their own below, and a change in their order.
  EXPECT_EQ(written, ContactV3().Data());
  EXPECT_EQ(k->PriznakyKontaktu, 0);
  EXPECT_EQ(k->Soudrznost, 5);
  EXPECT_EQ(k->Kn, 3000);
  EXPECT_TRUE(k->Zmena);
  EXPECT_EQ(k->Model, TBrenzo_Kontakt::kSawTooth);
  EXPECT_FALSE(k->Redukce);
  EXPECT_EQ(k->RedukceTreni, 0.6);
  EXPECT_EQ(k->Drsnost, 15);

  // Version 0: Mohr-Coulomb, and c and mu of its own (no reductions), unlike a new contact.
  Bytes v0;
  // The record ends with the change byte, so the values from the model on can come only from the
  // defaults of reading. The constructor's defaults differ: there the reductions are switched on.
  v0.DefaultLine("TBrenzo_Kontakt").I32(0).Set1(0).F64(5).F64(0.4).F64(12).F64(2000).F64(3000).U8(0);
  auto old = modeltest::ReadBack<TBrenzo_Kontakt>(v0);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->Model, TBrenzo_Kontakt::kMohrCoulomb);
  EXPECT_FALSE(old->Redukce);
  EXPECT_EQ(old->Dilatance, 0);
  EXPECT_EQ(old->RedukceC, 1.0);
  EXPECT_EQ(old->RedukceTreni, 1.0);
  EXPECT_EQ(old->Drsnost, 0);

  // Version 1 closes with the model. The stored 0 comes back as kElasticky, so the Mohr-Coulomb
  // fallback of version 0 must not apply here, while the reductions still take their reading
  // default.
  Bytes v1;
  v1.DefaultLine("TBrenzo_Kontakt").I32(1).Set1(0).F64(5).F64(0.4).F64(12).F64(2000).F64(3000).U8(0).I32(0);
  auto v1k = modeltest::ReadBack<TBrenzo_Kontakt>(v1);
  ASSERT_TRUE(v1k);
  EXPECT_EQ(v1k->Model, TBrenzo_Kontakt::kElasticky);
  EXPECT_FALSE(v1k->Redukce);

  // A newer version and a cut-off stream are refused.
  Bytes newer;
  newer.DefaultLine("TBrenzo_Kontakt").I32(4);
  TMemoryStream in;
  modeltest::Fill(in, newer);
  EXPECT_ANY_THROW(ReadObject(in, 0));
  // The fixture has a name so that the bytes full refers to stay alive until they are copied into
  // the stream.
  const Bytes fixture = ContactV3();
  const auto& full = fixture.Data();
  TMemoryStream cut;
  // Three bytes less cuts into the last eight-byte number, so the fields before it are complete
  // and the failure has to come from the very end of the record.
  cut.WriteBuffer(full.data(), static_cast<std::int64_t>(full.size() - 3));
  // Writing left the position at the end; without the rewind the read would fail for want of data
  // and prove nothing about the cut.
  cut.SetPosition(0);
  EXPECT_ANY_THROW(ReadObject(cut, 0));
}

namespace {

// A contact of the given version with the given stored model, alone and in a contact list.
Bytes ContactWithModel(std::int32_t Version, std::int32_t Model) {
  Bytes b;
  b.DefaultLine("TBrenzo_Kontakt").I32(Version).Set1(0).F64(5).F64(0.4).F64(12).F64(2000).F64(3000).U8(0);
  // In version 1 this is the last field of the record; from version 2 on others follow it. Both
  // places have to be checked, since a bad value at the end disturbs no later field.
  b.I32(Model);
  // These values lie within the ranges tested further down, so the model is the one thing in the
  // record that can be refused.
  if (Version >= 2) b.U8(1).F64(0).F64(1).F64(1);
  if (Version >= 3) b.F64(0);
  return b;
}

// Wraps one contact in a list record. The same integers before and after the item are written out
// again in NewContactDefaultsAndNames around a plain line, so a change of the list's layout has to
// be made in both places.
Bytes ListOf(const Bytes& Contact) {
  Bytes b;
  b.Object("TBrenzo_KontaktList").I32(0).I32(1).I32(1).Append(Contact);
  return b.I32(0).I32(0).I32(0).U8(1).I32(0).I32(0).U8(1);
}

}  // namespace

// A stored model outside the three is a read error of the contact and of the list that holds it,
// whether it stands among the other fields or closes a version-1 record.
TEST(KontaktStream, ModelOutsideTheThreeIsAReadError) {
  // The same records with a model of the three read whole.
  for (const std::int32_t version : {1, 2, 3}) {
    SCOPED_TRACE(version);
    EXPECT_TRUE(modeltest::ReadBack<TBrenzo_Kontakt>(ContactWithModel(version, TBrenzo_Kontakt::kSawTooth)));
    auto list = modeltest::ReadBack<TBrenzo_KontaktList>(ListOf(ContactWithModel(version, TBrenzo_Kontakt::kElasticky)));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetItem(0)->Model, TBrenzo_Kontakt::kElasticky);
  }
  struct Case {
    std::int32_t version, model;
  };
  // The cases are one above the highest model, one below the lowest, a bad value closing a version
  // 1 record, and the smallest 32-bit integer.
  for (const Case c : {Case{3, 3}, Case{3, -1}, Case{1, 7}, Case{2, std::numeric_limits<std::int32_t>::min()}}) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << ", model " << c.model);
    // Each record is read bare and inside a list, so the list has to let its item's error through.
    for (const Bytes& fixture : {ContactWithModel(c.version, c.model), ListOf(ContactWithModel(c.version, c.model))}) {
      TMemoryStream in;
      modeltest::Fill(in, fixture);
      // The exact type matters here: another exception, such as one thrown later when the model is
      // used, would not pass.
      EXPECT_THROW(ReadObject(in, 0), EReadError);
    }
  }
}

// Each number of a contact as the contact frame's field takes it (by hand from the frame: c 0 to
// 10000 kPa, mu 0 to 2, psi 0 to 45°, the asperity angle 0 to 90°, ks and kn 100 to 10^6 kN/m3,
// the reductions 0 to 1), and the tensile strength, which passes through without a field, from 0
// up to 10^99: a contact holding another is refused on reading, whichever model it has.
TEST(KontaktStream, AValueItsFrameWouldRefuseIsAReadError) {
  // NaN is listed in each row because comparisons with it are false: a check written as
  // below-minimum or above-maximum would let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // A row holds a label, the field, the values that must read and those that must not. Both ends
  // of a range are among the accepted ones, so the limits are inclusive: kn takes 100 and 10^6 but
  // not 99.99 or 1.0001·10^6.
  const std::vector<velt::test::TFieldValues<TBrenzo_Kontakt>> rows = {
      {"c", &TBrenzo_Kontakt::Soudrznost, {0, 25, 10000}, {nan, inf, -0.01, 10000.5, 1e300}},
      {"mu", &TBrenzo_Kontakt::KoefTreni, {0, 0.58, 2}, {nan, -inf, -0.58, 2.01}},
      {"Rt", &TBrenzo_Kontakt::PevnostTah, {0, 50, 1e99}, {nan, inf, -1, 1e300}},
      {"ks", &TBrenzo_Kontakt::Ks, {100, 10000, 1e6}, {nan, inf, 0, 99.99, -10000, 1.0001e6}},
      {"kn", &TBrenzo_Kontakt::Kn, {100, 10000, 1e6}, {nan, inf, 0, 99.99, -10000, 1.0001e6}},
      {"psi", &TBrenzo_Kontakt::Dilatance, {0, 10, 45}, {nan, inf, -1, 45.01}},
      {"d_c", &TBrenzo_Kontakt::RedukceC, {0, 0.5, 1}, {nan, inf, -0.5, 1.01}},
      {"d_mu", &TBrenzo_Kontakt::RedukceTreni, {0, 0.5, 1}, {nan, inf, -0.5, 1.01}},
      {"alfa", &TBrenzo_Kontakt::Drsnost, {0, 15, 90}, {nan, inf, -15, 90.01}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  // An elastic contact keeps its strength for a later change of model: the same holds for it.
  velt::test::ExpectOnlyTakenValuesRead<TBrenzo_Kontakt>(
      {{"c of an elastic contact", &TBrenzo_Kontakt::Soudrznost, {0, 10000}, {nan, -1}}},
      [](TBrenzo_Kontakt& K) { K.Model = TBrenzo_Kontakt::kElasticky; });
}

// Pins the constructor's values, which are separate from the defaults of reading: a new contact
// has its reductions on with both factors 1, an old record reads with them off.
TEST(Kontakt, NewContactDefaultsAndNames) {
  TestDocument doc;
  TBrenzo_Kontakt k(&doc);
  EXPECT_EQ(k.Model, TBrenzo_Kontakt::kMohrCoulomb);
  EXPECT_TRUE(k.Redukce);
  EXPECT_EQ(k.RedukceC, 1.0);
  EXPECT_EQ(k.RedukceTreni, 1.0);
  // The default friction coefficient is the tangent of 30°, about 0.577.
  EXPECT_NEAR(k.KoefTreni, std::tan(30.0 * 3.14159265358979323846 / 180), 1e-15);
  EXPECT_EQ(k.Ks, 10000.0);
  EXPECT_EQ(k.Kn, 10000.0);
  EXPECT_EQ(k.Index2, 2);  // the line's own defaults ran too
  EXPECT_EQ(TBrenzo_Kontakt::ModelName(0), "Elastický");
  EXPECT_EQ(TBrenzo_Kontakt::ModelName(2), "SawTooth");
  EXPECT_ANY_THROW(TBrenzo_Kontakt::ModelName(3));

  // The list's own level and a list that holds something else than contacts.
  TBrenzo_KontaktList list;
  // The test does not delete the contact itself; the pointer is left to the list.
  list.Add(new TBrenzo_Kontakt(&doc));
  list.Tisk = false;
  list.Rezerva = 7;
  TMemoryStream s;
  WriteObject(s, &list, 0);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TBrenzo_KontaktList>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetCount(), 1);
  EXPECT_FALSE(back->Tisk);
  EXPECT_EQ(back->Rezerva, 7);
  // Writing the copy again and comparing the bytes also covers what the three expectations above
  // do not name.
  TMemoryStream again;
  WriteObject(again, back.get(), 0);
  EXPECT_EQ(modeltest::StreamBytes(again), modeltest::StreamBytes(s));
  // A contact list that holds a plain line is refused.
  Bytes fixture;
  fixture.Object("TBrenzo_KontaktList").I32(0).I32(1).I32(1);
  // The list record matches that of ListOf except for the class of its item, so the class is what
  // gets refused.
  fixture.DefaultLine("TBrenzo_LinieBase");
  fixture.I32(0).I32(0).I32(0).U8(1).I32(0).I32(0).U8(1);
  TMemoryStream in;
  modeltest::Fill(in, fixture);
  EXPECT_ANY_THROW(ReadObject(in, 0));
}

// The reports take their wording from two text tables, the contacts' and the base line's, so both
// are installed. The document is a member and thus outlives the contacts that the tests create
// with a pointer to it.
class KontaktReports : public ::testing::Test {
 protected:
  void SetUp() override {
    modeltest::InstallCzechTexts({{&KontaktyTextBase, &KontaktyCzechTexts()},
                                  {&LinieBaseTextBase, &LinieBaseCzechTexts()}});
    doc.AddInterface({{0, 0}, {10, 0}});
  }
  // Runs after a failed test too, so the installed texts do not carry over into the next one.
  void TearDown() override { modeltest::RemoveCzechTexts(); }
  TestDocument doc;
};

// One contact passes through the models in turn, keeping its fields. ks and kn are set once and
// appear in each block, while the other lines depend on the model and on Redukce.
TEST_F(KontaktReports, ParameterBlocksOfTheThreeModels) {
  TBrenzo_Kontakt k(&doc);
  k.Model = TBrenzo_Kontakt::kElasticky;
  k.Ks = 1500;
  k.Kn = 2500;
  modeltest::TextReport elastic;
  k.WriteParameters(&elastic);
  EXPECT_EQ(elastic.Text,
            "Typ kontaktu: Elastický\n"
            "Smyková tuhost     ks =  1500.00 kN/m3\n"
            "Normálová tuhost   kn =  2500.00 kN/m3\n");

  // Redukce is still on from the constructor, so the factors 0.50 and 0.75 are printed in place of
  // c and mu.
  k.Model = TBrenzo_Kontakt::kMohrCoulomb;
  k.RedukceC = 0.5;
  k.RedukceTreni = 0.75;
  k.Dilatance = 5;
  modeltest::TextReport reduced;
  k.WriteParameters(&reduced);
  EXPECT_EQ(reduced.Text,
            "Typ kontaktu: Mohr-Coulomb\n"
            "Redukce c       delta_c  = 0.50\n"
            "Redukce tření            = 0.75\n"
            "Úhel dilatence       psi = 5.00 °\n"
            "Smyková tuhost       ks  =  1500.00 kN/m3\n"
            "Normálová tuhost     kn  =  2500.00 kN/m3\n");

  // With the reductions off, c and mu themselves are printed. Dilatance still holds 5, but this
  // model shows the roughness angle instead.
  k.Model = TBrenzo_Kontakt::kSawTooth;
  k.Redukce = false;
  k.Soudrznost = 4;
  k.KoefTreni = 0.3;
  k.Drsnost = 12;
  modeltest::TextReport own;
  k.WriteParameters(&own);
  EXPECT_EQ(own.Text,
            "Typ kontaktu: SawTooth\n"
            "Soudržnost           c   = 4.00 kPa\n"
            "Koeficient tření         =  0.30\n"
            "Úhel drsnosti       alfa = 12.00 °\n"
            "Smyková tuhost       ks  =  1500.00 kN/m3\n"
            "Normálová tuhost     kn  =  2500.00 kN/m3\n");

  k.Model = 3;
  modeltest::TextReport failed;
  EXPECT_ANY_THROW(k.WriteParameters(&failed));
}

// The report numbers the contacts in the order they were added, so the rows below are elastic, own
// and saw.
TEST_F(KontaktReports, ListInBothModes) {
  TBrenzo_KontaktList list;
  modeltest::TextReport nothing;
  // An empty list is a success and writes no heading.
  EXPECT_EQ(list.WriteVypis(&nothing, 0), velt::com::S_OK);
  EXPECT_EQ(nothing.Text, "");

  auto* elastic = new TBrenzo_Kontakt(&doc);
  elastic->TopologickyTyp = 3;
  elastic->Model = TBrenzo_Kontakt::kElasticky;
  elastic->Aktivni = true;
  auto* own = new TBrenzo_Kontakt(&doc);
  own->TopologickyTyp = 3;
  own->Redukce = false;
  own->Soudrznost = 4;
  own->KoefTreni = 0.3;
  own->Dilatance = 2;
  own->Zmena = true;
  // Redukce stays on here, so the row shows ANO with the factors 1.00 and 1.00, and the roughness
  // 10 appears in the psi column.
  auto* saw = new TBrenzo_Kontakt(&doc);
  saw->TopologickyTyp = 3;
  saw->Model = TBrenzo_Kontakt::kSawTooth;
  saw->Drsnost = 10;
  list.Add(elastic);
  list.Add(own);
  list.Add(saw);
  const std::string legend =
      "\nLegenda:\n c    - soudržnost\n d_c  - redukce soudržnosti\n mu   - koeficient tření\n"
      " d_mu - redukce koeficientu tření\n\n";

  modeltest::TextReport plain;
  EXPECT_EQ(list.WriteVypis(&plain, 0), velt::com::S_OK);
  EXPECT_TRUE(plain.Text.starts_with("Geometrie kontaktů\ncolumns: 12345>")) << plain.Text;
  EXPECT_NE(plain.Text.find("blue: kont.|linie |"), std::string::npos);
  std::size_t at = plain.Text.find("Parametry kontaktů\n");
  // Must stop the test when the heading is absent, because substr with npos as its start throws.
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(plain.Text.substr(at),
            "Parametry kontaktů\n"
            "columns: 12345>|1234<|12345<|1234567890<|1234<|123456789>|123456789>|1234567890>|1234567890>|"
            "1234567890>\n"
            "blue: Číslo|Akt.|Změna| Model|Red.|c,(d_c) |mu,(d_mu)|psi   |ks    |kn    \n"
            "blue: kont.|| par.|kontaktu|par.|[kPa],[-]|[-],[-]|[°]   |[kN/m3] |[kN/m3] \n"
            "---\n"
            "black: 1 | ANO| NE|Elastický|||||10000.00|10000.00\n"
            "black: 2 | NE| ANO|Mohr-Coul.| NE|4.00  |0.30  |2.00  |10000.00|10000.00\n"
            "black: 3 | NE| NE|SawTooth|ANO|1.00  |1.00  |10.00  |10000.00|10000.00\n"
            "[end of table]\n" + legend);

  // In this mode the columns for activity and change drop out, leaving eight of ten; the
  // parameters and the legend stay the same.
  list.ZobrazitTopologii = true;
  modeltest::TextReport topo;
  EXPECT_EQ(list.WriteVypis(&topo, 0), velt::com::S_OK);
  EXPECT_TRUE(topo.Text.starts_with("Topologie kontaktů\n"));
  at = topo.Text.find("Parametry kontaktů\n");
  EXPECT_EQ(topo.Text.substr(at),
            "Parametry kontaktů\n"
            "columns: 12345>|1234567890<|1234<|1234567890>|1234567890>|1234567890>|1234567890>|1234567890>\n"
            "blue: Číslo| Model|Red.|c,(d_c) |mu,(d_mu)|psi   |ks    |kn    \n"
            "blue: kont.|kontaktu|par.|[kPa],[-]|[-],[-]|[°]   |[kN/m3] |[kN/m3] \n"
            "---\n"
            "black: 1 |Elastický|||||10000.00|10000.00\n"
            "black: 2 |Mohr-Coul.| NE|4.00  |0.30  |2.00  |10000.00|10000.00\n"
            "black: 3 |SawTooth|ANO|1.00  |1.00  |10.00  |10000.00|10000.00\n"
            "[end of table]\n" + legend);

  // The same kind of error that makes WriteParameters throw comes out of WriteVypis as a returned
  // code.
  saw->Model = 7;
  modeltest::TextReport failed;
  EXPECT_NE(list.WriteVypis(&failed, 0), velt::com::S_OK);
}
