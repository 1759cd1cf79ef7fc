#pragma once
// Small services that the stage's load preparation, the solver-input writer, the result readers
// and the input and result forms share: the comparison of a surcharge with its copy in the
// previous stage, node lists of a meshed line, a running minimum and maximum of result values,
// short texts of index lists, the warning for a load that found no element, the default
// cross-sections of a beam, and the result quantities the forms offer. No Qt: the combo-box fillers are in the model's ui library.

#include "Brenzo_Document.h"
#include "Brenzo_Prurez.h"
#include "VeltErrorList.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TBrenzoPritizeni;
class TBrenzo_DediraPrvek;
namespace velt::fem {
class TQMKLinie;
}

inline constexpr char kBrenzoSupportUnit[] = "Brenzo_Support";

// True when both exist and agree exactly in what loads the model: strip `Vel1`, `X1`, `X2`,
// `Sklon`; trapezoid also `Vel2`; point load `Vel1`, `X1`, `Sklon`. Kinds that differ are
// internal error 1, an unknown kind internal error 2.
bool SurchargesEqual(const TBrenzoPritizeni* Pritizeni, const TBrenzoPritizeni* Predchozi);

// Keeps every value once, at the place of its last occurrence, in their relative order.
void RemoveDuplicateValues(std::vector<std::int32_t>& Values);

// The mesh nodes of the line's edges: both edge chains of its sides unless SkipSides, and the
// beam's edges always; mid-nodes only with MidNodes. Without mesh data the list is empty.
std::vector<std::int32_t> MeshLineNodeNumbers(const velt::fem::TQMKLinie& Line, const IBrenzoDocument& Document,
                                              bool SkipSides, bool MidNodes);
// For each point of the line's polyline in order, the first node of Nodes standing on it.
std::vector<std::int32_t> NodesInPolylineOrder(const velt::fem::TQMKLinie& Line, const std::vector<std::int32_t>& Nodes,
                                               const IBrenzoDocument& Document);

struct TPlaneStress {
  double SigmaX = 0, SigmaZ = 0, TauXZ = 0;
};
// The stress components in axes turned by AngleDeg.
TPlaneStress RotatePlaneStress(double AngleDeg, double SigmaX, double SigmaZ, double TauXZ);

// The extremes of a quantity over the nodes, with one value per index.
struct TValueRange {
  double Min = 1.7e308;
  double Max = -1.7e308;
  double AbsMax = -1.7e308;
  std::int32_t MinIndex = 0, MaxIndex = 0;  // not touched by a reset
  std::vector<double> Values;
};
void ValueRangeReset(TValueRange& Range);
// N zero values (none for a negative N), then a reset.
void ValueRangeSetCount(TValueRange& Range, std::int32_t N);
// An index outside the values is stored nowhere but still counts for the extremes.
void ValueRangePut(TValueRange& Range, std::int32_t Index, double Value);

std::string DropLastChars(const std::string& Text, std::int32_t N);
// "v+1," for the items 0 to High (at most the array's last).
std::string IndexListText(const std::vector<std::int32_t>& Values, std::int32_t High);
// "n+1," for every node of each listed mesh element, nodes of -1 and elements the mesh does not
// hold skipped.
std::string ElementNodesText(const std::vector<std::int32_t>& Elements, std::int32_t High,
                             const IBrenzoDocument& Document);

// The text in the message lists' UTF-16 form.
std::u16string BrenzoUtf16(const std::string& Text);

// Adds to Errors, with the entry kind Kind, the warning that a load found no active element.
// SourceKind: 1 excavated surcharge, 2 surcharge, 3 anchor, 4 water (internal error 29 else).
void ReportUnplacedLoad(velt::errorlist::IVeltErrorList* Errors, std::int32_t Kind, std::int32_t Number,
                        std::int32_t SourceKind, double X, double Y, double Fx, double Fy);

// One entry of a result-quantity choice.
struct TQMKTypVelicinyRec {
  std::int32_t Velicina = 0;
  bool Oddelovac = false;  // a separator line
};
using TQMKTypVelicinyRecArr = std::vector<TQMKTypVelicinyRec>;

// The name of a result quantity the forms offer; empty for others.
std::string ResultQuantityName(std::int32_t Velicina);
// The quantities offered for result kind 0 (stresses; Offer 1 adds the extended ones after a
// separator) or 1 (factor of safety); another kind is internal error 42. FromFirstStage offers
// the deformations computed from the first stage in place of the total ones.
void QuantityList(std::int32_t ResultKind, std::int32_t Offer, bool FromFirstStage, TQMKTypVelicinyRecArr& Out);
// The nodal result quantities that monitors report, in their order: the basic stress-analysis
// offer, with the deformations from the first stage in place of the total ones when FromFirstStage.
std::vector<std::int32_t> MonitorQuantities(bool FromFirstStage);

// What the beam dialog's standard button and a new document give the template beam: the default
// rectangle as its section and the default concrete of the application's country as its
// material; both replace what the template held.
void SetBeamTemplateDefaults(TBrenzo_DediraPrvek& Template);
// The rectangle 1.0 m wide and 0.5 m high.
std::unique_ptr<TBrenzoPrurez> DefaultRectangleSection();
// IPE 300 (number 11 of the IPE series 100).
std::unique_ptr<TBrenzoPrurez> DefaultSteelSection();
