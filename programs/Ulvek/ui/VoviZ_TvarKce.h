#pragma once
// The input mode "Geometrie" of the soil-nailing program: the face of the nailed slope as points
// (depth Z, abscissa X) from the top of the face down to its toe, and the thickness of the
// concrete facing. The side panel lists the points with buttons to add, edit and delete them;
// the canvas layer draws the outline, its points and its height and answers clicks on the points;
// the settings page edits how the layer draws. The three stand on the shared shape mode
// (QLZ_TvarKce.h).
//
// The first point is the origin of the structure and is never edited or deleted, the face keeps
// at least two points and never overhangs: going down, the abscissa never grows. Every change
// ends in the document's GeometryChanged.
//
// The main window creates the layer with its schema and the panel when the mode is chosen, binds
// them to each other and hands both the document. Main thread only.

#include "QLZ_TvarKce.h"
#include "VoviN_Nastaveni.h"

#include <cstdint>
#include <memory>

class TFloatEdit;
class TVoviBase;

class TLayer_Vovi_TvarKce : public TLayer_TvarKce {
  VELT_POLY_ITEM(TLayer_Vovi_TvarKce)
 public:
  explicit TLayer_Vovi_TvarKce(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vovi_TvarKce() override;

  void SetDocument(TVoviBase* Value) { Document = Value; }
  const TQLRadaBodu* ShapeRow() const override;
  TNastaveniTvarKce& ShapeSettings() override { return *Settings; }

  std::unique_ptr<TNastaveniVovi_TvarKce> Settings;
  TVoviBase* Document = nullptr;
};

class TSubForm_Vovi_TvarKce : public TSubForm_TvarKce {
  Q_OBJECT
 public:
  explicit TSubForm_Vovi_TvarKce(QWidget* Parent = nullptr);

  TQLRadaBodu* Shape() const override;
  TQLRadaBodu* Body() const { return Shape(); }
  // The focus bit moves to the point of grid row Row.
  void HighlightPoint(std::int32_t Row) { SetCurrentPoint(Row); }
  // The document derives its nails and stages from the changed face; the drawing follows.
  void GeometryChanged();

  // The point dialog on point Index (mode 2) or for new points from (0, 0) (mode 1); true on OK.
  bool ShowPointDialog(std::int32_t Mode, std::int32_t Index);
  void OpenDialog(std::int32_t Mode, std::int32_t Index) override { ShowPointDialog(Mode, Index); }
  // Refuses the first point; every other point, or the selected ones, after the question and
  // the point row's checks.
  void BB_OdstranitClick() override;
  void FE_TlBetKrytuChangedValue();

  TVoviBase* Document = nullptr;
  TFloatEdit* FE_TlBetKrytu;

 protected:
  // Also shows the facing's thickness.
  void BindDocument(TQLBase* Value) override;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniVovi_TvarKce : public TSubForm_NastaveniTvarKce {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVovi_TvarKce(QWidget* Parent = nullptr);
};
