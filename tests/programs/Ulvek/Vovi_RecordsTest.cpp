// The soil-nailing input objects: their defaults, their stored forms against bytes built by hand
// from the layouts, the depth order of the rows and sections, and the construction rules.
#include "UlvekTestSupport.h"

#include "ComUtils.h"
#include "StreamAdapter.h"
#include "../../support/DamagedField.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using ulvektest::ReadAs;
using ulvektest::Written;

// The two levels every object starts with: its class name and the base level's version 0.
Bytes Head(const std::string& ClassName) { return std::move(Bytes().str(ClassName).i32(0)); }

// A row's reals in their stored order: the depth, lift bottom, diameter, length, spacing, pull-out
// resistance and capacity; the lift-bottom point, head and tip (X, Z); the force and two reserved.
std::vector<double> NailReals(double Hloubka, double Etaz) {
  return {Hloubka, Etaz, 32.0, 4.0, 1.5, 12.0, 7.5, 0.1, Etaz, 0.2, Hloubka, 3.9, Hloubka + 0.7, 6.5, 0.0, 0.0};
}

Bytes Nail(const std::vector<double>& Reals) {
  Bytes b = Head("TVovi");
  b.i32(0).u8(2);
  for (double v : Reals) b.f64(v);
  return std::move(b.u8(1).u8(1).u8(1));
}

Bytes Nail(double Hloubka, double Etaz) { return Nail(NailReals(Hloubka, Etaz)); }

TEST(Vovi, DefaultsAndStoredForm) {
  const TVovi fresh;
  EXPECT_EQ(fresh.Prumer, 30.0);
  EXPECT_EQ(fresh.Delka, 1.5);
  EXPECT_EQ(fresh.Vzdalenost, 1.0);
  EXPECT_EQ(fresh.Unosnost, 10.0);
  for (double v : {fresh.Hloubka, fresh.Etaz, fresh.Odolnost, fresh.Sila, fresh.Hlava.X, fresh.Konec.Y}) EXPECT_EQ(v, 0.0);

  auto row = ReadAs<TVovi>(Nail(1.0, 2.0).data);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Flags, 2);
  EXPECT_EQ(row->Prumer, 32.0);
  EXPECT_EQ(row->Delka, 4.0);
  EXPECT_EQ(row->Unosnost, 12.0);
  EXPECT_EQ(row->Odolnost, 7.5);
  EXPECT_EQ(row->BodEtaze.Y, 2.0);
  EXPECT_EQ(row->Hlava.X, 0.2);
  EXPECT_EQ(row->Konec.X, 3.9);
  EXPECT_EQ(row->Sila, 6.5);
  EXPECT_EQ(Written(*row), Nail(1.0, 2.0).data);
}

// A row holding a value its nail dialog refuses, or a point that is no number, is refused on
// reading: it would open and then fail where its points are used. A row at the bounds is read.
TEST(Vovi, AValueItsDialogRefusesIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    std::size_t Index;  // into NailReals
    double Value;
    bool Read;
  } cases[] = {
      {0, nan, false},     {0, 0.04, false},  {0, 0.05, true},  {1, nan, false},  {1, 1000.01, false},
      {2, 0.99, false},    {2, 1000, true},   {3, 100.01, false}, {3, inf, false}, {4, nan, false},
      {4, 0.049, false},   {5, -0.01, false}, {5, 1e6, true},   {8, nan, false},  {9, inf, false},
      {12, nan, false},
      // The points the face and the nail give the row (its lift's and its head's on the face, its
      // end): within the length quantity's bound either way.
      {7, 1e300, false},   {10, -1.00001e5, false}, {11, 7.15e4, true}, {7, -3.0, true},
  };
  for (const auto& c : cases) {
    std::vector<double> reals = NailReals(1.0, 2.0);
    reals[c.Index] = c.Value;
    const std::vector<std::uint8_t>& data = Nail(reals).data;
    EXPECT_EQ(velt::test::ReadsBack(std::string(data.begin(), data.end())), c.Read)
        << "real " << c.Index << " = " << c.Value;
  }
}

