/*
 * Holds the input of a rock wedge, keeps it in the stream, checks its geometry and prints it. A
 * coordinate may be in a not-given state, which Reset sets, Load accepts and JeGeometrieZadana
 * looks for; the other parameters must have a value within their range. KontrolaGeometrie and
 * WriteVypis both ask JeGeometrieZadana first, so the not-given mark is neither compared nor
 * printed as a number.
 */
#include "DiDodi_SkalniBlok.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "gg_geom.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cstddef>
#include <string>


std::int32_t DiDodiSkalniBlokTextBase = 0;

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDiDodiSkalniBlokTextUnit, &DiDodiSkalniBlokTextBase);
  RegisterPersistentClasses({TDiDodiSkalniBlok::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(DiDodiSkalniBlokTextBase + N); }
std::string Num(double Value) { return velt::FloatToFixedStr(3, 2, Value); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); }

// The starting value of the four points. It marks a coordinate as missing, which 0 could not do,
// since 0 is a valid coordinate.
constexpr TDiDodiSkalniBlok::TBod kNotGiven{UnsetDouble(), UnsetDouble(), UnsetDouble()};

}  // namespace

VELT_DEFINE_CLASS(TDiDodiSkalniBlok, TVeltObject)

TDiDodiSkalniBlok::TDiDodiSkalniBlok() {
  (void)registered;
  // Called from a constructor, this runs the Reset of this class even if a derived class overrides
  // it.
  Reset();
}

void TDiDodiSkalniBlok::Reset() {
  Rezerva = 0;
  Tisknout = true;
  A = B = C = D = kNotGiven;
  Gama = 20.0;
  Fi1 = Fi2 = 30.0;
  C1 = C2 = 10.0;
  F = AlfaF = FH = 0.0;
  DalsiUhel = 40.0;
}

// Reads the twelve coordinates, point by point in x, y, z, then nine parameters in the order of
// the pointer list. Both orders must stay the same as in Store. The checks come after all the
// reading, so the fields already hold the file's values when one fails.
void TDiDodiSkalniBlok::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  for (TBod* p : {&A, &B, &C, &D})
    for (double& v : *p) v = ReadReal(Stream);
  for (double* value : {&Gama, &Fi1, &Fi2, &C1, &C2, &F, &AlfaF, &FH, &DalsiUhel}) *value = ReadReal(Stream);
  // What the entries could not have taken is a damaged file, not a block to draw and compute.
  // Each coordinate by its entry's name: "Bod A, souřadnice X".
  const TBod* const points[] = {&A, &B, &C, &D};
  // Not-given coordinates pass, so a job stored before its geometry was entered can be read again.
  // The name is built per coordinate: p = 1 and c = 2 give "Bod B, souřadnice Z". It is a named
  // string so that the pointer from c_str() stays valid during the call.
  for (std::size_t p = 0; p < 4; ++p)
    for (std::size_t c = 0; c < 3; ++c) {
      const std::string name = std::string("Bod ") + "ABCD"[p] + ", souřadnice " + "XYZ"[c];
      velt::RequireInRangeOrUnset({{(*points[p])[c], kBodRange, name.c_str()}});
    }
  // Unlike the coordinates, these have no not-given state: Reset gives each one a value, so an
  // unset one is refused here.
  velt::RequireInRange({{Gama, kGamaRange, "Měrná tíha horniny"},
                        {Fi1, kFiRange, "Úhel vnitř. tření na smyk. ploše φ1"},
                        {Fi2, kFiRange, "Úhel vnitř. tření na smyk. ploše φ2"},
                        {C1, kCRange, "Soudržnost smyk. plochy c1"},
                        {C2, kCRange, "Soudržnost smyk. plochy c2"},
                        {F, kFRange, "Přitížení bloku v ose spádnice F"},
                        {AlfaF, kAlfaFRange, "Úhel přitížení bloku od vodorovné α"},
                        {FH, kFHRange, "Vovorovné přitížení bloku FH"}});
  // The further angle no entry sets is printed as it stands, under the print's name: a value of
  // any quantity.
  velt::RequireInRange({{DalsiUhel, velt::kAnyQuantityRange, "Úhel"}});
}

