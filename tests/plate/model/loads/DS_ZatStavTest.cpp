// The plate's loads and load cases: stored forms against bytes built from the layouts, the load
// comparison by the case's meaning, results read back with their derived values and extremes,
// the upkeep after item edits and the generated self-weight case.
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"

#include "ByteFixture.h"

#include "BsCommon.h"
#include "ComUtils.h"
#include "MaterialCatalogue.h"
#include "RtlStreams.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace velt;
using namespace velt::plate;

// The stream form begins with the class name, as the expected bytes in the tests show, so a result
// can go straight to ReadBack without naming the class.
std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream s;
  WriteObject(s, &Object, 0);
  return Contents(s);
}

// Writing leaves the position at the end of the stream, so it must go back to 0 before ReadObject
// can find the class name. The caller owns the object returned.
std::unique_ptr<TVeltObject> ReadBack(const std::vector<std::uint8_t>& Data) {
  TMemoryStream s;
  s.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  s.SetPosition(0);
  return ReadObject(s, 0);
}

// The catalogue hands the material over as IUnknown. QueryInterface fills m with a reference of
// its own, so the material outlives the local pointer own.
com::ComPtr<materials::IMaterialBase> Material(double UnitWeight) {
  materials::OwnMaterialValues v;
  v.name = "M";
  v.unit_weight = UnitWeight;
  com::ComPtr<com::IUnknown> own = materials::CreateOwnMaterial(v);
  com::ComPtr<materials::IMaterialBase> m;
  own->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
  return m;
}

// The helpers add each item to the model's list and return a plain pointer for the test to work
// with; no test deletes one. The order of calls matters, since loads are stored by the item's
// position in its list, counted from 0, and not by Number.
struct Model {
  TDSData model;
  Model() { RegisterPlateModelClasses(); }
  TDSStycnik* Node(std::int32_t Number) {
    auto* n = new TDSStycnik(&model);
    n->Number = Number;
    model.Nodes->Add(n);
    return n;
  }
  TDSLinie* Line(std::int32_t Number, bool Beam = false) {
    auto* l = new TDSLinie(&model);
    l->Number = Number;
    l->IsBeam = Beam;
    model.Lines->Add(l);
    return l;
  }
  TDSMakroprvek* Macro(std::int32_t Number) {
    auto* m = new TDSMakroprvek(&model);
    m->Number = Number;
    model.MacroElements->Add(m);
    return m;
  }
  // Number and Code are set before the case is added, because adding a case with kCodeSelfWeight
  // generates its loads at once. The macro elements and lines that should get a load must
  // therefore already be in the model.
  TDSZatStav* Case(std::int32_t Number, std::int32_t Code) {
    auto* z = new TDSZatStav(&model);
    z->Number = Number;
    z->Code = Code;
    model.LoadCases->AddZatStav(z);
    return z;
  }
};

TEST(PlateLoads, NodeLoadStreamMatchesLayoutAndOldDataReadsUnselected) {
  Model m;
  // This node carries no load. It only puts b at position 1, so the stored position differs from
  // both 0 and the node's Number 2.
  TDSStycnik* a = m.Node(1);
  TDSStycnik* b = m.Node(2);
  TDSZatStav* z = m.Case(1, kCodeForce);
  auto load = std::make_unique<TDSZatStycniku>();
  load->Node = b;
  load->Selected = true;
  load->Values[0] = -10;
  load->Values[1] = 1.5;
  load->Values[2] = 2.5;
  z->AddNodeLoad(std::move(load));
  (void)a;
  Bytes expected;
  // The second integer is the version of the load's layout; at version 1 the selection byte
  // follows it. The last integer before the three values is the node's position, 1 for b.
  expected.str("TDSZatStycniku").i32(0).i32(1).u8(1).i32(0).i32(1).f64(-10).f64(1.5).f64(2.5);
  EXPECT_EQ(Written(*z->NodeLoads->GetItem(0)), expected.data);

  Bytes old;
  // Version 0 has no selection byte: after the second integer, now 0, the remaining fields follow
  // directly. A reader that expected the byte would shift every later field by one.
  old.str("TDSZatStycniku").i32(0).i32(0).i32(0).i32(1).f64(-10).f64(1.5).f64(2.5);
  auto read = ReadBack(old.data);
  auto* node = dynamic_cast<TDSZatStycniku*>(read.get());
  ASSERT_TRUE(node);
  EXPECT_FALSE(node->Selected);
  // Reading alone yields only the position. The Node pointer is set later, when ResolveReferences
  // is given a model.
  EXPECT_EQ(node->StoredIndex, 1);
  EXPECT_EQ(node->Values[2], 2.5);
}

