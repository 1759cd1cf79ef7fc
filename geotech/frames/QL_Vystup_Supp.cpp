/*
 * Writes check verdicts to report documents and fills the matching labels in frames. Report lines
 * take their wording from a registered text unit, while the label texts are fixed here; both share
 * the same verdict colours.
 */
#include "QL_Vystup_Supp.h"

#include "OutputStyles.h"
#include "QL_Comparison.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <cstdio>

std::int32_t VystupSuppTextBase = 0;

namespace {

// Registers the text unit during static initialisation, handing over the address of the base that
// SetVerdictText adds its offsets to.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVystupSuppTextUnit, &VystupSuppTextBase);
  return true;
}();

}  // namespace

namespace velt {

const std::vector<std::string>& VystupSuppCzechTexts() {
  static const std::vector<std::string> texts{" NEVYHOVUJE", " VYHOVUJE"};
  return texts;
}

void SetVerdictText(report::IVeltVystup* Doc, const std::string& Text, bool Satisfied) {
  (void)registered;
  com::OleCheck(Doc->SetParagraph(false));
  com::OleCheck(Doc->SetFontSize(ScaledOutputSize(10)));
  com::OleCheck(Doc->SetTextColor(Satisfied ? kVerdictGreen : kVerdictRed));
  // Offsets count from 1 in the order of VystupSuppCzechTexts: 1 is the failing text, 2 the
  // passing one.
  const std::string line = Text + ReportText(VystupSuppTextBase + (Satisfied ? 2 : 1));
  com::OleCheck(Doc->SetBold(false));
  com::OleCheck(Doc->WriteLine(line.c_str()));
  ResetOutputStyle(Doc);
}

void SetNotCheckedText(report::IVeltVystup* Doc, const std::string& Text) {
  com::OleCheck(Doc->SetParagraph(false));
  com::OleCheck(Doc->SetFontSize(ScaledOutputSize(10)));
  com::OleCheck(Doc->SetTextColor(kVerdictBlue));
  com::OleCheck(Doc->SetBold(false));
  com::OleCheck(Doc->WriteLine(Text.c_str()));
  ResetOutputStyle(Doc);
}

void ShowVerdict(bool Satisfied, TLabelText& Verdict, TLabelText& Percent, double U) {
  // A negative utilisation marks a check that was not made: -1 gives the blue verdict and an empty
  // percentage, whatever Satisfied says.
  if (U < -0.01) {
    Verdict = {"NEPOSOUZENO", kVerdictBlue};
  } else if (Satisfied) {
    Verdict = {"VYHOVUJE", kVerdictGreen};
  } else {
    Verdict = {"NEVYHOVUJE", kVerdictRed};
  }
  if (U < -0.00001) {
    Percent.Text.clear();
  } else {
    // A failure that rounds to 100.0 % shows the decimals at which it passes 100, so that no
    // "NEVYHOVUJE (100.0%)" stands beside a check that a utilisation of 100 % would pass.
    const std::int32_t decimals = Satisfied ? 1 : ComparisonDecimals(U, 100.0, true, 1);
    // A failing 100.04 gets two decimals and prints (100.04%). The buffer holds even the largest
    // double in fixed notation.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "(%0.*f%%)", decimals, U);
    Percent.Text = buffer;
  }
}

void ShowNotComputed(TLabelText& Verdict, TLabelText& Percent) {
  Verdict = {"Nepočítám", kVerdictRed};
  Percent.Text.clear();
}

void SetModifiedMark(std::string& Caption, bool Modified) {
  const auto star = Caption.find('*');
  if (star == std::string::npos) {
    if (!Modified) return;
    // The star goes before the first closing bracket, so "Job [a]" becomes "Job [a*]"; without a
    // bracket it leads the caption. A caption already starred stays unchanged.
    const auto bracket = Caption.find(']');
    Caption.insert(bracket == std::string::npos ? 0 : bracket, "*");
  } else if (!Modified) {
    Caption.erase(star, 1);
  }
}

void RotationUnitText(std::string& Text) { Text = "mRad"; }

}  // namespace velt
