#pragma once
// The outcome of a verification in the same words and colours everywhere: a verdict line of the
// text report, and the texts and colours of the verdict and percentage labels of a verification
// frame (the frames' widgets take them from here). Also the modified mark of a window caption and
// the unit text of rotations. Main thread only.

#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVystupSuppTextUnit[] = "OBI_QL_VYSTUP_SUPP_PAS";
extern std::int32_t VystupSuppTextBase;

namespace velt {

// Colours as the labels and the report take them (0x00BBGGRR).
inline constexpr std::int32_t kVerdictGreen = 0x008000;
inline constexpr std::int32_t kVerdictRed = 0x0000FF;
inline constexpr std::int32_t kVerdictBlue = 0xFF0000;

// What a label shows.
struct TLabelText {
  std::string Text;
  std::int32_t Colour = 0;
};

// Writes Text followed by " VYHOVUJE" (green) or " NEVYHOVUJE" (red) as one line, then restores
// the normal style.
void SetVerdictText(report::IVeltVystup* Doc, const std::string& Text, bool Satisfied);
// Writes Text in the blue of "NEPOSOUZENO" as one line in the place of a verdict: a check that
// was not made, neither passed nor failed; then restores the normal style.
void SetNotCheckedText(report::IVeltVystup* Doc, const std::string& Text);

// Verdict and percentage of a check of utilisation U [%]: a negative U (below -0.01) means not
// verified; the percentage shows from -0.00001 up as "(87.5%)", a failure that one decimal would
// print as 100.0 with the decimals at which it exceeds 100 ("(100.01%)").
void ShowVerdict(bool Satisfied, TLabelText& Verdict, TLabelText& Percent, double U);
// The utilisation of a check that was not made, which ShowVerdict shows as "NEPOSOUZENO".
inline constexpr double kUtilisationNotChecked = -1.0;
void ShowNotComputed(TLabelText& Verdict, TLabelText& Percent);

// Adds the mark "*" before the first "]" of a caption (at its start without one) when Modified,
// removes the first "*" when not; idempotent.
void SetModifiedMark(std::string& Caption, bool Modified);

// The unit text of rotations and rotational stiffnesses.
void RotationUnitText(std::string& Text);

// The report texts of the unit in the Czech report module, by their number from 1.
const std::vector<std::string>& VystupSuppCzechTexts();

}  // namespace velt