TEST(PlateLoads, EveryClassRoundTripsWithItsSelectionMark) {
  RegisterPlateModelClasses();
  auto line = std::make_unique<TDSZatLinie>();
  line->Kind = 4;
  line->Direction = 2;
  for (int k = 0; k < 4; ++k) line->Values[k] = k + 0.25;
  auto macro = std::make_unique<TDSZatMakroprvku>();
  macro->Kind = 1;
  macro->Points[2] = {3, 4};
  macro->Values[1] = 7;
  auto point = std::make_unique<TDSZatVolneBodove>();
  point->Position = {1, 2};
  point->Values[0] = 5;
  auto segment = std::make_unique<TDSZatVolneLiniove>();
  segment->Kind = 1;
  segment->End = {6, 0};
  segment->Values[1] = -3;
  auto area = std::make_unique<TDSZatVolnePlosne>();
  area->Outline = std::make_unique<THXPolygon>(std::initializer_list<TXYPt>{{0, 0}, {1, 0}, {1, 1}});
  area->Values[2] = 9;
  std::vector<std::unique_ptr<TVeltObject>> loads;
  loads.push_back(std::make_unique<TDSZatStycniku>());
  loads.push_back(std::move(line));
  loads.push_back(std::move(macro));
  loads.push_back(std::move(point));
  loads.push_back(std::move(segment));
  loads.push_back(std::move(area));
  for (auto& load : loads) {
    // The selection mark sits in two separate bases: TDSZatPrvku for loads tied to a node, line or
    // macro element, and TDSZatVolne for the free ones. Each object matches one of the two casts.
    if (auto* e = dynamic_cast<TDSZatPrvku*>(load.get())) e->Selected = true;
    if (auto* f = dynamic_cast<TDSZatVolne*>(load.get())) f->Selected = true;
    const std::vector<std::uint8_t> bytes = Written(*load);
    std::unique_ptr<TVeltObject> again = ReadBack(bytes);
    ASSERT_TRUE(again) << load->ClassType()->Name;
    EXPECT_EQ(again->ClassType(), load->ClassType());
    // Comparing the bytes of the second writing with the first checks the stored fields of all six
    // classes without a member-by-member comparison for each.
    EXPECT_EQ(Written(*again), bytes) << load->ClassType()->Name;
    const bool selected = dynamic_cast<TDSZatPrvku*>(again.get()) ? dynamic_cast<TDSZatPrvku*>(again.get())->Selected
                                                                   : dynamic_cast<TDSZatVolne*>(again.get())->Selected;
    EXPECT_TRUE(selected) << load->ClassType()->Name;
  }
  // The outline is an object of its own inside the load, so its points are counted separately.
  // Since release() gives up ownership, the delete below is needed.
  auto* a = dynamic_cast<TDSZatVolnePlosne*>(ReadBack(Written(*loads[5])).release());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Outline->GetCount(), 3);
  delete a;
}

