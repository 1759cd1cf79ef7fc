#pragma once
// The plumbing the section objects share: a length answered in the unit of a query's code, and
// the exact reading and writing of a section's stored values.

#include "Com.h"

#include <cstdint>

namespace velt::editors {

// Metric (metres to Power) in the unit of UnitCode (0 m, 1 cm, 2 mm); another code answers
// E_INVALIDARG, no Out E_POINTER.
com::HRESULT LengthAnswer(std::int32_t UnitCode, int Power, double Metric, double* Out);
// Size bytes exactly, else STG_E_READFAULT or STG_E_WRITEFAULT (also without a stream).
com::HRESULT ReadExact(com::IStream* Stream, void* Data, com::ULONG Size);
com::HRESULT WriteExact(com::IStream* Stream, const void* Data, com::ULONG Size);

}  // namespace velt::editors
