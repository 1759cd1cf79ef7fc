#pragma once
// The finite-element document and its construction stages.
//
// The document (`TBrenzoBase`) is the root of a data file of the finite-element program (and,
// through its descendant, of the tunnel program): the cross-section model it inherits (soils,
// rigid bodies, base interfaces, world x-range), the stages, and the geometry every stage shares:
// free points and lines, densification, the mesh, the extended interfaces, the templates the
// input dialogs start from and the report sections of the input data.
//
// A stage (`TBrenzoFaze`) holds what may change from stage to stage: which regions are active and
// their soils, surcharges, anchors, beams, contacts and supports, the analysis settings and
// results of the stress analysis (kind 0) and of the safety factor by strength reduction (kind 1),
// the per-node status for the solver input and its report sections. Copies of an item in
// consecutive stages are linked both ways; the document writes the links as indexes.
//
// Every stage owns five solver work files in the document's working folder, a private folder
// (mode 0700) that the document makes when it is created and removes with everything in it when
// it is freed. File names inside it are made with mkstemp, so no other process can claim them.
//
// The model shows no window: the question about old results goes through the question handler,
// warnings become the document's notices. Everything runs on the main thread.

#include "Brenzo_DataVypocet.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Document.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_LinieBase.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_PodepreniLinie.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_RozhraniEx.h"
#include "Brenzo_Sit.h"
#include "Brenzo_StageLoads.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_Vysledky.h"
#include "Brenzo_Vystupy.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "ComPtr.h"
#include "KVTypes.h"
#include "QL_Base_2D.h"
#include "VeltErrorList.h"
#include "Brenzo_Topology.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kBrenzoBaseUnit[] = "Brenzo_Base";
inline constexpr char kBrenzoBaseTextUnit[] = "OBI_BRENZO_BASE_PAS";
extern std::int32_t BrenzoBaseTextBase;

// Which program runs: 1 the finite-element program, 2 the tunnel program. The program driver sets
// it once at start.
extern std::int32_t ProgramVariant;

class TBrenzoBase;

namespace velt::fem {
class ISolverInputProgress;
class TSolverInputFile;

// The question the document asks while it is opened ("Yes" answers true). Without a handler the
// answer is No: nothing is discarded without the user's word.
using TBrenzoQuestion = std::function<bool(const std::string& Text)>;
void SetBrenzoQuestionHandler(TBrenzoQuestion Handler);

// In the tunnel program every stored stage is read as a tunnel stage; the tunnel subsystem gives
// its stage class here. Without it the stored class name decides.
void SetTunnelStageClass(TVeltClass Class);

// The user's named setting sets of the document in their stored form: the names of the fixed
// sets that are shown, then the user's own sets as objects. The settings keeper of the user
// interface loads itself from it and saves itself into it.
class TBrenzoSettingsBlock {
 public:
  std::vector<std::string> ShownFixed;
  std::vector<std::unique_ptr<TVeltObject>> UserSets;

  void Load(TStream& Stream);
  void Save(TStream& Stream) const;
};

}  // namespace velt::fem

// One mesh node's status in a stage, kept for the solver input.
struct TStatusUzlu {
  std::uint8_t Volny = 0;          // belongs to an element of the free-element range
  std::uint8_t AktivniOblast = 0;  // the region containing it is active
  std::uint8_t Podepreny = 0;      // a point support stands on it
  std::int32_t Oblast = 0;         // zero-based region index
  std::int32_t PoziceVPrvku = 0;   // position in the first continuum element holding it
  // Carried through the stream only.
  double Rezerva1 = 0, Rezerva2 = 0;
  std::int32_t Rezerva3 = 0, Rezerva4 = 0;
  std::uint8_t Rezerva5 = 0, Rezerva6 = 0;
};

