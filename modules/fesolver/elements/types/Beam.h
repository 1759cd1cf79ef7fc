#pragma once
// Straight shear-deformable plane beams (two and three nodes, plane and axisymmetric), with end
// hinges whose rotations are condensed out of the element.

namespace velt::fesolver {

struct Element;

void Beam_EquivForces(Element& element);
void Beam_ElementSetup(Element& element);
void Beam_StressSetup(Element& element);
// The rotations of the element's released ends for the current displacement increments d.
void BeamHingeRotations(Element& element, double* d);

}  // namespace velt::fesolver
