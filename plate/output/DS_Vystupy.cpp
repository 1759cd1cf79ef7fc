/*
 * Makes, stores and walks the tree of report sections, answers the report document's interfaces
 * for them, and holds the text helpers the tables write with. A child sits at the index of its
 * place, so Places() drives making, loading and offering alike, and a place with nothing in it
 * still takes a slot. Create sets the model before it makes the children, while Load restores only
 * ticks and children and leaves the model to SetModel. GetCount and GetItem lead down the tree,
 * and WriteVypis runs Write under com::Guarded. The result places live in one shared table filled
 * through SetResultPlace.
 */
#include "DS_Vystupy.h"

#include "KVNumber.h"
#include "String_Common.h"
#include "WRStream.h"

#include <cstdio>

namespace velt::plate {

VELT_DEFINE_ABSTRACT_CLASS(TDSVystup, TVeltObject)

TDSVystup::~TDSVystup() {
  for (auto& child : Children) child.reset();
}

void TDSVystup::SetModel(TDSData* AModel) {
  Model = AModel;
  for (auto& child : Children)
    if (child) child->SetModel(AModel);
}

// Places() is virtual, so this must run on a finished object, as Create does; in the base
// constructor it would see no places. A place without a maker gets a null entry, which keeps the
// later children at their own index.
void TDSVystup::CreateChildren() {
  Children.clear();
  const std::vector<TSectionPlace> places = Places();
  for (std::size_t i = 0; i < places.size(); ++i) Children.push_back(FreshChild(static_cast<std::int32_t>(i)));
}

std::unique_ptr<TDSVystup> TDSVystup::FreshChild(std::int32_t Index) const {
  const std::vector<TSectionPlace> places = Places();
  if (Index < 0 || static_cast<std::size_t>(Index) >= places.size() || !places[static_cast<std::size_t>(Index)].Make)
    return nullptr;
  return places[static_cast<std::size_t>(Index)].Make(Model);
}

// Reads exactly one stored object. A place with a class demands that class, while a place without
// one accepts what the stream holds as long as it is a section.
std::unique_ptr<TDSVystup> TDSVystup::ReadChild(TStream& Stream, std::int32_t Index, std::int32_t Context) const {
  const std::vector<TSectionPlace> places = Places();
  TVeltClass expected = Index >= 0 && static_cast<std::size_t>(Index) < places.size()
                            ? places[static_cast<std::size_t>(Index)].Class
                            : nullptr;
  std::unique_ptr<TVeltObject> object =
      expected ? ReadObjectExpecting(Stream, expected, Context) : ReadObject(Stream, Context);
  if (!object) return nullptr;
  // A place nobody offers yet keeps only what is a section.
  auto* section = dynamic_cast<TDSVystup*>(object.get());
  if (!section) throw EReadError(kDamagedStreamText);
  // Ownership moves only after the cast has succeeded; until then the first pointer frees the
  // object if the error above is raised.
  object.release();
  return std::unique_ptr<TDSVystup>(section);
}

// The object has to be read in full to move the stream past it; the returned owner is a temporary
// and frees it at once.
void TDSVystup::SkipObject(TStream& Stream, std::int32_t Context) { ReadObject(Stream, Context); }

void TDSVystup::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The order of reads mirrors Store. The version goes on to LoadChildren so that an override can
  // follow an older layout.
  const std::int32_t version = ReadVersion(Stream, StreamVersion());
  Selected = ReadBoolean(Stream);
  LoadChildren(Stream, version, Context);
}

void TDSVystup::LoadChildren(TStream& Stream, std::int32_t, std::int32_t Context) {
  Children.clear();
  const std::size_t n = Places().size();
  for (std::size_t i = 0; i < n; ++i) Children.push_back(ReadChild(Stream, static_cast<std::int32_t>(i), Context));
}

