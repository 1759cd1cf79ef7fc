#pragma once
// The cantilever-wall program's document and stage. The document adds to the retaining-structure
// document the wall's shape record, from which every stage's structure outline is rebuilt after
// each change; a stage adds its design records (the reinforced-concrete checks of wall sections),
// verifies one verification record through the wall engine, and prepares the report blocks of
// its records before a text output.
//
// Results are not kept across edits: the frames recompute what they show, a report recomputes
// every record into its own output. Created, used and destroyed on the main thread.

#include "DUvu_Dimenzace.h"
#include "DUvu_Proc.h"
#include "TL_WallProgram.h"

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

class TUZedFaze : public TTLWallFaze {
  VELT_CLASS(TUZedFaze)
  explicit TUZedFaze(TQLBase* ABase = nullptr);
  ~TUZedFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TUZedBase* GetZedBase() const;
  TUZedDimenzaceList& GetDimenzace() const { return *Dimenzace; }
  TTLDimenzaceList& GetDesignList() const override { return *Dimenzace; }

  // Empties the design records.
  void Clear() override;
  // The inherited fill, then: a cohesionless soil marks the layer (K0 = 1 - sin phi) with the
  // ratio 0.3, any other soil gives its own Poisson's ratio; the active-side wall friction is the
  // soil's structure-soil angle delta.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;

  // Verifies record Index (from 1): the settings the program needs, the pressures into the
  // computed forces, their report and the wall verification into the record's check object and
  // into Report (may be nil).
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) override;
  // Checks design record Index (from 1): its section forces, the required reinforcement and the
  // entered one. The stem and the joint are checked under the pressure at rest, the toe under the
  // user's pressure kind, which is the same afterwards, also when the check raises. Viewer (may
  // be nil) receives the result block directly, Output (may be nil) the pressures' report and a
  // chapter holding the block. A design standard above 5 raises internal error 1 of "DUvu_Base".
  void CheckSection(std::int32_t Index, velt::report::IVeltVystup* Viewer, velt::report::IVeltVystup* Output) override;

 protected:
  std::string StageText(std::int32_t N) const override;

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

class TUZedBase : public TTLWallBase {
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

  // The new-document state: the type-1 wall with its defaults.
  void Clear() override;
  // Rebuilds every stage's outline from the shape (a wall body), then the inherited notice.
  void StructureChanged() override;
  // The shape refused when its outline crosses itself.
  std::string CheckShape() const override;

 protected:
  std::uint32_t SoilReportColumns() const override { return 0x0F86539Fu; }
  std::string DocumentTitle() const override;
};
