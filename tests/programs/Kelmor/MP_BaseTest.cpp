// The micropile document: the new document, its points, its stored form (byte-exact round trip,
// the older 10-byte reals, damaged files), the input check, the analysis driver with its report
// tree, and the section case computed into its report.
#include "MP_Base.h"

#include "ByteFixture.h"
#include "../../support/DamagedField.h"
#include "FClasses.h"
#include "KVSysUtils.h"
#include "KelmorTestSupport.h"
#include "QLZ_NastaveniKresby.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kelmortest::Document;
namespace mat = velt::materials;

std::vector<std::uint8_t> Written(const TVeltObject& object) {
  TMemoryStream out;
  WriteObject(out, &object, 0);
  return Contents(out);
}

std::unique_ptr<TVeltObject> ReadBack(const std::vector<std::uint8_t>& bytes) {
  TMemoryStream in;
  in.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  in.Seek(0, TSeekOrigin::soBeginning);
  auto object = ReadObject(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return object;
}

std::int32_t CatalogueNumber(velt::com::IUnknown* Material) {
  std::int32_t number = 0;
  if (auto base = kelmortest::As<mat::IMaterialBase>(Material)) base->GetNumber(&number);
  return number;
}

TEST(TMPBase, NewDocumentHasTheDefaults) {
  kelmortest::CzechTexts texts;
  struct TCountry {
    std::int32_t Code, Concrete, Steel;
    double Rsd;
  } countries[] = {{2852, 303, 101, 210}, {21056, 354, 107, 235}, {1, 354, 107, 235}};
  const std::int32_t country = velt::GetAppCountry();
  for (const TCountry& c : countries) {
    velt::SetAppCountry(c.Code);
    TMPBase doc;
    EXPECT_FALSE(doc.GetModified());
    EXPECT_EQ(doc.GetProgramKind(), 21);
    EXPECT_EQ(doc.GetHloubkaZalozeni(), 0.0);
    ASSERT_EQ(doc.GetFazeList().GetCount(), 1);
    TMPFaze& stage = *doc.GetAktMPFaze();
    EXPECT_TRUE(doc.Tisknout);
    EXPECT_TRUE(stage.Tisknout);
    EXPECT_EQ(stage.GetPrurezy().GetCount(), 0);
    EXPECT_EQ(stage.GetKoreny().GetCount(), 0);
    EXPECT_EQ(stage.GetPritizeni().Druhy, 0xB87E);
    const TMPGeometrie& g = doc.GetGeometrie();
    EXPECT_EQ(g.Lp, 5.0);
    EXPECT_EQ(g.Lk, 1.0);
    EXPECT_EQ(g.Dk, 0.2);
    EXPECT_EQ(g.Alfa, 20.0);
    EXPECT_EQ(g.X, 1.0);
    EXPECT_FALSE(g.Trubka);
    EXPECT_EQ(doc.GetZatizeni().N, 100.0);
    EXPECT_EQ(doc.GetZatizeni().M, 0.0);
    EXPECT_EQ(CatalogueNumber(doc.GetMPMaterial().Beton.Get()), c.Concrete) << c.Code;
    EXPECT_EQ(CatalogueNumber(doc.GetMPMaterial().Ocel.Get()), c.Steel) << c.Code;
    // The tube steel answers its design strength.
    double rsd = 0;
    auto steel = kelmortest::As<mat::IOcel>(doc.GetMPMaterial().Ocel.Get());
    ASSERT_TRUE(steel);
    steel->GetDesignStrength(&rsd);
    EXPECT_EQ(rsd, c.Rsd);
  }
  velt::SetAppCountry(country);
}

TEST(TMPGeometrie, PointsFollowTheLengthsAndTheInclination) {
  TMPGeometrie g;
  struct TCase {
    double Lp, Lk, Dk, X;
  } cases[] = {{5, 1, 0.2, 1}, {12, 3, 0.3, 0.5}, {2, 0.5, 0.125, 0}};
  for (const TCase& c : cases) {
    g.Lp = c.Lp, g.Lk = c.Lk, g.Dk = c.Dk, g.X = c.X, g.Alfa = 0;
    g.UpdatePoints();
    const auto& p = g.Body;
    auto at = [](const TXYPt& P, double X, double Y) { return std::fabs(P.X - X) < 1e-12 && std::fabs(P.Y - Y) < 1e-12; };
    EXPECT_TRUE(at(p[TMPGeometrie::bH], 0, -c.X));
    EXPECT_TRUE(at(p[TMPGeometrie::bA], 0, c.Lp - c.X));
    EXPECT_TRUE(at(p[TMPGeometrie::bB], 0, c.Lp - c.X + c.Lk));
    EXPECT_TRUE(at(p[TMPGeometrie::bC1], -c.Dk / 2, c.Lp - c.X));
    EXPECT_TRUE(at(p[TMPGeometrie::bC3], c.Dk / 2, c.Lp - c.X));
    EXPECT_TRUE(at(p[TMPGeometrie::bC2], -c.Dk / 2, c.Lp - c.X + c.Lk));
    EXPECT_TRUE(at(p[TMPGeometrie::bC4], c.Dk / 2, c.Lp - c.X + c.Lk));
  }
  // Inclined, the root's top lies lp along the axis turned by alfa from the vertical: at the
  // depth cos(alfa) lp - x that the root analysis takes.
  g.Lp = 5, g.Lk = 1, g.Dk = 0.2, g.X = 1, g.Alfa = 20;
  g.UpdatePoints();
  const double a = 20 * std::numbers::pi / 180;
  EXPECT_NEAR(g.Body[TMPGeometrie::bA].X, 5 * std::sin(a), 1e-12);
  EXPECT_NEAR(g.Body[TMPGeometrie::bA].Y, 5 * std::cos(a) - 1, 1e-12);
  EXPECT_NEAR(g.Body[TMPGeometrie::bB].Y, 6 * std::cos(a) - 1, 1e-12);
  // C2 and C4 lie dk / 2 across the axis from B.
  const TXYPt& b = g.Body[TMPGeometrie::bB];
  EXPECT_NEAR(std::hypot(g.Body[TMPGeometrie::bC2].X - b.X, g.Body[TMPGeometrie::bC2].Y - b.Y), 0.1, 1e-12);
  EXPECT_NEAR(std::hypot(g.Body[TMPGeometrie::bC4].X - b.X, g.Body[TMPGeometrie::bC4].Y - b.Y), 0.1, 1e-12);
  // A head on the root's top leaves the points as they were.
  const auto before = g.Body;
  g.Lp = 0;
  g.UpdatePoints();
  EXPECT_EQ(std::memcmp(before.data(), g.Body.data(), sizeof before), 0);
}

TEST(TMPBase, DocumentWithTubeAndCasesReopensToTheSameBytes) {
  Document f;
  f.doc.GetGeometrie().Alfa = 12.5;
  f.doc.GetGeometrie().UpdatePoints();
  f.doc.GetZatizeni().N = 250;
  f.doc.GetZatizeni().M = -7.5;
  TMPVypPrurez& p = f.AddPrurez();
  p.k = 37.5;
  p.KloubKloub = false;
  f.AddPrurez();
  TMPVypKoren& k = f.AddKoren(mkLizzi);
  k.Parametr1 = 180;
  f.AddKoren(mkLittlejohn).Parametr2 = 300;
  f.stage().VypocetPrurez(1, nullptr, nullptr);
  f.doc.GetAktMPFaze()->GetPrurezy().Tisknout = false;

  const std::vector<std::uint8_t> bytes = Written(f.doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TMPBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(Written(*read), bytes);
  TMPFaze& stage = *read->GetAktMPFaze();
  ASSERT_EQ(stage.GetPrurezy().GetCount(), 2);
  ASSERT_EQ(stage.GetKoreny().GetCount(), 2);
  EXPECT_EQ(stage.GetPrurezy().GetPrurez(1)->k, 37.5);
  EXPECT_FALSE(stage.GetPrurezy().GetPrurez(1)->KloubKloub);
  EXPECT_NEAR(stage.GetPrurezy().GetPrurez(1)->Ncr, p.Ncr, 0);
  EXPECT_EQ(stage.GetKoreny().GetKoren(1)->Metoda, mkLizzi);
  EXPECT_EQ(stage.GetKoreny().GetKoren(2)->Parametr2, 300);
  EXPECT_FALSE(stage.GetPrurezy().Tisknout);
  ASSERT_TRUE(read->GetGeometrie().Trubka);
  double D = 0;
  read->GetGeometrie().Trubka->GetDiameter(&D);
  EXPECT_EQ(D, 108);
  EXPECT_EQ(read->GetZatizeni().M, -7.5);
}

// The 10-byte extended form of a double (64-bit significand with its integer bit).
Bytes& Extended(Bytes& B, double V) {
  std::uint8_t e[10] = {};
  if (V != 0) {
    int exp = 0;
    const double f = std::frexp(std::fabs(V), &exp);
    const std::uint64_t mantissa = static_cast<std::uint64_t>(std::ldexp(f, 64));
    std::memcpy(e, &mantissa, 8);
    const std::uint16_t top = static_cast<std::uint16_t>((exp - 1 + 16383) | (V < 0 ? 0x8000 : 0));
    std::memcpy(e + 8, &top, 2);
  }
  return B.raw(e, 10);
}

TEST(TMPGeometrie, OlderTenByteRealsGiveTheSamePoints) {
  TMPGeometrie g;
  g.Alfa = 15;
  g.Lp = 7.25;
  g.UpdatePoints();
  // The layout by hand: class name, the object's version, the record's version, int32, print
  // flag, five doubles, seven points, the null class id of a missing tube.
  auto layout = [&](bool Old) {
    Bytes b;
    b.str("TMPGeometrie").i32(0).i32(0).i32(0).u8(1);
    for (double v : {g.Lp, g.Lk, g.Dk, g.Alfa, g.X}) b.f64(v);
    for (const TXYPt& p : g.Body) {
      if (Old) {
        Extended(b, p.X);
        Extended(b, p.Y);
      } else {
        b.f64(p.X).f64(p.Y);
      }
    }
    for (int i = 0; i < 16; ++i) b.u8(0);
    return b;
  };
  EXPECT_EQ(Written(g), layout(false).data);
  TMemoryStream in;
  Fill(in, layout(true));
  RealsAreDoubles = false;
  std::unique_ptr<TVeltObject> read;
  try {
    read = ReadObject(in, 0);
  } catch (...) {
    RealsAreDoubles = true;
    throw;
  }
  RealsAreDoubles = true;
  auto* old = dynamic_cast<TMPGeometrie*>(read.get());
  ASSERT_TRUE(old);
  for (std::size_t i = 0; i < g.Body.size(); ++i) {
    EXPECT_EQ(old->Body[i].X, g.Body[i].X) << i;
    EXPECT_EQ(old->Body[i].Y, g.Body[i].Y) << i;
  }
  EXPECT_FALSE(old->Trubka);
}

TEST(TMPBase, DamagedFilesGiveReadErrors) {
  Document f;
  f.AddPrurez();
  f.AddKoren();
  const std::vector<std::uint8_t> bytes = Written(f.doc);
  // Every cut of the file fails with a read error, never a crash.
  for (std::size_t n = 0; n < bytes.size(); n += 3) {
    TMemoryStream in;
    in.Write(bytes.data(), static_cast<std::int64_t>(n));
    in.Seek(0, TSeekOrigin::soBeginning);
    EXPECT_ANY_THROW(ReadObject(in, 0)) << n;
  }
  // A tube with a wall thicker than its radius is no tube.
  std::vector<std::uint8_t> bad = bytes;
  const double good[2] = {108, 16};
  const auto at = std::search(bad.begin(), bad.end(), reinterpret_cast<const std::uint8_t*>(good),
                              reinterpret_cast<const std::uint8_t*>(good) + 16);
  ASSERT_NE(at, bad.end());
  const double thick[2] = {108, 60};
  std::memcpy(&*at, thick, 16);
  EXPECT_THROW(ReadBack(bad), EReadError);
}

TEST(TMPBase, MissingTubeStopsTheOutputWithTheChecksText) {
  Document f;
  f.doc.GetGeometrie().Trubka = nullptr;
  std::string text;
  f.doc.CheckData(text);
  EXPECT_EQ(text, "Není zadán průřez mikrozivira\rOpravte zadání!");
  // Without cases there is nothing to compute and the input data can be reported.
  EXPECT_NO_THROW(f.doc.PrepareOutput());
  f.doc.FinishOutputFazes();
  // With a case the output stops with the check's text, not with an internal error.
  f.AddPrurez();
  try {
    f.doc.PrepareOutput();
    ADD_FAILURE();
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), text);
  }
  EXPECT_FALSE(f.stage().GetPrurezy().GetPrurez(1)->Vystup);
}

