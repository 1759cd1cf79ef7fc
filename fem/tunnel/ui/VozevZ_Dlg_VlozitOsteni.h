#pragma once
// The placement dialog of a lining: mode 1 ("Nové ostění") places copies of a chosen lining shape
// at reference points with "&Přidej" and stays open for further placements; mode 2 ("Editace
// ostění") moves a placed lining to a new reference point and renames it. Modal; main thread only.

#include "VozevZ_Osteni.h"

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class TFloatEdit;
class TTextEdit;

namespace velt::tunnel {

inline constexpr char kDlgVlozitOsteniUnit[] = "VozevZ_Dlg_VlozitOsteni";

class TVozev_Dlg_VlozitOsteni : public QDialog {
  Q_OBJECT
 public:
  explicit TVozev_Dlg_VlozitOsteni(TSubForm_VozevOsteni* Frame);

  // Another mode than 1 or 2 is internal error 1; Row is the placed lining's row in mode 2.
  void Setup(std::int32_t AMode, const IO_VlozitOsteni_Rec& Record, std::int32_t Row);
  // The lining the preview and the info show: the chosen shape (1) or the placed lining (2).
  const TVozevOsteni* ShownLining() const;
  const IO_VlozitOsteni_Rec& Record() const { return FRec; }
  void BB_PridejClick();
  void accept() override;

  QComboBox* CX_Osteni = nullptr;
  QWidget* PN_Osteni = nullptr;
  QWidget* PN_Nazev = nullptr;
  TTextEdit* TE_Nazev = nullptr;
  TFloatEdit* FE_RefBodX = nullptr;
  TFloatEdit* FE_RefBodZ = nullptr;
  TLiningPreview* GB_Schema = nullptr;
  QLabel* IL_Info1 = nullptr;
  QLabel* IL_Info2 = nullptr;
  QPushButton* BB_Storno = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Pridej = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void ShowRecord();
  void ReadEdits();
  void ShapeChosen(int Index);
  TSubForm_VozevOsteni* FFrame;
  std::int32_t FMode = 0;
  std::int32_t FRow = -1;
  IO_VlozitOsteni_Rec FRec;
  bool FMuted = false;
};

// Mode 1 on the record (made from a shape); false when it closed without OK (placements made with
// "&Přidej" stay).
bool ExecuteVlozitLining(const IO_VlozitOsteni_Rec& Record, TSubForm_VozevOsteni* Frame);
// Mode 2 on the placed lining of Row; true when it closed with OK.
bool EditLiningPlacement(TSubForm_VozevOsteni* Frame, std::int32_t Row);

}  // namespace velt::tunnel
