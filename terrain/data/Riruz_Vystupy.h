#pragma once
// The report-table objects of the two terrain documents: one per table of the text report, each
// with its print flag, stored inside its document's stream (class name, object level, version 0,
// the flag). The document binds each one to itself.

#include "FClasses.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <string>

class TTRVystupTabulka : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TTRVystupTabulka)
  TTRVystupTabulka() = default;
  explicit TTRVystupTabulka(TVeltObject* ADokument) : Dokument(ADokument) {}

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The tables themselves are not written yet: both answer E_NOTIMPL.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Document, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  TVeltObject* Dokument = nullptr;  // the owning document, not owned, not streamed
};

#define VELT_TERRAIN_TABLE(Name)                                      \
  class Name : public TTRVystupTabulka {                              \
    VELT_CLASS(Name)                                                  \
    Name() = default;                                                 \
    explicit Name(TVeltObject* ADokument) : TTRVystupTabulka(ADokument) {} \
  };

VELT_TERRAIN_TABLE(TTRBodyVystup)
VELT_TERRAIN_TABLE(TTRHranyVystup)
VELT_TERRAIN_TABLE(TTRZakladniDataVystup)
VELT_TERRAIN_TABLE(TTRPrirazeniZeminVystup)
VELT_TERRAIN_TABLE(TTRVrtyVystup)
VELT_TERRAIN_TABLE(TTRBodoveStavbyVystup)
VELT_TERRAIN_TABLE(TTRLinioveStavbyVystup)
VELT_TERRAIN_TABLE(TTRBodyKubaturVystup)
VELT_TERRAIN_TABLE(TTRHranyKubaturVystup)
VELT_TERRAIN_TABLE(TTRZakladniDataKubaturVystup)

#undef VELT_TERRAIN_TABLE

// Registers the ten table classes with the object stream (idempotent).
void RegisterTerrainTableClasses();
