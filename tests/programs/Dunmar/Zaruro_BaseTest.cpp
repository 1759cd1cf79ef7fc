// The zaruro-wall document and stage: input checks, own weight with uplift, the whole wall and a
// joint against hand statics, a joint check that fails midway, the stored form and the hand-over
// outlines for slope stability.
#include "Zaruro_Base.h"

#include "ByteFixture.h"
#include "DunmarTestSupport.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"
#include "Zaruro_ToStab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using dunmartest::Document;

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

std::vector<TXYPt> Points(const TXYPtList& List) {
  std::vector<TXYPt> points;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

TEST(ZaruroBase, InputChecks) {
  dunmartest::CzechTexts texts;
  TZaruroBase fresh;
  EXPECT_FALSE(fresh.GetModified());
  EXPECT_EQ(fresh.GetProgramKind(), 15);
  // A new document's blocks have no material; here its soil is assigned, so the wall's check
  // speaks first.
  Document d;
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
  for (std::int32_t i = 1; i <= 3; ++i) d.block(i).Material = nullptr;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "V bloku číslo 1 není přiřazen materiál\rOpravte zadání!");
  d.block(1).Material = d.doc.GetMaterialy().GetMaterial(1);
  d.doc.CheckData(text);
  EXPECT_EQ(text, "V bloku číslo 2 není přiřazen materiál\rOpravte zadání!");
  for (std::int32_t i = 2; i <= 3; ++i) d.block(i).Material = d.doc.GetMaterialy().GetMaterial(1);
  d.block(2).Vyska = 1.3;
  d.doc.StructureChanged();
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Byly porušeny konstrukční zásady!\rOpravte zadání geometrie!");
  d.doc.GetBloky().AtClear(3);
  d.doc.GetBloky().AtClear(2);
  d.doc.StructureChanged();
  d.doc.CheckData(text);
  EXPECT_EQ(text, "Minimální počet bloků pro posouzení jsou dva.\rOpravte zadání!");
}

TEST(ZaruroFaze, OwnWeightWithAndWithoutUplift) {
  Document d;
  d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
  {
    // 20 (2.0 x 0.5 at x -1) + 15 (at -0.75) + 10 (at -0.5); y at 1.25, 0.75, 0.25.
    const TTLSpoctenaSila& w = Weight(forces);
    EXPECT_NEAR(w.Fz, 45.0, 1e-9);
    EXPECT_NEAR(w.Bod.X + forces.RefBod.X, -36.25 / 45, 1e-9);
    EXPECT_NEAR(w.Bod.Y + forces.RefBod.Y, 38.75 / 45, 1e-9);
  }
  struct Case {
    std::int32_t Type;
    double Weight;
  } cases[] = {{TTLVoda::kProudeni, 35.0}, {TTLVoda::kNepropustne, 35.0}, {TTLVoda::kBezVody, 45.0},
               {TTLVoda::kZaKonstrukci, 45.0}};
  for (const Case& c : cases) {
    TTLVoda& water = d.stage().GetVoda();
    water.Typ = c.Type;
    water.HladinaZa = water.HladinaPred = 1.0;
    d.stage().AnalyseStage(1, nullptr, nullptr);
    EXPECT_NEAR(Weight(forces).Fz, c.Weight, 1e-9) << "water type " << c.Type;
  }
}

TEST(ZaruroFaze, TheBottomBlockWeighsAsFarAsTheSecondReachesBack) {
  Document d;
  TZaruroBlokList& blocks = d.doc.GetBloky();
  blocks.AtClear(3);
  blocks.GetBlok(1)->Sirka = 3.0;
  blocks.GetBlok(2)->Sirka = 1.0;
  blocks.GetBlok(2)->Odstup = 0.5;
  d.doc.StructureChanged();
  d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  EXPECT_NEAR(Weight(d.stage().GetSpocteneSily()).Fz, 20 * (0.5 * 1.5 + 0.5), 1e-9);
}

