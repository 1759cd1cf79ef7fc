/*
 * Holds the loads that the superstructure and the transition slab bring to the abutment, keeps
 * them in the document's stream and prints them in the report. Load fills the fields in the order
 * Store writes them and then has RequireEntryRanges check them. The report methods fetch their
 * wording by number through OutText, which depends on the text base handed over at registration.
 */
#include "Viziv_Zatizeni.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

namespace {

// Runs during static initialization and passes the address of the text base, not its value. The
// base is defined further down with a constant 0, which is in place before this code runs and so
// cannot overwrite a value set here.
const bool registered = [] {
  velt::RegisterOutTextUnit(kVizivZatizeniTextUnit, &VizivZatizeniTextBase);
  RegisterPersistentClasses({TVizivZatizeni::StaticClass()});
  return true;
}();

// The base is read at each call, so with a base of 100 OutText(3) asks for text 103.
std::string OutText(std::int32_t N) { return velt::ReportText(VizivZatizeniTextBase + N); }

}  // namespace

std::int32_t VizivZatizeniTextBase = 0;

VELT_DEFINE_CLASS(TVizivZatizeni, TVeltObject)

TVizivZatizeni::TVizivZatizeni() {
  (void)registered;
  SetDefaults();
}

// Repeats the initial values in the class declaration, so a changed default has to be changed in
// both places.
void TVizivZatizeni::SetDefaults() {
  Rezerva = 0;
  Tisknout = true;
  a1 = 0.1;
  Vyska = 0.5;
  a2 = 0.2;
  Stale_Svis = NahodDlouhod_Svis = NahodKratkod_Svis = NahodKratkod_Vodor = PrechVavov_Svis = PrechVavov_Vodor = 0;
  KoefStale = KoefNahodDlouhod = KoefNahodKratkod = KoefPrechVavov = 1.0;
}

void TVizivZatizeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  // The values carry no names in the stream, so this order must match Store exactly. Two swapped
  // loads would be read without an error as long as both fit their ranges.
  for (double* v : {&a1, &Vyska, &a2, &Stale_Svis, &KoefStale, &NahodDlouhod_Svis, &KoefNahodDlouhod,
                    &NahodKratkod_Svis, &NahodKratkod_Vodor, &KoefNahodKratkod, &PrechVavov_Svis, &PrechVavov_Vodor,
                    &KoefPrechVavov})
    *v = ReadReal(Stream);
  // The fields are already overwritten when this throws, so an object whose Load failed holds the
  // refused values.
  RequireEntryRanges();
}

void TVizivZatizeni::RequireEntryRanges() const {
  velt::RequireInRange({{a1, kDelkaRange, "Umístění a1"},
                        {Vyska, kDelkaRange, "Výška"},
                        {a2, kDelkaRange, "Umístění a2"},
                        {Stale_Svis, kSvislaRange, "Stálé - svislé"},
                        {NahodDlouhod_Svis, kSvislaRange, "Nahodilé dlouhodobé - svislé"},
                        {NahodKratkod_Svis, kSvislaRange, "Nahodilé krátkodobé - svislé"},
                        {PrechVavov_Svis, kSvislaRange, "Přechodová vavov - svislé"},
                        {KoefStale, kKoefRange, "Stálé - koef."},
                        {KoefNahodDlouhod, kKoefRange, "Nahodilé dlouhodobé - koef."},
                        {KoefNahodKratkod, kKoefRange, "Nahodilé krátkodobé - koef."},
                        {KoefPrechVavov, kKoefRange, "Přechodová vavov - koef."},
                        {NahodKratkod_Vodor, kVodorovnaRange, "Nahodilé krátkodobé - vodorovné"},
                        {PrechVavov_Vodor, kVodorovnaRange, "Přechodová vavov - vodorovné"}});
}

void TVizivZatizeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  for (double v : {a1, Vyska, a2, Stale_Svis, KoefStale, NahodDlouhod_Svis, KoefNahodDlouhod, NahodKratkod_Svis,
                   NahodKratkod_Vodor, KoefNahodKratkod, PrechVavov_Svis, PrechVavov_Vodor, KoefPrechVavov})
    WriteReal(Stream, v);
}

velt::com::HRESULT TVizivZatizeni::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVizivZatizeni::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    // The two loads without a horizontal part fill two number columns of 13, and the other two add
    // a third of 15.
    auto F = [](double V, int W) { return velt::FloatToFixedStr(W, 2, V); };
    WriteOutputHeading(Doc, OutText(2));
    Doc->SetTextColor(velt::kOutputBlue);
    Doc->WriteLine(OutText(3).c_str());
    Doc->WriteLine(OutText(4).c_str());
    Doc->SetTextColor(velt::kOutputBlack);
    Doc->WriteLine((OutText(5) + F(Stale_Svis, 13) + F(KoefStale, 13)).c_str());
    Doc->WriteLine((OutText(6) + F(NahodDlouhod_Svis, 13) + F(KoefNahodDlouhod, 13)).c_str());
    Doc->WriteLine((OutText(7) + F(NahodKratkod_Svis, 13) + F(KoefNahodKratkod, 13) + F(NahodKratkod_Vodor, 15)).c_str());
    Doc->WriteLine((OutText(8) + F(PrechVavov_Svis, 13) + F(KoefPrechVavov, 13) + F(PrechVavov_Vodor, 15)).c_str());
    Doc->WriteLine("");
  });
}