void TDiDodiSkalniBlok::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  for (const TBod* p : {&A, &B, &C, &D})
    for (double v : *p) WriteReal(Stream, v);
  for (double value : {Gama, Fi1, Fi2, C1, C2, F, AlfaF, FH, DalsiUhel}) WriteReal(Stream, value);
}

// One missing coordinate is enough to make the whole geometry count as not given.
bool TDiDodiSkalniBlok::JeGeometrieZadana() const {
  for (const TBod* p : {&A, &B, &C, &D})
    for (double v : *p)
      if (IsUnsetDouble(v)) return false;
  return true;
}

// Text is written only when the check fails; on success the caller's string stays as it was.
bool TDiDodiSkalniBlok::KontrolaGeometrie(std::string& Text) const {
  struct TRule {
    bool Fails;
    std::int32_t TextNumber;
  };
  if (!JeGeometrieZadana()) {
    Text = OutText(24);
    return false;
  }
  // Together the rules demand that D has the smallest x and B the largest, that C is lowest in z,
  // and that in y C is smallest and A largest. The comparisons are strict, so equal coordinates
  // pass. All are evaluated while the array is built, but the order of the rows decides the
  // message: with D at x = 5, A at 3 and B at 4, both of the first two rules fail and text 25 is
  // given.
  const TRule rules[] = {
      {D[X] > B[X], 25}, {D[X] > A[X], 26}, {D[X] > C[X], 27}, {B[X] < A[X], 28}, {B[X] < C[X], 29},
      {A[Z] < C[Z], 30}, {C[Z] > B[Z], 31}, {C[Z] > D[Z], 32}, {D[Y] < C[Y], 33}, {C[Y] > B[Y], 34},
      {D[Y] > A[Y], 35}, {B[Y] > A[Y], 36}};
  for (const TRule& rule : rules)
    if (rule.Fails) {
      Text = OutText(rule.TextNumber);
      return false;
    }
  return true;
}

velt::com::HRESULT TDiDodiSkalniBlok::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TDiDodiSkalniBlok::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

// Missing geometry replaces just the point table with a warning; the parameters and surcharges are
// printed in either case. The geometry rules are not applied here, so points that break them are
// still listed.
velt::com::HRESULT TDiDodiSkalniBlok::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(2));
    if (JeGeometrieZadana()) {
      Line(Doc, OutText(4));
      velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
      velt::com::OleCheck(Doc->SetColumnCount(4));
      const char* const samples[4] = {"1234", "123456789", "123456789", "123456789"};
      for (std::int32_t c = 0; c < 4; ++c)
        velt::com::OleCheck(Doc->SetColumn(c, samples[c], c == 0 ? velt::report::AlignLeft : velt::report::AlignRight, 0));
      velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(5), OutText(6), OutText(7), OutText(8)});
      velt::WriteReportRow(Doc, velt::kOutputBlue, {"", "[m]", "[m]", "[m]"});
      const TBod* points[4] = {&A, &B, &C, &D};
      // The point names are texts 20 to 23 in the order of the array, so i = 2 takes text 22 for
      // point C. Reordering the points means reordering these texts.
      for (int i = 0; i < 4; ++i)
        velt::WriteReportRow(Doc, velt::kOutputBlack,
                             {OutText(20 + i), Num((*points[i])[X]), Num((*points[i])[Y]), Num((*points[i])[Z])});
      velt::com::OleCheck(Doc->EndTable());
    } else {
      WriteOutputWarning(Doc, OutText(3));
    }
    Line(Doc, "");
    Line(Doc, OutText(9));
    Line(Doc, OutText(10) + Num(Gama) + " kN/m3");
    Line(Doc, OutText(11) + Num(Fi1) + " °");
    Line(Doc, OutText(12) + Num(Fi2) + " °");
    Line(Doc, OutText(13) + Num(C1) + " kPa");
    Line(Doc, OutText(14) + Num(C2) + " kPa");
    // Printed among the strength parameters although no entry sets it: a new block shows the 40
    // from Reset, a loaded one the value from the stream.
    Line(Doc, OutText(15) + Num(DalsiUhel) + " °");
    Line(Doc, "");
    Line(Doc, OutText(16));
    Line(Doc, OutText(17) + Num(F) + " kN");
    Line(Doc, OutText(18) + Num(AlfaF) + " °");
    Line(Doc, OutText(19) + Num(FH) + " kN");
  });
}
