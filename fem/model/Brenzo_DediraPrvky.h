#pragma once
// A beam: a model line that the mesh turns into a chain of two-node beam elements. It carries its
// cross-section (a reinforced-concrete rectangle, a pile wall, a sheet pile, a rotated steel
// I-section, or values given directly), its material, end conditions, self weight, temperature
// load and a contact on each side, and answers the stiffness values the solver input needs.
// Each stage holds its own beam list; a beam cloned into a later stage is linked to its copy
// (`Dalsi`, `Predchozi`), through which it answers values relative to earlier stages.

#include "Brenzo_Kontakty.h"
#include "Brenzo_LinieBase.h"
#include "Brenzo_Prurez.h"
#include "ComPtr.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "MaterialCatalogue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kDediraPrvkyUnit[] = "Brenzo_DediraPrvky";
inline constexpr char kDediraPrvkyTextUnit[] = "OBI_BRENZO_DEDIRAPRVKY_PAS";
extern std::int32_t DediraPrvkyTextBase;

// The stiffness values of a beam per metre run.
struct TBrenzoTuhost {
  double A = 0;           // area
  double I = 0;           // moment of inertia
  double ObjemovaTiha = 0;  // unit weight, 0 without self weight
  double G = 0;
  double E = 0;
};

class TBrenzo_DediraPrvek : public TBrenzo_LinieBase {
  VELT_CLASS(TBrenzo_DediraPrvek)
  // What reading builds: no owner; two contacts of default parameters without owner.
  TBrenzo_DediraPrvek();
  explicit TBrenzo_DediraPrvek(IBrenzoDocument* AOwner);
  ~TBrenzo_DediraPrvek() override;

  enum : std::int32_t { kObdelnik = 0, kPilotovaStena = 1, kStetovnice = 2, kOcelovyI = 3, kVlastni = 4 };

  // The ranges the beam dialog's fields take, which the reader holds a stored beam to as well:
  // the rectangle's b and h above 0 within a structure's dimensions; the pile diameter and spacing
  // 0.1 to 10 m, the steel sections' spacing 0.1 to 100 m, their rotation within a full turn either
  // way; a section of its own per metre run of at most a wall 100 m thick (area above 0.01 up to
  // 100 m2/m, second moment above 0 up to 10^5 m4/m); moduli above 0 up to 10^6 MPa (steel has
  // 2.1 x 10^5); a unit weight from 0 up to what the fields take; a thermal expansion above 0 within
  // ten times any building material's (steel 1.2 x 10^-5 1/K); a warming within a fire's.
  static constexpr velt::TEntryRange kRozmerRange{0, velt::kMaxFieldLength, false};
  static constexpr velt::TEntryRange kPilotaRange{0.1, 10};
  static constexpr velt::TEntryRange kOsovaVzdalProfiluRange{0.1, 100};
  static constexpr velt::TEntryRange kNatoceniRange{-360, 360};
  static constexpr velt::TEntryRange kPlochaRange{0.01, 100, false};
  static constexpr velt::TEntryRange kMomentSetrvacnostiRange{0, 1e5, false};
  static constexpr velt::TEntryRange kModulRange{0, 1e6, false};
  static constexpr velt::TEntryRange kObjemovaTihaRange{0, velt::kMaxFieldUnitWeight};
  static constexpr velt::TEntryRange kRoztaznostRange{0, 1e-3, false};
  static constexpr velt::TEntryRange kOtepleniRange{-1000, 1000};
  // The sheet piles of the suite's table, which the dialog offers and the stiffness and the texts
  // look up: a sheet-pile wall holds one of them.
  static constexpr velt::TEntryRange kStetovniceRange = kSheetPileKindRange;
  static constexpr std::uint8_t kVybran = 2;  // mark of a selected beam in `PriznakyNosniku`

  std::uint8_t PriznakyNosniku = 0;
  TBrenzo_DediraPrvek* Dalsi = nullptr;      // copy in the next stage; not stored
  TBrenzo_DediraPrvek* Predchozi = nullptr;  // copy in the previous stage; not stored
  std::int32_t TypPrurezu = kObdelnik;
  std::int32_t TypStetovnice = 0;
  double A = 0;
  double Rezerva1 = 0;  // kept and streamed only
  double I = 0;
  double Rezerva2 = 0, Rezerva3 = 0;  // kept and streamed only
  double Sirka = 1.0;
  double Vyska = 0.3;
  double E = 27000.0;
  double G = 11300.0;
  std::unique_ptr<TXYPtList> Body0[3];  // stress-analysis results; cleared with them
  velt::com::ComPtr<velt::com::IUnknown> Material;  // a catalogue material (IMaterialBase)
  std::unique_ptr<TBrenzoPrurez> Prurez;
  bool Zmena = false;
  double ObjemovaTiha = 25.0;
  std::unique_ptr<TXYPtList> Body1[3];  // stability-analysis results
  bool KontaktVlevo = false, KontaktVpravo = false;
  std::unique_ptr<TBrenzo_Kontakt> ParametryVlevo, ParametryVpravo;
  bool VlastniTiha = true;
  double ProfilZivira = 1.0;       // pile diameter D
  double OsovaVzdalPilot = 3.0;    // axial spacing of the piles
  double OsovaVzdalProfilu = 2.0;  // axial spacing of the steel sections
  std::int32_t Ulozeni = 0;        // 0 I---I, 1 o---I, 2 I---o, 3 o---o
  bool Teplota = false;
  double T1Zac = 0, T1Kon = 0, T2Zac = 0, T2Kon = 0;
  double Natoceni = 0;  // rotation of the steel section [°]
  double SoucRoztaznosti = 0.00001;

