/*
 * Holds the outline of the face and the facing thickness, guards them when a job is read, and
 * prints them as a report part. Load fills the fields in the order Store writes them and validates
 * only after the last one is read. The outline row is never null, which lets the getter, the
 * height and the report use it unchecked. In that row X is the depth and Y the abscissa, so the
 * height comes from the last X.
 */
#include "Vovi_Geometrie.h"

#include "OutputStyles.h"
#include "QL_ReportItem.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "String_Common.h"
#include "gg_geom.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVoviGeometrieTextUnit, &VoviGeometrieTextBase);
  RegisterPersistentClasses({TVoviGeometrie::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VoviGeometrieTextBase + N); }

}  // namespace

// Constant-initialised, thus already 0 when the registration above hands out its address.
std::int32_t VoviGeometrieTextBase = 0;

VELT_DEFINE_CLASS(TVoviGeometrie, TVeltObject)

TVoviGeometrie::TVoviGeometrie() : Body(TQLRadaBodu::CreateEmpty()) {
  (void)registered;
  // Clears the outline, so Body must exist by now; the initialiser list has created it.
  Reset();
}

TVoviGeometrie::~TVoviGeometrie() = default;

void TVoviGeometrie::Reset() {
  Reserved = 0;
  Tisknout = true;
  Body->Clear();
  TloustkaKrytu = 0.2;
}

double TVoviGeometrie::Height() const { return Body->GetCount() > 0 ? Body->LastX() : 0.0; }

void TVoviGeometrie::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Reserved = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  // A missing row is read as an empty outline, which RequireOutline accepts.
  Body = row ? std::move(row) : TQLRadaBodu::CreateEmpty();
  TloustkaKrytu = ReadReal(Stream);
  // The thickness has to lie within 0.05 to 10 m; a job with 0.03 is refused.
  velt::RequireInRange({{TloustkaKrytu, kTloustkaKrytuRange, "Tloušťka bet. krytu"}});
  RequireOutline(*Body);
}

// Checks each point on its own first, then the height of the whole outline. It is static and takes
// the row as an argument, so an outline can be checked without a geometry object.
void TVoviGeometrie::RequireOutline(const TQLRadaBodu& Body) {
  // Each point of the facing as the dialog entering it takes it.
  for (std::int32_t i = Body.GetBaseIndex(); i <= Body.GetLastIndex(); ++i)
    velt::RequireInRange({{Body.GetPoint(i).X, kHloubkaRange, "Hloubka bodu líce"},
                          {Body.GetPoint(i).Y, kPoradniceRange, "Pořadnice X bodu líce"}});
  // No points is a valid state, the one Reset leaves.
  if (Body.GetCount() == 0) return;
  // A single point is measured from depth 0, several from the first point. One point at 4.0 passes
  // with a height of 4.0, while two points both at 2.0 have none and are refused.
  const double top = Body.GetCount() > 1 ? Body.FirstX() : 0.0;
  // Written as a negated comparison so that a NaN height also ends in the error.
  if (!(Body.LastX() - top > 1e-6))
    throw EReadError("Chyba čtení: líc konstrukce nemá žádnou výšku (Hloubka bodu líce = " +
                     velt::EntryNumberText(Body.LastX(), velt::kEntryDecimals) + ").");
}

void TVoviGeometrie::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Reserved);
  WriteBoolean(Stream, Tisknout);
  WriteRadaBodu(Stream, Body.get());
  WriteReal(Stream, TloustkaKrytu);
}

velt::com::HRESULT TVoviGeometrie::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; other requests go to the base object.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TVoviGeometrie::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVoviGeometrie::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  // Exceptions from OleCheck and the text functions stay inside the guard, as the caller expects
  // an HRESULT. A null Doc writes nothing.
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(1));
    velt::com::OleCheck(Doc->WriteLine((OutText(2) + velt::FloatToFixedStr(4, 2, TloustkaKrytu) + OutText(3)).c_str()));
    velt::com::OleCheck(Doc->WriteLine(""));
    velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
    velt::com::OleCheck(Doc->SetColumnCount(3));
    const std::int32_t samples[3] = {4, 5, 6};
    for (std::int32_t c = 0; c < 3; ++c)
      velt::com::OleCheck(Doc->SetColumn(c, OutText(samples[c]).c_str(),
                                         c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(4), OutText(6), OutText(5)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(7), OutText(8), OutText(9)});
    // Points are numbered from 1 in the table whatever the row's base index.
    for (std::int32_t i = Body->GetBaseIndex(); i <= Body->GetLastIndex(); ++i) {
      const TBodRady p = Body->GetPoint(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i - Body->GetBaseIndex() + 1), velt::FloatToFixedStr(6, 2, p.X),
                            velt::FloatToFixedStr(6, 2, p.Y)});
    }
    velt::com::OleCheck(Doc->EndTable());
    velt::com::OleCheck(Doc->WriteLine(""));
  });
}
