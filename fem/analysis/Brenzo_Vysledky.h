#pragma once
// The results of one analysis kind of a construction stage: 47 quantities with a value at every
// mesh node and their extremes, the safety factor of a stability analysis, and whether results
// are present. Each stage owns two of them (kind 0 stress analysis, kind 1 stability analysis).
// After the solver has run, the analysis run sizes the value arrays to the mesh and calls
// `ReadOutputFile`, which reads the solver's text output into the quantities and into the model
// objects (supports, anchors, beams, contacts) and analysis settings of the document's current
// stage.
//
// The solver's output is outside input: the reader checks every node and element number against
// the mesh and every number it parses, and a line it cannot use ends its section or the reading
// with an error, never an access out of range.
//
// Created, read and freed on the main thread by the stage that owns it; the document is never
// owned.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_AnalysisTexts.h"

class TBrenzoDataVypocet;
class TBrenzoKotvaList;
class TBrenzoPodepreniList;
class TBrenzoPodepreniLinieList;
class TBrenzo_DediraPrvekList;
class TBrenzo_Kontakt;
class TBrenzo_KontaktList;
class TLongintList;
class TQMKVysledky;
namespace velt::sorter2d {
struct I2DSortProgress;
}

inline constexpr char kVysledkyUnit[] = "Brenzo_Vysledky";
inline constexpr char kVysledkyTextUnit[] = "OBI_BRENZO_VYSLEDKY_PAS";
extern std::int32_t VysledkyTextBase;

inline constexpr std::int32_t kQMKQuantityCount = 47;

// What the output reader needs of the stage whose results it reads: look-ups in the document's
// mesh, the analysis settings and the lists that receive reactions and element results. The
// finite-element stage implements it; any list may be absent (nullptr).
class IBrenzoAnalysisStage {
 public:
  // The mesh: the nodes at a point (0-based, ascending) and the number of elements.
  virtual std::vector<std::int32_t> MeshNodesAt(const TXYPt& P) const = 0;
  virtual std::int32_t MeshElementCount() const = 0;
  // The analysis settings of kind 0 or 1.
  virtual TBrenzoDataVypocet* GetDataVypocet(std::int32_t Kind) const = 0;
  // The first (Which 0) and second (Which 1) point-support lists.
  virtual TBrenzoPodepreniList* GetPodepreni(std::int32_t Which) const = 0;
  virtual TBrenzoPodepreniLinieList* GetPodepreniLinie() const = 0;
  virtual TBrenzoKotvaList* GetKotvy() const = 0;
  // The stage's analysis beam and contact lists.
  virtual TBrenzo_DediraPrvekList* GetVypocetniNosniky() const = 0;
  virtual TBrenzo_KontaktList* GetVypocetniKontakty() const = 0;
  // The result-node list the reader appends node indices to.
  virtual TLongintList* GetVysledkoveUzly() const = 0;
  // The index in the analysis beam list of the beam whose mesh elements include Element, -1 for
  // none; the contact whose mesh elements include it, else the contact attached to that beam,
  // else nullptr.
  virtual std::int32_t BeamOfElement(std::int32_t Element) const = 0;
  virtual TBrenzo_Kontakt* ContactOfElement(std::int32_t Element) const = 0;

 protected:
  ~IBrenzoAnalysisStage() = default;
};

// What the results ask of their document: the stage the reader fills. The finite-element
// document implements it.
class IBrenzoAnalysisDocument {
 public:
  virtual IBrenzoAnalysisStage* GetCurrentAnalysisStage() const = 0;

 protected:
  ~IBrenzoAnalysisDocument() = default;
};

// One result quantity: a value per mesh node (0-based node index) and its extremes.
struct TQMKVelicina {
  double Min = 0;
  double Max = 0;
  double AbsMax = 0;
  std::int32_t MinIndex = 0;
  std::int32_t MaxIndex = 0;
  std::vector<double> Values;
};

