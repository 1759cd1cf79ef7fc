#pragma once
// The rock-slope program's block-parameter mode ("Parametry"): the blocks of the current stage in
// a read-only grid, the dialog in which one block's unit weight, strength on its outer (slip) and
// inner (joint) sliding surfaces and water forces are edited, and the layer that draws the blocks.
// The inner surface of a block is its joint to the next one, so the last block has none; only the
// top block (a plane slip surface's single block, or the block at a polygonal surface's higher
// end) has the tension-crack water force.
//
// A block's flags byte keeps its grid focus (bit 0) and selection (bit 1) for the drawing. Every
// edit drops the results of the stage's slip cases. Main thread only.

#include "DiDodiZ_Supp.h"
#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TDiDodiBase;
class TDiDodiBlok;
class TDiDodiFaze;
class TFloatEdit;
class TLabelCell;

namespace velt::didodi {

inline constexpr std::uint8_t kBlokFocused = 1;
inline constexpr std::uint8_t kBlokSelected = 2;

class TNastaveniBlokyParam : public TQelNastaveni {
  VELT_CLASS(TNastaveniBlokyParam)
  TNastaveniBlokyParam();
  using TQelNastaveni::Reset;

  static constexpr std::int32_t kVersion = 0;

  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags KreslitPopis;
  TDrawFlags VyplnBloku;
  TColor BarvaBloku = 0;
  TColor BarvaPopisu = 0;
  TColor BarvaVyplne = 0;
  TColor BarvaVody = 0;
  double TloustkaCary = 0.2;  // mm
};

class TSubForm_BlokyParam;

// One item per block of the current stage.
class TLayer_BlokyParam : public TQelLayer {
  VELT_POLY_ITEM(TLayer_BlokyParam)
 public:
  explicit TLayer_BlokyParam(TPolyCollectionAdapter* Adapter);
  ~TLayer_BlokyParam() override;

  void SetDocument(TDiDodiBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  TDiDodiBlok* Block(std::int32_t Item) const;

  TSubForm_BlokyParam* Frame = nullptr;
  TDiDodiBase* Document = nullptr;
  std::unique_ptr<TNastaveniBlokyParam> Settings;
};

class TSubForm_BlokyParam : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_BlokyParam(QWidget* Parent = nullptr);
  ~TSubForm_BlokyParam() override;

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  TDiDodiFaze* Stage() const;
  std::int32_t BlockCount() const;
  // Grid focus and selection into the blocks' flags (and back when the frame shows).
  void FocusBlock(std::int32_t Row);
  void SelectBlock(std::int32_t Row, bool Selected);
  void RestoreGrid();
  // "&Editovat": the dialog on the focused block; true for OK.
  bool EditBlock(std::int32_t Row);
  void UpdateEditButton();
  void RepaintLayer();

  TDiDodiBase* Document = nullptr;
  TLayer_BlokyParam* Layer = nullptr;
  TCellGrid* CG_Bloky;
  TLabelCell* LC_Cells[5];
  QPushButton* BB_Editovat;
  // Answers the dialog in the tests instead of showing it (nullptr: shown).
  std::function<int(QDialog&)> ExecuteDialog;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  bool updating_ = false;
};

// The dialog of one block. Kind 1 a new block, 2 editing block Index, 3 an inserted block.
class TDiDodi_Dlg_1_Blok : public QDialog {
  Q_OBJECT
 public:
  TDiDodi_Dlg_1_Blok(QWidget* Parent, TSubForm_BlokyParam* AFrame, std::int32_t AIndex);

  // The working copy of a block (the defaults of a new block without one).
  struct TWorkCopy {
    bool VodaMeziBloky = false, VodaNaSmykovouPlochu = false, VodaVTrhline = false;
    double Gama = 0, C = 0, CSpary = 0, Fi = 0, FiSpary = 0, Fv = 0, DelkaSmyku = 0, DelkaSpary = 0, U = 0, UT = 0;
  };
  void LoadBlokWorkCopy(const TDiDodiBlok* Block);
  void StoreBlokWorkCopy(TDiDodiBlok& Block);
  void Setup(std::int32_t Kind);
  // The visibility rules after every change.
  void UpdateControls();
  void ReadControls();
  void accept() override;

  TSubForm_BlokyParam* Frame;
  std::int32_t Index;
  std::int32_t Kind = 2;
  TWorkCopy Work;
  bool Loading = false;

  QCheckBox* CB_VodaMeziBloky;
  QCheckBox* CB_TlakVodyNaVnejsi;
  QCheckBox* CB_TlakVodyNaTrhline;
  TFloatEdit* FE_Tiha;
  TFloatEdit* FE_SoudrzNaVnejsi;
  TFloatEdit* FE_SoudrzNaVnitrni;
  TFloatEdit* FE_UhelVnitTreniNaVnejsi;
  TFloatEdit* FE_UhelVnitTreniNaVnitrni;
  TFloatEdit* FE_TlakVodyNaVnitrni;
  TFloatEdit* FE_TlakVodyNaVnejsi;
  TFloatEdit* FE_TlakVodyNaTrhline;
  QLabel* LA_DelkaVnejsi;
  QLabel* LA_DelkaVnitrni;
  QLabel* LA_Legenda;
  QPushButton* BB_OK;
  QPushButton* BB_Pridej;
  QPushButton* BB_Storno;
  // The controls of a row, for showing and hiding it whole.
  std::vector<QWidget*> RowVnitrniC, RowVnitrniFi, RowFv, RowDelkaVnitrni, RowU, RowUT;

 protected:
  void showEvent(QShowEvent* Event) override;
};

class TSubForm_NastaveniBlokyParam : public TDiDodiSettingsPage {
  Q_OBJECT
 public:
  TSubForm_NastaveniBlokyParam(TNastaveniBlokyParam& Settings, QWidget* Parent);
};

}  // namespace velt::didodi
