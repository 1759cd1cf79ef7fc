// The soil-nailing document and stage: a new document, the rows kept in step with the face, the
// input check, the clearing of results, and the stored form.
#include "UlvekTestSupport.h"
#include "../../support/DamagedField.h"

#include <algorithm>

namespace {

using ulvektest::Document;
using ulvektest::ReadAs;
using ulvektest::Written;

TEST(VoviBase, NewDocument) {
  TVoviBase doc;
  EXPECT_EQ(doc.GetProgramKind(), 10);
  EXPECT_EQ(doc.GetMaterial().ProgramKind, 10);
  EXPECT_FALSE(doc.GetModified());
  EXPECT_TRUE(doc.Tisknout);
  const TQLRadaBodu& face = doc.GetGeometrie().GetBody();
  ASSERT_EQ(face.GetCount(), 2);
  EXPECT_EQ(face.GetPoint(1).X, 0.0);
  EXPECT_EQ(face.GetPoint(1).Y, 0.0);
  EXPECT_EQ(face.GetPoint(2).X, 3.2);
  EXPECT_EQ(face.GetPoint(2).Y, 0.0);
  const TVoviList& nails = doc.GetHrebiky();
  EXPECT_EQ(nails.Sklon, 10.0);
  ASSERT_EQ(nails.GetCount(), 3);
  const double rows[3][2] = {{0.5, 1.0}, {1.5, 2.0}, {2.5, 3.0}};
  for (int i = 0; i < 3; ++i) {
    const TVovi& row = *nails.GetVovi(i + 1);
    EXPECT_EQ(row.Hloubka, rows[i][0]);
    EXPECT_EQ(row.Etaz, rows[i][1]);
    EXPECT_EQ(row.Delka, 1.5);
    // The derived points: the head and lift bottom on the vertical face, the tip 1.5 m along 10 deg.
    EXPECT_DOUBLE_EQ(row.Hlava.Y, rows[i][0]);
    EXPECT_NEAR(row.Hlava.X, 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(row.BodEtaze.Y, rows[i][1]);
    EXPECT_NEAR(row.Konec.X, 1.5 * std::cos(ulvektest::Rad(10)), 1e-12);
    EXPECT_NEAR(row.Konec.Y, rows[i][0] + 1.5 * std::sin(ulvektest::Rad(10)), 1e-12);
  }
  ASSERT_EQ(doc.GetFazeList().GetCount(), 1);
  TVoviFaze& stage = *doc.GetAktVoviFaze();
  EXPECT_TRUE(stage.Tisknout);
  EXPECT_EQ(stage.GetVnitrStab().GetCount(), 0);
  EXPECT_EQ(stage.GetDimenzace().GetCount(), 0);
  EXPECT_EQ(stage.GetPritizeni().Druhy, 47230);
  const std::uint8_t columns[6] = {0x9F, 0x53, 0x80, 0x0F, 0x00, 0x00};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(doc.GetZeminy().ParamSet.Bytes[i], columns[i]) << i;
  // The stage's structure is the face with 3 m of ground in front of the toe, kind 1.
  const TTLKonstrukce& structure = stage.GetKonstrukce();
  EXPECT_EQ(structure.GetKind(), 1);
  ASSERT_EQ(structure.GetObrys().GetCount(), 4);
  EXPECT_EQ(structure.GetObrys().GetPoint(structure.GetObrys().GetBaseIndex() + 2).X, -3.0);
  EXPECT_EQ(structure.GetObrys().GetPoint(structure.GetObrys().GetBaseIndex() + 3).Y, 2.2);
  // Given a soil, the new document can be analysed.
  Document d;
  std::string text;
  d.doc.CheckData(text);
  EXPECT_EQ(text, "");
}

TEST(VoviBase, RowsFollowTheToe) {
  Document d;
  auto& facing = d.AddFacing(false);
  facing.HrebikCislo = 3;
  // The toe raised above the deepest row drops that row; the facing record falls back to row 1.
  d.SetFace({{0.0, 0.0}, {2.0, 0.0}});
  d.doc.GeometryChanged();
  ASSERT_EQ(d.nails().GetCount(), 2);
  EXPECT_EQ(d.nails().GetVovi(2)->Hloubka, 1.5);
  EXPECT_EQ(facing.HrebikCislo, 1);
  // A toe above every row: two rows at a third and two thirds of the face, lifts to the toe.
  d.SetFace({{0.0, 0.0}, {0.3, 0.0}});
  d.doc.GeometryChanged();
  ASSERT_EQ(d.nails().GetCount(), 2);
  EXPECT_DOUBLE_EQ(d.nails().GetVovi(1)->Hloubka, 0.1);
  EXPECT_DOUBLE_EQ(d.nails().GetVovi(2)->Hloubka, 0.2);
  EXPECT_DOUBLE_EQ(d.nails().GetVovi(1)->Etaz, 0.3);
  EXPECT_DOUBLE_EQ(d.nails().GetVovi(2)->Etaz, 0.3);
  EXPECT_TRUE(d.doc.GetModified());
}

TEST(VoviBase, InputCheck) {
  const std::string overhang = "Byla zadána konstrukce s převisem.\rOpravte zadání!";
  {
    Document d;
    d.SetFace({{0.0, 0.0}, {0.0, 1.0}});  // both points at one depth
    std::string text;
    d.doc.CheckData(text);
    EXPECT_EQ(text, overhang);
    // The rules come first: a single row is refused before the face is looked at.
    d.nails().AtClear(2);
    d.nails().AtClear(2);
    text.clear();
    d.doc.CheckData(text);
    EXPECT_EQ(text, kVoviRulesBroken);
  }
  {
    Document d;
    d.SetFace({{1.0, 0.0}});
    std::string text;
    d.doc.CheckData(text);
    EXPECT_EQ(text, overhang);
  }
  {
    Document d;
    velt::report::IVeltMemVystup* none = nullptr;
    EXPECT_EQ(d.doc.CheckConstructionRules(none), "");
    d.nails().GetVovi(1)->Etaz = 0.52;
    auto out = velt::report::NewMemVystup();
    EXPECT_EQ(d.doc.CheckConstructionRules(out.Get()), kVoviRulesBroken);
    EXPECT_EQ(tltest::Lines(out.Get()).back(), "Opravte zadání!");
  }
}

TEST(VoviBase, EveryChangeOfTheDataClearsTheNailingResults) {
  Document d;
  auto& check = d.AddInternal(TVoviVnitrStab::kRovinna);
  auto& facing = d.AddFacing(true);
  const auto computed = [&] {
    check.Optimalizovano = true;
    facing.Spocteno = true;
  };
  const auto cleared = [&] { return !check.Optimalizovano && !facing.Spocteno; };
  computed();
  d.doc.ZeminaChanged(d.doc.GetZeminy().GetBaseIndex());
  EXPECT_TRUE(cleared());
  computed();
  d.doc.NailsChanged();
  EXPECT_TRUE(cleared());
  computed();
  auto* surcharge = new TQLPritizeni;
  std::int32_t index = -1;
  d.stage().AddPritizeni(index, surcharge);
  EXPECT_TRUE(cleared());
  computed();
  d.stage().ActivateAndInvalidate();
  EXPECT_TRUE(cleared());
  EXPECT_EQ(d.doc.GetAktVoviFaze(), &d.stage());
  computed();
  d.doc.DataChanged();
  EXPECT_TRUE(cleared());
  computed();
  d.doc.ReportDataChanged();
  EXPECT_FALSE(cleared());
}

TEST(VoviBase, SavedAndReopenedWithItsRowsSorted) {
  Document d;
  d.AddInternal(TVoviVnitrStab::kLomena).Uhel = 30;
  d.AddFacing(false).HrebikCislo = 2;
  d.AddVerification();
  d.nails().Sklon = 15;
  d.doc.GetGeometrie().TloustkaKrytu = 0.3;
  const std::vector<std::uint8_t> bytes = Written(d.doc);
  auto back = ReadAs<TVoviBase>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(Written(*back), bytes);
  EXPECT_EQ(back->GetHrebiky().Sklon, 15);
  EXPECT_EQ(back->GetGeometrie().TloustkaKrytu, 0.3);
  TVoviFaze& stage = *back->GetAktVoviFaze();
  ASSERT_EQ(stage.GetVnitrStab().GetCount(), 1);
  EXPECT_EQ(stage.GetVnitrStab().GetVnitrStab(1)->Uhel, 30);
  ASSERT_EQ(stage.GetDimenzace().GetCount(), 1);
  EXPECT_EQ(stage.GetDimenzace().GetDimenzace(1)->HrebikCislo, 2);
  EXPECT_EQ(stage.GetPosouzeni().GetCount(), 1);
  // The reopened rows are kept in depth order.
  auto* row = new TVovi;
  row->Hloubka = 1.0;
  row->Etaz = 1.4;
  back->GetHrebiky().Add(row);
  ASSERT_EQ(back->GetHrebiky().GetCount(), 4);
  EXPECT_EQ(back->GetHrebiky().GetVovi(2), row);
  auto clone = std::unique_ptr<TVeltObject>(back->Clone(0));
  auto* copy = dynamic_cast<TVoviBase*>(clone.get());
  ASSERT_NE(copy, nullptr);
  auto* another = new TVovi;
  another->Hloubka = 0.1;
  another->Etaz = 0.4;
  copy->GetHrebiky().Add(another);
  EXPECT_EQ(copy->GetHrebiky().GetVovi(1), another);
}

TEST(VoviBase, ReportTree) {
  Document d;
  d.AddInternal(TVoviVnitrStab::kUnosnost);
  std::int32_t count = 0;
  EXPECT_EQ(d.doc.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(d.stage().GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 10);
  std::string title;
  d.doc.GetTitle(&title);
  EXPECT_EQ(title, "Hřebíkování");
  for (std::int32_t i = 0; i < 10; ++i) {
    velt::com::IUnknown* item = nullptr;
    EXPECT_EQ(d.stage().GetItem(i, &item), velt::com::S_OK);
    if (i == 2 || i == 0) EXPECT_EQ(item == nullptr, i == 2) << i;
    if (item) item->Release();
  }
  // A prepared report gives the record its own output, which the list hands out, and takes it back.
  d.doc.PrepareOutput();
  velt::com::IUnknown* output = nullptr;
  EXPECT_EQ(d.stage().GetVnitrStab().GetItem(0, &output), velt::com::S_OK);
  ASSERT_NE(output, nullptr);
  const std::vector<std::string> lines = tltest::Lines(output);
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.rfind("Únosnost hřebíků ", 0) == 0 && l.find("VYHOVUJE") != l.npos; }),
            lines.end());
  output->Release();
  d.doc.FinishOutputFazes();
  EXPECT_FALSE(d.stage().GetVnitrStab().GetVnitrStab(1)->Vystup);
}

// The design standard and the material's program kind are checked where they are read: the text
// output answered a COM failure and the material frame an internal error at a value beyond them.
TEST(VoviBase, AnUnknownStandardOrAnotherProgramsMaterialIsAReadError) {
  using namespace velt::test;
  TVoviBase doc;
  const std::int32_t own = doc.GetMaterial().ProgramKind;
  ASSERT_NE(own, 0);
  EXPECT_TRUE(ReadsBack(ObjectBytes(doc)));
  const std::size_t norma = FieldOffset(doc, doc.Norma, doc.Norma == 0 ? 1 : 0);
  EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(doc), norma, 5)));
  for (std::int32_t n : {6, -1, 0x7FFFFFFF}) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(doc), norma, n))) << n;
  const std::size_t kind = FieldOffset(doc, doc.GetMaterial().ProgramKind, own + 1);
  for (std::int32_t k : {1, 0, 0x7FFFFFFF})
    if (k != own) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(doc), kind, k))) << k;
}

}  // namespace