  // The line's defaults, then the beam's own.
  void SetNosnikDefaults();
  // The side contacts repeat the beam's references: after a renumbering they take them again.
  void RefreshEndRecords() override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy; both contacts of the copy belong to the same document.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TBrenzoTuhost GetStiffness() const;
  double GetArea() const { return GetStiffness().A; }
  double GetUnitWeight() const { return GetStiffness().ObjemovaTiha; }
  double GetThermalExpansion() const;
  // The unit weight that the beam's area carries over the stages: an area added since the
  // previous stage weighs with this beam's unit weight.
  double GetEffectiveWeight() const;
  // The section depth for the temperature gradient; false when the section has none (a
  // rectangle or I-section without its section object).
  bool SectionDepth(double& Depth) const;
  // Mean temperature T and gradient gt at a point of the beam; false (and both 0) when the
  // section has no depth, so that the beam carries no temperature load.
  bool GetTemperature(const TXYPt& P, double& T, double& Gt) const;
  void SetUlozeni(bool HingeStart, bool HingeEnd);
  bool HingeAtStart() const;
  bool HingeAtEnd() const;
  // Averages N and Q over the joints of consecutive element records of analysis kind 0 or 1, and
  // over the node where a closed beam (a ring) meets itself.
  void CompleteResults(std::int32_t Kind);
  void ClearBeamResults(std::int32_t Kind);

  static std::string SectionKindName(std::int32_t Kind);
  static std::string UlozeniSymbol(std::int32_t Ulozeni);
  // The parameter block of the beam in the report.
  void WriteParameters(velt::report::IVeltVystup* Doc) const;
  // The material's catalogue interface; none without a material.
  velt::com::ComPtr<velt::materials::IMaterialBase> MaterialBase() const;
};

// A beam's internal forces at one end of one of its element records, in the one convention that
// the beam's report table, its drawing and the section design share: M > 0 stretches the right-hand
// face seen along the beam from its start towards its end, the same face for every beam; Q = dM/ds
// with s from the start; N > 0 is tension. The solver gives N and Q along each element and M with
// the sign an element pointing right (or straight up) has (M > 0 stretching its lower face, for a
// vertical one its right-hand face), which on a ring or a bent beam flips between elements running
// opposite ways; the element's sense takes it back.
struct TBeamForces {
  double M = 0, N = 0, Q = 0;
};

// +1 for an element from A to B that points right, or straight up; -1 otherwise.
int ElementSense(const TXYPt& A, const TXYPt& B);
// The forces of analysis kind Kind (0 or 1) at the start (End false) or the end of record R, its
// nodes in Nodes (an element naming no node of Nodes is taken as pointing right).
TBeamForces BeamForcesAt(const TBrenzoVysledekPrvku& R, bool End, std::int32_t Kind,
                         const std::vector<TXYPt>& Nodes);

// The list's own level after the line list's: int32 version 0, `Rezerva`, `Tisk` (one byte).
class TBrenzo_DediraPrvekList : public TBrenzo_LinieBaseList {
  VELT_CLASS(TBrenzo_DediraPrvekList)
  TBrenzo_DediraPrvekList();

  std::int32_t Rezerva = 0;
  bool Tisk = true;
  bool ZobrazitTopologii = false;  // report mode; not stored

  TBrenzo_DediraPrvek* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_DediraPrvek*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  void ClearResults(std::int32_t Kind) override;
  void CompleteResults(TBrenzo_DediraPrvek* Beam, std::int32_t Kind);
  // The drawing lengths (millimetres on paper) of the four temperatures of the beam at Index.
  void TemperatureArrows(std::int32_t Index, double Lengths[4]) const;
  // Empties Target, then appends a clone of every beam of the document.
  void CopyTo(TBrenzo_DediraPrvekList& Target, const IBrenzoDocument* Document) const;

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  std::string GetTitleText() const override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};

