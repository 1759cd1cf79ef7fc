#pragma once
// What the abutment's canvas layers share. The section and the plan are two views of one schema,
// so each layer draws and is hit only in the view of its own drawing (or in a world that belongs
// to no schema view, as printing and copying do). The layers of the wings, the foundation steps,
// the bridge loads and the materials keep the document, their panel while it is open, one
// reusable range for the dimension editor and a settings object of draw-flag pairs and colours.
// Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"
#include "VGLUnits.h"

#include <array>
#include <memory>
#include <vector>

namespace velt {
class TWorld;
class TWorldOwner;
}  // namespace velt

class TFloatRangeAttr;
class TVizivBase;

// True when World draws for View, for no schema view at all, or when no view is set.
bool VizivDrawsIn(const velt::TWorld* World, const velt::TWorldOwner* View);

// 0.1 mm of paper for printing and copying, the thinnest line on screen.
velt::TUnitsValue VizivThinPen(const velt::TWorld& World);
inline constexpr double kVizivThinLine = 0.1;   // mm
inline constexpr double kVizivThickLine = 0.8;  // mm

// A settings object of draw-flag pairs and colours (stream: int32 version 0, each pair as int32 0
// and its two bytes, each colour as int32). A descendant names its fields in stream order and
// their values in the two schemes; another scheme raises internal error ResetError of Unit.
class TNastaveniVizivVrstva : public TQelNastaveni {
 public:
  using TQelNastaveni::Reset;
  static constexpr std::int32_t kVersion = 0;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  TDrawFlags CelkoveKoty, PodrobneKoty;
  TColor BarvaCelkoveKoty = 0, BarvaPodrobneKoty = 0;

 protected:
  struct TColours {
    std::vector<TColor*> Fields;
    std::vector<std::array<TColor, 2>> Schemes;  // per field: scheme 1, scheme 2
  };
  TNastaveniVizivVrstva(const char* Unit, std::int32_t ResetError) : unit_(Unit), resetError_(ResetError) {}
  // The draw-flag pairs in stream order (every pair is (1, 1) unless listed off) and the colours.
  virtual std::vector<TDrawFlags*> FlagFields() = 0;
  virtual std::vector<TDrawFlags*> FlagsOff() { return {}; }
  virtual TColours ColourFields() = 0;

 private:
  const char* unit_;
  std::int32_t resetError_;
};

class TLayer_Viziv : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Viziv)
 public:
  explicit TLayer_Viziv(TPolyCollectionAdapter* Adapter);
  ~TLayer_Viziv() override;

  void SetDocument(TVizivBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override { return Document ? 1 : 0; }
  // Only the view of the layer's drawing; the inherited drawing of the dimension lines.
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;

  // While active or in the desktop mode the layer draws in its own colours.
  bool OwnColours() const { return Active() || KreslitZadani; }
  TColor Shown(TColor Own) const { return OwnColours() ? Own : ColorSleepZadavani; }
  // Dimensions are built only when they are switched on and the layer shows its own colours.
  bool DimensionsShown(const TDrawFlags& Flags) const { return IsDrawn(Flags) && OwnColours(); }
  // A horizontal (x distance) or vertical (y distance) dimension line in Colour.
  void DrawDimensionLine(TXYPt A, TXYPt B, bool Vertical, TColor Colour, double Row = 1);

  TVizivBase* Document = nullptr;  // not owned
  velt::TWorldOwner* View = nullptr;

 protected:
  // The body of the item: the layer's own drawing.
  virtual void DrawBody(velt::TWorld& World) { (void)World; }
  // The range the dimension editor checks: [Min, Max] with the ends as given.
  virtual bool DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max, bool& IncludeMax) {
    (void)Index, (void)Min, (void)IncludeMin, (void)Max, (void)IncludeMax;
    return false;
  }

 private:
  std::unique_ptr<TFloatRangeAttr> range_;
};
