#pragma once
// The one-reinforcement dialog: a new reinforcement (mode 1, several one after another), a new one
// drawn on the canvas (mode 5) or the edit of one (mode 2, stepping to the previous or next with
// "OK +"). It refuses a start that another reinforcement of the stage already has and a
// reinforcement without material; with "Chytat na terén" the start lies on the terrain at the
// entered height. A reinforcement taken over from an earlier stage keeps its geometry.
//
// Created for each use by the reinforcement panel and freed after it closes. Main thread only.

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TQLVerizaa;

namespace velt::veriza {

class TSubForm_Verizay;

class TVYZ_Dlg_1_Verizaa : public QDialog {
  Q_OBJECT
 public:
  TVYZ_Dlg_1_Verizaa(QWidget* Parent, TSubForm_Verizay* AFrame);

  // The dialog's record, what it edits of a reinforcement.
  struct TRecord {
    bool SnapToTerrain = true;
    double StartX = 0, StartZ = 0, EndX = 0, EndZ = 0, Rezerva1 = 0;
    double EffectiveWidth = 1, PullOut = 0.8, DirectShear = 1;
    std::int32_t Material = -1;  // index in the document's list, -1 none
  };

  // Mode 1, 2 or 5 with the values of Source; Index is the edited reinforcement in mode 2.
  void Setup(std::int32_t AMode, const TQLVerizaa& Source, std::int32_t AIndex);
  void LoadRecord(const TQLVerizaa& Source);
  void FillControls();
  // The record from the controls.
  TRecord ReadRecord() const;
  void WriteInto(TQLVerizaa& Item, bool WithReserved) const;
  // The terrain rule for "Chytat na terén" and the start x.
  void ApplySnapRule();
  // Every edit valid, no other reinforcement with the same start, a material chosen.
  bool Validate();
  // "&Přidej" and OK in mode 5: true when the reinforcement went in.
  bool AddClick();
  // "OK +": Step -1 the previous, +1 the next reinforcement after storing this one.
  bool OKPlusClick(std::int32_t Step);
  void accept() override;

  TSubForm_Verizay* Frame;
  std::int32_t Mode = 1;
  std::int32_t Index = -1;
  TRecord Record;

  QGroupBox* GB_Geometrie;
  QGroupBox* GB_Parametry;
  TFloatEdit* FE_Vyska;
  TFloatEdit* FE_Delka;
  QCheckBox* CB_Chytat;
  QLabel* L_PocatekX;
  TFloatEdit* FE_PocatekX;
  QLabel* U_PocatekX;
  QComboBox* CB_Material;
  TFloatEdit* FE_Sirka;
  TFloatEdit* FE_Vytrzeni;
  TFloatEdit* FE_Usmyknuti;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_OKPrev;
  QPushButton* BB_OKNext;
  QPushButton* BB_Storno;
  // The geometry rows' labels and units (height and length), locked for a taken-over one.
  std::vector<QWidget*> GeometryLabels;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool StoreEdited();
  bool loading_ = false;
};

}  // namespace velt::veriza
