#include "Stab_DataVypocet.h"

#include "ByteFixture.h"
#include "ComUtils.h"
#include "MemVystup.h"
#include "String_Common.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <memory>
#include <string>

namespace {

std::string CzechText(std::int32_t Id) {
  const std::int32_t k = Id - StabDataVypocetTextBase;
  const auto& texts = StabDataVypocetCzechTexts();
  if (k >= 1 && k <= static_cast<std::int32_t>(texts.size())) return texts[static_cast<std::size_t>(k - 1)];
  return "?";
}

struct CzechTexts {
  CzechTexts() {
    StabDataVypocetTextBase = 7000;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }
};

Bytes EmptyRow() {
  Bytes b;
  b.str("TQLRadaBodu").i32(0).i32(0).i32(0).i32(0).i32(24).i32(1);
  b.i32(0).i32(0).i32(1).u8(0);
  return b;
}

// A task written out from the layout; class version, settings and Sarma block versions as given.
Bytes TaskBytes(std::int32_t version, std::int16_t settings, std::int16_t sarma, std::int16_t bishop = 0) {
  Bytes b;
  b.str("TStabDataVypocet").i32(0).i32(version);
  b.i32(1).u8(0x05);  // flags
  b.u8(0);            // Tisknout
  b.append(EmptyRow()).append(EmptyRow());
  b.i16(0).f64(1.5).f64(12.0).f64(9.0).f64(40.0).f64(-30.0);  // circle
  b.i16(settings).f64(0.1).u8(1).u8(1).u8(0).i32(0);
  if (settings >= 1) b.u8(0);
  if (settings >= 2) b.f64(-0.05);
  b.i16(sarma).f64(1.72);
  if (sarma >= 1) b.i32(4).i32(3);
  b.i16(bishop).f64(1.61).f64(1.45).f64(80.0).f64(20.0).f64(500.0).f64(120.0).i32(20);
  for (int i = 1; i <= 20; ++i) b.f64(i).f64(-i);
  b.u8(1);
  if (version >= 1) b.str("TFloatList").i32(0).i32(0).i32(2).i32(2).i32(8).i32(1).f64(4.5).f64(6.25).i32(0);
  return b;
}

TEST(StabDataVypocet, StreamIsByteExact) {
  const Bytes stored = TaskBytes(1, 2, 1);
  TMemoryStream s;
  Fill(s, stored);
  auto task = velt::ReadObjectAs<TStabDataVypocet>(s, 0);
  ASSERT_TRUE(task);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(task->Flags, 0x05);
  EXPECT_FALSE(task->Tisknout);
  EXPECT_EQ(task->Kruh.Stred.X, 1.5);
  EXPECT_EQ(task->Kruh.Stred.Y, 12.0);
  EXPECT_EQ(task->Kruh.R, 9.0);
  EXPECT_EQ(task->Kruh.Alfa2, -30.0);
  EXPECT_EQ(task->Nastaveni.kh, 0.1);
  EXPECT_TRUE(task->Nastaveni.DeliciRoviny);
  EXPECT_TRUE(task->Nastaveni.DopocitatKotvy);
  EXPECT_EQ(task->Nastaveni.TypSmPlochy, 0);
  EXPECT_FALSE(task->Nastaveni.KreslitPriOptimalizaci);
  EXPECT_EQ(task->Nastaveni.kv, -0.05);
  EXPECT_EQ(task->Sarma.StupenSarma, 1.72);
  EXPECT_EQ(task->Sarma.StavSarma, 3);
  EXPECT_EQ(task->Bishop.StupenBishop, 1.61);
  EXPECT_EQ(task->Bishop.SumaPasivnich, 120.0);
  EXPECT_EQ(task->Bishop.EfNapeti[19], 20.0);
  EXPECT_EQ(task->Bishop.PorTlak[0], -1.0);
  EXPECT_TRUE(task->Bishop.MAlfa);
  ASSERT_EQ(task->GetDelkyKotev().GetCount(), 2);
  double second = 0;
  task->GetDelkyKotev().GetItemTo(2, &second);
  EXPECT_EQ(second, 6.25);
  EXPECT_TRUE(task->HasResults());  // circular: Bishop's factor is set

  TMemoryStream out;
  WriteObject(out, task.get(), 0);
  EXPECT_EQ(Contents(out), stored.data);

  TStabDataVypocetList list;
  list.Add(task.release());
  std::unique_ptr<TVeltObject> copy = list.GetVypocet(1)->Clone(0);
  EXPECT_EQ(static_cast<TStabDataVypocet*>(copy.get())->GetOwner(), &list);
  EXPECT_EQ(static_cast<TStabDataVypocet*>(copy.get())->Bishop.PorTlak[7], -8.0);
}

TEST(StabDataVypocet, OlderBlocksGetTheirFixedValues) {
  TMemoryStream s;
  Fill(s, TaskBytes(0, 0, 0));
  auto task = velt::ReadObjectAs<TStabDataVypocet>(s, 0);
  ASSERT_TRUE(task);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_TRUE(task->Nastaveni.KreslitPriOptimalizaci);
  EXPECT_EQ(task->Nastaveni.kv, 0.0);
  EXPECT_EQ(task->Sarma.StavSarma, 0);
  EXPECT_EQ(task->GetDelkyKotev().GetCount(), 0);
}

TEST(StabDataVypocet, NewerBlocksAreRefusedByName) {
  CzechTexts texts;
  struct Case {
    Bytes bytes;
    const char* name;
  };
  for (const Case& c : {Case{TaskBytes(1, 3, 1), "StabNastaveni"}, Case{TaskBytes(1, 2, 2), "VystupSarma"},
                        Case{TaskBytes(1, 2, 1, 1), "VystupBishop"}}) {
    TMemoryStream s;
    Fill(s, c.bytes);
    try {
      velt::ReadObjectAs<TStabDataVypocet>(s, 0);
      ADD_FAILURE() << c.name;
    } catch (const EVeltNovejsiVerzeDat& e) {
      EXPECT_EQ(std::string(e.what()), std::string("Čtená data (") + c.name +
                                           ") byla vytvořena novější verzí programu - kontaktujte distributora pro upgrade!");
    }
  }
  // A slice count beyond the 20 slices is a damaged file.
  Bytes bad = TaskBytes(1, 2, 1);
  const std::size_t at = bad.data.size() - (1 + 20 * 16 + 4) - (2 * 8 + 24 + 4 + 14);
  std::int32_t slices = 0;
  std::memcpy(&slices, bad.data.data() + at, 4);
  ASSERT_EQ(slices, 20);
  slices = 21;
  std::memcpy(bad.data.data() + at, &slices, 4);
  TMemoryStream s;
  Fill(s, bad);
  EXPECT_THROW(velt::ReadObjectAs<TStabDataVypocet>(s, 0), EReadError);
}

std::string ReportOf(const TStabDataVypocet& task, bool notes = false) {
  auto doc = velt::report::CoVeltMemVystup::Create();
  if (notes)
    task.WriteNotes(doc.Get());
  else
    EXPECT_EQ(const_cast<TStabDataVypocet&>(task).WriteVypis(doc.Get(), 0), velt::com::S_OK);
  std::string text;
  doc->GetText(&text);
  return text;
}

TEST(StabDataVypocet, ReportOfCircularAndPolygonalTasks) {
  CzechTexts texts;
  TStabDataVypocetList list;
  auto* task = new TStabDataVypocet;
  list.Add(task);
  std::string title;
  ASSERT_EQ(task->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Výpočet 1");
  ASSERT_EQ(list.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Výpočty");

  // A new polygonal task: the kh line always, no results yet.
  std::string report = ReportOf(*task);
  EXPECT_NE(report.find("Výpočet číslo 1:"), std::string::npos);
  EXPECT_NE(report.find("Faktor vodorovné akcelerace  kh =0.00"), std::string::npos);
  EXPECT_EQ(report.find("kv ="), std::string::npos);
  EXPECT_NE(report.find("Výpočet nebyl proveden."), std::string::npos);
  EXPECT_EQ(ReportOf(*task, true), "");

  // A circular task with results; kh of 0.001 or less is not printed.
  task->Nastaveni.TypSmPlochy = 0;
  task->Nastaveni.kh = 0.001;
  task->Nastaveni.kv = 0.15;
  task->Kruh = SmPlochaKruh{{2.5, 14.0}, 11.25, 50, -20};
  task->Bishop.StupenBishop = 1.534;
  task->Bishop.StupenPetterson = 1.4;
  task->Bishop.SumaAktivnich = 321.0;
  report = ReportOf(*task);
  EXPECT_EQ(report.find("kh ="), std::string::npos);
  EXPECT_NE(report.find("Koef. svislého zemětřesení   kv =0.15"), std::string::npos);
  EXPECT_NE(report.find("Poloměr            r = 11.25 m"), std::string::npos);
  EXPECT_NE(report.find("Stupeň stability - Bishop    =  1.53"), std::string::npos);
  EXPECT_NE(report.find("Sumace aktivních sil = 321.00 kN/m"), std::string::npos);
  EXPECT_EQ(report.find("nebyl proveden"), std::string::npos);

  task->Nastaveni.DopocitatKotvy = true;
  const double length = 7.5;
  task->GetDelkyKotev().Add(&length);
  const std::string notes = ReportOf(*task, true);
  EXPECT_NE(notes.find("Výpočet bez optimalizace smykové plochy."), std::string::npos);
  EXPECT_NE(notes.find("Kotva č.1:    7.50m"), std::string::npos);

  // Polygonal remarks by Sarma's state; an unknown state is an internal error.
  task->Nastaveni.TypSmPlochy = 1;
  task->Sarma.StupenSarma = 2.0;
  task->Sarma.StavSarma = 3;
  EXPECT_NE(ReportOf(*task, true).find("Smyková plocha vystupuje nad terén."), std::string::npos);
  task->Sarma.StavSarma = 7;
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_THROW(task->WriteNotes(doc.Get()), std::exception);
}

TEST(StabDataVypocetList, StreamAndOutputTree) {
  TStabDataVypocetList list;
  list.Add(new TStabDataVypocet);
  list.Add(new TStabDataVypocet);
  list.AktVypocet = 2;
  list.KreslitVse = true;
  TMemoryStream s;
  WriteObject(s, &list, 0);
  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TStabDataVypocetList>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->AktVypocet, 2);
  EXPECT_TRUE(read->KreslitVse);
  EXPECT_EQ(read->GetVypocet(2)->GetOwner(), read.get());
  velt::com::IUnknown* item = nullptr;
  ASSERT_EQ(read->GetItem(1, &item), velt::com::S_OK);
  EXPECT_EQ(item, static_cast<velt::report::IProvideVypis*>(read->GetVypocet(2)));
  EXPECT_NE(read->GetItem(2, &item), velt::com::S_OK);
  std::int32_t count = 0;
  ASSERT_EQ(read->GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 2);
  read->Clear();
  EXPECT_EQ(read->AktVypocet, 2);  // clearing keeps the current task's index
  EXPECT_FALSE(read->KreslitVse);
}

TEST(StabCircle, ThroughThreePoints) {
  // Centre (0, 10), radius 10: the ends at t = -36.87 and 53.13 degrees, the lowest point between.
  SmPlochaKruh c;
  ASSERT_TRUE(velt::stab::CircleThrough3Points({-6, 2}, {0, 0}, {8, 4}, c));
  EXPECT_NEAR(c.Stred.X, 0, 1e-12);
  EXPECT_NEAR(c.Stred.Y, 10, 1e-12);
  EXPECT_NEAR(c.R, 10, 1e-12);
  EXPECT_NEAR(c.Alfa1, std::asin(0.8) * 180 / M_PI, 1e-9);
  EXPECT_NEAR(c.Alfa2, -std::asin(0.6) * 180 / M_PI, 1e-9);
  TXYPt p1, p2, p3;
  velt::stab::SlipCircleEndPoints(c, p1, p2, p3);
  EXPECT_NEAR(p1.X, -6, 1e-9);
  EXPECT_NEAR(p1.Y, 2, 1e-9);
  EXPECT_NEAR(p3.X, 8, 1e-9);
  EXPECT_NEAR(p2.X, 1, 1e-12);
  EXPECT_NEAR(p2.Y, 10 - std::sqrt(99.0), 1e-12);

  EXPECT_FALSE(velt::stab::CircleThrough3Points({0, 0}, {1, 1}, {2, 2}, c));     // collinear
  EXPECT_FALSE(velt::stab::CircleThrough3Points({-6, 2}, {0, 3.5}, {8, 4}, c));  // middle above the chord
  // All but on one line (the chord passes 2 + 6 · 2 / 14 = 2.857 m at x 0, the middle 10^-6 m
  // above it): the centre lies some 2.5 · 10^7 m off, past a length's bound, where no job's circle
  // can stand; a small offset gives a circle far but within it (about 2.5 · 10^4 m).
  EXPECT_FALSE(velt::stab::CircleThrough3Points({-6, 2}, {0, 2.0 + 12.0 / 14 - 1e-6}, {8, 4}, c));
  ASSERT_TRUE(velt::stab::CircleThrough3Points({-6, 2}, {0, 2.0 + 12.0 / 14 - 1e-3}, {8, 4}, c));
  EXPECT_NO_THROW(c.RequireInRange());
  EXPECT_EQ(velt::stab::CircleLowerZ(0, 10, 10, 12), 0.0);
  EXPECT_EQ(velt::stab::SafeArcSin(1), M_PI / 2);
  EXPECT_EQ(velt::stab::SafeArcSin(-1.0000000001), -M_PI / 2);
  EXPECT_NEAR(velt::stab::SafeArcSin(0.5), M_PI / 6, 1e-15);
}

TEST(StabCircle, TerrainAngles) {
  auto flat = [](double x1, double x2, double z) {
    auto row = std::make_unique<TQLRadaBodu>(x1, x2);
    row->SetPointY(1, z);
    row->SetPointY(2, z);
    return row;
  };
  // Centre (0, 10), R 10, terrain at 5: the circle lies under it where cos t > 0.5, |t| < 60.
  double a1 = 0, a2 = 0;
  std::string error = "x";
  velt::stab::SlipCircleTerrainAngles({0, 10}, *flat(-20, 20, 5), 10, a1, a2, error);
  EXPECT_EQ(error, "");
  EXPECT_NEAR(a1, 60, 1e-5);
  EXPECT_NEAR(a2, -60, 1e-5);

  struct Case {
    std::unique_ptr<TQLRadaBodu> terrain;
    const char* error;
  };
  Case cases[] = {{flat(-20, 20, 15), "Zadaná smyková plocha se vrací"},
                  {flat(-20, 20, -1), "Zadaná smyková plocha neprotíná svah !"},
                  {flat(-5, 20, 5), "Smyková plocha zasahuje mimo zadaný výřez "},
                  {flat(-20, 5, 5), "Smyková plocha zasahuje mimo zadaný výřez "}};
  for (const Case& c : cases) {
    a1 = a2 = 123;
    velt::stab::SlipCircleTerrainAngles({0, 10}, *c.terrain, 10, a1, a2, error);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(a1, 123);
  }
}

TEST(StabCircle, SlipSurfaceFollowsAChangedTerrain) {
  // Terrain rising from (0, 0) to (10, 5): z = x / 2.
  TQLRadaBodu terrain(0, 10);
  terrain.SetPointY(2, 5);

  // The polygon's ends go onto the terrain, its inner points stay; a polygon the terrain no longer
  // spans empties.
  TQLRadaBodu polygon(2, 8);
  polygon.SetPointY(1, 7);
  polygon.SetPointY(2, 9);
  SmPlochaKruh none{};
  velt::stab::FitSlipSurfaceToTerrain(terrain, polygon, none);
  ASSERT_EQ(polygon.GetCount(), 2);
  EXPECT_DOUBLE_EQ(polygon.GetPoint(1).Y, 1.0);
  EXPECT_DOUBLE_EQ(polygon.GetPoint(2).Y, 4.0);
  EXPECT_EQ(none.R, 0.0);
  TQLRadaBodu wider(-1, 8);
  velt::stab::FitSlipSurfaceToTerrain(terrain, wider, none);
  EXPECT_EQ(wider.GetCount(), 0);

  // Centre (0, 10), R 10 under a flat terrain at 5 meets it at +-60 degrees; under one at 15 the
  // circle returns above the terrain and is dropped whole.
  TQLRadaBodu flat(-20, 20), high(-20, 20);
  for (std::int32_t i : {1, 2}) {
    flat.SetPointY(i, 5);
    high.SetPointY(i, 15);
  }
  TQLRadaBodu empty(0, 1);
  empty.Clear();
  SmPlochaKruh circle{};
  circle.Stred = {0, 10};
  circle.R = 10;
  velt::stab::FitSlipSurfaceToTerrain(flat, empty, circle);
  EXPECT_EQ(circle.R, 10.0);
  EXPECT_NEAR(circle.Alfa1, 60, 1e-5);
  EXPECT_NEAR(circle.Alfa2, -60, 1e-5);
  velt::stab::FitSlipSurfaceToTerrain(high, empty, circle);
  EXPECT_EQ(circle.R, 0.0);
  EXPECT_EQ(circle.Alfa1, 0.0);
  EXPECT_EQ(circle.Alfa2, 0.0);
}

}  // namespace

namespace {

// Each number of a task that an entry takes, in the range of its entry: the circle's centre within
// the length bound, its radius above 0 (0: no circle), the angles where it meets the terrain, and
// the two earthquake coefficients. What lies outside, not a number included, is refused on
// opening: a task would take it without a word and save other bytes after its next analysis.
TEST(StabDataVypocet, AValueItsEntryWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const auto reads = [](void (*Set)(TStabDataVypocet&, double), double Value) {
    TStabDataVypocet task;
    task.Kruh.Stred = {8, 20};
    task.Kruh.R = 21;
    task.Kruh.Alfa1 = 61.5;
    task.Kruh.Alfa2 = -17.75;
    Set(task, Value);
    TMemoryStream s;
    WriteObject(s, &task, 0);
    s.SetPosition(0);
    try {
      return velt::ReadObjectAs<TStabDataVypocet>(s, 0) != nullptr;
    } catch (const EReadError&) {
      return false;
    }
  };
  const struct {
    const char* Name;
    void (*Set)(TStabDataVypocet&, double);
    std::vector<double> Taken, Refused;
  } cases[] = {
      {"x středu", [](TStabDataVypocet& T, double V) { T.Kruh.Stred.X = V; }, {-1e5, 0, 1e5}, {nan, inf, -1.01e5, 1e300}},
      {"z středu", [](TStabDataVypocet& T, double V) { T.Kruh.Stred.Y = V; }, {-1e5, 20, 1e5}, {nan, -inf, 1.01e5}},
      {"poloměr", [](TStabDataVypocet& T, double V) { T.Kruh.R = V; }, {0, 0.0005, 21, 1e5}, {nan, inf, -21, 1.01e5}},
      {"úhel α1", [](TStabDataVypocet& T, double V) { T.Kruh.Alfa1 = V; }, {-90, 0, 90}, {nan, 90.5, -91, 1e300}},
      {"úhel α2", [](TStabDataVypocet& T, double V) { T.Kruh.Alfa2 = V; }, {-90, 90}, {nan, -90.01, 180}},
      {"kh", [](TStabDataVypocet& T, double V) { T.Nastaveni.kh = V; }, {0, 0.15, 1}, {nan, -0.01, 1.01, inf}},
      {"kv", [](TStabDataVypocet& T, double V) { T.Nastaveni.kv = V; }, {-1, 0, 1}, {nan, -1.01, 1.5}},
      // The results: values of any quantity (within ±1e15), a factor also not given.
      {"Fs Sarma", [](TStabDataVypocet& T, double V) { T.Sarma.StupenSarma = V; }, {UnsetDouble(), 0, 1.5, 1e15}, {nan, inf, 1e300}},
      {"Fs Bishop", [](TStabDataVypocet& T, double V) { T.Bishop.StupenBishop = V; }, {UnsetDouble(), 1.2, 10000}, {nan, 1.01e15}},
      {"Fs Petterson", [](TStabDataVypocet& T, double V) { T.Bishop.StupenPetterson = V; }, {UnsetDouble(), -1}, {nan, -inf}},
      {"sum of the active forces", [](TStabDataVypocet& T, double V) { T.Bishop.SumaAktivnich = V; }, {0, 730.7, -1e15}, {nan, -1e300, UnsetDouble()}},
      {"largest pore pressure", [](TStabDataVypocet& T, double V) { T.Bishop.MaxPorTlak = V; }, {0, 1e15}, {nan, inf, 1e300}},
  };
  for (const auto& c : cases) {
    for (double v : c.Taken) EXPECT_TRUE(reads(c.Set, v)) << c.Name << " " << v;
    for (double v : c.Refused) EXPECT_FALSE(reads(c.Set, v)) << c.Name << " " << v;
  }
}

}  // namespace