TEST(PlateLoads, ComparisonFollowsTheCaseMeaning) {
  Model m;
  TDSZatStav* temperature = m.Case(1, kCodeTemperature);
  TDSZatStav* force = m.Case(2, kCodeForce);
  TDSZatLinie a, b;
  // A load has no case code of its own. ShodneZatizeni takes the meaning of the values from the
  // owning case, so Owner must be set before loads are compared.
  a.Owner = b.Owner = temperature;
  a.Values[0] = b.Values[0] = 20;  // ΔT
  a.Values[2] = b.Values[2] = 0.5;  // H
  // In a temperature case only the two values set above count for a line load. The differences
  // made here in Values[1] and Values[3] leave the loads equal, while 0.6 against 0.5 in Values[2]
  // does not.
  a.Values[1] = 1;
  b.Values[3] = 8;
  EXPECT_TRUE(a.ShodneZatizeni(b));
  b.Values[2] = 0.6;
  EXPECT_FALSE(a.ShodneZatizeni(b));

  // The plane v = 1 + x + 2y, once through (0,0),(1,0),(0,1), once through (2,2),(3,2),(2,4) with
  // the values just within 0.001 of it.
  TDSZatMakroprvku p, q;
  p.Owner = q.Owner = force;
  p.Kind = q.Kind = 1;
  p.Points[0] = {0, 0}, p.Points[1] = {1, 0}, p.Points[2] = {0, 1};
  p.Values[0] = 1, p.Values[1] = 2, p.Values[2] = 3;
  q.Points[0] = {2, 2}, q.Points[1] = {3, 2}, q.Points[2] = {2, 4};
  // On the plane the three values would be 1+2+4 = 7, 1+3+4 = 8 and 1+2+8 = 11. The first is off
  // by 0.0002 and passes; the 8.1 set below is off by 0.1 and does not.
  q.Values[0] = 7.0002, q.Values[1] = 8, q.Values[2] = 11;
  EXPECT_TRUE(p.ShodneZatizeni(q));
  q.Values[1] = 8.1;
  EXPECT_FALSE(p.ShodneZatizeni(q));
  q.Kind = 0;
  EXPECT_FALSE(p.ShodneZatizeni(q));

  TDSZatStycniku n1, n2;
  n1.Owner = n2.Owner = temperature;
  // A node load has no meaning under a temperature case, so the comparison raises an assertion
  // instead of answering true or false.
  EXPECT_THROW(n1.ShodneZatizeni(n2), EAssertionFailed);
}

TEST(PlateLoadCase, NewCaseCarriesTheBaseDefaults) {
  TDSZatStav z;
  EXPECT_EQ(z.Number, 0);
  EXPECT_EQ(z.Code, 1);
  EXPECT_EQ(z.Type, 1);
  EXPECT_EQ(z.Coef, 1.0);
  EXPECT_EQ(z.Name, "Zatěžovací stav");
  EXPECT_EQ(z.Flags, 1);
  EXPECT_EQ(z.ResultState, 0);
  // Even a case built without a model has its load list ready, empty but not null.
  EXPECT_EQ(z.NodeLoads->GetCount(), 0);
}

// A case of version Version with one node load, two nodes of results and the extremes as given.
Bytes StoredCase(std::int32_t Version, const TMinMaxRec& WzExtreme) {
  Bytes b;
  b.str("TDSZatStav").i32(0);
  b.i32(1).i32(5).i32(1).i32(1).f64(1.0).str("ZS").i32(1).u8(1);  // the base level
  b.i32(Version);
  // In a stored list the third integer is the number of items. The items stand before the last
  // integer, which is why the node-load list below closes with its own i32(0).
  auto emptyList = [&] { b.str("TWRCollection").i32(0).i32(0).i32(0).i32(0).i32(0); };
  b.str("TWRCollection").i32(0).i32(0).i32(1).i32(4);
  b.str("TDSZatStycniku").i32(0).i32(1).u8(0).i32(0).i32(0).f64(-3).f64(0).f64(0);
  b.i32(0);
  // With the node loads above this makes six lists, and the reader expects all of them even when
  // empty.
  for (int k = 0; k < 5; ++k) emptyList();
  b.i32(1);                                                  // results present
  // Each node has three values, the first being wz: -0.5 at node 0 and 0.25 at node 1. The
  // extremes passed in by the tests of stored results can be checked against these.
  b.i32(2).f64(-0.5).f64(0).f64(0).f64(0.25).f64(0).f64(0);  // deformations
  // Only mx, my, mxy, qx and qy are stored for a node. V[5] to V[9], the principal moments, qmax
  // and the directions, are worked out on reading.
  b.i32(2).f64(2).f64(0).f64(0).f64(0).f64(5);               // forces: mx 2; qy 5
  b.f64(3).f64(1).f64(0).f64(3).f64(4);                      //         mx 3, my 1, qx 3, qy 4
  b.i32(0);                                                  // reactions
  b.i32(1).f64(-12);                                         // contact stress
  b.i32(1).i32(0);                                           // one line without beam forces
  // Version 0 data end before this block, so a reader must not look for extremes there.
  if (Version >= 1) {
    b.f64(WzExtreme.Min).i32(WzExtreme.MinIndex).f64(WzExtreme.Max).i32(WzExtreme.MaxIndex);
    // Thirteen more zero records complete the fourteen, indexes 0 to 13. The zeros are deliberate:
    // they differ from what the arrays would give, so a test can tell stored extremes from
    // computed ones.
    for (int k = 1; k < 14; ++k) b.f64(0).i32(0).f64(0).i32(0);
    b.f64(4.5).f64(1.25);
  }
  return b;
}

