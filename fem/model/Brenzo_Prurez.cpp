#include "Brenzo_Prurez.h"

#include "WRStream.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

const bool g_registered = [] {
  RegisterPersistentClasses({TBrenzoPrurez::StaticClass()});
  return true;
}();

struct TIProfil {
  const char* Nazev;
  double H, B;        // [mm]
  double A;           // [cm²]
  double Iy, Iz;      // [cm⁴]
  double Tw, Tf, R;   // [mm] web and flange thickness, root radius
};

// The IPE series as the steel tables give it.
constexpr std::array<TIProfil, 11> kIPE{{
    {"IPE 80", 80, 46, 7.64, 80.1, 8.49, 3.8, 5.2, 5},
    {"IPE 100", 100, 55, 10.3, 171.0, 15.9, 4.1, 5.7, 7},
    {"IPE 120", 120, 64, 13.2, 318.0, 27.7, 4.4, 6.3, 7},
    {"IPE 140", 140, 73, 16.4, 541.0, 44.9, 4.7, 6.9, 7},
    {"IPE 160", 160, 82, 20.1, 869.0, 68.3, 5.0, 7.4, 9},
    {"IPE 180", 180, 91, 23.9, 1317.0, 101.0, 5.3, 8.0, 9},
    {"IPE 200", 200, 100, 28.5, 1943.0, 142.0, 5.6, 8.5, 12},
    {"IPE 220", 220, 110, 33.4, 2772.0, 205.0, 5.9, 9.2, 12},
    {"IPE 240", 240, 120, 39.1, 3892.0, 284.0, 6.2, 9.8, 15},
    {"IPE 270", 270, 135, 45.9, 5790.0, 420.0, 6.6, 10.2, 15},
    {"IPE 300", 300, 150, 53.8, 8356.0, 604.0, 7.1, 10.7, 15},
}};

const TIProfil* FindIProfil(const std::string& Nazev) {
  for (const TIProfil& p : kIPE)
    if (Nazev == p.Nazev) return &p;
  return nullptr;
}

// The material kinds of the outline's element.
constexpr std::int32_t kKindSteel = 1, kKindConcrete = 3;

}  // namespace

VELT_DEFINE_CLASS(TBrenzoPrurez, TVeltObject)

void TBrenzoPrurez::Load(TStream& Stream, std::int32_t Context) {
  (void)g_registered;
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Nazev = ReadString(Stream);
  KodGeometrie = ReadInteger(Stream);
  A = ReadDouble(Stream);
  Iy = ReadDouble(Stream);
  Iz = ReadDouble(Stream);
  Iyz = ReadDouble(Stream);
  Vyska = ReadDouble(Stream);
  Sirka = ReadDouble(Stream);
}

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
  s->Iy = B * H * H * H / 12;
  s->Iz = H * B * B * B / 12;
  return s;
}

std::unique_ptr<TBrenzoPrurez> SteelSection(std::int32_t Series, std::int32_t Number) {
  (void)g_registered;
  if (Series != 100 || Number < 1 || Number > static_cast<std::int32_t>(kIPE.size())) return nullptr;
  const TIProfil& p = kIPE[Number - 1];
  auto s = std::make_unique<TBrenzoPrurez>();
  s->Nazev = p.Nazev;
  s->KodGeometrie = TBrenzoPrurez::kIProfil;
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
  const TIProfil* p = Section.KodGeometrie == TBrenzoPrurez::kIProfil ? FindIProfil(Section.Nazev) : nullptr;
  if (!p) return nullptr;
  const double w = p->Tw / 2000, f = p->Tf / 1000, r = p->R / 1000;
  velt::com::ComPtr<SectionGeometry> g(new SectionGeometry);
  const std::int32_t e = g->AddElement(kKindSteel);
  // Counter-clockwise from the lower left corner; each fillet turns from a flange into the web
  // (or back) clockwise about its centre.
  g->AddPoint(e, -b, -h);
  g->AddPoint(e, b, -h);
  g->AddPoint(e, b, -h + f);
  g->AddPoint(e, w + r, -h + f);
  g->AddArc(e, w, -h + f + r, w + r, -h + f + r, -r);
  g->AddPoint(e, w, h - f - r);
  g->AddArc(e, w + r, h - f, w + r, h - f - r, -r);
  g->AddPoint(e, b, h - f);
  g->AddPoint(e, b, h);
  g->AddPoint(e, -b, h);
  g->AddPoint(e, -b, h - f);
  g->AddPoint(e, -w - r, h - f);
  g->AddArc(e, -w, h - f - r, -w - r, h - f - r, -r);
  g->AddPoint(e, -w, -h + f + r);
  g->AddArc(e, -w - r, -h + f, -w - r, -h + f + r, -r);
  g->AddPoint(e, -b, -h + f);
  return g;
}

void RotateSecondMoments(double& I1, double& I2, double& I12, double Alpha, double Iyz, double Iz, double Iy) {
  const double a = Alpha * std::numbers::pi / 180;
  const double s = std::sin(a), c = std::cos(a);
  I1 = Iy * c * c + Iz * s * s + 2 * Iyz * s * c;
  I2 = Iy * s * s + Iz * c * c - 2 * Iyz * s * c;
  I12 = s * c * (Iz - Iy) + Iyz * (c * c - s * s);
}
