#pragma once
// The start-up of the report component's print administration (CoVeltPrintAdmin): every program
// module creates its own when its units start and releases it when they end; between the two the
// main windows reach it through GetPrintAdmin, add its set-up menu and, when they close, withdraw
// what they registered with it. Main thread only.

#include "VeltVystup.h"

class QMenu;

namespace velt {

// Registers the unit's INIT and EXIT procedures ("Orvand_Startup").
void RegisterOrvandStartup();
// What every program module starts: the editor classes in its class table, then the units
// "Orvand_Startup" and "Quenbor_Startup" (the module's declaration adds the other editors' units).
void RegisterOutsideComponentUnits();
// Creates the administration; raises "Cannot create PrintAdmin." when none is obtained. An error
// is shown in the message box first, unless the module asked for it to be raised without one.
void OrvandStartupInit();
void OrvandStartupExit();
// The sheeting-check program raises a failed start without the message box.
void SetOrvandStartupQuiet(bool quiet);

// The administration between the INIT and the EXIT procedure; nil outside that span.
report::IVeltPrintAdmin* GetPrintAdmin();

// Appends the "Výstupy" submenu (firm, text and graphic set-up) to the menu; nothing for nil.
void AddPrintSetupMenu(QMenu* parent);

// Withdraws the header-text providers and the dialog windows of both print kinds (text, then
// graphics): the finite-element and tunnel main windows call it when they are destroyed.
void ResetPrintAdmin();

}  // namespace velt