std::string ChildTitle(velt::report::IReportChildren& List, std::int32_t Index) {
  velt::com::IUnknown* item = nullptr;
  EXPECT_EQ(List.GetItem(Index, &item), velt::com::S_OK);
  if (!item) return "(nil)";
  std::string title;
  if (auto output = kelmortest::As<velt::report::IVeltMemVystup>(item)) output->GetTitle(&title);
  if (auto node = kelmortest::As<velt::report::IReportItem>(item)) node->GetTitle(&title);
  item->Release();
  return title;
}

TEST(TMPFaze, DriverGivesEveryCaseItsReportInThePrintTree) {
  Document f;
  f.AddPrurez();
  f.AddPrurez().KloubKloub = false;
  f.AddKoren(mkBowles);
  auto* list = kelmortest::Face<velt::report::IReportChildren>(&f.stage().GetPrurezy());
  ASSERT_TRUE(list);
  EXPECT_EQ(ChildTitle(*list, 0), "(nil)");

  f.doc.PrepareOutput();
  EXPECT_EQ(ChildTitle(*list, 0), "Posouzení průřezu č. 1");
  EXPECT_EQ(ChildTitle(*list, 1), "Posouzení průřezu č. 2");
  auto* roots = kelmortest::Face<velt::report::IReportChildren>(&f.stage().GetKoreny());
  EXPECT_EQ(ChildTitle(*roots, 0), "Únosnost kořene č. 1");
  std::int32_t kind = 0;
  f.stage().GetPrurezy().GetPrurez(1)->Vystup->GetKind(&kind);
  EXPECT_EQ(kind, 8);
  const std::string report = kelmortest::Text(f.stage().GetPrurezy().GetPrurez(2)->Vystup.Get());
  EXPECT_NE(report.find("kloub - vetknutí"), std::string::npos) << report;
  EXPECT_NE(report.find("VYHOVUJE"), std::string::npos) << report;
  f.doc.FinishOutputFazes();
  EXPECT_FALSE(f.stage().GetPrurezy().GetPrurez(1)->Vystup);
  EXPECT_FALSE(f.stage().GetKoreny().GetKoren(1)->Vystup);

  // The document's node: the stage and its two lists; the stage's seven children.
  auto* doc = kelmortest::Face<velt::report::IReportChildren>(&f.doc);
  std::int32_t count = 0;
  doc->GetCount(&count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(ChildTitle(*doc, 0), "Vstupní data fáze");
  EXPECT_EQ(ChildTitle(*doc, 1), "Posouzení průřezu");
  EXPECT_EQ(ChildTitle(*doc, 2), "Únosnost kořene");
  EXPECT_EQ(ChildTitle(*doc, 3), "(nil)");
  auto* stage = kelmortest::Face<velt::report::IReportChildren>(&f.stage());
  stage->GetCount(&count);
  EXPECT_EQ(count, 7);
  EXPECT_EQ(ChildTitle(*stage, 2), "(nil)");
  EXPECT_EQ(ChildTitle(*stage, 3), "Geometrie");
  EXPECT_EQ(ChildTitle(*stage, 4), "Materiál");
  EXPECT_EQ(ChildTitle(*stage, 5), "Zatížení");
  EXPECT_EQ(ChildTitle(*stage, 7), "(nil)");
  EXPECT_EQ(ChildTitle(*stage, -1), "(nil)");
}

TEST(TMPFaze, SectionCaseStoresTheCriticalForceAndTheVerdict) {
  Document f;
  TMPVypPrurez& c = f.AddPrurez();
  auto report = velt::report::CoVeltMemVystup::Create();
  f.stage().VypocetPrurez(1, report.Get(), nullptr);
  // The default k 100 over the worked example: three half-waves.
  EXPECT_NEAR(c.Ncr, 6930.5, 0.05);
  EXPECT_NEAR(c.Lcr, 1.256, 0.0005);
  EXPECT_EQ(c.m1, 3);
  EXPECT_NEAR(c.A, 5272.5e-6, 0.05e-6);
  EXPECT_TRUE(c.Vyhovuje);
  const std::string text = kelmortest::Text(report.Get());
  EXPECT_NE(text.find("Posouzení průřezu mikrozivira č. 1"), std::string::npos) << text;
  EXPECT_NE(text.find("kloub - kloub"), std::string::npos) << text;
  EXPECT_NE(text.find(" 6930.5"), std::string::npos) << text;
  // No compression: no buckling length and no buckling lines.
  f.doc.GetZatizeni().N = -100;
  auto tension = velt::report::CoVeltMemVystup::Create();
  f.stage().VypocetPrurez(1, tension.Get(), nullptr);
  EXPECT_EQ(c.Lcr, 0);
  EXPECT_NEAR(c.U, 100000 / (210 * 4624.424), 1e-5);
  EXPECT_EQ(kelmortest::Text(tension.Get()).find("Kritická síla"), std::string::npos);
}

// A report computes every case for itself; the job keeps what the frame computed for the case it
// showed and nothing for a case no frame showed, so a print writes nothing into it.
TEST(TMPFaze, TheReportsComputationOfEveryCaseLeavesTheStoredJobAsItWas) {
  Document f;
  TMPVypPrurez& shown = f.AddPrurez();
  TMPVypPrurez& unseen = f.AddPrurez();
  auto frame = velt::report::CoVeltMemVystup::Create();
  f.stage().VypocetPrurez(1, frame.Get(), nullptr);
  ASSERT_NEAR(shown.Ncr, 6930.5, 0.05);
  const std::vector<std::uint8_t> before = Written(f.doc);

  f.doc.PrepareOutput();
  // The worked example's critical force of the default k 100, in the report of each case.
  for (TMPVypPrurez* c : {&shown, &unseen})
    EXPECT_NE(kelmortest::Text(c->Vystup.Get()).find(" 6930.5"), std::string::npos) << kelmortest::Text(c->Vystup.Get());
  f.doc.FinishOutputFazes();

  EXPECT_TRUE(Written(f.doc) == before) << "the print wrote into the job";
  EXPECT_NEAR(shown.Ncr, 6930.5, 0.05);
  EXPECT_TRUE(shown.Vyhovuje);
  EXPECT_EQ(unseen.Ncr, 0);
  EXPECT_EQ(unseen.Lcr, 0);
  EXPECT_FALSE(unseen.Vyhovuje);
}

TEST(TMPBase, ReportBlocksOfTheInputRecords) {
  Document f;
  auto out = velt::report::CoVeltMemVystup::Create();
  f.doc.GetZatizeni().N = 0;
  for (TMPZaznam* r : std::initializer_list<TMPZaznam*>{&f.doc.GetGeometrie(), &f.doc.GetMPMaterial(), &f.doc.GetZatizeni()})
    ASSERT_EQ(r->WriteVypis(out.Get(), 0), velt::com::S_OK);
  const std::string text = kelmortest::Text(out.Get());
  EXPECT_NE(text.find("Vnější průměr trubky D = 108"), std::string::npos) << text;
  EXPECT_NE(text.find("Výpočtová pevnost oceli R_sd =   210.00"), std::string::npos) << text;
  // N = 0 is reported with the tension label.
  EXPECT_NE(text.find("Normálová síla - tah = 0"), std::string::npos) << text;
  f.doc.GetGeometrie().Trubka = nullptr;
  auto missing = velt::report::CoVeltMemVystup::Create();
  f.doc.GetGeometrie().WriteVypis(missing.Get(), 0);
  EXPECT_NE(kelmortest::Text(missing.Get()).find("Není zadán průřez mikrozivira"), std::string::npos);
}

}  // namespace

