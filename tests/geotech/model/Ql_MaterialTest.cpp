/*
 * Exercises the material record of a structure: its defaults, its stored form, the ranges its
 * reader enforces and its report. The record holds a concrete and two steels as COM objects; in a
 * stream a catalogue material is a class id followed by kind and item. OwnMaterial() gives a valid
 * user-entered material, and OwnMaterialRefusal() changes one value and returns the reader's
 * message, so tests can compare texts. The report tests share a fixture that sets up units, report
 * texts and the comparison tolerance, all global, and undoes this after each test.
 */
#include "Ql_Material.h"

#include "ByteFixture.h"
#include "FConst.h"
#include "MaterialCatalogue.h"
#include "MemVystup.h"
#include "QL_Base.h"
#include "QL_Norma.h"
#include "QL_Units.h"
#include "String_Common.h"

#include "../../support/DamagedField.h"
#include "../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

namespace mat = velt::materials;
using velt::com::ComPtr;
using velt::com::IUnknown;

// The smallest document that can own a record: it has an empty phase list and answers a fixed
// program kind.
class TMaterialTestDoc : public TQLBase {
  VELT_CLASS(TMaterialTestDoc)
  TMaterialTestDoc() : TQLBase(std::make_unique<TQLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 2; }
};
VELT_DEFINE_CLASS(TMaterialTestDoc, TQLBase)

std::int32_t KindOf(const ComPtr<IUnknown>& material) {
  // -1 remains when the object does not offer IMaterialBase, so a wrong object cannot pass as a
  // known kind.
  std::int32_t kind = -1;
  if (auto base = material.As<mat::IMaterialBase>()) base->GetKind(&kind);
  return kind;
}

// The class id of stored catalogue materials as its 16 stored bytes.
Bytes& MaterialClassBytes(Bytes& b) {
  return b.u32(0x6C1E4A14).i16(0x5B2D).i16(0x4F7E).hex({0x9A, 0x51, 0x3D, 0x0B, 0x8C, 0x2E, 0x7F, 0x41});
}
// Stands for a material that is not there: the reader leaves the pointer empty, and no kind or
// item follows in the stream.
Bytes& NullClassBytes(Bytes& b) { return b.u32(0).u32(0).u32(0).u32(0); }

TEST(QlMaterial, NewRecordHasTheCountryMaterialsAndDefaults) {
  TMaterialTestDoc doc;
  TQlMaterial m(&doc);
  EXPECT_EQ(m.GetOwner(), &doc);
  EXPECT_EQ(KindOf(m.Beton), mat::kKindConcrete);
  EXPECT_EQ(KindOf(m.OcelPodelna), mat::kKindReinforcement);
  EXPECT_EQ(KindOf(m.OcelPricna), mat::kKindReinforcement);
  EXPECT_EQ(m.Gama, 23.0);
  EXPECT_TRUE(m.Tisknout);
  EXPECT_TRUE(m.PodelnaVyztuz);
  // The owning document answers 2 for its program kind, but the record does not take that over.
  EXPECT_EQ(m.ProgramKind, 0);
  // Each value is moved off its default first, so that SetDefaults must really restore it.
  m.Gama = 25;
  m.PodelnaVyztuz = false;
  m.ProgramKind = 4;
  m.SetDefaults();
  EXPECT_EQ(m.Gama, 23.0);
  EXPECT_TRUE(m.PodelnaVyztuz);
  EXPECT_EQ(m.ProgramKind, 0);
  EXPECT_TRUE(m.Beton);  // the materials stay
}

TEST(QlMaterial, StreamWithoutMaterialsIsByteExact) {
  Bytes stored;
  // After the class name come the object's leading 0, the version 1, IntValue, the unit weight and
  // the print flag; then three class ids, the program kind and the flag for longitudinal
  // reinforcement.
  stored.str("TQlMaterial").i32(0).i32(1).i32(7).f64(24.5).u8(0);
  NullClassBytes(stored);
  NullClassBytes(stored);
  NullClassBytes(stored);
  stored.i32(11).u8(0);
  TMemoryStream s;
  Fill(s, stored);
  auto m = velt::ReadObjectAs<TQlMaterial>(s, 0);
  ASSERT_TRUE(m);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(m->IntValue, 7);
  EXPECT_EQ(m->Gama, 24.5);
  EXPECT_FALSE(m->Tisknout);
  EXPECT_FALSE(m->Beton);
  EXPECT_FALSE(m->OcelPodelna);
  EXPECT_FALSE(m->OcelPricna);
  EXPECT_EQ(m->ProgramKind, 11);
  EXPECT_FALSE(m->PodelnaVyztuz);

  TMemoryStream out;
  WriteObject(out, m.get(), 0);
  // The same bytes must come out again, so the empty materials are written as empty class ids too.
  EXPECT_EQ(Contents(out), stored.data);
}

