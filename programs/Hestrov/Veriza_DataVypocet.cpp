#include "Veriza_DataVypocet.h"

#include "ComUtils.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

#include <cstring>
#include <utility>

std::int32_t VerizaDataVypocetTextBase = 0;

namespace {

constexpr char kUnit[] = "Veriza_DataVypocet";

const bool registered = [] {
  velt::RegisterOutTextUnit(kVerizaDataVypocetTextUnit, &VerizaDataVypocetTextBase);
  RegisterPersistentClasses({TVerizaDataVypocet::StaticClass(), TVerizaDataVypocetList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VerizaDataVypocetTextBase + N); }
std::string Num(double Value) { return velt::FloatToFixedStr(6, 2, Value); }
void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { Doc->WriteLine(Text.c_str()); }

// A record's 16-bit version; a newer one names the record in the message.
void ReadRecordVersion(TStream& Stream, const char* Name) {
  if (ReadSmallint(Stream) > TVerizaDataVypocet::kRecordVersion) {
    std::string message =
        "Čtená data (%s) byla vytvořena novější verzí programu - kontaktujte distributora pro upgrade!";
    message.replace(message.find("%s"), 2, Name);
    throw EVeltNovejsiVerzeDat(message);
  }
}

std::unique_ptr<TQLRadaBodu> EmptyRow() {
  auto row = std::make_unique<TQLRadaBodu>();
  row->SetBaseIndex(1);
  return row;
}

// The report text of a state that has no factor.
std::int32_t StateText(std::int32_t State) {
  switch (State) {
    case 4: return 4;
    case 5: return 5;
    case 6: return 6;
    case 7: return 7;
    case 8: return 8;
    case 9: return 25;
    case 12: return 26;
    default: return 9;
  }
}

}  // namespace

// ---- Case -----------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVerizaDataVypocet, TVeltObject)

TVerizaDataVypocet::TVerizaDataVypocet(TVerizaDataVypocetList* AOwner)
    : Owner(AOwner),
      StupenKruh(UnsetDouble()),
      StupenPolygon(UnsetDouble()),
      Polygon(EmptyRow()),
      Vysledky1(std::make_unique<TDoubleList>()),
      Vysledky2(std::make_unique<TDoubleList>()) {
  (void)registered;
  Reset();
}

TVerizaDataVypocet::~TVerizaDataVypocet() = default;

void TVerizaDataVypocet::Reset() {
  Flags = 0;
  Tisknout = true;
  Stav = veriza_state::kNotComputed;
  ElipsaStred = velt::TXYPt{0, 0};
  ElipsaA = ElipsaB = UnsetDouble();
  ElipsaDeleni = 8;
}

void TVerizaDataVypocet::SetPolygon(std::unique_ptr<TQLRadaBodu> Row) { Polygon = Row ? std::move(Row) : EmptyRow(); }

void TVerizaDataVypocet::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  std::uint8_t flags = 0;
  ReadSet(Stream, &flags, 1);
  Flags = flags;
  Tisknout = ReadBoolean(Stream);
  Stav = ReadInteger(Stream);
  std::unique_ptr<TQLRadaBodu> polygon = ReadRadaBodu(Stream);
  SetPolygon(std::move(polygon));

  ReadRecordVersion(Stream, "SmPlochaKruh");
  Kruh = SmPlochaKruh{};
  Kruh.Stred = ReadXYPoint(Stream);
  Kruh.R = ReadReal(Stream);
  Kruh.Alfa1 = ReadReal(Stream);
  Kruh.Alfa2 = ReadReal(Stream);
  // As the circle dialog takes a circle, and the job of the slope-stability program its own.
  Kruh.RequireInRange();

  ReadRecordVersion(Stream, "VerizaNastaveni");
  Optimalizovat = false;
  TypSmPlochy = 0;
  KreslitPriOptimalizaci = false;
  Optimalizovat = ReadBoolean(Stream);
  TypSmPlochy = ReadInteger(Stream);
  KreslitPriOptimalizaci = ReadBoolean(Stream);
  // Only the two surface types exist; anything else is no case of this program.
  velt::RequireInRange({{static_cast<double>(TypSmPlochy), {0, 1}, "Smyk.plocha", 0}});

