#pragma once
// The drawing settings of the finite-element anchors layer: for anchors, struts and
// geo-reinforcements the bar itself and the coordinates at its head and end, and for anchors also
// the end marker, the prestress label and the numbers, each a pair of switches (always, while the
// layer is active) with its colour (0x00BBGGRR). It is the stored class the 2-D programs' anchor
// layer writes as version 0 (the anchor part alone); version 1 adds the struts and the
// geo-reinforcements, so a desktop of either program reads into it. The class lives in this
// namespace and in this library only: no program links it together with the 2-D one.

#include "QLZ_Layer.h"

#include <cstdint>

namespace velt::fem {

inline constexpr char kKotvyFrameUnit[] = "BrenzoZ_Kotvy";

class TNastaveniKotev : public TQelNastaveni {
  VELT_CLASS(TNastaveniKotev)
  TNastaveniKotev() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;

  using TQelNastaveni::Reset;
  // Scheme 1 colour, 2 black and white; another scheme is internal error 4.
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  // The switches and colours of one kind's bar, head coordinates and end coordinates
  // (0 anchors, 1 struts, 2 geo-reinforcements); another kind is internal error Error.
  TDrawFlags& BarFlags(std::int32_t Kind, int Error);
  TDrawFlags& HeadFlags(std::int32_t Kind, int Error);
  TDrawFlags& EndFlags(std::int32_t Kind, int Error);
  std::int32_t& BarColour(std::int32_t Kind, int Error);
  std::int32_t& HeadColour(std::int32_t Kind, int Error);
  std::int32_t& EndColour(std::int32_t Kind, int Error);

  // Anchors.
  TDrawFlags KreslitKotvy, KotovatKotvy, KreslitSourZacatku, KreslitSourKonce, KreslitZnackaKonce,
      KreslitPopisKotev, KreslitCislaKotev;
  std::int32_t BarvaKotvy = 0, BarvaSourZacatkuKotvy = 0, BarvaSourKonceKotvy = 0, BarvaZnackaKonceKotvy = 0,
         BarvaPopisKotvy = 0, BarvaCislaKotvy = 0;
  // Struts and geo-reinforcements.
  TDrawFlags KreslitRozpery, KreslitSourZacatkuRozpery, KreslitSourKonceRozpery;
  TDrawFlags KreslitGeovyztuhy, KreslitSourZacatkuGeovyztuhy, KreslitSourKonceGeovyztuhy;
  std::int32_t BarvaRozpery = 0, BarvaSourZacatkuRozpery = 0, BarvaSourKonceRozpery = 0;
  std::int32_t BarvaGeovyztuhy = 0, BarvaSourZacatkuGeovyztuhy = 0, BarvaSourKonceGeovyztuhy = 0;
};

}  // namespace velt::fem
