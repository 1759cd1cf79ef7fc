#pragma once
// The general data of the plate model (description, note, mesh smoothing and type, design
// standard), the general design data (design combination, the two reinforcement steels, shear
// reinforcement by stirrups or bends) and the design data of one macro-element (reinforcement
// direction and the centroid distances of the top and bottom reinforcement from the plate's
// faces), each edited in a modal dialog. Main thread only.

#include "ComPtr.h"
#include "MaterialCatalogue.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFloatEdit;
class TIndexLabel;
class TTextEdit;

namespace velt::plate {

class TDSData;

struct DDlg_DS_ObecnaData {
  std::string Popis;
  std::string Poznamka;
  bool Vyhlazovat = true;
  std::int32_t TypSite = 1;
  std::int32_t Norma = 1;
};

class TDlg_DS_ObecnaData : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_DS_ObecnaData(QWidget* Parent = nullptr);
  void Fill(const DDlg_DS_ObecnaData& Data);
  void Read(DDlg_DS_ObecnaData& Data) const;

  TTextEdit* TE_Popis = nullptr;
  TTextEdit* TE_Poznamka = nullptr;
  QCheckBox* CB_Vyhlazovat = nullptr;
  QComboBox* CX_TypSite = nullptr;
  QComboBox* CX_NormaVypoctu = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;
};

// Shows the dialog filled from Data; on OK writes it back and answers true.
bool ObecnaDataDialog(DDlg_DS_ObecnaData& Data, QWidget* Parent = nullptr);
// "&Editace" of the general data: the dialog on the model's values; a change of the texts, the
// smoothing or the mesh type drops the mesh and results, a change of the standard clears every
// material (with its message), and a standard other than 0 switches the shear reinforcement to
// stirrups. True when the dialog was confirmed.
bool EditObecnaData(TDSData& Model, QWidget* Parent = nullptr);

// The catalogue's choice of a reinforcing steel for the model's standard, starting from Start;
// none when the user gave up. Replaceable (tests, other catalogues).
using TSteelChooser = std::function<com::ComPtr<materials::IMaterialBase>(materials::IMaterialBase* Start,
                                                                         std::int32_t Norma)>;
TSteelChooser& DesignSteelChooser();

class TDlg_DimObecnaData : public QDialog {
  Q_OBJECT
 public:
  TDlg_DimObecnaData(TDSData& Model, QWidget* Parent = nullptr);
  void done(int Result) override;
  // Stores the dialog into the model (after a confirmed close).
  void Store();

  QComboBox* CX_Kombinace = nullptr;
  QLineEdit* TE_Material = nullptr;
  QPushButton* BT_Material = nullptr;
  QComboBox* CX_SmykovaVyztuz = nullptr;
  QLabel* LA_Trminky = nullptr;
  QLineEdit* TE_MaterialTrminku = nullptr;
  QPushButton* BT_MaterialTrminku = nullptr;
  QLabel* LA_UhelOhybu = nullptr;
  TFloatEdit* FE_UhelOhybu = nullptr;
  QLabel* LAU_UhelOhybu = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 private:
  void ShowShearChoice();
  void ShowMaterials();
  TDSData& FModel;
  com::ComPtr<materials::IMaterialBase> FMaterial;
  com::ComPtr<materials::IMaterialBase> FMaterialTrminku;
};

// The general design data of the model; true on OK (then stored and the design recomputed).
bool DimObecnaDataDialog(TDSData& Model, QWidget* Parent = nullptr);

class TDlg_DimMakroprvky : public QDialog {
  Q_OBJECT
 public:
  TDlg_DimMakroprvky(TDSData& Model, std::int32_t Index, QWidget* Parent = nullptr);
  void done(int Result) override;

  TFloatEdit* FE_Alfa1 = nullptr;
  TFloatEdit* FE_Alfa2 = nullptr;
  TFloatEdit* FE_H1 = nullptr;
  TFloatEdit* FE_H2 = nullptr;
  TFloatEdit* FE_D1 = nullptr;
  TFloatEdit* FE_D2 = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 private:
  TDSData& FModel;
  std::int32_t FIndex;
};

// The design data of the macro-element at Index; true on OK (stored, design recomputed).
bool DimMakroprvekDialog(TDSData& Model, std::int32_t Index, QWidget* Parent = nullptr);

}  // namespace velt::plate
