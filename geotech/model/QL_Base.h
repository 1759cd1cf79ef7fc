#pragma once
// The document root of every geotechnical program and its construction stages. The document owns
// the stages, the soil and rigid-body lists, the job name, the project description with its notes
// and the design standard; a stage owns the surcharges and anchors acting in it.
//
// A surcharge or anchor entered in a stage also acts in every later stage: each later stage holds
// a linked copy, and the copies form a chain (Next forward, Prev back) from the stage of entry to
// the last stage. Geometry edits run forward along the chain; what a later stage changed of its
// own (magnitudes, re-tensioned forces) stays. Every change ends in the document's FazeChanged
// (programs derive their stages again from the given one) and in SetModified (true).
//
// Programs derive their document and stage classes from these. Created, used and destroyed on the
// main thread.

#include "FClasses.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Zeminy.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The report-text unit of the document root and its base-id variable.
inline constexpr char kQLBaseTextUnit[] = "OBI_QL_BASE_PAS";
extern std::int32_t QLBaseTextBase;

class TQLBase;
class TQLFazeList;
class TQLProfilConnect;

// One construction stage. Its document sets Base when it creates the stage and after reading.
class TQLFaze : public TVeltObject {
  VELT_CLASS(TQLFaze)
  explicit TQLFaze(TQLBase* ABase = nullptr);
  ~TQLFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetModified(bool Flag);

  TQLBase* GetBase() const { return Base; }
  void SetBase(TQLBase* ABase) { Base = ABase; }
  TQLFaze* GetPrevFaze() const;
  TQLFaze* GetNextFaze() const;
  // This stage's position in its document's list (from 1), -1 without a document.
  std::int32_t GetFazeIndex() const;
  bool GetModified() const { return Modified; }

  TQLPritizeniList& GetPritizeni() const { return *Pritizeni; }
  TQLKotvaList& GetKotvy() const { return *Kotvy; }

  // Run for every stage once the document has been read; descendants resolve soil numbers here.
  virtual void Loaded() {}
  // Frees the surcharges and anchors; descendants clear their own parts after calling it.
  virtual void Clear();
  // Takes Item over, appends it, and links a copy of it into every later stage. Index gets its
  // position in this stage's list.
  virtual void AddPritizeni(std::int32_t& Index, TQLPritizeni* Item);
  // As AddPritizeni, but an Index within the list inserts Item there, and each later copy goes
  // before the copy of the surcharge that follows it, so that every stage keeps one order. Any
  // other Index appends through AddPritizeni. Index gets the position of Item.
  virtual void InsertPritizeni(std::int32_t& Index, TQLPritizeni* Item);
  // Carries the geometry of the edited surcharge forward along its chain.
  virtual void PritizeniChanged(std::int32_t Index);
  // Frees the surcharge at Index and its copies in the later stages.
  virtual void DeletePritizeni(std::int32_t Index);
  virtual void AddKotva(std::int32_t& Index, TQLKotva* Item);
  // Carries the geometry (and the force, where not re-tensioned) forward along the chain.
  virtual void KotvaChanged(std::int32_t Index);
  virtual void DeleteKotva(std::int32_t Index);
  // The input check; an empty text means valid.
  virtual void CheckData(std::string& Text);
  // Where the terrain runs in x: from Start over Extent; both 0 in the base.
  virtual void GetTerrainExtent(double& Start, double& Extent) const {
    Start = 0.0;
    Extent = 0.0;
  }
  // True where the stage's surcharges take no part (the surcharge layer then shows none).
  virtual bool SurchargesIgnored() const { return false; }
  virtual void UpdateKotvy() {}
  // Lets a stage fit a newly added anchor to its terrain.
  virtual void UpdateKotva(std::int32_t /*Index*/) {}
  virtual void GetXLimits(double& Min, double& Max) = 0;
  virtual double TerrainAt(double X) = 0;
  // What a drawing stands on at X: the terrain there, or at the terrain's nearer end where it
  // does not reach X (a surcharge the terrain left, a value that is no number). Never raises:
  // a drawing draws what it can.
  virtual double TerrainNearestAt(double X) { return TerrainAt(X); }
  virtual bool IsSpecial() const { return false; }
  virtual void PrepareOutput() {}
  virtual void PrepareOutput2() {}
  virtual void FinishOutput() {}
  // The stage's analysis, run for every stage by the document's ComputeAllStages; programs
  // override it.
  virtual void Compute() {}
  // The heading of the stage's input in the report: Title followed by the job's name and ")",
  // an empty line, then the project's data.
  void WriteJobHeading(velt::report::IVeltVystup* Doc, const std::string& Title) const;

