// The analysis settings of a stage: defaults per analysis kind, the standard-settings test, the
// stream with the values older files get, the enumeration texts and the report block.

#include "Brenzo_DataVypocet.h"
#include "../model/ModelTestSupport.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using modeltest::Bytes;

// The tests compare titles, choice texts and report lines with Czech literals, so the Czech table
// is put in before each test and taken out after it. A new test that reads any text of the
// settings has to use this fixture too.
class DataVypocetTest : public ::testing::Test {
 protected:
  void SetUp() override { reporttest::InstallCzechTexts({{&DataVypocetTextBase, &DataVypocetCzechTexts()}}); }
  void TearDown() override { reporttest::RemoveCzechTexts(); }
};

// Turns a settings object into its stored bytes, so that two objects can be compared whole without
// listing their members. A member that is not stored would go unnoticed in such a comparison.
std::vector<std::uint8_t> Stored(const TBrenzoDataVypocet& D) {
  TMemoryStream s;
  WriteObject(s, &D, 0);
  return modeltest::StreamBytes(s);
}

TEST_F(DataVypocetTest, KindsDifferOnlyInRelaxationsInitialStepAndMaterialInterfaces) {
  // The constructor's argument is the analysis kind, 0 for stress and 1 for stability, and it
  // selects the set of defaults.
  const TBrenzoDataVypocet stress(0), stability(1);
  EXPECT_EQ(stress.MaxPocetRelaxaci, 2);
  EXPECT_EQ(stability.MaxPocetRelaxaci, 4);
  EXPECT_EQ(stress.PocatCasKrok, 0.25);
  EXPECT_EQ(stability.PocatCasKrok, 1.0);
  EXPECT_FALSE(stress.RespektovatMaterRozhr);
  EXPECT_TRUE(stability.RespektovatMaterRozhr);
  // With those three put alike, every stored byte agrees.
  TBrenzoDataVypocet alike(1);
  alike.MaxPocetRelaxaci = 2;
  alike.PocatCasKrok = 0.25;
  alike.RespektovatMaterRozhr = false;
  EXPECT_EQ(Stored(alike), Stored(stress));
  // The argument, not the object, says which defaults to compare with: the same kind 0 object is
  // standard against kind 0 and non-standard against kind 1, because the kind-dependent settings
  // differ.
  EXPECT_FALSE(stress.IsNonStandard(0));
  EXPECT_FALSE(stability.IsNonStandard(1));
  EXPECT_TRUE(stress.IsNonStandard(1));

  TBrenzoDataVypocet reset(0);
  // The energy tolerance is the same for both kinds. Spoiling it first shows that Reset restores
  // every stored setting and not just the three that depend on the kind; otherwise the 5 would
  // show up in the byte comparison.
  reset.ToleranceChybyEnergie = 5;
  reset.Reset(1);
  EXPECT_EQ(Stored(reset), Stored(stability));
  // Only kinds 0 and 1 exist here, and the next number is refused with an exception instead of
  // falling back to one of them.
  EXPECT_THROW(reset.Reset(2), EVeltException);
}

