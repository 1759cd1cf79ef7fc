#pragma once
// The checks of the mesh's look-ups, stage routines and line chains: a violated check raises the
// mesh's assertion exception with the unit, the source line and the check's own text, which the
// caller (the generation run, the stage's input writer) reports.

#include "Brenzo_Sit.h"
#include "MeshAssertion.h"

namespace velt::fem {

[[noreturn]] inline void MeshCheckFailed(const char* /*File*/, int Line, const char* Text) {
  RaiseMeshAssertion(Line, Text);
}

}  // namespace velt::fem

#define VELT_MESH_CHECK(Condition, Text)                                          \
  do {                                                                            \
    if (!(Condition)) ::velt::fem::MeshCheckFailed(__FILE__, __LINE__, (Text));   \
  } while (false)
#define VELT_MESH_ASSERT(Condition) VELT_MESH_CHECK(Condition, ::velt::fem::kAssertionFailure)
