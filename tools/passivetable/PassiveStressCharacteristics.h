#pragma once
// Passive earth-pressure coefficient of a cohesionless soil with weight, computed by the method of
// stress characteristics (slip-line field) of the statics of granular media: a Rankine zone under the
// ground surface, a fan of characteristics centred at the top of the wall and a mixed zone against
// the wall, marched on a characteristic net. The field is self-similar (stresses grow linearly with
// the distance from the top of the wall), so the net is graded geometrically and the coefficient is
// read where the start-up error at the top has died out.
//
// Geometry and signs, as the earth-pressure engine uses them:
// - phi: friction angle of the soil, degrees, 0..45 (and somewhat beyond).
// - alpha: inclination of the wall's back face from the vertical, degrees; positive when the face
//   runs into the soil as the depth grows (the soil then rests partly on the face).
// - beta: slope of the ground behind the wall, degrees, 0 <= beta <= phi; positive rising away
//   from the wall.
// - delta: wall friction, degrees, 0 <= delta <= phi, acting in the passive sense: the soil is
//   pushed up along the wall and the wall holds it back (the engine writes this as a negative
//   friction angle; only its magnitude enters here).
//
// Result: K such that the resultant pressure on the wall, inclined at delta to the normal of the
// wall, is p = K gamma l at the distance l from the top of the wall measured along the face (for a
// vertical face l is the depth). Pure computation; no state; callable from any thread.

namespace velt {

struct CharacteristicsResolution {
  // The defaults agree with a net of 1200 lines, growth 1.01 and 0.25 degree fan steps to within
  // 0.02 % over the table's range.
  int minusLines = 200;     // characteristics of the second family, from the Rankine zone to the wall
  double growth = 1.06;     // ratio of the distances of successive lines from the top of the wall
  double fanStepDeg = 1.0;  // largest step of the principal direction across the fan
  int iterations = 4;       // corrector passes for each new point of the net
};

// The corner fan turns the principal stress from its Rankine direction under the ground to its
// direction at the wall; the method needs that turn to be forward (passive side), which holds for
// full wall friction over the table's range and for any friction on a vertical face under level
// ground. A face leaning into the soil with little friction would need the fan the other way and is
// rejected.
//
// Throws std::invalid_argument for angles outside the ranges above or a backward fan, and
// std::runtime_error when the net breaks down (which the ranges above do not reach).
double PassiveCoefficientByCharacteristics(double phiDeg, double alphaDeg, double betaDeg, double deltaDeg,
                                           const CharacteristicsResolution& resolution = {});

}  // namespace velt
