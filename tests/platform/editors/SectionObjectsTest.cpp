// The rolled and concrete sections as beams' cross-section objects: their values against closed
// forms, their units, their stored form read back through the class id, and the editors' creation
// operations through the installed chooser.
#include "ComCreate.h"
#include "ComStreams.h"
#include "DimensionSections.h"
#include "OutsideEditors.h"
#include "SectionChoosers.h"
#include "SteelSections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::editors;

double Value(IPrurez_Base* S, com::HRESULT (IPrurez_Base::*Query)(std::int32_t, double*), std::int32_t Code = 0) {
  double v = -1;
  EXPECT_EQ((S->*Query)(Code, &v), com::S_OK);
  return v;
}

TEST(ConcreteSection, ValuesOfTheRectangleAgainstClosedForms) {
  com::ComPtr<IPrurez_Base> s = CreateConcreteSection(0.3, 0.6);
  ASSERT_TRUE(s);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetArea), 0.18, 1e-15);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetArea, 1), 1800, 1e-9);  // cm²
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetSecondMoment), 0.3 * 0.216 / 12, 1e-15);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetReferenceHeight, 2), 300, 1e-9);  // mm, the centre
  // Saint-Venant's constant of a 1:2 rectangle: 0.229 a c³ by the textbook table.
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetTorsionConstant), 0.229 * 0.6 * 0.027, 0.002 * 0.6 * 0.027);
  double v = 0;
  EXPECT_EQ(s->GetWidth(3, &v), com::E_INVALIDARG);
  com::ComPtr<IGeometriePrurezu> g;
  ASSERT_EQ(s->GetGeometry(g.Put()), com::S_OK);
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  g->Extent(&x1, &x2, &y1, &y2);
  EXPECT_DOUBLE_EQ(x2 - x1, 0.3);
  EXPECT_DOUBLE_EQ(y2 - y1, 0.6);
  EXPECT_FALSE(CreateConcreteSection(0, 0.5));
}

TEST(ConcreteSection, ItsStoredFormIsReadBackByItsClassId) {
  com::ComPtr<IPrurez_Base> s = CreateConcreteSection(0.25, 0.5);
  com::ComPtr<com::IStream> out = com::CreateMemoryStream();
  ASSERT_EQ(s.As<com::IPersistStream>()->Save(out.Get(), true), com::S_OK);
  const std::vector<std::uint8_t> bytes = com::MemoryStreamBytes(out.Get());
  EXPECT_TRUE(com::IsStoredClass(IPrurez_Base::iid(), ConcreteSectionClassId()));
  com::ComPtr<IPrurez_Base> back;
  ASSERT_EQ(com::CoCreateInstance(ConcreteSectionClassId(), nullptr, IPrurez_Base::iid(), back.PutVoid()), com::S_OK);
  ASSERT_EQ(back.As<com::IPersistStream>()->Load(com::CreateMemoryStream(bytes).Get()), com::S_OK);
  std::string name;
  back->GetNazev(&name);
  EXPECT_EQ(name, ConcreteSectionName(0.25, 0.5));
  EXPECT_NE(back.As<com::IPersistStream>()->Load(com::CreateMemoryStream({bytes.begin(), bytes.begin() + 9}).Get()),
            com::S_OK);
}

TEST(WeldedSection, ThreePlatesAgainstTheParallelAxisSum) {
  const double h = 0.4, b = 0.2, tw = 0.01, tf = 0.015, w = h - 2 * tf, arm = (h - tf) / 2;
  com::ComPtr<IPrurez_Base> s = CreateWeldedSection(h, b, tw, tf);
  ASSERT_TRUE(s);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetArea), 2 * b * tf + w * tw, 1e-15);
  // Each flange about its own axis plus its area times the arm squared, and the web.
  const double flanges = 2 * (b * tf * tf * tf / 12 + b * tf * arm * arm), web = tw * w * w * w / 12;
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetSecondMoment), flanges + web, 1e-15);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetTorsionConstant), (2 * b * tf * tf * tf + w * tw * tw * tw) / 3, 1e-18);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetReferenceHeight), h / 2, 1e-15);
  com::ComPtr<IGeometriePrurezu> g;
  ASSERT_EQ(s->GetGeometry(g.Put()), com::S_OK);
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  g->Extent(&x1, &x2, &y1, &y2);
  EXPECT_DOUBLE_EQ(x2 - x1, b);
  EXPECT_DOUBLE_EQ(y2 - y1, h);
  EXPECT_TRUE(com::IsStoredClass(IPrurez_Base::iid(), WeldedSectionClassId()));
  // No I: a web wider than the flanges, flanges that meet.
  EXPECT_FALSE(CreateWeldedSection(0.4, 0.2, 0.25, 0.015));
  EXPECT_FALSE(CreateWeldedSection(0.03, 0.2, 0.01, 0.015));
}

TEST(SteelSection, ARolledSectionIsACrossSectionObject) {
  com::ComPtr<IVeltSteelSection> steel = CreateSteelSection(kIpeSeries, 7);
  com::ComPtr<IPrurez_Base> s = steel.As<IPrurez_Base>();
  ASSERT_TRUE(s);
  std::string name;
  s->GetNazev(&name);
  EXPECT_EQ(name, "IPE 200");
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetHeight, 2), 200, 1e-9);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetWidth, 2), 100, 1e-9);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetReferenceHeight, 2), 100, 1e-9);
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetSecondMoment, 1), 1943, 1e-9);  // cm⁴
  // Three plates: (2 · 100 · 8.5³ + 183 · 5.6³) / 3 mm⁴.
  EXPECT_NEAR(Value(s.Get(), &IPrurez_Base::GetTorsionConstant, 2), (2 * 100 * 614.125 + 183 * 175.616) / 3, 1e-6);
  EXPECT_TRUE(com::IsStoredClass(IPrurez_Base::iid(), SteelSectionClassId()));
}

TEST(SectionEditors, CreationGoesThroughTheInstalledChooser) {
  RegisterOutsideEditorClasses();
  com::ComPtr<IVeltSteelSectionEditorEx> steel;
  ASSERT_EQ(com::CoCreateInstance(SteelSectionEditorClassId(), nullptr, IVeltSteelSectionEditorEx::iid(),
                                  steel.PutVoid()),
            com::S_OK);
  com::ComPtr<IVeltConcreteSectionEditor> concrete;
  ASSERT_EQ(com::CoCreateInstance(ConcreteSectionEditorClassId(), nullptr, IVeltConcreteSectionEditor::iid(),
                                  concrete.PutVoid()),
            com::S_OK);
  const std::vector<std::int32_t> none;
  com::ComPtr<IPrurez_Base> made;
  EXPECT_EQ(steel->NewRolledSection(none, none, 0, made.Put()), com::E_NOTIMPL);  // no chooser yet
  std::vector<SectionKind> asked;
  InstallSectionChooser([&](SectionKind Kind) {
    asked.push_back(Kind);
    return Kind == SectionKind::Concrete ? CreateConcreteSection(0.2, 0.4) : com::ComPtr<IPrurez_Base>();
  });
  EXPECT_EQ(steel->NewWeldedSection(none, made.Put()), com::S_FALSE);  // gave up
  EXPECT_FALSE(made);
  EXPECT_EQ(concrete->NewConcreteSection(none, made.Put()), com::S_OK);
  EXPECT_TRUE(made);
  EXPECT_EQ(asked, (std::vector<SectionKind>{SectionKind::Welded, SectionKind::Concrete}));
  InstallSectionChooser(nullptr);
}

}  // namespace
