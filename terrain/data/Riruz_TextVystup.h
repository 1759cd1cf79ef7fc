#pragma once
// The root of the terrain program's text report: its items are the terrain document, the volume
// document and any further items (none in this system). The user interface makes one per report,
// sets its print flag from the terrain document's print option, hands it to the report component
// and reads the flag back. Not streamed.

#include "FClasses.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

class TTRData;
class TTRKubaturyData;

inline constexpr char kRiruzTextVystupTextUnit[] = "OBI_RIRUZ_TEXTVYSTUP_PAS";
extern std::int32_t RiruzTextVystupTextBase;

class TRiruzVystup : public TVeltObject,
                     public velt::report::IReportItem,
                     public velt::report::IReportChildren {
  VELT_CLASS(TRiruzVystup)
  TRiruzVystup() = default;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  velt::com::HRESULT GetSubCount(std::int32_t* Kind) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  // The two documents and then the further items.
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

  bool Tisknout = false;
  TTRData* Riruz = nullptr;            // not owned
  TTRKubaturyData* Kubatury = nullptr;  // not owned
  std::vector<velt::com::IUnknown*> DalsiVystupy;  // further items, not owned; empty here
};
