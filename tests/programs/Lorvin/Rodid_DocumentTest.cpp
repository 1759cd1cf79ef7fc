// The excavation-settlement document: its check, drawing positions, report tree and streams.
#include "LorvinTestSupport.h"
#include "../../support/DamagedField.h"
#include "MemVystup.h"
#include "QLZ_NastaveniKresby.h"

#include <cmath>
#include <vector>

namespace {

using lorvintest::Contains;
using lorvintest::Document;

TEST(RodidGeometrie, NewDocumentReport) {
  lorvintest::CzechTexts texts;
  TRodidGeometrie g;
  auto out = velt::report::NewMemVystup();
  ASSERT_EQ(g.WriteVypis(out.Get(), 0), velt::com::S_OK);
  const std::vector<std::string> lines = tltest::Lines(out.Get());
  EXPECT_TRUE(Contains(lines, "Poloměr výrubu r :  1.50 m"));
  EXPECT_TRUE(Contains(lines, "Mocnost nadloží h :  2.00 m"));
  EXPECT_TRUE(Contains(lines, "Modul pružnosti E : 25.00 MPa"));
  EXPECT_TRUE(Contains(lines, "Poissonovo číslo ν :  0.30"));
  EXPECT_FALSE(Contains(lines, "Vzdálenost os"));
  g.JedenOtvor = false;
  auto two = velt::report::NewMemVystup();
  g.WriteVypis(two.Get(), 0);
  EXPECT_TRUE(Contains(tltest::Lines(two.Get()), "Vzdálenost os otvorů : 6.00 m"));
}

TEST(RodidBase, ClearDistanceOfTwoOpeningsAtMostFourRadii) {
  Document d;
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
  d.geometry().JedenOtvor = false;
  d.geometry().VzdalMeziVyruby = 6.0;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
  d.geometry().VzdalMeziVyruby = 6.01;
  d.doc.CheckData(text);
  EXPECT_EQ(text, RodidBaseCzechTexts()[33] + "\rOpravte zadání!");
  // With one opening the distance is not looked at.
  d.geometry().JedenOtvor = true;
  d.geometry().VzdalMeziVyruby = 100;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
}

TEST(RodidBase, CheckRefusesInputWithoutTrough) {
  struct Case {
    const char* name;
    std::vector<lorvintest::SoilSpec> layers;
    double r, h, E;
  } cases[] = {
      {"crown at the terrain", {{0, 20, 30}}, 1.5, 0.0, 25},
      {"no modulus", {{0, 20, 30}}, 1.5, 2.0, 0},
      {"no radius", {{0, 20, 30}}, 0.0, 2.0, 25},
  };
  for (const Case& c : cases) {
    Document d(c.layers);
    d.geometry().PolomerVyrubu = c.r;
    d.geometry().MocnostNadlozi = c.h;
    d.geometry().ModulPruz = c.E;
    std::string text;
    d.doc.CheckData(text);
    EXPECT_NE(text.find("Opravte zadání!"), std::string::npos) << c.name;
  }
}

TEST(RodidBase, DrawingPositions) {
  Document d;
  ASSERT_EQ(KonstantaRoztazeni, 10);
  EXPECT_NEAR(d.doc.GetWorldWidth(), 3.5, 1e-12);
  const TXYPt c = d.doc.GetOpeningCentre();
  EXPECT_NEAR(c.X, -3.25, 1e-12);
  EXPECT_NEAR(c.Y, 3.5, 1e-12);
  TXYRect rect{};
  d.doc.GetProfileRect(rect);
  EXPECT_NEAR(rect.X1, 1.75, 1e-12);
  EXPECT_NEAR(rect.X2, 3.5, 1e-12);
  EXPECT_NEAR(rect.Y1, 0.0, 1e-12);
  EXPECT_NEAR(rect.Y2, 6.0, 1e-12);
  const TXYPt last = d.doc.GetLastOpeningCentre();
  EXPECT_EQ(last.X, c.X);
  d.geometry().JedenOtvor = false;
  EXPECT_NEAR(d.doc.GetLastOpeningCentre().X, -3.25 - 6.0, 1e-12);
}

TEST(RodidBase, SoilReportSet) {
  Document d;
  ZeminaParamSet expected;
  for (int bit : {0, 1, 2, 3, 4, 7, 12}) expected.Include(bit);
  EXPECT_EQ(d.doc.GetZeminy().ParamSet.Bytes, expected.Bytes);
  EXPECT_EQ(d.doc.GetZeminy().ParamSet.Bytes[0] | d.doc.GetZeminy().ParamSet.Bytes[1] << 8, 4255);
}

TEST(RodidBase, AnalysisStreamLayout) {
  lorvintest::CzechTexts texts;
  TRodidVypocet a;
  const std::vector<std::uint8_t> bytes = lorvintest::Written(a);
  // After the class name and the root level: version 0, the reserved int32, then Kresba as a set
  // of one byte, 29 by default.
  const std::string name = "TRodidVypocet";
  const auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  std::vector<std::uint8_t> tail(at + static_cast<std::ptrdiff_t>(name.size()), bytes.end());
  // root level version int32, own version int32, reserved int32, set count int32, set byte
  ASSERT_GE(tail.size(), 17u);
  EXPECT_EQ(tail[12], 1);
  EXPECT_EQ(tail[16], 29);
}

TEST(RodidBase, DocumentRoundTripsByteForByte) {
  Document d({{0.0, 18.0, 30.0}, {1.0, 20.0, 25.0}});
  d.geometry().JedenOtvor = false;
  d.geometry().VzdalMeziVyruby = 2.5;
  TRodidVypocet& a = d.AddAnalysis();
  a.MetodaVypoctu = velt::rodid::kPeck;
  a.TypKotliny = velt::rodid::kAversin;
  a.PritizeniPovrchu = 15;
  a.Kresba = 0x13;
  TRodidVypocet& b = d.AddAnalysis();
  b.ZadatPosunVyrubu = true;
  b.PosunVyrubu = 4;
  d.stage().ComputeVypocet(1, nullptr, nullptr);
  d.stage().ComputeVypocet(2, nullptr, nullptr);
  ASSERT_EQ(a.Vysledky.size(), 4u);
  ASSERT_EQ(b.Vysledky.size(), 4u);
  d.stage().GetVypocty().Tisknout = false;
  const std::vector<std::uint8_t> bytes = lorvintest::Written(d.doc);
  std::unique_ptr<TRodidBase> back = lorvintest::ReadAs<TRodidBase>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(lorvintest::Written(*back), bytes);
  TRodidFaze& stage = *back->GetAktRodidFaze();
  ASSERT_EQ(stage.GetVypocty().GetCount(), 2);
  const TRodidVypocet& a2 = *stage.GetVypocty().GetVypocet(1);
  EXPECT_EQ(a2.Owner, &stage.GetVypocty());
  EXPECT_EQ(a2.Vysledky, a.Vysledky);
  EXPECT_EQ(a2.Kotlina->GetCount(), a.Kotlina->GetCount());
  EXPECT_EQ(a2.InflexniBod.X, a.InflexniBod.X);
  EXPECT_EQ(a2.Kresba, 0x13);
  EXPECT_FALSE(stage.GetVypocty().Tisknout);
  EXPECT_FALSE(back->GetGeometrie().JedenOtvor);
  EXPECT_EQ(back->GetGeometrie().VzdalMeziVyruby, 2.5);
}

TEST(RodidBase, ReportTreeAndOutputPreparation) {
  Document d;
  // No analyses: nothing is prepared and the list has no children.
  d.doc.PrepareOutput();
  std::int32_t count = -1;
  d.stage().GetVypocty().GetCount(&count);
  EXPECT_EQ(count, 0);
  d.doc.FinishOutputFazes();

  d.AddAnalysis();
  d.AddAnalysis().TypKotliny = velt::rodid::kAversin;
  d.doc.PrepareOutput();
  TRodidVypocetList& list = d.stage().GetVypocty();
  list.GetCount(&count);
  EXPECT_EQ(count, 2);
  for (std::int32_t k = 0; k < 2; ++k) {
    velt::com::IUnknown* child = nullptr;
    EXPECT_EQ(list.GetItem(k, &child), velt::com::S_OK);
    ASSERT_NE(child, nullptr);
    child->Release();
  }
  const std::vector<std::string> lines = tltest::Lines(list.GetVypocet(2)->Vystup.Get());
  EXPECT_TRUE(Contains(lines, "Výpočet poklesové kotliny č. 2 (Tunel)"));
  EXPECT_TRUE(Contains(lines, RodidBaseCzechTexts()[24]));  // Averšin heading
  d.doc.FinishOutputFazes();
  // The analyses keep their reports after the output.
  EXPECT_TRUE(list.GetVypocet(1)->Vystup);

  std::int32_t docCount = 0;
  d.doc.GetCount(&docCount);
  EXPECT_EQ(docCount, 2);
  std::int32_t stageCount = 0;
  d.stage().GetCount(&stageCount);
  EXPECT_EQ(stageCount, 3);
  velt::com::IUnknown* none = nullptr;
  EXPECT_NE(d.stage().GetItem(3, &none), velt::com::S_OK);
  std::string title;
  d.doc.GetTitle(&title);
  EXPECT_EQ(title, RodidBaseCzechTexts()[32]);
}

// A method, a trough shape or a label size the analysis does not know is refused where it is read;
// the analysis and its frame raised an internal error at it.
TEST(RodidBase, AnUnknownMethodTroughShapeOrLabelSizeIsAReadError) {
  using namespace velt::test;
  TRodidVypocet a;
  a.MetodaVypoctu = velt::rodid::kFazekas;
  a.TypKotliny = velt::rodid::kAversin;
  const std::size_t method = FieldOffset(a, a.MetodaVypoctu, velt::rodid::kPeck);
  const std::size_t shape = FieldOffset(a, a.TypKotliny, velt::rodid::kGauss);
  for (std::int32_t m : {0, 2}) EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(a), method, m))) << m;
  for (std::int32_t m : {3, -1, 0x7FFFFFFF}) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(a), method, m))) << m;
  EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(a), shape, 1)));
  for (std::int32_t s : {2, -1}) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(a), shape, s))) << s;
  a.VelikostPopisu = 5;
  const std::size_t size = FieldOffset(a, a.VelikostPopisu, 4);
  for (std::int32_t v : {3, 4, 5}) EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(a), size, v))) << v;
  for (std::int32_t v : {2, 6, 0, 0x759C0004}) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(a), size, v))) << v;
}

