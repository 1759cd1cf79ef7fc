#pragma once
// The slope-stability document and its construction stages. The document is the root of the
// slope-stability program's data file and also what a wall program builds in memory to hand an
// overall-stability check over. Each stage holds its cross-section (interfaces, water, embankment,
// cut, surcharges, anchors) and a list of analysis tasks; a task names one slip surface, a circle
// or a polygon, with its options and, once computed, its results.
//
// Any change of a stage's model discards the results of its tasks and of the later stages' tasks;
// a rebuilt terrain fits the stored slip surfaces to itself. The analysis of one task runs on a
// working copy of the stage (ComputeTask) so that nothing but the task's results changes.
//
// Main thread only.

#include "QL_Base_2D.h"
#include "QL_ReportItem.h"
#include "Stab_DataVypocet.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kStabBaseTextUnit[] = "OBI_STAB_BASE_PAS";
inline constexpr char kStabBishopTextUnit[] = "OBI_ST_BISHOPINC_PAS";
extern std::int32_t StabBaseTextBase;
extern std::int32_t StabBishopTextBase;
// The unit's report texts as the Czech report module holds them, by their number from 1.
const std::vector<std::string>& StabBaseCzechTexts();

class TStabBase;

class TStabFaze : public TQLFaze2D, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TStabFaze)
  explicit TStabFaze(TQLBase2D* ABase = nullptr);
  ~TStabFaze() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A copy through memory that belongs to the same document (its soils resolve against it) but
  // does not stand in the document's stage list.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TStabFaze> CloneFaze() const;

  TStabBase* GetStabBase() const;
  TStabDataVypocetList& GetVypocty() const { return *Vypocty; }

  // Water edits and the document's FazeChanged: every task loses its results.
  void UpdateVoda() override;
  // A water edit discards the results of this stage's and every later stage's tasks.
  void VodaChanged() override;
  void Clear() override;
  // Fits the tasks' slip surfaces to the rebuilt terrain.
  void RebuildRozhrani() override;

  // The selected task's slip surface: 1 a circle (First is its record), 2 a polygon (First the
  // polygon row, Second the dividing-plane row), 0 none.
  std::int32_t GetSlipSurface(const void*& First, const void*& Second) const override;

  // The input check of the task at Index: an empty Text means valid; Mirrored tells whether the
  // analysis must mirror the section (the surface's left end is not lower than its right end).
  void CheckTask(std::int32_t Index, bool& Mirrored, std::string& Text);
  void ClearTaskResults(std::int32_t Index);
  // The analysis of the task at Index: results, surfaces and anchor lengths land in the task.
  void ComputeTask(std::int32_t Index);
  void WriteTaskInput(std::int32_t Index, velt::report::IVeltVystup* Doc) const;

  // The report tree: the stage's node (title, check mark), its seven children and its lines.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLFaze2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLFaze2D::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  std::string GetOutputTitle() const;
  void WriteOutput(velt::report::IVeltVystup* Doc) const;

 private:
  std::unique_ptr<TStabDataVypocetList> Vypocty;
};

class TStabFazeList : public TQLFaze2DList {
  VELT_CLASS(TStabFazeList)
  TStabFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

class TStabBase : public TQLBase2D, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TStabBase)
  // A new document: one stage with one polygonal task.
  TStabBase();
  ~TStabBase() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 9; }

  TStabFaze* GetStabFaze(std::int32_t Index) const { return static_cast<TStabFaze*>(GetFaze2D(Index)); }
  TStabFaze* GetAktStabFaze() const { return static_cast<TStabFaze*>(AktFaze); }

  void Loaded() override;
  void Clear() override;
  // The tasks of the stages from Index on lose their results.
  void FazeChanged(std::int32_t Index) override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  void SetReportKinds();

  // Appends a copy of the last stage without its embankment and cut; its anchors and surcharges
  // are linked to those of the stage before it.
  TStabFaze* AddFaze();
  // Removes the last stage and the links that point into it.
  void DeleteLastFaze();
  void SetAktFaze(TStabFaze* Faze) { AktFaze = Faze; }

  // The report tree.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLBase2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLBase2D::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  std::string GetOutputTitle() const;
  void WriteOutput(velt::report::IVeltVystup* Doc) const;

  // Called on the caller's thread after trials and results while an analysis runs.
  std::function<void()> OnAnalysisProgress;
};

namespace velt::stab {
// Makes sure the engine's classes are registered (and win over any stand-in of their names).
void RegisterStabClasses();
}  // namespace velt::stab
