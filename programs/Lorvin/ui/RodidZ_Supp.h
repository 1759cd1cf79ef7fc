#pragma once
// What the excavation-settlement frames and layers share: the thin standard pen of the drawings
// and the number edits of the frames. Main thread only.

#include <QString>

#include <string>

class QWidget;
class TFloatEdit;

namespace velt {
class TWorld;
}

namespace velt::rodid {

// The standard pen width of the drawings (mm); a thick line is eight of it.
inline constexpr double kBasePenWidth = 0.1;
// The world's thin standard pen, solid: a hairline on the screen, the standard width on paper.
void ThinPen(TWorld& World);
// A number edit named Name; its quantity and range are given by QuantityEntry.
TFloatEdit* NewFloatEdit(QWidget* Parent, const char* Name);
// The quantity objects of the frames: the main length, the displacement in mm, the stress, the
// modulus and a dimensionless number.
inline constexpr int kLengthQuantity = 0;
inline constexpr int kDisplacementQuantity = 5;
inline constexpr int kStressQuantity = 26;
inline constexpr int kModulusQuantity = 29;
inline constexpr int kNumberQuantity = 39;
// The quantity's unit, Fallback while the quantity objects do not exist.
std::string UnitName(int Quantity, const char* Fallback);
// The same as a unit label "[unit]".
QString UnitLabel(int Quantity, const char* Fallback);

}  // namespace velt::rodid
