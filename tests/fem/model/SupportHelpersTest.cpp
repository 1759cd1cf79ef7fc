#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Document.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Supp2.h"
#include "FClasses.h"
#include "MaterialCatalogue.h"
#include "ModelTestSupport.h"
#include "QL_Norma.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectRel(double Got, double Want) { EXPECT_NEAR(Got, Want, 1e-12 * std::abs(Want)); }

TEST(SupportHelpers, DefaultSectionsOfABeam) {
  // The rectangle b = 1.0, h = 0.5: A = b h, Iy = b h³/12, Iz = h b³/12.
  const auto rect = DefaultRectangleSection();
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->KodGeometrie, TBrenzoPrurez::kObdelnik);
  EXPECT_EQ(rect->Nazev, "Obdélník");
  ExpectRel(rect->Sirka, 1.0);
  ExpectRel(rect->Vyska, 0.5);
  ExpectRel(rect->A, 0.5);
  ExpectRel(rect->Iy, 0.125 / 12);
  ExpectRel(rect->Iz, 0.5 / 12);
  EXPECT_EQ(rect->Iyz, 0.0);

  // IPE 300 from the steel tables: h 300 mm, b 150 mm, A 53.8 cm², Iy 8356 cm⁴, Iz 604 cm⁴.
  const auto ipe = DefaultSteelSection();
  ASSERT_TRUE(ipe);
  EXPECT_EQ(ipe->KodGeometrie, TBrenzoPrurez::kIProfil);
  EXPECT_EQ(ipe->Nazev, "IPE 300");
  ExpectRel(ipe->Vyska, 0.3);
  ExpectRel(ipe->Sirka, 0.15);
  ExpectRel(ipe->A, 53.8e-4);
  ExpectRel(ipe->Iy, 8356e-8);
  ExpectRel(ipe->Iz, 604e-8);
  EXPECT_EQ(ipe->Iyz, 0.0);
}

TEST(SupportHelpers, BeamTemplateTakesTheRectangleAndTheCountrysConcrete) {
  const std::int32_t saved = velt::GetAppCountry();
  struct Case {
    std::int32_t Country, Number;
  };
  for (const Case c : {Case{2852, 303}, Case{8611, 324}, Case{15819, 312}, Case{0, 354}, Case{4242, 354}}) {
    SCOPED_TRACE(c.Country);
    velt::SetAppCountry(c.Country);
    TBrenzo_DediraPrvek beam;
    beam.Prurez = DefaultSteelSection();  // what the standard button replaces
    beam.Material.Reset();
    SetBeamTemplateDefaults(beam);
    ASSERT_TRUE(beam.Prurez);
    EXPECT_EQ(beam.Prurez->KodGeometrie, TBrenzoPrurez::kObdelnik);
    ExpectRel(beam.Prurez->A, 0.5);
    ExpectRel(beam.Prurez->Iy, 0.125 / 12);
    auto material = beam.Material.As<velt::materials::IMaterialBase>();
    ASSERT_TRUE(material);
    std::int32_t kind = 0, number = 0;
    material->GetKind(&kind);
    material->GetNumber(&number);
    EXPECT_EQ(kind, velt::materials::kKindConcrete);
    EXPECT_EQ(number, c.Number);
  }
  velt::SetAppCountry(saved);
}

TEST(SupportHelpers, SurchargeComparisonLooksOnlyAtWhatLoads) {
  TBrenzoPritizeni a, b;
  a.Vel1 = b.Vel1 = 10;
  a.X2 = b.X2 = 3;
  b.Z1 = 7;
  b.Nazev = "jiné";
  b.Rozhrani = 2;
  EXPECT_TRUE(SurchargesEqual(&a, &b));
  EXPECT_FALSE(SurchargesEqual(&a, nullptr));
  EXPECT_FALSE(SurchargesEqual(nullptr, &b));
  b.Vel2 = 5;  // not a strip's
  EXPECT_TRUE(SurchargesEqual(&a, &b));
  a.Typ = b.Typ = 1;
  EXPECT_FALSE(SurchargesEqual(&a, &b));
  a.Typ = b.Typ = 2;
  b.X2 = 9;  // not a point load's
  EXPECT_TRUE(SurchargesEqual(&a, &b));
  b.Sklon = 1e-12;
  EXPECT_FALSE(SurchargesEqual(&a, &b));
  b.Typ = 0;
  EXPECT_THROW(SurchargesEqual(&a, &b), EVeltException);
  a.Typ = b.Typ = 3;
  EXPECT_THROW(SurchargesEqual(&a, &b), EVeltException);
}

