/*
 * Keeps the table of rolled sections and serves one row of it as a COM object that answers its
 * values, builds its outline and stores itself. The object holds a series, a number and a pointer
 * to the row they select; the constructors and Load set the three together, so the getters read
 * the row without a check. CreateSteelSection and Load share one lookup, which turns away numbers
 * outside the table. The class has to be registered before a stored section can be read back, and
 * CreateSteelSection does that on its way.
 */
#include "SteelSections.h"

#include "ComFactory.h"
#include "ComObject.h"
#include "ModuleStatic.h"
#include "SectionValues.h"

#include <vector>

namespace velt::editors {

namespace {

// The IPE series as the steel tables give it.
const std::vector<RolledISection> kIpe{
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
};

// Number counts from 1 and the vector from 0: in the IPE series 1 is IPE 80 and 11 is IPE 300,
// while 0 and 12 give nullptr. An unknown series has an empty table, so every number fails the
// range test.
const RolledISection* Find(std::int32_t Series, std::int32_t Number) {
  const std::vector<RolledISection>& table = RolledISections(Series);
  if (Number < 1 || Number > static_cast<std::int32_t>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(Number - 1)];
}

class SteelSection final
    : public com::ComObject<SteelSection, IVeltSteelSection, IPrurez_Base, com::IPersistStream> {
 public:
  // Number 7 is IPE 200, so a default-built section already has a row to answer from before Load
  // replaces it.
  SteelSection() : series_(kIpeSeries), number_(7), item_(Find(kIpeSeries, 7)) {}
  SteelSection(std::int32_t Series, std::int32_t Number, const RolledISection* Item)
      : series_(Series), number_(Number), item_(Item) {}

  com::HRESULT GetName(std::string* Name) override {
    if (!Name) return com::E_POINTER;
    *Name = item_->Name;
    return com::S_OK;
  }
  com::HRESULT GetSeries(std::int32_t* Series) override { return Answer(Series, series_); }
  com::HRESULT GetNumber(std::int32_t* Number) override { return Answer(Number, number_); }
  // The table holds cm² and cm⁴, hence the factors 1e-4 and 1e-8: the 28.5 cm² of IPE 200 are
  // answered as 0.00285 m².
  com::HRESULT GetArea(double* Area) override { return Answer(Area, item_->A * 1e-4); }
  com::HRESULT GetInertia(double* Inertia) override { return Answer(Inertia, item_->Iy * 1e-8); }
  com::HRESULT GetOutline(IGeometriePrurezu** Outline) override {
    if (!Outline) return com::E_POINTER;
    // Each call builds a new geometry. The local pointer gives up its reference on return, so the
    // one QueryInterface hands out keeps the geometry alive, and the caller has to release it.
    com::ComPtr<SectionGeometry> g = RolledISectionOutline(*item_);
    return g->QueryInterface(IGeometriePrurezu::iid(), reinterpret_cast<void**>(Outline));
  }

  // The section as a beam's cross-section object: the outline stands about the section's centre,
  // which is therefore its reference point. The torsion constant is that of the three thin-walled
  // plates, (2 b tf³ + (h − 2 tf) tw³) / 3, without the root fillets.
  com::HRESULT GetNazev(std::string* Nazev) override { return GetName(Nazev); }
  com::HRESULT GetArea(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 2, item_->A * 1e-4, Value);
  }
  com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, item_->B / 1000, Value);
  }
  com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, item_->H / 1000, Value);
  }
  // The section is symmetric about mid-height, so centroid and reference point coincide: H / 2000
  // halves the height and turns millimetres into metres, 200 mm giving 0.1 m.
  com::HRESULT GetCentroidHeight(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, item_->H / 2000, Value);
  }
  com::HRESULT GetReferenceHeight(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 1, item_->H / 2000, Value);
  }
  com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) override {
    return LengthAnswer(UnitCode, 4, item_->Iy * 1e-8, Value);
  }
  com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) override {
    // The sizes become metres before they are cubed, so that LengthAnswer starts from m⁴. IPE 200
    // gives (2 * 0.1 * 0.0085³ + 0.183 * 0.0056³) / 3, about 5.17e-8 m⁴ or 5.17 cm⁴.
    const double h = item_->H / 1000, b = item_->B / 1000, tw = item_->Tw / 1000, tf = item_->Tf / 1000;
    return LengthAnswer(UnitCode, 4, (2 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3, Value);
  }
  com::HRESULT GetGeometry(IGeometriePrurezu** Geometry) override { return GetOutline(Geometry); }

  com::HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = SteelSectionClassId();
    return com::S_OK;
  }
  com::HRESULT IsDirty() override { return com::S_FALSE; }
  com::HRESULT Load(com::IStream* stream) override {
    std::int32_t values[2] = {0, 0};
    if (com::FAILED(ReadExact(stream, values, sizeof values))) return com::STG_E_READFAULT;
    // The row is looked up before any member changes, so a short stream or an unknown number
    // leaves the section as it was. The two cases answer different codes: a read fault and E_FAIL.
    const RolledISection* item = Find(values[0], values[1]);
    if (!item) return com::E_FAIL;
    series_ = values[0];
    number_ = values[1];
    item_ = item;
    return com::S_OK;
  }
  com::HRESULT Save(com::IStream* stream, bool) override {
    // Series first, then number, as Load expects them. The values go out as they lie in memory,
    // eight bytes, which is also what GetSizeMax answers.
    const std::int32_t values[2] = {series_, number_};
    return WriteExact(stream, values, sizeof values);
  }
  com::HRESULT GetSizeMax(std::uint64_t* size) override {
    if (!size) return com::E_POINTER;
    *size = 8;
    return com::S_OK;
  }

 private:
  // T is deduced from both arguments, so the pointer and the value must have the same type.
  template <class T>
  static com::HRESULT Answer(T* Out, T Value) {
    if (!Out) return com::E_POINTER;
    *Out = Value;
    return com::S_OK;
  }
  std::int32_t series_, number_;
  const RolledISection* item_;
};

}  // namespace

