// The prefabricated wall: block corners and the contact check, outlines above a joint, the
// blocks' weight with uplift, the whole wall and a joint against hand statics, the stored form and
// the hand-over outline for slope stability.
#include "VAda_Base.h"

#include "EkvorTestSupport.h"

#include "ByteFixture.h"
#include "FClasses.h"
#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "RtlStreams.h"
#include "TLTestSupport.h"
#include "VAda_ToStab.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using ekvortest::CzechTexts;
using ekvortest::Document;

std::vector<TXYPt> Points(const TXYPtList& List) {
  std::vector<TXYPt> points;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

void ExpectPoints(const std::vector<TXYPt>& Actual, const std::vector<TXYPt>& Expected) {
  ASSERT_EQ(Actual.size(), Expected.size());
  for (std::size_t i = 0; i < Actual.size(); ++i) {
    EXPECT_NEAR(Actual[i].X, Expected[i].X, 1e-12) << i;
    EXPECT_NEAR(Actual[i].Y, Expected[i].Y, 1e-12) << i;
  }
}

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

const TTLSpoctenaSila& Weight(const TTLSpoctenaSilaList& Forces) {
  for (std::int32_t i = Forces.GetBaseIndex(); i <= Forces.GetLastIndex(); ++i)
    if (Forces.GetSila(i)->Typ == TTLSpoctenaSila::kTiha) return *Forces.GetSila(i);
  ADD_FAILURE() << "no own weight";
  return *Forces.GetSila(Forces.GetBaseIndex());
}

TEST(PZedBlocks, CornersOfOneBlockAndTheNewDocument) {
  CzechTexts texts;
  TPZedBase fresh;
  EXPECT_FALSE(fresh.GetModified());
  EXPECT_EQ(fresh.GetProgramKind(), 26);
  ASSERT_EQ(fresh.GetBloky().GetCount(), 1);
  const TPZedBlok& b = *fresh.GetBloky().GetBlok(1);
  ExpectPoints({b.P1, b.P3, b.P0, b.P2}, {{-1, 0}, {0, 0}, {-1, 1}, {0, 1}});
  EXPECT_EQ(fresh.GetAktFaze()->GetKonstrukce().GetKind(), 3);
  EXPECT_DOUBLE_EQ(fresh.GetBloky().Vyska, 1.0);
}

TEST(PZedBlocks, OverhangsStepsAndInclination) {
  Document d({{2, 1}, {1, 0.5}});
  d.block(2).o1 = 0.2;
  d.block(2).k = 0.3;
  d.doc.StructureChanged();
  // The top block: top face 1.2 wide ending at the origin, its foot 0.2 behind the top's front.
  ExpectPoints({d.block(2).P1, d.block(2).P0, d.block(2).P2}, {{-1.2, 0}, {-1.0, 0.5}, {0.0, 0.5}});
  // The block below reaches 0.3 in front of it.
  ExpectPoints({d.block(1).P1, d.block(1).P0, d.block(1).P2, d.block(1).P3},
               {{-1.3, 0.5}, {-1.3, 1.5}, {0.7, 1.5}, {0.7, 0.5}});
  d.doc.GetBloky().Sklon = 10;
  d.doc.StructureChanged();
  const double a = 10 * M_PI / 180;
  EXPECT_NEAR(d.block(1).P0.X, std::cos(a) * -1.3 - std::sin(a) * 1.5, 1e-12);
  EXPECT_NEAR(d.block(1).P0.Y, std::sin(a) * -1.3 + std::cos(a) * 1.5, 1e-12);
  EXPECT_EQ(d.block(2).P3.X, 0.0);
  EXPECT_EQ(d.block(2).P3.Y, 0.0);
}

TEST(PZedBlocks, ContactCheck) {
  // Block 2 over block 1: the upper block set back by k (the front end of the overlap) or forward
  // (its back end), then over a lower block of another width.
  struct Case {
    double K, O2, Below;
    bool Good;
  } cases[] = {{0.94, 0, 1, true},  {0.96, 0, 1, false},  {-0.94, 0, 1, true},
               {-0.96, 0, 1, false}, {0, 0, 1.06, true}, {0.5, 0, 0.56, true}, {0.5, 0, 0.54, false}};
  for (const Case& c : cases) {
    Document d({{c.Below, 1}, {1, 1}});
    d.block(2).k = c.K;
    d.block(2).o2 = c.O2;
    d.doc.GetBloky().Sklon = 10;  // the check runs on the upright wall
    d.doc.StructureChanged();
    std::string text;
    d.stage().CheckData(text);
    if (c.Good)
      EXPECT_EQ(text, "") << c.K << " " << c.Below;
    else
      EXPECT_EQ(text, "Špatně zadaná geometrie zdi mezi bloky 1 a 2!\rOpravte zadání!") << c.K << " " << c.Below;
  }
}

TEST(PZedBlocks, OutlinesAboveAJoint) {
  Document d({{1, 1}, {1, 1}, {1, 1}});
  velt::THXPolygon outline;
  d.doc.BuildOutline(0, outline);
  // A rectangle: 2N points on each face.
  EXPECT_EQ(outline.GetCount(), 12);
  d.doc.BuildOutline(2, outline);
  // Above the last joint: the top block and, its step being 0, the point just above its foot and
  // the front top corner of the block below.
  ExpectPoints(Points(outline), {{0, 0}, {0, 1}, {0, 1 - 0.0001}, {-1, 1}, {-1, 1}, {-1, 0}});
  d.doc.BuildOutline(3, outline);
  EXPECT_EQ(outline.GetCount(), 0);
}

TEST(PZedFaze, WeightWithAndWithoutUplift) {
  Document d;
  d.stage().GetPosouzeni().Add(new TTLPosouzeni);
  struct Case {
    std::int32_t Type;
    double Weight;
  } cases[] = {{TTLVoda::kBezVody, 40}, {TTLVoda::kZaKonstrukci, 40}, {TTLVoda::kProudeni, 35},
               {TTLVoda::kNepropustne, 35}};
  // Below the level 1.5 m lies 0.5 m2 of the wall: 5 kN/m of uplift.
  for (const Case& c : cases) {
    d.stage().GetVoda().Typ = c.Type;
    d.stage().GetVoda().HladinaZa = d.stage().GetVoda().HladinaPred = 1.5;
    d.stage().AnalyseStage(1, nullptr, nullptr);
    const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
    EXPECT_NEAR(Weight(forces).Fz, c.Weight, 1e-9) << c.Type;
  }
}

// Ka = 1/3: two blocks 1 x 1 of gamma 20 hold back Ea = 0.5 18 Ka 2^2 = 12 at 2/3 m.
TEST(PZedFaze, TheWholeWallAgainstHandStatics) {
  Document d;
  auto* r = new TTLPosouzeni;
  d.stage().GetPosouzeni().Add(r);
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
  EXPECT_NEAR(Weight(forces).Fz, 40, 1e-9);
  EXPECT_NEAR(Weight(forces).Bod.X + forces.RefBod.X, -0.5, 1e-9);
  const auto& v = r->Vysledky;
  EXPECT_NEAR(v[TTLPosouzeni::vMvzd], 20, 20e-6);
  EXPECT_NEAR(v[TTLPosouzeni::vMkl], 8, 8e-6);
  EXPECT_NEAR(v[TTLPosouzeni::vHvzd] / v[TTLPosouzeni::vSumaH], 40 * std::tan(M_PI / 6) / 12, 1e-6);
  EXPECT_FALSE(d.doc.GetNastaveni().GetOption3());
  // One block: the whole wall is still verified.
  Document one({{1, 1}});
  auto* single = new TTLPosouzeni;
  one.stage().GetPosouzeni().Add(single);
  one.stage().AnalyseStage(1, nullptr, nullptr);
  EXPECT_NEAR(single->Vysledky[TTLPosouzeni::vMkl], 0.5 * 18 / 3 / 3, 1e-6);
}

TEST(PZedFaze, AJointAgainstHandStatics) {
  Document d;
  auto* r = new TPZedDimenzace;
  d.stage().GetDimenzace().Add(r);
  d.stage().GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;
  const std::size_t before = Points(d.stage().GetKonstrukce().GetObrys()).size();
  auto out = velt::report::NewMemVystup();
  d.stage().VerifyJoint(1, out.Get(), nullptr);
  // The top block: W 20 at 0.5 m from the joint's front end, Ea 0.5 18 /3 = 3 at 1/3 m.
  EXPECT_NEAR(r->SumN, 20, 1e-9);
  EXPECT_NEAR(r->SumT, 3, 1e-9);
  EXPECT_NEAR(r->Excentricita, 0.05, 1e-9);
  EXPECT_NEAR(r->Napeti, 20 / 0.9, 1e-9);
  EXPECT_NEAR(r->Vyuziti[1], 1.5 / 10.0 * 100, 1e-6);
  EXPECT_NEAR(r->Vyuziti[2], 1.5 / (0.533 * 20 / 3) * 100, 1e-6);
  EXPECT_EQ(r->Koef, 1.0);
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Vzdorující moment   Mvzd =   10.00 kNm/m"), std::string::npos) << text;
  EXPECT_NE(text.find("Klopící moment      Mkl  =    1.00 kNm/m"), std::string::npos) << text;
  EXPECT_NE(text.find("Stupeň bezpečnosti        = 3.55 > 1.50"), std::string::npos) << text;
  // The stage is as it was.
  EXPECT_EQ(d.stage().GetOdporNaLici().Typ, TTLOdporNaLici::kPasivni);
  EXPECT_EQ(Points(d.stage().GetKonstrukce().GetObrys()).size(), before);

  // A coefficient 0 removes a force from every sum.
  for (std::int32_t i = 1; i <= r->GetKoeficienty().GetCount(); ++i) r->GetKoeficienty().SetValue(i, 0.0);
  d.stage().VerifyJoint(1, nullptr, nullptr);
  EXPECT_EQ(r->SumN, 0);
  EXPECT_EQ(r->SumT, 0);
  EXPECT_EQ(r->Excentricita, 0);
}

TEST(PZedFaze, AJointFactorThatTiesAtTwoDecimalsIsPrintedWithTheDecimalThatDecides) {
  // The top joint slides at 0.533 20 / 3 = 3.5533 (see the hand statics above): against a
  // required 3.55 it passes, which two decimals would print as 3.55 against 3.55.
  Document d;
  auto* r = new TPZedDimenzace;
  d.stage().GetDimenzace().Add(r);
  d.doc.GetNastaveni().FSPosunuti = 3.55;
  auto out = velt::report::NewMemVystup();
  d.stage().VerifyJoint(1, out.Get(), nullptr);
  EXPECT_TRUE(r->Vyhovuje[2]);
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Stupeň bezpečnosti        = 3.553 > 3.550"), std::string::npos) << text;
  EXPECT_EQ(text.find("3.55 > 3.55"), std::string::npos) << text;
}

TEST(PZedFaze, AJointByLimitStatesThatTiesAtTwoDecimalsIsPrintedWithTheDecimalThatDecides) {
  // By limit states the top joint resists with Mvzd = 20 0.5 = 10 kNm/m against the earth
  // pressure's 3 kN/m at 1/3 m (see the hand statics above), taken k = 10.0004 times: it turns
  // the block with Mkl = 10.0004 kNm/m, which two decimals would print as 10.00 against 10.00.
  Document d;
  auto* r = new TPZedDimenzace;
  d.stage().GetDimenzace().Add(r);
  // Limit states with the user's factors of 1.0, which leave the pressure unreduced.
  d.doc.GetNastaveni().Metoda = TTLNastaveni::kMetodaUzivatel;
  d.stage().VerifyJoint(1, nullptr, nullptr);
  const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
  for (std::int32_t i = 1; i <= forces.GetCount(); ++i)
    if (forces.GetSila(forces.GetBaseIndex() + i - 1)->Fx != 0) r->GetKoeficienty().SetValue(i, 10.0004);
  auto out = velt::report::NewMemVystup();
  d.stage().VerifyJoint(1, out.Get(), nullptr);
  EXPECT_FALSE(r->Vyhovuje[1]);
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Vzdorující moment   Mvzd = 10.0000 kNm/m"), std::string::npos) << text;
  EXPECT_NE(text.find("Klopící moment      Mkl  = 10.0004 kNm/m"), std::string::npos) << text;
  EXPECT_NE(text.find("Spára na překlopení NEVYHOVUJE"), std::string::npos) << text;
}

TEST(PZedFaze, DeletingBlocksSendsJointsBackToTheFirstAndStoresRoundTrip) {
  Document d({{1, 1}, {1, 1}, {1, 1}});
  auto* r = new TPZedDimenzace;
  r->Spara = 2;
  d.stage().GetDimenzace().Add(r);
  d.stage().GetPosouzeni().Add(new TTLPosouzeni);
  d.doc.GetBloky().Sklon = 4;
  d.block(2).Treni = 0.4;
  d.doc.StructureChanged();
  const std::vector<std::uint8_t> bytes = Written(d.doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TPZedBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(read->GetBloky().GetCount(), 3);
  EXPECT_EQ(read->GetBloky().GetBlok(2)->Treni, 0.4);
  EXPECT_EQ(read->GetAktPZedFaze()->GetDimenzace().GetDimenzace(1)->Spara, 2);
  EXPECT_EQ(Written(*read), bytes);

  d.doc.GetBloky().AtClear(3);
  d.doc.StructureChanged();
  EXPECT_EQ(r->Spara, 1);
}

// A file whose record names a joint the wall does not have is read checking joint 1.
TEST(PZedFaze, AStoredJointTheWallLacksIsReadAsTheFirst) {
  for (const auto& [stored, read] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {1, 1}, {2, 2}, {3, 1}, {0, 1}, {-1, 1}, {1000000, 1}, {0x7FFFFFFF, 1}}) {
    SCOPED_TRACE(stored);
    Document d({{1, 1}, {1, 1}, {1, 1}});
    auto* r = new TPZedDimenzace;
    r->Spara = stored;
    d.stage().GetDimenzace().Add(r);
    std::unique_ptr<TVeltObject> back = ReadBack(Written(d.doc));
    auto* doc = dynamic_cast<TPZedBase*>(back.get());
    ASSERT_TRUE(doc);
    doc->Loaded();
    EXPECT_EQ(doc->GetAktPZedFaze()->GetDimenzace().GetDimenzace(1)->Spara, read);
  }
}

TEST(PZedFaze, ReportTreeOfTheStage) {
  Document d;
  std::int32_t count = 0;
  d.stage().GetCount(&count);
  EXPECT_EQ(count, 10);
  velt::com::ComPtr<velt::com::IUnknown> blocks;
  EXPECT_EQ(d.stage().GetItem(3, blocks.Put()), velt::com::S_OK);
  void* own = nullptr;
  d.doc.GetBloky().QueryInterface(velt::report::IReportItem::iid(), &own);
  EXPECT_EQ(blocks.Get(), static_cast<velt::com::IUnknown*>(static_cast<velt::report::IReportItem*>(own)));
  velt::com::ComPtr<velt::com::IUnknown> settings, none;
  EXPECT_EQ(d.stage().GetItem(9, settings.Put()), velt::com::S_OK);
  EXPECT_TRUE(settings);
  EXPECT_NE(d.stage().GetItem(10, none.Put()), velt::com::S_OK);
}

TEST(PZedDimenzace, AVersion0RecordReadsWithCoefficientOne) {
  CzechTexts texts;
  TPZedDimenzace record;
  record.Koef = 0.5;
  record.Spara = 3;
  std::vector<std::uint8_t> bytes = Written(record);
  const std::string name = "TPZedDimenzace";
  auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  // After the name: the object's own level (int32 0), then the record's version.
  const std::size_t version = static_cast<std::size_t>(at - bytes.begin()) + name.size() + 4;
  ASSERT_EQ(bytes[version], 1);
  bytes[version] = 0;
  bytes.resize(bytes.size() - 8);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TPZedDimenzace*>(back.get());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Koef, 1.0);
  EXPECT_EQ(read->Spara, 3);
}

