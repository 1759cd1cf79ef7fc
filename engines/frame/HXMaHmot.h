#pragma once
// The consistent 12x12 mass matrix of one member with shear deformation, rotary inertia and an
// eccentric centre of mass; an eigenvalue analysis asks for it through the solver.

#include "QSVyBase.h"

// Mode 0: in the axes of the end nodes with released components condensed (false, with the
// store's error member set, when condensation refuses); any other mode: the turned local matrix.
bool MemberMassMatrix(TVysledky& Store, std::int32_t Member, int Mode, TMatice12& M);
