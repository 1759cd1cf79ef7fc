#pragma once
// The computed-forces layer: a stage's computed forces drawn as arrows at their points of action,
// each scaled by its design coefficient, with the x and z axes at the list's reference point,
// optional values, point marks, coordinates and force numbers. It only shows; its items cannot be
// picked. The analysis frames hand it the forces of the verification shown and set the focus and
// selection bits on its own copy; the programs' layers derive from it and draw their structure
// through OnBeforeDraw. Its settings page "Spočtené síly" (and the same page "Dimenzace" of the
// design layers) edits how it draws. Main thread only.

#include "QLZ_LayerUi.h"
#include "TLZ_NastaveniSily.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QCheckBox;
class QRadioButton;
class TDoubleList;
class TFloatList;
class TTLBase;
class TTLSpoctenaSilaList;

// A symbol's paper size [mm] grown with the zoom against the view's reference scale (damping 1), at
// least MinSize; a world without a reference scale answers the size itself, at least MinSize.
double ZoomedSymbolSize(velt::TWorld& World, double Size, double MinSize);

// The coordinate axes from Origin, Length world units along +x and +z with heads of 3 mm, each
// captioned ("+x", "+z") beside its tip, off its line: an axis runs along the terrain's or the
// wall's line, which its caption written on it would have run through.
void DrawForceAxes(velt::TWorld& World, TXYPt Origin, double Length);

class TLayer_SpocteneSily : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SpocteneSily)
 public:
  explicit TLayer_SpocteneSily(TPolyCollectionAdapter* Adapter);
  ~TLayer_SpocteneSily() override;

  // Keeps a copy of each list that is given; (nullptr, nullptr) leaves the layer empty. The copy's
  // flags start again from those stored with the given forces.
  void SetForces(const TTLSpoctenaSilaList* AForces, const TFloatList* ACoefficients);
  // The same with the coefficients from a list of doubles (its base index and values).
  void SetForcesDoubles(const TTLSpoctenaSilaList* AForces, const TDoubleList* ACoefficients);

  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // Its items are never picked.
  bool ItemContainsPt(velt::TWorld*, std::int32_t, TXYPt) override { return false; }

  // The design coefficient of force I (a base index of the forces); 1 where the list has none.
  double Coefficient(std::int32_t I) const;
  // The paper length [mm] of force Item's arrow before zoom scaling; 0 for a force of no size.
  double ArrowLengthMM(std::int32_t Item);
  // The world rectangles that the drawn forces' arrows with their value labels cover in World,
  // in the world's current text font: what a dimension drawn over the forces keeps clear of.
  std::vector<TXYRect> ForceBoxes(velt::TWorld& World);

  std::unique_ptr<TTLSpoctenaSilaList> Forces;
  std::unique_ptr<TFloatList> Coefficients;
  TTLBase* Document = nullptr;  // not owned
  std::unique_ptr<TNastaveniSpocteneSily> Settings;
  std::function<void(velt::TWorld* World)> OnBeforeDraw;

 private:
  // The forces scaled by their coefficients, with the extreme magnitudes. Built once from the
  // current copies and kept until they are replaced: drawing never clones the forces per item.
  struct Scaled {
    std::vector<TXYPt> F;
    double Max = -1e38, Min = 1e38;
  };
  const Scaled& ScaledForces();
  // The world point the forces' points of action are measured from.
  TXYPt ReferencePoint() const;
  // The arrows force Item is drawn as in World, each ending at the force's point of action: the
  // force, or its two components, with the paper length [mm], direction [deg] and label of each.
  struct TArrow {
    TXYPt Anchor;
    double LengthMM = 0;
    double Theta = 0;
    std::string Text;
  };
  std::vector<TArrow> Arrows(velt::TWorld& World, std::int32_t Item);
  std::unique_ptr<Scaled> scaled_;
};

// The main window's computed-forces layer (or its program's layer derived from it), which the
// analysis frames hand their forces; nullptr while there is none.
extern TLayer_SpocteneSily* LayerSpocteneSily;

// The settings page of the computed-forces layer ("Spočtené síly").
class TSubForm_NastaveniSpocteneSily : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniSpocteneSily(QWidget* Parent = nullptr);

  void LoadControls();
  // Every control into the settings (the WhenActive members stay), then the document modified.
  void StoreControls();

  TLayer_SpocteneSily* Layer = nullptr;  // set by the main window after the page was added
  bool Updating = false;

  QGroupBox* GB_KresleniSpocteneSily;
  QRadioButton* RB_KreslitSpocteneSily;
  QRadioButton* RB_KreslitSlozkySil;
  QCheckBox* CB_KreslitZnackyBodu;
  QCheckBox* CB_KreslitPopisBodu;
  QCheckBox* CB_KreslitCisloSily;
  QPushButton* BB_BarvaSily;
  QPushButton* BB_BarvaHodnota;
  QPushButton* BB_BarvaZnackyBodu;
  QPushButton* BB_BarvaPopisBodu;
  QPushButton* BB_BarvaCisloSily;
  QPushButton* BB_BarvaOsy;

  void RB_KreslitSpocteneSilyClick();
  // The colour dialog on one colour of the settings; on OK the layer redraws in it.
  void EditColor(TColor TNastaveniSpocteneSily::*Colour);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};

// The same page for the design layers of the programs ("Dimenzace").
class TSubForm_NastaveniDimenzace : public TSubForm_NastaveniSpocteneSily {
  Q_OBJECT
 public:
  using TSubForm_NastaveniSpocteneSily::TSubForm_NastaveniSpocteneSily;
};