// The body's unit weight as its entry takes it (above 0, shown with two decimals, up to 100
// kN/m3): a record holding another is refused where it is read.
TEST(QlMaterial, AUnitWeightItsEntryWouldRefuseIsAReadError) {
  // Answers whether a record with this unit weight can be read. Just an EReadError counts as a
  // refusal, and its text must have the usual form; another exception would end the test as
  // failed.
  const auto reads = [](double Gama) {
    Bytes stored;
    stored.str("TQlMaterial").i32(0).i32(1).i32(7).f64(Gama).u8(0);
    NullClassBytes(stored);
    NullClassBytes(stored);
    NullClassBytes(stored);
    stored.i32(11).u8(0);
    TMemoryStream s;
    Fill(s, stored);
    try {
      return velt::ReadObjectAs<TQlMaterial>(s, 0) != nullptr;
    } catch (const EReadError& e) {
      EXPECT_TRUE(velt::test::IsReadRefusal(e.what())) << e.what();
      return false;
    }
  };
  for (double v : {0.01, 23.0, 100.0}) EXPECT_TRUE(reads(v)) << v;
  // The lowest value taken is 0.01, the smallest that two decimals can show above 0, so 0.004 is
  // refused although it is positive.
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL, 0.0, 0.004, -23.0, 100.5, 200.0}) EXPECT_FALSE(reads(v)) << v;
}

// The refusal names the unit weight as the program's entry captions it: a structure's where the
// program designs one, else a wall's; no number and -5 alike.
TEST(QlMaterial, AUnitWeightsRefusalNamesItsEntry) {
  // Fixes the program kind and returns a function of the unit weight alone, the form that
  // ExpectReaderBounds takes. The kind is stored behind the unit weight, yet the refusal's wording
  // depends on it, so the reader cannot word its message from the bytes read up to the weight.
  const auto answer = [](std::int32_t Kind) {
    return [Kind](double Gama) {
      Bytes stored;
      stored.str("TQlMaterial").i32(0).i32(1).i32(7).f64(Gama).u8(0);
      NullClassBytes(stored);
      NullClassBytes(stored);
      NullClassBytes(stored);
      stored.i32(Kind).u8(0);
      TMemoryStream s;
      Fill(s, stored);
      try {
        velt::ReadObjectAs<TQlMaterial>(s, 0);
      } catch (const EReadError& e) {
        return std::string(e.what());
      }
      return std::string();
    };
  };
  velt::test::ExpectReaderBounds({{"Objemová tíha zdi γ", TQlMaterial::kGamaRange, 0.01, answer(11)},
                                  {"Objemová tíha kce γ", TQlMaterial::kGamaRange, 0.01, answer(4)}});
  // Kinds 2 and 11 speak of a wall, 4 and 20 of a structure. A number outside the range is shown
  // with the limits, in two decimals, while NaN gets a wording of its own.
  EXPECT_EQ(answer(2)(-5), "Chyba čtení: Objemová tíha zdi γ = -5.00 leží mimo rozsah <0.01, 100.00>.");
  EXPECT_EQ(answer(20)(std::nan("")), "Chyba čtení: Objemová tíha kce γ = nan není číslo.");
}

