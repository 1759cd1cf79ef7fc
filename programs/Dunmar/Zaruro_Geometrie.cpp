/*
 * Keeps the blocks of the wall from the bottom up, derives their corner points, checks the
 * construction rules and prints the block table. BuildGeometry turns widths, heights, steps and
 * the inclination into corners, so it has to run again after a change to one of them; the corners
 * are stored as well, and Load tests them only for range. CheckRules serves both as a silent test
 * and as a writer of the detailed findings, and WriteReport uses it in both ways. Materials are
 * references beside the stored data, which the Clone methods carry over themselves.
 */
#include "Zaruro_Geometrie.h"

#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "TL_ReportValues.h"
#include "TL_SpoctenaSila.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "Zaruro_Material.h"
#include "gg_geom.h"

#include <cmath>

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kZaruroGeometrieTextUnit, &ZaruroGeometrieTextBase);
  RegisterPersistentClasses({TZaruroBlok::StaticClass(), TZaruroBlokList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZaruroGeometrieTextBase + N); }

std::string Length(double V) { return velt::tl::QuantityText(velt::tl::kLengthQuantity, V); }

// Turns a point about the origin. Y grows downwards in this geometry, so a positive angle moves
// points below the origin towards negative x: at 5 degrees (-2.0, 1.5) goes to about (-2.12,
// 1.32).
TXYPt Rotated(const TXYPt& P, double Angle) {
  const double c = std::cos(Angle), s = std::sin(Angle);
  return TXYPt{c * P.X - s * P.Y, s * P.X + c * P.Y};
}

}  // namespace

std::int32_t ZaruroGeometrieTextBase = 0;

// ---- Block -------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZaruroBlok, TVeltObject)

void TZaruroBlok::Reset() {
  (void)registered;
  Flags = 0;
  Sirka = 2.0;
  Vyska = 0.6;
  Odstup = Kotveni = Unosnost = 0.0;
  PresahSite = false;
  BodLD = BodLH = BodPD = BodPH = Rezerva1 = Rezerva2 = BodKotveni = TXYPt{0, 0};
  Material = nullptr;
  MaterialIndex = -1;
}

// The order of the reads is the file format and has to match Store. The material is not among the
// values read here.
void TZaruroBlok::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  for (double* v : {&Sirka, &Vyska, &Odstup, &Kotveni, &Unosnost}) *v = ReadReal(Stream);
  PresahSite = ReadBoolean(Stream);
  for (TXYPt* p : {&BodLD, &BodLH, &BodPD, &BodPH, &Rezerva1, &Rezerva2, &BodKotveni})
    *p = velt::tl::ReadPointDoubles(Stream);
  // Without the mesh the anchorage and the capacity may also be the 0 of a block never given one.
  const velt::TEntryRange keptKotveni{0, kKotveniRange.Max}, keptUnosnost{0, kUnosnostRange.Max};
  // The checks wait until PresahSite has been read, because it selects the ranges: an anchorage of
  // 0 passes for a block without the mesh.
  velt::RequireInRange({{Sirka, kSideRange, "Šířka"},
                        {Vyska, kSideRange, "Výška"},
                        {Odstup, kStepRange, "Odskok"},
                        {Kotveni, PresahSite ? kKotveniRange : keptKotveni, "Délka kotvení"},
                        {Unosnost, PresahSite ? kUnosnostRange : keptUnosnost, "Únosnost sítě"}});
  // The corners, computed from the numbers, lie where a length can: one beyond (no number among
  // them) is a damaged file.
  for (const TXYPt& p : {BodLD, BodLH, BodPD, BodPH, Rezerva1, Rezerva2, BodKotveni})
    velt::RequireInRange({{p.X, {-velt::kLengthLimit, velt::kLengthLimit}, "roh bloku x"},
                          {p.Y, {-velt::kLengthLimit, velt::kLengthLimit}, "roh bloku z"}});
}

void TZaruroBlok::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  for (double v : {Sirka, Vyska, Odstup, Kotveni, Unosnost}) WriteReal(Stream, v);
  WriteBoolean(Stream, PresahSite);
  for (const TXYPt& p : {BodLD, BodLH, BodPD, BodPH, Rezerva1, Rezerva2, BodKotveni})
    velt::tl::WritePointDoubles(Stream, p);
}

std::unique_ptr<TVeltObject> TZaruroBlok::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  // Store writes neither Material nor MaterialIndex, so both are set on the copy by hand; it then
  // refers to the same material as this block.
  if (auto* block = dynamic_cast<TZaruroBlok*>(copy.get())) {
    block->Material = Material;
    block->MaterialIndex = MaterialIndex;
  }
  return copy;
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TZaruroBlokList, TWRCollection)

