#pragma once
// The spread-footing program's document and its single stage. The document adds to the settlement
// document base the footing geometry, the gravel-sand cushion and a print flag; the stage adds the
// lists of analysis records (bearing capacity, settlement and rotation, design), the input check,
// the analysis driver that computes every record into its own memory report before a text output,
// the upkeep of the records' load references and the bearing-capacity analysis itself.
//
// The analyses never change the document: they work on a copy of the footing's dimensions and of
// the cushion (velt::footing::TFootingState), which they grow by the cushion or move to the
// cushion's base as the method asks. Created, used and destroyed on the main thread.

#include "Vudid_1MS.h"
#include "Vudid_2MS.h"
#include "Vudid_Dimenzace.h"
#include "Vudid_Geometrie.h"
#include "Vudid_SterkPolstar.h"
#include "sed_base.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVudidBaseTextUnit[] = "OBI_VUDID_BASE_PAS";
extern std::int32_t VudidBaseTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VudidBaseCzechTexts();

// The data file of the program.
inline constexpr std::int32_t kVudidFileKind = 0x10000008;
inline constexpr std::int32_t kVudidFileVersion = 1;

class TVudidBase;

namespace velt::footing {

// The layer values the footing's analyses add to the settlement base's.
inline constexpr int kValueM = 13;       // structural-strength coefficient m
inline constexpr int kValueSigmaC = 14;  // uniaxial compressive strength of a rock [MPa]

// What an analysis reads of the footing and the cushion: a copy it may grow or move without
// touching the document.
struct TFootingState {
  std::int32_t Typ = 0;
  bool Pas = false, Excentricka = false;
  double B = 0, L = 0;  // overall dimensions in x and y
  double ax = 0, bx = 0, cx = 0, ay = 0, by = 0, cy = 0;
  double t = 0, tv = 0, avx = 0, bvx = 0, avy = 0, bvy = 0;
  double D = 0, dv = 0, c = 0;  // diameters of the circular slab, step and column
  double hz = 0, d = 0;
  double DelkaPasu = 0, Alfa = 0;
  double gama_o = 0, gama_mp = 1, gama_mn = 1;
  // The cushion
  bool Polstar = false;
  double d_sp = 0, h_sp = 0;
  const TQLZemina* PolstarZemina = nullptr;

  bool IsCircular() const { return Typ == TVudidGeometrie::kKruhova || Typ == TVudidGeometrie::kStupnovitaKruhova; }
  // The computation moved to the cushion's base: deeper by its thickness, wider by its overhang
  // (a strip only in x, since it is computed per metre), and no cushion below any more.
  void MoveToCushionBase();
};

// The resultant of one load on the footing base.
struct TResultant {
  double G = 0, Gs = 0, Ntot = 0, H = 0, delta = 0;
  double e_x = 0, e_y = 0, B_ef = 0, L_ef = 0, Smer = 0;
};

// The five points of a shear surface in its vertical plane (origin at the near footing edge at
// base level, x towards the footing, y downwards; point 6 is always the origin), its depth below
// the base and its reach.
struct TShearSurface {
  std::array<TXYPt, 6> P{};
  double yMax = 0, xEnd = 0;
};
// Mechanism 0 Prandtl, 1 Terzaghi; b the half-width of the footing, phi the trial angle [rad].
TShearSurface ShearSurface(std::int32_t Mechanism, double b, double Phi);
// The half-width the mechanism uses.
double ShearHalfWidth(const TFootingState& S);

struct TShearAverages {
  double fi = 0.01, c = 0, gama2 = 1.0;
  bool Rock = false;  // a rock layer lies within the surface: the averages are void
};

// What Vypocet1MS found over its loads, for the report.
struct TGoverning1MS {
  double VyuzitiV = -1, VyuzitiH = -1;
  double Rd = 0, sigma = 0, Rh = 0, H = 0;
  bool VyhovujeV = false, VyhovujeH = false;
  std::int32_t Zatizeni = 1;
  bool Sklon = false;  // a load inclined more than 30 deg
  TResultant Last;     // of the governing vertical load
};

// The four free distances of the footing beyond the column faces (x before, x after, y before,
// y after) less an offset, each not below 0.
struct TOverhangs {
  double o[4] = {0, 0, 0, 0};
};

// What Vypocet2MS hands its report of the last load computed.
struct TLast2MS {
  double N = 0, G = 0, Gs = 0;
  std::int32_t Vysledek = 0;
};

}  // namespace velt::footing

