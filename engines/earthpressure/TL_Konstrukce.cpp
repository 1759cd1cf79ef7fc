#include "TL_Konstrukce.h"

#include "WRStream.h"

#include <algorithm>
#include <cmath>

namespace {

const bool registered = [] {
  RegisterPersistentClasses({TTLKonstrukce::StaticClass()});
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TTLKonstrukce, TVeltObject)

TTLKonstrukce::TTLKonstrukce()
    : Obrys(std::make_unique<velt::THXPolygon>()), Rub(std::make_unique<TXYPtList>()) {
  (void)registered;
  Reset();
}

void TTLKonstrukce::Reset() {
  Typ = 0;
  H = 0.0;
  Obrys = std::make_unique<velt::THXPolygon>();
  Rub = std::make_unique<TXYPtList>();
}

void TTLKonstrukce::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  const std::int32_t typ = ReadInteger(Stream);
  auto obrys = velt::ReadObjectAs<velt::THXPolygon>(Stream, Context);
  auto rub = velt::ReadObjectAs<TXYPtList>(Stream, Context);
  const double h = ReadReal(Stream);
  if (!obrys || !rub) throw EReadError("Stream read error: a structure without its outline");
  if (typ < 0 || typ > 4) throw EReadError("Stream read error: an unknown structure kind");
  Typ = typ;
  Obrys = std::move(obrys);
  Rub = std::move(rub);
  H = h;
}

void TTLKonstrukce::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Typ);
  WriteObject(Stream, Obrys.get(), Context);
  WriteObject(Stream, Rub.get(), Context);
  WriteReal(Stream, H);
}

void TTLKonstrukce::SetObrys(const TXYPtList& Points) {
  auto obrys = std::make_unique<velt::THXPolygon>();
  for (std::int32_t i = Points.GetBaseIndex(); i <= Points.GetLastIndex(); ++i) obrys->Add(Points.GetPoint(i));
  Obrys = std::move(obrys);
  H = Obrys->GetCount() ? Obrys->GetBounds().Y2 - Obrys->GetBounds().Y1 : 0.0;
}

void TTLKonstrukce::SetRub(const TXYPtList& Points) {
  auto rub = std::make_unique<TXYPtList>();
  for (std::int32_t i = Points.GetBaseIndex(); i <= Points.GetLastIndex(); ++i) rub->Add(Points.GetPoint(i));
  Rub = std::move(rub);
}

namespace velt::tl {

std::unique_ptr<TXYPtList> BackFaceFromOutline(const TXYPtList& Outline) {
  auto face = std::make_unique<TXYPtList>();
  if (Outline.GetCount() == 0) return face;
  double deepest = Outline.GetPoint(Outline.GetBaseIndex()).Y;
  for (std::int32_t i = Outline.GetBaseIndex(); i <= Outline.GetLastIndex(); ++i)
    deepest = std::max(deepest, Outline.GetPoint(i).Y);
  for (std::int32_t i = Outline.GetBaseIndex(); i <= Outline.GetLastIndex(); ++i) {
    const TXYPt p = Outline.GetPoint(i);
    face->Add(p);
    if (p.Y >= deepest - 0.001) break;
  }
  return face;
}

OutlineExtremes GetOutlineExtremes(const TXYPtList& Outline) {
  OutlineExtremes e;
  if (Outline.GetCount() == 0) return e;
  const std::int32_t first = Outline.GetBaseIndex();
  for (std::int32_t i = first; i <= Outline.GetLastIndex(); ++i) {
    const TXYPt p = Outline.GetPoint(i);
    if (e.DeepestIndex == -1 || p.Y > e.Deepest.Y) {
      e.Deepest = p;
      e.DeepestIndex = i;
    }
    if (i > first && p.X < 100 && (e.FootIndex == -1 || p.X < e.Foot.X)) {
      e.Foot = p;
      e.FootIndex = i;
    }
  }
  if (e.FootIndex != -1) e.Width = e.Deepest.X - e.Foot.X;
  return e;
}

bool FootAfterDeepest(const TXYPtList& Outline, TXYPt& Point, std::int32_t* Index) {
  const OutlineExtremes e = GetOutlineExtremes(Outline);
  if (e.DeepestIndex == -1) return false;
  for (std::int32_t i = e.DeepestIndex + 1; i <= Outline.GetLastIndex(); ++i) {
    const TXYPt p = Outline.GetPoint(i);
    if (std::fabs(p.X - e.Deepest.X) > 1e-5) {
      Point = p;
      if (Index) *Index = i;
      return true;
    }
  }
  return false;
}

}  // namespace velt::tl
