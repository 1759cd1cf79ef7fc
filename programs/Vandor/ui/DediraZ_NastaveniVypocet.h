#pragma once
// The dialog of the result drawing's settings: envelope or one combination, the structure, its
// supports, reactions and labels, and which diagrams are drawn in which colours, with values,
// hatch, scales, bold courses, exaggeration and the label size. It edits a working copy and gives
// it to the document on OK. Main thread only.

#include "Dedira_NastaveniKresby.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class TDediraBase;
class TFloatEdit;

class TDedira_Dlg_NastaveniVypocet : public QDialog {
  Q_OBJECT
 public:
  TDedira_Dlg_NastaveniVypocet(TDediraBase& ADocument, QWidget* Parent = nullptr);

  void LoadControls();
  void StoreControls();
  // "St&andard": colour set 1 on a dark paper, else 2, into the dialog only.
  void StandardClick();
  // The working copy goes to the document; Changed tells whether the results shown change.
  void Apply(bool& Changed);

  TDediraBase& Document;
  TDediraNastaveniKresby Working;
  bool Updating = false;
  QRadioButton* RB_Obalka;
  QRadioButton* RB_Kombinace;
  QComboBox* CX_Obalka;
  QComboBox* CX_Kombinace;
  std::array<QCheckBox*, TDediraNastaveniKresby::kFlagCount> CB_Kreslit{};
  std::array<QPushButton*, TDediraNastaveniKresby::kColorCount> BB_Barva{};
  std::array<QRadioButton*, 3> RB_Popis{};
  TFloatEdit* FE_Zkresleni;
  QPushButton* BB_Standard;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
};

// Runs the dialog; true on OK, with Changed set when the choice of results changed.
bool ExecuteDediraNastaveniVypocet(TDediraBase& Document, QWidget* Parent, bool& Changed);
