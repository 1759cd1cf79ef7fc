#pragma once
// The dialog of one free point: a new point (mode 1, "&Přidej" adds one per press and the dialog
// stays open; mode 5 OK adds it) or the edit of an existing one (mode 2). X is held to the
// document's world x-limits unless the panel is unlimited. The record converters serve the layer
// and the drawing import too.

#include "BrenzoZ_InputFrame.h"

class QLabel;
class TBrenzo_VolnyUzel;
class TFloatEdit;

namespace velt::brenzo {

inline constexpr char kDlgVolnyUzelUnit[] = "BrenzoZ_Dlg_1VolnyUzel";

// A length edit: the length unit's number format, within a model's extent, never empty; Enter moves on.
void LengthEdit(TFloatEdit* Edit);

struct TVolnyUzelRecord {
  double X = 0;
  double Z = 0;
};
// The point's values; with no point a fresh point's defaults.
void VolnyUzelToRecord(TVolnyUzelRecord& Record, const TBrenzo_VolnyUzel* Point, const TBrenzoBase* Document);
// A missing point is an internal error.
void RecordToVolnyUzel(const TVolnyUzelRecord& Record, TBrenzo_VolnyUzel* Point);

class TBrenzo_Dlg_1_VolnyUzel : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_VolnyUzel(TSubForm_BrenzoItems* Panel);

  void Setup(std::int32_t AMode, const TVolnyUzelRecord& ARecord, std::int32_t AIndex);
  void StoreItem(TBrenzo_VolnyUzel* Point) const;

  TFloatEdit* FE_X = nullptr;
  TFloatEdit* FE_Z = nullptr;
  QLabel* IL_U_X = nullptr;
  QLabel* IL_U_Z = nullptr;

 protected:
  const char* UnitName() const override { return kDlgVolnyUzelUnit; }
  QString Caption(std::int32_t Mode) const override;
  void LoadControls() override;
  void SetRanges() override;
  std::string CheckNew() const override;
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  QWidget* FirstEdit() const override;

 private:
  TVolnyUzelRecord Record;
};

bool ExecuteNewVolnyUzel(const TVolnyUzelRecord& Record, TSubForm_BrenzoItems* Panel);
bool ExecuteEditVolnyUzel(TSubForm_BrenzoItems* Panel, std::int32_t Index);

}  // namespace velt::brenzo
