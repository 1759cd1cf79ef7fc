#pragma once
// The start-up of the concrete cross-section editor (an outside component), shared by the program
// modules of one process: see OutsideStartup.h. The module registers the unit with
// RegisterDalvossBetonStartup; its INIT procedure then runs with the other units' after the host
// connection.

#include "OutsideEditors.h"

namespace velt {

void RegisterDalvossBetonStartup();
void DalvossBetonStartupInit();
void DalvossBetonStartupExit();
// The editor between the INIT and the EXIT procedure; nil outside that span.
editors::IVeltConcreteSectionEditor* GetConcreteSectionEditor();

}  // namespace velt
