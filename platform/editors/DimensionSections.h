#pragma once
// The cross-sections given by their dimensions, as beams' cross-section objects with their
// outlines for the drawings: the concrete rectangle b × h (metres) and the welded steel I-section of
// three plates, doubly symmetric (height h, flange width b, web thickness tw, flange thickness
// tf, metres). A section stores itself by its class id as its dimensions (doubles); readers
// asking IPrurez_Base accept it. Main thread only.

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

const com::CLSID& WeldedSectionClassId();
// "Svařovaný I %s x %s" with h and b in metres.
std::string WeldedSectionName(double H, double B);
// A new welded I-section; nil unless all four dimensions are finite and above zero, the web fits
// the flange (tw ≤ b) and the flanges leave a web (2 tf < h).
com::ComPtr<IPrurez_Base> CreateWeldedSection(double H, double B, double Tw, double Tf);

}  // namespace velt::editors
