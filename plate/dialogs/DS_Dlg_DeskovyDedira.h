#pragma once
// The second step of the plate-beam computation of a line: the dimensions of the chosen beam type
// (or its cross-section object from the section editors), a dimensioned sketch of the beam in the
// plate, a generated description and the checks of the input. The plate thicknesses on the two
// sides of the line come in as arguments; a side without a macro-element has the value not given.
//
// World coordinates of the sketch are metres: x across the line (the first side at negative x), y
// upward through the plate, the origin on the beam axis in the plate's mid-plane.

#include "ComPtr.h"
#include "PrurezBase.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QWidget;
class TFloatEdit;
class TIndexLabel;
class TTextEdit;
class TVeltGroupBox;

namespace velt {
class TKotovani;
class TWorld;
class TSchemaView;
class TStaticSchema;
}  // namespace velt

namespace velt::plate {

inline constexpr char kDeskovyDediraUnit[] = "DS_Dlg_DeskovyDedira";

// The beam computation record: type 0 to 5, b, h, z, b1, b2 (metres, the types' parameters) and
// the cross-section object of the steel types and of the beam outside the plate.
struct TDSDediraDopocet {
  std::int32_t Typ = 0;
  double P1 = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0;
  com::ComPtr<IPrurez_Base> Tvar;
};

// The dialog's modal results.
inline constexpr int kBeamDialogFinish = 1;
inline constexpr int kBeamDialogCancel = 2;
inline constexpr int kBeamDialogPrevious = 7;

class TDlg_DeskovyDedira : public QDialog {
  Q_OBJECT
 public:
  explicit TDlg_DeskovyDedira(QWidget* Parent = nullptr);
  ~TDlg_DeskovyDedira() override;

  void Setup(const std::string& Description, const TDSDediraDopocet& Record, double T1, double T2);
  // The first message of the checks, empty when the input is valid.
  std::string CheckInput() const;
  void GenerateName();
  void ControlsToRecord(std::string& Description, TDSDediraDopocet& Record) const;
  // "%s není v rozsahu %s%s; %s%s" with the symbol, "<", the lower bound, 1e99 and ")".
  static std::string RangeMessage(const std::string& Symbol, double Lower);
  void SetCrossSection(com::ComPtr<IPrurez_Base> Section);

  // Draws the sketch into World (the schema's item drawing).
  void DrawSketch(TWorld* World);
  // Redraws the sketch with a fresh mapping.
  void RedrawSketch();

  void done(int Result) override;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 public:
  TTextEdit* TE_Nazev = nullptr;
  QLabel* LA_Nazev = nullptr;
  TSchemaView* SSV_Dedira = nullptr;
  TStaticSchema* SS_Dedira = nullptr;
  TVeltGroupBox* GB_Parametry = nullptr;
  TIndexLabel* LA[5] = {};
  TFloatEdit* FE[5] = {};
  TIndexLabel* LAU[5] = {};
  QWidget* PN_Prurez = nullptr;
  QLabel* LA_Prurez = nullptr;
  QPushButton* BB_Valcovany = nullptr;
  QPushButton* BB_Svarovany = nullptr;
  QPushButton* BB_Slozeny = nullptr;
  QPushButton* BB_Betonovy = nullptr;
  QPushButton* BB_Predchozi = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Storno = nullptr;

 private:
  void ShowParameterRow(int Row, const char* Symbol, double Value);
  void HideParameterRow(int Row);
  void ShowCrossSectionName();
  void NewSteelSection(int Which);
  void NewConcreteSection();
  double RowValue(int Row) const { return RowValueOf(Row); }
  double RowValueOf(int Row) const;
  // The half thickness that the rib of type 2 must reach: of the one side given, else the larger.
  double HalfThicknessBound() const;
  bool HasT1() const;
  bool HasT2() const;

  std::int32_t FTyp = 0;
  com::ComPtr<IPrurez_Base> FTvar;
  std::unique_ptr<TKotovani> FKotovani;
  double FT1 = 0, FT2 = 0;
};

// Shows the dialog for the record and the two plate thicknesses; on "&Dokončit" (1) and
// "&Předchozí" (7) writes it back into Description and Record; 2 on cancel with both unchanged.
int ShowPlateBeamDialog(std::string& Description, TDSDediraDopocet& Record, double T1, double T2,
                        QWidget* Parent = nullptr);

}  // namespace velt::plate
