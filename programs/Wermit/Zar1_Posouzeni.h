#pragma once
// What the sheeting-design analysis needs beyond the shared soil model: the wall and the soil
// below the excavation bottom (one per document, with the coefficients and the zero-point depth
// derived from them), the user's own active-pressure diagram (one per document), and the analysis
// variants of a stage, each with its settings, drawing options and results.
//
// The structure-shape and pressure-determination frames edit the first two; the analysis frame
// edits the variants. Main thread only.

#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr char kZar1GeometrieTextUnit[] = "OBI_ZAR1_GEOMETRIE_PAS";
inline constexpr char kZar1ZadanyTlakTextUnit[] = "OBI_ZAR1_ZADANYTLAK_PAS";
inline constexpr char kZar1PosouzeniTextUnit[] = "OBI_ZAR1_POSOUZENI_PAS";
extern std::int32_t Zar1GeometrieTextBase;
extern std::int32_t Zar1ZadanyTlakTextBase;
extern std::int32_t Zar1PosouzeniTextBase;
// The units' Czech report texts, text n at index n - 1.
const std::vector<std::string>& Zar1GeometrieCzechTexts();
const std::vector<std::string>& Zar1ZadanyTlakCzechTexts();
const std::vector<std::string>& Zar1PosouzeniCzechTexts();

// The range a field of the wall or of its given pressure takes on entry, bounds included. The
// frames enter by it, and the import of older data takes no value outside it.
using TZar1EntryRange = velt::TEntryRange;
// The depth of the excavation (m): at most the longest dimension a field takes.
inline constexpr TZar1EntryRange kZar1HloubkaJamyRange{0.01, 1000};
inline constexpr TZar1EntryRange kZar1FiRange{1, 80};       // the soil's angle of friction (°)
inline constexpr TZar1EntryRange kZar1GamaRange{1, 30};     // its unit weight (kN/m3)
inline constexpr TZar1EntryRange kZar1DeltaRange{0, 60};    // the wall friction, active and passive (°)
// The active pressure Ta and a point's value of the given pressure (kPa): pressures a soil exerts.
inline constexpr TZar1EntryRange kZar1TaRange{0, velt::kPressureLimit};
inline constexpr TZar1EntryRange kZar1TlakRange{-velt::kPressureLimit, velt::kPressureLimit};
// The reduction of the passive pressure of a variant's computation.
inline constexpr TZar1EntryRange kZar1RedukceRange{0.2, 1};
// A depth down the wall, a point's of the given pressure or of a variant's stored course: from the
// top, within the length quantity's bound.
inline constexpr TZar1EntryRange kZar1HloubkaRange{0, velt::kLengthLimit};
// A value of a variant's stored course (a pressure, a shear force, a moment), derived, not entered:
// any number a structure's analysis gives.
inline constexpr TZar1EntryRange kZar1PrubehRange{-velt::kAnyQuantityLimit, velt::kAnyQuantityLimit};

class TZar1Geometrie : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TZar1Geometrie)
  TZar1Geometrie();

  static constexpr std::int32_t kVersion = 0;

  // The defaults of a new document; the derived values go back to 0.
  void Reset() override;
  // Refuses, with the read error, a wall whose entered values lie outside their entries' ranges.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The read error where the excavation depth lies outside its entry's range, the soil below the
  // bottom outside its entries' ranges (an anchored wall's) or is no number (an unanchored one's,
  // which its frame does not show), or a value the zero point gave is no finite number.
  void RequireEntryRanges() const;
  // Whether the soil below the bottom lies within its entries' ranges, as an anchored wall's
  // always does; an unanchored wall's may hold any number.
  bool SoilWithinEntries() const;

  // A report part: its block and its title.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  bool Kotvena = false;       // anchored wall, else unanchored (cantilever)
  double HloubkaJamy = 6.0;   // excavation depth h [m]
  // The soil below the excavation bottom (used for an anchored wall only).
  double Gama = 20.0;  // [kN/m3]
  double Fi = 30.0;    // [deg]
  double DeltaA = 0.0;
  double DeltaP = 0.0;
  double Rezerva = 0.0;  // stored, never used
  // Derived by the zero-point computation and stored with the rest.
  double HloubkaNulovehoBodu = 0.0;  // u below the bottom
  double RozdilK = 0.0;              // cos(dp) Kp - cos(da) Ka
  double RozdilKRed = 0.0;           // the same with r Kp, r the reduction last used
  double Ka = 0.0;
  double Kp = 0.0;
  double DeltaARad = 0.0;
  double DeltaPRad = 0.0;
};

class TZar1ZadanyTlak : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TZar1ZadanyTlak)
  TZar1ZadanyTlak();
  ~TZar1ZadanyTlak() override;

  static constexpr std::int32_t kVersion = 0;

  // Print flag on, pressure computed, Ta 100, no points.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TQLRadaBodu& GetBody() const { return *Body; }

  // A report part: its block and its title.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  bool Zadany = false;  // the active pressure is the user's diagram (anchored wall only)
  double Ta = 100.0;    // active pressure at the excavation bottom for the zero point [kPa]

 private:
  std::unique_ptr<TQLRadaBodu> Body;  // (depth, pressure) in depth order, from 1
};

class TZar1PosouzeniList;

class TZar1Posouzeni : public TVeltObject {
  VELT_CLASS(TZar1Posouzeni)
  TZar1Posouzeni() : TZar1Posouzeni(nullptr) {}
  explicit TZar1Posouzeni(TZar1PosouzeniList* AOwner);
  ~TZar1Posouzeni() override;

