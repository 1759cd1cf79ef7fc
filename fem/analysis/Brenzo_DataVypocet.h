#pragma once
// The settings of one nonlinear analysis of one construction stage: solution method, stiffness
// update, tolerances, iteration and relaxation limits, line search, return to the yield surface,
// the strength reduction of a stability analysis, the geostatic stress choice, and the summary
// of the last run that the output reader writes back. Every stage owns two of them, kind 0 for
// the stress analysis and kind 1 for the stability analysis by strength reduction; the stage
// writes them into the solver input, the settings dialog edits them and the report lists them.
//
// Created, edited and freed on the main thread by the stage that owns it.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <string>
#include <vector>
#include "Brenzo_AnalysisTexts.h"

inline constexpr char kDataVypocetUnit[] = "Brenzo_DataVypocet";
inline constexpr char kDataVypocetTextUnit[] = "OBI_BRENZO_DATAVYPOCET_PAS";
extern std::int32_t DataVypocetTextBase;

class TBrenzoDataVypocet : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TBrenzoDataVypocet)
  // What reading builds: the kind-0 defaults, overwritten by Load.
  TBrenzoDataVypocet();
  explicit TBrenzoDataVypocet(std::int32_t Kind);

  enum : std::int32_t { kNewtonRaphson = 0, kArcLength = 1 };

  // The ranges the settings dialog's fields take, each bound included unless said otherwise; the
  // reader refuses settings holding another, whether the dialog shows the field for the method
  // chosen or keeps it for another. A convergence tolerance and the initial step are above 0: a
  // tolerance of 0 is never met, and a step of 0 never loads the model.
  static constexpr velt::TEntryRange kToleranceRange{0, 100, false};
  static constexpr velt::TEntryRange kPocatCasKrokRange{0, 100, false};
  static constexpr velt::TEntryRange kFactorRange{0, 100};  // reduction factors, line-search tolerance and limits
  static constexpr velt::TEntryRange kDelkaObloukuRange{0, 10};
  static constexpr velt::TEntryRange kPomerZatizPosunRange{0, 1};
  // The counts: a relaxation factor above 1 (a factor of 1 would not relax), at most 10; the
  // relaxations at most 10, the steps and iterations at most 100; a maximum of iterations from 1,
  // for one below 1 stops the analysis before its first iteration.
  static constexpr velt::TEntryRange kRelaxacniFaktorRange{2, 10};
  static constexpr velt::TEntryRange kPocetRelaxaciRange{1, 10};
  static constexpr velt::TEntryRange kPocetKrokuRange{1, 100};
  static constexpr velt::TEntryRange kMaxIteraciRange = velt::AtLeast(1);
  // The choices of the combo boxes, 0 to the last of each.
  static constexpr velt::TEntryRange kTwoChoices{0, 1}, kThreeChoices{0, 2};
  // What the last run wrote back: a number, within what any quantity is.
  static constexpr velt::TEntryRange kRunSummaryRange = velt::kAnyQuantityRange;

  std::int32_t Rezerva1 = 0;
  // `Tisknout` (the print flag) comes from TQLReportItem and is streamed here.
  std::int32_t SpolecnaHodnota = 0;  // the value the document shares from its first stage
  std::int32_t MetodaVypoctu = kNewtonRaphson;
  double ToleranceChybyPosunu = 0.01;
  std::int32_t RelaxacniFaktor = 2;
  std::int32_t MaxIterLocal = 10;
  std::int32_t MaxIterTimeStep = 50;
  std::int32_t MinIterTimeStep = 1;
  std::int32_t MaxPocetRelaxaci = 2;
  double PocatCasKrok = 0.25;
  bool JeDaridovuv = false;  // set by the analysis run: the run is a stability analysis
  bool Rezerva2 = false, Rezerva3 = true, Rezerva4 = true;
  std::int32_t Rezerva5 = 4;
  std::int32_t KodVysledku = 0;        // result code of the last run (99: unreadable code)
  double DosazeneZatizeni = 1.0;       // reached load fraction of the last run
  double RedukcniFaktor = 0.9;
  double MinRedukcniFaktor = 0.99;
  std::int32_t UpdateStiffness = 1;    // 0 never, 1 after each iteration, 2 after each step
  double ToleranceChybyNevyrovSil = 0.01;
  double ToleranceChybyEnergie = 0.01;
  double ToleranceChybyNavratuNaPlochuPlast = 0.0001;
  bool LineSearch = true;
  std::int32_t MetodaLineSearch = 1;   // 0 iterate, 1 do not iterate
  double ToleranceChybyLineSearch = 0.8;
  double LineSearchLimitMin = 0.1;
  double LineSearchLimitMax = 1.0;
  std::int32_t MaxPocetIterLineSearch = 3;
  std::int32_t RedukceParametruZeminy = 2;  // 0 c, 1 friction angle, 2 both
  bool RespektovatMaterRozhr = false;
  std::int32_t ArcLengthMethod = 0;          // 0 Crisfield, 1 consistently linearised
  std::int32_t ArcLengthDelkaOblouku = 0;    // 0 from the step, 1 from the previous stage, 2 given
  double DelkaOblouku = 0.002;
  bool ArcLengthOptimalizovatDelkuOblouku = false;
  std::int32_t ArcLengthOptimPocetIteraci = 8;
  double ArcLengthPomerZatizPosun = 0;
  bool ArcLengthOptimalizovatPomerZatizPosun = false;
  std::int32_t ArcLengthRelaxacniFaktor = 2;
  std::int32_t ArcLengthMaxPocetRelaxaci = 2;
  std::int32_t ArcLengthMaxPocetVypoctKroku = 10;
  double RedukovanaSoudrznost = 0;   // reduced strength of the last stability run
  double RedukovanyUhelTreni = 0;
  std::int32_t PocetKrokuArcLength = 0;  // arc-length steps of the last run
  bool GeostatickaStandardni = true;     // false: the K0 procedure
  bool Rezerva6 = false;

  // Every field to the default of the kind (0 or 1); another kind is an internal error.
  void Reset(std::int32_t Kind);
  void SetDefaults(std::int32_t Kind) { Reset(Kind); }

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // True when a compared setting differs from the defaults of the kind; doubles are compared at
  // the precision they are shown with.
  bool IsNonStandard(std::int32_t Kind) const;

  // Texts of the enumerations: the user-interface text, or the report text with Report set.
  static std::string MetodaText(std::int32_t Value, bool Report);
  static std::string ZmenaMaticeText(std::int32_t Value, bool Report);
  static std::string LineSearchText(std::int32_t Value, bool Report);
  static std::string RedukceZeminyText(std::int32_t Value, bool Report);
  static std::string ArcLengthMetodaText(std::int32_t Value, bool Report);
  static std::string DelkaObloukuText(std::int32_t Value, bool Report);

  // The settings block of the report for analysis Kind; nothing without a document.
  void WriteReport(velt::report::IVeltVystup* Doc, std::int32_t Kind) const;
  void WritePlasticityReport(velt::report::IVeltVystup* Doc) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  // The settings are written by the report sections; the object's own block is empty.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// The per-node status record a stage keeps for every mesh node, in the stream form this unit
// gives it: int32 0, the three leading flags, two int32, two doubles, two int32 and the two
// trailing flags. What the fields mean belongs to the stage.
struct TBrenzoNodeStatus {
  std::uint8_t Flag1 = 0, Flag2 = 0, Flag3 = 0;
  std::int32_t Int1 = 0, Int2 = 0;
  double Double1 = 0, Double2 = 0;
  std::int32_t Int3 = 0, Int4 = 0;
  std::uint8_t Flag4 = 0, Flag5 = 0;
};
void WriteNodeStatus(TStream& Stream, const TBrenzoNodeStatus& Record);
TBrenzoNodeStatus ReadNodeStatus(TStream& Stream);

