#pragma once
// The beam's segments: each has a length, a cross-section (a rectangle b × h or a general section
// of area A and second moment I) and a material; the contact width on the subsoil is b. The
// segment list holds them in order from the beam's left end and the beam's placement: its left
// bottom corner (x0, z0) in the drawing. Positions along the beam are metres from its start.
// Owned by the beam document; main thread only.

#include "ComPtr.h"
#include "Dedira_Common.h"
#include "Dedira_Texts.h"
#include "KVEntryRange.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr char kDediraGeometrieTextUnit[] = "OBI_DEDIRA_GEOMETRIE_PAS";
extern std::int32_t DediraGeometrieTextBase;

class TDediraUsek : public TVeltObject {
  VELT_CLASS(TDediraUsek)
  // A 10 m rectangle 1.0 × 0.3 m of the country's default concrete.
  TDediraUsek();

  static constexpr std::int32_t kVersion = 0;
  // What a beam's segment has: a length from 0.1 m and a section of some size, within 1 km, 100 m²
  // and 10⁵ m⁴. A rectangle's A and I follow from b and h, whatever they come to.
  static constexpr velt::TEntryRange kDelkaRange{0.1, 1000};
  static constexpr velt::TEntryRange kRozmerRange{0, 1000, false};
  static constexpr velt::TEntryRange kPlochaRange{0, 100, false};
  static constexpr velt::TEntryRange kMomentSetrvacnostiRange{0, 1e5, false};

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The material's values (0 and an empty name without a material).
  double GetE() const;
  double GetG() const;
  double GetUnitWeight() const;
  std::string GetMaterialName() const;

  std::uint8_t Marks = 0;
  double Delka = 10.0;
  double B = 1.0;
  double H = 0.3;
  double A = 0.3;
  double I = 0.00225;
  double Rezerva1 = 0, Rezerva2 = 0;  // stored, not used
  bool Obdelnik = true;               // A and I follow from b and h
  // Bottom-left, top-left, bottom-right and top-right corner in the drawing.
  std::array<TXYPt, 4> Rohy{};
  velt::com::ComPtr<velt::com::IUnknown> Material;
};

class TDediraUsekList : public TDediraReportObject<TWRCollection> {
  VELT_CLASS(TDediraUsekList)
  // One default segment.
  TDediraUsekList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TDediraUsek* GetUsek(std::int32_t Index) const { return static_cast<TDediraUsek*>(GetItem(Index)); }
  // A, I of the rectangles and every segment's corners from the placement, then the start and
  // end x.
  void UpdatePositions();
  // The width b of the segment that holds x: at a joint the second one's, at or beyond the end
  // the last one's. Needs a segment.
  double WidthAt(double X) const;
  double MaxHeight() const;
  // The beam length L.
  double Length() const;

  std::string ReportTitle() const override;
  void WriteReport(velt::report::IVeltVystup* Doc) const override;

  TXYPt Pocatek{0, 0};  // the beam's left bottom corner (x0, z0)
  // Derived from the placement and the segments (UpdatePositions), also on reading.
  double StartX = 0.0;
  double EndX = 10.0;
  double Rezerva = 0.0;  // stored, not used

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
