/*
 * Exercises the embankment object TQLNasep: an outline of points plus a list of soil layers kept
 * in ascending height. The tests start from an outline set by hand, edit it by inserting, moving
 * and deleting points, and in one case let TQLRozhrani2DList::ApplyNasep fit it to a terrain.
 * Streams are built byte by byte, so the expected layout is stated here and not taken from the
 * writer. Layer soils travel as numbers, which take two steps to become pointers again:
 * ReadSoilRefs, then ResolveSoilRefs. The edit and report tests load the Czech texts first,
 * because they compare whole messages.
 */
#include "QL_Nasep.h"
#include "ModelTestUtil.h"

#include "ByteFixture.h"
#include "Geo2DTestTexts.h"
#include "MemVystup.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "ReportDocument.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using modeltest::Soils;
using modeltest::ErrorOf;

using Pt = velt::TXYPt;

// Replaces the outline with the given points, flagging the first one alone as a start. Kind is set
// to 1, the same value the outline has after TQLNasep::Clear.
void SetPoints(TQLRadaBodu& row, const std::vector<Pt>& points) {
  row.Clear();
  bool first = true;
  for (const Pt& p : points) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row.Add(&r);
  }
  row.Kind = 1;
}

// Hands out a raw new layer; each caller passes it straight to a list's Add and does not delete
// it.
TQLVrstvaNaspu* Layer(double h, TQLZemina* soil = nullptr) {
  auto* layer = new TQLVrstvaNaspu;
  layer->Vyska = h;
  layer->Zemina = soil;
  return layer;
}

// Appends one outline point as it lies in the stream: 8 + 8 bytes of coordinates, two single bytes
// and six zero bytes, 24 in all.
Bytes& Point(Bytes& b, double x, double y, std::uint8_t first) {
  return b.f64(x).f64(y).u8(first).u8(0).hex({0, 0, 0, 0, 0, 0});
}

}  // namespace

// Layers added as 2.0, 1.0, 1.5 must come back as 1.0, 1.5, 2.0 under indices that start at 1.
// Clear empties the outline and the layers and zeroes the dimensions, but it leaves the soil
// pointer alone and turns Tisknout back on.
TEST(Embankment, LayersKeepAscendingHeightAndClearKeepsTheSoil) {
  TQLZemina body;
  TQLNasep nasep(0, 20);
  EXPECT_EQ(nasep.Obrys->GetCount(), 2);
  EXPECT_EQ(nasep.Zemina, nullptr);
  nasep.Zemina = &body;
  nasep.Vrstvy->Add(Layer(2.0));
  nasep.Vrstvy->Add(Layer(1.0));
  nasep.Vrstvy->Add(Layer(1.5));
  ASSERT_EQ(nasep.Vrstvy->GetBaseIndex(), 1);
  EXPECT_EQ(nasep.Vrstvy->GetItem(1)->Vyska, 1.0);
  EXPECT_EQ(nasep.Vrstvy->GetItem(2)->Vyska, 1.5);
  EXPECT_EQ(nasep.Vrstvy->GetItem(3)->Vyska, 2.0);

  nasep.Vrstvy->Extra = 4;
  nasep.ZakladniBod = Pt{3, 4};
  nasep.Vyska = 2;
  nasep.Koruna = 6;
  nasep.Tisknout = false;
  nasep.Clear();
  EXPECT_EQ(nasep.Zemina, &body);
  EXPECT_EQ(nasep.Obrys->GetCount(), 0);
  EXPECT_EQ(nasep.Obrys->Kind, 1);
  EXPECT_EQ(nasep.Vrstvy->GetCount(), 0);
  EXPECT_EQ(nasep.Vrstvy->Extra, 0);
  EXPECT_EQ(nasep.ZakladniBod.X, 0);
  EXPECT_EQ(nasep.ZakladniBod.Y, 0);
  EXPECT_EQ(nasep.Vyska, 0);
  EXPECT_EQ(nasep.Koruna, 0);
  EXPECT_TRUE(nasep.Tisknout);
}

