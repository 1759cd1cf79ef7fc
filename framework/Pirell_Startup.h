#pragma once
// The start-up of the DXF reader (an outside component), shared by the program modules of one
// process: see OutsideStartup.h. The module registers the unit with RegisterPirellStartup; its INIT
// procedure then runs with the other units' after the host connection.

#include "DXFReader.h"

namespace velt {

// The reader's name in the messages about it.
inline constexpr char kPirellReaderName[] = "čtečka DXF";

void RegisterPirellStartup();
void PirellStartupInit();
void PirellStartupExit();
// The reader between the INIT and the EXIT procedure; nil outside that span and when the module
// runs without a host.
dxf::IPirellReader* GetPirellReader();

}  // namespace velt
