#pragma once
// The dialog of one anchor, strut or geo-reinforcement of the current stage: where its head is
// (by coordinates or caught on an interface), its length, slope and section, its forces and,
// for an anchor inherited from the previous stage, only its re-tensioning. Mode 1 adds items with
// "&Přidej" and stays open, 2 edits the item at Index, 4 writes the parameters into every
// selected item, 5 completes a bar drawn on the canvas. The document's template item gives a new
// item its parameters and becomes a copy of every item added or edited.

#include "XYPoints.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TBrenzoBase;
class TBrenzoKotva;
class TFloatEdit;
class TQLRadaBodu;

namespace velt::brenzo {

class TSubForm_KotvyBrenzo;

inline constexpr char kDlgKotvaUnit[] = "BrenzoZ_Dlg_1Kotva";

struct TKotvaRecord {
  TXYPt Hlava{0, 0};
  TXYPt Konec{0, 0};
  double Delka = 0;
  double Sklon = 0;
  double Rozestup = 1.0;
  double Prumer = 20.0;
  double Predpeti = 100.0;
  double PevnostTah = 1000.0;
  double E = 210000.0;
  double Plocha = 0;
  bool Dopnuti = false;
  std::int32_t IndexRozhrani = 0;
  bool NaRozhrani = true;
  std::uint8_t RezervaByte = 0;
  bool PusobeniVTlaku = false;
  double MaxTlak = -100.0;
  std::int32_t Druh = 0;
  double TuhostTah = 10000.0;
  double SoucRoztaznosti = 0.00001;
};

// The section's area (mm²) of a diameter (mm), and back.
double AreaOfDiameter(double D);
double DiameterOfArea(double A);

// The item's values; without one a fresh item's, with the document's template's parameters.
void KotvaToRecord(TKotvaRecord& Record, const TBrenzoKotva* Item, const TBrenzoBase* Document);

// A bar drawn from Head towards End: the crossing nearest to Head of that segment with the
// interfaces (each interface's first crossing in its own order), and the interface's index.
struct TInterfaceSnap {
  bool Found = false;
  TXYPt Head{0, 0};
  std::int32_t Interface = 0;
};
TInterfaceSnap SnapHeadToInterfaces(const TBrenzoBase& Document, TXYPt Head, TXYPt End);
// The crossing nearest to Head of the segment Head to End with the outline of a meshed region
// that is not active in the current stage; false without one (or without a mesh).
bool SnapToInactiveEdge(const TBrenzoBase& Document, TXYPt Head, TXYPt End, TXYPt& Crossing);

class TQL_Dlg_1_Kotva : public QDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Kotva(TSubForm_KotvyBrenzo* Panel);

  // Another mode than 1, 2, 4, 5 is internal error 1, another kind 5.
  void Setup(std::int32_t AMode, const TKotvaRecord& ARecord, std::int32_t AIndex);
  void SetCaption();
  void UpdateControls();
  void PrepareValues();
  void LoadControls(const TKotvaRecord& Record);
  void UpdateRetensionForce();
  void SnapToInterface();
  void StoreItem(TBrenzoKotva& Item);
  // Mode 2: whether the controls leave the edited bar's stored data as they are; such an OK
  // keeps the stage's results and marks nothing.
  bool EditChangesNothing();
  bool Validate();
  bool AddItem();
  bool NoneSelectedInherited() const;
  bool AllSelectedInherited() const;
  void BB_PridejClick();
  // The head follows the chosen interface; From says what changed: 0 the list, 1 X, 2 Z.
  void LocationChanged(int From);
  void done(int Result) override;

  std::int32_t Mode() const { return FMode; }
  const TKotvaRecord& Record() const { return FRec; }

  QGroupBox* GB_Umisteni = nullptr;
  QCheckBox* CB_ChytatNaRozhrani = nullptr;
  QComboBox* CX_Rozhrani = nullptr;
  QGroupBox* GB_Parametry = nullptr;
  TFloatEdit* FE_X = nullptr;
  TFloatEdit* FE_Z = nullptr;
  TFloatEdit* FE_Delka = nullptr;
  TFloatEdit* FE_Sklon = nullptr;
  TFloatEdit* FE_Rozestup = nullptr;
  QLabel* LA_Rozestup = nullptr;
  TFloatEdit* FE_Prumer = nullptr;
  TFloatEdit* FE_Plocha = nullptr;
  TFloatEdit* FE_SoucRoztaznosti = nullptr;
  TFloatEdit* FE_Modul = nullptr;
  TFloatEdit* FE_Predpeti = nullptr;
  TFloatEdit* FE_Pevnost = nullptr;
  TFloatEdit* FE_Tuhost = nullptr;
  QCheckBox* CB_UvazKotvuVTlaku = nullptr;
  TFloatEdit* FE_MaxTlakovaSila = nullptr;
  QCheckBox* CB_Dopnuti = nullptr;
  QGroupBox* GB_Dopnuti = nullptr;
  TFloatEdit* FE_SilaDopnuti = nullptr;
  QLabel* LA_Info = nullptr;
  QPushButton* BB_OK = nullptr;
  QPushButton* BB_Pridej = nullptr;
  QPushButton* BB_Storno = nullptr;

 private:
  TBrenzoKotva* Item() const;
  const TQLRadaBodu* ChosenInterface() const;
  void SetRowShown(TFloatEdit* Edit, bool Shown);
  void SetRowEnabled(TFloatEdit* Edit, bool Enabled);
  void SetParametersEnabled(bool Enabled);
  bool Inherited() const;
  // Whether the list names the edge of the inactive regions (after the interfaces).
  bool InactiveEdgeChosen() const;
  // The head moved along the edits' line onto the nearest inactive region's edge.
  void SnapHeadToInactiveEdge();

  TSubForm_KotvyBrenzo* Panel;
  TBrenzoBase* Document = nullptr;
  std::int32_t FMode = 0;
  std::int32_t FIndex = -1;
  TKotvaRecord FRec;
  bool Updating = false;
};

bool ExecuteNewKotva(const TKotvaRecord& Record, TSubForm_KotvyBrenzo* Panel);
bool ExecuteEditKotva(TSubForm_KotvyBrenzo* Panel, std::int32_t Index);
bool ExecuteEditSelectedKotvy(TSubForm_KotvyBrenzo* Panel, std::int32_t Index);
bool ExecuteNewKotvaFromCanvas(const TKotvaRecord& Record, TSubForm_KotvyBrenzo* Panel);

}  // namespace velt::brenzo
