#pragma once
// The material catalogue's two dialogs (the choice of a catalogue item and the values of an own
// material), installed into the process's shared catalogue by every form that offers it, unless
// the catalogue already has dialogs.

void InstallMaterialCatalogueDialogs();