  auto results1 = velt::ReadObjectAs<TDoubleList>(Stream, Context);
  auto results2 = velt::ReadObjectAs<TDoubleList>(Stream, Context);
  Vysledky1 = results1 ? std::move(results1) : std::make_unique<TDoubleList>();
  Vysledky2 = results2 ? std::move(results2) : std::make_unique<TDoubleList>();
  StupenKruh = ReadReal(Stream);
  StupenPolygon = ReadReal(Stream);
  ElipsaStred = ReadXYPoint(Stream);
  ElipsaA = ReadReal(Stream);
  ElipsaB = ReadReal(Stream);
  ElipsaDeleni = ReadInteger(Stream);
  // The results are values of any quantity, each also not given (a factor until computed, a
  // reinforcement's length and ratio the analysis left open, printed as "-------"): one that is no
  // number would stand as "nan" in the results and the text output.
  velt::RequireInRangeOrUnset({{StupenKruh, velt::kAnyQuantityRange, "Stupeň stability kruhové smykové plochy"},
                               {StupenPolygon, velt::kAnyQuantityRange, "Stupeň stability polygonální smykové plochy"}});
  // Each list by the column the print shows it in.
  const std::pair<const TDoubleList*, const char*> results[] = {{Vysledky1.get(), "Průsečík výztuhy"},
                                                                {Vysledky2.get(), "Využití výztuhy"}};
  for (const auto& [list, Name] : results)
    for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
      velt::RequireInRangeOrUnset({{list->GetValue(i), velt::kAnyQuantityRange, Name}});
  // The ellipse as its dialog takes it: the division count sizes the polygon generated from it.
  velt::RequireInRangeOrUnset({{ElipsaStred.X, kElipsaStredRange, "Střed X"},
                               {ElipsaStred.Y, kElipsaStredRange, "Střed Z"},
                               {ElipsaA, kElipsaARange, "Vodorovná poloosa a"},
                               {ElipsaB, kElipsaBRange, "Svislá poloosa b"}});
  velt::RequireInRange({velt::WholeValue(ElipsaDeleni, kElipsaDeleniRange, "Dělení elipsy")});
}

void TVerizaDataVypocet::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, Stav);
  WriteRadaBodu(Stream, Polygon.get());
  WriteSmallint(Stream, kRecordVersion);
  WriteXYPoint(Stream, Kruh.Stred);
  WriteReal(Stream, Kruh.R);
  WriteReal(Stream, Kruh.Alfa1);
  WriteReal(Stream, Kruh.Alfa2);
  WriteSmallint(Stream, kRecordVersion);
  WriteBoolean(Stream, Optimalizovat);
  WriteInteger(Stream, TypSmPlochy);
  WriteBoolean(Stream, KreslitPriOptimalizaci);
  WriteObject(Stream, Vysledky1.get(), Context);
  WriteObject(Stream, Vysledky2.get(), Context);
  WriteReal(Stream, StupenKruh);
  WriteReal(Stream, StupenPolygon);
  WriteXYPoint(Stream, ElipsaStred);
  WriteReal(Stream, ElipsaA);
  WriteReal(Stream, ElipsaB);
  WriteInteger(Stream, ElipsaDeleni);
}

std::unique_ptr<TVeltObject> TVerizaDataVypocet::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  static_cast<TVerizaDataVypocet*>(copy.get())->Owner = Owner;
  return copy;
}

std::unique_ptr<TVerizaDataVypocet> TVerizaDataVypocet::CloneCase() const {
  return std::unique_ptr<TVerizaDataVypocet>(static_cast<TVerizaDataVypocet*>(Clone(0).release()));
}

bool TVerizaDataVypocet::IsComputed() const {
  return Stav == veriza_state::kComputed || Stav == veriza_state::kIrregular1 || Stav == veriza_state::kIrregular2;
}

std::int32_t TVerizaDataVypocet::Number() const {
  if (!Owner) return 0;
  const std::int32_t index = Owner->IndexOf(this);
  return index < Owner->GetBaseIndex() ? 0 : index - Owner->GetBaseIndex() + 1;
}

double TVerizaDataVypocet::Factor() const {
  switch (TypSmPlochy) {
    case 0: return StupenKruh;
    case 1: return StupenPolygon;
    default: RaiseInternalError(kUnit, 3);
  }
}

