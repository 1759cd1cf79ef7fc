#pragma once
// The start-up of the bolt editor (an outside component), shared by the program modules of one
// process: see OutsideStartup.h. The module registers the unit with RegisterPirellStartup; its INIT
// procedure then runs with the other units' after the host connection.

#include "OutsideEditors.h"

namespace velt {

void RegisterPirellStartup();
void PirellStartupInit();
void PirellStartupExit();
// The editor between the INIT and the EXIT procedure; nil outside that span.
editors::IVeltBoltEditor* GetBoltEditor();

}  // namespace velt
