#pragma once
// "Výpočet": the side panel of the analysis mode of the finite-element program. It runs the
// analysis of the current construction stage (input checks, the solver input file, the solver
// module on a worker thread under the progress window, the results read back), opens the analysis
// settings, edits the geostatic-stress choice and the save-before-analysis option, shows the run
// summary, prepares what the results layer draws (the displayed values, the element faces cut at
// the colour scales' levels) and prints the results drawing with its legend.
//
// The main window creates the frame when the analysis mode is entered and destroys it when the
// mode is left; it hands the frame the document and its own controls and commands (TVypocetOkno).
// Main thread only; the document is not touched while the solver runs, since the main thread is
// then inside the modal progress window.

#include "BrenzoZ_Vypocet.h"
#include "Brenzo_OverlayCommon.h"
#include "Brenzo_Vysledky.h"
#include "QLZ_Dlg_VstupyVystupy.h"
#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class TBrenzoBase;
class TBrenzoDataVypocet;
class TBrenzoFaze;
class TBrenzoNastaveniKresby;
class TFloatEdit;
namespace velt::report {
class TRichEdit98X;
}

// The main window's controls and commands that the analysis frame works with. Everything is
// optional: a missing control is left alone, a missing command does nothing.
struct TVypocetOkno {
  QWidget* TB_Vysledky = nullptr;            // result toolbar "Zobrazení výsledků"
  QAbstractButton* SB_DeformovanaSit = nullptr;  // "Zobrazení výsledků na deformované síti"
  QAbstractButton* SB_NedeformovanaSit = nullptr;
  TFloatEdit* FE_NasobekZkresleni = nullptr;  // mesh distortion factor, shown × 1000
  QComboBox* CX_Velicina = nullptr;          // quantity (item data: the quantity number)
  QComboBox* CX_Vysledky = nullptr;          // result reference
  QComboBox* CX_Plosne = nullptr;            // area display
  QWidget* PN_Skala = nullptr;               // colour-scale panel
  QWidget* ST_Vypocet = nullptr;             // results status panel
  TLayer_Vypocet* Vrstva = nullptr;          // the results layer
  bool* Aktualizace = nullptr;               // the main window's busy flag
  std::function<void()> Ulozit;              // the save action
  std::function<void()> PrvniFaze;           // first stage button pressed, current frame refreshed
  std::function<void()> ObnovitFaze;         // stage buttons rebuilt
  std::function<void()> ObnovitRam;          // current input frame refreshed
  std::function<void()> PrekreslitVrstvu;    // results layer redrawn
  std::function<void()> PrekreslitSkalu;     // colour-scale schema redrawn
};

inline constexpr char kSubFormVypocetUnit[] = "BrenzoZ_Vypocet";

