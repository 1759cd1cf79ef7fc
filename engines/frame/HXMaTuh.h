#pragma once
// A beam member's local axes, its 12x12 transformation between local end values and the axes of
// its end nodes, and its local 12x12 stiffness with end springs, semi-rigid joints, shear
// deformation, warping torsion and a two-parameter subsoil.
//
// Units are those of the result store: lengths in m, E and G in MPa, areas in mm², second moments
// and the torsion constant in mm⁴, the warping constant in mm⁶, springs in kN/mm and kNm/mrad,
// subsoil C1 in MN/m³ and C2 in MN/m with the width in mm; the stiffness relates kN and kNm to
// mm and mrad.

#include "QSVyBase.h"

using TMatice3 = std::array<std::array<double, 3>, 3>;  // [row][column]

// Columns of R are the member's local x, y, z in global coordinates.
void MemberAxes(const TBod3& Start, const TBod3& End, TMatice3& R);
// Local end values to the axes of the end nodes (a node's own system when it has one).
void MemberTransformation(const TVysledky& Store, std::int32_t Member, TMatice12& T);
void MemberTransformationTransposed(const TVysledky& Store, std::int32_t Member, TMatice12& Tt);
// Local stiffness; State holds Theta2Z, Theta3Z, Theta2K, Theta3K, M2Z, M3Z, M2K, M3K of the
// previous solution (zeros on the first).
void MemberStiffness(const TVysledky& Store, const TVypPrut& Prut, const TOsm& State, TMatice12& K, double L);
void Invert2x2(const double F[2][2], double G[2][2]);

inline double& M12(TMatice12& K, int Row, int Col) { return K[static_cast<std::size_t>((Row - 1) * 12 + Col - 1)]; }
inline double M12(const TMatice12& K, int Row, int Col) { return K[static_cast<std::size_t>((Row - 1) * 12 + Col - 1)]; }
