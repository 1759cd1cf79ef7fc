// The footing geometry: plan points, cushion outline, volumes by type, the record's stream in its
// three versions against hand-built bytes, and the report's branches.
#include "ZarvokTestSupport.h"

#include "MemVystup.h"
#include "VudidN_SterkPolstar.h"
#include "Vudid_SterkPolstar.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using zarvoktest::Bytes;
using zarvoktest::Document;
constexpr double pi = std::numbers::pi;

void ExpectPoint(const velt::TXYPt& P, double X, double Y) {
  EXPECT_NEAR(P.X, X, 1e-12);
  EXPECT_NEAR(P.Y, Y, 1e-12);
}

TEST(VudidGeometrie, DefaultPlanPointsAndTheirQuarterTurn) {
  Document f;
  const TVudidGeometrie& g = f.geo();
  ExpectPoint(g.BodyPudorys[0], -1.0, 0.8);
  ExpectPoint(g.BodyPudorys[3], 1.0, -0.8);
  ExpectPoint(g.BodyStupen[0], -0.5, 0.5);
  ExpectPoint(g.BodyPudorys[8], -0.2, 0.8);   // the column's -x face meets the +y edge
  ExpectPoint(g.BodyPudorys[11], 1.0, -0.2);  // its -y face meets the +x edge
  const TVudidSterkPolstar& c = f.doc.GetSterkPolstar();
  ExpectPoint(c.Body[0], -1.5, 1.3);
  ExpectPoint(c.Body[1], -1.5, -1.3);
  ExpectPoint(c.Body[2], 1.5, 1.3);
  ExpectPoint(c.Body[3], 1.5, -1.3);
  ExpectPoint(c.Body[4], -1.5, 0.8);

  f.geo().Alfa = 90;
  f.doc.GeometryChanged();
  // A quarter turn counter-clockwise: (x, y) becomes (-y, x).
  ExpectPoint(g.BodyPudorys[0], -0.8, -1.0);
  ExpectPoint(g.BodyPudorys[3], 0.8, 1.0);
  ExpectPoint(g.BodyStupen[0], -0.5, -0.5);
  ExpectPoint(c.Body[0], -1.3, -1.5);
  ExpectPoint(c.Body[4], -0.8, -1.5);
}

TEST(VudidGeometrie, AGeometryChangeKeepsTheIncompressibleSubsoilBelowTheBase) {
  Document f;
  TSedVoda& water = f.stage().GetVoda();
  water.HloubkaNP = 1.0;
  f.geo().hz = 3.5;
  f.doc.GeometryChanged();
  EXPECT_DOUBLE_EQ(water.HloubkaNP, 3.5);  // switched off, and still moved
  water.HloubkaNP = 8.0;
  f.doc.GeometryChanged();
  EXPECT_DOUBLE_EQ(water.HloubkaNP, 8.0);
  EXPECT_TRUE(f.doc.GetModified());
}

TEST(VudidGeometrie, VolumeByType) {
  TVudidGeometrie g;  // x 2, y 1.6, t 0.4, tv 0.4, step 0.3 + 0.4 + 0.3 both ways, d 2, dv 1
  const struct {
    std::int32_t Typ;
    double Volume;
  } cases[] = {
      {0, 0.0},
      {1, 2 * 1.6 * 0.4},
      {2, 2 * 1.6 * 0.4},
      {3, 2 * 1.6 * 0.4},
      {4, 2 * 1.6 * 0.4 + 1.0 * 1.0 * 0.4},
      {5, 2 * 1.6 * 0.4 + 1.0 * 1.0 * 0.4},
      {6, pi * 4 / 4 * 0.4},
      {7, pi * 4 / 4 * 0.4 + pi * 1 / 4 * 0.4},
  };
  for (const auto& c : cases) {
    g.TypVudid = c.Typ;
    EXPECT_NEAR(g.Volume(), c.Volume, 1e-12) << "type " << c.Typ;
  }
}

// The fields every version holds, through BodyPudorys; sixteen reals and twelve points through
// the real reader (8 or 10 bytes).
Bytes Head(std::int32_t Version, bool OldReals) {
  Bytes b;
  b.object("TVudidGeometrie").i32(Version).i32(7).b(false);
  auto real = [&](double v) { OldReals ? b.f80(v) : b.f64(v); };
  for (double v : {3.0, 2.0, 1.0, 1.5, 0.5, 0.75, 0.75, 0.5, 0.6, 2.5, 1.5, 15.0, 19.0, 1.2, 1.4, 250.0}) real(v);
  b.b(true).b(true);
  for (int i = 0; i < 24; ++i) real(0.25 * i);
  return b;
}

