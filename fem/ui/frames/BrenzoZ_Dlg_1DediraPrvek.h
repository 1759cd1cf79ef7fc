#pragma once
// The dialog of one beam: its type and with it the cross-section, material and design standard,
// the end conditions, the self weight, the line it lies on, the contacts on both sides, the
// warming, and in the stage input its activity and its own change of parameters. Modes: 1 adds
// beams with "&Přidej" (the dialog stays open), 2 edits one beam, 4 every selected beam, 5
// confirms a beam on a picked edge, 6 edits a beam the caller holds (the lining-shape designer).
// How OK reaches the stages follows the stage rules (Brenzo_StageRules.h).

#include "BrenzoZ_InputFrame.h"
#include "Brenzo_FRA_Kontakt.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_StageItems.h"
#include "ComPtr.h"

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabWidget;
class TBrenzoFaze;
class TBrenzoPrurez;
class TBrenzo_DediraPrvek;
class TBrenzo_Kontakt;
class TFloatEdit;
namespace velt {
class TPrurezView;
}

namespace velt::brenzo {

inline constexpr char kDlgDediraPrvekUnit[] = "BrenzoZ_Dlg_1DediraPrvek";

class TSubForm_DediraPrvky;

// What the dialog edits of a beam; the material is shared, the section is copied into the beam.
struct IO_DediraPrvek_Rec {
  std::int32_t Typ = 0;
  std::int32_t Stetovnice = 0;
  bool Aktivni = true;
  velt::com::ComPtr<velt::com::IUnknown> Material;
  std::shared_ptr<const TBrenzoPrurez> Prurez;
  double B = 1.0, H = 0.3;
  double A = 0, E = 27000.0, I = 0, G = 11300.0;
  bool Zmena = false;
  double Tiha = 25.0;
  bool KontaktVlevo = false, KontaktVpravo = false;
  TKontaktParametry Vlevo, Vpravo;
  bool VlastniTiha = true;
  double ProfilZivira = 1.0, OsovaVzdalPilot = 3.0, OsovaVzdalProfilu = 2.0;
  std::int32_t Ulozeni = 0;
  bool Otepleni = false;
  double T1Zac = 0, T1Kon = 0, T2Zac = 0, T2Kon = 0;
  double Natoceni = 0;
  double Roztaznost = 0.00001;
};

// The record (and with CopyPlacement the line record) of Beam, or without one of the document's
// template beam on a fresh beam's line; the activity only with CopyActivity. A beam without a
// material takes the template's type, sheet pile, section and material.
void DediraPrvekToRecord(IO_DediraPrvek_Rec& Record, IO_Linie_Rec& Line, const TBrenzo_DediraPrvek* Beam,
                         bool CopyActivity, bool CopyPlacement, const TBrenzoBase* Document);
// The record into a beam, and with WithPlacement the line record.
void RecordToDediraPrvek(const IO_DediraPrvek_Rec& Record, const IO_Linie_Rec& Line, TBrenzo_DediraPrvek& Beam,
                         bool WithPlacement);

// The material and the section a beam type needs: a concrete (catalogue kind 3) for the
// rectangle and the pile wall, a steel (kind 1) for the sheet pile and the I-section, each else
// the country's default; a rectangle section for the rectangle, a rolled steel section for the
// sheet pile and the I-section, each else the default one. Own values (type 4) keep everything.
void FitMaterialAndSection(IO_DediraPrvek_Rec& Record, std::int32_t Country);

class TBrenzo_Dlg_1_DediraPrvek : public TBrenzo_Dlg_1_Base {
  Q_OBJECT
 public:
  explicit TBrenzo_Dlg_1_DediraPrvek(TSubForm_BrenzoItems* Panel);
  ~TBrenzo_Dlg_1_DediraPrvek() override;

  // Mode 6 gives the document itself (no panel).
  void Setup(std::int32_t AMode, const IO_Linie_Rec& ALine, std::int32_t AIndex, const IO_DediraPrvek_Rec& ARecord,
             TBrenzoBase* ADocument = nullptr);
  const IO_DediraPrvek_Rec& Record() const { return FRec; }
  const IO_Linie_Rec& Line() const { return FLine; }
  bool Topology() const { return FTopology; }
  bool GeometryChanged() const { return FGeometryChanged; }

  void StoreControls();
  void UpdateControls();
  void UpdateLineGrid();
  void UpdateMaterialName();
  void UpdateSectionView();
  std::int32_t GetInterfaceIndex() const;
  // The dialog's values into a beam, with the placement when WithPlacement.
  void StoreItem(TBrenzo_DediraPrvek& Beam, bool WithPlacement);
  void StoreWarmingItem(TBrenzo_DediraPrvek& Beam);

  // Event handlers.
  void TypeChanged();
  void BB_KatalogClick();
  void BB_VlastniClick();
  void BB_EditaceClick();
  void NormaChanged();
  void LineChoiceChanged();
  void BB_StandardClick();
  // Draws both scheme pictures with their captions.
  void LabelContactSchemes();
  void ChangedBoxClick();

  // The question before a stage edit overwrites a later stage's own change (the window's
  // hand-over dialog with the note that the marks go); Cancel keeps the dialog open.
  std::function<velt::fem::TTransferChoice()> AskHandOver;
  // The steel-section chooser of "&Editace": true with a new section chosen.
  std::function<bool(std::unique_ptr<TBrenzoPrurez>& Section)> ChooseSteelSection;

