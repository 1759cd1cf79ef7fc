#pragma once
// Analyses of a periodic two-phase cell ("fiber" and matrix): the linear homogenization with its
// effective stiffness or compliance and concentration matrices, the averages a nonlinear unit
// cell traces after every stress update, and the failure envelope of the cell.

namespace velt::fesolver {

struct Element;

void HomogenizationAnalysis();
// The averages of the current load case: under prescribed average strain into L_eff, A_f, A_m;
// under prescribed average stress into M_eff, B_f, B_m; of a unit cell into A_f, A_m, B_f, B_m.
void GetLAfAm();
void GetMBfBm();
void GetAverageFields();
// L_eff turned by the problem's three angles, and M_eff its inverse.
void RotateEffectiveStiffness();

int FailureStressAnalysis();
// The smallest load multiplier over the element's points at which its failure law is reached.
double GetElementFailFactor(const Element& element);

}  // namespace velt::fesolver
