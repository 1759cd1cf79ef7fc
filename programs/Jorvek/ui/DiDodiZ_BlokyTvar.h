#pragma once
// The rock-slope program's block-shape mode ("Smyk. plocha"): the slip surface of the current
// stage entered in the point-row panel and on the canvas, the angles of the dividing planes at its
// inner points, and the layer that draws the surface with the planes up to the terrain. The
// surface cuts the rock above it into blocks, one per segment; every change of the surface or of
// an angle sets the stage's blocks again and drops the results of its slip cases.
//
// A new surface needs two points and has its two ends put onto the terrain; so does an end point
// moved later. Main thread only.

#include "QLZ_NastaveniObrysu.h"
#include "QLZ_Obrys.h"

#include <cstdint>

class TCellGrid;
class TDiDodiBase;
class TDiDodiFaze;
class TFloatEditCell;
class QLabel;

namespace velt::didodi {

// Whether the layers of the program draw their whole content although inactive: set by the main
// window for the desktop mode and for an analysis mode whose results are there.
extern bool ShowAll;

class TNastaveniBlokyTvar : public TNastaveniObrysu {
  VELT_CLASS(TNastaveniBlokyTvar)
  TNastaveniBlokyTvar();
};

class TSubForm_BlokyTvar;

// Item 0 the stored surface with its dividing planes (always, in the inactive colour while the
// layer is inactive), item 1 the row being entered (active only).
class TLayer_BlokyTvar : public TLayer_Obrys {
  VELT_POLY_ITEM(TLayer_BlokyTvar)
 public:
  explicit TLayer_BlokyTvar(TPolyCollectionAdapter* Adapter);

  void SetDiDodi(TDiDodiBase* Value);
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;

  TDiDodiBase* DiDodi = nullptr;

 protected:
  const TQLRadaBodu* StoredRow() const override;
  const char* UnitName() const override { return "DiDodiZ_BlokyTvar"; }
  std::int32_t ColourError() const override { return 5; }
};

class TSubForm_BlokyTvar : public TSubForm_Obrys {
  Q_OBJECT
 public:
  explicit TSubForm_BlokyTvar(QWidget* Parent = nullptr);

  void Refresh() override;
  TDiDodiFaze* DiDodiStage() const;
  // Angles and blocks follow the surface: n points give n - 2 angles and n - 1 blocks.
  void SyncBlocks();
  // The angle of grid row Row (0 the first inner point).
  void SetAngle(std::int32_t Row, double Angle);

  QLabel* LA_Uhly;
  TCellGrid* CG_Uhly;
  TFloatEditCell* FC_Uhel;

 protected:
  TQLRadaBodu* BrowsedRow() const override;
  bool HasStored() const override;
  std::unique_ptr<TQLRadaBodu> MakeNewRow() const override;
  std::string StornoQuestion() const override { return "Opravdu zrušit zadávání smykové plochy?"; }
  void DeleteStored() override;
  bool AcceptRow(TQLRadaBodu& Row) override;
  void StoredChanged() override;
  void InsertStoredPoint(TQLRadaBodu& Row, TXYPt P, std::string& Msg, std::int32_t& Index, std::int32_t& Result,
                         std::int32_t Side) override;
  void ChangeStoredPoint(TQLRadaBodu& Row, std::int32_t& Index, std::string& Msg, std::int32_t& Result,
                         std::int32_t Side, TXYPt P) override;
  void DeleteStoredPoint(TQLRadaBodu& Row, std::int32_t Index, std::string& Msg, std::int32_t& Result) override;
  void AfterMode() override;
  void PointsChanged() override { SyncBlocks(); }
};

class TSubForm_NastaveniBlokyTvar : public TSubForm_NastaveniObrysu {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniBlokyTvar(QWidget* Parent = nullptr);
};

// The end points of Row onto the terrain of Stage at their x (when the terrain reaches there).
void EndsOntoTerrain(const TDiDodiFaze& Stage, TQLRadaBodu& Row);

}  // namespace velt::didodi
