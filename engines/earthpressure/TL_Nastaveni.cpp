/*
 * Keeps the settings that steer an earth pressure computation, saves and restores them, and prints
 * them as a report section. Metoda decides which reduction factors apply: SetMethod writes a
 * mode's fixed factors into the effective fields, MethodFactors returns the set for the current
 * mode without changing anything, and TakeTheModesOwnFactors compares the two and calls SetMethod
 * when they disagree. Load and Store go through the same fields in the same order, and the
 * stream's version tells Load which of the later fields are present. Report texts are fetched by
 * number, counted from NastaveniTextBase.
 */
#include "TL_Nastaveni.h"

#include "OutputStyles.h"
#include "QL_Norma.h"
#include "String_Common.h"
#include "TL_Format.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <exception>

std::int32_t NastaveniTextBase = 0;

namespace {

// The initialiser runs for its side effects during static initialisation; the bool itself only
// gives the constructor something to refer to.
const bool registered = [] {
  velt::RegisterOutTextUnit(kNastaveniTextUnit, &NastaveniTextBase);
  RegisterPersistentClasses({TTLNastaveni::StaticClass()});
  return true;
}();

// N counts from 1, in the order of NastaveniCzechTexts: OutText(7) is the entry at index 6, the
// label of the friction angle factor.
std::string OutText(std::int32_t N) { return velt::ReportText(NastaveniTextBase + N); }

// Values of ProgramKind that change the report: 11 adds a heading at the top, 8 adds the minimum
// pressure line and, for the Czech country, Wp.
constexpr std::int32_t kProgramOpera = 11;
constexpr std::int32_t kProgramPazeniPosudek = 8;

}  // namespace

const std::vector<std::string>& NastaveniCzechTexts() {
  // WriteReport picks these by position, so a text inserted before the end shifts the number of
  // every text after it. Labels 10 and 11 name the unit weight behind first and in front second,
  // the reverse of the field order.
  static const std::vector<std::string> texts{
      "Nastavení výpočtu",
      "Nastavení výpočtu celkového posouzení opěry",
      "Výpočet proveden podle ČSN 73 0037 s redukcí vstupních parametrů zemin.",
      "Výpočet proveden dle klasické teorie bez redukce vstupních parametrů zemin.",
      "Výpočet proveden dle teorie mezních stavů.",
      "Součinitele redukce parametrů zemin byli zadány uživatelem..",
      "Součinitel redukce úhlu vnitřního tření  gama,mfi  : ",
      "Součinitel redukce soudržnosti           gama,mc   : ",
      "Součinitel redukce Poissonova čísla      gama,mny  : ",
      "Součinitel redukce objemové tíhy za k.   gama,mgama: ",
      "Součinitel redukce objemové tíhy před k. gama,mgama: ",
      "Součinitelem gama,mfi je redukována tangenta úhlu vnitřního tření (tg(fi)).",
      "Součinitelem gama,mfi je redukována hodnota úhlu vnitřního tření (fi).",
      "Při výpočtu aktivního tlaku byl uvažován minim. dimenzační tlak (Ta=0.2*SigmaZ).",
      "Při výpočtu aktivního tlaku nebyl uvažován minimální dimenzační tlak.",
      "Koef. regulující místo aktivace zemního odporu při zatlačování konstrukce wp: "};
  return texts;
}

VELT_DEFINE_CLASS(TTLNastaveni, TVeltObject)

TTLNastaveni::TTLNastaveni() {
  (void)registered;
  // Called from a constructor, this resolves to this class's own Reset. It replaces the header's
  // initial Metoda with the one that depends on the application's country.
  Reset();
}

void TTLNastaveni::Reset() {
  // 27 is 1 + 2 + 8 + 16, so options 0, 1, 3 and 4 start on while 2 and 5 start off.
  Volby = 27;
  DruhTlaku = kAktivni;
  Metoda = velt::GetAppCountry() == kCeskaZeme ? kMetodaCSN : kMetodaUzivatel;
  GamaMFi = UzivGamaMFi = 1.1;
  GamaMC = UzivGamaMC = 1.4;
  GamaMNy = UzivGamaMNy = 0.9;
  GamaMGamaPred = GamaMGamaZa = UzivGamaMGamaPred = UzivGamaMGamaZa = 1.0;
  FSPosunuti = FSPreklopeni = 1.5;
  DalsiSoucinitel = 1.0;
  FSSite = 1.5;
  Kt = 0.66;
  PocetDeleni = 30;
  Pomer = 0.2;
  Hodnoty[0] = Hodnoty[1] = Hodnoty[2] = 0;
  Prepinace[0] = Prepinace[1] = true;
  Tisknout = true;
  Wp = 1.0;
  FSDrceni = 1.5;
}

