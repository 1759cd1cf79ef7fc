/*
 * Builds beam cross-sections, carries them through a stream, gives their outline for drawing and
 * turns their second moments to other axes. The two factories fill a new section in metres, and
 * Load range-checks what Store wrote. SectionOutline works back from the geometry code and, for a
 * rolled section, from the name, so Nazev is a lookup key there and not just a label.
 */
#include "Brenzo_Prurez.h"

#include "SteelSections.h"
#include "WRStream.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

const bool g_registered = [] {
  RegisterPersistentClasses({TBrenzoPrurez::StaticClass()});
  return true;
}();

using velt::editors::RolledISection;

// The material kinds of the outline's element.
constexpr std::int32_t kKindConcrete = 3;

}  // namespace

VELT_DEFINE_CLASS(TBrenzoPrurez, TVeltObject)

void TBrenzoPrurez::Load(TStream& Stream, std::int32_t Context) {
  (void)g_registered;
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Nazev = ReadString(Stream);
  // The code is not among the values checked below: a section with another code still loads, and
  // SectionOutline then gives nothing for it.
  KodGeometrie = ReadInteger(Stream);
  A = ReadDouble(Stream);
  Iy = ReadDouble(Stream);
  Iz = ReadDouble(Stream);
  Iyz = ReadDouble(Stream);
  Vyska = ReadDouble(Stream);
  Sirka = ReadDouble(Stream);
  // No entry edits a section (the beam dialog makes it whole): its values go by their quantities.
  velt::RequireInRange({{A, kPlochaRange, "Plocha průřezu A", 4},
                        {Iy, kMomentRange, "Moment setrvačnosti Iy", 6},
                        {Iz, kMomentRange, "Moment setrvačnosti Iz", 6},
                        {Iyz, kDeviacniMomentRange, "Deviační moment Iyz", 6},
                        {Vyska, kRozmerRange, "Výška průřezu h"},
                        {Sirka, kRozmerRange, "Šířka průřezu b"}});
}

// The field order is the format. Load reads the same sequence with no names in between, so the two
// have to change together.
void TBrenzoPrurez::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteString(Stream, Nazev);
  WriteInteger(Stream, KodGeometrie);
  WriteDouble(Stream, A);
  WriteDouble(Stream, Iy);
  WriteDouble(Stream, Iz);
  WriteDouble(Stream, Iyz);
  WriteDouble(Stream, Vyska);
  WriteDouble(Stream, Sirka);
}

std::unique_ptr<TBrenzoPrurez> RectangleSection(double B, double H) {
  (void)g_registered;
  auto s = std::make_unique<TBrenzoPrurez>();
  s->Nazev = "Obdélník";
  s->KodGeometrie = TBrenzoPrurez::kObdelnik;
  s->Sirka = B;
  s->Vyska = H;
  s->A = B * H;
  // For B = 0.3 and H = 0.5, Iy = 0.3 · 0.125 / 12 = 0.003125 and Iz = 0.5 · 0.027 / 12 =
  // 0.001125. Iyz keeps its default 0, as the axes are axes of symmetry.
  s->Iy = B * H * H * H / 12;
  s->Iz = H * B * B * B / 12;
  return s;
}

std::unique_ptr<TBrenzoPrurez> SteelSection(std::int32_t Series, std::int32_t Number) {
  (void)g_registered;
  const std::vector<RolledISection>& table = velt::editors::RolledISections(Series);
  // Numbers count from 1 and the table from 0. The test comes before the subtraction, so 0 never
  // wraps to a huge index.
  if (Number < 1 || Number > static_cast<std::int32_t>(table.size())) return nullptr;
  const RolledISection& p = table[static_cast<std::size_t>(Number - 1)];
  auto s = std::make_unique<TBrenzoPrurez>();
  s->Nazev = p.Name;
  s->KodGeometrie = TBrenzoPrurez::kIProfil;
  // The factors turn mm, cm² and cm⁴ into metre units: a height of 300 becomes 0.3, an area of
  // 53.8 becomes 0.00538.
  s->Vyska = p.H / 1000;
  s->Sirka = p.B / 1000;
  s->A = p.A * 1e-4;
  s->Iy = p.Iy * 1e-8;
  s->Iz = p.Iz * 1e-8;
  return s;
}

velt::com::ComPtr<velt::editors::SectionGeometry> SectionOutline(const TBrenzoPrurez& Section) {
  using velt::editors::SectionGeometry;
  const double h = Section.Vyska / 2, b = Section.Sirka / 2;
  if (Section.KodGeometrie == TBrenzoPrurez::kObdelnik) {
    velt::com::ComPtr<SectionGeometry> g(new SectionGeometry);
    g->AddRectangle(kKindConcrete, -b, -h, b, h);
    return g;
  }
  const RolledISection* p =
      Section.KodGeometrie == TBrenzoPrurez::kIProfil ? velt::editors::FindRolledISection(Section.Nazev) : nullptr;
  if (!p) return nullptr;
  return velt::editors::RolledISectionOutline(*p);
}

void RotateSecondMoments(double& I1, double& I2, double& I12, double Alpha, double Iyz, double Iz, double Iy) {
  const double a = Alpha * std::numbers::pi / 180;
  const double s = std::sin(a), c = std::cos(a);
  // At Alpha = 90 this gives I1 = Iz, I2 = Iy and I12 = -Iyz, and I1 + I2 equals Iy + Iz at every
  // angle. The inputs are copies, so a caller may pass the same variables as outputs. Mind the
  // parameter order Iyz, Iz, Iy.
  I1 = Iy * c * c + Iz * s * s + 2 * Iyz * s * c;
  I2 = Iy * s * s + Iz * c * c - 2 * Iyz * s * c;
  I12 = s * c * (Iz - Iy) + Iyz * (c * c - s * s);
}
