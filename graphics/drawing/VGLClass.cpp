/*
 * Copies one settings record into another and lets the target report the copy through its single
 * change event. Assign opens an update bracket, calls the class's AssignSame, which goes through
 * the ordinary setters, and closes the bracket. AssignSame answers false, with nothing changed,
 * for a source of a different class.
 */
#include "VGLClass.h"

namespace velt {

void TRecordClass::Assign(const TRecordClass& Source) {
  BeginUpdate();
  const bool same = AssignSame(Source);
  // Closed before the throw, so that a refused source does not leave the target holding back its
  // later events.
  EndUpdate();
  if (!same)
    throw EConvertError(std::string("Nelze přiřadit objekt ") + Source.ClassName() + " do objektu " + ClassName());
}

void TXYRectClass::Assign(const TRecordClass& Source) {
  BeginUpdate();
  AssignSame(Source);
  EndUpdate();
}

namespace {

template <class T>
const T* Same(const TRecordClass& Self, const TRecordClass& Source) {
  const auto* s = dynamic_cast<const T*>(&Source);
  // The exact types must match: a source derived from T is refused when Self is a plain T.
  return s && typeid(*s) == typeid(Self) ? s : nullptr;
}

}  // namespace

bool TPointClass::AssignSame(const TRecordClass& Source) {
  const auto* s = Same<TPointClass>(*this, Source);
  if (s) SetPoint(s->Point());
  return s != nullptr;
}
bool TXYPtClass::AssignSame(const TRecordClass& Source) {
  const auto* s = Same<TXYPtClass>(*this, Source);
  if (s) SetXYPt(s->XYPt());
  return s != nullptr;
}
bool TXYRectClass::AssignSame(const TRecordClass& Source) {
  const auto* s = Same<TXYRectClass>(*this, Source);
  if (s) SetXYRect(s->XYRect());
  return s != nullptr;
}
bool TUnitsSizeClass::AssignSame(const TRecordClass& Source) {
  const auto* s = Same<TUnitsSizeClass>(*this, Source);
  if (s) SetUnitsValue(s->UnitsValue());
  return s != nullptr;
}
bool TUnitsPtClass::AssignSame(const TRecordClass& Source) {
  const auto* s = Same<TUnitsPtClass>(*this, Source);
  if (s) SetUnitsPt(s->UnitsPt());
  return s != nullptr;
}
bool TUnitsRectClass::AssignSame(const TRecordClass& Source) {
  const auto* s = Same<TUnitsRectClass>(*this, Source);
  if (s) SetUnitsRect(s->UnitsRect());
  return s != nullptr;
}
bool TGridClass::AssignSame(const TRecordClass& Source) {
  const auto* s = Same<TGridClass>(*this, Source);
  if (!s) return false;
  // The accessors for the sub-objects are not const; the source is still only read.
  auto& src = const_cast<TGridClass&>(*s);
  SetOrigin(src.Origin());
  SetFrequency(src.Frequency());
  SetMinDistance(src.MinDistance());
  // This setter marks the grid itself as changed; the three above change sub-objects, which have
  // events of their own.
  SetInflate(src.Inflate());
  return true;
}

TGridRec TGridClass::GetGridRec() const {
  return TGridRec{origin_.XYPt(), frequency_.XYPt(), minDistance_.UnitsValue(), inflate_};
}

}  // namespace velt
