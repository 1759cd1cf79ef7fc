#include "DS_TextoveVystupy.h"

namespace velt::plate {

void TDSObecnaDataVystupy::Write(report::IVeltVystup&) const {}
void TDSStycnikyVystupy::Write(report::IVeltVystup&) const {}
void TDSLinieVystupy::Write(report::IVeltVystup&) const {}
void TDSMakroprvkyVystupy::Write(report::IVeltVystup&) const {}
void TDSOtvoryVystupy::Write(report::IVeltVystup&) const {}
void TDSZatezovaciStavyVystupy::Write(report::IVeltVystup&) const {}
void TDSKombinaceVystupy::Write(report::IVeltVystup&) const {}

}  // namespace velt::plate
