/*
 * Copies a point or rectangle from another record through the notifying setter; a record of
 * another type returns false and changes nothing.
 */
#include "Class3D.h"

namespace velt::scene3d {

bool TPoint3DClass::AssignSame(const TRecordClass& Source) {
  const auto* S = dynamic_cast<const TPoint3DClass*>(&Source);
  if (S) SetPoint(S->Point());
  return S != nullptr;
}

bool TRectClass::AssignSame(const TRecordClass& Source) {
  const auto* S = dynamic_cast<const TRectClass*>(&Source);
  if (S) SetRect(S->Rect());
  return S != nullptr;
}

}  // namespace velt::scene3d
