#pragma once
// The facing-design records of a soil-nailing stage: a vertical strip along the whole face or a
// horizontal strip between the nails of one row, its drawing options, the strip's load and
// internal forces, and its checked sections. The stage owns the list; the facing-design frame
// edits a record and the stage's facing analysis fills it. Main thread only.

#include "QL_RadaBodu.h"
#include "QL_VystupyMKP.h"
#include "TL_WallProgram.h"
#include "Vovi_Rez.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVoviDimenzaceTextUnit[] = "OBI_VOVI_DIMENZACE_PAS";
extern std::int32_t VoviDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VoviDimenzaceCzechTexts();

class TVoviDimenzace : public TTLDimenzace {
  VELT_CLASS(TVoviDimenzace)
  TVoviDimenzace();
  ~TVoviDimenzace() override;

  static constexpr std::int32_t kVersion = 2;

  static constexpr std::uint8_t kKreslitVse = 1u << 0;
  static constexpr std::uint8_t kNekreslitHodnoty = 1u << 1;
  static constexpr std::uint8_t kKreslitVyznamne = 1u << 2;
  static constexpr std::uint8_t kSrafovat = 1u << 3;
  static constexpr std::uint8_t kSrovnatMeritko = 1u << 4;
  static constexpr std::uint8_t kPrubehySilne = 1u << 5;

  // The defaults: significant values drawn and hatched, medium labels, a vertical strip, row 1;
  // load and results reset, no sections, check marks cleared, not computed.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  bool GetKreslitVse() const { return Kresba & kKreslitVse; }
  void SetKreslitVse(bool On) { SetBit(kKreslitVse, On); }
  bool GetNekreslitHodnoty() const { return Kresba & kNekreslitHodnoty; }
  void SetNekreslitHodnoty(bool On) { SetBit(kNekreslitHodnoty, On); }
  bool GetKreslitVyznamne() const { return Kresba & kKreslitVyznamne; }
  void SetKreslitVyznamne(bool On) { SetBit(kKreslitVyznamne, On); }
  bool GetSrafovat() const { return Kresba & kSrafovat; }
  void SetSrafovat(bool On) { SetBit(kSrafovat, On); }
  bool GetSrovnatMeritko() const { return Kresba & kSrovnatMeritko; }
  void SetSrovnatMeritko(bool On) { SetBit(kSrovnatMeritko, On); }
  bool GetPrubehySilne() const { return Kresba & kPrubehySilne; }
  void SetPrubehySilne(bool On) { SetBit(kPrubehySilne, On); }

  TQLRadaBodu& GetZatizeni() const { return *Zatizeni; }
  void SetZatizeni(std::unique_ptr<TQLRadaBodu> Row);
  TVystupy_MKP& GetVysledky() const { return *Vysledky; }
  TVoviRezList& GetRezy() const { return *Rezy; }

  std::uint8_t Kresba = kKreslitVyznamne | kSrafovat;
  std::int32_t VelikostPopisu = 4;  // label size 3, 4 or 5
  bool Tisknout = true;
  bool Reserved[3] = {true, true, true};
  bool SvislaVyztuz = true;     // vertical strip along the face, else horizontal between nails
  std::int32_t HrebikCislo = 1;  // nail row of a horizontal strip
  double DelkaPasu = 0.0;        // length of the analysed strip [m]
  bool Spocteno = false;         // the strip's analysis is valid; not stored

 private:
  void SetBit(std::uint8_t Bit, bool On) { Kresba = static_cast<std::uint8_t>(On ? Kresba | Bit : Kresba & ~Bit); }
  std::unique_ptr<TQLRadaBodu> Zatizeni;  // (position, pressure) from 1
  std::unique_ptr<TVystupy_MKP> Vysledky;
  std::unique_ptr<TVoviRezList> Rezy;
};

class TVoviDimenzaceList : public TTLDimenzaceList {
  VELT_CLASS(TVoviDimenzaceList)
  TVoviDimenzaceList() = default;

  TVoviDimenzace* GetDimenzace(std::int32_t Index) const { return static_cast<TVoviDimenzace*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
