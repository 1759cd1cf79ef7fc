// The rock-slope records: their stored form against byte fixtures written from the layouts, the
// geometry check of the wedge rule by rule, the report texts of cases, blocks and wedge, and the
// document's report tree.

#include "DiDodi_Base.h"

#include "ByteFixture.h"
#include "ComUtils.h"
#include "JorvekTestSupport.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace jorvektest;

// The two levels every object starts with: its class name and the base level's version 0.
Bytes Head(const std::string& ClassName) { return std::move(Bytes().str(ClassName).i32(0)); }

// An empty data vector of SizeItem-byte records from Base, with the levels above it.
Bytes EmptyVector(const std::string& ClassName, std::int32_t SizeItem, std::int32_t Base) {
  return std::move(Head(ClassName).i32(0).i32(0).i32(0).i32(SizeItem).i32(Base));
}
Bytes EmptyRow() { return std::move(EmptyVector("TQLRadaBodu", 24, 1).i32(0).i32(0).i32(1).u8(0)); }
Bytes EmptyDoubles() { return std::move(EmptyVector("TDoubleList", 8, 1).i32(0)); }
Bytes EmptyPolygon() { return std::move(EmptyVector("THXPolygon", 16, 0).i32(0).i32(0)); }

std::unique_ptr<TVeltObject> Read(const Bytes& bytes) {
  TMemoryStream in;
  Fill(in, bytes);
  std::unique_ptr<TVeltObject> object = ReadObject(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return object;
}

template <class T>
std::unique_ptr<T> ReadAs(const Bytes& bytes) {
  std::unique_ptr<TVeltObject> object = Read(bytes);
  auto* typed = dynamic_cast<T*>(object.get());
  EXPECT_NE(typed, nullptr);
  object.release();
  return std::unique_ptr<T>(typed);
}

std::vector<std::uint8_t> Written(const TVeltObject& object) {
  TMemoryStream out;
  WriteObject(out, &object, 0);
  return Contents(out);
}

bool Holds(const std::vector<std::string>& Lines, const std::string& Text) {
  return std::find(Lines.begin(), Lines.end(), Text) != Lines.end();
}

// ---- Stored form ----------------------------------------------------------------------------------

TEST(RockSlopeStreams, Block) {
  TDiDodiBlok block;
  block.Stav = 4;
  block.VodaNaSmykovouPlochu = true;
  block.Gama = 24;
  block.U = 120;
  block.Plocha = 75;
  Bytes b = Head("TDiDodiBlok");
  b.i32(0).i32(1).u8(4).u8(0).u8(1).u8(0);
  for (double v : {24.0, 10.0, 10.0, 30.0, 30.0, 0.0, 120.0, 0.0, 0.0, 0.0, 75.0, 0.0, 0.0, 0.0, 0.0}) b.f64(v);
  b.append(EmptyPolygon());
  EXPECT_EQ(Written(block), b.data);
  auto read = ReadAs<TDiDodiBlok>(b);
  ASSERT_TRUE(read);
  EXPECT_EQ(Written(*read), b.data);
  EXPECT_TRUE(read->VodaNaSmykovouPlochu);
  EXPECT_EQ(read->U, 120);
}

TEST(RockSlopeStreams, BlockList) {
  TDiDodiBlokList list;
  list.Tisknout = false;
  // The collection's levels (no items, base 1), the print flag, the slip surface, the angles.
  Bytes b = Head("TDiDodiBlokList");
  b.i32(0).i32(0).i32(list.GetCapacity()).i32(1).i32(0).u8(0).append(EmptyRow()).append(EmptyDoubles());
  EXPECT_EQ(Written(list), b.data);
  auto read = ReadAs<TDiDodiBlokList>(b);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->Tisknout);
  EXPECT_EQ(Written(*read), b.data);
}

Bytes SlipCaseBytes(std::int32_t Version) {
  Bytes b = Head("TDiDodiDataVypocet");
  b.i32(Version).i32(0).u8(1).i32(3).i32(2).i32(3).u8(1).f64(1.25).f64(40).f64(15);
  b.append(EmptyRow()).append(EmptyDoubles()).append(EmptyDoubles());
  if (Version >= 1) b.i32(1).f64(1.4).f64(60);
  return b;
}