TEST(PlateLoadCase, StoredResultsReadBackWithDerivedValuesAndExtremes) {
  const TMinMaxRec wz{-0.5, 0, 0.25, 1};
  for (std::int32_t version : {0, 1, 2}) {
    SCOPED_TRACE(version);
    auto read = ReadBack(StoredCase(version, wz).data);
    auto* z = dynamic_cast<TDSZatStav*>(read.get());
    ASSERT_TRUE(z);
    ASSERT_EQ(z->NodeForces.size(), 2u);
    // mx 2, my 0, mxy 0: principal moments 2 and 0 along x; qy 5 alone: qmax 5, direction 0.
    const TUzlSily& f0 = z->NodeForces[0];
    EXPECT_DOUBLE_EQ(f0.V[5], 2);
    EXPECT_DOUBLE_EQ(f0.V[6], 0);
    EXPECT_DOUBLE_EQ(f0.V[7], 0);
    EXPECT_DOUBLE_EQ(f0.V[8], 5);
    EXPECT_DOUBLE_EQ(f0.V[9], 0);
    // qx 3, qy 4: qmax 5 at atan(4/3).
    EXPECT_DOUBLE_EQ(z->NodeForces[1].V[8], 5);
    // The direction is in degrees, here about 53.13.
    EXPECT_NEAR(z->NodeForces[1].V[9], std::atan2(4.0, 3.0) * 180 / M_PI, 1e-12);
    EXPECT_EQ(z->ResultState, 1);
    EXPECT_EQ(z->NodeLoads->GetCount(), 1);
    // The stored wz extremes stand from version 1; version 0 data keep them at zero.
    EXPECT_EQ(z->Extremes[0].Min, version >= 1 ? -0.5 : 0.0);
    EXPECT_EQ(z->Extremes[0].MaxIndex, version >= 1 ? 1 : 0);
    EXPECT_EQ(z->MaxLineReactionForce, version >= 1 ? 4.5 : 0.0);
    // mx over the two nodes: 2 and 3; older data recompute the force extremes, version 2 keeps
    // what was stored (zeros here).
    EXPECT_EQ(z->Extremes[3].Max, version < 2 ? 3.0 : 0.0);
    EXPECT_EQ(z->Extremes[3].MaxIndex, version < 2 ? 1 : 0);
    // The stored contact stress is -12, yet its minimum is 0 after reading in every version.
    // Reading older data recomputes the force extremes but not this one; only the ComputeExtremes
    // call below brings it to -12.
    EXPECT_EQ(z->Extremes[13].Min, 0.0);
    // Writing uses the version 2 layout, so only data of that version can come back byte for byte.
    if (version == 2) {
      // Written again, the case gives the same bytes.
      EXPECT_EQ(Written(*z), StoredCase(2, wz).data);
      // Now all extremes come from the arrays and replace the stored ones: wz runs from -0.5 at
      // node 0 to 0.25 at node 1, and the single contact stress gives -12.
      z->ComputeExtremes();
      EXPECT_EQ(z->Extremes[0].Min, -0.5);
      EXPECT_EQ(z->Extremes[0].MaxIndex, 1);
      EXPECT_EQ(z->Extremes[13].Min, -12);
      EXPECT_EQ(z->Extremes[4].Max, 1);  // my
    }
  }
}

