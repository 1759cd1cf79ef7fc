#pragma once
// The cut of a cross-section stage: a polyline whose ends meet the terrain and whose inner points
// lie below it; the stage removes everything above it from its own profile and from the later
// stages' (through the interface list's ApplyCut). A stage holds at most one cut, and none while
// it has an embankment. The cut's input frame edits its points only through the guarded
// operations here, which keep the ends outermost and at least three points.
//
// Owned by its stage; main thread only.

#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The report-text unit of the cut and its base-id variable (texts 1 to 9).
inline constexpr char kZarezTextUnit[] = "OBI_QL_ZAREZ_PAS";
extern std::int32_t ZarezTextBase;

class TQLZarez : public TQLRadaBodu, public TQLReportItem {
  VELT_CLASS(TQLZarez)
  // An empty row (what reading builds before Load).
  TQLZarez();
  // The through row over the world x-range; the stage then applies SetZarezDefaults.
  TQLZarez(double XMin, double XMax);

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLRadaBodu::AddRef(); }
  velt::com::ULONG Release() override { return TQLRadaBodu::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TQLZarez> CloneZarez() const;

  // Guarded edits (error 0 done, 1 refused with Msg; a refusal changes nothing). Mode as for the
  // point row: where a point at an existing point's x goes.
  void InsertPoint(const velt::TXYPt& P, std::int32_t& Index, std::string& Msg, std::int32_t Mode, std::int32_t& Err);
  void MovePoint(std::int32_t& Index, const velt::TXYPt& P, std::string& Msg, std::int32_t& Err, std::int32_t Mode);
  void DeletePoint(std::int32_t Index, std::int32_t& Err, std::string& Msg);

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// No points, an empty flag set, selected for the report.
void SetZarezDefaults(TQLZarez& Zarez);

// The cut inside a stage's stream: a class-tagged object or nil. Reading an older file converts
// a plain point row into a cut; the read cut is sorted.
void WriteZarez(TStream& Stream, const TQLZarez* Zarez);
std::unique_ptr<TQLZarez> ReadZarez(TStream& Stream, std::int32_t Context);

namespace velt {

// The guarded point edits that the cut and the embankment outline share: the ends stay outermost,
// an end moved inward deletes the inner points it passes over, and the row keeps three points.
// Texts: [0] outside on insert, [1] not inserted, [2] too few points after the edit, [3] not
// changed, [4] an inner point moved outside, [5] at least three, [6] not deleted. OuterY, when
// set, is the y an end point moved outward takes.
struct TGuardedRowTexts {
  std::string Texts[7];
};
void GuardedInsertPoint(TQLRadaBodu& Row, const TGuardedRowTexts& T, const TXYPt& P, std::int32_t& Index,
                        std::string& Msg, std::int32_t Mode, std::int32_t& Err);
void GuardedMovePoint(TQLRadaBodu& Row, const TGuardedRowTexts& T, std::int32_t& Index, const TXYPt& P,
                      std::string& Msg, std::int32_t& Err, std::int32_t Mode, const double* OuterY);
void GuardedDeletePoint(TQLRadaBodu& Row, const TGuardedRowTexts& T, std::int32_t Index, std::int32_t& Err,
                        std::string& Msg);

}  // namespace velt

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& ZarezCzechTexts();
