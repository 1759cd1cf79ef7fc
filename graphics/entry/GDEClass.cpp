#include "GDEClass.h"

#include "KVMessage.h"

#include <exception>

namespace velt {

bool RunInHandler(const std::function<void()>& Body) {
  try {
    Body();
    return true;
  } catch (const std::exception& E) {
    AppMessage(E.what(), mkError, mbOK);
  } catch (...) {
    // Only the system's own exceptions carry a text for the user; anything else ends quietly.
  }
  return false;
}

TWindowAppereanceClass::TWindowAppereanceClass() {
  width_.OnChange = [this](TRecordClass&) { Changed(); };
}

void TWindowAppereanceClass::SetStyle(TPenStyle V) {
  if (V == style_) return;
  style_ = V;
  Changed();
}

void TWindowAppereanceClass::SetColor(TColor V) {
  if (V == color_) return;
  color_ = V;
  Changed();
}

bool TWindowAppereanceClass::AssignSame(const TRecordClass& Source) {
  const auto* S = dynamic_cast<const TWindowAppereanceClass*>(&Source);
  if (!S) return false;
  BeginUpdate();
  style_ = S->style_;
  width_.Assign(S->width_);
  color_ = S->color_;
  Changed();
  EndUpdate();
  return true;
}

void TWindowAppereanceClass::Apply(TWorld& World) const {
  World.SetPenStyle(style_);
  World.SetPenWidthWorld(World.ToWorld(width_.UnitsValue()));
  const TColor Paper = World.GetPaperColor();
  const std::uint32_t Own = ColorToRGB(color_) & 0xFFFFFF;
  // Not-xor with the paper turns the pen colour back into Color where the window crosses paper.
  World.SetPenColor(Paper == clNone ? static_cast<TColor>(Own)
                                    : static_cast<TColor>((Own ^ ~(ColorToRGB(Paper))) & 0xFFFFFF));
}

}  // namespace velt