void TTLNastaveni::SetOption(int Bit, bool On) {
  const auto bit = static_cast<std::uint8_t>(1u << Bit);
  // The operands are promoted to int, hence the cast back to one byte. From 27, switching bit 2 on
  // gives 31 and switching bit 3 off gives 19.
  Volby = static_cast<std::uint8_t>(On ? Volby | bit : Volby & ~bit);
}

void TTLNastaveni::SetMethod(std::int32_t Mode) {
  // The check stands before the assignment, so a rejected mode never reaches Metoda.
  if (Mode < kMetodaCSN || Mode > kMetodaUzivatel) RaiseInternalError("TL_Nastaveni", 2);
  Metoda = Mode;
  if (Mode == kMetodaCSN) {
    GamaMFi = 1.1;
    GamaMC = 1.4;
    GamaMNy = 0.9;
  } else if (Mode == kMetodaKlasicka) {
    GamaMFi = GamaMC = GamaMNy = 1.0;
  }
  // Both fixed modes leave the unit weights unreduced. The Uziv fields are not touched in any
  // mode, so the user's own factors survive a switch to a fixed mode and back.
  if (Mode != kMetodaUzivatel) GamaMGamaPred = GamaMGamaZa = 1.0;
}

// The constants for the two fixed modes repeat those in SetMethod and must stay equal to them;
// otherwise TakeTheModesOwnFactors would find a difference on every call and keep answering true.
TTLNastaveni::TFactors TTLNastaveni::MethodFactors() const {
  switch (Metoda) {
    case kMetodaCSN: return {1.1, 1.4, 0.9, 1.0, 1.0, false};
    case kMetodaKlasicka: return {1.0, 1.0, 1.0, 1.0, 1.0, false};
    default: return {GamaMFi, GamaMC, GamaMNy, GamaMGamaPred, GamaMGamaZa, GetOption5()};
  }
}

bool TTLNastaveni::TakeTheModesOwnFactors() {
  if (Metoda == kMetodaUzivatel) return false;
  const TFactors own = MethodFactors();
  // The tolerance keeps rounding in a stored factor from counting as a difference. Under the
  // classical theory a stored 1.1 differs from 1.0 by 0.1, so all five factors are set to 1.0 and
  // the answer is true; a second call then answers false.
  const auto differs = [](double A, double B) { return std::fabs(A - B) > 1e-9; };
  if (!differs(GamaMFi, own.Fi) && !differs(GamaMC, own.C) && !differs(GamaMNy, own.Ny) &&
      !differs(GamaMGamaPred, own.GamaPred) && !differs(GamaMGamaZa, own.GamaZa))
    return false;
  SetMethod(Metoda);
  return true;
}

void TTLNastaveni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The version selects the layout of the tail: 1 added the mesh, friction and switch fields, 2
  // added Wp, 3 added FSDrceni. A version 1 stream therefore ends after Prepinace and gets Wp 1.0
  // and FSDrceni 1.5.
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Volby = 0;
  ReadSet(Stream, &Volby, 1);
  DruhTlaku = ReadInteger(Stream);
  Metoda = ReadInteger(Stream);
  // Only the pressure kinds and methods the computation knows come from a sound file; any other
  // value would open and fail only when the stage is computed.
  velt::RequireInRange({velt::WholeValue(DruhTlaku, kDruhTlakuRange, "Tlak působící na zeď"),
                        velt::WholeValue(Metoda, kMetodaRange, "Výpočet")});
  // The stream carries no field names, so this order must match the list in Store exactly;
  // swapping two entries would exchange their values unnoticed whenever both fit their ranges.
  for (double* f : {&GamaMFi, &GamaMC, &GamaMNy, &GamaMGamaPred, &GamaMGamaZa, &UzivGamaMFi, &UzivGamaMC,
                    &UzivGamaMNy, &UzivGamaMGamaPred, &UzivGamaMGamaZa, &FSPosunuti, &FSPreklopeni,
                    &DalsiSoucinitel})
    *f = ReadReal(Stream);
  PocetDeleni = ReadInteger(Stream);
  Pomer = ReadReal(Stream);
  Tisknout = ReadBoolean(Stream);
  if (version >= 1) {
    FSSite = ReadReal(Stream);
    Kt = ReadReal(Stream);
    for (double& h : Hodnoty) h = ReadReal(Stream);
    Prepinace[0] = ReadBoolean(Stream);
    Prepinace[1] = ReadBoolean(Stream);
  } else {
    FSSite = 1.5;
    Kt = 0.66;
    Hodnoty[0] = Hodnoty[1] = Hodnoty[2] = 0;
    Prepinace[0] = Prepinace[1] = true;
  }
  // The conditional reads only when the value is present, so an older stream is not read past its
  // end. These two use ReadDouble, matching WriteDouble in Store, unlike the ReadReal fields
  // above.
  Wp = version >= 2 ? ReadDouble(Stream) : 1.0;
  FSDrceni = version >= 3 ? ReadDouble(Stream) : 1.5;
  // The factors in use, the method's own or the user's, as the user's fields take them.
  velt::RequireInRange({{GamaMFi, kRedukceRange, "S. redukce úhlu vnitřního tření γmφ"},
                        {GamaMC, kRedukceRange, "S. redukce soudržnosti γmc"},
                        {GamaMNy, kRedukceRange, "S. redukce Poissonova čísla γmν"},
                        {GamaMGamaPred, kRedukceRange, "S. redukce obj. tíhy před konstr. γmγ"},
                        {GamaMGamaZa, kRedukceRange, "S. redukce obj. tíhy za konstr. γmγ"},
                        {UzivGamaMFi, kRedukceRange, "S. redukce úhlu vnitřního tření γmφ"},
                        {UzivGamaMC, kRedukceRange, "S. redukce soudržnosti γmc"},
                        {UzivGamaMNy, kRedukceRange, "S. redukce Poissonova čísla γmν"},
                        {UzivGamaMGamaPred, kRedukceRange, "S. redukce obj. tíhy před konstr. γmγ"},
                        {UzivGamaMGamaZa, kRedukceRange, "S. redukce obj. tíhy za konstr. γmγ"},
                        {FSPosunuti, kStupenRange, "Stupeň bezp. na posunutí"},
                        {FSPreklopeni, kStupenRange, "Stupeň bezp. na překlopení"},
                        {FSSite, kStupenSiteRange, "Stupeň bezp. namáh. sítě"},
                        {Kt, kKtRange, "S. redukce tření mezi bloky kt"},
                        {Wp, kWpRange, "Koef. regulující místo aktivace zemního odporu wp"},
                        velt::WholeValue(PocetDeleni, kPocetDeleniRange, "Počet dělení stěny na KP")});
}

