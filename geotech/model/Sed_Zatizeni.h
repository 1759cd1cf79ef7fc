#pragma once
// The foundation loads of the settlement-based programs (pile, spread footing, micropile; the
// bridge abutment uses them too): a vertical force, two moments and two horizontal forces, design
// or service. Moments are kept in two sign conventions: Mx, My as entered, and MxOld = Mx,
// MyOld = -My of the older files; the load input keeps both consistent. Main thread only.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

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

class TSedZatizeniList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TSedZatizeniList)
  TSedZatizeniList();

  static constexpr std::int32_t kVersion = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  // The report table; nothing for an empty list.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TSedZatizeni* GetItem(std::int32_t Index) const override {
    return static_cast<TSedZatizeni*>(TWRCollection::GetItem(Index));
  }

  std::int32_t Extra = 0;  // not stored

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

const std::vector<std::string>& SedZatizeniCzechTexts();
