/*
 * Compares the names and section values that the common-text functions give with a fixed list, and
 * checks what they do with a kind outside it. Where a function takes a flag, false asks for the
 * Czech interface text and true for a report text, looked up by number from StringCommonTextBase.
 * Tests of report numbering use the ReportLanguage fixture, which sets the process-wide lookup and
 * base and clears them again. The other tests count on finding no lookup installed.
 */
#include "String_Common.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The text carries the id that was asked for, so a comparison shows directly which number a
// function computed.
std::string NumberedText(std::int32_t Id) { return "text " + std::to_string(Id); }

// Installs a report language whose texts name their number, and the unit's base.
class ReportLanguage : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::SetReportTextLookup(&NumberedText);
    // Text n of the unit is id base + n, counted from 1: with base 1000 the first text is 1001.
    StringCommonTextBase = 1000;
  }
  void TearDown() override {
    // Lookup and base belong to the whole process. A lookup left behind would hand a text to the
    // test that expects the "(No LangModul)" error.
    velt::SetReportTextLookup(nullptr);
    StringCommonTextBase = 0;
  }
};

// Takes a plain function pointer, so only lambdas without captures fit. A call that returns
// normally gives "no error", which matches none of the expected messages; an exception of another
// type passes through and fails the test.
std::string InternalErrorOf(void (*call)()) {
  try {
    call();
  } catch (const EVeltException& e) {
    return e.what();
  }
  return "no error";
}

TEST(String_Common, SheetPileSectionTable) {
  struct Row {
    std::int32_t kind;
    const char* name;
    double area;
    double inertia;
  };
  // Names are compared character for character, so the padding between the columns is part of what
  // is expected.
  const Row rows[] = {
      {0, "Štětovnice Ian          436 x 130 x   7.5 mm", 0.01135, 6.64e-05},
      {1, "Štětovnice IIn           436 x 157 x   9.5 mm", 0.015525, 0.0001485},
      {2, "Štětovnice IIIn          436 x 168 x 13.0 mm", 0.019725, 0.000232},
      {3, "Štětovnice 22           536 x 190 x 10.0 mm", 0.01554, 0.0002125},
      {4, "Pažnice    6100930    256 x   41 x   3.0 mm", 0.004497, 7.34e-07},
      {5, "Štětovnice VL 503     500 x 340 x   9.7 mm", 0.01494, 0.00021191},
      {6, "Štětovnice VL 503K   500 x 340 x 10.0 mm", 0.01564, 0.00022054},
      {7, "Štětovnice VL 503Z   500 x 340 x 10.0 mm", 0.01664, 0.00022719},
      {8, "Štětovnice VL 602L   600 x 310 x   8.0 mm", 0.01088, 0.00012404},
      {9, "Štětovnice VL 602     600 x 310 x   8.2 mm", 0.01154, 0.00013075},
      {10, "Štětovnice VL 603     600 x 310 x   9.7 mm", 0.01376, 0.00018251},
      {11, "Štětovnice VL 603K   600 x 310 x 10.0 mm", 0.01448, 0.000189},
      {12, "Štětovnice VL 603Z   600 x 310 x 10.0 mm", 0.01528, 0.00019584},
      {13, "Štětovnice VL 604     600 x 380 x 10.5 mm", 0.01573, 0.00020726},
      {14, "Štětovnice VL 604D   600 x 380 x 11.5 mm", 0.0164, 0.0003287},
      {15, "Štětovnice VL 605     600 x 410 x 12.8 mm", 0.01749, 0.00041127},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(GetSheetPileTypeName(r.kind, false), r.name) << r.kind;
    // No table value is negative, so a value the call fails to write shows up as -1 instead of
    // keeping the previous row's number.
    double area = -1, inertia = -1;
    GetSheetPileSection(r.kind, area, inertia);
    // The comparison is exact, with no tolerance: the function has to return the very double that
    // the literal gives.
    EXPECT_EQ(area, r.area) << r.kind;
    EXPECT_EQ(inertia, r.inertia) << r.kind;
  }
}

TEST(String_Common, SectionOutsideTheTableLeavesTheValues) {
  double area = 1.5, inertia = 2.5;
  // 16 and -1 lie just outside the kinds 0 to 15. Unlike GetSheetPileTypeName, which raises an
  // error for them, this function returns quietly and leaves both arguments as the caller set
  // them.
  GetSheetPileSection(16, area, inertia);
  GetSheetPileSection(-1, area, inertia);
  EXPECT_EQ(area, 1.5);
  EXPECT_EQ(inertia, 2.5);
}

