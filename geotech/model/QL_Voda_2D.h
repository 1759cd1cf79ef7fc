#pragma once
// The ground water of a cross-section stage: a water table (phreatic surface), or isolines of the
// pore-pressure ratio ru, or isolines of pore pressure in kPa. The value at a point between two
// isolines is interpolated vertically. The stage fits its water to its terrain whenever it
// rebuilds its interfaces: the first isoline of each list follows the terrain and the others stay
// at or below it.

#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The report-text unit of the water and its base-id variable (texts 1 to 7).
inline constexpr char kVoda2DTextUnit[] = "OBI_QL_VODA_2D_PAS";
extern std::int32_t Voda2DTextBase;

// One isoline: a point row with its value (ru, or pore pressure in kPa).
class TQLRozhraniRuNapeti : public TQLRadaBodu {
  VELT_CLASS(TQLRozhraniRuNapeti)
  TQLRozhraniRuNapeti() = default;
  TQLRozhraniRuNapeti(double XMin, double XMax) : TQLRadaBodu(XMin, XMax) {}

  double Hodnota = 0.0;

  void Clear() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// The isolines of one kind, from the top down.
class TQLRozhraniRuNapetiList : public TQLRadaBoduList {
  VELT_CLASS(TQLRozhraniRuNapetiList)
  TQLRozhraniRuNapetiList() = default;
  TQLRozhraniRuNapetiList(double AXMin, double AXMax) : TQLRadaBoduList(AXMin, AXMax) {}

  std::int32_t Extra = 0;  // stored only

  void Clear() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TQLRadaBodu> NewRow() const override;
  std::unique_ptr<TQLRadaBodu> ToRow(std::unique_ptr<TQLRadaBodu> Vector) const override;
  bool Equals(const TQLRadaBoduList& Other) const override;

  TQLRozhraniRuNapeti* GetItem(std::int32_t Index) const override {
    return static_cast<TQLRozhraniRuNapeti*>(TQLRadaBoduList::GetItem(Index));
  }

  // The value at P: 0 above the first isoline, the lowest isoline's value below it, linear in y
  // between two isolines; a single isoline answers its value everywhere (an empty list 0).
  double ValueAt(const velt::TXYPt& P) const;
};

class TQLVoda2D : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TQLVoda2D)
  // What reading builds before Load.
  TQLVoda2D();
  TQLVoda2D(double XMin, double XMax);

  std::int32_t TypVody = 0;  // 0 none, 1 water table, 2 ru isolines, 3 pore-pressure isolines
  std::unique_ptr<TQLRadaBodu> HPV;
  std::unique_ptr<TQLRozhraniRuNapetiList> RuIzolinie;
  std::unique_ptr<TQLRozhraniRuNapetiList> PorovaIzolinie;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The input check; the empty text means valid.
  std::string CheckData() const;
  bool Equals(const TQLVoda2D& Other) const;
  // Fits the water to the terrain (a through row; internal error 1 otherwise). Answers how many
  // isolines the fit to the terrain's x-range could not keep, so that the caller can tell the user.
  std::int32_t FitToTerrain(const TQLRadaBodu& Terrain);

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// The name of a kind of water input (0 to 3); internal error 2 for any other kind.
std::string TypVodyName(std::int32_t Kind);

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& Voda2DCzechTexts();
