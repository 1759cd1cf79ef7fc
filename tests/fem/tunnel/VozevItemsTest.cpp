// The tunnel items on their own: byte layouts of the excavation, region loads, monitor, lining
// and their lists; the excavation's derived values; the monitor's lengths and labels; the lining's
// move and info texts; the interpolation in a triangle.

#include "Vozev_Base.h"
#include "Vozev_Excavation.h"
#include "DamagedField.h"
#include "Vozev_Monitory.h"
#include "Vozev_Osteni.h"

#include "../model/ModelTestSupport.h"

#include "FConst.h"
#include "QL_Units.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

namespace {

using modeltest::Bytes;

Bytes Framework(const TVeltObject& Object) {
  TMemoryStream s;
  WriteObject(s, &Object, 0);
  Bytes b;
  b.Raw(s.Memory(), static_cast<std::size_t>(s.GetSize()));
  return b;
}

template <class T>
std::unique_ptr<T> RoundTrip(const Bytes& Fixture) {
  std::vector<std::uint8_t> written;
  std::unique_ptr<T> object = modeltest::ReadBack<T>(Fixture, &written);
  EXPECT_TRUE(object);
  EXPECT_EQ(written, Fixture.Data());
  return object;
}

TEST(VozevStreams, ExcavationReadsAndWritesItsLayout) {
  TLongintList regions;
  regions.Add(3);
  regions.Add(5);
  TLongintList edges;
  edges.Add(7);
  velt::THXPolygon outline{{0, 0}, {2, 0}, {2, -2}};
  Bytes b;
  b.Object("TVozev_Excavation").I32(0).Set1(0x00).Str("Kalota").I32(4).F64(40.0);
  b.Append(Framework(regions)).Append(Framework(edges)).Append(Framework(outline));
  auto e = RoundTrip<TVozev_Excavation>(b);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Flags, 0);
  EXPECT_EQ(e->Name, "Kalota");
  EXPECT_EQ(e->Number, 4);
  EXPECT_EQ(e->Fraction, 40.0);
  EXPECT_EQ(e->RegionList(), (std::vector<std::int32_t>{3, 5}));
  EXPECT_EQ(e->BoundaryEdges->GetValue(0), 7);
  EXPECT_EQ(e->Outline->GetCount(), 3);
  EXPECT_EQ(e->RegionText(false), "4,6");
}

TEST(VozevStreams, ExcavationWithNilListsReadsThemEmpty) {
  Bytes b;
  b.Object("TVozev_Excavation").I32(0).Set1(0).Str("").I32(-1).F64(100.0).Str("NIL").Str("NIL").Str("NIL");
  TMemoryStream in;
  modeltest::Fill(in, b);
  auto e = velt::ReadObjectAs<TVozev_Excavation>(in, 0);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Regions->GetCount(), 0);
  EXPECT_EQ(e->Outline->GetCount(), 0);
  EXPECT_EQ(e->RegionText(false), "oblasti exkavace nezadány");
}

TEST(VozevStreams, RegionLoadsAndListsReadAndWriteTheirLayout) {
  Bytes o;
  o.Object("TVozevOblast").I32(0).Set1(0x01).F64(100.0).F64(10.0).F64(0.0).F64(-3.5).F64(10.0);
  o.U8(1).U8(0).U8(1).U8(0).I32(0);
  auto region = RoundTrip<TVozevOblast>(o);
  ASSERT_TRUE(region);
  EXPECT_TRUE(region->Swelling);
  EXPECT_TRUE(region->Heating);
  EXPECT_EQ(region->SwellingChange, 10.0);
  EXPECT_EQ(region->TemperatureChange, -3.5);

  // The collection level (version, count, capacity, the items, base index), then the list's own
  // level: version, the int32 and the report flag.
  Bytes list;
  list.Object("TVozevOblastiList").I32(0).I32(1).I32(1).Append(o).I32(0).I32(0).I32(7).U8(0);
  auto read = RoundTrip<TVozevOblastiList>(list);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GetCount(), 1);
  EXPECT_EQ(read->Extra, 7);
  EXPECT_FALSE(read->Tisknout);
  read->Clear();
  EXPECT_EQ(read->Extra, 0);
  EXPECT_TRUE(read->Tisknout);
}

