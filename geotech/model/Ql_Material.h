#pragma once
// The structural material of a one-dimensional document: the unit weight of the structure's body
// and the three catalogue materials of a reinforced-concrete structure (concrete, longitudinal and
// transverse reinforcing steel). The document creates it with itself as owner and frees it; the
// material frame edits it, the concrete checks take their materials from it, and it writes its own
// section of the report. Main thread only.

#include "ComPtr.h"
#include "FClasses.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <vector>
#include <string>

class TQLBase;

// The report-text base of this unit's texts (text n is report text MaterialTextBase + n).
extern std::int32_t MaterialTextBase;

class TQlMaterial : public TVeltObject,
                    public TQLReportItem {
  VELT_CLASS(TQlMaterial)
  // The object reading builds: default scalars, no materials (they come from the stream).
  TQlMaterial() { SetDefaults(); }
  // A new record of the document: the country's default concrete and reinforcing steels.
  explicit TQlMaterial(TQLBase* Owner);

  static constexpr std::int32_t kVersion = 1;
  // The body's unit weight's range, which its entry takes; the reader refuses a job holding another.
  static constexpr velt::TEntryRange kGamaRange = velt::kUnitWeightRange;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Every scalar field back to its default; the materials stay.
  void SetDefaults();

  TQLBase* GetOwner() const { return Owner; }
  void SetOwner(TQLBase* Document) { Owner = Document; }

  // The document owns the record; the interfaces do not count references.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return static_cast<velt::com::ULONG>(-1); }
  velt::com::ULONG Release() override { return static_cast<velt::com::ULONG>(-1); }
  // Writes the report section; a missing document writes nothing.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* document, std::int32_t reserved) override;
  velt::com::HRESULT GetTitle(std::string* title) override;

  std::int32_t IntValue = 0;  // kept and stored; the record itself does not use it
  double Gama = 23.0;         // unit weight of the body [kN/m3]
  velt::com::ComPtr<velt::com::IUnknown> Beton;        // catalogue kind 3
  velt::com::ComPtr<velt::com::IUnknown> OcelPodelna;  // catalogue kind 4
  velt::com::ComPtr<velt::com::IUnknown> OcelPricna;   // catalogue kind 4
  std::int32_t ProgramKind = 0;                        // set by the owning document
  bool PodelnaVyztuz = true;                           // longitudinal reinforcement entered

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
  TQLBase* Owner = nullptr;
};

namespace velt {

// The outside steel cross-section editor that the finite-element program's beam dialogs share:
// the unit "Dalvoss_Ocel_Startup" fetches it from the host's service table when the deferred
// units start and hands it back when they end (only when this module created it).
void DalvossOcelStartupInit();
void DalvossOcelStartupExit();
// Registers the unit's INIT and EXIT procedures (once). Only the modules that carry the editor
// call it, from their declaration: a module whose start needs the editor cannot start where the
// editor is not installed.
void RegisterDalvossOcelStartup();
// The editor's interface; false (and Editor empty) when there is no editor or it lacks the interface.
bool GetDalvossOcel(com::ComPtr<com::IUnknown>& Editor);

}  // namespace velt

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& MaterialCzechTexts();
