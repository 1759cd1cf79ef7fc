#pragma once
// Fillers of the terrain forms' program choices: a combo box or a drop-down grid cell lists the
// programs by their application names, and the choice comes back as the program's descriptor.

#include "Riruz_Connect.h"

#include <QString>

class QComboBox;
class TDropDownCell;

// The index of the first item equal to Text (exact, case-sensitive); 0 when none is.
int ComboIndexOf(const QComboBox& Combo, const QString& Text);
int CellIndexOf(TDropDownCell& Cell, const QString& Text);

// The descriptor of Programs whose application name equals the selected text exactly; the list's
// first when none does. An empty list is internal error 4 of "RiruzZ_Util".
TVeltProgram* ComboSelectedItem(const QComboBox& Combo, const TProgramList& Programs);
TVeltProgram* CellSelectedItem(TDropDownCell& Cell, const TProgramList& Programs);
