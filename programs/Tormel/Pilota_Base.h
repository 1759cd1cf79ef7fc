#pragma once
// The pile document and its construction stages. The document is a settlement document (a
// vertical profile whose stages own their foundation loads and water) holding the one pile's
// geometry; each stage adds three numbered lists of analysis records: vertical capacity,
// horizontal capacity and the finite-element load-settlement curve.
//
// Every change of soils, interfaces, soil assignment, loads or water clears the results-valid
// flag of the horizontal and finite-element records; vertical records are recomputed whenever
// they are shown. Before a text report every stage computes every vertical record into a memory
// output of the record's own, which the report document then reads. Main thread only.

#include "Pilota_Geometrie.h"
#include "Pilota_Texts.h"
#include "Pilota_Vypocty.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "sed_base.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kPilotaBaseTextUnit[] = "OBI_PILOTA_BASE_PAS";
inline constexpr char kPilotaVypoctySvIncTextUnit[] = "OBI_PILOTA_VYPOCTYSVINC_PAS";
inline constexpr char kPilotaVypoctyVdIncTextUnit[] = "OBI_PILOTA_VYPOCTYVDINC_PAS";
extern std::int32_t PilotaBaseTextBase, PilotaVypoctySvIncTextBase, PilotaVypoctyVdIncTextBase;

class TPilotaBase;

// What the finite-element analysis of the pile tells while it runs, and asks between its solves:
// the bar's range, the step's text and position, and whether the user stopped the analysis.
// Called on the thread that runs the analysis.
class TPilotaMKPProgress {
 public:
  virtual ~TPilotaMKPProgress() = default;
  virtual void Start(std::int32_t Maximum) = 0;
  virtual void Step(const std::string& Text, std::int32_t Position) = 0;
  virtual bool Stopped() = 0;
};

