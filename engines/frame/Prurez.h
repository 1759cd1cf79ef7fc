#pragma once
// The plain cross-section of the frame solver's own tests and of the programs that know only a
// section's values; the section interface itself is the editors' (PrurezBase.h).

#include "ComPtr.h"
#include "PrurezBase.h"

#include <cstdint>
#include <string>

namespace velt::frame {

// The values of a plain section, in metres.
struct PlainSectionValues {
  std::string Name;
  double Width = 0;
  double Height = 0;
  double CentroidHeight = 0;
  double Area = 0;
  double SecondMoment = 0;
  double TorsionConstant = 0;
};

// The class id under which a plain section stores itself (IPersistStream: the name as int32 length
// and bytes, then the six values as doubles in the order above); the class is registered for
// reading as IPrurez_Base once a section has been made or RegisterPlainSectionClass has run.
const com::CLSID& PlainSectionClassId();
void RegisterPlainSectionClass();
com::ComPtr<IPrurez_Base> CreatePlainSection(const PlainSectionValues& Values);

}  // namespace velt::frame
