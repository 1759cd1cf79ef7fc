#pragma once
// The soil record and the soil list of every geotechnical document. One record type serves for
// soils, rocks and rigid bodies: it carries the union of the parameters that any program needs,
// and each program shows and reports only the kinds its parameter set selects.
//
// The document owns its two lists (soils and rigid bodies) and each list owns its records. Model
// objects refer to a soil by its position in a list, never by pointer in a stream. Records and
// lists are used on the main thread only.

#include "FClasses.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// The set of soil parameter kinds (bits 0..47) that a program shows and reports; stored as six
// bytes, bit n in byte n div 8 at bit n mod 8.
struct ZeminaParamSet {
  std::array<std::uint8_t, 6> Bytes{};

  bool Has(int Bit) const { return Bit >= 0 && Bit < 48 && (Bytes[Bit / 8] >> (Bit % 8) & 1) != 0; }
  void Include(int Bit) {
    if (Bit >= 0 && Bit < 48) Bytes[Bit / 8] = static_cast<std::uint8_t>(Bytes[Bit / 8] | 1u << (Bit % 8));
  }
  void Exclude(int Bit) {
    if (Bit >= 0 && Bit < 48) Bytes[Bit / 8] = static_cast<std::uint8_t>(Bytes[Bit / 8] & ~(1u << (Bit % 8)));
  }
  bool Empty() const {
    for (std::uint8_t b : Bytes)
      if (b) return false;
    return true;
  }
  // The set as the programs give it: bits 0..31 in Low, 32..47 in High.
  void Assign(std::uint32_t Low, std::uint16_t High) {
    for (int i = 0; i < 4; ++i) Bytes[i] = static_cast<std::uint8_t>(Low >> (8 * i));
    Bytes[4] = static_cast<std::uint8_t>(High);
    Bytes[5] = static_cast<std::uint8_t>(High >> 8);
  }
  // A set written as in the programs' tables: single bits and inclusive ranges.
  static ZeminaParamSet Of(std::initializer_list<std::pair<int, int>> Ranges) {
    ZeminaParamSet set;
    for (auto [first, last] : Ranges)
      for (int bit = first; bit <= last; ++bit) set.Include(bit);
    return set;
  }
  friend bool operator==(const ZeminaParamSet&, const ZeminaParamSet&) = default;
};

// One soil, rock or rigid body. Created with its defaults or read from a stream; the caller that
// creates it (the document's list, a dialog) owns it.
class TQLZemina : public TVeltObject {
  VELT_CLASS(TQLZemina)
  TQLZemina() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 12;

  // Bits of Priznaky.
  static constexpr std::uint8_t kNesoudrzna = 1u << 0;
  static constexpr std::uint8_t kZadavatEoed = 1u << 1;
  static constexpr std::uint8_t kVztlak10 = 1u << 2;
  static constexpr std::uint8_t kHornina = 1u << 3;
  static constexpr std::uint8_t kPriznak4 = 1u << 4;
  static constexpr std::uint8_t kFoliace = 1u << 5;
  static constexpr std::uint8_t kTuheTeleso = 1u << 7;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  bool GetNesoudrzna() const { return Priznaky & kNesoudrzna; }
  void SetNesoudrzna(bool Value) { SetFlag(kNesoudrzna, Value); }
  bool GetZadavatEoed() const { return Priznaky & kZadavatEoed; }
  void SetZadavatEoed(bool Value) { SetFlag(kZadavatEoed, Value); }
  bool GetVztlak10() const { return Priznaky & kVztlak10; }
  void SetVztlak10(bool Value) { SetFlag(kVztlak10, Value); }
  bool GetHornina() const { return Priznaky & kHornina; }
  void SetHornina(bool Value) { SetFlag(kHornina, Value); }
  void SetPriznak4(bool Value) { SetFlag(kPriznak4, Value); }
  bool GetFoliace() const { return Priznaky & kFoliace; }
  void SetFoliace(bool Value) { SetFlag(kFoliace, Value); }
  bool GetTuheTeleso() const { return Priznaky & kTuheTeleso; }
  void SetTuheTeleso(bool Value) { SetFlag(kTuheTeleso, Value); }

