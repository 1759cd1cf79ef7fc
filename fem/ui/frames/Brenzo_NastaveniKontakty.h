#pragma once
// The drawing settings of the contacts layer: the contact line, the marks, coordinates and
// numbers of its end points and the arrow at its start (each a pair of switches, always and
// while the layer is active) and their colours (0x00BBGGRR). The layer owns the object; the
// drawing-settings desktop saves it with the data file. Main thread only.

#include "QLZ_Layer.h"

#include <cstdint>

// Version 1 added the contacts switch, version 2 the start arrow and its colour.
class TNastaveniKontakty : public TQelNastaveni {
  VELT_CLASS(TNastaveniKontakty)
  TNastaveniKontakty() { Reset(1); }

  static constexpr std::int32_t kVersion = 2;

  using TQelNastaveni::Reset;
  // Scheme 1 colour, 2 black and white; another scheme is an internal error.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitZnacky{true, true};
  TDrawFlags KreslitPopis{false, false};
  TDrawFlags KreslitCisla{false, false};
  std::int32_t BarvaKontaktu = 0x00FFFF;
  std::int32_t BarvaZnacky = 0xFFFF00;
  std::int32_t BarvaPopisu = 0x00FFFF;
  std::int32_t BarvaCisla = 0x0000FF;
  TDrawFlags KreslitKontakty{true, true};
  TDrawFlags KreslitZacatek{false, false};
  std::int32_t BarvaZacatku = 0x00FFFF;
};
