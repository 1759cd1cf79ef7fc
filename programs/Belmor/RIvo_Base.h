#pragma once
// The gravity-wall program's document and stage. The document adds to the retaining-structure
// document the wall's shape record, from which every stage's structure outline is rebuilt after
// each change; a stage adds its design records (the plain-concrete checks of wall sections),
// verifies one verification record through the wall engine, and prepares the report blocks of
// its records before a text output.
//
// Results are not kept across edits: the frames recompute what they show, a report recomputes
// every record into its own output. Created, used and destroyed on the main thread.

#include "RIvo_Dimenzace.h"
#include "RIvo_Proc.h"
#include "TL_WallProgram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kRIvoBaseTextUnit[] = "OBI_RIVO_BASE_PAS";
extern std::int32_t RIvoBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& RIvoBaseCzechTexts();

// The data file of the program.
inline constexpr std::int32_t kRIvoFileKind = 0x10000002;
inline constexpr std::int32_t kRIvoFileVersion = 1;

class TTZedBase;

class TTZedFaze : public TTLWallFaze {
  VELT_CLASS(TTZedFaze)
  explicit TTZedFaze(TQLBase* ABase = nullptr);
  ~TTZedFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TTZedBase* GetZedBase() const;
  TTZedDimenzaceList& GetDimenzace() const { return *Dimenzace; }
  TTLDimenzaceList& GetDesignList() const override { return *Dimenzace; }

  // Empties the design records.
  void Clear() override;

  // Verifies record Index (from 1): the settings the program needs, the pressures into the
  // computed forces, their report and the wall verification into the record's check object and
  // into Report (may be nil).
  void ComputeEarthPressure(std::int32_t Index, velt::report::IVeltVystup* Report) override;
  // Checks design record Index (from 1): its section forces and the plain-concrete capacities.
  // First (may be nil) receives the result block directly, Second (may be nil) the pressures'
  // report and a section holding the block.
  void CheckSection(std::int32_t Index, velt::report::IVeltVystup* First, velt::report::IVeltVystup* Second) override;

 protected:
  std::string StageText(std::int32_t N) const override;

 private:
  // What the check of one record found, for its result block.
  struct TSectionState {
    const TTZedDimenzace* Record = nullptr;
    bool Toe = false;
    double Width = 0;  // the section's width h
    double Sigma = 0;  // the contact stress under the footing (toe check)
  };
  void SetVerificationOptions();
  void WriteSectionReport(velt::report::IVeltVystup* Output, const TSectionState& State) const;

  std::unique_ptr<TTZedDimenzaceList> Dimenzace;
};

class TTZedFazeList : public TTLFazeList {
  VELT_CLASS(TTZedFazeList)
  TTZedFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TTZedFaze* GetZedFaze(std::int32_t Index) const { return static_cast<TTZedFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TTZedBase : public TTLWallBase {
  VELT_CLASS(TTZedBase)
  // A new document: one stage, the type-1 wall, unmodified.
  TTZedBase();
  ~TTZedBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 3; }

  TTZedFazeList& GetZedFazeList() const { return static_cast<TTZedFazeList&>(GetFazeList()); }
  TTZedFaze* GetAktZedFaze() const { return static_cast<TTZedFaze*>(AktFaze); }

  // The wall's shape; every edit of it ends with StructureChanged.
  TTZedTvarZdi TvarZdi;

  // The new-document state: the type-1 wall with its defaults.
  void Clear() override;
  // Rebuilds every stage's outline from the shape (a wall body), then the inherited notice; a
  // shape that cannot be built leaves the outlines as they were.
  void StructureChanged() override;
  // The shape refused when it cannot be built or its outline crosses itself.
  std::string CheckShape() const override;

 protected:
  std::uint32_t SoilReportColumns() const override { return 0x0F00539Fu; }
  std::string DocumentTitle() const override;
};
