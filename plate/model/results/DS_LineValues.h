#pragma once
// What the plate's results become for the engineer between the solver's arrays and the windows:
// the derived internal forces (principal moments, their direction, the resultant shear and its
// direction), the value of a result anywhere in the mesh by interpolation in the element that
// holds the point, the course of a result along a segment drawn by the user (sampled where it
// crosses element boundaries) and along a model line (at its mesh points), the line reactions of
// a supported line and the beam forces of a beam line, and the extremes of a result array.
//
// The interpolation rules of a triangle and of a quadrilateral serve the plate window's
// iso-levels too. Everything here is Qt-free and keeps no state; every collection returned is
// the caller's. Result arrays are indexed by mesh node (or reaction slot); an array shorter than
// the mesh never makes a reader step past its end: such a node counts as outside the mesh.

#include "DS_Dimenzace.h"
#include "DS_ZatStav.h"
#include "PhysUnits.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velt::plate {

class TDSData;

// The unit text of the errors raised here.
inline constexpr const char* kLineValuesUnit = "DS_OtherUtils";

// Whether a temperature load case may be offered (and old data read with its temperature
// records); set once at program start from the command line.
bool TemperatureLoadsEnabled();
void SetTemperatureLoadsEnabled(bool Enabled);

// Two values are equal as the unit shows them: closer than half a step of its last decimal
// place; without a unit object, the framework's comparison tolerance.
bool SameInUnit(units::IFU_Base* Unit, double A, double B);

// The value at P of a field linear over the triangle C[0..2] with the corner values V[0..2]; a
// corner's own value when P coincides with it (coordinate by coordinate by Tolerance).
double InterpolateInTriangle(const TXYPt C[3], units::IFU_Base* Tolerance, const TXYPt& P, const double V[3]);
// The bilinear value at P of the quadrilateral C[0..3] with the corner values V[0..3], the shape
// functions (1 ± ξ)(1 ± η)/4 with ξ and η from P's distances to the opposite edges; a corner's
// own value when P coincides with it.
double InterpolateInQuad(const TXYPt C[4], units::IFU_Base* Tolerance, const TXYPt& P, const double V[4]);

// The corner points and mesh node indices of a mesh element when it has three or four corners,
// every one a mesh point and below ArraySize (the length of the result array to be read).
bool ElementCornerNodes(const TDSData& Model, std::int32_t Element, std::size_t ArraySize, std::vector<TXYPt>& Corners,
                        std::vector<std::int32_t>& Nodes);
// The element at P: Element itself, or for -1 the one the model's point tree finds (-1 none).
std::int32_t ElementAtPoint(const TDSData& Model, const TXYPt& P, std::int32_t Element);
// The value at P of the corner values V (in corner order) over a triangle or a quadrilateral.
double InterpolateInElement(const std::vector<TXYPt>& Corners, const TXYPt& P, const double* V);

// Principal moments, the principal direction (degrees, 45 when mx = my) and the resultant shear
// with its direction (degrees, 0 when qx = 0).
double PrincipalMoment1(double Mx, double My, double Mxy);
double PrincipalMoment2(double Mx, double My, double Mxy);
double PrincipalDirection(double Mx, double My, double Mxy);
double ShearResultant(double Qx, double Qy);
double ShearDirection(double Qx, double Qy);

// Values at a point, in the element given or (-1) the one the model's point tree finds there.
// Outside the mesh the deformations and forces are zero and the contact stress is not given; so
// is the contact stress of an element whose macro-element is not on subsoil.
TUzlDef DeformationsAtPoint(const TDSData& Model, const TXYPt& P, const std::vector<TUzlDef>& Values,
                            std::int32_t Element = -1);
TUzlSily ForcesAtPoint(const TDSData& Model, const TXYPt& P, const std::vector<TUzlSily>& Values,
                       std::int32_t Element = -1);
double ContactStressAtPoint(const TDSData& Model, const TXYPt& P, const std::vector<double>& Values,
                            std::int32_t Element = -1);

