#pragma once
// The two-parameter subsoil (C1 against compression, C2 against shear) of a compressible zone of
// given depth under a loaded strip, from the soil's deformation modulus and Poisson's ratio. The
// constants come from the series solution of an elastic layer on a rigid base.

// E deformation modulus (> 0), Nu Poisson's ratio (0 < Nu < 0.5), W the loaded width in mm, R the
// zone depth relative to W (R·W/1000 is the depth in m). C1 comes out in the unit of E per metre,
// C2 in the unit of E times metre. No side effects.
void SubsoilC1C2(double E, double Nu, double W, double R, double& C1, double& C2);
