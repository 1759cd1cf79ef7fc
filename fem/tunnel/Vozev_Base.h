#pragma once
// The tunnel program's document, phases and phase list: the finite-element document with a tunnel
// layer on top. Per document the two-dimensional materials, the placed and the designed linings,
// the template of the per-region loads and the running excavation number; per phase the
// per-region swelling and temperature changes, the excavations and the monitors, with the
// propagation of excavations and monitors from phase to phase, the phase's excavation check, the
// evaluation of the monitors from the phase's results and the tunnel lines of its solver input.
//
// Every reader takes the file type in its context: 1 a file of the finite-element program, whose
// tunnel levels are absent and made from the defaults; any other value (2, the tunnel file, and 0,
// which the suite's generic open and the stream copies use) reads the tunnel levels. Store always
// writes them. Everything runs on the main thread.

#include "Brenzo_Base.h"
#include "Vozev_Excavation.h"
#include "Vozev_Material2D.h"
#include "Vozev_Monitory.h"
#include "Vozev_Osteni.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Vozev_Texts.h"

inline constexpr char kVozevBaseUnit[] = "Vozev_Base";
inline constexpr char kVozevBaseTextUnit[] = "OBI_VOZEV_BASE_PAS";
extern std::int32_t VozevBaseTextBase;

// The file types a reader is given; the tunnel data file's kind id and header version.
inline constexpr std::int32_t kVozevFileFE = 1;
inline constexpr std::int32_t kVozevFileTunnel = 2;
inline constexpr std::int32_t kVozevFileKind = 0x10000017;
inline constexpr std::int32_t kVozevFileVersion = 2;
inline bool VozevTunnelLevels(std::int32_t Context) { return Context != kVozevFileFE; }
// The file type of a file name: ".qtu" (any case) the tunnel file, anything else the
// finite-element file.
std::int32_t VozevFileTypeOf(const std::string& FileName);

class TVozevBase;

// The report tree's check box of the tunnel document, phase list and phase: their own
// `OutputSelected`.
inline velt::com::HRESULT GetOutputSelected(bool Selected, std::int16_t* Printed) {
  if (!Printed) return velt::com::E_POINTER;
  *Printed = Selected ? -1 : 0;
  return velt::com::S_OK;
}
#define VELT_VOZEV_CHECK_BOX                                                                               \
  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override { return GetOutputSelected(OutputSelected, Printed); } \
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override {                                          \
    OutputSelected = Printed != 0;                                                                         \
    return velt::com::S_OK;                                                                                \
  }

// The value at (X, Y) of the linear function taking Values[i] at Points[i] (the first three of
// each); a triangle of zero area gives the mean of the three values.
double InterpolateInTriangle(std::span<const double> Values, std::span<const TXYPt> Points, double X, double Y);

class TVozevFaze : public TBrenzoFaze, public IVozevMonitorList {
  VELT_CLASS(TVozevFaze)
  TVozevFaze();
  explicit TVozevFaze(TBrenzoBase* ABase);
  ~TVozevFaze() override;

  bool OutputSelected = true;
  std::unique_ptr<TVozevOblastiList> OblastiTunel;  // one per model region, in region order
  std::unique_ptr<TVozev_ExcavationList> Excavations;
  std::unique_ptr<TVozev_MonitorList> Monitors;
  std::unique_ptr<TVozevVystupMonitoryFaze> MonitorReport;

  TVozevBase* GetVozevBase() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Loaded() override;
  void CheckData(std::string& Text) override;
  void ClearResultValues(std::int32_t Kind) override;
  void ResultsRead(std::int32_t Kind) override;

  // Excavations over the phases; Index -1 appends.
  std::int32_t AddExcavation(std::int32_t Index, TVozev_Excavation* Excavation);
  void ExcavationChanged(std::int32_t Index);
  void DeleteExcavation(std::int32_t Index);
  // Monitors are copied into every later phase.
  std::int32_t AddMonitor(std::int32_t Index, TVozev_Monitor* Monitor);
  void MonitorChanged(std::int32_t Index);
  void DeleteMonitor(std::int32_t Index);
  // Index -1 evaluates every monitor; another index must be one of the list (internal error 4).
  void EvaluateMonitors(std::int32_t Index);
  // The message against the phase's other monitors, empty when the monitor may be entered; Own
  // is its own index, -1 for a new one.
  std::string CheckMonitor(const TVozev_Monitor& Monitor, std::int32_t Own) const;

  // The region's tunnel loads of this phase were edited.
  void RegionDataChanged(std::int32_t Region);
  // The accumulated swelling pressure and temperature of a region before this phase.
  double SwellingBefore(std::int32_t Region) const;
  double TemperatureBefore(std::int32_t Region) const;
  // The name of the soil given to the region in this phase, empty without one.
  std::string RegionSoilName(std::int32_t Region) const;
  bool RegionIsActive(std::int32_t Region) const;

  // Tunnel lines of the solver input.
  void WriteExcavationLoads(velt::fem::TSolverInputFile& File, const std::string& History) override;
  void WriteTunnelNodeLoads(velt::fem::TSolverInputFile& File, const std::string& History) override;
  void WriteTunnelElementLoads(velt::fem::TSolverInputFile& File, const std::string& History) override;
  bool SkipRegionUnloading(std::int32_t Region) const override;
  // The lines themselves, as the hooks write them.
  std::vector<std::string> ExcavationLines(const std::string& History) const;
  std::vector<std::string> TemperatureLines(const std::string& History) const;
  std::vector<std::string> SwellingLines(const std::string& History) const;