TEST_F(DataVypocetTest, NonStandardLooksAtTheComparedSettingsAtTheirShownPrecision) {
  struct Case {
    const char* What;
    std::function<void(TBrenzoDataVypocet&)> Change;
    bool NonStandard;
  };
  // The rows marked false change members that are no calculation choice of the comparison, such as
  // results of a run, or change one by too little to be seen: 0.01000001 still counts as 0.01,
  // while 0.02 is a change. The arc-length steps count even though a fresh object uses
  // Newton-Raphson, so settings of a method not in use still make the object non-standard.
  const Case cases[] = {
      {"print flag", [](TBrenzoDataVypocet& d) { d.Tisknout = false; }, false},
      {"run summary",
       [](TBrenzoDataVypocet& d) {
         d.KodVysledku = 16;
         d.DosazeneZatizeni = 0.4;
         d.RedukovanyUhelTreni = 20;
         d.PocetKrokuArcLength = 7;
       },
       false},
      {"geostatic choice", [](TBrenzoDataVypocet& d) { d.GeostatickaStandardni = false; }, false},
      {"reserved fields", [](TBrenzoDataVypocet& d) { d.Rezerva1 = d.Rezerva5 = 9; }, false},
      {"tolerance below its precision", [](TBrenzoDataVypocet& d) { d.ToleranceChybyPosunu = 0.01000001; }, false},
      {"shared value", [](TBrenzoDataVypocet& d) { d.SpolecnaHodnota = 1; }, true},
      {"tolerance", [](TBrenzoDataVypocet& d) { d.ToleranceChybyPosunu = 0.02; }, true},
      {"yield tolerance", [](TBrenzoDataVypocet& d) { d.ToleranceChybyNavratuNaPlochuPlast = 0.001; }, true},
      {"arc-length steps", [](TBrenzoDataVypocet& d) { d.ArcLengthMaxPocetVypoctKroku = 11; }, true},
      {"line search", [](TBrenzoDataVypocet& d) { d.LineSearch = false; }, true},
  };
  for (const Case& c : cases) {
    // A fresh object for each row keeps one row's change from deciding the answer of the next.
    TBrenzoDataVypocet d(0);
    c.Change(d);
    EXPECT_EQ(d.IsNonStandard(0), c.NonStandard) << c.What;
  }
}

// The stream of a settings object of the given version, field by field from the layout, every
// field written with a value unlike both its default and its old-file value.
Bytes OldSettings(std::int32_t Version) {
  Bytes b;
  // The object starts with its class name and version number; the version alone tells the reader
  // which of the blocks below follow.
  b.Object("TBrenzoDataVypocet").I32(Version);
  // This block is in every version, including 0. It opens with the 7 that comes back as Rezerva1
  // and ends with the 0.75 that comes back as PocatCasKrok.
  b.I32(7).U8(0).I32(3).I32(1).F64(0.5).I32(5).I32(11).I32(51).I32(2).I32(6).F64(0.75);
  // The blocks add up: a version 3 stream has the blocks of 1, 2 and 3 and ends after 0.98. Since
  // old files keep their layout, a new version can only append a further block at the end, and the
  // order and widths above it must stay.
  if (Version >= 1) b.U8(1).U8(1).U8(0).U8(0);
  if (Version >= 2) b.I32(8).I32(16).F64(0.6).F64(0.8);
  if (Version >= 3) b.F64(0.98);
  if (Version >= 4) b.I32(2).F64(0.02).F64(0.03).F64(0.005).U8(0).I32(0).F64(0.7).F64(0.2).F64(0.9).I32(4);
  if (Version >= 5) b.I32(1);
  if (Version >= 6) b.U8(1).I32(1).I32(2).F64(0.003).U8(1).I32(9).F64(0.1).U8(1).I32(3).I32(6).I32(12);
  if (Version >= 7) b.F64(21.5).F64(4.25);
  if (Version >= 8) b.I32(13);
  if (Version >= 9) b.U8(0);
  if (Version >= 10) b.U8(1);
  return b;
}

