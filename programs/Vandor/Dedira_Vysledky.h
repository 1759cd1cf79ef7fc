#pragma once
// The results of the beam analysis: one result set per computed combination (deflection mm
// positive downwards, rotation mrad, shear force kN, bending moment kNm, contact stress kPa
// positive in compression, and the support reactions), the C1 and C2 courses the analysis used,
// and the displayed minimum and maximum: one combination, or the envelope of all service or all
// extreme combinations with the envelope of the reactions. Also the text report of an analysis.
// Owned by the beam document; main thread only.

#include "Dedira_Common.h"
#include "Dedira_Texts.h"
#include "QL_RadaBodu.h"
#include "QL_VystupyMKP.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>

class TDediraBase;
class TDediraVysledkyList;

inline constexpr char kDediraVysledkyTextUnit[] = "OBI_DEDIRA_VYSLEDKY_PAS";
extern std::int32_t DediraVysledkyTextBase;

class TDediraVysledky : public TDediraReportObject<TVeltObject> {
  VELT_CLASS(TDediraVysledky)
  TDediraVysledky();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Reset() override;
  // A copy keeps the owner list.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  std::string ReportTitle() const override;
  void WriteReport(velt::report::IVeltVystup*) const override {}

  TDediraVysledkyList* Owner = nullptr;  // not stored
  std::unique_ptr<TVystupy_MKP> Vystupy;
};

class TDediraVysledkyList : public TDediraReportObject<TWRCollection>, public velt::report::IReportChildren {
  VELT_CLASS(TDediraVysledkyList)
  TDediraVysledkyList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  using TWRCollection::GetCount;
  using TWRCollection::GetItem;
  TDediraVysledky* GetVysledky(std::int32_t Index) const {
    return static_cast<TDediraVysledky*>(TWRCollection::GetItem(Index));
  }
  TDediraVysledky& AddVysledky();

  std::string ReportTitle() const override;
  void WriteReport(velt::report::IVeltVystup*) const override {}
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;

  std::int32_t Rezerva = 0;    // stored, not used
  bool RezervaB = false;       // stored, not used
  std::unique_ptr<TQLRadaBodu> C1, C2;  // the courses the last analysis used
  std::unique_ptr<TVystupy_MKP> Min, Max;  // what is displayed; none when nothing of the kind was computed

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};

// Prepares the displayed minimum and maximum: the computed combination at Position (the first
// when out of range) and its name as the caption, or with Envelope the envelope of the service
// (Service) or extreme computed combinations.
void BuildEnvelope(TDediraBase& Document, bool Envelope, bool Service, std::string& Caption, std::int32_t Position);
// The five-line summary of the displayed extremes under a heading.
void WriteResultExtremes(const TDediraBase& Document, velt::report::IVeltVystup* Doc, const std::string& Heading);
// The envelope of the support reactions.
void WriteReactionEnvelopeTable(const TDediraBase& Document, velt::report::IVeltVystup* Doc, bool Extreme);
// The report of an analysis: into the graphic text output the summary of what the drawing shows,
// into the text output the whole report.
void WriteAnalysisReport(TDediraBase& Document, velt::report::IVeltVystup* Graphic, velt::report::IVeltVystup* Text);
