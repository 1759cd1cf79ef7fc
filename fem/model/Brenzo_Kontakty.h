#pragma once
// A contact: a model line along which the mesh places interface elements between the two faces,
// so that they can slide along each other or separate. It stands alone in a stage's contact list
// or serves as one side of a beam. It holds the contact's material model and parameters; the
// solver input turns them into a contact material.

#include "Brenzo_LinieBase.h"
#include "KVEntryRange.h"

#include <cstdint>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kKontaktyUnit[] = "Brenzo_Kontakty";
inline constexpr char kKontaktyTextUnit[] = "OBI_BRENZO_KONTAKTY_PAS";
extern std::int32_t KontaktyTextBase;

class TBrenzo_Kontakt : public TBrenzo_LinieBase {
  VELT_CLASS(TBrenzo_Kontakt)
  // What reading builds: no owner.
  TBrenzo_Kontakt();
  explicit TBrenzo_Kontakt(IBrenzoDocument* AOwner);

  enum : std::int32_t { kElasticky = 0, kMohrCoulomb = 1, kSawTooth = 2 };

  // The ranges the contact's fields take (its own and the two sides' of a beam), each bound
  // included; the reader refuses a contact holding another, whether its model shows the value or
  // keeps it for a later change of model. The tensile strength has no field: it passes through as
  // it came.
  static constexpr velt::TEntryRange kSoudrznostRange{0, 10000};  // c [kPa]
  static constexpr velt::TEntryRange kKoefTreniRange{0, 2};       // mu [-]
  static constexpr velt::TEntryRange kPevnostTahRange{0, 1e99};   // Rt [kPa]
  static constexpr velt::TEntryRange kTuhostRange{100, 1e6};      // ks, kn [kN/m3]
  static constexpr velt::TEntryRange kDilatanceRange{0, 45};      // psi [°]
  static constexpr velt::TEntryRange kRedukceRange{0, 1};         // d_c, d_mu [-]
  static constexpr velt::TEntryRange kDrsnostRange{0, 90};        // alfa [°]

  std::uint8_t PriznakyKontaktu = 0;  // kept and streamed only
  TBrenzo_Kontakt* Dalsi = nullptr;      // copy in the next stage; not stored
  TBrenzo_Kontakt* Predchozi = nullptr;  // copy in the previous stage; not stored
  double Soudrznost = 0;
  double KoefTreni = 0.5773502691896257;  // tan 30°
  double PevnostTah = 0;
  double Ks = 10000.0;
  double Kn = 10000.0;
  bool Zmena = false;
  std::int32_t Model = kMohrCoulomb;
  // Strength given as reductions of the neighbouring soil's c and tan(phi) instead of c and mu.
  bool Redukce = true;
  double Dilatance = 0;
  double RedukceC = 1.0;
  double RedukceTreni = 1.0;
  double Drsnost = 0;

  // The line's defaults, then the contact's own.
  void SetKontaktDefaults();

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  static std::string ModelName(std::int32_t Model);
  // The parameter block of one contact in the report (also the two sides of a beam).
  void WriteParameters(velt::report::IVeltVystup* Doc) const;
};

// The list's own level after the line list's: int32 version 0, `Rezerva`, `Tisk` (one byte).
class TBrenzo_KontaktList : public TBrenzo_LinieBaseList {
  VELT_CLASS(TBrenzo_KontaktList)
  TBrenzo_KontaktList();

  std::int32_t Rezerva = 0;
  bool Tisk = true;
  bool ZobrazitTopologii = false;  // report mode, set before WriteVypis; not stored

  TBrenzo_Kontakt* GetItem(std::int32_t Index) const {
    return static_cast<TBrenzo_Kontakt*>(TWRCollection::GetItem(Index));
  }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

  velt::com::HRESULT GetPrinted(std::int16_t* Printed) override;
  velt::com::HRESULT SetPrinted(std::int16_t Printed) override;
  std::string GetTitleText() const override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
};


namespace velt::fem {
// A value of a geotechnical quantity (QL_Units number) in its format, and its unit name; the
// given fallbacks before the quantity objects exist.
std::string QLValueText(int Quantity, double Value, int FallbackDecimals = 2);
std::string QLUnitName(int Quantity, const char* Fallback);
}  // namespace velt::fem