std::unique_ptr<TVudidGeometrie> Read(const Bytes& b, bool OldReals) {
  std::unique_ptr<TMemoryStream> stream = b.stream();
  TMemoryStream& s = *stream;
  RealsAreDoubles = !OldReals;
  std::unique_ptr<TVudidGeometrie> g;
  try {
    g = velt::ReadObjectAs<TVudidGeometrie>(s, 0);
  } catch (...) {
    RealsAreDoubles = true;
    throw;
  }
  RealsAreDoubles = true;
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  return g;
}

void ExpectHead(const TVudidGeometrie& g) {
  EXPECT_EQ(g.Rezerva, 7);
  EXPECT_FALSE(g.Tisknout);
  EXPECT_DOUBLE_EQ(g.x, 3.0);
  EXPECT_DOUBLE_EQ(g.cx, 0.5);
  EXPECT_DOUBLE_EQ(g.hz, 2.5);
  EXPECT_DOUBLE_EQ(g.Alfa, 15.0);
  EXPECT_DOUBLE_EQ(g.Rd, 250.0);
  EXPECT_TRUE(g.Excentricka);
  EXPECT_TRUE(g.RdPocitat);
  ExpectPoint(g.BodyPudorys[11], 5.5, 5.75);
}

TEST(VudidGeometrie, ReadsVersionZeroInBothRealFormats) {
  for (bool old : {false, true}) {
    SCOPED_TRACE(old);
    std::unique_ptr<TVudidGeometrie> g = Read(Head(0, old), old);
    ExpectHead(*g);
    EXPECT_FALSE(g->Pas);
    EXPECT_DOUBLE_EQ(g->DelkaPasu, 10.0);
    EXPECT_EQ(g->TypVudid, 0);
  }
}

TEST(VudidGeometrie, ReadsVersionOneWithTheStepAndCircleDefaults) {
  Bytes b = Head(1, true);
  b.b(true).f80(12.0);
  std::unique_ptr<TVudidGeometrie> g = Read(b, true);
  ExpectHead(*g);
  EXPECT_TRUE(g->Pas);
  EXPECT_DOUBLE_EQ(g->DelkaPasu, 12.0);
  EXPECT_EQ(g->TypVudid, 0);
  EXPECT_DOUBLE_EQ(g->tv, 0.4);
  EXPECT_DOUBLE_EQ(g->avx, 0.3);
  EXPECT_DOUBLE_EQ(g->bvy, 0.3);
  EXPECT_DOUBLE_EQ(g->Prumer_d, 2.0);
  EXPECT_DOUBLE_EQ(g->Prumer_dv, 1.0);
  EXPECT_DOUBLE_EQ(g->PrumerSloupu, 0.5);
}

TEST(VudidGeometrie, VersionTwoKeepsItsTenLaterValuesAsDoublesEvenInOldFiles) {
  for (bool old : {false, true}) {
    SCOPED_TRACE(old);
    Bytes b = Head(2, old);
    b.b(false);
    old ? b.f80(10.0) : b.f64(10.0);
    b.i32(5);
    for (double v : {0.35, 0.1, 0.2, 0.25, 0.3, 0.35, 0.4, 2.4, 1.2, 0.6}) b.f64(v);
    for (int i = 0; i < 24; ++i) old ? b.f80(-0.5 * i) : b.f64(-0.5 * i);
    std::unique_ptr<TVudidGeometrie> g = Read(b, old);
    ExpectHead(*g);
    EXPECT_EQ(g->TypVudid, 5);
    EXPECT_DOUBLE_EQ(g->tv, 0.35);
    EXPECT_DOUBLE_EQ(g->Rezerva2, 0.2);
    EXPECT_DOUBLE_EQ(g->bvy, 0.4);
    EXPECT_DOUBLE_EQ(g->PrumerSloupu, 0.6);
    ExpectPoint(g->BodyStupen[11], -11.0, -11.5);
    if (!old) EXPECT_EQ(zarvoktest::Written(*g), b.data);  // written back byte for byte
  }
}