// A list of rows stored out of order, inclination 12.5, heads not anchored.
Bytes NailList() {
  Bytes b = Head("TVoviList");
  b.i32(0).i32(2).i32(2).append(Nail(2.5, 3.0)).append(Nail(1.0, 2.0)).i32(1);
  return std::move(b.i32(0).u8(0).f64(12.5).u8(0));
}

TEST(VoviList, ReadsAnyOrderAndKeepsItsRowsSortedByDepth) {
  auto list = ReadAs<TVoviList>(NailList().data);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetVovi(1)->Hloubka, 1.0);
  EXPECT_EQ(list->GetVovi(2)->Hloubka, 2.5);
  EXPECT_FALSE(list->Tisknout);
  EXPECT_EQ(list->Sklon, 12.5);
  EXPECT_FALSE(list->KotvenaHlava);
  auto* row = new TVovi;
  row->Hloubka = 1.7;
  list->Add(row);
  EXPECT_EQ(list->GetVovi(2), row);
  list->Clear();
  EXPECT_TRUE(list->Tisknout);
  EXPECT_EQ(list->Sklon, 0.0);
  EXPECT_TRUE(list->KotvenaHlava);
}

TEST(VoviList, ConstructionRules) {
  const struct {
    std::vector<std::pair<double, double>> rows;
    bool broken;
    std::vector<std::string> lines;
  } cases[] = {
      {{{1.0, 1.04}, {2.0, 3.0}}, true, {"Dno etáže řady 1 musí ležet alespoň 0.05 m pod hřebíky."}},
      {{{1.0, 1.5}, {1.52, 3.0}}, true, {"Dno etáže řady 1 musí ležet alespoň 0.05 m nad řadou 2."}},
      {{{1.0, 1.5}, {1.6, 3.0}}, false, {}},
      {{{1.0, 1.5}}, true, {"Musí být zadány alespoň dvě řady hřebíků."}},
  };
  ulvektest::CzechTexts texts;
  for (const auto& c : cases) {
    TVoviList list;
    for (auto [depth, lift] : c.rows) {
      auto* row = new TVovi;
      row->Hloubka = depth;
      row->Etaz = lift;
      list.Add(row);
    }
    EXPECT_EQ(list.CheckRules(nullptr), c.broken ? kVoviRulesBroken : "");
    auto out = velt::report::NewMemVystup();
    list.CheckRules(out.Get());
    const std::vector<std::string> lines = tltest::Lines(out.Get());
    for (const std::string& line : c.lines) EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

TEST(VoviGeometrie, DefaultsAndStoredForm) {
  const TVoviGeometrie fresh;
  EXPECT_EQ(fresh.TloustkaKrytu, 0.2);
  EXPECT_TRUE(fresh.Tisknout);
  EXPECT_EQ(fresh.GetBody().GetCount(), 0);

  Bytes b = Head("TVoviGeometrie");
  b.i32(1).i32(0).u8(0);
  b.append(Head("TQLRadaBodu")).i32(0).i32(2).i32(2).i32(24).i32(1);
  for (auto [z, x] : {std::pair{0.0, 0.0}, std::pair{4.0, 0.5}}) b.f64(z).f64(x).u8(1).u8(0).hex({0, 0, 0, 0, 0, 0});
  b.i32(0).i32(0).i32(1).u8(0);
  b.f64(0.25);
  auto g = ReadAs<TVoviGeometrie>(b.data);
  ASSERT_TRUE(g);
  EXPECT_FALSE(g->Tisknout);
  EXPECT_EQ(g->TloustkaKrytu, 0.25);
  EXPECT_EQ(g->Height(), 4.0);
  EXPECT_EQ(g->GetBody().GetY(2), 0.5);
  EXPECT_EQ(Written(*g), b.data);
}

Bytes Section(double Hloubka, bool Maximum) {
  Bytes b = Head("TVoviRez");
  b.i32(2).u8(1).u8(1).u8(1).u8(1).u8(Maximum).u8(1);
  for (double v : {Hloubka, -12.0, 30.0, 226.0, 180.0, 12.0, 30.0, 2.0, 55.0}) b.f64(v);
  return std::move(b.u8(1).f64(55.0).u8(0).f64(120.0));
}

TEST(VoviRez, DefaultsStoredFormAndSortedList) {
  const TVoviRez fresh;
  EXPECT_TRUE(fresh.Maximum);
  EXPECT_EQ(fresh.Md, 100.0);
  EXPECT_EQ(fresh.Profil, 12.0);
  EXPECT_EQ(fresh.Kryti, 25.0);
  EXPECT_EQ(fresh.Pocet, 2.0);
  EXPECT_EQ(fresh.VerdictText(), "OK");

  auto section = ReadAs<TVoviRez>(Section(1.5, false).data);
  ASSERT_TRUE(section);
  EXPECT_FALSE(section->Maximum);
  EXPECT_EQ(section->Md, -12.0);
  EXPECT_EQ(section->Kryti, 30.0);
  EXPECT_FALSE(section->Vyhovuje2);
  EXPECT_EQ(section->Vyuziti2, 120.0);
  EXPECT_EQ(section->VerdictText(), "Nevyh.");
  EXPECT_EQ(Written(*section), Section(1.5, false).data);

  // A facing record read back keeps its sections in order when more are added.
  TVoviDimenzace record;
  for (double at : {2.0, 0.5}) {
    auto* s = new TVoviRez;
    s->Hloubka = at;
    record.GetRezy().Add(s);
  }
  auto copy = ReadAs<TVoviDimenzace>(Written(record));
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->Spocteno);
  auto* added = new TVoviRez;
  added->Hloubka = 1.0;
  copy->GetRezy().Add(added);
  ASSERT_EQ(copy->GetRezy().GetCount(), 3);
  EXPECT_EQ(copy->GetRezy().GetRez(1)->Hloubka, 0.5);
  EXPECT_EQ(copy->GetRezy().GetRez(2), added);
  EXPECT_EQ(copy->GetRezy().GetRez(3)->Hloubka, 2.0);
  EXPECT_EQ(Written(*copy->Clone(0)), Written(*copy));
}

// The check marks a record keeps, as the report component stores a fresh one.
Bytes FreshChecks() {
  TMemoryStream out;
  velt::TStreamAdapter adapter(out);
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> checks = velt::report::CoVeltMemVystupChecks::Create();
  WritePersistObject(&adapter, checks.Get());
  Bytes b;
  b.data = Contents(out);
  return b;
}

TEST(VoviVnitrStab, StoredForm) {
  Bytes b = Head("TVoviVnitrStab");
  b.i32(2).u8(0).u8(1).u8(1).u8(1).i32(1).u8(1).u8(1).u8(0).u8(1).u8(1).i32(3);
  for (double v : {35.0, 1.3, 1.6, 0.9, 4.0, 50.0, 6.0, 2.5, 30.0, 3.0, 20.0, 1.0, 1.45, 0.0, 1.2, 40.0}) b.f64(v);
  for (double v : {0.0, 3.2, 2.0, 1.2, 2.0, 0.0}) b.f64(v);
  b.append(FreshChecks());
  auto r = ReadAs<TVoviVnitrStab>(b.data);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Tisknout);
  EXPECT_EQ(r->TypVypoctu, TVoviVnitrStab::kLomena);
  EXPECT_TRUE(r->Optimalizace);
  EXPECT_TRUE(r->Vyhovuje);
  EXPECT_FALSE(r->Optimalizovano);
  EXPECT_EQ(r->HrebikCislo, 3);
  EXPECT_EQ(r->Uhel, 35.0);
  EXPECT_EQ(r->RedukceTlaku, 0.9);
  EXPECT_EQ(r->Tiha, 50.0);
  EXPECT_EQ(r->Eh, 2.5);
  EXPECT_EQ(r->StupenBezpecnosti, 1.45);
  EXPECT_EQ(r->Ev, 1.2);
  EXPECT_EQ(r->WCos, 40.0);
  EXPECT_EQ(r->BodPaty.Y, 3.2);
  EXPECT_EQ(r->BodZlomu.X, 2.0);
  ASSERT_TRUE(r->Checks);
  EXPECT_EQ(Written(*r), b.data);
}

