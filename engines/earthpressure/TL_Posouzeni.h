#pragma once
// The verification records of a stage: the inputs and results of one verification of a wall or
// abutment as a whole (overturning, sliding, eccentricity, bearing), the design coefficient of
// every computed force, and the check report kept in an output-checks object of the report
// component. A stage owns one list, one record per verification variant of its program; the
// analysis and verification frames show them tab by tab.
//
// The records refer to a soil of the document's soil list; the stage stores that reference as
// the soil's index right after the list (StoreZeminy, LoadZeminy, ResolveZeminy). Main thread only.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "KVTypes.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "VeltVystup.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TQLZemina;
class TQLZeminaList;

// The report-text unit of the verification records and its base-id variable;
// its texts: PosouzeniCzechTexts().
inline constexpr char kPosouzeniTextUnit[] = "OBI_TL_POSOUZENI_PAS";
extern std::int32_t PosouzeniTextBase;

class TTLPosouzeni : public TVeltObject {
  VELT_CLASS(TTLPosouzeni)
  TTLPosouzeni();

  static constexpr std::int32_t kVersion = 0;
  static constexpr int kResultCount = 21;
  // The ranges the verification's entries take besides the angle of friction (the soil's own
  // range): the user's adhesion 0 to 1000 kPa (one taken from the soil keeps to the soil's
  // cohesion range), its reduction factor 0.9 to 2, the friction's 0.9 to 1.5, the bearing
  // capacity from 0 (not given) within a force's bound, 10^6 kN. The reader refuses a record
  // holding a value outside one; the angle and the adhesion taken from the footing soil also
  // outside what a soil holds (velt::ZeminaFrictionTaken, the cohesion's range).
  static constexpr velt::TEntryRange kARange{0, 1000};
  static constexpr velt::TEntryRange kGamaMaRange{0.9, 2};
  static constexpr velt::TEntryRange kGamaMpsiRange{0.9, 1.5};
  static constexpr velt::TEntryRange kRdRange{0, velt::kForceLimit};
  // The angle of friction between the structure and the soil as the user enters it: up to the
  // soil dialog's greatest angle of friction, from 0, a base without friction (the angle of an
  // undrained clay beneath, which stays when the user goes on from the soil's values to own ones).
  static velt::TEntryRange PsiRange();

  // Positions in Vysledky, in their stored order (0 to 2 are not used by this engine).
  enum Result : int {
    vN = 3, vQ, vM,       // about the centre of the footing base
    vSumaV, vSumaH,       // sums of the vertical and horizontal forces
    vMkl, vMvzd,          // overturning and resisting moment
    vAlfa,                // inclination of the base [rad]
    vDelka,               // base length, after the verification the effective width b'
    vNb, vHpos,           // normal force on the base, force along it
    vMc,                  // moment about the centre of the base
    vE, vEdov,            // eccentricity and allowed eccentricity
    vHvzd, vTreni, vAdheze,  // resisting force and its friction and adhesion parts
    vSigma,               // base pressure
  };
  // The checks of Vyhovuje and Vyuziti.
  enum Check : int { cPreklopeni = 0, cPosunuti, cExcentricita, cUnosnost };

  // Clears the flags and coefficients, empties the check report, sets the defaults and zero results.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy, with the soil reference.
  std::unique_ptr<TTLPosouzeni> CloneRecord() const;

  // Design coefficient I (from 1); 1.0 where the list holds none.
  double Koeficient(std::int32_t I) const;
  // Appends 1.0 until the list holds Count values.
  void FillKoeficienty(std::int32_t Count);

  std::uint8_t Flags = 0;
  std::unique_ptr<TFloatList> Koeficienty;  // design coefficient of computed force i, from 1
  double A = 0;          // adhesion structure-soil [kPa]
  double Psi = 30;       // friction angle structure-soil [deg]
  double Rd = 0;         // design bearing capacity of the foundation soil [kPa]
  double GamaMa = 1.4;   // reduction factor of the adhesion
  double GamaMpsi = 1.1; // reduction factor of the friction angle
  const TQLZemina* Zemina = nullptr;  // soil of the footing base; not stored here, not owned
  bool UzivHodnoty = false;  // A and Psi are the user's; otherwise taken from the soil
  TXYPt Bod{};
  std::array<double, kResultCount> Vysledky{};
  // Valid until the next verification; not stored.
  std::array<bool, 4> Vyhovuje{};
  std::array<double, 4> Vyuziti{};
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;
  // The record's report while a text output is prepared, else none; not stored. While it is set
  // it is the record's child in the report tree in place of the check object.
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;

  // The soil index read from the stage's stream until ResolveZeminy (-1 none).
  std::int32_t ZeminaIndex = -1;
};

class TTLPosouzeniList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TTLPosouzeniList)
  TTLPosouzeniList();

  static constexpr std::int32_t kVersion = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  // The list itself writes nothing: the records' reports (their check objects when they have no
  // report being prepared) carry it. The report-tree
  // title is "Posouzení zdi"; the check objects are reached through IOutputChecksList.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  std::unique_ptr<TTLPosouzeniList> CloneList() const;
  // While a text output is prepared: every record's check marks go onto its report, and come back
  // from it (the reports are released).
  void ApplyOutputs();
  void TakeOutputs();

  TTLPosouzeni* GetPosouzeni(std::int32_t Index) const { return static_cast<TTLPosouzeni*>(GetItem(Index)); }

  // One int32 per record: its soil's index in Soils, -1 for none (or a soil not in the list).
  void StoreZeminy(TStream& Stream, const TQLZeminaList* Soils) const;
  // Reads what StoreZeminy wrote into the records' ZeminaIndex.
  void LoadZeminy(TStream& Stream);
  // Turns the read indexes into soils of Soils; an index that is neither -1 nor in the list is a
  // damaged file (EReadError).
  void ResolveZeminy(const TQLZeminaList* Soils);

  std::int32_t Tag = 0;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;

 private:
  // IOutputChecksList: the records' check objects, counted from 0.
  struct ChecksFace final : velt::report::IOutputChecksList {
    TTLPosouzeniList* List = nullptr;
    velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
    velt::com::ULONG AddRef() override { return static_cast<velt::com::ULONG>(-1); }
    velt::com::ULONG Release() override { return static_cast<velt::com::ULONG>(-1); }
    velt::com::HRESULT GetCount(std::int32_t* Count) override;
    velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  };
  ChecksFace FChecksFace;
};

// The report texts of the unit in the Czech report module, by their number from 1.
const std::vector<std::string>& PosouzeniCzechTexts();
