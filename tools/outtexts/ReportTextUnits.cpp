#include "ReportTextUnits.h"

#include "Dud2_Podpory.h"
#include "Dud2_Texty.h"
#include "Pilota_Texts.h"
#include "QL_Base.h"
#include "QL_Base_2D.h"
#include "QL_SIT_2D.h"
#include "QL_Beton.h"
#include "QL_Kotvy.h"
#include "QL_Nasep.h"
#include "QL_Norma.h"
#include "QL_Pritizeni.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zatrideni.h"
#include "QL_Zarez.h"
#include "QL_Zeminy.h"
#include "QL_Zirer2Stab.h"
#include "Ql_Material.h"
#include "Stab_Base.h"
#include "Stab_DataVypocet.h"
#include "String_Common.h"
#include "TL_Konstrukce.h"
#include "TL_Nastaveni.h"
#include "TL_OdporNaLici.h"
#include "TL_Posouzeni.h"
#include "TL_PritizeniInc.h"
#include "TL_Riruz.h"
#include "TL_SpoctenaSila.h"
#include "TL_TlakInc.h"
#include "TL_Voda.h"
#include "TL_VyslednyTlak.h"
#include "TL_ZadanaSila.h"
#include "TL_ZedInc.h"
#include "Zar1_Base.h"
#include "Zar1_Posouzeni.h"
#include "Vovi_Base.h"
#include "Zirer_Base.h"
#include "RIvo_Base.h"
#include "VAda_Base.h"
#include "Zaruro_Base.h"
#include "Ql_Beton_IRC.h"
#include "Viziv_Base.h"
#include "Vudid_Base.h"
#include "DUvu_Base.h"
#include "DiDodi_Base.h"
#include "Veriza_Base.h"
#include "Dedira_Texts.h"
#include "Deviru_Texts.h"
#include "FZatStav.h"
#include "Zirer_Posouzeni.h"
#include "ZirerN_Vypocet.h"
#include "MP_Texts.h"
#include "Riruz_Texts.h"
#include "Rodid_Base.h"
#include "Sed_Pritizeni.h"
#include "Sed_Voda.h"
#include "Sed_Zatizeni.h"
#include "DS_VysledkyTexts.h"
#include "DS_PrintTexts.h"
#include "DS_AdminTexts.h"
#include "DS_VystupyTexts.h"
#include "Brenzo_Texts.h"
#include "Brenzo_AnalysisTexts.h"
#include "Vozev_Texts.h"
#include "Vozev_Material2DTexts.h"

