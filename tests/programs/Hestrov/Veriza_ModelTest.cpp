// The reinforced-slope model: the analysis settings, the analysis cases with their stored form
// and result texts, and the stage's checks, reinforcements over the stages and materials.

#include "Veriza_Base.h"

#include "ByteFixture.h"
#include "ComUtils.h"
#include "HestrovTestSupport.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace hestrovtest;

Bytes Head(const std::string& ClassName) { return std::move(Bytes().str(ClassName).i32(0)); }

std::vector<std::uint8_t> Written(const TVeltObject& Object) {
  TMemoryStream out;
  WriteObject(out, &Object, 0);
  return Contents(out);
}

template <class T>
std::unique_ptr<T> ReadAs(const Bytes& B) {
  TMemoryStream in;
  Fill(in, B);
  auto object = velt::ReadObjectAs<T>(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return object;
}

bool Holds(const std::vector<std::string>& Lines, const std::string& Text) {
  return std::find(Lines.begin(), Lines.end(), Text) != Lines.end();
}

// ---- Settings -------------------------------------------------------------------------------------

TEST(ReinforcedSlopeSettings, MethodDecidesTheValuesInForce) {
  TVerizaNastaveni s;
  EXPECT_EQ(s.Metoda, TVerizaNastaveni::kClassical);
  s.UserGamaFi = 1.3;
  s.SetMethod(TVerizaNastaveni::kLimitStates);
  EXPECT_EQ(s.GamaFi, 1.3);
  EXPECT_EQ(s.GamaC, 1.6);
  EXPECT_TRUE(s.ReduceTangent);
  s.SetMethod(TVerizaNastaveni::kClassical);
  EXPECT_EQ(s.GamaFi, 1.0);
  EXPECT_EQ(s.GamaC, 1.0);
  EXPECT_FALSE(s.ReduceTangent);
  EXPECT_EQ(s.UserGamaFi, 1.3);  // the user's values stay
  EXPECT_TRUE(s.UserReduceTangent);
  double fi = 0, c = 0;
  bool tangent = false;
  EXPECT_THROW(s.DeriveInForce(2, fi, tangent, c), EVeltException);
}

TEST(ReinforcedSlopeSettings, StoredForm) {
  TVerizaNastaveni s;
  s.SetMethod(TVerizaNastaveni::kLimitStates);
  s.UserGamaC = 1.5;
  s.Rezerva3 = 7;
  s.Rezerva6 = false;
  Bytes b = Head("TVerizaNastaveni");
  b.i32(0).i32(0).u8(1).i32(1).f64(1.25).f64(1.6).f64(1.25).f64(1.5).u8(1).u8(1).f64(0).f64(7).f64(0).u8(1).u8(0).u8(1);
  EXPECT_EQ(Written(s), b.data);
  auto back = ReadAs<TVerizaNastaveni>(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->UserGamaC, 1.5);
  EXPECT_FALSE(back->Rezerva6);
}

// A method other than the two the settings frame offers is a damaged file.
TEST(ReinforcedSlopeSettings, AnUnknownMethodIsRefusedOnReading) {
  for (std::int32_t method : {-1, 2, 0x7FFFFFFF}) {
    SCOPED_TRACE(method);
    Bytes b = Head("TVerizaNastaveni");
    b.i32(0).i32(0).u8(1).i32(method).f64(1.25).f64(1.6).f64(1.25).f64(1.5).u8(1).u8(1).f64(0).f64(7).f64(0).u8(1).u8(0).u8(1);
    TMemoryStream in;
    Fill(in, b);
    EXPECT_THROW(velt::ReadObjectAs<TVerizaNastaveni>(in, 0), EReadError);
  }
}

// ---- Cases ----------------------------------------------------------------------------------------

// An empty point row and an empty list of doubles as the object stream holds them.
Bytes EmptyRow() { return std::move(Head("TQLRadaBodu").i32(0).i32(0).i32(0).i32(24).i32(1).i32(0).i32(0).i32(1).u8(0)); }
Bytes EmptyDoubles() { return std::move(Head("TDoubleList").i32(0).i32(0).i32(0).i32(8).i32(0).i32(0)); }

Bytes CaseBytes(std::int16_t CircleVersion, std::int16_t OptionsVersion) {
  Bytes b = Head("TVerizaDataVypocet");
  b.i32(0).i32(1).u8(0x02).u8(1).i32(3).append(EmptyRow());
  b.i16(CircleVersion).f64(12).f64(25).f64(15).f64(40).f64(-20);
  b.i16(OptionsVersion).u8(1).i32(0).u8(1);
  b.append(EmptyDoubles()).append(EmptyDoubles());
  b.u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF);  // both factors not given
  b.f64(0).f64(0).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0xFFFFFFFF).i32(8);
  return b;
}

