#pragma once
// The result store of one frame analysis: settings, topology (nodes, members, coordinate systems),
// load cases with their loads and results, combinations with their results, and the error state of
// the last run. The beam wrapper fills it, the solver reads the input and writes the node
// deformations, and the post-processing derives end forces and reactions from them.
//
// Created, filled, computed and freed on the caller's thread. Nodes, members and systems are flat
// arrays of packed records that are also their stream form. Every count and index is 1-based;
// an index outside 1..count is refused with an exception, never read or written.

#include "FClasses.h"
#include "WRSystem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velt::com {
struct IUnknown;
}

// ---- records (stream form = memory form) ----------------------------------------------------

#pragma pack(push, 1)
struct TVypUzel {
  double X, Y, Z;              // m
  std::uint8_t Podpora[6];     // FX, FY, FZ, MX, MY, MZ: 0 free, 1 fixed, 2 spring
  double Pero[6];              // spring constants (kN/mm, kNm/mrad)
  std::int32_t Soustava;       // coordinate system of the support, 0 = global
  std::int32_t CisloPodpory;   // 1..number of supports, 0 = no support
  std::int32_t PomocnyUzel;    // auxiliary node number, -1 when absent
};

struct TVypPrut {
  std::int32_t Zac, Kon;       // start and end node
  std::uint8_t Typ;            // 0 beam, 1 member on subsoil
  double Natoceni;             // rotation of the cross-section about the member axis (degrees)
  std::uint32_t Prurez;        // interface slots: always 0 in memory and files; the objects
  std::uint32_t Material;      // themselves live beside the array
  double A, Ay, Az, IIyh, IIzh, Fi, IIk, IIomega, yAh, zAh, E, G, alfa, gama;
  std::uint8_t ZacPodm[6];     // N, Q2, Q3, M1, M2, M3: 0 free, 1 fixed, 2 spring, 3 semi-rigid
  std::uint8_t KonPodm[6];
  double ZacPero[6];
  double KonPero[6];
  double ZacPolotuhy[6];       // K1, K2, TH for M2, then for M3
  double KonPolotuhy[6];
  std::int32_t zacduz, konduz; // warping zone from node zacduz to node konduz
  double zacMZDepl, konMZDepl; // degree of warping restraint at the zone's ends
  double Podlozi2[3];          // subsoil in local direction 2: C1, C2, B
  double Podlozi3[3];          // subsoil in local direction 3: C1, C2, B
  std::int32_t Priznaky;       // 1 shear; 2, 4, 32 direction-2 subsoil marks; 8, 16, 64 direction 3
  double Delka;
};

struct TVypSoustava {
  double P[3], F1[3], F2[3], F3[3];
};
#pragma pack(pop)

static_assert(sizeof(TVypUzel) == 90);
static_assert(offsetof(TVypUzel, Podpora) == 24 && offsetof(TVypUzel, Pero) == 30);
static_assert(offsetof(TVypUzel, Soustava) == 78 && offsetof(TVypUzel, CisloPodpory) == 82);
static_assert(offsetof(TVypUzel, PomocnyUzel) == 86);
static_assert(sizeof(TVypPrut) == 425);
static_assert(offsetof(TVypPrut, Typ) == 8 && offsetof(TVypPrut, Natoceni) == 9);
static_assert(offsetof(TVypPrut, Prurez) == 17 && offsetof(TVypPrut, Material) == 21);
static_assert(offsetof(TVypPrut, A) == 25 && offsetof(TVypPrut, ZacPodm) == 137);
static_assert(offsetof(TVypPrut, KonPodm) == 143 && offsetof(TVypPrut, ZacPero) == 149);
static_assert(offsetof(TVypPrut, KonPero) == 197 && offsetof(TVypPrut, ZacPolotuhy) == 245);
static_assert(offsetof(TVypPrut, KonPolotuhy) == 293 && offsetof(TVypPrut, zacduz) == 341);
static_assert(offsetof(TVypPrut, konduz) == 345 && offsetof(TVypPrut, zacMZDepl) == 349);
static_assert(offsetof(TVypPrut, konMZDepl) == 357 && offsetof(TVypPrut, Podlozi2) == 365);
static_assert(offsetof(TVypPrut, Podlozi3) == 389 && offsetof(TVypPrut, Priznaky) == 413);
static_assert(offsetof(TVypPrut, Delka) == 417);
static_assert(sizeof(TVypSoustava) == 96);