// The geometry as its entries take it: the radius from the least a length field shows above 0
// (0.01 m) up to 1000 m, the cover and the distance from it up to 45 m, the modulus from 0.01
// within 10^6 and Poisson's ratio within 0.01 to 0.49; a record holding another is refused where
// it is read.
TEST(RodidGeometrie, AValueItsEntryWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TRodidGeometrie>> rows = {
      {"r", &TRodidGeometrie::PolomerVyrubu, {0.01, 1000}, {nan, inf, 0, 0.001, 0.0099, -1, 2000}},
      {"hn", &TRodidGeometrie::MocnostNadlozi, {0.01, 45}, {nan, -inf, 0, 0.001, 45.01, 90}},
      {"d", &TRodidGeometrie::VzdalMeziVyruby, {0.01, 45}, {nan, inf, 0, 0.001, 45.01}},
      {"E", &TRodidGeometrie::ModulPruz, {0.01, 25000, 1e6}, {nan, inf, 0, -0.99, 1000000.001}},
      {"ny", &TRodidGeometrie::Ny, {0.01, 0.49}, {nan, inf, 0, 0.495, 1.49}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
}

// The computation's settings as their entries take them: the distortion from 1, the surcharge
// from 0 (both within 10^6), the inflexion point's coefficient 2.10 to 3.50, the face's
// displacement 0 to 1000 mm.
TEST(RodidVypocet, AValueItsEntryWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TRodidVypocet>> rows = {
      {"zkreslení", &TRodidVypocet::NasobekZkresleni, {1, 1000, 1e6}, {nan, inf, 0.5, -1, 1000001}},
      {"přitížení", &TRodidVypocet::PritizeniPovrchu, {0, 250, 1e6}, {nan, inf, -0.01, 1000000.01}},
      {"k", &TRodidVypocet::KoefVypoctuInflBodu, {2.1, 3.5}, {nan, inf, 2.09, 3.51, 7}},
      {"u0", &TRodidVypocet::PosunVyrubu, {0, 1000}, {nan, -inf, -0.01, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
}

}  // namespace
