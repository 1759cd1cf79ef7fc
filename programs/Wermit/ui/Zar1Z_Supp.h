#pragma once
// What the sheeting-design forms share: the numbers of the program's quantity objects, their "[unit]"
// captions, and a colour button that shows its colour. Main thread.

#include "ComPtr.h"
#include "Dlg_Barvy.h"
#include "QLZ_LayerUi.h"
#include "QL_Base.h"
#include "KVNumber.h"
#include "QL_Units.h"
#include "TL_ReportValues.h"

#include <QPushButton>
#include <QString>

#include <cstdint>
#include <functional>

namespace wermit {

// The program's quantities (numbers of the shared quantity objects).
inline constexpr int kLength = velt::ql_unit::kMainLength;
inline constexpr int kAngle = velt::ql_unit::kAngle;
inline constexpr int kPressure = velt::ql_unit::kStress;
inline constexpr int kUnitWeight = velt::ql_unit::kUnitWeight;
inline constexpr int kRatio = velt::ql_unit::kRatio2;
inline constexpr int kForce = 30;    // kN
inline constexpr int kShear = 32;    // kN/m
inline constexpr int kMoment = 35;   // kNm/m
// A line's width on the drawing is in millimetres of paper: no quantity object bounds it.
inline constexpr int kLineWidth = -1;

inline QString BracketedUnit(int Quantity) { return QString::fromStdString(velt::tl::BracketedUnit(Quantity)); }

// The button's face in the colour (0x00BBGGRR); its "Tag" property holds the colour.
inline void ShowColour(QPushButton* Button, std::int32_t C) {
  const QString style = QStringLiteral("background-color: #%1%2%3;")
                            .arg(C & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                            .arg((C >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
  if (Button->styleSheet() != style) Button->setStyleSheet(style);
  Button->setProperty("Tag", static_cast<int>(C));
}

// A settings page's colour button: the colour dialog for Colour of Layer's settings; on OK the
// layer repaints in the new colour, the page reloads its controls (Reload) and the document, whose
// file keeps the settings, becomes modified.
inline void EditLayerColour(QWidget* Page, TQelLayer& Layer, std::int32_t& Colour, TQLBase* Document,
                            const std::function<void()>& Reload) {
  std::int32_t c = Colour;
  if (!ExecuteDlgBarva(c, Page)) return;
  Layer.Invalidate();
  Colour = c;
  Reload();
  Layer.Refresh();
  if (Document) Document->SetModified(true);
}

}  // namespace wermit
