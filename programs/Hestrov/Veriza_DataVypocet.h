#pragma once
// The analysis cases of a reinforced-slope stage: one slip surface each, circular or polygonal,
// whether it is evaluated as entered or optimised, the ellipse from which a polygonal surface can
// be generated, and the results the solver call writes back: a state, the factor of safety of
// each surface type and two values per reinforcement. The list counts its cases from 1 and keeps
// the number of the current case. Main thread only.

#include "KVTypes.h"
#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"
#include "Stab_DataVypocet.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVerizaDataVypocetTextUnit[] = "OBI_VERIZA_DATAVYPOCET_PAS";
extern std::int32_t VerizaDataVypocetTextBase;
const std::vector<std::string>& VerizaDataVypocetCzechTexts();

class TVerizaDataVypocetList;

// The result states of a case.
namespace veriza_state {
inline constexpr std::int32_t kComputed = 0;
inline constexpr std::int32_t kNotComputed = 3;
inline constexpr std::int32_t kRejectedSurface = 4;
inline constexpr std::int32_t kFactorTooLow = 5;
inline constexpr std::int32_t kBaseTooSteep = 6;
inline constexpr std::int32_t kWeightlessSlice = 7;
inline constexpr std::int32_t kTooFewPoints = 8;
inline constexpr std::int32_t kCallFailed = 9;
inline constexpr std::int32_t kIrregular1 = 10;
inline constexpr std::int32_t kIrregular2 = 11;
inline constexpr std::int32_t kConvexKink = 12;
}  // namespace veriza_state

class TVerizaDataVypocet : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVerizaDataVypocet)
  explicit TVerizaDataVypocet(TVerizaDataVypocetList* AOwner = nullptr);
  ~TVerizaDataVypocet() override;

  static constexpr std::int32_t kVersion = 0;
  static constexpr std::int16_t kRecordVersion = 0;
  // The ranges the ellipse dialog takes, and the reader holds a case to: a centre within the
  // length bound, a horizontal semi-axis above 0.1 m, a vertical one from 0 (both may be left
  // empty), 3 to 100 divisions.
  static constexpr velt::TEntryRange kElipsaStredRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kElipsaARange{0.1, velt::kAnyQuantityLimit, false};
  static constexpr velt::TEntryRange kElipsaBRange{0, velt::kAnyQuantityLimit};
  static constexpr velt::TEntryRange kElipsaDeleniRange{3, 100};

  // Flags, print flag, state and the ellipse; the surfaces, options, factors and results stay.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // A stream copy that keeps its owner.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TVerizaDataVypocet> CloneCase() const;

  bool IsComputed() const;
  // The case's number in its list, from 1; 0 outside a list.
  std::int32_t Number() const;
  TQLRadaBodu& GetPolygon() const { return *Polygon; }
  void SetPolygon(std::unique_ptr<TQLRadaBodu> Row);
  TDoubleList& GetVysledky1() const { return *Vysledky1; }
  TDoubleList& GetVysledky2() const { return *Vysledky2; }
  // The factor of the case's surface type; internal error 3 for another type.
  double Factor() const;
  // The short result text of the analysis frame and the stage's case result.
  void WriteResultText(velt::report::IVeltVystup* Doc) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  TVerizaDataVypocetList* Owner = nullptr;  // not stored
  std::uint8_t Flags = 0;
  std::int32_t Stav = veriza_state::kNotComputed;
  SmPlochaKruh Kruh;         // radius 0: no circle
  bool Optimalizovat = false;
  std::int32_t TypSmPlochy = 0;  // 0 circular, 1 polygonal
  bool KreslitPriOptimalizaci = true;
  double StupenKruh;         // factor of the circle; not given until computed
  double StupenPolygon;      // factor of the polygon
  velt::TXYPt ElipsaStred{0, 0};
  double ElipsaA, ElipsaB;   // semi-axes along x and z; not given by default
  std::int32_t ElipsaDeleni = 8;

 private:
  void WriteReinforcementTable(velt::report::IVeltVystup* Doc) const;

  std::unique_ptr<TQLRadaBodu> Polygon;
  std::unique_ptr<TDoubleList> Vysledky1;  // per reinforcement: a length [m]
  std::unique_ptr<TDoubleList> Vysledky2;  // per reinforcement: a dimensionless value
};

class TVerizaDataVypocetList : public TWRCollection,
                               public TQLReportItem,
                               public velt::report::IReportChildren {
  VELT_CLASS(TVerizaDataVypocetList)
  TVerizaDataVypocetList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  void Clear() override;
  std::int32_t Add(TVeltObject* Item) override;
  using TWRCollection::Add;

  TVerizaDataVypocet* GetCase(std::int32_t Number) const {
    return static_cast<TVerizaDataVypocet*>(TWRCollection::GetItem(Number));
  }
  void BindCases();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  std::int32_t Rezerva = 0;
  std::int32_t AktualniVypocet = -1;  // the current case's number
  bool BarevneKresleni = false;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
