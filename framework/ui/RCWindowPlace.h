#pragma once
// Where a window opens on the screen: inside the available area of the screen it opens on (never
// under a panel of the desktop, never larger than that area), and a dialog or secondary window
// over the window it belongs to. Geometry is in screen coordinates and counts a window's outer
// frame (title bar and borders of the window manager). Main thread only.

#include <QRect>
#include <QSize>

class QWidget;

namespace velt {

// Rect made to fit Area: no wider and no taller than Area, then moved into it by the least
// distance (a rectangle already inside stays where it is). An empty Area leaves Rect alone.
QRect FitRectInto(const QRect& Rect, const QRect& Area);

// Rect of the given size centred over Owner, then fitted into Area (FitRectInto). Without an
// Owner (an invalid rectangle) it is centred on Area.
QRect RectOverOwner(const QSize& Size, const QRect& Owner, const QRect& Area);

// The window that Window belongs to: the window of its parent widget, where a floating tool
// window (a dock torn off its main window) stands for the window it floats from; without a
// parent the application's active window (not Window itself), else a shown main window of the
// program. nullptr when there is none.
QWidget* OwnerWindow(const QWidget* Window);

// The available area of the screen that Window opens on: its owner's screen, else its own, else
// the primary screen. An empty rectangle without any screen.
QRect AvailableScreenArea(const QWidget* Window);

// What the window manager adds around Window: its frame less its client size once it is shown;
// before, what it adds around the owner (or another shown window), since Window will get the same.
QSize WindowDecoration(const QWidget* Window);

// Places a window that is not yet shown over its owner (centred on it), inside the available
// area of the screen; a window larger than that area is first made smaller (down to its
// minimum size). Without an owner it is centred in the area.
void PlaceOverOwner(QWidget* Window);

// Keeps a window's place and size as far as the available area of its screen allows: larger
// than the area it is made smaller, off the area it is moved in.
void KeepInsideScreen(QWidget* Window);

}  // namespace velt
