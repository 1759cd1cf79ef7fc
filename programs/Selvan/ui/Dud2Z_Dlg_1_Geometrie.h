#pragma once
// The dialog of one wall section: mode 1 appends sections one after another ("&Přidej"), mode 3
// inserts them before the focused one ("&Vsuň"), each landing before the one inserted just
// before, and mode 2 edits one section, which is replaced by the dialog's working copy only on
// OK. The panel of the section's kind is shown; concrete kinds offer the document's design
// standard, whose change holds for the whole document at once, also when the dialog is then
// cancelled. Created by the wall-geometry frame, shown modally and freed by it. Main thread only.

#include <QDialog>

#include <cstdint>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TDud2Base;
class TDud2_GeometrieUsek;
class TFloatEdit;

class TSubForm_Dud2_Geometrie;
namespace velt {
class TPrurezView;
}

class TDud2Z_Dlg_1_Geometrie : public QDialog {
  Q_OBJECT
 public:
  explicit TDud2Z_Dlg_1_Geometrie(TSubForm_Dud2_Geometrie* AFrame);
  ~TDud2Z_Dlg_1_Geometrie() override;

  // Shown modally under the frame's grid; true when it closed with OK; false also when anything
  // inside raised.
  static bool ExecuteNew(const TDud2_GeometrieUsek& Template, TSubForm_Dud2_Geometrie* Frame);
  static bool ExecuteInsert(const TDud2_GeometrieUsek& Template, TSubForm_Dud2_Geometrie* Frame);
  static bool ExecuteEdit(std::int32_t Index, TSubForm_Dud2_Geometrie* Frame);

  // Mode 1, 3 (from the template) or 2 (section Index); another mode is internal error 2 of
  // "Dud2Z_Dlg_1Geometrie".
  void Setup(std::int32_t AMode, const TDud2_GeometrieUsek* Template, std::int32_t AIndex);
  void LoadControls();
  void StoreControls();
  // Shows the panel of the working section's kind and gives the section a material of that kind
  // agreeing with the design standard; another kind is internal error 3.
  void UpdatePanels();
  void ApplyEdit();

  void BB_PridejClick();
  void CX_PrurezChange();
  void CX_NormaVypoctuChange();
  // Which: 0 a concrete of the pile or reinforced-concrete panel, 1 a steel.
  void MaterialCatalogueClick(bool Steel);
  void MaterialOwnClick();
  void BB_PrurezKatalogClick();
  void accept() override;

  TDud2_GeometrieUsek& Usek() const { return *working_; }

  TSubForm_Dud2_Geometrie* Frame;
  TDud2Base* Document;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  std::int32_t ProgramKind = 8;
  bool Loading = false;

  QComboBox* CX_Prurez;
  TFloatEdit* FE_HloubkaUseku;
  TFloatEdit* FE_KoefRedukce;
  QWidget* PN_1;
  QWidget* PN_2;
  QWidget* PN_3;
  QWidget* PN_4;
  QWidget* PN_5;
  TFloatEdit* FE_ProfilZivira;
  TFloatEdit* FE_OsovaVzdal;
  TFloatEdit* FE_TloustkaSteny;
  QComboBox* CX_Stetovnice;
  TFloatEdit* FE_OsovaVzdalProfilu;
  TFloatEdit* FE_Jiny_A;
  TFloatEdit* FE_Jiny_I;
  TFloatEdit* FE_Jiny_b1;
  TFloatEdit* FE_Jiny_E;
  TFloatEdit* FE_Jiny_G;
  QGroupBox* GB_NormaVypoctu;
  QComboBox* CX_NormaVypoctu;
  QLabel* LA_Material[4];  // the material names of the panels of kinds 0 to 3
  QLabel* LA_Prurez;
  velt::TPrurezView* PV_1;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  static bool Execute(std::int32_t Mode, const TDud2_GeometrieUsek* Template, std::int32_t Index,
                      TSubForm_Dud2_Geometrie* Frame);
  void ShowNames();
  void PlaceButtons();
  std::unique_ptr<TDud2_GeometrieUsek> working_;
};

// The choice of a rolled I-section: the table's sections and the chosen one's outline. Answers
// the section's number in the table (from 1), or 0 when cancelled.
class TDud2Z_Dlg_IProfil : public QDialog {
  Q_OBJECT
 public:
  explicit TDud2Z_Dlg_IProfil(QWidget* Parent, std::int32_t Current);
  std::int32_t Chosen() const;
  void ShowChosen();

  class QListWidget* LB_Profily;
  velt::TPrurezView* PV_Profil;
};
