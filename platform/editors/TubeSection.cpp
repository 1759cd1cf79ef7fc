/*
 * Serves a circular steel tube as one COM object that answers both the section's values and its
 * drawing geometry. Diameter and thickness are what is stored; SetSize sets them and rebuilds the
 * two-circle outline in the same step, so values and drawing agree. SetSize checks nothing itself,
 * which is why CreateTubeSection and Load test the size before it is reached. The geometry calls
 * are passed on unchanged to the outline.
 */
#include "TubeSection.h"

#include "ComFactory.h"
#include "ComObject.h"
#include "ModuleStatic.h"
#include "SectionValues.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace velt::editors {

namespace {

// The wall may reach the centre but not pass it: 108 x 54 is accepted with a core of zero, 108 x
// 55 is refused because its core would be negative.
bool ValidTube(double D, double T) {
  // Written so that a NaN fails every test.
  return D > 0 && D <= kMaxTubeDiameter && T > 0 && T <= D / 2;
}

class TubeSection final : public com::ComObject<TubeSection, ITubeSection, IGeometriePrurezu, com::IPersistStream> {
 public:
  // Starting from a valid size means outline_ is already filled when a geometry call comes before
  // Load.
  TubeSection() { SetSize(108.0, 16.0); }
  TubeSection(double D, double T) { SetSize(D, T); }

  com::HRESULT GetName(std::string* Name) override {
    if (!Name) return com::E_POINTER;
    char text[64];
    // %g drops trailing zeros, so 108.0 and 16.0 read "TR 108 x 16". It also rounds to six
    // significant digits, so the name can be coarser than the stored size.
    std::snprintf(text, sizeof text, "TR %g x %g", d_, t_);
    *Name = text;
    return com::S_OK;
  }
  com::HRESULT GetDiameter(double* D) override { return Answer(D, d_); }
  com::HRESULT GetThickness(double* T) override { return Answer(T, t_); }
  com::HRESULT GetArea(double* As) override {
    // For 108 x 16 the core is 76 mm across and the area pi * (11664 - 5776) / 4, about 4624 mm².
    const double core = d_ - 2 * t_;
    return Answer(As, std::numbers::pi * (d_ * d_ - core * core) / 4);
  }
  com::HRESULT GetInertia(double* Is) override {
    const double core = d_ - 2 * t_;
    return Answer(Is, std::numbers::pi * (std::pow(d_, 4) - std::pow(core, 4)) / 64);
  }

  // The drawing's geometry is the two circles' own.
  com::HRESULT ElementCount(std::int32_t* Count) override { return outline_->ElementCount(Count); }
  com::HRESULT ElementKind(std::int32_t Element, std::int32_t* Kind) override {
    return outline_->ElementKind(Element, Kind);
  }
  com::HRESULT PartCount(std::int32_t Element, std::int32_t* Count) override {
    return outline_->PartCount(Element, Count);
  }
  com::HRESULT PartKind(std::int32_t Element, std::int32_t Part, std::int32_t* Kind) override {
    return outline_->PartKind(Element, Part, Kind);
  }
  com::HRESULT PartPoint(std::int32_t Element, std::int32_t Part, double* X, double* Y) override {
    return outline_->PartPoint(Element, Part, X, Y);
  }
  com::HRESULT PartArc(std::int32_t Element, std::int32_t Part, double* X1, double* Y1, double* X2, double* Y2,
                       double* R) override {
    return outline_->PartArc(Element, Part, X1, Y1, X2, Y2, R);
  }
  com::HRESULT PartCircle(std::int32_t Element, std::int32_t Part, double* X, double* Y, double* R) override {
    return outline_->PartCircle(Element, Part, X, Y, R);
  }
  com::HRESULT DimensionCount(std::int32_t* Count) override { return outline_->DimensionCount(Count); }
  com::HRESULT Dimension(std::int32_t Index, std::int32_t* Kind, double* X1, double* Y1, double* X2, double* Y2,
                         double* Factor) override {
    return outline_->Dimension(Index, Kind, X1, Y1, X2, Y2, Factor);
  }
  com::HRESULT Extent(double* MinX, double* MaxX, double* MinY, double* MaxY) override {
    return outline_->Extent(MinX, MaxX, MinY, MaxY);
  }

  com::HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = TubeSectionClassId();
    return com::S_OK;
  }
  com::HRESULT IsDirty() override { return com::S_FALSE; }
  com::HRESULT Load(com::IStream* stream) override {
    double values[2] = {0, 0};
    if (com::FAILED(ReadExact(stream, values, sizeof values))) return com::STG_E_READFAULT;
    // The size is tested before SetSize, so a damaged stream answers a read fault and the tube
    // keeps its former size and outline.
    if (!ValidTube(values[0], values[1])) return com::STG_E_READFAULT;
    SetSize(values[0], values[1]);
    return com::S_OK;
  }
  com::HRESULT Save(com::IStream* stream, bool) override {
    // Diameter first, then thickness, in the order Load reads them; the two doubles make up the 16
    // bytes of GetSizeMax.
    const double values[2] = {d_, t_};
    return WriteExact(stream, values, sizeof values);
  }
  com::HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return com::E_POINTER;
    *size = 16;
    return com::S_OK;
  }

 private:
  static com::HRESULT Answer(double* Out, double Value) {
    if (!Out) return com::E_POINTER;
    *Out = Value;
    return com::S_OK;
  }
  void SetSize(double D, double T) {
    d_ = D;
    t_ = T;
    constexpr std::int32_t kKindSteel = 1, kKindGrout = 3;
    // A new geometry replaces the old one because SectionGeometry only appends: refilling it on
    // Load would leave four circles instead of two.
    outline_ = com::ComPtr<SectionGeometry>(new SectionGeometry);
    outline_->AddCircle(outline_->AddElement(kKindSteel), 0, 0, D / 2);
    // The steel is a full disc, not a ring, so the core must be painted after it; its higher index
    // gives that order to a drawing that counts upwards. A full bar still has this second element,
    // with radius 0.
    outline_->AddCircle(outline_->AddElement(kKindGrout), 0, 0, D / 2 - T);
  }

  double d_ = 0, t_ = 0;
  com::ComPtr<SectionGeometry> outline_;
};

}  // namespace

const com::IID& ITubeSection::iid() {
  static const com::IID id = com::MakeGuid("{8E2B6C30-41D7-4A9E-B5F2-7C19D04E6A21}");
  return id;
}

const com::CLSID& TubeSectionClassId() {
  static const com::CLSID id = com::MakeGuid("{8E2B6C31-41D7-4A9E-B5F2-7C19D04E6A21}");
  return id;
}

void RegisterTubeSectionClass() {
  ModuleStatic<com::StoredClassRegistration<TubeSection, &TubeSectionClassId, &ITubeSection::iid>>();
}

com::ComPtr<ITubeSection> CreateTubeSection(double D, double T) {
  // Registering first means that a refused size still leaves the class ready for reading.
  RegisterTubeSectionClass();
  if (!ValidTube(D, T)) return nullptr;
  return com::ComPtr<ITubeSection>(new TubeSection(D, T));
}

}  // namespace velt::editors
