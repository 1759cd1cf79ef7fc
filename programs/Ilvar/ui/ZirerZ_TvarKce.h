#pragma once
// The input mode "Geometrie" of the earth-pressure program: the structure's back face given as
// points (depth z, horizontal coordinate X) in ascending depth. The side panel lists the points
// with buttons to add, edit and delete them; the canvas layer draws the face, its points and its
// overall height and answers clicks on the points; the settings page edits how the layer draws.
// The three stand on the shared shape mode (QLZ_TvarKce.h).
//
// The first point is the structure's origin (0, 0) and is never edited or deleted, nor is the last
// point deleted, so the face keeps its two ends. The overall dimension writes the current stage's
// structure length.
//
// The main window creates the layer with its schema and the panel when the mode is chosen, binds
// them to each other and hands both the document. Main thread only.

#include "QLZ_TvarKce.h"
#include "ZirerN_TvarKce.h"

#include <cstdint>
#include <memory>

class TZirerBase;

class TLayer_Zirer_TvarKce : public TLayer_TvarKce {
  VELT_POLY_ITEM(TLayer_Zirer_TvarKce)
 public:
  explicit TLayer_Zirer_TvarKce(TPolyCollectionAdapter* Adapter);
  ~TLayer_Zirer_TvarKce() override;

  void SetDocument(TZirerBase* Value) { Document = Value; }
  const TQLRadaBodu* ShapeRow() const override;
  TNastaveniTvarKce& ShapeSettings() override { return *Settings; }
  // The current stage's structure length.
  double DimensionValue() const override;

  std::unique_ptr<TNastaveniZirer_TvarKce> Settings;
  TZirerBase* Document = nullptr;
};

class TSubForm_Zirer_TvarKce : public TSubForm_TvarKce {
  Q_OBJECT
 public:
  explicit TSubForm_Zirer_TvarKce(QWidget* Parent = nullptr);

  TQLRadaBodu* Shape() const override;
  // Inserts a point through the row's checks (asking where a point of an existing depth goes);
  // true when it was inserted.
  bool InsertPoint(double Z, double X);
  void OpenDialog(std::int32_t Mode, std::int32_t Index) override;
  // Refuses the two ends; every other point, or the selected ones, after the question.
  void BB_OdstranitClick() override;

  TZirerBase* Document = nullptr;

 protected:
  void BindDocument(TQLBase* Value) override;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniZirer_TvarKce : public TSubForm_NastaveniTvarKce {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZirer_TvarKce(QWidget* Parent = nullptr);
};
