#pragma once
// The main window's side of the values-along-a-line windows: the model, the markers of the main
// drawing and its graphic entry, handed to the windows while the main window lives.

namespace velt::plate {

class TForm_Main;

void InstallLineValuesHost(TForm_Main& Main);
void RemoveLineValuesHost();
// A new values-along-a-line window on the result desktop (results only).
void NewLineValuesWindow(TForm_Main& Main);

}  // namespace velt::plate
