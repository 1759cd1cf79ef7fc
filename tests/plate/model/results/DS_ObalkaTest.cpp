#include "DS_Obalka.h"

#include "ByteFixture.h"
#include "DS_Data.h"
#include "DS_Texts.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

namespace velt::plate {
namespace {

// One triangle (0,0)-(1,0)-(0,1) with results, and combinations whose sets are given by hand.
struct Envelopes {
  TDSData model;
  Envelopes() {
    RegisterPlateModelClasses();
    model.MeshPoints = {{0, 0}, {1, 0}, {0, 1}};
    model.MeshElements = {{{0, 1, 2}, nullptr, {0, 0, 1, 1}}};
    model.NewPointTree();
    model.ReactionSlots = {0, -1, -1};
    model.State = 3;
  }
  // A combination whose service and extreme sets both hold wz as given, mx = 10·wz, sigma -wz
  // and one reaction Pz = wz.
  TDSKombinace* Combination(std::int32_t Number, std::vector<double> Wz, bool Extreme = true) {
    auto* c = new TDSKombinace(&model);
    c->Number = Number;
    c->BuildAsExtremal = Extreme;
    for (TDSResultSet* s : {&c->Service, &c->Extreme}) {
      for (double w : Wz) {
        s->NodeDeformations.push_back({{w, 0, 0}});
        TUzlSily f;
        f.V[0] = 10 * w;
        DeriveForceComponents(f);
        s->NodeForces.push_back(f);
        s->ContactStress.push_back(-w);
      }
      s->Reactions = {{{Wz[0], 0, 0}}};
      s->BeamForces = {{{{Wz[0], 0, 0}}}};
    }
    if (!Extreme) c->Extreme.Clear();
    model.Combinations->AddKombinace(c);
    return c;
  }
  TDSObalka& Env(int K) { return *model.Envelopes[static_cast<std::size_t>(K)]; }
};

TEST(PlateEnvelope, NothingToEnvelopeLeavesThemEmpty) {
  Envelopes f;
  SpoctiObalky(f.model);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(f.Env(k).Stav, 0);
  f.Combination(1, {1, 2, 3});
  f.model.State = 2;
  SpoctiObalky(f.model);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(f.Env(k).Stav, 0);
    EXPECT_TRUE(f.Env(k).Values.NodeDeformations.empty());
    for (const TMinMaxRec& r : f.Env(k).Values.Extremes) EXPECT_EQ(r.Max, 0.0);
  }
}

TEST(PlateEnvelope, EnvelopesStartFromZeroAndKeepTheLowerNumberOnTies) {
  Envelopes f;
  f.Combination(1, {0.5, 0.2, 0.1});
  f.Combination(2, {0.5, 0.4, -0.3}, false);  // service only
  SpoctiObalky(f.model);
  TDSObalka &min = f.Env(0), &max = f.Env(1), &xmin = f.Env(2), &xmax = f.Env(3);
  ASSERT_EQ(max.Stav, 1);
  // Maximum of wz: 0.5 (a tie: combination 1), 0.4 (2), 0.1 (1).
  const double wantMax[] = {0.5, 0.4, 0.1};
  const std::int32_t wantLoc[] = {1, 2, 1};
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(max.GetUzlDef(i).V[0], wantMax[i]) << i;
    EXPECT_EQ(max.GetUzlDefLoc(i).V[0], wantLoc[i]) << i;
  }
  // The minimum never exceeds 0: only node 2 of combination 2 goes below it.
  EXPECT_EQ(min.GetUzlDef(0).V[0], 0.0);
  EXPECT_EQ(min.GetUzlDefLoc(0).V[0], 0);
  EXPECT_EQ(min.GetUzlDef(2).V[0], -0.3);
  EXPECT_EQ(min.GetUzlDefLoc(2).V[0], 2);
  // Principal values and angles are enveloped as values: m1 = mx where mx > 0.
  EXPECT_EQ(max.GetUzlSily(1).V[5], 4.0);
  EXPECT_EQ(max.GetUzlSilyLoc(1).V[5], 2);
  EXPECT_EQ(min.GetUzlKN(1), -0.4);
  EXPECT_EQ(max.GetReakce(0).V[0], 0.5);
  EXPECT_EQ(max.GetReakceLoc(0).V[0], 1);
  EXPECT_EQ(max.Values.BeamForces[0][0].V[0], 0.5);
  try {
    max.GetReakce(1);
    FAIL() << "node 1 has no reaction slot";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("DS_Data (25)"), std::string::npos) << e.what();
  }
  EXPECT_THROW(max.GetReakceLoc(2), EVeltException);
  // Only combination 1 has an extreme set.
  EXPECT_EQ(xmax.GetUzlDef(1).V[0], 0.2);
  EXPECT_EQ(xmin.GetUzlDef(2).V[0], 0.0);
  // Extremes from zero: a minimum envelope has Max 0 at index 0.
  EXPECT_EQ(min.Values.Extremes[0].Max, 0.0);
  EXPECT_EQ(min.Values.Extremes[0].MaxIndex, 0);
  EXPECT_EQ(min.Values.Extremes[0].Min, -0.3);
  EXPECT_EQ(min.Values.Extremes[0].MinIndex, 2);
  EXPECT_EQ(max.Values.MaxLineReactionForce, 0.0);  // no supported line
}

