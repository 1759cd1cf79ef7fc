#pragma once
// Nodal results at the end of an analysis: every requested field is smoothed from the integration
// points to the nodes, and the scalar measures the output file reports are derived per node.

namespace velt::fesolver {

struct Node;

// Smooths every field of the problem's output_fields and finishes the nodal measures. Models
// other than axisymmetric, two- and three-dimensional have no nodal fields: nothing is done.
void PostProcess();

// Sets the problem's field type from output_fields[index]; a code outside 0..3 ends the run.
void SetFieldType(int index);

// The measures of one node from its smoothed vector: n = 4 plane (xx, yy, xy, zz) or 6 solid.
void FinishNodalStrains(Node& node, int n);
void FinishNodalStresses(Node& node, int n);
void FinishNodalPlasticStrains(Node& node, int n);

// The in-plane angle (radians) of the first principal direction of a plane vector; `shear` is the
// tensor shear (half the engineering shear for strains).
double PrincipalAngle2D(double xx, double yy, double shear);

}  // namespace velt::fesolver
