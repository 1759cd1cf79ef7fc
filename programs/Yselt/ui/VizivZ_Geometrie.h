#pragma once
// The abutment's geometry mode: its shape type, the section's dimensions and its two lengths.
// The panel edits them; the section layer draws the active stage's outline with its point marks
// and fifteen dimensions (the twelve detailed ones editable on the drawing), the plan layer the
// abutment body, the footing and the ballast wall with the two lengths editable. Every change ends
// in the document's structure notice, which rebuilds every stage's outline. Main thread only.

#include "QLN_Radky.h"
#include "VizivZ_Layer.h"
#include "WallShape.h"

#include <QWidget>

class TFloatEdit;
class TIndexLabel;
class TLayer_Viziv_Geometrie_Pudorys;
class TSubForm_Viziv_Geometrie;
class TVizivBase;

// The drawing settings of either geometry layer (stream version 0, with the line width).
class TNastaveniViziv_Geometrie : public TNastaveniWallTvar {
  VELT_CLASS(TNastaveniViziv_Geometrie)
  TNastaveniViziv_Geometrie();
  static constexpr std::int32_t kVersion = 0;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;
};

// The fields of the panel's edits and of the section's dimensions: k1..k11, s1, then the two
// lengths.
inline constexpr std::int32_t kVizivFieldS1 = 11, kVizivFieldSirkaZakladu = 12, kVizivFieldSirkaOpery = 13;
double& VizivGeometrieField(TVizivBase& Document, std::int32_t Index);

class TLayer_Viziv_Geometrie_Rez : public TLayer_WallTvar {
  VELT_POLY_ITEM(TLayer_Viziv_Geometrie_Rez)
 public:
  explicit TLayer_Viziv_Geometrie_Rez(TPolyCollectionAdapter* Adapter);

  void SetDocument(TVizivBase* Value);
  TVizivBase* Viziv() const;

  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;

  std::vector<TWallDimension> Dimensions(const std::vector<TXYPt>& Outline) override;
  std::int32_t OverallCount() const override { return 3; }
  double& Field(std::int32_t Index) override;
  std::string PointLabel(std::size_t Index, TXYPt Point) const override;

  velt::TWorldOwner* View = nullptr;  // the section view
  TLayer_Viziv_Geometrie_Pudorys* Pudorys = nullptr;  // redrawn with this layer
  // The overall dimensions below the footing are moved down by the foundation steps.
  bool Stupne = true;
  // Set while the main window shows the verification or the design frame: the overall
  // dimensions are left out when the abutment has foundation steps.
  bool ResultsShown = false;
};

class TLayer_Viziv_Geometrie_Pudorys : public TLayer_Viziv {
  VELT_POLY_ITEM(TLayer_Viziv_Geometrie_Pudorys)
 public:
  explicit TLayer_Viziv_Geometrie_Pudorys(TPolyCollectionAdapter* Adapter);

  std::int32_t GetDimensionCount(std::int32_t Item) override { return Item == 0 && Document ? 3 : 0; }
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override { return Item == 0 && Index < 2; }
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  TCustomFloatEdit* GetDimensionField(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  std::unique_ptr<TNastaveniViziv_Geometrie> Settings;
  TSubForm_Viziv_Geometrie* Frame = nullptr;  // while the mode is shown
  TLayer_Viziv_Geometrie_Rez* Rez = nullptr;  // whose structure colour the plan takes

 protected:
  void DrawBody(velt::TWorld& World) override;
  bool DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max, bool& IncludeMax) override;
};

class TSubForm_Viziv_Geometrie : public TSubForm_WallTvar {
  Q_OBJECT
 public:
  explicit TSubForm_Viziv_Geometrie(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  TVizivBase* Viziv() const;

  double& Field(std::int32_t Index) override;
  std::int32_t& RecordType() override;
  void ApplyType(std::int32_t Type) override;
  std::uint32_t RowsOfType(std::int32_t Type) const override;
  std::int32_t DerivedField() const override { return -1; }
  // The foundation is never shorter than the abutment.
  void SetLimits() override;
  QImage TypePicture(std::int32_t Type, int Size) const override;
  // After an edit on the drawing: the edits show the geometry and are applied as if typed.
  void Reload();

  // The edits of the two lengths (among Edits) and the hidden second batter.
  TFloatEdit* FE_SirkaZakladu;
  TFloatEdit* FE_SirkaOpery;
  TFloatEdit* FE_s2;
  TLayer_Viziv_Geometrie_Pudorys* LayerPudorys = nullptr;
};

// The settings pages "Geom. - řez" (structure, dimensions, point marks, labels and numbers, line
// width) and "Geom. - půdorys" (dimensions).
class TSubForm_NastaveniViziv_GeometrieRez : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_GeometrieRez(TLayer_Viziv_Geometrie_Rez* Layer, TQLBase* Document, QWidget* Parent);
};

class TSubForm_NastaveniViziv_GeometriePudorys : public TSubForm_NastaveniRadky {
 public:
  TSubForm_NastaveniViziv_GeometriePudorys(TLayer_Viziv_Geometrie_Pudorys* Layer, TQLBase* Document,
                                           QWidget* Parent);
};
