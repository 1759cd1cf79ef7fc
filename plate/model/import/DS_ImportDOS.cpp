/*
 * Builds a model from a text file of fixed-column records and from the load-case files beside it,
 * whose extensions are numbers. The main file is read first, record by record, because supports,
 * loads and regions refer to nodes and lines by number and look them up in the model built so far.
 * Load cases are gathered in a separate list and join the model only when their numbers can be
 * settled. Warnings collect in a protocol that is shown at the end, while an exception ends the
 * import with a message and no model. Units and the format version are importer state that the
 * records change as they are read.
 */
#include "DS_ImportDOS.h"

#include "Cp1250.h"
#include "TextLines.h"
#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "FClasses.h"
#include "HXOblouk.h"
#include "KVKamenicky.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "RtlConvert.h"
#include "RtlStreams.h"
#include "Utf16.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

namespace velt::plate {

namespace {

bool HasLoads(const TDSZatStav& Z) {
  for (const TWRCollection* list : {Z.NodeLoads.get(), Z.LineLoads.get(), Z.MacroLoads.get(), Z.FreePointLoads.get(),
                                    Z.FreeLineLoads.get(), Z.FreeAreaLoads.get()})
    if (list->GetCount() > 0) return true;
  return false;
}

// The static is created on first use and holds one hook for the whole program.
TImportProtocolHook& ProtocolHook() {
  static TImportProtocolHook hook;
  return hook;
}

[[noreturn]] void Fail(int Number) { RaiseInternalError(kImportDosUnit, Number); }

// Spaces and control characters at both ends go, as the old program's fields were padded.
std::string Trim(std::string_view Text) {
  std::size_t first = 0, last = Text.size();
  while (first < last && static_cast<unsigned char>(Text[first]) <= ' ') ++first;
  while (last > first && static_cast<unsigned char>(Text[last - 1]) <= ' ') --last;
  return std::string(Text.substr(first, last - first));
}

// Only the letters a to z change; other bytes, such as accented letters of a code page, pass
// through.
std::string Upper(std::string Text) {
  for (char& c : Text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Text;
}

// A text of the old files in UTF-8: the DOS code page through its table to Windows-1250.
std::string DosText(std::string_view Raw) { return Cp1250ToUtf8(ConvertKamenickyText(Raw, kmToCp1250)); }

// A code the import does not know: the failure says what the code stands for and what the file
// holds there, so that the user can find the record.
[[noreturn]] void FailCode(int Number, const std::string& What, std::string_view Value) {
  RaiseInternalError(kImportDosUnit, Number,
                     "Převáděná data obsahují neznámý kód " + What + ": „" + DosText(Value) + "“");
}

// A real with "," or "." as its decimal separator; anything else (also an infinite or undefined
// value) is the conversion error.
double StrToReal(const std::string& Text) {
  // "1,5" gives 1.5. The whole text must be used up, so "1,234.5" fails: both separators become
  // points and the number ends at the second one. An empty text fails too.
  std::string t = Text;
  std::replace(t.begin(), t.end(), ',', '.');
  const char* first = t.data();
  const char* last = t.data() + t.size();
  // std::from_chars takes no leading plus, so it is skipped here; a minus right after it is then
  // refused, or "+-5" would pass as -5.
  if (first != last && *first == '+') ++first;
  double value = 0;
  const bool signAfterPlus = first != t.data() && first != last && *first == '-';
  const auto res = std::from_chars(first, last, value);
  if (first == last || signAfterPlus || res.ec != std::errc() || res.ptr != last || !std::isfinite(value))
    throw EConvertError("'" + Text + "' není platné reálné číslo");
  return value;
}

// One record: the fields after the key and its separator, taken in fixed columns. A field that
// reaches past the line's end holds what there is of it (nothing beyond the end).
class TDosRecord {
 public:
  // Two characters of key and one separator come before the first field. The record only views the
  // line, which must outlive it.
  explicit TDosRecord(std::string_view Line) : line_(Line), pos_(std::min<std::size_t>(3, Line.size())) {}

  std::string Key() const { return Upper(std::string(line_.substr(0, std::min<std::size_t>(2, line_.size())))); }
  // The position stops at the line's end, so fields beyond it come out as empty texts instead of
  // throwing from substr.
  void Skip(std::size_t N) { pos_ = std::min(line_.size(), pos_ + N); }
  std::string_view Raw(std::size_t N) {
    const std::size_t start = pos_;
    Skip(N);
    return line_.substr(start, pos_ - start);
  }
  std::string Text(std::size_t N) { return Trim(Raw(N)); }
  std::int32_t Int(std::size_t N) { return StrToInt(Text(N)); }
  double Real(std::size_t N) { return StrToReal(Text(N)); }
  // Reals in turn, each after its gap: pairs of the gap's and the field's width.
  std::vector<double> Reals(std::initializer_list<std::pair<std::size_t, std::size_t>> Fields) {
    std::vector<double> v;
    for (auto [gap, width] : Fields) {
      Skip(gap);
      v.push_back(Real(width));
    }
    return v;
  }
  std::string Rest() {
    std::string_view rest = line_.substr(pos_);
    pos_ = line_.size();
    return Trim(rest);
  }
  // A kind text and its first letter in upper case (0 for an empty text).
  struct TKind {
    std::string Text;
    char Letter;
  };
  // The trimmed text goes along with the letter so that FailCode can quote what the file holds.
  TKind Kind(std::size_t N) {
    std::string t = Text(N);
    const char letter = t.empty() ? '\0' : Upper(t.substr(0, 1))[0];
    return {std::move(t), letter};
  }

 private:
  std::string_view line_;
  std::size_t pos_;  // after the key and its separator
};

// The unit codes of the old files: length 0 "M", 1 "CM", 2 "MM"; force 0 "MN", 1 "KN", 2 "N".
int LengthCode(const std::string& Text, int Error) {
  // The number returned is an index into the tables of Scale, as is that of ForceCode: "CM" gives
  // 1 and so the factor 0.01.
  const std::string t = Upper(Text);
  if (t == "M") return 0;
  if (t == "CM") return 1;
  if (t == "MM") return 2;
  FailCode(Error, "jednotky délky", Text);
}
int ForceCode(const std::string& Text, int Error) {
  const std::string t = Upper(Text);
  if (t == "MN") return 0;
  if (t == "KN") return 1;
  if (t == "N") return 2;
  FailCode(Error, "jednotky síly", Text);
}

// The conversion of a file value into the value a unit object of the program holds: the value in
// the object's own unit choices. Each component of the object's unit (in the object's component
// order) says what it measures, its power, and the unit choice of the file (Own: the object's
// choice, so that component converts nothing).
enum class Dim { Force, Length, Angle, Temperature };
constexpr int Own = -1;
struct TPart {
  Dim dim;
  int power;
  int file;
};

// Factors to a common base: kN for force, m for length, radians for angle. The choices of the file
// and of the program's unit objects both index these tables, so their order must stay. A choice
// outside 0 to 2 is internal error 42, also for a temperature.
double Scale(Dim D, int Choice) {
  static constexpr double force[] = {1000.0, 1.0, 0.001};
  static constexpr double length[] = {1.0, 0.01, 0.001};
  static constexpr double angle[] = {3.14159265358979323846 / 180.0, 1.0, 0.001};
  if (Choice < 0 || Choice > 2) Fail(42);
  switch (D) {
    case Dim::Force: return force[Choice];
    case Dim::Length: return length[Choice];
    case Dim::Angle: return angle[Choice];
    case Dim::Temperature: return 1.0;  // a difference is the same in degrees Celsius and kelvins
  }
  Fail(42);
}

// Multiplies the value by (file factor / own factor) to the component's power, one component after
// another. With an own choice of kN and m, 5 N/cm becomes 5 × 0.001 × 0.01^-1 = 0.5. The parts
// must follow the unit object's component order, because k only counts along.
double Convert(units::IFU_Base* Unit, double Value, std::initializer_list<TPart> Parts) {
  if (!Unit) Fail(42);
  com::ComPtr<units::IFU_Composite> composite;
  Unit->QueryInterface(units::IFU_Composite::iid(), composite.PutVoid());
  std::int32_t k = 0;
  for (const TPart& part : Parts) {
    std::int32_t own = 0;
    // A unit without components answers for the first part alone; a second part is then an error
    // rather than being left unconverted.
    const com::HRESULT hr = composite ? composite->GetComponentUnit(k, &own) : (k == 0 ? Unit->GetUnit(&own) : com::E_INVALIDARG);
    if (com::FAILED(hr)) Fail(42);
    if (part.file != Own) Value *= std::pow(Scale(part.dim, part.file) / Scale(part.dim, own), part.power);
    // Parts marked Own are counted too, or the parts after them would read the wrong component.
    ++k;
  }
  return Value;
}

// Holds the state of one import: the model under construction, the protocol and the settings read
// so far. Run hands the model out, so an object serves for one run. When a reader throws, the
// unfinished model is freed together with the importer.
class TDosImport {
 public:
  explicit TDosImport(const std::string& FileName)
      : file_(FileName), model_(std::make_unique<TDSData>()), protocol_(errorlist::ErrorList::Create()) {}

  std::unique_ptr<TDSData> Run();
  errorlist::ErrorList* Protocol() const { return protocol_.Get(); }

 private:
  // The numbers as the file gives them. They are converted in MakeMaterial, with the units in
  // force when a macro-element or beam uses the material.
  struct TMaterial {
    std::int32_t Id = 0;
    std::string Name;
    double E = 0, Nu = 0, Third = 0, Fourth = 0;
  };

  void Warn(const std::string& Text) { protocol_->Add(2, Utf8ToUtf16(Text)); }
  static std::vector<std::string> ReadLines(const std::filesystem::path& Path);

  // The main file's records.
  void ReadMainFile();
  void Node(TDosRecord& R);
  void Line(TDosRecord& R);
  void Curve(TDosRecord& R);
  void Macro(TDosRecord& R);
  void Opening(TDosRecord& R);
  void LineSupports(TDosRecord& R);
  void NodeSupports(TDosRecord& R);
  void Beam(TDosRecord& R);
  void Subsoil(TDosRecord& R);
  void NodeDensity(TDosRecord& R);
  void Divisions();

  // The load-case files.
  void ReadLoadCaseFile(std::int32_t Number, const std::filesystem::path& Path);
  void JoinLoadCases();

  TDSStycnik* NodeOf(std::int32_t Number, int Error) const {
    TDSStycnik* n = model_->NodeByNumber(Number);
    if (!n) Fail(Error);
    return n;
  }
  TDSLinie* LineOf(std::int32_t Number, int Error) const {
    TDSLinie* l = model_->LineByNumber(Number);
    if (!l) Fail(Error);
    return l;
  }
  TDSMakroprvek* MacroOf(std::int32_t Number, int Error) const {
    TDSMakroprvek* m = model_->MacroElementByNumber(Number);
    if (!m) Fail(Error);
    return m;
  }
  // The first entry with the number wins when the file repeats one. An unknown number gives
  // nullptr, and the callers then leave the material as it was.
  const TMaterial* MaterialById(std::int32_t Id) const {
    for (const TMaterial& m : materials_)
      if (m.Id == Id) return &m;
    return nullptr;
  }
  com::ComPtr<materials::IMaterialBase> MakeMaterial(const TMaterial& M) const;
  // Adds the lines of a list ("1,3-5,7") to the region's boundary; a separator other than "," and
  // "-" is internal error BadSeparator, a line that does not exist internal error Missing.
  void AddBoundary(TDSOblast& Region, const std::string& List, int BadSeparator, int Missing);
  // Applies Apply to First, First + Step, ... up to Last; a step below 1 is internal error 27.
  template <class F>
  static void ForRange(std::int32_t First, std::int32_t Last, std::int32_t Step, F Apply) {
    if (Step <= 0) Fail(27);
    // The counter is wider than the numbers, so the addition cannot overflow when Last is near the
    // 32-bit limit. From 3 to 9 by 3 this visits 3, 6 and 9; when First is above Last nothing is
    // visited.
    for (std::int64_t n = First; n <= Last; n += Step) Apply(static_cast<std::int32_t>(n));
  }
  // The range and the kind letter at the start of a support record.
  TDosRecord::TKind SupportRange(TDosRecord& R, std::int32_t& First, std::int32_t& Last) const;
  TSupportComponent SupportFromField(const std::string& Field, units::IFU_Base* Unit,
                                     std::initializer_list<TPart> Parts) const;

  std::filesystem::path file_;
  std::unique_ptr<TDSData> model_;
  com::ComPtr<errorlist::ErrorList> protocol_;

  // Selects the column widths in the record readers, so it affects only records that come after
  // "VE".
  std::int32_t version_ = 1;
  int coordUnit_ = 0;    // "M"
  int sectionUnit_ = 2;  // "MM"
  int forceUnit_ = 1;    // "KN"
  double meshSize_ = 0;
  std::vector<TMaterial> materials_;
  std::set<TDSLinie*> waiting_;                          // arcs and circles without their "BO"
  std::vector<std::pair<TDSLinie*, std::int32_t>> divisions_;  // the division count of each "KA"

  std::vector<std::unique_ptr<TDSZatStav>> cases_;  // in file order, not yet in the model
  bool selfWeightSeen_ = false;
  bool temperatureWarned_ = false;
};

// Reads the whole file as bytes and cuts it into lines without their ends; the code page is left
// to DosText, so column positions still count single bytes. An empty file gives no lines.
std::vector<std::string> TDosImport::ReadLines(const std::filesystem::path& Path) {
  TFileStream f(Path, fmOpenRead);
  const std::int64_t size = f.GetSize();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0) f.ReadBuffer(bytes.data(), size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const velt::TLineEnd end = velt::FindLineEnd(bytes, start);
    lines.push_back(bytes.substr(start, end.End - start));
    start = end.Next;
  }
  return lines;
}

// Records take effect in file order. A unit, the version or the mesh size counts for what follows
// it, and a node, line or material must come before the record that names it.
void TDosImport::ReadMainFile() {
  for (const std::string& line : ReadLines(file_)) {
    TDosRecord r(line);
    const std::string key = r.Key();
    if (key == "VE") {
      version_ = r.Int(1);
      if (version_ != 1 && version_ != 2) throw EVeltException("Neznámá verze dat.");
    } else if (key == "A2") {
      model_->Description = DosText(r.Rest());
    } else if (key == "A3") {
      model_->Note = DosText(r.Rest());
    } else if (key == "A4") {
      coordUnit_ = LengthCode(r.Rest(), 11);
    } else if (key == "A5") {
      sectionUnit_ = LengthCode(r.Rest(), 12);
    } else if (key == "A6") {
      forceUnit_ = ForceCode(r.Rest(), 13);
    } else if (key == "A8") {
      meshSize_ = r.Real(8);
    } else if (key == "MA") {
      // Every field is read before the material joins the table, so a bad one leaves none behind.
      TMaterial m;
      m.Id = r.Int(5);
      r.Skip(2);
      m.Name = DosText(r.Text(18));
      const auto v = r.Reals({{3, 10}, {2, 10}, {2, 10}, {2, 10}});
      m.E = v[0];
      m.Nu = v[1];
      m.Third = v[2];
      m.Fourth = v[3];
      materials_.push_back(std::move(m));
    } else {
      using TReader = void (TDosImport::*)(TDosRecord&);
      static constexpr std::pair<const char*, TReader> kItems[] = {
          {"KO", &TDosImport::Node},         {"KA", &TDosImport::Line},         {"BO", &TDosImport::Curve},
          {"TE", &TDosImport::Macro},        {"OF", &TDosImport::Opening},      {"WA", &TDosImport::LineSupports},
          {"ST", &TDosImport::NodeSupports}, {"BA", &TDosImport::Beam},         {"PB", &TDosImport::Subsoil},
          {"NV", &TDosImport::NodeDensity}};
      // The keys in the table differ, so at most one reader runs. A record with a key found
      // neither here nor above is passed over.
      for (const auto& [k, read] : kItems)
        if (key == k) (this->*read)(r);
    }
  }
  if (version_ == 2)
    Warn("Tato data nebyla vytvořena programem Vavov firmy VELT.\rBudou načtena, ale je třeba je pečlivě zkontrolovat!");
  // An arc or circle still waiting has no centre or radius yet, and Divisions is about to ask for
  // its length.
  if (!waiting_.empty()) Fail(10);
}

// Places a node from cartesian ("K") or polar ("P") values, relative to another node or, with
// reference 0, to the origin. The kind field sits one column further left in version 2, but the
// gaps after it make up for that, so the reference starts at the same column in both.
void TDosImport::Node(TDosRecord& R) {
  auto node = std::make_unique<TDSStycnik>(model_.get());
  node->Number = R.Int(5);
  R.Skip(version_ == 1 ? 3 : 2);
  const TDosRecord::TKind kindField = R.Kind(16);
  const char kind = kindField.Letter;
  R.Skip(version_ == 1 ? 1 : 2);
  const std::int32_t reference = R.Int(4);
  const auto ab = R.Reals({{5, 10}, {4, 10}});
  const double a = ab[0], b = ab[1];
  if (kind != 'K' && kind != 'P') FailCode(1, "druhu uzlu", kindField.Text);
  TXYPt origin{0, 0};
  if (reference != 0) origin = NodeOf(reference, kind == 'K' ? 3 : 4)->Point;
  const auto length = [&](double v) { return Convert(LengthUnit(), v, {{Dim::Length, 1, coordUnit_}}); };
  if (kind == 'K') {
    // The file's Y runs against the model's, so it is subtracted: from a reference at (2, 3), the
    // values 1 and 4 in the model's own length unit give (3, -1).
    node->Point = {origin.X + length(a), origin.Y - length(b)};
  } else {
    const double r = length(a);
    const double phi = b * 3.14159265358979323846 / 180.0;
    // The angle is in degrees and the Y part is mirrored as above: radius 2 at 90 degrees from the
    // origin gives (0, -2).
    node->Point = {origin.X + r * std::cos(phi), origin.Y - r * std::sin(phi)};
  }
  model_->Nodes->Add(node.release());
}

void TDosImport::Line(TDosRecord& R) {
  auto line = std::make_unique<TDSLinie>(model_.get());
  line->Number = R.Int(5);
  R.Skip(2);
  const TDosRecord::TKind kind = R.Kind(8);
  R.Skip(2);
  const std::int32_t start = R.Int(4);
  R.Skip(3);
  const std::int32_t end = R.Int(4);
  R.Skip(5);
  const std::int32_t count = R.Int(3);
  switch (kind.Letter) {
    case 'G': line->LineKind = kLineStraight; break;
    case 'B': line->LineKind = kLineArc; break;
    case 'K': line->LineKind = kLineCircle; break;
    default: FailCode(5, "druhu linie", kind.Text);
  }
  // A circle of the model has no nodes, whatever the record names.
  if (line->LineKind != kLineCircle) {
    line->StartNode = NodeOf(start, 2);
    line->EndNode = NodeOf(end, 2);
  }
  TDSLinie* made = line.release();
  model_->Lines->Add(made);
  // The division count can only be judged when the line's length and the mesh size are known, so
  // it is put aside for Divisions.
  divisions_.emplace_back(made, count);
  if (made->LineKind != kLineStraight) waiting_.insert(made);
}

// Completes an arc or circle that "KA" has announced. The gaps and widths differ between the
// versions but add up to the same total, so the height starts at the same column in both.
void TDosImport::Curve(TDosRecord& R) {
  R.Skip(5);
  std::int32_t number = 0;
  if (version_ == 1) {
    R.Skip(2);
    number = R.Int(4);
  } else {
    R.Skip(3);
    number = R.Int(3);
  }
  R.Skip(13);
  // These fields are kept as texts and converted only in the branch that needs them. An arc uses
  // just the height and a circle just the centre and radius, so a blank field of the other kind
  // does no harm.
  const std::string x = R.Text(7);
  R.Skip(1);
  const std::string y = R.Text(7);
  R.Skip(version_ == 1 ? 4 : 3);
  const std::string r = R.Text(version_ == 1 ? 7 : 9);
  R.Skip(version_ == 1 ? 4 : 2);
  R.Skip(version_ == 1 ? 7 : 9);
  R.Skip(version_ == 1 ? 4 : 3);
  const std::string height = R.Text(7);

  TDSLinie* line = LineOf(number, 6);
  if (line->LineKind != kLineArc && line->LineKind != kLineCircle) Fail(8);
  // A line leaves the waiting set once its shape is known, so a second "BO" for the same line is
  // internal error 7.
  if (!waiting_.count(line)) Fail(7);
  if (line->LineKind == kLineArc) {
    TOblouk arc;
    if (ArcByHeight(line->StartNode->Point, line->EndNode->Point, 0, arc, StrToReal(height)) != 0) Fail(9);
    line->Centre = arc.Centre;
    line->Radius = arc.Radius;
    line->CounterClockwise = false;
  } else {
    // The centre is mirrored in Y like the nodes.
    line->Centre = {Convert(LengthUnit(), StrToReal(x), {{Dim::Length, 1, coordUnit_}}),
                    -Convert(LengthUnit(), StrToReal(y), {{Dim::Length, 1, coordUnit_}})};
    line->Radius = Convert(PreciseLengthUnit(), StrToReal(r), {{Dim::Length, 1, coordUnit_}});
    line->CounterClockwise = true;
    line->FictitiousStart = 0;
  }
  waiting_.erase(line);
}

// Each call makes a new material object, so a macro-element and a beam with the same material
// number do not share one.
com::ComPtr<materials::IMaterialBase> TDosImport::MakeMaterial(const TMaterial& M) const {
  // The modulus comes in the force unit per square section length.
  static constexpr double perForce[] = {1.0, 1000.0, 1000000.0};
  static constexpr double perLength[] = {1.0, 10000.0, 1000000.0};
  materials::OwnMaterialValues v;
  v.kind = materials::kKindConcrete;
  v.name = M.Name;
  // The result is in MN per square metre: 30 in kN and mm gives 30 / 1000 × 1000000 = 30000. With
  // Poisson's ratio 0.2 the shear modulus below is then 30000 / 2.4 = 12500.
  v.modulus = M.E / perForce[forceUnit_] * perLength[sectionUnit_];
  v.shear = v.modulus / (2.0 * (1.0 + M.Nu));
  // The third number is the unit weight in the file's force per cubic section length, the fourth
  // the coefficient of thermal expansion.
  v.unit_weight = M.Third * Scale(Dim::Force, forceUnit_) / std::pow(Scale(Dim::Length, sectionUnit_), 3);
  v.alpha = M.Fourth;
  com::ComPtr<com::IUnknown> made = materials::CreateOwnMaterial(v);
  com::ComPtr<materials::IMaterialBase> material;
  // Throws when the new object does not offer the interface, so the caller does not receive an
  // empty pointer.
  com::OleCheck(made->QueryInterface(materials::IMaterialBase::iid(), material.PutVoid()));
  return material;
}

void TDosImport::AddBoundary(TDSOblast& Region, const std::string& List, int BadSeparator, int Missing) {
  std::size_t p = 0;
  const auto spaces = [&] {
    while (p < List.size() && List[p] == ' ') ++p;
  };
  const auto number = [&] {
    spaces();
    const std::size_t start = p;
    while (p < List.size() && List[p] >= '0' && List[p] <= '9') ++p;
    // Without a digit the text up to the next separator goes to StrToInt, so that the conversion
    // judges the actual text of the field.
    const std::size_t stop = start == p ? List.find_first_of(",-", start) : p;
    const std::int32_t n = StrToInt(Trim(List.substr(start, stop == std::string::npos ? std::string::npos : stop - start)));
    spaces();
    return n;
  };
  const auto add = [&](std::int32_t n) {
    TDSLinie* line = LineOf(n, Missing);
    // A line listed twice bounds the region once.
    if (Region.BoundaryLines->IndexOf(line) < 0) Region.BoundaryLines->Add(line);
  };
  if (Trim(List).empty()) return;
  while (true) {
    const std::int32_t first = number();
    std::int32_t last = first;
    if (p < List.size() && List[p] == '-') {
      ++p;
      last = number();
    }
    // A range may be written backwards: "5-3" also adds 3, 4 and 5.
    for (std::int64_t n = std::min(first, last); n <= std::max(first, last); ++n) add(static_cast<std::int32_t>(n));
    if (p >= List.size()) return;
    if (List[p] != ',') Fail(BadSeparator);
    ++p;
  }
}

// Reads all fields before anything is looked up. The macro-element belongs to the unique_ptr until
// the last line, so a failure on the way frees it.
void TDosImport::Macro(TDosRecord& R) {
  auto macro = std::make_unique<TDSMakroprvek>(model_.get());
  macro->Number = R.Int(5);
  R.Skip(version_ == 1 ? 3 : 2);
  const std::int32_t material = R.Int(2);
  R.Skip(version_ == 1 ? 4 : 12);
  const double thickness = R.Real(7);
  R.Skip(version_ == 1 ? 4 : 2);
  // A long list continues in a second field at the end of the line. The two trimmed parts are
  // joined with nothing in between, so the separator has to come from the file.
  std::string list = R.Text(33);
  R.Skip(19);
  list += R.Rest();
  if (const TMaterial* m = MaterialById(material)) macro->Material = MakeMaterial(*m);
  // The thickness is in the section unit ("A5"), not in the unit of the coordinates.
  macro->Thickness = Convert(LengthUnit(), thickness, {{Dim::Length, 1, sectionUnit_}});
  AddBoundary(*macro, list, 14, 15);
  // Without "A8" the file gives no element size: the element takes the prototype's, since a size
  // of 0 meshes nothing and the job would not open again.
  macro->MeshSize = meshSize_ > 0 ? meshSize_ : model_->MacroElementTemplate->MeshSize;
  model_->MacroElements->Add(macro.release());
}

void TDosImport::Opening(TDosRecord& R) {
  auto opening = std::make_unique<TDSOtvor>(model_.get());
  opening->Number = R.Int(5);
  R.Skip(version_ == 1 ? 3 : 2);
  std::string list = R.Text(33);
  R.Skip(version_ == 1 ? 36 : 37);
  list += R.Rest();
  // Internal errors 22 and 23 tell a bad list in an opening from one in a macro-element, which has
  // 14 and 15.
  AddBoundary(*opening, list, 22, 23);
  model_->Openings->Add(opening.release());
}

TSupportComponent TDosImport::SupportFromField(const std::string& Field, units::IFU_Base* Unit,
                                               std::initializer_list<TPart> Parts) const {
  // A field starting with "S" gives state 1 without a stiffness. Otherwise the field must be a
  // number: state 2 with the converted stiffness, or state 0 when that counts as zero in its unit.
  if (!Field.empty() && (Field[0] == 'S' || Field[0] == 's')) return {1, 0.0};
  const double k = Convert(Unit, StrToReal(Field), Parts);
  // A unit whose format sets no smallest magnitude still counts a stiffness of 0 as none.
  return {k == 0 || IsZeroIn(Unit, k) ? 0 : 2, k};
}

// Leaves the position right after the kind field, where the stiffnesses of a general support
// follow. First and Last come back as written, so the callers put them in order.
TDosRecord::TKind TDosImport::SupportRange(TDosRecord& R, std::int32_t& First, std::int32_t& Last) const {
  const bool v1 = version_ == 1;
  R.Skip(v1 ? 8 : 7);
  First = R.Int(v1 ? 4 : 3);
  R.Skip(3);
  Last = R.Int(v1 ? 4 : 3);
  R.Skip(v1 ? 4 : 3);
  return R.Kind(v1 ? 16 : 11);
}

// The letter sets both components at once; only "N" reads stiffnesses of its own. Support values
// already on a line are replaced, so the last record for a line counts.
void TDosImport::LineSupports(TDosRecord& R) {
  const bool v1 = version_ == 1;
  std::int32_t first = 0, last = 0;
  const TDosRecord::TKind kind = SupportRange(R, first, last);
  TSupportComponent w{1, 0}, fi{1, 0};
  switch (kind.Letter) {
    case 'E': break;
    case 'G': fi = {0, 0}; break;
    case 'X':
    case 'Y': w = {0, 0}; break;
    case 'N': {
      R.Skip(v1 ? 1 : 10);
      const std::string wText = R.Text(10);
      R.Skip(1);
      // A field of ten characters between the two stiffnesses is passed over.
      R.Skip(10);
      R.Skip(v1 ? 2 : 1);
      const std::string fiText = R.Text(10);
      const int f = forceUnit_, l = coordUnit_;
      // Force per length, per length of line, so the length counts twice: 5 kN/cm² is 50000 in kN
      // and m. The rotational spring below leaves the angle in the unit object's own choice.
      w = SupportFromField(wText, LineSpringUnit(), {{Dim::Force, 1, f}, {Dim::Length, -1, l}, {Dim::Length, -1, l}});
      fi = SupportFromField(fiText, LineRotSpringUnit(),
                            {{Dim::Force, 1, f}, {Dim::Length, 1, l}, {Dim::Angle, -1, Own}, {Dim::Length, -1, l}});
      Warn("Načteno obecné podepření linie - zkontrolujte prosím převedená data!");
      break;
    }
    default: FailCode(17, "druhu podepření linie", kind.Text);
  }
  // Without the swap ForRange would visit nothing for a range written backwards.
  if (first > last) std::swap(first, last);
  ForRange(first, last, 1, [&](std::int32_t n) {
    TDSLinie* line = LineOf(n, 18);
    line->SupportW = w;
    line->SupportFiT = fi;
  });
}

void TDosImport::NodeSupports(TDosRecord& R) {
  const bool v1 = version_ == 1;
  std::int32_t first = 0, last = 0;
  const TDosRecord::TKind kind = SupportRange(R, first, last);
  // Index 0 is the displacement, 1 and 2 are the rotations. The letter "G" keeps the displacement
  // and releases both rotations.
  TSupportComponent s[3] = {{1, 0}, {1, 0}, {1, 0}};
  switch (kind.Letter) {
    case 'E': break;
    case 'G': s[1] = s[2] = {0, 0}; break;
    case 'A': {
      if (!v1) R.Skip(10);
      const std::string wText = R.Text(10);
      R.Skip(v1 ? 2 : 1);
      const std::string xText = R.Text(10);
      R.Skip(1);
      const std::string yText = R.Text(10);
      const int f = forceUnit_, l = coordUnit_;
      // A node spring has one length fewer than the line spring, as nothing is spread along a
      // line.
      s[0] = SupportFromField(wText, NodeSpringUnit(), {{Dim::Force, 1, f}, {Dim::Length, -1, l}});
      const std::initializer_list<TPart> rot = {{Dim::Force, 1, f}, {Dim::Length, 1, l}, {Dim::Angle, -1, Own}};
      s[1] = SupportFromField(xText, NodeRotSpringUnit(), rot);
      s[2] = SupportFromField(yText, NodeRotSpringUnit(), rot);
      break;
    }
    default: FailCode(19, "druhu podepření uzlu", kind.Text);
  }
  if (first > last) std::swap(first, last);
  ForRange(first, last, 1, [&](std::int32_t n) {
    TDSStycnik* node = NodeOf(n, 21);
    for (int k = 0; k < 3; ++k) node->Supports[k] = s[k];
  });
}

void TDosImport::Beam(TDosRecord& R) {
  R.Skip(5);
  R.Skip(2);
  const std::int32_t number = R.Int(4);
  R.Skip(4);
  const std::int32_t material = R.Int(2);
  R.Skip(3);
  // The name is split round the numbers. Both parts are taken raw, so spaces at the joint survive,
  // and only the joined text is trimmed.
  std::string name(R.Raw(12));
  const auto values = R.Reals({{2, 9}, {1, 9}, {1, 9}, {1, 9}});
  R.Skip(2);
  name += R.Raw(11);

  // The line is looked up only after the fields have been read. An unknown material number is no
  // error: the line keeps the material it has.
  TDSLinie* line = LineOf(number, 24);
  if (const TMaterial* m = MaterialById(material)) line->Material = MakeMaterial(*m);
  line->IsBeam = true;
  auto section = std::make_unique<TDSDediraPrurez>();
  // The power covers second moments of area as well as areas: 600 cm² held in metres is 600 ×
  // 0.01² = 0.06, and a second moment takes the factor to the fourth power.
  const auto power = [&](double v, int p) { return Convert(SectionUnit(), v, {{Dim::Length, p, sectionUnit_}}); };
  section->It = power(values[0], 4);
  section->I2 = power(values[1], 4);
  section->A = power(values[2], 2);
  section->As = power(values[3], 2);
  section->Popis = DosText(Trim(name));
  line->CrossSection = std::move(section);
}

void TDosImport::Subsoil(TDosRecord& R) {
  R.Skip(8);
  const std::int32_t number = R.Int(4);
  const auto v = R.Reals({{5, 10}, {4, 10}, {2, 10}});
  const double c1 = v[0], c2x = v[1], c2y = v[2];
  TDSMakroprvek* macro = MacroOf(number, 26);
  macro->OnSubsoil = true;
  macro->C1 = Convert(SubsoilC1Unit(), c1, {{Dim::Force, 1, forceUnit_}, {Dim::Length, -3, coordUnit_}});
  // The model has one C2 where the file has one for each direction, so the mean is stored: 10 and
  // 20 become 15, and the protocol warns.
  macro->C2 = Convert(SubsoilC2Unit(), (c2x + c2y) / 2.0, {{Dim::Force, 1, forceUnit_}, {Dim::Length, -1, coordUnit_}});
  if (std::fabs(c2x - c2y) > 1e-10) Warn("Podloží ve směru X a Y bylo různé - zkontrolujte parametry podloží!");
}

void TDosImport::NodeDensity(TDosRecord& R) {
  R.Skip(8);
  const std::int32_t number = R.Int(4);
  const auto v = R.Reals({{8, 9}, {11, 9}});
  // The node must already be in the model; otherwise this is internal error 25.
  TDSStycnik* node = NodeOf(number, 25);
  node->Densify = true;
  node->DensifyReach = v[0];
  node->DensifyLength = v[1];
}

// Compares the file's division count with what the mesh size alone would give, and refines a line
// only where they differ. It needs the finished geometry, so it runs after the main file has been
// read.
void TDosImport::Divisions() {
  for (auto [line, count] : divisions_) {
    // A record without a division count leaves the line to its macro-element's mesh size rather
    // than asking for elements of infinite length.
    if (count < 1) continue;
    const double length = line->Length();
    const double minimum = line->LineKind == kLineStraight ? 1 : line->LineKind == kLineArc ? 2 : 3;
    // With length 6 and mesh size 0.5 the mesh size gives 12 elements: a count of 12 changes
    // nothing, while 20 sets a length of 0.3. A mesh size of 0 gives no finite ratio, so n becomes
    // HUGE_VAL, matches no count, and the count from the file is applied.
    const double ratio = length / meshSize_;
    const double n = std::isfinite(ratio) ? std::max(minimum, std::round(ratio)) : HUGE_VAL;
    if (n != count) {
      line->Densify = true;
      line->DensifyReach = 0;
      line->DensifyLength = length / count;
    }
  }
}

// Turns one file into as many as four load cases: self-weight, forces, deformations and
// temperature. The units start from those of the main file, and the lambdas capture them by
// reference, so a unit record affects the records after it. The cases wait in cases_ until
// JoinLoadCases.
void TDosImport::ReadLoadCaseFile(std::int32_t Number, const std::filesystem::path& Path) {
  std::string name;
  bool named = false;
  double coef = 1.0, selfWeight = 0.0;
  int lengthUnit = coordUnit_, forceUnit = forceUnit_;
  std::unique_ptr<TDSZatStav> force, deformation, temperature;
  // A case comes into being with its first record, so a file without such records makes none.
  const auto make = [&](std::unique_ptr<TDSZatStav>& Case, std::int32_t Code) -> TDSZatStav& {
    if (!Case) {
      Case = std::make_unique<TDSZatStav>(model_.get());
      Case->Code = Code;
    }
    return *Case;
  };
  const auto forceValue = [&](double V) { return Convert(ForceUnit(), V, {{Dim::Force, 1, forceUnit}}); };
  const auto momentValue = [&](double V) {
    return Convert(MomentUnit(), V, {{Dim::Force, 1, forceUnit}, {Dim::Length, 1, lengthUnit}});
  };
  const auto areaValue = [&](double V) {
    return Convert(AreaLoadUnit(), V, {{Dim::Force, 1, forceUnit}, {Dim::Length, -2, lengthUnit}});
  };
  const auto lineForce = [&](double V) {
    return Convert(LineForceUnit(), V, {{Dim::Force, 1, forceUnit}, {Dim::Length, -1, lengthUnit}});
  };
  // The two lengths cancel in the file, but both must be listed, because the unit object has a
  // component for each of them.
  const auto lineMoment = [&](double V) {
    return Convert(LineMomentUnit(), V,
                   {{Dim::Force, 1, forceUnit}, {Dim::Length, 1, lengthUnit}, {Dim::Length, -1, lengthUnit}});
  };
  const auto displacement = [&](double V) { return Convert(DisplacementUnit(), V, {{Dim::Length, 1, coordUnit_}}); };
  // Choice 2 of the angle table, a thousandth of a radian.
  const auto rotation = [&](double V) { return Convert(RotationUnit(), V, {{Dim::Angle, 1, 2}}); };
  const auto referencePoint = [&](std::int32_t Node, int Error) {
    // Node number 0 stands for the origin, as in the node records.
    return Node != 0 ? NodeOf(Node, Error)->Point : TXYPt{0, 0};
  };
  // The range at the start of a record: first, last and, where the record has one, the step.
  using TRange = std::array<std::int32_t, 3>;
  // Unlike the support records, the numbers are not put in order, so a range written backwards
  // yields no load.
  const auto range = [](TDosRecord& R, bool WithStep) {
    R.Skip(7);
    TRange v{R.Int(4), 0, 1};
    R.Skip(3);
    v[1] = R.Int(4);
    if (WithStep) {
      R.Skip(4);
      v[2] = R.Int(3);
    }
    return v;
  };
  // One load of the given values on every node, line or macro-element of the range.
  const auto nodeLoads = [&](TDSZatStav& Z, const TRange& Range, int Error, std::array<double, 3> Values) {
    // Each number gets a load object of its own, which passes to the case. A missing number is the
    // internal error given by the caller, so the message tells the record kinds apart.
    ForRange(Range[0], Range[1], Range[2], [&](std::int32_t n) {
      auto load = std::make_unique<TDSZatStycniku>();
      load->Node = NodeOf(n, Error);
      std::copy(Values.begin(), Values.end(), load->Values);
      Z.AddNodeLoad(std::move(load));
    });
  };
  const auto lineLoads = [&](TDSZatStav& Z, const TRange& Range, int Error, std::int32_t Kind, std::int32_t Direction,
                             std::array<double, 4> Values) {
    ForRange(Range[0], Range[1], Range[2], [&](std::int32_t n) {
      auto load = std::make_unique<TDSZatLinie>();
      load->Line = LineOf(n, Error);
      load->Kind = Kind;
      load->Direction = Direction;
      std::copy(Values.begin(), Values.end(), load->Values);
      Z.AddLineLoad(std::move(load));
    });
  };
  // The second value of a temperature load is the macro-element's thickness.
  const auto macroLoads = [&](TDSZatStav& Z, const TRange& Range, int Error, double Value, bool WithThickness) {
    ForRange(Range[0], Range[1], Range[2], [&](std::int32_t n) {
      auto load = std::make_unique<TDSZatMakroprvku>();
      load->Macro = MacroOf(n, Error);
      load->Values[0] = Value;
      if (WithThickness) load->Values[1] = load->Macro->Thickness;
      Z.AddMacroLoad(std::move(load));
    });
  };
  const auto temperatureSkipped = [&] {
    // Checked before the fields are read, so a skipped record is not parsed at all. The flag
    // belongs to the importer, which limits the warning to one for all load-case files together.
    if (TemperatureLoadsEnabled()) return false;
    if (!temperatureWarned_) Warn("Zatížení teplotou v této verzi není implementováno!");
    temperatureWarned_ = true;
    return true;
  };

  for (const std::string& line : ReadLines(Path)) {
    TDosRecord r(line);
    const std::string key = r.Key();
    if (key == "A2") {
      name = DosText(r.Rest());
      named = true;
    } else if (key == "A3") {
      coef = r.Real(8);
    } else if (key == "A4") {
      selfWeight = r.Real(8);
    } else if (key == "A5") {
      lengthUnit = LengthCode(r.Rest(), 30);
    } else if (key == "A6") {
      forceUnit = ForceCode(r.Rest(), 29);
    } else if (key == "LT") {
      const TRange g = range(r, true);
      const auto v = r.Reals({{6, 9}});
      macroLoads(make(force, kCodeForce), g, 28, -areaValue(v[0]), false);
    } else if (key == "KL") {
      const TRange g = range(r, true);
      const auto v = r.Reals({{6, 9}, {6, 9}, {4, 9}});
      // The force and the second moment change sign, the first moment does not. Together with the
      // mirrored Y of the nodes this is a half turn about the X axis, which reverses Y and Z. The
      // free point load and the prescribed deformations follow the same rule.
      nodeLoads(make(force, kCodeForce), g, 31, {-forceValue(v[0]), momentValue(v[1]), -momentValue(v[2])});
    } else if (key == "LL") {
      const TRange g = range(r, true);
      r.Skip(8);
      const std::string directionText = r.Text(3);
      const std::string direction = Upper(directionText);
      const auto v = r.Reals({{8, 9}, {3, 9}});
      // The two end values are compared as read: 5 and 5 give kind 1, 5 and 8 give kind 3. The
      // free line load below uses other codes, 0 and 1.
      const std::int32_t kind = v[0] == v[1] ? 1 : 3;
      TDSZatStav& z = make(force, kCodeForce);
      // The direction number picks the load's meaning: 0 force, 1 and 2 the moments about X and Y.
      // The signs follow the half turn described at the node loads.
      if (direction == "P") lineLoads(z, g, 32, kind, 0, {-lineForce(v[0]), -lineForce(v[1]), 0, 0});
      else if (direction == "M-X") lineLoads(z, g, 32, kind, 1, {lineMoment(v[0]), lineMoment(v[1]), 0, 0});
      else if (direction == "M-Y") lineLoads(z, g, 32, kind, 2, {-lineMoment(v[0]), -lineMoment(v[1]), 0, 0});
      else FailCode(33, "směru zatížení linie", directionText);
    } else if (key == "FF" || key == "FK" || key == "FL") {
      r.Skip(6);
      const std::int32_t reference = r.Int(4);
      if (key == "FF") {
        // x, y, angle, width, height, p.
        const auto v = r.Reals({{4, 7}, {2, 7}, {3, 6}, {3, 7}, {2, 7}, {5, 9}});
        const TXYPt o = referencePoint(reference, 34);
        const TXYPt c{o.X + v[0], o.Y - v[1]};
        const double a = v[2] * 3.14159265358979323846 / 180.0, ca = std::cos(a), sa = std::sin(a);
        const double w = v[3] / 2, h = v[4] / 2;
        std::vector<TXYPt> corners;
        // Half sizes with signs give the corners in order round the rectangle, turned about the
        // centre and then moved to it. With width 4, height 2 and angle 0 they lie 2 to either
        // side and 1 above and below.
        for (auto [dx, dy] : {std::pair{-w, -h}, {w, -h}, {w, h}, {-w, h}})
          corners.push_back({c.X + dx * ca - dy * sa, c.Y + dx * sa + dy * ca});
        auto load = std::make_unique<TDSZatVolnePlosne>();
        load->Outline = std::make_unique<THXPolygon>(corners);
        load->Kind = 0;
        load->Values[0] = -areaValue(v[5]);
        make(force, kCodeForce).AddFreeLoad(std::move(load));
      } else if (key == "FK") {
        // x, y, Fz, Mx, My.
        const auto v = r.Reals({{4, 7}, {2, 7}, {5, 9}, {4, 9}, {4, 9}});
        const TXYPt o = referencePoint(reference, 35);
        auto load = std::make_unique<TDSZatVolneBodove>();
        load->Position = {o.X + v[0], o.Y - v[1]};
        load->Values[0] = -forceValue(v[2]);
        load->Values[1] = momentValue(v[3]);
        load->Values[2] = -momentValue(v[4]);
        make(force, kCodeForce).AddFreeLoad(std::move(load));
      } else {
        // x1, y1, x2, y2, p1, p2.
        const auto v = r.Reals({{4, 7}, {2, 7}, {3, 7}, {2, 7}, {3, 9}, {2, 9}});
        const TXYPt o = referencePoint(reference, 36);
        auto load = std::make_unique<TDSZatVolneLiniove>();
        load->Start = {o.X + v[0], o.Y - v[1]};
        load->End = {o.X + v[2], o.Y - v[3]};
        // Only the kind records whether the load varies; both end values are stored either way.
        load->Kind = v[4] != v[5] ? 1 : 0;
        load->Values[0] = -lineForce(v[4]);
        load->Values[1] = -lineForce(v[5]);
        make(force, kCodeForce).AddFreeLoad(std::move(load));
      }
    } else if (key == "TT" || key == "TL") {
      if (temperatureSkipped()) continue;
      const TRange g = range(r, true);
      const double dt = Convert(TemperatureUnit(), r.Reals({{12, 7}})[0], {{Dim::Temperature, 1, 1}});
      TDSZatStav& z = make(temperature, kCodeTemperature);
      if (key == "TT") {
        macroLoads(z, g, 37, dt, true);
      } else {
        // The second call goes on from where the temperature field ended. The depth is in the
        // section unit and is stored as the third value.
        const double h = Convert(LengthUnit(), r.Reals({{8, 7}})[0], {{Dim::Length, 1, sectionUnit_}});
        lineLoads(z, g, 38, 0, 0, {dt, 0, h, 0});
      }
    } else if (key == "KZ") {
      // This record has no step field, so the step stays at 1 and each number in the range is
      // loaded.
      const TRange g = range(r, false);
      const auto v = r.Reals({{5, 9}, {10, 9}, {2, 9}});
      nodeLoads(make(deformation, kCodeDeformation), g, 41, {-displacement(v[0]), rotation(v[1]), -rotation(v[2])});
    } else if (key == "LZ") {
      const TRange g = range(r, false);
      lineLoads(make(deformation, kCodeDeformation), g, 39, 0, 0, {-displacement(r.Reals({{5, 9}})[0]), 0, 0, 0});
    }
  }

  std::vector<std::unique_ptr<TDSZatStav>> made;
  // Self-weight is taken from the first file that has it. A later file still contributes its other
  // cases, and its self-weight only brings a warning.
  if (selfWeight != 0) {
    if (selfWeightSeen_) {
      Warn("Vlastní tíha byla zadána ve více ZS - importuji ji pouze z prvního z nich!");
    } else {
      selfWeightSeen_ = true;
      auto z = std::make_unique<TDSZatStav>(model_.get());
      z->Code = kCodeSelfWeight;
      // The factor is the self-weight record's own value; the coefficient from "A3" goes to the
      // other cases.
      z->Coef = selfWeight;
      if (named) z->Name = name;
      made.push_back(std::move(z));
    }
  }
  for (std::unique_ptr<TDSZatStav>* c : {&force, &deformation, &temperature}) {
    // A case whose records all had empty ranges got no loads and is left out.
    if (!*c || !HasLoads(**c)) continue;
    (*c)->Type = 2;  // "Nahodilé dlouhodobé"
    if (named) (*c)->Name = name;
    (*c)->Coef = coef;
    made.push_back(std::move(*c));
  }
  // Only the first case made from a file keeps the file's number. With self-weight and forces in
  // file 3, self-weight becomes 3 and the forces get 0, which means "still to be numbered".
  for (std::size_t k = 0; k < made.size(); ++k) {
    made[k]->Number = k == 0 ? Number : 0;
    cases_.push_back(std::move(made[k]));
  }
}

void TDosImport::JoinLoadCases() {
  bool renumbered = false;
  // Numbered cases join first. Otherwise a case without a number could be given one that belongs
  // to a later file.
  for (std::unique_ptr<TDSZatStav>& z : cases_)
    if (z->Number != 0) model_->LoadCases->AddZatStav(z.release());
  for (std::unique_ptr<TDSZatStav>& z : cases_) {
    // Cases added in the first pass were released and left a null pointer behind.
    if (!z) continue;
    renumbered = true;
    z->Number = model_->LoadCases->NextFreeNumber(0);
    model_->LoadCases->AddZatStav(z.release());
  }
  cases_.clear();
  if (renumbered) Warn("Některé zatěžovací stavy byly přečíslovány!");
}

// The order matters: divisions need the finished geometry, loads need nodes, lines and
// macro-elements to point at, and the remaining case numbers need all files read.
std::unique_ptr<TDSData> TDosImport::Run() {
  model_->AfterConstruction();
  ReadMainFile();
  Divisions();
  const auto beside = [&](int Number) {
    char extension[16];
    std::snprintf(extension, sizeof extension, ".%03d", Number);
    std::filesystem::path p = file_;
    // Replaces the main file's extension: "plan.dat" leads to "plan.001" for number 1.
    p.replace_extension(extension);
    return p;
  };
  for (int i = 1; i <= 199; ++i) {
    const std::filesystem::path p = beside(i);
    std::error_code ec;
    // The overload with an error code does not throw, so a path that cannot be examined counts as
    // having no file.
    if (std::filesystem::is_regular_file(p, ec)) ReadLoadCaseFile(i, p);
  }
  JoinLoadCases();
  for (int i = 301; i <= 399; ++i) {
    std::error_code ec;
    // Only the presence of such a file matters. One warning is enough, so the search stops at the
    // first.
    if (std::filesystem::is_regular_file(beside(i), ec)) {
      Warn("Zadané kombinace nelze importovat pro změnu filosofie programu!");
      break;
    }
  }
  // Runs after the load cases have joined the model, so that the self-weight cases from the files
  // are already there.
  GenerujVlastniTihu(*model_);
  model_->Update(1);
  // model_ is a member, so the move must be written out. The importer has no model afterwards.
  return std::move(model_);
}

}  // namespace

// An empty hook brings back the plain message box.
void SetImportProtocolHook(TImportProtocolHook Hook) { ProtocolHook() = std::move(Hook); }

// Returns nullptr after a message when reading fails or the model does not pass ModelReadsBack.
// Warnings alone do not stop the import; in the two failure cases the collected protocol is not
// shown.
std::unique_ptr<TDSData> ImportDosFile(const std::string& FileName) {
  TDosImport import(FileName);
  std::unique_ptr<TDSData> model;
  try {
    model = import.Run();
  } catch (const std::exception& e) {
    AppMessageDlg("Interní chyba při čtení souboru " + FileName + " : \r" + e.what(), mkError, mbOK, 0, -1);
    return nullptr;
  }
  // Checked before the protocol is shown, so the user does not get warnings about a model that is
  // then refused.
  if (!ModelReadsBack(*model)) {
    AppMessageDlg(kImportOutOfRangeText, mkError, mbOK, 0, -1);
    return nullptr;
  }
  std::int32_t count = 0;
  import.Protocol()->get_Count(&count);
  if (count > 0) {
    if (ProtocolHook()) {
      // The importer owns the list and releases it on return, so a hook that wants to keep it
      // longer needs its own reference.
      ProtocolHook()("Protokol o importu", import.Protocol());
    } else {
      std::string text;
      // Without a hook the entries are joined into one message, a line for each.
      for (std::int32_t k = 0; k < count; ++k) {
        std::u16string line;
        import.Protocol()->get_Text(k, &line);
        text += (k ? "\r" : "") + Utf16ToUtf8(line);
      }
      AppMessageDlg(text, mkWarning, mbOK, 0, -1);
    }
  }
  return model;
}

}  // namespace velt::plate