namespace velt::outtexts {

// Block sizes are those of the delivered report-text modules, so that a module listing the same
// units in the same order gets the same index. The earth-pressure units registered by the stage's
// object file (TL_Base) share its anchor; two of them keep their base-id variables to themselves.
const std::vector<TReportTextUnit>& ReportTextUnits() {
  static const std::vector<TReportTextUnit> units = {
      {"OBI_QL_NORMA_PAS", 6, "NormaTextBase", "NormaTextBase", {{0, &NormaCzechTexts}}},
      {"OBI_QL_RADABODU_PAS", 6, "RadaBoduTextBase", "RadaBoduTextBase", {{0, &RadaBoduCzechTexts}}},
      {"OBI_STRING_COMMON_PAS", 32, "StringCommonTextBase", "StringCommonTextBase", {{0, &StringCommonCzechTexts}}},
      {"OBI_QL_ZEMINY_PAS", 83, "ZeminyTextBase", "ZeminyTextBase", {{0, &ZeminyCzechTexts}}},
      {"OBI_TL_SPOCTENASILA_PAS", 7, "SpoctenaSilaTextBase", "SpoctenaSilaTextBase", {{0, &SpoctenaSilaCzechTexts}}},
      {"OBI_QL_VYSTUP_SUPP_PAS", 2, "VystupSuppTextBase", "VystupSuppTextBase", {{0, &velt::VystupSuppCzechTexts}}},
      {"OBI_QL_PRITIZENI_PAS", 21, "PritizeniTextBase", "PritizeniTextBase", {{0, &PritizeniCzechTexts}}},
      {"OBI_QL_KOTVY_PAS", 29, "KotvyTextBase", "KotvyTextBase", {{0, &KotvyCzechTexts}}},
      {"OBI_QL_ROZHRANI_1D_PAS", 8, "Rozhrani1DTextBase", "Rozhrani1DTextBase", {{0, &Rozhrani1DCzechTexts}}},
      {"OBI_QL_NASEP_PAS", 17, "NasepTextBase", "NasepTextBase", {{0, &NasepCzechTexts}}},
      {"OBI_QL_ROZHRANI_2D_PAS", 5, "Rozhrani2DTextBase", "Rozhrani2DTextBase", {{0, &Rozhrani2DCzechTexts}}},
      {"OBI_QL_BASE_PAS", 2, "QLBaseTextBase", "QLBaseTextBase", {{0, &QLBaseCzechTexts}}},
      {"OBI_QL_ZAREZ_PAS", 9, "ZarezTextBase", "ZarezTextBase", {{0, &ZarezCzechTexts}}},
      {"OBI_QL_VODA_2D_PAS", 7, "Voda2DTextBase", "Voda2DTextBase", {{0, &Voda2DCzechTexts}}},
      {"OBI_QL_BASE_2D_PAS", 9, "Base2DTextBase", "Base2DTextBase", {{0, &Base2DCzechTexts}}},
      // The road-bridge concrete checks' texts: modules that list the unit without linking the checks
      // keep its block too, so no object file of its is named here.
      {"OBI_QL_BETON_IRC_PAS", 33, "", "", {{0, &BetonIrcCzechTexts}}},
      {"OBI_QL_BETON_PAS", 24, "BetonTextBase", "BetonTextBase", {{0, &BetonCzechTexts}}},
      {"OBI_QL_MATERIAL_PAS", 14, "MaterialTextBase", "MaterialTextBase", {{0, &MaterialCzechTexts}}},
      {"OBI_TL_KONSTRUKCE_PAS", 12, "KonstrukceTextBase", "KonstrukceTextBase", {{0, &KonstrukceCzechTexts}}},
      {"OBI_TL_ZADANASILA_PAS", 7, "ZadanaSilaTextBase", "ZadanaSilaTextBase", {{0, &ZadanaSilaCzechTexts}}},
      {"OBI_TL_POSOUZENI_PAS", 1, "PosouzeniTextBase", "PosouzeniTextBase", {{0, &PosouzeniCzechTexts}}},
      {"OBI_TL_RIRUZ_PAS", 9, "RiruzTextBase", "RiruzTextBase", {{0, &RiruzCzechTexts}}},
      {"OBI_TL_VODA_PAS", 22, "VodaTextBase", "VodaTextBase", {{0, &VodaCzechTexts}}},
      {"OBI_TL_ODPORNALICI_PAS", 12, "OdporNaLiciTextBase", "OdporNaLiciTextBase", {{0, &OdporNaLiciCzechTexts}}},
      {"OBI_TL_NASTAVENI_PAS", 16, "NastaveniTextBase", "NastaveniTextBase", {{0, &NastaveniCzechTexts}}},
      {"OBI_TL_PRITIZENIINC_PAS", 6, "TLBaseTextBase", "PritizeniIncTextBase", {{0, &PritizeniIncCzechTexts}}},
      {"OBI_TL_ODPORINC_PAS", 2, "TLBaseTextBase", "", {}},
      {"OBI_TL_ZEDINC_PAS", 2, "TLBaseTextBase", "", {}},
      {"OBI_TL_BASE_PAS", 83, "TLBaseTextBase", "TLBaseTextBase", {{velt::tl::kZedIncTexts, &velt::tl::ZedIncCzechTexts}}},
      {"OBI_TL_TLAKINC_PAS", 48, "TLBaseTextBase", "TlakIncTextBase", {{0, &TlakIncCzechTexts}, {velt::tl::kVyslednyTlakTexts, &velt::tl::VyslednyTlakCzechTexts}}},
      {"OBI_QL_ZATRIDENI_PAS", 122, "ZatrideniTextBase", "ZatrideniTextBase", {{0, &ZatrideniCzechTexts}}},
      {"OBI_STAB_DATAVYPOCET_PAS", 33, "StabDataVypocetTextBase", "StabDataVypocetTextBase", {{0, &StabDataVypocetCzechTexts}}},
      {"OBI_BRENZO_DATAVYPOCET_PAS", 58, "DataVypocetTextBase", "DataVypocetTextBase", {{0, &DataVypocetCzechTexts}}},
      {"OBI_BRENZO_PRITIZENI_PAS", 21, "BrenzoPritizeniTextBase", "BrenzoPritizeniTextBase",
       {{0, &BrenzoPritizeniCzechTexts}}},
      {"OBI_BRENZO_KOTVY_PAS", 47, "BrenzoKotvyTextBase", "BrenzoKotvyTextBase", {{0, &BrenzoKotvyCzechTexts}}},
      {"OBI_BRENZO_VOLNEUZLY_PAS", 6, "VolneUzlyTextBase", "VolneUzlyTextBase", {{0, &VolneUzlyCzechTexts}}},
      {"OBI_BRENZO_ZAHUSUZLU_PAS", 11, "ZahusUzluTextBase", "ZahusUzluTextBase", {{0, &ZahusUzluCzechTexts}}},
      {"OBI_BRENZO_ZAHUSLINIE_PAS", 16, "ZahusLinieTextBase", "ZahusLinieTextBase", {{0, &ZahusLinieCzechTexts}}},
      {"OBI_BRENZO_VOLNELINIE_PAS", 1, "VolneLinieTextBase", "VolneLinieTextBase", {{0, &VolneLinieCzechTexts}}},
      {"OBI_BRENZO_PODEPRENILINIE_PAS", 25, "PodepreniLinieTextBase", "PodepreniLinieTextBase",
       {{0, &PodepreniLinieCzechTexts}}},
      {"OBI_BRENZO_DEDIRAPRVKY_PAS", 60, "DediraPrvkyTextBase", "DediraPrvkyTextBase", {{0, &DediraPrvkyCzechTexts}}},
      {"OBI_BRENZO_VYSLEDKY_PAS", 46, "VysledkyTextBase", "VysledkyTextBase", {{0, &VysledkyCzechTexts}}},
      {"OBI_VOZEV_MONITORY_PAS", 5, "VozevMonitoryTextBase", "VozevMonitoryTextBase", {{0, &VozevMonitoryCzechTexts}}},
      {"OBI_VOZEV_MATERIALY2D_PAS", 2, "VozevMaterial2DTextBase", "VozevMaterial2DTextBase",
       {{0, &VozevMaterial2DCzechTexts}}},
      {"OBI_VOZEV_OSTENI_PAS", 2, "VozevOsteniTextBase", "VozevOsteniTextBase", {{0, &VozevOsteniCzechTexts}}},
      {"OBI_BRENZO_OBLASTI_PAS", 1, "OblastiTextBase", "OblastiTextBase", {{0, &OblastiCzechTexts}}},
      {"OBI_VOZEV_OBLASTI_PAS", 13, "VozevOblastiTextBase", "VozevOblastiTextBase", {{0, &VozevOblastiCzechTexts}}},
      {"OBI_VOZEV_EXCAVATION_PAS", 12, "VozevExcavationTextBase", "VozevExcavationTextBase",
       {{0, &VozevExcavationCzechTexts}}},
      {"OBI_BRENZO_NASTAVENIKRESBY_PAS", 1, "", "", {}},
      {"OBI_BRENZO_TISK_PAS", 2, "", "", {{0, &BrenzoTiskCzechTexts}}},
      {"OBI_BRENZOZ_PODEPRENI_PAS", 5, "", "", {}},
      {"OBI_BRENZOZ_KOTVY_PAS", 1, "", "", {}},
      {"OBI_TUNELZ_MONITORY_PAS", 1, "", "", {}},
      {"OBI_VOZEV_BASE_PAS", 4, "VozevBaseTextBase", "VozevBaseTextBase", {{0, &VozevBaseCzechTexts}}},
      {"OBI_BRENZO_VYSTUPY_PAS", static_cast<std::int32_t>(VystupyCzechTexts().size()), "VystupyTextBase", "VystupyTextBase", {{0, &VystupyCzechTexts}}},
      {"OBI_BRENZO_ROZHRANIEX_PAS", 1, "RozhraniExTextBase", "RozhraniExTextBase", {{0, &RozhraniExCzechTexts}}},
      {"OBI_BRENZO_BASE_PAS", 49, "BrenzoBaseTextBase", "BrenzoBaseTextBase", {{0, &BrenzoBaseCzechTexts}}},
      {"OBI_BRENZO_PODEPRENI_PAS", 37, "PodepreniTextBase", "PodepreniTextBase", {{0, &PodepreniCzechTexts}}},
      {"OBI_BRENZO_LINIEBASE_PAS", 25, "LinieBaseTextBase", "LinieBaseTextBase", {{0, &LinieBaseCzechTexts}}},
      {"OBI_BRENZO_KONTAKTY_PAS", 42, "KontaktyTextBase", "KontaktyTextBase", {{0, &KontaktyCzechTexts}}},
      {"OBI_PILOTA_VRSTVY_PAS", 2, "PilotaVrstvyTextBase", "PilotaVrstvyTextBase", {{0, &PilotaVrstvyCzechTexts}}},
      {"OBI_SED_ZATIZENI_PAS", 10, "SedZatizeniTextBase", "SedZatizeniTextBase", {{0, &SedZatizeniCzechTexts}}},
      {"OBI_SED_PRITIZENI_PAS", 15, "SedPritizeniTextBase", "SedPritizeniTextBase", {{0, &SedPritizeniCzechTexts}}},
      {"OBI_SED_VODA_PAS", 5, "SedVodaTextBase", "SedVodaTextBase", {{0, &SedVodaCzechTexts}}},
      {"OBI_PILOTA_VODORUNOS_PAS", 1, "PilotaVodorUnosTextBase", "PilotaVodorUnosTextBase", {{0, &PilotaVodorUnosCzechTexts}}},
      {"OBI_PILOTA_SVISLAUNOS_PAS", 1, "PilotaSvislaUnosTextBase", "PilotaSvislaUnosTextBase", {{0, &PilotaSvislaUnosCzechTexts}}},
      {"OBI_PILOTA_GEOMETRIE_PAS", 8, "PilotaGeometrieTextBase", "PilotaGeometrieTextBase", {{0, &PilotaGeometrieCzechTexts}}},
      {"OBI_PILOTAMKP_SVISLAUNOS_PAS", 1, "PilotaMKPSvislaUnosTextBase", "PilotaMKPSvislaUnosTextBase", {{0, &PilotaMKPSvislaUnosCzechTexts}}},
      {"OBI_PILOTA_BASE_PAS", 223, "PilotaBaseTextBase", "PilotaBaseTextBase", {{0, &PilotaBaseCzechTexts}}},
      {"OBI_PILOTA_VYPOCTYSVINC_PAS", 59, "PilotaVypoctySvIncTextBase", "PilotaVypoctySvIncTextBase", {{0, &PilotaVypoctySvIncCzechTexts}}},
      {"OBI_PILOTA_VYPOCTYVDINC_PAS", 1, "PilotaVypoctyVdIncTextBase", "PilotaVypoctyVdIncTextBase", {{0, &PilotaVypoctyVdIncCzechTexts}}},
      {"OBI_TLZ_VODA_PAS", 1, "", "", {}},
      {"OBI_SEDZ_VODA_PAS", 2, "SedZVodaTextBase", "SedZVodaTextBase", {{0, &SedZVodaCzechTexts}}},
      {"OBI_DS_ZATSTAV_PAS", 1, "", "", {}},
      {"OBI_PILOTAZ_SVISLAUNOS_PAS", 3, "", "", {}},
      {"OBI_PILOTAZ_SVISLAUNOSMKP_PAS", 7, "", "", {}},
      {"OBI_ZIVIRAZ_MAIN_PAS", 2, "", "", {}},
      {"OBI_ZIRER_POSOUZENI_PAS", 1, "ZirerPosouzeniTextBase", "ZirerPosouzeniTextBase", {{0, &ZirerPosouzeniCzechTexts}}},
      {"OBI_ZIRER_BASE_PAS", 9, "ZirerBaseTextBase", "ZirerBaseTextBase", {{0, &ZirerBaseCzechTexts}}},
      {"OBI_ZAR1_GEOMETRIE_PAS", 12, "Zar1GeometrieTextBase", "Zar1GeometrieTextBase", {{0, &Zar1GeometrieCzechTexts}}},
      {"OBI_ZAR1_ZADANYTLAK_PAS", 11, "Zar1ZadanyTlakTextBase", "Zar1ZadanyTlakTextBase", {{0, &Zar1ZadanyTlakCzechTexts}}},
      {"OBI_ZAR1_POSOUZENI_PAS", 1, "Zar1PosouzeniTextBase", "Zar1PosouzeniTextBase", {{0, &Zar1PosouzeniCzechTexts}}},
      {"OBI_ZAR1_BASE_PAS", 40, "Zar1BaseTextBase", "Zar1BaseTextBase", {{0, &Zar1BaseCzechTexts}}},
      {"OBI_QL_SIT_2D_PAS", 8, "Sit2DTextBase", "Sit2DTextBase", {{0, &Sit2DCzechTexts}}},
      {"OBI_FZATSTAV_PAS", 3, "FZatStavTextBase", "FZatStavTextBase", {{0, &FZatStavCzechTexts}}},
      {"OBI_DEDIRA_ZATSTAVY_PAS", 20, "DediraZatStavyTextBase", "DediraZatStavyTextBase", {{0, &DediraZatStavyCzechTexts}}},
      {"OBI_DEDIRA_VYSLEDKY_PAS", 2, "DediraVysledkyTextBase", "DediraVysledkyTextBase", {{0, &DediraVysledkyCzechTexts}}},
      {"OBI_DEDIRA_PODPORY_PAS", 13, "DediraPodporyTextBase", "DediraPodporyTextBase", {{0, &DediraPodporyCzechTexts}}},
      {"OBI_DEDIRA_REAKCEPODL_PAS", 22, "DediraReakcePodlTextBase", "DediraReakcePodlTextBase", {{0, &DediraReakcePodlCzechTexts}}},
      {"OBI_DEDIRA_GEOMETRIE_PAS", 13, "DediraGeometrieTextBase", "DediraGeometrieTextBase", {{0, &DediraGeometrieCzechTexts}}},
      {"OBI_DEDIRA_BASE_PAS", 72, "DediraBaseTextBase", "DediraBaseTextBase", {{0, &DediraBaseCzechTexts}}},
      {"OBI_DEDIRAZ_VYPOCET_PAS", 6, "DediraVypocetTextBase", "DediraVypocetTextBase", {{0, &DediraVypocetCzechTexts}}},
      {"OBI_DEVIRU_NASTAVENIKRESBY_PAS", 1, "DeviruNastaveniKresbyTextBase", "DeviruNastaveniKresbyTextBase", {{0, &DeviruNastaveniKresbyCzechTexts}}},
      {"OBI_DEVIRU_BASE_PAS", 29, "DeviruBaseTextBase", "DeviruBaseTextBase", {{0, &DeviruBaseCzechTexts}}},
      {"OBI_DEVIRU_NASTAVENI_PAS", 1, "DeviruNastaveniTextBase", "DeviruNastaveniTextBase", {{0, &DeviruNastaveniCzechTexts}}},
      {"OBI_TLAKYZ_VYPOCET_PAS", 2, "TlakyzVypocetTextBase", "TlakyzVypocetTextBase", {{0, &TlakyzVypocetCzechTexts}}},
      {"OBI_VUDID_GEOMETRIE_PAS", 40, "VudidGeometrieTextBase", "VudidGeometrieTextBase", {{0, &VudidGeometrieCzechTexts}}},
      {"OBI_VUDID_STERKPOLSTAR_PAS", 7, "VudidSterkPolstarTextBase", "VudidSterkPolstarTextBase", {{0, &VudidSterkPolstarCzechTexts}}},
      {"OBI_VUDID_1MS_PAS", 1, "Vudid1MSTextBase", "Vudid1MSTextBase", {{0, &Vudid1MSCzechTexts}}},
      {"OBI_VUDID_2MS_PAS", 1, "Vudid2MSTextBase", "Vudid2MSTextBase", {{0, &Vudid2MSCzechTexts}}},
      {"OBI_VUDID_DIMENZACE_PAS", 1, "VudidDimenzaceTextBase", "VudidDimenzaceTextBase", {{0, &VudidDimenzaceCzechTexts}}},
      {"OBI_PATKYZ_DIMENZACE_PAS", 11, "VudidZDimenzaceTextBase", "VudidZDimenzaceTextBase", {{0, &VudidZDimenzaceCzechTexts}}},
      {"OBI_VUDID_BASE_PAS", 155, "VudidBaseTextBase", "VudidBaseTextBase", {{0, &VudidBaseCzechTexts}}},
      {"OBI_RIVO_DIMENZACE_PAS", 1, "RIvoDimenzaceTextBase", "RIvoDimenzaceTextBase", {{0, &RIvoDimenzaceCzechTexts}}},
      {"OBI_RIVO_BASE_PAS", 40, "RIvoBaseTextBase", "RIvoBaseTextBase", {{0, &RIvoBaseCzechTexts}}},
      {"OBI_ZARURO_MATERIAL_PAS", 19, "ZaruroMaterialTextBase", "ZaruroMaterialTextBase", {{0, &ZaruroMaterialCzechTexts}}},
      {"OBI_ZARURO_GEOMETRIE_PAS", 30, "ZaruroGeometrieTextBase", "ZaruroGeometrieTextBase", {{0, &ZaruroGeometrieCzechTexts}}},
      {"OBI_ZARURO_DIMENZACE_PAS", 1, "ZaruroDimenzaceTextBase", "ZaruroDimenzaceTextBase", {{0, &ZaruroDimenzaceCzechTexts}}},
      {"OBI_ZARURO_BASE_PAS", 47, "ZaruroBaseTextBase", "ZaruroBaseTextBase", {{0, &ZaruroBaseCzechTexts}}},
      {"OBI_VADA_GEOMETRIE_PAS", 15, "VAdaGeometrieTextBase", "VAdaGeometrieTextBase", {{0, &VAdaGeometrieCzechTexts}}},
      {"OBI_VADA_DIMENZACE_PAS", 1, "VAdaDimenzaceTextBase", "VAdaDimenzaceTextBase", {{0, &VAdaDimenzaceCzechTexts}}},
      {"OBI_VADA_BASE_PAS", 25, "VAdaBaseTextBase", "VAdaBaseTextBase", {{0, &VAdaBaseCzechTexts}}},
      {"OBI_VIZIV_PROC_PAS", 11, "VizivProcTextBase", "VizivProcTextBase", {{0, &VizivProcCzechTexts}}},
      {"OBI_VIZIV_GEOMETRIE_PAS", 21, "VizivGeometrieTextBase", "VizivGeometrieTextBase", {{0, &VizivGeometrieCzechTexts}}},
      {"OBI_VIZIV_ZATIZENI_PAS", 8, "VizivZatizeniTextBase", "VizivZatizeniTextBase", {{0, &VizivZatizeniCzechTexts}}},
      {"OBI_VIZIV_MATERIAL_PAS", 18, "VizivMaterialTextBase", "VizivMaterialTextBase", {{0, &VizivMaterialCzechTexts}}},
      {"OBI_VIZIV_STUPNEZAKL_PAS", 5, "VizivStupneZaklTextBase", "VizivStupneZaklTextBase", {{0, &VizivStupneZaklCzechTexts}}},
      {"OBI_VIZIV_DIMENZACE_PAS", 1, "VizivDimenzaceTextBase", "VizivDimenzaceTextBase", {{0, &VizivDimenzaceCzechTexts}}},
      {"OBI_VIZIV_BASE_PAS", 105, "VizivBaseTextBase", "VizivBaseTextBase", {{0, &VizivBaseCzechTexts}}},
      {"OBI_DUVU_DIMENZACE_PAS", 1, "DUvuDimenzaceTextBase", "DUvuDimenzaceTextBase", {{0, &DUvuDimenzaceCzechTexts}}},
      {"OBI_DUVU_BASE_PAS", 24, "DUvuBaseTextBase", "DUvuBaseTextBase", {{0, &DUvuBaseCzechTexts}}},
      {"OBI_STAB_BASE_PAS", 4, "StabBaseTextBase", "StabBaseTextBase", {{0, &StabBaseCzechTexts}}},
      {"OBI_ST_BISHOPINC_PAS", 1, "StabBaseTextBase", "StabBishopTextBase", {}},
      {"OBI_QL_ZIRER2STAB_PAS", 1, "Zirer2StabTextBase", "Zirer2StabTextBase", {{0, &Zirer2StabCzechTexts}}},
      {"OBI_DUD2_STAB_PAS", 18, "Dud2StabTextBase", "Dud2StabTextBase", {{0, &Dud2StabCzechTexts}}},
      {"OBI_DUD2_BASE_PAS", 49, "Dud2BaseTextBase", "Dud2BaseTextBase", {{0, &Dud2BaseCzechTexts}}},
      {"OBI_DUD2_VYPOCET_PAS", 1, "Dud2VypocetTextBase", "Dud2VypocetTextBase", {{0, &Dud2VypocetCzechTexts}}},
      {"OBI_DUD2_GEOMETRIE_PAS", 42, "Dud2GeometrieTextBase", "Dud2GeometrieTextBase", {{0, &Dud2GeometrieCzechTexts}}},
      {"OBI_DUD2_PODPORY_PAS", 10, "Dud2PodporaTextBase", "Dud2PodporaTextBase", {{0, &Dud2PodporaCzechTexts}}},
      {"OBI_DUD2_HLOUBENI_PAS", 6, "Dud2HloubeniTextBase", "Dud2HloubeniTextBase", {{0, &Dud2HloubeniCzechTexts}}},
      {"OBI_DUD2_MODULKH_PAS", 8, "Dud2ModulKhTextBase", "Dud2ModulKhTextBase", {{0, &Dud2ModulKhCzechTexts}}},
      {"OBI_DUD2_VNITRSTAB_PAS", 1, "Dud2VnitrStabTextBase", "Dud2VnitrStabTextBase", {{0, &Dud2VnitrStabCzechTexts}}},
      {"OBI_DUD2_TOSTAB_PAS", 1, "Dud2ToStabTextBase", "Dud2ToStabTextBase", {{0, &Dud2ToStabCzechTexts}}},
      {"OBI_VOVI_GEOMETRIE_PAS", 9, "VoviGeometrieTextBase", "VoviGeometrieTextBase", {{0, &VoviGeometrieCzechTexts}}},
      {"OBI_VOVI_HREBIKY_PAS", 31, "VoviHrebikyTextBase", "VoviHrebikyTextBase", {{0, &VoviHrebikyCzechTexts}}},
      {"OBI_VOVI_VNITRSTAB_PAS", 1, "VoviVnitrStabTextBase", "VoviVnitrStabTextBase", {{0, &VoviVnitrStabCzechTexts}}},
      {"OBI_VOVI_REZ_PAS", 1, "VoviRezTextBase", "VoviRezTextBase", {{0, &VoviRezCzechTexts}}},
      {"OBI_VOVI_DIMENZACE_PAS", 1, "VoviDimenzaceTextBase", "VoviDimenzaceTextBase", {{0, &VoviDimenzaceCzechTexts}}},
      {"OBI_VOVI_BASE_PAS", 78, "VoviBaseTextBase", "VoviBaseTextBase", {{0, &VoviBaseCzechTexts}}},
      {"OBI_DIDODI_BLOKY_PAS", 18, "DiDodiBlokyTextBase", "DiDodiBlokyTextBase", {{0, &DiDodiBlokyCzechTexts}}},
      {"OBI_DIDODI_DATAVYPOCET_PAS", 28, "DiDodiDataVypocetTextBase", "DiDodiDataVypocetTextBase",
       {{0, &DiDodiDataVypocetCzechTexts}}},
      {"OBI_SKBLOK_DATAVYPOCET_PAS", 26, "SkBlokDataVypocetTextBase", "SkBlokDataVypocetTextBase",
       {{0, &SkBlokDataVypocetCzechTexts}}},
      {"OBI_DIDODI_SKALNIBLOK_PAS", 36, "DiDodiSkalniBlokTextBase", "DiDodiSkalniBlokTextBase",
       {{0, &DiDodiSkalniBlokCzechTexts}}},
      {"OBI_DIDODI_BASE_PAS", 11, "DiDodiBaseTextBase", "DiDodiBaseTextBase", {{0, &DiDodiBaseCzechTexts}}},
      // The reinforced-slope units: blocks of their own texts' size.
      {"OBI_VERIZA_MATERIAL_PAS", static_cast<std::int32_t>(VerizaMaterialCzechTexts().size()), "VerizaMaterialTextBase",
       "VerizaMaterialTextBase", {{0, &VerizaMaterialCzechTexts}}},
      {"OBI_VERIZA_VERIZAY_PAS", static_cast<std::int32_t>(VerizaVerizayCzechTexts().size()), "VerizaVerizayTextBase",
       "VerizaVerizayTextBase", {{0, &VerizaVerizayCzechTexts}}},
      {"OBI_VERIZA_NASTAVENI_PAS", static_cast<std::int32_t>(VerizaNastaveniCzechTexts().size()),
       "VerizaNastaveniTextBase", "VerizaNastaveniTextBase", {{0, &VerizaNastaveniCzechTexts}}},
      {"OBI_VERIZA_DATAVYPOCET_PAS", static_cast<std::int32_t>(VerizaDataVypocetCzechTexts().size()),
       "VerizaDataVypocetTextBase", "VerizaDataVypocetTextBase", {{0, &VerizaDataVypocetCzechTexts}}},
      {"OBI_VERIZA_BASE_PAS", static_cast<std::int32_t>(VerizaBaseCzechTexts().size()), "VerizaBaseTextBase",
       "VerizaBaseTextBase", {{0, &VerizaBaseCzechTexts}}},
      {"OBI_DIDODIZ_SKALNIBLOK_PAS", 9, "DiDodiZSkalniBlokTextBase", "DiDodiZSkalniBlokTextBase",
       {{0, &DiDodiZSkalniBlokCzechTexts}}},
      {"OBI_MP_MATERIAL_PAS", 9, "MPMaterialTextBase", "MPMaterialTextBase", {{0, &MPMaterialCzechTexts}}},
      {"OBI_MP_GEOMETRIE_PAS", 10, "MPGeometrieTextBase", "MPGeometrieTextBase", {{0, &MPGeometrieCzechTexts}}},
      {"OBI_MP_ZATIZENI_PAS", 6, "MPZatizeniTextBase", "MPZatizeniTextBase", {{0, &MPZatizeniCzechTexts}}},
      {"OBI_HXMIKROP_PAS", 6, "HXMikropTextBase", "HXMikropTextBase", {{0, &HXMikropCzechTexts}}},
      {"OBI_MP_VYPPRUREZ_PAS", 1, "MPVypPrurezTextBase", "MPVypPrurezTextBase", {{0, &MPVypPrurezCzechTexts}}},
      {"OBI_MP_VYPKOREN_PAS", 4, "MPVypKorenTextBase", "MPVypKorenTextBase", {{0, &MPVypKorenCzechTexts}}},
      {"OBI_MP_BASE_PAS", 93, "MPBaseTextBase", "MPBaseTextBase", {{0, &MPBaseCzechTexts}}},
      {"OBI_RIRUZ_BASE_PAS", 3, "RiruzBaseTextBase", "RiruzBaseTextBase", {{0, &RiruzBaseCzechTexts}}},
      {"OBI_RIRUZ_VYSTUPY_PAS", 70, "RiruzVystupyTextBase", "RiruzVystupyTextBase", {{0, &RiruzVystupyCzechTexts}}},
      {"OBI_RIRUZ_TEXTVYSTUP_PAS", 1, "RiruzTextVystupTextBase", "RiruzTextVystupTextBase",
       {{0, &RiruzTextVystupCzechTexts}}},
      {"OBI_RODID_GEOMETRIE_PAS", 10, "RodidGeometrieTextBase", "RodidGeometrieTextBase",
       {{0, &RodidGeometrieCzechTexts}}},
      {"OBI_RODID_VYPOCET_PAS", 1, "RodidVypocetTextBase", "RodidVypocetTextBase", {{0, &RodidVypocetCzechTexts}}},
      {"OBI_RODID_BASE_PAS", 34, "RodidBaseTextBase", "RodidBaseTextBase", {{0, &RodidBaseCzechTexts}}},
      // The plate program's report tree, input-data, load-case and design tables, and its result
      // tables, registered by the tree's object files, which the program's module links.
      {"OBI_DS_VYSTUPY_PAS", static_cast<std::int32_t>(velt::plate::DSVystupyCzechTexts().size()),
       "DSVystupyTextBase", "DSVystupyTextBase", {{0, &velt::plate::DSVystupyCzechTexts}}},
      {"OBI_DS_VYSTUP_SUPP_PAS", 1, "DSVystupSuppTextBase", "DSVystupSuppTextBase", {}},
      {"OBI_DS_VYSTUPY_DIM_PAS", static_cast<std::int32_t>(velt::plate::DSVystupyDimCzechTexts().size()),
       "DSVystupyDimTextBase", "DSVystupyDimTextBase", {{0, &velt::plate::DSVystupyDimCzechTexts}}},
      // The result tables' units: blocks of their own texts' size.
      {"OBI_DS_VYSTUPY_KONTNAP_PAS", static_cast<std::int32_t>(velt::plate::KontNapVystupyCzechTexts().size()),
       "KontNapVystupyTextBase", "KontNapVystupyTextBase", {{0, &velt::plate::KontNapVystupyCzechTexts}}},
      {"OBI_DS_VYSTUPY_REAKC_PAS", static_cast<std::int32_t>(velt::plate::ReakcVystupyCzechTexts().size()),
       "ReakcVystupyTextBase", "ReakcVystupyTextBase", {{0, &velt::plate::ReakcVystupyCzechTexts}}},
      {"OBI_DS_VYSTUPY_SIL_PAS", static_cast<std::int32_t>(velt::plate::SilVystupyCzechTexts().size()),
       "SilVystupyTextBase", "SilVystupyTextBase", {{0, &velt::plate::SilVystupyCzechTexts}}},
      {"OBI_DS_VYSTUPY_DEF_PAS", static_cast<std::int32_t>(velt::plate::DefVystupyCzechTexts().size()),
       "DefVystupyTextBase", "DefVystupyTextBase", {{0, &velt::plate::DefVystupyCzechTexts}}},
      // The plate input manager's captions of result selections.
      {"OBI_DS_ADMIN_PAS", 8, "", "", {{0, &velt::plate::DSAdminCzechTexts}}},
      // The header lines of the plate program's printed drawings.
      {"OBI_DS_PRINT_PAS", 12, "", "", {{0, &velt::plate::DSPrintCzechTexts}}},
  };
  return units;
}

const TReportTextUnit* FindReportTextUnit(const std::string& Name) {
  for (const TReportTextUnit& unit : ReportTextUnits())
    if (unit.Name == Name) return &unit;
  return nullptr;
}

}  // namespace velt::outtexts
