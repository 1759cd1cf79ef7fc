#pragma once
// The twelve end actions of one member load: the equivalent nodal forces, in the member's local
// axes, that stand for the load when the member's ends are held by the nodes through its end
// springs (or rigidly). They are the fixed-end reactions with the sign turned, so that the solver
// adds them to the right-hand side as they are and the member's end forces are K·u minus them.
//
// Each action is found by the force method on the simply supported member: the end rotations
// and support shares of the load, the member's bending and shear flexibility and its end springs
// give the two clamping moments; the axial and torsion parts split the load between the two end
// springs in series with the member.

#include "HXMaTuh.h"

// Springs: start N, Q2, Q3, M1, M2, M3, then the end; only values above 0 count, and none at all
// when HasSprings is false. False, with no actions added, for a load that lies beyond the
// member's ends (positions compare within 1e-6).
bool MemberLoadEndActions(const TVysledky& Store, const TVypPrut& Prut, const TZatizeniPrutu& Load, TDvanact& Actions,
                          const TDvanact& Springs, bool HasSprings, const TMatice3& R, double L);

// The double that marks a value not given: all eight bytes 0xFF.
double NotGivenReal();
bool IsNotGiven(double Value);

// Completes four fibre temperatures of which some are not given (NotGivenReal); a and b are the
// section dimensions. False when nothing can be completed (none or all given, or a = b = 0).
bool CompleteFibreTemperatures(double& t1, double& t2, double& t3, double& t4, double a, double b);
