#pragma once
// The base of every line object of the finite-element model (free lines, densification lines,
// line supports, beams and contacts): where the line lies (on two interface points, on two free
// points, on a free line, or on mesh nodes after the topology correction), its shape (segment,
// arc or full circle), its role, its activity in the stage and the element results an analysis
// wrote for it. The list `TBrenzo_LinieBaseList` is the base of every line list and writes the
// shared line table of the report.
//
// A line is created by the owner of its list (a stage or the document) and freed by its list;
// `Owner` is the document its references point into and is never owned. Main thread only.

#include "Brenzo_Document.h"
#include "FClasses.h"
#include "HXOblouk.h"
#include "KVTypes.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kLinieBaseUnit[] = "Brenzo_LinieBase";
inline constexpr char kLinieBaseTextUnit[] = "OBI_BRENZO_LINIEBASE_PAS";
extern std::int32_t LinieBaseTextBase;

// One element result record of a beam or contact (224 bytes), per mesh element in element order.
// Each block holds M, N, Q, tau and sigma_n of the stress analysis, then of the stability analysis.
struct TBrenzoVysledekPrvku {
  std::int32_t UzelZac = 0;  // start node index (node number minus 1)
  std::int32_t UzelKon = 0;
  double Zacatek[10] = {};
  double Konec[10] = {};
  double Rezerva[7] = {};
};
static_assert(sizeof(TBrenzoVysledekPrvku) == 224);

// What the arc dialog edits of a line.
struct TBrenzoArcDefinition {
  std::int32_t ZpusobOblouku = 2;
  TXYPt Zacatek{0, 0};
  TXYPt Konec{0, 0};
  TXYPt Stred{0, 0};
  double Polomer = 0;
  bool KladnySmysl = true;
  TXYPt TretiBod{0, 0};
  double VyskaOblouku = 0;
  double SevrenyUhel = 0;
  std::int32_t StranaOblouku = 0;
};

class TBrenzo_LinieBase : public TVeltObject {
  VELT_CLASS(TBrenzo_LinieBase)
  // What reading builds: no owner and no corrected-segment collection.
  TBrenzo_LinieBase();
  explicit TBrenzo_LinieBase(IBrenzoDocument* AOwner);
  ~TBrenzo_LinieBase() override;

  enum : std::int32_t { kUsecka = 0, kOblouk = 1, kKruznice = 2 };

  IBrenzoDocument* Owner = nullptr;
  TXYPt UlozenyBod1{0, 0}, UlozenyBod2{0, 0};  // kept, streamed, cleared and copied only
  std::uint8_t Priznaky = 0;
  std::int32_t GeometrickyTyp = kUsecka;
  std::int32_t TopologickyTyp = 0;  // set by whoever adds the line; not stored
  std::int32_t Cislo = -1;
  std::int32_t IndLinie = -1;
  std::unique_ptr<TLongintList> Seznamy[3];  // kept, streamed, cleared and copied only
  bool Aktivni = false;
  bool Volna = false;
  bool Bod1Volny = false, Bod2Volny = false;
  std::int32_t IndexRozhr1 = 0, IndexRozhr2 = 0;
  std::int32_t Index1 = 1, Index2 = 2;
  std::int32_t IndexLinie = 0;
  TXYPt Stred{0, 0};
  double Polomer = velt::fem::UndefinedFloat();
  bool KladnySmysl = true;
  bool KorigTopo = false;
  std::int32_t IndexParent = -1;
  // The mesh lines the line was corrected into; not owned, not stored, absent after reading.
  std::unique_ptr<TWRCollection> KorigUseky;
  std::unique_ptr<TDataVector> Vysledky[2];  // records of the stress (0) and stability (1) analysis
  std::int32_t ZpusobOblouku = 2;
  TXYPt TretiBod{0, 0};
  double VyskaOblouku = 0;
  double SevrenyUhel = 0;
  std::int32_t StranaOblouku = 0;

  // Every field to its default; the lists, the segment collection and the results emptied.
  virtual void SetDefaults();
  virtual bool HitTest(const TXYPt& P, double Tolerance) const;
  // Called after a renumbering changed the line's references: a line that repeats them in
  // records of its own (a beam's end records) brings those up to date.
  virtual void RefreshEndRecords() {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy with the same owner and a referring copy of the corrected segments.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TXYPt GetStartPoint() const;
  TXYPt GetEndPoint() const;
  velt::TOblouk GetArc() const;
  double GetLength() const;
  TXYPt GetMidPoint() const;
  double GetLengthTo(const TXYPt& P) const;
  bool SameGeometry(const TBrenzo_LinieBase& Other) const;
  TBrenzoArcDefinition GetArcDefinition() const;
  void SetArcDefinition(const TBrenzoArcDefinition& Def);
  std::string DescribeLocation(bool ForReport) const;
  void DescribeEnds(std::string& Start, std::string& End, std::string& Radius) const;
  std::string DebugText() const;
  // Clears the element results of analysis kind 0 or 1.
  void ClearResults(std::int32_t Kind);

  // Kind names of tables and dialogs.
  static std::string GeometricKindName(std::int32_t Kind);
  static std::string TopologicalKindName(std::int32_t Kind);
  static std::string DirectionName(std::int32_t Direction);
  static std::string ArcModeName(std::int32_t Mode);
  // What a failed arc computation (ComputeArcDef's answers 1 to 8) tells the user.
  static std::string ArcErrorText(std::int32_t Code);

 private:
  TXYPt EndPoint(bool Start) const;
  TXYPt FreePoint(std::int32_t Index) const;
  TXYPt InterfacePoint(std::int32_t Interface, std::int32_t Index) const;
  TXYPt MeshNode(std::int32_t Index) const;
};

// The owning list of line objects, base index 0 (the user sees index + 1). Streamed after the
// collection: int32 version 0, the int32 `Rezerva0` and `Tisknout` as one byte.
class TBrenzo_LinieBaseList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TBrenzo_LinieBaseList)
  TBrenzo_LinieBaseList();

  std::int32_t Rezerva0 = 0;  // kept and streamed only

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzo_LinieBase* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_LinieBase*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  // An item of another class than a line refuses the file.
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
  // Points every line at the document (after reading, lines have none).
  void SetOwner(IBrenzoDocument* Owner);

  virtual std::int32_t CountActive() const;
  virtual void ClearResults(std::int32_t Kind);
  // The line table: kind 0 beams, 1 contacts, 2 free lines, 3 supports.
  void WriteTable(velt::report::IVeltVystup* Doc, std::int32_t Kind) const;
  virtual std::string GetTitleText() const;

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

