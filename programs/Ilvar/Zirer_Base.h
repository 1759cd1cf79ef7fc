#pragma once
// The earth-pressure program's document and stage. The program computes the active pressure,
// the pressure at rest or the passive pressure of a layered profile on a structure whose loaded
// face is an arbitrary polyline. Soils, profile, terrain, water and surcharges are the
// retaining-structure engine's; the program adds the structure shape (kept in the document and
// copied into every stage's structure record as a face without body), the analysis variants of
// each stage, and the stage analysis that runs the engine once per variant.
//
// No results are stored: the analysis frame recomputes the variant it shows, and a text output
// recomputes every variant into the variant's own report. Created, used and destroyed on the main
// thread.

#include "KVEntryRange.h"
#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "TL_Base.h"
#include "Zirer_Posouzeni.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kZirerBaseTextUnit[] = "OBI_ZIRER_BASE_PAS";
extern std::int32_t ZirerBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& ZirerBaseCzechTexts();

class TZirerBase;

class TZirerFaze : public TTLFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TZirerFaze)
  explicit TZirerFaze(TQLBase* ABase = nullptr);
  ~TZirerFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TZirerBase* GetZirerBase() const;
  // The analysis variants (the engine's verification records, GetPosouzeni, stay unused here).
  TZirerPosouzeniList& GetZirerPosouzeni() const { return *Posouzeni; }

  // Gives every variant its list as owner again.
  void Loaded() override;
  // Keeps the variants.
  void Clear() override;
  void GetXLimits(double& Min, double& Max) override;
  // The inherited fill, then the program's own rule: both wall-friction angles come from the
  // soil's single delta (the passive one with the opposite sign), and a cohesionless soil gets
  // the flag that makes the engine take K0 = 1 - sin(phi) with the ratio 0.3, any other soil its
  // own Poisson's ratio.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;

  // Computes variant Index (from 1) into the stage's computed forces and resultant, and writes
  // the variant's report when it has an output. The variant decides the document settings'
  // pressure kind and option bits 1, 3 and 4; bit 0 is always cleared, so the layers keep their
  // own Poisson's ratio.
  void ComputeEarthPressure(std::int32_t Index);

  // A text output: every variant gets an output of its own and is computed into it (nothing
  // when the input check fails); its stored check marks are applied, then taken back.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  // The report tree: the stage's node, its eight children and its heading.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLFaze::AddRef(); }
  velt::com::ULONG Release() override { return TTLFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  std::unique_ptr<TZirerPosouzeniList> Posouzeni;
};

class TZirerFazeList : public TTLFazeList {
  VELT_CLASS(TZirerFazeList)
  TZirerFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TZirerFaze* GetZirerFaze(std::int32_t Index) const { return static_cast<TZirerFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TZirerBase : public TTLBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TZirerBase)
  // A new document: one stage without variants and a vertical back face 5 m high.
  TZirerBase();
  ~TZirerBase() override;

  static constexpr std::int32_t kVersion = 0;
  // The ranges the point dialog takes a point of the structure shape in: a depth below the top, a
  // horizontal coordinate either way, both within the length bound.
  static constexpr velt::TEntryRange kHloubkaRange{0, velt::kLengthLimit};
  static constexpr velt::TEntryRange kPoradniceRange{-velt::kLengthLimit, velt::kLengthLimit};
  // The reader's check of a structure shape (and that of the import of older data): every point
  // within those ranges, and at least two points at different depths, as the shape's panel keeps
  // them.
  static void RequireTvarKceInRange(const TQLRadaBodu& Shape);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 1; }

  TZirerFazeList& GetZirerFazeList() const { return static_cast<TZirerFazeList&>(GetFazeList()); }
  TZirerFaze* GetAktZirerFaze() const { return static_cast<TZirerFaze*>(AktFaze); }

  // The structure shape: points (z, X) in ascending depth z, the first one (0, 0). Every edit of
  // it ends with InvalidateResults.
  TQLRadaBodu& GetTvarKce() const { return *TvarKce; }

  void Loaded() override;
  // The new document: the default shape, copied into the stages; the document is unmodified.
  void Clear() override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  // Copies the shape into every stage's structure record as a face (x = X, depth = z), whose
  // length becomes the depth of its last point, and lets the stages be derived again.
  virtual void InvalidateResults();
  // A variant's settings, coefficients or drawing options changed.
  virtual void AnalysisSettingsChanged();
  // The soil parameters the soil tables of the report print.
  void SetReportKinds();

  // The report tree: the document's node with the active stage and its variant list.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLBase::AddRef(); }
  velt::com::ULONG Release() override { return TTLBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  std::unique_ptr<TQLRadaBodu> TvarKce;
};
