#pragma once
// The analysis mode of the beam program: a side panel without controls, and the result layer
// that draws the beam with its supports and reactions and, stacked under it, the bands of
// deflection, shear force, bending moment, contact stress, C1 and C2 for the shown results (one
// combination, or the two sides of an envelope). Nothing on the layer can be picked. Main thread
// only.

#include "DediraN_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class TDediraBase;

class TSubForm_DediraVypocet : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_DediraVypocet(QWidget* Parent = nullptr);
  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  TDediraBase* Document = nullptr;
  bool Aligning = false;
};

// The stacking of the bands of a beam of length L at Level with N diagrams shown: pitch U = L/N,
// gap G = U/10, band height T = U − G, the beam's base A = Level + G, its thickness S = L/30.
struct TDediraBands {
  double U = 0, G = 0, T = 0, A = 0, S = 0;
};
TDediraBands DediraBandLayout(double L, std::int32_t N, double Level);

class TLayer_DediraVypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_DediraVypocet)
 public:
  explicit TLayer_DediraVypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_DediraVypocet() override;

  void SetDocument(TDediraBase* Value);
  // One while there are results of a successful analysis to show.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld*, std::int32_t, TXYPt) override { return false; }
  bool ItemMouseDown(velt::TSchemaControl*, std::int32_t, velt::TMouseButton, velt::TShiftState, TXYPt) override {
    return false;
  }
  bool ItemMouseUp(velt::TSchemaControl*, std::int32_t, velt::TMouseButton, velt::TShiftState, TXYPt) override {
    return false;
  }
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // How many of the six diagrams are drawn.
  std::int32_t DiagramCount() const;
  // The band (left, top, right, bottom) of the K-th drawn diagram (from 0), before exaggeration.
  TXYRect BandRect(std::int32_t K) const;

  std::unique_ptr<TNastaveniDediraVypocet> Settings;
  TDediraBase* Document = nullptr;
  TSubForm_DediraVypocet* Frame = nullptr;
};