TEST(VoviVnitrStab, DefaultsRoundTripAndListClear) {
  TVoviVnitrStab r;
  EXPECT_EQ(r.TypVypoctu, TVoviVnitrStab::kRovinna);
  EXPECT_FALSE(r.Optimalizace);
  EXPECT_EQ(r.HrebikCislo, 1);
  EXPECT_EQ(r.Uhel, 45.0);
  EXPECT_EQ(r.GamaC1, 1.2);
  EXPECT_EQ(r.GamaC2, 1.5);
  EXPECT_EQ(r.RedukceTlaku, 0.85);
  EXPECT_EQ(r.StupenBezpecnosti, 1.0);
  ASSERT_TRUE(r.Checks);

  r.TypVypoctu = TVoviVnitrStab::kLomena;
  r.Uhel = 33;
  r.BodZlomu = {1.5, 0.75};
  r.StupenBezpecnosti = 1.75;
  TVoviVnitrStabList list;
  list.Add(r.Clone(0).release());
  list.Tisknout = false;
  auto back = ReadAs<TVoviVnitrStabList>(Written(list));
  ASSERT_TRUE(back);
  ASSERT_EQ(back->GetCount(), 1);
  const TVoviVnitrStab& read = *back->GetVnitrStab(1);
  EXPECT_EQ(read.TypVypoctu, TVoviVnitrStab::kLomena);
  EXPECT_EQ(read.Uhel, 33);
  EXPECT_EQ(read.BodZlomu.Y, 0.75);
  EXPECT_EQ(read.StupenBezpecnosti, 1.75);
  EXPECT_EQ(Written(*back), Written(list));
  // This list keeps its print flag when cleared; the facing and section lists print again.
  back->Clear();
  EXPECT_EQ(back->GetCount(), 0);
  EXPECT_FALSE(back->Tisknout);
  TVoviDimenzaceList designs;
  designs.Tisknout = false;
  designs.Clear();
  EXPECT_TRUE(designs.Tisknout);
}

