#pragma once
// The tunnel edition's dialog of one region in the current stage: its soil or rigid body, and
// whether the stage applies a swelling-pressure change and a temperature change to it, with their
// values; it shows the swelling pressure and the temperature the region reaches in this stage.
// Confirming changes this stage alone (no hand-over to later stages) and drops the results from
// this stage on; the confirmed region data become the document's template of region data.
// Main thread only.

#include "QL_EditLimits.h"
#include "Vozev_Excavation.h"

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TBrenzo_Oblast;
class TFloatEdit;
class TFloatFormatAttr;
class TQLZemina;
class TVozevBase;
class TVozevFaze;

namespace velt::brenzo {

class TSubForm_Oblasti;

inline constexpr char kDlgOblastUnit[] = "BrenzoZ_Dlg_1Oblast";

// What the dialog edits: the region's assignment and the stage's tunnel data of the region, the
// values it does not show carried unchanged.
struct TOblastRecord {
  TQLZemina* Zemina = nullptr;
  bool Bobtnani = false;
  double ZmenaBobtnani = 0;
  bool Teplota = false;
  double ZmenaTeploty = 0;
  std::uint8_t Flags = 0;
  double Rezerva1 = 0, Rezerva2 = 0, Rezerva3 = 0;
  bool Rezerva4 = false, Rezerva5 = false;
  std::int32_t Rezerva6 = 0;
};

// The temperature change [°C] has no quantity object of the geotechnical units: its entries are
// bound as the suite bounds a temperature, within a thousand degrees either way.
inline constexpr int kTemperatureChange = -1;
inline constexpr TFieldRange kTemperatureChangeRange = FieldRange(TVozevOblast::kZmenaTeplotyRange);

// The region and its tunnel data into the record. Both or neither must be given (internal error
// 12): with neither, no assignment and the tunnel values of the document's region template (a
// fresh region's data without a document).
void OblastToRecord(TOblastRecord& Record, const TBrenzo_Oblast* Region, const TVozevOblast* Data,
                    const TVozevBase* Tunnel);
// The record's tunnel values into Data; the assignment into Region when it is given.
void RecordToOblast(const TOblastRecord& Record, TBrenzo_Oblast* Region, TVozevOblast& Data);

class TBrenzo_Dlg_1_Oblast : public QDialog {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_Oblast(TSubForm_Oblasti* APanel);

  // Mode 2 (edit) is the only one; another raises internal error 1.
  void Setup(std::int32_t AMode, const TOblastRecord& ARecord, std::int32_t AIndex);
  // OK closes only when the enabled edits hold valid values; the edit is then stored.
  void accept() override;

  const TOblastRecord& Record() const { return FRecord; }
  std::int32_t Index() const { return FIndex; }

  QGroupBox* GB_ParamOblasti = nullptr;
  QComboBox* CX_Zemina = nullptr;
  QGroupBox* GB_Bobtnani = nullptr;
  QCheckBox* CB_Bobtnani = nullptr;
  QLabel* LA_ZmenaBobtnani = nullptr;
  TFloatEdit* FE_ZmenaBobtnani = nullptr;
  QLabel* IL_U_ZmenaBobtnani = nullptr;
  QLabel* IL_AktBobtnani = nullptr;
  QGroupBox* GB_Teplota = nullptr;
  QCheckBox* CB_Teplota = nullptr;
  QLabel* LA_ZmenaTeploty = nullptr;
  TFloatEdit* FE_ZmenaTeploty = nullptr;
  QLabel* IL_U_ZmenaTeploty = nullptr;
  QLabel* IL_AktTeplota = nullptr;
  QPushButton* BB_Standard = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

  void BB_StandardClick();
  void CB_BobtnaniClick();

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void LoadControls();
  void UpdateControls();
  void StoreControls();
  void UpdateInfo();
  void StoreItem(TBrenzo_Oblast& Region, TVozevOblast& Data);
  TVozevFaze* Stage() const;

  TSubForm_Oblasti* Panel;
  TVozevBase* Tunnel = nullptr;
  TOblastRecord FRecord;
  std::int32_t FMode = 0;
  std::int32_t FIndex = -1;
  bool Updating = false;
};

// Opens the dialog for region Index of the current stage; true when it was confirmed. False also
// when the stage has no such region or no tunnel data of it, and when the dialog failed.
bool ExecuteEditOblast(TSubForm_Oblasti* Panel, std::int32_t Index);

}  // namespace velt::brenzo
