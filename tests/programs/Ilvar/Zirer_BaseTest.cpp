// The earth-pressure program's document and stage: the default shape and how it reaches the
// stages, the layer rule of the program, the analysis of a variant against closed forms, the text
// output of several variants, the report tree and the stored form.
#include "Zirer_Base.h"

#include "ByteFixture.h"
#include "ConvertedFileFixture.h"
#include "IlvarTestSupport.h"
#include "MemVystup.h"
#include "RtlStreams.h"
#include "TL_Vrstva.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using ilvartest::Document;

struct Pt {
  double x, y;
  bool operator==(const Pt&) const = default;
};

std::vector<Pt> Points(const TXYPtList& list) {
  std::vector<Pt> out;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    out.push_back({list.GetPoint(i).X, list.GetPoint(i).Y});
  return out;
}

double At(const TFloatList& list, std::int32_t i) {
  double v = 0;
  list.GetItemTo(i, &v);
  return v;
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

TEST(ZirerBase, NewDocumentHasTheDefaultShapeInEveryStage) {
  Document d;
  const TQLRadaBodu& shape = d.doc.GetTvarKce();
  ASSERT_EQ(shape.GetCount(), 2);
  EXPECT_EQ(shape.GetBaseIndex(), 1);
  for (std::int32_t i : {1, 2}) {
    EXPECT_EQ(shape.GetPoint(i).X, i == 1 ? 0.0 : 5.0);
    EXPECT_EQ(shape.GetPoint(i).Y, 0.0);
    EXPECT_EQ(shape.GetPoint(i).First, 1);
  }
  EXPECT_EQ(d.doc.GetProgramKind(), 1);
  EXPECT_EQ(d.doc.GetMaterial().ProgramKind, 1);
  EXPECT_EQ(d.stage().GetPritizeni().Druhy, 0xB87E);
  EXPECT_EQ(d.stage().GetZirerPosouzeni().GetCount(), 0);
  const TTLKonstrukce& structure = d.stage().GetKonstrukce();
  EXPECT_EQ(structure.GetKind(), 2);
  EXPECT_EQ(structure.H, 5.0);
  const std::vector<Pt> expected{{0, 0}, {0, 5}};
  EXPECT_EQ(Points(structure.GetRub()), expected);
  EXPECT_EQ(Points(structure.GetObrys()), expected);
}

TEST(ZirerBase, ShapeEditsReachEveryStageWithTheDeepestPointAsLength) {
  struct Case {
    std::vector<TXYPt> extra;  // (z, X) inserted into the default shape
    double length;
  };
  for (const Case& c : std::vector<Case>{{{{7.5, 1.0}}, 7.5}, {{{2.0, -0.5}, {3.0, 0.4}}, 5.0}}) {
    Document d;
    d.doc.GetFazeList().Add(new TZirerFaze(&d.doc));
    for (const TXYPt& p : c.extra) {
      std::string message;
      std::int32_t index = -1, error = -1;
      d.doc.GetTvarKce().InsertPoint(p, 0, message, index, error);
      ASSERT_EQ(error, 0);
    }
    d.doc.InvalidateResults();
    TTLFazeList& stages = d.doc.GetFazeList();
    for (std::int32_t s = stages.GetBaseIndex(); s <= stages.GetLastIndex(); ++s) {
      const TTLKonstrukce& k = stages.GetFaze(s)->GetKonstrukce();
      EXPECT_EQ(k.H, c.length);
      const std::vector<Pt> face = Points(k.GetRub());
      ASSERT_EQ(face.size(), c.extra.size() + 2);
      // (x, depth) of the structure is (X, z) of the shape, in depth order.
      for (std::size_t i = 1; i < face.size(); ++i) EXPECT_GT(face[i].y, face[i - 1].y);
      for (const TXYPt& p : c.extra)
        EXPECT_NE(std::find(face.begin(), face.end(), Pt{p.Y, p.X}), face.end());
    }
    EXPECT_TRUE(d.doc.GetModified());
  }
}

// A structure shape as its point dialog and panel keep it: depths from the top down to 10^5 m, an
// abscissa within 10^5 m either way, and two points at least, not at one depth. A point outside,
// not a number included, or a shape the panel cannot leave is refused on opening.
TEST(ZirerBase, AShapePointItsDialogWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const auto opens = [](std::vector<std::pair<double, double>> Points) {
    Document d;
    TQLRadaBodu& shape = d.doc.GetTvarKce();
    shape.Clear();
    for (const auto& [z, x] : Points) {
      const TBodRady p = MakeBodRady(true, z, x);
      shape.Add(&p);
    }
    d.doc.InvalidateResults();
    try {
      return ReadBack(Written(d.doc)) != nullptr;
    } catch (const EReadError&) {
      return false;
    }
  };
  const struct {
    const char* Name;
    std::vector<std::pair<double, double>> Points;  // (z, X)
    bool Opens;
  } cases[] = {
      {"the default shape", {{0, 0}, {5, 0}}, true},
      {"the deepest and the widest", {{0, 0}, {1e5, -1e5}, }, true},
      {"an abscissa of 10^5 m", {{0, 0}, {2, 1e5}, {5, 0}}, true},
      {"a depth above the top", {{-0.5, 0}, {5, 0}}, false},
      {"a depth beyond 10^5 m", {{0, 0}, {1.01e5, 0}}, false},
      {"an abscissa beyond 10^5 m", {{0, 0}, {2, -1.01e5}, {5, 0}}, false},
      {"an abscissa that is no number", {{0, 0}, {2, nan}, {5, 0}}, false},
      {"an infinite depth", {{0, 0}, {inf, 0}}, false},
      {"one point", {{0, 0}}, false},
      {"one depth", {{0, 0}, {0, 3}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(opens(c.Points), c.Opens) << c.Name;
}

// Every stage's back face is the structure shape, as each edit of the shape leaves it: a job whose
// stage holds another face (a coordinate of it alone made 1e300, which the earth pressure then
// printed as "inf") is refused on opening.
TEST(ZirerBase, AStageFaceOtherThanTheShapeIsAReadError) {
  Document d;
  d.doc.InvalidateResults();
  EXPECT_NO_THROW(ReadBack(Written(d.doc)));
  for (const TXYPt& p : {TXYPt{1e300, 5}, TXYPt{0, 4}}) {
    d.doc.InvalidateResults();
    TXYPtList& face = d.doc.GetAktZirerFaze()->GetKonstrukce().GetRub();
    face.SetPoint(face.GetLastIndex(), p);
    EXPECT_THROW(ReadBack(Written(d.doc)), EReadError) << p.X << " " << p.Y;
  }
}

TEST(ZirerFaze, LayerTakesTheProgramsFrictionAndPoissonRule) {
  struct Case {
    bool cohesionless;
    double nu;
    double layer_nu;
  };
  for (const Case& c : std::vector<Case>{{true, 0.25, 0.3}, {false, 0.25, 0.25}}) {
    Document d(30, c.nu, c.cohesionless);
    TQLZemina* soil = d.doc.GetZeminy().GetZemina(1);
    soil->delta = 20;
    soil->delta_a = 11;  // the program ignores the soil's separate active and passive values
    soil->delta_p = 7;
    TQLVrstva1DList layers;
    auto* layer = new TQLVrstva1D;
    layer->Flags = c.cohesionless ? 0 : 1;  // whatever the layer held before
    layers.Add(layer);
    d.stage().FillVrstva(layers, layers.GetBaseIndex(), soil);
    EXPECT_DOUBLE_EQ(velt::tl::Ny(*layer), c.layer_nu) << c.cohesionless;
    EXPECT_EQ(velt::tl::Delta(*layer), 20);
    EXPECT_EQ(velt::tl::DeltaP(*layer), -20);
    EXPECT_EQ(GetNesoudrzna(*layer), c.cohesionless);
  }
}

// A 5 m smooth vertical face in dry sand phi 30, gamma 18: Rankine's Ka = 1/3 and Jaky's
// K0 = 1 - sin(phi) = 1/2, or K0 = nu / (1 - nu) for a soil not marked cohesionless; the
// resultant of the triangular diagram acts at 2/3 of the height.
TEST(ZirerFaze, VariantResultantsMatchClosedForms) {
  struct Case {
    const char* name;
    std::int32_t kind;
    double coefficient;
    bool cohesionless;
    double nu;
    double force;
  };
  const double H = 5, gamma = 18;
  const std::vector<Case> cases{
      {"active", 0, 1.0, true, 0.3, 0.5 * gamma * H * H / 3},  // 75.0
      {"active x 1.35", 0, 1.35, true, 0.3, 1.35 * 75.0},    // 101.25
      {"at rest, cohesionless", 2, 1.0, true, 0.25, 0.5 * gamma * H * H * (1 - std::sin(M_PI / 6))},  // 112.5
      {"at rest, nu 0.35", 2, 1.0, false, 0.35, 0.5 * gamma * H * H * 0.35 / 0.65},  // 121.15
  };
  for (const Case& c : cases) {
    Document d(30, c.nu, c.cohesionless);
    TZirerPosouzeni& variant = d.AddVariant(c.kind, 1);
    variant.Volby = 0;
    variant.GetKoeficienty().SetValue(1, c.coefficient);
    d.doc.GetNastaveni().SetOption0(true);
    d.stage().ComputeEarthPressure(1);
    const TTLSpoctenaSilaList& forces = d.stage().GetSpocteneSily();
    EXPECT_NEAR(forces.CelkovaSilaX, c.force, 1e-6 * c.force) << c.name;
    EXPECT_NEAR(forces.VyslBod.Y, 2 * H / 3, 1e-6 * H) << c.name;
    EXPECT_NEAR(forces.CelkovaSilaZ, 0.0, 1e-9) << c.name;
    // The variant decided the settings; bit 0 (0.3 for every layer) is always off.
    const TTLNastaveni& s = d.doc.GetNastaveni();
    EXPECT_EQ(s.DruhTlaku, c.kind);
    EXPECT_EQ(s.Volby & 0x1B, 0) << c.name;
    EXPECT_TRUE(s.GetOption2()) << "no output";
    EXPECT_TRUE(d.warnings.empty());
  }
}

TEST(ZirerFaze, VariantOptionsReachTheSettings) {
  Document d;
  TZirerPosouzeni& variant = d.AddVariant(1);
  variant.Volby = TZirerPosouzeni::kZemniKlin | TZirerPosouzeni::kOdecistSoudrznost;
  d.stage().ComputeEarthPressure(1);
  const TTLNastaveni& s = d.doc.GetNastaveni();
  EXPECT_EQ(s.DruhTlaku, 1);
  EXPECT_TRUE(s.GetOption1());
  EXPECT_FALSE(s.GetOption3());
  EXPECT_TRUE(s.GetOption4());
  // The coefficients follow the forces: one per computed force.
  EXPECT_EQ(variant.GetKoeficienty().GetCount(), d.stage().GetSpocteneSily().GetCount());
}

TEST(ZirerFaze, TextOutputWritesEveryVariantIntoItsOwnOutput) {
  Document d;
  d.AddVariant(0);
  d.AddVariant(2);
  d.doc.PrepareOutput();
  TZirerPosouzeniList& list = d.stage().GetZirerPosouzeni();
  const char* headings[] = {"Posouzení č. 1 - Aktivní tlak (Opěra)", "Posouzení č. 2 - Tlak v klidu (Opěra)"};
  for (std::int32_t i : {1, 2}) {
    TZirerPosouzeni& v = *list.GetPosouzeni(i);
    ASSERT_TRUE(v.Vystup);
    std::string title, text;
    std::int32_t kind = 0;
    v.Vystup->GetTitle(&title);
    v.Vystup->GetKind(&kind);
    v.Vystup->GetText(&text);
    EXPECT_EQ(title, "Posouzení č. " + std::to_string(i));
    EXPECT_EQ(kind, 8);
    EXPECT_NE(text.find(headings[i - 1]), std::string::npos) << text;
    EXPECT_EQ(text.find(headings[2 - i]), std::string::npos);
    // The list node hands out the variant's output.
    velt::com::ComPtr<velt::com::IUnknown> child;
    ASSERT_EQ(list.GetItem(i - 1, child.Put()), velt::com::S_OK);
    EXPECT_EQ(child.Get(), static_cast<velt::com::IUnknown*>(v.Vystup.Get()));
  }
  // The stage keeps the forces of the variant computed last: at rest, 0.5 gamma H^2 (1 - sin 30).
  EXPECT_NEAR(d.stage().GetSpocteneSily().CelkovaSilaX, 112.5, 1e-6);
  EXPECT_FALSE(d.doc.GetNastaveni().GetOption2());
  d.doc.FinishOutputFazes();
  for (std::int32_t i : {1, 2}) EXPECT_FALSE(list.GetPosouzeni(i)->Vystup);
  velt::com::ComPtr<velt::com::IUnknown> child;
  EXPECT_EQ(list.GetItem(0, child.Put()), velt::com::S_OK);
  EXPECT_FALSE(child);
}

TEST(ZirerFaze, FailedInputCheckMakesNoVariantOutput) {
  Document d;
  d.AddVariant(0);
  d.stage().GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;  // front resistance without a soil
  d.doc.PrepareOutput();
  EXPECT_FALSE(d.stage().GetZirerPosouzeni().GetPosouzeni(1)->Vystup);
}

std::int16_t Printed(velt::report::IReportItem* node) {
  std::int16_t printed = 0;
  EXPECT_EQ(node->GetPrinted(&printed), velt::com::S_OK);
  return printed;
}

template <class T>
velt::report::IReportItem* Node(T& object) {
  void* p = nullptr;
  EXPECT_EQ(object.QueryInterface(velt::report::IReportItem::iid(), &p), velt::com::S_OK);
  return static_cast<velt::report::IReportItem*>(p);
}

template <class T>
velt::report::IReportChildren* Children(T& object) {
  void* p = nullptr;
  EXPECT_EQ(object.QueryInterface(velt::report::IReportChildren::iid(), &p), velt::com::S_OK);
  return static_cast<velt::report::IReportChildren*>(p);
}

std::string Title(velt::report::IReportItem* node) {
  std::string title;
  EXPECT_EQ(node->GetTitle(&title), velt::com::S_OK);
  return title;
}

TEST(ZirerBase, ReportTreeAnswersTitlesChildrenAndCheckMarks) {
  Document d;
  velt::report::IReportItem* doc = Node(d.doc);
  velt::report::IReportItem* stage = Node(d.stage());
  velt::report::IReportItem* list = Node(d.stage().GetZirerPosouzeni());
  EXPECT_EQ(Title(doc), "Zemní tlaky");
  EXPECT_EQ(Title(stage), "Vstupní data fáze");
  EXPECT_EQ(Title(list), "Výsledky posouzení");
  for (velt::report::IReportItem* node : {doc, stage, list}) {
    EXPECT_EQ(Printed(node), -1);
    node->SetPrinted(0);
    EXPECT_EQ(Printed(node), 0);
    node->SetPrinted(7);
    EXPECT_EQ(Printed(node), -1);
    std::int32_t third = 5;
    EXPECT_EQ(node->GetSubCount(&third), velt::com::S_OK);
    EXPECT_EQ(third, 0);
  }

  auto child = [](velt::report::IReportChildren* parent, std::int32_t index) {
    velt::com::IUnknown* item = reinterpret_cast<velt::com::IUnknown*>(1);
    EXPECT_EQ(parent->GetItem(index, &item), velt::com::S_OK) << index;
    return item;
  };
  std::int32_t count = 0;
  velt::report::IReportChildren* doc_children = Children(d.doc);
  doc_children->GetCount(&count);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(child(doc_children, 0), static_cast<velt::com::IUnknown*>(stage));
  EXPECT_EQ(child(doc_children, 1), static_cast<velt::com::IUnknown*>(list));
  EXPECT_EQ(child(doc_children, 2), nullptr);

  velt::report::IReportChildren* stage_children = Children(d.stage());
  stage_children->GetCount(&count);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(child(stage_children, 1), static_cast<velt::com::IUnknown*>(Node(d.doc.GetZeminy())));
  EXPECT_EQ(child(stage_children, 2), nullptr);
  EXPECT_EQ(child(stage_children, 3), static_cast<velt::com::IUnknown*>(Node(d.stage().GetKonstrukce())));
  EXPECT_EQ(child(stage_children, 7), static_cast<velt::com::IUnknown*>(Node(d.doc.GetNastaveni())));
  EXPECT_EQ(child(stage_children, 8), nullptr);
  for (std::int32_t i : {0, 4, 5, 6}) EXPECT_NE(child(stage_children, i), nullptr) << i;

  // With no variants the list has no children; asking for one answers the range error.
  velt::report::IReportChildren* list_children = Children(d.stage().GetZirerPosouzeni());
  list_children->GetCount(&count);
  EXPECT_EQ(count, 0);
  velt::com::IUnknown* item = nullptr;
  EXPECT_NE(list_children->GetItem(0, &item), velt::com::S_OK);
  EXPECT_EQ(item, nullptr);

  // The stage writes its heading and the project.
  d.doc.ProjectText = "Most přes potok";
  auto out = velt::report::NewMemVystup();
  void* writer = nullptr;
  ASSERT_EQ(d.stage().QueryInterface(velt::report::IProvideVypis::iid(), &writer), velt::com::S_OK);
  ASSERT_EQ(static_cast<velt::report::IProvideVypis*>(writer)->WriteVypis(out.Get(), 0), velt::com::S_OK);
  const std::vector<std::string> lines = tltest::Lines(out.Get());
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Zemní tlaky (Opěra)");
  const velt::report::TextStyle* style = tltest::StyleOf(out.Get(), "Zemní tlaky (Opěra)");
  ASSERT_NE(style, nullptr);
  EXPECT_TRUE(style->IsBold());
  std::string text;
  out->GetText(&text);
  EXPECT_NE(text.find("Most přes potok"), std::string::npos) << text;

  // A job without a name: the heading leaves the empty brackets out.
  d.doc.JobName.clear();
  auto unnamed = velt::report::NewMemVystup();
  ASSERT_EQ(static_cast<velt::report::IProvideVypis*>(writer)->WriteVypis(unnamed.Get(), 0), velt::com::S_OK);
  ASSERT_FALSE(tltest::Lines(unnamed.Get()).empty());
  EXPECT_EQ(tltest::Lines(unnamed.Get()).front(), "Zemní tlaky");
}

TEST(ZirerPosouzeni, NewVariantDefaults) {
  TZirerPosouzeniList list;
  TZirerPosouzeni variant(&list, 3);
  EXPECT_EQ(variant.Owner, &list);
  const TFloatList& k = variant.GetKoeficienty();
  ASSERT_EQ(k.GetCount(), 3);
  EXPECT_EQ(k.GetBaseIndex(), 1);
  for (std::int32_t i = 1; i <= 3; ++i) EXPECT_EQ(At(k, i), 1.0);
  EXPECT_EQ(variant.Volby, 0x12);
  EXPECT_EQ(variant.Kresleni, 0x09);
  EXPECT_EQ(variant.VelikostPopisu, 4);
  EXPECT_EQ(variant.DruhTlaku, 0);
  EXPECT_TRUE(variant.GetZemniKlin() && !variant.GetMinTlak() && variant.GetOdecistSoudrznost());
  EXPECT_TRUE(variant.GetKreslitVse() && variant.GetSrafovat() && !variant.GetPrubehySilne());
  EXPECT_TRUE(variant.Checks);
  // SetDefaults keeps the pressure kind and drops the coefficients.
  variant.DruhTlaku = 2;
  variant.Kresleni = 0x22;
  variant.SetDefaults();
  EXPECT_EQ(variant.DruhTlaku, 2);
  EXPECT_EQ(variant.Kresleni, 0x09);
  EXPECT_EQ(k.GetCount(), 0);
}

// The variant's stored form, written out from its layout.
TEST(ZirerPosouzeni, StoredFormAndRoundTrip) {
  TZirerPosouzeni variant(nullptr, 2);
  variant.Volby = 0x08;
  variant.Kresleni = 0x34;
  variant.VelikostPopisu = 5;
  variant.DruhTlaku = 1;
  variant.GetKoeficienty().SetValue(2, 1.35);
  variant.Checks = nullptr;
  const std::vector<std::uint8_t> bytes = Written(variant);
  Bytes expected;
  expected.i32(15).raw("TZirerPosouzeni", 15);
  expected.i32(0);  // the object root's level
  expected.i32(0).i32(1).u8(0x08).i32(1).u8(0x34).i32(5).i32(1);
  ASSERT_GE(bytes.size(), expected.data.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(expected.data.size())),
            expected.data);
  // Without output checks: a null class id, read back as none, and the same bytes again.
  auto read = ReadBack(bytes);
  auto* back = dynamic_cast<TZirerPosouzeni*>(read.get());
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->Checks);
  EXPECT_EQ(back->Volby, 0x08);
  EXPECT_EQ(back->Kresleni, 0x34);
  EXPECT_EQ(back->VelikostPopisu, 5);
  EXPECT_EQ(back->DruhTlaku, 1);
  ASSERT_EQ(back->GetKoeficienty().GetCount(), 2);
  EXPECT_EQ(At(back->GetKoeficienty(), 2), 1.35);
  EXPECT_EQ(Written(*back), bytes);

  // With output checks that hold the marks of an output's sections.
  variant.Checks = velt::report::CoVeltMemVystupChecks::Create();
  auto out = velt::report::NewMemVystup();
  velt::com::ComPtr<velt::report::IVeltVystup> section;
  out->AddSection("Síly na konstr.", 4, section.Put());
  out->AddSection("Výsledný tlak", 5, section.Put());
  variant.Checks->Take(out.Get());
  const std::vector<std::uint8_t> with_checks = Written(variant);
  EXPECT_GT(with_checks.size(), bytes.size());
  auto read2 = ReadBack(with_checks);
  auto* back2 = dynamic_cast<TZirerPosouzeni*>(read2.get());
  ASSERT_NE(back2, nullptr);
  EXPECT_TRUE(back2->Checks);
  EXPECT_EQ(Written(*back2), with_checks);
}

// The variant's frame and the analysis take three pressure kinds, three label sizes and three ways
// of drawing the values: a variant with another is refused on reading, before it is saved into a
// file that does not open again.
TEST(ZirerPosouzeni, AVariantOfAnUnknownKindSizeOrDrawingIsRefused) {
  struct Case {
    std::int32_t Druh, Velikost;
    std::uint8_t Kresleni;
    bool Read;
  };
  for (const Case& c : {Case{0, 3, 0x01, true}, Case{2, 5, 0x02, true}, Case{1, 4, 0x04, true},
                        Case{3, 4, 0x01, false}, Case{-1, 4, 0x01, false}, Case{0xFF00, 4, 0x01, false},
                        Case{0, 2, 0x01, false}, Case{0, 6, 0x01, false}, Case{0, 4, 0x00, false},
                        Case{0, 4, 0x38, false}}) {
    SCOPED_TRACE(testing::Message() << c.Druh << " " << c.Velikost << " " << int{c.Kresleni});
    TZirerPosouzeni variant(nullptr, 1);
    variant.DruhTlaku = c.Druh;
    variant.VelikostPopisu = c.Velikost;
    variant.Kresleni = c.Kresleni;
    variant.Checks = nullptr;
    if (c.Read)
      EXPECT_TRUE(ReadBack(Written(variant)));
    else
      EXPECT_THROW(ReadBack(Written(variant)), EReadError);
  }
}

// Variants are numbered from 1 in the frame's tabs, the output and its check marks: a list
// numbered otherwise is refused on reading.
TEST(ZirerPosouzeniList, AListNotNumberedFromOneIsRefused) {
  for (std::int32_t base : {1, 0, 2}) {
    TZirerPosouzeniList list;
    auto* variant = new TZirerPosouzeni(&list, 1);
    variant->Checks = nullptr;
    list.Add(variant);
    list.SetBaseIndex(base);
    if (base == 1)
      EXPECT_TRUE(ReadBack(Written(list)));
    else
      EXPECT_THROW(ReadBack(Written(list)), EReadError) << base;
  }
}

// A variant of an older file: its coefficients are 10-byte extended reals.
TEST(ZirerPosouzeni, OlderFileCoefficientsAreExtendedReals) {
  Bytes b;
  b.i32(15).raw("TZirerPosouzeni", 15).i32(0).i32(0);
  b.i32(1).u8(0x0A).i32(1).u8(0x11).i32(3).i32(2);
  b.i32(10).raw("TFloatList", 10).i32(0).i32(0);
  b.i32(2).i32(2).i32(10).i32(1);  // count, capacity, item size, base index
  convtest::ext(convtest::ext(b, 1.0), 1.35);
  b.i32(0);                          // the float list's own level
  for (int i = 0; i < 16; ++i) b.u8(0);  // no output checks: the null class id
  RealsAreDoubles = false;
  std::unique_ptr<TVeltObject> read;
  try {
    read = ReadBack(b.data);
  } catch (...) {
    RealsAreDoubles = true;
    throw;
  }
  RealsAreDoubles = true;
  auto* v = dynamic_cast<TZirerPosouzeni*>(read.get());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Volby, 0x0A);
  EXPECT_EQ(v->Kresleni, 0x11);
  EXPECT_EQ(v->VelikostPopisu, 3);
  EXPECT_EQ(v->DruhTlaku, 2);
  ASSERT_EQ(v->GetKoeficienty().GetCount(), 2);
  EXPECT_EQ(At(v->GetKoeficienty(), 1), 1.0);
  EXPECT_NEAR(At(v->GetKoeficienty(), 2), 1.35, 1e-15);
  EXPECT_FALSE(v->Checks);
}

TEST(ZirerBase, DocumentRoundTripKeepsShapeVariantsAndFlags) {
  Document d;
  std::string message;
  std::int32_t index = -1, error = -1;
  d.doc.GetTvarKce().InsertPoint(TXYPt{2.5, -0.4}, 0, message, index, error);
  TBodRady marked = d.doc.GetTvarKce().GetPoint(2);
  // The point's break mark is the row's; its selection mark (0x02) the frame's while the user
  // looks, which the job does not keep.
  marked.Marks = 0x02 | kBodBreakMark;
  d.doc.GetTvarKce().PutPoint(2, marked);
  d.doc.InvalidateResults();
  d.AddVariant(2, 2).Kresleni = 0x0C;
  d.stage().Tisknout = false;
  const std::vector<std::uint8_t> bytes = Written(d.doc);
  auto read = ReadBack(bytes);
  auto* back = dynamic_cast<TZirerBase*>(read.get());
  ASSERT_NE(back, nullptr);
  back->Loaded();
  const TQLRadaBodu& shape = back->GetTvarKce();
  ASSERT_EQ(shape.GetCount(), 3);
  EXPECT_EQ(shape.GetPoint(2).X, 2.5);
  EXPECT_EQ(shape.GetPoint(2).Y, -0.4);
  EXPECT_EQ(shape.GetPoint(2).Marks, kBodBreakMark);
  TZirerFaze& stage = *back->GetAktZirerFaze();
  EXPECT_FALSE(stage.Tisknout);
  ASSERT_EQ(stage.GetZirerPosouzeni().GetCount(), 1);
  TZirerPosouzeni& v = *stage.GetZirerPosouzeni().GetPosouzeni(1);
  EXPECT_EQ(v.Owner, &stage.GetZirerPosouzeni());
  EXPECT_EQ(v.DruhTlaku, 2);
  EXPECT_EQ(v.Kresleni, 0x0C);
  EXPECT_EQ(stage.GetKonstrukce().GetRub().GetCount(), 3);
  EXPECT_EQ(Written(*back), bytes);
}

TEST(ZirerBase, StageOfANewerVersionIsRefused) {
  Document d;
  std::vector<std::uint8_t> bytes = Written(d.doc);
  // The stage's own level: its version, then the variant list as an object.
  Bytes marker;
  marker.i32(0).i32(19).raw("TZirerPosouzeniList", 19);
  auto at = std::search(bytes.begin(), bytes.end(), marker.data.begin(), marker.data.end());
  ASSERT_NE(at, bytes.end());
  ReadBack(bytes);  // as written it reads
  const std::int32_t newer = 1;
  std::memcpy(&*at, &newer, 4);
  TMemoryStream in;
  in.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  in.Seek(0, TSeekOrigin::soBeginning);
  EXPECT_THROW(ReadObject(in, 0), EVeltNovejsiVerzeDat);
}

}  // namespace

namespace {

// A variant's coefficient of a computed force as its grid column takes it, above 0 within 10^6: a
// record holding another is refused where it is read.
TEST(ZirerPosouzeniReader, ACoefficientItsColumnWouldRefuseIsAReadError) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const auto reads = [](double V) {
    TZirerPosouzeni r;
    r.GetKoeficienty().Add(&V);
    return ReadsBack(ObjectBytes(r));
  };
  for (double v : {0.001, 1.2, 1e6}) EXPECT_TRUE(reads(v)) << v;
  for (double v : {std::nan(""), HUGE_VAL, 2e6, 0.0, -1.0, -1e6}) EXPECT_FALSE(reads(v)) << v;
}

}  // namespace
