#include "String_Common.h"

#include "FClasses.h"
#include "WRStrRes.h"

#include <array>
#include <locale>

std::int32_t StringCommonTextBase = 0;

namespace {
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kStringCommonTextUnit, &StringCommonTextBase);
  return true;
}();
}  // namespace

namespace velt {

namespace {
ReportTextLookup g_reportTextLookup = nullptr;
}

void SetReportTextLookup(ReportTextLookup Lookup) { g_reportTextLookup = Lookup; }

std::string ReportText(std::int32_t Id) {
  if (!g_reportTextLookup) RaiseInternalError("WRStrRes", 1, "(No LangModul)");
  return g_reportTextLookup(Id);
}

char UserDecimalSeparator() {
  try {
    return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
  } catch (const std::exception&) {
    return '.';
  }
}

void ReplaceDecimalSeparators(std::vector<std::string>& List, char Separator) {
  for (std::string& s : List)
    for (char& c : s)
      if (c == ',' || c == '.') c = Separator;
}

}  // namespace velt

namespace {

constexpr char kUnit[] = "String_Common";

struct NamedText {
  const char* Text;
  std::int32_t ReportOffset;
};

struct SheetPile {
  const char* Text;
  std::int32_t ReportOffset;
  double Area;     // m² per metre of wall
  double Inertia;  // m⁴ per metre of wall
};

// The sixteen sections; the texts are aligned with blanks as the lists show them.
constexpr std::array<SheetPile, static_cast<std::size_t>(kSheetPileKindRange.Max) + 1> kSheetPiles = {{
    {"Štětovnice Ian          436 x 130 x   7.5 mm", 1, 0.01135, 6.64e-05},
    {"Štětovnice IIn           436 x 157 x   9.5 mm", 2, 0.015525, 0.0001485},
    {"Štětovnice IIIn          436 x 168 x 13.0 mm", 3, 0.019725, 0.000232},
    {"Štětovnice 22           536 x 190 x 10.0 mm", 4, 0.01554, 0.0002125},
    {"Pažnice    6100930    256 x   41 x   3.0 mm", 5, 0.004497, 7.34e-07},
    {"Štětovnice VL 503     500 x 340 x   9.7 mm", 6, 0.01494, 0.00021191},
    {"Štětovnice VL 503K   500 x 340 x 10.0 mm", 7, 0.01564, 0.00022054},
    {"Štětovnice VL 503Z   500 x 340 x 10.0 mm", 8, 0.01664, 0.00022719},
    {"Štětovnice VL 602L   600 x 310 x   8.0 mm", 9, 0.01088, 0.00012404},
    {"Štětovnice VL 602     600 x 310 x   8.2 mm", 10, 0.01154, 0.00013075},
    {"Štětovnice VL 603     600 x 310 x   9.7 mm", 11, 0.01376, 0.00018251},
    {"Štětovnice VL 603K   600 x 310 x 10.0 mm", 12, 0.01448, 0.000189},
    {"Štětovnice VL 603Z   600 x 310 x 10.0 mm", 13, 0.01528, 0.00019584},
    {"Štětovnice VL 604     600 x 380 x 10.5 mm", 14, 0.01573, 0.00020726},
    {"Štětovnice VL 604D   600 x 380 x 11.5 mm", 15, 0.0164, 0.0003287},
    {"Štětovnice VL 605     600 x 410 x 12.8 mm", 16, 0.01749, 0.00041127},
}};

constexpr std::array<NamedText, 6> kMaterialModels = {{
    {"Elastický", 17},
    {"Mohr-Coulomb", 18},
    {"Drucker-Prager", 19},
    {"Modifikovaný Cam clay", 20},
    {"Elastický modifikovaný", 21},
    {"Mohr-Coulomb modifikovaný", 32},
}};

constexpr std::array<const char*, 3> kDruckerPragerFits = {
    "triaxiálová komprese", "triaxiálová extenze", "vepsat M-C podmínce plasticity"};

constexpr std::array<NamedText, 3> kSoilGroups = {{
    {"písek, štěrk", 22},
    {"jíl, silt", 23},
    {"rašelina", 24},
}};

// Padded with blanks to eleven characters, so that the three line up in a column.
constexpr std::array<NamedText, 3> kOCRRanges = {{
    {"OCR <= 2   ", 29},
    {"2 < OCR < 4", 30},
    {"OCR >= 4   ", 31},
}};

constexpr std::array<NamedText, 4> kGrainSizes = {{
    {"písek menší než 600nm", 25},
    {"písek větší než 600nm", 26},
    {"štěrk menší než 2mm", 27},
    {"štěrk větší než 2mm", 28},
}};

bool InRange(std::int32_t Kind, std::size_t Size) {
  return Kind >= 0 && static_cast<std::size_t>(Kind) < Size;
}

template <class List>
std::string Lookup(const List& list, std::int32_t Kind, bool Report, int InterfaceError,
                   int ReportError) {
  if (!InRange(Kind, list.size())) RaiseInternalError(kUnit, Report ? ReportError : InterfaceError);
  const auto& item = list[static_cast<std::size_t>(Kind)];
  if (Report) return velt::ReportText(StringCommonTextBase + item.ReportOffset);
  return item.Text;
}

}  // namespace