// Bits of TVysledky::Modus.
inline constexpr std::uint16_t kModusBezSoucinitelu = 1;
inline constexpr std::uint16_t kModusOptimalizace = 4;
inline constexpr std::uint16_t kModusJenUzly = 8;
inline constexpr std::uint16_t kModusIterace = 16;
inline constexpr std::uint16_t kModusPodprostor = 32;

// The load-vector table of one member has rows for load cases 1..1000 only.
inline constexpr int kMaxZatStavu = 1000;

using TSix = std::array<double, 6>;
using TOsm = std::array<double, 8>;
using TDvanact = std::array<double, 12>;
using TSestnact = std::array<double, 16>;
using TMatice12 = std::array<double, 144>;  // row-major, (r, c) at (r - 1) * 12 + (c - 1)

// One member load of a load case.
struct TZatizeniPrutu {
  std::int32_t Prut;
  std::uint16_t Druh;   // 0 point force, 1 point moment, 2 uniform whole, 3 uniform part, 4 trapezoid, 100 temperature
  std::uint16_t Smer;   // 0..2 local 1..3; 3..5 global X, Y, Z along the length; 6..8 projected
  double P1, P2, P3, D1, D2, D3, D4;
};

// One entry of a member's local load table.
struct TLokZatizeni {
  std::int32_t Typ;     // 0 point force, 1 point moment, 3 uniform, 4 linear
  double X1, X2;
  double P[6];          // at X1 in local directions 1..3, then at X2
};

// ---- division-point list (a growable block of positions and kind sets) ----------------------

#pragma pack(push, 1)
struct TDelBod {
  double X;
  std::int32_t Druh;
};
#pragma pack(pop)
static_assert(sizeof(TDelBod) == 12);

struct TDelBodyBlok {
  std::int32_t Count = 0;
  std::int32_t Capacity = 0;
  std::vector<TDelBod> Items;  // Capacity entries; 0..Count-1 in use
};
using PDelBody = std::unique_ptr<TDelBodyBlok>;

class TVysledky;
class TVypZatStav;
struct TTextWriter;
class TVypKombinace;

class EVypZatStavList : public Exception {
 public:
  using Exception::Exception;
};
class EVypKombinaceList : public Exception {
 public:
  using Exception::Exception;
};

// Owning vectors of object references, index base 1.
class TVypZatStavList : public TCustomDataVector {
  VELT_CLASS(TVypZatStavList)
  TVypZatStavList();
  ~TVypZatStavList() override;
  TVypZatStav* Get(std::int32_t I) const;
  std::int32_t AddCase(std::unique_ptr<TVypZatStav> Case);
  void FreeItem(std::int32_t Index) override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

class TVypKombinaceList : public TCustomDataVector {
  VELT_CLASS(TVypKombinaceList)
  TVypKombinaceList();
  ~TVypKombinaceList() override;
  TVypKombinace* Get(std::int32_t I) const;
  std::int32_t AddCombination(std::unique_ptr<TVypKombinace> Combination);
  void FreeItem(std::int32_t Index) override;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

// ---- load case ---------------------------------------------------------------------------------

class TVypZatStav : public TVeltObject {
  VELT_CLASS(TVypZatStav)
  TVypZatStav() = default;
  // Sized by the owner's node and member counts; the owner is not owned.
  TVypZatStav(TVysledky* AOwner, std::int32_t ADruh, double ASoucinitel, std::int32_t APriznaky);
  ~TVypZatStav() override;

  bool CreateResults();
  void FreeResults();