TEST(RockSlopeStreams, SlipCaseBothVersions) {
  TDiDodiDataVypocet c;
  c.Stav = 3;
  c.BlokA = 2;
  c.BlokB = 3;
  c.DopocitatKotevniSilu = true;
  c.StupenBezpecnosti = 1.25;
  c.NutnaKotevniSila = 40;
  c.SklonKotevniSily = 15;
  c.Varovani = 1;
  c.PozadovanyStupen = 1.4;
  c.KotevniSila = 60;
  EXPECT_EQ(Written(c), SlipCaseBytes(1).data);
  auto old = ReadAs<TDiDodiDataVypocet>(SlipCaseBytes(0));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->Stav, 3);
  EXPECT_EQ(old->BlokB, 3);
  EXPECT_EQ(old->NutnaKotevniSila, 40);
  EXPECT_EQ(old->Varovani, 0);
  EXPECT_EQ(old->PozadovanyStupen, 1.0);
  EXPECT_EQ(old->KotevniSila, 0.0);
  Bytes newer = SlipCaseBytes(1);
  newer.data[static_cast<std::size_t>(4 + 18 + 4)] = 2;  // the class level's version
  EXPECT_THROW(Read(newer), EVeltNovejsiVerzeDat);
}

Bytes WedgeCaseBytes(std::int32_t Version) {
  Bytes b = Head("TSkBlokDataVypocet");
  b.i32(Version).i32(0).u8(1).i32(2).u8(0);
  for (double v : {1.6, 5.0, 66.0, -66.0, 50.9, 50.9, 26.6, 0.0, 12000.0, 0.0}) b.f64(v);
  if (Version >= 1) b.f64(1.5).f64(80);
  return b;
}

TEST(RockSlopeStreams, WedgeCaseBothVersions) {
  TSkBlokDataVypocet c;
  EXPECT_TRUE(IsUnsetDouble(c.Tiha));
  EXPECT_EQ(c.StupenBezpecnosti, 1.0);
  c.Stav = 2;
  c.StupenBezpecnosti = 1.6;
  c.SklonKotevniSily = 5;
  c.UhelS = 66;
  c.UhelR = -66;
  c.Psi1 = c.Psi2 = 50.9;
  c.PsiI = 26.6;
  c.Tau = 0;
  c.Tiha = 12000;
  c.PozadovanyStupen = 1.5;
  c.KotevniSila = 80;
  EXPECT_EQ(Written(c), WedgeCaseBytes(1).data);
  auto old = ReadAs<TSkBlokDataVypocet>(WedgeCaseBytes(0));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->Tiha, 12000);
  EXPECT_EQ(old->PozadovanyStupen, 1.0);
  EXPECT_EQ(old->KotevniSila, 0.0);
}

TEST(RockSlopeStreams, CaseListsTakeOnlyTheirOwnCases) {
  TDiDodiDataVypocetList list;
  EXPECT_EQ(list.AktualniVypocet, -1);
  list.Add(new TDiDodiDataVypocet());
  list.KresbaDleDesktopu = true;
  Bytes b = Head("TDiDodiDataVypocetList");
  b.i32(0).i32(1).i32(list.GetCapacity());
  TDiDodiDataVypocet fresh;
  b.raw(Written(fresh).data(), Written(fresh).size());
  b.i32(1).i32(0).i32(0).u8(1).i32(-1).u8(1);
  EXPECT_EQ(Written(list), b.data);
  auto read = ReadAs<TDiDodiDataVypocetList>(b);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetCase(1)->Owner, read.get());
  EXPECT_TRUE(read->KresbaDleDesktopu);
  // A wedge case in the slip cases' list is refused.
  Bytes wrong = Head("TDiDodiDataVypocetList");
  wrong.i32(0).i32(1).i32(1).append(WedgeCaseBytes(1)).i32(1).i32(0).i32(0).u8(1).i32(-1).u8(0);
  EXPECT_THROW(Read(wrong), EReadError);
  // A copy keeps the list it stands in.
  auto copy = read->GetCase(1)->Clone(0);
  EXPECT_EQ(static_cast<TDiDodiCase*>(copy.get())->Owner, read.get());
}