namespace {

TEST(TMPBase, WholeReportFollowsThePrintTree) {
  Document f;
  f.AddPrurez();
  f.AddKoren(mkZweck);
  f.doc.PrepareOutput();
  auto out = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(velt::report::WriteReportTree(kelmortest::Face<velt::report::IReportItem>(&f.doc), out.Get()),
            velt::com::S_OK);
  f.doc.FinishOutputFazes();
  const std::string text = kelmortest::Text(out.Get());
  // The stage's title and input blocks, then each case's own report.
  const char* order[] = {"Mikrozivir (Mikrozivir)", "Geometrie mikrozivira", "Materiál mikrozivira",
                         "Zatížení hlavy mikrozivira", "Posouzení průřezu mikrozivira č. 1",
                         "Únosnost kořene mikrozivira č. 1", "Metoda Zweck"};
  std::size_t at = 0;
  for (const char* heading : order) {
    const std::size_t found = text.find(heading, at);
    ASSERT_NE(found, std::string::npos) << heading << "\n" << text;
    at = found;
  }
  if (const char* dump = std::getenv("VELT_DUMP_MP_REPORT")) {
    std::FILE* file = std::fopen(dump, "w");
    if (file) {
      std::fputs(text.c_str(), file);
      std::fclose(file);
    }
  }
}

}  // namespace