  QTabWidget* PC_1 = nullptr;
  QWidget* PN_Top = nullptr;
  QCheckBox* CB_Aktivita = nullptr;
  QCheckBox* CB_ZmenaParametru = nullptr;
  QCheckBox* CB_ZmenitParametry = nullptr;
  QWidget* TS_Parametry = nullptr;
  QWidget* TS_KontaktVlevo = nullptr;
  QWidget* TS_KontaktVpravo = nullptr;
  QWidget* TS_Otepleni = nullptr;
  QWidget* TS_Topologie = nullptr;
  QLabel* IL_Typ = nullptr;
  QComboBox* CX_Typ = nullptr;
  QComboBox* CX_Ulozeni = nullptr;
  QCheckBox* CB_VlastniTiha = nullptr;
  QGroupBox* GB_Material = nullptr;
  QLabel* L_Material = nullptr;
  QPushButton* BB_Katalog = nullptr;
  QPushButton* BB_Vlastni = nullptr;
  QGroupBox* GB_Norma = nullptr;
  QComboBox* CX_Norma = nullptr;
  QGroupBox* GB_Profil = nullptr;
  TFloatEdit* FE_B = nullptr;
  TFloatEdit* FE_H = nullptr;
  TFloatEdit* FE_ProfilZivira = nullptr;
  TFloatEdit* FE_OsovaVzdalPilot = nullptr;
  QLabel* L_Prurez = nullptr;
  QPushButton* BB_Editace = nullptr;
  velt::TPrurezView* PV_Prurez = nullptr;
  TFloatEdit* FE_Natoceni = nullptr;
  QGroupBox* GB_Geometrie = nullptr;
  TFloatEdit* FE_OsovaVzdalProfilu = nullptr;
  QGroupBox* GB_Stetovnice = nullptr;
  QComboBox* CX_Stetovnice = nullptr;
  QGroupBox* GB_Vlastni = nullptr;
  TFloatEdit* FE_A = nullptr;
  TFloatEdit* FE_I = nullptr;
  TFloatEdit* FE_E = nullptr;
  TFloatEdit* FE_G = nullptr;
  TFloatEdit* FE_Tiha = nullptr;
  TFloatEdit* FE_Roztaznost = nullptr;
  QCheckBox* CB_KontaktVlevo = nullptr;
  QCheckBox* CB_KontaktVpravo = nullptr;
  TFRA_Kontakt* FRA_KontaktVlevo = nullptr;
  TFRA_Kontakt* FRA_KontaktVpravo = nullptr;
  // The scheme of the regions, the beam and its two side contacts above each side's parameters.
  QLabel* IM_SchemaVlevo = nullptr;
  QLabel* IM_SchemaVpravo = nullptr;
  QCheckBox* CB_Otepleni = nullptr;
  TFloatEdit* FE_T[4] = {};
  QLabel* IL_Linie = nullptr;
  QComboBox* CX_Linie = nullptr;
  TCellGrid* CG_Linie = nullptr;
  TCellGrid* CG_VolneLinie = nullptr;
  QPushButton* BB_Standard = nullptr;

 protected:
  const char* UnitName() const override { return kDlgDediraPrvekUnit; }
  QString Caption(std::int32_t Mode) const override;
  void LoadControls() override;
  bool OffersSelectedEdit() const override { return true; }
  bool FocusesAddButton() const override { return true; }
  bool ValidateMore() override;
  std::string CheckNew() const override;
  std::int32_t AddNew() override;
  bool ApplyEdit() override;
  bool EditChangesNothing() const override;
  void ApplySelected() override;
  QWidget* FirstEdit() const override;

 public:
  // "&Přidej" and OK write the result as the stage rules say.
  void accept() override;

 private:
  bool HasFreeLines() const;
  bool FreeLinesChosen() const;
  std::int32_t SegmentCount() const;
  std::int32_t LineRowCount() const;
  TCellGrid* ShownGrid() const;
  velt::list_grid::TCellValue ReadSegmentCell(int Row, int Column) const;
  velt::list_grid::TCellValue ReadFreeLineCell(int Row, int Column) const;
  void LoadRecord();
  bool IsTunnel() const;
  std::int32_t PanelRegime() const;
  TBrenzoFaze* Stage() const;
  // The rows the edit covers: the edited one, or in mode 4 every selected one.
  std::vector<std::int32_t> EditedRows() const;
  bool AcceptTopology();
  bool AcceptStage();
  void KeepAsTemplate();

  IO_DediraPrvek_Rec FRec;
  IO_Linie_Rec FLine;
  bool FTopology = false;
  bool FGeometryChanged = false;
  bool FDeclined = false;

 public:
  // Mode 6: the beam the dialog works on and hands back.
  std::unique_ptr<TBrenzo_DediraPrvek> OwnBeam;
};

bool ExecuteNewDediraPrvek(const IO_DediraPrvek_Rec& Record, const IO_Linie_Rec& Line, TSubForm_DediraPrvky* Panel);
bool ExecuteEditDediraPrvek(TSubForm_DediraPrvky* Panel, std::int32_t Row);
bool ExecuteEditSelectedDediraPrvky(TSubForm_DediraPrvky* Panel, std::int32_t Row);
bool ExecuteNewDediraPrvekOnEdge(const IO_DediraPrvek_Rec& Record, const IO_Linie_Rec& Line,
                                 TSubForm_DediraPrvky* Panel);
// The caller's beam (none: a new one) edited on its own; on OK the caller's beam is replaced.
bool ExecuteDediraPrvekTemplate(std::unique_ptr<TBrenzo_DediraPrvek>& Beam, TBrenzoBase* Document);

// The rolled steel sections to choose from, the current one chosen; true with a new one in Section.
bool ChooseRolledSection(QWidget* Parent, std::unique_ptr<TBrenzoPrurez>& Section);

}  // namespace velt::brenzo