TEST(RockSlopeStreams, WedgeAndReportItem) {
  TDiDodiSkalniBlok w;
  EXPECT_FALSE(w.JeGeometrieZadana());
  w.A = {0, 20, 10};
  Bytes b = Head("TDiDodiSkalniBlok");
  b.i32(0).i32(0).u8(1).f64(0).f64(20).f64(10);
  for (int i = 0; i < 9; ++i) b.hex({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  for (double v : {20.0, 30.0, 30.0, 10.0, 10.0, 0.0, 0.0, 0.0, 40.0}) b.f64(v);
  EXPECT_EQ(Written(w), b.data);
  auto read = ReadAs<TDiDodiSkalniBlok>(b);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->A[1], 20);
  EXPECT_TRUE(IsUnsetDouble(read->D[2]));

  TDiDodi_VystupRiruz item;
  item.Tisknout = false;
  EXPECT_EQ(Written(item), Head("TDiDodi_VystupRiruz").i32(0).u8(0).data);
  EXPECT_EQ(Written(TDiDodi_VystupDaridovuvVstupy()), Head("TDiDodi_VystupDaridovuvVstupy").i32(0).u8(1).data);
  EXPECT_EQ(Written(TDiDodi_VystupSkBlokVstupy()), Head("TDiDodi_VystupSkBlokVstupy").i32(0).u8(1).data);
  auto back = ReadAs<TDiDodi_VystupRiruz>(Head("TDiDodi_VystupRiruz").i32(0).u8(0));
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->Tisknout);

  // The wedge cases' list: the slip cases' layout with its own class name.
  TSkBlokDataVypocetList wedges;
  wedges.AktualniVypocet = 1;
  Bytes l = Head("TSkBlokDataVypocetList");
  l.i32(0).i32(0).i32(wedges.GetCapacity()).i32(1).i32(0).i32(0).u8(1).i32(1).u8(0);
  EXPECT_EQ(Written(wedges), l.data);
  auto list = ReadAs<TSkBlokDataVypocetList>(l);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->AktualniVypocet, 1);
}

TEST(RockSlopeStreams, DocumentAndStageRoundTrip) {
  auto doc = Document(0, 40, {{0, 0}, {10, 0}, {20, 10}, {40, 10}});
  TDiDodiFaze& stage = Stage(*doc);
  SetSlipSurface(stage, {{10, 0}, {25, 2}, {35, 10}}, {10});
  Block(stage, 2).Gama = 23;
  stage.GetSkalniBlok().A = {1, 2, 3};
  stage.GetVypocty().Add(new TDiDodiDataVypocet());
  doc->AddFaze();
  doc->GetVystupSkBlok().Tisknout = false;
  const std::vector<std::uint8_t> bytes = Written(*doc);
  TMemoryStream in;
  in.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  in.SetPosition(0);
  auto read = velt::ReadObjectAs<TDiDodiBase>(in, 0);
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_EQ(Written(*read), bytes);
  EXPECT_EQ(read->GetFazeList().GetCount(), 2);
  EXPECT_EQ(read->GetVystupVstupy().Base, read.get());
  EXPECT_FALSE(read->GetVystupSkBlok().Tisknout);
  const TDiDodiFaze& back = *read->GetFirstFaze();
  EXPECT_EQ(back.GetBloky().GetBlok(2)->Gama, 23);
  EXPECT_EQ(back.GetBloky().UhelSpary(2), 10);
  EXPECT_EQ(back.GetSkalniBlok().A[2], 3);
  EXPECT_EQ(back.GetVypocty().GetCount(), 2);
  EXPECT_EQ(back.GetVypocty().GetCase(2)->Owner, &back.GetVypocty());
  // The document's own level: version 0, its flag and the three report items in their order.
  {
    Bytes t;
    t.i32(0).u8(1);
    for (const TVeltObject* o : std::initializer_list<const TVeltObject*>{
             &read->GetVystupRiruz(), &read->GetVystupVstupy(), &read->GetVystupSkBlok()}) {
      const auto w = Written(*o);
      t.raw(w.data(), w.size());
    }
    ASSERT_GE(bytes.size(), t.data.size());
    EXPECT_TRUE(std::equal(t.data.begin(), t.data.end(), bytes.end() - static_cast<std::ptrdiff_t>(t.data.size())));
  }
  // The stage's own level: version 0, its flag and the four objects in their order.
  const std::vector<std::uint8_t> stageBytes = Written(back);
  const std::vector<std::uint8_t> tail = [&] {
    Bytes t;
    t.i32(0).u8(1);
    for (const TVeltObject* o : std::initializer_list<const TVeltObject*>{
             &back.GetBloky(), &back.GetSkalniBlok(), &back.GetVypocty(), &back.GetSkVypocty()}) {
      const auto w = Written(*o);
      t.raw(w.data(), w.size());
    }
    return t.data;
  }();
  ASSERT_GE(stageBytes.size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), stageBytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
}