TEST(SupportHelpers, DuplicatesKeepTheirLastPlace) {
  struct Case {
    std::vector<std::int32_t> In, Out;
  };
  for (const Case& c : {Case{{1, 2, 1, 2}, {1, 2}}, Case{{5, 7, 5}, {7, 5}}, Case{{}, {}}, Case{{3}, {3}},
                        Case{{4, 4, 4}, {4}}, Case{{1, 2, 3, 2, 1}, {3, 2, 1}}}) {
    std::vector<std::int32_t> v = c.In;
    RemoveDuplicateValues(v);
    EXPECT_EQ(v, c.Out);
  }
}

TEST(SupportHelpers, RotatedStressesMatchMohrsCircle) {
  // Pure shear tau turned by 45 degrees becomes the principal stresses +tau and -tau.
  const TPlaneStress s = RotatePlaneStress(45, 0, 0, 10);
  EXPECT_NEAR(s.SigmaX, 10, 1e-12);
  EXPECT_NEAR(s.SigmaZ, -10, 1e-12);
  EXPECT_NEAR(s.TauXZ, 0, 1e-12);
  // A uniaxial stress turned by 30 degrees: sx cos², sx sin², -sx sin cos; the trace is kept.
  const TPlaneStress u = RotatePlaneStress(30, 100, 0, 0);
  EXPECT_NEAR(u.SigmaX, 75, 1e-12);
  EXPECT_NEAR(u.SigmaZ, 25, 1e-12);
  EXPECT_NEAR(u.TauXZ, -100 * std::sqrt(3.0) / 4, 1e-12);
}

TEST(SupportHelpers, ValueRangeAndIndexTexts) {
  TValueRange r;
  ValueRangeSetCount(r, 10);
  ValueRangePut(r, 7, -3);
  EXPECT_EQ(r.Min, -3);
  EXPECT_EQ(r.Max, -3);
  EXPECT_EQ(r.MinIndex, 7);
  EXPECT_EQ(r.MaxIndex, 7);
  EXPECT_EQ(r.AbsMax, 3);
  ValueRangePut(r, 2, 2);
  ValueRangePut(r, 99, 1);  // outside the values: counted, not stored
  EXPECT_EQ(r.Max, 2);
  EXPECT_EQ(r.MaxIndex, 2);
  EXPECT_EQ(r.AbsMax, 3);
  EXPECT_EQ(r.Values[7], -3);
  ValueRangeReset(r);
  EXPECT_EQ(r.Min, 1.7e308);
  EXPECT_EQ(r.AbsMax, -1.7e308);
  EXPECT_EQ(r.MinIndex, 7);

  EXPECT_EQ(IndexListText({0, 4, 9}, 1), "1,5,");
  EXPECT_EQ(DropLastChars(IndexListText({0, 4}, 1), 1), "1,5");
  EXPECT_EQ(IndexListText({0, 4}, 5), "1,5,");
  EXPECT_EQ(DropLastChars("", 1), "");
  EXPECT_EQ(DropLastChars("ab", 5), "");
}

// A document with a small mesh: nodes on y = 0 at x = 0, 1, 2 and a mid-node at x = 0.5.
class MeshDocument : public modeltest::TestDocument {
 public:
  velt::fem::TQMKData Mesh;
  velt::fem::TQMKData* GetSitData() const override { return const_cast<velt::fem::TQMKData*>(&Mesh); }
};

