#pragma once
// The analysis record of one sheeting-check stage: the drawing choices of the analysis frame, the
// rows the stage analysis builds and iterates (limit pressures, loads, moduli, offsets), the frame
// solver's results, the analysis state and the check marks of the detailed output. Everything
// but the detailed output itself is stored, so an opened file shows its last results.

#include "Dud2_Texty.h"
#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "QL_VystupyMKP.h"
#include "VeltVystup.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDud2VypocetTextUnit[] = "OBI_DUD2_VYPOCET_PAS";
extern std::int32_t Dud2VypocetTextBase;

class TDud2_Vypocet : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TDud2_Vypocet)
  TDud2_Vypocet();
  ~TDud2_Vypocet() override;

  static constexpr std::int32_t kVersion = 2;
  // Analysis states.
  enum : std::int32_t { kSpocteno = 0, kNestabilni = 1, kIterace = 2, kNespocteno = 3 };
  // Bits of Kresba.
  enum : std::uint8_t {
    kKreslitVse = 1u << 0,
    kNekreslitHodnoty = 1u << 1,
    kKreslitVyznamne = 1u << 2,
    kSrafovat = 1u << 3,
    kPrubehySilne = 1u << 5
  };

  // The analysis frame's three pages of results, and the count of the subgrade modulus's
  // iterations done, none below 0.
  static constexpr velt::TEntryRange kStrankaRange{0, 2};
  static constexpr velt::TEntryRange kPocetIteraciRange = velt::AtLeast(0);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The defaults: state 3 (not computed), every row empty, the solver results and check marks
  // cleared.
  void Reset() override;

  bool GetKresba(std::uint8_t Bit) const { return (Kresba & Bit) != 0; }
  void SetKresba(std::uint8_t Bit, bool On) {
    Kresba = static_cast<std::uint8_t>(On ? Kresba | Bit : Kresba & ~Bit);
  }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  // The nineteen stored rows in stream order (the first written twice).
  std::array<TQLRadaBodu*, 18> Rows() const;

  std::int32_t Rezerva = 0;
  std::int32_t Stav = kNespocteno;
  std::int32_t Stranka = 0;
  std::uint8_t Kresba = kKreslitVyznamne | kSrafovat;
  std::int32_t VelikostPopisu = 4;
  std::unique_ptr<TQLRadaBodu> AktivniPred, KlidovyPred, PasivniPred, AktivniZa, KlidovyZa, PasivniZa;
  std::unique_ptr<TQLRadaBodu> TlakPred, TlakZa, ModulPred, ModulZa, OpravaZa, RezervaRada1, OpravaPred, RezervaRada2;
  std::unique_ptr<TQLRadaBodu> ModulPredNovy, ModulZaNovy, ModulPredStary, ModulZaStary;
  std::unique_ptr<TVystupy_MKP> VysledkyMKP;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Podrobne;
  std::int32_t PocetIteraci = 0;
  std::unique_ptr<TQLRadaBodu> PosunZa;
  velt::com::ComPtr<velt::report::IVeltMemVystup> PodrobneVystup;  // not stored
  // Not stored: the last analysis ended its elasto-plastic iteration after 20 solutions without
  // converging; its results stand, but the frame and the report warn of it.
  bool Nezkonvergovalo = false;
};