TEST_F(DataVypocetTest, ReadsEveryVersionAndGivesOlderFilesTheirOwnValues) {
  std::vector<std::uint8_t> written;
  // ReadBack also hands over the bytes of the object written again, which the next check compares
  // with the input. Version 10 is the one that is written today, so only here can the two be
  // equal.
  auto v10 = modeltest::ReadBack<TBrenzoDataVypocet>(OldSettings(10), &written);
  ASSERT_TRUE(v10);
  EXPECT_EQ(written, OldSettings(10).Data());
  // The byte comparison alone would pass if reading and writing both swapped two members of the
  // same type. These checks tie values of the layout to their members.
  EXPECT_EQ(v10->Rezerva1, 7);
  EXPECT_FALSE(v10->Tisknout);
  EXPECT_EQ(v10->MaxPocetRelaxaci, 6);
  EXPECT_EQ(v10->KodVysledku, 16);
  EXPECT_EQ(v10->ArcLengthMaxPocetVypoctKroku, 12);
  EXPECT_EQ(v10->RedukovanyUhelTreni, 4.25);
  EXPECT_EQ(v10->PocetKrokuArcLength, 13);
  EXPECT_FALSE(v10->GeostatickaStandardni);
  EXPECT_TRUE(v10->Rezerva6);

  // The stream ends with the least reduction factor, 0.98, which is therefore read. The yield
  // surface tolerance came with version 4, so it has to be filled in by the reader.
  auto v3 = modeltest::ReadBack<TBrenzoDataVypocet>(OldSettings(3));
  ASSERT_TRUE(v3);
  EXPECT_EQ(v3->MinRedukcniFaktor, 0.98);
  EXPECT_EQ(v3->ToleranceChybyNavratuNaPlochuPlast, 0.001);  // not today's 0.0001
  EXPECT_EQ(v3->UpdateStiffness, 1);
  EXPECT_EQ(v3->RedukceParametruZeminy, 2);

  // Here the yield surface tolerance is in the stream and the written 0.005 wins over the old-file
  // value. The version 6 block is missing, so the arc-length limits get the values for older
  // files.
  auto v5 = modeltest::ReadBack<TBrenzoDataVypocet>(OldSettings(5));
  ASSERT_TRUE(v5);
  EXPECT_EQ(v5->ToleranceChybyNavratuNaPlochuPlast, 0.005);
  EXPECT_EQ(v5->ArcLengthMaxPocetRelaxaci, 5);       // not today's 2
  EXPECT_EQ(v5->ArcLengthMaxPocetVypoctKroku, 100);  // not today's 10
  EXPECT_FALSE(v5->RespektovatMaterRozhr);
  EXPECT_EQ(v5->DelkaOblouku, 0.002);
  EXPECT_TRUE(v5->GeostatickaStandardni);

  // Only the common block is stored: 0.75 is read from it, and what later versions added is filled
  // in.
  auto v0 = modeltest::ReadBack<TBrenzoDataVypocet>(OldSettings(0));
  ASSERT_TRUE(v0);
  EXPECT_EQ(v0->PocatCasKrok, 0.75);
  EXPECT_FALSE(v0->JeDaridovuv);
  EXPECT_TRUE(v0->Rezerva3);
  EXPECT_EQ(v0->Rezerva5, 4);
  EXPECT_EQ(v0->DosazeneZatizeni, 1.0);
  EXPECT_EQ(v0->RedukcniFaktor, 0.9);

  // Version 11 is one past the newest known. Nothing follows the number, so the exception has to
  // come from the version check, before any member is read.
  Bytes newer;
  newer.Object("TBrenzoDataVypocet").I32(11);
  TMemoryStream in;
  modeltest::Fill(in, newer);
  EXPECT_THROW(ReadObject(in, 0), EVeltNovejsiVerzeDat);
}