TEST(ReinforcedSlopeCases, NewCaseAndItsStoredForm) {
  TVerizaDataVypocet c;
  EXPECT_EQ(c.TypSmPlochy, 0);
  EXPECT_FALSE(c.Optimalizovat);
  EXPECT_TRUE(c.KreslitPriOptimalizaci);
  EXPECT_EQ(c.Stav, 3);
  EXPECT_EQ(c.ElipsaDeleni, 8);
  EXPECT_TRUE(IsUnsetDouble(c.StupenKruh) && IsUnsetDouble(c.ElipsaA));
  c.Flags = 0x02;
  c.Kruh = SmPlochaKruh{{12, 25}, 15, 40, -20};
  c.Optimalizovat = true;
  const Bytes b = CaseBytes(0, 0);
  EXPECT_EQ(Written(c), b.data);
  auto back = ReadAs<TVerizaDataVypocet>(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Kruh.R, 15);
  EXPECT_EQ(back->Kruh.Alfa2, -20);
  EXPECT_TRUE(back->Optimalizovat);
  EXPECT_TRUE(back->GetPolygon().GetSorted());
}

TEST(ReinforcedSlopeCases, NewerRecordsAreRefusedByName) {
  for (const auto& [circle, options, name] :
       {std::tuple{1, 0, "SmPlochaKruh"}, std::tuple{0, 1, "VerizaNastaveni"}}) {
    TMemoryStream in;
    Fill(in, CaseBytes(static_cast<std::int16_t>(circle), static_cast<std::int16_t>(options)));
    try {
      ReadObject(in, 0);
      ADD_FAILURE() << name;
    } catch (const EVeltNovejsiVerzeDat& e) {
      EXPECT_NE(std::string(e.what()).find(name), std::string::npos);
    }
  }
}

TEST(ReinforcedSlopeCases, ListsStoredForm) {
  TVerizaDataVypocetList cases;
  cases.Rezerva = 4;
  cases.AktualniVypocet = 2;
  cases.BarevneKresleni = true;
  // The collection level (version, count, capacity, base index 1), then the list's own.
  Bytes b = Head("TVerizaDataVypocetList");
  b.i32(0).i32(0).i32(0).i32(1).i32(0).i32(4).u8(1).i32(2).u8(1);
  EXPECT_EQ(Written(cases), b.data);
  auto back = ReadAs<TVerizaDataVypocetList>(b);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->AktualniVypocet, 2);
  EXPECT_TRUE(back->BarevneKresleni);

  TQLVerizayList layers;
  layers.Tisknout = false;
  Bytes l = Head("TQLVerizayList");
  l.i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).u8(0);
  EXPECT_EQ(Written(layers), l.data);
}

TEST(ReinforcedSlopeCases, ResultTextsByState) {
  Texts texts;
  const auto& t = VerizaDataVypocetCzechTexts();
  TVerizaDataVypocetList list;
  auto* c = new TVerizaDataVypocet;
  list.Add(c);
  list.Add(new TVerizaDataVypocet);
  std::string title;
  list.GetCase(2)->GetTitle(&title);
  EXPECT_EQ(title, t[0] + "2");
  for (const auto& [state, text] : {std::pair{9, 25}, std::pair{12, 26}, std::pair{3, 9}, std::pair{4, 4}, std::pair{42, 9}}) {
    c->Stav = state;
    auto out = velt::report::NewMemVystup();
    c->WriteResultText(out.Get());
    EXPECT_TRUE(Holds(Lines(out.Get()), t[static_cast<std::size_t>(text - 1)])) << state;
  }
  // States 10 and 11 are computed: their factor and the reinforcement table, a value not given as
  // dashes.
  c->StupenKruh = 1.234;
  c->GetVysledky1().Add(3.5);
  c->GetVysledky1().Add(UnsetDouble());
  c->GetVysledky2().Add(0.25);
  c->GetVysledky2().Add(0.5);
  for (std::int32_t state : {0, 10, 11}) {
    c->Stav = state;
    auto out = velt::report::NewMemVystup();
    c->WriteResultText(out.Get());
    const std::vector<std::string> lines = Lines(out.Get());
    EXPECT_TRUE(Holds(lines, t[2] + "1.234")) << state;
    EXPECT_TRUE(Holds(lines, "1|  3.50|  0.25")) << state;
    EXPECT_TRUE(Holds(lines, "2|-------|-------")) << state;
  }
  c->TypSmPlochy = 2;
  auto out = velt::report::NewMemVystup();
  EXPECT_THROW(c->WriteResultText(out.Get()), EVeltException);
}

