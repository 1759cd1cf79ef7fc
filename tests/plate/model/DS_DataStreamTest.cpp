#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Rastr.h"
#include "DS_Texts.h"
#include "DS_TextoveVystupy.h"
#include "DS_ZatStav.h"
#include "MaterialCatalogue.h"
#include "PlateMessageBoxes.h"
#include "PlateTestBytes.h"
#include "PlateTestModel.h"
#include "StreamAdapter.h"
#include "VeltErrorList.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_test::Bytes;

std::vector<std::uint8_t> Contents(TMemoryStream& s) {
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

std::vector<std::uint8_t> Stored(const TDSData& m) {
  TMemoryStream s;
  WriteObject(s, &m, 0);
  return Contents(s);
}

std::unique_ptr<TDSData> Read(const std::vector<std::uint8_t>& bytes) {
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  std::unique_ptr<TDSData> m = ReadObjectAs<TDSData>(s, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  return m;
}

// The offset of the first byte where the two differ, -1 when they are equal.
std::ptrdiff_t FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
  if (a == b) return -1;
  return std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
}

bool Holds(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& part) {
  return std::search(bytes.begin(), bytes.end(), part.begin(), part.end()) != bytes.end();
}

void Append(Bytes& b, TMemoryStream& s) {
  const std::vector<std::uint8_t> c = Contents(s);
  b.data.insert(b.data.end(), c.begin(), c.end());
}
void Obj(Bytes& b, const TVeltObject* o) {
  TMemoryStream s;
  WriteObject(s, o, 0);
  Append(b, s);
}
void Component(Bytes& b, com::IUnknown* c) {
  TMemoryStream s;
  TStreamAdapter a(s);
  WritePersistIntf(&a, c);
  Append(b, s);
}

// The model stream of version V written field by field from the model's layout, the nested
// objects by their own classes. Fields a version lacks are left out.
Bytes Write(std::int32_t V, const TDSData& m, const std::vector<std::int32_t>* Codes = nullptr) {
  Bytes b;
  b.Head("TDSData").I(V);
  if (V >= 11) b.I(m.DesignStandard);
  b.I(m.State).S(m.Description).S(m.Note).B(m.SmoothMesh).I(m.MeshType);
  for (const TWRCollection* list : {m.Nodes.get(), m.Lines.get(), m.MacroElements.get(), m.Openings.get()})
    Obj(b, list);
  TLongintList codes;
  for (std::int32_t i = 0; i < m.Regions->GetCount(); ++i) {
    const TVeltObject* r = m.Regions->GetItem(i);
    codes.Add(m.MacroElements->IndexOf(r) >= 0 ? m.MacroElements->IndexOf(r) + 1 : -(m.Openings->IndexOf(r) + 1));
  }
  if (Codes) {
    codes.SetCount(0);
    for (std::int32_t c : *Codes) codes.Add(c);
  }
  Obj(b, &codes);
  b.I(static_cast<std::int32_t>(m.MeshPoints.size()));
  for (const TXYPt& p : m.MeshPoints) b.D(p.X).D(p.Y);
  if (V >= 3) {
    b.I(static_cast<std::int32_t>(m.MeshElements.size()));
    for (const TPrvekSite& e : m.MeshElements) {
      b.I(static_cast<std::int32_t>(e.Points.size()));
      for (std::int32_t p : e.Points) b.I(p);
      b.I(e.Region ? m.MacroElements->IndexOf(e.Region) : -1);
      b.D(e.Bounds.X1).D(e.Bounds.Y2).D(e.Bounds.X2).D(e.Bounds.Y1);
    }
  } else {
    TWRCollection legacy;
    Obj(b, &legacy);
  }
  Obj(b, m.LoadCases.get());
  Obj(b, m.Combinations.get());
  if (V >= 8)
    for (const auto& e : m.Envelopes) Obj(b, e.get());
  b.I(static_cast<std::int32_t>(m.ReactionSlots.size()));
  for (std::int32_t s : m.ReactionSlots) b.I(s);
  Obj(b, m.NodeTemplate.get());
  Obj(b, m.LineTemplate.get());
  Obj(b, m.MacroElementTemplate.get());
  b.I(m.CurrentLoadCase ? m.LoadCases->IndexOf(m.CurrentLoadCase) : -1);
  b.B(m.NodeTemplateSet).B(m.LineTemplateSet).B(m.MacroTemplateSet).B(m.ReservedFlag);
  if (V >= 2) {
    Obj(b, m.TextOutputs.get());
    if (V >= 5) Obj(b, m.Raster.get());
    else b.D(m.Raster->Origin.X).D(m.Raster->Origin.Y).D(m.Raster->Spacing.X).D(m.Raster->Spacing.Y).D(m.Raster->Angle);
  }
  if (V >= 6)
    for (auto* list : {m.SortErrors.Get(), m.TopologyErrors.Get(), m.AnalysisErrors.Get()}) Component(b, list);
  if (V >= 7) Component(b, m.LongitudinalSteel.Get());
  if (V >= 8) Component(b, m.StirrupSteel.Get());
  if (V >= 7) b.I(m.DesignCombination ? m.Combinations->IndexOf(m.DesignCombination) : -1).B(m.UseStirrups);
  if (V >= 8) b.D(m.BendAngle);
  if (V >= 9) b.B(m.DesignEnabled);
  if (V >= 7) Obj(b, m.DesignResults.get());
  return b;
}

com::ComPtr<materials::IMaterialBase> CatalogueMaterial(std::int32_t Kind, std::int32_t Number) {
  com::ComPtr<com::IUnknown> made;
  com::OleCheck(materials::GetMaterialEditor()->CreateMaterial(Kind, Number, made.Put()));
  com::ComPtr<materials::IMaterialBase> m;
  made->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
  return m;
}

using Items = PlateBuilder;

class PlateModelStream : public ::testing::Test {
 protected:
  void SetUp() override { RegisterPlateModelClasses(); }
  MessageBoxes boxes;  // the modules that a test program lacks are reported on reading
};

TEST_F(PlateModelStream, AnEmptyModelReopensAndStoresToTheSameBytes) {
  TDSData m;
  const std::vector<std::uint8_t> bytes = Stored(m);
  EXPECT_EQ(bytes, Write(11, m).data);  // the layout field by field
  std::unique_ptr<TDSData> back = Read(bytes);
  EXPECT_EQ(Stored(*back), bytes);
  EXPECT_EQ(back->Nodes->GetCount() + back->Lines->GetCount() + back->Regions->GetCount(), 0);
  EXPECT_EQ(back->DesignStandard, m.DesignStandard);
  EXPECT_TRUE(back->SortErrors && back->TopologyErrors && back->AnalysisErrors);
  EXPECT_EQ(back->Raster->Model, back.get());
  EXPECT_EQ(back->DesignResults->Model, back.get());
  auto* outputs = dynamic_cast<TDSTextoveVystupy*>(back->TextOutputs.get());
  ASSERT_NE(outputs, nullptr);
  EXPECT_EQ(outputs->Model, back.get());

  // The report root: its class and base level, version 3, the tick, then its input-data folder.
  Bytes root;
  root.Head("TDSTextoveVystupy").I(3).B(true).Head("TDSVstupniDataVystupy").I(3).B(true);
  EXPECT_TRUE(Holds(bytes, root.data));
}

TEST_F(PlateModelStream, ReferencesAreWrittenAsPositionsAndRestored) {
  TDSData m;
  Items b{m};
  TDSStycnik* n1 = b.Node(1, {0, 0});
  TDSStycnik* n2 = b.Node(2, {4, 0});
  TDSLinie* line = b.Line(1, n1, n2);
  TDSLinie* circle = b.Line(2, nullptr, nullptr, kLineCircle);
  circle->Radius = 1;
  auto* macro1 = b.Region<TDSMakroprvek>(1);
  auto* macro2 = b.Region<TDSMakroprvek>(2);
  auto* opening = b.Region<TDSOtvor>(1);
  macro1->BoundaryLines->Add(line);
  m.RebuildRegions();
  line->Region1 = opening;
  n1->OwnerRegion = macro2;
  n1->NodeLines->Add(line);
  opening->OwnerRegion = macro1;
  m.MeshPoints = {{0, 0}, {4, 0}, {4, 4}};
  m.MeshElements.push_back({{0, 1, 2}, macro2, {0, 0, 4, 4}});
  auto* z1 = new TDSZatStav(&m);
  z1->Number = 1;
  auto* z2 = new TDSZatStav(&m);
  z2->Number = 2;
  m.LoadCases->AddZatStav(z1);
  m.LoadCases->AddZatStav(z2);
  m.CurrentLoadCase = z2;
  auto* c = new TDSKombinace(&m);
  c->Number = 1;
  c->AddTerm(z2, 1.5);
  m.Combinations->AddKombinace(c);

  for (TFKombinaceBase* design : {static_cast<TFKombinaceBase*>(nullptr), static_cast<TFKombinaceBase*>(c)}) {
    m.DesignCombination = design;
    const std::vector<std::uint8_t> bytes = Stored(m);
    EXPECT_EQ(bytes, Write(11, m).data);
    Bytes codes;
    codes.I(1).I(2).I(-1);
    EXPECT_TRUE(Holds(bytes, codes.data));
    std::unique_ptr<TDSData> back = Read(bytes);
    EXPECT_EQ(FirstDifference(Stored(*back), bytes), -1);
    ASSERT_EQ(back->Regions->GetCount(), 3);
    EXPECT_EQ(back->Regions->GetItem(0), back->MacroElements->GetItem(0));
    EXPECT_EQ(back->Regions->GetItem(1), back->MacroElements->GetItem(1));
    EXPECT_EQ(back->Regions->GetItem(2), back->Openings->GetItem(0));
    auto* bn1 = static_cast<TDSStycnik*>(back->Nodes->GetItem(0));
    auto* bline = static_cast<TDSLinie*>(back->Lines->GetItem(0));
    auto* bcircle = static_cast<TDSLinie*>(back->Lines->GetItem(1));
    EXPECT_EQ(bline->StartNode, bn1);
    EXPECT_EQ(bline->Region1, back->Openings->GetItem(0));
    EXPECT_EQ(bn1->OwnerRegion, back->MacroElements->GetItem(1));
    EXPECT_EQ(bn1->NodeLines->GetItem(0), bline);
    EXPECT_EQ(bcircle->StartNode, nullptr);
    EXPECT_EQ(bcircle->EndNode, nullptr);
    EXPECT_EQ(static_cast<TDSOblast*>(back->Openings->GetItem(0))->OwnerRegion, back->MacroElements->GetItem(0));
    EXPECT_EQ(static_cast<TDSOblast*>(back->MacroElements->GetItem(0))->BoundaryLines->GetItem(0), bline);
    EXPECT_EQ(back->MeshElements.at(0).Region, back->MacroElements->GetItem(1));
    EXPECT_EQ(back->CurrentLoadCase, back->LoadCases->GetZatStav(1));
    auto* bc = back->Combinations->GetKombinace(0);
    EXPECT_EQ(bc->GetTerm(0)->ZatStav, back->LoadCases->GetZatStav(1));
    EXPECT_EQ(back->DesignCombination, design ? bc : nullptr);
    EXPECT_EQ(static_cast<TDSKombinace*>(bc)->Model, back.get());
  }
  // A circle has no nodes, whatever positions its stream holds.
  circle->StartNode = n2;
  circle->EndNode = n1;
  std::unique_ptr<TDSData> back = Read(Stored(m));
  EXPECT_EQ(static_cast<TDSLinie*>(back->Lines->GetItem(1))->StartNode, nullptr);
  EXPECT_EQ(static_cast<TDSLinie*>(back->Lines->GetItem(1))->EndNode, nullptr);
}

// Streams that no model comes from: each is refused with the stream's read error.
TEST_F(PlateModelStream, DamagedReferencesAreRefused) {
  // One node, one line, one macro-element and a triangle of mesh.
  auto build = [](TDSData& d) {
    Items b{d};
    TDSStycnik* node = b.Node(1, {0, 0});
    b.Line(1, node, node);
    b.Region<TDSMakroprvek>(1);
    d.RebuildRegions();
    d.MeshPoints = {{0, 0}, {1, 0}, {0, 1}};
    d.MeshElements.push_back({{0, 1, 2}, nullptr, {}});
  };
  TDSData m;
  build(m);
  const Bytes good = Write(11, m);
  ASSERT_TRUE(Read(good.data));

  auto patched = [&](std::function<void(TDSData&)> damage) {
    TDSData copy;
    build(copy);
    damage(copy);
    return Write(11, copy).data;
  };
  const std::vector<std::vector<std::uint8_t>> bad = {
      patched([](TDSData& d) { d.MeshElements[0].Points[2] = 3; }),   // a corner past the points
      patched([](TDSData& d) { d.MeshElements[0].Points[0] = -1; }),  // a negative corner
      patched([](TDSData& d) { d.ReactionSlots = {0, -2, 1}; }),      // a slot below -1
      patched([](TDSData& d) { d.State = 4; }),
  };
  for (const auto& bytes : bad) {
    TMemoryStream s;
    s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    s.SetPosition(0);
    EXPECT_THROW(ReadObjectAs<TDSData>(s, 0), Exception);
  }
  // Region codes 0 and 2 name no region of a model with one macro-element and no opening; a
  // node in the list of lines is not a line.
  for (std::int32_t code : {0, 2, -1}) {
    const std::vector<std::int32_t> codes{code};
    const Bytes bytes = Write(11, m, &codes);
    TMemoryStream s;
    s.WriteBuffer(bytes.data.data(), static_cast<std::int64_t>(bytes.data.size()));
    s.SetPosition(0);
    EXPECT_THROW(ReadObjectAs<TDSData>(s, 0), Exception) << code;
  }
}

// An old model: one macro-element of a concrete filed under Material, a computed combination of
// three mesh nodes and the longitudinal steel.
struct OldModel {
  TDSData m;
  OldModel(std::int32_t Concrete, std::int32_t Steel) {
    Items b{m};
    auto* macro = b.Region<TDSMakroprvek>(1);
    macro->Material = CatalogueMaterial(materials::kKindConcrete, Concrete);
    m.RebuildRegions();
    m.State = 3;
    m.MeshPoints = {{0, 0}, {1, 0}, {0, 1}};
    m.MeshElements.push_back({{0, 1, 2}, macro, {0, 0, 1, 1}});
    auto* z = new TDSZatStav(&m);
    z->Number = 1;
    m.LoadCases->AddZatStav(z);
    auto* c = new TDSKombinace(&m);
    c->Number = 1;
    c->AddTerm(z, 1.0);
    c->Spocteno = 1;
    for (TDSResultSet* set : {&c->Service, &c->Extreme}) {
      set->NodeDeformations = {{{-1, 0, 0}}, {{-3, 0, 0}}, {{2, 0, 0}}};
      set->NodeForces.resize(3);
      set->ContactStress = {0, 0, 0};
    }
    m.Combinations->AddKombinace(c);
    m.LongitudinalSteel = CatalogueMaterial(materials::kKindReinforcement, Steel);
    m.StirrupSteel = CatalogueMaterial(materials::kKindReinforcement, Steel);
    m.UseStirrups = false;
    m.BendAngle = 30;
    m.DesignEnabled = false;
  }
};

TEST_F(PlateModelStream, AVersion7FileChecksItsMaterialsAndComputesTheEnvelopes) {
  // Concrete B 20 and steel 10 425 are filed under the standard model 1: they stay.
  {
    OldModel old(303, 401);
    // A template's material of another standard model goes without a word.
    old.m.MacroElementTemplate->Material = CatalogueMaterial(materials::kKindConcrete, 354);
    std::unique_ptr<TDSData> back = Read(Write(7, old.m).data);
    EXPECT_FALSE(back->MacroElementTemplate->Material);
    EXPECT_TRUE(back->LongitudinalSteel);
    EXPECT_FALSE(back->StirrupSteel);  // version 7 has none
    EXPECT_EQ(back->BendAngle, 45.0);
    EXPECT_TRUE(back->DesignEnabled);
    EXPECT_FALSE(back->UseStirrups);
    EXPECT_EQ(back->DesignStandard, 0);
    EXPECT_TRUE(static_cast<TDSMakroprvek*>(back->MacroElements->GetItem(0))->Material);
    EXPECT_EQ(back->State, 3);
    // The envelopes of the one combination: its own deflections, -3 at node 1 and 2 at node 2.
    EXPECT_EQ(back->Envelopes[0]->Stav, 1);
    EXPECT_EQ(back->Envelopes[0]->GetUzlDef(1).V[0], -3);
    EXPECT_EQ(back->Envelopes[3]->GetUzlDef(2).V[0], 2);
    for (const std::string& t : boxes.texts) EXPECT_EQ(t.find("Jelikož"), std::string::npos);
  }
  // C 20/25 and B500 belong to standard model 3: the concrete and the steel are dropped, the user
  // is told once and the results go.
  {
    OldModel old(354, 421);
    Items b{old.m};
    TDSLinie* beam = b.Line(1, nullptr, nullptr, kLineCircle);
    beam->Radius = 2;
    beam->IsBeam = true;
    beam->Material = CatalogueMaterial(materials::kKindConcrete, 324);
    boxes.texts.clear();
    std::unique_ptr<TDSData> back = Read(Write(7, old.m).data);
    EXPECT_FALSE(static_cast<TDSMakroprvek*>(back->MacroElements->GetItem(0))->Material);
    EXPECT_FALSE(static_cast<TDSLinie*>(back->Lines->GetItem(0))->Material);
    EXPECT_FALSE(back->LongitudinalSteel);
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(),
                         "Jelikož některé materiály v načteném souboru neodpovídaly normovému modelu, je třeba je znovu "
                         "zadat!"),
              1);
    EXPECT_EQ(back->State, 2);
    EXPECT_EQ(back->Envelopes[0]->Stav, 0);
  }
  // Version 8 adds the stirrups and the bend angle, 9 the design switch.
  {
    OldModel old(303, 401);
    std::unique_ptr<TDSData> back = Read(Write(9, old.m).data);
    EXPECT_TRUE(back->StirrupSteel);
    EXPECT_EQ(back->BendAngle, 30.0);
    EXPECT_FALSE(back->DesignEnabled);
  }
}