class TSubForm_Vypocet : public QWidget,
                         public IVypocetZobrazeni,
                         public IBrenzoVypocetFrame,
                         public IVysledkyVUzlech {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet(TVypocetOkno Okno, QWidget* Parent = nullptr);
  ~TSubForm_Vypocet() override;

  void SetDocument(TBrenzoBase* Document);
  TBrenzoBase* GetDocument() const { return Dokument; }
  // The analysis kind (0 stress, 1 stability) chosen by the main window; refresh afterwards.
  void SetTypVypoctu(std::int32_t Kind) { TypVypoctu = Kind; }

  // What the main window calls to refresh the frame in this mode.
  void Obnovit();
  void NactiZDokumentu();
  void UlozDoDokumentu();
  void SynchronizujNastroje();
  void VychoziVelicina();
  void PripravHodnoty();
  void PripravPlochy();
  void NastavSkaly(bool Priprava);
  void StavOvladacu();
  void ZapisSouhrn(std::int32_t Vysledek);

  // "&Počítej": the whole run of the current stage for the frame's kind.
  void BB_PocitejClick();
  void RunAnalysis();
  // The input checks; an empty text means no finding.
  void CheckLoadsAndContacts(std::string& Text);
  void CheckStabilityInput(std::string& Text);
  void CheckStressInput(std::string& Text);

  void BB_NastaveniClick();
  bool NastaveniDialog();
  void CB_UlozitPredVypoctemClick();
  void RB_NapjatostStandardniVypClick();
  void BB_PodrobneClick();
  void BB_KontrolaDatClick();
  // Prints the results drawing with its legend on one page of the printer; false after an error
  // (shown to the user).
  bool Tisk(QPrinter& Printer);
  // The two legend lines of a printed page; empty while nothing is drawn.
  std::vector<std::string> LegendLines() const;

  // The results of the frame's kind in the current stage; nullptr without a document or stage.
  TQMKVysledky* Vysledky() const;
  TBrenzoDataVypocet* Nastaveni() const;
  TBrenzoNastaveniKresby* Kresba() const;

  // IVysledkyVUzlech: the displayed quantity at a node; an index outside it is an assertion
  // failure.
  double HodnotaVUzlu(std::int32_t Uzel) override;
  // IVypocetZobrazeni, for the results layer.
  bool VysledkyVypocteny() const override;
  bool PolygonyPripraveny() const override;
  const TIsoHladinyPlochy* Plocha(std::int32_t Pole, std::int32_t Prvek) const override;
  const TSkalaBarev* Skala(std::int32_t Which) const override;
  double PosunX(std::int32_t Uzel) const override;
  double PosunZ(std::int32_t Uzel) const override;
  double Velicina(std::int32_t Uzel) const override;
  std::string HodnotaText(double Hodnota) const override;
  bool KreslitVsechnyPrvky() const override;
  // IBrenzoVypocetFrame
  std::int32_t GetAnalysisKind() const override { return TypVypoctu; }

  TVypocetOkno Okno;
  TBrenzoBase* Dokument = nullptr;
  bool Aktualizace = false;
  std::int32_t TypVypoctu = 0;
  TQMKVelicina VelicinaHodnoty, PosunXHodnoty, PosunZHodnoty;
  std::unique_ptr<TSkalaBarev> Skala1, Skala2, Skala3;
  std::unique_ptr<TIsoHladiny> Iso1, Iso2, Iso3;
  TPoleIsoHladinPloch Plochy1, Plochy2;

  QGroupBox* GB_Napjatost;
  QRadioButton* RB_NapjatostStandardniVyp;
  QRadioButton* RB_NapjatostKoProcedura;
  QPushButton* BB_Pocitej;
  QLabel* LA_NastaveniVypoctu;
  QLabel* LA_TypNastaveni;
  QPushButton* BB_Nastaveni;
  QCheckBox* CB_UlozitPredVypoctem;
  velt::report::TRichEdit98X* RE_Vysledky;
  QPushButton* BB_Podrobne;
  QWidget* PN_Status;
  QWidget* PN_Debug;
  QCheckBox* CB_ZobrazitVstupyVystupy;
  QCheckBox* CB_KreslitVsechnyPrvkySite;
  QCheckBox* CB_ZavritOknoOrmisk;
  QCheckBox* CB_PouzitEXE;
  QPushButton* BB_KontrolaDat;

  // Where the outside solver executable lies (the program's own folder by default).
  std::string SolverExecutable;
  // Shows the solver's input and output lines after a run; the viewer dialog by default.
  std::function<void(const TSolverFileLines* Input, const TSolverFileLines* Output)> ShowFiles;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  TBrenzoFaze* Faze() const;
  bool IsFirstStage() const;
  bool Computed() const;
  std::int32_t SelectedQuantity() const;
  void SetBusy(bool Busy);
  void Redraw();
  void RedrawScale();
  // The displayed quantity and the displacements of every node, by the result reference.
  void NactiHodnoty();
  // Per element, whether it takes part in the stage's drawing; empty when all do.
  std::vector<bool> AktivniPrvky() const;
  bool prepared_ = false;
};

// The results of an analysis kind in a stage: the stage's own for kind 0 or 1; anything else is
// internal error 23 of the unit.
TQMKVysledky& StageResults(const TBrenzoFaze& Stage, std::int32_t Kind);
