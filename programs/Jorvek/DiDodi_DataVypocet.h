#pragma once
// The analysis cases of a rock-slope stage for sliding on the plane or polygonal slip surface:
// the settings of each case (the anchor force and its inclination, or the demand to compute the
// anchor force for a required factor of safety), its slip surface and its results, and the list
// of the cases. The slip analysis frame edits the settings, the stage's analysis writes results
// and state, and the case writes its result text into the report and the frame's result pane.
// The wedge cases' list (SkBlok_DataVypocet) is the same list with other texts. Main thread only.

#include "KVTypes.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "QL_ReportItem.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kDiDodiDataVypocetTextUnit[] = "OBI_DIDODI_DATAVYPOCET_PAS";
extern std::int32_t DiDodiDataVypocetTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& DiDodiDataVypocetCzechTexts();

class TDiDodiCaseList;

// A case of either list: its state and the list it stands in.
class TDiDodiCase : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TDiDodiCase)
  TDiDodiCase() = default;

  // The ranges the case's settings entries take: the required factor of safety 1 to 10, the given
  // anchor force from 0 within what a slope carries, the anchor's inclination short of vertical
  // either way (shown with two decimals, so within ±89.99°). The readers refuse a job holding a
  // value outside one.
  static constexpr velt::TEntryRange kStupenRange{1, 10};
  static constexpr velt::TEntryRange kKotevniSilaRange{0, velt::kForceLimit};
  static constexpr velt::TEntryRange kSklonKotevniSilyRange{-89.99, 89.99};

  // Whether the state holds a result the report can explain.
  virtual bool IsValid() const = 0;
  // The result text, into a report document or the frame's result pane.
  virtual void WriteResult(velt::report::IVeltVystup* Doc) const = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  // The title: the list's case title and the case's number.
  velt::com::HRESULT GetTitle(std::string* Title) override;
  // A title line with the case's number, the result, an empty line.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  // The copy keeps the list it stands in.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  // The case's number in its list (1 for the first), 0 outside a list.
  std::int32_t Number() const;

  TDiDodiCaseList* Owner = nullptr;  // not stored; set again after reading
  std::int32_t Rezerva = 0;          // stored, no computation reads it
  std::int32_t Stav = 0;             // result state; 0 not computed
  bool DopocitatKotevniSilu = false; // compute the anchor force for the required factor
  // The factor of 1000 came from a driving force that is zero or acts against sliding (not from
  // the cap of a large factor). Not stored: a case read from a file claims nothing of the kind.
  bool BezHnaciSily = false;
};

// The cases of a stage, from index 1, owning; a node of the report tree over its cases.
class TDiDodiCaseList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TDiDodiCaseList)
  TDiDodiCaseList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::int32_t Add(TVeltObject* Item) override;
  using TWRCollection::Add;

  TDiDodiCase* GetCase(std::int32_t Index) const { return static_cast<TDiDodiCase*>(GetItem(Index)); }
  // Gives every case this list as its owner again.
  void BindCases();

  // The report texts of the list's unit: the case title, the case's report title, the list's
  // title and the list's report heading.
  virtual std::string CaseTitleText() const = 0;
  virtual std::string CaseHeadingText() const = 0;
  virtual std::string ListTitleText() const = 0;
  virtual std::string ListHeadingText() const = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  std::int32_t Rezerva = 0;        // stored, nothing reads it
  std::int32_t AktualniVypocet = -1;  // the frame's current case number
  bool KresbaDleDesktopu = false;  // draw the structure after the desktop's settings

 protected:
  // The case class the list holds, for reading.
  virtual TVeltClass CaseClass() const = 0;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

class TDiDodiDataVypocet : public TDiDodiCase {
  VELT_CLASS(TDiDodiDataVypocet)
  TDiDodiDataVypocet();
  ~TDiDodiDataVypocet() override;

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  bool IsValid() const override;
  void WriteResult(velt::report::IVeltVystup* Doc) const override;

  TQLRadaBodu& GetPolygon() const { return *Polygon; }
  TDoubleList& GetSilySpar() const { return *SilySpar; }
  TDoubleList& GetUhlySpar() const { return *UhlySpar; }
  // Not computed: state 0 and no joint forces.
  void Invalidate();

  std::int32_t BlokA = -1;  // first block of a joint with a negative force (from 1)
  std::int32_t BlokB = -1;
  double StupenBezpecnosti = 1.5;   // result
  double NutnaKotevniSila = 0.0;    // result when the anchor force is computed [kN/m]
  double SklonKotevniSily = 0.0;    // anchor inclination [deg]
  std::int32_t Varovani = 0;        // warning flag of the computation, 0 or 1
  static constexpr velt::TEntryRange kVarovaniRange{0, 1};
  double PozadovanyStupen = 1.0;    // required factor when the anchor force is computed
  double KotevniSila = 0.0;         // the given anchor force T [kN/m]

 private:
  std::unique_ptr<TQLRadaBodu> Polygon;
  std::unique_ptr<TDoubleList> SilySpar;
  std::unique_ptr<TDoubleList> UhlySpar;
};

class TDiDodiDataVypocetList : public TDiDodiCaseList {
  VELT_CLASS(TDiDodiDataVypocetList)
  TDiDodiDataVypocetList();

  TDiDodiDataVypocet* GetCase(std::int32_t Index) const {
    return static_cast<TDiDodiDataVypocet*>(TWRCollection::GetItem(Index));
  }

  std::string CaseTitleText() const override;
  std::string CaseHeadingText() const override;
  std::string ListTitleText() const override;
  std::string ListHeadingText() const override;

 protected:
  TVeltClass CaseClass() const override { return TDiDodiDataVypocet::StaticClass(); }
};
