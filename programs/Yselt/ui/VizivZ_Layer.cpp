/*
 * Confines each abutment layer to its own drawing and stores the layers' draw flags and colours.
 * ItemDraw and ItemContainsPt both go through VizivDrawsIn, so what is drawn in a view and what
 * can be hit there agree. Reset, SaveSettings and LoadSettings work on the pointer lists a
 * descendant returns, whose order is therefore the stream layout. GetDimensionRange asks the
 * descendant for limits and hands them out in one reused range object.
 */
#include "VizivZ_Layer.h"

#include "KVNumber.h"
#include "QL_Units.h"
#include "VGLViewS.h"
#include "VGLWorld.h"
#include "VKota.h"
#include "WRStream.h"

#include <cmath>

using namespace velt;

bool VizivDrawsIn(const TWorld* World, const TWorldOwner* View) {
  if (!View || !World) return true;
  const TWorldOwner* owner = World->Owner();
  return owner == View || !dynamic_cast<const TCustomStaticSchemaView*>(owner);
}

TUnitsValue VizivThinPen(const TWorld& World) {
  return World.Tag() != 0 ? TUnitsValue{kVizivThinLine, unMM} : TUnitsValue{0, unPixels};
}

// --- Settings ---------------------------------------------------------------------------------------

void TNastaveniVizivVrstva::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(unit_, resetError_);
  for (TDrawFlags* f : FlagFields()) *f = {true, true};
  // Runs after the loop above, so a pair named in both lists ends switched off.
  for (TDrawFlags* f : FlagsOff()) *f = {false, false};
  const TColours colours = ColourFields();
  for (std::size_t i = 0; i < colours.Fields.size(); ++i)
    *colours.Fields[i] = colours.Schemes[i][static_cast<std::size_t>(Scheme - 1)];
}

void TNastaveniVizivVrstva::SaveSettings(TStream& Stream) const {
  // FlagFields and ColourFields are non-const because Reset and LoadSettings write through their
  // pointers; here the values are only read.
  auto& self = const_cast<TNastaveniVizivVrstva&>(*this);
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : self.FlagFields()) WriteDrawFlags(Stream, *f);
  for (const TColor* c : self.ColourFields().Fields) WriteInteger(Stream, *c);
}

void TNastaveniVizivVrstva::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : FlagFields()) *f = ReadDrawFlags(Stream);
  for (TColor* c : ColourFields().Fields) *c = ReadInteger(Stream);
}

// --- Layer ------------------------------------------------------------------------------------------

TLayer_Viziv::TLayer_Viziv(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), range_(std::make_unique<TFloatRangeAttr>()) {
  SetAttributes(Attributes() | laMouseMove);
}

TLayer_Viziv::~TLayer_Viziv() = default;

void TLayer_Viziv::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!Document || !World || Item != 0 || !VizivDrawsIn(World, View)) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  World->SetPenStyle(psSolid);
  World->SetPenWidth(VizivThinPen(*World));
  DrawBody(*World);
}

bool TLayer_Viziv::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  return VizivDrawsIn(World, View) && TQelLayer::ItemContainsPt(World, Item, Pt);
}

TFloatRangeAttr* TLayer_Viziv::GetDimensionRange(std::int32_t, std::int32_t Index) {
  // Limits a descendant leaves alone stay at 0 <= value < 1e39. The returned range is overwritten
  // by the next call, so a caller must not keep it for another dimension.
  double min = 0, max = 1e39;
  bool includeMin = true, includeMax = false;
  if (!DimensionRange(Index, min, includeMin, max, includeMax)) return nullptr;
  range_->SetMin(min);
  range_->SetIncludeMin(includeMin);
  range_->SetMax(max);
  range_->SetIncludeMax(includeMax);
  return range_.get();
}

void TLayer_Viziv::DrawDimensionLine(TXYPt A, TXYPt B, bool Vertical, TColor Colour, double Row) {
  Dimension()->Attr.Color = Colour;
  Dimension()->Attr.Font.Color = Colour;
  TDimensionGeometry g;
  // The distance is unsigned, so the points may come in either order: Y from 5 to 2 gives 3.
  const double length = Vertical ? std::fabs(B.Y - A.Y) : std::fabs(B.X - A.X);
  const std::string text = QuantityText(ql_unit::kMainLength, length);
  if (Vertical)
    Dimension()->DrawVertical(A, B, text, Row, 0, true, g);
  else
    Dimension()->DrawHorizontal(A, B, text, Row, 0, true, g);
}
