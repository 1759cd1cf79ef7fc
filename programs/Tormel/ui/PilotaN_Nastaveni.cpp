/*
 * Builds the row lists from which the settings pages edit a layer's drawing settings in place.
 * Each function dereferences the layer's Settings, which must therefore exist, and returns rows
 * holding raw pointers to its flags and colours. The rows copy no values and own nothing, so they
 * may be used only while that settings object lives. A null flag pointer marks an item that has a
 * colour but no draw switch.
 */
#include "PilotaN_Nastaveni.h"

#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "PilotaZ_SvislaUnosMKP.h"
#include "PilotaZ_VodorUnos.h"

// The flags and colours here are separate named members, so each row pairs them by hand. The
// construction has no flag because the pile outline is drawn unconditionally.
std::vector<TSubForm_NastaveniPilota::TRow> GeometrieRows(TLayer_Pilota_Geometrie& Layer) {
  TNastaveniPilota_Geometrie& s = *Layer.Settings;
  return {{"Konstrukce:", nullptr, &s.BarvaKonstrukce},
                                       {"Kóty:", &s.PodrobneKoty, &s.BarvaPodrobneKoty},
                                       {"Výplň zivira:", &s.VyplnZivira, &s.BarvaVyplneZivira},
                                       {"Původní terén:", &s.PT, &s.BarvaPT},
                                       {"Upravený terén:", &s.UT, &s.BarvaUT},
          {"Popis:", &s.PopisPTUT, &s.BarvaPopisPTUT}};
}

std::vector<TSubForm_NastaveniPilota::TRow> SvislaUnosRows(TLayer_SvislaUnos& Layer) {
  using S = TNastaveniPilota_SvislaUnos;
  // Flags and Barvy are indexed by different constants, such as kKoty for the flag and kBarvaKoty
  // for the colour. A new row needs one from each set.
  S& s = *Layer.Settings;
  return {{"Konstrukce:", nullptr, &s.Barvy[S::kBarvaKonstrukce]},
       {"Kóty:", &s.Flags[S::kKoty], &s.Barvy[S::kBarvaKoty]},
       {"Výplň zivira:", &s.Flags[S::kVypln], &s.Barvy[S::kBarvaVypln]},
       {"Původní terén:", &s.Flags[S::kPT], &s.Barvy[S::kBarvaPT]},
       {"Upravený terén:", &s.Flags[S::kUT], &s.Barvy[S::kBarvaUT]},
       {"Popis terénu:", &s.Flags[S::kPopisTerenu], &s.Barvy[S::kBarvaPopisTerenu]},
       {"Profil :", &s.Flags[S::kProfil], &s.Barvy[S::kBarvaProfil]},
          {"Popis vrstev:", &s.Flags[S::kPopisVrstev], &s.Barvy[S::kBarvaPopisVrstev]}};
}

// Uses the same settings class as SvislaUnosRows but takes only the curve's entries, so the two
// pages offer no common item.
std::vector<TSubForm_NastaveniPilota::TRow> ZatezKrivkaRows(TLayer_SvislaUnos_Vystup& Layer) {
  using S = TNastaveniPilota_SvislaUnos;
  S& s = *Layer.Settings;
  return {{"Zatěžovací křivka:", nullptr, &s.Barvy[S::kBarvaKrivka]},
                                       {"Mřížka zat křivky:", &s.Flags[S::kMrizka], &s.Barvy[S::kBarvaMrizka]},
          {"Popis zat. křivky:", &s.Flags[S::kPopisKrivky], &s.Barvy[S::kBarvaPopisKrivky]}};
}

std::vector<TSubForm_NastaveniPilota::TRow> ModulKhRows(TLayer_VodorUnos& Layer) {
  using S = TNastaveniPilota_VodorUnos;
  S& s = *Layer.Settings;
  // All eight rows pass a null flag, so this page changes colours only.
  return {{"Modul Kh:", nullptr, &s.Barvy[S::kKrivka]},   {"Popisy:", nullptr, &s.Barvy[S::kPopisy]},
          {"Nadpis:", nullptr, &s.Barvy[S::kNadpis]},     {"Konstrukce:", nullptr, &s.Barvy[S::kKonstrukce]},
          {"Upravený terén:", nullptr, &s.Barvy[S::kTeren]}, {"Svislá osa:", nullptr, &s.Barvy[S::kOsa]},
          {"Měřítko:", nullptr, &s.Barvy[S::kMeritko]},   {"Výplň:", nullptr, &s.Barvy[S::kVypln]}};
}

std::vector<TSubForm_NastaveniPilota::TRow> VodorUnosRows(TLayer_VodorUnos_Vystup& Layer) {
  // The result drawing has no terrain line: seven of the eight colours.
  using S = TNastaveniPilota_VodorUnos;
  S& s = *Layer.Settings;
  // The colour at kKrivka is captioned here as the computed values, while ModulKhRows captions the
  // same index as the modulus.
  return {{"Spočtené hodnoty:", nullptr, &s.Barvy[S::kKrivka]}, {"Popisy:", nullptr, &s.Barvy[S::kPopisy]},
          {"Nadpis:", nullptr, &s.Barvy[S::kNadpis]},           {"Konstrukce:", nullptr, &s.Barvy[S::kKonstrukce]},
          {"Svislá osa:", nullptr, &s.Barvy[S::kOsa]},          {"Měřítko:", nullptr, &s.Barvy[S::kMeritko]},
          {"Výplň:", nullptr, &s.Barvy[S::kVypln]}};
}

std::vector<TSubForm_NastaveniPilota::TRow> ZatezKrivkaMKPRows(TLayer_SvislaUnosMKP_Vystup& Layer) {
  using S = TNastaveniPilota_SvislaUnosMKP;
  S& s = *Layer.Settings;
  // The first three rows use Flags and Barvy, the other six Flags2 and Barvy2. The index constants
  // must stay with their own array, as one used on the other array would address a different entry
  // or none.
  return {{"Zatěžovací křivka:", nullptr, &s.Barvy[S::kBarvaKrivka]},
          {"Mřížka zat křivky:", &s.Flags[S::kMrizka], &s.Barvy[S::kBarvaMrizka]},
          {"Popis zat. křivky:", &s.Flags[S::kPopisKrivky], &s.Barvy[S::kBarvaPopisKrivky]},
          {"Vodor. měřítka:", &s.Flags2[S::kVodorMeritka], &s.Barvy2[S::kBarvaVodorMeritka]},
          {"Svislá měřítka:", &s.Flags2[S::kSvislaMeritka], &s.Barvy2[S::kBarvaSvislaMeritka]},
          {"Normálová síla:", nullptr, &s.Barvy2[S::kBarvaNormalSila]},
          {"Relativní normálová síla", nullptr, &s.Barvy2[S::kBarvaRelatNormalSila]},
          {"Smyk na plášti:", nullptr, &s.Barvy2[S::kBarvaSmykNaPlasti]},
          {"Relativní smyk na plášti:", nullptr, &s.Barvy2[S::kBarvaRelatSmykNaPlasti]}};
}
