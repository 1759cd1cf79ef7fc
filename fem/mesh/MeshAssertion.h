#pragma once
// The consistency checks of the mesh phases. A failed check raises EMeshAssertion with its own
// text ("Assertion failure" where the check has none), the unit and the source line; the
// generation run catches it per phase, records it and discards the mesh.

#include "RtlStreams.h"

#include <string>

namespace velt::fem {

class EMeshAssertion : public Exception {
 public:
  EMeshAssertion(std::string Text, std::string Unit, int Line);
  // The check's own text, without unit and line.
  const std::string& Text() const { return FText; }
  const std::string& Unit() const { return FUnit; }
  int Line() const { return FLine; }

 private:
  std::string FText, FUnit;
  int FLine;
};

inline constexpr const char* kAssertionFailure = "Assertion failure";

[[noreturn]] void RaiseMeshAssertion(int Line, const std::string& Text = kAssertionFailure);

}  // namespace velt::fem

// Checks a condition of the mesh data; a failure raises EMeshAssertion at this line.
#define MESH_CHECK(Condition)                                    \
  do {                                                           \
    if (!(Condition)) ::velt::fem::RaiseMeshAssertion(__LINE__); \
  } while (0)