TEST(VozevStreams, MonitorReadsAndWritesItsLayoutAndRefusesAnOverlongValueCount) {
  Bytes m;
  m.Object("TVozev_Monitor").I32(0).Set1(0x08).I32(0).Str("V1").Pt(1, -2).Pt(0, 0).Pt(0.5, 0).Pt(0, 0);
  m.I32(2).I32(0).I32(1).F64(-4.25).I32(0).I32(7).F64(120.0);
  auto monitor = RoundTrip<TVozev_Monitor>(m);
  ASSERT_TRUE(monitor);
  EXPECT_TRUE(monitor->HasResults());
  ASSERT_EQ(monitor->Values.size(), 2u);
  EXPECT_EQ(monitor->Values[1].Id, 7);
  EXPECT_EQ(monitor->Values[1].Value, 120.0);
  EXPECT_EQ(monitor->StartPoint.Y, -2);

  Bytes bad;
  bad.Object("TVozev_Monitor").I32(0).Set1(0).I32(0).Str("").Pt(0, 0).Pt(0, 0).Pt(0, 0).Pt(0, 0).I32(1000000);
  TMemoryStream in;
  modeltest::Fill(in, bad);
  EXPECT_THROW(velt::ReadObjectAs<TVozev_Monitor>(in, 0), EReadError);
}

TEST(VozevStreams, LiningReadsAndWritesItsLayout) {
  TVozevOsteni source;
  source.FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{1, 2}));
  Bytes b;
  b.Object("TVozevOsteni").I32(0).Set1(0x00).Str("Osteni 1").Pt(3, -4);
  // The world rectangle is stored as X1, Y2, X2, Y1.
  b.F64(-1).F64(4).F64(6).F64(-2);
  b.Append(Framework(*source.FreePoints)).Append(Framework(*source.FreeLines));
  b.Append(Framework(*source.DensificationPoints)).Append(Framework(*source.DensificationLines));
  b.Append(Framework(*source.Beams));
  auto lining = RoundTrip<TVozevOsteni>(b);
  ASSERT_TRUE(lining);
  EXPECT_EQ(lining->Name, "Osteni 1");
  EXPECT_EQ(lining->Range.X1, -1);
  EXPECT_EQ(lining->Range.Y1, -2);
  EXPECT_EQ(lining->Range.X2, 6);
  EXPECT_EQ(lining->Range.Y2, 4);
  EXPECT_EQ(lining->FreePoints->GetCount(), 1);
}

TEST(VozevExcavation, CumulativeFractionAndCompleteness) {
  TVozev_Excavation a, b, c;
  a.Fraction = 40;
  b.Fraction = 60;
  b.Prev = &a;
  double remaining = -1;
  EXPECT_FALSE(a.IsComplete(remaining));
  EXPECT_DOUBLE_EQ(remaining, 60);
  // Exactly 100 counts as complete, also where the sum is off in the last bits.
  EXPECT_TRUE(b.IsComplete(remaining));
  EXPECT_EQ(remaining, 0);
  c.Fraction = 100.0 - 1e-9;
  EXPECT_TRUE(c.IsComplete());
  c.Fraction = 99.9;
  EXPECT_FALSE(c.IsComplete(remaining));
  EXPECT_NEAR(remaining, 0.1, 1e-12);
  b.Fraction = 80;
  EXPECT_DOUBLE_EQ(b.CumulativeFraction(), 120);
  EXPECT_TRUE(b.IsComplete());
}

// An excavation's share of the unloading as its entry takes it, 0 to 100 %: a stored one holding
// another is refused where it is read.
TEST(VozevStreams, AShareItsEntryWouldRefuseIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  velt::test::ExpectOnlyTakenValuesRead<TVozev_Excavation>(
      {{"deaktivace", &TVozev_Excavation::Fraction, {0, 37.5, 100}, {nan, inf, -inf, -0.01, 100.01, 150}}});
}

