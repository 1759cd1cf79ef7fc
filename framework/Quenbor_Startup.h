#pragma once
// The start-up of the material editor (an outside component), shared by the program modules of one
// process: see OutsideStartup.h. The module registers the unit with RegisterQuenborStartup; its
// INIT procedure then runs with the other units' after the host connection.

#include "ComPtr.h"
#include "OutsideEditors.h"

namespace velt {

void RegisterQuenborStartup();
void QuenborStartupInit();
void QuenborStartupExit();
// The editor between the INIT and the EXIT procedure; nil outside that span.
editors::IVeltMaterialEditor* GetMaterialEditor();
// The editor's further interface; false (and the reference empty) without an editor.
bool GetMaterialEditorEx(com::ComPtr<editors::IVeltMaterialEditorEx>& editor);

}  // namespace velt
