#pragma once
// Soil-mechanics formulas shared by the programs: conversion between the oedometric and the
// deformation modulus, the submerged unit weight, and the vertical stress in an elastic
// half-space under a uniformly loaded rectangle and strip. Pure functions, no state.

// Deformation modulus from the oedometric modulus and Poisson's ratio.
double EdefFromEoed(double eoed, double ny);
// Oedometric modulus from the deformation modulus and Poisson's ratio.
double EdefToEoed(double edef, double ny);
// Submerged unit weight [kN/m3] from the specific weight of the solids and the porosity
// (fraction); the unit weight of water is taken as 10 kN/m3.
double SubmergedUnitWeight(double gamaS, double n);

// Vertical stress divided by the load intensity at depth z under a uniformly loaded rectangle
// of 2 halfLength (its own x') by 2 halfWidth (its own y'), turned by angle [rad] against the
// global axes; the point lies at the global offsets dx, dy from the rectangle's centre. At the load
// level a point inside takes the whole load, one on a side half of it and one on a corner a quarter.
double RectangleStressFactor(double angle, double halfWidth, double halfLength, double z, double dy, double dx);
// Vertical stress divided by the load intensity at depth z under a uniformly loaded strip of
// width 2 halfWidth, the point at offset x from the strip's centre. At the load level a point on
// either edge takes half the load, so that strips laid side by side load their common edge once.
double StripStressFactor(double z, double x, double halfWidth);
