#pragma once
// Helpers that the dialogs and input frames call on their own controls: placing a one-item dialog
// next to the table it edits, checking every edit of a form before the form is accepted
// (CheckControlsValid of the controls library), and enabling, disabling, showing, hiding,
// shifting or clearing a group of controls handed over as one list. A list may hold null entries;
// they are skipped. The helpers keep no state. Main thread only.

#include "KVBackstop.h"
#include "QL_Units.h"
#include "RCFormCheck.h"

#include <QPoint>
#include <QRect>

#include <initializer_list>
#include <span>

class QAbstractButton;
class QString;
class QWidget;
class TFloatEdit;

namespace velt {

// Where PlaceFormAtPoint puts a form on a screen.
struct TFormPlacement {
  int Left = 0;
  int Top = 0;
  bool Centred = false;  // neither below nor above fitted: centred over the owner (or the screen)
};

// The placement of a form of the given outer size on a screen, over its owner's frame Owner (an
// invalid rectangle for none): below the lower point when the form fits between it and the
// bottom of the owner's part of the screen (an exact fit counts), else with its bottom edge on
// the upper point when it fits above within that part, else centred on it. Horizontally the form
// is centred over the owner, whatever the points' X. Without an owner on the screen, the screen
// stands for it. The form always ends inside the screen; one larger than the screen keeps its
// top-left corner (its title bar) on it.
TFormPlacement FormPlacementAtPoint(const QRect& Screen, QPoint Below, QPoint Above, int Height, int Width,
                                    const QRect& Owner = QRect());

// Places a form that is not yet shown below Below, else above Above, else centred (screen
// coordinates), over the window it belongs to (OwnerWindow) and inside the available area of
// that window's screen. A Height or Width of 0 stands for the form's own. The one-item dialogs
// pass the bottom-left and the top-left corner of the table they edit, so they open directly
// under the table, or directly over it when the window is too short.
void PlaceFormAtPoint(QWidget* Form, QPoint Below, QPoint Above, int Height = 0, int Width = 0);

// The two "OK +" buttons of a one-item dialog carry the same caption; the arrow each shows beside
// it tells which way it steps: left to the previous item, right to the next.
void ShowStepDirections(QAbstractButton* Previous, QAbstractButton* Next);

// Shows Text in the status bar of the main window that holds Control (an empty Text clears it):
// what a graphic entry expects of the user, or why a field takes no typing.
void ShowStatusHint(QWidget* Control, const QString& Text);

using TControlList = std::span<QWidget* const>;

void EnableControls(TControlList Controls);
void DisableControls(TControlList Controls);
// EnableControls when Enabled, else DisableControls.
void SetControlsEnabled(bool Enabled, TControlList Controls);
void ShowControls(TControlList Controls);
void HideControls(TControlList Controls);
// Moves each control by Dx, Dy pixels within its parent.
void ShiftControls(TControlList Controls, int Dx, int Dy);
// Empties the edits: a float edit takes the unset double, an integer edit the unset integer, then
// both an empty text; a text edit an empty text. Other controls are left alone.
void ClearEditControls(TControlList Controls);

// The same with the controls written out in the call: EnableControls({ED_X, ED_Y}).
inline void EnableControls(std::initializer_list<QWidget*> Controls) { EnableControls(TControlList(Controls)); }
inline void DisableControls(std::initializer_list<QWidget*> Controls) { DisableControls(TControlList(Controls)); }
inline void SetControlsEnabled(bool Enabled, std::initializer_list<QWidget*> Controls) {
  SetControlsEnabled(Enabled, TControlList(Controls));
}
inline void ShowControls(std::initializer_list<QWidget*> Controls) { ShowControls(TControlList(Controls)); }
inline void HideControls(std::initializer_list<QWidget*> Controls) { HideControls(TControlList(Controls)); }
inline void ShiftControls(std::initializer_list<QWidget*> Controls, int Dx, int Dy) {
  ShiftControls(TControlList(Controls), Dx, Dy);
}
inline void ClearEditControls(std::initializer_list<QWidget*> Controls) { ClearEditControls(TControlList(Controls)); }

}  // namespace velt