// The report section that lists one quantity at all nodes.
class TBrenzoVystupVysledky : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TBrenzoVystupVysledky)
  TBrenzoVystupVysledky() = default;
  TBrenzoVystupVysledky(TQMKVysledky* AVysledky, std::int32_t AVelicina)
      : Velicina(AVelicina), Vysledky(AVysledky) {}

  std::int32_t Velicina = 0;
  TQMKVysledky* Vysledky = nullptr;  // set by the owner; not owned

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// The layout of the node table of the report: Pairs columns of (node, value), Rows rows.
struct TQMKTableLayout {
  std::int32_t Pairs = 0;
  std::int32_t Rows = 0;
};
TQMKTableLayout NodeTableLayout(std::int32_t ValueCount);

class TQMKVysledky : public TVeltObject,
                     public TQLReportItem,
                     public velt::report::IReportChildren {
  VELT_CLASS(TQMKVysledky)
  // What reading builds: no document; the owner gives it with SetDocument.
  TQMKVysledky();
  explicit TQMKVysledky(IBrenzoAnalysisDocument* ADocument);
  ~TQMKVysledky() override;

  enum : std::int32_t { kEmpty = 0, kAllocated = 1, kComputed = 2 };

  std::array<TQMKVelicina, kQMKQuantityCount> Velicina;
  std::int32_t Stav = kEmpty;
  double StupenStability;  // the safety factor; the not-given double when none was read
  std::array<std::unique_ptr<TBrenzoVystupVysledky>, 3> Vystupy;  // quantities 0, 1 and 7

  IBrenzoAnalysisDocument* GetDocument() const { return Document; }
  void SetDocument(IBrenzoAnalysisDocument* ADocument) { Document = ADocument; }

  // Print flag on, every quantity emptied, state empty, no safety factor.
  void Clear();
  // Every value array sized to NodeCount (new values 0); state 1. Extremes stay as they are.
  void AllocateValues(std::int32_t NodeCount);
  // Quantity 0-46; another number is an internal error.
  TQMKVelicina& GetQuantity(std::int32_t Number);
  const TQMKVelicina& GetQuantity(std::int32_t Number) const;
  bool IsComputed() const { return Stav == kComputed; }

  // Value V at node I of quantity Q, updating Max and Min (not AbsMax). I must be in range.
  void StoreNodeValue(std::int32_t Q, std::int32_t I, double V);

  // Reads the solver's output file of analysis Kind (0 or 1) into this object and the document's
  // current stage. False only when the file does not exist (nothing is changed then). A file
  // that names a node or element outside the mesh, or a number that does not parse, where the
  // reading cannot go on, raises EVeltException.
  bool ReadOutputFile(std::int32_t Kind, const std::string& FileName,
                      velt::sorter2d::I2DSortProgress* Progress);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 private:
  IBrenzoAnalysisDocument* Document = nullptr;
  void CreateSections();
};

// While set, results are stored empty (state 0, empty quantities): the document is being saved
// as a topology file. The main form sets it around that save.
extern bool QMKTopologyExport;

// Names and formats of the quantities and of the result drawing options.
// Quantity 0-43; with Report the report text. Quantities without a name give "".
std::string QuantityName(std::int32_t Number, bool Report);
// 0 displacement, 1 strain, 2 stress: which shared number format shows quantity 0-43.
enum class TQMKFormat { Displacement, Strain, Stress };
TQMKFormat QuantityFormatKind(std::int32_t Number);
// V in the shared number format of its kind (two decimals, four for strains, without one).
std::string FormatValue(TQMKFormat F, double V);
// The unit name of that format ("mm", "%", "kPa" unless the program's units say otherwise).
std::string FormatUnit(TQMKFormat F);
std::string ResultReferenceName(std::int32_t Index);
std::string QuantitySetName(std::int32_t Index);
std::string AreaDrawModeName(std::int32_t Index);
std::string NodeDrawModeName(std::int32_t Index);
std::string DisplacementVectorModeName(std::int32_t Index);
std::string PrincipalStressModeName(std::int32_t Index);

