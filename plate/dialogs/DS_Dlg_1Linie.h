#pragma once
// One line of the plate model: its kind (segment, arc, circle), its end nodes or centre and
// radius, the mesh densification along it, its two supports and the beam on it with its material
// and cross-section. The dialog edits a working copy and hands it to the input manager.
//
// The beam's material choosers and the two steps of the plate-beam computation are dialogs of
// their own; they reach this one through TLineBeamServices. Main thread only.

#include "ComPtr.h"
#include "DS_Dlg_1Item.h"
#include "MaterialCatalogue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TFloatEdit;
class TIntEdit;
class TTextEdit;

namespace velt::plate {

class TDSDediraPrurez;
class TDSLinie;

inline constexpr char kDlg1LinieUnit[] = "DS_Dlg_1Linie";
inline constexpr char kArcCheckUnit[] = "AT_Dlg_Linie";

// The answers of the two steps of the plate-beam computation.
enum class TBeamStep : int { Cancel = 0, Next = 1, Previous = 2, Finish = 3 };

// The dialogs that the beam page (and the macro-element's material group) opens. The material
// choosers start as the shared catalogue's selection and own-material editor; the beam steps
// and the numeric section come with their dialogs. An empty one leaves its button without effect.
struct TLineBeamServices {
  // The beam type (0 to 5) with whether the line has a material and the two plate thicknesses;
  // Next goes on.
  std::function<TBeamStep(bool HasMaterial, std::int32_t& Type, double T1, double T2)> BeamType;
  // The beam's dimensions: the record carries the type, the five parameters and the section
  // object; Finish ends with success, Previous goes back to the type.
  std::function<TBeamStep(std::string& Description, TDSDediraPrurez& Record, double T1, double T2)> PlateBeam;
  // The numeric section: description, It, I2, A, As; true on OK.
  std::function<bool(std::string& Description, double (&Values)[4])> NumericSection;
  // The material from the catalogue, entered numerically, or edited; none when cancelled.
  std::function<com::ComPtr<materials::IMaterialBase>(materials::IMaterialBase* Start)> MaterialCatalogue;
  std::function<com::ComPtr<materials::IMaterialBase>(materials::IMaterialBase* Start)> MaterialNumeric;
  std::function<com::ComPtr<materials::IMaterialBase>(materials::IMaterialBase* Material)> MaterialEdit;
};
TLineBeamServices& LineBeamServices();

class TDlg_DS_1Linie : public TDlg_DS_1Item {
  Q_OBJECT
 public:
  explicit TDlg_DS_1Linie(QWidget* Parent = nullptr);
  ~TDlg_DS_1Linie() override;

  // Mode 1 new, 2 edit (Index: the line's position), 4 prototype; another mode is internal error
  // "DS_Dlg_1Linie" 1.
  void Setup(std::int32_t Mode, std::int32_t Index);
  TDSLinie* WorkingCopy() const { return FLine.get(); }
  bool Connected() const { return FConnected; }

  // The controls the kind uses; the topology test at the end moves the focus when User is set.
  void ArrangeTopology(bool User);
  // The red label's test of the topology; false after a message.
  bool TestTopology(bool Focus);
  // Keeps an arc consistent after a change: 0 the kind became an arc, 1 a node number, 2 centre
  // X, 3 centre Y, 4 the radius.
  void AdjustArc(int Cause);
  void UpdateSupportControls();
  void ShowMaterial();
  void ShowCrossSection();
  // "Spoč&ti": the two steps of the plate-beam computation.
  void ComputeBeam();
  void NumericSection();

  QComboBox* CX_TypLinie = nullptr;
  QLabel* LA_TypLinie = nullptr;
  QLabel* LA_StycZacatek = nullptr;
  QLabel* LA_StycKonec = nullptr;
  TIntEdit* IE_StycZacatek = nullptr;
  TIntEdit* IE_StycKonec = nullptr;
  QLabel* LA_StredX = nullptr;
  QLabel* LA_StredY = nullptr;
  QLabel* LA_PolomerR = nullptr;
  QLabel* LA_Smysl = nullptr;
  QLabel* LA_Fiktivni = nullptr;
  TFloatEdit* FE_StredX = nullptr;
  TFloatEdit* FE_StredY = nullptr;
  TFloatEdit* FE_PolomerR = nullptr;
  QComboBox* CX_SmyslOblouku = nullptr;
  TFloatEdit* FE_FiktivniZacatek = nullptr;
  QLabel* LA_Chyba = nullptr;
  QLabel* LA_Zapojena = nullptr;
  QComboBox* CX_Wz = nullptr;
  TFloatEdit* FE_K_Wz = nullptr;
  QLabel* LA_K_Wz = nullptr;
  QLabel* LA_U_K_Wz = nullptr;
  QComboBox* CX_FiT = nullptr;
  TFloatEdit* FE_K_FiT = nullptr;
  QLabel* LA_K_FiT = nullptr;
  QLabel* LA_U_K_FiT = nullptr;
  QPushButton* BT_Volna = nullptr;
  QPushButton* BT_Pevna = nullptr;
  QPushButton* BT_OsaSymetrie = nullptr;
  QCheckBox* CB_Dedira = nullptr;
  QGroupBox* GB_Dedira = nullptr;
  TTextEdit* TE_Material = nullptr;
  QTreeWidget* LV_Material = nullptr;
  QPushButton* BT_Katalog = nullptr;
  QPushButton* BT_Ciselne = nullptr;
  QPushButton* BT_Edituj = nullptr;
  TTextEdit* TE_Prurez = nullptr;
  QTreeWidget* LV_Prurez = nullptr;
  QPushButton* BT_PrurezCiselne = nullptr;
  QPushButton* BT_Spocti = nullptr;

 protected:
  bool CheckInput() override;
  void HandOver() override;
  std::int32_t AddCopy() override;
  std::int32_t NextNumber(std::int32_t After) const override;
  void AfterAdd() override;
  void showEvent(QShowEvent* Event) override;

 private:
  void DataToControls();
  void ControlsToData();
  std::int32_t KindOfCombo() const;
  // The plate thicknesses on the line's two sides (the value not given for a side without a
  // macro-element).
  void SideThicknesses(double& T1, double& T2) const;

  std::unique_ptr<TDSLinie> FLine;
  bool FConnected = false;
};

// The runners of the input manager: new, edit (the line's index), prototype.
bool ShowNewLineDialog(QWidget* Table);
bool ShowEditLineDialog(std::int32_t Index, QWidget* Table);
bool ShowLinePrototypeDialog();

}  // namespace velt::plate
