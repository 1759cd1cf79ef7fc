#pragma once
// The reinforced-slope program's settings mode ("Nastavení"): the analysis method and the
// reduction factors of the soil's strength. With the classical theory the group of factors shows
// the values in force (1.00, 1.00, no tangent) disabled, while the user's own values stay stored
// for limit states. The mode has no canvas layer and no dialog. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class TFloatEdit;
class TVerizaBase;

namespace velt::veriza {

class TSubForm_VerizaNastaveni : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_VerizaNastaveni(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  // A stage change: the group follows the checked method again.
  void Refresh() override { EnableGroup(); }
  void Fill();
  void EnableGroup();
  // The checked method; none checked is an internal error.
  std::int32_t CheckedMethod() const;

  TVerizaBase* Document = nullptr;
  QRadioButton* RB_Klasicka;
  QRadioButton* RB_MezniStavy;
  QGroupBox* GB_Soucinitele;
  TFloatEdit* FE_GamaFi;
  TFloatEdit* FE_GamaC;
  QCheckBox* CB_Tangenta;
  // Every label of the group, enabled and disabled with it.
  std::vector<QWidget*> GroupControls;

 private:
  void MethodChanged();
  void FactorChanged();
  void ShowInForce();

  bool updating_ = false;
};

}  // namespace velt::veriza
