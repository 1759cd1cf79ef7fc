#include "QL_Vystup_Supp.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <cstdio>

std::int32_t VystupSuppTextBase = 0;

namespace {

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
  const std::string line = Text + ReportText(VystupSuppTextBase + (Satisfied ? 2 : 1));
  com::OleCheck(Doc->SetBold(false));
  com::OleCheck(Doc->WriteLine(line.c_str()));
  ResetOutputStyle(Doc);
}

void ShowVerdict(bool Satisfied, TLabelText& Verdict, TLabelText& Percent, double U) {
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
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%0.1f%%)", U);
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
    const auto bracket = Caption.find(']');
    Caption.insert(bracket == std::string::npos ? 0 : bracket, "*");
  } else if (!Modified) {
    Caption.erase(star, 1);
  }
}

void RotationUnitText(std::string& Text) { Text = "mRad"; }

}  // namespace velt