// A region's swelling and temperature changes as the region dialog takes them (a pressure's bound
// of 10^6 kPa, a fire's 1000 °C, either way, 0 for none); the reserves pass through raw.
TEST(VozevStreams, ARegionsChangeItsDialogWouldRefuseIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  velt::test::ExpectOnlyTakenValuesRead<TVozevOblast>(
      {{"bobtnání", &TVozevOblast::SwellingChange, {-1e6, 0, 50, 1e6}, {nan, inf, -inf, 1.0001e6, -1e300}},
       {"teplota", &TVozevOblast::TemperatureChange, {-1000, 0, 10, 1000}, {nan, inf, -1000.01, 1e300}},
       {"rezerva", &TVozevOblast::Rezerva1, {-1e300, 0, 100}, {}}});
}

// A monitor is a point or a line: another kind, patched into a valid monitor's stream, is refused
// where it is read with the message of a damaged file, instead of failing in the drawing.
TEST(VozevStreams, AMonitorOfNoKnownKindIsAReadError) {
  using namespace velt::test;
  TVozev_Monitor m;
  const std::size_t at = FieldOffset(m, m.Typ, TVozev_Monitor::kLine);
  const std::string bytes = ObjectBytes(m);
  for (std::int32_t kind : {TVozev_Monitor::kPoint, TVozev_Monitor::kLine})
    EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, kind))) << kind;
  for (std::int32_t kind : {2, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)}) {
    const std::string damaged = WithInt32At(bytes, at, kind);
    TMemoryStream s;
    s.WriteBuffer(damaged.data(), static_cast<std::int64_t>(damaged.size()));
    s.SetPosition(0);
    try {
      ReadObject(s, 0);
      ADD_FAILURE() << kind << " was read";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.what(), "Chyba čtení: typ monitoru = " + std::to_string(kind) + " leží mimo rozsah <0, 1>.") << kind;
    }
  }
}

TEST(VozevMonitor, DeformedLengthAndLabels) {
  modeltest::InstallCzechTexts({{&VozevMonitoryTextBase, &VozevMonitoryCzechTexts()}});
  TVozev_Monitor first, second;
  first.Typ = second.Typ = TVozev_Monitor::kLine;
  first.StartPoint = second.StartPoint = {0, 0};
  first.EndPoint = second.EndPoint = {3, 4};  // 5 m
  EXPECT_EQ(first.DeformedLength(), 0);      // no results yet
  EXPECT_EQ(first.LineLabel(), "\\Sd\\N1=N,\\Sd\\N2=N");
  first.SetHasResults(true);
  second.SetHasResults(true);
  second.Prev = &first;
  // The ends move apart along the line: start by (-3, -4) mm, end by (3, 4) mm: 10 mm longer.
  second.StartShift = {-3, -4};
  second.EndShift = {3, 4};
  EXPECT_NEAR(first.DeformedLength(), 5000.0, 1e-9);
  EXPECT_NEAR(second.DeformedLength(), 5010.0, 1e-9);
  EXPECT_EQ(second.ChangeSinceFirst(), "10.0");
  EXPECT_EQ(second.ChangeSincePrevious(), "10.0");
  EXPECT_EQ(second.LineLabel(), "\\Sd\\N1=10.0mm,\\Sd\\N2=10.0mm");
  // The first copy compares with itself.
  EXPECT_EQ(first.LineLabel(), "\\Sd\\N1=0.0mm,\\Sd\\N2=0.0mm");
  // The unit is the displacements' of the unit settings.
  {
    const double tolerance = CompareTolerance;
    velt::QLUnitsInit();
    ASSERT_EQ(velt::QLUnit(5)->SetUnit(1), velt::com::S_OK);
    EXPECT_EQ(second.LineLabel(), "\\Sd\\N1=10.0cm,\\Sd\\N2=10.0cm");
    velt::QLUnitsExit();
    CompareTolerance = tolerance;
  }
  first.SetHasResults(false);
  EXPECT_EQ(second.ChangeSinceFirst(), "N");
  modeltest::RemoveCzechTexts();
}