// One dry layer phi 30, c 0, gamma 18, delta 0, classical mode: Ka = 1/3, Ea = 0.5 18 Ka H^2 at H/3.
TEST(ZaruroFaze, TheWholeWallAgainstHandStatics) {
  Document d;
  TTLPosouzeni& r = d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const auto& v = r.Vysledky;
  constexpr double rel = 1e-6;
  // W 45 at 2 - 36.25/45 = 1.19444 m from the toe; Ea 6.75 at 0.5 m.
  EXPECT_NEAR(v[TTLPosouzeni::vMvzd], 53.75, 53.75 * rel);
  EXPECT_NEAR(v[TTLPosouzeni::vMkl], 3.375, 3.375 * rel);
  EXPECT_NEAR(v[TTLPosouzeni::vMvzd] / v[TTLPosouzeni::vMkl], 15.93, 0.005);
  EXPECT_NEAR(v[TTLPosouzeni::vHvzd] / v[TTLPosouzeni::vSumaH], 45 * std::tan(M_PI / 6) / 6.75, 1e-6);
  const TTLNastaveni& s = d.doc.GetNastaveni();
  EXPECT_EQ(s.DruhTlaku, TTLNastaveni::kAktivni);
  EXPECT_TRUE(s.GetOption0() && s.GetOption1() && s.GetOption4());
  EXPECT_FALSE(s.GetOption2() || s.GetOption3());
}

TEST(ZaruroFaze, TheTopJointAgainstHandStatics) {
  Document d;
  TZaruroDimenzace& r = d.AddJoint(2);
  TTLKonstrukce& structure = d.stage().GetKonstrukce();
  const std::vector<TXYPt> before = Points(structure.GetObrys());
  d.stage().GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;
  d.stage().VerifyJoint(1, nullptr, nullptr);
  // Above the joint: the top block, 10 kN/m at x 0.5 from its toe, Ea 0.5 18 /3 0.25 = 0.75 at 1/6.
  EXPECT_NEAR(r.SumV, 10.0, 1e-9);
  EXPECT_NEAR(r.SumH, 0.75, 1e-9);
  EXPECT_NEAR(r.Excentricita, 0.0125, 1e-9);
  EXPECT_NEAR(r.Napeti, 10.0 / (1.0 - 2 * 0.0125), 1e-9);
  // Classical mode: the factors against 1.5.
  EXPECT_NEAR(r.Vyuziti[1], 1.5 / (5.0 / 0.125) * 100, 1e-6);
  EXPECT_NEAR(r.Vyuziti[2], 1.5 / (std::tan(M_PI / 6) * 10 / 0.75) * 100, 1e-6);
  // 0.5 / tan 30 > 0.5: the step leaves no height under the fill above.
  EXPECT_DOUBLE_EQ(r.PodilVysky, 0.0);
  // Ka 1/3, K0 0.5, own 20 0.5: p = 0.5 (10/3)/2 + 0.5 5/2.
  EXPECT_NEAR(r.TlakVyplne, 0.5 * (10.0 / 3) / 2 + 0.5 * 5.0 / 2, 1e-9);
  EXPECT_NEAR(r.SilaSpoje, r.TlakVyplne * 0.5 / 1.5, 1e-9);
  EXPECT_NEAR(r.SilaSpoje, 0.694, 0.0005);
  EXPECT_NEAR(r.SilaSite, r.SilaSpoje, 1e-9);
  EXPECT_EQ(r.OdporSpoje, 40.0);
  EXPECT_EQ(r.OdporSite, 40.0);
  EXPECT_EQ(r.SoucinitelSite, 1.0);
  // The stage is as it was.
  EXPECT_EQ(d.stage().GetOdporNaLici().Typ, TTLOdporNaLici::kPasivni);
  const std::vector<TXYPt> after = Points(structure.GetObrys());
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].X, before[i].X);

  // The report of the joint, in a section of its own.
  auto out = velt::report::NewMemVystup();
  d.stage().VerifyJoint(1, out.Get(), nullptr);
  const std::string text = dunmartest::Text(out.Get());
  EXPECT_NE(text.find("Posouzení spáry nad blokem číslo 2"), std::string::npos) << text;
  EXPECT_NE(text.find("Vzdorující moment   Mvzd =    5.00 kNm/m"), std::string::npos) << text;
  EXPECT_NE(text.find("Stupeň bezpečnosti        = 40.00 > 1.50"), std::string::npos) << text;
}

