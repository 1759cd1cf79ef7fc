#pragma once
// The analysis settings of the reinforced-slope document: the method (classical theory without
// reduction, or limit states) and the reduction factors of the soil's strength. The user's values
// stay stored whatever the method; the values in force are what the analysis uses.

#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVerizaNastaveniTextUnit[] = "OBI_VERIZA_NASTAVENI_PAS";
extern std::int32_t VerizaNastaveniTextBase;
const std::vector<std::string>& VerizaNastaveniCzechTexts();

class TVerizaNastaveni : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVerizaNastaveni)
  TVerizaNastaveni() { Reset(); }

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kClassical = 0;
  static constexpr std::int32_t kLimitStates = 1;
  // The range the settings frame takes a reduction factor in; the reader holds the user's factors
  // and those in force (which are the user's or 1.0) to it.
  static constexpr velt::TEntryRange kRedukceRange{0.5, 3};

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The values in force for Method: the user's with limit states, 1.0, no tangent and 1.0 with
  // the classical method.
  void DeriveInForce(std::int32_t Method, double& GamaFi, bool& ReduceTangent, double& GamaC) const;
  // Method := AMethod and the values in force derived from it.
  void SetMethod(std::int32_t AMethod);

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  std::int32_t Rezerva = 0;
  std::int32_t Metoda = kClassical;
  double GamaFi = 1.25;  // in force
  double GamaC = 1.6;    // in force
  double UserGamaFi = 1.25;
  double UserGamaC = 1.6;
  bool ReduceTangent = true;  // in force: the factor divides tan(phi) instead of phi
  bool UserReduceTangent = true;
  double Rezerva2 = 0, Rezerva3 = 0, Rezerva4 = 0;
  bool Rezerva5 = true, Rezerva6 = true, Rezerva7 = true;
};