// Each stored setting as the settings dialog's field takes it (by hand from the dialog: the four
// convergence tolerances and the initial step above 0 up to 100, a tolerance of 0 never being met;
// the reduction factors and the line search's tolerance and limits 0 to 100; the arc length 0 to
// 10, the load/displacement ratio 0 to 1; the relaxation factors 2 to 10, the relaxations 1 to 10,
// the optimal iterations, the least iterations and the arc-length steps 1 to 100, the maxima of
// iterations from 1; each choice one of its combo's), and what the last run wrote back a number:
// settings holding another are refused on reading, whichever method they are for.
TEST_F(DataVypocetTest, ASettingItsDialogWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  using S = TBrenzoDataVypocet;
  // The two lists differ at 0: a tolerance refuses it, while a factor takes it and refuses only
  // what lies below. Both end just past the upper bound of 100.
  const std::vector<double> tolerance = {nan, inf, 0, -0.01, 100.01}, factor = {nan, inf, -0.01, 100.01};
  // Each row gives a name for messages, the member, the values that must be read and those that
  // must be refused. The last three rows are results of a run: they have no dialog field, yet
  // infinities, NaN and magnitudes such as 1e300 are still refused.
  const std::vector<velt::test::TFieldValues<S>> rows = {
      {"displacement tolerance", &S::ToleranceChybyPosunu, {0.0001, 0.01, 100}, tolerance},
      {"force tolerance", &S::ToleranceChybyNevyrovSil, {0.0001, 0.01, 100}, tolerance},
      {"energy tolerance", &S::ToleranceChybyEnergie, {0.0001, 0.01, 100}, tolerance},
      {"yield surface tolerance", &S::ToleranceChybyNavratuNaPlochuPlast, {0.0001, 100}, tolerance},
      {"initial step", &S::PocatCasKrok, {0.001, 0.25, 100}, tolerance},
      {"reduction factor", &S::RedukcniFaktor, {0, 0.9, 100}, factor},
      {"least reduction factor", &S::MinRedukcniFaktor, {0, 0.99, 100}, factor},
      {"line search tolerance", &S::ToleranceChybyLineSearch, {0, 0.8, 100}, factor},
      {"line search minimum", &S::LineSearchLimitMin, {0, 0.1, 100}, factor},
      {"line search maximum", &S::LineSearchLimitMax, {0, 1, 100}, factor},
      {"arc length", &S::DelkaOblouku, {0, 0.002, 10}, {nan, inf, -0.002, 10.01}},
      {"load/displacement ratio", &S::ArcLengthPomerZatizPosun, {0, 0.5, 1}, {nan, inf, -0.5, 1.01}},
      {"reached load", &S::DosazeneZatizeni, {0, 0.75, 1}, {nan, inf, -inf, 1e300}},
      {"reduced cohesion", &S::RedukovanaSoudrznost, {0, 12.5}, {nan, inf, -1e300}},
      {"reduced friction", &S::RedukovanyUhelTreni, {0, 21.5}, {nan, -inf, 1e300}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);

  // The refused values lie outside the bounds, mostly by one: the relaxation factor takes 2 and 10
  // and refuses 1 and 11. The three maxima of iterations take 0x7FFFFFFF, the largest 32-bit
  // value, as they have no upper bound of their own.
  const struct {
    const char* Name;
    std::int32_t S::*Field;
    std::vector<std::int32_t> Taken, Refused;
  } counts[] = {
      {"method", &S::MetodaVypoctu, {0, 1}, {-1, 2}},
      {"stiffness update", &S::UpdateStiffness, {0, 2}, {-1, 3}},
      {"line search method", &S::MetodaLineSearch, {0, 1}, {-1, 2}},
      {"soil reduction", &S::RedukceParametruZeminy, {0, 2}, {-1, 3}},
      {"arc-length method", &S::ArcLengthMethod, {0, 1}, {-1, 2}},
      {"arc length mode", &S::ArcLengthDelkaOblouku, {0, 2}, {-1, 3}},
      {"relaxation factor", &S::RelaxacniFaktor, {2, 10}, {1, 11, -2}},
      {"arc-length relaxation factor", &S::ArcLengthRelaxacniFaktor, {2, 10}, {0, 11}},
      {"relaxations", &S::MaxPocetRelaxaci, {1, 10}, {0, 11, -1}},
      {"arc-length relaxations", &S::ArcLengthMaxPocetRelaxaci, {1, 10}, {0, 11}},
      {"least iterations", &S::MinIterTimeStep, {1, 100}, {0, 101, -1}},
      {"optimal iterations", &S::ArcLengthOptimPocetIteraci, {1, 100}, {0, 101}},
      {"arc-length steps", &S::ArcLengthMaxPocetVypoctKroku, {1, 100}, {0, 101}},
      {"iterations of a step", &S::MaxIterTimeStep, {1, 50, 0x7FFFFFFF}, {0, -1}},
      {"iterations of a plastic step", &S::MaxIterLocal, {1, 0x7FFFFFFF}, {0, -1}},
      {"line search iterations", &S::MaxPocetIterLineSearch, {1, 0x7FFFFFFF}, {0, -1}},
  };
  for (const auto& c : counts) {
    // Sets one member of an otherwise default object, writes it and tells whether it can be read
    // again. With all other members at their defaults, a refusal points to the member under test.
    const auto reads = [&](std::int32_t V) {
      S settings(0);
      settings.*c.Field = V;
      return velt::test::ReadsBack(velt::test::ObjectBytes(settings));
    };
    for (std::int32_t v : c.Taken) EXPECT_TRUE(reads(v)) << c.Name << " " << v;
    for (std::int32_t v : c.Refused) EXPECT_FALSE(reads(v)) << c.Name << " " << v;
  }
}

TEST_F(DataVypocetTest, EnumerationTextsAndTheirInternalErrors) {
  // The flag picks a second wording, and its effect depends on the text: here it shortens
  // "výpočtovém" to "výp.", for the arc-length method it only makes the first letter small.
  EXPECT_EQ(TBrenzoDataVypocet::ZmenaMaticeText(2, false), "po každém výpočtovém kroku");
  EXPECT_EQ(TBrenzoDataVypocet::ZmenaMaticeText(2, true), "po každém výp. kroku");
  EXPECT_EQ(TBrenzoDataVypocet::ArcLengthMetodaText(1, false), "Konzistentně linearizovaná");
  EXPECT_EQ(TBrenzoDataVypocet::ArcLengthMetodaText(1, true), "konzistentně linearizovaná");
  EXPECT_EQ(TBrenzoDataVypocet::DelkaObloukuText(1, true), "přiřadit z předchozí fáze");
  EXPECT_EQ(TBrenzoDataVypocet::RedukceZeminyText(2, true), "redukovat c, fi");
  struct Bad {
    std::function<std::string()> Call;
    const char* Error;
  };
  // The number identifies the place that raised the error, so the two wordings of one text have
  // different numbers: an arc length mode of 3 gives (8) without the flag and (15) with it.
  const Bad bad[] = {
      {[] { return TBrenzoDataVypocet::MetodaText(2, false); }, "(1)"},
      {[] { return TBrenzoDataVypocet::MetodaText(-1, true); }, "(9)"},
      {[] { return TBrenzoDataVypocet::LineSearchText(2, true); }, "(16)"},
      {[] { return TBrenzoDataVypocet::RedukceZeminyText(3, false); }, "(4)"},
      {[] { return TBrenzoDataVypocet::DelkaObloukuText(3, false); }, "(8)"},
      {[] { return TBrenzoDataVypocet::DelkaObloukuText(3, true); }, "(15)"},
  };
  for (const Bad& b : bad) {
    try {
      b.Call();
      // Reached only when the call returned normally. Without it, a text function that accepts a
      // bad value would pass unnoticed.
      ADD_FAILURE() << "no error for " << b.Error;
    } catch (const EVeltException& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("Brenzo_DataVypocet ") + b.Error), std::string::npos)
          << e.what();
    }
  }
}

