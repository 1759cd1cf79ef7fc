/*
 * Derives the corners of stacked wall blocks from their dimensions, checks that neighbours
 * overlap, and streams and reports them. BuildGeometry places the blocks from the top down and
 * then inclines the whole wall; CheckGeometry runs it on an upright copy, so the list's own
 * corners stay untouched. Load takes the corners from the stream instead of deriving them, and
 * after a change to a dimension or to Sklon they are out of date until BuildGeometry runs again.
 */
#include "VAda_Geometrie.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "TL_Format.h"
#include "TL_ReportValues.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <cstdio>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVAdaGeometrieTextUnit, &VAdaGeometrieTextBase);
  RegisterPersistentClasses({TPZedBlok::StaticClass(), TPZedBlokList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VAdaGeometrieTextBase + N); }

// Turns P about the origin by an angle in radians. With y downward a positive angle moves lower
// points to the front: at 10 degrees (0, 1) becomes about (-0.174, 0.985), so the wall leans back
// towards the soil.
TXYPt Rotated(const TXYPt& P, double Angle) {
  const double c = std::cos(Angle), s = std::sin(Angle);
  return TXYPt{c * P.X - s * P.Y, s * P.X + c * P.Y};
}

}  // namespace

std::int32_t VAdaGeometrieTextBase = 0;

// ---- Block -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPZedBlok, TVeltObject)

void TPZedBlok::Reset() {
  (void)registered;
  Flags = 0;
  b = 2.0;
  h = 0.6;
  k = 0.0;
  Gama = 20.0;
  Treni = 0.533;
  Koheze = o1 = o2 = 0.0;
  P0 = P1 = P2 = P3 = P4 = P5 = TXYPt{0, 0};
}

void TPZedBlok::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  // This order is the stream format and must match Store. Swapping two values here would go
  // unnoticed wherever each fits the other's range.
  for (double* v : {&b, &h, &k, &Gama, &Treni, &Koheze, &o1, &o2}) *v = ReadReal(Stream);
  for (TXYPt* p : {&P0, &P1, &P2, &P3, &P4, &P5}) *p = ReadXYPoint(Stream);
  velt::RequireInRange({{b, kSideRange, "Šířka b"},
                        {h, kSideRange, "Výška h"},
                        {o1, kStepRange, "Odskok vlevo"},
                        {o2, kStepRange, "Odskok vpravo"},
                        {Gama, kGamaRange, "Vlastní tíha"}});
  velt::RequireInRangeOrUnset(
      {{k, kStepRange, "Odskok k"}, {Treni, kTreniRange, "Tření mezi bloky", 3}, {Koheze, kKohezeRange, "Koheze"}});
  // The corners, computed from the numbers, lie where a length can: one beyond (no number among
  // them) is a damaged file.
  for (const TXYPt& p : {P0, P1, P2, P3, P4, P5})
    velt::RequireInRange({{p.X, {-velt::kLengthLimit, velt::kLengthLimit}, "roh bloku x"},
                          {p.Y, {-velt::kLengthLimit, velt::kLengthLimit}, "roh bloku z"}});
}

void TPZedBlok::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  for (double v : {b, h, k, Gama, Treni, Koheze, o1, o2}) WriteReal(Stream, v);
  for (const TXYPt& p : {P0, P1, P2, P3, P4, P5}) WriteXYPoint(Stream, p);
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPZedBlokList, TWRCollection)

void TPZedBlokList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Sklon = ReadReal(Stream);
  velt::RequireInRange({{Sklon, velt::kBlockWallInclinationRange, "Sklon zdi"}});
  Vyska = ReadReal(Stream);
  Bod = ReadXYPoint(Stream);
  RezimBloky = ReadBoolean(Stream);
}

void TPZedBlokList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, Sklon);
  WriteReal(Stream, Vyska);
  WriteXYPoint(Stream, Bod);
  WriteBoolean(Stream, RezimBloky);
}

void TPZedBlokList::Clear() {
  TWRCollection::Clear();
  Tisknout = true;
  Sklon = Vyska = 0.0;
  RezimBloky = false;
}

TVeltObject* TPZedBlokList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TPZedBlok> item = velt::ReadObjectAs<TPZedBlok>(Stream, Context);
  // A null item is refused here because users of GetBlok dereference its result without a check.
  if (!item) throw EReadError("Chyba čtení: seznam prefabrikovaných bloků neobsahuje žádný blok");
  return item.release();
}

// Every P0 to P3 is set afresh from the dimensions before the turn, so repeated calls do not add
// up the inclination. P4 and P5 are left alone.
void TPZedBlokList::BuildGeometry() {
  const std::int32_t first = GetBaseIndex(), last = GetLastIndex();
  if (GetCount() == 0) return;
  TPZedBlok& top = *GetBlok(last);
  top.P3 = TXYPt{0, 0};
  // The top block hangs from its back top corner at the origin, so its front lies at negative x.
  // With b = 2.0, o1 = 0.1 and o2 = 0, P1.X is -2.1, P0.X is -2.0 and P2.X is 0.
  top.P1 = TXYPt{-top.TopWidth(), 0};
  top.P0 = TXYPt{top.P1.X + top.o1, top.h};
  top.P2 = TXYPt{top.P0.X + top.b, top.P0.Y};
  for (std::int32_t n = last - 1; n >= first; --n) {
    TPZedBlok& blok = *GetBlok(n);
    const TPZedBlok& above = *GetBlok(n + 1);
    // The step comes from the block above, not from this one: with above.P0.X = -2.0 and above.k =
    // 0.3 this block's top face starts at -2.3. A negative k sets it back instead. The foot
    // block's own k is therefore never used here.
    blok.P1 = TXYPt{above.P0.X - above.k, above.P0.Y};
    blok.P0 = TXYPt{blok.P1.X + blok.o1, blok.P1.Y + blok.h};
    blok.P2 = TXYPt{blok.P0.X + blok.b, blok.P0.Y};
    blok.P3 = TXYPt{blok.P1.X + blok.TopWidth(), blok.P1.Y};
  }
  const double a = Sklon * M_PI / 180.0;
  // The turn needs its own pass. Each block is placed from the upright corners of the one above,
  // so turning inside the first loop would mix inclined corners with upright offsets.
  for (std::int32_t n = first; n <= last; ++n) {
    TPZedBlok& blok = *GetBlok(n);
    for (TXYPt* p : {&blok.P0, &blok.P1, &blok.P2, &blok.P3}) *p = Rotated(*p, a);
  }
}