  // Node loads in global axes (ZSX, ZSY, ZSZ, ZOX, ZOY, ZOZ) or, for kind 1, prescribed values.
  void SetNodeLoad(std::int32_t Node, const TSix& Values);
  const TSix* NodeLoad(std::int32_t Node) const;
  void AddMemberLoad(const TZatizeniPrutu& Load);
  const std::vector<TZatizeniPrutu>& MemberLoads(std::int32_t Member) const;
  void SetLocalLoads(std::int32_t Member, std::vector<TLokZatizeni> Table);
  const std::vector<TLokZatizeni>* LocalLoads(std::int32_t Member) const;
  std::int32_t LocalLoadCount(std::int32_t Member) const;

  TSix& Deformace(std::int32_t Node);
  TOsm& Polotuhe(std::int32_t Member);
  TDvanact& KoncoveSily(std::int32_t Member);
  TDvanact& UzloveAkce(std::int32_t Member);
  TSix& Reakce(std::int32_t Support);
  TSestnact& Extremy(std::int32_t Member);
  PDelBody& Body(std::int32_t Member);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Druh = 0;       // 0 force, 1 deformation, 2 self weight, 3 temperature
  std::int32_t Priznaky = 0;   // 2 zero load case (left out of combinations)
  std::int32_t Stav = 0;       // 0 data, 1 result arrays made, 2 computed
  double Soucinitel = 1.0;
  TVysledky* Owner = nullptr;

  // Inputs, sized by the owner's counts.
  std::vector<std::unique_ptr<TSix>> UzlZat;
  std::vector<std::vector<TZatizeniPrutu>> PrutZat;
  std::vector<std::unique_ptr<std::vector<TLokZatizeni>>> LokZat;
  // Results; an empty vector is an array that was not made.
  std::vector<TSix> FDeformace;
  std::vector<TOsm> FPolotuhe;
  std::vector<PDelBody> FBody;
  std::vector<TSestnact> FExtremy;
  std::vector<TDvanact> FKoncoveSily;
  std::vector<TDvanact> FUzloveAkce;
  std::vector<TSix> FReakce;
  bool FBodyMade = false;
};

// ---- combination -------------------------------------------------------------------------------

struct TPolozkaKombinace {
  std::int32_t CisloZS = 0;
  TVypZatStav* ZS = nullptr;   // looked up by number; not owned
  double Soucinitel = 0.0;
};

class TVypKombinace : public TVeltObject {
  VELT_CLASS(TVypKombinace)
  TVypKombinace() = default;
  TVypKombinace(TVysledky* AOwner, std::int32_t ADruh, std::int32_t APriznaky);
  ~TVypKombinace() override;

  bool CreateItems(std::int32_t Count);
  void FreeItems();
  bool CreateResults();
  void FreeResults();
  bool CreateTemporary();
  void FreeTemporary();

  TSix& Deformace(std::int32_t Node);
  TDvanact& KoncoveSily(std::int32_t Member);
  TDvanact& UzloveAkce(std::int32_t Member);
  TSix& Reakce(std::int32_t Support);
  TPolozkaKombinace& Polozka(std::int32_t I);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t Druh = 0;       // 0 first order, 1 linear stability, 2 second order
  std::int32_t Priznaky = 0;   // 1 load-case factors apply
  std::int32_t Stav = 0;       // 0 data, 1 items made, 2 results made, 3 computed
  std::vector<TPolozkaKombinace> Polozky;
  bool Docasne = false;
  TVysledky* Owner = nullptr;