// One sample of a course: its distance from the start, whether it ends (true) or starts a piece,
// the mesh node (model lines; -1 otherwise), the element of its piece (-1 outside the mesh and on
// model lines) and its position. The derived classes carry the values, zero when created.
class TBodPrubehu : public TVeltObject {
 public:
  double Distance = 0;
  bool PieceEnd = true;
  std::int32_t MeshNode = -1;
  std::int32_t Element = -1;
  TXYPt Point{0, 0};
};
class TBodPrubehuDef : public TBodPrubehu {
 public:
  double Deformations[3] = {0, 0, 0};
};
class TBodPrubehuSil : public TBodPrubehu {
 public:
  double Forces[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
};
class TBodPrubehuKN : public TBodPrubehu {
 public:
  double Sigma = 0;
};
class TBodPrubehuReaLin : public TBodPrubehu {
 public:
  double Pz = 0;
  double Mt = 0;
};
class TBodPrubehuSilNos : public TBodPrubehu {
 public:
  double BeamForces[3] = {0, 0, 0};
};

class TBodPrubehuDim : public TBodPrubehu {
 public:
  TDSDimenzaceRec DesignRecord;
};

// The sample kinds SampleLine and SampleModelLine make.
enum class TSampleKind { Deformations, Forces, ContactStress, LineReactions, BeamForces, Design };

// An owning collection of samples kept in order of distance; samples closer than the framework's
// tolerance put the piece end first.
class TBodPrubehuCol : public TWRCollection {
 public:
  TBodPrubehuCol();
  TBodPrubehu* Sample(std::int32_t Index) const { return static_cast<TBodPrubehu*>(GetItem(Index)); }
};
int CompareBodPrubehu(const TVeltObject* A, const TVeltObject* B);

// The samples of the segment A-B: start and end pairs of pieces, each inside one element or
// outside the mesh (Element -1), ordered by distance from A; where two elements meet, the end of
// one piece and the start of the next share a distance. A segment inside one element is one
// piece from A to B. Internal errors 5 (an element the tree gave crosses the segment nowhere and
// does not hold it) and 6 (an odd number of crossings with one element).
std::unique_ptr<TBodPrubehuCol> SampleLine(const TDSData& Model, const TXYPt& A, const TXYPt& B, TSampleKind Kind);

// The course of a quantity along A-B. Samples passed in (made earlier for the same quantity) are
// evaluated again; otherwise the segment is sampled. Consecutive samples at one distance with
// equal values (by the quantity's units) merge into one.
std::unique_ptr<TBodPrubehuCol> DeformationsAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                      std::unique_ptr<TBodPrubehuCol> Samples,
                                                      const std::vector<TUzlDef>& Values);
std::unique_ptr<TBodPrubehuCol> ForcesAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                std::unique_ptr<TBodPrubehuCol> Samples,
                                                const std::vector<TUzlSily>& Values);
std::unique_ptr<TBodPrubehuCol> ContactStressAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                       std::unique_ptr<TBodPrubehuCol> Samples,
                                                       const std::vector<double>& Values);

// The design records along A-B (the model's design results at each sample): outside the mesh a
// record of not-given values, where the point has no record one of zeros.
std::unique_ptr<TBodPrubehuCol> DesignAlongLine(const TDSData& Model, const TXYPt& A, const TXYPt& B,
                                                std::unique_ptr<TBodPrubehuCol> Samples = nullptr);

// One sample per mesh point of the model line (by number), with the chord length run so far;
// nil without such a line or when it has no mesh points.
std::unique_ptr<TBodPrubehuCol> SampleModelLine(const TDSData& Model, std::int32_t LineNumber, TSampleKind Kind);
std::unique_ptr<TBodPrubehuCol> DeformationsAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                           const std::vector<TUzlDef>& Values,
                                                           std::unique_ptr<TBodPrubehuCol> Samples = nullptr);
std::unique_ptr<TBodPrubehuCol> ForcesAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                     const std::vector<TUzlSily>& Values,
                                                     std::unique_ptr<TBodPrubehuCol> Samples = nullptr);
std::unique_ptr<TBodPrubehuCol> ContactStressAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                            const std::vector<double>& Values,
                                                            std::unique_ptr<TBodPrubehuCol> Samples = nullptr);
// The design records along a model line, keeping to one macro-element while its records go on
// (at first one of the line's two regions); a mesh point without any record gives zeros with the
// flags of a point outside the mesh.
std::unique_ptr<TBodPrubehuCol> DesignAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                     std::unique_ptr<TBodPrubehuCol> Samples = nullptr);
// The reactions of a supported line per length (node reactions shared among the supported lines
// meeting at an end node) and their sums; nil for a line that is missing, has no mesh points or
// is not supported. A mesh point without a reaction slot is internal error 4.
std::unique_ptr<TBodPrubehuCol> LineReactionsAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                            const std::vector<TReakce>& Reactions, double& SumPz,
                                                            double& SumMt);
// The beam forces of a beam line; nil unless the line exists, has mesh points and is a beam.
std::unique_ptr<TBodPrubehuCol> BeamForcesAlongModelLine(const TDSData& Model, std::int32_t LineNumber,
                                                         const std::vector<std::vector<TLinSila>>& BeamForces);

// Extremes: strict updates, so on ties the first index stays. Mode 0 starts from ±1.7e308, mode
// 1 from 0 with index 0; an empty array leaves the records zero.
void UpdateExtreme(std::int32_t Index, TMinMaxRec& Record, double Value);
void DeformationExtremes(const std::vector<TUzlDef>& Values, std::int32_t Mode, TMinMaxRec Out[3]);
void ForceExtremes(const std::vector<TUzlSily>& Values, std::int32_t Mode, TMinMaxRec Out[10]);
void ValueExtremes(const std::vector<double>& Values, std::int32_t Mode, TMinMaxRec& Out);
// The largest |pz| and |mt| over the line reactions of every supported line (0 without any).
void LineReactionMaxima(const TDSData& Model, const std::vector<TReakce>& Reactions, double& MaxPz, double& MaxMt);

// One value of a graph with the mark of a labelled value.
struct TSimpleBodPrubehu {
  double Value = 0;
  bool Marked = false;
};
// Marks the first and the last value and every inner non-zero local extreme (or inner point of a
// constant non-zero stretch).
void MarkExtremes(std::vector<TSimpleBodPrubehu>& Values);
// V / |V|.
TXYPt UnitVector(const TXYPt& V);

}  // namespace velt::plate
