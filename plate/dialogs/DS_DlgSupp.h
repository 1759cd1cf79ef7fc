#pragma once
// Small pieces the plate dialogs share: the row of the closing buttons and a value written in a
// plate quantity's format.

#include <QString>

#include <string>

class QBoxLayout;
class QDialog;
class QPushButton;
class TFloatFormatAttr;

namespace velt::units {
struct IFU_Base;
}

namespace velt::plate {

// A right-aligned row of the OK button (default, accepts) and the cancel button (rejects).
void OkCancelRow(QDialog* Dialog, QBoxLayout* Layout, QPushButton*& Ok, QPushButton*& Cancel,
                 const QString& OkText = QStringLiteral("OK"), const QString& CancelText = QStringLiteral("Storno"));
// The value in the quantity's number format, trimmed ("%g" without the quantity).
std::string FormatInUnit(units::IFU_Base* Unit, double Value);
// The quantity's unit name ("" without the quantity).
std::string UnitNameOf(units::IFU_Base* Unit);

}  // namespace velt::plate
