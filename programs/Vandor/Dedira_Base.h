#pragma once
// The beam-on-subsoil program's document and stage. The document holds the whole model: the
// beam's segments and supports, the load cases with their loads and the load-case entries that the
// combinations refer to, the combinations, the subsoil parameters, the results of the last
// analysis (one result set per computed combination, kept in the file) and the result drawing
// settings. It is a grid document: the soil profile and the grid of soil columns serve only the
// iterative derivation of C1 and C2 from the soil profile. The single stage owns the input check,
// the analysis entry and the text report of the last analysis.
//
// Every edit of the model calls one of the change hooks, which invalidate the results; an
// analysis solves only while they are invalid. Created, used and destroyed on the main thread.

#include "Dedira_Common.h"
#include "Dedira_Texts.h"
#include "Dedira_Geometrie.h"
#include "Dedira_NastaveniKresby.h"
#include "Dedira_Podpory.h"
#include "Dedira_ReakcePodl.h"
#include "Dedira_Vysledky.h"
#include "Dedira_ZatStavy.h"
#include "FZatStav.h"
#include "MemVystup.h"
#include "QL_SIT_2D.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDediraBaseTextUnit[] = "OBI_DEDIRA_BASE_PAS";
extern std::int32_t DediraBaseTextBase;
// Text N of the document's report-text unit.
std::string DediraBaseText(std::int32_t N);

class TDediraBase;

class TDediraFaze : public TQLFazeSit2D, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDediraFaze)
  explicit TDediraFaze(TQLBase2D* ABase = nullptr);
  ~TDediraFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TDediraBase* GetDediraBase() const;
  // The input check: the first failure's message with "\rOpravte zadání!", or empty.
  void CheckData(std::string& Text) override;
  // The input check, then the analysis into a new results output document.
  void Compute() override;
  // The analysis (solving while the results are invalid) into a new results output document.
  void ComputeResults();
  void NasepChanged() override;
  void VodaChanged() override;
  void UpdateVoda() override {}
  // Hands the results output to the output checks and answers what they answer (which report
  // parts are selected).
  velt::com::HRESULT ApplyOutputChecks();
  // The output checks take the results output over; the stage lets it go.
  void ReleaseOutput();

  // The report output of the last analysis (none before the first).
  velt::com::ComPtr<velt::report::IVeltMemVystup> Output;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLFazeSit2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLFazeSit2D::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};

class TDediraFazeList : public TQLFazeSit2DList {
  VELT_CLASS(TDediraFazeList)
  TDediraFazeList() = default;
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TDediraBase : public TQLBaseSit2D, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDediraBase)
  // A new document: one default segment, no supports and no load cases, entered C1 and C2.
  TDediraBase();
  ~TDediraBase() override;

  static constexpr std::int32_t kVersion = 1;
  static constexpr std::int32_t kProgramKind = 12;
  // A combination's coefficient of a load case: a ratio of either sign (0 switches the load case
  // off, a negative one reverses it) within what its two decimals show in six places.
  static constexpr velt::TEntryRange kKoefKombinaceRange{-99.99, 99.99};

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return kProgramKind; }

  void Clear() override;
  void Loaded() override;

  // Positions and corners of the segments, the subsoil courses fitted to 0 .. L, the self-weight
  // loads regenerated; the results become invalid and the document modified.
  void GeometryChanged();
  void InvalidateResults() { VysledkyPlatne = false; }
  void LoadsChanged() { ModelEdited(); }
  void CombinationsChanged() { ModelEdited(); }
  void SupportsChanged() { ModelEdited(); }
  void SubsoilChanged() { ModelEdited(); }

  void SetZemina(std::int32_t& Index, TQLZemina* Soil) override;
  void ZeminaChanged(std::int32_t Index) override;
  void DeleteZemina(std::int32_t Index) override;
  void ProfilChanged() override;
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;

  // Appends the load case with the smallest free entry number and its entry; answers its
  // position (from 0).
  std::int32_t AddLoadCase(std::unique_ptr<TDediraZatStav> ZatStav);
  // Deletes the load case and its entry (and the entry's terms of every combination), then
  // numbers the entries 1 .. n again.
  void DeleteLoadCase(std::int32_t Position);
  void CopyLoadCaseEntry(const TDediraZatStav& ZatStav, TFZatStavBase& Entry) const;
  // The loads of the first self-weight case: a uniform load per segment of its weight per metre.
  void UpdateSelfWeight();
  // The rectangle of one entered course's band under the beam (Left, Top, Right, Bottom).
  TXYRect SubsoilBandRect(std::int32_t Band) const;

  TDediraFaze* GetDediraFaze() const { return static_cast<TDediraFaze*>(GetAktFaze()); }
  TDediraUsekList& GetUseky() const { return *Useky; }
  TDediraZatStavList& GetZatStavy() const { return *ZatStavy; }
  TFZatStavList& GetZatStavEntries() const { return *ZatStavEntries; }
  TFKombinaceList& GetKombinace() const { return *Kombinace; }
  TFKombinaceList& GetSpocteneKombinace() const { return *SpocteneKombinace; }
  TDediraPodporyList& GetPodpory() const { return *Podpory; }
  TDediraReakcePodl& GetReakcePodl() const { return *ReakcePodl; }
  TDediraVysledkyList& GetVysledky() const { return *Vysledky; }
  void SetVysledky(std::unique_ptr<TDediraVysledkyList> List);
  TDediraNastaveniKresby& GetNastaveniKresby() const { return *NastaveniKresby; }

  // The soil table's report columns of this program.
  void SetSoilReportColumns();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TQLBaseSit2D::AddRef(); }
  velt::com::ULONG Release() override { return TQLBaseSit2D::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  TFKombinaceBase* RozhodujiciKombinace = nullptr;  // drives the C1/C2 derivation; an item of the combinations
  bool RozhodujiciExtremni = false;  // the decisive combination with the load-case factors
  bool VypocetOK = true;             // false when the last analysis found the structure unstable
  bool VysledkyPlatne = false;
  std::int32_t PocetProvoznich = 0;  // service combinations computed
  std::int32_t PocetExtremnich = 0;  // extreme combinations computed

  // The main window's calculation-settings administrator as its stream holds it: the names of
  // the fixed sets enabled and the user sets. The window takes them over and gives them back.
  std::vector<std::string> NastaveniPevna;
  std::vector<std::unique_ptr<TVeltObject>> NastaveniUzivatelska;

 private:
  void ModelEdited();
  void LinkLoadCases();

  std::unique_ptr<TDediraUsekList> Useky;
  std::unique_ptr<TDediraZatStavList> ZatStavy;
  std::unique_ptr<TFZatStavList> ZatStavEntries;
  std::unique_ptr<TFKombinaceList> Kombinace;
  std::unique_ptr<TFKombinaceList> SpocteneKombinace;
  std::unique_ptr<TDediraPodporyList> Podpory;
  std::unique_ptr<TDediraReakcePodl> ReakcePodl;
  std::unique_ptr<TDediraVysledkyList> Vysledky;
  std::unique_ptr<TDediraNastaveniKresby> NastaveniKresby;
};
