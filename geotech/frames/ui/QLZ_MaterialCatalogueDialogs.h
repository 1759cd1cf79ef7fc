#pragma once
// The material catalogue's two dialogs (the choice of a catalogue item and the values of an own
// material), installed into the process's shared catalogue once by every form that offers it.

void InstallMaterialCatalogueDialogs();
