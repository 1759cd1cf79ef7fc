#include "DimensionSections.h"

#include "ComFactory.h"
#include "ComObject.h"
#include "ModuleStatic.h"
#include "SectionValues.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace velt::editors {

namespace {

// Element kinds passed to SectionGeometry, which gives them back unchanged through ElementKind.
constexpr std::int32_t kKindSteel = 1;
constexpr std::int32_t kKindConcrete = 3;

// The finite test is needed for infinity, which would pass X > 0.
bool ValidSide(double X) { return std::isfinite(X) && X > 0; }

// With h = 0.4 and tf = 0.015 the flanges take 0.03 and a web 0.37 high remains. 2 tf = h is
// refused, as no web would be left, while tw = b is accepted and makes a full rectangle.
bool ValidWelded(double H, double B, double Tw, double Tf) {
  return ValidSide(H) && ValidSide(B) && ValidSide(Tw) && ValidSide(Tf) && Tw <= B && 2 * Tf < H;
}

// A section given by N dimensions (metres), stored as them in their order. The derived class
// names its class id, checks a stored set, and gives the height, whose half is the height of the
// centroid and of the reference point (every outline stands about the section's centre).
template <class T, std::size_t N>
class DimensionSection : public com::ComObject<T, IPrurez_Base, com::IPersistStream> {
 public:
  using Dimensions = std::array<double, N>;
  explicit DimensionSection(const Dimensions& D) : d_(D) {}

  // The second argument of LengthAnswer is the power of the length: 1 for heights and widths, 2
  // for areas, 4 for second moments and torsion constants. The value passed is in metres to that
  // power.
  com::HRESULT GetCentroidHeight(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, Self().Height() / 2, Value);
  }
  // Tied to GetGeometry of the derived classes, whose outlines run from −h/2 to h/2: whoever moves
  // an outline's origin must change this answer too.
  com::HRESULT GetReferenceHeight(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, Self().Height() / 2, Value);
  }
  com::HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = T::ClassId();
    return com::S_OK;
  }
  com::HRESULT IsDirty() override { return com::S_FALSE; }
  // Reads into a local array and replaces d_ only when both the read and the check succeed, so a
  // failed load leaves the section as it was.
  com::HRESULT Load(com::IStream* stream) override {
    Dimensions d{};
    if (com::FAILED(ReadExact(stream, d.data(), sizeof d)) || !T::Valid(d)) return com::STG_E_READFAULT;
    d_ = d;
    return com::S_OK;
  }
  // Writes the raw doubles in array order with no version or count, so a change in the number or
  // order of the dimensions changes the stored form that Load expects.
  com::HRESULT Save(com::IStream* stream, bool) override { return WriteExact(stream, d_.data(), sizeof d_); }
  com::HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return com::E_POINTER;
    *size = sizeof d_;
    return com::S_OK;
  }

 protected:
  com::HRESULT Name(const std::string& Text, std::string* Nazev) const {
    if (!Nazev) return com::E_POINTER;
    *Nazev = Text;
    return com::S_OK;
  }
  // QueryInterface takes the reference that the caller must release; G gives up only its own.
  com::HRESULT Outline(const com::ComPtr<SectionGeometry>& G, IGeometriePrurezu** Geometry) const {
    if (!Geometry) return com::E_POINTER;
    return G->QueryInterface(IGeometriePrurezu::iid(), reinterpret_cast<void**>(Geometry));
  }
  Dimensions d_;

 private:
  const T& Self() const { return static_cast<const T&>(*this); }
};

// The solid rectangle b × h.
class ConcreteSection final : public DimensionSection<ConcreteSection, 2> {
 public:
  // Starting dimensions that already satisfy Valid; Load replaces them.
  ConcreteSection() : DimensionSection({0.3, 0.5}) {}
  ConcreteSection(double B, double H) : DimensionSection({B, H}) {}
  static const com::CLSID& ClassId() { return ConcreteSectionClassId(); }
  static bool Valid(const Dimensions& D) { return ValidSide(D[0]) && ValidSide(D[1]); }
  double Height() const { return d_[1]; }

  com::HRESULT GetNazev(std::string* Nazev) override { return Name(ConcreteSectionName(b(), h()), Nazev); }
  com::HRESULT GetArea(std::int32_t UnitCode, double* Value) override { return LengthAnswer(UnitCode, 2, b() * h(), Value); }
  com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) override { return LengthAnswer(UnitCode, 1, b(), Value); }
  com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) override { return LengthAnswer(UnitCode, 1, h(), Value); }
  // b h³ / 12 about the horizontal axis through the centre: 0.3 x 0.5 gives 0.3 · 0.125 / 12 =
  // 0.003125 m⁴.
  com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 4, b() * h() * h() * h() / 12, Value);
  }
  // Saint-Venant's constant of a solid rectangle with the long side a and the short side c:
  // a c³ (1/3 − 0.21 (c/a) (1 − (c/a)⁴ / 12)).
  com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) override {
    // Sorting the sides keeps r at or below 1 for upright and flat rectangles alike. For 0.3 x
    // 0.5, r = 0.6, the bracket is about 0.2087 and a c³ = 0.0135, giving about 0.00282 m⁴.
    const double a = std::max(b(), h()), c = std::min(b(), h()), r = c / a;
    return LengthAnswer(UnitCode, 4, a * c * c * c * (1.0 / 3 - 0.21 * r * (1 - r * r * r * r / 12)), Value);
  }
  com::HRESULT GetGeometry(IGeometriePrurezu** Geometry) override {
    com::ComPtr<SectionGeometry> g(new SectionGeometry);
    g->AddRectangle(kKindConcrete, -b() / 2, -h() / 2, b() / 2, h() / 2);
    return Outline(g, Geometry);
  }

 private:
  double b() const { return d_[0]; }
  double h() const { return d_[1]; }
};

