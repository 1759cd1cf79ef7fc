#include "Veriza_Nastaveni.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

std::int32_t VerizaNastaveniTextBase = 0;

namespace {

constexpr char kUnit[] = "Veriza_Nastaveni";

const bool registered = [] {
  velt::RegisterOutTextUnit(kVerizaNastaveniTextUnit, &VerizaNastaveniTextBase);
  RegisterPersistentClasses({TVerizaNastaveni::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VerizaNastaveniTextBase + N); }

}  // namespace

VELT_DEFINE_CLASS(TVerizaNastaveni, TVeltObject)

void TVerizaNastaveni::Reset() {
  (void)registered;
  Rezerva = 0;
  Tisknout = true;
  Metoda = kClassical;
  GamaFi = UserGamaFi = 1.25;
  GamaC = UserGamaC = 1.6;
  ReduceTangent = UserReduceTangent = true;
  Rezerva2 = Rezerva3 = Rezerva4 = 0;
  Rezerva5 = Rezerva6 = Rezerva7 = true;
}

void TVerizaNastaveni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  Metoda = ReadInteger(Stream);
  velt::RequireInRange({{static_cast<double>(Metoda), {kClassical, kLimitStates}, "Výpočet", 0}});
  GamaFi = ReadReal(Stream);
  GamaC = ReadReal(Stream);
  UserGamaFi = ReadReal(Stream);
  UserGamaC = ReadReal(Stream);
  ReduceTangent = ReadBoolean(Stream);
  UserReduceTangent = ReadBoolean(Stream);
  Rezerva2 = ReadReal(Stream);
  Rezerva3 = ReadReal(Stream);
  Rezerva4 = ReadReal(Stream);
  Rezerva5 = ReadBoolean(Stream);
  Rezerva6 = ReadBoolean(Stream);
  Rezerva7 = ReadBoolean(Stream);
  velt::RequireInRange({{GamaFi, kRedukceRange, "S. redukce úhlu vnitřního tření"},
                        {GamaC, kRedukceRange, "S. redukce soudržnosti"},
                        {UserGamaFi, kRedukceRange, "S. redukce úhlu vnitřního tření"},
                        {UserGamaC, kRedukceRange, "S. redukce soudržnosti"}});
}

void TVerizaNastaveni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Metoda);
  for (double v : {GamaFi, GamaC, UserGamaFi, UserGamaC}) WriteReal(Stream, v);
  WriteBoolean(Stream, ReduceTangent);
  WriteBoolean(Stream, UserReduceTangent);
  for (double v : {Rezerva2, Rezerva3, Rezerva4}) WriteReal(Stream, v);
  for (bool v : {Rezerva5, Rezerva6, Rezerva7}) WriteBoolean(Stream, v);
}

void TVerizaNastaveni::DeriveInForce(std::int32_t Method, double& AGamaFi, bool& AReduceTangent, double& AGamaC) const {
  switch (Method) {
    case kLimitStates:
      AGamaFi = UserGamaFi;
      AReduceTangent = UserReduceTangent;
      AGamaC = UserGamaC;
      return;
    case kClassical:
      AGamaFi = 1.0;
      AReduceTangent = false;
      AGamaC = 1.0;
      return;
    default: RaiseInternalError(kUnit, 2);
  }
}

void TVerizaNastaveni::SetMethod(std::int32_t AMethod) {
  DeriveInForce(AMethod, GamaFi, ReduceTangent, GamaC);
  Metoda = AMethod;
}

velt::com::HRESULT TVerizaNastaveni::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TVerizaNastaveni::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVerizaNastaveni::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    switch (Metoda) {
      case kClassical: Doc->WriteLine(OutText(2).c_str()); break;
      case kLimitStates:
        Doc->WriteLine(OutText(3).c_str());
        Doc->WriteLine((OutText(4) + velt::FloatToFixedStr(4, 2, UserGamaFi)).c_str());
        Doc->WriteLine((OutText(5) + velt::FloatToFixedStr(4, 2, UserGamaC)).c_str());
        Doc->WriteLine(OutText(UserReduceTangent ? 6 : 7).c_str());
        break;
      default: RaiseInternalError(kUnit, 1);
    }
    Doc->WriteParagraph("");
  });
}