namespace {

TEST(TMPBase, DrawingRangesFollowTheRootEnd) {
  Document f;
  TMPGeometrie& g = f.doc.GetGeometrie();
  g.Alfa = 0;
  const std::int16_t stretch = KonstantaRoztazeni;
  KonstantaRoztazeni = 10;
  // B = (0, 5): the drawing size 1.3 x 5; the profile column from x 2, down to 1 m below B.
  const TXYRect r = f.doc.GetProfilRect();
  EXPECT_NEAR(f.doc.GetDrawSize(), 6.5, 1e-12);
  EXPECT_NEAR(r.X1, 2, 1e-12);
  EXPECT_NEAR(r.X2, 2 + 0.3 * 6.5, 1e-12);
  EXPECT_EQ(r.Y1, 0);
  EXPECT_NEAR(r.Y2, 6, 1e-12);
  // A deeper last interface reaches below the micropile.
  f.stage().AddRozhrani(8);
  EXPECT_NEAR(f.doc.GetProfilRect().Y2, 9, 1e-12);
  EXPECT_NEAR(f.doc.GetProfilOrigin().X, -2, 1e-12);
  double left = 0, right = 0;
  f.doc.GetRezXRange(left, right);
  EXPECT_NEAR(left, -0.4 * 6.5, 1e-12);
  EXPECT_NEAR(right, 2, 1e-12);
  EXPECT_NEAR(f.doc.GetProfilX(), -0.2 * 6.5, 1e-12);
  KonstantaRoztazeni = stretch;
}

// A root capacity by a method beyond the five is refused where it is read; the text output raised
// an internal error at it.
TEST(MPBase, ARootCaseByAnUnknownMethodIsAReadError) {
  using namespace velt::test;
  TMPVypKoren root;
  root.Metoda = mkLizzi;
  const std::size_t at = FieldOffset(root, root.Metoda, mkBazant);
  for (std::int32_t method : {0, 4}) EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(root), at, method))) << method;
  for (std::int32_t method : {5, -1, 0x7FFFFFFF})
    EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(root), at, method))) << method;
}

}  // namespace

