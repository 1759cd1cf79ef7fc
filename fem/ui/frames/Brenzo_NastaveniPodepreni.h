#pragma once
// The drawing settings of the two supports layers: for point supports the symbols, the point
// marks, the coordinate labels and the parameter texts, and the same four for line supports,
// each a pair of switches (always, while the layer is active) with its colour (0x00BBGGRR). The
// point layer owns the object and the line layer shares it; the drawing-settings desktop saves
// it with the data file. Version 1 added the point-supports switch, 2 everything of the line
// supports. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

class TNastaveniPodepreni : public TQelNastaveni {
  VELT_CLASS(TNastaveniPodepreni)
  TNastaveniPodepreni() { Reset(1); }

  static constexpr std::int32_t kVersion = 2;

  using TQelNastaveni::Reset;
  // Scheme 1 colour, 2 black and white; another scheme is internal error 1.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, false};
  TDrawFlags KreslitPopis{false, false};
  TDrawFlags KreslitParametry{false, false};
  std::int32_t BarvaPodepreni = 0x00FFFF;
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaParametru = 0x0000FF;
  TDrawFlags KreslitPodepreni{true, true};
  TDrawFlags KreslitLinie{true, true};
  TDrawFlags KreslitZnackyLinie{true, false};
  TDrawFlags KreslitPopisLinie{false, false};
  TDrawFlags KreslitParametryLinie{false, false};
  std::int32_t BarvaLinie = 0xFFFF00;
  std::int32_t BarvaZnackyLinie = 0xFFFF00;
  std::int32_t BarvaPopisuLinie = 0x00FFFF;
  std::int32_t BarvaParametruLinie = 0x0000FF;
};
