/*
 * Creates catalogue and own materials through the process-wide editor and checks which strengths
 * each kind answers, by asking for the steel interfaces and by reading the plain value struct. Own
 * materials also go through a save and a load, where the byte count shows whether a yield strength
 * was stored. The editor, the quantities handed to it and the installed dialog callbacks are
 * shared by the whole process, so what one test sets stays until it is replaced. Helpers turn a
 * missing interface into -1 and a stream round trip into one call.
 */
#include "MaterialCatalogue.h"

#include "ComObject.h"
#include "ComStreams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

using namespace velt;
using namespace velt::materials;

TEST(MaterialCatalogue, CreatesKnownItemsWithTheirStandardCode) {
  com::ComPtr<IMaterialEditor> editor = GetMaterialEditor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(GetMaterialEditor().Get(), editor.Get());  // one per process

  com::ComPtr<com::IUnknown> material;
  ASSERT_EQ(editor->CreateMaterial(kKindConcrete, 324, material.Put()), com::S_OK);
  com::ComPtr<IMaterialBase> base = material.As<IMaterialBase>();
  ASSERT_TRUE(base);
  std::int32_t kind = 0, code = 0, number = 0;
  EXPECT_EQ(base->GetKind(&kind), com::S_OK);
  EXPECT_EQ(base->GetNormaCode(&code), com::S_OK);
  EXPECT_EQ(base->GetNumber(&number), com::S_OK);
  EXPECT_EQ(kind, kKindConcrete);
  EXPECT_EQ(code, 5);
  EXPECT_EQ(number, 324);
  EXPECT_EQ(base->GetKind(nullptr), com::E_POINTER);

  // An unknown item, or a known number under another kind, leaves the out reference empty.
  EXPECT_EQ(editor->CreateMaterial(kKindSteel, 324, material.Put()), com::E_INVALIDARG);
  EXPECT_FALSE(material);
  EXPECT_EQ(editor->CreateMaterial(kKindConcrete, 1, material.Put()), com::E_INVALIDARG);
  EXPECT_FALSE(material);
}

// Has no behaviour beyond its identity: the test compares pointers, so three separate instances
// are enough to show that no two slots are mixed up.
struct Quantity : com::ComObject<Quantity, com::IUnknown> {};

TEST(MaterialCatalogue, KeepsTheQuantitiesHandedToIt) {
  com::ComPtr<IMaterialUnits> units = GetMaterialEditor().As<IMaterialUnits>();
  ASSERT_TRUE(units);
  com::ComPtr<com::IUnknown> modulus(new Quantity), thermal(new Quantity), weight(new Quantity);
  EXPECT_EQ(units->SetModulusUnits(modulus.Get()), com::S_OK);
  EXPECT_EQ(units->SetThermalUnits(thermal.Get()), com::S_OK);
  EXPECT_EQ(units->SetWeightUnits(weight.Get()), com::S_OK);
  EXPECT_EQ(GetCatalogueUnits(0).Get(), modulus.Get());
  EXPECT_EQ(GetCatalogueUnits(1).Get(), thermal.Get());
  EXPECT_EQ(GetCatalogueUnits(2).Get(), weight.Get());
  EXPECT_FALSE(GetCatalogueUnits(3));
  // Setting null is how a quantity is withdrawn; the slot then reads as empty instead of keeping
  // the last object.
  units->SetModulusUnits(nullptr);
  EXPECT_FALSE(GetCatalogueUnits(0));
}

}  // namespace