void TZaruroBlokList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  Sklon = ReadReal(Stream);
  Vyska = ReadReal(Stream);
  // The wall's height and its point are derived from the blocks: numbers, and the point where a
  // length can lie.
  velt::RequireInRange({{Sklon, velt::kBlockWallInclinationRange, "Sklon zdi"}, {Vyska, velt::kAnyQuantityRange, "Výška zdi"}});
  Bod = velt::tl::ReadPointDoubles(Stream);
  velt::RequireInRange({{Bod.X, {-velt::kLengthLimit, velt::kLengthLimit}, "bod zdi x"},
                        {Bod.Y, {-velt::kLengthLimit, velt::kLengthLimit}, "bod zdi z"}});
  // Version 0 lists end with the point above; they get false, the value Clear sets.
  RezimBloky = version >= 1 ? ReadBoolean(Stream) : false;
}

void TZaruroBlokList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, Sklon);
  WriteReal(Stream, Vyska);
  velt::tl::WritePointDoubles(Stream, Bod);
  WriteBoolean(Stream, RezimBloky);
}

void TZaruroBlokList::Clear() {
  TWRCollection::Clear();
  Tisknout = true;
  Sklon = Vyska = 0.0;
  Bod = TXYPt{0, 0};
  RezimBloky = false;
}

TVeltObject* TZaruroBlokList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TZaruroBlok> item = velt::ReadObjectAs<TZaruroBlok>(Stream, Context);
  // A missing block stops the load, because the loops over the list use GetBlok without testing
  // for null.
  if (!item) throw EReadError("Chyba čtení: seznam bloků zdi neobsahuje žádný blok");
  return item.release();
}

// The materials are assigned again block by block, so the copied wall refers to the same materials
// as this one. The ValidIndex test ends the loop if the copy holds fewer blocks.
std::unique_ptr<TVeltObject> TZaruroBlokList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  if (auto* list = dynamic_cast<TZaruroBlokList*>(copy.get()))
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex() && list->ValidIndex(i); ++i) {
      list->GetBlok(i)->Material = GetBlok(i)->Material;
      list->GetBlok(i)->MaterialIndex = GetBlok(i)->MaterialIndex;
    }
  return copy;
}

std::unique_ptr<TZaruroBlokList> TZaruroBlokList::CloneList() const {
  return std::unique_ptr<TZaruroBlokList>(static_cast<TZaruroBlokList*>(Clone(0).release()));
}

// Places the wall with the rear top corner of the top block at the origin, x to the rear and y
// downwards, then turns it by Sklon. Widths 2.0, 1.5 and 1.0 from the bottom, heights 0.5 and
// steps 0, 0.5, 0.5 give the start point (-2.0, 1.5) and left edges at -2.0, -1.5 and -1.0. The
// list's own Vyska is not set here.
void TZaruroBlokList::BuildGeometry() {
  TXYPt p{0, 0};
  for (std::int32_t i = GetLastIndex(); i >= GetBaseIndex(); --i) {
    const TZaruroBlok& b = *GetBlok(i);
    p.Y += b.Vyska;
    p.X -= b.Odstup;
    // Only the top block's width counts, since the left edges of the others follow from the steps
    // alone.
    if (i == GetLastIndex()) p.X -= b.Sirka;
  }
  // Taken before the turn, so Bod does not change with Sklon. An empty list leaves it at (0, 0).
  Bod = p;
  const double a = Sklon * M_PI / 180.0;
  double below = 0.0;  // heights of the blocks below
  double steps = 0.0;  // steps of the blocks up to this one
  for (std::int32_t j = GetBaseIndex(); j <= GetLastIndex(); ++j) {
    TZaruroBlok& b = *GetBlok(j);
    // The step is added before the block is placed: it shifts this block and the ones above it,
    // not those below.
    steps += b.Odstup;
    const double x = p.X + steps, y = p.Y - below;
    b.BodLD = Rotated(TXYPt{x, y}, a);
    b.BodLH = Rotated(TXYPt{x, y - b.Vyska}, a);
    b.BodPD = Rotated(TXYPt{x + b.Sirka, y}, a);
    b.BodPH = Rotated(TXYPt{x + b.Sirka, y - b.Vyska}, a);
    // Measured from the corner already turned and at the same y, so the mesh runs level into the
    // backfill whatever the inclination.
    b.BodKotveni = TXYPt{b.BodPH.X + b.Kotveni, b.BodPH.Y};
    below += b.Vyska;
  }
}