class TPilotaFaze : public TSedFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TPilotaFaze)
  explicit TPilotaFaze(TQLBase* ABase = nullptr);
  ~TPilotaFaze() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Loaded() override;
  void Clear() override;
  // The profile's check, then a stage without foundation loads.
  void CheckData(std::string& Text) override;
  void GetXLimits(double& Min, double& Max) override;
  double TerrainAt(double) override { return 0.0; }

  TPilotaBase* GetPilotaBase() const;
  TPilota_SvislaUnosList& GetSvislaUnos() const { return *SvislaUnos; }
  TPilota_VodorUnosList& GetVodorUnos() const { return *VodorUnos; }
  TQL_MKP_Pilota_SvislaUnosList& GetMKPSvislaUnos() const { return *MKPSvislaUnos; }

  // Each edit of the profile, the loads or the water invalidates the results.
  std::int32_t AddRozhrani(double Depth) override;
  void RozhraniChanged(std::int32_t Index) override;
  void DeleteRozhrani(std::int32_t Index) override;
  void PrirazeniChanged() override;
  void SetZatizeni(std::int32_t& Index, TSedZatizeni* Item) override;
  void ZatizeniChanged(std::int32_t Index) override;
  void VodaChanged() override;
  // The records' references to loads above the deleted one move down with them; a reference to
  // the deleted load becomes the automatic choice.
  void DeleteZatizeni(std::int32_t Index) override;

  // Computes every record into a new memory output of its own (nothing while the input check
  // fails), each on a stand-in copy, so that a report writes nothing into the job; the second step
  // hands them to the records' check marks, the last releases them.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  // One vertical record (Index from 1): selects the design load, runs the method, rates the
  // record and writes its results: the short form into Summary, the full one into Report (either
  // may be nil).
  void ComputeSvislaUnos(std::int32_t Index, velt::report::IVeltVystup* Summary, velt::report::IVeltVystup* Report);
  // The largest vertical force of the loads Reference names (0 all of them), never below 0.
  double DesignVerticalForce(std::int32_t Reference) const;

  // The horizontal record Index (from 1): unless its results are valid, the Kh diagram, one beam
  // run on the Kh subgrade per main load (envelopes over several), the section check when asked;
  // then the short report into Summary and the full one into Report (either may be nil).
  void ComputeVodorUnos(std::int32_t Index, velt::report::IVeltVystup* Summary, velt::report::IVeltVystup* Report);
  // The record's Kh diagram along the pile from its distribution.
  void ComputeKh(std::int32_t Index);
  // One beam run with the head force H [kN] and moment M [kNm] into the record's current set.
  void AnalyseBeam(std::int32_t Index, double H, double M);
  // Whether the record's results are envelopes.
  bool HasTwoResults(std::int32_t Index) const;
  // The check of the circular reinforced section under the loads' normal forces and Mmax [kNm].
  void CheckReinforcement(std::int32_t Index, double Mmax);

  // The finite-element record Index (from 1): its design load, then, unless its results are
  // valid, the load-settlement curve of the pile on elastoplastic shaft springs and a toe spring;
  // then its report into Summary (the table its display choice names) and Report (all of them).
  // Progress, when given, follows the analysis; once it answers Stopped the analysis ends with the
  // record's curves and tables as they were, not valid, its code kMKPPreruseno, and writes no
  // report.
  void ComputeSvislaUnosMKP(std::int32_t Index, velt::report::IVeltVystup* Summary, velt::report::IVeltVystup* Report,
                            TPilotaMKPProgress* Progress = nullptr);
  static constexpr std::int32_t kMKPPreruseno = -1;
  // The analysis alone, of a record with this stage's document, pile and soils: R need not be one
  // of the stage's records (a copy the analysis may fill on a calculation thread while the
  // document is only read). Its design load is the caller's.
  void AnalyseSvislaUnosMKP(TQL_MKP_Pilota_SvislaUnos& R, TPilotaMKPProgress* Progress = nullptr);
  // The record's report: all three tables (Full) or the one of its display choice; internal error
  // 11 of "Pilota_Base" for another choice. A record whose analysis failed or was stopped gets the
  // message of its result code instead.
  void WriteMKPResults(std::int32_t Index, velt::report::IVeltVystup* Output, bool Full);
  // What the result code of R says: that the analysis was stopped, or why it failed and what the
  // user can change for it to succeed, followed by the code; empty for a success.
  std::string MKPResultMessage(const TQL_MKP_Pilota_SvislaUnos& R) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TSedFaze::AddRef(); }
  velt::com::ULONG Release() override { return TSedFaze::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

 private:
  void Invalidate();
  void FloatingPile(TPilota_SvislaUnos& Record, velt::report::IVeltVystup* Report);
  void LoadSettlementCurve(TPilota_SvislaUnos& Record, velt::report::IVeltVystup* Report);
  void EndBearingPile(TPilota_SvislaUnos& Record);
  void WriteSvislaUnos(const TPilota_SvislaUnos& Record, velt::report::IVeltVystup* Output, bool Full);
  void WriteLoadLine(const TPilota_SvislaUnos& Record, velt::report::IVeltVystup* Output);
  TPilota_VodorUnos& VodorRecord(std::int32_t Index) const;
  void WriteVodorUnos(const TPilota_VodorUnos& Record, velt::report::IVeltVystup* Output, bool Full);
  void WriteReinforcement(const TPilota_VodorUnos& Record, velt::report::IVeltVystup* Output);

  std::unique_ptr<TPilota_SvislaUnosList> SvislaUnos;
  std::unique_ptr<TPilota_VodorUnosList> VodorUnos;
  std::unique_ptr<TQL_MKP_Pilota_SvislaUnosList> MKPSvislaUnos;
};