class TVudidFaze : public TSedFaze, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TVudidFaze)
  explicit TVudidFaze(TQLBase* ABase = nullptr);
  ~TVudidFaze() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TVudidBase* GetVudidBase() const;
  TVudid_1MSList& Get1MS() const { return *Vypocet1MSList; }
  TVudid_2MSList& Get2MS() const { return *Vypocet2MSList; }
  TVudid_DimenzaceList& GetDimenzace() const { return *DimenzaceList; }

  // The inherited binding, then the bearing-capacity records' owners and soils.
  void Loaded() override;
  // The inherited clearing (loads, surcharges, water), printed; the records stay.
  void Clear() override;
  // The profile's check, then "no load".
  void CheckData(std::string& Text) override;
  // The inherited filling, then m, and for a rock sigma_c and the rock flag.
  void FillVrstva(TQLVrstva1DList& Layers, std::int32_t Index, TQLZemina* Soil) override;
  void GetXLimits(double& Min, double& Max) override { Min = Max = 0; }
  double TerrainAt(double) override { return 0; }

  // The analysis driver before a text output, and the report selections applied and taken back.
  void PrepareOutput() override;
  void PrepareOutput2() override;
  void FinishOutput() override;

  // After load Index was edited: a record of the other kind that named it takes every load.
  void ZatizeniChanged(std::int32_t Index) override;
  // Before load Index goes: records naming it take every load, records naming a later load
  // follow it down by one.
  void DeleteZatizeni(std::int32_t Index) override;
  bool HasVypoctoveZatizeni() const;
  bool HasProvozniZatizeni() const;

  // The footing's dimensions and cushion as the document holds them now.
  velt::footing::TFootingState FootingState() const;

  // One load (N, the stored moments M1 = -My and M2 = Mx, Hx, Hy) on the base: weights,
  // eccentricities and effective dimensions; Design applies the weights' design factors,
  // UnderCushion adds the cushion to the plan and the weight.
  velt::footing::TResultant ResultantOnBase(bool Design, bool UnderCushion, double N, double M1, double M2,
                                            double Hx, double Hy) const;
  velt::footing::TResultant ResultantOnBase(const velt::footing::TFootingState& S, bool Design, bool UnderCushion,
                                            double N, double M1, double M2, double Hx, double Hy) const;
  // True while no interface, no water table and no cushion lies within 2.5 min(B, L) below the
  // base.
  bool UniformSubsoil() const { return UniformSubsoil(FootingState()); }
  bool UniformSubsoil(const velt::footing::TFootingState& S) const;
  // One record for one load prepared by ResultantOnBase (already in the record); the result code.
  std::int32_t Unosnost1MS(TVudid_1MS& R, double Ntot, const velt::footing::TFootingState& S);
  // The averages of the soil along the shear surface of one trial (layers down to its depth).
  velt::footing::TShearAverages ShearSurfaceAverages(const velt::footing::TFootingState& S,
                                                     const velt::footing::TShearSurface& Surface);
  // The record's averaged parameters by its shear-surface choice; false when rock lies within
  // the surface. Trials, when given, receives every trial angle of the search [rad].
  bool AverageAlongShearSurface(TVudid_1MS& R, const velt::footing::TFootingState& S,
                                std::vector<double>* Trials = nullptr);
  // The earth force at rest (Passive false) or passive on the side of the footing [kN].
  double EarthForce(const velt::footing::TFootingState& S, bool Passive);
  // Record Index (from 1) over its design loads; the reports go into Brief and Full (either may
  // be nil).
  void Vypocet1MS(std::int32_t Index, velt::report::IVeltVystup* Brief, velt::report::IVeltVystup* Full);
  void Vystup1MS(const TVudid_1MS& R, bool Full, velt::report::IVeltVystup* Doc,
                 const velt::footing::TGoverning1MS& Gov) const;
  // Settlement record Index (from 1) over its service loads; the reports go into Brief and Full
  // (either may be nil).
  void Vypocet2MS(std::int32_t Index, velt::report::IVeltVystup* Brief, velt::report::IVeltVystup* Full);
  // One record for one load: N the total vertical force on the base, e_x and e_y the
  // eccentricities (a circle: its resultant eccentricity in both); the result code.
  std::int32_t Sedani2MS(TVudid_2MS& R, double N, double e_x, double e_y);
  void Vystup2MS(const TVudid_2MS& R, bool Full, velt::report::IVeltVystup* Doc,
                 const velt::footing::TLast2MS& Last) const;
  // Design record Index (from 1) over its loads; the short report into Summary, the full one
  // into Full (either may be nil).
  void VypocetDimenzace(std::int32_t Index, velt::report::IVeltVystup* Summary, velt::report::IVeltVystup* Full);
  // The punching check of one load for the record: its punching results set, the shear per
  // unit length of the critical perimeter into vEd (0 when the check ends early); the code.
  std::int32_t CheckProtlaceni(TVudid_Dimenzace& R, const TSedZatizeni& Load, double& vEd);
  // Step: within the step of a stepped footing instead of the slab.
  velt::footing::TOverhangs ProtlaceniOverhangs(bool Step, double Offset) const;
  void WriteDimenzaceReport(const TVudid_Dimenzace& R, velt::report::IVeltVystup* Doc, bool Full) const;
  // The report line naming the record's load (its number and name), or every load.
  void WriteZatizeniLine(velt::report::IVeltVystup* Doc, std::int32_t Zatizeni) const;

  // The report face: the stage's heading; nine children.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TSedFaze::AddRef(); }
  velt::com::ULONG Release() override { return TSedFaze::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 private:
  // Every record list of the stage in the driver's order.
  std::array<TVudidZaznamList*, 3> Lists() const;

  std::unique_ptr<TVudid_1MSList> Vypocet1MSList;
  std::unique_ptr<TVudid_2MSList> Vypocet2MSList;
  std::unique_ptr<TVudid_DimenzaceList> DimenzaceList;
};