TEST(EmbankmentEdits, GuardedLikeTheCutWithTheirOwnTexts) {
  geo2d_test::UseCzechTexts();
  TQLNasep nasep;
  SetPoints(*nasep.Obrys, {{0, 0}, {4, 3}, {8, 3}, {12, 0}});
  std::int32_t index = 0, err = 0;
  std::string msg;
  // x = 12 is exactly the x of the last point, so the limits themselves count as outside.
  nasep.InsertPoint(Pt{12, 1}, index, msg, 0, err);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, "Vkládaný bod musí ležet mezi krajními body náspu.\rBod nebyl vložen.");
  index = 2;
  nasep.MovePoint(index, Pt{13, 3}, msg, err, 0);
  EXPECT_EQ(msg, "Editovaný bod musí ležet mezi krajními body náspu.\rBod nebyl změněn.");
  index = 1;
  // Moving the first point to x = 10 would pass the points at 4 and 8 and leave only those at 10
  // and 12, one short of the minimum of three.
  nasep.MovePoint(index, Pt{10, 0}, msg, err, 0);
  EXPECT_EQ(msg, "Po editaci by násep neměl dostatečný počet bodů\rBod nebyl změněn.");
  // None of the three refused edits may have touched the outline.
  EXPECT_EQ(nasep.Obrys->GetCount(), 4);

  // The last point moved outward waits far above the terrain for the next rebuild.
  index = 4;
  // The given y of -1 is dropped: an end moved outward gets y = 1000000 until ApplyNasep finds
  // where it meets the terrain.
  nasep.MovePoint(index, Pt{15, -1}, msg, err, 0);
  EXPECT_EQ(err, 0);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(nasep.Obrys->GetPoint(4).X, 15);
  EXPECT_EQ(nasep.Obrys->GetPoint(4).Y, 1000000.0);

  // The first point moved inward past the second point deletes it.
  index = 1;
  // Only the point at x = 4 is passed this time, so 5, 8 and 15 remain, which is just enough.
  nasep.MovePoint(index, Pt{5, 1}, msg, err, 0);
  EXPECT_EQ(err, 0);
  ASSERT_EQ(nasep.Obrys->GetCount(), 3);
  EXPECT_EQ(nasep.Obrys->GetPoint(1).X, 5);
  EXPECT_EQ(nasep.Obrys->GetPoint(2).X, 8);

  // With three points left, even an inner point can't be deleted.
  nasep.DeletePoint(2, err, msg);
  EXPECT_EQ(err, 1);
  EXPECT_EQ(msg, "Minimální počet bodů náspu jsou tři.\rBod nebyl smazán.");
}

// Continues from the placeholder height an outward move leaves behind: applying the embankment to
// a terrain has to replace it with a real foot, and to work out Koruna and Vyska as well.
TEST(Embankment, EndMovedOutwardLiesOnTheTerrainAfterTheNextApplication) {
  geo2d_test::UseCzechTexts();
  TQLZemina top, body;
  TQLRozhrani2DList list(0, 20);
  auto terrain = std::make_unique<TQLRozhrani2D>(0, 20);  // y = 0
  terrain->Zemina = &top;
  // The list takes over the terrain; release hands the same object on under the base type that Add
  // expects.
  list.Add(std::unique_ptr<TVeltObject>(terrain.release()));
  TQLNasep nasep;
  nasep.Zemina = &body;
  SetPoints(*nasep.Obrys, {{4, -1}, {8, 3}, {12, 3}, {16, -1}});
  std::int32_t index = 4, err = 0;
  std::string msg;
  nasep.MovePoint(index, Pt{18, 0}, msg, err, 0);
  ASSERT_EQ(err, 0);
  EXPECT_EQ(nasep.Obrys->GetPoint(4).Y, 1000000.0);
  // The last segment (12, 3)-(18, 1e6) stays above the terrain: the end drops onto it at x 18.
  list.ApplyNasep(nasep, *list.GetItem(0));
  // The last point is looked up by GetLastIndex, so the check doesn't rely on how many points the
  // application leaves.
  const TBodRady last = nasep.Obrys->GetPoint(nasep.Obrys->GetLastIndex());
  EXPECT_NEAR(last.X, 18, 1e-9);
  EXPECT_NEAR(last.Y, 0, 1e-9);
  // The left foot at the crossing of (4, -1)-(8, 3) with y = 0: x = 5.
  EXPECT_NEAR(nasep.Obrys->GetPoint(1).X, 5, 1e-9);
  // The top lies at y = 3 and both feet at y = 0, so the two values are 3 here.
  EXPECT_NEAR(nasep.Koruna, 3, 1e-9);
  EXPECT_NEAR(nasep.Vyska, 3, 1e-9);
}

