#pragma once
// The first step of generating a lining from a template: six picture buttons, one per template.
// Modal; main thread only.

#include "OsteniZ_Dlg_1GenerDataTvar.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QGroupBox;
class QPushButton;

namespace velt::tunnel {

inline constexpr char kDlgGenerUnit[] = "OsteniZ_Dlg_1Gener";

// The choice: template 1..6 (0 before the first choice) and its picture's resource name.
struct IO_OsteniGener_Rec {
  std::int32_t Template = 0;
  std::string Picture;
};

class TBrenzo_Dlg_1_GenerModelar : public QDialog {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_GenerModelar(QWidget* Parent = nullptr);

  // Edit mode (2) only; another mode is internal error 1.
  void Initialize(std::int32_t UsageMode, const IO_OsteniGener_Rec& Choice);
  const IO_OsteniGener_Rec& Choice() const { return FRec; }
  // A template button's click: its template and picture, and the dialog ends with OK; another
  // sender is internal error 3.
  void TvarClick(QObject* Sender);

  QGroupBox* GB_Parametry = nullptr;
  QPushButton* BB_Tvar[6] = {};
  QPushButton* BB_Zavri = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  std::int32_t FUsageMode = 0;
  IO_OsteniGener_Rec FRec;
};

// True when a template was chosen; Choice then holds it.
bool ExecuteGenerModelar(QWidget* Owner, IO_OsteniGener_Rec& Choice, const TDialogRunner& Runner = {});

}  // namespace velt::tunnel
