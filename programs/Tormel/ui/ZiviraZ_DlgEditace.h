#pragma once
// The dialog that edits the parameters of the layers along the pile, layer by layer: in mode 0
// a and b, in 1 and 3 Es, in 2 e and f of the record (below the toe, not per layer), in 4 k, in
// 5 and 6 beta, in 7 whether the layer is cohesive and its nh. "OK +" goes to the previous layer,
// "O&K +" to the next, each storing what changed; OK stores and closes. The header names the
// layer's number, soil and depths below the finished ground; beside the values the guidance
// list of the document for the mode and the layer. Main thread only.

#include "Pilota_Geometrie.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TFloatEdit;
class TPilotaBase;
class TPilotaVypocet;
class TPilota_SvislaUnos;
class TVrstvaZivira;

class TZiviraZ_Dlg_1_Editace : public QDialog {
  Q_OBJECT
 public:
  // Record the record edited (a vertical one for modes 0 to 3); Layer from 1.
  TZiviraZ_Dlg_1_Editace(QWidget* Parent, std::int32_t Mode, TPilotaBase& Document, TPilotaVypocet& Record,
                         std::int32_t Layer, std::int32_t LayerCount);

  // Shows the layer's header and values (the filling flag set meanwhile).
  void SetMode(std::int32_t Mode);
  void StoreValues();
  void UpdateButtons();
  void Step(std::int32_t By);
  void done(int Result) override;

  // After stored values: the calling frame shows them (its grid) and recomputes.
  std::function<void()> OnStored;
  // The calling grid's focus follows the layer shown.
  std::function<void(std::int32_t Layer)> OnLayerShown;

  std::int32_t Mode;
  TPilotaBase& Document;
  TPilotaVypocet& Record;
  std::int32_t Layer;
  std::int32_t LayerCount;
  bool Filling = false;
  bool Changed = false;

  QLabel* LA_Cislo;
  QLabel* LA_Zemina;
  QLabel* LA_Od;
  QLabel* LA_Do;
  TFloatEdit* FE_a;
  TFloatEdit* FE_b;
  TFloatEdit* FE_Es;
  TFloatEdit* FE_e;
  TFloatEdit* FE_f;
  TFloatEdit* FE_k;
  TFloatEdit* FE_beta;
  QCheckBox* CB_Soudrzna;
  TFloatEdit* FE_nh;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  QPushButton* BB_OK_Predch;
  QPushButton* BB_OK_Dalsi;
  QPlainTextEdit* ME_InfoParametry;

 private:
  TVrstvaZivira* CurrentLayer() const;
  void ShowRow(TFloatEdit* Edit, bool On);
};
