#pragma once
// The soil assignment of the terrain program: every layer of the terrain (below each surface of
// the basic data) gets one soil of the document's list, chosen in the panel's table or by
// pressing a soil button and clicking the layer's band in the 2-D drawing. The bands stand for
// the order of the layers, not their depths: they share the height of the view equally, layer 1
// at the bottom, and leave the right half of the view for the soil names. Main thread only.

#include "QLZ_LayerUi.h"
#include "RiruzZ_FrameHost.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class TCellGrid;
class TDropDownCell;
class TQLZemina;
class TSubForm_Prirazeni;
class TTRData;

class TLayer_PrirazeniRiruz : public TQelLayer {
  VELT_POLY_ITEM(TLayer_PrirazeniRiruz)
 public:
  explicit TLayer_PrirazeniRiruz(TPolyCollectionAdapter* Adapter);

  void NastavData(TTRData* Document) { Data = Document; }
  // One band per layer and one more item that only marks the drawing's extent.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;

  // Band Item in the world rectangle Area (the view): left, bottom, right, top into Pas (the
  // corners left bottom, right bottom, right top, left top); false without layers.
  bool SpocitejPas(const TXYRect& Area, std::int32_t Item);

  TSubForm_Prirazeni* Frame = nullptr;
  TTRData* Data = nullptr;
  TXYPt Pas[4]{};
};

class TSubForm_Prirazeni : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_Prirazeni(QWidget* Parent = nullptr);
  ~TSubForm_Prirazeni() override;

  void NastavData(TTRData* Document);
  // What showing the panel does: the lists, the buttons with the first soil down, the first soil
  // for every layer without one; the canvas layer takes the clicks. The main window shows the
  // 2-D drawing in place of the 3-D scene while the mode is current.
  void FormShow();
  void FormHide();
  void VytvorTlacitkaZemin();
  // The soil of the pressed button; nil when none is down.
  TQLZemina* VybranaZemina() const;
  // Soil (nil: none) into layer Row + 1; the band is drawn again.
  void Prirad(std::int32_t Row, TQLZemina* Soil);

  TTRFrameHost Host;
  TTRData* Data = nullptr;
  TLayer_PrirazeniRiruz* Layer = nullptr;  // the main window's canvas layer
  std::int32_t VybranaPozice = -1;

  QWidget* TB_Zeminy;
  QLabel* LA_Zeminy;
  std::vector<QAbstractButton*> Tlacitka;
  TCellGrid* CG_PrirazeniZemin;
  TDropDownCell* DC_PrirazenaZemina;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  QHBoxLayout* toolbar_;
};
