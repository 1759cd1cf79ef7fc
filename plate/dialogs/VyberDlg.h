#pragma once
// The choice of a range of whole numbers (a lower and an upper one) within given bounds, each in
// an edit with an up-down beside it. Main thread only; modal.

#include <QDialog>

#include <cstdint>

class QSpinBox;
class TIntEdit;

namespace velt::plate {

class TDlg_VyberOdDo : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_VyberOdDo(QWidget* Parent = nullptr);
  // Both edits and up-downs take the range Min to Max, the lower one Min and the upper one Max;
  // false when the up-downs cannot show the bounds (outside -32768 to 32767).
  bool Prepare(std::int32_t Min, std::int32_t Max);

  TIntEdit* IE_Dolni = nullptr;
  TIntEdit* IE_Horni = nullptr;
  QSpinBox* UD_Dolni = nullptr;
  QSpinBox* UD_Horni = nullptr;

 protected:
  void done(int Result) override;
};

// The range chosen within Min to Max in From and To; true when closed with OK. Whether From is
// above To is not checked.
bool VyberOdDo(std::int32_t Min, std::int32_t Max, std::int32_t& From, std::int32_t& To);

}  // namespace velt::plate