class TPilotaFazeList : public TSedFazeList {
  VELT_CLASS(TPilotaFazeList)
  TPilotaFazeList() = default;
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TPilotaFaze* GetPilotaFaze(std::int32_t Index) const { return static_cast<TPilotaFaze*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TPilotaBase : public TSedBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TPilotaBase)
  // A new document: one stage without records, the default pile, not modified.
  TPilotaBase();
  ~TPilotaBase() override;

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int32_t kCeskaZeme = 2852;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 5; }

  TPilotaFazeList& GetPilotaFazeList() const { return static_cast<TPilotaFazeList&>(GetFazeList()); }
  TPilotaFaze* GetAktPilotaFaze() const { return static_cast<TPilotaFaze*>(AktFaze); }
  TPilotaGeometrie& GetGeometrie() const { return *Geometrie; }

  // A finite-element record's diagram depth below the pile's length becomes half the length.
  void Loaded() override;
  void Clear() override;
  void SetZemina(std::int32_t& Index, TQLZemina* Soil) override;
  void ZeminaChanged(std::int32_t Index) override;
  void DeleteZemina(std::int32_t Index) override;
  void DataChanged() override;
  // The inherited transfer; with both elevations given their difference becomes the finished
  // ground's depth, or a negative one raises the terrain by its size and the depth becomes 0.
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;
  void TakeOverProfile(const TQLBase& Task, bool Rozhrani, bool Prirazeni, bool Zeminy) override;

  // Clears the results-valid flag of the active stage's horizontal and finite-element records.
  virtual void InvalidateResults();
  // After any change of the geometry: the outline, the incompressible subsoil no higher than the
  // finished ground, the given Kh rows clipped to the embedded pile, the results invalid.
  void UpdateGeometry();
  // A horizontal record's cover of the bars held within a quarter of the pile's diameter, as its
  // entry and the reader take it: a narrower pile, or a new record on a narrow one, takes it down.
  void FitCover(TPilota_VodorUnos& Record) const;
  void SvislaUnosChanged() { SetModified(true); }
  void VodorUnosChanged() { SetModified(true); }

  // The layers along the pile: the count for the active stage's profile, and the list refitted
  // to it (items appended with defaults or dropped from the end; the user's values stay).
  // First, when given, gets the number (from 1) of the first profile interface that reaches the
  // pile (0 without a stage).
  std::int32_t CountLayersAlongPile(std::int32_t* First = nullptr) const;
  void SyncPileLayers(TVrstvyPilotList& Layers) const;

  // The guidance lines shown beside the layer parameters of one kind (the layer-dialog modes 0
  // to 7) for the layer at position Row (from 0) along the pile of the active stage; the list is
  // cleared first and stays empty for another kind. A text that is not written adds no line, and
  // no empty line follows another.
  void FillHelp(std::int32_t Kind, std::int32_t Row, std::vector<std::string>& Lines) const;

  // Drawing geometry (u = max(1.5 d, 0.35 L) * VelikostKresby / 10).
  double GetDrawingUnit() override;
  void GetProfileRect(TXYRect& Rect) override;
  void GetElevationMarkPoint(TXYPt& Point) override;
  void GetWaterExtent(double& Left, double& Right) override;
  double GetWaterDimensionX() override;
  double GetFinishedGroundDepth() const override { return Geometrie->hz; }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TSedBase::AddRef(); }
  velt::com::ULONG Release() override { return TSedBase::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  double VelikostKresby = 10.0;  // the drawing-size setting

 private:
  void SetSoilReportColumns();
  std::unique_ptr<TPilotaGeometrie> Geometrie;
};

namespace velt::pilota {

// Bearing-capacity factors at the toe for the design friction angle PhiD [rad]: N_d (N_q), N_c
// (pi + 2 at 0) and N_b (N_gamma).
struct TFaktoryUnosnosti {
  double Nd = 1, Nc = 0, Nb = 0;
};
TFaktoryUnosnosti FaktoryUnosnosti(double PhiD);
// The partial factor of the friction angle Phi [deg]: 1.4 above 12 degrees, else 1.5.
double GamaFi(double Phi);
// The base factor K1 by the embedded length D [m].
double K1(double D);
// The shaft factor gamma_R2 by the depth of a layer's bottom below the finished ground [m].
double GamaR2(double Depth);
// The influence factors of the limit curve: I1 by slenderness, Rh of class Class (1, 2, 5, 10,
// 25) for the relative depth Hr of the incompressible subsoil, Rk of a class for E/Es.
double CurveI1(double Lambda);
double CurveRh(std::int32_t Class, double Hr);
double CurveRk(std::int32_t Class, double K);
// Rh or Rk interpolated in slenderness between the two classes around Lambda.
double CurveBetweenClasses(double Lambda, double (*Factor)(std::int32_t, double), double Value);
// The settlement influence factor of an end-bearing pile; Code gets 2 when K lies below 100
// (computed with 100), 1 when Lambda exceeds 25, else 4.
double EndBearingIwp(double Lambda, double K, std::int32_t& Code);
// The guide value of the secant modulus Es [MPa] of class Class (0..3 rock R3 to R6, 4..6
// cohesionless Id 0.5, 0.7, 1.0, 7 and 8 cohesive Ic 0.5 and above 1) for the pile width D and
// the layer thickness T [m], interpolated between the tabulated widths and thicknesses and held
// at the ends of the tables.
double GuidanceEs(std::int32_t Class, double D, double T);
// True when the design load of a computed limit curve exceeds the total capacity Qpu at its end
// (25 mm): such a load has no settlement on the curve.
bool LoadBeyondCurve(const TPilota_SvislaUnos& R);
// The axis maximum of a drawing of values up to V: V rounded up to two significant figures (at
// least to tens), 1.0 for V of at most 1.
double AxisMaximum(double V);

}  // namespace velt::pilota
