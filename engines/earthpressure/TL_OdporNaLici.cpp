/*
 * Stores, restores and reports the inputs for the soil resistance in front of a wall. Typ governs
 * the rest: the report stops after one sentence when the resistance is not considered, and
 * otherwise lists the soil, its height and the angles that matter. Load and Store share one field
 * order and leave out the Zemina pointer, which the owner has to set separately.
 */
#include "TL_OdporNaLici.h"

#include "KVEntryRange.h"
#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TL_ReportValues.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

#include <vector>

namespace {

// This takes the address of OdporNaLiciTextBase, which is defined further down. That works because
// its zero is a constant initialiser, applied before this lambda runs, so the later definition
// cannot overwrite a value stored during registration.
const bool registered = [] {
  velt::RegisterOutTextUnit(kOdporNaLiciTextUnit, &OdporNaLiciTextBase);
  RegisterPersistentClasses({TTLOdporNaLici::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(OdporNaLiciTextBase + N); }

// Selects the angle format in QuantityText; the unit printed after it comes from text 11.
constexpr int kAngleQuantity = 10;
// A slope below this is level ground and is not reported.
constexpr double kLevel = 1e-6;

}  // namespace

std::int32_t OdporNaLiciTextBase = 0;

VELT_DEFINE_CLASS(TTLOdporNaLici, TVeltObject)

void TTLOdporNaLici::Reset() {
  Tag = 0;
  Typ = kNeuvazovan;
  Vyska = 0.5;
  Sklon = 0;
  DeltaP = 0;
  // Drops the reference only, since the soil is not owned here.
  Zemina = nullptr;
  Tisknout = true;
}

void TTLOdporNaLici::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The result is unused because version 0 is the only layout; a later one would need it to tell
  // which fields are present.
  ReadVersion(Stream, kVersion);
  Tag = ReadInteger(Stream);
  Typ = ReadInteger(Stream);
  // The bounds are the lowest and highest kinds, 0 and 2, so a new kind must extend them.
  velt::RequireInRange({velt::WholeValue(Typ, {kPasivni, kNeuvazovan}, "druh odporu na líci")});
  DeltaP = ReadDouble(Stream);
  Vyska = ReadDouble(Stream);
  Sklon = ReadDouble(Stream);
  Tisknout = ReadBoolean(Stream);
  velt::RequireInRange({{Vyska, kVyskaRange, "Mocnost h"}, {Sklon, kSklonRange, "Sklon terénu β"},
                        {DeltaP, kDeltaPRange, "Třecí úhel (kce-zemina) δ"}});
}

void TTLOdporNaLici::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Tag);
  WriteInteger(Stream, Typ);
  WriteDouble(Stream, DeltaP);
  WriteDouble(Stream, Vyska);
  WriteDouble(Stream, Sklon);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TTLOdporNaLici::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TTLOdporNaLici::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::tl::ReportGuard([&] {
    if (Doc) WriteReport(Doc);
  });
}

velt::com::HRESULT TTLOdporNaLici::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::tl::ReportGuard([&] { *Title = OutText(1); });
}

void TTLOdporNaLici::WriteReport(velt::report::IVeltVystup* Doc) const {
  using namespace velt::tl;
  // Any kind other than the two resisting ones counts as not considered.
  if (Typ != kPasivni && Typ != kVKlidu) {
    Doc->WriteLine(OutText(2).c_str());
    Doc->WriteLine("");
    return;
  }
  WriteOutputHeading(Doc, OutText(3));
  // Text 4 ends in a space and texts 5 and 6 begin with one.
  Doc->WriteLine((OutText(4) + OutText(Typ == kPasivni ? 5 : 6)).c_str());
  if (Zemina) {
    Doc->WriteLine((OutText(7) + Zemina->Nazev).c_str());
  } else {
    Doc->SetFontSize(velt::ScaledOutputSize(11));
    Doc->SetTextColor(velt::kOutputBlue);
    Doc->WriteLine(OutText(8).c_str());
    // Restores the normal style, so that the height and angle lines do not inherit the blue
    // warning.
    ResetOutputStyle(Doc);
  }
  Doc->WriteLine((OutText(9) + QuantityText(kLengthQuantity, Vyska) + " " + QuantityUnit(kLengthQuantity)).c_str());
  // Level ground gets no slope line; the absolute value lets a falling slope such as -5 be
  // printed.
  if (std::fabs(Sklon) > kLevel) Doc->WriteLine((OutText(10) + QuantityText(kAngleQuantity, Sklon) + OutText(11)).c_str());
  if (Typ == kPasivni) Doc->WriteLine((OutText(12) + QuantityText(kAngleQuantity, DeltaP) + OutText(11)).c_str());
  Doc->WriteLine("");
}

const std::vector<std::string>& OdporNaLiciCzechTexts() {
  // The position is the number used in WriteReport, so new texts go at the end.
  static const std::vector<std::string> texts{
      "Odpor na líci",
      "Odpor na líci konstrukce není uvažován.",
      "Odpor na líci konstrukce:",
      "Odpor na líci konstrukce uvažován jako ",
      " pasivní tlak.",
      " tlak v klidu.",
      "Zemina na líci konstrukce - ",
      "Zemina není přiřazena.",
      "Výška zeminy před zdí        h = ",
      "Sklon zeminy před zdí     beta = ",
      " stup.",
      "Třecí úhel kce-zemina  delta,p = ",
  };
  return texts;
}
