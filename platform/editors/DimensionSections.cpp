#include "DimensionSections.h"

#include "ComFactory.h"
#include "ComObject.h"
#include "ModuleStatic.h"
#include "SectionValues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velt::editors {

namespace {

constexpr std::int32_t kKindConcrete = 3;

bool ValidSide(double X) { return std::isfinite(X) && X > 0; }

class ConcreteSection final : public com::ComObject<ConcreteSection, IPrurez_Base, com::IPersistStream> {
 public:
  ConcreteSection() = default;
  ConcreteSection(double B, double H) : b_(B), h_(H) {}

  com::HRESULT GetNazev(std::string* Nazev) override {
    if (!Nazev) return com::E_POINTER;
    *Nazev = ConcreteSectionName(b_, h_);
    return com::S_OK;
  }
  com::HRESULT GetArea(std::int32_t UnitCode, double* Value) override { return Answer(UnitCode, 2, b_ * h_, Value); }
  com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) override { return Answer(UnitCode, 1, b_, Value); }
  com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) override { return Answer(UnitCode, 1, h_, Value); }
  com::HRESULT GetCentroidHeight(std::int32_t UnitCode, double* Value) override {
    return Answer(UnitCode, 1, h_ / 2, Value);
  }
  // The outline stands about the rectangle's centre.
  com::HRESULT GetReferenceHeight(std::int32_t UnitCode, double* Value) override {
    return Answer(UnitCode, 1, h_ / 2, Value);
  }
  com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) override {
    return Answer(UnitCode, 4, b_ * h_ * h_ * h_ / 12, Value);
  }
  // Saint-Venant's constant of a solid rectangle with the long side a and the short side c:
  // a c³ (1/3 − 0.21 (c/a) (1 − (c/a)⁴ / 12)).
  com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) override {
    const double a = std::max(b_, h_), c = std::min(b_, h_), r = c / a;
    return Answer(UnitCode, 4, a * c * c * c * (1.0 / 3 - 0.21 * r * (1 - r * r * r * r / 12)), Value);
  }
  com::HRESULT GetGeometry(IGeometriePrurezu** Geometry) override {
    if (!Geometry) return com::E_POINTER;
    com::ComPtr<SectionGeometry> g(new SectionGeometry);
    g->AddRectangle(kKindConcrete, -b_ / 2, -h_ / 2, b_ / 2, h_ / 2);
    return g->QueryInterface(IGeometriePrurezu::iid(), reinterpret_cast<void**>(Geometry));
  }

  com::HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = ConcreteSectionClassId();
    return com::S_OK;
  }
  com::HRESULT IsDirty() override { return com::S_FALSE; }
  com::HRESULT Load(com::IStream* stream) override {
    double values[2] = {0, 0};
    if (com::FAILED(ReadExact(stream, values, sizeof values))) return com::STG_E_READFAULT;
    if (!ValidSide(values[0]) || !ValidSide(values[1])) return com::STG_E_READFAULT;
    b_ = values[0];
    h_ = values[1];
    return com::S_OK;
  }
  com::HRESULT Save(com::IStream* stream, bool) override {
    const double values[2] = {b_, h_};
    return WriteExact(stream, values, sizeof values);
  }
  com::HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return com::E_POINTER;
    *size = sizeof(double) * 2;
    return com::S_OK;
  }

 private:
  static com::HRESULT Answer(std::int32_t UnitCode, int Power, double Metric, double* Out) {
    return LengthAnswer(UnitCode, Power, Metric, Out);
  }
  double b_ = 0.3, h_ = 0.5;
};

bool ValidWelded(double H, double B, double Tw, double Tf) {
  return ValidSide(H) && ValidSide(B) && ValidSide(Tw) && ValidSide(Tf) && Tw <= B && 2 * Tf < H;
}

// Three plates welded into a doubly symmetric I: the outline about the section's centre, the
// values of the plates without the welds.
class WeldedSection final : public com::ComObject<WeldedSection, IPrurez_Base, com::IPersistStream> {
 public:
  WeldedSection() = default;
  WeldedSection(double H, double B, double Tw, double Tf) : h_(H), b_(B), tw_(Tw), tf_(Tf) {}

