#pragma once
// One opening of the plate: a hole bounded by model lines, entered in new or edit mode on the
// one-item dialog pattern; its boundary is a text of line numbers.

#include "DS_Dlg_1Item.h"

#include <memory>

class QGroupBox;
class TTextEdit;

namespace velt::plate {

class TDSOtvor;

inline constexpr char kDlg1OtvorUnit[] = "DS_Dlg_1Otvor";

class TDlg_DS_1Otvor : public TDlg_DS_1Item {
  Q_OBJECT
 public:
  explicit TDlg_DS_1Otvor(QWidget* Parent = nullptr);
  ~TDlg_DS_1Otvor() override;

  void Setup(std::int32_t Mode, std::int32_t Index);

  QGroupBox* GB_Topologie = nullptr;
  TTextEdit* TE_Topologie = nullptr;

 protected:
  bool CheckInput() override;
  void HandOver() override;
  std::int32_t AddCopy() override;
  std::int32_t NextNumber(std::int32_t After) const override;
  void AfterAdd() override;
  void showEvent(QShowEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // The boundary text into the working copy's boundary: the reading's messages, then whether the
  // lines close.
  bool ParseTopology();
  // Another opening, then a macro-element, with the same set of boundary lines.
  bool CheckPosition();

  std::unique_ptr<TDSOtvor> FOtvor;
};

bool ShowNewOpeningDialog(QWidget* Table);
bool ShowEditOpeningDialog(std::int32_t Index, QWidget* Table);

}  // namespace velt::plate
