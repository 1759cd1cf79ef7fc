#pragma once
// Names of the fixed lists that the finite-element program shows both in its dialogs and in its
// reports (sheet-pile sections, material models, Drucker-Prager fits, soil groups, OCR ranges,
// grain sizes), the cross-section values of the sheet-pile sections, and the decimal-separator
// conversion of a string list.
//
// Every lookup takes a kind from 0 and Report: true gives the text of the chosen report language
// (text number StringCommonTextBase + the text's offset), false the built-in Czech text of the
// user interface. A kind outside the list raises the internal error of unit "String_Common".
// Used on the main thread.

#include "KVEntryRange.h"

#include <cstdint>
#include <string>
#include <vector>

// The report-text unit name of this unit and its base-id variable: the report-text index sets the
// variable to the first text number of this unit's block.
inline constexpr char kStringCommonTextUnit[] = "OBI_STRING_COMMON_PAS";
extern std::int32_t StringCommonTextBase;

// The sheet piles of the suite's table, by kind: a sheet-pile wall or beam holds one of them.
inline constexpr velt::TEntryRange kSheetPileKindRange{0, 15};
std::string GetSheetPileTypeName(std::int32_t Kind, bool Report);
// Area in m² and second moment of area in m⁴ per metre of wall; a kind outside 0..15 leaves
// both unchanged.
void GetSheetPileSection(std::int32_t Kind, double& Area, double& Inertia);
std::string GetMaterialModelName(std::int32_t Kind, bool Report);
std::string GetDruckerPragerFitName(std::int32_t Kind);
std::string GetSoilGroupName(std::int32_t Kind, bool Report);
std::string GetOCRRangeName(std::int32_t Kind, bool Report);
std::string GetGrainSizeName(std::int32_t Kind, bool Report);

// Replaces every "," and "." in every string of List by the user's decimal separator.
void ReplaceDecimalSeparators(std::vector<std::string>& List);

namespace velt {

// The report text of a text number in the chosen report language. Until the report-text unit
// installs its lookup there is no report language, which raises the report-text unit's internal
// error ("WRStrRes" 1, "(No LangModul)").
using ReportTextLookup = std::string (*)(std::int32_t Id);
void SetReportTextLookup(ReportTextLookup Lookup);
std::string ReportText(std::int32_t Id);

// The decimal separator of the user's locale ("." when the locale cannot be read).
char UserDecimalSeparator();
void ReplaceDecimalSeparators(std::vector<std::string>& List, char Separator);

}  // namespace velt

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& StringCommonCzechTexts();
