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
    "end\n"
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3 t=1\nend\n"
    "constrainttypes\n type=Kloub fixed t1=c t2=c\nend\n"
    "materials\n \"Clay1\" elements=[1]\nend\n"
    "constraints\n \"Kloub\" nodes=[1,2]\nend\n"
    "active-fields\n active elements=[1]\nend\n";

// The material and support sections for a mesh whose elements are 1, 2 and 4.
inline const char kSupportsOfMesh[] =
    "materialtypes\n type=Clay1 hook isotropic Edef=10000 nu=0.3 t=1\n"
    " type=Beam E=2e8 G=8e7 A=0.01 Iz=1e-4\nend\n"
    "constrainttypes\n type=PosunX fixed t1=c\n type=PosunY fixed t2=c\n type=Pero spring s1=100\nend\n"
    "materials\n \"CLAy1\" elements=[1-2]\n \"Beam\" elements=[4]\nend\n"
    "constraints\n \"PosunX\" nodes=[1,3]\n \"PosunY\" nodes=[1]\n \"Pero\" nodes=[7]\nend\n"
    "active-fields\n active elements=[1,2,4]\nend\n";

inline const char kEmptyParameters[] =
    "solver-general-parameters\nend\nsolver-method-parameters\nend\n"
    "solver-linesearch-parameters\nend\nsolver-plasticity-parameters\nend\n"
    "output-fields\n stress\nend\n";

}  // namespace velt::fesolver::test