TEST(PlateLoadCase, CountsBeyondTheBytesAndForeignItemsAreReadErrors) {
  Bytes b = StoredCase(2, {});
  // The extremes and the two closing values take 14 * 24 + 16 = 352 bytes, and the line, contact
  // stress and reaction data 8 + 12 + 4 = 24. Cutting 400 thus removes 24 bytes more, three of the
  // second node's five forces, while the count still says 2.
  std::vector<std::uint8_t> cut(b.data.begin(), b.data.end() - 400);
  EXPECT_THROW(ReadBack(cut), EReadError);
  // A line load inside the node-load list.
  Bytes wrong;
  wrong.str("TDSZatStav").i32(0).i32(1).i32(5).i32(1).i32(1).f64(1.0).str("ZS").i32(1).u8(1).i32(2);
  wrong.str("TWRCollection").i32(0).i32(0).i32(1).i32(4);
  wrong.str("TDSZatLinie").i32(0).i32(1).u8(0).i32(0).i32(0).i32(0).i32(0).f64(0).f64(0).f64(0).f64(0).i32(0);
  EXPECT_THROW(ReadBack(wrong.data), EReadError);
}

TEST(PlateLoadCase, ExtremesOfEmptyArraysStayZeroAndTiesKeepTheFirstNode) {
  TDSZatStav z;
  // The maximum 4 stands at indexes 1 and 2 and the minimum -2 at 3 and 4. The lower index wins
  // both times, so an equal value must not replace the one already found.
  z.ContactStress = {1, 4, 4, -2, -2};
  z.ComputeExtremes();
  EXPECT_EQ(z.Extremes[13].Max, 4);
  EXPECT_EQ(z.Extremes[13].MaxIndex, 1);
  EXPECT_EQ(z.Extremes[13].MinIndex, 3);
  EXPECT_EQ(z.Extremes[0].Min, 0);
  EXPECT_EQ(z.Extremes[0].Max, 0);
}

TEST(PlateLoadCase, ReadingResolvesItemsAndACopySharesThem) {
  Model m;
  m.Node(1);
  TDSStycnik* n2 = m.Node(2);
  TDSLinie* line = m.Line(1);
  TDSZatStav* z = m.Case(1, kCodeForce);
  auto nl = std::make_unique<TDSZatStycniku>();
  nl->Node = n2;
  z->AddNodeLoad(std::move(nl));
  auto ll = std::make_unique<TDSZatLinie>();
  ll->Line = line;
  z->AddLineLoad(std::move(ll));
  z->AddFreeLoad(std::make_unique<TDSZatVolneBodove>());

  auto read = ReadBack(Written(*z));
  auto* r = dynamic_cast<TDSZatStav*>(read.get());
  ASSERT_TRUE(r);
  // The positions are looked up in the model passed in. As it is the model the case was written
  // from, the very same node and line come back, not copies.
  r->ResolveReferences(m.model);
  EXPECT_EQ(static_cast<TDSZatStycniku*>(r->NodeLoads->GetItem(0))->Node, n2);
  EXPECT_EQ(static_cast<TDSZatLinie*>(r->LineLoads->GetItem(0))->Line, line);
  EXPECT_EQ(static_cast<TDSZatVolne*>(r->FreePointLoads->GetItem(0))->Owner, r);

  // The clone gets load objects of its own, owned by the copy, but they point to the same nodes
  // and lines as the source loads.
  std::unique_ptr<TDSZatStav> copy = z->CloneZatStav();
  EXPECT_EQ(copy->Model, &m.model);
  auto* copied = static_cast<TDSZatStycniku*>(copy->NodeLoads->GetItem(0));
  EXPECT_EQ(copied->Node, n2);
  EXPECT_EQ(copied->Owner, copy.get());
  EXPECT_NE(copied, z->NodeLoads->GetItem(0));

  // A stored position outside the model's list.
  static_cast<TDSZatStycniku*>(r->NodeLoads->GetItem(0))->StoredIndex = 5;
  // The model has two nodes, so only positions 0 and 1 are valid. The test asks for some exception
  // and leaves its type open.
  EXPECT_ANY_THROW(r->ResolveReferences(m.model));
}

