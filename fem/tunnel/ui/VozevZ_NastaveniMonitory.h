#pragma once
// The drawing settings of the tunnel monitors: which monitors and which of their parts are drawn
// (draw-flag pairs: always, while the monitor layer is active), their colours (0x00BBGGRR), the
// frames and fills of the value labels, and the quantities written at point monitors, in order,
// each with its own colour. One object per program run, owned by the monitor layer and saved in
// the document's desktop block. No window code: the desktop fuzzer reads it too.
//
// Stream version 2: the seven draw-flag pairs, the six colours of the geometry, the seven
// switches of the value labels (a byte each), the five colours of the labels, then the number of
// quantity records and per record an int32 0, the quantity, a byte for its switch and its
// colour. Version 1 ends after the six colours; what it lacks takes the dark-background standard.

#include "QLZ_Layer.h"

#include <cstdint>
#include <vector>

inline constexpr char kVozevZMonitoryUnit[] = "VozevZ_Monitory";

struct TKresbaVelicinyMonitoru {
  std::int32_t Velicina = 0;  // result quantity
  bool Kreslit = false;       // written at point monitors
  std::int32_t Barva = 0;
  friend bool operator==(const TKresbaVelicinyMonitoru&, const TKresbaVelicinyMonitoru&) = default;
};
using TKresbaVelicinyMonitoruArr = std::vector<TKresbaVelicinyMonitoru>;

class TNastaveniMonitory : public TQelNastaveni {
  VELT_CLASS(TNastaveniMonitory)
  TNastaveniMonitory() { Reset(1); }

  static constexpr std::int32_t kVersion = 2;

  using TQelNastaveni::Reset;
  // Scheme 1 the dark background, 2 any other; another scheme rebuilds the quantity list and
  // raises internal error 4.
  void Reset(std::int32_t Scheme) override;
  void SetStandard(std::int32_t Scheme) { Reset(Scheme); }
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  // The quantities written at point monitors, in their order.
  std::vector<std::int32_t> ShownQuantities() const;
  // The standard list: the extended stress offer in its order (its separator a record of
  // quantity 1), the first, second, third and sixth written.
  static TKresbaVelicinyMonitoruArr StandardQuantities(std::int32_t Scheme);

  TDrawFlags KreslitBodovy{true, true};
  TDrawFlags KreslitSourBodovy{false, false};
  TDrawFlags KreslitZnackaBodovy{true, true};
  TDrawFlags KreslitSpojnicovy{true, true};
  TDrawFlags KreslitSourZacSpojnicovy{false, false};
  TDrawFlags KreslitSourKonSpojnicovy{false, false};
  TDrawFlags KreslitZnackaSpojnicovy{true, true};
  std::int32_t BarvaSourBodovy = 0xFFFF00;
  std::int32_t BarvaBodovy = 0x00FFFF;
  std::int32_t BarvaSpojnicovy = 0xFF00FF;
  std::int32_t BarvaSourZacSpojnicovy = 0xFF00FF;
  std::int32_t BarvaSourKonSpojnicovy = 0xFF00FF;
  std::int32_t BarvaZnackaSpojnicovy = 0x00FFFF;
  bool KreslitVelicinyBodovy = true;
  bool OkrajBodovy = true;
  bool VyplnBodovy = true;
  bool KreslitVelicinySpojnicovy = true;
  bool OkrajSpojnicovy = true;
  bool VyplnSpojnicovy = true;
  bool PuvodniSpojnicovy = true;
  std::int32_t BarvaOkrajBodovy = 0x00FFFF;
  std::int32_t BarvaVyplnBodovy = 0x000000;
  std::int32_t BarvaOkrajSpojnicovy = 0x00FFFF;
  std::int32_t BarvaVyplnSpojnicovy = 0x000000;
  std::int32_t BarvaDefSpojnicovy = 0x00FFFF;
  TKresbaVelicinyMonitoruArr KresbaVelicin;

 private:
  // Fields 14 to 26 as the scheme has them.
  void SetLabelStandard(std::int32_t Scheme);
};