TEST(PZedToStab, HandOverOutlines) {
  // Two blocks with a plain back face: the back corners from the top down, then the front face
  // from the foot up with its running maximum of x.
  {
    Document d;
    std::unique_ptr<TVeltObject> task;
    std::string text;
    VAdaTaskBuilder(d.doc, task, text);
    ExpectPoints(Points(d.stage().GetKonstrukce().GetObrys()),
                 {{0, 0}, {0, 1}, {0, 1}, {0, 2}, {-1, 2}, {-1, 1}, {-1, 1}, {-1, 0}});
  }
  // One block: the outline stays as the analysis built it.
  {
    Document d({{1, 1}});
    const std::vector<TXYPt> before = Points(d.stage().GetKonstrukce().GetObrys());
    std::unique_ptr<TVeltObject> task;
    std::string text;
    VAdaTaskBuilder(d.doc, task, text);
    ExpectPoints(Points(d.stage().GetKonstrukce().GetObrys()), before);
  }
  // A foot reaching far back under a narrow top: vertical pieces at the back, none in front of 0.
  {
    Document d({{3, 1}, {1, 1}});
    std::unique_ptr<TVeltObject> task;
    std::string text;
    VAdaTaskBuilder(d.doc, task, text);
    const std::vector<TXYPt> p = Points(d.stage().GetKonstrukce().GetObrys());
    ASSERT_GE(p.size(), 4u);
    ExpectPoints({p[0], p[1], p[2], p[3]}, {{0, 0}, {0, 1}, {2, 1}, {2, 2}});
  }
}

}  // namespace