// ---- Stage ----------------------------------------------------------------------------------------

TEST(ReinforcedSlopeStage, NewDocument) {
  TVerizaBase doc;
  EXPECT_EQ(doc.GetProgramKind(), 19);
  EXPECT_EQ(doc.GetFazeList().GetCount(), 1);
  EXPECT_EQ(Stage(doc).GetVypocty().GetCount(), 1);
  EXPECT_EQ(Stage(doc).GetPritizeni().Druhy, 62);
  EXPECT_EQ(doc.GetZeminy().ParamSet, velt::zemina_sets::ReinforcedSlope());
  EXPECT_EQ(doc.GetTuhaTelesa().ParamSet, velt::zemina_sets::RigidBodies());
  EXPECT_EQ(Stage(doc).GetVerizay().Base, &doc);
}

TEST(ReinforcedSlopeStage, ChecksBeforeAnAnalysis) {
  const std::string error = "Chyba zadání : \r";
  auto doc = HomogeneousSlope();
  TVerizaFaze& stage = Stage(*doc);
  bool mirror = true;
  EXPECT_EQ(stage.CheckCase(1, mirror), error + "Není zadána smyková plocha.");  // no circle yet
  Case(stage).Kruh = SmPlochaKruh{{12, 25}, 26, 40, -20};
  EXPECT_EQ(stage.CheckCase(1, mirror), "");
  EXPECT_FALSE(mirror);

  // The second (lower) reinforcement has no material: its number from 1.
  doc->AddMaterial(Material(55));
  std::int32_t index = 0;
  stage.AddVerizaa(Layer(15, 30, 5, doc->GetMaterialy().GetItem(0)), index);
  stage.AddVerizaa(Layer(12, 30, 2), index);
  EXPECT_EQ(stage.CheckCase(1, mirror), "Výztuha číslo 2 nemá přiřazen materiál\rOpravte zadání!");
  stage.GetVerizay().GetVerizaa(1)->Material = doc->GetMaterialy().GetItem(0);

  // Water above the terrain of the base interfaces.
  stage.GetVoda().TypVody = 1;
  stage.GetVoda().HPV = Row({{0, 1}, {40, 1}});
  EXPECT_EQ(stage.CheckCase(1, mirror), "Hladina podzemní vody je zadána nad terénem!\rOpravte zadání!");
  stage.GetVoda().HPV = Row({{0, -1}, {40, -1}});
  EXPECT_EQ(stage.CheckCase(1, mirror), "");

  // Polygons: one point, a point above the terrain.
  Case(stage).TypSmPlochy = 1;
  Case(stage).SetPolygon(Row({{10, 0}}));
  EXPECT_EQ(stage.CheckCase(1, mirror), error + "Není zadána smyková plocha.");
  Case(stage).SetPolygon(Row({{10, 0}, {15, 8}, {20, 10}}));
  EXPECT_EQ(stage.CheckCase(1, mirror), error + "2. bod smykové plochy leží nad terénem.");

  // Ends equally high within 0.01: the orientation cannot be told.
  auto level = Document(0, 40, {{{0, 5}, {20, 0}, {40, 5.009}}}, {Soil(30, 10, 20)});
  Case(Stage(*level)).Kruh = SmPlochaKruh{{20, 10}, 12, 30, -30};
  EXPECT_EQ(Stage(*level).CheckCase(1, mirror), error + "Levý krajní bod svahu má stejnou výšku jako pravý krajní bod.\r" +
                                                    "Nelze určit orientaci smykové plochy.");
  // A slope falling to the right is analysed mirrored.
  auto falling = Document(0, 40, {{{0, 10}, {20, 10}, {30, 0}, {40, 0}}}, {Soil(30, 10, 20)});
  Case(Stage(*falling)).Kruh = SmPlochaKruh{{28, 25}, 26, 20, -40};
  EXPECT_EQ(Stage(*falling).CheckCase(1, mirror), "");
  EXPECT_TRUE(mirror);
}

