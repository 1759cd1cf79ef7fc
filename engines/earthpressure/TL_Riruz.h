#pragma once
// The ground surface behind the structure of a retaining-structure stage: flat, an infinite
// slope, a rising ramp of limited length (embankment) or a falling ramp (cut), each continuing
// flat. Each stage owns one; the terrain frame edits it; the earth-pressure computation takes its
// slope and ramp height, the drawings and the earth wedges its surface polyline. x is the
// horizontal distance behind the structure's top; heights are positive upward, the polylines'
// second coordinate is depth (positive downward). Main thread only.

#include "KVTypes.h"
#include "QL_ReportItem.h"
#include "FClasses.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kRiruzTextUnit[] = "OBI_TL_RIRUZ_PAS";
extern std::int32_t RiruzTextBase;

class TTLRiruz : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TTLRiruz)
  TTLRiruz();

  static constexpr std::int32_t kVersion = 1;

  // Shapes of Typ.
  static constexpr std::int32_t kRovny = 0;
  static constexpr std::int32_t kSklon = 1;
  static constexpr std::int32_t kNasep = 2;
  static constexpr std::int32_t kVykop = 3;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Height of the ground at x above the structure's top.
  double HeightAt(double X) const;
  // The surface as (x, depth) points out to x = 1000000; empty for an unknown shape.
  std::unique_ptr<TXYPtList> GetPolyline() const;
  // The terrain as seen from a vertical section at x behind the structure: a ramp shortened by x
  // (flat once x reaches its end); other shapes unchanged.
  std::unique_ptr<TTLRiruz> ShiftedBy(double X) const;

  // The slope 1:s its entry takes: above 0, within the ratio's bound. The reader takes no other.
  static bool SklonHolds(double S);

  std::int32_t Rezerva = 0;  // stored only
  std::int32_t Typ = kRovny;
  double S = 5.0;        // slope 1 : s
  double Beta = 11.31;   // slope angle [deg]
  double H = 1.0;        // ramp height
  double D = 5.0;        // ramp length
  bool ZadanaVyska = false;
  bool ZadanySklon = true;
  bool ZadanyUhel = false;
  bool SkutecnyTvar = false;  // drawings show the real shape

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};

const std::vector<std::string>& RiruzCzechTexts();
