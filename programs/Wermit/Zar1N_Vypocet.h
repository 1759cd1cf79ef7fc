#pragma once
// The twelve colours of the sheeting-design result drawing: the wall with its load beside the
// moment and the shear-force course. The object belongs to the analysis layer, which creates and
// frees it on the main thread; the desktop stores it with the data file.

#include "QLZ_NastaveniKresby.h"

#include <array>

class TNastaveniZar1_Vypocet : public TQelNastaveni {
  VELT_CLASS(TNastaveniZar1_Vypocet)
  TNastaveniZar1_Vypocet();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  // Scheme 1 for the dark paper, 2 for the light one; another scheme is internal error 8 of
  // "Zar1Z_Vypocet".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TColor SpocteneHodnoty = 0;
  TColor Popisy = 0;
  TColor Nadpis = 0;
  TColor Konstrukce = 0;  // stored; the drawing does not use it
  TColor Kotvy = 0;
  TColor Koty = 0;
  TColor Riruz = 0;
  TColor Voda = 0;
  TColor Rozhrani = 0;
  TColor Osa = 0;
  TColor Meritko = 0;
  TColor Vypln = 0;

  // The colours in stream order.
  std::array<TColor*, 12> Colours();
};