namespace {

// Asks the material for the structural steel interface and gives -1 when it has none. No real
// strength is negative, so the callers can tell "does not answer" from a strength of 0.
double DesignStrength(com::IUnknown* Material) {
  com::ComPtr<IOcel> steel;
  if (com::FAILED(Material->QueryInterface(IOcel::iid(), steel.PutVoid())) || !steel) return -1;
  double r = 0;
  EXPECT_EQ(steel->GetDesignStrength(&r), com::S_OK);
  return r;
}

TEST(MaterialCatalogue, StructuralSteelsAnswerTheirDesignStrength) {
  // S 235: 210 MPa by the home standard's tables, f_y / gamma_M0 = 235 MPa by the Eurocode.
  struct TCase {
    std::int32_t Number;
    double Rsd;
  } cases[] = {{101, 210}, {107, 235}};
  for (const TCase& c : cases) {
    com::ComPtr<com::IUnknown> steel;
    ASSERT_EQ(GetMaterialEditor()->CreateMaterial(kKindSteel, c.Number, steel.Put()), com::S_OK);
    EXPECT_EQ(DesignStrength(steel.Get()), c.Rsd) << c.Number;
    EXPECT_EQ(ValuesOf(steel.Get()).tensile, c.Rsd);
    // A structural steel has one design strength, given as the tensile value; the compressive
    // value stays 0 and must not be read as a strength.
    EXPECT_EQ(ValuesOf(steel.Get()).compressive, 0);
  }
  // Only a structural steel answers it, and it answers neither concrete nor reinforcement.
  com::ComPtr<com::IUnknown> concrete, bar, steel;
  GetMaterialEditor()->CreateMaterial(kKindConcrete, 303, concrete.Put());
  GetMaterialEditor()->CreateMaterial(kKindReinforcement, 401, bar.Put());
  GetMaterialEditor()->CreateMaterial(kKindSteel, 101, steel.Put());
  EXPECT_EQ(DesignStrength(concrete.Get()), -1);
  EXPECT_EQ(DesignStrength(bar.Get()), -1);
  EXPECT_FALSE(steel.As<IBeton>());
  EXPECT_FALSE(steel.As<IOcBetonarska>());
}

TEST(MaterialCatalogue, OwnStructuralSteelKeepsItsStrengthThroughItsStream) {
  OwnMaterialValues v;
  v.kind = kKindSteel;
  v.name = "S 355";
  v.tensile = 355;
  v.modulus = 210000;
  com::ComPtr<com::IUnknown> own = CreateOwnMaterial(v);
  EXPECT_EQ(DesignStrength(own.Get()), 355);
  com::ComPtr<com::IStream> stream = com::CreateMemoryStream();
  ASSERT_EQ(own.As<com::IPersistStream>()->Save(stream.Get(), true), com::S_OK);
  // The target starts as an own material with default values, so the strength and name it answers
  // afterwards can come only from the stream.
  com::ComPtr<com::IUnknown> back = CreateOwnMaterial({});
  // Reading uses a second stream made from the saved bytes, because the first one is left
  // positioned behind what was written.
  com::ComPtr<com::IStream> in = com::CreateMemoryStream(com::MemoryStreamBytes(stream.Get()));
  ASSERT_EQ(back.As<com::IPersistStream>()->Load(in.Get()), com::S_OK);
  EXPECT_EQ(DesignStrength(back.Get()), 355);
  EXPECT_EQ(ValuesOf(back.Get()).name, "S 355");
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::materials;

// Works as DesignStrength does, for the reinforcing steel interface: -1 means that the material
// does not answer it.
double YieldStrength(com::IUnknown* Material) {
  com::ComPtr<IOcBetonarska> steel;
  if (com::FAILED(Material->QueryInterface(IOcBetonarska::iid(), steel.PutVoid())) || !steel) return -1;
  double fy = 0;
  EXPECT_EQ(steel->GetYieldStrength(&fy), com::S_OK);
  return fy;
}

TEST(MaterialCatalogue, ReinforcingSteelsAnswerAYieldStrengthAboveTheirDesignValue) {
  // B500: f_yk = 500 MPa, and its design value is f_yk / 1.15.
  com::ComPtr<com::IUnknown> b500;
  ASSERT_EQ(GetMaterialEditor()->CreateMaterial(kKindReinforcement, 421, b500.Put()), com::S_OK);
  EXPECT_EQ(YieldStrength(b500.Get()), 500);
  // 500 / 1.15 is 434.7826..., so the tolerance of 0.01 admits a catalogue value rounded to two
  // decimals, such as 434.78.
  EXPECT_NEAR(ValuesOf(b500.Get()).tensile, 500 / 1.15, 0.01);
  EXPECT_EQ(ValuesOf(b500.Get()).yield, 500);
  // A characteristic strength is never below the design strength derived from it.
  for (const CatalogueEntry& e : CatalogueItems({kKindReinforcement}, {})) {
    com::ComPtr<com::IUnknown> bar;
    ASSERT_EQ(GetMaterialEditor()->CreateMaterial(e.kind, e.number, bar.Put()), com::S_OK);
    EXPECT_GE(YieldStrength(bar.Get()), ValuesOf(bar.Get()).tensile) << e.name;
  }
}

// Saves the material, loads the bytes into a default own material and returns that one. Size, when
// given, receives the saved length, which is how the tests see whether a yield strength was
// written.
com::ComPtr<com::IUnknown> ThroughStream(com::IUnknown* Material, std::size_t* Size = nullptr) {
  com::ComPtr<com::IStream> stream = com::CreateMemoryStream();
  EXPECT_EQ(com::ComPtr<com::IUnknown>(Material).As<com::IPersistStream>()->Save(stream.Get(), true), com::S_OK);
  const std::vector<std::uint8_t> bytes = com::MemoryStreamBytes(stream.Get());
  if (Size) *Size = bytes.size();
  com::ComPtr<com::IUnknown> back = CreateOwnMaterial({});
  com::ComPtr<com::IStream> in = com::CreateMemoryStream(bytes);
  EXPECT_EQ(back.As<com::IPersistStream>()->Load(in.Get()), com::S_OK);
  return back;
}

TEST(MaterialCatalogue, AnOwnReinforcingSteelKeepsItsYieldStrength) {
  OwnMaterialValues v;
  v.kind = kKindReinforcement;
  v.name = "B420";
  v.tensile = v.compressive = 365.2;
  v.yield = 420;
  std::size_t size = 0;
  com::ComPtr<com::IUnknown> back = ThroughStream(CreateOwnMaterial(v).Get(), &size);
  // The 4 is the length of the name "B420" and the seventh 8-byte value is the yield strength: 68
  // bytes in all, against 60 when no yield strength is stored.
  EXPECT_EQ(size, 8u + 4u + 7u * 8u);
  EXPECT_EQ(YieldStrength(back.Get()), 420);
  EXPECT_EQ(ValuesOf(back.Get()).tensile, 365.2);
  EXPECT_EQ(ValuesOf(back.Get()).kind, kKindReinforcement);

  // Without a yield strength (older data hold none) the steel keeps the six-value form and
  // answers its design value.
  v.yield = 0;
  back = ThroughStream(CreateOwnMaterial(v).Get(), &size);
  EXPECT_EQ(size, 8u + 4u + 6u * 8u);
  EXPECT_EQ(YieldStrength(back.Get()), 365.2);

  // Edited in the own-material dialog, a catalogue steel keeps the yield strength the dialog
  // leaves; one the dialog clears (0) gives the design strength again.
  com::ComPtr<com::IUnknown> bar;
  ASSERT_EQ(GetMaterialEditor()->CreateMaterial(kKindReinforcement, 421, bar.Put()), com::S_OK);
  // The dialog callback below holds this variable by reference, so assigning to it later changes
  // what the next edit enters.
  double newDesign = 434.78;
  SetCatalogueDialogs({}, [&](OwnMaterialValues& values) {
    values.name = "B500 own";
    // The first edit enters 434.78 and leaves the yield strength at 500. The second enters 300
    // while the steel still has another design strength, so both conditions hold, the yield
    // strength is cleared and the steel answers 300 for it.
    if (values.tensile != newDesign && newDesign == 300) values.yield = 0;
    values.tensile = newDesign;
    return true;
  });
  // Passes ownership in and out: Detach gives up the reference without releasing it, the editor
  // may put another object into raw, and Attach takes over what is there without adding a
  // reference.
  auto edit = [&](com::ComPtr<com::IUnknown>& Material) {
    com::IUnknown* raw = Material.Detach();
    bool confirmed = false;
    EXPECT_EQ(GetMaterialEditor()->EditOwnMaterial(&raw, &confirmed), com::S_OK);
    EXPECT_TRUE(confirmed);
    Material = com::ComPtr<com::IUnknown>::Attach(raw);
  };
  edit(bar);
  EXPECT_EQ(ValuesOf(bar.Get()).name, "B500 own");
  EXPECT_EQ(YieldStrength(bar.Get()), 500);
  newDesign = 300;
  edit(bar);
  EXPECT_EQ(YieldStrength(bar.Get()), 300);
  // The callback refers to a local variable of this test, so it must be removed before the test
  // returns.
  SetCatalogueDialogs({}, {});
  // A concrete never carries one, whatever its values say.
  v.kind = kKindConcrete;
  v.yield = 500;
  ThroughStream(CreateOwnMaterial(v).Get(), &size);
  EXPECT_EQ(size, 8u + 4u + 6u * 8u);
}

// A yield strength follows only when one is given: a steel whose stored one is not above 0 (or
// no number) is damaged data, which would otherwise lose it unseen on the next save.
TEST(MaterialCatalogue, AYieldStrengthThatFollowsMustBeGiven) {
  OwnMaterialValues v;
  v.kind = kKindReinforcement;
  v.name = "B420";
  v.tensile = v.compressive = 365.2;
  v.yield = 420;
  com::ComPtr<com::IStream> stream = com::CreateMemoryStream();
  ASSERT_EQ(CreateOwnMaterial(v).As<com::IPersistStream>()->Save(stream.Get(), true), com::S_OK);
  const std::vector<std::uint8_t> bytes = com::MemoryStreamBytes(stream.Get());
  for (double yield : {420.0, 0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    std::vector<std::uint8_t> stored = bytes;
    // The yield strength is the last 8-byte value of the stream, so overwriting the tail changes
    // it and leaves the length and everything before it as saved.
    std::memcpy(stored.data() + stored.size() - 8, &yield, 8);
    com::ComPtr<com::IStream> in = com::CreateMemoryStream(stored);
    // 420 repeats the stored value and shows that the patching itself does no harm. For 0 and -5
    // the comparison yield > 0 is false, and so it is for NaN, which compares false with any
    // number; these three must be refused.
    EXPECT_EQ(CreateOwnMaterial({}).As<com::IPersistStream>()->Load(in.Get()),
              yield > 0 ? com::S_OK : com::STG_E_READFAULT)
        << yield;
  }
}

}  // namespace