TEST(VudidGeometrie, AVersionOneDocumentTakesItsTypeFromItsFlags) {
  const struct {
    bool Pas, Excentricka;
    std::int32_t Typ;
  } cases[] = {{true, true, 3}, {true, false, 3}, {false, true, 2}, {false, false, 1}};
  for (const auto& c : cases) {
    Document f;
    f.geo().TypVudid = 0;
    f.geo().Pas = c.Pas;
    f.geo().Excentricka = c.Excentricka;
    f.doc.Loaded();
    EXPECT_EQ(f.geo().TypVudid, c.Typ);
  }
  Document kept;
  kept.geo().TypVudid = 6;
  kept.geo().Pas = true;
  kept.doc.Loaded();
  EXPECT_EQ(kept.geo().TypVudid, 6);
}

std::string Report(TVudidGeometrie& g) {
  auto out = velt::report::NewMemVystup();
  EXPECT_EQ(g.WriteVypis(out.Get(), 0), velt::com::S_OK);
  return zarvoktest::Text(out.Get());
}

TEST(VudidGeometrie, ReportBranches) {
  zarvoktest::CzechTexts texts;
  TVudidGeometrie g;
  g.TypVudid = 0;
  std::string text = Report(g);
  EXPECT_EQ(text.find("Typ základu"), std::string::npos);  // type 0 has no type line
  EXPECT_NE(text.find("Objem patky                        =   0.00 m3"), std::string::npos);
  EXPECT_EQ(text.find("Natočení"), std::string::npos);

  g.TypVudid = 1;
  g.Alfa = 1e-6;  // no rotation line at 1e-6 or less
  EXPECT_EQ(Report(g).find("Natočení"), std::string::npos);
  g.Alfa = 30;
  text = Report(g);
  EXPECT_NE(text.find("Typ základu: centrická patka"), std::string::npos);
  EXPECT_NE(text.find("Natočení základu              alfa =  30.00 °"), std::string::npos);

  g.TypVudid = 7;
  g.Excentricka = false;
  text = Report(g);
  EXPECT_NE(text.find("Průměr horního stupně           dvp =   1.00 m"), std::string::npos);
  EXPECT_EQ(text.find("Rozměr horního stupně v ose x"), std::string::npos);

  g.TypVudid = 3;
  g.Pas = true;
  g.Excentricka = true;
  text = Report(g);
  EXPECT_NE(text.find("Délka pasu                         =  10.00 m"), std::string::npos);
  EXPECT_NE(text.find("Poloha sloupu od okraje v ose x"), std::string::npos);
  EXPECT_EQ(text.find("Poloha sloupu od okraje v ose y"), std::string::npos);
}

}  // namespace

namespace {

TEST(NastaveniSterkPolstar, SchemesAndTheirBytes) {
  TNastaveniVudid_SterkPolstar s;
  EXPECT_EQ(s.BarvaKoty, 0xFFFF00);      // R 0, G 255, B 255
  EXPECT_EQ(s.BarvaPolstare, 0x00FFFF);  // R 255, G 255, B 0
  EXPECT_EQ(s.KreslitKoty, (TDrawFlags{true, true}));
  EXPECT_EQ(s.KreslitVypln, (TDrawFlags{false, false}));
  s.KreslitVypln = {true, false};
  s.Reset(2);
  EXPECT_EQ(s.BarvaKoty, 0x800000);      // R 0, G 0, B 128
  EXPECT_EQ(s.BarvaPolstare, 0x800080);  // R 128, G 0, B 128
  EXPECT_EQ(s.KreslitVypln, (TDrawFlags{false, false}));
  EXPECT_THROW(s.Reset(3), EVeltException);

  zarvoktest::Bytes b;
  b.i32(0).i32(0).b(true).b(false).i32(0).b(true).b(true).i32(0).b(false).b(true).i32(0x123456).i32(0x654321);
  std::unique_ptr<TMemoryStream> in = b.stream();
  TNastaveniVudid_SterkPolstar read;
  read.LoadSettings(*in);
  EXPECT_EQ(read.KreslitKoty, (TDrawFlags{true, false}));
  EXPECT_EQ(read.KreslitVypln, (TDrawFlags{false, true}));
  EXPECT_EQ(read.BarvaKoty, 0x123456);
  EXPECT_EQ(read.BarvaPolstare, 0x654321);
  TMemoryStream out;
  read.SaveSettings(out);
  const auto* p = static_cast<const std::uint8_t*>(out.Memory());
  EXPECT_EQ(std::vector<std::uint8_t>(p, p + out.GetSize()), b.data);
}

}  // namespace

