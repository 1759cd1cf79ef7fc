// The computed-forces layer drawn into a world that keeps its lines: arrow lengths scaled between
// the smallest and greatest magnitude, coefficients, components, the empty layer, and its settings
// (their bytes and the page that edits them).
#include "TLZ_SpocteneSily.h"

#include "../../framework/ByteFixture.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GraphicsTestUtil.h"
#include "KVTypes.h"
#include "TL_SpoctenaSila.h"

#include <gtest/gtest.h>

#include <QRadioButton>

#include <cmath>

using namespace velt;

namespace {

class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct Seg {
    TXYPt A, B;
    TColor Colour;
  };
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B), GetPenColor()});
    TWorld::Line(Flags, A, B, Hit);
  }
  std::vector<Seg> lines;
};

// 10 pixels a paper millimetre and one world unit a pixel: 1 mm is 10 world units.
struct Canvas : test::ImageWorldOf<RecordingWorld> {
  Canvas() : ImageWorldOf(600, 600) {
    PixelMapping();
    world->FixedSizes = true;
  }
};

double Dist(TXYPt A, TXYPt B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

TTLSpoctenaSila* Force(double Fx, double Fz, TXYPt At) {
  auto* s = new TTLSpoctenaSila;
  s->Typ = TTLSpoctenaSila::kTlak;
  s->Fx = Fx, s->Fz = Fz, s->Bod = At;
  return s;
}

struct LayerFixture {
  TGDESchema schema;
  TLayer_SpocteneSily* layer =
      static_cast<TLayer_SpocteneSily*>(schema.Layers().AddLayer(TLayer_SpocteneSily::StaticClass()));
  TTLSpoctenaSilaList forces;
  TFloatList coefficients;

  LayerFixture() {
    coefficients.SetBaseIndex(1);
    forces.RefBod = TXYPt{5, 3};
  }
  // Forces along x = 0, 20 m apart, each with its coefficient.
  void Add(double Fx, double Fz, double K = 1.0) {
    forces.Add(Force(Fx, Fz, TXYPt{0, 20.0 * forces.GetCount()}));
    coefficients.Add(&K);
  }
  TXYPt Anchor(std::int32_t I) const {
    const TXYPt p = forces.GetSila(I + 1)->Bod;
    return TXYPt{p.X + 5, p.Y + 3};
  }
  // The longest line that ends at force I's point: its arrow's shaft, in mm of paper (0: none).
  double DrawnLengthMM(std::int32_t I, TXYPt* Tail = nullptr) {
    Canvas c;
    layer->ItemDraw(c.world.get(), I, TXYRect{});
    const TXYPt anchor = Anchor(I);
    double longest = 0;
    for (const auto& s : c.world->lines)
      for (auto [end, other] : {std::pair{s.A, s.B}, std::pair{s.B, s.A}})
        if (Dist(end, anchor) < 1e-6 && Dist(other, anchor) > longest) {
          longest = Dist(other, anchor);
          if (Tail) *Tail = other;
        }
    return longest / 10.0;
  }
};

}  // namespace

TEST(LayerSpocteneSily, ArrowsScaleBetweenFiveAndTenMillimetres) {
  struct Case {
    std::vector<double> magnitudes;
    std::vector<double> lengths;
  };
  const Case cases[] = {
      {{25, 25, 25}, {10, 10, 10}},      // equal magnitudes: all full length
      {{10, 30}, {5, 10}},               // smallest 5 mm, greatest 10 mm
      {{10, 20, 30}, {5, 7.5, 10}},      // linear in between
      {{40}, {10}},                      // a single force
  };
  for (const Case& c : cases) {
    LayerFixture f;
    // Each as two components, so that the magnitude counts, not the x component.
    for (double m : c.magnitudes) f.Add(0.6 * m, -0.8 * m);
    f.layer->SetForces(&f.forces, &f.coefficients);
    for (std::size_t i = 0; i < c.lengths.size(); ++i)
      EXPECT_NEAR(f.DrawnLengthMM(static_cast<std::int32_t>(i)), c.lengths[i], 1e-6)
          << "force " << i << " of " << c.magnitudes.size();
  }
}

TEST(LayerSpocteneSily, CoefficientZeroDrawsNothingButCountsAsTheSmallest) {
  LayerFixture f;
  f.Add(10, 0, 0.0);  // scaled to 0
  f.Add(20, 0);
  f.Add(15, 0, 2.0);  // scaled to 30
  f.layer->SetForces(&f.forces, &f.coefficients);
  Canvas c;
  f.layer->ItemDraw(c.world.get(), 0, TXYRect{});
  EXPECT_TRUE(c.world->lines.empty()) << "neither arrow nor point mark";
  // Magnitudes 0, 20, 30: 20 lies two thirds of the way up.
  EXPECT_NEAR(f.DrawnLengthMM(1), 5 + 5 * 20.0 / 30.0, 1e-6);
  EXPECT_NEAR(f.DrawnLengthMM(2), 10, 1e-6);
}

