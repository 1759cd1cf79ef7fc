#pragma once
// The pile's dimensions (one per document, shared by every stage) and the layers along the pile:
// for each soil layer the pile crosses below the finished ground, its depth range measured from
// the finished ground and the parameters the capacity analyses read from it. Every analysis
// record owns its own layer list, which the document refits to the profile before the record is
// shown or computed. Main thread only.
//
// Symbols: L = DelkaZivira, d = PrumerZivira, d_b = PrumerVPate, h_t = hz (finished ground below
// the profile's terrain), h_v = Vysazeni (head above the finished ground); the head lies at
// h_t - h_v, the toe at h_t - h_v + L, and the embedded length is D = L - h_v.

#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>

inline constexpr char kPilotaGeometrieTextUnit[] = "OBI_PILOTA_GEOMETRIE_PAS";
inline constexpr char kPilotaVrstvyTextUnit[] = "OBI_PILOTA_VRSTVY_PAS";
extern std::int32_t PilotaGeometrieTextBase, PilotaVrstvyTextBase;

class TPilotaGeometrie : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TPilotaGeometrie)
  TPilotaGeometrie();

  static constexpr std::int32_t kVersion = 0;
  static constexpr double kDelkaKresby = 5.0;
  // The ranges the geometry's entries take: the pile's length above 0.1 m (shown with two
  // decimals, so from 0.11) up to 100 m, the diameters from 0.04 m (the least whose quarter holds
  // the bars' least cover of 10 mm) to 100 m, the projection above
  // the ground from 0 and the finished ground's depth from 0, within what a drawing can show. The
  // projection stays below the length. The reader refuses a job holding a value outside them.
  static constexpr velt::TEntryRange kDelkaRange{0.11, 100};
  static constexpr velt::TEntryRange kPrumerRange{0.04, 100};
  static constexpr velt::TEntryRange kVysazeniRange{0, 1000};
  static constexpr velt::TEntryRange kHzRange{0, 1000};

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every dimension lies in
  // its range and the projection below the length; the reader and the import of older data refuse
  // what fails.
  void RequireEntryRanges() const;

  double HlavaHloubka() const { return hz - Vysazeni; }
  double PataHloubka() const { return hz - Vysazeni + DelkaZivira; }
  double DelkaVZemi() const { return DelkaZivira - Vysazeni; }
  // The outline's corners from the dimensions: (-d/2, toe), (-d/2, head), (d/2, toe), (d/2, head).
  void UpdateOutline();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Rezerva = 0;  // stored, not used
  double DelkaZivira = 8.0;
  double PrumerZivira = 1.3;
  double PrumerVPate = 1.3;
  double Vysazeni = 1.0;
  double hz = 2.0;
  std::array<TXYPt, 4> Obrys{};  // derived outline, drawn first, second, fourth, third
  double DelkaKresby = kDelkaKresby;
};

class TVrstvaZivira : public TVeltObject {
  VELT_CLASS(TVrstvaZivira)
  TVrstvaZivira() = default;

  static constexpr std::int32_t kVersion = 0;
  // The ranges the layer's fields and cells take: a and b of the skin friction, Es, the spreading
  // angle, and the subgrade moduli k and nh (nh may be left empty), whose largest is ten times the
  // stiffest rock's: beyond it the layer is a rigid support the analysis was not built for.
  static constexpr double kMaxSubgradeModulus = 1e5;
  static constexpr velt::TEntryRange kKoefRange{10, 1e6};
  static constexpr velt::TEntryRange kEsRange{0.1, 1e6};
  static constexpr velt::TEntryRange kBetaRange{0, 45};
  static constexpr velt::TEntryRange kModulRange{0, kMaxSubgradeModulus};

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::uint8_t Flags = 0;  // stored, no member used
  // Derived from the profile, measured below the finished ground [m].
  double Od = 0.0;
  double Do = 0.0;
  double Mocnost = 0.0;
  // The user's values, kept by position in the list.
  double Es = 15.0;     // secant deformation modulus [MPa]
  double KoefA = 20.0;  // a of the limit skin friction q_s = a - b d / z
  double KoefB = 20.0;  // b of the same
  double Beta = 0.0;    // spreading angle [deg]
  double K = 0.0;       // k of a linearly varying Kh [MN/m3]
  double Nh = 0.0;      // nh of a cohesionless layer [MN/m3]
  bool Soudrzna = true;
};

// The layers along the pile from the head down, owning.
class TVrstvyPilotList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TVrstvyPilotList)
  TVrstvyPilotList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TVrstvaZivira* GetVrstva(std::int32_t Index) const { return static_cast<TVrstvaZivira*>(GetItem(Index)); }
  // The layer at position P from 0.
  TVrstvaZivira* At(std::int32_t P) const { return GetVrstva(GetBaseIndex() + P); }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Rezerva = 0;  // not stored

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