  std::vector<TSix> FDeformace;
  std::vector<TOsm> FPolotuhe;
  std::vector<PDelBody> FBody;
  std::vector<TSestnact> FExtremy;
  std::vector<TDvanact> FKoncoveSily;
  std::vector<TDvanact> FUzloveAkce;
  std::vector<TSix> FReakce;
  double KritickySoucinitel = 0.0;
  std::vector<PDelBody> FBodyN;
  std::vector<TSix> FVlastniTvar;
  std::vector<TSix> FDeformace2;             // second node deformations (stability)
  std::vector<TDvanact> FDocasne1, FDocasne2;  // temporaries of a linear-stability combination
  std::int32_t PocetIteraci = 0, StavIteraci = 0;
  bool FBodyMade = false, FBodyNMade = false;
};

// ---- the store ---------------------------------------------------------------------------------

struct TDvojice {
  std::int32_t I;
  double D;
};

class TVysledky : public TVeltObject {
  VELT_CLASS(TVysledky)
  TVysledky();
  ~TVysledky() override;

  bool CreateTopology(std::int32_t Nodes, std::int32_t Members, std::int32_t Systems);
  void FreeTopology();
  bool CreateLoadCases();
  void FreeLoadCases();
  bool CreateCombinations();
  void FreeResults();
  void ClearArrays();

  bool AllSupportsFixed() const;
  // Sets 401 and the first member of which a component of N, Q2, Q3 or M1 is free at both ends.
  void CheckMemberEnds();
  bool HasSpringEnd(std::int32_t Member) const;
  bool HasSemiRigidEnd(std::int32_t Member) const;

  TVypUzel& Uzel(std::int32_t I);
  const TVypUzel& Uzel(std::int32_t I) const;
  TVypPrut& Prut(std::int32_t I);
  const TVypPrut& Prut(std::int32_t I) const;
  TVypSoustava& Soustava(std::int32_t I);
  const TVypSoustava& Soustava(std::int32_t I) const;
  // The cross-section and material objects of a member, held beside the member array.
  void SetMemberObjects(std::int32_t Member, velt::com::IUnknown* Section, velt::com::IUnknown* Material);
  velt::com::IUnknown* MemberSection(std::int32_t Member) const;

  std::int32_t LoadCaseCount() const;
  TVypZatStav* LoadCase(std::int32_t I) const;
  TVypZatStav* FindLoadCase(std::int32_t Number) const;
  std::int32_t CombinationCount() const;
  TVypKombinace* Combination(std::int32_t I) const;

  // Combination lists of the second-order and stability results; stores of those analyses give them.
  virtual TVypKombinaceList* SecondOrderCombinations() const { return nullptr; }
  virtual TVypKombinaceList* StabilityCombinations() const { return nullptr; }
  // Mode words of those analyses (same bits as Modus).
  virtual std::uint16_t SecondOrderModus() const { return 0; }
  virtual std::uint16_t StabilityModus() const { return 0; }

  // Runs the whole analysis and its post-processing; answers the error code (0 success).
  std::uint16_t Compute();

  // Writes the whole state (settings, errors of the last run, topology, load cases with loads and
  // results, combinations) as a plain text protocol for whoever maintains the solver. Reads only,
  // at any state of the store; a code it cannot name ends the protocol with an exception, and
  // what was written stays in the file.
  virtual void Dump(TTextWriter& W) const;
  // The blocks of every combination of the list; nothing for a missing or empty list.
  void DumpCombinations(TTextWriter& W, const TVypKombinaceList* List) const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Caller-kept arrays, streamed and cleared with the store.
  std::vector<std::int32_t> Cisla;
  std::vector<std::vector<TDvojice>> Dvojice;