// Materials the user entered himself belong to no standard model: an older file keeps every one,
// with its own values, and the results stay.
TEST_F(PlateModelStream, AnOlderFileKeepsTheMaterialsTheUserEnteredHimself) {
  auto own = [](std::int32_t Kind, const char* Name, double Compressive, double Tensile) {
    materials::OwnMaterialValues v;
    v.kind = Kind;
    v.name = Name;
    v.compressive = Compressive;
    v.tensile = Tensile;
    v.modulus = Kind == materials::kKindConcrete ? 29000.0 : 205000.0;
    v.shear = v.modulus / 2.4;  // ν 0.2, as the dialog makes it
    com::ComPtr<materials::IMaterialBase> m;
    materials::CreateOwnMaterial(v)->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
    return m;
  };
  for (std::int32_t version : {7, 8, 10}) {
    OldModel old(303, 401);
    static_cast<TDSMakroprvek*>(old.m.MacroElements->GetItem(0))->Material =
        own(materials::kKindConcrete, "Beton stavby", 12.0, 1.0);
    old.m.LongitudinalSteel = own(materials::kKindReinforcement, "Ocel podélná", 300.0, 310.0);
    old.m.StirrupSteel = own(materials::kKindReinforcement, "Ocel třmínků", 200.0, 210.0);
    boxes.texts.clear();
    std::unique_ptr<TDSData> back = Read(Write(version, old.m).data);
    auto tensile = [](const com::ComPtr<materials::IMaterialBase>& m) {
      return m ? materials::ValuesOf(m.Get()).tensile : -1.0;
    };
    EXPECT_EQ(tensile(static_cast<TDSMakroprvek*>(back->MacroElements->GetItem(0))->Material), 1.0) << version;
    EXPECT_EQ(tensile(back->LongitudinalSteel), 310.0) << version;
    EXPECT_EQ(tensile(back->StirrupSteel), version >= 8 ? 210.0 : -1.0) << version;
    EXPECT_EQ(back->State, 3) << version;
    for (const std::string& t : boxes.texts) EXPECT_EQ(t.find("Jelikož"), std::string::npos) << version;
  }
}