void TDSVystup::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, StreamVersion());
  WriteBoolean(Stream, Selected);
  // Children are written whether or not they are offered now, because LoadChildren reads one
  // object per place. Children must therefore have as many entries as Places(), or what follows in
  // the stream shifts.
  for (const auto& child : Children) WriteObject(Stream, child.get(), Context);
}

std::int32_t TDSVystup::ChildCount() const { return static_cast<std::int32_t>(Places().size()); }

bool TDSVystup::Offered(std::int32_t) const { return true; }

TDSVystup* TDSVystup::OfferedChild(std::int32_t Index) const {
  // The places decide, not the count: a folder whose count follows the model still hands out its
  // children when asked.
  if (Index < 0 || static_cast<std::size_t>(Index) >= Places().size() || static_cast<std::size_t>(Index) >= Children.size())
    return nullptr;
  // The tick plays no part here: an unticked child is still handed out, and only a null entry or
  // Offered can withhold it.
  TDSVystup* child = Children[static_cast<std::size_t>(Index)].get();
  return child && Offered(Index) ? child : nullptr;
}

void TDSVystup::Write(report::IVeltVystup&) const {}

// One class implements the interfaces of every kind of section, so the kind predicates decide
// which are admitted. The pointer is cleared first, so a refusal leaves null, and no reference is
// added on success because the owner alone frees a section.
com::HRESULT TDSVystup::QueryInterface(const com::IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  *object = nullptr;
  if (iid == report::IReportItem::iid()) {
    if (!IsNode()) return com::E_NOINTERFACE;
    *object = static_cast<report::IReportItem*>(this);
  } else if (iid == report::IReportChildren::iid()) {
    if (!IsFolder()) return com::E_NOINTERFACE;
    *object = static_cast<report::IReportChildren*>(this);
  } else if (iid == report::IProvideVypis::iid()) {
    if (!Writes()) return com::E_NOINTERFACE;
    *object = static_cast<report::IProvideVypis*>(this);
  } else if (iid == report::IVystupFolderOption::iid()) {
    if (!HasFolderOption()) return com::E_NOINTERFACE;
    *object = static_cast<report::IVystupFolderOption*>(this);
  } else {
    return TVeltObject::QueryInterface(iid, object);
  }
  return com::S_OK;
}

com::HRESULT TDSVystup::GetPrinted(std::int16_t* Printed) {
  if (!Printed) return com::E_POINTER;
  *Printed = Selected ? -1 : 0;
  return com::S_OK;
}

com::HRESULT TDSVystup::SetPrinted(std::int16_t Printed) {
  // Any nonzero value ticks the section, while GetPrinted answers with -1 for a ticked one, so
  // compare against zero and not against 1.
  Selected = Printed != 0;
  return com::S_OK;
}

com::HRESULT TDSVystup::GetSubCount(std::int32_t* Tag) {
  if (!Tag) return com::E_POINTER;
  *Tag = 0;
  return com::S_OK;
}

com::HRESULT TDSVystup::GetTitle(std::string* Title) {
  if (!Title) return com::E_POINTER;
  // Cleared before the guarded call, so the caller gets an empty title and not an old one if
  // Caption raises.
  Title->clear();
  return com::Guarded([&] { *Title = Caption(); });
}

com::HRESULT TDSVystup::GetCount(std::int32_t* Count) {
  if (!Count) return com::E_POINTER;
  *Count = 0;
  return com::Guarded([&] { *Count = ChildCount(); });
}

com::HRESULT TDSVystup::GetItem(std::int32_t Index, com::IUnknown** Item) {
  if (!Item) return com::E_POINTER;
  *Item = nullptr;
  return com::Guarded([&] {
    // The item is handed out without a reference and stays valid only as long as this section
    // keeps the child. An index outside the places gives null with a success code.
    if (TDSVystup* child = OfferedChild(Index)) *Item = child->Unknown();
  });
}

com::HRESULT TDSVystup::WriteVypis(report::IVeltVystup* Output, std::int32_t) {
  // No output is not an error: nothing is written and the call succeeds.
  if (!Output) return com::S_OK;
  return com::Guarded([&] { Write(*Output); });
}

