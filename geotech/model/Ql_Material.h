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
  // The caption of the body's unit weight's entry for the program of that kind: the body is a
  // structure's where the program designs one, else a wall's.
  static constexpr bool BodyIsStructure(std::int32_t Kind) { return Kind == 4 || Kind == 5 || Kind == 20; }
  static constexpr const char* GamaCaption(std::int32_t Kind) {
    return BodyIsStructure(Kind) ? "Objemová tíha kce γ" : "Objemová tíha zdi γ";
  }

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

// What a material the user entered himself (an own material of the catalogue, filed under no
// standard) may hold: the ranges its dialog's entries take and every reader of a job holds a
// stored one to, in MPa, kN/m3 and 1/K. A strength within what any material has (a prestressing
// steel's is under 2000 MPa); the dialog takes one above 0, while a reader also takes the 0 of one
// not given (older data hand a material over with its elastic constants alone). The modulus above
// 0 within the same room (a steel's is 210000 MPa), and Poisson's ratio E / (2 G) - 1 of an
// isotropic material. The unit weight and the thermal expansion, which the material carries over
// from the one the user started from, from 0 (steel weighs 78.5 and expands by 1.2e-5).
inline constexpr TEntryRange kMaterialStrengthRange{0, 1e4};
inline constexpr TEntryRange kMaterialModulusRange{0, 1e6, false, true};
inline constexpr TEntryRange kMaterialPoissonRange{0, 0.5};
inline constexpr TEntryRange kMaterialUnitWeightRange{0, 100};
inline constexpr TEntryRange kMaterialExpansionRange{0, 1e-3};

// What a program computes with, besides a material's strengths, unit weight and thermal expansion:
// nothing more (the plate designs a reinforcement by its strengths alone), the modulus and a shear
// modulus where one is given (0: none, the program then takes its own), or both elastic constants.
enum class TMaterialUse { Strengths, Modulus, Elastic };

// The readers' check of a material read from a job: an own material holding a value outside its
// range, of those its program computes with, is a damaged file, refused with the read error naming
// the value as the dialog captions it. A catalogue's material is the catalogue's, and passes.
void RequireMaterialInRange(com::IUnknown* Material, TMaterialUse Use);
// A material stored in a job through its class id, read back and held to its ranges.
void ReadMaterial(TStream& Stream, com::ComPtr<com::IUnknown>& Material, TMaterialUse Use);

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
