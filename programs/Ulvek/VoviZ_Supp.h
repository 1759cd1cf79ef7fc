#pragma once
// Small helpers the soil-nailing program's frames share: a colour button's swatch and the number
// format of one of the program's units. Main thread only.

#include "KVNumber.h"
#include "QL_Units.h"

#include <QPushButton>
#include <QString>

#include <cstdint>

namespace velt::vovi {

// The button shows Colour (0x00BBGGRR) as its background.
inline void SetColourButton(QPushButton* Button, std::int32_t Colour) {
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(Colour & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((Colour >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((Colour >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
}

// Format takes the number format of the program's unit Unit (ql_unit), when there is one.
inline void UnitFormatInto(TFloatFormatAttr* Format, std::int32_t Unit) {
  if (const auto unit = QLUnit(Unit)) {
    com::ComPtr<format::IFloatFormatAttr> format;
    if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Format->AssignFromIntf(format.Get());
  }
}

}  // namespace velt::vovi
