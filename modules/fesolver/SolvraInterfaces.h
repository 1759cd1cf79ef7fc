#pragma once
// The solver module's component interfaces in slot order: IVeltBrenzo (implemented by the
// module's one class VeltBrenzo) and IBrenzoProgressInfo (declared here, implemented by the
// caller to show the run's progress). Names are passed as null-terminated UTF-16 strings.

#include "Com.h"

#include <cstdint>

namespace velt::fesolver {

using com::HRESULT;
using com::IID;

inline const com::GUID& LIBID_SolvraLib() {
  static const com::GUID id = com::MakeGuid("{30E18450-CECE-435A-B22E-334A07C7CE2D}");
  return id;
}
inline const com::CLSID& CLSID_VeltBrenzo() {
  static const com::CLSID id = com::MakeGuid("{E48F3753-CB0D-40F3-84E6-5B6F7A24C078}");
  return id;
}

struct IBrenzoProgressInfo : com::IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{E6330DB4-F7A7-4EE1-B077-CAC13A0AE119}");
    return id;
  }
  virtual HRESULT ChangeMessage(std::int32_t MessageId, std::int32_t Param1, std::int32_t Param2,
                                double Param3, double Param4, std::int32_t Param5,
                                std::int32_t Param6, double Param7, double Param8, double Param9,
                                double Param10, double Param11, double Param12, double Param13,
                                double Param14, std::int32_t Param15) = 0;
  virtual HRESULT ClearProgress(double Value) = 0;
  virtual HRESULT ProgressTo(std::int32_t Param1, std::int32_t Param2, double Value) = 0;

 protected:
  ~IBrenzoProgressInfo() = default;
};

struct IVeltBrenzo : com::IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{A3BE7242-1DF1-4128-8B87-BDA18B537038}");
    return id;
  }
  // Result: 0 normal end (a stopped run included), 1 input not read, 2 no acceptable solution
  // procedure, 3 arc length asked for a viscoelastic analysis.
  virtual HRESULT Calculate_01(const char16_t* InputFileName, const char16_t* OutputFileName,
                               IBrenzoProgressInfo* Progress, std::int32_t* Result) = 0;
  virtual HRESULT get_BreakFlag(std::int32_t* Value) = 0;
  virtual HRESULT put_BreakFlag(std::int32_t Value) = 0;

 protected:
  ~IVeltBrenzo() = default;
};

}  // namespace velt::fesolver