com::HRESULT TDSVystup::GetFolderOption(std::int16_t* Option) {
  if (!Option) return com::E_POINTER;
  *Option = 0;
  return com::S_OK;
}

// ---- Output helpers ----

std::function<int()>& ScreenPixelsPerInch() {
  // Handed out by reference so that a window can replace the function; ScaledSize asks it anew
  // each time and copes with an empty one.
  static std::function<int()> ppi = [] { return 96; };
  return ppi;
}

namespace {

std::int32_t ScaledSize(std::int32_t Points) {
  const int ppi = ScreenPixelsPerInch() ? ScreenPixelsPerInch()() : 96;
  // Integer division drops the fraction: at 120 pixels per inch size 10 gives 960 / 120 = 8, and
  // size 11 gives 1056 / 120 = 8 as well.
  return Points * 96 / (ppi > 0 ? ppi : 96);
}

// The byte offsets where the UTF-8 characters of the text begin, and the text's size at the end.
std::vector<std::size_t> CharStarts(const std::string& Text) {
  // Continuation bytes (10xxxxxx) start no character. "aé" takes three bytes and gives {0, 1, 3},
  // so the character count is the size less one, and entry n is where a cut to n characters falls.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < Text.size(); ++i)
    if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80) starts.push_back(i);
  starts.push_back(Text.size());
  return starts;
}

std::string Aligned(const std::string& Text, std::int32_t Width, bool Right) {
  const std::vector<std::size_t> starts = CharStarts(Text);
  const std::int32_t len = static_cast<std::int32_t>(starts.size()) - 1;
  // With Width 5 the text \ab has three characters and one escape, so the field is 7 and four
  // blanks are added: the b and the blanks fill the five visible columns.
  std::int32_t escapes = 0;
  for (std::int32_t i = 0; i < len - 1; ++i)
    if (Text[starts[static_cast<std::size_t>(i)]] == '\\') {
      ++escapes;
      // Steps over the escaped character, so a doubled backslash counts as one escape and not two.
      ++i;
    }
  const std::int32_t field = Width + 2 * escapes;
  // A negative field counts as zero and gives an empty text. Otherwise field is at most len here,
  // so the index stays inside starts.
  if (len >= field) return Text.substr(0, starts[static_cast<std::size_t>(field < 0 ? 0 : field)]);
  const std::string pad(static_cast<std::size_t>(field - len), ' ');
  return Right ? pad + Text : Text + pad;
}

}  // namespace

void AddText(report::IVeltVystup& Output, const std::string& Text) { com::OleCheck(Output.AddText(Text.c_str())); }

void AddLine(report::IVeltVystup& Output, const std::string& Text) { com::OleCheck(Output.AddLine(Text.c_str())); }

void ResetTextStyle(report::IVeltVystup& Output) {
  com::OleCheck(Output.SetFontSize(ScaledSize(10)));
  com::OleCheck(Output.SetTextColor(0));
  com::OleCheck(Output.SetTitleStyle(false));
  com::OleCheck(Output.SetCaptionStyle(false));
  com::OleCheck(Output.SetHeadingStyle(false));
}

void WriteSectionTitle(report::IVeltVystup& Output, const std::string& Title) {
  com::OleCheck(Output.SetHeadingStyle(true));
  com::OleCheck(Output.SetFontSize(ScaledSize(11)));
  // Blue is in the high byte of this colour value, the reverse of the usual RGB notation.
  com::OleCheck(Output.SetTextColor(0xFF0000));
  com::OleCheck(Output.SetTitleStyle(true));
  AddLine(Output, Title);
  ResetTextStyle(Output);
}

std::string AlignRight(const std::string& Text, std::int32_t Width) { return Aligned(Text, Width, true); }

std::string AlignLeft(const std::string& Text, std::int32_t Width) { return Aligned(Text, Width, false); }

