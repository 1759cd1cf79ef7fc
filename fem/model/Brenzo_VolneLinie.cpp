/*
 * Implements the free lines and their list: saving and loading, extent, copying between documents
 * and the report section. Each class first lets its line base class do its part and then adds its
 * own level, a version number followed by its own fields, so Load and Store must stay in step.
 * Registration of the report texts and of the persistent classes runs during static
 * initialisation.
 */
#include "Brenzo_VolneLinie.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Brenzo_ItemMarks.h"

#include <algorithm>

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kVolneLinieTextUnit, &VolneLinieTextBase);
  RegisterPersistentClasses({TBrenzo_VolnaLinie::StaticClass(), TBrenzo_VolnaLinieList::StaticClass()});
  return true;
}();

}  // namespace

// Zero is a constant initialiser, so it is in place before the registration above runs and cannot
// overwrite a base stored through the registered pointer.
std::int32_t VolneLinieTextBase = 0;

VELT_DEFINE_CLASS(TBrenzo_VolnaLinie, TBrenzo_LinieBase)

void TBrenzo_VolnaLinie::SetDefaults() {
  (void)g_registered;
  TBrenzo_LinieBase::SetDefaults();
  Stav = 0;
}

void TBrenzo_VolnaLinie::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBase::Load(Stream, Context);
  ReadVersion(Stream, 0);
  // One byte of flags after the version; Store writes them last as well, and a field added to only
  // one side would shift the reading of all that follows.
  ReadSet(Stream, &Stav, 1);
}

void TBrenzo_VolnaLinie::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBase::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteItemFlags(Stream, Stav);
}

VELT_DEFINE_CLASS(TBrenzo_VolnaLinieList, TBrenzo_LinieBaseList)

TBrenzo_VolnaLinieList::TBrenzo_VolnaLinieList() {
  (void)g_registered;
  Clear();
}

void TBrenzo_VolnaLinieList::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBaseList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisk = ReadBoolean(Stream);
}

void TBrenzo_VolnaLinieList::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBaseList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisk);
}

void TBrenzo_VolnaLinieList::Clear() {
  TBrenzo_LinieBaseList::Clear();
  Rezerva = 0;
  Tisk = true;
}

TVeltObject* TBrenzo_VolnaLinieList::ReadItem(TStream& Stream, std::int32_t Context) {
  // Gives up ownership: the caller receives a raw pointer and must take charge of the object.
  return velt::ReadObjectExpecting(Stream, TBrenzo_VolnaLinie::StaticClass(), Context).release();
}

void TBrenzo_VolnaLinieList::GetExtent(double& MinX, double& MaxX, double& MinZ, double& MaxZ) const {
  // The reversed limits make the first point taken replace all four. A lone segment from (1, 2) to
  // (4, 0) gives X 1 to 4 and Z 0 to 2; the points' Y is the model's Z.
  MinX = MinZ = 1e99;
  MaxX = MaxZ = -1e99;
  const auto take = [&](double X, double Z) {
    MinX = std::min(MinX, X);
    MaxX = std::max(MaxX, X);
    MinZ = std::min(MinZ, Z);
    MaxZ = std::max(MaxZ, Z);
  };
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TBrenzo_LinieBase* line = GetItem(i);
    switch (line->GeometrickyTyp) {
      case TBrenzo_LinieBase::kUsecka: {
        const TXYPt a = line->GetStartPoint(), b = line->GetEndPoint();
        take(a.X, a.Y);
        take(b.X, b.Y);
        break;
      }
      case TBrenzo_LinieBase::kOblouk:
      case TBrenzo_LinieBase::kKruznice:
        // Two opposite corners of the circle's square are enough: centre (3, 2) with radius 2
        // gives (1, 0) and (5, 4). For an arc the box may be larger than the arc itself.
        take(line->Stred.X - line->Polomer, line->Stred.Y - line->Polomer);
        take(line->Stred.X + line->Polomer, line->Stred.Y + line->Polomer);
        break;
      default: RaiseInternalError(kVolneLinieUnit, 1);
    }
  }
}

void TBrenzo_VolnaLinieList::CopyFrom(TBrenzo_VolnaLinieList& Target, const TBrenzo_VolnaLinieList& Source,
                                      IBrenzoDocument* Document) {
  // The qualified call skips this class's Clear, so Target keeps its own `Rezerva` and `Tisk`.
  // Source must be another list, as Target is emptied before anything is read.
  Target.TWRCollection::Clear();
  for (std::int32_t i = Source.GetBaseIndex(); i <= Source.GetLastIndex(); ++i) {
    std::unique_ptr<TVeltObject> copy = Source.GetItem(i)->Clone(0);
    auto* line = static_cast<TBrenzo_VolnaLinie*>(copy.get());
    // The copy must belong to the receiving document, not the one it was cloned from. Both fields
    // are set before Add takes over the object.
    line->Owner = Document;
    line->TopologickyTyp = Source.GetItem(i)->TopologickyTyp;
    Target.Add(std::move(copy));
  }
}

VELT_BRENZO_OWN_PRINT_FLAG(TBrenzo_VolnaLinieList)

std::string TBrenzo_VolnaLinieList::GetTitleText() const { return velt::ReportText(VolneLinieTextBase + 1); }

velt::com::HRESULT TBrenzo_VolnaLinieList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    WriteOutputHeading(Doc, GetTitleText());
    WriteTable(Doc, 2);
    velt::com::OleCheck(Doc->WriteParagraph(""));
  });
}
