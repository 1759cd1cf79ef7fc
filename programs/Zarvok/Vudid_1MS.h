#pragma once
// The bearing-capacity records of a footing stage (the first limit state): each record holds the
// user's choices for one verification (which design load, under the footing or under the cushion,
// the shear-surface mechanism, the earth resistance in front of the footing, the friction and
// adhesion between footing and soil) and the results of its last computation, which are stored
// with the document. The stage computes them (TVudidFaze::Vypocet1MS). Main thread only.

#include "QL_Units.h"
#include "Vudid_Zaznam.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;
class TQLZeminaList;
class TVudid_1MSList;

inline constexpr char kVudid1MSTextUnit[] = "OBI_VUDID_1MS_PAS";
extern std::int32_t Vudid1MSTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& Vudid1MSCzechTexts();

class TVudid_1MS : public TVudidZaznam {
  VELT_CLASS(TVudid_1MS)
  explicit TVudid_1MS(TVudid_1MSList* AOwner = nullptr);

  static constexpr std::int32_t kVersion = 2;

  // Shear-surface choices (SmykovaPlocha).
  static constexpr std::int32_t kPrandtl = 0;
  static constexpr std::int32_t kTerzaghi = 1;
  static constexpr std::int32_t kZadanePrumery = 2;  // entered averages
  // Earth-resistance choices (ZemniOdpor).
  static constexpr std::int32_t kTlakVKlidu = 0;  // at rest
  static constexpr std::int32_t kPasivni = 1;
  static constexpr std::int32_t kNeuvazovat = 2;  // not considered

  // Result codes (Vysledek).
  static constexpr std::int32_t kZemina = 0;       // computed, soil under the base
  static constexpr std::int32_t kHornina = 1;      // computed, rock under the base
  static constexpr std::int32_t kSkalaVeSmyku = 2;  // rock within the shear surface: no averages
  static constexpr std::int32_t kMalaPlocha = 3;    // an effective dimension of 0.1 m or less
  // The choices the frame offers and the results the analysis gives; the reader refuses a record
  // holding another.
  static constexpr velt::TEntryRange kSmykovaPlochaRange{kPrandtl, kZadanePrumery};
  static constexpr velt::TEntryRange kZemniOdporRange{kTlakVKlidu, kNeuvazovat};
  static constexpr velt::TEntryRange kVysledekRange{kZemina, kMalaPlocha};

  // The ranges the record's entries take: the friction between footing and soil an angle of
  // friction like the soil's own, the adhesion 0 to 1000 kPa; the entered averages a unit weight
  // (above 0, so from 0.01 at the entries' two decimals), an angle from 0 below 90 (to 89.99) and
  // a cohesion within the pressures; the partial factors 0.9 to 1.5 and 0.9 to 2. Friction and
  // adhesion taken from the soil under the base, not typed, are the soil dialog's (0 with no soil).
  static velt::TEntryRange FiRange();
  static constexpr velt::TEntryRange kARange{0, 1000};
  static constexpr velt::TEntryRange kGamaZadaneRange = velt::kUnitWeightRange;
  static constexpr velt::TEntryRange kFiZadaneRange{0, 89.99};
  static constexpr velt::TEntryRange kCZadaneRange{0, velt::kPressureLimit};
  static constexpr velt::TEntryRange kGamaMfiRange{0.9, 1.5};
  static constexpr velt::TEntryRange kGamaMcRange{0.9, 2};

  // The defaults of a new record; the check marks forgotten.
  void Init();
  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every input lies in the
  // range its entry takes; the reader and the import of older data refuse what fails.
  void RequireEntryRanges() const;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy, then the soil reference and the owner, which the stream does not carry.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  TVudid_1MSList* GetOwner() const { return Owner; }
  void SetOwner(TVudid_1MSList* AOwner) { Owner = AOwner; }

  // The soil reference of the stage's stream (the stage writes it after the list): the stored
  // number is kept until ResolveZeminaRef, which raises a read error for an index the soil list
  // does not hold (-1 is none).
  std::int32_t ZeminaRef(const TQLZeminaList& Soils) const;
  void SetZeminaRef(std::int32_t Index) { ZeminaIndex = Index, Zemina = nullptr; }
  void ResolveZeminaRef(const TQLZeminaList& Soils);

  // Inputs
  std::int32_t Typ = 0;         // stored, used by nothing
  std::int32_t SmykovaPlocha = kPrandtl;
  std::int32_t ZemniOdpor = kTlakVKlidu;
  double fi2Zadane = 0, c2Zadane = 0, gama1Zadane = 20, gama2Zadane = 20;
  double fi_s = 0, a = 0;              // friction angle [deg] and adhesion [kPa] footing-soil
  double gama_mfi = 1.1, gama_mc = 1.4;  // edited and stored, used by nothing
  TQLZemina* Zemina = nullptr;  // the soil under the base, set by the computation
  bool PodPolstarem = false;     // under the cushion instead of under the footing
  bool VlastniParametry = false;  // fi_s and a entered instead of taken from the soil
  // Results of the last computation
  bool PasVarovani = false;  // not stored: a strip's effective length was below 0.99 m
  std::int32_t Vysledek = kZemina;
  double fi = 0, c = 0, gama1 = 0, gama2 = 0;
  double HloubkaSmyk = 0, DosahSmyk = 0;  // depth below the base and reach of the shear surface
  double sigma = 0, Rd = 0;
  double fi_d = 0, a_d = 0;
  double S = 0, S_d = 0, Rh = 0;
  double B_ef = 0, L_ef = 0;  // effective dimensions
  double delta = 0, e_x = 0, e_y = 0;
  double Smer = 0;  // direction of the eccentricity of a circular footing [deg]
  // Not stored: the verdicts and utilisations [%] of the last load computed.
  bool VyhovujeV = false, VyhovujeH = false;
  double VyuzitiV = 0, VyuzitiH = 0;

 private:
  TVudid_1MSList* Owner = nullptr;
  std::int32_t ZeminaIndex = -1;
};

class TVudid_1MSList : public TVudidZaznamList {
  VELT_CLASS(TVudid_1MSList)
  TVudid_1MSList();

  TVudid_1MS* Get1MS(std::int32_t Index) const { return static_cast<TVudid_1MS*>(GetItem(Index)); }
  // The records' soil references in list order, one int32 each (-1 for none), and back.
  void WriteZeminaRefs(TStream& Stream, const TQLZeminaList& Soils) const;
  void ReadZeminaRefs(TStream& Stream);

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