TEST(ReinforcedSlopeStage, ReinforcementsOverTheStages) {
  auto doc = HomogeneousSlope();
  doc->AddFaze();
  doc->AddFaze();
  TVerizaFaze& first = *doc->GetFirstFaze();
  doc->AddMaterial(Material(55));
  TVerizaMaterial* m = doc->GetMaterialy().GetItem(0);

  // Snapped onto the face: the face runs z = x - 10, so the start moves to x 15.
  std::int32_t index = -1;
  first.AddVerizaa(Layer(2, 30, 5, m, true), index);
  ASSERT_EQ(index, 0);
  EXPECT_NEAR(first.GetVerizay().GetVerizaa(0)->Start.X, 15, 1e-9);
  for (std::int32_t s = 2; s <= 3; ++s) {
    const TQLVerizaa& copy = *doc->GetVerizaFaze(s)->GetVerizay().GetVerizaa(0);
    EXPECT_NEAR(copy.Start.X, 15, 1e-9);
    EXPECT_EQ(copy.Material, m);
  }
  // A layer above the crest meets no terrain: snapping refuses it.
  first.AddVerizaa(Layer(2, 30, 12, m, true), index);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(first.GetVerizay().GetCount(), 1);

  // A second layer, moved above the crest and snapped: it goes with its copies in every stage.
  first.AddVerizaa(Layer(13, 30, 3, m), index);
  ASSERT_EQ(doc->GetVerizaFaze(3)->GetVerizay().GetCount(), 2);
  TQLVerizaa& moved = *first.GetVerizay().GetVerizaa(index);
  moved.Start = {2, 12};
  moved.End = {30, 12};
  first.VerizaaChanged(index);
  first.SnapVerizaa(first.GetVerizay().IndexOf(&moved));
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_EQ(doc->GetVerizaFaze(s)->GetVerizay().GetCount(), 1) << s;

  // Deleting the material clears it in every stage.
  doc->DeleteMaterial(0);
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_EQ(doc->GetVerizaFaze(s)->GetVerizay().GetVerizaa(0)->Material, nullptr);

  // A stage added later holds linked copies; deleting it unlinks them.
  TVerizaFaze* fourth = doc->AddFaze();
  EXPECT_EQ(doc->GetVerizaFaze(3)->GetVerizay().GetVerizaa(0)->Next, fourth->GetVerizay().GetVerizaa(0));
  doc->DeleteLastFaze();
  EXPECT_EQ(doc->GetVerizaFaze(3)->GetVerizay().GetVerizaa(0)->Next, nullptr);
}

// A reopened document knows each layer's copies again: an edit of the entered layer reaches them,
// a copy is not taken for a layer entered in its stage, and a layer entered in a later stage
// stays its own.
TEST(ReinforcedSlopeStage, AReopenedDocumentLinksTheCopiesOfItsLayers) {
  auto doc = HomogeneousSlope();
  doc->AddMaterial(Material(40));
  doc->AddMaterial(Material(80));
  TVerizaMaterial* m0 = doc->GetMaterialy().GetItem(0);
  TVerizaMaterial* m1 = doc->GetMaterialy().GetItem(1);
  std::int32_t index = -1;
  Stage(*doc).AddVerizaa(Layer(15, 30, 5, m0), index);
  doc->AddFaze();
  doc->AddFaze();
  // Stage 2's own layer at the same place as the first but of the other material, and one of the
  // first's material a little higher.
  TVerizaFaze& second = *doc->GetVerizaFaze(2);
  second.AddVerizaa(Layer(15, 30, 5, m1), index);
  second.AddVerizaa(Layer(15.5, 30, 5.5, m0), index);
  ASSERT_EQ(doc->GetVerizaFaze(3)->GetVerizay().GetCount(), 3);

  TMemoryStream out;
  WriteObject(out, doc.get(), 0);
  out.SetPosition(0);
  auto back = velt::ReadObjectAs<TVerizaBase>(out, 0);
  ASSERT_TRUE(back);
  back->Loaded();
  back->Loaded();  // once more changes nothing
  auto layer = [&](std::int32_t S, double Z, const TVerizaMaterial* M) -> TQLVerizaa* {
    const TQLVerizayList& list = back->GetVerizaFaze(S)->GetVerizay();
    for (std::int32_t k = list.GetBaseIndex(); k <= list.GetLastIndex(); ++k)
      if (list.GetVerizaa(k)->Start.Y == Z && (!M || list.GetVerizaa(k)->Material == back->GetMaterialy().GetItem(M == m0 ? 0 : 1)))
        return list.GetVerizaa(k);
    return nullptr;
  };
  TQLVerizaa* entered = layer(1, 5, m0);
  ASSERT_NE(entered, nullptr);
  EXPECT_EQ(entered->Prev, nullptr);
  ASSERT_NE(entered->Next, nullptr);
  EXPECT_EQ(entered->Next, layer(2, 5, m0));
  EXPECT_EQ(entered->Next->Next, layer(3, 5, m0));
  EXPECT_EQ(entered->Next->Next->Next, nullptr);
  for (const auto& [z, m] : {std::pair{5.0, m1}, std::pair{5.5, m0}}) {
    TQLVerizaa* own = layer(2, z, m);
    ASSERT_NE(own, nullptr) << z;
    EXPECT_EQ(own->Prev, nullptr) << z;
    EXPECT_EQ(own->Next, layer(3, z, m)) << z;
    ASSERT_NE(own->Next, nullptr) << z;
    EXPECT_EQ(own->Next->Prev, own) << z;
  }

  // Moving the entered layer moves its copies; deleting it deletes them.
  TVerizaFaze& first = *back->GetFirstFaze();
  entered->End = {28, 5};
  first.VerizaaChanged(first.GetVerizay().IndexOf(entered));
  EXPECT_EQ(layer(3, 5, m0)->End.X, 28);
  first.DeleteVerizaa(first.GetVerizay().IndexOf(entered));
  EXPECT_EQ(layer(2, 5, m0), nullptr);
  EXPECT_EQ(layer(3, 5, m0), nullptr);
  EXPECT_EQ(back->GetVerizaFaze(3)->GetVerizay().GetCount(), 2);
}