  static constexpr std::int32_t kVersion = 2;

  static constexpr std::uint8_t kMinimDimenzTlak = 1u << 3;
  static constexpr std::uint8_t kKreslitVse = 1u << 0;
  static constexpr std::uint8_t kNekreslitHodnoty = 1u << 1;
  static constexpr std::uint8_t kKreslitVyznamne = 1u << 2;
  static constexpr std::uint8_t kSrafovat = 1u << 3;
  static constexpr std::uint8_t kSrovnatMeritko = 1u << 4;
  static constexpr std::uint8_t kPrubehySilne = 1u << 5;

  // The settings' defaults; results cleared, all five rows emptied.
  void SetDefaults();
  // No results (nor a failure): every result 0 and the five rows empty; the settings stay.
  void ClearResults();
  // The results as the analysis gives them and the reader takes them: each a number within
  // kZar1PrubehRange, each point of a course at a depth within kZar1HloubkaRange with a value
  // within kZar1PrubehRange. The first that is not, named in the user's words; none when all are.
  std::optional<velt::TReadValue> ResultOutOfRange() const;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  bool GetMinimDimenzTlak() const { return Volby & kMinimDimenzTlak; }
  void SetMinimDimenzTlak(bool On) { SetBit(Volby, kMinimDimenzTlak, On); }
  bool GetKreslitVse() const { return Kresba & kKreslitVse; }
  void SetKreslitVse(bool On) { SetBit(Kresba, kKreslitVse, On); }
  bool GetNekreslitHodnoty() const { return Kresba & kNekreslitHodnoty; }
  void SetNekreslitHodnoty(bool On) { SetBit(Kresba, kNekreslitHodnoty, On); }
  bool GetKreslitVyznamne() const { return Kresba & kKreslitVyznamne; }
  void SetKreslitVyznamne(bool On) { SetBit(Kresba, kKreslitVyznamne, On); }
  bool GetSrafovat() const { return Kresba & kSrafovat; }
  void SetSrafovat(bool On) { SetBit(Kresba, kSrafovat, On); }
  bool GetSrovnatMeritko() const { return Kresba & kSrovnatMeritko; }
  void SetSrovnatMeritko(bool On) { SetBit(Kresba, kSrovnatMeritko, On); }
  bool GetPrubehySilne() const { return Kresba & kPrubehySilne; }
  void SetPrubehySilne(bool On) { SetBit(Kresba, kPrubehySilne, On); }

  TQLRadaBodu& GetPrubehM() const { return *PrubehM; }
  TQLRadaBodu& GetPrubehQ() const { return *PrubehQ; }
  TQLRadaBodu& GetZatizeni() const { return *Zatizeni; }
  TQLRadaBodu& GetTlakAktivni() const { return *TlakAktivni; }
  TQLRadaBodu& GetTlakPasivni() const { return *TlakPasivni; }
  void SetPrubehM(std::unique_ptr<TQLRadaBodu> Row);
  void SetPrubehQ(std::unique_ptr<TQLRadaBodu> Row);
  void SetZatizeni(std::unique_ptr<TQLRadaBodu> Row);
  void SetTlakAktivni(std::unique_ptr<TQLRadaBodu> Row);
  void SetTlakPasivni(std::unique_ptr<TQLRadaBodu> Row);

  TZar1PosouzeniList* Owner = nullptr;  // not stored; set again after reading
  // The variant's report while a text output is prepared, else none; not stored.
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;
  std::uint8_t Volby = kMinimDimenzTlak;
  std::uint8_t Kresba = kKreslitVyznamne | kSrafovat;
  std::int32_t VelikostPopisu = 4;  // label size 3, 4 or 5
  double SoucinitelRedukce = 1.0;   // r of the passive pressure
  bool VetknutaPata = true;         // anchored wall fixed at the toe, else free
  // Results.
  double PridavnaHloubka = 0.0;  // additional embedment below the theoretical toe
  double HloubkaVetknuti = 0.0;  // embedment d
  double DelkaVetknuti = 0.0;    // total embedment below the bottom
  double Rezerva = 0.0;          // stored, never used
  double Mmax = 0.0;
  double Qmax = 0.0;
  bool Spocteno = false;  // the results are valid
  bool Chyba = false;     // no correct solution found
  double Gradient = 0.0;  // hydraulic gradient of the flow round the wall (water kind 1)

 private:
  static void SetBit(std::uint8_t& Set, std::uint8_t Bit, bool On) {
    Set = static_cast<std::uint8_t>(On ? Set | Bit : Set & ~Bit);
  }
  std::unique_ptr<TQLRadaBodu> PrubehM, PrubehQ, Zatizeni, TlakAktivni, TlakPasivni;
};

// The variants of a stage, from index 1, owning; a node of the report tree whose children are
// the variants' outputs.
class TZar1PosouzeniList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TZar1PosouzeniList)
  TZar1PosouzeniList();

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the variants; Aktualni goes back to 0.
  void Clear() override;

  TZar1Posouzeni* GetPosouzeni(std::int32_t Index) const { return static_cast<TZar1Posouzeni*>(GetItem(Index)); }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  // The list writes nothing of its own: its children are the variants' reports.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  std::int32_t Aktualni = 0;  // stored with the list; nothing else uses it

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
