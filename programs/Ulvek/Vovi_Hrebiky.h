#pragma once
// The nail rows of a nailed slope. A row (TVovi) holds its depth below the top of the face, the
// bottom of its excavation lift, the nails' diameter, length, spacing and pull-out resistance, the
// points the document derives from the face (head, lift-bottom point, tip; all as (X, Z)) and the
// results of the nail-capacity check. The list (TVoviList) keeps the rows sorted by depth and
// adds the inclination of all nails and whether their heads are anchored in the facing; it also
// checks the construction rules of the rows. Owned by the soil-nailing document; the nails frame
// edits them. Main thread only.

#include "GeomFramework.h"
#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVoviHrebikyTextUnit[] = "OBI_VOVI_HREBIKY_PAS";
extern std::int32_t VoviHrebikyTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VoviHrebikyCzechTexts();

// The text of a broken construction rule.
inline constexpr char kVoviRulesBroken[] = "Byly porušeny konstrukční zásady!\rOpravte zadání hřebíků!";

class TVovi : public TVeltObject {
  VELT_CLASS(TVovi)
  TVovi();

  static constexpr std::int32_t kVersion = 0;
  // The ranges the row's entries take (the nail dialog's fields; its depth is bounded by the
  // face's height as well, and its length, spacing and resistance are above their least value).
  static constexpr velt::TEntryRange kHloubkaRange{0.05, 1000};
  static constexpr velt::TEntryRange kEtazRange{0.05, 1000};
  static constexpr velt::TEntryRange kDelkaRange{0.2, 100};
  static constexpr velt::TEntryRange kPrumerRange{1, 1000};
  static constexpr velt::TEntryRange kVzdalenostRange{0.05, 1000};
  static constexpr velt::TEntryRange kUnosnostRange{0, 1e6};

  void Reset() override;
  // Refuses a row whose entered values lie outside their entries' ranges, or whose points are no
  // numbers, with the read error: a job holding one would open and then fail where it is used.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The read error where an entered value lies outside its entry's range (an import's rows too).
  void RequireEntryRanges() const;

  std::uint8_t Flags = 0;     // selection state in the nails frame
  double Hloubka = 0.0;       // depth of the nail heads [m]
  double Etaz = 0.0;          // depth of the bottom of this row's excavation lift [m]
  double Prumer = 30.0;       // nail diameter [mm]
  double Delka = 1.5;         // nail length [m]
  double Vzdalenost = 1.0;    // horizontal spacing of the nails [m]
  double Unosnost = 10.0;     // pull-out resistance per metre of nail [kN/m]
  double Odolnost = 0.0;      // result: pull-out capacity of one nail [kN]
  velt::TXYPt BodEtaze{0, 0};  // face point at the depth Etaz (X, Z)
  velt::TXYPt Hlava{0, 0};     // nail head (X, Z)
  velt::TXYPt Konec{0, 0};     // nail tip (X, Z)
  double Sila = 0.0;          // result: force in one nail [kN]
  double Reserved1 = 0.0, Reserved2 = 0.0;
  std::uint8_t ReservedBytes[3] = {1, 1, 1};
};

class TVoviList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TVoviList)
  // Owning, from 1, sorted by depth.
  TVoviList();

  static constexpr std::int32_t kVersion = 0;
  // The nails' inclination range [deg], which its entry takes; the reader refuses a job holding
  // another.
  static constexpr velt::TEntryRange kSklonRange{0, 45};

  // Orders rows by Hloubka; equal depths compare equal.
  static int CompareDepth(const TVeltObject* A, const TVeltObject* B);
  // Installs the depth order and the sorted mode (after reading and copying).
  void InstallOrder();

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  // Frees the rows; printed, inclination 0, heads anchored.
  void Clear() override;

  TVovi* GetVovi(std::int32_t Index) const { return static_cast<TVovi*>(GetItem(Index)); }

  // The construction rules: at least two rows; every lift bottom at least 0.05 m below its row;
  // every next row at least 0.05 m below the lift bottom above it. All rules are evaluated; the
  // answer is kVoviRulesBroken when any fails, else empty. Output (may be nil) receives the
  // heading and one error line per broken rule.
  std::string CheckRules(velt::report::IVeltVystup* Output) const;

  // A report part: the nail table.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  double Sklon = 0.0;         // inclination of all nails below the horizontal [deg]
  bool KotvenaHlava = true;   // the heads are anchored in the facing
  std::int32_t Aktualni = 0;  // not stored

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