TEST(QlMaterial, MaterialsTravelByClassIdAndCatalogueItem) {
  Bytes stored;
  // Version 0: this record ends with the program kind, without the last flag.
  stored.str("TQlMaterial").i32(0).i32(0).i32(0).f64(23.0).u8(1);
  // The three places follow in the order concrete, longitudinal steel, transverse steel. The
  // middle one is empty here, so the reader must not shift the third into it.
  MaterialClassBytes(stored).i32(mat::kKindConcrete).i32(303);
  NullClassBytes(stored);
  MaterialClassBytes(stored).i32(mat::kKindReinforcement).i32(401);
  stored.i32(4);
  TMemoryStream s;
  Fill(s, stored);
  auto m = velt::ReadObjectAs<TQlMaterial>(s, 0);
  ASSERT_TRUE(m);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_TRUE(m->PodelnaVyztuz);  // a version-0 record reads with the flag set
  EXPECT_EQ(KindOf(m->Beton), mat::kKindConcrete);
  EXPECT_FALSE(m->OcelPodelna);
  EXPECT_EQ(KindOf(m->OcelPricna), mat::kKindReinforcement);

  // Written back at the current version: the same bytes with the flag appended.
  Bytes current;
  current.str("TQlMaterial").i32(0).i32(1).i32(0).f64(23.0).u8(1);
  MaterialClassBytes(current).i32(mat::kKindConcrete).i32(303);
  NullClassBytes(current);
  MaterialClassBytes(current).i32(mat::kKindReinforcement).i32(401);
  current.i32(4).u8(1);
  TMemoryStream out;
  WriteObject(out, m.get(), 0);
  EXPECT_EQ(Contents(out), current.data);
}

TEST(QlMaterial, BadStreamsAreRefused) {
  // An unknown class id, a catalogue item that does not exist, a record cut short, a newer version.
  Bytes unknown_class;
  // The class id is unknown, so the reader cannot tell what data would follow it and has to give
  // up.
  unknown_class.str("TQlMaterial").i32(0).i32(1).i32(0).f64(23.0).u8(1).u32(0x12345678).u32(1).u32(2).u32(3);
  Bytes unknown_item;
  unknown_item.str("TQlMaterial").i32(0).i32(1).i32(0).f64(23.0).u8(1);
  MaterialClassBytes(unknown_item).i32(3).i32(999);
  Bytes short_material;
  short_material.str("TQlMaterial").i32(0).i32(1).i32(0).f64(23.0).u8(1);
  // The kind is there, but the stream ends where the catalogue item should follow.
  MaterialClassBytes(short_material).i32(3);
  Bytes newer;
  // Version 2 is above the 1 that the record is written with, so reading stops at the version,
  // before the fields.
  newer.str("TQlMaterial").i32(0).i32(2);
  for (const Bytes* b : {&unknown_class, &unknown_item, &short_material, &newer}) {
    TMemoryStream s;
    Fill(s, *b);
    // The type of the exception is left open, since the four streams fail at different steps.
    EXPECT_ANY_THROW(velt::ReadObjectAs<TQlMaterial>(s, 0));
  }
}

// A material the user entered himself with one value changed: "" when a reader of a program of
// the use takes it, else the reader's account of the refusal.
mat::OwnMaterialValues OwnMaterial(std::int32_t Kind) {
  mat::OwnMaterialValues v;
  v.kind = Kind;
  v.name = "vlastní";
  v.compressive = Kind == mat::kKindConcrete ? 11.5 : 375;
  v.tensile = Kind == mat::kKindConcrete ? 0.9 : 375;
  v.modulus = Kind == mat::kKindConcrete ? 27000 : 210000;
  // The shear modulus follows from G = E / (2 * (1 + nu)), so the constants agree with each other:
  // 27000 / 2.4 = 11250 for concrete and 210000 / 2.6, about 80769, for steel.
  v.shear = v.modulus / (2 * (1 + (Kind == mat::kKindConcrete ? 0.2 : 0.3)));
  v.unit_weight = Kind == mat::kKindConcrete ? 25 : 78.5;
  v.alpha = 1e-5;
  // Just a reinforcement has a yield strength; for concrete the field is 0.
  v.yield = Kind == mat::kKindReinforcement ? 410 : 0;
  return v;
}
using TSetOwn = void (*)(mat::OwnMaterialValues&, double);
std::string OwnMaterialRefusal(std::int32_t Kind, TSetOwn Set, double Value,
                               velt::TMaterialUse Use = velt::TMaterialUse::Elastic) {
  // Starts from a valid material each time, so a refusal can be traced to the one value that Set
  // changes.
  mat::OwnMaterialValues v = OwnMaterial(Kind);
  Set(v, Value);
  try {
    // The material made here lives until the end of the statement, so the plain pointer from Get()
    // stays valid during the call.
    velt::RequireMaterialInRange(mat::CreateOwnMaterial(v).Get(), Use);
    return "";
  } catch (const EReadError& e) {
    return e.what();
  }
}

