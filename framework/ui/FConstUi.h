#pragma once
// The helpers of the numeric and small system unit that need the user interface: the state of
// the keyboard and the mouse buttons, bringing a control's tab page to the front, and the metrics
// of the current printer. Main thread only.

#include "FConst.h"

#include <cstdint>

class QWidget;

// Key and button state as bits: Shift 1, Alt 2, Ctrl 4, left button 8, right 16, middle 32.
// GetShiftStateBits reads the state as the queued input events left it; GetAsyncShiftStateBits
// gives the state as the window system last told it: asked when the application gains or loses
// the focus, then followed through every key and pointer event the application receives.
std::int32_t GetShiftStateBits();
std::int32_t GetAsyncShiftStateBits();

// Makes the nearest enclosing tab page of Control the current page of its tab widget; nothing
// when there is none.
void ActivateParentTabSheet(QWidget* Control);

// The current (default) printer: whether one can be used, the physical offset of its printable
// area in device pixels, the margins as a rectangle whose top-left corner is the negated offset,
// and its resolution.
bool PrinterAvailable();
TPoint GetPrinterOffset();
TRect GetPrinterMargins();
TPoint GetPrinterDPI();
// HundredthsMmToDevice on X with the printer's horizontal and on Y with its vertical resolution.
TPoint PointToDevice(TPoint P, std::int32_t Kind);
TRect RectToDevice(TRect R, std::int32_t Kind);
