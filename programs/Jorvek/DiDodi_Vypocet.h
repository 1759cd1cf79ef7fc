#pragma once
// The rock-slope program's three computations as plain procedures: one rock block on a plane
// slip surface, a chain of blocks on a polygonal slip surface, and the tetrahedral rock wedge.
// They hold no state and touch no object: the stage gathers plain numbers from its blocks, its
// wedge and its analysis case, calls the procedure that fits and stores the outputs.
//
// Cross-section forces are per metre run (kN/m), the wedge's in kN; angles in degrees. A force
// other than the weight is a magnitude P with an angle beta: P cos(beta) points horizontally into
// the slope (the way an anchor pulls), P sin(beta) downwards. The slope rises to the right.
// Every procedure answers a result code, 0 on success; they raise nothing.

#include <cstdint>
#include <span>

// One block on a plane slip surface. FReq = 0 asks for the factor of safety F with the given
// anchor force T; otherwise the anchor force for F = FReq is computed (TOut). The water force U on
// the slip surface reduces the normal force on it (the effective normal force not below 0; Flag 1
// when clamped), the cohesion kept whole. The water force U_T in the tension crack acts on the
// crack's face: the crack is vertical, so U_T is horizontal and pushes the block out of the slope
// (for a base inclined at alpha it adds U_T cos(alpha) to the driving force and takes
// U_T sin(alpha) from the normal force).
// Codes: 0, or -1 when the anchor force out is negative. NotDriven, when given, tells whether a
// factor of 1000 means that nothing drives the block (rather than a large factor capped).
std::int32_t VypocetRovinneSmykovePlochy(double Alfa, double C, double Phi, double W, double P, double Beta,
                                         double T, double Theta, double FReq, double U, double UT, double L,
                                         double& F, double& TOut, std::int32_t& Flag, bool* NotDriven = nullptr);

// The inputs of a polygonal slip surface of n blocks, each array indexed by block from 0 (the
// joint arrays hold the joint to the right of each block; the last entry is not read).
struct TPolygonalInput {
  std::span<const double> Sklon;            // slip inclination alpha_i [deg]
  std::span<const double> Soudrznost;       // slip length x cohesion [kN/m]
  std::span<const double> Treni;            // friction angle on the slip segment [deg]
  std::span<const double> Tiha;             // weight [kN/m]
  std::span<const double> Zatizeni;         // resultant of surcharges and anchors [kN/m]
  std::span<const double> UhelZatizeni;     // its angle [deg]
  std::span<const double> SklonSpary;       // joint inclination [deg]
  std::span<const double> SoudrznostSpary;  // joint length x joint cohesion [kN/m]
  std::span<const double> TreniSpary;       // joint friction angle [deg]
  std::span<const double> VodaSpary;        // water force on the joint [kN/m]: takes its share of the
                                            // joint's normal force, the joint's cohesion kept whole
  std::span<const double> Vztlak;           // water force on the slip segment [kN/m]
  // Water force in a vertical tension crack behind the last (top) block [kN/m]: horizontal,
  // pushing that block out of the slope.
  double VodaTrhliny = 0.0;
};

// A chain of N blocks on a polygonal slip surface: the factor of safety by Newton's method on the
// force equilibrium of every block, the joint-force directions following the mobilised joint
// strength. Outputs: F, the force on each of the N-1 joints and its direction [deg] (spans of at
// least N-1 entries), the two block numbers (from 1) of a joint with a negative force, the warning
// flag (a block lighter than its uplift without load, or a base the uplift lifts: that base keeps
// its cohesion and no friction). Codes: 0; -1 a negative joint force; -2 bad
// input (N < 1, more than 1000 blocks or arrays too short); -3 a singular system; -4 a joint-force direction with zero
// cosine; -5 no convergence in four attempts (F 0).
std::int32_t VypocetPolygonalniSmykovePlochy(std::int32_t N, const TPolygonalInput& In, double& F,
                                             std::span<double> SilySpar, std::span<double> UhlySpar,
                                             std::int32_t& BlokA, std::int32_t& BlokB, std::int32_t& Flag);

// Gaussian elimination without pivoting of the N x N system A (row by row) with the right-hand side
// B, in place; B holds the solution. Answers 1 for a pivot below 1e-8 (the last one included), else 0.
std::int32_t ResSoustavuGauss(std::int32_t N, std::span<double> A, std::span<double> B);

// The outputs of the wedge computation.
struct TWedgeResult {
  double S = 0, R = 0;           // the angles at B and D of the face ABD [deg]
  double Psi1 = 0, Psi2 = 0;     // dips of the planes ABC and ACD [deg]
  double PsiI = 0, Tau = 0;      // plunge and trend of their line of intersection AC [deg]
  double W = 0;                  // weight [kN]
  double Kotva = 0;              // anchor force [kN]
};

// The tetrahedral rock wedge ABCD sliding on the planes ABC (phi1, c1) and ACD (phi2, c2) along
// AC; the points relative to C, each as (y, x, z). F is in-out: 0 asks for the factor of safety
// (then the given anchor force T at Theta acts), a required factor asks for the anchor force.
// AlfaF, Pritizeni: the surcharge in the line of dip and its angle; PritizeniH horizontal.
// Codes: 0; -1 the required anchor force is not positive; -6 the factor is not positive. NotDriven
// as for the plane slip surface.
std::int32_t VypocetSkalnihoKlinu(const double A[3], const double B[3], const double C[3], const double D[3],
                                  double Gama, double Phi1, double Phi2, double Theta, double C1, double C2,
                                  double T, double AlfaF, double Pritizeni, double PritizeniH, double& F,
                                  TWedgeResult& Out, bool* NotDriven = nullptr);