// The nails' inclination (0 to 45°) and the concrete cover (0.05 to 10 m) as their entries take
// them: a record holding another is refused where it is read.
TEST(VoviRecords, AValueItsEntryWouldRefuseIsAReadError) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  for (double v : {0.0, 45.0}) {
    TVoviList nails;
    nails.Sklon = v;
    EXPECT_TRUE(ReadsBack(ObjectBytes(nails))) << v;
  }
  for (double v : {std::nan(""), HUGE_VAL, -0.01, 45.01, 90.0}) {
    TVoviList nails;
    nails.Sklon = v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(nails))) << v;
  }
  for (double v : {0.05, 10.0}) {
    TVoviGeometrie g;
    g.TloustkaKrytu = v;
    EXPECT_TRUE(ReadsBack(ObjectBytes(g))) << v;
  }
  for (double v : {std::nan(""), -HUGE_VAL, 0.0, 0.04, 10.01, 20.0}) {
    TVoviGeometrie g;
    g.TloustkaKrytu = v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(g))) << v;
  }
}

// A facing design shows one of the three choices of the values its diagrams write and one of the
// three label sizes: a record stored with another is refused where it is read, instead of opening
// and ending in an internal error of its frame.
TEST(VoviDimenzace, DrawingOptionsTheFrameCannotShowAreAReadError) {
  using velt::test::FieldOffset;
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  using velt::test::WithInt32At;
  TVoviDimenzace design;
  const std::size_t at = FieldOffset(design, design.VelikostPopisu, 5);
  const std::string bytes = ObjectBytes(design);
  for (std::int32_t size : {3, 4, 5}) EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, size))) << size;
  for (std::int32_t size : {2, 6, 0, -1, 1000000}) EXPECT_FALSE(ReadsBack(WithInt32At(bytes, at, size))) << size;
  for (std::uint8_t kresba : {TVoviDimenzace::kKreslitVse, TVoviDimenzace::kNekreslitHodnoty,
                              TVoviDimenzace::kKreslitVyznamne}) {
    design.Kresba = kresba;
    EXPECT_TRUE(ReadsBack(ObjectBytes(design))) << int(kresba);
  }
  for (std::uint8_t kresba : {0, TVoviDimenzace::kSrafovat | TVoviDimenzace::kPrubehySilne}) {
    design.Kresba = kresba;
    EXPECT_FALSE(ReadsBack(ObjectBytes(design))) << int(kresba);
  }
}

