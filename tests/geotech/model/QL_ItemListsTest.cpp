// The item lists of the tunnel, sheeting-check, zaruro-wall and reinforced-slope programs: their
// defaults, streams and report blocks.
#include "Dud2_Podpory.h"
#include "MemVystup.h"
#include "RtlStreams.h"
#include "String_Common.h"
#include "Veriza_Material.h"
#include "Vozev_Material2D.h"
#include "Zaruro_Material.h"

#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

std::string Bytes(const TVeltObject& object) {
  TMemoryStream stream;
  WriteObject(stream, &object, 0);
  return std::string(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize()));
}

std::unique_ptr<TVeltObject> Read(const std::string& bytes) {
  TMemoryStream stream;
  stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  stream.Seek(0, soBeginning);
  return ReadObject(stream, 0);
}

// Every line and cell text of a report, in order.
std::vector<std::string> ReportTexts(TVeltObject& object) {
  void* p = nullptr;
  EXPECT_EQ(object.QueryInterface(velt::report::IProvideVypis::iid(), &p), velt::com::S_OK);
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(static_cast<velt::report::IProvideVypis*>(p)->Write(doc.Get()), velt::com::S_OK);
  std::vector<std::string> out;
  const auto text = [](const velt::report::Line& line) {
    std::string t;
    for (const auto& run : line.runs) t += run.text;
    return t;
  };
  for (const auto& block : velt::report::BodyOf(doc.Get())->blocks) {
    if (const auto* line = std::get_if<velt::report::Line>(&block)) out.push_back(text(*line));
    if (const auto* table = std::get_if<velt::report::Table>(&block))
      for (const auto& row : table->rows)
        for (const auto& cell : row.cells) out.push_back(cell.lines.empty() ? "" : text(cell.lines[0]));
  }
  return out;
}

class ItemLists : public testing::Test {
 protected:
  void SetUp() override {
    VozevMaterial2DTextBase = 1000;
    Dud2PodporaTextBase = 2000;
    ZaruroMaterialTextBase = 3000;
    VerizaMaterialTextBase = 4000;
    velt::SetReportTextLookup([](std::int32_t id) {
      const std::vector<std::string>* units[] = {&VozevMaterial2DCzechTexts(), &Dud2PodporaCzechTexts(),
                                                 &ZaruroMaterialCzechTexts(), &VerizaMaterialCzechTexts()};
      const std::vector<std::string>& texts = *units[id / 1000 - 1];
      const std::size_t k = static_cast<std::size_t>(id % 1000);
      return k >= 1 && k <= texts.size() ? texts[k - 1] : std::string("?");
    });
  }
  void TearDown() override { velt::SetReportTextLookup(nullptr); }
};

TEST_F(ItemLists, DefaultsBaseIndexesAndByteForByteRoundTrips) {
  EXPECT_EQ(TVozevMaterialy2DList().GetBaseIndex(), 0);
  EXPECT_EQ(TVerizaMaterialList().GetBaseIndex(), 0);
  EXPECT_EQ(TDud2_PodporyList().GetBaseIndex(), 1);
  EXPECT_EQ(TZaruroMaterialList().GetBaseIndex(), 1);
  const TDud2_Podpora support;
  EXPECT_DOUBLE_EQ(support.Vzdalenost, 1.0);
  EXPECT_FALSE(support.VynucenaDeformace);
  const TZaruroMaterial zaruro;
  EXPECT_EQ(std::vector<double>({zaruro.Gama, zaruro.Fi, zaruro.Soudrznost, zaruro.PevnostSite, zaruro.UnosnostSpoje,
                                 zaruro.VzdalenostPricek}),
            std::vector<double>({20, 30, 0, 40, 40, 1}));
  const TVerizaMaterial veriza;
  EXPECT_DOUBLE_EQ(veriza.Pevnost, 55);
  EXPECT_EQ(veriza.Zivotnost, 2);
  EXPECT_EQ(veriza.TypVyrobku, 0);

  TVozevMaterialy2DList tunnel;
  tunnel.Add(new TVozevMaterial2D);
  TDud2_PodporyList supports;
  auto* s = new TDud2_Podpora;
  s->Hloubka = 2.5;
  s->Deformace = 12;
  s->VynucenaDeformace = true;
  supports.Add(s);
  TZaruroMaterialList zaruros;
  auto* z = new TZaruroMaterial;
  z->Nazev = "Štěrk";
  z->Fi = 35;
  zaruros.Add(z);
  TVerizaMaterialList verizas;
  auto* v = new TVerizaMaterial;
  v->Nazev = "PES 80";
  v->TypVyrobku = 2;
  verizas.Add(v);
  verizas.Tisknout = false;
  for (const TVeltObject* list : std::initializer_list<const TVeltObject*>{&tunnel, &supports, &zaruros, &verizas}) {
    const std::string bytes = Bytes(*list);
    auto read = Read(bytes);
    ASSERT_TRUE(read) << list->ClassName();
    EXPECT_EQ(read->ClassName(), list->ClassName());
    EXPECT_TRUE(Bytes(*read) == bytes) << list->ClassName();
  }
  // A tunnel material without its outside material: the set, then the null class id.
  const std::string empty = Bytes(TVozevMaterial2D());
  EXPECT_EQ(empty.substr(empty.size() - 16), std::string(16, '\0'));
  EXPECT_EQ(empty.substr(empty.size() - 21, 5), std::string("\x01\0\0\0\0", 5));
}