// ---- The wedge's geometry check -------------------------------------------------------------------

TEST(RockWedgeCheck, EachRuleFromItsOwnFixture) {
  Texts texts;
  struct Case {
    int Text;
    void (*Change)(TDiDodiSkalniBlok&);
  };
  const Case cases[] = {
      {24, [](TDiDodiSkalniBlok& w) { w.A[0] = UnsetDouble(); w.D[0] = 9; }},
      {25, [](TDiDodiSkalniBlok& w) { w.D[0] = 9; }},
      {26, [](TDiDodiSkalniBlok& w) { w.D[0] = 1; }},
      {27, [](TDiDodiSkalniBlok& w) { w.A[0] = 2; w.D[0] = 1; }},
      {28, [](TDiDodiSkalniBlok& w) { w.A[0] = 5; w.B[0] = 3; }},
      {29, [](TDiDodiSkalniBlok& w) { w.A[0] = -2; w.B[0] = -1; }},
      {30, [](TDiDodiSkalniBlok& w) { w.A[2] = -1; }},
      {31, [](TDiDodiSkalniBlok& w) { w.B[2] = -1; }},
      {32, [](TDiDodiSkalniBlok& w) { w.D[2] = -1; }},
      {33, [](TDiDodiSkalniBlok& w) { w.D[1] = -1; }},
      {34, [](TDiDodiSkalniBlok& w) { w.B[1] = -1; }},
      {35, [](TDiDodiSkalniBlok& w) { w.D[1] = 21; }},
      {36, [](TDiDodiSkalniBlok& w) { w.B[1] = 21; }},
  };
  for (const Case& k : cases) {
    TDiDodiSkalniBlok w;
    w.A = {0, 20, 10};
    w.B = {8, 2, 10};
    w.C = {0, 0, 0};
    w.D = {-8, 2, 10};
    std::string text;
    ASSERT_TRUE(w.KontrolaGeometrie(text));
    k.Change(w);
    EXPECT_FALSE(w.KontrolaGeometrie(text)) << k.Text;
    EXPECT_EQ(text, DiDodiSkalniBlokCzechTexts()[static_cast<std::size_t>(k.Text - 1)]) << k.Text;
  }
}

// ---- Reports --------------------------------------------------------------------------------------

TEST(RockSlopeReports, SlipCaseTexts) {
  Texts texts;
  const auto& t = DiDodiDataVypocetCzechTexts();
  TDiDodiDataVypocet c;
  auto out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  EXPECT_TRUE(Holds(Lines(out.Get()), t[15]));  // never computed

  c.Stav = 2;
  c.StupenBezpecnosti = 1000;
  c.GetSilySpar().Add(12.5);
  c.GetUhlySpar().Add(150);
  out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  std::vector<std::string> lines = Lines(out.Get());
  EXPECT_TRUE(Holds(lines, t[2] + "1000.00"));
  // A large factor capped at 1000: nothing says the block is not driven.
  EXPECT_FALSE(Holds(lines, t[25]));
  EXPECT_FALSE(Holds(lines, t[26]));
  EXPECT_TRUE(Holds(lines, "1|12.50         |150.00      "));
  c.BezHnaciSily = true;
  out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  lines = Lines(out.Get());
  EXPECT_TRUE(Holds(lines, t[25]));
  EXPECT_TRUE(Holds(lines, t[26]));

  c.Stav = 3;
  out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  lines = Lines(out.Get());
  EXPECT_TRUE(Holds(lines, t[19]));
  EXPECT_FALSE(Holds(lines, t[4]));
  c.BlokA = 2;
  c.BlokB = 3;
  out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  EXPECT_TRUE(Holds(Lines(out.Get()), "Síla ve spáře mezi bloky 2 a 3 vychází záporná."));
  // The warning flag: the water lifts the base, whose friction is left out.
  c.Varovani = 1;
  out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  EXPECT_TRUE(Holds(Lines(out.Get()), "Upozornění: tření na smykové ploše bylo vyloučeno,"));
  EXPECT_TRUE(Holds(Lines(out.Get()), t[21]));
  c.Varovani = 2;
  out = velt::report::NewMemVystup();
  EXPECT_THROW(c.WriteResult(out.Get()), EVeltException);
}

