#pragma once
// One node of the plate model: its coordinates, the mesh densification around it and its three
// supports. The dialog edits a working copy and hands it to the input manager. Main thread only.

#include "DS_Dlg_1Item.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TFloatEdit;

namespace velt::plate {

class TDSStycnik;

inline constexpr char kDlg1StycnikUnit[] = "DS_Dlg_1Stycnik";

class TDlg_DS_1Stycnik : public TDlg_DS_1Item {
  Q_OBJECT
 public:
  explicit TDlg_DS_1Stycnik(QWidget* Parent = nullptr);
  ~TDlg_DS_1Stycnik() override;

  // Mode 1 new, 2 edit (Index: the node's position), 4 prototype; another mode is internal error
  // "DS_Dlg_1Stycnik" 1.
  void Setup(std::int32_t Mode, std::int32_t Index);
  TDSStycnik* WorkingCopy() const { return FNode.get(); }
  void UpdateSupportControls();

  TFloatEdit* FE_X = nullptr;
  TFloatEdit* FE_Y = nullptr;
  QComboBox* CX_Podpora[3] = {};
  TFloatEdit* FE_K[3] = {};
  QLabel* LA_K[3] = {};
  QLabel* LA_U_K[3] = {};
  QPushButton* BT_Volna = nullptr;
  QPushButton* BT_Pevna = nullptr;

 protected:
  bool CheckInput() override;
  void HandOver() override;
  std::int32_t AddCopy() override;
  std::int32_t NextNumber(std::int32_t After) const override;
  void AfterAdd() override;
  void showEvent(QShowEvent* Event) override;

 private:
  std::unique_ptr<TDSStycnik> FNode;
};

bool ShowNewNodeDialog(QWidget* Table);
bool ShowEditNodeDialog(std::int32_t Index, QWidget* Table);
bool ShowNodePrototypeDialog();

}  // namespace velt::plate