// A material the user entered holds what the material dialog takes: a job holding another value
// is refused naming the value as the dialog captions it. A strength may also be 0, one not given.
TEST(QlMaterial, AnOwnMaterialsValueItsDialogWouldRefuseIsAReadError) {
  struct TRow {
    const char* Name;
    std::int32_t Kind;
    TSetOwn Set;
    double Min, Max;
    // Tells whether the lower limit itself is accepted: 0 is fine for a strength, where it means
    // not given, but not for a modulus.
    bool IncludeMin;
  };
  const TRow rows[] = {
      {"Rbd", mat::kKindConcrete, [](mat::OwnMaterialValues& M, double V) { M.compressive = V; }, 0, 1e4, true},
      {"Rbtd", mat::kKindConcrete, [](mat::OwnMaterialValues& M, double V) { M.tensile = V; }, 0, 1e4, true},
      {"Rscd", mat::kKindReinforcement, [](mat::OwnMaterialValues& M, double V) { M.compressive = V; }, 0, 1e4, true},
      {"Rsd", mat::kKindReinforcement, [](mat::OwnMaterialValues& M, double V) { M.tensile = V; }, 0, 1e4, true},
      {"fy", mat::kKindReinforcement, [](mat::OwnMaterialValues& M, double V) { M.yield = V; }, 0, 1e4, true},
      // The shear modulus follows the modulus (Poisson's ratio 0.2 and 0.3).
      {"Eb", mat::kKindConcrete,
       [](mat::OwnMaterialValues& M, double V) {
         // Changing the modulus alone would shift the Poisson's ratio that follows from both, and
         // the refusal could then name that ratio instead. 2.4 is 2 * (1 + 0.2).
         M.modulus = V;
         M.shear = V / 2.4;
       },
       0, 1e6, false},
      {"Es", mat::kKindReinforcement,
       [](mat::OwnMaterialValues& M, double V) {
         // 2.6 is 2 * (1 + 0.3), the ratio used for steel.
         M.modulus = V;
         M.shear = V / 2.6;
       },
       0, 1e6, false},
      {"ν", mat::kKindConcrete,
       [](mat::OwnMaterialValues& M, double V) { M.shear = M.modulus / (2 * (1 + V)); }, 0, 0.5, true},
      {"objemová tíha γ", mat::kKindConcrete, [](mat::OwnMaterialValues& M, double V) { M.unit_weight = V; }, 0, 100,
       true},
      {"součinitel teplotní roztažnosti α", mat::kKindReinforcement,
       [](mat::OwnMaterialValues& M, double V) { M.alpha = V; }, 0, 1e-3, true},
  };
  const double nan = std::nan("");
  for (const TRow& r : rows) {
    SCOPED_TRACE(r.Name);
    // The probes follow from the limits: for 0 to 1e4 the values 3333.3 and 10000 are taken, while
    // NaN, infinity, -10000 and 10100 are refused. The lower limit joins one group or the other by
    // IncludeMin.
    const double span = r.Max - r.Min;
    std::vector<double> taken{r.Min + span / 3, r.Max}, refused{nan, HUGE_VAL, -span, r.Max + span / 100};
    (r.IncludeMin ? taken : refused).push_back(r.Min);
    for (double v : taken) EXPECT_EQ(OwnMaterialRefusal(r.Kind, r.Set, v), "") << v;
    for (double v : refused) {
      // rfind from position 0 can match just at the start, so a result of 0 means that the message
      // begins with the caption. The condition !(v > 0) also covers NaN, for which v <= 0 would be
      // false.
      const std::string refusal = OwnMaterialRefusal(r.Kind, r.Set, v);
      // A steel has no yield strength that is not above 0: it answers its design strength.
      if (r.Name == std::string("fy") && !(v > 0))
        EXPECT_EQ(refusal, "") << v;
      else
        EXPECT_EQ(refusal.rfind(std::string("Chyba čtení: ") + r.Name + " = ", 0), 0u) << v << ": " << refusal;
    }
  }
}