void TVerizaDataVypocet::WriteReinforcementTable(velt::report::IVeltVystup* Doc) const {
  if (Vysledky1->GetCount() == 0) return;
  Doc->WriteParagraph("");
  Line(Doc, OutText(10));
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(3);
  Doc->SetColumn(0, "1234", velt::report::AlignRight, 0);
  Doc->SetColumn(1, "1234567890", velt::report::AlignRight, 0);
  Doc->SetColumn(2, "1234567890", velt::report::AlignRight, 0);
  velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(11), OutText(12), OutText(13)});
  velt::WriteReportRow(Doc, velt::kOutputBlue, {"", "[m]  ", "[-]  "});
  Doc->EndHeader();
  for (std::int32_t i = Vysledky1->GetBaseIndex(); i <= Vysledky1->GetLastIndex(); ++i) {
    const double length = Vysledky1->GetValue(i);
    const double ratio = Vysledky2->ValidIndex(i) ? Vysledky2->GetValue(i) : UnsetDouble();
    const bool given = !IsUnsetDouble(length);
    velt::WriteReportRow(Doc, velt::kOutputBlack,
                         {std::to_string(i - Vysledky1->GetBaseIndex() + 1), given ? Num(length) : "-------",
                          given && !IsUnsetDouble(ratio) ? Num(ratio) : "-------"});
  }
  Doc->EndTable();
}

void TVerizaDataVypocet::WriteResultText(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  WriteOutputHeading(Doc, OutText(2));
  if (IsComputed()) {
    WriteOutputSubheading(Doc, OutText(3) + velt::FloatToFixedStr(5, 3, Factor()));
    WriteReinforcementTable(Doc);
  } else {
    WriteOutputWarning(Doc, OutText(StateText(Stav)));
  }
  Doc->WriteParagraph("");
}

velt::com::HRESULT TVerizaDataVypocet::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TVerizaDataVypocet::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1) + std::to_string(Number()); });
}

velt::com::HRESULT TVerizaDataVypocet::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    WriteOutputTitle(Doc, OutText(14) + std::to_string(Number()) + ":");
    const bool computed = IsComputed();
    if (TypSmPlochy == 1) {
      Line(Doc, "");
      Polygon->WriteTable(Doc, OutText(15), "");
      Line(Doc, "");
      if (computed) {
        WriteOutputHeading(Doc, OutText(16));
        Line(Doc, OutText(17) + Num(StupenPolygon));
      } else {
        WriteOutputWarning(Doc, OutText(18));
      }
    } else {
      Line(Doc, "");
      WriteOutputHeading(Doc, OutText(19));
      Line(Doc, OutText(20) + Num(Kruh.Stred.X) + OutText(21));
      Line(Doc, OutText(22) + Num(Kruh.Stred.Y) + OutText(21));
      Line(Doc, OutText(23) + Num(Kruh.R) + OutText(21));
      Line(Doc, "");
      if (computed) {
        WriteOutputHeading(Doc, OutText(16));
        Line(Doc, OutText(17) + Num(StupenKruh));
        Line(Doc, "");
      } else {
        WriteOutputWarning(Doc, OutText(18));
      }
    }
    if (computed) WriteReinforcementTable(Doc);
    Line(Doc, "");
  });
}

// ---- List -----------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVerizaDataVypocetList, TWRCollection)

TVerizaDataVypocetList::TVerizaDataVypocetList() {
  (void)registered;
  SetBaseIndex(1);
  Tisknout = true;
}

TVeltObject* TVerizaDataVypocetList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVerizaDataVypocet> item = velt::ReadObjectAs<TVerizaDataVypocet>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam výpočtových případů neobsahuje žádný případ");
  item->Owner = this;
  return item.release();
}

void TVerizaDataVypocetList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  AktualniVypocet = ReadInteger(Stream);
  BarevneKresleni = ReadBoolean(Stream);
  BindCases();
}

void TVerizaDataVypocetList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, AktualniVypocet);
  WriteBoolean(Stream, BarevneKresleni);
}

std::unique_ptr<TVeltObject> TVerizaDataVypocetList::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TWRCollection::Clone(Context);
  static_cast<TVerizaDataVypocetList*>(copy.get())->BindCases();
  return copy;
}

void TVerizaDataVypocetList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
  BarevneKresleni = false;
}

std::int32_t TVerizaDataVypocetList::Add(TVeltObject* Item) {
  if (auto* item = dynamic_cast<TVerizaDataVypocet*>(Item)) item->Owner = this;
  return TWRCollection::Add(Item);
}

void TVerizaDataVypocetList::BindCases() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetCase(i)->Owner = this;
}

velt::com::HRESULT TVerizaDataVypocetList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TVerizaDataVypocetList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(24); });
}

velt::com::HRESULT TVerizaDataVypocetList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TVerizaDataVypocetList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TVerizaDataVypocetList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    if (Index < 0 || Index >= TWRCollection::GetCount()) return;
    *Item = velt::ReportNodeOf(GetCase(Index + GetBaseIndex()));
  });
}
