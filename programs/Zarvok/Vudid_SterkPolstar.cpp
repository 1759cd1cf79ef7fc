/*
 * Keeps the entries of the cushion under a footing, streams them and prints them in the report.
 * The soil is only pointed to and takes a separate path: WriteZeminaRef saves its position in the
 * soil list, ReadZeminaRef reads that number back, and ResolveZeminaRef turns it into a pointer
 * once the list is there. Until that last step a loaded cushion has no soil.
 */
#include "Vudid_SterkPolstar.h"

#include "Vudid_Geometrie.h"

#include "OutputStyles.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cmath>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVudidSterkPolstarTextUnit, &VudidSterkPolstarTextBase);
  RegisterPersistentClasses({TVudidSterkPolstar::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VudidSterkPolstarTextBase + N); }

}  // namespace

// Constant initialization sets this before the registration above runs, so a base assigned during
// registration is not overwritten.
std::int32_t VudidSterkPolstarTextBase = 0;

VELT_DEFINE_CLASS(TVudidSterkPolstar, TVeltObject)

void TVudidSterkPolstar::SetDefaults() {
  (void)registered;
  Tisknout = true;
  Zadano = false;
  d_sp = 0.5;
  h_sp = 2.0;
  Hodnoty = {30.0, 5.0, 25.0};
  Zemina = nullptr;
  ZeminaIndex = -1;
  Body.fill(TXYPt{0.0, 0.0});
}

// Reads in exactly the order Store writes; a field added to one must be added to the other at the
// same place. The soil is not part of this record.
void TVudidSterkPolstar::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Zadano = ReadBoolean(Stream);
  d_sp = ReadReal(Stream);
  h_sp = ReadReal(Stream);
  // An entry left empty stores the unset double; any other value that is no number is damage.
  velt::RequireInRangeOrUnset({{d_sp, kRozmerRange, "Přesah okraje vudid dšp"}, {h_sp, kRozmerRange, "Tloušťka polštáře hšp"}});
  for (double& v : Hodnoty) v = ReadReal(Stream);
  for (TXYPt& p : Body) p = ReadXYPoint(Stream);
  TVudidGeometrie::RequirePointsInRange(Body, "bod půdorysu polštáře");
  Tisknout = ReadBoolean(Stream);
}

void TVudidSterkPolstar::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Zadano);
  WriteReal(Stream, d_sp);
  WriteReal(Stream, h_sp);
  for (double v : Hodnoty) WriteReal(Stream, v);
  for (const TXYPt& p : Body) WriteXYPoint(Stream, p);
  WriteBoolean(Stream, Tisknout);
}

std::unique_ptr<TVeltObject> TVudidSterkPolstar::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // Store does not carry the soil, so the pointer is copied by hand; the copy refers to the same
  // soil object.
  static_cast<TVudidSterkPolstar&>(*copy).Zemina = Zemina;
  return copy;
}

void TVudidSterkPolstar::WriteZeminaRef(TStream& Stream, const TQLZeminaList& Soils) const {
  // The position is valid only against a list in the same order; -1 stands for no soil.
  WriteInteger(Stream, Zemina ? Soils.IndexOf(Zemina) : -1);
}

void TVudidSterkPolstar::ReadZeminaRef(TStream& Stream) {
  ZeminaIndex = ReadInteger(Stream);
  Zemina = nullptr;
}

// Call once after each ReadZeminaRef: success resets the index to -1, so a second call would clear
// the soil again. An index outside the list raises the read error and leaves the pointer null.
void TVudidSterkPolstar::ResolveZeminaRef(const TQLZeminaList& Soils) {
  Zemina = nullptr;
  if (ZeminaIndex == -1) return;
  if (!Soils.ValidIndex(ZeminaIndex)) throw EReadError("Chyba čtení: polštář odkazuje na neexistující zeminu");
  Zemina = Soils.GetZemina(ZeminaIndex);
  ZeminaIndex = -1;
}

velt::com::HRESULT TVudidSterkPolstar::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TVudidSterkPolstar::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVudidSterkPolstar::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Without a document nothing is written; a cushion without a soil still prints its dimensions,
    // below a warning.
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(2));
    if (Zemina)
      Doc->WriteParagraph((OutText(3) + Zemina->Nazev).c_str());
    else
      WriteOutputWarning(Doc, OutText(7));
    Doc->WriteParagraph((OutText(4) + velt::FloatToFixedStr(5, 2, d_sp) + OutText(5)).c_str());
    Doc->WriteParagraph((OutText(6) + velt::FloatToFixedStr(5, 2, h_sp) + OutText(5)).c_str());
    Doc->WriteParagraph("");
  });
}