// A program is held only to what it computes with: the plate designs a reinforcement by its
// strengths, the structure's material gives its modulus and, where given, its shear modulus, a
// beam computes with both elastic constants. A catalogue's material passes as it is.
TEST(QlMaterial, AReaderHoldsAMaterialToWhatItsProgramComputesWith) {
  using velt::TMaterialUse;
  // Unlike the rows of the test above, this changes the modulus alone and leaves the shear modulus
  // as it was.
  const TSetOwn modulus = [](mat::OwnMaterialValues& M, double V) { M.modulus = V; };
  const TSetOwn shear = [](mat::OwnMaterialValues& M, double V) { M.shear = V; };
  const TSetOwn strength = [](mat::OwnMaterialValues& M, double V) { M.tensile = V; };
  struct TCase {
    TSetOwn Set;
    double Value;
    // The columns run from the least demanding use to the most. A shear modulus of 0 counts as not
    // given: it passes for Modulus but not for Elastic. One of 1000 is refused by both, as 27000 /
    // 2000 - 1 gives the ratio 12.5. A negative strength is refused by all three.
    bool Strengths, Modulus, Elastic;  // taken by each use
  } const cases[] = {
      {modulus, std::nan(""), true, false, false}, {modulus, 0, true, false, false},
      {shear, 0, true, true, false},               {shear, std::nan(""), true, false, false},
      {shear, -5, true, false, false},             {shear, 1000, true, false, false},  // nu 12.5
      {strength, -5, false, false, false},
  };
  for (const TCase& c : cases) {
    // An empty message means that the material was taken, so it is compared with the expected
    // column directly.
    EXPECT_EQ(OwnMaterialRefusal(mat::kKindConcrete, c.Set, c.Value, TMaterialUse::Strengths).empty(), c.Strengths);
    EXPECT_EQ(OwnMaterialRefusal(mat::kKindConcrete, c.Set, c.Value, TMaterialUse::Modulus).empty(), c.Modulus);
    EXPECT_EQ(OwnMaterialRefusal(mat::kKindConcrete, c.Set, c.Value, TMaterialUse::Elastic).empty(), c.Elastic);
  }
  ComPtr<IUnknown> catalogue;
  // Item 303 is the same concrete that the stream and report tests use.
  ASSERT_EQ(mat::GetMaterialEditor()->CreateMaterial(mat::kKindConcrete, 303, catalogue.Put()), velt::com::S_OK);
  EXPECT_NO_THROW(velt::RequireMaterialInRange(catalogue.Get(), TMaterialUse::Elastic));
}

// The record's reader holds its three materials to their ranges: a concrete the user entered with
// a modulus that is no number is refused naming it; one without a shear modulus reads.
TEST(QlMaterial, TheRecordsReaderHoldsItsMaterialsToTheirRanges) {
  // Writes a record with this concrete and reads it back, giving the refusal or an empty text. The
  // declared return type matters: it copies the text of e.what() before the exception is
  // destroyed, where a plain character pointer would be left dangling.
  const auto read = [](const mat::OwnMaterialValues& Concrete) -> std::string {
    TQlMaterial m;
    m.Beton = mat::CreateOwnMaterial(Concrete);
    TMemoryStream s;
    WriteObject(s, &m, 0);
    s.SetPosition(0);
    try {
      return velt::ReadObjectAs<TQlMaterial>(s, 0) ? "" : "nothing read";
    } catch (const EReadError& e) {
      return e.what();
    }
  };
  mat::OwnMaterialValues concrete = OwnMaterial(mat::kKindConcrete);
  EXPECT_EQ(read(concrete), "");
  // A shear modulus of 0 is accepted here, which matches the Modulus column of the test above and
  // not the Elastic one.
  concrete.shear = 0;
  EXPECT_EQ(read(concrete), "");
  concrete.modulus = std::nan("");
  EXPECT_EQ(read(concrete).rfind("Chyba čtení: Eb = ", 0), 0u) << read(concrete);
}

// ---- Report ---------------------------------------------------------------------------------

const char* const kTexts[] = {"",
                              "Materiál",
                              "Materiál konstrukce:",
                              "Objemová tíha     gama = ",
                              " kN/m3",
                              "Beton : ",
                              "Pevnost v tlaku   Rbd  = ",
                              "Pevnost v tahu    Rbtd = ",
                              "Modul pružnosti   Eb   = ",
                              "Ocel podélná : ",
                              "Pevnost v tahu    Rsd  = ",
                              "Pevnost v tlaku   Rscd = ",
                              "Modul pružnosti   Es   = ",
                              "Ocel příčná  : ",
                              "Výpočet betonových konstrukcí proveden podle normy "};