TEST(ReinforcedSlopeStage, CasesFollowANewTerrain) {
  auto doc = HomogeneousSlope();
  TVerizaFaze& stage = Stage(*doc);
  auto* polygon = new TVerizaDataVypocet;
  polygon->TypSmPlochy = 1;
  polygon->SetPolygon(Row({{8, 1}, {15, -2}, {30, 12}}));
  stage.GetVypocty().Add(polygon);
  Case(stage).Kruh = SmPlochaKruh{{12, 25}, 26, 0, 0};
  stage.RebuildRozhrani();
  // The polygon's ends are put onto the terrain; the circle gets its angles.
  EXPECT_NEAR(polygon->GetPolygon().GetY(1), 0, 1e-12);
  EXPECT_NEAR(polygon->GetPolygon().GetY(3), 10, 1e-12);
  EXPECT_GT(Case(stage).Kruh.Alfa1, 0);
  EXPECT_LT(Case(stage).Kruh.Alfa2, 0);
  // A narrower world: the polygon no longer fits, the circle leaves the section.
  doc->SetWorldRange(0, 25);
  EXPECT_EQ(polygon->GetPolygon().GetCount(), 0);
  EXPECT_EQ(Case(stage).Kruh.R, 0);
  EXPECT_EQ(Case(stage).Kruh.Stred.X, 12);
}

// The stage's and the document's own levels follow those of their bases.
TEST(ReinforcedSlopeStage, OwnLevelsAfterTheBases) {
  auto doc = HomogeneousSlope();
  doc->AddMaterial(Material(40));
  doc->AddMaterial(Material(80));
  std::int32_t index = 0;
  TVerizaFaze& stage = Stage(*doc);
  stage.AddVerizaa(Layer(15, 30, 5, doc->GetMaterialy().GetItem(1)), index);
  stage.AddVerizaa(Layer(12, 30, 2), index);
  Bytes tail;
  tail.i32(0).u8(1);
  tail.raw(Written(stage.GetVypocty()).data(), Written(stage.GetVypocty()).size());
  tail.raw(Written(stage.GetVerizay()).data(), Written(stage.GetVerizay()).size());
  tail.i32(1).i32(-1);  // the material of each layer by its index
  const std::vector<std::uint8_t> written = Written(stage);
  ASSERT_GT(written.size(), tail.data.size());
  EXPECT_TRUE(std::equal(tail.data.begin(), tail.data.end(), written.end() - static_cast<long>(tail.data.size())));

  Bytes docTail;
  docTail.i32(0).u8(1);
  docTail.raw(Written(doc->GetMaterialy()).data(), Written(doc->GetMaterialy()).size());
  docTail.raw(Written(doc->GetNastaveni()).data(), Written(doc->GetNastaveni()).size());
  const std::vector<std::uint8_t> document = Written(*doc);
  ASSERT_GT(document.size(), docTail.data.size());
  EXPECT_TRUE(std::equal(docTail.data.begin(), docTail.data.end(), document.end() - static_cast<long>(docTail.data.size())));
}

