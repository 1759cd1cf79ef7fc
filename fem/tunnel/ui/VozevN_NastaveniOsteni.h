#pragma once
// The drawing settings of the placed-linings layer: the linings and their reference points, each a
// pair of switches, with their colours (0x00BBGGRR). Stream version 0. The main window keeps this
// object out of its desktop and offers no page for it, so its first scheme holds. Main thread
// only; no Qt.

#include "QLZ_Layer.h"

#include <cstdint>

inline constexpr char kOsteniFrameUnit[] = "VozevZ_Osteni";

class TNastaveniVozevOsteni : public TQelNastaveni {
  VELT_CLASS(TNastaveniVozevOsteni)
  TNastaveniVozevOsteni() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;

  using TQelNastaveni::Reset;
  // Scheme 1 dark, 2 light background; another scheme is internal error 19.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitOsteni{true, true};
  TDrawFlags KreslitReferBod{true, false};
  std::int32_t BarvaOsteni = 0x00FFFF;
  std::int32_t BarvaReferBod = 0xFFFF00;
};