  // What the monitors report reads.
  std::int32_t Count() const override { return Monitors->GetCount(); }
  Monitor Item(std::int32_t Index) const override;
  std::int32_t CountActiveOfKind(std::int32_t Kind) const override { return Monitors->CountWithResults(Kind); }
  std::int32_t NumberInKind(std::int32_t Kind, std::int32_t Index) const override {
    return Monitors->NumberInKind(Kind, Index);
  }
  std::string ValueText(std::int32_t Index, std::int32_t Q, bool Flag) const override;
  std::string Delta1Text(std::int32_t Index) const override;
  std::string Delta2Text(std::int32_t Index) const override;
  std::vector<std::int32_t> ShownQuantities() const override;
  bool ExponentFlag() const override;

  // Report tree.
  VELT_VOZEV_CHECK_BOX
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 private:
  void CreateTunnelParts();
  void SetTunnelOwners();
  TVozevFaze* Neighbour(std::int32_t Offset) const;
  // The value of quantity Q interpolated at P in element E of the mesh; false when the element
  // gives no value there (beam and transition elements).
  bool ValueAt(std::int32_t Q, std::int32_t E, const TXYPt& P, double& Value) const;
  void EvaluateMonitor(TVozev_Monitor& M) const;
  std::string CheckExcavations() const;
};

class TVozevFazeList : public TBrenzoFazeList {
  VELT_CLASS(TVozevFazeList)
  TVozevFazeList() { OutputSelected = false; }
  bool OutputSelected = false;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  VELT_VOZEV_CHECK_BOX
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

class TVozevBase : public TBrenzoBase {
  VELT_CLASS(TVozevBase)
  TVozevBase();
  ~TVozevBase() override;

  bool OutputSelected = true;
  bool Auxiliary = false;  // a temporary document of the lining designer; not stored
  std::int32_t ExcavationCounter = 0;
  std::unique_ptr<TVozevMaterialy2DList> Materials;
  std::unique_ptr<TVozevOsteniList> Linings;       // placed, not yet handed over
  std::unique_ptr<TVozevOsteniList> LiningShapes;  // designed in this document
  std::unique_ptr<TVozevOblast> RegionTemplate;
  // What the program's monitor drawing settings say, set by the program's window (not stored):
  // the quantities written at point monitors, which the phases evaluate and report, and the
  // exponent flag of the reported values. Without them the basic stress offer, no exponent.
  std::function<std::vector<std::int32_t>()> MonitorShownQuantities;
  std::function<bool()> MonitorExponentFlag;

  TVozevFaze* GetVozevFaze(std::int32_t Index) const { return static_cast<TVozevFaze*>(GetFaze(Index)); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Loaded() override;
  void Clear() override;
  std::int32_t GetProgramVariant() const override { return 1; }

  TVozevFaze* AddPhase() { return static_cast<TVozevFaze*>(AddFaze()); }
  void DeleteLastPhase() { DeleteLastFaze(); }

  std::int32_t AddLining(std::int32_t Index, TVozevOsteni* Lining);
  void LiningChanged() { SetModified(true); }
  void DeleteLining(std::int32_t Index);
  std::int32_t AddLiningShape(std::int32_t Index, TVozevOsteni* Lining);
  void LiningShapeChanged() { SetModified(true); }
  void DeleteLiningShape(std::int32_t Index);
  std::int32_t AddMaterial2D(std::int32_t Index, TVozevMaterial2D* Material);
  void Material2DChanged() { SetModified(true); }
  // Removes the material at Index; nothing else refers to a two-dimensional material.
  void DeleteMaterial2D(std::int32_t Index);
  bool PassLiningToTopology(const TVozevOsteni& Lining) { return ::PassLiningToTopology(*this, Lining); }

  // Results of phases from From on are dropped; the document is modified.
  void InvalidateResultsFrom(std::int32_t From) { ResetAllFazeResults(From); }
  // Fills every phase's region loads with defaults when a mesh exists and the first phase has none.
  void FillRegionLoads();

  // Hands the remaining linings over when the user agrees in the framework's message box.
  bool BeforeGenerateMesh() override;
  void AfterMeshGenerated() override;
  void ClearFazeMeshItems(std::int32_t Flags) override;
  void KeepRegionExtras(std::int32_t Region, std::vector<std::unique_ptr<TVeltObject>>& PerStage) const override;
  void RestoreRegionExtras(std::int32_t Region, const std::vector<std::unique_ptr<TVeltObject>>& PerStage) override;
  // An excavation takes the new regions that lie where its regions lay; one merged from regions
  // staged differently it no longer holds.
  void RegionsRemade() override;
  void SetSoilReportKinds() override;

  VELT_VOZEV_CHECK_BOX
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 protected:
  std::int32_t StageCloneKind() const override { return kVozevFileTunnel; }
  void PhaseAppended() override;
  void BeforeLastPhaseDeleted() override;

 private:
  void CreateTunnelParts();
  void ReadLinks(TStream& Stream);
  void WriteLinks(TStream& Stream) const;
};

