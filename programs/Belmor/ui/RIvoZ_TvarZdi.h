#pragma once
// The gravity wall's shape mode: nine shape types with the twelve dimensions k1 .. k9, s1 .. s3
// (k4, the stem width at the footing, is always derived), the layer that draws the active
// stage's outline with its overall and detail dimensions, the detail ones editable on the
// drawing, and the drawing settings the desktop stores. Main thread only.

#include "WallShape.h"

class TTZedBase;
struct TTZedTvarZdi;

class TNastaveniRIvo_TvarZdi : public TNastaveniWallTvar {
  VELT_CLASS(TNastaveniRIvo_TvarZdi)
  TNastaveniRIvo_TvarZdi();
};

class TLayer_RIvo_TvarZdi : public TLayer_WallTvar {
  VELT_POLY_ITEM(TLayer_RIvo_TvarZdi)
 public:
  explicit TLayer_RIvo_TvarZdi(TPolyCollectionAdapter* Adapter);

  std::vector<TWallDimension> Dimensions(const std::vector<TXYPt>& Outline) override;
  std::int32_t OverallCount() const override { return 2; }
  std::vector<TWallDimension> FixedDimensions(const std::vector<TXYPt>& Outline) override;
  double& Field(std::int32_t Index) override;
};

class TSubForm_RIvo_TvarZdi : public TSubForm_WallTvar {
  Q_OBJECT
 public:
  explicit TSubForm_RIvo_TvarZdi(QWidget* Parent = nullptr);

  double& Field(std::int32_t Index) override;
  std::int32_t& RecordType() override;
  void ApplyType(std::int32_t Type) override;
  std::uint32_t RowsOfType(std::int32_t Type) const override;
  std::int32_t DerivedField() const override { return 3; }
  // k4 has no meaning where the back face leaves the vertical at k8 (types 4 and 8).
  bool ShowsDerived(std::int32_t Type) const override { return Type != 4 && Type != 8; }
  void SetLimits() override;
  QImage TypePicture(std::int32_t Type, int Size) const override;
};

// The field of Index (0 k1 .. 8 k9, 9 s1, 10 s2, 11 s3) of a record.
double& RIvoTvarField(TTZedTvarZdi& Tvar, std::int32_t Index);