TEST(PlateLoadCase, FreeingARotationSupportZeroesItsDeformationAndDropsAnEmptyLoad) {
  Model m;
  TDSStycnik* node = m.Node(1);
  for (TSupportComponent& s : node->Supports) s.SupportKind = 1;
  TDSZatStav* z = m.Case(1, kCodeDeformation);
  auto both = std::make_unique<TDSZatStycniku>();
  both->Node = node;
  both->Values[0] = 2, both->Values[1] = 3;
  z->AddNodeLoad(std::move(both));
  auto rotationOnly = std::make_unique<TDSZatStycniku>();
  rotationOnly->Node = node;
  rotationOnly->Values[1] = 4;
  z->AddNodeLoad(std::move(rotationOnly));

  TDSStycnik edited;
  // The edited node keeps the supports of the old one except component 1, so any change in the
  // loads comes from that component alone.
  for (int k = 0; k < 3; ++k) edited.Supports[k] = node->Supports[k];
  edited.Supports[1].SupportKind = 0;
  // The loads move to the edited node, and a deformation value whose support component is now free
  // is set to zero. The first load goes from (2, 3) to (2, 0) and stays; the second had only the 4
  // in that component, becomes all zero and is deleted.
  z->ReplaceNode(node, &edited);
  ASSERT_EQ(z->NodeLoads->GetCount(), 1);
  auto* kept = static_cast<TDSZatStycniku*>(z->NodeLoads->GetItem(0));
  EXPECT_EQ(kept->Node, &edited);
  EXPECT_EQ(kept->Values[0], 2);
  EXPECT_EQ(kept->Values[1], 0);
  // The search goes by node pointer, so finding the load under &edited confirms that it no longer
  // refers to the old node.
  z->DeleteNodeLoads(&edited);
  EXPECT_EQ(z->NodeLoads->GetCount(), 0);
}

TEST(PlateLoadCase, RemovingABeamDeletesOnlyTemperatureLoads) {
  Model m;
  TDSLinie* beam = m.Line(1, true);
  TDSZatStav* temperature = m.Case(1, kCodeTemperature);
  TDSZatStav* force = m.Case(2, kCodeForce);
  for (TDSZatStav* z : {temperature, force}) {
    auto l = std::make_unique<TDSZatLinie>();
    l->Line = beam;
    l->Values[0] = 10;
    z->AddLineLoad(std::move(l));
  }
  TDSLinie plain;
  plain.IsBeam = false;
  // When no load lies on the line the result is a null pointer, not an empty collection, so
  // callers must test it before use.
  EXPECT_FALSE(force->LineLoadsOf(&plain));
  // A temperature load makes sense only on a beam, so it is deleted when the line stops being one.
  // The force load simply moves to the new line.
  for (TDSZatStav* z : {temperature, force}) z->ReplaceLine(beam, &plain);
  EXPECT_EQ(temperature->LineLoads->GetCount(), 0);
  ASSERT_EQ(force->LineLoads->GetCount(), 1);
  std::unique_ptr<TWRCollection> on = force->LineLoadsOf(&plain);
  ASSERT_TRUE(on);
  EXPECT_EQ(on->GetCount(), 1);
}

TEST(PlateLoadCase, ClearingResultsEmptiesEveryArray) {
  auto read = ReadBack(StoredCase(1, {-1, 0, 1, 1}).data);
  auto* z = dynamic_cast<TDSZatStav*>(read.get());
  ASSERT_TRUE(z);
  // Clearing covers the results only: the arrays, the extremes and the state. The loads are input
  // and must survive, as the last check shows.
  z->ClearResults();
  EXPECT_EQ(z->ResultState, 0);
  EXPECT_TRUE(z->NodeDeformations.empty() && z->NodeForces.empty() && z->ContactStress.empty());
  EXPECT_TRUE(z->BeamForces.empty());
  EXPECT_EQ(z->Extremes[0].Min, 0);
  EXPECT_EQ(z->MaxLineReactionForce, 0);
  EXPECT_EQ(z->NodeLoads->GetCount(), 1);
}