  // Coefficient of earth pressure at rest and Poisson's ratio for the geostatic stress: the given
  // Ko and the ratio that matches it, or the ratio and Ko = ny / (1 - ny).
  double GetKo() const;
  double GetNy() const;
  // The saturated unit weight the soil stands for: gama_sat where it is given, gama where it is 0
  // (an entered 0, below kGamaSatNotGiven, stands for the unit weight itself).
  static constexpr double kGamaSatNotGiven = 0.001;
  double GetGamaSat() const;
  // Submerged unit weight: with uplift of 10 kN/m3, max(GetGamaSat() - 10, 0.001); else from porosity
  // and skeleton, (1 - n)(gama_sk - 10). Answers the value; storing it into gama_su is the
  // caller's decision.
  double CalcGamaSu() const;
  // The modulus that was not entered (oedometric relation with Poisson's ratio):
  // Eoed = Edef / (1 - 2 ny^2 / (1 - ny)) and back.
  double CalcEdef() const;
  double CalcEoed() const;

  std::uint8_t Priznaky = 0;
  std::string Nazev;
  double fi = 0, c = 0, Edef = 0, delta_a = 0, Eoed = 0, ny = 0, delta_p = 0, gama = 0;
  double sigma_c = 0, m = 0, gama_sk = 0, Porovitost = 0, gama_su = 0, gama_sat = 0;
  double Rezerva1 = 0, Rezerva2 = 0, Rezerva3 = 0;
  double PocatSklonProFoliaci = 0, KoncSklonProFoliaci = 0, SoudrznostProFoliaci = 0,
         UhelVnitrTreniProFoliaci = 0;
  double Rezerva4 = 0, Rezerva5 = 0, Rezerva6 = 0, Rezerva7 = 0, Rezerva8 = 0, Rezerva9 = 0;
  std::int32_t Rezerva10 = 0, Rezerva11 = 0;
  std::int32_t Barva = 0;
  std::string Vzorek;
  // Since version 1.
  double SoucNakypreni = 0, delta = 0, PocatCisloPorovitosti = 0;
  double Rezerva12 = 0, Rezerva13 = 0, Rezerva14 = 0;
  std::int32_t Rezerva15 = 0, Rezerva16 = 0, Rezerva17 = 0, Rezerva18 = 0, Rezerva19 = 0;
  // Since version 2.
  std::int32_t MaterModel = 0;
  bool Rezerva20 = true;
  double UhelDilatance = 0, ModulZpevneni_h_c = 0, ModulZpevneni_h_fi = 0;
  double ModifIndexBobtnani = 0, ModifIndexStlac = 0, Rezerva21 = 0, Rezerva22 = 0;
  double OCR = 0, SmerniceKritCary = 0;
  // Versions 3 to 12.
  std::int32_t VelikostZrn_d50 = 0, ChemizmusProstredi = 0;
  double Rezerva23 = 0;
  double E_Pruznosti = 0;
  std::int32_t DeviatorovaRovina = 0;
  bool KoProVypocetGeostatNapjatosti = false;
  double SoucBocnihoTlakuKo = 0;
  std::int32_t TypZeminy = 0, TypOCR = 0, TypZrn = 0;
  bool Rezerva24 = true;
  bool StandardniVypocet = true;
  double PredkonsolTlak = 0;
  double Alfat = 0;
  double ObjemovyModulK = 0;

 private:
  void SetFlag(std::uint8_t Bit, bool Value) {
    Priznaky = static_cast<std::uint8_t>(Value ? Priznaky | Bit : Priznaky & ~Bit);
  }
};

// The report-text unit of the soil list and its base-id variable.
inline constexpr char kZeminyTextUnit[] = "OBI_QL_ZEMINY_PAS";
extern std::int32_t ZeminyTextBase;