namespace {

// The footing's geometry as its entries take it (a thickness or a column's size from 5 cm, a depth
// or an overhang from 0, all within 1000 m, a total up to 3000 m, the turn 0 to 90°, the
// overburden's weight above 0 up to 100 kN/m3, the factors 1 to 2, a strip 1 to 100 m long) and
// the cushion's overhang and thickness 0.1 to 1000 m or left empty: a record holding another is
// refused where it is read.
TEST(VudidGeometrieReader, RefusesAValueItsEntryWouldRefuse) {
  using velt::test::ObjectBytes;
  using velt::test::ReadsBack;
  const double nan = std::nan(""), inf = HUGE_VAL;
  using G = TVudidGeometrie;
  const std::vector<velt::test::TFieldValues<G>> rows = {
      {"t", &G::t, {0.05, 1000}, {nan, inf, 0.04, 2000}},
      // A column within the default total of 2.00 x 1.60 m (its bound of 1000 m with its total in
      // VudidReaderBounds).
      {"cx", &G::cx, {0.05, 2}, {nan, 0, 2000}},
      {"cy", &G::cy, {0.05, 1.6}, {nan, -inf, 2000}},
      {"α", &G::Alfa, {0, 90}, {nan, -0.01, 90.01, 180}},
      {"hz", &G::hz, {0, 1000}, {nan, -0.01, 2000}},
      {"d", &G::d, {0, 1000}, {nan, inf, 2000}},
      {"γ nadloží", &G::gama_Nadlozi, {0.01, 100}, {nan, 0, 200}},
      {"γm vudid", &G::gama_m_Vudid, {1, 2}, {nan, 0.99, 4}},
      {"γm nadloží", &G::gama_m_Nadlozi, {1, 2}, {nan, 2.01, 4}},
      {"délka pasu", &G::DelkaPasu, {1, 100}, {nan, 0.99, 100.5}},
      // An overhang from 0 within 1000 m; a total its column of 0.40 m and its two overhangs, up to
      // 2000.40 m.
      {"x", &G::x, {0.4, 2000.4}, {nan, inf, 0.39, -1, 2000.41, 3000}},
      {"y", &G::y, {0.4, 2000.4}, {nan, -inf, 0, 2001}},
      {"ax", &G::ax, {0, 1000}, {nan, inf, -0.15, 1000.01}},
      {"bx", &G::bx, {0, 1000}, {nan, -inf, -0.01, 1000.01}},
      {"ay", &G::ay, {0, 1000}, {nan, inf, -1, 2000}},
      {"by", &G::by, {0, 1000}, {nan, inf, 1000.01}},
      {"avx", &G::avx, {0, 1000}, {nan, inf, -0.01}},
      {"bvx", &G::bvx, {0, 1000}, {nan, -inf, 1000.01}},
      {"avy", &G::avy, {0, 1000}, {nan, inf, -0.5}},
      {"bvy", &G::bvy, {0, 1000}, {nan, inf, 1e90}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows);
  // The plan's, the step's and the cushion's points derived from the sizes: any real one is taken
  // (the cushion's from an overhang left empty reach far), one that is no number refused.
  for (double v : {nan, inf, -inf}) {
    G plan, step;
    plan.BodyPudorys[3].Y = v;
    step.BodyStupen[11].X = v;
    TVudidSterkPolstar cushion;
    cushion.Body[4].X = v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(plan))) << v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(step))) << v;
    EXPECT_FALSE(ReadsBack(ObjectBytes(cushion))) << v;
  }
  for (double v : {-1.5, 1.7e308}) {
    G plan;
    plan.BodyPudorys[0].X = v;
    TVudidSterkPolstar cushion;
    cushion.Body[0].Y = v;
    EXPECT_TRUE(ReadsBack(ObjectBytes(plan))) << v;
    EXPECT_TRUE(ReadsBack(ObjectBytes(cushion))) << v;
  }
  for (double TVudidSterkPolstar::*field : {&TVudidSterkPolstar::d_sp, &TVudidSterkPolstar::h_sp}) {
    // An entry left empty stores the unset double; a NaN of any other bits is no entry's.
    for (double v : {UnsetDouble(), 0.1, 1000.0}) {
      TVudidSterkPolstar c;
      c.*field = v;
      EXPECT_TRUE(ReadsBack(ObjectBytes(c))) << v;
    }
    for (double v : {nan, inf, -inf, 0.0, 0.09, 2000.0}) {
      TVudidSterkPolstar c;
      c.*field = v;
      EXPECT_FALSE(ReadsBack(ObjectBytes(c))) << v;
    }
  }
}

}  // namespace