std::string AlignCenter(const std::string& Text, std::int32_t Width) {
  if (Width <= 0) return {};
  const std::vector<std::size_t> starts = CharStarts(Text);
  const std::int32_t len = static_cast<std::int32_t>(starts.size()) - 1;
  if (len >= Width) return Text.substr(0, starts[static_cast<std::size_t>(Width)]);
  // Width 7 and length 4 give 1.5 + 0.5 = 2 blanks on each side, 8 characters in all; the cut
  // below drops the last, so the odd blank ends up on the left.
  const std::int32_t p = static_cast<std::int32_t>((Width - len) / 2.0 + 0.5);
  const std::string pad(static_cast<std::size_t>(p), ' ');
  const std::string all = pad + Text + pad;
  return all.substr(0, CharStarts(all)[static_cast<std::size_t>(Width)]);
}

std::string FormatIn(units::IFU_Base* Unit, double Value, bool Trim) {
  com::ComPtr<format::IFloatFormatAttr> format;
  // A failed GetFormat or a null format falls back to two decimals just as a missing unit does,
  // and Trim has no effect there.
  if (Unit && com::SUCCEEDED(Unit->GetFormat(format.Put())) && format)
    return FormatFloatValue(format.Get(), Trim, Value);
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", Value);
  return text;
}

std::string SymbolOf(units::IFU_Base* Unit, std::int32_t Power) {
  std::string name;
  if (!Unit) return name;
  // A unit without powers, or one that fails to name this power, falls through to its plain name.
  if (Power != 1)
    if (auto composite = com::ComPtr<units::IFU_Base>(Unit).As<units::IFU_Composite>())
      if (com::SUCCEEDED(composite->GetUnitNameForPower(Power, &name))) return name;
  Unit->GetUnitName(&name);
  return name;
}

std::int32_t CharCount(const std::string& Text) { return static_cast<std::int32_t>(CharStarts(Text).size()) - 1; }

std::string UnitText(std::int32_t Base, std::int32_t N) { return ReportText(Base + N); }

// Flags and width are skipped, not applied: "%-5.2f kN %% %s" with "1.50" and "x" gives "1.50 kN %
// x". Inserted values are not scanned again, so a percent sign in a value stays as it is.
std::string FillText(const std::string& Text, const std::vector<std::string>& Values) {
  std::string out;
  std::size_t next = 0;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '%' && i + 1 < Text.size()) {
      if (Text[i + 1] == '%') {
        out += '%';
        ++i;
        continue;
      }
      // A place: "%", flags and width, then a letter.
      std::size_t j = i + 1;
      while (j < Text.size() && (Text[j] == '-' || Text[j] == '.' || (Text[j] >= '0' && Text[j] <= '9'))) ++j;
      // Without a letter at the end this is no place, and the percent sign is copied as ordinary
      // text, as in "50 % of".
      if (j < Text.size() && ((Text[j] >= 'a' && Text[j] <= 'z') || (Text[j] >= 'A' && Text[j] <= 'Z'))) {
        // A place beyond the last value becomes empty; surplus values are ignored.
        if (next < Values.size()) out += Values[next];
        ++next;
        i = j;
        continue;
      }
    }
    out += Text[i];
  }
  return out;
}

// ---- Result places ----

namespace {

std::vector<TSectionPlace>& ResultPlaceTable() {
  // Built on first use, so places can be registered during start-up whatever the order in which
  // source files are initialised.
  static std::vector<TSectionPlace> places(6);
  return places;
}

}  // namespace

void SetResultPlace(std::int32_t Place, TSectionPlace Section) {
  // The index is also the child's position in the stored folder, so renumbering places would
  // change the stream layout. Setting a place again replaces its former section.
  if (Place < 0 || Place >= 6) RaiseInternalError("DS_Vystupy", 1);
  ResultPlaceTable()[static_cast<std::size_t>(Place)] = Section;
}

const std::vector<TSectionPlace>& ResultPlaces() { return ResultPlaceTable(); }

}  // namespace velt::plate
