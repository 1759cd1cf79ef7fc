#pragma once
// The combination mode of the beam program: the decisive combination for the subgrade moduli
// computed from the soil profile (shown only then), with the choice of its service or extreme
// values, above the list of the combinations. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class TDediraBase;
class TSubForm_Kombi;

class TSubForm_DediraKombinace : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_DediraKombinace(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { RefreshDecisive(); }
  // The list of names with the decisive one chosen, then the controls' states.
  void RefreshDecisive();
  void UpdateControls();
  void CX_KombinaceC1C2Change(int Index);
  void RB_Click();

  TDediraBase* Document = nullptr;
  bool Updating = false;
  TSubForm_Kombi* List;
  QGroupBox* GB_KombinaceC1C2;
  QLabel* LA_KombinaceC1C2;
  QComboBox* CX_KombinaceC1C2;
  QRadioButton* RB_Provozni;
  QRadioButton* RB_Extremni;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void Changed();
  bool FRepoint = false;
  std::int32_t FTablePosition = -1;
};