// Three plates welded into a doubly symmetric I (h, b, tw, tf); the values of the plates without
// the welds.
class WeldedSection final : public DimensionSection<WeldedSection, 4> {
 public:
  WeldedSection() : DimensionSection({0.4, 0.2, 0.01, 0.015}) {}
  WeldedSection(double H, double B, double Tw, double Tf) : DimensionSection({H, B, Tw, Tf}) {}
  static const com::CLSID& ClassId() { return WeldedSectionClassId(); }
  static bool Valid(const Dimensions& D) { return ValidWelded(D[0], D[1], D[2], D[3]); }
  double Height() const { return d_[0]; }

  com::HRESULT GetNazev(std::string* Nazev) override { return Name(WeldedSectionName(h(), b()), Nazev); }
  // Two flanges and the web between them, so the corners are not counted twice: 0.4, 0.2, 0.01,
  // 0.015 gives 0.006 + 0.0037 = 0.0097 m².
  com::HRESULT GetArea(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 2, 2 * b() * tf() + (h() - 2 * tf()) * tw(), Value);
  }
  com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) override { return LengthAnswer(UnitCode, 1, b(), Value); }
  com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) override { return LengthAnswer(UnitCode, 1, h(), Value); }
  // (b h³ − (b − tw)(h − 2 tf)³) / 12 about the strong axis.
  com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) override {
    // The enclosing rectangle less the gaps beside the web, w being the clear height between the
    // flanges. The default section gives (0.0128 − 0.19 · 0.37³) / 12, about 0.000265 m⁴.
    const double w = h() - 2 * tf();
    return LengthAnswer(UnitCode, 4, (b() * h() * h() * h() - (b() - tw()) * w * w * w) / 12, Value);
  }
  // (2 b tf³ + (h − 2 tf) tw³) / 3, the constant of the three thin plates.
  com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) override {
    const double f = tf(), t = tw();
    return LengthAnswer(UnitCode, 4, (2 * b() * f * f * f + (h() - 2 * f) * t * t * t) / 3, Value);
  }
  com::HRESULT GetGeometry(IGeometriePrurezu** Geometry) override {
    const double x = b() / 2, y = h() / 2, w = tw() / 2, f = tf();
    com::ComPtr<SectionGeometry> g(new SectionGeometry);
    const std::int32_t e = g->AddElement(kKindSteel);
    // The twelve corners counter-clockwise from the lower left; the edge back to the first is
    // implied, so that corner is not repeated. Because 2 tf < h, the inner corners of the lower
    // flange stay below those of the upper one.
    const double pts[12][2] = {{-x, -y}, {x, -y}, {x, -y + f},  {w, -y + f},  {w, y - f},   {x, y - f},
                               {x, y},   {-x, y}, {-x, y - f}, {-w, y - f}, {-w, -y + f}, {-x, -y + f}};
    for (const auto& p : pts) g->AddPoint(e, p[0], p[1]);
    return Outline(g, Geometry);
  }

 private:
  double h() const { return d_[0]; }
  double b() const { return d_[1]; }
  double tw() const { return d_[2]; }
  double tf() const { return d_[3]; }
};

const com::IID& SectionInterfaceId() { return IPrurez_Base::iid(); }

}  // namespace

// Stored sections are recognised by this id, so changing it would cut them off from their class.
const com::CLSID& ConcreteSectionClassId() {
  static const com::CLSID id = com::MakeGuid("{2B9E4F60-7C1A-4D35-8E02-91A6C3D4B715}");
  return id;
}

const com::CLSID& WeldedSectionClassId() {
  static const com::CLSID id = com::MakeGuid("{2B9E4F61-7C1A-4D35-8E02-91A6C3D4B715}");
  return id;
}

// %g drops trailing zeros and keeps six significant digits, so 0.3 and 0.50 give "Obdélník 0.3 x
// 0.5".
std::string ConcreteSectionName(double B, double H) {
  char text[96];
  std::snprintf(text, sizeof text, "Obdélník %g x %g", B, H);
  return text;
}

// The height comes first here, whereas the rectangle's name starts with the width.
std::string WeldedSectionName(double H, double B) {
  char text[96];
  std::snprintf(text, sizeof text, "Svařovaný I %g x %g", H, B);
  return text;
}

void RegisterConcreteSectionClass() {
  ModuleStatic<com::StoredClassRegistration<ConcreteSection, &ConcreteSectionClassId, &SectionInterfaceId>>();
}

// Registration comes before the check, so even a call with refused dimensions leaves the class
// ready for reading.
com::ComPtr<IPrurez_Base> CreateConcreteSection(double B, double H) {
  RegisterConcreteSectionClass();
  if (!ValidSide(B) || !ValidSide(H)) return nullptr;
  return com::ComPtr<IPrurez_Base>(new ConcreteSection(B, H));
}

com::ComPtr<IPrurez_Base> CreateWeldedSection(double H, double B, double Tw, double Tf) {
  ModuleStatic<com::StoredClassRegistration<WeldedSection, &WeldedSectionClassId, &SectionInterfaceId>>();
  if (!ValidWelded(H, B, Tw, Tf)) return nullptr;
  return com::ComPtr<IPrurez_Base>(new WeldedSection(H, B, Tw, Tf));
}

}  // namespace velt::editors
