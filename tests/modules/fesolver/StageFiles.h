#pragma once
// Pieces of stage files in the finite-element program's line formats.

namespace velt::fesolver::test {

// One plane-strain triangle.
inline const char kTriangleMesh[] =
    "nodes\n"
    " 1 x=0 y=0 z=0\n"
    " 2 x=1 y=0 z=0\n"
    " 3 x=0 y=1 z=0\n"
    "end\n"
    "elements\n"
    " 1 nodes=[1,2,3] faces=[]\n"
    "end\n"
    "elemtypes\n"
    " type=T3s_PlaneStrain elements=[1-1]\n"
    "end\n";

inline const char kEmptyParameters[] =
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n";

}  // namespace velt::fesolver::test