TEST(ZaruroFaze, AJointFactorThatTiesAtTwoDecimalsIsPrintedWithTheDecimalThatDecides) {
  // The top joint slides at tan 30 10 / 0.75 = 7.698 (see the hand statics above): against a
  // required 7.70 it falls short, which two decimals would print as 7.70 against 7.70.
  Document d;
  TZaruroDimenzace& r = d.AddJoint(2);
  d.doc.GetNastaveni().FSPosunuti = 7.70;
  auto out = velt::report::NewMemVystup();
  d.stage().VerifyJoint(1, out.Get(), nullptr);
  ASSERT_NEAR(std::tan(M_PI / 6) * 10 / 0.75, 7.698, 0.0005);
  EXPECT_FALSE(r.Vyhovuje[2]);
  const std::string text = dunmartest::Text(out.Get());
  EXPECT_NE(text.find("Stupeň bezpečnosti        = 7.698 < 7.700"), std::string::npos) << text;
  EXPECT_NE(text.find("Spára na posunutí NEVYHOVUJE"), std::string::npos) << text;
}

TEST(ZaruroFaze, ASmallStepLetsTheFillAboveLoadTheBlockBelow) {
  Document d;
  // Flush blocks: no step, the whole height of the block below carries the fill above.
  d.block(3).Odstup = 0;
  d.block(3).Sirka = 1.5;
  d.doc.StructureChanged();
  TZaruroDimenzace& r = d.AddJoint(2);
  d.stage().VerifyJoint(1, nullptr, nullptr);
  EXPECT_DOUBLE_EQ(r.PodilVysky, 1.0);
  EXPECT_NEAR(r.SumV, 15.0, 1e-9);
}

TEST(ZaruroFaze, AJointCheckThatRaisesLeavesTheStageAsItWas) {
  Document d;
  TZaruroDimenzace& r = d.AddJoint(1);
  (void)r;
  // A mesh overlapping into a backfill whose terrain the line from the heel cannot meet.
  d.block(3).PresahSite = true;
  d.block(3).Kotveni = 2.0;
  d.block(3).Unosnost = 10.0;
  d.stage().GetRiruz().Typ = 99;
  d.stage().GetOdporNaLici().Typ = TTLOdporNaLici::kVKlidu;
  const std::vector<TXYPt> before = Points(d.stage().GetKonstrukce().GetObrys());
  EXPECT_THROW(d.stage().VerifyJoint(1, nullptr, nullptr), std::exception);
  EXPECT_EQ(d.stage().GetOdporNaLici().Typ, TTLOdporNaLici::kVKlidu);
  EXPECT_EQ(Points(d.stage().GetKonstrukce().GetObrys()).size(), before.size());
}

TEST(ZaruroFaze, AnOverlappingMeshHoldsTheWallBack) {
  Document d;
  d.block(3).PresahSite = true;
  d.block(3).Kotveni = 5.0;
  d.block(3).Unosnost = 2.0;
  d.doc.StructureChanged();
  TTLPosouzeni& r = d.AddVerification();
  d.stage().AnalyseStage(1, nullptr, nullptr);
  const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
  const TTLSpoctenaSila* mesh = nullptr;
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
    if (forces.GetSila(i)->Nazev == "Přesah sítě ") mesh = forces.GetSila(i);
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->Typ, 6);
  EXPECT_EQ(mesh->Fz, 0.0);
  // The active slip plane of phi 30 rises at 60 degrees from the heel (0, 1.5) and meets the
  // terrain at x = 1.5 / tan 60; the horizontal through the top block's back corner (the origin)
  // meets it there, so 5 - 0.866 m of the mesh anchor at 2 kN/m2, below the mesh's 40 kN/m.
  const double reach = 1.5 / std::tan(M_PI / 3);
  EXPECT_NEAR(mesh->Fx, 2.0 * (5.0 - reach), 1e-6);
  EXPECT_NEAR(mesh->Bod.X + forces.RefBod.X, reach, 1e-6);
  EXPECT_NEAR(mesh->Bod.Y + forces.RefBod.Y, 0.0, 1e-9);
  // A short anchorage gives nothing, a long one the mesh's strength.
  d.block(3).Kotveni = 0.5;
  d.stage().AnalyseStage(1, nullptr, nullptr);
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
    if (forces.GetSila(i)->Typ == 6) EXPECT_EQ(forces.GetSila(i)->Fx, 0.0);
  d.block(3).Kotveni = 100;
  d.stage().AnalyseStage(1, nullptr, nullptr);
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
    if (forces.GetSila(i)->Typ == 6) EXPECT_EQ(forces.GetSila(i)->Fx, 40.0);
  EXPECT_GT(r.Vysledky[TTLPosouzeni::vMvzd], 0.0);
}

