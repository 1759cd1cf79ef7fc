#pragma once
// The foundation loads of the settlement-based programs (pile, spread footing, micropile; the
// bridge abutment uses them too): a vertical force, two moments and two horizontal forces, design
// or service. Moments are kept in two sign conventions: Mx, My as entered, and MxOld = Mx,
// MyOld = -My of the older files; the load input keeps both consistent. Main thread only.

#include "KVEntryRange.h"
#include "QL_ItemList.h"
#include "QL_Units.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kSedZatizeniTextUnit[] = "OBI_SED_ZATIZENI_PAS";
extern std::int32_t SedZatizeniTextBase;

class TSedZatizeni : public TVeltObject {
  VELT_CLASS(TSedZatizeni)
  TSedZatizeni() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 1;
  // The ranges the load's entries take: forces and moments within their quantities' bounds, a
  // pile's vertical force from 0 (a pile takes no tension). The reader refuses a load holding a
  // force or a moment outside its range, the pile's stage a tension.
  static constexpr velt::TEntryRange kSilaRange{-velt::kForceLimit, velt::kForceLimit};
  static constexpr velt::TEntryRange kMomentRange{-velt::kMomentLimit, velt::kMomentLimit};
  static constexpr velt::TEntryRange kSilaPilotyRange{0, velt::kForceLimit};

  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every force and moment
  // lies in its range (and, for a pile's load, N in kSilaPilotyRange).
  void RequireEntryRanges(bool Pile = false) const;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  std::uint8_t Flags = 0;
  std::string Nazev;
  double N = 0;      // vertical force [kN]
  double MyOld = 0;  // -My [kNm]
  double MxOld = 0;  // Mx [kNm]
  double Hx = 0;     // [kN]
  double Hy = 0;     // [kN]
  bool Vypoctove = true;  // design load; false: service load
  double Mx = 0;     // as entered [kNm]
  double My = 0;     // as entered [kNm]
  std::array<double, 5> ExtraValues{};
  std::array<std::int32_t, 5> ExtraInts{};
};

class TSedZatizeniList : public TQLItemList<TSedZatizeni> {
  VELT_CLASS(TSedZatizeniList)
  TSedZatizeniList() {
    SetBaseIndex(1);
    Clear();
  }
  // The report table; nothing for an empty list.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

const std::vector<std::string>& SedZatizeniCzechTexts();

namespace velt {

// The main load of a foundation load: S the signed size of the second pair (C, D), P the signed
// size of the first pair's (A, B) projection on the direction of the second (for a second pair of
// nothing, of the first pair on the direction 0). S is negative when C + D < -1e-6 and 0.001 when
// it is nothing; P is positive when the two pairs point within a right angle of each other (with a
// vanishing S the other way round). In mode 1 both change sign when the first pair and P disagree
// in sign.
void ResolveMainLoad(std::int32_t Mode, double A, double B, double C, double D, double& S, double& P);

}  // namespace velt
