#pragma once
// The one-soil dialog: the user enters one soil (or one rigid body) of the document's lists. The
// soil-list panel opens it to add soils ("&Přidej"), to insert soils at a position ("&Vsuň") or to
// edit a soil in place (OK, and "OK +" to step to the previous or next soil). Which rows it shows
// follows the program's parameter set; the finite-element panel offers the material models and
// shows the rows the chosen model needs. A value reaches the soil through its edit's text, so it
// is stored as displayed. Created for one modal run on the main thread.

#include "QL_EditLimits.h"
#include "QL_Zatrideni.h"
#include "QL_Zeminy.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class TCustomTextEdit;
class TFloatEdit;
class TIndexLabel;
class TQLBase;
class TSubForm_Zeminy;
class TTextEdit;

// A flat value copy of one soil that the panel fills and the dialog loads.
struct IO_Zemina_Rec {
  bool TuheTeleso = false;
  std::string Nazev;
  std::int32_t Barva = 0;
  std::string Vzorek;
  bool Hornina = false;
  double fi = 0, c = 0, sigma_c = 0, delta = 0, delta_a = 0, delta_p = 0, gama = 0, gama_sat = 0;
  bool Nesoudrzna = false, ZadavatEoed = false;
  double Edef = 0, Eoed = 0, ny = 0, m = 0;
  bool Vztlak10 = false;
  double Porovitost = 0, gama_sk = 0;
  bool Foliace = false;
  double PocatSklonProFoliaci = 0, KoncSklonProFoliaci = 0, UhelVnitrTreniProFoliaci = 0,
         SoudrznostProFoliaci = 0, SoucNakypreni = 0, PocatCisloPorovitosti = 0;
  std::int32_t MaterModel = 0;
  double UhelDilatance = 0, ModulZpevneni_h_c = 0, ModulZpevneni_h_fi = 0, ModifIndexBobtnani = 0,
         ModifIndexStlac = 0, OCR = 0, SmerniceKritCary = 0;
  std::int32_t VelikostZrn_d50 = 0, ChemizmusProstredi = 0;
  double E_Pruznosti = 0;
  std::int32_t DeviatorovaRovina = 0;
  bool KoProVypocetGeostatNapjatosti = false;
  double SoucBocnihoTlakuKo = 0;
  std::int32_t TypZeminy = 0, TypOCR = 0, TypZrn = 0;
  bool StandardniVypocet = true;
  double PredkonsolTlak = 0, Alfat = 0, ObjemovyModulK = 0;
};

// Fills Rec from Soil, or from a fresh soil with the defaults and a numbered name when Soil is
// null. A rigid body always gets φ 89° and c 10000 kPa (its sets show neither).
void FillZeminaRec(IO_Zemina_Rec& Rec, const TQLZemina* Soil, const TQLBase& Document, bool Rigid);

class TQL_Dlg_1_Zemina : public QDialog {
  Q_OBJECT
 public:
  enum Mode : std::int32_t { kNew = 1, kEdit = 2, kInsert = 3 };

  TQL_Dlg_1_Zemina(TSubForm_Zeminy* Panel, const ZeminaParamSet& Set, QWidget* Parent = nullptr);

  // Lays out and loads the whole dialog; a mode other than 1, 2, 3 is an internal error.
  void Prepare(std::int32_t Mode, const IO_Zemina_Rec& Rec, std::int32_t Index);
  void LoadFromRec(const IO_Zemina_Rec& Rec);
  // Every control into Soil, shown or not; gama_su is left alone.
  void StoreToZemina(TQLZemina& Soil) const;
  void ApplyClassification(bool Apply);
  // The cross-field checks of an accepted soil; false after a refusal (message shown, focus set).
  bool CheckValues();

  // The command handlers, public for the panel and the tests.
  void BB_PridejClick();
  void BB_OK_PredchClick();
  void BB_OK_DalsiClick();
  void BB_BarvaClick();
  void BB_ZmenaVzorkuClick();
  void BB_ZeminyClick();
  void BB_HorninyClick();
  void CX_MaterModelChange();
  void CX_TypZeminyChange();
  void RB_StandardniVypocetClick();
  void CB_KoProVypocetGeostatNapjatostiClick();
  void RB_Vztlak10Click();
  void RB_NesoudrznaClick();
  void RB_ZadavatEoedClick();
  void RB_UvazovatFoliaciClick();
  void RB_HorninaClick();

  // True once an error ended the run.
  bool Failed() const { return failed_; }
  std::int32_t GetMode() const { return mode_; }
  std::int32_t GetIndex() const { return index_; }
  std::int32_t GetBarva() const { return barva_; }
  const std::string& GetVzorek() const { return vzorek_; }

  // Controls.
  QGroupBox* GB_Vzorek = nullptr;  // colour and pattern
  QPushButton* BB_Barva = nullptr;
  QPushButton* BB_ZmenaVzorku = nullptr;
  QFrame* PA_Obrazek = nullptr;
  QLabel* IM_Vzorek = nullptr;
  QGroupBox* GB_Zatrideni = nullptr;
  QPushButton* BB_Zeminy = nullptr;
  QPushButton* BB_Horniny = nullptr;
  QGroupBox* GB_Parametry = nullptr;

