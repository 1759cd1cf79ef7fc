#pragma once
// The settlement program's document and stage. The document is a grid document: soils,
// interfaces, water, surcharges, embankments and cuts in construction stages over a grid of soil
// columns. Each stage keeps whether it has been computed and its results per column (the
// settlement of the stage, the settlement since the first stage and the depth of the deformation
// zone); the first stage is the reference state. Every change that can alter a result clears the
// computed flag: of the active and every later stage, or of all stages for a change of the soils,
// the document's interfaces or the grid. Created, used and destroyed on the main thread.

#include "Deviru_NastaveniKresby.h"
#include "Deviru_Texts.h"
#include "MemVystup.h"
#include "QL_SIT_2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDeviruBaseTextUnit[] = "OBI_DEVIRU_BASE_PAS";
extern std::int32_t DeviruBaseTextBase;

class TDeviruBase;

class TDeviruFaze : public TQLFazeSit2D, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDeviruFaze)
  explicit TDeviruFaze(TQLBase2D* ABase = nullptr);
  ~TDeviruFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A stream copy that belongs to the same document without standing in its stage list.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TDeviruFaze> CloneFaze() const;

  TDeviruBase* GetDeviruBase() const;
  // The stage's position in the document's stage list (1 the first).
  std::int32_t Position() const { return GetFazeIndex(); }

  // The input check of every stage before this one, each message led by its stage's number,
  // then of this stage; empty when all are complete.
  void CheckData(std::string& Text) override;
  // This stage's own check: the two-dimensional stage's, then "the grid is not built" for a stage
  // without columns.
  void CheckOwnData(std::string& Text);
  void Clear() override;
  void UpdateVoda() override {}
  void MarkModified();

  // Computes the stage (and, first, every earlier stage not yet computed) unless it is computed,
  // then writes the short results into Preview and, for a stage after the first, the results
  // section into Report; either may be nil. A grid the previous stage does not match leaves the
  // stage without result rows and shows why (error box); the stage then stays uncomputed.
  void Compute(velt::report::IVeltVystup* Preview, velt::report::IVeltVystup* Report);
  using TQLFaze::Compute;
  void WriteSummary(velt::report::IVeltVystup* Output) const;

  // The change hooks: inherited, then the results of this and every later stage are stale.
  void AddPritizeni(std::int32_t& Index, TQLPritizeni* Item) override;
  void InsertPritizeni(std::int32_t& Index, TQLPritizeni* Item) override;
  void PritizeniChanged(std::int32_t Index) override;
  void DeletePritizeni(std::int32_t Index) override;
  void VodaChanged() override;
  void RebuildRozhrani() override;
  void PrirazeniChanged() override;
  void TakePrirazeni() override;
  std::int32_t AddVrstvaNaspu(double Height) override;
  void VrstvaNaspuChanged(std::int32_t Index) override;
  void DeleteVrstvaNaspu(std::int32_t Index) override;
  // Also the grid of every stage is built again.
  void NasepChanged() override;
  void ZarezChanged() override;

  // A text output: the results into a report of their own (nothing when the check fails), the
  // stored check marks applied, then taken back.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  bool Spocteno = false;
  TQLRadaBodu& GetRadaSednuti() const { return *RadaSednuti; }
  TQLRadaBodu& GetRadaSednutiCelkem() const { return *RadaSednutiCelkem; }
  TQLRadaBodu& GetRadaHloubkyZony() const { return *RadaHloubkyZony; }
  velt::com::ComPtr<velt::report::IVeltMemVystup> VysledkyVystup;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> VystupChecks;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLFazeSit2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLFazeSit2D::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void Run();
  void StaleFromHere();
  std::unique_ptr<TQLRadaBodu> RadaSednuti;
  std::unique_ptr<TQLRadaBodu> RadaSednutiCelkem;
  std::unique_ptr<TQLRadaBodu> RadaHloubkyZony;
};

class TDeviruFazeList : public TQLFazeSit2DList {
  VELT_CLASS(TDeviruFazeList)
  TDeviruFazeList() = default;
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TDeviruFaze* GetDeviruFaze(std::int32_t Index) const { return static_cast<TDeviruFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TDeviruBase : public TQLBaseSit2D, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDeviruBase)
  // A new document: one stage, the default grid, no results.
  TDeviruBase();
  ~TDeviruBase() override;

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kProgramKind = 14;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return kProgramKind; }
  // The grid reaches below the last interface (down to HloubkaSitePodTerenem below the terrain):
  // the world goes on below it, so that the grid is drawn within the world.
  bool GroundBelowLastInterface() const override { return true; }

  void Clear() override;
  void Loaded() override;
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;

  TDeviruFazeList& GetDeviruFazeList() const { return static_cast<TDeviruFazeList&>(GetFazeList()); }
  TDeviruFaze* GetDeviruFaze(std::int32_t Index) const { return GetDeviruFazeList().GetDeviruFaze(Index); }
  TDeviruFaze* GetAktDeviruFaze() const { return static_cast<TDeviruFaze*>(AktFaze); }
  void SetAktFaze(TDeviruFaze* Faze) { AktFaze = Faze; }

  // Appends a copy of the last stage without its embankment and cut, its surcharges linked to
  // those of the stage before it.
  TDeviruFaze* AddFaze();
  // Removes the last stage and the links into it; the caller keeps one stage at least.
  void DeleteLastFaze();
  void InvalidateAll();
  void InvalidateFromAkt();
  // After a grid parameter changed: a new grid bottom, every stage's grid built again (up to the
  // first one refused), every result stale, the document modified.
  void GridChanged();

  // The inherited range change; a world too wide for the grid's step in x gets a larger step.
  bool SetWorldRange(double AXMin, double AXMax) override;
  void SetZemina(std::int32_t& Index, TQLZemina* Soil) override;
  void ZeminaChanged(std::int32_t Index) override;
  void DeleteZemina(std::int32_t Index) override;
  void ProfilChanged() override;

  TDeviruNastaveniKresby& GetNastaveniKresby() const { return *NastaveniKresby; }
  // The soil table's report columns of this program.
  void SetSoilReportColumns();

  // The analysis-mode setting-set administrator of the window as its stream holds it: the names
  // of the fixed sets enabled and the user sets. The window takes them over and gives them back.
  std::vector<std::string> NastaveniPevna;
  std::vector<std::unique_ptr<TVeltObject>> NastaveniUzivatelska;
  // Those two in their stream form; reading replaces them only when the whole list reads.
  void ReadViews(TStream& Stream, std::int32_t Context);
  void WriteViews(TStream& Stream, std::int32_t Context) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLBaseSit2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLBaseSit2D::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  std::unique_ptr<TDeviruNastaveniKresby> NastaveniKresby;
};
