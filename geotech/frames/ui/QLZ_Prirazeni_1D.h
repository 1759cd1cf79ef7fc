#pragma once
// The input mode "Přiřazení" of the vertical-profile programs: each layer of the current stage (the
// band between two interface depths) gets a soil of the document, by clicking the band with a soil
// button pressed or by choosing the soil in the table. The layer also draws the profile column of
// the stage (with the profile frame's settings), in every mode.
//
// Soil buttons show the soil's hatch in its colour on the drawing's paper colour. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <functional>
#include <span>
#include <string>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class TCellGrid;
class TDropDownCell;
class TFloatEditCell;
class TNastaveniProfil1D;
class TQLBase1D;
class TQLZemina;
class TSubForm_Prirazeni1D;

// The outline pen of a soil band: 0.1 mm on paper (printing and the metafile copy), else the
// thinnest line.
velt::TUnitsValue SoilBandPen(const velt::TWorld& World);
// Fills Points with the graphic gallery's hatch of Pattern in Colour; false (nothing drawn) when
// the gallery has no such hatch.
bool FillSoilPattern(velt::TWorld& World, const std::string& Pattern, TColor Colour, std::span<const TXYPt> Points);

// A checkable button showing the soil's hatch pattern (recoloured to the soil's colour on the
// paper colour), its name as the hint; Size in pixels.
QAbstractButton* MakeSoilButton(TQLZemina* Soil, QSize Size, QWidget* Parent);
// The soil a button stands for.
TQLZemina* SoilOfButton(const QAbstractButton* Button);

class TLayer_Prirazeni1D : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Prirazeni1D)
 public:
  explicit TLayer_Prirazeni1D(TPolyCollectionAdapter* Adapter);

  void SetDocument(TQLBase1D* Value) { Document = Value; }
  // One band per interface of the current stage.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;

  // The corners of band Item (depths as y): left top, right top, right bottom, left bottom.
  bool Band(std::int32_t Item, TXYPt Corners[4]) const;

  TSubForm_Prirazeni1D* Frame = nullptr;
  TQLBase1D* Document = nullptr;
  // The vertical profile's drawing settings (KreslitProfil, BarvaOkrajProfil); nil draws always.
  TNastaveniProfil1D* Settings = nullptr;
  // Set while the profile's own frame is shown: no layer shows the assignment's focus mark then.
  // The mark stays the job's (the interfaces' flags), so that a save while that frame is shown
  // stores the job as it is.
  bool BezOznaceni = false;
};

class TSubForm_Prirazeni1D : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Prirazeni1D(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { SetDocument(Document_base()); }
  // What showing the frame does: lists, buttons, the first soil for every layer without one.
  void FormShow();
  void SelectRow(std::int32_t Row);
  // Soil into interface Row of the current stage (nil: none), then the stage and the drawing.
  void Assign(std::int32_t Row, TQLZemina* Soil);
  // The soil of the pressed button, nil when none.
  TQLZemina* CurrentSoil() const;
  // One button per soil; pressing one while a layer is selected gives that layer the soil.
  void RebuildButtons();

  TQLBase1D* Document = nullptr;
  TLayer_Prirazeni1D* Layer = nullptr;  // set by the main window while the mode is shown
  std::int32_t SelectedSoilButton = -1;
  // The layer (table row) last selected in the frame or by a click on its band; -1 for none.
  std::int32_t SelectedRow = -1;
  std::function<void()> OnAssigned;

  QWidget* TB_Zeminy;
  QLabel* LA_Zeminy;
  std::vector<QAbstractButton*> SoilButtons;
  TCellGrid* CG_PrirazeniZemin;
  TFloatEditCell* FC_Tloustka;
  TDropDownCell* DC_PrirazenaZemina;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TQLBase* Document_base() const;
  QHBoxLayout* toolbar_;
};
