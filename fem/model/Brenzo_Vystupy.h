#pragma once
// The report sections of the finite-element document and its stages: small nodes of the report
// tree that the user ticks in the print dialog. Each knows its owner (the document or a stage)
// and, where it has one, its kind; only its print flag is its own data and goes into the stream
// (version 0, one byte). The owner creates its sections with itself, frees them with itself and,
// after reading, points every section at itself again and sets the kinds.
//
// The captions and the report tree are here; the tables a section writes when it is printed
// belong to the report (fem/report), which installs its writer with SetBrenzoVystupyWriter.
// Without a writer a section writes nothing. Main thread only.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "Brenzo_Texts.h"

inline constexpr char kVystupyTextUnit[] = "OBI_BRENZO_VYSTUPY_PAS";
extern std::int32_t VystupyTextBase;

class TBrenzoBase;
class TBrenzoFaze;
class TBrenzoVystup;

inline constexpr char kVystupyUnit[] = "Brenzo_Vystupy";

// Writes one section into the report document; raises on a failing call of the document.
using TBrenzoVystupyWriter = void (*)(TBrenzoVystup& Section, velt::report::IVeltVystup* Doc);
void SetBrenzoVystupyWriter(TBrenzoVystupyWriter Writer);

// Whether a document of the tunnel edition is a lining-shape document; the tunnel extension sets
// it. Unset, no document is one.
extern std::function<bool(const TBrenzoBase&)> VozevLiningShape;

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

VELT_BRENZO_SECTION(TBrenzoVystupRozhrani, TBrenzoVystupDokument, 2)
VELT_BRENZO_SECTION(TBrenzoVystupPrirazeni, TBrenzoVystupDokument, 6)
VELT_BRENZO_SECTION(TBrenzoVystupNastaveniSite, TBrenzoVystupDokument, 21)
VELT_BRENZO_SECTION(TBrenzoVystupAktivaceRozhr, TBrenzoVystupFaze, 12)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyMasivFaze, TBrenzoVystupFaze, 43)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyDedirayFaze, TBrenzoVystupFaze, 53)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyKontaktyFaze, TBrenzoVystupFaze, 87)
VELT_BRENZO_SECTION(TBrenzoVystupVysledkyReakceFaze, TBrenzoVystupFaze, 71)

#undef VELT_BRENZO_SECTION

// A section with items of its own in the report tree; a missing item is answered as nil.
class TBrenzoVystupVetev : public velt::report::IReportChildren {
 public:
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

 protected:
  ~TBrenzoVystupVetev() = default;
  virtual std::int32_t ItemCount() const = 0;
  // The item at Index, nullptr when it is not offered now; a bad index raises.
  virtual TVeltObject* ItemAt(std::int32_t Index) const = 0;
};

#define VELT_BRENZO_BRANCH(Name, Base, Title)                                   \
  class Name : public Base, public TBrenzoVystupVetev {                         \
    VELT_CLASS(Name)                                                            \
    using Base::Base;                                                           \
    velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override; \
    velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }       \
    velt::com::ULONG Release() override { return TVeltObject::Release(); }     \
                                                                                \
   protected:                                                                   \
    std::int32_t TitleText() const override { return Title; }                   \
    std::int32_t ItemCount() const override;                                    \
    TVeltObject* ItemAt(std::int32_t Index) const override;                     \
  };

// The topology: 13 items (5 for a lining-shape document of the tunnel edition).
VELT_BRENZO_BRANCH(TBrenzoVystupTopo, TBrenzoVystupDokument, 1)
// The results of a stage: the stress analysis and the safety factor.
VELT_BRENZO_BRANCH(TBrenzoVystupVysledkyFaze, TBrenzoVystupFaze, 35)
VELT_BRENZO_BRANCH(TBrenzoVystupVysledkyStabFaze, TBrenzoVystupFaze, 41)

#undef VELT_BRENZO_BRANCH

// What the report reads of a tunnel stage's monitors; the tunnel stage answers it.
class IVozevMonitorList {
 public:
  struct Monitor {
    std::int32_t Kind = 0;  // 0 point, 1 line
    std::string Name;
    double X1 = 0, Z1 = 0, X2 = 0, Z2 = 0;
    bool Active = true;
  };
  virtual std::int32_t Count() const = 0;
  virtual Monitor Item(std::int32_t Index) const = 0;
  virtual std::int32_t CountActiveOfKind(std::int32_t Kind) const = 0;
  // The monitor's number within its kind, from 1.
  virtual std::int32_t NumberInKind(std::int32_t Kind, std::int32_t Index) const = 0;
  // A point monitor's value of result quantity Q; Flag is the drawing settings' exponent flag.
  virtual std::string ValueText(std::int32_t Index, std::int32_t Q, bool Flag) const = 0;
  // A line monitor's change of distance since it was given and against the previous stage.
  virtual std::string Delta1Text(std::int32_t Index) const = 0;
  virtual std::string Delta2Text(std::int32_t Index) const = 0;
  // The result quantities marked as shown in the monitors layer, in display order.
  virtual std::vector<std::int32_t> ShownQuantities() const = 0;
  virtual bool ExponentFlag() const { return false; }

 protected:
  ~IVozevMonitorList() = default;
};

// The monitors of a tunnel stage; Monitory is set by the tunnel stage (not owned, not stored).
class TVozevVystupMonitoryFaze : public TBrenzoVystupFaze {
  VELT_CLASS(TVozevVystupMonitoryFaze)
  using TBrenzoVystupFaze::TBrenzoVystupFaze;
  const IVozevMonitorList* Monitory = nullptr;

 protected:
  std::int32_t TitleText() const override { return 140; }
};

// The stress analysis of a stage, with its settings, tables and, in the tunnel edition, the
// monitors (Monitory: set by the tunnel stage; not owned, not stored).
class TBrenzoVystupVysledkyVypocetFaze : public TBrenzoVystupFaze, public TBrenzoVystupVetev {
  VELT_CLASS(TBrenzoVystupVysledkyVypocetFaze)
  using TBrenzoVystupFaze::TBrenzoVystupFaze;
  TVozevVystupMonitoryFaze* Monitory = nullptr;
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }

 protected:
  std::int32_t TitleText() const override { return 37; }
  std::int32_t ItemCount() const override { return 9; }
  TVeltObject* ItemAt(std::int32_t Index) const override;
};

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
  std::int32_t TitleText() const override;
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
  std::int32_t TitleText() const override;
};

