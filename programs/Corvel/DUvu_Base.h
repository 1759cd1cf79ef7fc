#pragma once
// The cantilever-wall program's document and stage. The document adds to the retaining-structure
// document the wall's shape record, from which every stage's structure outline is rebuilt after
// each change; a stage adds its design records (the reinforced-concrete checks of wall sections),
// verifies one verification record through the wall engine, and prepares the report blocks of
// its records before a text output.
//
// Results are not kept across edits: the frames recompute what they show, a report recomputes
// every record into its own output. Created, used and destroyed on the main thread.

#include "QL_ReportItem.h"
#include "DUvu_Dimenzace.h"
#include "DUvu_Proc.h"
#include "TL_Base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDUvuBaseTextUnit[] = "OBI_DUVU_BASE_PAS";
extern std::int32_t DUvuBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& DUvuBaseCzechTexts();

// The data file of the program.
inline constexpr std::int32_t kDUvuFileKind = 0x10000004;
inline constexpr std::int32_t kDUvuFileVersion = 1;

class TUZedBase;

class TUZedFaze : public TTLFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TUZedFaze)
  explicit TUZedFaze(TQLBase* ABase = nullptr);
  ~TUZedFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TUZedBase* GetZedBase() const;
  TUZedDimenzaceList& GetDimenzace() const { return *Dimenzace; }

  // Empties the design records.
  void Clear() override;
  // The horizontal extent of the wall's outline.
  void GetXLimits(double& Min, double& Max) override;
  // The inherited fill, then: a cohesionless soil marks the layer (K0 = 1 - sin phi) with the
  // ratio 0.3, any other soil gives its own Poisson's ratio; the active-side wall friction is the
  // soil's structure-soil angle delta.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;
  // The gradient at the height of the soil in front of the wall (0 without front-face resistance).
  double SeepageGradient(double X) const override;

  // Verifies record Index (from 1): the settings the program needs, the pressures into the
  // computed forces, their report and the wall verification into the record's check object and
  // into Report (may be nil).
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report);
  void AnalyseStage(std::int32_t Record, velt::report::IVeltVystup* Report, void* Reserved) override;
  // Checks design record Index (from 1): its section forces, the required reinforcement and the
  // entered one. The stem and the joint are checked under the pressure at rest, the toe under the
  // user's pressure kind, which is the same afterwards, also when the check raises. Viewer (may
  // be nil) receives the result block directly, Output (may be nil) the pressures' report and a
  // chapter holding the block. A design standard above 5 raises internal error 1 of "DUvu_Base".
  void CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output);

  // A text output: every verification and design record gets an output of its own (nothing when
  // the input check fails); their check marks are applied, then taken back.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLFaze::AddRef(); }
  velt::com::ULONG Release() override { return TTLFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  // What the check of one record found, for its result block.
  struct TSectionState {
    const TUZedDimenzace* Record = nullptr;
    bool Toe = false;
    double Depth = 0;  // the section's height d
    double Sigma = 0;  // the contact stress under the base (toe check)
  };
  void SetVerificationOptions();
  void WriteSectionReport(velt::report::IVeltVystup* Output, const TSectionState& State) const;

  std::unique_ptr<TUZedDimenzaceList> Dimenzace;
};

class TUZedFazeList : public TTLFazeList {
  VELT_CLASS(TUZedFazeList)
  TUZedFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TUZedFaze* GetZedFaze(std::int32_t Index) const { return static_cast<TUZedFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TUZedBase : public TTLBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TUZedBase)
  // A new document: one stage, the type-1 wall, unmodified.
  TUZedBase();
  ~TUZedBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 2; }

  TUZedFazeList& GetZedFazeList() const { return static_cast<TUZedFazeList&>(GetFazeList()); }
  TUZedFaze* GetAktZedFaze() const { return static_cast<TUZedFaze*>(AktFaze); }

  // The wall's shape; every edit of it ends with StructureChanged.
  TUZedTvarZdi TvarZdi;

  void Loaded() override;
  // The new-document state: the type-1 wall with its defaults.
  void Clear() override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;
  // Rebuilds every stage's outline from the shape (a wall body), then the inherited notice.
  void StructureChanged() override;
  // The soil parameters the soil tables of the report print.
  void SetSoilReportColumns();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TTLBase::AddRef(); }
  velt::com::ULONG Release() override { return TTLBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};
