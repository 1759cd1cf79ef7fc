#pragma once
// The cantilever wall's shape mode: ten shape types with thirteen dimensions
// (Drik, the stem width at the base, is always derived), the layer that draws the active
// stage's outline with its overall and detail dimensions, the detail ones editable on the
// drawing, and the drawing settings the desktop stores. Main thread only.

#include "WallShape.h"

class TUZedBase;
struct TUZedTvarZdi;

class TNastaveniDUvu_TvarZdi : public TNastaveniWallTvar {
  VELT_CLASS(TNastaveniDUvu_TvarZdi)
  TNastaveniDUvu_TvarZdi();
};

class TLayer_DUvu_TvarZdi : public TLayer_WallTvar {
  VELT_POLY_ITEM(TLayer_DUvu_TvarZdi)
 public:
  explicit TLayer_DUvu_TvarZdi(TPolyCollectionAdapter* Adapter);

  std::vector<TWallDimension> Dimensions(const std::vector<TXYPt>& Outline) override;
  std::int32_t OverallCount() const override { return 3; }
  double& Field(std::int32_t Index) override;
};

class TSubForm_DUvu_TvarZdi : public TSubForm_WallTvar {
  Q_OBJECT
 public:
  explicit TSubForm_DUvu_TvarZdi(QWidget* Parent = nullptr);

  double& Field(std::int32_t Index) override;
  std::int32_t& RecordType() override;
  void ApplyType(std::int32_t Type) override;
  std::uint32_t RowsOfType(std::int32_t Type) const override;
  std::int32_t DerivedField() const override { return 12; }
  // The fields that bound each other: the key below the base, the shelf inside the stem.
  void CorrectField(std::int32_t Index) override;
  QImage TypePicture(std::int32_t Type, int Size) const override;
};

// The field of Index (0 k, 1 h, 2 h1, 3 h2, 4 xx, 5 v1, 6 v2, 7 v3, 8 x1, 9 x2, 10 s1, 11 s2, 12 Drik) of a record.
double& DUvuTvarField(TUZedTvarZdi& Tvar, std::int32_t Index);