  TIndexLabel* LA_Nazev = nullptr;
  TTextEdit* TE_Nazev = nullptr;
  QFrame *PA_HorninaZemina = nullptr, *PA_SoudrznaNesoudrzna = nullptr, *PA_ZadavatEdefEoed = nullptr,
         *PA_Vztlak10Presne = nullptr, *PA_UvazovatFoliaci = nullptr;
  QRadioButton *RB_Hornina = nullptr, *RB_Zemina = nullptr, *RB_Nesoudrzna = nullptr, *RB_Soudrzna = nullptr,
               *RB_ZadavatEoed = nullptr, *RB_ZadavatEdef = nullptr, *RB_Vztlak10 = nullptr,
               *RB_VztlakPresne = nullptr, *RB_UvazovatFoliaci = nullptr, *RB_NeuvazovatFoliaci = nullptr;

  TFloatEdit *FE_SoucNakypreni = nullptr, *FE_Fi = nullptr, *FE_c = nullptr, *FE_delta = nullptr,
             *FE_delta_a = nullptr, *FE_delta_p = nullptr, *FE_gama = nullptr, *FE_m = nullptr,
             *FE_sigma_c = nullptr, *FE_Edef = nullptr, *FE_Eoed = nullptr, *FE_ny = nullptr,
             *FE_gama_sat = nullptr, *FE_Porovitost = nullptr, *FE_gama_sk = nullptr,
             *FE_PocatSklonProFoliaci = nullptr, *FE_KoncSklonProFoliaci = nullptr,
             *FE_UhelVnitrTreniProFoliaci = nullptr, *FE_SoudrznostProFoliaci = nullptr;
  QComboBox *CX_VelikostZrn_d50 = nullptr, *CX_ChemizmusProstredi = nullptr, *CX_TypZeminy = nullptr,
            *CX_TypOCR = nullptr, *CX_TypZrn = nullptr;

  // The finite-element panel.
  QFrame* PN_Brenzo = nullptr;
  QComboBox* CX_MaterModel = nullptr;
  TFloatEdit *FE_E_Pruznosti = nullptr, *FE_UhelDilatance = nullptr, *FE_ObjemovyModulK = nullptr,
             *FE_ModifIndexBobtnani = nullptr, *FE_ModifIndexStlac = nullptr,
             *FE_PocatCisloPorovitosti = nullptr, *FE_SmerniceKritCary = nullptr,
             *FE_PredkonsolTlak = nullptr, *FE_OCR_Brenzo = nullptr, *FE_Alfat = nullptr,
             *FE_SoucBocnihoTlakuKo = nullptr, *FE_ModulZpevneni_h_c = nullptr,
             *FE_ModulZpevneni_h_fi = nullptr, *FE_Rezidualni_c = nullptr, *FE_Rezidualni_fi = nullptr;
  QFrame* PN_PredkonsolTlak = nullptr;
  QRadioButton *RB_StandardniVypocet = nullptr, *RB_KoProcedura = nullptr;
  QCheckBox* CB_KoProVypocetGeostatNapjatosti = nullptr;
  QComboBox* CX_DeviatorovaRovina = nullptr;
  QTabWidget* PC_1 = nullptr;

  QPushButton *BB_OK = nullptr, *BB_OK_Predch = nullptr, *BB_OK_Dalsi = nullptr, *BB_Pridej = nullptr,
              *BB_Storno = nullptr;

  // One parameter row: the value control, its caption, range and unit labels.
  struct TRow {
    QWidget* Edit = nullptr;
    TIndexLabel* Caption = nullptr;
    TIndexLabel* Range = nullptr;
    TIndexLabel* Unit = nullptr;
  };
  // The row whose value control is Edit (a default row when none is).
  TRow RowOf(const QWidget* Edit) const;

 protected:
  void done(int Result) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void FormCreate();
  void Guarded(const std::function<void()>& Step);
  void CloseWithOk(int Result);
  TRow& AddRow(QWidget* Parent, QWidget* Edit, const char* Caption, const char* Unit, int Quantity);
  TFloatEdit* NewFloat(QWidget* Parent, const velt::TFieldRange& Range, int Decimals);
  void PlaceRow(QWidget* Edit, int& Top, int Kind);
  void PlaceRadio(QRadioButton* Button, QFrame* Panel, int& Top, int Kind, bool Advance, bool State);
  void SetRowEnabled(QWidget* Edit, bool Enabled);
  void SetRowVisible(QWidget* Edit, bool Visible);
  void ApplyRowRule(int Kind);
  void MoveRowsIntoPanel();
  void UpdateCaption();
  void UpdateNavigation();
  void DrawPicture();
  bool AcceptCurrent(bool WithValues);
  // The soil being edited takes what the dialog shows; the document is told when that changed
  // the soil: an OK that changes nothing keeps what was computed from the soil and leaves the job
  // unmarked.
  void StoreEdited();
  TQLZeminaList& List() const;
  bool Has(int Kind) const { return set_.Has(Kind); }

  TSubForm_Zeminy* panel_;
  ZeminaParamSet set_;
  TQLBase* document_ = nullptr;
  std::int32_t mode_ = 0;
  std::int32_t index_ = 0;
  bool tuheTeleso_ = false;
  Prenos_Dat_Zatrideni vysledek_;
  bool prirad_ = false;
  std::int32_t barva_ = 0;
  std::string vzorek_;
  std::vector<TRow> rows_;
  bool moved_ = false;
  bool failed_ = false;
};

// Opens the dialog for new soils (mode 1) or for soils inserted at Index (mode 3); true exactly
// when it closed with OK. An error during preparation or the run answers false.
bool ExecuteDlgZeminaNew(IO_Zemina_Rec& Rec, TSubForm_Zeminy* Panel, const ZeminaParamSet& Set);
bool ExecuteDlgZeminaInsert(IO_Zemina_Rec& Rec, TSubForm_Zeminy* Panel, std::int32_t Index,
                            const ZeminaParamSet& Set);
