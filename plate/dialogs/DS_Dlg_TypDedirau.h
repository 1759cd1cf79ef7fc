#pragma once
// The first step of the plate-beam computation of a line: one of the six beam types among picture
// buttons, the types that do not fit the plate around the line disabled.

#include <QDialog>

#include <cstdint>

class QPushButton;
class TPushRadioButton;

namespace velt::plate {

inline constexpr char kTypDedirauUnit[] = "DS_Dlg_TypDedirau";
// The type dialog's "&Další".
inline constexpr int kBeamTypeNext = 6;

class TDlg_TypDedirau : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_TypDedirau(QWidget* Parent = nullptr);

  // Disables the types that do not fit (no plate, an edge, two thicknesses, no material) and
  // presses the button of the type, moved to the nearest type that fits.
  void Setup(std::int32_t Typ, bool HasMaterial, double T1, double T2);
  std::int32_t SelectedBeamType() const;

  TPushRadioButton* PB_Sym_Bet = nullptr;
  TPushRadioButton* PB_Sym_Oc = nullptr;
  TPushRadioButton* PB_Nesym_Bet = nullptr;
  TPushRadioButton* PB_Spodni_Bet = nullptr;
  TPushRadioButton* PB_Spodni_Oc = nullptr;
  TPushRadioButton* PB_MimoDesku = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 private:
  TPushRadioButton* Button(std::int32_t Typ) const;
};

// Shows the type dialog; on "&Další" (6) Typ becomes the chosen type; any other result leaves it.
int ShowBeamTypeDialog(bool HasMaterial, std::int32_t& Typ, double T1, double T2, QWidget* Parent = nullptr);

}  // namespace velt::plate