class TBrenzoFaze : public TQLFaze2D,
                    public TQLReportItem,
                    public velt::report::IReportChildren,
                    public IBrenzoAnalysisStage {
  VELT_CLASS(TBrenzoFaze)
  // Reading builds a stage without a document; the document sets it after reading.
  TBrenzoFaze();
  explicit TBrenzoFaze(TBrenzoBase* ABase);
  ~TBrenzoFaze() override;

  static constexpr std::int32_t kVersion = 13;

  std::unique_ptr<TQMKVysledky> Vysledky;
  std::unique_ptr<TQMKVysledky> VysledkyStab;
  std::string SouborRestartOut, SouborRestartStep, SouborLog, SouborRestartIter;
  std::unique_ptr<TBrenzoPritizeniList> Pritizeni;
  std::unique_ptr<TBrenzoKotvaList> Kotvy;
  std::unique_ptr<TBrenzo_DediraPrvekList> Dediray;
  std::unique_ptr<TBrenzoPodepreniList> Podepreni;
  std::unique_ptr<TBrenzoDataVypocet> DataVypocet;
  std::unique_ptr<TLongintList> VystupniUzly;
  std::unique_ptr<TBrenzoDataVypocet> DataVypocetStab;
  std::string SouborLogStab;
  std::unique_ptr<TBrenzoPodepreniList> PodepreniGener;
  std::unique_ptr<TBrenzo_OblastiList> Oblasti;
  std::unique_ptr<TBrenzo_KontaktList> Kontakty;
  std::unique_ptr<TBrenzo_DediraPrvekList> DediraySit;
  std::unique_ptr<TBrenzo_KontaktList> KontaktySit;
  std::unique_ptr<velt::fem::TQMKSkupiny> Skupiny;
  std::unique_ptr<TBrenzoVystupAktivaceRozhr> VystupAktivace;
  std::unique_ptr<TBrenzoVystupPodepreni> VystupPodepreni;
  std::unique_ptr<TBrenzoVystupNastaveniVypoctu> VystupNastaveni;
  std::unique_ptr<TBrenzoVystupNastaveniVypoctu> VystupNastaveniStab;
  std::unique_ptr<TBrenzoVystupVysledkyFaze> VystupVysledky;
  std::unique_ptr<TBrenzoVystupVysledkyVypocetFaze> VystupVypocet;
  std::unique_ptr<TBrenzoVystupVysledkyStabFaze> VystupStab;
  std::unique_ptr<TBrenzoVystupVysledkyMasivFaze> VystupMasiv;
  std::unique_ptr<TBrenzoVystupVysledkyDedirayFaze> VystupDediray;
  std::unique_ptr<TBrenzoVystupVysledkyKotvyFaze> VystupKotvy;
  std::unique_ptr<TBrenzoVystupVysledkyReakceFaze> VystupReakce;
  std::vector<TStatusUzlu> StatusUzlu;
  std::unique_ptr<TLongintList> UzlyTerenu;
  std::unique_ptr<TBrenzoVystupVysledkyKontaktyFaze> VystupKontakty;
  std::unique_ptr<TBrenzoPodepreniLinieList> PodepreniLinie;
  std::unique_ptr<TBrenzoPodepreniLinieList> PodepreniLinieSit;
  std::unique_ptr<TBrenzoVystupRozpery_Verizay> VystupTypKotev0, VystupTypKotev1, VystupTypKotev2;
  std::unique_ptr<TBrenzoVystupVysledkyKotvyFaze> VystupKotvy1, VystupKotvy2;
  std::unique_ptr<TBrenzoVystupVysledkyKotvyFaze> VystupKotvyStab1, VystupKotvyStab2;
  std::unique_ptr<TBrenzoVystupPodepreni> VystupPodepreniLinie;
  // Warnings collected while the solver input is made; not stored.
  velt::com::ComPtr<velt::errorlist::IVeltErrorList> ChybyVstupu;

  TBrenzoBase* GetBrenzoBase() const;
  std::int32_t GetIndex() const { return GetFazeIndex(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy; the copy belongs to the same document and has run its Loaded.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  void Loaded() override;
  // The finite-element stage keeps its water as entered: no update of its own (internal error 63).
  void UpdateVoda() override;
  void FinishOutput() override {}
  // The stage's input check before its solver input is written: an empty text when the stage
  // may be analysed, else the first error found. It moves the heads of anchors entered in this
  // stage onto the excavation face first.
  void CheckData(std::string& Text) override;

  // Drops the results of analysis kind 0 or 1 (internal error 65 for another), with the anchors'
  // and supports' results and the solver files of that kind.
  void ClearResults(std::int32_t Kind);
  // As ClearResults, the solver files left as they are.
  virtual void ClearResultValues(std::int32_t Kind);
  TQMKVysledky& GetVysledky(std::int32_t Kind) const;
  TBrenzoDataVypocet& GetNastaveni(std::int32_t Kind) const;

  // The solver work files.
  // Chooses the five names in the document's working folder; a name that cannot be made is
  // reported once, in one notice, and the stage is still made.
  void CreateSolverFileNames();
  // Deletes the files of analysis kind 0 or 1 that exist (internal error 87 for another).
  void DeleteSolverFiles(std::int32_t Kind) const;
  // Copies the previous stage's files that exist onto this stage's names.
  void TakeOverSolverFiles() const;
  // The summary of the last analysis of Kind into the report; nothing without a report.
  void WriteResultSummary(std::int32_t Kind, velt::report::IVeltVystup* Doc, bool Heading) const;
  // Whether the last analysis of Kind ran to an end whose results stand (by its result code); a
  // run that did not converge or failed otherwise leaves nothing to show.
  bool RunFinished(std::int32_t Kind) const;
  // What the result code of the last analysis of Kind says, one line each (the summary's lines).
  std::vector<std::string> RunOutcomeLines(std::int32_t Kind) const;

  // After-read hooks of the stage: the node status and the terrain nodes of a computed stage.
  virtual void BuildNodeStatus() { VytvorStatusUzlu(nullptr); }
  virtual void FillTerrainNodes() { NajdiUzlyTerenu(*UzlyTerenu); }

  // The mesh-level data of the solver input. Messages about items that cannot take part go into
  // `ChybyVstupu` and never stop the writer. Kind is the analysis kind: 0 stress, 1 safety factor.
  // Anchor prestress (anchors of kind 0) as loads at their heads.
  void KotvyNaZatizeni(TBrenzoZatizeniArray& Prvky, TBrenzoZatizeniArray& Neumistene);
  // Surcharges as element loads: in a stress analysis the change against the previous stage,
  // with Odtezene the surcharges removed in this stage as negative loads.
  void PritizeniNaZatizeni(std::int32_t Kind, TBrenzoZatizeniArray& Prvky, bool Odtezene,
                           TBrenzoZatizeniArray& Neumistene);
  // The change of the pore-water pressure on the terrain against the previous stage as loads.
  void VodaNaZatizeni(std::int32_t Kind, TBrenzoZatizeniArray& Prvky, TBrenzoZatizeniArray& Neumistene);
  // Fills List with the supports of the model's bottom (x and z) and sides (x).
  void GenerujPodepreni(TBrenzoPodepreniList& List);
  // The mesh nodes (zero-based) of the terrain line of the active model, at most one per point.
  void NajdiUzlyTerenu(TLongintList& List);
  // Rebuilds `StatusUzlu`, one record per mesh node.
  void VytvorStatusUzlu(velt::fem::TBrenzoProgress* Progress);
  // The free-element pieces of the geo-reinforcements, and the empty reaction records of the
  // mesh line supports.
  void KotvyNaVolnePrvky();
  void PodepreniLinieNaReakce();
  // The constraint node lists. Node is a zero-based mesh node; at a point, every mesh node there.
  // A rigid support adds the node to the list of its restraints; a spring support adds nothing.
  void AddSupportNode(TBrenzoVazbyUzlu& Lists, const TBrenzoPodepreni& Support, std::int32_t Node);
  void AddSupportNodesAt(TBrenzoVazbyUzlu& Lists, const TBrenzoPodepreni& Support, const TXYPt& P);
  // Adds the node to one given list (a `TBrenzoTypVazby`).
  void AddListNode(TBrenzoVazbyUzlu& Lists, std::int32_t List, std::int32_t Node);
  void AddListNodesAt(TBrenzoVazbyUzlu& Lists, std::int32_t List, const TXYPt& P);
  // Whether mesh region Region, excavated, is unloaded with total stress.
  bool IsTotalStressUnloading(std::int32_t Region) const;
  // The element (zero-based) that takes a load at P: an active beam's element under it, else
  // the first element of an active region holding it; -1 none.
  std::int32_t FindLoadElement(const TXYPt& P) const;

  // Writes the solver input of analysis Kind (0 stress, 1 safety factor) to FileName. Raises on an
  // internal or I/O error, and then leaves no file; messages stay in `ChybyVstupu`.
  void WriteSolverInput(std::int32_t Kind, const std::string& FileName, velt::fem::ISolverInputProgress* Progress);
  // Hooks of the solver input that the tunnel stage fills: lines of the "load-excavations" section,
  // further node and element loads, and whether an excavated region's unloading is left out.
  virtual void WriteExcavationLoads(velt::fem::TSolverInputFile& /*File*/, const std::string& /*History*/) {}
  virtual void WriteTunnelNodeLoads(velt::fem::TSolverInputFile& /*File*/, const std::string& /*History*/) {}
  virtual void WriteTunnelElementLoads(velt::fem::TSolverInputFile& /*File*/, const std::string& /*History*/) {}
  virtual bool SkipRegionUnloading(std::int32_t /*Region*/) const { return false; }

  // Completes the results of analysis Kind just read: displacements against the first stage,
  // stress changes, total stresses, the first stage's displacements, the terrain nodes and the
  // anchors' results.
  void DopocetVysledku(std::int32_t Kind, TQMKVysledky& Results, IBrenzoDopocetProgress* Progress);
  // After the results of analysis Kind were read and completed; the tunnel stage evaluates its
  // monitors.
  virtual void ResultsRead(std::int32_t /*Kind*/) {}

  // Report tree.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

  // What the output reader asks of the stage.
  velt::fem::TQMKData* GetSitData() const;
  std::vector<std::int32_t> MeshNodesAt(const TXYPt& P) const override;
  std::int32_t MeshElementCount() const override;
  TBrenzoDataVypocet* GetDataVypocet(std::int32_t Kind) const override;
  TBrenzoPodepreniList* GetPodepreni(std::int32_t Which) const override;
  TBrenzoPodepreniLinieList* GetPodepreniLinie() const override { return PodepreniLinieSit.get(); }
  TBrenzoKotvaList* GetKotvy() const override { return Kotvy.get(); }
  TBrenzo_DediraPrvekList* GetVypocetniNosniky() const override { return DediraySit.get(); }
  TBrenzo_KontaktList* GetVypocetniKontakty() const override { return KontaktySit.get(); }
  TLongintList* GetVysledkoveUzly() const override { return VystupniUzly.get(); }
  // Which mesh elements an analysis beam or contact covers is known once the mesh items are
  // split along the mesh; until then no element belongs to one.
  std::int32_t BeamOfElement(std::int32_t Element) const override { return FindDediraSitOfElement(Element); }
  TBrenzo_Kontakt* ContactOfElement(std::int32_t Element) const override { return FindKontaktOfElement(Element); }

 private:
  void CreateParts();
  void CreateSections();
  void SetSectionOwners();

  // Stage items across stages: an item added here gets a linked copy in every later stage, an
  // edit travels down the copies, a deletion removes the item from here on.
 public:
  // Position, a list index of this stage, inserts the surcharge before the one there and each
  // later copy before that one's copy (at the end where it has none); any other value appends.
  std::int32_t AddPritizeni(TBrenzoPritizeni* Item, std::int32_t Position = -1);
  void PritizeniChanged(std::int32_t Index);
  void DeletePritizeni(std::int32_t Index);
  // Numbers the anchor from the document's counter: element n, nodes 2n - 1 and 2n.
  std::int32_t AddKotva(TBrenzoKotva* Item);
  void KotvaChanged(std::int32_t Index);
  void DeleteKotva(std::int32_t Index);
  using TQLFaze2D::AddKotva;
  void UpdateKotva(std::int32_t Index) override;
  void UpdateKotvy() override;
  // Beams and line supports are entered in the first stage only.
  std::int32_t AddDedira(TBrenzo_DediraPrvek* Item);
  void DediraChanged(std::int32_t Index);
  void DeleteDedira(std::int32_t Index);
  std::int32_t AddKontakt(TBrenzo_Kontakt* Item);
  void KontaktChanged(std::int32_t Index);
  void DeleteKontakt(std::int32_t Index);
  std::int32_t AddPodepreni(TBrenzoPodepreni* Item);
  void PodepreniChanged(std::int32_t Index, bool All);
  void DeletePodepreni(std::int32_t Index);
  std::int32_t AddPodepreniLinie(TBrenzoPodepreniLinie* Item);
  void PodepreniLinieChanged(std::int32_t Index);
  void DeletePodepreniLinie(std::int32_t Index);
  std::int32_t AddDediraSit(TBrenzo_DediraPrvek* Item);
  void DediraSitChanged(std::int32_t Index, bool All);
  std::int32_t AddKontaktSit(TBrenzo_Kontakt* Item);
  void KontaktSitChanged(std::int32_t Index, bool All);
  std::int32_t AddPodepreniLinieSit(TBrenzoPodepreniLinie* Item);
  void PodepreniLinieSitChanged(std::int32_t Index, bool All);
  // The copies that held the item's old value follow the new one, up to the first that did not;
  // Force sets every copy.
  void SetKontaktActive(TBrenzo_Kontakt* Item, bool Value, bool Force);
  void SetDediraActive(TBrenzo_DediraPrvek* Item, bool Value, bool Force);
  void SetPodepreniActive(TBrenzoPodepreni* Item, bool Value, bool Force);
  void SetPodepreniLinieActive(TBrenzoPodepreniLinie* Item, bool Value, bool Force);
  // A region's soil or activity, handed on to later stages as the user chooses; false when the
  // user cancelled (nothing changed).
  bool SetOblastZemina(std::int32_t Region, TQLZemina* Soil);
  bool SetOblastAktivita(std::int32_t Region, std::int32_t Activity);
  void VodaChanged() override;
  // After a soil was given to a layer: the soils go to the layers, the results from here on go;
  // the stages' geometry stays, the layer outlines being unchanged.
  void PrirazeniChanged() override;
  // After a soil was given to the layer under base interface Index: the meshed regions of that
  // layer take the soil in every stage; when the stages' regions there differ, only with the
  // user's word. Reached through the stage's per-interface hook.
  void RozhraniZeminaChanged(std::int32_t Index);
  void PrirazeniChangedAt(std::int32_t Index) override { RozhraniZeminaChanged(Index); }
  // Hands this stage's water on to later stages; Old is the water as it was before the edit.
  void VodaEdited(const TQLVoda2D& Old);
  // Position checks of the input dialogs: empty Text accepts; Index is the edited item's own.
  void CheckKontakt(const TBrenzo_Kontakt& Item, std::int32_t Index, std::string& Text) const;
  void CheckDedira(const TBrenzo_DediraPrvek& Item, std::int32_t Index, std::string& Text) const;
  void CheckPodepreni(const TBrenzoPodepreni& Item, std::int32_t Index, std::string& Text) const;
  void CheckPodepreniLinie(const TBrenzoPodepreniLinie& Item, std::int32_t Index, std::string& Text) const;
  // Only the results from this stage on are dropped.
  void ItemsChanged();
  // Why a mesh contact or one side (1 left, 0 right) of a mesh beam takes no part in the analysis
  // (empty Text when it does); Code 1 a missing or inactive item, 2 an inactive region.
  void CheckKontaktSit(const TBrenzo_Kontakt& Item, std::string& Text) const;
  void CheckDediraSit(const TBrenzo_DediraPrvek& Item, std::int32_t Side, std::string& Text, std::int32_t& Code) const;
  // The mesh region on that side of a mesh beam (-1 none) and its soil in this stage.
  TQLZemina* GetSideRegion(const TBrenzo_DediraPrvek& Item, std::int32_t Side, std::int32_t& Region) const;
  bool IsPlasticAnalysis() const;
  // The mesh beam (-1 none) or contact (nil none) an element of the solver output belongs to.
  std::int32_t FindDediraSitOfElement(std::int32_t Element) const;
  TBrenzo_Kontakt* FindKontaktOfElement(std::int32_t Element) const;

 public:
  // Input check: anchor heads, the terrain line of the active model and points against the mesh.
  // Moves the head of every anchor (not strut or geo-reinforcement) entered in this stage to the
  // nearest point where the anchor's line meets an inactive region, and its copies with it.
  void PlaceAnchorHeads();
  // The upper boundary of the active model, left to right (the caller owns the list); empty when
  // no boundary is found. With Detail the lines' own geometry points, else their end nodes.
  std::unique_ptr<TXYPtList> GetTerrainLine(bool Detail);
  // Where a point lies in the mesh: 0 on an element of an active beam (" element=[n]"), 1 on a
  // mesh node (" node=[n]"), 2 on an edge of an element of an active region (" face=[n]"), 3 in
  // an element (" element=[n]"), -1 nowhere (empty text). Numbers are indexes plus 1.
  std::int32_t ClassifyPoint(const TXYPt& P, std::string& Text) const;
  // The first beam element with the point on it whose mesh line carries no inactive mesh beam
  // of this stage; -1 when none.
  std::int32_t BeamElementAt(const TXYPt& P) const;
  // Whether the mesh region holding the element (by its element range) is active in this stage.
  bool ElementInActiveRegion(std::int32_t Element) const;
  // The first mesh edge through the point that belongs to a continuum element of an active
  // region; -1 when none.
  std::int32_t FaceAt(const TXYPt& P) const;
};

// The stages of the document, from 1, owning them.
class TBrenzoFazeList : public TQLFazeList, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TBrenzoFazeList)
  TBrenzoFazeList() { Tisknout = false; }

  static constexpr std::int32_t kVersion = 1;

  TBrenzoFaze* GetItem(std::int32_t Index) const { return static_cast<TBrenzoFaze*>(TWRCollection::GetItem(Index)); }
  using TWRCollection::GetCount;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TBrenzoBase : public TQLBase2D,
                    public IBrenzoDocument,
                    public IBrenzoAnalysisDocument,
                    public TQLReportItem,
                    public velt::report::IReportChildren {
  VELT_CLASS(TBrenzoBase)
  TBrenzoBase();
  ~TBrenzoBase() override;

  static constexpr std::int32_t kVersion = 20;

  std::unique_ptr<velt::fem::TQMKData> SitData;
  // The last topology check's warnings, each with its check item; made by the first check and
  // never stored.
  velt::com::ComPtr<velt::errorlist::IVeltErrorList> VarovaniTopologie;
  std::function<void()> OnZmenaVysledku;
  std::function<void(const std::string& Text)> OnTextPrubehu;
  bool PredVerzi15 = false;
  bool PredVerzi17 = false;
  bool StareVysledky = false;
  std::int32_t PocitadloKotev = 0;
  // The drawing settings: a setting set of the user interface, stored as its object.
  std::unique_ptr<TVeltObject> NastaveniKresby;
  std::unique_ptr<TXYPtList> VsechnyBody;
  std::unique_ptr<TBrenzo_LinieBaseList> VsechnyLinie;
  std::unique_ptr<TBrenzo_VolnyUzelList> VolneUzly;
  std::unique_ptr<TBrenzo_VolnaLinieList> VolneLinie;
  std::unique_ptr<TBrenzo_ZahusUzluList> ZahusUzly;
  std::unique_ptr<TBrenzo_ZahusLinieList> ZahusLinie;
  std::unique_ptr<TBrenzo_VolnyUzel> VzorVolnyUzel;
  std::unique_ptr<TBrenzo_VolnaLinie> VzorVolnaLinie;
  std::unique_ptr<TBrenzo_ZahusUzlu> VzorZahusUzlu;
  std::unique_ptr<TBrenzo_ZahusLinie> VzorZahusLinie;
  std::unique_ptr<TBrenzoPodepreni> VzorPodepreni;
  std::unique_ptr<TBrenzo_DediraPrvek> VzorDedira;
  std::string Soubor;
  std::string PracovniSlozka;  // ends with "/"
  bool UlozitPredVypoctem = false;
  std::unique_ptr<TBrenzoRozhraniExList> RozhraniEx;
  std::unique_ptr<TBrenzo_Kontakt> VzorKontakt;
  std::unique_ptr<TBrenzoKotva> VzorKotva;
  std::unique_ptr<TBrenzoVystupTopo> VystupTopo;
  std::unique_ptr<TBrenzoVystupRozhrani> VystupRozhrani;
  std::unique_ptr<TBrenzoVystupPrirazeni> VystupPrirazeni;
  std::unique_ptr<TBrenzoVystupPodepreni> VystupPodepreni;
  std::unique_ptr<TBrenzoVystupNastaveniSite> VystupNastaveniSite;
  velt::fem::TBrenzoSettingsBlock SpravceNastaveni;
  std::unique_ptr<TBrenzoPodepreniLinie> VzorPodepreniLinie;
  std::unique_ptr<TBrenzoVystupPodepreni> VystupPodepreniLinie;
  bool UkladatInfoOVypoctu = false;

  TBrenzoFazeList& GetStages() const { return static_cast<TBrenzoFazeList&>(GetFazeList()); }
  TBrenzoFaze* GetFaze(std::int32_t Index) const { return GetStages().GetItem(Index); }
  TBrenzoFaze* GetCurrentStage() const { return static_cast<TBrenzoFaze*>(AktFaze); }
  void SetCurrentStage(TBrenzoFaze* Faze) { AktFaze = Faze; }
  TBrenzoFaze* GetPrevStage() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Loaded() override;
  void Clear() override;
  std::int32_t GetProgramKind() const override { return 17; }
  void CheckData(std::string& Text) override;
  // Kinds 0 and 2 are always allowed; kind 1 asks whether the mesh may be lost.
  bool IsEnabled(std::int32_t Kind) const override;
  // A change of what the stages' results rest on (a soil's parameters, an interface, a layer's
  // soil, a surcharge) drops the results of every stage from Index on, as every edit of the model
  // does; UpdateFazes drops those of every stage.
  void FazeChanged(std::int32_t Index) override { ResetAllFazeResults(Index); }
  void DeleteZemina(std::int32_t Index) override;
  void DeleteTuheTeleso(std::int32_t Index) override;
  // Removes the anchors and surcharges that leave the range from every stage, then moves it.
  bool SetWorldRange(double AXMin, double AXMax) override;
  // The region below the last interface is meshed down to the world's bottom.
  bool GroundBelowLastInterface() const override { return true; }
  using TQLBase::SetModified;
  void SetModified(std::int32_t Value) override { TQLBase::SetModified(Value != 0); }

  virtual void SetSoilReportKinds();
  void ResetFazeResults(std::int32_t From, std::int32_t Kind);
  void ResetAllFazeResults(std::int32_t From);
  void ShareFirstFazeSetting(std::int32_t Kind);
  // Appends a linked copy of the last stage and answers it.
  TBrenzoFaze* AddFaze();
  void DeleteLastFaze();

  // The working folder and the stages' solver files.
  void CreateWorkFolder();
  void RemoveWorkFolder();
  void DeleteTransientFiles();
  void RenameFazeFiles();
  // The path of a stage file's name in the working folder.
  std::string InWorkFolder(const std::string& Path) const;

  // Pore pressure in kPa at P in the stage.
  double PorePressureAt(const TXYPt& P, const TBrenzoFaze& Faze) const;

  // The derived geometry rebuilt after reading and after edits. The extended interfaces and the
  // mesh lines of the line items exist only once the topology has lines.
  virtual void RebuildRozhraniEx();
  virtual void SyncMeshLineItems();
  virtual void RebuildVsechnyBody();
  virtual void RebuildVsechnyLinie();
  // The flag set of free line Index (0-based), also in its copy among all lines: the copy is
  // stored too and rebuilt from the free line after reading, so the two must not differ.
  void SetVolnaLinieStav(std::int32_t Index, std::uint8_t Stav);
  // The reaction to every edit: drops the mesh (and the topology with Rebuild, refilling it),
  // empties the stages' mesh items of ClearItems (flags below; true is all); always false.
  virtual bool TopologyChanged(std::int32_t ClearItems, bool Rebuild);
  virtual bool ConfirmMeshLoss() const;
  // The question of ConfirmMeshLoss for a deletion that takes the free lines Gone (list indexes)
  // with it: where one of them parts two regions that some stage treats differently, the merged
  // region has no one region's stage entries to keep and starts afresh, and the question says so.
  bool ConfirmMeshLossMerging(const std::vector<std::int32_t>& Gone) const;
  // The free lines (list indexes) that start or end at free point Point (a list index).
  std::vector<std::int32_t> FreeLinesAt(std::int32_t Point) const;
  // Rebuilds a free arc line's definition from its stored centre, radius and direction.
  void RebuildFreeArc(TBrenzo_VolnaLinie& Line) const;

  // What the model items ask of their document.
  TBrenzo_VolnyUzelList* GetVolneUzly() const override { return VolneUzly.get(); }
  TBrenzo_VolnaLinieList* GetVolneLinie() const override { return VolneLinie.get(); }
  TQLRozhrani2DList* GetRozhrani() const override { return &TQLBase2D::GetRozhrani(); }
  velt::fem::TQMKData* GetSitData() const override { return SitData.get(); }
  IBrenzoAnalysisStage* GetCurrentAnalysisStage() const override { return GetCurrentStage(); }

  // Report tree.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

  // Topology and mesh generation, and the stages' items made from the mesh.
  // Flags of ClearFazeMeshItems: bit 0 everything, 1 regions, 2 mesh beams, 3 mesh contacts,
  // 4 mesh line supports.
  enum : std::int32_t { kMeshItemsAll = 1, kMeshItemsRegions = 2, kMeshItemsBeams = 4, kMeshItemsContacts = 8,
                        kMeshItemsLineSupports = 16 };
  // The generator's input from the base interfaces, the free points and the free lines.
  void FillTopology();
  // Full drops the topology too; either way all results go and the document is modified.
  void ClearMesh(bool Full);
  void ClearMeshData(bool Full);
  // Every reference of the interfaces' segments and of the line items to the topology lines
  // dropped, before those lines are freed.
  void ForgetMeshLines();
  virtual void ClearFazeMeshItems(std::int32_t Flags);
  // Sorts and corrects the topology unless it is already; answers the sorted flag.
  bool SortTopology(velt::sorter2d::I2DSortProgress* Progress);
  bool SortTopologyShown(bool ShowProgress);
  // The tunnel document asks its own question first.
  virtual bool BeforeGenerateMesh() { return true; }
  // Sorts, generates and makes the stages' mesh items; answers whether a mesh exists afterwards.
  bool GenerateMesh();
  // Beam, side and densification values of the topology lines and nodes for the generator.
  void MarkMeshLines();
  virtual void AfterMeshGenerated();
  void CreateRegions();
  void CreateMeshLineSupports();
  void AssignRegionSoils(velt::fem::TBrenzoProgress* Progress = nullptr);
  // For each mesh region, the position (from 0) in the base interfaces of the layer it lies in;
  // -1 for a region outside every layer or not meshed yet.
  std::vector<std::int32_t> RegionLayers(velt::fem::TBrenzoProgress* Progress = nullptr) const;
  // Whether a mesh region lies on side 1 (left) or 0 (right) of a line item.
  bool HasRegionOnSide(const TBrenzo_LinieBase& Line, std::int32_t Side) const override;
  // The topology lines under a line item: its own list on a free line, else the extended
  // interface's segment list; nil when there is none.
  const TWRCollection* MeshLinesUnder(const TBrenzo_LinieBase& Line) const;
  // Region and line activity of stage Stage for the mesh.
  void BuildActivity(std::int32_t Stage, velt::fem::TArrOfBoolean& RegionActive,
                     velt::fem::TQMKAktivitaLinieArr& LineActive) const;
  // Per mesh element, whether the region that holds it is active in the stage (an element of no
  // region counts as active); empty without a valid mesh or a stage.
  velt::fem::TArrOfBoolean ActiveElements(const TBrenzoFaze* Stage) const;
  void ShowMeshInfo() const;
  // What the stages hold for the regions and mesh items, kept when an edit drops them with the
  // mesh, and handed after the next mesh to the regions and items in the same place.
  struct TKeptStageEntries;
  // Keeps the entries of the families of Flags (as ClearFazeMeshItems takes them) while the
  // mesh they were made from still exists; a family already kept and not yet handed on stays.
  // TopologyChanged keeps them; a family emptied only to be made again at once (line supports
  // made anew from their entered values) is not kept.
  void KeepStageEntries(std::int32_t Flags);
  // After a new mesh made the stages' regions and items: each takes the kept entries of the one
  // that lay where it lies; a region merged from regions with different entries keeps its
  // defaults. The kept entries go either way.
  void RestoreKeptStageEntries();
  void ShowLineInfo(bool OnFreeLine, std::int32_t Line, std::int32_t Interface) const;
  void ShowElementInfo(std::int32_t Element) const;

 protected:
  // The tunnel document gives its own stage list and first stage.
  TBrenzoBase(std::unique_ptr<TBrenzoFazeList> Stages, TBrenzoFaze* (*NewFirstStage)(TBrenzoBase*));
  // The stream kind the last stage is cloned with when a stage is appended.
  virtual std::int32_t StageCloneKind() const { return 0; }
  // After the appended stage was linked to the one before; before the last stage is unlinked
  // and deleted.
  virtual void PhaseAppended() {}
  virtual void BeforeLastPhaseDeleted() {}
  // What a stage adds per region beyond its region list (the tunnel phases' region loads): kept
  // for region Region of the mesh about to go, one object per stage; handed to new region
  // Region. KeptRegionOf names, while the hand-over runs and after it, the region of the old
  // mesh each new region took its entries from (-1 none).
  virtual void KeepRegionExtras(std::int32_t, std::vector<std::unique_ptr<TVeltObject>>&) const {}
  virtual void RestoreRegionExtras(std::int32_t, const std::vector<std::unique_ptr<TVeltObject>>&) {}
  std::vector<std::int32_t> KeptRegionOf;
  // After the regions took their kept entries: what refers to regions by index follows them.
  virtual void RegionsRemade() {}

 private:
  void CreateOwned();
  void SetItemOwners();
  void LinkLastFaze();
  void UnlinkLastFaze();
  void WriteLinksA(TStream& Stream) const;
  void WriteLinksB(TStream& Stream) const;
  void ReadLinksA(TStream& Stream, std::int32_t Version);
  void ReadLinksB(TStream& Stream);
  std::string FMadeWorkFolder;  // the folder this document made; the only one it removes
  std::shared_ptr<TKeptStageEntries> Kept;  // not stored

  // Deleting geometry deletes the stage items that stand on it (with their later copies); each
  // scan starts again after a deletion, since a deletion shifts the list.
 public:
  // The first stage's beams, contacts and line supports on free line K.
  void DeleteStageItemsOnFreeLine(std::int32_t K);
  // Every stage's point supports on free point K.
  void DeleteSupportsOnFreePoint(std::int32_t K);
  // Every stage's point supports on interface point (I, K), and the first stage's beams,
  // contacts and line supports with an end on it.
  void DeleteStageItemsOnInterfacePoint(std::int32_t I, std::int32_t K);
  // The same for every point of interface I.
  void DeleteStageItemsOnInterface(std::int32_t I);

  // Editing the shared geometry (free points and lines, densification, the base interfaces): every
  // reference of the document and of every stage follows the edit, and the topology is told.
  // Rebuild decides whether the topology is made again at once.
 public:
  // Where a clicked point lies: on a free point (Volny, its index, interface -1) or on a point of
  // a base interface (its interface and point index).
  struct TPointRef {
    bool Volny = false;
    std::int32_t Index = -1;
    std::int32_t Rozhrani = -1;
  };
  // Add takes the item over and answers its index.
  void AddVolnyUzel(std::int32_t& Index, TBrenzo_VolnyUzel* Item, bool Rebuild);
  void VolnyUzelChanged(std::int32_t Index);
  void DeleteVolnyUzel(std::int32_t Index, bool Rebuild);
  void AddVolnaLinie(std::int32_t& Index, TBrenzo_VolnaLinie* Item, bool Rebuild);
  void VolnaLinieChanged(std::int32_t Index);
  void DeleteVolnaLinie(std::int32_t Index, bool Rebuild);
  void AddZahusUzel(std::int32_t& Index, TBrenzo_ZahusUzlu* Item);
  void ZahusUzelChanged(std::int32_t Index);
  void DeleteZahusUzel(std::int32_t Index);
  void AddZahusLinie(std::int32_t& Index, TBrenzo_ZahusLinie* Item);
  void ZahusLinieChanged(std::int32_t Index);
  void DeleteZahusLinie(std::int32_t Index);
  // Position checks of the input: an empty Text accepts; Index is the edited item's own (-1 new).
  void CheckVolnyUzel(const TXYPt& P, std::string& Text) const;
  void CheckVolnaLinie(const TBrenzo_VolnaLinie& Line, std::int32_t Index, std::string& Text) const;
  void CheckZahusUzel(const TBrenzo_ZahusUzlu& Item, std::int32_t Index, std::string& Text) const;
  void CheckZahusLinie(const TBrenzo_ZahusLinie& Line, std::int32_t Index, std::string& Text) const;
  // Looking points up.
  bool ResolvePoint(const TXYPt& P, TPointRef& Ref) const;
  bool ResolveLineEnds(std::int32_t Kind, const TXYPt& Start, const TXYPt& End, TPointRef& StartRef,
                       TPointRef& EndRef) const;
  bool FindVolnyUzelAt(const TXYPt& P, std::int32_t& Index) const;
  bool FindInterfacePointAt(const TXYPt& P, std::int32_t& Interface, std::int32_t& Point) const;
  bool IsInterfacePoint(const TXYPt& P, std::int32_t Interface) const;
  bool FindCommonInterface(const TXYPt& A, const TXYPt& B, std::int32_t& Interface, std::int32_t& Point) const;
  // Computes again the free arcs with an end on the point (end kind 0 an interface point, 1 a free
  // point); an arc that cannot be made keeps its values and is told as a notice.
  void RecomputeArcs(std::int32_t EndKind, std::int32_t Point, std::int32_t Interface);
  void MarkModified() { SetModified(true); }
  // The base-interface frame's hooks.
  void ProfilChanged() override;
  void RozhraniPointChanged(std::int32_t Rozhrani, std::int32_t Point) override;
  void RozhraniPointInserted(std::int32_t Rozhrani, std::int32_t Point, const TBodRady& P) override;
  void RozhraniPointDeleted(std::int32_t Rozhrani, std::int32_t Point, const TBodRady& Removed) override;
  void RozhraniAdded(std::int32_t Rozhrani) override;
  void RozhraniDeleting(std::int32_t Rozhrani) override;
};

