#pragma once
// What the small tunnel dialogs build alike: rows of length edits with their captions and unit
// labels, and the OK and Storno buttons at the right edge.

#include <QString>

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;
class TFloatEdit;

namespace velt::tunnel {

// "[unit]" of the main length ("[m]" before the units exist).
QString LengthUnitLabel();

// A length edit (length format, 11 places, never empty, checked when left, Enter moves on) named
// Name in row Row of Grid, with its caption before it and the unit label after it.
struct TLengthRow {
  QLabel* Caption = nullptr;
  TFloatEdit* Edit = nullptr;
  QLabel* Unit = nullptr;
};
TLengthRow AddLengthRow(QGridLayout& Grid, int Row, const char* Name, const char* Caption);

// "&OK" (the default button) and "&Storno" at the right edge, wired to accept and reject.
QHBoxLayout* OkStornoRow(QDialog& Dialog, QWidget* Parent, QPushButton*& OK, QPushButton*& Storno);

}  // namespace velt::tunnel
