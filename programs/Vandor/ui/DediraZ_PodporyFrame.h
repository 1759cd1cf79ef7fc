#pragma once
// The supports frame of the beam program: a display-only table of the supports with the buttons
// to add, insert, edit and delete them, and the dialog of one support. Frame and layer share the
// supports' mark bytes (hot, selected, marked for deletion). Main thread only.

#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TDediraBase;
class TDediraPodpora;
class TFloatEdit;
class TLayer_Dedira_Podpory;

// The dialog's exchange record.
struct TIO_Podpora_Rec {
  double X = 0, Posun = 0, Pootoceni = 0;
  bool BranenPosun = false, BranenoPootoceni = false, VynucenyPosun = false, VynucenePootoceni = false;
};
TIO_Podpora_Rec PodporaRecord(const TDediraPodpora& Podpora);

class TSubForm_Dedira_Podpory : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Dedira_Podpory(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  void RefreshHidden();
  void UpdateButtons();
  void SetHotSupport(std::int32_t Row);
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawSupport(std::int32_t Row);
  void RedrawCanvas();

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  // The support dialog: 1 add, 2 edit of support Index (list index), 3 insert at grid row Index.
  bool OpenSupportDialog(std::int32_t Mode, std::int32_t Index);

  TDediraBase* Document = nullptr;
  TLayer_Dedira_Podpory* Layer = nullptr;
  bool Updating = false;
  TCellGrid* CG_Podpory;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;
};

class TQL_Dlg_1_Podpora : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Podpora(TSubForm_Dedira_Podpory* AFrame);

  // Mode 1 add, 2 edit, 3 insert; another is internal error 1 of "DediraZ_1Podpora".
  void Setup(std::int32_t AMode, const TIO_Podpora_Rec& ARecord, std::int32_t AIndex);
  void Arrange();
  void TakeControls();
  // The input check: a prevention is needed, then every shown edit must be valid.
  bool CheckInput();
  void StoreTo(TDediraPodpora& Podpora) const;
  void BB_PridejClick();
  void accept() override;

  TSubForm_Dedira_Podpory* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  TIO_Podpora_Rec Record;
  bool Updating = false;
  TFloatEdit* FE_X;
  QLabel* IL_DelkaNosniku;
  QCheckBox* CB_BranenPosun;
  QCheckBox* CB_BranenoPootoceni;
  QCheckBox* CB_VynucenaDeformace;
  QCheckBox* CB_VynucenePootoceni;
  TFloatEdit* FE_VynucDef;
  TFloatEdit* FE_VynucPoot;
  QLabel* LA_U_VynucDef;
  QLabel* LA_U_VynucPoot;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};
