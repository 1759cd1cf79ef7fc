/*
 * Reads, checks and writes a single support, and prints a support list as a report table. Loading
 * fills the fields first and then checks them together; storing writes the same fields in the same
 * order, without the view marks. The report texts are looked up through a base number that is
 * registered by address when the program starts.
 */
#include "Dud2_Podpory.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

#include <cmath>
#include <limits>

namespace {

// Only the address of the base is handed over here, and OutText reads the variable anew at each
// call, so a base set after start-up still takes effect.
const bool registered = [] {
  velt::RegisterOutTextUnit(kDud2PodporaTextUnit, &Dud2PodporaTextBase);
  RegisterPersistentClasses({TDud2_Podpora::StaticClass(), TDud2_PodporyList::StaticClass()});
  return true;
}();

// N counts from 1: in the Czech texts, 1 is "Podpory" and 10 is "Ne".
std::string OutText(std::int32_t N) { return velt::ReportText(Dud2PodporaTextBase + N); }

}  // namespace

std::int32_t Dud2PodporaTextBase = 0;

VELT_DEFINE_CLASS(TDud2_Podpora, TVeltObject)
VELT_DEFINE_CLASS(TDud2_PodporyList, TWRCollection)

void TDud2_Podpora::SetDefaults() {
  (void)registered;
  Flags = 0;
  Hloubka = 0;
  Vzdalenost = 1.0;
  Deformace = 0;
  Sila = 0;
  VynucenaDeformace = false;
}

void TDud2_Podpora::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  for (double* v : {&Hloubka, &Vzdalenost, &Deformace, &Sila}) *v = ReadReal(Stream);
  VynucenaDeformace = ReadBoolean(Stream);
  // Checked last because the range for Deformace depends on VynucenaDeformace, the last field
  // read.
  RequireEntriesInRange();
}

void TDud2_Podpora::RequireEntriesInRange() const {
  velt::RequireInRange({{Vzdalenost, kVzdalenostRange, "Vzdálenost podpor"}});
  // A forced displacement is the user's; one carried over from the previous stage and the force
  // are the last analysis' results, numbers of any size.
  if (VynucenaDeformace) velt::RequireInRange({{Deformace, kDeformaceRange, "Velikost deformace"}});
  // The widest finite range: any finite result fits, while an infinity lies outside it.
  constexpr double kMost = std::numeric_limits<double>::max();
  velt::RequireInRange({{Deformace, {-kMost, kMost}, "deformace podpory"}, {Sila, {-kMost, kMost}, "síla v podpoře"}});
}

void TDud2_Podpora::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  // The marks take the three lowest bits, so Flags 0x0B is written as 0x08.
  const std::uint8_t flags = Flags & ~kViewMarks;
  WriteSet(Stream, &flags, 1);
  for (double v : {Hloubka, Vzdalenost, Deformace, Sila}) WriteReal(Stream, v);
  WriteBoolean(Stream, VynucenaDeformace);
}

velt::com::HRESULT TDud2_PodporyList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TDud2_PodporyList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(2));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(3);
    Doc->SetColumn(0, "1234567", velt::report::AlignRight, 0);
    Doc->SetColumn(1, "12345678", velt::report::AlignRight, 0);
    Doc->SetColumn(2, "12345678", velt::report::AlignRight, 0);
    // The two header rows read downwards as one: "Hloubka" stands over "[m]", and "Vynucená" over
    // "def. [mm]".
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(3), OutText(4), OutText(5)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(6), OutText(7), OutText(8)});
    Doc->EndHeader();
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TDud2_Podpora* p = GetItem(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {velt::FloatToFixedStr(3, 2, p->Hloubka) + " ",
                            velt::FloatToFixedStr(3, 2, p->Deformace) + " ",
                            (p->VynucenaDeformace ? OutText(9) : OutText(10)) + "  "});
    }
    Doc->WriteLine("");
    Doc->EndTable();
  });
}
