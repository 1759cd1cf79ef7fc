#pragma once
// The input mode "Vuver" of the retaining-structure programs: the shape of the terrain behind the
// structure of the active stage (flat, sloped, an embankment or a cut with ramp length d, height v,
// slope 1:s and angle beta, one of v, s, beta given and the other two derived) and whether the
// canvas shows its real shape or a shortened drawing. The side panel writes the stage's terrain
// and tells the stage; the canvas layer draws the terrain line. Main thread only.

#include "QLZ_LayerUi.h"
#include "TLZ_NastaveniRiruz.h"

#include <QWidget>

#include <memory>
#include <string>

class QGroupBox;
class QLabel;
class QRadioButton;
class TFloatEdit;
class TIndexLabel;
class TPushRadioButton;
class TSubForm_Riruz;
class TTLBase;
class TTLRiruz;

class TLayer_Riruz : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Riruz)
 public:
  explicit TLayer_Riruz(TPolyCollectionAdapter* Adapter);
  ~TLayer_Riruz() override;

  void SetDocument(TTLBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override { return Document ? 1 : 0; }
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  // Dimensions 0 height v, 1 length d, 2 slope s, 3 angle beta.
  std::int32_t GetDimensionCount(std::int32_t) override { return 4; }
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;

  TSubForm_Riruz* Frame = nullptr;
  std::unique_ptr<TFloatRangeAttr> Range;
  std::unique_ptr<TNastaveniRiruz> Settings;
  TTLBase* Document = nullptr;
};

// The program's terrain layer; the side panel repaints the schema that holds it.
extern TLayer_Riruz* LayerRiruz;

class TSubForm_Riruz : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Riruz(QWidget* Parent = nullptr);

  // Binds the panel; a kind without terrain pictures raises internal error 14 of "TLZ_Riruz".
  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  void LoadControls();
  void StoreControls();
  // No type button down raises internal error 3.
  std::int32_t GetTerrainType() const;
  // Derives the two parameters that are not given from d and the given one (into the edits).
  void RecalculateSlope();
  void UpdateControls();
  void ApplyChanges();
  // Code 1 flat, 2 embankment, 3 cut, 4 sloped; internal error 16 for a kind or code outside.
  std::string HelpImageName(int Code) const;

  TTLBase* Document = nullptr;
  bool Updating = false;

  TPushRadioButton* RB_Rovny;
  TPushRadioButton* RB_ZalomNahoru;
  TPushRadioButton* RB_ZalomDolu;
  TPushRadioButton* RB_Sikmy;
  QGroupBox* GB_HelpRiruz;
  QLabel* IM_HelpRiruz;
  QGroupBox* GB_ParametryTerenu;
  QLabel* LA_DelkaNaspu;
  TFloatEdit* FE_DelkaNaspu;
  TIndexLabel* IL_U_DelkaNaspu;
  QRadioButton* RB_VyskaNaspu;
  QLabel* LA_VyskaNaspu;
  TFloatEdit* FE_VyskaNaspu;
  TIndexLabel* IL_U_VyskaNaspu;
  QRadioButton* RB_Sklon;
  QLabel* LA_Sklon;
  TFloatEdit* FE_Sklon;
  TIndexLabel* IL_U_Sklon;
  QRadioButton* RB_UhelSklonu;
  TIndexLabel* LA_UhelSklonu;
  TFloatEdit* FE_UhelSklonu;
  TIndexLabel* IL_U_UhelSklonu;
  QGroupBox* GB_ZobrazeniTerenu;
  QRadioButton* RB_RiruzZkresleny;
  QRadioButton* RB_RiruzSkutecny;

 private:
  TTLRiruz* Terrain() const;
};

// The resource prefix of a program kind's terrain pictures; empty for a kind without them.
std::string TerrainPicturePrefix(std::int32_t Kind);
// Registers the library's pictures; every reader of them calls it first.
void EnsureTerrainResources();
// A picture of the module's resources by its composed name; null when there is none.
QImage TerrainPicture(const std::string& Name, QSize Size);
