#pragma once
// Earth pressure of one layer of a stage profile at its top or bottom: active (Coulomb with
// cohesion), passive (from the passive coefficient table) or at rest, with the direction factors
// of its horizontal and vertical components and the angle of the active slip plane; and the two
// geometric helpers of the pressure diagrams (the back-face inclination at a depth and the
// resultant of a pair of diagrams).
//
// TTLPressureWork is the working state of one diagram computation: the settings it reads, the
// current layer's values, the warning marks that live for the computation and the depths where
// a pressure changes sign. The pressure-diagram builder creates one per computation and drives
// it layer by layer. Angles are in degrees unless a name says otherwise; a layer keeps its
// back-face inclination and slip-plane angle in radians (TL_Vrstva.h). Main thread only.

#include "KVTypes.h"
#include "QL_Vrstva_1D.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TTLNastaveni;
class TQLRadaBodu;

// A pressure force as the engine builds it before it joins the stage's computed forces: its name
// and kind, its three diagrams of (depth, pressure) pairs, its components and point of action.
struct TTLPressureForce {
  std::string Name;
  std::int32_t Kind = 1;
  TXYPtList Horizontal;
  TXYPtList Vertical;
  TXYPtList Geostatic;
  double Fx = 0;  // horizontal component: minus the horizontal resultant
  double Fz = 0;
  TXYPt Point{0, 0};  // (x, depth)
};

// The report-text unit of the layer tables (registered with the stage's units) and its base;
// TlakIncCzechTexts lists its texts 1 to 51 (force names 1 to 3, the tables' captions and notes,
// the profile names 50 and 51).
inline constexpr char kTlakIncTextUnit[] = "OBI_TL_TLAKINC_PAS";
extern std::int32_t TlakIncTextBase;

class TTLPressureWork {
 public:
  explicit TTLPressureWork(const TTLNastaveni& Settings);

  // The divisor D of the design friction angles: gamma,mphi, or with the tangent option the
  // ratio phi / atan(tan phi / gamma,mphi) (its limit gamma,mphi at phi = 0).
  static double DesignFrictionDivisor(const TTLNastaveni& Settings, double Phi);
  double DesignFrictionDivisor(double Phi) const { return DesignFrictionDivisor(Settings, Phi); }

  // A reduction factor as the computation divides by it: one that is not positive (an entry the
  // settings frame should have refused) counts as 1, so that no value becomes infinite.
  static double Factor(double F) { return F > 1e-9 ? F : 1.0; }

  // Loads the current layer's soil values and inclination; the builder then sets Gd.
  void SetLayer(const TQLVrstva1D& Layer);

  // Clamps Value into [Lower, Upper] (tolerance 1e-6); a change clears the in-range mark.
  void ClampRange(double& Value, double Lower, double Upper);
  // The permitted ranges of the current kind, with the slope and range warnings.
  void ClampAngles(double& PhiD, double& BetaE, double& AlfaDeg, double PhiUnreduced);

  // Equivalent slope of the ground on this layer: atan(tan beta gamma1 / gamma,d).
  double EquivalentSlope(double Beta) const;

  double ActivePressure(double SigmaZ, double Beta, double& Ka);
  // Angle of the active slip plane from the horizontal [rad].
  double ActiveWedgeAngle(double H, double SigmaZ);
  // The table's K for the wall friction Delta, slope BetaE, design friction PhiD and inclination
  // AlfaDeg (per length along the face, as the table gives it).
  static double PassiveCoefficient(double Delta, double BetaE, double PhiD, double AlfaDeg);
  double PassivePressure(double SigmaZ, double Beta, double& Kp);
  double AtRestPressure(double SigmaZ, double Beta, double& K0, double& Theta0);
  double RampPressure(std::int32_t Kind, double SigmaZ, double Beta, double& K, double& Theta0, double& Difference);
  // Pressure of the kind at the layer's top (Top) or bottom; writes K, the factors and the mark.
  double LayerPressure(TQLVrstva1D& Layer, bool Top, double& Ch, double& Cv, double& Difference);
  // Records the depth inside the current layer where a value changes sign.
  void AddSignChange(double TopDepth, double BottomValue, double TopValue);
  // Pore pressure behind less pore pressure in front at a depth (pore-pressure rows of depth and
  // pressure); at a step the value below it at a layer's top, above it at a bottom.
  static double NetPorePressure(const TQLRadaBodu* Behind, const TQLRadaBodu* InFront, bool Top, double Depth);

  // Inclination [rad] of the first segment of Polyline (x, depth) that ends deeper than Depth;
  // Alfa unchanged when none does.
  static void BackFaceInclination(const TXYPtList& Polyline, double Depth, double& Alfa);

  struct Resultant {
    double H = 0;  // horizontal force (positive towards the structure)
    double V = 0;  // vertical force
    double X = 0;  // x of the point of action
    double Z = 0;  // depth of the point of action
  };
  // Integrates a horizontal and a vertical diagram (depth, pressure) over the layers' faces.
  static Resultant ForceFromDiagrams(const TQLVrstva1DList& Layers, const TXYPtList& Horizontal,
                                     const TXYPtList& Vertical);

  // Working values of the current evaluation, set by the builder.
  double Phi = 0, C = 0, Delta = 0, DeltaP = 0, Alfa = 0, Ny = 0, H = 0;
  bool Klidovy = false;
  double Gd = 0;          // design unit weight of the layer
  double Gama1 = 0;       // unit weight of the profile's first layer
  double Beta = 0;        // terrain slope handed to the coefficients
  double DeltaT = 0;      // ramp surcharge
  std::int32_t TerrainType = 0;
  std::int32_t Kind = 0;  // 0 active, 1 passive, 2 at rest
  bool Warn = false;      // report values outside the permitted ranges
  bool OutputBusy = false;  // the document prepares its report: no messages

  // Marks of the computation.
  bool SlopeWarned = false;
  bool SlopeLimited = false;
  bool InRange = true;
  bool RangeWarned = false;
  std::vector<double> SplitDepths;

  // Shows a warning; the engine's message box unless a caller (a test) sets its own.
  std::function<void(const std::string&)> ShowWarning;

  const TTLNastaveni& Settings;
};

// The texts of the warnings and of the layer tables as the Czech report module holds them.
const std::vector<std::string>& TlakIncCzechTexts();