TEST(SupportHelpers, NodesOfAMeshedLine) {
  MeshDocument doc;
  doc.Mesh.MeshNodes = {{0, 0}, {1, 0}, {2, 0}, {0.5, 0}, {5, 5}};
  doc.Mesh.Edges = {{0, 1, 3}, {1, 2, -1}, {2, 4, -1}};
  doc.Mesh.Elements.resize(2);
  doc.Mesh.Elements[0].Nodes = {0, 1, -1, 4};
  doc.Mesh.Elements[1].Nodes = {2};
  velt::fem::TQMKLinie line;
  line.EdgeChain1 = {1, 0};
  line.EdgeChain2 = {1};
  line.BeamEdgeChain = {2};
  EXPECT_EQ(MeshLineNodeNumbers(line, doc, false, true), (std::vector<std::int32_t>{0, 3, 1, 2, 4}));
  EXPECT_EQ(MeshLineNodeNumbers(line, doc, false, false), (std::vector<std::int32_t>{0, 1, 2, 4}));
  EXPECT_EQ(MeshLineNodeNumbers(line, doc, true, true), (std::vector<std::int32_t>{2, 4}));
  // Edges without mid-nodes give corner nodes only, whatever the flag says.
  line.EdgeChain1 = {1};
  EXPECT_EQ(MeshLineNodeNumbers(line, doc, false, true), MeshLineNodeNumbers(line, doc, false, false));

  line.Polyline = std::make_unique<TXYPtList>();
  for (TXYPt p : {TXYPt{2, 0}, TXYPt{1.5, 0}, TXYPt{0, 0}}) line.Polyline->Add(p);
  EXPECT_EQ(NodesInPolylineOrder(line, {0, 1, 2, 3}, doc), (std::vector<std::int32_t>{2, 0}));

  EXPECT_EQ(ElementNodesText({1, 0, 7}, 2, doc), "3,1,2,5,");
  modeltest::TestDocument noMesh;
  EXPECT_TRUE(MeshLineNodeNumbers(line, noMesh, false, true).empty());
}

struct Collected : velt::errorlist::IVeltErrorList {
  std::vector<std::pair<std::int32_t, std::u16string>> Entries;
  velt::com::HRESULT QueryInterface(const velt::com::IID&, void**) override { return velt::com::E_NOINTERFACE; }
  velt::com::ULONG AddRef() override { return 1; }
  velt::com::ULONG Release() override { return 1; }
  velt::com::HRESULT get_Count(std::int32_t*) override { return 0; }
  velt::com::HRESULT get_Kind(std::int32_t, std::int32_t*) override { return 0; }
  velt::com::HRESULT get_Text(std::int32_t, std::u16string*) override { return 0; }
  velt::com::HRESULT Add(std::int32_t Kind, const std::u16string& Text, std::int32_t*) override {
    Entries.emplace_back(Kind, Text);
    return 0;
  }
  velt::com::HRESULT Clear() override { return 0; }
  velt::com::HRESULT put_Item(std::int32_t, velt::com::IUnknown*) override { return 0; }
  velt::com::HRESULT get_Item(std::int32_t, velt::com::IUnknown**) override { return 0; }
  velt::com::HRESULT get_MaxSeverity(std::int32_t*) override { return 0; }
};

TEST(SupportHelpers, UnplacedLoadWarningsAndQuantityLists) {
  Collected errors;
  ReportUnplacedLoad(&errors, 2, 3, 2, 1.5, -2, 10, 0.25);
  ReportUnplacedLoad(&errors, 2, 1, 4, 0, 0, 0, 0);
  ASSERT_EQ(errors.Entries.size(), 2u);
  EXPECT_EQ(errors.Entries[0].first, 2);
  EXPECT_EQ(errors.Entries[0].second,
            u"Přitížení č. 3 není umístěno na aktivní prvky (náhr. břemeno x=1.50m;y=-2.00m;Fx=10.00kN;Fy=0.25kN)!");
  EXPECT_EQ(errors.Entries[1].second.substr(0, 17), u"Přitížení od vody");
  EXPECT_THROW(ReportUnplacedLoad(&errors, 2, 1, 5, 0, 0, 0, 0), EVeltException);

  TQMKTypVelicinyRecArr list;
  QuantityList(0, 0, false, list);
  std::vector<std::int32_t> numbers;
  for (const auto& r : list) numbers.push_back(r.Velicina);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 0, 7, 35, 32, 6, 34, 11, 22, 37}));
  QuantityList(0, 1, true, list);
  ASSERT_EQ(list.size(), 24u);
  EXPECT_EQ(list[0].Velicina, 3);
  EXPECT_EQ(list[1].Velicina, 2);
  EXPECT_TRUE(list[10].Oddelovac);
  EXPECT_EQ(list[23].Velicina, 43);
  EXPECT_THROW(QuantityList(2, 0, false, list), EVeltException);
}

}  // namespace