// Tests two rules: no block higher than 1.2, and no step larger than the height of the block
// below. Text is overwritten in either case, empty when both hold. Output may be null, which gives
// the verdict alone; with Output both subheadings are written even if nothing is broken.
void TZaruroBlokList::CheckRules(velt::report::IVeltVystup* Output, std::string& Text) const {
  bool broken = false;
  if (Output) WriteOutputSubheading(Output, OutText(2));
  bool rule1 = false;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TZaruroBlok& b = *GetBlok(i);
    // The limit itself passes: 1.2 is accepted, 1.3 is not. The loop goes on after a hit so that
    // the output names each block that is too high.
    if (b.Vyska > 1.2) {
      rule1 = true;
      if (Output)
        Output->WriteLine((OutText(3) + std::to_string(i - GetBaseIndex() + 1) + OutText(4) + Length(b.Vyska) +
                           OutText(5))
                              .c_str());
    }
  }
  if (Output) {
    if (rule1) Output->WriteLine("");
    WriteOutputSubheading(Output, OutText(6));
  }
  bool rule2 = false;
  const std::string unit = " " + velt::tl::QuantityUnit(velt::tl::kLengthQuantity);
  // Starts at the second block, as the bottom one has nothing under it; a list of one block or
  // none cannot break this rule.
  for (std::int32_t i = GetBaseIndex() + 1; i <= GetLastIndex(); ++i) {
    const TZaruroBlok& b = *GetBlok(i);
    const TZaruroBlok& under = *GetBlok(i - 1);
    // Over a block 0.5 high a step of 0.5 passes and 0.6 breaks the rule.
    if (b.Odstup > under.Vyska) {
      rule2 = true;
      if (Output) {
        // Block numbers in the output count from 1 at the bottom, whatever the list's base index;
        // the block below is therefore n - 1.
        const std::int32_t n = i - GetBaseIndex() + 1;
        Output->WriteLine((OutText(7) + std::to_string(n) + OutText(8) + std::to_string(n - 1) + ".").c_str());
        Output->WriteLine(
            (OutText(9) + Length(b.Odstup) + unit + OutText(10) + Length(under.Vyska) + unit + ")").c_str());
      }
    }
  }
  if (Output && rule2) Output->WriteLine("");
  broken = rule1 || rule2;
  Text = broken ? kZaruroRulesBroken : "";
}

void TZaruroBlokList::WriteReport(velt::report::IVeltVystup* Output) const {
  using velt::com::OleCheck;
  WriteOutputHeading(Output, OutText(11));
  OleCheck(Output->BeginTable(0, 0, 1, 1));
  OleCheck(Output->SetColumnCount(7));
  OleCheck(Output->SetColumn(0, "12345", velt::report::AlignRight, 0));
  for (std::int32_t c = 1; c <= 5; ++c) OleCheck(Output->SetColumn(c, "12345678", velt::report::AlignRight, 0));
  OleCheck(Output->SetColumn(6, "123456789012345123456", velt::report::AlignLeft, 0));
  // Both blue rows, the column names and the units below them, belong to the table header and so
  // come before EndHeader.
  velt::WriteReportRow(Output, velt::kOutputBlue,
                       {OutText(12), OutText(13), OutText(14), OutText(15), OutText(16), OutText(17), OutText(18)});
  velt::WriteReportRow(Output, velt::kOutputBlue,
                       {OutText(19), OutText(20), OutText(20), OutText(21), OutText(22), OutText(23), ""});
  OleCheck(Output->EndHeader());
  double area = 0.0;
  // Rows run from the top block down, as the wall stands, while the numbers still count from the
  // bottom: three blocks print as 3, 2, 1.
  for (std::int32_t i = GetLastIndex(); i >= GetBaseIndex(); --i) {
    const TZaruroBlok& b = *GetBlok(i);
    // The bottom block has no block to step back from, so a dash stands in place of its Odstup.
    const bool first = i == GetBaseIndex();
    velt::WriteReportRow(Output, velt::kOutputBlack,
                         {std::to_string(i - GetBaseIndex() + 1) + "  ", Length(b.Sirka) + " ", Length(b.Vyska) + " ",
                          first ? std::string("   -  ") : Length(b.Odstup) + " ",
                          b.PresahSite ? Length(b.Kotveni) + " " : std::string("-   "),
                          b.PresahSite ? Length(b.Unosnost) + " " : std::string("-   "),
                          b.Material ? b.Material->Nazev : OutText(24)});
  }
  // Face area of the wall as the sum of width times height; turning the wall does not change it.
  // Blocks 2.0, 1.5 and 1.0 wide and 0.5 high give 2.25.
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) area += GetBlok(i)->Sirka * GetBlok(i)->Vyska;
  OleCheck(Output->EndTable());
  Output->WriteLine((OutText(25) + velt::FloatToFixedStr(5, 2, Sklon) + OutText(26)).c_str());
  Output->WriteLine((OutText(27) + velt::FloatToFixedStr(5, 2, Vyska) + OutText(5)).c_str());
  Output->WriteLine((OutText(29) + velt::FloatToFixedStr(5, 2, area) + OutText(30)).c_str());
  Output->WriteLine("");
  std::string text;
  // The first pass writes nothing and only finds out whether a rule is broken. Calling it with
  // Output straight away would put the rule subheadings into the report of a wall that keeps both
  // rules.
  CheckRules(nullptr, text);
  if (!text.empty()) {
    WriteOutputWarning(Output, OutText(28));
    Output->WriteLine("");
    CheckRules(Output, text);
  }
}

velt::com::HRESULT TZaruroBlokList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; other requests go on to the collection.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TZaruroBlokList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TZaruroBlokList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Without a document nothing is written, and the call ends like a completed one.
    if (Doc) WriteReport(Doc);
  });
}