TEST(EmbankmentStream, ReadsTheLayoutOfTheEmbankmentAndItsLayers) {
  Bytes b;
  // Each object in the stream opens with its class name and a zero integer, followed by its own
  // fields; nested objects repeat the pattern in place.
  b.str("TQLNasep").i32(0);
  b.i32(0).u8(0).f64(3.5).f64(4.0).f64(5.0).f64(0.5);  // version, Tisknout, Vyska, Koruna, base point
  b.str("TQLRadaBodu").i32(0).i32(0).i32(3).i32(3).i32(24).i32(1);
  Point(b, 5, 0.5, 1);
  Point(b, 10, 4, 1);
  Point(b, 15, 1.5, 1);
  b.i32(0).i32(1).i32(1).u8(0);
  b.str("TQLVrstvaNaspuList").i32(0);
  b.i32(0).i32(2).i32(2);  // collection: version, count, capacity
  // Layers are stored lowest first, 1.0 and then 2.5. The four reals differ from one another so
  // that a swapped or skipped one shows.
  b.str("TQLVrstvaNaspu").i32(0).i32(0).f64(1.0).u8(1).f64(11).f64(12).f64(13).f64(14);
  b.str("TQLVrstvaNaspu").i32(0).i32(0).f64(2.5).u8(0).f64(0).f64(0).f64(0).f64(0);
  b.i32(1);           // base index
  b.i32(0).i32(42);   // own level: version, Extra
  TMemoryStream s;
  Fill(s, b);
  auto nasep = velt::ReadObjectAs<TQLNasep>(s, 0);
  ASSERT_TRUE(nasep);
  // The reader must consume exactly the bytes of the object, or whatever follows it in a larger
  // stream would be read from the wrong place.
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_FALSE(nasep->Tisknout);
  EXPECT_EQ(nasep->Vyska, 3.5);
  EXPECT_EQ(nasep->Koruna, 4.0);
  EXPECT_EQ(nasep->ZakladniBod.X, 5.0);
  EXPECT_EQ(nasep->ZakladniBod.Y, 0.5);
  ASSERT_EQ(nasep->Obrys->GetCount(), 3);
  EXPECT_EQ(nasep->Obrys->GetPoint(2).Y, 4);
  ASSERT_EQ(nasep->Vrstvy->GetCount(), 2);
  EXPECT_EQ(nasep->Vrstvy->Extra, 42);
  const TQLVrstvaNaspu* first = nasep->Vrstvy->GetItem(1);
  EXPECT_EQ(first->Vyska, 1.0);
  EXPECT_TRUE(first->ExtraFlag);
  EXPECT_EQ(first->ExtraValues[3], 14);
  // Sorting stays on after reading: a new layer finds its place by height.
  nasep->Vrstvy->Add(Layer(2.0));
  // 2.0 belongs between 1.0 and 2.5, hence index 2.
  EXPECT_EQ(nasep->Vrstvy->GetItem(2)->Vyska, 2.0);

  // Written, the layer's own level is version 0, the height, the flag and four reals.
  TMemoryStream layer_bytes;
  WriteObject(layer_bytes, first, 0);
  EXPECT_EQ(Contents(layer_bytes),
            Bytes().str("TQLVrstvaNaspu").i32(0).i32(0).f64(1.0).u8(1).f64(11).f64(12).f64(13).f64(14).data);
  auto clone = first->Clone(0);
  EXPECT_EQ(static_cast<TQLVrstvaNaspu*>(clone.get())->ExtraValues[0], 11);

  // The whole embankment round-trips; a stream cut short is refused.
  TMemoryStream out;
  WriteObject(out, nasep.get(), 0);
  out.SetPosition(0);
  auto again = velt::ReadObjectAs<TQLNasep>(out, 0);
  ASSERT_TRUE(again);
  // Two layers came from the first stream and one was added above, so three are written and read
  // back.
  EXPECT_EQ(again->Vrstvy->GetCount(), 3);
  EXPECT_TRUE(TQLRadaBodu::RowsEqual(*again->Obrys, *nasep->Obrys));
  // Tries prefixes of 0, 7, 14 and so on bytes, all shorter than the full stream. The cuts fall
  // inside names, integers and reals alike, and each must throw instead of giving a half-filled
  // object.
  for (std::size_t n = 0; n < b.data.size(); n += 7) {
    Bytes part;
    part.raw(b.data.data(), n);
    TMemoryStream cut_short;
    Fill(cut_short, part);
    EXPECT_ANY_THROW(velt::ReadObjectAs<TQLNasep>(cut_short, 0)) << n;
  }
}

