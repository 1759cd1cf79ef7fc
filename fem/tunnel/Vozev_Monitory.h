#pragma once
// Monitoring points of a tunnel: a point monitor reports the result quantities at a point of the
// cross-section, a line monitor the change of length of a measuring line. A monitor added in a
// phase is copied into every later phase; the copies are chained by `Next` and `Prev` (not in the
// monitor's stream: the tunnel document stores the links as indexes).

#include "Vozev_Lists.h"
#include "XYPoints.h"

#include <cstdint>
#include <string>
#include <vector>
#include "Vozev_Texts.h"

inline constexpr char kVozevMonitoryUnit[] = "Vozev_Monitory";
inline constexpr char kVozevMonitoryTextUnit[] = "OBI_VOZEV_MONITORY_PAS";
extern std::int32_t VozevMonitoryTextBase;

// Members of the monitor's one-byte state set (bit numbers).
enum TMonitorFlag : std::uint8_t {
  c_MonitorFocus = 0,
  c_MonitorSelect = 1,
  c_MonitorToDelete = 2,
  c_MonitorActive = 3,  // evaluated: the monitor lies in active elements of a computed phase
  c_MonitorDummy2 = 4,
  c_MonitorDummy3 = 5,
};

struct TVelicinaMonitoru {
  std::int32_t Id = 0;  // result quantity
  double Value = 0;
};
using TVelicinyMonitoruArr = std::vector<TVelicinaMonitoru>;

// Stream level: version 0, `Flags` (raw byte), `Typ`, `Popis`, the four points, the number of
// `Values` and per value an int32 0 (ignored on reading), the quantity id and the value.
class TVozev_Monitor : public TVeltObject {
  VELT_CLASS(TVozev_Monitor)
  TVozev_Monitor() { SetDefaults(); }

  enum : std::int32_t { kPoint = 0, kLine = 1 };

  std::uint8_t Flags = 0;
  TVozev_Monitor* Next = nullptr;
  TVozev_Monitor* Prev = nullptr;
  std::int32_t Typ = kPoint;
  std::string Popis;
  TXYPt StartPoint{0, 0};
  TXYPt EndPoint{0, 0};
  TXYPt StartShift{0, 0};  // mm
  TXYPt EndShift{0, 0};    // mm
  TVelicinyMonitoruArr Values;

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  bool HasResults() const { return (Flags & (1u << c_MonitorActive)) != 0; }
  void SetHasResults(bool Value);
  // mm: 0 without results, else the distance of the displaced ends.
  double DeformedLength() const;
  // The change since the first phase, then since the preceding phase, as the report and the
  // layer show them ("N" where not available).
  std::string LineLabel() const;
  std::string ChangeSinceFirst() const;
  std::string ChangeSincePrevious() const;
  // The value of the quantity formatted for display; empty without such a value (with several
  // entries of the id, the last one counts).
  std::string MonitorValueText(std::int32_t Quantity) const;
};

class TVozev_MonitorList : public TVozevItemList<TVozev_Monitor> {
  VELT_CLASS(TVozev_MonitorList)
  TVozev_MonitorList() { Clear(); }

  std::int32_t CountOfKind(std::int32_t Kind) const;
  // Kind 0 or 1; kind 2 gives none; another is internal error 2.
  std::vector<std::int32_t> IndexesOfKind(std::int32_t Kind) const;
  // The 1-based number of the monitor at Index among those of its kind.
  std::int32_t NumberInKind(std::int32_t Kind, std::int32_t Index) const;
  void ClearMonitorResults();
  std::int32_t CountWithResults(std::int32_t Kind) const;

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

