#pragma once
// The dialog of one densification line: on its page "Topologie" the line that carries it (a free
// line, or one segment of an interface between two neighbouring points), on "Parametry
// zahuštění" the band's half-width R and the length D. Modes as the densification-point dialog's:
// 1 adds lines with "&Přidej", 2 edits line Index, 4 sets R and D of every selected line (the
// topology page is hidden), 5 confirms a line picked on the canvas (its line is locked).

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_LineRecords.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class TBrenzo_ZahusLinie;
class TFloatEdit;

namespace velt::brenzo {

class TLineChoice;

inline constexpr char kDlgZahusLinieUnit[] = "BrenzoZ_Dlg_1ZahusLinie";

// R and D, kept apart from the line's transfer record.
struct TZahusLiniePair {
  double Polomer = 1.0;
  double Delka = 0.5;
};
// The line's record, R and D; without a line a fresh densification line's geometry (a segment of
// the terrain between its first two points) with the document's template's R and D.
void ZahusLinieToRecord(IO_Linie_Rec& Record, TZahusLiniePair& Pair, const TBrenzo_ZahusLinie* Line,
                        TBrenzoBase* Document);
void RecordToZahusLinie(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair, TBrenzo_ZahusLinie& Line);

class TBrenzo_Dlg_1_ZahusLinie : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_ZahusLinie(TSubForm_BrenzoItems* Panel);
  ~TBrenzo_Dlg_1_ZahusLinie() override;

  void Setup(std::int32_t AMode, const IO_Linie_Rec& ARecord, const TZahusLiniePair& APair, std::int32_t AIndex);
  const IO_Linie_Rec& Record() const { return FRec; }
  const TZahusLiniePair& Pair() const { return FPair; }
  bool FreeLinesChosen() const;
  std::int32_t GetInterfaceIndex() const;
  void FillLineGrid();
  void ReadControls();
  void LockLineChoice();
  // Outside mode 4 the chosen line, in every mode R and D.
  void StoreItem(TBrenzo_ZahusLinie& Line);
  void BB_StandardClick();

  QTabWidget* PC_1 = nullptr;
  QWidget* TS_ParametryZahusteni = nullptr;
  QWidget* TS_Topologie = nullptr;
  QGroupBox* GB_ZacLinie = nullptr;
  std::unique_ptr<TLineChoice> Linie;
  QLabel* IL_Linie = nullptr;
  QComboBox* CX_Linie = nullptr;
  TCellGrid* CG_Linie = nullptr;
  TCellGrid* CG_VolneLinie = nullptr;
  TFloatEdit* FE_PolomerZahus = nullptr;
  TFloatEdit* FE_DelkaZahus = nullptr;
  QLabel* IL_U_PolomerZahus = nullptr;
  QLabel* IL_U_DelkaZahus = nullptr;
  QPushButton* BB_Standard = nullptr;

 protected:
  const char* UnitName() const override { return kDlgZahusLinieUnit; }
  QString Caption(std::int32_t Mode) const override;
  void LoadControls() override;
  bool OffersSelectedEdit() const override { return true; }
  bool FocusesAddButton() const override { return true; }
  std::string CheckNew() const override;
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  void ApplySelected() override;
  QWidget* FirstEdit() const override;
  void showEvent(QShowEvent* Event) override;

 private:
  void Chosen(IO_Linie_Rec& Record, TZahusLiniePair& Pair) const;
  // The template becomes a line of the record and the pair.
  void KeepAsTemplate(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair);

  IO_Linie_Rec FRec;
  TZahusLiniePair FPair;
};

bool ExecuteNewZahusLinie(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair, TSubForm_BrenzoItems* Panel);
bool ExecuteEditZahusLinie(TSubForm_BrenzoItems* Panel, std::int32_t Index);
bool ExecuteEditSelectedZahusLinie(TSubForm_BrenzoItems* Panel, std::int32_t Index);
bool ExecutePickedZahusLinie(const IO_Linie_Rec& Record, const TZahusLiniePair& Pair, TSubForm_BrenzoItems* Panel);

}  // namespace velt::brenzo
