#pragma once
// Hands the plate-beam dialogs (beam type, beam dimensions with the sketch, numeric section) to
// the line dialog's beam page, and the section choosers to the section editors. The program's
// main window calls it once at start.

namespace velt::plate {

void InstallPlateBeamServices();

}  // namespace velt::plate
