#pragma once
// The report sections of the finite-element document and its stages: small nodes of the report
// tree that the user ticks in the print dialog. Each knows its owner (the document or a stage)
// and, where it has one, its kind; only its print flag is its own data and goes into the stream
// (version 0, one byte). The owner creates its sections with itself, frees them with itself and,
// after reading, points every section at itself again and sets the kinds.
//
// The captions are here; the tables a section writes when it is printed belong to the result
// report and answer nothing yet. Main thread only.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kVystupyTextUnit[] = "OBI_BRENZO_VYSTUPY_PAS";
extern std::int32_t VystupyTextBase;

class TBrenzoBase;
class TBrenzoFaze;

// What every section shares: the print flag in its stream and the two report interfaces.
class TBrenzoVystup : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TBrenzoVystup)
  explicit TBrenzoVystup(bool Tisk = true) { Tisknout = Tisk; }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The section's own text; nothing without a document.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  // Report text k of the unit that names the section.
  virtual std::int32_t TitleText() const { return 0; }
};

// A section of the document's input data.
class TBrenzoVystupDokument : public TBrenzoVystup {
  VELT_CLASS(TBrenzoVystupDokument)
  explicit TBrenzoVystupDokument(TBrenzoBase* ADokument = nullptr) : Dokument(ADokument) {}
  TBrenzoBase* Dokument;  // not owned, not stored
};

// A section of one stage.
class TBrenzoVystupFaze : public TBrenzoVystup {
  VELT_CLASS(TBrenzoVystupFaze)
  explicit TBrenzoVystupFaze(TBrenzoFaze* AFaze = nullptr, bool Tisk = true) : TBrenzoVystup(Tisk), Faze(AFaze) {}
  TBrenzoFaze* Faze;  // not owned, not stored
};

#define VELT_BRENZO_SECTION(Name, Base, Title)              \
  class Name : public Base {                                \
    VELT_CLASS(Name)                                        \
    using Base::Base;                                       \
                                                            \
   protected:                                               \
    std::int32_t TitleText() const override { return Title; } \
  };

VELT_BRENZO_SECTION(TBrenzoVystupTopo, TBrenzoVystupDokument, 1)
VELT_BRENZO_SECTION(TBrenzoVystupRozhrani, TBrenzoVystupDokument, 2)
VELT_BRENZO_SECTION(TBrenzoVystupPrirazeni, TBrenzoVystupDokument, 6)
VELT_BRENZO_SECTION(TBrenzoVystupNastaveniSite, TBrenzoVystupDokument, 21)
VELT_BRENZO_SECTION(TBrenzoVystupAktivaceRozhr, TBrenzoVystupFaze, 12)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyFaze, TBrenzoVystupFaze, 35)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyVypocetFaze, TBrenzoVystupFaze, 38)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyStabFaze, TBrenzoVystupFaze, 41)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyMasivFaze, TBrenzoVystupFaze, 14)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyDedirayFaze, TBrenzoVystupFaze, 0)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyKontaktyFaze, TBrenzoVystupFaze, 0)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyReakceFaze, TBrenzoVystupFaze, 0)

#undef VELT_BRENZO_SECTION

// The point supports (Bodove) or line supports of the first stage (ZaDokument, owned by the
// document) or of one stage.
class TBrenzoVystupPodepreni : public TBrenzoVystup {
  VELT_CLASS(TBrenzoVystupPodepreni)
  TBrenzoVystupPodepreni() = default;
  TBrenzoVystupPodepreni(TVeltObject* AVlastnik, bool AZaDokument, bool ABodove)
      : ZaDokument(AZaDokument), Bodove(ABodove), Vlastnik(AVlastnik) {}
  bool ZaDokument = false;
  bool Bodove = true;
  TVeltObject* Vlastnik = nullptr;  // the document or the stage; not owned, not stored

 protected:
  std::int32_t TitleText() const override { return Bodove ? 98 : 99; }
};

// The input of the anchors (Typ 0), struts (1) or geo-reinforcements (2) of a stage.
class TBrenzoVystupRozpery_Verizay : public TBrenzoVystupFaze {
  VELT_CLASS(TBrenzoVystupRozpery_Verizay)
  using TBrenzoVystupFaze::TBrenzoVystupFaze;
  std::int32_t Typ = 0;

 protected:
  std::int32_t TitleText() const override { return Typ == 1 ? 96 : Typ == 2 ? 97 : 62; }
};

// The analysis settings of a stage: Typ 0 the stress analysis, 1 the safety factor. Not ticked in
// a new report.
class TBrenzoVystupNastaveniVypoctu : public TBrenzoVystupFaze {
  VELT_CLASS(TBrenzoVystupNastaveniVypoctu)
  explicit TBrenzoVystupNastaveniVypoctu(TBrenzoFaze* AFaze = nullptr, std::int32_t ATyp = 0)
      : TBrenzoVystupFaze(AFaze, false), Typ(ATyp) {}
  std::int32_t Typ;

 protected:
  std::int32_t TitleText() const override { return 20; }
};

// The anchor, strut or geo-reinforcement results (Typ 0, 1, 2) of the stress analysis
// (Daridovuv 0) or of the safety factor (1).
class TBrenzoVystupVysledkyKotvyFaze : public TBrenzoVystupFaze {
  VELT_CLASS(TBrenzoVystupVysledkyKotvyFaze)
  using TBrenzoVystupFaze::TBrenzoVystupFaze;
  std::int32_t Typ = 0;
  std::int32_t Daridovuv = 0;

 protected:
  std::int32_t TitleText() const override { return Typ == 1 ? 96 : Typ == 2 ? 97 : 62; }
};

// The unit's report texts in the Czech report language, text n at index n - 1.
const std::vector<std::string>& VystupyCzechTexts();
