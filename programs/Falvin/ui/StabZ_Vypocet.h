#pragma once
// The analysis mode of the slope-stability program: the side frame in which the user keeps the
// analyses of the active stage, enters or edits each one's slip surface (a polygon in the
// point-row panel, a circle on the canvas or in the circle dialog), sets its options, runs it and
// reads its factors of safety and its text; the canvas layer that draws and picks the current slip
// surface, and the layer of the result view that writes the factors and the task's text into a box.
//
// Entry modes of the frame: 0 none, 1 enter or replace, 2 edit, 3 delete. A new polygon belongs to
// the frame until it is accepted (OK) or abandoned. While an analysis runs the frame keeps copies of
// the slip surface that the engine improves, and the layer draws them at every progress event.
//
// The main window creates the frame in its editing panel and both layers in its schemas, links
// frame and layer (frame->Layer, layer->Frame) and hands them the document. Everything runs on the
// main thread; the analysis runs synchronously inside the click on "Počítej".

#include "QLZ_LayerUi.h"
#include "StabZ_NastaveniSmykPlocha.h"
#include "StabZ_SmykovaPlocha.h"
#include "Stab_DataVypocet.h"
#include "VeltVystup.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;
class TFloatEdit;
class TQLRozhrani2D;
class TStabBase;
class TStabFaze;
class TSubForm_KruhovaSmykovaPlocha;
class TSubForm_RadaBodu;
class TSubForm_Vypocet;

namespace velt {
struct TItemAddInfo;
namespace report {
class TRichEdit98X;
}
}  // namespace velt

namespace velt::stab {
// The program-wide copy of the active stage's drawing switch ("Vykreslování konstrukce podle
// nastavení desktopu"): whether the analysis mode draws the structure in the desktop's colours.
extern bool KreslitVse;
// The number (from 1) of the analysis shown in the active stage: its stored number, 1 for -1 or a
// number beyond the list, 0 for an empty list or no stage.
std::int32_t ShownNumber(const TStabBase* Document);
// The task of that number, nullptr for none.
TStabDataVypocet* ShownTask(const TStabBase* Document);
// The factor as the frame shows it: FactorText of StabZ_SmykovaPlocha.h.
}  // namespace velt::stab

class TLayer_Vypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vypocet)
 public:
  explicit TLayer_Vypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vypocet() override;

  void SetDocument(TStabBase* Value) { Document = Value; }
  // 2 while the layer is active and has a document, else 0.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;
  // A finished arc entry: the circle goes to the frame.
  void ItemAdd(const velt::TItemAddInfo& Info) override;

  TSubForm_Vypocet* Frame = nullptr;  // while the mode is shown
  TStabBase* Document = nullptr;
  std::unique_ptr<TNastaveniSmykPlocha> Settings;
};

class TLayer_Vypocet_Vystup : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vypocet_Vystup)
 public:
  explicit TLayer_Vypocet_Vystup(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vypocet_Vystup() override;

  void SetDocument(TStabBase* Value) { Document = Value; }
  // 2 with a current task, else 0.
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // The lines of the text box: the factors of a computed task, then the task's block.
  void FillLines();

  TStabBase* Document = nullptr;
  velt::com::ComPtr<velt::report::IVeltStringList> Lines;
};