  bool StageFlag = false;

 protected:
  // Ends every change of the stage's items: the document derives its stages from this one again.
  void ItemsChanged();

 private:
  TQLBase* Base = nullptr;
  bool Modified = false;
  std::unique_ptr<TQLPritizeniList> Pritizeni;
  std::unique_ptr<TQLKotvaList> Kotvy;
};

// The stages of a document in construction order, from 1, owning them.
class TQLFazeList : public TWRCollection {
  VELT_CLASS(TQLFazeList)
  TQLFazeList() { SetBaseIndex(1); }

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TQLFaze* GetFaze(std::int32_t Index) const { return static_cast<TQLFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

namespace velt {

// Where a document keeps the shared print administrator's two settings blocks in its stream. A
// program binds it to its print administrator; without a binding the document keeps the blocks it
// read as they were and writes empty ones otherwise, each as an int32 byte count and the bytes.
class TDocumentPrintSettings {
 public:
  virtual ~TDocumentPrintSettings() = default;
  virtual void Reset() = 0;
  virtual void Save(TStream& Stream, std::int32_t Block) = 0;
  virtual void Load(TStream& Stream, std::int32_t Block) = 0;
};
// The binding stays owned by the caller; nullptr returns to the plain blocks.
void SetDocumentPrintSettings(TDocumentPrintSettings* Settings);

// Reading a document reads its print settings into the shared ones. An opening holds this guard
// around the read: unless the read document is kept (Keep), the settings are put back as they
// were, so that a file that fails to open leaves nothing of itself in the open document's next
// save. Lives on the main thread for one opening.
class TPrintSettingsGuard {
 public:
  TPrintSettingsGuard();
  ~TPrintSettingsGuard();
  TPrintSettingsGuard(const TPrintSettingsGuard&) = delete;
  TPrintSettingsGuard& operator=(const TPrintSettingsGuard&) = delete;
  void Keep() { FKeep = true; }

 private:
  TDocumentPrintSettings* FSettings;
  TMemoryStream FSaved;
  bool FKeep = false;
};

}  // namespace velt

// The document. A program's constructor passes its stage list, adds its first stage and sets
// AktFaze.
class TQLBase : public TVeltObject {
  VELT_CLASS(TQLBase)
  explicit TQLBase(std::unique_ptr<TQLFazeList> FazeList);
  ~TQLBase() override;

  static constexpr std::int32_t kVersion = 3;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetModified(bool Flag);
  virtual std::int32_t GetProgramKind() const = 0;
  virtual std::int32_t GetProgramVariant() const { return 0; }

  TQLFazeList& GetFazeList() const { return *Faze; }
  TQLFaze* GetAktFaze() const { return AktFaze; }
  bool GetModified() const { return Modified; }
  TQLZeminaList& GetZeminy() const { return *Zeminy; }
  TQLZeminaList& GetTuhaTelesa() const { return *TuhaTelesa; }
  bool GetOutputBusy() const { return OutputBusy; }
  // Marks the document busy with its output while a window shows it and computes again after it.
  void SetOutputBusy(bool Busy) { OutputBusy = Busy; }

  // Runs every stage's Loaded, then clears the modified flag; the opener calls it once the
  // whole document has been read.
  virtual void Loaded();
  // Empties the model but keeps the stages, the active stage, the job name and the standard.
  virtual void Clear();
  virtual void ModelChanged();
  // Takes Soil over: appended when Index is -1 (Index gets its position), else inserted at Index.
  virtual void SetZemina(std::int32_t& Index, TQLZemina* Soil);
  void SetTuheTeleso(std::int32_t& Index, TQLZemina* Body);
  virtual void ZeminaChanged(std::int32_t Index);
  void TuheTelesoChanged(std::int32_t Index);
  virtual void DeleteZemina(std::int32_t Index);
  virtual void DeleteTuheTeleso(std::int32_t Index);
  // The input check: the text of the active stage's check.
  virtual void CheckData(std::string& Text);
  virtual bool IsEnabled(std::int32_t /*Kind*/) const { return true; }
  virtual void PrepareOutput();
  virtual void PrepareOutputFazes();
  virtual void FinishOutputFazes();
  // PrepareOutput for an output that the caller finishes (FinishOutputFazes) once it is written.
  // When the preparation throws part way, the stages it prepared are not left so: every stage
  // takes its stored marks (PrepareOutputFazes), so that finishing hands the same marks back, and
  // is finished before the exception goes on.
  void PrepareOutputGuarded();
  // The stages from Index on must be derived again; programs override it.
  virtual void FazeChanged(std::int32_t /*Index*/) {}
  void UpdateFazes() { FazeChanged(1); }
  void SetDefaultNorma();
  // Replaces parts of the model by copies of the task document's: with Zeminy the soils (each own
  // soil deleted through DeleteZemina, so that references to it are cleared) and the rigid bodies;
  // descendants take the interfaces (Rozhrani) and the assignment of soils to layers (Prirazeni).
  // Prirazeni without both Rozhrani and Zeminy is the internal error "QL_Base" 1.
  virtual void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy);
  // A transfer of this document's ground profile (copies of the soils and rigid bodies; the
  // descendants add their interfaces); the caller owns it.
  virtual std::unique_ptr<TQLProfilConnect> CreateProfilConnect() const;
  // Takes parts of a transfer: with Soils the soils and rigid bodies as TakeOverProfile takes
  // them; the descendants take the interfaces (Geometry) and the assignment (Assignment).
  // Assignment without both Geometry and Soils is the internal error "QL_Base" 1.
  virtual void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils);
  // Computes every stage in stage order while the document is marked busy, then answers what
  // AllStagesComputed answers.
  virtual bool ComputeAllStages();
  // The follow-up of ComputeAllStages; programs override it.
  virtual bool AllStagesComputed() { return true; }
  bool GetComputeBusy() const { return ComputeBusy; }
  // The project block of the report: the project description and its notes (nothing when the
  // description is empty or there is no document).
  void WriteProjectInfo(velt::report::IVeltVystup* Output) const;

  TQLFaze* AktFaze = nullptr;  // the active stage, not owned
  std::function<void(TVeltObject* Sender)> OnChange;
  std::string JobName;
  std::string ProjectText;
  std::vector<std::string> Notes;
  std::int32_t Norma = 0;

 protected:
  // Replaces the soils by copies of Soils and the rigid bodies by copies of RigidBodies (none when
  // nil), deleting each own record through DeleteZemina / DeleteTuheTeleso first so that every
  // reference to it is cleared. The lists keep this program's parameter set.
  void ReplaceSoils(const TQLZeminaList* Soils, const TQLZeminaList* RigidBodies);

 private:
  friend class TQLFaze;
  void Changed(TVeltObject* Sender) const {
    if (OnChange) OnChange(Sender);
  }
  void ReadLinks(TStream& Stream);
  void WriteLinks(TStream& Stream) const;

  std::unique_ptr<TQLFazeList> Faze;
  bool Modified = false;
  std::unique_ptr<TQLZeminaList> Zeminy;
  std::unique_ptr<TQLZeminaList> TuhaTelesa;
  bool OutputBusy = false;
  bool ComputeBusy = false;
};

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& QLBaseCzechTexts();