TEST(LayerSpocteneSily, ComponentsOfAForceAgainstZ) {
  LayerFixture f;
  f.Add(0, -10);
  f.layer->SetForces(&f.forces, &f.coefficients);
  f.layer->Settings->KreslitSlozkySil = {true, false};
  f.layer->Settings->KreslitZnackyBodu = {false, false};
  Canvas c;
  f.layer->ItemDraw(c.world.get(), 0, TXYRect{});
  // The x arrow has zero length and draws nothing; the z arrow of length -10 mm lies on the far
  // side of the point, along z.
  TXYPt tail;
  EXPECT_NEAR(f.DrawnLengthMM(0, &tail), 10, 1e-6);
  const TXYPt anchor = f.Anchor(0);
  EXPECT_NEAR(tail.X, anchor.X, 1e-6);
  EXPECT_GT(std::fabs(tail.Y - anchor.Y), 99.0);
}

TEST(LayerSpocteneSily, SetForcesKeepsCopiesAndNilEmptiesTheLayer) {
  LayerFixture f;
  f.Add(10, 0);
  f.Add(30, 0);
  f.layer->SetForces(&f.forces, &f.coefficients);
  EXPECT_EQ(f.layer->GetItemCount(), 2);
  // The frames mark the layer's copy; the stage's forces stay unmarked.
  f.layer->Forces->GetSila(1)->Flags |= TTLSpoctenaSila::kSelect;
  EXPECT_EQ(f.forces.GetSila(1)->Flags, 0);
  f.forces.GetSila(2)->Fx = 1000;  // a later change of the stage is not drawn
  EXPECT_NEAR(f.layer->ArrowLengthMM(1), 10, 1e-9);
  f.layer->SetForces(nullptr, nullptr);
  EXPECT_EQ(f.layer->GetItemCount(), 0);
  EXPECT_EQ(f.layer->Coefficients, nullptr);

  // Coefficients from doubles take the list's base index.
  TDoubleList doubles;
  doubles.SetBaseIndex(1);
  doubles.Add(0.0);
  doubles.Add(1.0);
  f.layer->SetForcesDoubles(&f.forces, &doubles);
  EXPECT_EQ(f.layer->Coefficient(1), 0.0);
  EXPECT_EQ(f.layer->Coefficient(2), 1.0);
  f.layer->SetForcesDoubles(&f.forces, nullptr);
  EXPECT_EQ(f.layer->Coefficients, nullptr);
}

TEST(NastaveniSpocteneSily, SchemesAndBytes) {
  TNastaveniSpocteneSily s;
  EXPECT_EQ(s.BarvaSily, 0xFFFF00);
  EXPECT_EQ(s.KreslitZnackyBodu, (TDrawFlags{true, false}));
  s.Reset(2);
  EXPECT_EQ(s.BarvaSily, 0x800000);
  EXPECT_EQ(s.BarvaKlinu, 0x800080);
  EXPECT_THROW(s.Reset(3), std::exception);

  TMemoryStream m;
  s.SaveSettings(m);
  Bytes expected;
  expected.i32(0);
  for (TDrawFlags d : {TDrawFlags{true, true}, TDrawFlags{}, TDrawFlags{true, true}, TDrawFlags{true, false},
                       TDrawFlags{}, TDrawFlags{}})
    expected.i32(0).u8(d.Always).u8(d.WhenActive);
  for (TColor c : {0x800000, 0x800000, 0x008000, 0x800000, 0x0000FF, 0x800080, 0x000000}) expected.i32(c);
  EXPECT_EQ(Contents(m), expected.data);

  TNastaveniSpocteneSily back;
  m.SetPosition(0);
  back.LoadSettings(m);
  EXPECT_EQ(back.BarvaOsy, 0x000000);
  EXPECT_EQ(back.BarvaKlinu, 0x800080);
  // A newer version than the program knows is refused.
  Fill(m, Bytes().i32(1));
  EXPECT_THROW(back.LoadSettings(m), std::exception);
}

TEST(NastaveniSpocteneSily, ChoosingComponentsClearsAlwaysOfTheForces) {
  LayerFixture f;
  TSubForm_NastaveniSpocteneSily page;
  page.Layer = f.layer;
  page.LoadControls();
  EXPECT_TRUE(page.RB_KreslitSpocteneSily->isChecked());
  page.RB_KreslitSlozkySil->click();
  EXPECT_FALSE(f.layer->Settings->KreslitSpocteneSily.Always);
  EXPECT_TRUE(f.layer->Settings->KreslitSpocteneSily.WhenActive);
  EXPECT_TRUE(f.layer->Settings->KreslitSlozkySil.Always);
  // So the layer draws only while it is active.
  f.Add(10, 0);
  f.layer->SetForces(&f.forces, &f.coefficients);
  EXPECT_EQ(f.DrawnLengthMM(0), 0);
  f.layer->SetActive(true);
  EXPECT_NEAR(f.DrawnLengthMM(0), 10, 1e-6);
}