TEST(ReinforcedSlopeStage, DocumentStreamKeepsMaterialLinks) {
  auto doc = HomogeneousSlope();
  doc->AddMaterial(Material(40));
  doc->AddMaterial(Material(80, 3, 1));
  std::int32_t index = 0;
  Stage(*doc).AddVerizaa(Layer(15, 30, 5, doc->GetMaterialy().GetItem(1)), index);
  Stage(*doc).AddVerizaa(Layer(12, 30, 2), index);
  doc->GetNastaveni().SetMethod(TVerizaNastaveni::kLimitStates);
  TMemoryStream out;
  WriteObject(out, doc.get(), 0);
  out.SetPosition(0);
  auto back = velt::ReadObjectAs<TVerizaBase>(out, 0);
  ASSERT_TRUE(back);
  back->Loaded();
  const TQLVerizayList& layers = back->GetFirstFaze()->GetVerizay();
  ASSERT_EQ(layers.GetCount(), 2);
  EXPECT_EQ(layers.GetVerizaa(0)->Material, back->GetMaterialy().GetItem(1));
  EXPECT_EQ(layers.GetVerizaa(1)->Material, nullptr);
  EXPECT_EQ(back->GetNastaveni().Metoda, 1);
  EXPECT_EQ(back->GetZeminy().ParamSet, velt::zemina_sets::ReinforcedSlope());

  // Layers of one height keep their own materials, whatever order sorting would give them.
  auto level = HomogeneousSlope();
  level->AddMaterial(Material(40));
  level->AddMaterial(Material(80));
  // Starts at 15.0 and 15.2 with the first material, 16.1 and 16.3 with the second.
  for (const auto& [x, k] : {std::pair{15.0, 0}, std::pair{16.1, 1}, std::pair{15.2, 0}, std::pair{16.3, 1}})
    Stage(*level).AddVerizaa(Layer(x, 30, 5, level->GetMaterialy().GetItem(k)), index);
  TMemoryStream levelOut;
  WriteObject(levelOut, level.get(), 0);
  levelOut.SetPosition(0);
  auto levelBack = velt::ReadObjectAs<TVerizaBase>(levelOut, 0);
  ASSERT_TRUE(levelBack);
  levelBack->Loaded();
  const TQLVerizayList& same = levelBack->GetFirstFaze()->GetVerizay();
  ASSERT_EQ(same.GetCount(), 4);
  for (std::int32_t i = 0; i < 4; ++i) {
    const TQLVerizaa& v = *same.GetVerizaa(i);
    EXPECT_EQ(v.Material, levelBack->GetMaterialy().GetItem(v.Start.X > 16 ? 1 : 0)) << i;
  }
  // A stage added to it holds each layer's copy at the layer's own position.
  TVerizaFaze* added = level->AddFaze();
  for (std::int32_t i = 0; i < 4; ++i) {
    const TQLVerizaa& v = *Stage(*level).GetVerizay().GetVerizaa(i);
    EXPECT_EQ(v.Next, added->GetVerizay().GetVerizaa(i));
    EXPECT_EQ(v.Next->Start.X, v.Start.X) << i;
  }

  // A stage whose material index lies beyond the list is no stage of this document.
  std::vector<std::uint8_t> bytes = Written(*doc->GetFirstFaze());
  const std::int32_t beyond = 2;
  std::memcpy(bytes.data() + bytes.size() - 8, &beyond, 4);  // the first layer's index
  TMemoryStream in;
  in.WriteBuffer(bytes.data(), static_cast<std::int32_t>(bytes.size()));
  in.SetPosition(0);
  auto stage = velt::ReadObjectAs<TVerizaFaze>(in, 0);
  ASSERT_TRUE(stage);
  stage->SetBase(doc.get());
  EXPECT_THROW(stage->Loaded(), EReadError);
}

}  // namespace