TEST(VozevMonitor, ListKindsAndNumbers) {
  TVozev_MonitorList list;
  for (std::int32_t kind : {0, 1, 0, 1, 1}) {
    auto* m = new TVozev_Monitor();
    m->Typ = kind;
    m->Values.push_back({1, 2.0});
    m->SetHasResults(true);
    list.Add(m);
  }
  EXPECT_EQ(list.CountOfKind(1), 3);
  EXPECT_EQ(list.IndexesOfKind(1), (std::vector<std::int32_t>{1, 3, 4}));
  EXPECT_TRUE(list.IndexesOfKind(2).empty());
  EXPECT_THROW(list.IndexesOfKind(3), EVeltException);
  EXPECT_EQ(list.NumberInKind(1, 3), 2);
  EXPECT_EQ(list.NumberInKind(0, 2), 2);
  EXPECT_EQ(list.CountWithResults(0), 2);
  list.ClearMonitorResults();
  EXPECT_EQ(list.CountWithResults(0), 0);
  EXPECT_TRUE(list.GetItem(0)->Values.empty());
}

TEST(VozevMonitor, ValueTextTakesTheLastEntryOfTheQuantity) {
  TVozev_Monitor m;
  EXPECT_EQ(m.MonitorValueText(7), "");
  m.Values = {{7, 1.0}, {7, -12.5}};
  EXPECT_NE(m.MonitorValueText(7).find("12.5"), std::string::npos);
  EXPECT_EQ(m.MonitorValueText(7).front(), '-');
  EXPECT_EQ(m.MonitorValueText(7).find(' '), std::string::npos);
}

TEST(VozevLining, InfoTexts) {
  TVozevOsteni lining;
  EXPECT_EQ(lining.GetInfoText(1), "volných uzlů=0; volných linií =0");
  EXPECT_EQ(lining.GetInfoText(2), "zahuš. uzlů=0; zahuš. linií =0; nosníků=0");
  EXPECT_THROW(lining.GetInfoText(3), EVeltException);
}

// An arc stays an arc when the lining moves: its centre and third point follow its ends.
TEST(VozevLining, MovingKeepsArcsValid) {
  modeltest::TestDocument doc;
  TVozevOsteni lining;
  lining.ReferencePoint = {0, 0};
  lining.FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{-2, 0}));
  lining.FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{2, 0}));
  auto* arc = new TBrenzo_VolnaLinie(&doc);
  arc->GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
  arc->Bod1Volny = arc->Bod2Volny = true;
  arc->Index1 = 0;
  arc->Index2 = 1;
  arc->Stred = {0, 0};
  arc->Polomer = 2;
  arc->TretiBod = {0, 2};
  arc->UlozenyBod1 = {-2, 0};
  lining.FreeLines->Add(arc);
  lining.MoveToReferencePoint({5, -3});
  EXPECT_EQ(lining.ReferencePoint.X, 5);
  const auto* p0 = static_cast<TBrenzo_VolnyUzel*>(lining.FreePoints->GetItem(0));
  const auto* p1 = static_cast<TBrenzo_VolnyUzel*>(lining.FreePoints->GetItem(1));
  EXPECT_EQ(p0->Bod.X, 3);
  EXPECT_EQ(p0->Bod.Y, -3);
  EXPECT_EQ(arc->Stred.X, 5);
  EXPECT_EQ(arc->Stred.Y, -3);
  EXPECT_EQ(arc->TretiBod.X, 5);
  EXPECT_EQ(arc->TretiBod.Y, -1);
  EXPECT_EQ(arc->UlozenyBod1.X, 3);
  // Both ends and the third point are at the radius from the centre.
  for (const TXYPt& p : {p0->Bod, p1->Bod, arc->TretiBod})
    EXPECT_NEAR(std::hypot(p.X - arc->Stred.X, p.Y - arc->Stred.Y), arc->Polomer, 1e-12);
}

