#pragma once
// The loads of the bridge superstructure and of the transition slab on the abutment: totals for
// the whole abutment, which the stage analysis turns into two computed forces per metre.
// The document owns one; the load frame edits it. Main thread only.

#include "Viziv_Geometrie.h"

inline constexpr char kVizivZatizeniTextUnit[] = "OBI_VIZIV_ZATIZENI_PAS";
extern std::int32_t VizivZatizeniTextBase;
const std::vector<std::string>& VizivZatizeniCzechTexts();

class TVizivZatizeni : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVizivZatizeni)
  TVizivZatizeni();

  static constexpr std::int32_t kVersion = 0;
  // The ranges the loads' entries take: a position or a height within what a drawing can show, a
  // vertical force from 0 and a horizontal one of either sign within what a bridge can bring, a
  // load factor within ten.
  static constexpr velt::TEntryRange kDelkaRange{0, 1000};
  static constexpr velt::TEntryRange kSvislaRange{0, velt::kForceLimit};
  static constexpr velt::TEntryRange kVodorovnaRange{-velt::kForceLimit, velt::kForceLimit};
  static constexpr velt::TEntryRange kKoefRange{0, 10};

  void SetDefaults();
  // Throws the read error "Chyba při čtení souboru!" (EReadError) unless every value lies in the
  // range its entry takes; the reader and the import of older data refuse what fails.
  void RequireEntryRanges() const;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  VIZIV_REPORT_ITEM_FACE(TVeltObject)
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  std::int32_t Rezerva = 0;
  double a1 = 0.1;    // the bearing reaction behind the front edge of the bearing shelf [m]
  double Vyska = 0.5; // its height above the shelf [m]
  double a2 = 0.2;    // the slab reaction in front of the back face [m]
  double Stale_Svis = 0, KoefStale = 1.0;
  double NahodDlouhod_Svis = 0, KoefNahodDlouhod = 1.0;
  double NahodKratkod_Svis = 0, NahodKratkod_Vodor = 0, KoefNahodKratkod = 1.0;
  double PrechVavov_Svis = 0, PrechVavov_Vodor = 0, KoefPrechVavov = 1.0;
};