// Earlier files hold a macro-element prototype of thickness 0, which the dialogs refuse: it opens
// as the 1 m plate a new model starts from; a prototype the user set keeps its thickness.
TEST_F(PlateModelStream, AnOlderFilesPrototypeOfNoThicknessOpensWithTheDefault) {
  for (const double stored : {0.0, 0.35}) {
    TDSData m;
    m.MacroElementTemplate->Thickness = stored;
    std::unique_ptr<TDSData> back = Read(Write(10, m).data);
    EXPECT_DOUBLE_EQ(back->MacroElementTemplate->Thickness, stored > 0 ? stored : 1.0) << stored;
  }
}

TEST_F(PlateModelStream, AVersion2FileHasNoElementsAndTakesItsRasterFromTwoPointsAndAStep) {
  OldModel old(303, 401);
  old.m.Raster->Origin = {0.5, 0.25};
  old.m.Raster->Spacing = {2, 3};
  old.m.Raster->Angle = 30;
  std::unique_ptr<TDSData> back = Read(Write(2, old.m).data);
  EXPECT_TRUE(back->MeshElements.empty());
  EXPECT_TRUE(back->MeshPoints.empty());  // a meshed model of version 2 loses its mesh
  EXPECT_LE(back->State, 1);
  EXPECT_EQ(back->Raster->Origin.X, 0.5);
  EXPECT_EQ(back->Raster->Origin.Y, 0.25);
  EXPECT_EQ(back->Raster->Spacing.X, 2);
  EXPECT_EQ(back->Raster->Spacing.Y, 3);
  EXPECT_EQ(back->Raster->Angle, 30);
  EXPECT_EQ(back->Raster->RasterPoints->GetCount(), 0);
  EXPECT_FALSE(back->LongitudinalSteel);
  EXPECT_TRUE(back->UseStirrups);

  // Version 1 had no report root: a fresh one.
  std::unique_ptr<TDSData> first = Read(Write(1, old.m).data);
  ASSERT_TRUE(first->TextOutputs);
  EXPECT_TRUE(static_cast<TDSTextoveVystupy*>(first->TextOutputs.get())->Selected);
}

