#pragma once
// The input mode "Výpočet" of the earth-pressure program. The side frame lists the active
// stage's analysis variants as tabs, edits the current one (pressure kind, options, coefficients,
// how its results are drawn) and recomputes it at once after every change: the variant shown is
// always computed. The result layer replaces the model drawing by three panels side by side: the
// structure scheme with profile, terrain, water and earth-wedge lines, and the diagrams of the
// horizontal and the vertical pressure component, each under three lines of text. The settings
// page edits the layer's eleven colours.
//
// The frame reaches the result layer through LayerZirerVypocet, which the main window sets when it
// makes its layers (one per program module); the layer reads the frame's current variant. The
// frame owns nothing of the document; the layer owns the diagram data the frame last computed.
// Main thread only.

#include "GeomFramework.h"
#include "QLZ_GrSupp.h"
#include "QLZ_LayerUi.h"
#include "QLZ_Vypocet_Base.h"
#include "ZirerN_Vypocet.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class QPushButton;
class TQLRadaBodu;
class TSubForm_ZirerVypocet;
class TZirerBase;
class TZirerFaze;
class TZirerPosouzeni;
namespace velt {
struct TKresbaVysledkuControls;
}


class TLayer_ZirerVypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_ZirerVypocet)
 public:
  explicit TLayer_ZirerVypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_ZirerVypocet() override;

  void SetDocument(TZirerBase* Value) { Document = Value; }
  // 4 with a document and a frame that shows a variant, else 0: the sheet, the scheme, the
  // horizontal and the vertical diagram.
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // The diagrams of the stage's resultant, each closed on the axis from the top (0, 0) to the
  // structure's foot: the lists as (pressure, depth), the rows as (depth, pressure) with their
  // breaks marked. Without a stage all four go.
  void SetDiagrams(const TZirerFaze* Stage);
  // The common value range of both diagrams under "Sr&ovnat měřítko", or -1.
  std::int32_t CommonScale() const;

  std::unique_ptr<TNastaveniZirer_Vypocet> Settings;
  TZirerBase* Document = nullptr;
  // While the mode is shown; null once the frame is gone, however it went.
  QPointer<TSubForm_ZirerVypocet> Frame;
  std::unique_ptr<TXYPtList> TlakX, TlakZ;
  std::unique_ptr<TQLRadaBodu> RadaX, RadaZ;

 private:
  void DrawScheme(velt::TWorld& World, const TXYRect& Panel, double Gap, std::uint32_t Style,
                  const velt::TColorSet& Colours);
  void DrawPanelTitle(velt::TWorld& World, const TXYRect& Panel, const std::string& First, const std::string& Second,
                      const std::string& Third);
  double axis_ = 1;
};

// The program module's result layer, set by the main window; nullptr while there is none.
extern TLayer_ZirerVypocet* LayerZirerVypocet;

class TSubForm_ZirerVypocet : public TSubForm_Vypocet_Base {
  Q_OBJECT
 public:
  explicit TSubForm_ZirerVypocet(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  void SetSchema(velt::TCustomGDESchema* ASchema, velt::TCustomGDEAdmin* AAdmin,
                 velt::TCustomStaticSchemaView* AView) override;
  void Refresh() override { Recompute(); }

  TZirerBase* ZirerDocument() const;
  TZirerFaze* ZirerStage() const;
  // The variant of the selected tab; nullptr without tabs.
  TZirerPosouzeni* CurrentVariant() const;

  void FillTabs();
  void SelectVariant(std::int32_t Index);
  void StoreVariant();
  void UpdateEnables();
  void SetBorders();
  void Recompute();
  // What showing the frame does.
  void ShowStep();

  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void RB_TlakClick();
  void RB_KreslitVsechnyHodnotyClick();
  void RB_PopisMalyClick();
  void CG_SpocteneSilyDataRead(int Row, int Column) override;
  void CG_SpocteneSilyDataWrite(int Row, int Column) override;
  void SelectVerification(std::int32_t Number) override { SelectVariant(Number); }

  velt::TCustomStaticSchemaView* View = nullptr;

  QGroupBox* GB_Pocitat;
  QRadioButton* RB_TlakAktivni;
  QRadioButton* RB_TlakVKlidu;
  QRadioButton* RB_TlakPasivni;
  QCheckBox* CB_VytvoreniZemnihoKlinu;
  QCheckBox* CB_MinimDimenzTlak;
  QCheckBox* CB_OdecistSoudrznost;
  QGroupBox* GB_Kresba;
  QRadioButton* RB_KreslitVsechnyHodnoty;
  QRadioButton* RB_NereslitHodnoty;
  QRadioButton* RB_KreslitVyznamneHodnoty;
  QCheckBox* CB_Srafovat;
  QCheckBox* CB_SrovnatMeritko;
  QCheckBox* CB_PrubehySilne;
  QRadioButton* RB_PopisMaly;
  QRadioButton* RB_PopisStredni;
  QRadioButton* RB_PopisVelky;

 protected:
  void showEvent(QShowEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  // The controls of the result drawing's options.
  velt::TKresbaVysledkuControls KresbaControls() const;
};

// The page "Výpočet" of the drawing settings.
class TSubForm_NastaveniZirer_Vypocet : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZirer_Vypocet(QWidget* Parent = nullptr);
  void Setup(TLayer_ZirerVypocet* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TLayer_ZirerVypocet* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_Barvy;
  // In the order of the settings' colours.
  QPushButton* BB_Barva[11];

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
