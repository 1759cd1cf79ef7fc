#pragma once
// The reinforced-slope program's analysis mode ("Výpočet"): the side frame in which the user keeps
// the analysis cases of the current stage, enters, edits or removes each one's slip surface (a
// polygon in the point-row panel, a circle on the canvas or in the circle dialog), generates a
// polygon from an ellipse, runs the analysis and reads the factor of safety and the result text;
// and the canvas layer that draws and picks the current surface.
//
// Entry states: 0 none, 1 enter or replace, 2 edit, 3 remove. A new polygon belongs to the frame
// until it is accepted or abandoned. While a search runs the frame is the document's progress
// handler (only then) and keeps copies of the surface it started from and of the best one so far,
// which the layer draws at every improvement.
//
// The main window creates the frame and the layer, links them (frame->Layer, layer->Frame) and
// hands them the document and the schema. Main thread only; the analysis runs synchronously
// inside the click on "Počítej".

#include "QLZ_LayerUi.h"
#include "StabZ_NastaveniSmykPlocha.h"
#include "Stab_DataVypocet.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QToolButton;
class TQLRadaBodu;
class TSubForm_KruhovaSmykovaPlocha;
class TSubForm_RadaBodu;
class TVerizaBase;
class TVerizaDataVypocet;
class TVerizaFaze;

namespace velt {
struct TItemAddInfo;
namespace report {
class TRichEdit98X;
}
}  // namespace velt

namespace velt::veriza {

class TSubForm_Vypocet;

// The factor label's text: "Fs: " with "není spočten" for a case that is not computed, else the
// factor of the case's surface type, 11 places with 2 decimals (6 while a search runs).
std::string FactorLabelText(const TVerizaDataVypocet& Case, bool Running);

class TLayer_Vypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vypocet)
 public:
  explicit TLayer_Vypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vypocet() override;

  void SetDocument(TVerizaBase* Value) { Document = Value; }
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

  TSubForm_Vypocet* Frame = nullptr;
  TVerizaBase* Document = nullptr;
  std::unique_ptr<TNastaveniSmykPlocha> Settings;
};

class TSubForm_Vypocet : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet(QWidget* Parent = nullptr);
  ~TSubForm_Vypocet() override;

  void SetDocument(TQLBase* ADocument) override;
  void SetSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override;
  // Ends an entry of states 1 and 2 first; false when it stays open.
  bool CanLeave() override;

  TVerizaFaze* Stage() const;
  // The number (from 1) of the case shown, 0 for none, and the case.
  std::int32_t Number() const;
  TVerizaDataVypocet* Case() const;
  // The stage's first interface with two points at least, nullptr without one.
  const TQLRadaBodu* Terrain() const;

  void RebuildTabs();
  void SelectCase(std::int32_t N);
  void ShowKind();
  void ShowFactor();
  void ShowResults();
  // The case's surface or an option changed: its results go.
  void CaseChanged();
  // Sets the entry state; false when it was refused and the old one stays.
  bool SetEntryState(std::int32_t State);
  std::int32_t EntryState() const { return state_; }
  bool Running() const { return running_; }

  // A circle entered on the canvas.
  void ArcEntered(TXYPt Centre, double R);
  // An improvement of the search: the best surface copied afresh and drawn at once.
  void Progress();

  void BB_Vypocet_AddClick();
  void BB_Vypocet_DelClick();
  void CX_TypSmPlochyChange(int Index);
  void TB_BodClick(QToolButton* Button);
  void BB_GenerujClick();
  void BB_PocitejClick();
  void CB_Click();
  void TC_VypocetChange(int Index);
  void BB_KresbaClick();

  TVerizaBase* Document = nullptr;
  velt::TCustomGDESchema* Schema = nullptr;
  velt::TCustomGDEAdmin* Admin = nullptr;
  TLayer_Vypocet* Layer = nullptr;
  // Answers the ellipse and circle dialogs in the tests instead of showing them.
  std::function<int(QDialog&)> ExecuteDialog;

  // The surface the search started from and the best one so far.
  std::unique_ptr<TQLRadaBodu> RunPolygon, RunPolygon2;
  std::optional<SmPlochaKruh> RunKruh, RunKruh2;
  // The polygon being entered in state 1.
  std::unique_ptr<TQLRadaBodu> NewRow;

  QLabel* LA_Vypocet;
  QPushButton* BB_Vypocet_Add;
  QPushButton* BB_Vypocet_Del;
  QTabBar* TC_Vypocet;
  QPushButton* BB_Kresba;
  QLabel* LA_SmPlocha;
  QComboBox* CX_TypSmPlochy;
  QToolButton* TB_Nahradit;
  QToolButton* TB_Editovat;
  QToolButton* TB_Odstranit;
  QToolButton* TB_BodAdd;
  QToolButton* TB_BodEdit;
  QToolButton* TB_BodDel;
  QToolButton* TB_OK;
  QToolButton* TB_Storno;
  QToolButton* TB_EndEdit;
  QWidget* PN_Left;
  QLabel* LA_Polygon;
  TSubForm_RadaBodu* RadaBodu;
  TSubForm_KruhovaSmykovaPlocha* Kruh;
  QWidget* PN_Middle;
  QPushButton* BB_Generuj;
  QGroupBox* GB_Parametry;
  QCheckBox* CB_Optimalizovat;
  QCheckBox* CB_KreslitPriOptimalizaci;
  QWidget* PN_Prubeh;
  QPushButton* BB_Pocitej;
  QLabel* LA_Fs;
  velt::report::TRichEdit98X* RE_Vysledky;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void BrowseControls();
  void ReleaseSurfaceButtons(QToolButton* Down = nullptr);
  void PointTools(bool Enabled);
  void RepaintLayer();
  void TakeStartCopies();
  void TakeBestCopies();
  void FreeRunCopies();
  void EndsOntoTerrain(TQLRadaBodu& Row) const;
  bool HasSurface() const;
  void EditCircle();
  void RemoveSurface();

  std::int32_t state_ = 0;
  bool running_ = false;
  bool loading_ = false;
  int shownTab_ = -1;
};

}  // namespace velt::veriza