TEST(EmbankmentStream, LayerSoilReferences) {
  auto soils = Soils({"Jíl", "Písek"});
  auto rigid = Soils({"Beton"});
  TQLVrstvaNaspuList layers;
  layers.Add(Layer(1, rigid->GetZemina(1)));
  layers.Add(Layer(2, nullptr));
  layers.Add(Layer(3, soils->GetZemina(1)));
  layers.Add(Layer(4, soils->GetZemina(2)));
  TMemoryStream s;
  // A reference is the soil's index plus one, negated for the rigid list, with 0 for no soil.
  // Rigid soil 1 gives -2, ordinary soils 1 and 2 give 2 and 3.
  WriteSoilRefs(layers, s, *soils, *rigid);
  EXPECT_EQ(Contents(s), Bytes().i32(-2).i32(0).i32(2).i32(3).data);

  TQLVrstvaNaspuList read;
  // References carry no heights and are matched by position, so the receiving list needs the same
  // number of layers in the same order.
  for (double h : {1, 2, 3, 4}) read.Add(Layer(h));
  s.SetPosition(0);
  ReadSoilRefs(read, s);
  // The return value counts the references that could not be resolved; a stored 0 is a valid "no
  // soil" and is not counted.
  EXPECT_EQ(ResolveSoilRefs(read, *soils, *rigid), 0);
  EXPECT_EQ(read.GetItem(1)->Zemina, rigid->GetZemina(1));
  EXPECT_EQ(read.GetItem(2)->Zemina, nullptr);
  EXPECT_EQ(read.GetItem(3)->Zemina, soils->GetZemina(1));
  EXPECT_EQ(read.GetItem(4)->Zemina, soils->GetZemina(2));

  // Numbers beyond the lists leave the layer without a soil and are counted.
  TMemoryStream beyond;
  // -3 asks for rigid soil 2 of one and 4 asks for soil 3 of two, so both fail; 0 and 2 are valid.
  Fill(beyond, Bytes().i32(-3).i32(4).i32(0).i32(2));
  ReadSoilRefs(read, beyond);
  EXPECT_EQ(ResolveSoilRefs(read, *soils, *rigid), 2);
  // This layer held the rigid soil from the previous round, so a failed reference must clear the
  // pointer, not keep the old one.
  EXPECT_EQ(read.GetItem(1)->Zemina, nullptr);

  // A soil that is in neither list has no number, so writing fails with an error instead of
  // storing a reference that would lose it.
  TQLZemina stranger;
  layers.GetItem(2)->Zemina = &stranger;
  TMemoryStream bad;
  EXPECT_EQ(ErrorOf([&] { WriteSoilRefs(layers, bad, *soils, *rigid); }), "Interní chyba: QL_Nasep (1)");
}

TEST(EmbankmentReport, OutlineHeightsAndTheLayerTableInHeightOrder) {
  geo2d_test::UseCzechTexts();
  TQLZemina body, sand;
  body.Nazev = "Štěrk";
  sand.Nazev = "Písek";
  TQLNasep nasep;
  SetPoints(*nasep.Obrys, {{5, 0.5}, {10, 4}, {15, 1.5}});
  nasep.Zemina = &body;
  // The base point and the height are set by hand, as no terrain is applied here; they match the
  // outline, whose top at 4 is 3.5 above 0.5.
  nasep.ZakladniBod = Pt{5, 0.5};
  nasep.Vyska = 3.5;
  nasep.Vrstvy->Add(Layer(2.0, &sand));
  nasep.Vrstvy->Add(Layer(1.0, nullptr));
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(nasep.WriteVypis(doc.Get(), 0), velt::com::S_OK);
  std::string text;
  doc->GetText(&text);
  EXPECT_NE(text.find("Souřadnice tvaru náspu:"), std::string::npos);
  EXPECT_NE(text.find("Výška spodního bodu náspu =   0.50 m"), std::string::npos) << text;
  EXPECT_NE(text.find("Celková výška náspu       =   3.50 m"), std::string::npos) << text;
  EXPECT_NE(text.find("Vrstvy a zeminy v náspu:"), std::string::npos);
  // The rows: 0.00 with the body's soil, then 1.00 (none) before 2.00 (sand).
  const std::size_t r0 = text.find("0.00   "), r1 = text.find("1.00   "), r2 = text.find("2.00   ");
  // The positions must be found before they are compared: npos is the largest size_t, so a missing
  // row would pass as one that comes later.
  ASSERT_NE(r0, std::string::npos);
  ASSERT_NE(r1, std::string::npos);
  ASSERT_NE(r2, std::string::npos);
  EXPECT_LT(r0, r1);
  EXPECT_LT(r1, r2);
  EXPECT_LT(text.find(" Štěrk"), r1);
  EXPECT_GT(text.find(" Nezadána"), r1);
  EXPECT_GT(text.find(" Písek"), r2);
  std::string title;
  EXPECT_EQ(nasep.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Násep");
}