namespace {

// A micropile's dimension or the subgrade modulus that its entry would refuse is a damaged file:
// not a number, an infinity or a value beyond the field's bound is refused where it is read, and
// the field's own bounds are taken.
template <typename TRecord>
void ExpectReadsWithinItsEntry(const char* Name, double TRecord::*Field, const std::vector<double>& Taken,
                               const std::vector<double>& Refused) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  for (double v : Taken) {
    TRecord record;
    record.*Field = v;
    EXPECT_TRUE(ReadsBack(ObjectBytes(record))) << Name << " " << v;
  }
  for (double v : Refused) {
    TRecord record;
    record.*Field = v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(record))) << Name << " " << v;
  }
}

TEST(MicropileReader, RefusesAValueItsEntryWouldRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  ExpectReadsWithinItsEntry("lp", &TMPGeometrie::Lp, {0.1, 100}, {nan, inf, 0.09, 100.5});
  ExpectReadsWithinItsEntry("lk", &TMPGeometrie::Lk, {0.1, 100}, {nan, -inf, 0, 100.5});
  ExpectReadsWithinItsEntry("dk", &TMPGeometrie::Dk, {0.01, 10}, {nan, inf, 0, 10.5});
  ExpectReadsWithinItsEntry("alfa", &TMPGeometrie::Alfa, {-60, 60}, {nan, inf, -inf, -60.5, 60.5});
  ExpectReadsWithinItsEntry("x", &TMPGeometrie::X, {0, 10}, {nan, inf, -0.01, 10.5});
  ExpectReadsWithinItsEntry("k", &TMPVypPrurez::k, {0, 1e5}, {nan, inf, -inf, -2.74e305, -0.01, 1.01e5});
}

// The root's parameters (a skin friction and a grouting pressure within 10^6 kPa, a length within
// 1000 m, none below 0) whether the case's method shows them or not, and the head's force and
// moment of either sign within 10^6 kN and kNm.
TEST(MicropileReader, RefusesARootParameterOrALoadItsEntryWouldRefuse) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  ExpectReadsWithinItsEntry("p1", &TMPVypKoren::Parametr1, {0, 1e6}, {nan, inf, -inf, -0.01, 1.01e6});
  ExpectReadsWithinItsEntry("p2", &TMPVypKoren::Parametr2, {0, 1e6}, {nan, inf, -0.01, 1.01e6});
  ExpectReadsWithinItsEntry("p3", &TMPVypKoren::Parametr3, {0, 1000}, {nan, -inf, -0.01, 1000.5});
  ExpectReadsWithinItsEntry("N", &TMPZatizeni::N, {-1e6, 0, 1e6}, {nan, inf, -inf, -1.01e6, 1.01e6});
  ExpectReadsWithinItsEntry("M", &TMPZatizeni::M, {-1e6, 1e6}, {nan, inf, -inf, -1.01e6, 1.01e6});
}

}  // namespace
