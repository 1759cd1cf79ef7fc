#pragma once
// The design records of an abutment stage: a place of the abutment whose concrete is checked
// (ballast wall, working joint, foot of the stem, toe, wings), the construction state, the
// coefficient of every computed force, the section's reinforcement, and the results of the last
// design. A stage owns one list; the design frame edits the records. Main thread only.

#include "KVTypes.h"
#include "TL_Dimenzace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVizivDimenzaceTextUnit[] = "OBI_VIZIV_DIMENZACE_PAS";
extern std::int32_t VizivDimenzaceTextBase;
const std::vector<std::string>& VizivDimenzaceCzechTexts();

class TVizivDimenzace : public TTLDimenzace {
  VELT_CLASS(TVizivDimenzace)
  TVizivDimenzace();
  ~TVizivDimenzace() override;

  static constexpr std::int32_t kVersion = 0;
  // The range of the allowed-stress factor, which its entry takes; the reader refuses a job holding
  // another, or a cover or bar outside theirs.
  static constexpr velt::TEntryRange kSoucDovNamahRange{1, 1000};
  // Places (Misto).
  static constexpr std::int32_t kZavernaZidka = 0;  // ballast wall
  static constexpr std::int32_t kPracovniSpara = 1;  // working joint at Hloubka
  static constexpr std::int32_t kDrik = 2;           // foot of the stem
  static constexpr std::int32_t kVystupek = 3;       // toe
  static constexpr std::int32_t kKridlo = 4;         // both wings alike
  static constexpr std::int32_t kLeveKridlo = 5;
  static constexpr std::int32_t kPraveKridlo = 6;
  // The places the design frame knows; one it does not offer for the record's state and shape it
  // turns into the stem's foot, a place outside these is a damaged file.
  static constexpr velt::TEntryRange kMistoRange{kZavernaZidka, kPraveKridlo};

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TFloatList& GetKoeficienty() const { return *Koeficienty; }

  std::uint8_t Flags = 0;
  std::int32_t Misto = kDrik;
  std::int32_t StavebniStav = 0;
  double Hloubka = 0.1;    // depth of the working joint below point 2 [m]
  double Pritizeni = 0;    // surcharge on the backfill for the wings [kPa]
  double Kryti = 30;       // cover [mm]
  double ProfilVyztuze = 20;  // bar diameter [mm]
  std::int32_t PocetVlozek = 5;  // bars per metre
  bool Vyztuzeni = true;
  bool VznikTrhlin = false;
  double SoucDovNamah = 1.0;  // coefficient of allowable stresses
  double M = 0, N = 0, Q = 0;  // section forces (N negative in compression)
  double Vysledek1 = 0, Vysledek2 = 0, Vysledek3 = 0;
  // Not stored.
  bool UnosnostOK = false, DaridovuvOK = false;
  double VyuzitiUnosnost = 0, VyuzitiDaridovuv = 0;

 private:
  std::unique_ptr<TFloatList> Koeficienty;
};

class TVizivDimenzaceList : public TTLDimenzaceList {
  VELT_CLASS(TVizivDimenzaceList)
  TVizivDimenzaceList();

  TVizivDimenzace* GetDimenzace(std::int32_t Index) const { return static_cast<TVizivDimenzace*>(GetItem(Index)); }
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
