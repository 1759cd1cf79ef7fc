#pragma once
// "Nastavení výpočtu": the analysis settings of the current construction stage for one analysis
// kind (0 stress analysis, 1 stability analysis by strength reduction). The dialog edits its
// controls only; on OK the controls go into the stage's settings, the first stage's shared value
// goes to every stage and the results of that kind are dropped from the current stage on.
// Storno leaves the stage untouched. Main thread only.

#include <QDialog>

#include <cstdint>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;
class TBrenzoBase;
class TBrenzoDataVypocet;
class TCustomTextEdit;
class TFloatEdit;
class TIntEdit;

inline constexpr char kDlgNastaveniVypoctuUnit[] = "BrenzoZ_Dlg_NastaveniVypoctu";

class TBrenzo_Dlg_NastaveniVypoctu : public QDialog {
  Q_OBJECT
 public:
  // Kind 0 or 1; the document must have a current stage.
  TBrenzo_Dlg_NastaveniVypoctu(TBrenzoBase* Document, std::int32_t Kind, QWidget* Parent = nullptr);

  // Mode 2 (the only one): edit the current stage's settings of the kind.
  void Open(std::int32_t Mode);
  // Which rows and pages are shown and enabled for the present choices.
  void Arrange();
  // The controls from fresh settings of the kind.
  void StandardClick();
  // OK: closes only with every shown, enabled edit valid, then stores, and propagates when that
  // changed the settings; an OK that changes nothing keeps the stages' results.
  void accept() override;
  // Whether OK changed the stage's settings.
  bool Changed() const { return changed_; }

  std::int32_t Kind() const { return kind_; }

  // Remembered values that a disabled edit shows again when it is enabled.
  double PamToleranceLineSearch = 0;
  std::int32_t PamMaxIterLineSearch = 0;
  double PamDelkaOblouku = 0;
  std::int32_t PamOptimPocetIteraci = 0;

  QTabWidget* PC_Nastaveni;
  QWidget* TS_Obecne;
  QWidget* TS_NewtonRaphson;
  QWidget* TS_ArcLength;
  QWidget* TS_LineSearch;
  QWidget* TS_Plasticita;

  QComboBox* CX_MetodaVypoctu;
  QComboBox* CX_UpdateStiffness;
  TFloatEdit* FE_ToleranceChybyPosunu;
  TFloatEdit* FE_ToleranceChybyNevyrovSil;
  TFloatEdit* FE_ToleranceChybyEnergie;
  TIntEdit* IE_MaxIterTimeStep;
  TFloatEdit* FE_PocatCasKrok;
  TFloatEdit* FE_RedukcniFaktor;
  TFloatEdit* FE_MinRedukcniFaktor;
  QComboBox* CX_RedukceParametruZeminy;
  QCheckBox* CB_LineSearch;
  QCheckBox* CB_RespektovatMaterRozhr;

  TIntEdit* IE_RelaxacniFaktor;
  QLabel* LA_MaxPocetRelaxaci;
  TIntEdit* IE_MaxPocetRelaxaci;
  TIntEdit* IE_MinIterTimeStep;

  QComboBox* CX_ArcLengthMethod;
  QComboBox* CX_ArcLengthDelkaOblouku;
  TFloatEdit* FE_ArcLengthDelkaOblouku;
  QCheckBox* CB_ArcLengthOptimalizovatDelkuOblouku;
  TIntEdit* IE_ArcLengthOptimPocetIteraci;
  TFloatEdit* FE_ArcLengthPomerZatizPosun;
  QCheckBox* CB_ArcLengthOptimalizovatPomerZatizPosun;
  TIntEdit* IE_ArcLengthRelaxacniFaktor;
  TIntEdit* IE_ArcLengthMaxPocetRelaxaci;
  TIntEdit* IE_ArcLengthMaxPocetVypoctKroku;

  QComboBox* CX_MetodaLineSearch;
  TFloatEdit* FE_ToleranceChybyLineSearch;
  TIntEdit* IE_MaxPocetIterLineSearch;
  TFloatEdit* FE_LineSearchLimitMin;
  TFloatEdit* FE_LineSearchLimitMax;

  TFloatEdit* FE_ToleranceChybyNavratuNaPlochuPlast;
  TIntEdit* IE_MaxIterLocal;

  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  QPushButton* BB_Standard;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TBrenzoDataVypocet& Settings() const;
  void FillCombos();
  void LoadFrom(const TBrenzoDataVypocet& Data);
  void StoreTo(TBrenzoDataVypocet& Data) const;
  void MethodChange();
  void EditChanged();
  // The row widgets (caption, edit, unit) of an edit, for showing, hiding and enabling together.
  QWidget* Row(QWidget* Edit) const;
  // Puts a control's row directly above another's on the same page.
  void MoveRow(QWidget* Control, QWidget* Before);
  bool IsFirstStage() const;

  TBrenzoBase* document_;
  std::int32_t kind_;
  std::int32_t mode_ = 0;
  bool loading_ = false;
  std::map<QWidget*, QWidget*> rows_;
  bool changed_ = false;
};

// Opens the dialog modally in mode 2 on the document's current stage; true on an OK that changed
// the settings.
bool ExecuteNastaveniVypoctu(TBrenzoBase* Document, std::int32_t Kind, QWidget* Parent = nullptr);
