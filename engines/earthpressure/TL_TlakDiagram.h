#pragma once
// The pressure diagrams of a stage: for a profile of layers along the structure's face, the
// vertical geostatic stress, the pore pressure and the earth pressure at every layer's top and
// bottom, turned into one pressure force with its horizontal, vertical and geostatic diagrams;
// and the two report tables of the layers it evaluated. The stage pressure computation calls it
// for the soil behind the structure, the front-face resistance for the soil in front. The layers
// are the caller's working copy: the builder splits them and fills their working values. Main
// thread only.

#include "TL_TlakInc.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <string>

class TQLPritizeni;
class TTLNastaveni;
class TTLRiruz;
class TTLSpoctenaSila;
class TTLSpoctenaSilaList;
class TTLVoda;

namespace velt::tl {
class TWedgeFactorCache;
}

namespace velt::tl {

// What the builder needs of its stage besides the arguments: the document's settings, whether the
// document prepares its report (no messages then), and where warnings go (the engine's message
// box when empty).
struct TPressureEnvironment {
  const TTLNastaveni& Settings;
  bool OutputBusy = false;
  std::function<void(const std::string&)> ShowWarning;
};

// What one run found, for the report notes and the caller.
struct TPressureMarks {
  bool SlopeLimited = false;
  bool WashedOut = false;
};

// Builds the pressure diagrams of the profile and appends the pressure force to Forces; with a
// Report also writes the two layer tables (ReportKindB the coefficients, ReportKindA the course).
TPressureMarks BuildPressureDiagrams(const TPressureEnvironment& Env, TQLVrstva1DList& Layers,
                                     TTLSpoctenaSilaList& Forces, report::IVeltVystup* Report,
                                     std::int32_t ReportKindA, std::int32_t ReportKindB,
                                     const std::string& NameSuffix, bool FrontSide, bool UseSideFactor,
                                     bool WaterOnFace, bool CoefficientOption, const TTLRiruz& Terrain,
                                     const TTLVoda& Water, std::int32_t PressureKind, const TXYPtList& Face);

// The coefficient of a pressure kind for one soil (friction angle Phi, structure friction Delta)
// with the document's settings: a one-metre layer of 20 kN/m3 without cohesion on a vertical
// face under level ground, no water; the soil counts as the at-rest layer in front of a face. The
// computation runs on its own scratch profile and leaves no stage or setting changed.
double UnitLayerCoefficient(const TPressureEnvironment& Env, std::int32_t Kind, double Phi, double Delta);

// Cuts a structure outline (closed polygon of (x, depth) points) at Depth: the crossings of the
// horizontal line are inserted and the points deeper than Depth + 1e-6 dropped.
void ClipOutline(TXYPtList& Outline, double Depth);

// The layer tables of one run.
void WriteLayerCoefficientTable(report::IVeltVystup* Doc, const TTLNastaveni& Settings,
                                const TQLVrstva1DList& Layers, std::int32_t Kind, std::int32_t SectionKind,
                                const std::string& NameSuffix);
void WritePressureCourseTable(report::IVeltVystup* Doc, const TQLVrstva1DList& Layers, std::int32_t Kind,
                              std::int32_t SectionKind, const std::string& NameSuffix, const TPressureMarks& Marks);

// The name suffixes of the two profiles ("za konstrukcí", "na líci konstrukce").
std::string SuffixBehind();
std::string SuffixInFront();

// A built pressure force copied into a computed force.
void StoreForce(const TTLPressureForce& From, TTLSpoctenaSila& To);

// The surcharge forces on the stage's force list: a placeholder for a local surcharge, kept in
// the surcharges' order; a full-area surcharge's force appended; the first placeholder turned
// into a local surcharge's force (or, for the passive kind, left a placeholder named as not
// computed).
void AddSurchargePlaceholder(TTLSpoctenaSilaList& Forces);
void ComputeFullAreaSurcharge(const TQLPritizeni& Surcharge, std::int32_t Number, TTLSpoctenaSilaList& Forces,
                              const TQLVrstva1DList& Layers);
void ComputeLocalSurcharge(std::int32_t PressureKind, const TQLPritizeni& Surcharge, const TTLRiruz& Terrain,
                           std::int32_t Number, TTLSpoctenaSilaList& Forces, TQLVrstva1DList& Layers,
                           const TTLNastaveni& Settings, TWedgeFactorCache* Cache = nullptr);

}  // namespace velt::tl