TEST(PlateSelfWeight, MacroElementsAndBeamsGiveTheirWeight) {
  Model m;
  TDSMakroprvek* slab = m.Macro(1);
  slab->Thickness = 0.2;
  slab->Material = Material(25);
  m.Macro(2);  // no material: no load
  TDSLinie* beam = m.Line(1, true);
  beam->Material = Material(24);
  beam->CrossSection = std::make_unique<TDSDediraPrurez>();
  beam->CrossSection->A = 0.12;
  TDSLinie* noMaterial = m.Line(2, true);
  (void)noMaterial;
  // A material alone is not enough: this line has one but is not a beam, so it gets no load.
  m.Line(3, false)->Material = Material(24);

  TDSZatStav* force = m.Case(1, kCodeForce);
  // Without a self-weight case there is nothing to rebuild, and the function reports false.
  EXPECT_FALSE(GenerujVlastniTihu(m.model));
  // Adding the self-weight case builds its loads at once; stray loads go at the next rebuild.
  TDSZatStav* self = m.Case(2, kCodeSelfWeight);
  ASSERT_EQ(self->MacroLoads->GetCount(), 1);
  auto* ml = static_cast<TDSZatMakroprvku*>(self->MacroLoads->GetItem(0));
  EXPECT_EQ(ml->Macro, slab);
  EXPECT_EQ(ml->Kind, 0);
  // The load is unit weight times thickness, 25 * 0.2 = 5, with a minus sign.
  EXPECT_DOUBLE_EQ(ml->Values[0], -5);
  // A load of Kind 0 uses only Values[0]. The other values and the points hold the unset marker,
  // which keeps them apart from a real zero.
  EXPECT_TRUE(IsUnsetDouble(ml->Values[1]) && IsUnsetDouble(ml->Points[0].X));
  ASSERT_EQ(self->LineLoads->GetCount(), 1);
  auto* ll = static_cast<TDSZatLinie*>(self->LineLoads->GetItem(0));
  EXPECT_EQ(ll->Line, beam);
  EXPECT_EQ(ll->Kind, 1);
  // Unit weight times cross-section area gives 24 * 0.12 = 2.88 per length, the same at both ends
  // and again negative.
  EXPECT_DOUBLE_EQ(ll->Values[0], -24 * 0.12);
  EXPECT_DOUBLE_EQ(ll->Values[1], -24 * 0.12);
  EXPECT_TRUE(IsUnsetDouble(ll->Values[3]));
  self->AddFreeLoad(std::make_unique<TDSZatVolneBodove>());
  // A result state is set so that the rebuild can be seen to drop it: results computed for the old
  // loads no longer fit the new ones.
  self->ResultState = 1;
  EXPECT_TRUE(GenerujVlastniTihu(m.model));
  EXPECT_EQ(self->FreePointLoads->GetCount(), 0);
  EXPECT_EQ(self->ResultState, 0);
  EXPECT_EQ(force->MacroLoads->GetCount(), 0);

  // A second self-weight case: nothing changes.
  auto* second = new TDSZatStav(&m.model);
  second->Number = 3;
  // The case is added as a force case and gets its real code only afterwards, since adding it as
  // self-weight would start the generation at once.
  second->Code = kCodeForce;
  m.model.LoadCases->AddZatStav(second);
  second->Code = kCodeSelfWeight;
  self->AddFreeLoad(std::make_unique<TDSZatVolneBodove>());
  // With two self-weight cases the function refuses before touching either: the stray free load
  // stays in the first, and the second gets no loads.
  EXPECT_FALSE(GenerujVlastniTihu(m.model));
  EXPECT_EQ(self->FreePointLoads->GetCount(), 1);
  EXPECT_EQ(second->MacroLoads->GetCount(), 0);
}

TEST(PlateLoadCase, ModelResultsClearingReachesItsCases) {
  Model m;
  TDSZatStav* z = m.Case(1, kCodeForce);
  z->ResultState = 1;
  z->ContactStress = {1};
  m.model.State = 3;
  m.model.ClearResults();
  EXPECT_EQ(z->ResultState, 0);
  EXPECT_TRUE(z->ContactStress.empty());
  // The two lists refer to each other, so each can reach the other without going through the
  // model.
  EXPECT_EQ(m.model.Combinations->ZatStavList, m.model.LoadCases.get());
  EXPECT_EQ(m.model.LoadCases->KombinaceList, m.model.Combinations.get());
}

TEST(PlateLoadCase, RegistersItsReportTextUnit) {
  TDSZatStav z;
  bool found = false;
  for (const TModIndexEntry& e : ModIndexTable()) found = found || e.name == "OBI_DS_ZATSTAV_PAS";
  EXPECT_TRUE(found);
}

}  // namespace
