#pragma once
// The dialog of one load of the beam program's current load case: its kind (force, moment,
// uniform or trapezoidal load), name, position, length and one or two values. It adds loads one
// after another (staying open), inserts them before a row, or edits one. Main thread only.

#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;
class TDediraPritizeni;
class TFloatEdit;
class TTextEdit;
class TSubForm_DediraZatStavy;

// What carries one load between the frame and the dialog.
struct IO_Pritizeni_Rec {
  std::string Name;
  std::int32_t Druh = 0;
  double X = 0, Delka = 0, Hodnota1 = 0, Hodnota2 = 0;
};
IO_Pritizeni_Rec PritizeniRecord(const TDediraPritizeni& P);

// The check of a trapezoid's two values: the message refusing them, or empty.
std::string TrapezoidValueError(double Q1, double Q2);

class TDedira_Dlg_1_Pritizeni : public QDialog {
  Q_OBJECT
 public:
  explicit TDedira_Dlg_1_Pritizeni(TSubForm_DediraZatStavy* AFrame);

  // Mode 1 add, 2 edit of grid row Index, 3 insert before grid row Index; another mode is
  // internal error 4 of "DediraZ_Dlg_1Pritizeni".
  void Setup(std::int32_t AMode, const IO_Pritizeni_Rec& ARecord, std::int32_t AIndex);
  // The kind checked; none is internal error 5.
  std::int32_t CheckedKind() const;
  void SetKind(std::int32_t Kind);
  // Enables the fields of the shown kind, gives value 1 its format and puts the remembered
  // values back.
  void Arrange();
  void ApplyRanges();
  // Remembers every value that is given in an enabled edit.
  void Remember();
  // Every shown edit valid, then the trapezoid's values.
  bool CheckInput();
  void StoreTo(TDediraPritizeni& P) const;
  void BB_PridejClick();
  void accept() override;

  TSubForm_DediraZatStavy* Frame;
  std::int32_t Mode = 0;
  std::int32_t Index = 0;
  IO_Pritizeni_Rec Record;
  bool Filling = false;
  std::array<QToolButton*, 4> RB_Druh{};
  QButtonGroup* Druhy;
  TTextEdit* TE_Nazev;
  TFloatEdit* FE_x;
  TFloatEdit* FE_Delka;
  TFloatEdit* FE_Vel1;
  TFloatEdit* FE_Vel2;
  QLabel* LA_Delka;
  QLabel* LA_Vel1;
  QLabel* LA_Vel2;
  QLabel* LA_U_Delka;
  QLabel* LA_U_Vel1;
  QLabel* LA_U_Vel2;
  QLabel* IL_DelkaNosniku;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};
