#pragma once
// Anchors, struts and geo-reinforcements: straight bars of the finite-element model given by
// their head point, length and slope. Anchors are prestressed and take part in the stress
// analysis only; struts and geo-reinforcements also in the stability analysis. Each stage holds
// a list of them; an item added to a stage has a linked copy in every later stage (`Dalsi`,
// `Predchozi`), and geometry edits go down the chain of copies. A geo-reinforcement carries the
// records of the pieces the mesh edges cut it into, with the forces of each analysis.

#include "Brenzo_Document.h"
#include "FClasses.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kKotvyUnit[] = "Brenzo_Kotvy";
inline constexpr char kBrenzoKotvyTextUnit[] = "OBI_BRENZO_KOTVY_PAS";
extern std::int32_t BrenzoKotvyTextBase;

// One piece of a geo-reinforcement between two mesh edges.
struct TInfoFreeElemChild {
  std::int32_t Cislo = 0;       // free-element number
  std::int32_t UzelZac = 0;     // free-node numbers of the start and of the end
  std::int32_t UzelKon = 0;
  std::int32_t IndexPolozky = 0;  // list index of the item it belongs to
  TXYPt Zacatek{0, 0}, Konec{0, 0};
  double Sila0Zac = 0, Sila0Kon = 0;  // forces of the stress analysis at the start and the end
  double Sila1Zac = 0, Sila1Kon = 0;  // of the stability analysis
  double Rezerva[2] = {};        // kept, streamed and copied only
  std::int32_t RezervaInt[2] = {};
};
using TInfoFreeElemChildArr = std::vector<TInfoFreeElemChild>;

class TBrenzoKotva : public TVeltObject {
  VELT_CLASS(TBrenzoKotva)
  TBrenzoKotva();

  enum : std::int32_t { kKotva = 0, kRozpera = 1, kGeovyztuha = 2 };

  // The ranges the item's dialog takes, each shown with two decimals, so that an open lower bound
  // of 0 is the least the field shows above it; the readers take no value outside them (the length
  // that of a stage's list, the template item keeping the new item's 0). The head
  // stands within the model's world, which the program lets change under it: only the bound of a
  // length holds it. The diameter [mm] and the area [mm2] are held, as their fields hold them, to
  // the bound of their quantity, a length's.
  static constexpr velt::TEntryRange kHlavaRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kDelkaRange{0.01, velt::kLengthLimit};
  static constexpr velt::TEntryRange kSklonRange{-90, 360};
  static constexpr velt::TEntryRange kRozestupRange{0.01, velt::kLengthLimit};
  static constexpr velt::TEntryRange kPrumerRange{0.01, velt::kLengthLimit};
  static constexpr velt::TEntryRange kPlochaRange{0.01, velt::kLengthLimit};
  static constexpr velt::TEntryRange kERange{0.01, 1e6};
  static constexpr velt::TEntryRange kPredpetiRange{0, velt::kForceLimit};
  // The force of a copy re-tensioned in its stage, which may also pull it back.
  static constexpr velt::TEntryRange kSilaDopnutiRange{-velt::kForceLimit, velt::kForceLimit};
  static constexpr velt::TEntryRange kPevnostRange{0, velt::kForceLimit};
  static constexpr velt::TEntryRange kTuhostRange{0.01, velt::kForceLimit};
  // Shown in exponent form, so above 0 as small as a double is.
  static constexpr velt::TEntryRange kSoucRoztaznostiRange{std::numeric_limits<double>::min(), 1};
  // The largest compressive force: below 0, or not given (UnsetDouble).
  static constexpr velt::TEntryRange kMaxTlakRange{-velt::kForceLimit, -0.01};

  std::uint8_t Priznaky = 0;
  TBrenzoKotva* Dalsi = nullptr;      // copy in the next stage; not stored
  TBrenzoKotva* Predchozi = nullptr;  // copy in the previous stage; not stored
  std::string Nazev;
  TXYPt Hlava{0, 0};
  TXYPt Konec{0, 0};
  double Delka = 0;
  double Sklon = 0;  // degrees, downwards from +X
  double Rozestup = 1.0;
  double Predpeti = 100.0;
  double E = 210000.0;
  double Plocha = 0;  // π (d/2)², set by SetDefaults
  double Prumer = 20.0;
  bool Dopnuti = false;
  bool NaRozhrani = true;
  std::int32_t IndexRozhrani = 0;
  std::uint8_t RezervaByte = 0;  // kept and streamed only
  std::int32_t CisloReseni = -1;
  std::int32_t UzelHlavy = -1, UzelKonce = -1;
  std::int32_t Stav0 = -1;  // 0 excluded, 2 computed, -1 to be set up
  double Sila0 = 0;
  double PevnostTah = 1000.0;
  bool PusobeniVTlaku = false;
  double RezervaDouble = -100.0;  // kept and streamed only
  std::int32_t Druh = kKotva;
  double TuhostTah = 10000.0;
  TInfoFreeElemChildArr Prvky;
  std::int32_t Stav1 = -1;
  double SilaRozpery0 = 0, SilaRozpery1 = 0;
  double SoucRoztaznosti = 0.00001;  // kept and streamed only

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  void CalcKonec();
  // Copies the head, end, length and slope into every later copy.
  void PropagateGeometry();
  // The free-element numbers of the pieces as "n1,n2,...".
  std::string ElementList() const;
  void ClearResults(std::int32_t Kind);
  void CompleteResults(std::int32_t Kind);
  double ComputedForce() const { return Sila0 * Rozestup; }
  double StrutForce(std::int32_t Kind) const;
  bool IsExcluded(std::int32_t Kind) const;

  static std::string KindName(std::int32_t Druh, bool Report);
  static std::string StartName(std::int32_t Druh, bool Report);
  static std::string EndName(std::int32_t Druh, bool Report);
};

// The list of a stage, base index 1. Its own level: int32 version 0, `Rezerva`, `Tisknout`.
class TBrenzoKotvaList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TBrenzoKotvaList)
  TBrenzoKotvaList();

  std::int32_t Rezerva = 0;
  std::int32_t DruhVypisu = 0;  // the kind the next report call writes; not stored

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  TBrenzoKotva* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzoKotva*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  std::vector<std::int32_t> IndexesOfKind(std::int32_t Kind) const;
  std::int32_t CountOfKind(std::int32_t Kind) const;
  std::int32_t NumberOfKindUpTo(std::int32_t Kind, std::int32_t Index) const;
  void FreeElements();
  void InitStates(std::int32_t Kind);
  void KeepStates(std::int32_t Kind);

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