  std::uint16_t Modus = 0;
  double Presnost = 0.0;
  std::int32_t MaxIteraciPolotuhe = 100;
  std::int32_t MaxIteraciDynamika = 100;
  double Tolerance = 1e-6;
  std::int32_t TypKonstrukce = 0;  // 1 three-dimensional, 2 plane YZ
  std::uint8_t Uvolneni = 0;
  std::uint8_t JePolotuhy = 0, JePruzneUzly = 0, JePruznePruty = 0, KombinaceJakoZS = 0;
  std::int32_t PocetPodpor = 0;
  std::int32_t PocetUzlu = 0, PocetPrutu = 0, PocetSoustav = 0;
  std::vector<TVypUzel> Uzly;
  std::vector<TVypPrut> Pruty;
  std::vector<TVypSoustava> Soustavy;
  std::unique_ptr<TVypZatStavList> ZatStavy;
  std::unique_ptr<TVypKombinaceList> Kombinace;
  std::uint16_t ChybaKod = 0, ChybaJadra = 0, ChybaUzel = 0, ChybaPrut = 0, ChybaZS = 0;
  std::int32_t ChybaId = 0;
  std::int32_t Stav = 0;             // 0 nothing computed, 1 combination list made, 2 analysis done
  std::int16_t RezimVypoctu = 0;     // run mode
  std::int16_t AktDruh = 0;          // 1 load case, 2 combination
  std::int16_t AktIndex = 1;
  std::uint8_t Prechodny = 0;

 private:
  std::vector<velt::com::IUnknown*> FPrurezy, FMaterialy;
};

// Registers the store's classes for the object stream (called once, idempotent).
void RegisterFrameResultClasses();

// ---- member computations shared by the solver and the post-processing -------------------------

struct TBod3 {
  double X, Y, Z;
};

// The member-end table: rows 1..1000 of twelve doubles.
class TTabulkaSil {
 public:
  TTabulkaSil() : FRows(kMaxZatStavu) {}
  TDvanact& Row(std::int32_t Case);
  const TDvanact& Row(std::int32_t Case) const;
  void Clear();

 private:
  std::vector<TDvanact> FRows;
};

void MemberEnds(const TVysledky& Store, std::int32_t Member, TBod3& Start, TBod3& End);
double MemberLength(const TVysledky& Store, std::int32_t Member);
double MemberProjectedLength(const TVysledky& Store, std::int32_t Member, int Axis);

// The member's 12x12 stiffness in the axes of its end nodes and, with loads, the equivalent nodal
// forces of each load case of Cases (numbers ended by 0) in the same axes. LocalMode hands out the
// turned local matrix and the local rows without condensation. False with the store's solver-core
// error code 400 (too short), 401 (mechanism) or 102 (more load cases than the table holds).
bool PrepareMember(TVysledky& Store, std::int32_t Member, bool WithLoads, TTabulkaSil& Table,
                   TMatice12& K, bool LocalMode, const std::int32_t* Cases);
// Condenses the released components (true flags) out of K and, with loads, out of the table rows
// 1..number of load cases. False with 401 when a released component has no stiffness.
bool CondenseReleases(TVysledky& Store, const std::array<bool, 12>& Released, bool WithLoads,
                      TTabulkaSil& Table, TMatice12& K);

class TBodPrubehuList;
struct TExtremPrubehu;
// Splits a torsion course into Saint-Venant torsion, warping torsion and bimoment.
void SplitTorsion(TVysledky& Store, std::int32_t Member, bool Mirrored, TExtremPrubehu& ExTt,
                  TExtremPrubehu& ExTw, TExtremPrubehu& ExB, TBodPrubehuList& Tt, TBodPrubehuList& Tw,
                  TBodPrubehuList& B, TBodPrubehuList& Torsion, bool WithExtremes, double Offset);

// ---- post-processing ---------------------------------------------------------------------------

// Local end forces D and nodal actions L of every member in every load case and combination.
void PrepareMemberEndForces(TVysledky& Store, TVypKombinaceList* Combinations);
void ComputeCaseReactions(TVysledky& Store);
// Courses of every member in every load case: its sixteen extremes and, for members not on
// subsoil, its point table.
void ComputeCaseExtremes(TVysledky& Store);
// The same in every combination of the list, with the combination's end forces and the loads of
// its items.
void ComputeCombinationExtremes(TVysledky& Store, TVypKombinaceList* Combinations);
// Puts an entry into a sorted division-point list; an entry at an x already there adds its kinds.
void InsertDivisionPoint(TVysledky& Store, PDelBody& List, const TDelBod& Entry);
void ComputeCombinationReactions(TVysledky& Store, TVypKombinaceList* Combinations);
