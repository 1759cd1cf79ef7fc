#pragma once
// One macro-element of the plate model: its boundary lines as a text of line numbers, thickness,
// material, mesh element size and the two-parameter subsoil, whose C1 and C2 may be derived from
// a deformation modulus, a Poisson's ratio and a depth (TDlg_DopocetC1C2). The dialog edits a
// working copy and hands it to the input manager. Main thread only.

#include "DS_Dlg_1Item.h"

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;
class TFloatEdit;
class TTextEdit;

namespace velt::plate {

class TDSMakroprvek;

inline constexpr char kDlg1MakroprvekUnit[] = "DS_Dlg_1Makroprvek";

class TDlg_DS_1Makroprvek : public TDlg_DS_1Item {
  Q_OBJECT
 public:
  explicit TDlg_DS_1Makroprvek(QWidget* Parent = nullptr);
  ~TDlg_DS_1Makroprvek() override;

  // Mode 1 new, 2 edit (Index: the macro-element's position), 4 prototype; another mode is
  // internal error "DS_Dlg_1Makroprvek" 1.
  void Setup(std::int32_t Mode, std::int32_t Index);
  TDSMakroprvek* WorkingCopy() const { return FMacro.get(); }
  // The boundary text read into the working copy; false after its message.
  bool ParseTopology();
  bool CheckPosition();
  void ShowMaterial();
  // "&Dopočet".
  void DeriveSubsoil();

  TTextEdit* TE_Topologie = nullptr;
  TFloatEdit* FE_TloustkaPrvku = nullptr;
  TTextEdit* TE_Material = nullptr;
  QTreeWidget* LV_Material = nullptr;
  QPushButton* BT_Katalog = nullptr;
  QPushButton* BT_Ciselne = nullptr;
  QPushButton* BT_Edituj = nullptr;
  TFloatEdit* FE_DelkaStranyPrvku = nullptr;
  QCheckBox* CB_Podlozi = nullptr;
  QGroupBox* GB_Podlozi = nullptr;
  TFloatEdit* FE_C1 = nullptr;
  TFloatEdit* FE_C2 = nullptr;
  QPushButton* BB_DopocetC1C2 = nullptr;

 protected:
  bool CheckInput() override;
  void HandOver() override;
  std::int32_t AddCopy() override;
  std::int32_t NextNumber(std::int32_t After) const override;
  void AfterAdd() override;

 private:
  std::unique_ptr<TDSMakroprvek> FMacro;
};

// C1 and C2 from the deformation modulus, Poisson's ratio and the depth of the deformation zone
// (over a loaded width of 10 m). OK closes only with valid inputs.
class TDlg_DopocetC1C2 : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_DopocetC1C2(QWidget* Parent = nullptr);
  TFloatEdit* FE_Edef = nullptr;
  TFloatEdit* FE_Ny = nullptr;
  TFloatEdit* FE_H = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Storno = nullptr;
  double C1 = 0;
  double C2 = 0;
  void done(int Result) override;
};

// Shows the derivation with the inputs; on OK writes back the inputs as entered and C1, C2.
bool ShowSubsoilC1C2Dialog(double& Edef, double& Nu, double& H, double& C1, double& C2);

bool ShowNewMacroElementDialog(QWidget* Table);
bool ShowEditMacroElementDialog(std::int32_t Index, QWidget* Table);
bool ShowMacroElementPrototypeDialog();

}  // namespace velt::plate
