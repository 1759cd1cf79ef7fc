#pragma once
// Anchors of a stage: straight ties given by their head, free length and slope, with spacing,
// force, diameter and modulus. A stage owns its list; an anchor entered in a stage has linked
// copies in the later stages, which may be re-tensioned there (QL_Base keeps the links).
//
// Main thread only.

#include "QL_ReportItem.h"
#include "FClasses.h"
#include "QL_Units.h"
#include "VeltVystup.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TQLKotva : public TVeltObject {
  VELT_CLASS(TQLKotva)
  TQLKotva() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 3;

  // The ranges the one-anchor dialog takes, each shown with two decimals; the readers of the
  // anchors and the imports of older data take no value outside them. The head stands within the
  // stage's world, which the program lets change under it: only the bound of a length holds it.
  static constexpr velt::TEntryRange kPocatekRange{-velt::kLengthLimit, velt::kLengthLimit};
  // Above 0.1 m: the least the field shows above it.
  static constexpr velt::TEntryRange kDelkaRange{0.11, velt::kLengthLimit};
  static constexpr velt::TEntryRange kSklonRange{-90, 360};
  static constexpr velt::TEntryRange kVzdalRange{0.1, velt::kLengthLimit};
  // A program whose anchors have no diameter keeps 0 there.
  static constexpr velt::TEntryRange kPrumerRange{1, 1000};
  static constexpr velt::TEntryRange kModulRange{1000, 1e6};
  static constexpr velt::TEntryRange kSilaRange{0, velt::kForceLimit};
  // The force of an anchor re-tensioned in its stage, which may also pull it back.
  static constexpr velt::TEntryRange kSilaDopnutiRange{-velt::kForceLimit, velt::kForceLimit};
  // The force an analysis writes where its list offers no entry for it (the sheeting design): the
  // support's reaction as the anchor carries it, negative where the anchor is pressed, and as
  // large as any result.
  static constexpr velt::TEntryRange kSilaVypoctenaRange = velt::kAnyQuantityRange;
  // The range of the force: written by an analysis (Vypoctena), else entered, or re-tensioned.
  velt::TEntryRange SilaRange(bool Vypoctena) const {
    return Vypoctena ? kSilaVypoctenaRange : Dopnuti ? kSilaDopnutiRange : kSilaRange;
  }
  // The values the dialog enters within their ranges, the force within SilaRange(SilaVypoctena),
  // else the read error "Chyba při čtení souboru!".
  void RequireEntriesInRange(bool SilaVypoctena = false) const;

  // The result bit of the slope-stability analysis in Flags.
  static constexpr std::uint8_t kFlagVysledek = 1u << 3;
  // The focus, selection and deletion marks (bits 0 to 2) the anchor frames and their layers set
  // while the user looks: not the job's, never stored.
  static constexpr std::uint8_t kViewMarks = 0x07;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  // Recomputes both end points from the head, the free length and the slope.
  void CalcKonec();
  // Takes the slope from the head and Konec2 (downward from +x), then recomputes the ends.
  void SetSlopeFromPoints();
  bool GetFlag() const { return Flags & kFlagVysledek; }
  void SetFlag(bool Value) {
    Flags = static_cast<std::uint8_t>(Value ? Flags | kFlagVysledek : Flags & ~kFlagVysledek);
  }

  std::uint8_t Flags = 0;
  TQLKotva* Next = nullptr;  // its linked copy in the next stage, not owned
  TQLKotva* Prev = nullptr;  // the item of the previous stage it was copied from, not owned
  TXYPt Pocatek{0, 0};       // the head (x, z); z is the depth in one-dimensional programs
  TXYPt Konec1{0, 0};        // (x + L cos a, z + L sin a)
  TXYPt Konec2{0, 0};        // (x + L cos a, z - L sin a): the end in the cross-section
  double Delka = 0;          // free length [m]
  double Sklon = 0;          // slope [deg], downward from +x
  double VzdalMeziKotvami = 0;  // spacing [m]
  double Sila = 0;           // force [kN]; the new force where re-tensioned
  double Modul = 0;          // modulus of elasticity [MPa]
  double HodnotaProgramu = 0;
  double Prumer = 0;         // diameter [mm]
  std::array<double, 3> Vysledky{};
  bool Dopnuti = false;      // re-tensioned in this stage
  std::array<double, 6> Vysledky2{};
  std::string Nazev;
  std::array<std::int32_t, 3> Indexy{-1, -1, -1};
};

// The anchors of one stage, positions from 1, owning its items.
// The report-text unit of the list and its base-id variable.
inline constexpr char kKotvyTextUnit[] = "OBI_QL_KOTVY_PAS";
extern std::int32_t KotvyTextBase;

class TQLKotvaList : public TWRCollection,
              public TQLReportItem {
  VELT_CLASS(TQLKotvaList)
  TQLKotvaList();

  // The reference counting stays inert: the owner of the list frees it.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  // The report block (nothing for a null document or an empty list) and the report-tree node.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  TQLKotva* GetKotva(std::int32_t Index) const { return static_cast<TQLKotva*>(GetItem(Index)); }

  // The bit of Druhy that offers the force for entry (the anchor dialog's row and the table's column).
  static constexpr int kDruhSila = 7;
  // Whether the program's analysis writes the anchors' forces: its columns offer none for entry.
  // A list stored without its columns enters them.
  bool SilaVypoctena() const { return Druhy != 0 && !((Druhy >> kDruhSila) & 1u); }
  // The sheeting check's columns. Its list offers the force for entry, but a copy of an anchor of
  // the stage before that is not re-tensioned carries the force its stage's analysis wrote: the
  // previous force plus the head's movement times the anchor's stiffness, negative where a later
  // stage moved the wall back against it.
  static constexpr std::uint16_t kDruhyPosudek = 1012;
  // Whether Anchor's force was written by an analysis (else entered, or re-tensioned).
  bool SilaVypoctena(const TQLKotva& Anchor) const {
    return SilaVypoctena() || (Druhy == kDruhyPosudek && Anchor.Prev && !Anchor.Dopnuti);
  }
  // Every anchor's force within the range of its kind (TQLKotva::SilaRange). The sheeting check's
  // list is held so only when the stages' links are read (TQLBase::ReadLinks), which tell its
  // copies; the others when the list is read.
  void RequireForcesInRange() const;

  std::int32_t Extra = 0;
  std::uint16_t Druhy = 0;  // the columns the program offers

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& KotvyCzechTexts();
