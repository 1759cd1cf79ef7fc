/*
 * Keeps the load at the micropile's head, an axial force and a moment stored after the part shared
 * by the input records, and prints it as one block of the report.
 */
#include "MP_Zatizeni.h"

#include "MP_Supp.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kMPZatizeniTextUnit, &MPZatizeniTextBase);
  RegisterPersistentClass(TMPZatizeni::StaticClass());
  return true;
}();

}  // namespace

std::int32_t MPZatizeniTextBase = 0;

VELT_DEFINE_CLASS(TMPZatizeni, TMPZaznam)

std::string TMPZatizeni::OwnText(std::int32_t N) const {
  (void)registered;
  return velt::ReportText(MPZatizeniTextBase + N);
}

void TMPZatizeni::SetDefaults() {
  ResetZaznam();
  N = 100.0;
  M = 0.0;
}

void TMPZatizeni::Load(TStream& Stream, std::int32_t Context) {
  LoadZaznam(Stream, Context);
  N = ReadDouble(Stream);
  M = ReadDouble(Stream);
  // Checked after both values are read, so one call covers the pair.
  velt::RequireInRange({{N, kNRange, "N"}, {M, kMRange, "M"}});
}

void TMPZatizeni::Store(TStream& Stream, std::int32_t Context) const {
  StoreZaznam(Stream, Context);
  WriteDouble(Stream, N);
  WriteDouble(Stream, M);
}

void TMPZatizeni::WriteOutput(velt::report::IVeltVystup& Doc) const {
  namespace mp = velt::mp;
  auto line = [&](const std::string& Text) { velt::com::OleCheck(Doc.WriteLine(Text.c_str())); };
  WriteOutputHeading(&Doc, OwnText(2));
  // The sign is told by the word, text 3 for compression, and the number is still printed with its
  // own sign.
  line(OwnText(5) + OwnText(N > 0 ? 3 : 4) + " = " + mp::Formatted(mp::kUnitForce, N, "kN"));
  line(OwnText(6) + mp::Formatted(mp::kUnitMoment, M, "kNm"));
  line("");
}