// The array starts at id 500, the value the fixture gives MaterialTextBase, and its first entry is
// an unused blank, so the title is 501. Ids must stay within 500 to 514, as the index is not
// checked.
std::string MaterialReportText(std::int32_t Id) { return kTexts[Id - 500]; }

// Holds the global state the report needs and one document shared by the records of a test. The
// records are locals of the test body, so they are gone before the document they point to.
class QlMaterialReport : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before QLUnitsInit, which leaves its own tolerance behind; saved later, the
    // changed value would be put back.
    saved_tolerance_ = CompareTolerance;
    velt::QLUnitsInit();
    velt::SetReportTextLookup(MaterialReportText);
    MaterialTextBase = 500;
  }
  void TearDown() override {
    // The lookup is cleared so that later tests do not get these texts.
    velt::SetReportTextLookup(nullptr);
    velt::QLUnitsExit();
    CompareTolerance = saved_tolerance_;
  }

  // Every line of the written section, its runs joined.
  std::vector<std::string> Lines(TQlMaterial& m) {
    auto out = velt::report::CoVeltMemVystup::Create();
    EXPECT_EQ(m.WriteVypis(out.Get(), 0), velt::com::S_OK);
    std::vector<std::string> lines;
    for (const auto& block : velt::report::BodyOf(out.Get())->blocks) {
      // Blocks that are not lines are passed over, so the expected lists say nothing about them.
      const auto* line = std::get_if<velt::report::Line>(&block);
      if (!line) continue;
      std::string text;
      for (const auto& run : line->runs) text += run.text;
      lines.push_back(text);
    }
    return lines;
  }

  // A document of the home standard with a record of the standard's catalogue materials.
  void Prepare(TQlMaterial& m, std::int32_t kind, std::int32_t norma) {
    doc_.Norma = norma;
    // The standard is kept in the document and not in the record, so the report can find it just
    // through the owner.
    m.SetOwner(&doc_);
    m.ProgramKind = kind;
    auto editor = mat::GetMaterialEditor();
    // Item 303 is printed as B 20 and item 401 as 10 425 (V). Both steels are set for each kind of
    // program, so a steel that is absent from a report was left out by the report.
    editor->CreateMaterial(mat::kKindConcrete, 303, m.Beton.Put());
    editor->CreateMaterial(mat::kKindReinforcement, 401, m.OcelPodelna.Put());
    editor->CreateMaterial(mat::kKindReinforcement, 401, m.OcelPricna.Put());
  }

  TMaterialTestDoc doc_;
  double saved_tolerance_ = 0;
};

TEST_F(QlMaterialReport, PileHasNoUnitWeightButConcreteAndLongitudinalSteel) {
  TQlMaterial m;
  Prepare(m, 5, 0);
  // Numbers are right-aligned in eight characters with two decimals: 11.50 gets three blanks in
  // front, 27000.00 fits exactly, and 210000.00 runs one character over without being cut.
  const std::vector<std::string> expected = {
      "Materiál konstrukce:",
      "Výpočet betonových konstrukcí proveden podle normy " + GetNormaName(0, true) + ".",
      "Beton : B 20",
      "Pevnost v tlaku   Rbd  =    11.50 MPa",
      "Pevnost v tahu    Rbtd =     0.90 MPa",
      "Modul pružnosti   Eb   = 27000.00 MPa",
      "",
      "Ocel podélná : 10 425 (V)",
      "Pevnost v tahu    Rsd  =   375.00 MPa",
      "Pevnost v tlaku   Rscd =   375.00 MPa",
      "Modul pružnosti   Es   = 210000.00 MPa",
      "",
  };
  EXPECT_EQ(Lines(m), expected);
}

