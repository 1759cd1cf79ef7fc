#include "Brenzo_Vystupy.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

std::int32_t VystupyTextBase = 0;

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVystupyTextUnit, &VystupyTextBase);
  RegisterPersistentClasses(
      {TBrenzoVystupTopo::StaticClass(), TBrenzoVystupRozhrani::StaticClass(),
       TBrenzoVystupRozpery_Verizay::StaticClass(), TBrenzoVystupPodepreni::StaticClass(),
       TBrenzoVystupPrirazeni::StaticClass(), TBrenzoVystupAktivaceRozhr::StaticClass(),
       TBrenzoVystupNastaveniVypoctu::StaticClass(), TBrenzoVystupNastaveniSite::StaticClass(),
       TBrenzoVystupVysledkyFaze::StaticClass(), TBrenzoVystupVysledkyVypocetFaze::StaticClass(),
       TBrenzoVystupVysledkyStabFaze::StaticClass(), TBrenzoVystupVysledkyMasivFaze::StaticClass(),
       TBrenzoVystupVysledkyDedirayFaze::StaticClass(), TBrenzoVystupVysledkyKontaktyFaze::StaticClass(),
       TBrenzoVystupVysledkyKotvyFaze::StaticClass(), TBrenzoVystupVysledkyReakceFaze::StaticClass()});
  return true;
}();

}  // namespace

const std::vector<std::string>& VystupyCzechTexts() {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t(99);
    auto set = [&](std::int32_t k, const char* text) { t[static_cast<std::size_t>(k - 1)] = text; };
    set(1, "Topologie");
    set(2, "Rozhraní");
    set(6, "Přirazení");
    set(12, "Aktivace+přiřazení");
    set(14, "Oblast");
    set(20, "Nastavení výpočtu");
    set(21, "Gener. sítě");
    set(35, "Výsledky");
    set(38, "Výsledky výpočtu napjatosti");
    set(41, "Daridovuv");
    set(62, "Kotvy");
    set(96, "Rozpěry");
    set(97, "Geovýztuhy");
    set(98, "Okraj. podm. bodové");
    set(99, "Okraj. podm. liniové");
    return t;
  }();
  return texts;
}

VELT_DEFINE_CLASS(TBrenzoVystup, TVeltObject)
VELT_DEFINE_CLASS(TBrenzoVystupDokument, TBrenzoVystup)
VELT_DEFINE_CLASS(TBrenzoVystupFaze, TBrenzoVystup)
VELT_DEFINE_CLASS(TBrenzoVystupTopo, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupRozhrani, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupPrirazeni, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupNastaveniSite, TBrenzoVystupDokument)
VELT_DEFINE_CLASS(TBrenzoVystupAktivaceRozhr, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyVypocetFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyStabFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyMasivFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyDedirayFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyKontaktyFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyReakceFaze, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupPodepreni, TBrenzoVystup)
VELT_DEFINE_CLASS(TBrenzoVystupRozpery_Verizay, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupNastaveniVypoctu, TBrenzoVystupFaze)
VELT_DEFINE_CLASS(TBrenzoVystupVysledkyKotvyFaze, TBrenzoVystupFaze)

velt::com::HRESULT TBrenzoVystup::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

void TBrenzoVystup::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzoVystup::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TBrenzoVystup::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TBrenzoVystup::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] {
    const std::int32_t k = TitleText();
    *Title = k > 0 ? velt::ReportText(VystupyTextBase + k) : std::string();
  });
}
