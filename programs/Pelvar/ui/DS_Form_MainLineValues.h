#pragma once
// The main window's side of the values-along-a-line windows: the model, the markers of the main
// drawing and its graphic entry, handed to the windows while the main window lives.

#include "DS_Print.h"

namespace velt::plate {

class TForm_HodnotyNaLinii;
class TForm_Main;

void InstallLineValuesHost(TForm_Main& Main);
void RemoveLineValuesHost();
// A new values-along-a-line window on the result desktop (results only).
void NewLineValuesWindow(TForm_Main& Main);
// What the print and the copy of the window's graph read of it.
TDSLineWindow PrintedLineValuesOf(const TForm_Main& Main, TForm_HodnotyNaLinii& Window);

}  // namespace velt::plate