std::string GetSheetPileTypeName(std::int32_t Kind, bool Report) {
  return Lookup(kSheetPiles, Kind, Report, 1, 2);
}

void GetSheetPileSection(std::int32_t Kind, double& Area, double& Inertia) {
  if (!InRange(Kind, kSheetPiles.size())) return;
  Area = kSheetPiles[static_cast<std::size_t>(Kind)].Area;
  Inertia = kSheetPiles[static_cast<std::size_t>(Kind)].Inertia;
}

std::string GetMaterialModelName(std::int32_t Kind, bool Report) {
  return Lookup(kMaterialModels, Kind, Report, 3, 8);
}

std::string GetDruckerPragerFitName(std::int32_t Kind) {
  if (!InRange(Kind, kDruckerPragerFits.size())) RaiseInternalError(kUnit, 4);
  return kDruckerPragerFits[static_cast<std::size_t>(Kind)];
}

std::string GetSoilGroupName(std::int32_t Kind, bool Report) {
  return Lookup(kSoilGroups, Kind, Report, 5, 9);
}

std::string GetOCRRangeName(std::int32_t Kind, bool Report) {
  return Lookup(kOCRRanges, Kind, Report, 6, 10);
}

std::string GetGrainSizeName(std::int32_t Kind, bool Report) {
  return Lookup(kGrainSizes, Kind, Report, 7, 11);
}

void ReplaceDecimalSeparators(std::vector<std::string>& List) {
  velt::ReplaceDecimalSeparators(List, velt::UserDecimalSeparator());
}

// The unit's report texts in the Czech report language, text n at index n - 1 (an empty text is
// a number the unit does not use); the report-text library of every program module is built
// from them.
const std::vector<std::string>& StringCommonCzechTexts() {
  static const std::vector<std::string> texts = {
      "Štětovnice Ian          436 x 130 x   7.5 mm",
      "Štětovnice IIn           436 x 157 x   9.5 mm",
      "Štětovnice IIIn          436 x 168 x 13.0 mm",
      "Štětovnice 22           536 x 190 x 10.0 mm",
      "Pažnice    6100930    256 x   41 x   3.0 mm",
      "Štětovnice VL 503     500 x 340 x   9.7 mm",
      "Štětovnice VL 503K   500 x 340 x 10.0 mm",
      "Štětovnice VL 503Z   500 x 340 x 10.0 mm",
      "Štětovnice VL 602L   600 x 310 x   8.0 mm",
      "Štětovnice VL 602     600 x 310 x   8.2 mm",
      "Štětovnice VL 603     600 x 310 x   9.7 mm",
      "Štětovnice VL 603K   600 x 310 x 10.0 mm",
      "Štětovnice VL 603Z   600 x 310 x 10.0 mm",
      "Štětovnice VL 604     600 x 380 x 10.5 mm",
      "Štětovnice VL 604D   600 x 380 x 11.5 mm",
      "Štětovnice VL 605     600 x 410 x 12.8 mm",
      "Elast.",
      "Mohr-Coul.",
      "Druck-Prag.",
      "Cam-Clay",
      "Elast. mod.",
      "písek, štěrk",
      "jíl, silt",
      "rašelina",
      "písek menší než 600nm",
      "písek větší než 600nm",
      "štěrk menší než 2mm",
      "štěrk větší než 2mm",
      "OCR <= 2   ",
      "2 < OCR < 4",
      "OCR >= 4   ",
      "Mohr-Coul. mod."};
  return texts;
}