// A section as its dialog takes it: a place along the strip of 0 to 1000 m, bars of 4 to 100 mm,
// 2 to 1000 of them per metre, a cover from 10 mm (within 1000 m); its check's results any finite
// number. A bar made NaN was printed as "Profil výztuže = nan mm", one of 1e300 as "nyst = inf %".
TEST(VoviRez, AValueItsDialogRefusesIsAReadError) {
  using velt::test::TFieldValues;
  const double nan = std::nan(""), inf = HUGE_VAL;
  velt::test::ExpectOnlyTakenValuesRead(
      std::vector<TFieldValues<TVoviRez>>{
          {"hloubka", &TVoviRez::Hloubka, {0, 2.5, 1000}, {nan, -0.01, 1000.01}},
          {"profil", &TVoviRez::Profil, {4, 12, 100}, {nan, 3.99, 100.01, 1e300}},
          {"počet", &TVoviRez::Pocet, {2, 1000}, {nan, 1.99, 1000.01, -2}},
          {"krytí", &TVoviRez::Kryti, {10, 25, 1e6}, {nan, 9.99, -25, 1e300}},
          {"Md", &TVoviRez::Md, {-1e15, 0, 1e15}, {nan, inf, 1e300}},
          {"využití", &TVoviRez::Vyuziti, {0, 250}, {nan, -inf}},
      },
      [](TVoviRez&) {});
}

// The face's outline as its point dialog makes it: depths 0 to 1000 m below the top, abscissae
// ±1000 m, and a face of some height. A depth made negative, or every point at one depth, left the
// facing strip without length ("Interní chyba: Vovi_Base (8)").
TEST(VoviGeometrie, AnOutlineNoEntryCouldMakeIsAReadError) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const auto outline = [](std::initializer_list<std::pair<double, double>> Points) {
    TVoviGeometrie g;
    for (auto [z, x] : Points) {
      const TBodRady p = MakeBodRady(false, z, x);
      g.GetBody().Add(&p);
    }
    return ReadsBack(ObjectBytes(g));
  };
  EXPECT_TRUE(outline({}));
  EXPECT_TRUE(outline({{0, 0}, {4, 0.5}}));
  EXPECT_TRUE(outline({{0, -1000}, {1000, 1000}}));
  EXPECT_TRUE(outline({{3.2, 0}}));
  for (double z : {-4.0, -1e-3, 1000.01, 1e300}) EXPECT_FALSE(outline({{0, 0}, {z, 0.5}})) << "hloubka " << z;
  for (double x : {-1000.01, 1000.01, -1e300}) EXPECT_FALSE(outline({{0, 0}, {4, x}})) << "pořadnice " << x;
  EXPECT_FALSE(outline({{4, 0}, {4, 0.5}}));
  EXPECT_FALSE(outline({{0, 0}, {0, 0.5}, {0, 1}}));
  EXPECT_FALSE(outline({{0, 0}}));
}

// The internal stability's values as their entries take them: the angle 1 to 90° or left empty,
// the reduction 0.5 to 1, the factors of safety 1 to 3.
TEST(VoviRecords, AnInternalStabilityValueItsEntryWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TVoviVnitrStab>> rows = {
      {"úhel", &TVoviVnitrStab::Uhel, {nan, 1, 90}, {inf, 0.99, 90.01, 180}},
      {"redukce", &TVoviVnitrStab::RedukceTlaku, {0.5, 1}, {nan, inf, 0.49, 1.01}},
      {"γc1", &TVoviVnitrStab::GamaC1, {1, 3}, {nan, inf, 0.99, 6}},
      {"γc2", &TVoviVnitrStab::GamaC2, {1, 3}, {nan, -inf, 3.01}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  // The kind of the analysis is one of the three the frame offers.
  TVoviVnitrStab record;
  const std::size_t at = velt::test::FieldOffset(record, record.TypVypoctu, TVoviVnitrStab::kLomena);
  const std::string bytes = velt::test::ObjectBytes(record);
  for (std::int32_t kind : {0, 1, 2}) EXPECT_TRUE(velt::test::ReadsBack(velt::test::WithInt32At(bytes, at, kind)));
  for (std::int32_t kind : {-1, 3, 1000000})
    EXPECT_FALSE(velt::test::ReadsBack(velt::test::WithInt32At(bytes, at, kind))) << kind;
}

}  // namespace