TEST(RockSlopeReports, WedgeCaseTexts) {
  Texts texts;
  const auto& t = SkBlokDataVypocetCzechTexts();
  TSkBlokDataVypocet c;
  auto out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  EXPECT_TRUE(Holds(Lines(out.Get()), t[18]));
  c.Stav = 2;
  c.StupenBezpecnosti = 1000;
  out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  EXPECT_FALSE(Holds(Lines(out.Get()), t[24]));
  c.BezHnaciSily = true;
  out = velt::report::NewMemVystup();
  c.WriteResult(out.Get());
  EXPECT_TRUE(Holds(Lines(out.Get()), t[24]));
  EXPECT_TRUE(Holds(Lines(out.Get()), t[25]));
}

TEST(RockSlopeReports, BlockTables) {
  Texts texts;
  TDiDodiBlokList blocks;
  auto out = velt::report::NewMemVystup();
  blocks.WriteReport(out.Get());
  EXPECT_TRUE(Lines(out.Get()).empty());
  blocks.SetSmykovaPlocha(Row({{0, 0}, {5, 1}, {10, 4}}));
  blocks.SetBlockCount(2);
  out = velt::report::NewMemVystup();
  blocks.WriteReport(out.Get());
  const std::vector<std::string> lines = Lines(out.Get());
  EXPECT_TRUE(Holds(lines, "1|20.00  |10.00      |10.00   "));
  EXPECT_TRUE(Holds(lines, "2|20.00  |10.00      |-------"));
  EXPECT_TRUE(Holds(lines, "1|30.00   |30.00   |není|není"));
  EXPECT_TRUE(Holds(lines, "2|30.00   |-------|-------|není"));
  // The crack water of the top block, at the slip surface's higher end, and no other's.
  blocks.GetBlok(1)->VodaVTrhline = true;
  blocks.GetBlok(1)->UT = 75;
  out = velt::report::NewMemVystup();
  blocks.WriteReport(out.Get());
  EXPECT_EQ(Lines(out.Get()), lines);
  blocks.GetBlok(2)->VodaVTrhline = true;
  blocks.GetBlok(2)->UT = 120;
  out = velt::report::NewMemVystup();
  blocks.WriteReport(out.Get());
  EXPECT_TRUE(Holds(Lines(out.Get()), "Blok 2: Síla od vody na tahové trhlině UT : 120.00 kN/m"));
  blocks.SetSmykovaPlocha(Row({{0, 4}, {5, 1}, {10, 0}}));
  out = velt::report::NewMemVystup();
  blocks.WriteReport(out.Get());
  EXPECT_TRUE(Holds(Lines(out.Get()), "Blok 1: Síla od vody na tahové trhlině UT : 75.00 kN/m"));
}

TEST(RockSlopeReports, DocumentTree) {
  Texts texts;
  auto doc = Document(0, 40, {{0, 0}, {10, 0}, {20, 10}, {40, 10}});
  doc->JobName = "Lom";
  auto count = [](velt::report::IReportChildren* node) {
    std::int32_t n = -1;
    node->GetCount(&n);
    return n;
  };
  auto item = [](velt::report::IReportChildren* node, std::int32_t i) {
    velt::com::IUnknown* child = reinterpret_cast<velt::com::IUnknown*>(1);
    EXPECT_EQ(node->GetItem(i, &child), velt::com::S_OK);
    return child;
  };
  EXPECT_EQ(count(doc.get()), 4);
  EXPECT_NE(item(doc.get(), 1), nullptr);
  EXPECT_NE(item(doc.get(), 3), nullptr);
  velt::com::IUnknown* none = nullptr;
  EXPECT_NE(doc->GetItem(4, &none), velt::com::S_OK);
  // The slip inputs list only what the first stage has: the terrain, no blocks, no anchors.
  TDiDodi_VystupDaridovuvVstupy& inputs = doc->GetVystupVstupy();
  EXPECT_NE(item(&inputs, 0), nullptr);
  EXPECT_EQ(item(&inputs, 1), nullptr);
  EXPECT_EQ(item(&inputs, 2), nullptr);
  EXPECT_NE(inputs.GetItem(4, &none), velt::com::S_OK);
  EXPECT_NE(doc->GetVystupSkBlok().GetItem(1, &none), velt::com::S_OK);

  auto out = velt::report::NewMemVystup();
  doc->WriteVypis(out.Get(), 0);
  EXPECT_EQ(Lines(out.Get()).front(), "Stabilita skalního svahu (Lom)");
  // The first stage writes nothing but its close; the second its numbered title.
  out = velt::report::NewMemVystup();
  Stage(*doc).WriteVypis(out.Get(), 0);
  EXPECT_EQ(Lines(out.Get()), std::vector<std::string>{""});
  TDiDodiFaze* second = doc->AddFaze();
  out = velt::report::NewMemVystup();
  second->WriteVypis(out.Get(), 0);
  EXPECT_EQ(Lines(out.Get()).front(), "Fáze budování 2 (Lom)");
  std::string title;
  second->GetTitle(&title);
  EXPECT_EQ(title, "Fáze 2");
  // The terrain item writes the active stage's terrain table.
  out = velt::report::NewMemVystup();
  doc->GetVystupRiruz().WriteVypis(out.Get(), 0);
  EXPECT_GE(Lines(out.Get()).size(), 4u);
  // The case's report: its numbered title, then its result.
  out = velt::report::NewMemVystup();
  SlipCase(Stage(*doc)).WriteVypis(out.Get(), 0);
  EXPECT_EQ(Lines(out.Get()).front(), "Výpočet č. 1:");
  SlipCase(Stage(*doc)).GetTitle(&title);
  EXPECT_EQ(title, "Výpočet č. 1");
  EXPECT_THROW(Stage(*doc).WriteCaseResults(1, out.Get(), 3), EVeltException);
}

