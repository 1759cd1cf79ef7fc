/*
 * Keeps one rock wedge analysis case in a stream and writes its results to a report. Load and
 * Store go through the same values in the same order and must change together, with the version
 * number deciding whether the last two are present. WriteResult chooses its text from Stav, the
 * result code that the stage's analysis leaves in the case. Report texts are fetched by number
 * relative to a base shared by the whole unit, and the list class supplies only its own titles
 * from them.
 */
#include "SkBlok_DataVypocet.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "gg_geom.h"
#include "WRStrRes.h"
#include "WRStream.h"

std::int32_t SkBlokDataVypocetTextBase = 0;

namespace {

// Runs when the unit's statics are initialised. The address of the text base is handed over, not
// its value, so OutText reads whatever the base holds at the moment of the call.
const bool registered = [] {
  velt::RegisterOutTextUnit(kSkBlokDataVypocetTextUnit, &SkBlokDataVypocetTextBase);
  RegisterPersistentClasses({TSkBlokDataVypocet::StaticClass(), TSkBlokDataVypocetList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(SkBlokDataVypocetTextBase + N); }
std::string Num(double Value) { return velt::FloatToFixedStr(3, 2, Value); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

}  // namespace

VELT_DEFINE_CLASS(TSkBlokDataVypocet, TDiDodiCase)

TSkBlokDataVypocet::TSkBlokDataVypocet()
    : UhelS(UnsetDouble()),
      UhelR(UnsetDouble()),
      Psi1(UnsetDouble()),
      Psi2(UnsetDouble()),
      PsiI(UnsetDouble()),
      Tau(UnsetDouble()),
      Tiha(UnsetDouble()) {
  (void)registered;
}

// Goes straight to TVeltObject's Load, so the inherited settings Rezerva, Tisknout, Stav and
// DopocitatKotevniSilu are read here.
void TSkBlokDataVypocet::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Stav = ReadInteger(Stream);
  DopocitatKotevniSilu = ReadBoolean(Stream);
  for (double* value : {&StupenBezpecnosti, &SklonKotevniSily, &UhelS, &UhelR, &Psi1, &Psi2, &PsiI, &Tau, &Tiha,
                        &NutnaKotevniSila})
    *value = ReadReal(Stream);
  // A version 0 stream ends before these two values; reading them anyway would take bytes of
  // whatever follows. Such a case gets factor 1.0 and no anchor force.
  if (version >= 1) {
    PozadovanyStupen = ReadReal(Stream);
    KotevniSila = ReadReal(Stream);
  } else {
    PozadovanyStupen = 1.0;
    KotevniSila = 0.0;
  }
  // Checked after both branches, so the defaults for older streams pass the same test as stored
  // values.
  velt::RequireInRange({{PozadovanyStupen, kStupenRange, "Stupeň stability"},
                        {KotevniSila, kKotevniSilaRange, "Nová kotevní síla F"},
                        {SklonKotevniSily, kSklonKotevniSilyRange, "Sklon kotevní síly α"}});
}

void TSkBlokDataVypocet::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Stav);
  WriteBoolean(Stream, DopocitatKotevniSilu);
  for (double value : {StupenBezpecnosti, SklonKotevniSily, UhelS, UhelR, Psi1, Psi2, PsiI, Tau, Tiha, NutnaKotevniSila,
                       PozadovanyStupen, KotevniSila})
    WriteReal(Stream, value);
}

// Stav 2 prints full results, 3 a single line, 6 a warning with an explanation; 7 has its own
// warning and other values share the last one. Each path ends with a blank line.
void TSkBlokDataVypocet::WriteResult(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  ResetOutputStyle(Doc);
  if (IsValid()) {
    if (Stav == 2) {
      if (DopocitatKotevniSilu) {
        WriteOutputSubheading(Doc, OutText(2) + Num(NutnaKotevniSila) + " kN");
        Line(Doc, OutText(3) + Num(PozadovanyStupen));
      } else {
        WriteOutputSubheading(Doc, OutText(4) + Num(StupenBezpecnosti));
        // A factor of 1000 with BezHnaciSily set gets two explaining lines; 1000 without it prints
        // as a plain number.
        if (StupenBezpecnosti > 999 && BezHnaciSily) {
          Line(Doc, OutText(25));
          Line(Doc, OutText(26));
          Line(Doc, "");
        }
        Line(Doc, OutText(5) + Num(KotevniSila) + " kN");
      }
      Line(Doc, OutText(6) + Num(SklonKotevniSily) + " °");
      Line(Doc, "");
      Line(Doc, OutText(9) + Num(Tiha) + " kN");
      Line(Doc, OutText(10) + Num(UhelS) + " °");
      Line(Doc, OutText(11) + Num(UhelR) + " °");
      Line(Doc, OutText(12) + Num(Psi1) + " °");
      Line(Doc, OutText(13) + Num(Psi2) + " °");
      Line(Doc, OutText(14) + Num(PsiI) + " °");
      Line(Doc, OutText(15) + Num(Tau) + " °");
    } else if (Stav == 3) {
      Line(Doc, OutText(24));
    } else {
      WriteOutputWarning(Doc, OutText(17));
      Line(Doc, OutText(18));
    }
  } else if (Stav == 7) {
    WriteOutputWarning(Doc, OutText(23));
  } else {
    WriteOutputWarning(Doc, OutText(19));
  }
  Line(Doc, "");
}

VELT_DEFINE_CLASS(TSkBlokDataVypocetList, TDiDodiCaseList)

TSkBlokDataVypocetList::TSkBlokDataVypocetList() { (void)registered; }

std::string TSkBlokDataVypocetList::CaseTitleText() const { return OutText(1); }
std::string TSkBlokDataVypocetList::CaseHeadingText() const { return OutText(20); }
std::string TSkBlokDataVypocetList::ListTitleText() const { return OutText(21); }
std::string TSkBlokDataVypocetList::ListHeadingText() const { return OutText(22); }
