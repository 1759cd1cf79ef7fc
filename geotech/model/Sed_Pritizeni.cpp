/*
 * Streams rectangular surcharges, derives their corners and prints a list of them as an
 * eight-column report table. Load takes the corners from the stream as stored and does not
 * recompute them, so code that changes the centre, sides or rotation has to call ComputeCorners
 * itself. The registration at the top ties the classes and the text unit to the program at static
 * initialisation.
 */
#include "Sed_Pritizeni.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <numbers>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kSedPritizeniTextUnit, &SedPritizeniTextBase);
  RegisterPersistentClasses({TSedPritizeni::StaticClass(), TSedPritizeniList::StaticClass()});
  return true;
}();

// Text n is entry n - 1 of SedPritizeniCzechTexts.
std::string OutText(std::int32_t N) { return velt::ReportText(SedPritizeniTextBase + N); }

}  // namespace

std::int32_t SedPritizeniTextBase = 0;

VELT_DEFINE_CLASS(TSedPritizeni, TVeltObject)
VELT_DEFINE_CLASS(TSedPritizeniList, TWRCollection)

void TSedPritizeni::SetDefaults() {
  (void)registered;
  Flags = 0;
  Nazev.clear();
  Stred = {0, 0};
  RozmerX = RozmerY = Natoceni = Velikost = Hloubka = 0;
  Rohy.fill(velt::TXYPt{0, 0});
}

void TSedPritizeni::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Nazev = ReadString(Stream);
  Stred.X = ReadReal(Stream);
  Stred.Y = ReadReal(Stream);
  // Same order as in Store. The ranges are checked only after the whole record, corners included,
  // has been read.
  for (double* f : {&RozmerX, &RozmerY, &Natoceni, &Velikost, &Hloubka}) *f = ReadReal(Stream);
  for (velt::TXYPt& p : Rohy) {
    p.X = ReadReal(Stream);
    p.Y = ReadReal(Stream);
  }
  // Each named as the surcharge's dialog captions it; the corners, which no entry shows, as what
  // they are.
  velt::RequireInRange({{Stred.X, kStredRange, "Střed xs"},
                        {Stred.Y, kStredRange, "Střed ys"},
                        {RozmerX, kRozmerRange, "Rozměr x"},
                        {RozmerY, kRozmerRange, "Rozměr y"},
                        {Natoceni, kNatoceniRange, "Natočení α"},
                        {Velikost, kVelikostRange, "Vel. přitížení q"},
                        {Hloubka, kHloubkaRange, "Hloubka h"}});
  for (const velt::TXYPt& p : Rohy)
    velt::RequireInRange({{p.X, velt::kAnyQuantityRange, "souřadnice x rohu přitížení"},
                          {p.Y, velt::kAnyQuantityRange, "souřadnice y rohu přitížení"}});
}

void TSedPritizeni::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteString(Stream, Nazev);
  WriteReal(Stream, Stred.X);
  WriteReal(Stream, Stred.Y);
  for (double f : {RozmerX, RozmerY, Natoceni, Velikost, Hloubka}) WriteReal(Stream, f);
  for (const velt::TXYPt& p : Rohy) {
    WriteReal(Stream, p.X);
    WriteReal(Stream, p.Y);
  }
}

// Example: centre (10, 5), sides 4 and 2, rotation 90: the first corner starts at (8, 6), so dx =
// -2 and dy = 1, and it lands on (9, 3).
void ComputeCorners(TSedPritizeni& Surcharge) {
  const double cx = Surcharge.Stred.X, cy = Surcharge.Stred.Y;
  const double a = Surcharge.RozmerX / 2, b = Surcharge.RozmerY / 2;
  const double phi = Surcharge.Natoceni * std::numbers::pi / 180.0;
  const double c = std::cos(phi), s = std::sin(phi);
  // The order is not a walk round the outline: 0 and 1 are the left side, 2 and 3 the right. An
  // outline goes 0, 1, 3, 2.
  const velt::TXYPt before[4] = {{cx - a, cy + b}, {cx - a, cy - b}, {cx + a, cy + b}, {cx + a, cy - b}};
  for (int i = 0; i < 4; ++i) {
    const double dx = before[i].X - cx, dy = before[i].Y - cy;
    Surcharge.Rohy[i] = {cx + c * dx - s * dy, cy + s * dx + c * dy};
  }
}

velt::com::HRESULT TSedPritizeniList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TSedPritizeniList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Tested before the heading, so an empty list leaves no heading without a table.
    if (!Doc || GetCount() == 0) return;
    WriteOutputHeading(Doc, OutText(2));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(8);
    Doc->SetColumn(0, "123456789801234567890", velt::report::AlignLeft, 0);
    for (std::int32_t c = 1; c < 8; ++c) Doc->SetColumn(c, "1234567", velt::report::AlignRight, 0);
    // Texts 4 and 5 appear twice because centre and size take two columns each; the row below
    // tells X from Y.
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(3), OutText(4), OutText(4), OutText(5), OutText(5), OutText(6), OutText(7), OutText(8)});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {"     ", OutText(9), OutText(10), OutText(11), OutText(12), OutText(13), OutText(14), OutText(15)});
    Doc->EndHeader();
    const auto number = [](double Value) { return velt::FloatToFixedStr(5, 2, Value); };
    // The list is based at 1 by its constructor, so the loop takes its bounds from the list.
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TSedPritizeni* p = GetItem(i);
      // The cells must keep the order of the two heading rows. The name is cut to 20 characters,
      // and the added spaces shift the rotation and depth left, as in their headings.
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {velt::FirstChars(p->Nazev, 20), number(p->Stred.X), number(p->Stred.Y), number(p->RozmerX),
                            number(p->RozmerY), number(p->Natoceni) + " ", number(p->Velikost),
                            number(p->Hloubka) + " "});
    }
    Doc->EndTable();
    Doc->WriteParagraph("");
  });
}

