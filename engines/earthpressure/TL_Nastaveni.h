#pragma once
// How the earth pressures of a retaining-structure document are computed and verified: the
// analysis mode (reduction of the soil parameters by the Czech standard, the classical theory, or
// the user's factors), the pressure kind, the factors the computation applies to the soil
// parameters, the option bits of the computation and the required safety factors. The document
// owns one; the settings frame edits it, the computation and the verification read it; it writes
// its own section of the report. Main thread only.

#include "QL_ReportItem.h"
#include "FClasses.h"
#include "KVEntryRange.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kNastaveniTextUnit[] = "OBI_TL_NASTAVENI_PAS";
extern std::int32_t NastaveniTextBase;

class TTLNastaveni : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TTLNastaveni)
  TTLNastaveni();

  static constexpr std::int32_t kVersion = 3;
  // The ranges the settings' entries take: the user's reduction factors 0.5 to 3, the factors of
  // safety on sliding and overturning 1 to 3, on the mesh's stress 1 to 2, the reduction of the
  // friction between blocks 0.5 to 0.8, the coefficient of where the passive resistance acts 0 to
  // 1, the wall's division into finite elements 20 to 100 (a count beyond makes the sheeting
  // analysis crawl, quadratic in it). The reader refuses a job holding a value outside one.
  static constexpr velt::TEntryRange kRedukceRange{0.5, 3};
  static constexpr velt::TEntryRange kStupenRange{1, 3};
  static constexpr velt::TEntryRange kStupenSiteRange{1, 2};
  static constexpr velt::TEntryRange kKtRange{0.5, 0.8};
  static constexpr velt::TEntryRange kWpRange{0, 1};
  static constexpr velt::TEntryRange kPocetDeleniRange{20, 100};
  // The pressure kinds (active, passive, at rest) and the methods (the standard's reduction,
  // the classical theory, the user's factors) the computation knows.
  static constexpr velt::TEntryRange kDruhTlakuRange{0, 2};
  static constexpr velt::TEntryRange kMetodaRange{0, 2};

  // Pressure kinds.
  static constexpr std::int32_t kAktivni = 0;
  static constexpr std::int32_t kPasivni = 1;
  static constexpr std::int32_t kKlidovy = 2;
  // Analysis modes.
  static constexpr std::int32_t kMetodaCSN = 0;
  static constexpr std::int32_t kMetodaKlasicka = 1;
  static constexpr std::int32_t kMetodaUzivatel = 2;
  // The country whose installations offer the Czech-standard reduction.
  static constexpr std::int32_t kCeskaZeme = 2852;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Stores the mode and sets the effective factors it implies; mode 2 keeps them. A mode outside
  // 0..2 is an internal error.
  void SetMethod(std::int32_t Mode);

  // The reduction factors and the tangent switch an analysis takes.
  struct TFactors {
    double Fi, C, Ny, GamaPred, GamaZa;
    bool RedukovatTanFi;
  };
  // Those of the mode: the standard's own under its reduction (1.1, 1.4, 0.9, the unit weights 1.0,
  // the angle itself reduced), none under the classical theory, the effective factors and option
  // bit 5 under the user's. The effective factors and the switch that the first two modes do not
  // use keep what they hold: the settings frame shows the mode's own greyed and writes nothing
  // into the settings until the user changes them.
  TFactors MethodFactors() const;

  // Under the standard's reduction and the classical theory the effective factors are the mode's
  // own, as SetMethod sets them. A job holding others under those modes was analysed with them by
  // an earlier generation, which took the effective factors whatever the mode: this sets them to
  // the mode's own and answers true, so that the owner forgets the results computed with them. The
  // user's factors stay as they are.
  bool TakeTheModesOwnFactors();

  bool GetOption(int Bit) const { return Volby & (1u << Bit); }
  void SetOption(int Bit, bool On);
  // Bit 0: every layer's Poisson's ratio is 0.3.
  bool GetOption0() const { return GetOption(0); }
  void SetOption0(bool On) { SetOption(0, On); }
  // Bit 1: earth wedges at outward steps of the back face.
  bool GetOption1() const { return GetOption(1); }
  void SetOption1(bool On) { SetOption(1, On); }
  // Bit 2: values outside the permitted ranges are reported by a message.
  bool GetOption2() const { return GetOption(2); }
  void SetOption2(bool On) { SetOption(2, On); }
  // Bit 3: the minimum dimensioning pressure 0.2 sigma,z applies to the active pressure.
  bool GetOption3() const { return GetOption(3); }
  void SetOption3(bool On) { SetOption(3, On); }
  // Bit 4: the tension part of the active pressure is subtracted from the surcharge pressures.
  bool GetOption4() const { return GetOption(4); }
  void SetOption4(bool On) { SetOption(4, On); }
  // Bit 5: gamma,mphi reduces tan phi instead of phi.
  bool GetOption5() const { return GetOption(5); }
  void SetOption5(bool On) { SetOption(5, On); }

  std::uint8_t Volby = 27;
  std::int32_t DruhTlaku = kAktivni;
  std::int32_t Metoda = kMetodaUzivatel;
  // Effective factors, the ones the computation uses.
  double GamaMFi = 1.1;
  double GamaMC = 1.4;
  double GamaMNy = 0.9;
  double GamaMGamaPred = 1.0;  // unit weight in front of the structure
  double GamaMGamaZa = 1.0;    // unit weight behind the structure
  // The user's factors of mode 2, in the same order.
  double UzivGamaMFi = 1.1;
  double UzivGamaMC = 1.4;
  double UzivGamaMNy = 0.9;
  double UzivGamaMGamaPred = 1.0;
  double UzivGamaMGamaZa = 1.0;
  double FSPosunuti = 1.5;
  double FSPreklopeni = 1.5;
  double DalsiSoucinitel = 1.0;  // stored only
  double FSSite = 1.5;           // mesh stress of soil nailing
  double Kt = 0.66;              // friction reduction between blocks
  std::int32_t PocetDeleni = 30;  // finite-element divisions of the wall
  double Pomer = 0.2;             // stored only
  double Hodnoty[3] = {0, 0, 0};  // stored only
  bool Prepinace[2] = {true, true};  // stored only
  double Wp = 1.0;       // where the earth resistance is activated when the wall is pushed back
  double FSDrceni = 1.5;  // crushing

  // The program kind of the owning document (not stored): the report reads it.
  std::int32_t ProgramKind = 0;

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
};

// The report texts of the unit as the Czech report module holds them, by their number from 1.
const std::vector<std::string>& NastaveniCzechTexts();