class TVudidFazeList : public TSedFazeList {
  VELT_CLASS(TVudidFazeList)
  TVudidFazeList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TVudidBase : public TSedBase, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TVudidBase)
  // A new document: one stage, the default geometry (a centric footing), no cushion, unmodified.
  TVudidBase();
  ~TVudidBase() override;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::int32_t GetProgramKind() const override { return 4; }

  TVudidFaze* GetAktVudidFaze() const { return static_cast<TVudidFaze*>(AktFaze); }
  TVudidGeometrie& GetGeometrie() const { return *Geometrie; }
  // Puts a geometry record (a copy taken earlier) in place of the current one.
  void SetGeometrie(std::unique_ptr<TVudidGeometrie> Value) { Geometrie = std::move(Value); }
  TVudidSterkPolstar& GetSterkPolstar() const { return *SterkPolstar; }
  // Depth of the footing base below the existing terrain.
  double GetHloubkaZalozeni() const { return Geometrie->hz; }

  // The inherited binding, the cushion's soil, the report columns, the type of older data, and
  // the overall dimensions from their parts.
  void Loaded() override;
  // The inherited clearing, printed, the geometry's derived values; unmodified. The geometry and
  // the cushion keep their values.
  void Clear() override;
  // The stage's check, then a cushion without soil.
  void CheckData(std::string& Text) override;
  // A cushion of the deleted soil keeps no soil.
  void DeleteZemina(std::int32_t Index) override;
  // The inherited transfer; with Geometry a foundation-base elevation in the transfer sets the
  // foundation depth, or raises the terrain when the base lies above it.
  void ApplyProfilConnect(const TQLProfilConnect& Connect, bool Geometry, bool Assignment, bool Soils) override;

  // The plan points, the incompressible subsoil not above the base, modified.
  void GeometryChanged();
  // The slab, column and step corners and the dimension anchors, turned by Alfa; then the
  // cushion's.
  void UpdatePlanPoints();
  // The cushion's outline: the slab widened by its overhang, turned by Alfa.
  void UpdateCushionPoints();
  void CushionChanged();
  void Vypocet1MSChanged() { SetModified(true); }
  void Vypocet2MSChanged() { SetModified(true); }
  void DimenzaceChanged() { SetModified(true); }
  // When the type is 0 (older data) it follows the strip and eccentric-column flags.
  void SetDefaultTyp();
  void SetSoilReportKinds();

  // Drawing extents of the section: s = max(x, y) 1.3 k / 10 with k the drawing stretch.
  double GetDrawSize() const;
  void GetRezXRange(double& Left, double& Right) const;
  TXYRect GetProfilRect() const;
  TXYPt GetProfilOrigin() const;
  double GetProfilX() const;
  // The profile layers' questions: the profile column and the terrain-elevation mark.
  void GetProfileRect(TXYRect& Rect) override { Rect = GetProfilRect(); }
  void GetElevationMarkPoint(TXYPt& Point) override { Point = GetProfilOrigin(); }

  // The report face: four children (the stage and its three record lists).
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TSedBase::AddRef(); }
  velt::com::ULONG Release() override { return TSedBase::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 private:
  std::unique_ptr<TVudidGeometrie> Geometrie;
  std::unique_ptr<TVudidSterkPolstar> SterkPolstar;
};