TEST_F(ItemLists, ReportsOfEmptyAndFilledLists) {
  TVozevMaterialy2DList tunnel;
  EXPECT_EQ(ReportTexts(tunnel), (std::vector<std::string>{"Prozatím nebyl zadán žádný materiál.", ""}));
  tunnel.Add(new TVozevMaterial2D);
  EXPECT_EQ(ReportTexts(tunnel), (std::vector<std::string>{"Materiály 2D", ""}));

  // Supports report their heading and header rows also without any support.
  TDud2_PodporyList supports;
  const std::vector<std::string> header = {"Podpory pažení", "Hloubka", "Vynucená", "Vynucená", "[m]", "def. [mm]", "def."};
  std::vector<std::string> expected = header;
  expected.push_back("");
  EXPECT_EQ(ReportTexts(supports), expected);
  auto* s = new TDud2_Podpora;
  s->Hloubka = 2.5;
  s->Deformace = 12;
  supports.Add(s);
  supports.Add(new TDud2_Podpora);
  supports.GetItem(1)->VynucenaDeformace = true;
  expected = header;
  for (const char* cell : {"2.50 ", "12.00 ", "Ano  ", "0.00 ", "0.00 ", "Ne  ", ""}) expected.push_back(cell);
  EXPECT_EQ(ReportTexts(supports), expected);

  TZaruroMaterialList zaruros;
  EXPECT_EQ(ReportTexts(zaruros), (std::vector<std::string>{"Nejsou zadány žádné materiály.", ""}));
  auto* material = new TZaruroMaterial;
  material->Nazev = "Kámen";
  zaruros.Add(material);
  const std::vector<std::string> z = ReportTexts(zaruros);
  // The fill: heading, two header rows and one row of 4 cells, an empty line; the mesh: heading,
  // three header rows and one row, an empty line.
  ASSERT_EQ(z.size(), (1u + 12 + 1) + (1 + 16 + 1));
  EXPECT_EQ(z[0], "Výplň bloků");
  EXPECT_EQ(std::vector<std::string>(z.begin() + 9, z.begin() + 13),
            (std::vector<std::string>{"Kámen", "20.00", "30.00", " 0.00"}));
  EXPECT_EQ(z[14], "Sítě bloků");
  EXPECT_EQ(std::vector<std::string>(z.begin() + 27, z.begin() + 31),
            (std::vector<std::string>{"Kámen", "40.00 ", " 1.00   ", "  40.00  "}));

  TVerizaMaterialList verizas;
  EXPECT_EQ(ReportTexts(verizas), (std::vector<std::string>{"Nebyla zadána žádná výztuž.", ""}));
  auto* v = new TVerizaMaterial;
  v->Nazev = "PES 80";
  v->TypVyrobku = 3;
  v->Zivotnost = 1;
  verizas.Add(v);
  const std::vector<std::string> r = ReportTexts(verizas);
  ASSERT_EQ(r.size(), 1u + 12 + 1);
  EXPECT_EQ(std::vector<std::string>(r.begin() + 9, r.begin() + 13),
            (std::vector<std::string>{"PES - geotextilie", "PES 80", "55.00", "60 (70)"}));
}

