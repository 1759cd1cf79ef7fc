#pragma once
// The eleven colours of the analysis drawing: the structure scheme beside the horizontal and the
// vertical pressure diagram. The object belongs to the analysis layer, which creates and frees it
// on the main thread; the desktop stores it with the data file.

#include "QLZ_NastaveniKresby.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The report texts of the result drawing, registered with the settings so that the report-text
// tools reach them without the forms: 1 the force unit after the totals, 2 the diagrams' unit.
inline constexpr char kTlakyzVypocetTextUnit[] = "OBI_TLAKYZ_VYPOCET_PAS";
extern std::int32_t TlakyzVypocetTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& TlakyzVypocetCzechTexts();

class TNastaveniZirer_Vypocet : public TQelNastaveni {
  VELT_CLASS(TNastaveniZirer_Vypocet)
  TNastaveniZirer_Vypocet();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 for the black paper, 2 for the white one; another scheme is internal error 10 of
  // "ZirerZ_Vypocet".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TColor BarvaSpocteneHodnoty = 0;
  TColor BarvaPopisy = 0;
  TColor BarvaNadpis = 0;
  TColor BarvaKonstrukce = 0;
  TColor BarvaRiruz = 0;
  TColor BarvaVoda = 0;
  TColor BarvaRozhrani = 0;
  TColor BarvaKlin = 0;
  TColor BarvaOsa = 0;
  TColor BarvaMeritko = 0;
  TColor BarvaVypln = 0;

  // The colours in stream order.
  std::array<TColor*, 11> Colours();
};
