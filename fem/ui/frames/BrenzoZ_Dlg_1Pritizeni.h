#pragma once
// The dialog of one surcharge of the current stage: its type (strip, trapezoid, point), name,
// magnitudes, place (by coordinates or caught on an interface) and slope. Mode 1 adds surcharges
// with "&Přidej" and stays open, 3 inserts them before the surcharge at Index with "&Vsuň" (also
// staying open), 2 edits the surcharge at Index. A surcharge inherited from the previous stage
// keeps its place; only its own new magnitudes ("&Změna přitížení na hodnotu") can be given.

#include "BrenzoZ_InputFrame.h"

#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TBrenzoFaze;
class TBrenzoPritizeni;
class TFloatEdit;

namespace velt::brenzo {

inline constexpr char kDlgPritizeniUnit[] = "BrenzoZ_Dlg_1Pritizeni";

struct IO_MKPPritizeni_Rec {
  std::string Nazev;
  std::int32_t Typ = 0;
  double Q1 = 0, Q2 = 0;
  double X1 = 0, X2 = 0;
  double Z1 = 0, Z2 = 0;
  double Sklon = 0;
  std::int32_t Rozhrani = 0;
  bool ChytatNaRozhrani = true;
  bool ZmenaPritizeni = false;
};

// The surcharge's values; without one a fresh surcharge's defaults.
void PritizeniToRecord(IO_MKPPritizeni_Rec& Record, const TBrenzoPritizeni* Surcharge, const TBrenzoBase* Document);

class TBrenzo_Dlg_1_Pritizeni : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_Pritizeni(TSubForm_BrenzoItems* Panel);

  void Setup(std::int32_t AMode, const IO_MKPPritizeni_Rec& ARecord, std::int32_t AIndex);
  // 0, 1 or 2 from the checked type button; none checked is internal error 5.
  std::int32_t GetType() const;
  void ConfigureControls();
  void RememberValues();
  void RestoreValues();
  // False in edit mode for a surcharge inherited from the previous stage.
  bool IsOwnItem() const;
  void StoreItem(TBrenzoPritizeni& Surcharge) const;
  void TypeClick();
  void CB_ZmenaPritizeniClick();
  const IO_MKPPritizeni_Rec& Record() const { return FRec; }

  QGroupBox* GB_Typ = nullptr;
  QToolButton* RB_Pasove = nullptr;
  QToolButton* RB_Lichobeznikove = nullptr;
  QToolButton* RB_Bodove = nullptr;
  QGroupBox* GB_Parametry = nullptr;
  QLineEdit* E_Nazev = nullptr;
  QLabel* L_Q1 = nullptr;
  TFloatEdit* FE_Q1 = nullptr;
  TFloatEdit* FE_Q2 = nullptr;
  TFloatEdit* FE_X1 = nullptr;
  TFloatEdit* FE_X2 = nullptr;
  TFloatEdit* FE_Z1 = nullptr;
  TFloatEdit* FE_Z2 = nullptr;
  TFloatEdit* FE_Sklon = nullptr;
  QLabel* U_Q1 = nullptr;
  QLabel* U_Q2 = nullptr;
  QGroupBox* GB_Umisteni = nullptr;
  QCheckBox* CB_ChytatNa = nullptr;
  QComboBox* CX_Rozhrani = nullptr;
  QCheckBox* CB_ZmenaPritizeni = nullptr;
  QGroupBox* GB_Zmena = nullptr;
  QLabel* L_ZmenaQ1 = nullptr;
  TFloatEdit* FE_ZmenaQ1 = nullptr;
  QLabel* L_ZmenaQ2 = nullptr;
  TFloatEdit* FE_ZmenaQ2 = nullptr;
  QLabel* U_ZmenaQ1 = nullptr;
  QLabel* U_ZmenaQ2 = nullptr;

 protected:
  const char* UnitName() const override { return kDlgPritizeniUnit; }
  QString Caption(std::int32_t Mode) const override;
  int SetupModeError() const override { return 4; }
  void LoadControls() override;
  void SetRanges() override;
  bool OffersInsert() const override { return true; }
  bool ChangesMesh() const override { return false; }
  bool ValidateMore() override;
  std::string CheckNew() const override { return {}; }
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  QWidget* FirstEdit() const override;

 private:
  TBrenzoPritizeni* Edited() const;
  TBrenzoFaze* Stage() const;
  // The row of an edit: its label, the edit and its unit.
  void SetRowEnabled(TFloatEdit* Edit, bool On);
  IO_MKPPritizeni_Rec FRec;
};

bool ExecuteNewPritizeni(const IO_MKPPritizeni_Rec& Record, TSubForm_BrenzoItems* Panel);
bool ExecuteInsertPritizeni(const IO_MKPPritizeni_Rec& Record, TSubForm_BrenzoItems* Panel, std::int32_t Index);
bool ExecuteEditPritizeni(TSubForm_BrenzoItems* Panel, std::int32_t Index);

}  // namespace velt::brenzo
