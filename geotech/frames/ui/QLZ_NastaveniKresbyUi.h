#pragma once
// The drawing-settings frame "Nastavení kresby" and the program's common layer. The first page of
// the frame ("Globální") edits the drawing-wide settings, laid out by the program kind; a page of
// its own follows for each layer's settings sub-form. The common layer holds the settings object
// of the drawing-wide settings and, in the slope-stability program, draws the height-exaggeration
// note while the frame is shown.
//
// The frame is created by the main window when its drawing-settings mode is entered and freed when
// that mode is left; the common layer lives with the schema. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"

#include <QWidget>

#include <utility>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TFloatEdit;
class TIndexLabel;
class TIntEdit;
class TSubForm_NastaveniKresby;

class TLayer_Common : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Common)
 public:
  // Makes the program's common settings (and registers them as such).
  explicit TLayer_Common(TPolyCollectionAdapter* Adapter);
  ~TLayer_Common() override;

  // One item, the height-exaggeration note, while the frame of the slope-stability program is shown.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TSubForm_NastaveniKresby* Frame = nullptr;
  std::unique_ptr<TNastaveniCommon> Settings;
};

// The program's common layer, stored by its main window.
extern TLayer_Common* LayerCommon;

using TSchemaViews = std::vector<velt::TCustomStaticSchemaView*>;

// The paper colour (BarvaPozadi) into every view, the class-wide dimension style and the
// dimensioning object of every dimension layer of Schema (as the background of their texts).
void ApplyPaperColor(const TSchemaViews& Views, velt::TCustomGDESchema* Schema);
// Only the paper colour of every view.
void ApplyPaperColorToViews(const TSchemaViews& Views);

class TSubForm_NastaveniKresby : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniKresby(QWidget* Parent = nullptr);
  ~TSubForm_NastaveniKresby() override;

  void SetDocument(TQLBase* Value) override { Document = Value; }
  // Stores the four values, lays the first page out for the program kind (a kind no program has
  // raises internal error 1 of "QLZ_NastaveniKresby") and loads the controls. Views (and
  // PaperViews) are filled before.
  void Setup(velt::TCustomGDESchema* ASchema, TNastaveniDesktop* ADesktop, TQLBase* ADocument,
             std::int32_t AProgramKind);
  // A new page with the caption holding a new form of the class, which the frame owns; Args go
  // before the form's parent.
  template <class Form, class... Args>
  Form* AddPage(const QString& Caption, Args&&... FormArgs) {
    auto* form = new Form(std::forward<Args>(FormArgs)..., this);
    InsertPage(Caption, form);
    return form;
  }

  void LoadControls();
  // Every control into its setting, the paper colour into the views, and the document modified.
  void StoreControls();

  velt::TCustomGDESchema* Schema = nullptr;
  TNastaveniDesktop* Desktop = nullptr;
  TQLBase* Document = nullptr;
  std::int32_t ProgramKind = 0;
  TSchemaViews Views;
  TSchemaViews PaperViews;
  // The program's 3-D views, when it has them: the paper colour goes to them again, and with
  // Fit each view shows its whole scene (after a colour preset).
  std::function<void(bool Fit)> Views3D;
  bool Updating = false;

  QTabWidget* PC_Nastaveni;
  QWidget* TS_Globalni;
  QPushButton* BB_StandardBarev_1;
  QPushButton* BB_StandardBarev_2;
  QLabel* L_BarvaPozadi;
  QPushButton* BB_BarvaPozadi;
  QLabel* L_ColorSleepZadavani;
  QPushButton* BB_ColorSleepZadavani;
  // The terrain's label colour, in the place of the stretch row the terrain has not.
  QLabel* L_BarvaPopisu;
  QPushButton* BB_BarvaPopisu;
  QLabel* L_KonstantaRoztazeni;
  QSpinBox* SE_KonstantaRoztazeni;
  QLabel* L_NasobitelVysky;
  TFloatEdit* FE_NasobitelVysky;
  TIndexLabel* IL_U_NasobitelVysky;
  QGroupBox* GB_BarvaVystupu;
  QLabel* L_ColorTextVystupuOther;
  QPushButton* BB_ColorTextVystupuOther;
  QLabel* L_ColorTextVystupuGreen;
  QPushButton* BB_ColorTextVystupuGreen;
  QLabel* L_ColorTextVystupuRed;
  QPushButton* BB_ColorTextVystupuRed;
  QLabel* L_KrokMeritka;
  TFloatEdit* FE_KrokMeritka;
  TIndexLabel* IL_U_KrokMeritka;
  QCheckBox* CB_KreslitMeritko;
  QPushButton* BB_BarvaMeritka;
  QLabel* L_DeleniMeritka;
  TIntEdit* IE_DeleniMeritka;
  TIndexLabel* IL_U_DeleniMeritka;
  QLabel* L_SrovRovina;
  TFloatEdit* FE_SrovRovina;
  TIndexLabel* IL_U_SrovRovina;
  QCheckBox* CB_KreslitSrovRovina;
  QPushButton* BB_BarvaSrovRovina;

  void SE_KonstantaRoztazeniChange();
  void FE_NasobitelVyskyChangedValue();
  void FE_KrokMeritkaChangedValue();
  void BB_StandardBarevClick(std::int32_t Scheme);

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void InsertPage(const QString& Caption, QWidget* Form);
  // The colour dialog on one drawing-wide colour; on OK the views take the paper colour again.
  void EditDrawingWideColor(TColor& Color);
  // The same on a colour of the common settings, then every view is refreshed.
  void EditCommonColor(TColor& Color);
  void ApplyPaperColorToAll();
  void RefreshViews();
  void SetModified();
  TNastaveniCommon* Common() const;
};
