#include "DS_Kombinace.h"

#include "ByteFixture.h"
#include "DS_Data.h"
#include "DS_Texts.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velt::plate {
namespace {

// Two load cases over three mesh nodes, and one combination list to fill.
struct Cases {
  TDSData model;
  TDSZatStav* a = nullptr;
  TDSZatStav* b = nullptr;
  Cases() {
    RegisterPlateModelClasses();
    model.MeshPoints = {{0, 0}, {1, 0}, {0, 1}};
    model.ReactionSlots = {0, -1, 1};
    a = Case(1, {{1, 2, 0.5, 3, 4}, {-2, 1, 0, 0, 1}, {0, 0, 0, 0, 0}});
    b = Case(2, {{0, 1, 1, 1, 0}, {4, 0, 2, 0, 0}, {1, 1, 0, 0, 2}});
    a->NodeDeformations = {{{-0.01, 0.001, 0}}, {{-0.02, 0, 0}}, {{0.005, 0, 0}}};
    b->NodeDeformations = {{{-0.03, 0, 0}}, {{0.01, 0, 0}}, {{0, 0, 0}}};
    a->Reactions = {{{10, 1, 0}}, {{20, 0, 2}}};
    b->Reactions = {{{5, 0, 0}}, {{-4, 0, 0}}};
    a->ContactStress = {-50, -40, -30};
    b->ContactStress = {-5, -4, -3};
    a->BeamForces = {{{{1, 2, 3}}, {{4, 5, 6}}}};
    b->BeamForces = {{{{1, 1, 1}}, {{1, 1, 1}}}};
  }
  TDSZatStav* Case(std::int32_t Number, std::vector<std::array<double, 5>> Forces) {
    auto* z = new TDSZatStav(&model);
    z->Number = Number;
    for (const auto& f : Forces) {
      TUzlSily s;
      std::copy(f.begin(), f.end(), s.V);
      DeriveForceComponents(s);
      z->NodeForces.push_back(s);
    }
    z->ResultState = 1;
    model.LoadCases->AddZatStav(z);
    return z;
  }
  TDSKombinace* Combination(std::int32_t Number, std::initializer_list<std::pair<TDSZatStav*, double>> Terms) {
    auto* c = new TDSKombinace(&model);
    c->Number = Number;
    for (const auto& [z, coef] : Terms) c->AddTerm(z, coef);
    model.Combinations->AddKombinace(c);
    return c;
  }
};

TEST(PlateCombination, OneLoadCaseIsReproducedAndANegativeCoefficientSwapsThePrincipalMoments) {
  Cases f;
  TDSKombinace* same = f.Combination(1, {{f.a, 1.0}});
  TDSKombinace* minus = f.Combination(2, {{f.a, -1.0}});
  SpoctiKombinace(f.model);
  ASSERT_EQ(same->Service.NodeForces.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const TUzlSily& z = f.a->NodeForces[i];
    for (int k = 0; k < 10; ++k) EXPECT_EQ(same->Service.NodeForces[i].V[k], z.V[k]) << i << " " << k;
    EXPECT_DOUBLE_EQ(minus->Service.NodeForces[i].V[5], -z.V[6]) << i;
    EXPECT_DOUBLE_EQ(minus->Service.NodeForces[i].V[6], -z.V[5]) << i;
    EXPECT_EQ(minus->Service.NodeForces[i].V[8], z.V[8]);  // qmax stays positive
  }
  EXPECT_EQ(same->Spocteno, 1);
}

TEST(PlateCombination, ServiceAndExtremeSetsSuperposeWithCoefficientsAndFactors) {
  Cases f;
  f.b->Coef = 1.5;
  TDSKombinace* c = f.Combination(1, {{f.a, 2.0}, {f.b, 3.0}});
  SpoctiKombinace(f.model);
  // Service: 2a + 3b; extreme: 2a + 4.5b.
  EXPECT_DOUBLE_EQ(c->Service.NodeDeformations[0].V[0], 2 * -0.01 + 3 * -0.03);
  EXPECT_DOUBLE_EQ(c->Extreme.NodeDeformations[0].V[0], 2 * -0.01 + 4.5 * -0.03);
  EXPECT_DOUBLE_EQ(c->Service.NodeForces[1].V[0], 2 * -2 + 3 * 4);
  EXPECT_DOUBLE_EQ(c->Service.NodeForces[1].V[2], 3 * 2);
  // The principal moments of the sum, not the sum of the principal moments: mx 8, my 2, mxy 6.
  EXPECT_DOUBLE_EQ(c->Service.NodeForces[1].V[5], 5 + std::sqrt(9.0 + 36.0));
  EXPECT_DOUBLE_EQ(c->Service.Reactions[1].V[0], 2 * 20 + 3 * -4);
  EXPECT_DOUBLE_EQ(c->Service.ContactStress[2], 2 * -30 + 3 * -3);
  EXPECT_DOUBLE_EQ(c->Extreme.BeamForces[0][1].V[2], 2 * 6 + 4.5 * 1);
  EXPECT_DOUBLE_EQ(c->GetReakceProvozni(2).V[0], 2 * 20 + 3 * -4);
  EXPECT_DOUBLE_EQ(c->GetUzlKNExtremni(0), 2 * -50 + 4.5 * -5);
  EXPECT_THROW(c->GetUzlKNProvozni(3), std::out_of_range);
  try {
    c->GetReakceExtremni(1);
    FAIL() << "node 1 has no reaction slot";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("DS_Data (27)"), std::string::npos) << e.what();
  }
  EXPECT_DOUBLE_EQ(LoadCaseReaction(*f.a, 2).V[0], 20);
  EXPECT_THROW(LoadCaseReaction(*f.a, 1), EVeltException);