class TSubForm_Vypocet : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  // FormCreate.
  explicit TSubForm_Vypocet(QWidget* Parent = nullptr);
  ~TSubForm_Vypocet() override;

  void SetDocument(TQLBase* ADocument) override;
  void SetSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override;
  // Ends an entry of modes 1 and 2 first; false when it stays open.
  bool CanLeave() override;

  TStabFaze* Stage() const;
  // The number (from 1) of the analysis shown, 0 for none; its task and its index in the list.
  std::int32_t Number() const;
  TStabDataVypocet* Task() const;
  std::int32_t TaskIndex() const;
  // The stage's first interface, nullptr without one.
  const TQLRozhrani2D* Terrain() const;

  void RebuildTabs();
  void ShowVypocet(std::int32_t N);
  void UpdateKindControls();
  void ShowFactors();
  void ShowResults();
  // The task's slip surface or one of its inputs changed: its results go.
  void TaskChanged();
  // Changes the entry mode; false when the new mode was refused and the old one stays.
  bool SetMode(std::int32_t NewMode);
  std::int32_t Mode() const { return mode_; }
  bool Running() const { return running_; }

  // A circle entered on the canvas (drawn values; graphic entry needs a height multiplier of 1).
  void ArcEntered(TXYPt Centre, double R);
  // The analysis-progress event: fresh copies of the surface, repainted at once.
  virtual void Progress();

  void BB_Vypocet_AddClick();
  void BB_Vypocet_DelClick();
  void CX_TypSmPlochyChange(int Index);
  void TB_SmPlochaNahraditClick();
  void TB_SmPlochaEditovatClick();
  void TB_SmPlochaOdstranitClick();
  void TB_BodClick(QToolButton* Button);
  void BB_VypocetClick();
  // "Dělící roviny" and "Kreslit sm. plochu při optimalizaci".
  void CB_Click();
  // "Dopočítat délky kotev" and "Optimalizovat smykovou plochu".
  void CB_ChangedClick();
  void FE_FaktorChangedValue();
  void FE_Faktor_kvChangedValue();
  void TC_VypocetChange(int Index);
  // False refuses the change of tabs: the entry stays open.
  bool TC_VypocetChanging();
  void BB_KresbaClick();

  TStabBase* Document = nullptr;
  velt::TCustomGDESchema* Schema = nullptr;
  velt::TCustomGDEAdmin* Admin = nullptr;
  TLayer_Vypocet* Layer = nullptr;

  // The slip surface drawn while an analysis runs.
  std::unique_ptr<TQLRadaBodu> RunPolygon, RunPolygon2, RunPlanes;
  std::optional<SmPlochaKruh> RunKruh, RunKruh2;
  // The polygon being entered in mode 1.
  std::unique_ptr<TQLRadaBodu> NewRow;

  QLabel* LA_SmPlocha;
  QComboBox* CX_TypSmPlochy;
  QLabel* LA_TypSmPlochy;
  QToolButton* TB_SmPlochaNahradit;
  QToolButton* TB_SmPlochaEditovat;
  QToolButton* TB_SmPlochaOdstranit;
  QToolButton* TB_BodAdd;
  QToolButton* TB_BodEdit;
  QToolButton* TB_BodDel;
  QToolButton* TB_OK;
  QToolButton* TB_Storno;
  QToolButton* TB_EndEdit;
  QWidget* TS_OKST;
  QLabel* LA_Vypocet;
  QPushButton* BB_Vypocet_Add;
  QPushButton* BB_Vypocet_Del;
  QTabBar* TC_Vypocet;
  QPushButton* BB_Kresba;
  QWidget* PN_Polygon;
  QLabel* LA_Polygon;
  TSubForm_RadaBodu* RadaBodu;
  TSubForm_KruhovaSmykovaPlocha* Kruh;
  QWidget* PN_Nastaveni;
  QGroupBox* GB_Parametry;
  QLabel* LA_Faktor;
  TFloatEdit* FE_Faktor;
  QLabel* LA_Faktor_kv;
  TFloatEdit* FE_Faktor_kv;
  QCheckBox* CB_DeliciRoviny;
  QCheckBox* CB_DopocitatKotvy;
  QCheckBox* CB_Optimalizovat;
  QCheckBox* CB_KreslitPriOptimalizaci;
  QWidget* PN_Prubeh;
  QPushButton* BB_Vypocet;
  QLabel* LA_Fs1;
  QLabel* LA_Fs2;
  velt::report::TRichEdit98X* RE_Vysledky;

 protected:
  // FormShow: the stage's drawing switch becomes the program-wide copy, then the frame refreshes.
  void showEvent(QShowEvent* Event) override;
  // FormResize.
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EndPointEntry();
  void PointTools(bool Enabled);
  void ReleaseSurfaceButtons(QToolButton* Down = nullptr);
  void BrowseControls();
  void RepaintLayer();
  void TakeRunCopies();
  void FreeRunCopies();
  // The end points of a polygon onto the terrain at their x.
  void EndsOntoTerrain(TQLRadaBodu& Row) const;
  void EditCircle();
  void DeleteSurface();
  bool HasSurface() const;

  std::int32_t mode_ = 0;
  bool running_ = false;
  bool loading_ = false;
  int shownTab_ = -1;
};