void TTLNastaveni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  // The current version is written whatever version was loaded, so all the later fields must
  // follow unconditionally. A new field belongs at the end, with a higher kVersion and a default
  // in Load.
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Volby, 1);
  WriteInteger(Stream, DruhTlaku);
  WriteInteger(Stream, Metoda);
  for (double f : {GamaMFi, GamaMC, GamaMNy, GamaMGamaPred, GamaMGamaZa, UzivGamaMFi, UzivGamaMC, UzivGamaMNy,
                   UzivGamaMGamaPred, UzivGamaMGamaZa, FSPosunuti, FSPreklopeni, DalsiSoucinitel})
    WriteReal(Stream, f);
  WriteInteger(Stream, PocetDeleni);
  WriteReal(Stream, Pomer);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, FSSite);
  WriteReal(Stream, Kt);
  for (double h : Hodnoty) WriteReal(Stream, h);
  WriteBoolean(Stream, Prepinace[0]);
  WriteBoolean(Stream, Prepinace[1]);
  WriteDouble(Stream, Wp);
  WriteDouble(Stream, FSDrceni);
}

// ---------------------------------------------------------------------------------------------
// Report

velt::com::HRESULT TTLNastaveni::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; any other request falls through to the base class.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TTLNastaveni::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // A null Doc is accepted and writes nothing, whereas GetTitle answers a null pointer with
    // E_POINTER.
    if (Doc) WriteReport(Doc);
  });
}

velt::com::HRESULT TTLNastaveni::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    *Title = OutText(1);
  });
}

void TTLNastaveni::WriteReport(velt::report::IVeltVystup* Doc) const {
  const bool czech = velt::GetAppCountry() == kCeskaZeme;
  // Every line goes through OleCheck, so a failed write is not silently dropped.
  auto line = [Doc](const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); };
  if (ProgramKind == kProgramOpera) WriteOutputHeading(Doc, OutText(2));
  switch (Metoda) {
    case kMetodaCSN:
      line(OutText(3));
      break;
    case kMetodaKlasicka:
      line(OutText(4));
      break;
    case kMetodaUzivatel:
      line(OutText(5));
      if (czech) line(OutText(6));
      line(OutText(7) + velt::tl::FactorText(UzivGamaMFi));
      line(OutText(8) + velt::tl::FactorText(UzivGamaMC));
      line(OutText(9) + velt::tl::FactorText(UzivGamaMNy));
      line(OutText(10) + velt::tl::FactorText(UzivGamaMGamaZa));
      line(OutText(11) + velt::tl::FactorText(UzivGamaMGamaPred));
      line(OutText(GetOption5() ? 12 : 13));
      break;
    default:
      // Metoda is a public field and can be set without SetMethod, so an unknown value is still
      // caught here.
      RaiseInternalError("TL_Nastaveni", 1);
  }
  // These lines depend on the program kind alone and follow whichever method was printed above.
  if (ProgramKind == kProgramPazeniPosudek) {
    line(OutText(GetOption3() ? 14 : 15));
    if (czech) line(OutText(16) + velt::tl::FactorText(Wp));
  }
  line("");
}
