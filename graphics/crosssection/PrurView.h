#pragma once
// A ready-made view of a member's cross-section for the programs' dialogs: the section in its own
// axes (unrotated) and the same section turned by Natoceni (rotated), each with its own outline
// colour, line style, fill and dimensions, and up to two sets of labelled axis arrows from the
// section's origin: the section's axes (Y, Z) that turn with it and the member's axes (2, 3) that
// do not. A program module hands the section over with SetGeometry after every change of it,
// sets the angle and the other settings, and never draws itself: the view draws whenever it
// paints, prints or exports.
//
// The view owns its schema (a Qt child) and its dimension attributes; the schema owns its axes and
// section settings and holds a counted reference to the geometry. Main thread only.

#include "PrurDraw.h"
#include "VGLSchem.h"
#include "VGLViewS.h"
#include "VKota.h"

#include "ComPtr.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velt {

// Which quadrant the two arrows of a set span.
enum TAxeStyle : std::uint8_t { so_RightUp, so_LeftDown, so_RightDown, so_LeftUp };
// porNatocenyVpredu: the rotated section is drawn last, in front; porNenatocenyVpredu: the
// unrotated one.
enum TPoradiPrurez : std::uint8_t { porNatocenyVpredu, porNenatocenyVpredu };
using TEventPruDraw = std::function<void(TWorld* World)>;

// One set of axis arrows; the values only take effect at the next drawing.
struct TAxes {
  bool Kreslit = false;
  std::string HPopis;
  std::string VPopis;
  TAxeStyle Style = so_RightUp;
};

// The settings of one of the two sections.
struct TSettPrurez {
  bool Kreslit = false;
  bool Kotovat = false;
  // Filled elements, on the screen only: printed and exported sections show their outlines.
  bool Vypln = false;
  TColor LineColor = clBlack;
  TPenStyle LineType = psSolid;
};

// One layer with one item: the whole picture. Its rectangle and extent are measured by drawing.
class TPrurezSchema : public TCustomStaticSchema {
 public:
  explicit TPrurezSchema(QObject* Owner = nullptr);
  ~TPrurezSchema() override;

  void InitializeWorld(TWorld* World) override;
  std::int32_t GetLayerCount() override { return 1; }
  TLayerAttributes GetLayerAttributes(std::int32_t) override { return kDefaultLayerAttributes; }
  std::int32_t GetItemCount(std::int32_t) override { return 1; }
  // Draws the sections in the order of Poradi and then the axes. Every failure inside (of the
  // geometry, the drawing or the axes) is swallowed: what was drawn stays, the rest is missing,
  // and OnAfterPrurezDraw still fires.
  void ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) override;

  com::ComPtr<IGeometriePrurezu> Geometry;
  std::unique_ptr<TKotovani> Kotovani;
  // Degrees, counter-clockwise positive.
  double Natoceni = 0;
  TEventPruDraw OnBeforePrurezDraw;
  TEventPruDraw OnAfterPrurezDraw;
  TAxes AxesPrurez{true, "Y", "Z", so_RightUp};
  TAxes AxesDilec{false, "2", "3", so_RightUp};
  TColor AxesColor = clBlack;
  TSettPrurez Nenatoceny{true, true, true, clBlack, psSolid};
  TSettPrurez Natoceny{false, false, false, clBlack, psSolid};
  TPoradiPrurez Poradi = porNatocenyVpredu;

 private:
  void DrawSection(TWorld* World, const TSettPrurez& S, double Angle);
  void DrawAxes(TWorld* World);
  bool HasElements();
};

class TPrurezView : public TCustomStaticSchemaView {
 public:
  explicit TPrurezView(QWidget* Parent = nullptr);
  ~TPrurezView() override;

  // The section to show (nil for none); the view is fitted anew to it and redrawn.
  void SetGeometry(IGeometriePrurezu* Value);

  TPrurezSchema& PrurezSchema() const { return *schema_; }
  TDimensionAttr& DimensionAttr() const { return *dimensionAttr_; }
  double Natoceni() const { return schema_->Natoceni; }
  // Stores the angle and redraws the view.
  void SetNatoceni(double Value);
  // The settings below are read at the next drawing.
  TAxes& AxesPrurez() const { return schema_->AxesPrurez; }
  TAxes& AxesDilec() const { return schema_->AxesDilec; }
  TColor AxesColor() const { return schema_->AxesColor; }
  void SetAxesColor(TColor Value) { schema_->AxesColor = Value; }
  TSettPrurez& Nenatoceny() const { return schema_->Nenatoceny; }
  TSettPrurez& Natoceny() const { return schema_->Natoceny; }
  TPoradiPrurez Poradi() const { return schema_->Poradi; }
  void SetPoradi(TPoradiPrurez Value) { schema_->Poradi = Value; }
  void SetOnBeforePrurezDraw(TEventPruDraw Value) { schema_->OnBeforePrurezDraw = std::move(Value); }
  void SetOnAfterPrurezDraw(TEventPruDraw Value) { schema_->OnAfterPrurezDraw = std::move(Value); }

  // The properties that dialogs stored in an older layout, read only so that they still load:
  // "Axes", "AxeHor", "AxeVert", "AxeStyle", "KreslitNatoceny" and "Dimension". Booleans come as
  // "True" or "False", "AxeStyle" as the style's identifier (another identifier changes nothing).
  // Answers false for any other name.
  bool ReadLegacyProperty(std::string_view Name, std::string_view Value);

 private:
  TPrurezSchema* schema_;
  std::unique_ptr<TDimensionAttr> dimensionAttr_;
};

}  // namespace velt
