#pragma once
// The dialog of one beam segment: mode 1 appends segments one after another ("&Přidej"), mode 3
// inserts them at one grid row ("&Vsuň"), mode 2 edits one segment ("&OK"). The section is a
// rectangle b × h or a general one given by A and I; the material comes from the catalogue or
// is the user's own; the design standard is the document's and changes at once. Created by the
// geometry frame, shown modally and freed by it; main thread only.

#include "ComPtr.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TDediraUsek;
class TFloatEdit;
class TSubForm_Dedira_Geometrie;

// The dialog's exchange record.
struct TIO_Usek_Rec {
  double Delka = 0, B = 0, H = 0, A = 0, I = 0, Rezerva1 = 0, Rezerva2 = 0;
  bool Obdelnik = true;
  velt::com::ComPtr<velt::com::IUnknown> Material;
};
TIO_Usek_Rec UsekRecord(const TDediraUsek& Usek);

class TQL_Dlg_1_Usek : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Usek(TSubForm_Dedira_Geometrie* AFrame);

  // Mode 1 new, 2 edit of segment Index (list index), 3 insert at grid row Index; another mode is
  // internal error 2 of "DediraZ_1Geometrie".
  void Setup(std::int32_t AMode, const TIO_Usek_Rec& ARecord, std::int32_t AIndex);
  void ReadInto();
  void StoreTo(TDediraUsek& Usek);
  void ShowRecord();
  void ArrangeForShape();
  void ShowMaterialName();
  void BB_PridejClick();
  void BB_KatalogClick();
  void BB_VlastniClick();
  void CX_NormaVypoctuChange();
  void accept() override;

  TSubForm_Dedira_Geometrie* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  TIO_Usek_Rec Record;
  bool Updating = false;

  TFloatEdit* FE_Delka;
  QCheckBox* CB_Obdelnik;
  TFloatEdit* FE_b;
  TFloatEdit* FE_h;
  TFloatEdit* FE_A;
  TFloatEdit* FE_I;
  QLabel* LA_b;
  QLabel* LA_h;
  QLabel* LA_A;
  QLabel* LA_I;
  QLabel* LA_U_b;
  QLabel* LA_U_h;
  QLabel* LA_U_A;
  QLabel* LA_U_I;
  QComboBox* CX_NormaVypoctu;
  QLabel* LA_Material;
  QPushButton* BB_Katalog;
  QPushButton* BB_Vlastni;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};
