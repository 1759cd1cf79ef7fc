#pragma once
// The terrain program's drawing configuration: what the 3-D scene draws and how, one settings
// object per kind of item, stored in the data file after the two documents. Every class streams
// the object level, its own version and its fields; older versions read with the defaults of
// what they lack, newer ones are refused.

#include "FClasses.h"
#include "KVEntryRange.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TTRConfigBody : public TVeltObject {
  VELT_CLASS(TTRConfigBody)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  bool ZobrazovatVysledky = false;
  bool Cislovat = true;
  double Velikost = 4.0;
  bool JenVybrane = false;
  bool VyskaBodu = false;
};

class TTRConfigHrany : public TVeltObject {
  VELT_CLASS(TTRConfigHrany)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  bool ZobrazovatVysledky = false;
  bool Cislovat = true;
  bool JenVybrane = false;
};

class TTRConfigVrty : public TVeltObject {
  VELT_CLASS(TTRConfigVrty)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  bool ZobrazovatVysledky = false;
  bool Cislovat = true;
  bool DoHloubky = true;
  bool JakoValce = false;
  double Velikost = 4.0;
  bool JenVybrane = false;
};

// One drawn surface: kind 0 the terrain or an interface, 1 and 2 the two water tables; colours
// 0x00BBGGRR, Doplnek the colour of the grid lines over a filled surface.
class TTRConfigVrstva : public TVeltObject {
  VELT_CLASS(TTRConfigVrstva)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = false;
  std::int32_t Druh = 0;
  std::int32_t Barva = 0;
  std::int32_t Doplnek = 0;
};

class TTRConfigTrojuhelniky : public TVeltObject {
  VELT_CLASS(TTRConfigTrojuhelniky)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Solid = true;
  std::vector<std::unique_ptr<TTRConfigVrstva>> Vrstvy;
};

class TTRConfigVrstevnice : public TVeltObject {
  VELT_CLASS(TTRConfigVrstevnice)
  // The step its entry "Krok vrstevnic" takes: from a centimetre within the coordinates' bound.
  static constexpr velt::TEntryRange kKrokRange{0.01, 1e7};
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = false;
  double Krok = 0.5;
  std::int32_t Hustota = 1;
};

class TTRConfigKubatury : public TVeltObject {
  VELT_CLASS(TTRConfigKubatury)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool UpravenyRiruz = false;
};

class TTRConfigRariruStavba : public TVeltObject {
  VELT_CLASS(TTRConfigRariruStavba)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  bool Cislovat = true;
  bool SrovnavaciVysky = false;
  bool JakoBitmapu = true;
  bool JenVybrane = false;
  double Velikost = 4.0;
  bool VypisovatNazev = false;
};

class TTRConfigRariruNaLinii : public TVeltObject {
  VELT_CLASS(TTRConfigRariruNaLinii)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Cislovat = true;
};

class TTRConfigLiniovaStavba : public TVeltObject {
  VELT_CLASS(TTRConfigLiniovaStavba)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  bool Cislovat = true;
  bool JakoBitmapu = true;
  bool JenVybrane = false;
  bool Roztazeni = false;
  bool VypisovatNazev = false;
};

class TTRConfigBodyKubatur : public TVeltObject {
  VELT_CLASS(TTRConfigBodyKubatur)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  bool ZobrazovatVysledky = false;
  bool Cislovat = true;
  double Velikost = 4.0;
};

class TTRConfigHranyKubatur : public TVeltObject {
  VELT_CLASS(TTRConfigHranyKubatur)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  bool ZobrazovatVysledky = false;
  bool Cislovat = true;
};

class TTRConfigCtvercovaSit : public TVeltObject {
  VELT_CLASS(TTRConfigCtvercovaSit)
  // The step its entry "Krok sítě" takes: from a decimetre within the coordinates' bound.
  static constexpr velt::TEntryRange kKrokRange{0.1, 1e7};
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool Zobrazovat = true;
  double Krok = 1.0;
};

class TTRConfigZakladniData : public TVeltObject {
  VELT_CLASS(TTRConfigZakladniData)
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  bool OsySouradnic = true;
  bool HranicniObdelnik = true;
};

// The saved 3-D view, kept as the scene's 324-byte view record.
using TTRPohled = std::array<std::uint8_t, 324>;

class TTRConfigData : public TVeltObject {
  VELT_CLASS(TTRConfigData)
  TTRConfigData();

  static constexpr std::int32_t kVersion = 3;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::unique_ptr<TTRConfigBody> Body;
  std::unique_ptr<TTRConfigHrany> Hrany;
  std::unique_ptr<TTRConfigVrty> Vrty;
  std::unique_ptr<TTRConfigTrojuhelniky> Trojuhelniky;
  std::unique_ptr<TTRConfigVrstevnice> Vrstevnice;
  std::unique_ptr<TTRConfigRariruStavba> RariruStavba;
  std::unique_ptr<TTRConfigRariruNaLinii> RariruNaLinii;
  std::unique_ptr<TTRConfigLiniovaStavba> LiniovaStavba;
  std::unique_ptr<TTRConfigBodyKubatur> BodyKubatur;
  std::unique_ptr<TTRConfigHranyKubatur> HranyKubatur;
  std::unique_ptr<TTRConfigKubatury> Kubatury;
  std::unique_ptr<TTRConfigCtvercovaSit> CtvercovaSit;
  std::unique_ptr<TTRConfigZakladniData> ZakladniData;
  std::int32_t Volba1 = 1;
  std::int32_t Volba2 = 0;
  std::int32_t Vyhlazeni = 0;  // 0 "žádné", 1 "střední", 2 "maximální"
  TTRPohled Pohled{};
  bool UlozitPredGeneraci = true;
  bool ZadavaniVPudorysu = false;  // not stored
  bool NactenoZeSouboru = false;   // not stored
};

// Registers the fifteen configuration classes with the object stream (idempotent).
void RegisterTerrainConfigClasses();