// The soils (or the rigid bodies) of a document, positions from 1, owning its records; with the
// classification dialogs' last choices and the program's parameter set.
class TQLZeminaList : public TWRCollection,
                      public velt::report::IProvideVypis,
                      public velt::report::IReportItem {
  VELT_CLASS(TQLZeminaList)
  TQLZeminaList();

  // The reference counting stays inert: the owner of the list frees it.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  // The report-tree node: the print flag Tisknout, no kind, and the title "soils" or, when the
  // first record is a rigid body, "rigid bodies".
  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  velt::com::HRESULT GetSubCount(std::int32_t* Kind) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  // The soil block of the report: a heading and the tables of the list's parameter set. Writing
  // leaves the soils unchanged; a set that has no tables fails after the heading.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees every record and resets the list's own fields except ParamSet.
  void Clear() override;

  TQLZemina* GetZemina(std::int32_t Index) const { return static_cast<TQLZemina*>(GetItem(Index)); }
  // The number of records whose MaterModel equals Model.
  std::int32_t CountByModel(std::int32_t Model) const;

  std::int32_t Rezerva = 0;
  // Laboratory values of the manual classification: f, s, g, wL, wP, w, Cu, Cc.
  std::array<double, 8> LabHodnoty{};
  std::int32_t TridaZeminy = 0;   // last soil class code
  std::int32_t StavZeminy = 1;    // its consistency or density key
  std::int32_t TridaHorniny = 1;  // last rock class
  std::int32_t TypDeformace = 1;  // last rock deformation type
  ZeminaParamSet ParamSet;
  bool Tisknout = true;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

namespace velt {

// The parameter sets that the programs give their soil and rigid-body lists.
namespace zemina_sets {
inline ZeminaParamSet FiniteElements() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {21, 21}, {23, 23}, {35, 35}}); }
inline ZeminaParamSet Tunnel() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {21, 21}, {23, 23}, {35, 35}, {41, 41}}); }
inline ZeminaParamSet RigidBodies() { return ZeminaParamSet::Of({{0, 2}, {4, 4}, {12, 12}}); }
inline ZeminaParamSet SlopeStability() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {14, 14}, {28, 33}}); }
inline ZeminaParamSet ReinforcedSlope() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {14, 14}, {36, 37}}); }
inline ZeminaParamSet EarthPressure() { return ZeminaParamSet::Of({{0, 4}, {7, 9}, {12, 12}, {14, 14}, {17, 18}, {23, 27}}); }
inline ZeminaParamSet GravityWall() { return ZeminaParamSet::Of({{0, 4}, {7, 9}, {12, 12}, {14, 14}, {24, 27}}); }
inline ZeminaParamSet SoilNailing() { return ZeminaParamSet::Of({{0, 4}, {7, 9}, {12, 12}, {14, 14}, {23, 27}}); }
inline ZeminaParamSet SheetingCheck() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {10, 12}, {14, 15}, {17, 18}, {21, 21}, {23, 27}}); }
inline ZeminaParamSet SheetingDesign() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {10, 12}, {14, 14}, {24, 27}}); }
inline ZeminaParamSet Pile() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {14, 14}, {19, 27}}); }
inline ZeminaParamSet Micropile() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {14, 14}, {24, 27}}); }
inline ZeminaParamSet SpreadFooting() { return ZeminaParamSet::Of({{0, 8}, {12, 12}, {14, 16}, {19, 27}}); }
inline ZeminaParamSet Settlement() { return ZeminaParamSet::Of({{0, 4}, {12, 12}, {14, 15}, {19, 27}}); }
inline ZeminaParamSet ExcavationSettlement() { return ZeminaParamSet::Of({{0, 4}, {7, 7}, {12, 12}}); }
inline ZeminaParamSet SoilTypes() { return ZeminaParamSet::Of({{0, 2}, {4, 4}, {7, 7}, {12, 12}, {14, 14}, {38, 40}}); }
inline ZeminaParamSet Terrain() { return ZeminaParamSet::Of({{0, 4}, {7, 8}, {12, 12}, {14, 15}, {19, 27}, {34, 34}}); }
}  // namespace zemina_sets

namespace zeminy {
// How the soil report writes a value of one of the program's quantities (its number in the
// quantity list) and names the quantity's unit. The quantity list installs both when it starts
// and removes them when it ends; without them a value has two decimals and a unit no name.
using QuantityTextFn = std::string (*)(int Quantity, double Value);
using QuantityUnitFn = std::string (*)(int Quantity);
void SetQuantityFormatter(QuantityTextFn Text, QuantityUnitFn Unit);
}  // namespace zeminy

}  // namespace velt

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& ZeminyCzechTexts();