namespace {

// The wall's inclination as the wall-shape frame takes it, 0 to 45°: a list holding another is
// refused where it is read.
TEST(PZedBlocks, AnInclinationItsEntryWouldRefuseIsAReadError) {
  velt::test::ExpectOnlyTakenValuesRead<TPZedBlokList>(
      {{"sklon", &TPZedBlokList::Sklon, {0.0, 10.0, 45.0}, {std::nan(""), HUGE_VAL, -HUGE_VAL, -0.01, 45.01, 90.0}}});
}

// A block's numbers as its dialog and the drawing take them: a width and a height from 5 cm, the
// steps either way, all within 1000 m, a unit weight from 0.01 to 100 kN/m3, a joint's friction
// above 0 up to 1 and its cohesion from 0 (the foot's joint values may be left unset); a block
// holding another is refused where it is read.
TEST(PZedBlocks, ABlockValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  velt::test::ExpectOnlyTakenValuesRead<TPZedBlok>({
      {"b", &TPZedBlok::b, {0.05, 2.0, 1000}, {nan, inf, 0, 0.04, 1000.01}},
      {"h", &TPZedBlok::h, {0.05, 0.6, 1000}, {nan, -inf, 0, 0.04, 1000.01}},
      {"k", &TPZedBlok::k, {-1000, 0.0, -0.2, 1000, UnsetDouble()}, {nan, inf, -1000.01, 1000.01}},
      {"o1", &TPZedBlok::o1, {-1000, 0.1, 1000}, {nan, -inf, -1000.01, 1000.01, UnsetDouble()}},
      {"o2", &TPZedBlok::o2, {-1000, -0.1, 1000}, {nan, inf, -1000.01, 1000.01}},
      {"gama", &TPZedBlok::Gama, {0.01, 20.0, 100}, {nan, inf, 0, -20, 100.01, UnsetDouble()}},
      {"treni", &TPZedBlok::Treni, {0.001, 0.533, 1, UnsetDouble()}, {nan, inf, 0, -0.5, 1.001}},
      {"koheze", &TPZedBlok::Koheze, {0.0, 1e6, UnsetDouble()}, {nan, inf, -0.01, 1.01e6}},
  });
  // The computed corners lie where a length can.
  for (TXYPt TPZedBlok::*corner : {&TPZedBlok::P0, &TPZedBlok::P3, &TPZedBlok::P5})
    for (double v : {nan, 1e300, -1.01e5}) {
      TPZedBlok block;
      (block.*corner).X = v;
      EXPECT_FALSE(velt::test::ReadsBack(velt::test::ObjectBytes(block))) << v;
    }
}

}  // namespace