TEST(String_Common, InterfaceTexts) {
  EXPECT_EQ(GetMaterialModelName(0, false), "Elastický");
  EXPECT_EQ(GetMaterialModelName(5, false), "Mohr-Coulomb modifikovaný");
  EXPECT_EQ(GetDruckerPragerFitName(2), "vepsat M-C podmínce plasticity");
  EXPECT_EQ(GetSoilGroupName(2, false), "rašelina");
  EXPECT_EQ(GetOCRRangeName(0, false), "OCR <= 2   ");
  // Range names are padded to one width: "OCR <= 2" has 8 characters and 3 spaces bring it to 11,
  // the length expected of range 2 as well.
  EXPECT_EQ(GetOCRRangeName(2, false).size(), 11u);
  EXPECT_EQ(GetGrainSizeName(3, false), "štěrk větší než 2mm");
}

TEST_F(ReportLanguage, ReportTextsAreNumberedFromTheUnitBase) {
  // The lists follow one another in the numbering: the 16 sheet piles take 1001 to 1016, soil
  // groups start at 1022 and grain sizes at 1025, and the last OCR range has 1031. Inserting a
  // text in the middle would shift every number behind it.
  EXPECT_EQ(GetSheetPileTypeName(0, true), "text 1001");
  EXPECT_EQ(GetSheetPileTypeName(15, true), "text 1016");
  EXPECT_EQ(GetMaterialModelName(4, true), "text 1021");
  // 1022 already belongs to soil group 0, so the sixth model has its text after the OCR ranges.
  EXPECT_EQ(GetMaterialModelName(5, true), "text 1032");  // not 1022
  EXPECT_EQ(GetSoilGroupName(0, true), "text 1022");
  EXPECT_EQ(GetGrainSizeName(0, true), "text 1025");
  EXPECT_EQ(GetOCRRangeName(2, true), "text 1031");
}

TEST(String_Common, ReportTextWithoutReportLanguageRaises) {
  // The kind is valid here, so the error comes from the text lookup and names WRStrRes, not
  // String_Common.
  EXPECT_EQ(InternalErrorOf([] { GetSoilGroupName(0, true); }),
            "Interní chyba: WRStrRes (1): (No LangModul)");
}

TEST(String_Common, KindOutsideTheListRaisesItsInternalError) {
  struct Case {
    void (*call)();
    const char* message;
  };
  // Each function has its own error number, and one with both forms has a second number for the
  // report form: 1 and 2 for the sheet pile name. The report cases run without a report language
  // and still expect the String_Common error, so the kind must be checked before a text is looked
  // up.
  const Case cases[] = {
      {[] { GetSheetPileTypeName(16, false); }, "Interní chyba: String_Common (1)"},
      {[] { GetSheetPileTypeName(-1, true); }, "Interní chyba: String_Common (2)"},
      {[] { GetMaterialModelName(6, false); }, "Interní chyba: String_Common (3)"},
      {[] { GetDruckerPragerFitName(3); }, "Interní chyba: String_Common (4)"},
      {[] { GetSoilGroupName(3, false); }, "Interní chyba: String_Common (5)"},
      {[] { GetOCRRangeName(3, false); }, "Interní chyba: String_Common (6)"},
      {[] { GetGrainSizeName(4, false); }, "Interní chyba: String_Common (7)"},
      {[] { GetMaterialModelName(6, true); }, "Interní chyba: String_Common (8)"},
      {[] { GetSoilGroupName(-1, true); }, "Interní chyba: String_Common (9)"},
      {[] { GetOCRRangeName(3, true); }, "Interní chyba: String_Common (10)"},
      {[] { GetGrainSizeName(4, true); }, "Interní chyba: String_Common (11)"},
  };
  for (const Case& c : cases) EXPECT_EQ(InternalErrorOf(c.call), c.message);
}

TEST(String_Common, ReplaceDecimalSeparators) {
  std::vector<std::string> list{"1,5.2", "", "abc"};
  // Both the comma and the point count as separators and each occurrence is replaced; an empty
  // string and one without separators stay as they are.
  velt::ReplaceDecimalSeparators(list, ',');
  EXPECT_EQ(list, (std::vector<std::string>{"1,5,2", "", "abc"}));
  // Works on the result of the first call, so "1,5,2" becomes "1.5.2".
  velt::ReplaceDecimalSeparators(list, '.');
  EXPECT_EQ(list[0], "1.5.2");
}

}  // namespace
