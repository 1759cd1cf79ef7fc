#include "DS_TextoveVystupy.h"

namespace velt::plate {

void TDSDataDimenzovaniVystupy::Write(report::IVeltVystup&) const {}
void TDSDimenzovaniVystupy::Write(report::IVeltVystup&) const {}
void TDSDimVnSilyVUzlechVystupy::Write(report::IVeltVystup&) const {}
void TDSDimVnSilyVRastruVystupy::Write(report::IVeltVystup&) const {}
void TDSDimVyztuzVUzlechVystupy::Write(report::IVeltVystup&) const {}
void TDSDimVyztuzVRastruVystupy::Write(report::IVeltVystup&) const {}

}  // namespace velt::plate