TEST(VozevInterpolation, VerticesCentroidAndBarycentricForm) {
  const std::array<double, 3> u{1.5, -2.0, 7.25};
  for (bool reversed : {false, true}) {
    std::array<TXYPt, 3> p{TXYPt{0, 0}, TXYPt{4, 1}, TXYPt{1, 3}};
    std::array<double, 3> v = u;
    if (reversed) {
      std::swap(p[1], p[2]);
      std::swap(v[1], v[2]);
    }
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(InterpolateInTriangle(v, p, p[i].X, p[i].Y), v[i]);
    const double cx = (p[0].X + p[1].X + p[2].X) / 3, cy = (p[0].Y + p[1].Y + p[2].Y) / 3;
    EXPECT_NEAR(InterpolateInTriangle(v, p, cx, cy), (u[0] + u[1] + u[2]) / 3, 1e-12);
  }
  // Against the barycentric coordinates from the areas of the sub-triangles.
  std::mt19937 random(75);
  std::uniform_real_distribution<double> coordinate(-10, 10);
  const auto area = [](const TXYPt& A, const TXYPt& B, const TXYPt& C) {
    return ((B.X - A.X) * (C.Y - A.Y) - (C.X - A.X) * (B.Y - A.Y)) / 2;
  };
  for (int n = 0; n < 200; ++n) {
    std::array<TXYPt, 3> p;
    for (TXYPt& q : p) q = {coordinate(random), coordinate(random)};
    const double total = area(p[0], p[1], p[2]);
    if (std::fabs(total) < 1e-3) continue;
    const TXYPt x{coordinate(random), coordinate(random)};
    const double l0 = area(x, p[1], p[2]) / total, l1 = area(p[0], x, p[2]) / total, l2 = area(p[0], p[1], x) / total;
    EXPECT_NEAR(InterpolateInTriangle(u, p, x.X, x.Y), l0 * u[0] + l1 * u[1] + l2 * u[2], 1e-9);
  }
  // A triangle of no area gives the mean.
  const std::array<TXYPt, 3> line{TXYPt{0, 0}, TXYPt{1, 1}, TXYPt{2, 2}};
  EXPECT_DOUBLE_EQ(InterpolateInTriangle(u, line, 5, 0), (u[0] + u[1] + u[2]) / 3);
}

TEST(VozevFile, TypeFollowsTheExtension) {
  EXPECT_EQ(VozevFileTypeOf("/data/tunel.qtu"), kVozevFileTunnel);
  EXPECT_EQ(VozevFileTypeOf("TUNEL.QTU"), kVozevFileTunnel);
  EXPECT_EQ(VozevFileTypeOf("model.qmk"), kVozevFileFE);
  EXPECT_EQ(VozevFileTypeOf("qtu"), kVozevFileFE);
}

// The focus, selection and deletion marks the tunnel frames set on an excavation, a lining and a
// monitor while the user looks (bits 0 to 2) are not stored; the monitor's evaluated bit is.
TEST(VozevStreams, TheMarksOfALookAreNotStored) {
  const auto written = [](auto Item, std::uint8_t Flags) {
    Item.Flags = Flags;
    TMemoryStream s;
    WriteObject(s, &Item, 0);
    return modeltest::StreamBytes(s);
  };
  for (const std::uint8_t marks : {0x01, 0x02, 0x04, 0x07}) {
    SCOPED_TRACE(int{marks});
    EXPECT_EQ(written(TVozev_Excavation(), marks), written(TVozev_Excavation(), 0));
    EXPECT_EQ(written(TVozevOsteni(), marks), written(TVozevOsteni(), 0));
    constexpr std::uint8_t evaluated = 1u << c_MonitorActive;
    EXPECT_EQ(written(TVozev_Monitor(), evaluated | marks), written(TVozev_Monitor(), evaluated));
    EXPECT_NE(written(TVozev_Monitor(), evaluated), written(TVozev_Monitor(), 0));
  }
}

}  // namespace