TEST(ZaruroFaze, DeletingBlocksSendsJointsBackToTheFirst) {
  Document d;
  TZaruroDimenzace& r = d.AddJoint(2);
  d.doc.GetBloky().AtClear(3);
  d.doc.StructureChanged();
  EXPECT_EQ(r.Spara, 1);
}

// A joint lies on top of a block and below the next: a file whose record names a joint the wall
// does not have (below 1, at or above the number of blocks) is read checking joint 1, as the
// document sends such records back after deleting blocks, and its text output checks that joint.
TEST(ZaruroBase, AStoredJointTheWallLacksIsReadAsTheFirst) {
  for (const auto& [stored, read] : std::vector<std::pair<std::int32_t, std::int32_t>>{
           {1, 1}, {2, 2}, {3, 1}, {0, 1}, {-1, 1}, {1000000, 1}, {0x7FFFFFFF, 1}}) {
    SCOPED_TRACE(stored);
    Document d;
    d.AddJoint(1).Spara = stored;
    std::unique_ptr<TVeltObject> back = ReadBack(Written(d.doc));
    auto* doc = dynamic_cast<TZaruroBase*>(back.get());
    ASSERT_TRUE(doc);
    doc->Loaded();
    TZaruroDimenzace& r = *doc->GetAktZaruroFaze()->GetDimenzace().GetDimenzace(1);
    EXPECT_EQ(r.Spara, read);
    doc->GetAktZaruroFaze()->VerifyJoint(1, nullptr, nullptr);
    EXPECT_NE(r.SumV, 0.0);
  }
}

TEST(ZaruroBase, DocumentsSaveAndReopenToTheSameBytes) {
  Document d;
  auto* second = new TZaruroMaterial;
  second->Nazev = "Druhý";
  second->Gama = 22;
  d.doc.GetMaterialy().Add(second);
  d.block(2).Material = second;
  d.block(3).Material = nullptr;
  d.block(1).PresahSite = true;
  d.block(1).Kotveni = 1.2;
  d.block(1).Unosnost = 35;
  d.doc.GetBloky().Sklon = 5;
  d.doc.StructureChanged();
  d.AddVerification();
  TZaruroDimenzace& r = d.AddJoint(1);
  for (double c : {1.0, 0.8}) r.GetKoeficienty().Add(&c);
  r.TlakVyplne = 3.25;
  const std::vector<std::uint8_t> bytes = Written(d.doc);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TZaruroBase*>(back.get());
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(read->GetBloky().GetBlok(1)->Material, read->GetMaterialy().GetMaterial(1));
  EXPECT_EQ(read->GetBloky().GetBlok(2)->Material, read->GetMaterialy().GetMaterial(2));
  EXPECT_EQ(read->GetBloky().GetBlok(3)->Material, nullptr);
  EXPECT_EQ(read->GetBloky().Sklon, 5);
  const TZaruroDimenzace& q = *read->GetAktZaruroFaze()->GetDimenzace().GetDimenzace(1);
  EXPECT_EQ(q.TlakVyplne, 3.25);
  EXPECT_EQ(q.GetKoeficienty().GetCount(), 2);
  EXPECT_EQ(Written(*read), bytes);
}

TEST(ZaruroBase, AMaterialIndexBeyondTheListIsAReadError) {
  Document d;
  std::vector<std::uint8_t> bytes = Written(d.doc);
  // The last int32 is the top block's material index: 1 of one material; 2 refers to nothing.
  ASSERT_EQ(bytes[bytes.size() - 4], 1);
  bytes[bytes.size() - 4] = 2;
  EXPECT_THROW(ReadBack(bytes), EReadError);
}

TEST(ZaruroDimenzace, AVersion0RecordReadsWithTheWholeHeight) {
  dunmartest::CzechTexts texts;
  TZaruroDimenzace record;
  record.PodilVysky = 0.25;
  record.Spara = 2;
  std::vector<std::uint8_t> bytes = Written(record);
  // The record's version follows its class name; version 0 has no height share at the end.
  const std::string name = "TZaruroDimenzace";
  auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
  ASSERT_NE(at, bytes.end());
  // After the name: the object's own level (int32 0), then the record's version.
  const std::size_t version = static_cast<std::size_t>(at - bytes.begin()) + name.size() + 4;
  ASSERT_EQ(bytes[version], 1);
  bytes[version] = 0;
  bytes.resize(bytes.size() - 8);
  std::unique_ptr<TVeltObject> back = ReadBack(bytes);
  auto* read = dynamic_cast<TZaruroDimenzace*>(back.get());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->PodilVysky, 1.0);
  EXPECT_EQ(read->Spara, 2);
}

