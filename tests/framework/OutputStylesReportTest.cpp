/*
 * Sends styled lines and a list through the report interface of an in-memory document and searches
 * the text it returns, so the styles are tried on a report document and not on a call recorder.
 */
#include "OutputStyles.h"

#include "MemVystup.h"
#include "VeltVystup.h"

#include <gtest/gtest.h>

#include <string>

static_assert(velt::OutputDocument<velt::report::IVeltVystup>,
              "the report document offers what the report styles write through");

TEST(OutputStylesReport, StyledLinesAndListsReachTheReportDocument) {
  auto doc = velt::report::NewMemVystup();
  velt::report::IVeltVystup* d = doc.Get();
  WriteOutputTitle(d, "Výpočet číslo 1:");
  WriteOutputWarning(d, "Nevyhovuje");
  // Only the first 2 of the three lines may be written.
  WriteOutputLines(d, 2, velt::kOutputGreen, {"první", "druhý", "třetí"});
  WriteOutputMarkedLine(d, "Konec");
  std::string text;
  ASSERT_EQ(d->GetText(&text), velt::com::S_OK);
  EXPECT_NE(text.find("Výpočet číslo 1:"), std::string::npos);
  EXPECT_NE(text.find("Nevyhovuje"), std::string::npos);
  EXPECT_NE(text.find("první"), std::string::npos);
  EXPECT_NE(text.find("druhý"), std::string::npos);
  EXPECT_EQ(text.find("třetí"), std::string::npos);
  EXPECT_NE(text.find("Konec"), std::string::npos);
}