// A joint's angle as its grid column takes it, -45 to 45° from the vertical: a block list holding
// another is refused where it is read.
TEST(RockSlopeBlocks, AJointAngleItsColumnWouldRefuseIsAReadError) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const auto reads = [](double Angle) {
    TDiDodiBlokList blocks;
    blocks.SetSmykovaPlocha(Row({{0, 0}, {5, 1}, {10, 4}}));
    blocks.SetBlockCount(2);
    blocks.SetUhelSpary(blocks.GetSmykovaPlocha().GetBaseIndex() + 1, Angle);
    return ReadsBack(ObjectBytes(blocks));
  };
  for (double v : {-45.0, 0.0, 45.0}) EXPECT_TRUE(reads(v)) << v;
  for (double v : {std::nan(""), HUGE_VAL, -45.01, 90.0}) EXPECT_FALSE(reads(v)) << v;
}

// A block's parameters as the block dialog takes them: γ above 0 up to 100 kN/m3, friction angles
// from 0.01° and below 90°, cohesions and water forces from 0 within their bounds; what the stage
// derives is any number. A block holding another value is refused where it is read, instead of
// opening with a factor of safety of "nan" or a friction the analysis refuses.
TEST(RockSlopeBlocks, ABlockParameterItsDialogWouldRefuseIsAReadError) {
  using B = TDiDodiBlok;
  const double nan = std::nan(""), inf = HUGE_VAL;
  velt::test::ExpectOnlyTakenValuesRead<B>(
      {{"γ", &B::Gama, {0.01, 20, 100}, {nan, inf, 0.0, -20.0, 100.5}},
       {"c", &B::C, {0.0, 10, 1e6}, {nan, -0.01, 1.01e6}},
       {"c*", &B::CSpary, {0.0, 1e6}, {nan, -10.0, inf}},
       {"φ", &B::Fi, {0.01, 30, 89.99}, {nan, 0.0, 90.0, 95.0, -30.0}},
       {"φ*", &B::FiSpary, {0.01, 89.99}, {nan, 0.001, 90.0}},
       {"Fv", &B::Fv, {0.0, 1e6}, {nan, -1.0, 1.01e6}},
       {"U", &B::U, {0.0, 250}, {nan, -250.0}},
       {"UT", &B::UT, {0.0, 1e6}, {nan, inf}},
       {"plocha", &B::Plocha, {0.0, 1e300}, {nan}},
       {"sklon spáry", &B::SklonSpary, {-45.0, 1e300}, {nan, -inf}}},
      [](B&) {}, velt::test::TReadsBackObject{});
}

// The wedge's further angle, which no entry sets and the report prints as it stands, is a value of
// any quantity; one that is no number or beyond any quantity is refused where it is read.
TEST(RockSlopeBlocks, TheWedgesFurtherAngleThatIsNoNumberIsAReadError) {
  velt::test::ExpectOnlyTakenValuesRead<TDiDodiSkalniBlok>(
      {{"další úhel", &TDiDodiSkalniBlok::DalsiUhel, {0.0, 40.0, -1e15, 1e15}, {std::nan(""), HUGE_VAL, 1e300}}},
      [](TDiDodiSkalniBlok&) {}, velt::test::TReadsBackObject{});
}

}  // namespace