namespace {

using namespace hestrovtest;

std::vector<std::string> Report(velt::report::IProvideVypis& Item) {
  auto out = velt::report::NewMemVystup();
  EXPECT_EQ(Item.WriteVypis(out.Get(), 0), velt::com::S_OK);
  return Lines(out.Get());
}

bool Has(const std::vector<std::string>& Lines, const std::string& Text) {
  return std::find(Lines.begin(), Lines.end(), Text) != Lines.end();
}

TEST(ReinforcedSlopeReports, ReinforcementsSettingsAndTheTree) {
  Texts texts;
  const auto& v = VerizaVerizayCzechTexts();
  const auto& n = VerizaNastaveniCzechTexts();
  auto doc = HomogeneousSlope();
  TVerizaFaze& stage = Stage(*doc);
  EXPECT_TRUE(Report(stage.GetVerizay()).empty());  // an empty list writes nothing

  auto* material = Material(55);  // in d50 class 2: Rt,d = 55 / (2.0 1.1) = 25
  material->Nazev = "Mříž";
  doc->AddMaterial(material);
  std::int32_t index = 0;
  stage.AddVerizaa(Layer(15, 30, 5, material), index);
  stage.AddVerizaa(Layer(12, 30, 2), index);
  const std::vector<std::string> layers = Report(stage.GetVerizay());
  EXPECT_TRUE(Has(layers, v[1]));
  EXPECT_TRUE(Has(layers, "1|  5.00| 15.00| 30.00| 15.00| Mříž"));
  EXPECT_TRUE(Has(layers, "2|  2.00| 12.00| 30.00| 18.00|" + v[8]));
  EXPECT_TRUE(Has(layers, "1|  1.00  | 55.00  | 25.00  "));
  EXPECT_TRUE(Has(layers, "2|  1.00  |" + v[11] + "|" + v[11]));

  EXPECT_EQ(Report(doc->GetNastaveni()), (std::vector<std::string>{n[1], ""}));
  doc->GetNastaveni().SetMethod(TVerizaNastaveni::kLimitStates);
  EXPECT_EQ(Report(doc->GetNastaveni()), (std::vector<std::string>{n[2], n[3] + "1.25", n[4] + "1.60", n[5], ""}));

  // The document's children: eight fixed ones, then the stages from the second on.
  doc->AddFaze();
  std::int32_t count = 0;
  ASSERT_EQ(doc->GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 10);
  velt::com::IUnknown* child = nullptr;
  doc->GetItem(5, &child);
  EXPECT_NE(child, nullptr);  // the materials
  doc->GetItem(1, &child);
  EXPECT_EQ(child, nullptr);  // no rigid bodies
  doc->GetItem(7, &child);
  EXPECT_NE(child, nullptr);  // the settings, always
  doc->GetItem(9, &child);
  EXPECT_NE(child, nullptr);  // the second stage
  std::string title;
  doc->GetVerizaFaze(2)->GetTitle(&title);
  EXPECT_EQ(title, VerizaBaseCzechTexts()[2] + "2");
  std::int32_t stageChildren = 0;
  doc->GetVerizaFaze(2)->GetCount(&stageChildren);
  EXPECT_EQ(stageChildren, 8);
  EXPECT_NE(doc->GetVerizaFaze(2)->GetItem(8, &child), velt::com::S_OK);
}

// A reinforcement as its dialog takes it: ends within the length bound at one height, an effective
// width of 0.1 to 1 m, the two coefficients 0.6 to 1; the length is kept whatever it is, as a start
// snapped onto a changed terrain leaves it. A case's circle as the circle dialog takes it.
TEST(ReinforcedSlopeReaders, AValueItsDialogWouldRefuseIsAReadError) {
  using velt::test::ExpectOnlyTakenValuesRead;
  const double nan = std::nan(""), inf = HUGE_VAL;
  const auto layer = [](TQLVerizaa& V) {
    V.Start = {10, 5};
    V.End = {20, 5};
  };
  ExpectOnlyTakenValuesRead<TQLVerizaa>(
      {{"šířka", &TQLVerizaa::EffectiveWidth, {0.1, 0.5, 1}, {nan, inf, 0.0, 0.09, 1.01}},
       {"vytržení", &TQLVerizaa::PullOut, {0.6, 0.8, 1}, {nan, 0.59, 1.5, -0.8}},
       {"usmyknutí", &TQLVerizaa::DirectShear, {0.6, 1}, {nan, 0.0, 2.0}},
       {"rezerva", &TQLVerizaa::Rezerva5, {0.0, -1e300, 1e300}, {}}},
      layer, velt::test::TReadsBackObject{});
  const auto reads = [&](void (*Set)(TQLVerizaa&)) {
    TQLVerizaa v;
    layer(v);
    Set(v);
    return velt::test::ReadsBack(velt::test::ObjectBytes(v));
  };
  EXPECT_TRUE(reads([](TQLVerizaa& V) { V.End.X = V.Start.X; }));
  EXPECT_FALSE(reads([](TQLVerizaa& V) { V.End.Y = 4; }));
  EXPECT_FALSE(reads([](TQLVerizaa& V) { V.Start.X = 1.01e5; }));
  EXPECT_FALSE(reads([](TQLVerizaa& V) { V.End.X = -HUGE_VAL; }));
  EXPECT_FALSE(reads([](TQLVerizaa& V) { V.Start.Y = V.End.Y = std::nan(""); }));

  const auto circle = [](const SmPlochaKruh& K) {
    TVerizaDataVypocet c;
    c.Kruh = K;
    return velt::test::ReadsBack(velt::test::ObjectBytes(c));
  };
  EXPECT_TRUE(circle({{12, 25}, 15, 40, -20}));
  EXPECT_TRUE(circle({}));
  for (const SmPlochaKruh& k : {SmPlochaKruh{{12, 25}, nan, 40, -20}, SmPlochaKruh{{12, 25}, -15, 40, -20},
                                SmPlochaKruh{{nan, 25}, 15, 40, -20}, SmPlochaKruh{{12, 1e300}, 15, 40, -20},
                                SmPlochaKruh{{12, 25}, 15, 140, -20}})
    EXPECT_FALSE(circle(k)) << k.Stred.X << " " << k.Stred.Y << " " << k.R << " " << k.Alfa1;
}

// A material's strength as the material dialog takes it (above 0 up to 1000 kN/m) and its two
// lists; the settings' factors within 0.5 to 3, those in force too; a case's results values of any
// quantity, its factors also not given.
TEST(ReinforcedSlopeReaders, AMaterialSettingOrResultThatIsNoneTheProgramGivesIsAReadError) {
  using velt::test::ExpectOnlyTakenValuesRead;
  const double nan = std::nan(""), inf = HUGE_VAL;
  ExpectOnlyTakenValuesRead<TVerizaMaterial>(
      {{"pevnost", &TVerizaMaterial::Pevnost, {0.01, 55, 1000}, {nan, inf, 0.0, -55.0, 1000.5}}},
      [](TVerizaMaterial&) {}, velt::test::TReadsBackObject{});
  ExpectOnlyTakenValuesRead<TVerizaNastaveni>(
      {{"uživatelské γmφ", &TVerizaNastaveni::UserGamaFi, {0.5, 1.25, 3}, {nan, 0.49, 3.5}},
       {"uživatelské γmc", &TVerizaNastaveni::UserGamaC, {0.5, 3}, {nan, 0.0, inf}},
       {"γmφ v platnosti", &TVerizaNastaveni::GamaFi, {1.0, 1.25}, {nan, 0.0}},
       {"γmc v platnosti", &TVerizaNastaveni::GamaC, {1.0, 1.6}, {nan, -1.6}}},
      [](TVerizaNastaveni&) {}, velt::test::TReadsBackObject{});
  ExpectOnlyTakenValuesRead<TVerizaDataVypocet>(
      {{"stupeň kruhu", &TVerizaDataVypocet::StupenKruh, {UnsetDouble(), 0.0, 1.104, 1e15}, {nan, inf, 1e300}},
       {"stupeň polygonu", &TVerizaDataVypocet::StupenPolygon, {UnsetDouble(), -1.0}, {nan}}},
      [](TVerizaDataVypocet&) {}, velt::test::TReadsBackObject{});
  for (int kind : {0, 1}) {
    SCOPED_TRACE(kind);
    TVerizaMaterial m;
    (kind ? m.TypVyrobku : m.Zivotnost) = kind ? TVerizaMaterial::kProductTypes : 3;
    EXPECT_FALSE(velt::test::ReadsBack(velt::test::ObjectBytes(m)));
  }
  const auto result = [](double V) {
    TVerizaDataVypocet c;
    c.GetVysledky1().Add(V);
    c.GetVysledky2().Add(1.0);
    return velt::test::ReadsBack(velt::test::ObjectBytes(c));
  };
  EXPECT_TRUE(result(26.74));
  EXPECT_TRUE(result(-1e15));
  EXPECT_FALSE(result(-1e300));
  EXPECT_TRUE(result(UnsetDouble()));
  EXPECT_FALSE(result(nan));
  EXPECT_FALSE(result(-inf));
}

}  // namespace
