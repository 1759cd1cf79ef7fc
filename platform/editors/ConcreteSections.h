#pragma once
// The concrete cross-section component: a solid rectangle b × h (metres) as a beam's
// cross-section object, with its outline for the drawings. A section stores itself by its class
// id as its two dimensions (doubles); readers asking IPrurez_Base accept it. Main thread only.

#include "ComPtr.h"
#include "PrurezBase.h"

namespace velt::editors {

const com::CLSID& ConcreteSectionClassId();

// The name of a rectangle: "Obdélník %s x %s" with b and h in metres.
std::string ConcreteSectionName(double B, double H);
// A new rectangle; nil unless both dimensions are finite and above zero. The first call registers
// the class for reading.
com::ComPtr<IPrurez_Base> CreateConcreteSection(double B, double H);
void RegisterConcreteSectionClass();

}  // namespace velt::editors
