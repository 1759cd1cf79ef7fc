#pragma once
// A small record of grid settings kept in a class of its own. The settlement document holds its
// grid in the grid base and never makes this record; the class is registered so that a stream
// holding one can be read, and the record then takes part in the report tree.

#include "Deviru_Texts.h"
#include "FClasses.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "gg_geom.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kDeviruNastaveniTextUnit[] = "OBI_DEVIRU_NASTAVENI_PAS";
extern std::int32_t DeviruNastaveniTextBase;

class TDeviruNastavSite : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TDeviruNastavSite)
  TDeviruNastavSite();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  // One empty line.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Extra = 0;      // kept and written back unchanged
  velt::TXYPt First{0, 0};     // laid out like the grid's origin
  velt::TXYPt Second{0, 0};    // laid out like the grid's steps
  double Value = 0;
};
