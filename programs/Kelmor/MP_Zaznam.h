#pragma once
// What the micropile's three input records (materials, geometry, load) share: an int32 that is
// always 0 and the print flag, stored in this order after the object's own version; the report
// node with its title and its block of the text report. Each record states only its texts, its
// fields and its block. Main thread only.

#include "FClasses.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <string>

class TMPZaznam : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TMPZaznam)
  static constexpr std::int32_t kVersion = 0;

  std::int32_t Rezerva = 0;  // stored, always 0

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  // The record's block; nothing for a nil document; what it raises becomes the error result.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  // The record's own text 1.
  velt::com::HRESULT GetTitle(std::string* Title) override;

  virtual void WriteOutput(velt::report::IVeltVystup& Doc) const = 0;

 protected:
  TMPZaznam() = default;
  // The record's report text N of its own unit.
  virtual std::string OwnText(std::int32_t N) const = 0;
  // The shared part of the stream: the object's part, version 0, the int32 and the print flag.
  void LoadZaznam(TStream& Stream, std::int32_t Context);
  void StoreZaznam(TStream& Stream, std::int32_t Context) const;
  // The two shared fields' defaults (0, printed).
  void ResetZaznam();
};
