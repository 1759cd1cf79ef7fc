#pragma once
// The bridge abutment's geometry: the cross-section (shape type and dimensions), the lengths of
// the foundation and of the abutment, and the wings. The document owns one; the geometry and
// wings frames edit it and then tell the document that its results no longer hold, which
// rebuilds every stage's outline from the section. Main thread only.

#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "Viziv_Proc.h"
#include "WRSystem.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVizivGeometrieTextUnit[] = "OBI_VIZIV_GEOMETRIE_PAS";
extern std::int32_t VizivGeometrieTextBase;
const std::vector<std::string>& VizivGeometrieCzechTexts();

// Common boilerplate of the program's report items that are plain objects.
#define VIZIV_REPORT_ITEM_FACE(Base)                                                        \
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {    \
    if (!object) return velt::com::E_POINTER;                                               \
    if (QueryReportInterface(iid, object)) return velt::com::S_OK;                          \
    return Base::QueryInterface(iid, object);                                               \
  }                                                                                         \
  velt::com::ULONG AddRef() override { return Base::AddRef(); }                             \
  velt::com::ULONG Release() override { return Base::Release(); }

class TVizivGeometrie : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVizivGeometrie)
  TVizivGeometrie();

  static constexpr std::int32_t kVersion = 0;
  // The ranges the section's entries take: a dimension from 5 cm, the slope of the top of toe and
  // heel (k2), the toe (k4) and the heel (k6) from 0, the front-face batter (s1) from 0 (vertical),
  // each within what a drawing can show; the abutment's length from 15 cm (room for two wings of
  // the least thickness, 5 cm each, and the least length loaded by earth between them) up to the
  // footing's. The reader refuses a job holding a value outside one.
  static constexpr velt::TEntryRange kRozmerRange{0.05, 1000};
  static constexpr velt::TEntryRange kRozmerOdNulyRange{0, 1000};
  static constexpr velt::TEntryRange kSklonRange{0, 1000};
  // The least length of the abutment that the earth pressure acts on beside its wings.
  static constexpr double kNejmensiZatizenaDelka = 0.05;
  static constexpr velt::TEntryRange kSirkaOperyRange{0.15, 1000};
  // The range of the section's field Index (0..10 for k1..k11, 11 for s1).
  static constexpr velt::TEntryRange RezRange(std::int32_t Index) {
    return Index == 11 ? kSklonRange : Index == 1 || Index == 3 || Index == 5 ? kRozmerOdNulyRange : kRozmerRange;
  }
  // Wing types (TypKridla).
  static constexpr std::int32_t kZavesenaSym = 0;
  static constexpr std::int32_t kZavesenaAsym = 1;
  static constexpr std::int32_t kRovnobeznaSym = 2;
  static constexpr std::int32_t kRovnobeznaAsym = 3;
  static constexpr std::int32_t kBezKridel = 4;

  // Every field to its default; the reserved reals of the section stay.
  void SetDefaults();
  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every value is one its
  // entry could have taken: a known shape and wing type, the section's dimensions, the lengths and
  // the wings' fields within their ranges (the suspended wing's from 0, the others from 5 cm). The
  // reader and the import of older data refuse what fails.
  void RequireEntryRanges() const;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  VIZIV_REPORT_ITEM_FACE(TVeltObject)
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  // The total footing width (front edge of the toe to back edge of the heel). Internal error 1
  // of "Viziv_Geometrie" for a shape type outside 1..4.
  double FootingWidth() const;
  // The length of the abutment its wings of wing type Type take (the symmetric types count the
  // left wing twice); without wings, the length loaded by earth, which the abutment must hold.
  double DelkaKridel(std::int32_t Type) const;
  // The least abutment length for wing type Type: the wings' and the least length loaded by earth
  // beside them (without wings the length loaded by earth), never below kSirkaOperyRange's.
  double NejmensiSirkaOpery(std::int32_t Type) const;
  // The greatest thickness of a wing (Right: the right wing of the asymmetric types) that leaves
  // the earth pressure its least length beside the wings.
  double NejvetsiTloustkaKridla(bool Right) const;

  std::int32_t Rezerva = 0;
  TVizivRez Rez;
  double SirkaZakladu = 5.4;  // foundation length along the abutment
  double SirkaOpery = 5.0;    // abutment length
  std::int32_t TypKridla = kZavesenaSym;
  // Left (L) and right (P) wing.
  double a1L = 2.0, a1P = 2.0, a2L = 2.0, a2P = 2.0;  // suspended: bottom edge, sloped edge's run
  double v1L = 2.0, v1P = 2.0, v2L = 2.0, v2P = 2.0;  // suspended: outer end's height, slope's height
  double sL = 2.0, sP = 2.0;                          // extended: length from the back face
  double d1L = 1.2, d1P = 1.2, d2L = 0.8, d2P = 0.8;  // extended: the wing footing
  double tL = 0.4, tP = 0.4;                          // thickness
  double SirkaZeminy = 1.2;  // no wings: the length loaded by earth
  double RedukVyskaProDimenzaciL = 1.0, RedukVyskaProDimenzaciP = 1.0;
  bool RedukProDimenzaciL = false, RedukProDimenzaciP = false;
  bool DobetonovatKOpere = true;  // the wings are cast up to the abutment

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};

// The wing's fields by side (the left ones for the symmetric types).
struct TVizivWing {
  double a1, a2, v1, v2, s, d1, d2, t, RedukVyska;
  bool Reduk;
};
TVizivWing VizivWingFields(const TVizivGeometrie& Geometry, bool Left);
double VizivFootingWidth(const TVizivGeometrie& Geometry);
