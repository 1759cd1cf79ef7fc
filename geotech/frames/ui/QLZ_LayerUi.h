#pragma once
// The base of every canvas layer of an input mode, and the protocol between a program's main
// window and the frames of its input modes.
//
// A layer is active while its input mode is the current one; it draws each optional element only
// when that element's TDrawFlags say so for its state. All geotechnical layers share one default
// dimension style and one number format of dimension values, held class-wide (one per program
// module): created when the unit starts, freed when it ends. Main thread only.

#include "GDEDimLayer.h"
#include "QLZ_Layer.h"

class TQLBase;

namespace velt {
class TCustomGDEAdmin;
class TCustomGDESchema;
class TCustomStaticSchemaView;
}  // namespace velt

class TQelLayer : public velt::TGDEDimensionLayer {
  VELT_POLY_ITEM(TQelLayer)
 public:
  // The layer's dimensioning object takes the class-wide default attributes and number format.
  explicit TQelLayer(TPolyCollectionAdapter* Adapter);

  bool Active() const { return active_; }
  // Repaints the layer as it was and as it becomes; nothing when the state does not change.
  void SetActive(bool Value);
  // Always set, or WhenActive set while the layer is active.
  bool IsDrawn(const TDrawFlags& Flags) const { return Flags.Always || (Flags.WhenActive && active_); }

  // The class-wide number format of dimension values.
  TFloatFormatAttr* GetDimensionFormat(std::int32_t Item, std::int32_t Index) override;

  // The class-wide dimensioning object: the default attributes of every geotechnical layer and
  // the number format of dimension values (the length format once the program's units exist).
  static velt::TKotovani& DefaultKotovani();

 private:
  bool active_ = false;
};

// What a main window asks of the frame of an input mode. A frame is a borderless widget in the
// main window's editing panel; it reports model changes through std::function events of its own,
// which the main window assigns after creating it.
class TQelFrame {
 public:
  virtual ~TQelFrame() = default;
  virtual void SetDocument(TQLBase* Document) = 0;
  // Only frames that enter on the canvas use it.
  virtual void SetSchema(velt::TCustomGDESchema* Schema, velt::TCustomGDEAdmin* Admin,
                         velt::TCustomStaticSchemaView* View) {
    (void)Schema, (void)Admin, (void)View;
  }
  // The current stage changed: show the new one.
  virtual void Refresh() {}
  // False keeps the mode: an unfinished entry the user chose to keep.
  virtual bool CanLeave() { return true; }
};