TEST(PlateEnvelope, PointEnvelopeComesFromTheCombinationsInterpolated) {
  Envelopes f;
  f.Combination(1, {3, 0, 0});
  f.Combination(2, {0, 3, 0});
  SpoctiObalky(f.model);
  const TDSObalka& max = f.Env(1);
  double v[3];
  std::int32_t n[3];
  // At the centroid both combinations give 1 (the tie keeps 1); the envelope of the nodes would
  // interpolate to 2.
  max.DeformaceVBode({1.0 / 3, 1.0 / 3}, -1, v, n);
  EXPECT_NEAR(v[0], 1.0, 1e-12);
  EXPECT_EQ(n[0], 1);
  // At a mesh node: the node's entries.
  max.DeformaceVBode({1, 0}, -1, v, n);
  EXPECT_EQ(v[0], max.GetUzlDef(1).V[0]);
  EXPECT_EQ(n[0], max.GetUzlDefLoc(1).V[0]);
  double forces[10];
  std::int32_t numbers[10];
  max.SilyVBode({0, 0}, -1, forces, numbers);
  EXPECT_EQ(forces[0], 30.0);
  EXPECT_EQ(numbers[0], 1);
  std::int32_t number = -1;
  // Sigma = -wz: combination 1 gives -3·0.25 there, combination 2 -3·0.5.
  EXPECT_NEAR(f.Env(0).KontNapVBode({0.5, 0.25}, -1, number), -1.5, 1e-12);
  EXPECT_EQ(number, 2);
  // Outside the mesh: zeros and number 0.
  max.DeformaceVBode({5, 5}, -1, v, n);
  EXPECT_EQ(v[0], 0.0);
  EXPECT_EQ(n[0], 0);
  // A selector outside 0 and 1.
  f.Env(1).Sada = 2;
  EXPECT_THROW(max.DeformaceVBode({0.2, 0.2}, -1, v, n), EVeltException);
  f.Env(1).Sada = 0;
  f.Env(1).Maximum = 3;
  try {
    max.SilyVBode({0.2, 0.2}, -1, forces, numbers);
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("DS_Data (75)"), std::string::npos) << e.what();
  }
}

TEST(PlateEnvelope, StreamReopensToTheSameBytesAndVersionZeroHasNoLocations) {
  Envelopes f;
  f.Combination(1, {0.5, -0.2, 0.1});
  SpoctiObalky(f.model);
  TMemoryStream s;
  WriteObject(s, &f.Env(0), 0);
  const std::vector<std::uint8_t> bytes = Contents(s);
  s.SetPosition(0);
  std::unique_ptr<TVeltObject> back = ReadObject(s, 0);
  auto* e = dynamic_cast<TDSObalka*>(back.get());
  ASSERT_TRUE(e);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(e->Stav, 1);
  EXPECT_EQ(e->GetUzlDef(1).V[0], -0.2);
  EXPECT_EQ(e->GetUzlSily(1).V[6], -2.0);  // all ten components are stored
  EXPECT_EQ(e->GetUzlDefLoc(1).V[0], 1);
  TMemoryStream again;
  WriteObject(again, e, 0);
  EXPECT_EQ(Contents(again), bytes);

  // Version 0: the same values without the location blocks.
  const std::size_t locations = (4 + 3 * 12) + (4 + 3 * 40) + (4 + 12) + (4 + 3 * 4) + (4 + 4 + 12);
  std::vector<std::uint8_t> old(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(locations));
  // The level version follows the class name and the root's version.
  const std::size_t level = 4 + std::string("TDSObalka").size() + 4;
  old[level] = 0;
  Bytes b;
  b.raw(old.data(), old.size());
  TMemoryStream o;
  Fill(o, b);
  std::unique_ptr<TVeltObject> v0 = ReadObject(o, 0);
  auto* e0 = dynamic_cast<TDSObalka*>(v0.get());
  ASSERT_TRUE(e0);
  EXPECT_EQ(e0->GetUzlDef(1).V[0], -0.2);
  EXPECT_TRUE(e0->NodeDeformationLocs.empty());
  EXPECT_THROW(e0->GetUzlDefLoc(0), std::out_of_range);
}

}  // namespace
}  // namespace velt::plate
