#pragma once
// What the excavation-settlement frames and layers share: the thin standard pen of the drawings
// and the number edits of the frames. Main thread only.

#include <cstdint>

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
// A number edit named Name with Decimals decimals that takes Min .. Max and may not be empty.
TFloatEdit* NewFloatEdit(QWidget* Parent, const char* Name, double Min, double Max, std::int32_t Decimals = 2);

}  // namespace velt::rodid
