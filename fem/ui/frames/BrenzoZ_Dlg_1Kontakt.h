#pragma once
// The dialog of one contact or of the selected contacts. In topology input it edits geometry
// contacts: on its page "Topologie" the line the contact lies on (a free line or one segment of an
// interface), on "Parametry kontaktu" its material; an edit reaches the stage contacts made of it,
// and where a stage holds its own change of them the user decides whether it is kept. In stage
// input it edits the current stage's stage contacts: whether a contact is taken into the analysis
// and, once "Změna parametrů" is ticked, its material in this stage and the following ones. Modes:
// 1 adds contacts with "&Přidej" (the dialog stays open), 2 edits contact Index, 4 every selected
// contact (the line stays), 5 confirms a contact on a line picked on the canvas.

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_FRA_Kontakt.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_StageItems.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QTabWidget;
class TBrenzo_Kontakt;

namespace velt::brenzo {

inline constexpr char kDlgKontaktUnit[] = "BrenzoZ_Dlg_1Kontakt";

class TLineChoice;

// What the dialog edits besides the line.
struct TKontaktRecord {
  bool Aktivni = true;
  TKontaktParametry Hodnoty;
  bool Zmena = false;
};
// The contact's placement, values, activity and mark. Without a contact, a fresh contact's
// placement with the values of the document's template, the contact taken into the analysis.
void KontaktToRecord(IO_Linie_Rec& Placement, TKontaktRecord& Values, const TBrenzo_Kontakt* Contact,
                     const TBrenzoBase* Document);
void RecordToKontakt(const IO_Linie_Rec& Placement, const TKontaktRecord& Values, TBrenzo_Kontakt& Contact);

class TBrenzo_Dlg_1_Kontakt : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_Kontakt(TSubForm_BrenzoItems* Panel);
  ~TBrenzo_Dlg_1_Kontakt() override;

  void Setup(std::int32_t AMode, const IO_Linie_Rec& APlacement, const TKontaktRecord& AValues, std::int32_t AIndex);
  // Topology input: the panel shows the geometry contacts.
  bool Topology() const { return FTopology; }
  bool LineChanged() const { return FLineChanged; }
  const IO_Linie_Rec& Placement() const { return FPlacement; }
  const TKontaktRecord& Values() const { return FValues; }

  void UpdateControls();
  void StoreControls();
  // The activity, outside mode 4 and stage input the line, and the values into Contact.
  void StoreItem(TBrenzo_Kontakt& Contact);
  void CB_ZmenaParametruClick();
  void BB_StandardClick();
  void accept() override;

  QTabWidget* PC_1 = nullptr;
  QWidget* TS_ParametryKontaktu = nullptr;
  QWidget* TS_Topologie = nullptr;
  TFRA_Kontakt* FRA_Kontakt = nullptr;
  std::unique_ptr<TLineChoice> Linie;
  QWidget* PN_Top = nullptr;
  QCheckBox* CB_ZmenaParametru = nullptr;
  QCheckBox* CB_Aktivita = nullptr;
  QCheckBox* CB_ZmenitParametry = nullptr;
  QPushButton* BB_Standard = nullptr;

 protected:
  const char* UnitName() const override { return kDlgKontaktUnit; }
  QString Caption(std::int32_t Mode) const override;
  void LoadControls() override;
  bool OffersSelectedEdit() const override { return true; }
  bool FocusesAddButton() const override { return true; }
  std::string CheckNew() const override;
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  void ApplySelected() override {}
  QWidget* FirstEdit() const override;

 private:
  void LoadRecord(bool WithPlacement);
  void LineChosen();
  // The rows the edit covers: the dialog's index, or every selected row in mode 4.
  std::vector<std::int32_t> Rows() const;
  bool HandDownTopologyEdit();
  bool HandDownStageEdit();
  bool StageBoxShown() const;
  bool StageBoxTicked() const;

  IO_Linie_Rec FPlacement;
  TKontaktRecord FValues;
  bool FTopology = true;
  bool FLineChanged = false;
};

bool ExecuteNewKontakt(const IO_Linie_Rec& Placement, const TKontaktRecord& Values, TSubForm_BrenzoItems* Panel);
bool ExecuteEditKontakt(TSubForm_BrenzoItems* Panel, std::int32_t Index);
bool ExecuteEditVybraneKontakty(TSubForm_BrenzoItems* Panel, std::int32_t Index);
bool ExecutePickedKontakt(const IO_Linie_Rec& Placement, const TKontaktRecord& Values, TSubForm_BrenzoItems* Panel);

}  // namespace velt::brenzo