const std::vector<RolledISection>& RolledISections(std::int32_t Series) {
  static const std::vector<RolledISection> none;
  return Series == kIpeSeries ? kIpe : none;
}

// The match is exact, space included: "IPE 200" is found, "IPE200" is not.
const RolledISection* FindRolledISection(const std::string& Name) {
  for (const RolledISection& p : kIpe)
    if (Name == p.Name) return &p;
  return nullptr;
}

com::ComPtr<SectionGeometry> RolledISectionOutline(const RolledISection& Section) {
  // h, b and w are half sizes because the outline stands about the centre; f and r are full ones.
  // IPE 200 gives h 0.1, b 0.05, w 0.0028, f 0.0085 and r 0.012.
  const double h = Section.H / 2000, b = Section.B / 2000;
  const double w = Section.Tw / 2000, f = Section.Tf / 1000, r = Section.R / 1000;
  constexpr std::int32_t kKindSteel = 1;
  com::ComPtr<SectionGeometry> g(new SectionGeometry);
  const std::int32_t e = g->AddElement(kKindSteel);
  // Counter-clockwise from the lower left corner; each fillet turns from a flange into the web
  // (or back) clockwise about its centre.
  g->AddPoint(e, -b, -h);
  g->AddPoint(e, b, -h);
  g->AddPoint(e, b, -h + f);
  g->AddPoint(e, w + r, -h + f);
  // An arc starts at the point added before it, so the order of these calls shapes the outline.
  // For IPE 200 this fillet runs from (0.0148, -0.0915) to (0.0028, -0.0795) about (0.0148,
  // -0.0795); the negative radius marks it as clockwise.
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
  // The last point is not the first one repeated: the outline closes itself along the left edge of
  // the lower flange.
  g->AddPoint(e, -b, -h + f);
  return g;
}

const com::IID& IVeltSteelSection::iid() {
  static const com::IID id = com::MakeGuid("{6F3C2A10-5B7E-4C1D-9A42-3E8D51B7C901}");
  return id;
}

const com::CLSID& SteelSectionClassId() {
  static const com::CLSID id = com::MakeGuid("{6F3C2A11-5B7E-4C1D-9A42-3E8D51B7C901}");
  return id;
}

void RegisterSteelSectionClass() {
  ModuleStatic<com::StoredClassRegistration<SteelSection, &SteelSectionClassId, &IVeltSteelSection::iid>>();
  // A beam of the plate model reads its section object as a cross-section object.
  com::RegisterStoredClass(IPrurez_Base::iid(), SteelSectionClassId());
}

com::ComPtr<IVeltSteelSection> CreateSteelSection(std::int32_t Series, std::int32_t Number) {
  // Registration comes before the lookup, so it takes place even when the answer is nullptr.
  RegisterSteelSectionClass();
  const RolledISection* item = Find(Series, Number);
  if (!item) return nullptr;
  return com::ComPtr<IVeltSteelSection>(new SteelSection(Series, Number, item));
}

}  // namespace velt::editors
