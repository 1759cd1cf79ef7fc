#pragma once
// What the programs read of a computed store, per member or node and per load case or
// combination: local end displacements with the released components solved, contact stress under
// members on subsoil, node deformations and reactions of a combination, deflection lines, the
// internal-force courses of a combination and the geometric stiffness a normal force produces.
//
// A combination of the first order is a superposition of its load cases unless the store has
// semi-rigid joints (then every combination was solved with its own joint state and keeps its own
// deformations); second-order and stability combinations always keep their own results.

#include "HXPrubeh.h"
#include "QSVyBase.h"

#include <array>
#include <cstdint>

// The two-parameter subsoil (C1, C2) seen by a strip of the member's width B (mm): the contact
// stress is C1 times the deflection less C2 times the curvature.
struct TEffectiveSubsoil {
  double C1 = 0.0, C2 = 0.0;
};
TEffectiveSubsoil EffectiveSubsoil(double C1, double C2, double B);

// ---- load cases ------------------------------------------------------------------------------

// Replaces the n released components (ascending 1-based numbers) of the local end displacements
// so that the displacements produce no end force in them.
void CaseReleasedEnds(TVysledky& Store, std::int32_t Member, int N, TDvanact& U, const int* Released);

// Contact stress at the member's two ends in local directions 2 and 3 (empty courses for a member
// that is not on subsoil). Semi may be null; then the joint rotations come from D and L.
void MemberSubsoilCourses(TVysledky& Store, std::int32_t Member, const std::vector<TSix>& Deformations,
                          const TDvanact& D, const TDvanact& L, const TOsm* Semi, TBodPrubehuList& Course2,
                          TExtremPrubehu& Ex2, TBodPrubehuList& Course3, TExtremPrubehu& Ex3, bool Extremes,
                          double X0, bool Reverse);
// The same for a load case, with the load case's factor applied unless the store's mode says not.
void CaseSubsoilCourses(TVypZatStav& Case, std::int32_t Member, bool Reverse, TExtremPrubehu& Ex3,
                        TExtremPrubehu& Ex2, TBodPrubehuList* Course3, TBodPrubehuList* Course2, bool Extremes,
                        double X0);

// ---- combinations ----------------------------------------------------------------------------

void CombinationReleasedEnds(TVypKombinace& Comb, std::int32_t Member, int N, TDvanact& U, const int* Released);
void CombinationNodeDeformation(TVypKombinace& Comb, std::int32_t Node, TSix& Out);
void CombinationSupportReaction(TVypKombinace& Comb, std::int32_t Node, TSix& Out);
// Deflection line at n equal divisions (n = 0 counts as 1; 500 or more: error 402, empty line).
void CombinationBendingLine(TVypKombinace& Comb, std::int32_t Member, std::int32_t N, TBodOhyboveCaryList* Line,
                            double X0, bool Reverse);
void BendingLineFromDeformations(TVypKombinace& Comb, std::int32_t Member, std::int32_t N,
                                 TBodOhyboveCaryList* Line, double X0, bool Reverse);
void CombinationSubsoilCourses(TVypKombinace& Comb, std::int32_t Member, bool Reverse, TExtremPrubehu& Ex3,
                               TExtremPrubehu& Ex2, TBodPrubehuList* Course3, TBodPrubehuList* Course2,
                               bool Extremes, double X0);
void SubsoilCoursesFromDeformations(TVypKombinace& Comb, std::int32_t Member, bool Reverse, TExtremPrubehu& Ex3,
                                    TExtremPrubehu& Ex2, TBodPrubehuList* Course3, TBodPrubehuList* Course2,
                                    bool Extremes, double X0);

// ---- normal force and geometric stiffness ----------------------------------------------------

std::uint16_t CombinationNormalForceCourse(TVypKombinace& Comb, std::int32_t Member, std::int32_t N,
                                           TBodPrubehuList* Course);
// Intervals of linear normal force (length, N at start, N at end); a jump gives no interval.
void NormalForceIntervals(TVypKombinace& Comb, std::int32_t Member, TBodyIntervaluList* List);
// Local: the matrix in local axes, always true. Otherwise in global axes with the released
// components condensed out and negated; false (401 in the solver-core code) when that fails.
bool GeometricStiffness(TVypKombinace& Comb, std::int32_t Member, bool Local, TMatice12& G);

// ---- internal-force courses of a combination -------------------------------------------------

// Selection bits 1, 2, 4, 8, 16, 32 ask for N, Q2, Q3, M1, M2, M3; 64 reverses the member.
// Courses and extremes are in that order. Answers the store's error code.
std::uint16_t CombinationForceCourses(TVypKombinace& Comb, std::int32_t Member, int Selection, bool Orientation,
                                      std::array<TExtremPrubehu, 6>& Ex,
                                      const std::array<TBodPrubehuList*, 6>& Courses, bool Extremes,
                                      const TDelBodyBlok* Table, double X0, std::int32_t N);