  // Extremes over the service set, from the limits: wz -0.11, -0.02, 0.01.
  EXPECT_DOUBLE_EQ(c->Service.Extremes[0].Min, -0.11);
  EXPECT_EQ(c->Service.Extremes[0].MinIndex, 0);
  EXPECT_DOUBLE_EQ(c->Service.Extremes[0].Max, 0.01);
  EXPECT_EQ(c->Service.Extremes[0].MaxIndex, 2);
}

TEST(PlateCombination, EqualFactorsGiveEqualSetsAndTiesKeepTheLowestNode) {
  Cases f;
  f.a->NodeDeformations = {{{0.5, 0, 0}}, {{0.5, 0, 0}}, {{0.25, 0, 0}}};
  TDSKombinace* c = f.Combination(1, {{f.a, 1.0}, {f.b, 0.0}});
  SpoctiKombinace(f.model);
  for (std::size_t i = 0; i < 3; ++i)
    for (int k = 0; k < 10; ++k) EXPECT_EQ(c->Service.NodeForces[i].V[k], c->Extreme.NodeForces[i].V[k]);
  EXPECT_EQ(c->Service.Extremes[0].Max, 0.5);
  EXPECT_EQ(c->Service.Extremes[0].MaxIndex, 0);
}

TEST(PlateCombination, NoTermsOrBothSwitchesOffLeaveEmptySets) {
  Cases f;
  TDSKombinace* empty = f.Combination(1, {});
  TDSKombinace* off = f.Combination(2, {{f.a, 1.0}});
  off->BuildAsOperational = false;
  off->BuildAsExtremal = false;
  TDSKombinace* serviceOnly = f.Combination(3, {{f.a, 1.0}});
  serviceOnly->BuildAsExtremal = false;
  SpoctiKombinace(f.model);
  for (TDSKombinace* c : {empty, off}) {
    EXPECT_EQ(c->Spocteno, 1);
    for (const TDSResultSet* s : {&c->Service, &c->Extreme}) {
      EXPECT_TRUE(s->NodeDeformations.empty());
      EXPECT_TRUE(s->NodeForces.empty());
      EXPECT_TRUE(s->BeamForces.empty());
      for (const TMinMaxRec& r : s->Extremes) EXPECT_EQ(r.Max, 0.0);
    }
  }
  EXPECT_EQ(serviceOnly->Service.NodeForces.size(), 3u);
  EXPECT_TRUE(serviceOnly->Extreme.NodeForces.empty());
  serviceOnly->SmazVysledky();
  EXPECT_EQ(serviceOnly->Spocteno, 0);
  EXPECT_TRUE(serviceOnly->Service.NodeForces.empty());
}

TEST(PlateCombination, StreamReopensToTheSameBytesAndOldVersionsRecomputeForceExtremes) {
  Cases f;
  TDSKombinace* c = f.Combination(1, {{f.a, 1.0}});
  SpoctiKombinace(f.model);
  TMemoryStream s;
  WriteObject(s, c, 0);
  const std::vector<std::uint8_t> bytes = Contents(s);
  s.SetPosition(0);
  std::unique_ptr<TVeltObject> back = ReadObject(s, 0);
  auto* k = dynamic_cast<TDSKombinace*>(back.get());
  ASSERT_TRUE(k);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(k->Service.NodeForces[0].V[5], c->Service.NodeForces[0].V[5]);  // derived again
  EXPECT_EQ(k->Service.Extremes[0].Min, c->Service.Extremes[0].Min);
  TMemoryStream again;
  WriteObject(again, k, 0);
  EXPECT_EQ(Contents(again), bytes);

  // The same combination as version 0: no stored extremes; the force extremes are recomputed.
  TDSKombinace bare(&f.model);
  bare.Number = 1;
  bare.AddTerm(f.a, 1.0);
  TMemoryStream set;
  WriteResultArrays(set, c->Service.NodeDeformations, c->Service.NodeForces, c->Service.Reactions,
                    c->Service.ContactStress, c->Service.BeamForces);
  const std::vector<std::uint8_t> one = Contents(set);
  // Level version, Spocteno, the two (equal) sets and their extremes end the stream.
  const std::size_t suffix = 4 + 4 + 2 * one.size() + 2 * (14 * 24 + 16);
  Bytes old;
  old.raw(bytes.data(), bytes.size() - suffix);
  old.i32(0).i32(1);
  old.raw(one.data(), one.size());
  old.i32(0).i32(0).i32(0).i32(0).i32(0);  // an empty extreme set
  TMemoryStream o;
  Fill(o, old);
  std::unique_ptr<TVeltObject> v0 = ReadObject(o, 0);
  auto* k0 = dynamic_cast<TDSKombinace*>(v0.get());
  ASSERT_TRUE(k0);
  EXPECT_EQ(k0->Service.Extremes[0].Min, 0.0);  // deformation extremes stay zero
  EXPECT_EQ(k0->Service.Extremes[3].Max, 1.0);  // mx over 1, -2, 0
  EXPECT_EQ(k0->Service.Extremes[3].MaxIndex, 0);
  EXPECT_EQ(k0->Service.Extremes[3].Min, -2.0);
  EXPECT_EQ(k0->Extreme.Extremes[3].Max, 0.0);

  // A count beyond the bytes is a read error before anything is allocated.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - static_cast<std::ptrdiff_t>(suffix) + 8);
  Bytes bad;
  bad.raw(cut.data(), cut.size());
  bad.i32(0x7fffffff);
  TMemoryStream b;
  Fill(b, bad);
  EXPECT_THROW(ReadObject(b, 0), EReadError);
}

}  // namespace
}  // namespace velt::plate