TEST_F(QlMaterialReport, WhichBlocksEachProgramPrints) {
  struct Case {
    std::int32_t kind;
    bool longitudinal;
    // An empty entry matches a line of any content, as it compares zero characters; it fixes just
    // that a line stands there.
    std::vector<std::string> starts;  // the first characters of each line
  };
  const std::string gama = "Objemová tíha     gama =    23.00 kN/m3";
  // Kind 4 prints both steels, while kind 3 prints neither although its longitudinal flag is set.
  const Case cases[] = {
      {1, true, {"Materiál konstrukce:", gama, ""}},  // earth pressure: the unit weight alone
      {4, true, {"Materiál konstrukce:", gama, "", "Výpočet", "Beton", "Pevnost", "Pevnost", "Modul", "",
                 "Ocel podélná", "Pevnost", "Pevnost", "Modul", "", "Ocel příčná", "Pevnost", "Pevnost", "Modul", ""}},
      {2, false, {"Materiál konstrukce:", gama, "", "Výpočet", "Beton", "Pevnost", "Pevnost", "Modul", ""}},
      {3, true, {"Materiál konstrukce:", gama, "", "Výpočet", "Beton", "Pevnost", "Pevnost", "Modul", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    TQlMaterial m;
    Prepare(m, c.kind, 0);
    m.PodelnaVyztuz = c.longitudinal;
    const std::vector<std::string> lines = Lines(m);
    // The counts must agree first, because the loop indexes starts by the line number.
    ASSERT_EQ(lines.size(), c.starts.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].substr(0, c.starts[i].size()), c.starts[i]) << i;
  }
}

TEST_F(QlMaterialReport, EurocodeShowsNamesOnlyAndEndsWithAnEmptyLine) {
  TQlMaterial m;
  // Under standard 1 the strengths and moduli are left out, and so are the blank lines between the
  // material blocks; one blank line closes the section.
  Prepare(m, 4, 1);
  const std::vector<std::string> expected = {
      "Materiál konstrukce:",
      "Objemová tíha     gama =    23.00 kN/m3",
      "",
      "Výpočet betonových konstrukcí proveden podle normy " + GetNormaName(1, true) + ".",
      "Beton : B 20",
      "Ocel podélná : 10 425 (V)",
      "Ocel příčná  : 10 425 (V)",
      "",
  };
  EXPECT_EQ(Lines(m), expected);
}

TEST_F(QlMaterialReport, FaultsBecomeErrorResults) {
  auto out = velt::report::CoVeltMemVystup::Create();
  TQlMaterial m;
  // Kind 0 is the default of a new record and has no report form, so the record must have been
  // given a kind before it is written.
  Prepare(m, 0, 0);  // no program kind
  EXPECT_NE(m.WriteVypis(out.Get(), 0), velt::com::S_OK);
  Prepare(m, 2, 6);  // no such standard
  EXPECT_NE(m.WriteVypis(out.Get(), 0), velt::com::S_OK);
  // Standard 6 is still set, yet without an output the call succeeds: nothing is written, so the
  // fault is not reached.
  EXPECT_EQ(m.WriteVypis(nullptr, 0), velt::com::S_OK);
}

TEST_F(QlMaterialReport, ReportItemInterface) {
  TQlMaterial m;
  ComPtr<velt::report::IReportItem> item;
  ASSERT_EQ(m.QueryInterface(velt::report::IReportItem::iid(), item.PutVoid()), velt::com::S_OK);
  std::int16_t printed = 0;
  item->GetPrinted(&printed);
  // True travels as -1, the value of a COM VARIANT_BOOL, not as 1.
  EXPECT_EQ(printed, -1);
  item->SetPrinted(0);
  EXPECT_FALSE(m.Tisknout);
  // Any value other than 0 switches printing on, not just -1.
  item->SetPrinted(7);
  EXPECT_TRUE(m.Tisknout);
  // Starts at 5 so that the 0 has to be written by the call.
  std::int32_t count = 5;
  item->GetSubCount(&count);
  EXPECT_EQ(count, 0);
  std::string title;
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Materiál");
  ComPtr<velt::report::IProvideVypis> provider;
  EXPECT_EQ(m.QueryInterface(velt::report::IProvideVypis::iid(), provider.PutVoid()), velt::com::S_OK);
}

TEST(DalvossOcelStartup, WithoutAHostThereIsNoEditor) {
  velt::DalvossOcelStartupInit();
  ComPtr<IUnknown> editor;
  // The lookup answers false and leaves the pointer empty, so a caller has to test the result
  // before using the editor. The answer is the same after the exit call.
  EXPECT_FALSE(velt::GetDalvossOcel(editor));
  EXPECT_FALSE(editor);
  velt::DalvossOcelStartupExit();
  EXPECT_FALSE(velt::GetDalvossOcel(editor));
}

}  // namespace