// The kind is passed beside the settings and decides which relaxation lines are printed, so
// callers give the kind the object was made with.
std::string Report(const TBrenzoDataVypocet& D, std::int32_t Kind) {
  modeltest::TextReport doc;
  D.WriteReport(&doc, Kind);
  return doc.Text;
}

TEST_F(DataVypocetTest, ReportListsTheRelaxationLinesOfItsKindAndMethod) {
  const std::string stress = Report(TBrenzoDataVypocet(0), 0);
  EXPECT_NE(stress.find("Metoda výpočtu: Newton-Raphson\n"), std::string::npos) << stress;
  EXPECT_NE(stress.find("Změna matice tuhosti: po každé iteraci (Typ matice tuhosti: tečná)\n"), std::string::npos);
  EXPECT_NE(stress.find("Max. počet relaxací pro jeden výp. krok = 2\n"), std::string::npos);
  // The two spaces before the equals sign are part of the expected text.
  EXPECT_NE(stress.find("Min. počet iterací pro jeden výp. krok  = 1\n"), std::string::npos);
  // The lines on the reduction factor belong to the stability kind and must be missing from a
  // stress report.
  EXPECT_EQ(stress.find("redukčního faktoru"), std::string::npos);
  EXPECT_EQ(stress.find("Redukční faktor"), std::string::npos);
  EXPECT_NE(stress.find("Výpočet nerespektuje materiálová rozhraní\n"), std::string::npos);
  EXPECT_NE(stress.find("Způsob řešení Line search: neiterovat\n"), std::string::npos);

  const std::string stability = Report(TBrenzoDataVypocet(1), 1);
  EXPECT_NE(stability.find("Max. počet relaxací redukčního faktoru = 4\n"), std::string::npos) << stability;
  EXPECT_EQ(stability.find("relaxací pro jeden"), std::string::npos);
  EXPECT_EQ(stability.find("Min. počet iterací"), std::string::npos);
  EXPECT_NE(stability.find("Redukce parametrů zeminy: redukovat c, fi\n"), std::string::npos);

  TBrenzoDataVypocet arc(0);
  arc.MetodaVypoctu = TBrenzoDataVypocet::kArcLength;
  // Stiffness update 0 is reported as the elastic matrix, whereas the default of the first report
  // gives the tangent one.
  arc.UpdateStiffness = 0;
  arc.LineSearch = false;
  const std::string arcText = Report(arc, 0);
  EXPECT_NE(arcText.find("Nastavení Arc-length\n"), std::string::npos) << arcText;
  EXPECT_NE(arcText.find("(Typ matice tuhosti: elastická)"), std::string::npos);
  EXPECT_NE(arcText.find("Délka oblouku: určit z výp. kroku\n"), std::string::npos);
  EXPECT_NE(arcText.find("Maximální počet výp. kroků = 10\n"), std::string::npos);
  // With arc-length, neither kind's general relaxation line may appear.
  EXPECT_EQ(arcText.find("relaxací pro jeden"), std::string::npos);
  EXPECT_EQ(arcText.find("relaxací redukčního"), std::string::npos);
  EXPECT_NE(arcText.find("Ve výpočtu není použita Line search\n"), std::string::npos);

  TBrenzoDataVypocet(0).WriteReport(nullptr, 0);  // no document: nothing, no fault
  std::string title;
  TBrenzoDataVypocet d(0);
  EXPECT_EQ(d.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Nastavení výpočtu");
}

TEST_F(DataVypocetTest, NodeStatusRecordStreamsInItsLayout) {
  // Neighbouring numbers differ in value or sign, so that two swapped members would show in the
  // bytes.
  const TBrenzoNodeStatus r{1, 0, 1, 5, -1, 2.5, -3.5, 7, 8, 0, 1};
  TMemoryStream s;
  WriteNodeStatus(s, r);
  Bytes expected;
  // The stream begins with a 32-bit 0 that is no member of the record. The eleven members follow
  // in their declared order, flags as single bytes.
  expected.I32(0).U8(1).U8(0).U8(1).I32(5).I32(-1).F64(2.5).F64(-3.5).I32(7).I32(8).U8(0).U8(1);
  EXPECT_EQ(modeltest::StreamBytes(s), expected.Data());
  // Writing leaves the position behind the record, so it must go back to the start before reading.
  s.SetPosition(0);
  const TBrenzoNodeStatus back = ReadNodeStatus(s);
  EXPECT_EQ(back.Int2, -1);
  EXPECT_EQ(back.Double2, -3.5);
  // The last flag comes out right only if everything before it was read with the right widths.
  EXPECT_EQ(back.Flag5, 1);
}

}  // namespace