void TPZedBlokList::CheckGeometry(std::string& Text) const {
  Text.clear();
  std::unique_ptr<TVeltObject> copied = Clone(0);
  auto* copy = dynamic_cast<TPZedBlokList*>(copied.get());
  if (!copy) return;
  // On the upright wall the joints are horizontal, so plain differences in x are overlap lengths.
  // The copy takes the change of Sklon and the rebuilt corners, which keeps this method const.
  copy->Sklon = 0;
  copy->BuildGeometry();
  for (std::int32_t n = 1; n < copy->GetCount(); ++n) {
    const TPZedBlok& below = *copy->GetBlok(copy->GetBaseIndex() + n - 1);
    const TPZedBlok& above = *copy->GetBlok(copy->GetBaseIndex() + n);
    // The first difference is the lower block's top width less the step k, the second is the upper
    // block's b plus k. For two 2.0 m blocks without overhangs, k may thus lie between -1.95 and
    // 1.95; k = 1.97 leaves 0.03 m and is reported. Pairs are examined from the foot up.
    if (below.P3.X - above.P0.X < 0.05 || above.P2.X - below.P1.X < 0.05) {
      char buffer[256];
      std::snprintf(buffer, sizeof buffer, "Špatně zadaná geometrie zdi mezi bloky %d a %d!", n, n + 1);
      Text = std::string(buffer) + "\r" + "Opravte zadání!";
      return;
    }
  }
}

void TPZedBlokList::WriteReport(velt::report::IVeltVystup* Output) const {
  using namespace velt::tl;
  using velt::com::OleCheck;
  if (GetCount() == 0) return;
  WriteOutputHeading(Output, OutText(2));
  char line[256];
  // Text 15 serves as the format string, so each wording of it must keep exactly one %s for the
  // angle. The buffer size limits the finished line.
  std::snprintf(line, sizeof line, OutText(15).c_str(), QuantityText(kAngleQuantity, Sklon).c_str());
  OleCheck(Output->WriteLine(line));
  WriteOutputMarkedLine(Output, OutText(3));
  const std::string length = "[" + QuantityUnit(kLengthQuantity) + "]";
  OleCheck(Output->BeginTable(0, 0, 1, 1));
  OleCheck(Output->SetColumnCount(6));
  OleCheck(Output->SetColumn(0, "12345", velt::report::AlignRight, 0));
  for (std::int32_t c = 1; c < 6; ++c) OleCheck(Output->SetColumn(c, "1234567890", velt::report::AlignRight, 0));
  velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(4), OutText(5), OutText(6), OutText(7), OutText(8), OutText(9)});
  velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(10), length, length, length, length, length});
  OleCheck(Output->EndHeader());
  for (std::int32_t n = GetBaseIndex(); n <= GetLastIndex(); ++n) {
    const TPZedBlok& blok = *GetBlok(n);
    // Numbers start at 1 whatever the list's base index. The cells must follow the order of the
    // heading row and match the six columns set above.
    velt::WriteReportRow(Output, velt::kOutputBlack,
                         {std::to_string(n - GetBaseIndex() + 1), QuantityText(kLengthQuantity, blok.b),
                          QuantityText(kLengthQuantity, blok.h), QuantityText(kLengthQuantity, blok.k),
                          QuantityText(kLengthQuantity, blok.o1), QuantityText(kLengthQuantity, blok.o2)});
  }
  OleCheck(Output->EndTable());
  WriteOutputMarkedLine(Output, OutText(11));
  OleCheck(Output->BeginTable(0, 0, 1, 1));
  OleCheck(Output->SetColumnCount(4));
  OleCheck(Output->SetColumn(0, "12345", velt::report::AlignRight, 0));
  for (std::int32_t c = 1; c < 4; ++c) OleCheck(Output->SetColumn(c, "1234567890", velt::report::AlignRight, 0));
  velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(4), OutText(12), OutText(13), OutText(14)});
  velt::WriteReportRow(Output, velt::kOutputBlue,
                       {OutText(10), BracketedUnit(kUnitWeightQuantity), BracketedUnit(kCoefficientQuantity),
                        BracketedUnit(kStressQuantity)});
  OleCheck(Output->EndHeader());
  for (std::int32_t n = GetBaseIndex(); n <= GetLastIndex(); ++n) {
    const TPZedBlok& blok = *GetBlok(n);
    velt::WriteReportRow(Output, velt::kOutputBlack,
                         {std::to_string(n - GetBaseIndex() + 1), QuantityText(kUnitWeightQuantity, blok.Gama),
                          QuantityText(kCoefficientQuantity, blok.Treni), QuantityText(kStressQuantity, blok.Koheze)});
  }
  OleCheck(Output->EndTable());
  OleCheck(Output->WriteLine(""));
}

velt::com::HRESULT TPZedBlokList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; any other request falls through to the collection, so
  // one object answers for both bases.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TPZedBlokList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TPZedBlokList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (Doc) WriteReport(Doc);
  });
}