  com::HRESULT GetNazev(std::string* Nazev) override {
    if (!Nazev) return com::E_POINTER;
    *Nazev = WeldedSectionName(h_, b_);
    return com::S_OK;
  }
  com::HRESULT GetArea(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 2, 2 * b_ * tf_ + (h_ - 2 * tf_) * tw_, Value);
  }
  com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) override { return LengthAnswer(UnitCode, 1, b_, Value); }
  com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) override { return LengthAnswer(UnitCode, 1, h_, Value); }
  com::HRESULT GetCentroidHeight(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, h_ / 2, Value);
  }
  com::HRESULT GetReferenceHeight(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, h_ / 2, Value);
  }
  // (b h³ − (b − tw)(h − 2 tf)³) / 12 about the strong axis.
  com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) override {
    const double w = h_ - 2 * tf_;
    return LengthAnswer(UnitCode, 4, (b_ * h_ * h_ * h_ - (b_ - tw_) * w * w * w) / 12, Value);
  }
  // (2 b tf³ + (h − 2 tf) tw³) / 3, the constant of the three thin plates.
  com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 4, (2 * b_ * tf_ * tf_ * tf_ + (h_ - 2 * tf_) * tw_ * tw_ * tw_) / 3, Value);
  }
  com::HRESULT GetGeometry(IGeometriePrurezu** Geometry) override {
    if (!Geometry) return com::E_POINTER;
    constexpr std::int32_t kKindSteel = 1;
    const double x = b_ / 2, y = h_ / 2, w = tw_ / 2, f = tf_;
    com::ComPtr<SectionGeometry> g(new SectionGeometry);
    const std::int32_t e = g->AddElement(kKindSteel);
    const double pts[12][2] = {{-x, -y}, {x, -y},     {x, -y + f}, {w, -y + f},  {w, y - f},  {x, y - f},
                               {x, y},   {-x, y},     {-x, y - f}, {-w, y - f},  {-w, -y + f}, {-x, -y + f}};
    for (const auto& p : pts) g->AddPoint(e, p[0], p[1]);
    return g->QueryInterface(IGeometriePrurezu::iid(), reinterpret_cast<void**>(Geometry));
  }

  com::HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = WeldedSectionClassId();
    return com::S_OK;
  }
  com::HRESULT IsDirty() override { return com::S_FALSE; }
  com::HRESULT Load(com::IStream* stream) override {
    double v[4] = {0, 0, 0, 0};
    if (com::FAILED(ReadExact(stream, v, sizeof v)) || !ValidWelded(v[0], v[1], v[2], v[3]))
      return com::STG_E_READFAULT;
    h_ = v[0];
    b_ = v[1];
    tw_ = v[2];
    tf_ = v[3];
    return com::S_OK;
  }
  com::HRESULT Save(com::IStream* stream, bool) override {
    const double v[4] = {h_, b_, tw_, tf_};
    return WriteExact(stream, v, sizeof v);
  }
  com::HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return com::E_POINTER;
    *size = sizeof(double) * 4;
    return com::S_OK;
  }

 private:
  double h_ = 0.4, b_ = 0.2, tw_ = 0.01, tf_ = 0.015;
};

const com::IID& SectionInterfaceId() { return IPrurez_Base::iid(); }

}  // namespace

const com::CLSID& ConcreteSectionClassId() {
  static const com::CLSID id = com::MakeGuid("{2B9E4F60-7C1A-4D35-8E02-91A6C3D4B715}");
  return id;
}

std::string ConcreteSectionName(double B, double H) {
  char text[96];
  std::snprintf(text, sizeof text, "Obdélník %g x %g", B, H);
  return text;
}

void RegisterConcreteSectionClass() {
  ModuleStatic<com::StoredClassRegistration<ConcreteSection, &ConcreteSectionClassId, &SectionInterfaceId>>();
}

const com::CLSID& WeldedSectionClassId() {
  static const com::CLSID id = com::MakeGuid("{2B9E4F61-7C1A-4D35-8E02-91A6C3D4B715}");
  return id;
}

std::string WeldedSectionName(double H, double B) {
  char text[96];
  std::snprintf(text, sizeof text, "Svařovaný I %g x %g", H, B);
  return text;
}

com::ComPtr<IPrurez_Base> CreateWeldedSection(double H, double B, double Tw, double Tf) {
  ModuleStatic<com::StoredClassRegistration<WeldedSection, &WeldedSectionClassId, &SectionInterfaceId>>();
  if (!ValidWelded(H, B, Tw, Tf)) return nullptr;
  return com::ComPtr<IPrurez_Base>(new WeldedSection(H, B, Tw, Tf));
}

com::ComPtr<IPrurez_Base> CreateConcreteSection(double B, double H) {
  RegisterConcreteSectionClass();
  if (!ValidSide(B) || !ValidSide(H)) return nullptr;
  return com::ComPtr<IPrurez_Base>(new ConcreteSection(B, H));
}

}  // namespace velt::editors
