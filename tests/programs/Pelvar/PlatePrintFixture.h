#pragma once
// The plate window with the print's own report texts, as the report-text module gives them, and
// the print administration started.
#include "PlateWindowFixture.h"

#include "DS_PrintTexts.h"
#include "Orvand_Startup.h"
#include "String_Common.h"

namespace velt::plate::test {

class PlateWindowPrint : public TPlateWindowInputTest {
 protected:
  void SetUp() override {
    TPlateWindowInputTest::SetUp();
    OrvandStartupInit();
    SetReportTextLookup([](std::int32_t Id) {
      const std::vector<std::string>& texts = DSPrintCzechTexts();
      const std::int32_t n = Id - DSPrintTextBase;
      return n >= 1 && n <= static_cast<std::int32_t>(texts.size()) ? texts[static_cast<std::size_t>(n - 1)]
                                                                   : std::string("(No Index text)");
    });
  }
  void TearDown() override {
    SetReportTextLookup(nullptr);
    OrvandStartupExit();
    TPlateWindowInputTest::TearDown();
  }
};

}  // namespace velt::plate::test
