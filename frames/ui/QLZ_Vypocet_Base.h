#pragma once
// The analysis, verification and design frames of the wall programs. The base shows one tab per
// verification record of the active stage, buttons to add and remove records and to preview the
// detailed report, and the table of the stage's computed forces whose last column holds each
// force's design coefficient; the focused row is drawn thick and selected rows lime on the
// computed-forces layer. What a frame shows for a record is left to its four hooks.
//
// The verification frame adds the soil of the footing base, the structure-soil parameters psi
// and a with their reduction factors, the design bearing capacity and the four verdicts; every
// change of an input re-runs the stage analysis for the record shown. Main thread only.

#include "QLZ_LayerUi.h"
#include "VeltVystup.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class TCell;
class TCellGrid;
class TCustomCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TIndexLabel;
class TTextEditCell;
class TTLBase;
class TTLFaze;
class TTLPosouzeni;
class TTLPosouzeniList;

class TSubForm_Vypocet_Base : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_Base(QWidget* Parent = nullptr);
  ~TSubForm_Vypocet_Base() override;

  // Stores the document, hands it to the computed-forces layer and clears the tabs.
  void SetDocument(TQLBase* ADocument) override;
  // The number of the record shown (from 1), 0 when no tab is selected.
  std::int32_t GetAnalysisNumber() const;
  TTLFaze* Stage() const;

  virtual void RebuildTabs() {}
  virtual void StoreInputs() {}
  virtual void SelectVerification(std::int32_t /*Number*/) {}
  virtual void ShowResults(std::int32_t /*Number*/) {}

  void TC_PosouzeniChange(int Index);
  virtual void CG_SpocteneSilyDataRead(int Row, int Column);
  virtual void CG_SpocteneSilyDataWrite(int /*Row*/, int /*Column*/) {}
  void CG_SpocteneSilyTCellEnter(int Row);
  void CG_SpocteneSilyTSelectRow(int Row, bool Selected);

  TTLBase* Document = nullptr;
  bool Updating = false;

  QWidget* PN_5;
  QLabel* LA_Posouzeni;
  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QTabBar* TC_Posouzeni;
  QPushButton* BB_Podrobne;
  QWidget* PN_2;
  TCellGrid* CG_SpocteneSily;
  std::unique_ptr<TTextEditCell> TC_NazevSily;
  std::unique_ptr<TFloatEditCell> FC_Fx, FC_Fy, FC_x, FC_y, FC_Koef;

 protected:
  void resizeEvent(QResizeEvent* Event) override;
};

class TSubForm_Vypocet_Posouzeni : public TSubForm_Vypocet_Base {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet_Posouzeni(QWidget* Parent = nullptr);

  void RebuildTabs() override;
  void StoreInputs() override;
  void SelectVerification(std::int32_t Number) override;
  void ShowResults(std::int32_t Number) override;

  // The record of the selected tab; nullptr without tabs.
  TTLPosouzeni* CurrentRecord() const;
  // The verification records the frame edits (the active stage's own unless a program keeps them
  // in a list of its own) and the record "Přidat" appends when there is none to copy.
  virtual TTLPosouzeniList* Records() const;
  virtual std::unique_ptr<TTLPosouzeni> NewRecord() const;
  void UpdateSoilGroup();

  void CB_UpravitParametryZeminyClick();
  void FE_ChangedValue();
  void CG_SpocteneSilyDataRead(int Row, int Column) override;
  void CG_SpocteneSilyDataWrite(int Row, int Column) override;
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void BB_PodrobneClick();

  QWidget* PN_3;
  QComboBox* CX_SeznamZemin;
  QCheckBox* CB_UpravitParametryZeminy;
  QGroupBox* GB_ParametryZeminy;
  TFloatEdit* FE_Fi;
  TFloatEdit* FE_c;
  QWidget* PN_Pomocny;
  TIndexLabel* IL_Gama_Fi;
  TFloatEdit* FE_Gama_Fi;
  TIndexLabel* IL_U_Gama_c;
  TIndexLabel* IL_Gama_c;
  TFloatEdit* FE_Gama_c;
  TIndexLabel* IL_U_Gama_Fi;
  TIndexLabel* IL_Rd;
  TFloatEdit* FE_Rd;
  TIndexLabel* IL_U_Rd;
  QGroupBox* GB_Posouzeni;
  QLabel* LA_Preklopeni_2;
  QLabel* LA_Preklopeni_3;
  QLabel* LA_Posunuti_2;
  QLabel* LA_Posunuti_3;
  QLabel* LA_Excentr_2;
  QLabel* LA_Excentr_3;
  QLabel* LA_ZaklPuda_2;
  QLabel* LA_ZaklPuda_3;

 protected:
  void showEvent(QShowEvent* Event) override;
  // Shows the preview of the detailed report (modal); a seam for the tests.
  virtual void ShowPreview(velt::report::IVeltVystupPreview* Preview);
};
