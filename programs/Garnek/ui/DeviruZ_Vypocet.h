#pragma once
// The settlement program's analysis mode: the side frame with the stage's results, the result
// layer that draws the active stage's settlement trough, its deformation zone and, at every grid
// point, the stresses and settlement contributions, and the dialog "Nastavení grafických výstupů"
// that edits the document's result drawing settings. Main thread only.

#include "Deviru_NastaveniKresby.h"
#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDeviruBase;
class TFloatEdit;
class TIndexLabel;
class TQLBase;
class TQLRadaBodu;
class TLayer_DeviruPritizeni;

namespace velt::report {
class TRichEdit98X;
}

class TNastaveniDeviruVypocet : public TQelNastaveni {
  VELT_CLASS(TNastaveniDeviruVypocet)
  TNastaveniDeviruVypocet() { Reset(1); }
  using TQelNastaveni::Reset;
  // Schemes 1 and 2 change nothing; another is internal error 1 of "DeviruZ_Vypocet".
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;
};

class TLayer_DeviruVypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_DeviruVypocet)
 public:
  explicit TLayer_DeviruVypocet(TPolyCollectionAdapter* Adapter);
  // Nothing without a document, its settings or a grid; 2 (the grid's extent and the trough)
  // while the grid is not drawn; else the columns between those two.
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // A result row with a point added at every interior vertex of the stage's terrain.
  static std::unique_ptr<TQLRadaBodu> WithTerrainVertices(const TQLRadaBodu& Row, const TQLRadaBodu& Terrain);

  // The points of the settlement trough as it is drawn (exaggerated below the terrain), none while
  // the stage or the settings draw no trough.
  std::vector<TXYPt> TroughPoints();
  // How far the settlement values of the trough and the zone's depths, written down from their
  // points, run below them on the paper of World (millimetres; none while none is written).
  double ValuesBelowMM(velt::TWorld& World);

  TDeviruBase* Deviru = nullptr;
  std::unique_ptr<TNastaveniDeviruVypocet> Settings;
  // The compared surcharges' layers (not owned), drawn after this one over the same terrain: the
  // values this layer writes keep clear of their arrows and values.
  std::vector<TLayer_DeviruPritizeni*> Pritizeni;

 private:
  // A label of one or more lines written one under the other from At, in the world's display
  // coordinates; Column is the grid column of a grid point's label.
  struct TLabelLine {
    std::string Text;
    std::int32_t Colour;
  };
  struct TLabelBlock {
    TXYPt At{};
    double Angle = 0;
    // The text's vertical alignment at At: 4 its bottom, 0 its top (an upright value then stands
    // on the other side of its point).
    std::int32_t Vertical = 4;
    std::int32_t Column = 0;
    std::vector<TLabelLine> Lines;
  };
  // The grid points' labels, column by column, each column from the terrain down.
  std::vector<TLabelBlock> GridLabels();
  // The upright values of the settlement trough and of the deformation zone.
  std::vector<TLabelBlock> TroughLabels();
  // The index (from 0) of the column whose settlement, as the trough shows it, is the largest;
  // 0 in the first stage.
  std::int32_t DeepestColumn();
  // The labels' font and size, written level and ending at their point, their bottom on its level.
  void SetLabelText(velt::TWorld& World);
  void DrawTrough(velt::TWorld& World);
  // The points of a result row (x, value) drawn Scale metres a unit below the stage's terrain.
  std::vector<TXYPt> DrawnRow(const TQLRadaBodu& Row, double Scale);
  // The rectangles that the compared surcharges will cover when their layers draw them (world
  // units), kept in the world's text register of the drawing too; none outside a drawing that
  // keeps one.
  std::vector<TXYRect> RegisterSurcharges(velt::TWorld& World);
  // Every label of the drawing, each where it covers none written before it and runs into none of
  // Surcharges.
  void DrawLabels(velt::TWorld& World, const std::vector<TXYRect>& Surcharges);
};

// The analysis mode's panel: the results of the active stage as its preview gives them (the
// maximum settlement and deformation-zone depth, or the first stage's note), once it is computed.
class TSubForm_DeviruVypocet : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_DeviruVypocet(QWidget* Parent = nullptr);
  void SetDocument(TQLBase* Document) override;
  void SetData(TDeviruBase* Document);
  // The results of the active stage written anew; empty while it is not computed.
  void Refresh() override;
  TDeviruBase* Document = nullptr;
  velt::report::TRichEdit98X* RE_Vysledky;

 private:
  bool FUpdating = false;
};

// The dialog on a working copy of the settings: the low bytes of the draw words, the colours,
// the reference stage, the label size, the trough's line width and exaggeration.
class TDeviru_Dlg_NastaveniVypocet : public QDialog {
  Q_OBJECT
 public:
  TDeviru_Dlg_NastaveniVypocet(TDeviruNastaveniKresby& Settings, TDeviruBase* Document, QWidget* Parent = nullptr);
  void LoadControls();
  void StoreControls();
  void UpdateEnables();
  void StandardClick();

  // One row: its label, its "Kreslit" box and its colour button.
  struct TRow {
    TIndexLabel* Label = nullptr;
    QCheckBox* Check = nullptr;
    QPushButton* Colour = nullptr;
    TDeviruNastaveniKresby::TDrawWord Word{};
    TDeviruNastaveniKresby::TColour ColourIndex{};
  };
  TRow* RowOf(TDeviruNastaveniKresby::TDrawWord Word);

  QRadioButton* RB_CelkSednuti;
  QRadioButton* RB_SednutiOprotiMinuleFazi;
  QGroupBox* GB_Vysledky;
  QGroupBox* GB_Kotlina;
  QGroupBox* GB_DefZona;
  QGroupBox* GB_Sit;
  QCheckBox* CB_Sit;
  QCheckBox* CB_NekreslitPopisBoduNaTerenu;
  QRadioButton* RB_PopisMaly;
  QRadioButton* RB_PopisStredni;
  QRadioButton* RB_PopisVelky;
  TFloatEdit* FE_TlCary;
  TFloatEdit* FE_NasobekZkresleni;
  QPushButton* BB_Standard;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;
  std::vector<TRow> Rows;
  // The working record.
  TDeviruNastaveniKresby Record;

 private:
  TDeviruNastaveniKresby& FSettings;
  TDeviruBase* FDocument;
  bool FUpdating = false;
};

// The dialog on Settings; true (the settings written back) on OK, false on Storno or a failure.
bool EditNastaveniVypoctu(TDeviruNastaveniKresby& Settings, TDeviruBase* Document, QWidget* Parent = nullptr);