TEST(ZaruroToStab, HandOverOutlines) {
  // The default wall: every block ends at the same back face, the true stepped face.
  {
    Document d;
    std::unique_ptr<TVeltObject> task;
    std::string text;
    BuildZaruroStabilityTask(d.doc, task, text);
    const std::vector<TXYPt> p = Points(d.stage().GetKonstrukce().GetObrys());
    const std::vector<TXYPt> expected{{0, 0},  {0, 0.5},  {0, 0.5}, {0, 1.0},    {0, 1.0},     {0, 1.5},
                                      {-2, 1.5}, {-2, 1.0}, {-1.5, 1.0}, {-1.5, 0.5}, {-1.0, 0.5}, {-1.0, 0}};
    ASSERT_EQ(p.size(), expected.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(p[i].X, expected[i].X, 1e-12) << i;
      EXPECT_NEAR(p[i].Y, expected[i].Y, 1e-12) << i;
    }
  }
  // Lower blocks reaching further back, upper ones never overhanging: vertical back pieces at
  // max(x of the block's back, 0). Blocks 2.0 / 1.0 / 1.0 wide, steps 0, 0, 0: the bottom block's
  // back lies at x = 1.0 behind the top block's back at 0.
  {
    Document d;
    d.block(1).Sirka = 2.0;
    d.block(2).Sirka = 1.0;
    d.block(2).Odstup = 0;
    d.block(3).Sirka = 1.0;
    d.block(3).Odstup = 0;
    d.doc.StructureChanged();
    std::unique_ptr<TVeltObject> task;
    std::string text;
    BuildZaruroStabilityTask(d.doc, task, text);
    const std::vector<TXYPt> p = Points(d.stage().GetKonstrukce().GetObrys());
    ASSERT_GE(p.size(), 6u);
    const double backs[6][2] = {{0, 0}, {0, 0.5}, {0, 0.5}, {0, 1.0}, {1.0, 1.0}, {1.0, 1.5}};
    for (int i = 0; i < 6; ++i) {
      EXPECT_NEAR(p[static_cast<std::size_t>(i)].X, backs[i][0], 1e-12) << i;
      EXPECT_NEAR(p[static_cast<std::size_t>(i)].Y, backs[i][1], 1e-12) << i;
    }
  }
  // A document the stage already keeps passes unchanged, its outline untouched.
  {
    Document d;
    d.block(1).Sirka = 4.0;
    d.doc.StructureChanged();
    const std::vector<TXYPt> before = Points(d.stage().GetKonstrukce().GetObrys());
    auto kept = std::make_unique<TStabTaskPlaceholder>();
    TVeltObject* same = kept.get();
    std::unique_ptr<TVeltObject> task = std::move(kept);
    std::string text;
    BuildZaruroStabilityTask(d.doc, task, text);
    EXPECT_EQ(task.get(), same);
    EXPECT_EQ(Points(d.stage().GetKonstrukce().GetObrys()).size(), before.size());
  }
}

TEST(ZaruroFaze, ReportPreparationAndTree) {
  Document d;
  d.AddVerification();
  d.AddJoint(1);
  d.AddJoint(2);
  d.doc.PrepareOutput();
  d.doc.PrepareOutputFazes();
  TZaruroDimenzace& joint = *d.stage().GetDimenzace().GetDimenzace(2);
  ASSERT_TRUE(joint.Vystup);
  std::string title;
  joint.Vystup->GetTitle(&title);
  EXPECT_EQ(title, "Posouzení spáry č. 2");
  EXPECT_NE(dunmartest::Text(joint.Vystup.Get()).find("Posouzení spáry nad blokem číslo 2"), std::string::npos);
  std::int32_t count = 0;
  d.stage().GetCount(&count);
  EXPECT_EQ(count, 11);
  velt::com::ComPtr<velt::com::IUnknown> child;
  EXPECT_EQ(d.stage().GetItem(4, child.Put()), velt::com::S_OK);
  EXPECT_TRUE(child);
  velt::com::ComPtr<velt::com::IUnknown> none;
  EXPECT_NE(d.stage().GetItem(11, none.Put()), velt::com::S_OK);
  d.doc.FinishOutputFazes();
  EXPECT_FALSE(joint.Vystup);
}

}  // namespace
