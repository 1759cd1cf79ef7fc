#pragma once
// The reinforcement materials of the reinforced-slope program: a name, the short-term strength,
// the service-life class and the product type. The list counts from 0.

#include "KVEntryRange.h"
#include "QL_ItemList.h"

#include <vector>

inline constexpr char kVerizaMaterialTextUnit[] = "OBI_VERIZA_MATERIAL_PAS";
extern std::int32_t VerizaMaterialTextBase;

class TVerizaMaterial : public TVeltObject {
  VELT_CLASS(TVerizaMaterial)
  TVerizaMaterial() { SetDefaults(); }
  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kProductTypes = 8;
  // The service-life classes: "7", "60 (70)" and "120" years.
  static constexpr std::int32_t kServiceLives = 3;
  // The short-term strength the material dialog takes [kN/m]: above 0 up to 1000; the reader holds
  // a material to it and to the dialog's lists of service lives and product types.
  static constexpr velt::TEntryRange kPevnostRange{0, 1000, false, true};
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  std::int32_t Extra = 0;
  std::string Nazev;
  double Pevnost = 55.0;         // short-term strength [kN/m], 0 to 1000
  std::int32_t Zivotnost = 2;    // service-life class: 0 "7", 1 "60 (70)", 2 "120" years
  std::int32_t TypVyrobku = 0;   // product type 0 to 7
};

class TVerizaMaterialList : public TQLItemList<TVerizaMaterial> {
  VELT_CLASS(TVerizaMaterialList)
  TVerizaMaterialList() { Clear(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// The product type as the forms show it; a type outside 0-7 is internal error 3 of
// "Veriza_Material" (2 for the report's text).
std::string VerizaProductTypeText(std::int32_t Type);
// The service life in years; a class outside 0-2 is internal error 1 of "Veriza_Material".
std::string VerizaServiceLifeText(std::int32_t Class);

const std::vector<std::string>& VerizaMaterialCzechTexts();
