#pragma once
// The program's start-up picture. It is shown while the program module initialises and goes away
// by itself LingerTime milliseconds after the main message loop first runs (and not before
// MinTime has passed since it was shown); a message box or the driver's finishing step closes it
// at once. The picture is a window of the main thread (the forms library paints only there): it
// is painted once when shown, before initialisation continues.

#include <QString>

namespace velt {

// Does nothing while a picture is shown; otherwise shows the bitmap file (or, when it cannot be
// loaded, a text saying so) in the middle of the screen, without activating it.
void ShowStartupScreen(const QString& file_name, int min_time_ms, int linger_time_ms);
void CloseStartupScreen();
// Shows the picture named like the executable with ".bmp" unless an argument is "/NS".
void ShowSplashUnlessNS();
bool IsStartupScreenShown();

}  // namespace velt
