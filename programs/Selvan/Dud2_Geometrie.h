#pragma once
// The sheeting wall: sections laid one below the other from the wall top down, each with its
// structural kind (pile wall, reinforced-concrete wall, sheet pile, steel I-profiles or own
// values), length and reduction coefficient of the pressures below the excavation bottom. The
// wall belongs to the document and is the same in every stage; the stage analysis makes one beam
// section of each. Main thread only.

#include "Dud2_Texty.h"
#include "ComPtr.h"
#include "KVEntryRange.h"
#include "QL_ItemList.h"
#include "SteelSections.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kDud2GeometrieTextUnit[] = "OBI_DUD2_GEOMETRIE_PAS";
extern std::int32_t Dud2GeometrieTextBase;

// The name of a section kind 0..4 (those of kinds 3 and 4 end in a blank); another kind raises
// internal error 1 of "Dud2_Geometrie".
std::string GetSectionKindName(std::int32_t Kind);

class TDud2_GeometrieUsek : public TVeltObject {
  VELT_CLASS(TDud2_GeometrieUsek)
  TDud2_GeometrieUsek() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::uint8_t c_GeometrieUsekFocus = 1u << 0;
  static constexpr std::uint8_t c_GeometrieUsekSelect = 1u << 1;
  static constexpr std::uint8_t c_GeometrieUsekToDelete = 1u << 2;
  // The marks the frame and its layer set while the user looks: not the job's, never stored.
  static constexpr std::uint8_t kViewMarks = c_GeometrieUsekFocus | c_GeometrieUsekSelect | c_GeometrieUsekToDelete;
  enum : std::int32_t { kPilotova = 0, kZelezobetonova = 1, kStetovnice = 2, kIProfil = 3, kVlastni = 4 };

  // The ranges the section dialog takes and the reader holds a section to, each for the kinds
  // that use it: a length from 0.1 m within what a drawing shows, a reduction of 0.2 to 1, a pile's
  // profile and spacing and a wall's thickness within 10 m, a profiles' spacing within 100 m, and an
  // own section's area (m2/m), second moment (m4/m), width and moduli (MPa, up to five times
  // steel's) within what a wall of any material has.
  static constexpr velt::TEntryRange kDelkaUsekuRange{0.1, 1000};
  static constexpr velt::TEntryRange kKoefRedukceRange{0.2, 1};
  static constexpr velt::TEntryRange kProfilZiviraRange{0.1, 10};
  static constexpr velt::TEntryRange kOsovaVzdalRange{0.1, 10};
  static constexpr velt::TEntryRange kTloustkaStenyRange{0.01, 10};
  static constexpr velt::TEntryRange kOsovaVzdalProfiluRange{0.1, 100};
  static constexpr velt::TEntryRange kJinyARange{0, 100, false, true};
  static constexpr velt::TEntryRange kJinyIRange{0, 1e5, false, true};
  static constexpr velt::TEntryRange kJinyB1Range{0, 1000, false, true};
  static constexpr velt::TEntryRange kJinyModulRange{1000, 1e6};
  // The reader's check (and that of an import of older data): a value outside the range of a field
  // its kind shows is a damaged file; the fields of other kinds keep what they hold, unused.
  void RequireEntriesInRange() const;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The defaults: a reinforced-concrete wall 0.5 m thick and 5 m long of the host country's
  // default concrete, an IPE 200 for the profile kind.
  virtual void SetDefaults();

  // A, I, E and G per metre of wall: m²/m, m⁴/m, MPa, MPa.
  void CalcAIEG(double& A, double& I, double& E, double& G) const;
  void WriteUsekReport(velt::report::IVeltVystup* Doc) const;

  std::uint8_t Flags = 0;
  std::int32_t TypSteny = kZelezobetonova;
  std::int32_t TypStetovnice = 0;
  double DelkaUseku = 5.0;
  double KoefRedukce = 1.0;
  double Jiny_A = 0.0, Jiny_I = 0.0, Jiny_b1 = 1.0;
  double Rezerva = 1.0;  // stored and read, used nowhere
  double Jiny_E = 27000.0, Jiny_G = 11300.0;
  double ProfilZivira = 1.0;
  double OsovaVzdal = 1.0;
  double TloustkaSteny = 0.5;
  double OsovaVzdalProfilu = 1.0;
  std::array<TXYPt, 4> Rohy{};
  velt::com::ComPtr<velt::com::IUnknown> Material;
  velt::com::ComPtr<velt::editors::IVeltSteelSection> Prurez;
};

class TDud2_Geometrie : public TQLItemList<TDud2_GeometrieUsek> {
  VELT_CLASS(TDud2_Geometrie)
  TDud2_Geometrie();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  // The total length and every section's drawing rectangle (-L/30..0 wide, from its top to its
  // bottom depth).
  void CalcRohy();

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  double DelkaSteny = 0.0;
};