TEST_F(PlateModelStream, ANewerVersionAndForeignComponentsAreRefused) {
  TDSData m;
  Bytes newer = Write(11, m);
  newer.data[std::string("TDSData").size() + 8] = 12;  // name length, name, base level, then the version
  TMemoryStream s;
  s.WriteBuffer(newer.data.data(), static_cast<std::int64_t>(newer.data.size()));
  s.SetPosition(0);
  try {
    ReadObjectAs<TDSData>(s, 0);
    ADD_FAILURE() << "read";
  } catch (const EVeltNovejsiVerzeDat& e) {
    EXPECT_NE(std::string(e.what()).find("Čtená data (TDSData) byla vytvořena novější verzí programu"), std::string::npos);
  }

  // The first error list's class id replaced by that of a material: no module code picked by the
  // file runs.
  std::vector<std::uint8_t> bytes = Stored(m);
  const auto* list = reinterpret_cast<const std::uint8_t*>(&errorlist::ErrorListClassId());
  const auto* material = reinterpret_cast<const std::uint8_t*>(&materials::OwnMaterialClassId());
  auto at = std::search(bytes.begin(), bytes.end(), list, list + 16);
  ASSERT_NE(at, bytes.end());
  std::copy(material, material + 16, at);
  TMemoryStream f;
  f.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  f.SetPosition(0);
  EXPECT_THROW(ReadObjectAs<TDSData>(f, 0), EReadError);

  // A report root of a newer layout is refused like the model's own level.
  Bytes other;
  other.Head("TDSTextoveVystupy").I(4).B(true).S("NIL").S("NIL").S("NIL");
  TMemoryStream r;
  r.WriteBuffer(other.data.data(), static_cast<std::int64_t>(other.data.size()));
  r.SetPosition(0);
  EXPECT_THROW(ReadObject(r, 0), EVeltNovejsiVerzeDat);
}

}  // namespace
