/*
 * Converts metric values into a caller's length unit, and turns any failed or short stream
 * transfer into one error code per direction.
 */
#include "SectionValues.h"

#include <cmath>

namespace velt::editors {

com::HRESULT LengthAnswer(std::int32_t UnitCode, int Power, double Metric, double* Out) {
  if (!Out) return com::E_POINTER;
  const double factor = UnitCode == 0 ? 1 : UnitCode == 1 ? 100 : UnitCode == 2 ? 1000 : 0;
  // Zero marks an unknown code. With code 1 and Power 2, 0.00285 m² becomes 0.00285 * 100² = 28.5
  // cm².
  if (factor == 0) return com::E_INVALIDARG;
  *Out = Metric * std::pow(factor, Power);
  return com::S_OK;
}

com::HRESULT ReadExact(com::IStream* Stream, void* Data, com::ULONG Size) {
  com::ULONG read = 0;
  if (!Stream || com::FAILED(Stream->Read(Data, Size, &read)) || read != Size) return com::STG_E_READFAULT;
  return com::S_OK;
}

com::HRESULT WriteExact(com::IStream* Stream, const void* Data, com::ULONG Size) {
  com::ULONG written = 0;
  if (!Stream || com::FAILED(Stream->Write(Data, Size, &written)) || written != Size) return com::STG_E_WRITEFAULT;
  return com::S_OK;
}

}  // namespace velt::editors
