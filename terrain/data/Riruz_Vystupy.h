#pragma once
// The report-table objects of the two terrain documents: one per table of the text report, each
// with its print flag, stored inside its document's stream (class name, object level, version 0,
// the flag). The document binds each one to itself.

#include "FClasses.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <string>
#include <vector>

class TTRVystupTabulka : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TTRVystupTabulka)
  TTRVystupTabulka() = default;
  explicit TTRVystupTabulka(TVeltObject* ADokument) : Dokument(ADokument) {}

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Writes the table (a nil document: nothing); a failure answers E_UNEXPECTED.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Document, std::int32_t Reserved) override;
  // The section title.
  velt::com::HRESULT GetTitle(std::string* Title) override;

  TVeltObject* Dokument = nullptr;  // the owning document, not owned, not streamed

 protected:
  // The table itself; a class whose table is not written answers E_NOTIMPL from WriteVypis.
  virtual bool Vypis(velt::report::IVeltVystup* Document);
  virtual std::int32_t TitleText() const = 0;
};

#define VELT_TERRAIN_TABLE(Name, Title, Writes)                               \
  class Name : public TTRVystupTabulka {                                      \
    VELT_CLASS(Name)                                                          \
    Name() = default;                                                         \
    explicit Name(TVeltObject* ADokument) : TTRVystupTabulka(ADokument) {}    \
                                                                              \
   protected:                                                                 \
    std::int32_t TitleText() const override { return Title; }                 \
    Writes                                                                    \
  };
#define VELT_TABLE_WRITES bool Vypis(velt::report::IVeltVystup* Document) override;

VELT_TERRAIN_TABLE(TTRBodyVystup, 58, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRHranyVystup, 10, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRZakladniDataVystup, 46, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRPrirazeniZeminVystup, 55, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRVrtyVystup, 15, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRBodoveStavbyVystup, 25, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRLinioveStavbyVystup, 36, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRBodyKubaturVystup, 58, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRHranyKubaturVystup, 10, VELT_TABLE_WRITES)
VELT_TERRAIN_TABLE(TTRZakladniDataKubaturVystup, 61, VELT_TABLE_WRITES)

#undef VELT_TABLE_WRITES

#undef VELT_TERRAIN_TABLE

inline constexpr char kRiruzVystupyTextUnit[] = "OBI_RIRUZ_VYSTUPY_PAS";
extern std::int32_t RiruzVystupyTextBase;

// Registers the ten table classes with the object stream (idempotent).
void RegisterTerrainTableClasses();