TEST_F(ItemLists, ReinforcementTextsAndTheirInternalErrors) {
  const std::vector<std::string> types = {"Fortrac - geomříž", "Stabilenka - geotextilie", "PES - geomříž",
                                          "PES - geotextilie", "PP - geomříž", "PP - geotextilie",
                                          "PE - geomříž", "PE - geotextilie"};
  for (int t = 0; t < 8; ++t) EXPECT_EQ(VerizaProductTypeText(t), types[static_cast<std::size_t>(t)]);
  EXPECT_EQ(VerizaServiceLifeText(0), "7");
  EXPECT_EQ(VerizaServiceLifeText(2), "120");
  const auto error = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(error([] { VerizaProductTypeText(8); }), "Interní chyba: Veriza_Material (3)");
  EXPECT_EQ(error([] { VerizaServiceLifeText(3); }), "Interní chyba: Veriza_Material (1)");
  // In the report the type's failure is answered as the write's status.
  TVerizaMaterialList list;
  auto* bad = new TVerizaMaterial;
  bad->TypVyrobku = -1;
  list.Add(bad);
  void* p = nullptr;
  ASSERT_EQ(list.QueryInterface(velt::report::IProvideVypis::iid(), &p), velt::com::S_OK);
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_NE(static_cast<velt::report::IProvideVypis*>(p)->Write(doc.Get()), velt::com::S_OK);
}

// A support and a reinforcement material hold what their dialogs take: each bound taken, the step
// past it refused naming the field as the dialog captions it. A support's displacement is the
// user's only where it is forced; carried over from the previous stage it is, like the force, the
// last analysis' result, any number.
TEST(ItemListsReaderBounds, ASupportAndAMaterialTakeWhatTheirDialogsTake) {
  using velt::test::StoredField;
  using P = TDud2_Podpora;
  using M = TVerizaMaterial;
  const auto whole = [](velt::test::TReaderField Field) {
    Field.Store = velt::test::TFieldStore::Integer;
    return Field;
  };
  velt::test::ExpectReaderBounds({
      StoredField<P>("Vzdálenost podpor", P::kVzdalenostRange, 0.01, [](P& p, double v) { p.Vzdalenost = v; }),
      StoredField<P>("Velikost deformace", P::kDeformaceRange, 0.01, [](P& p, double v) {
        p.VynucenaDeformace = true;
        p.Deformace = v;
      }),
      StoredField<M>("Okamžitá pevnost", M::kPevnostRange, 0.01, [](M& m, double v) { m.Pevnost = v; }),
      whole(StoredField<M>("Životnost", {0, M::kServiceLives - 1.0}, 1,
                           [](M& m, double v) { m.Zivotnost = velt::test::StoredWhole(v); })),
      whole(StoredField<M>("Typ", {0, M::kProductTypes - 1.0}, 1,
                           [](M& m, double v) { m.TypVyrobku = velt::test::StoredWhole(v); })),
  });
  constexpr double most = std::numeric_limits<double>::max(), nan = std::numeric_limits<double>::quiet_NaN();
  for (const double v : {-most, 1e6, most}) {
    P carried;
    carried.Deformace = v;
    carried.Sila = -v;
    EXPECT_EQ(velt::test::ReadBackAnswer(carried), "") << v;
  }
  P carried, loaded;
  carried.Deformace = nan;
  loaded.Sila = nan;
  EXPECT_NE(velt::test::ReadBackAnswer(carried).find("Chyba čtení: deformace podpory"), std::string::npos);
  EXPECT_NE(velt::test::ReadBackAnswer(loaded).find("Chyba čtení: síla v podpoře"), std::string::npos);
}

}  // namespace
