#pragma once
// The one geometry record of a spread-footing document: the footing type, the dimensions of the
// base slab, the column and the upper step, the foundation depths, the overburden's unit weight
// and the design coefficients of the self-weights, the entries of the size design and the plan
// points derived from them. Every analysis, the cushion, the drawings and the size design read
// it; it also writes the geometry section of the report. The document creates, streams and frees
// it. Main thread only.
//
// Plan axes: the column centre is the origin; the "a" overhangs lie on the -x and +y sides, the
// "b" overhangs on the +x and -y sides, each measured from the column face; Alfa turns the plan
// counter-clockwise [deg]. Lengths in m, unit weights in kN/m3, Rd in kPa.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

inline constexpr char kVudidGeometrieTextUnit[] = "OBI_VUDID_GEOMETRIE_PAS";
extern std::int32_t VudidGeometrieTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VudidGeometrieCzechTexts();

class TVudidGeometrie : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVudidGeometrie)
  TVudidGeometrie() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 2;
  // The ranges the geometry's entries take: a thickness, a column's size or a diameter from 5 cm,
  // a depth from 0, within what a drawing can show; the turn 0 to 90°; the overburden's unit
  // weight as a structure's; its factors and the footing's own 1 to 2; a strip 1 to 100 m long.
  // The reader refuses a job holding a value outside one.
  static constexpr velt::TEntryRange kRozmerRange{0.05, 1000};
  static constexpr velt::TEntryRange kHloubkaRange{0, 1000};
  static constexpr velt::TEntryRange kAlfaRange{0, 90};
  static constexpr velt::TEntryRange kGamaRange = velt::kUnitWeightRange;
  static constexpr velt::TEntryRange kSoucinitelRange{1, 2};
  static constexpr velt::TEntryRange kDelkaPasuRange{1, 100};
  // An overhang of the slab or of its step from 0 within a dimension's bound; a total is its two
  // overhangs and its column, up to three times that bound.
  static constexpr velt::TEntryRange kPresahRange{0, 1000};
  static constexpr velt::TEntryRange kCelkovyRange{0.05, 3 * 1000};
  // The total a column of Column leaves its entry: the column with no overhang up to the column
  // with both overhangs at their bound, the totals a typed value's overhangs can keep.
  static constexpr velt::TEntryRange TotalRange(double Column) {
    return {Column > kCelkovyRange.Min ? Column : kCelkovyRange.Min, Column + 2 * kPresahRange.Max};
  }
  // The decimals of the entries: the slab's overhangs take the second length format, the rest the
  // main one.
  static constexpr int kPresahDecimals = 3;
  // The plan points the document derives from the sizes (and the cushion's, from its overhang,
  // which may be left empty): any real coordinate; one that is no number no plan gives.
  static constexpr velt::TEntryRange kBodRange{-std::numeric_limits<double>::max(),
                                               std::numeric_limits<double>::max()};
  // Throws the read error unless both coordinates of each point lie in kBodRange; the refusal
  // names the points by Name ("bod půdorysu") and the coordinate.
  template <std::size_t N>
  static void RequirePointsInRange(const std::array<TXYPt, N>& Points, const char* Name) {
    const std::string x = std::string(Name) + " x", y = std::string(Name) + " y";
    for (const TXYPt& p : Points) velt::RequireInRange({{p.X, kBodRange, x.c_str()}, {p.Y, kBodRange, y.c_str()}});
  }

  // Footing types (TypVudid); 0 is "not stored" in older data.
  static constexpr std::int32_t kCentricka = 1;
  static constexpr std::int32_t kExcentricka = 2;
  static constexpr std::int32_t kPas = 3;
  static constexpr std::int32_t kStupnovitaCentricka = 4;
  static constexpr std::int32_t kStupnovitaExcentricka = 5;
  static constexpr std::int32_t kKruhova = 6;
  static constexpr std::int32_t kStupnovitaKruhova = 7;

  // Throws the read error (EValueOutOfRange, naming the entry and its range) unless every value
  // lies in the range its entry takes; the reader and the import of older data refuse what fails.
  void RequireEntryRanges() const;
  // Whether the plan's totals and overhangs lie in their ranges.
  bool PlanInRange() const;
  // What the geometry's entries derive from a value typed into another (a total's or a column's
  // change shared by the overhangs, a slab widened to its step) stays within the overhangs' range:
  // an overhang beyond it is brought to its nearer bound and the totals follow. Nothing changes
  // where every overhang lies in it.
  void KeepPlanInRange();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The defaults of a new record; the type stays 0 until the document derives it.
  void SetDefaults();

  bool IsCircular() const { return TypVudid == kKruhova || TypVudid == kStupnovitaKruhova; }
  bool IsStepped() const {
    return TypVudid == kStupnovitaCentricka || TypVudid == kStupnovitaExcentricka || TypVudid == kStupnovitaKruhova;
  }
  // The concrete volume of the footing by its type [m3]; 0 for type 0.
  double Volume() const;

  // The report face: the geometry section of the report; no sub-entries.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Rezerva = 0;  // stored, never read
  double x = 2.0, y = 1.6;   // overall dimensions
  double ax = 0.8, bx = 0.8, cx = 0.4;
  double ay = 0.6, by = 0.6, cy = 0.4;
  double t = 0.4;    // thickness of the base slab
  double hz = 2.0;   // depth of the base below the existing terrain
  double d = 1.2;    // depth of the base below the finished terrain
  double DelkaPasu = 10.0;
  double Alfa = 0.0;
  double gama_Nadlozi = 20.0;
  double gama_m_Vudid = 1.1;
  double gama_m_Nadlozi = 1.3;
  double Rd = 0.0;
  bool Pas = false;
  bool Excentricka = false;
  bool RdPocitat = false;
  std::array<TXYPt, 12> BodyPudorys{};
  std::int32_t TypVudid = 0;
  double tv = 0.4;  // thickness of the upper step
  double Rezerva1 = 0.3, Rezerva2 = 0.3;  // stored, never read
  double avx = 0.3, bvx = 0.3, avy = 0.3, bvy = 0.3;
  double Prumer_d = 2.0;
  double Prumer_dv = 1.0;
  double PrumerSloupu = 0.5;
  std::array<TXYPt, 12> BodyStupen{};

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};
