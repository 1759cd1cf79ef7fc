#include "Brenzo_Vysledky.h"

#include "Brenzo_DataVypocet.h"
#include "Brenzo_Document.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_PodepreniLinie.h"
#include "KVNumber.h"
#include "KVTypes.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "Sorter2D.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

const bool g_registered = [] {
  velt::RegisterOutTextUnit(kVysledkyTextUnit, &VysledkyTextBase);
  RegisterPersistentClasses({TQMKVysledky::StaticClass(), TBrenzoVystupVysledky::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VysledkyTextBase + N); }

constexpr double kUnreadMin = 1.7e308;
constexpr double kUnreadMax = -1.7e308;
constexpr std::int32_t kSectionQuantities[3] = {0, 1, 7};

// ---- Tokens of the solver's output --------------------------------------------------------------

// Splits a line as a comma-separated text: tokens end at a comma or a blank (any character up to
// the space), a double-quoted token may hold both (a doubled quote stands for one), and a comma
// right before the end of the line gives a last empty token.
std::vector<std::string> SplitTokens(std::string_view S) {
  std::vector<std::string> out;
  std::size_t p = 0;
  const auto blank = [&](std::size_t i) { return static_cast<unsigned char>(S[i]) <= ' '; };
  while (p < S.size() && blank(p)) ++p;
  while (p < S.size()) {
    std::string token;
    if (S[p] == '"') {
      ++p;
      while (p < S.size()) {
        if (S[p] == '"') {
          if (p + 1 < S.size() && S[p + 1] == '"') {
            token += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        token += S[p++];
      }
    } else {
      while (p < S.size() && !blank(p) && S[p] != ',') token += S[p++];
    }
    out.push_back(std::move(token));
    while (p < S.size() && blank(p)) ++p;
    if (p < S.size() && S[p] == ',') {
      if (p + 1 == S.size()) out.emplace_back();
      do ++p;
      while (p < S.size() && blank(p));
    }
  }
  return out;
}

std::string Trim(std::string_view S) {
  std::size_t a = 0, b = S.size();
  while (a < b && static_cast<unsigned char>(S[a]) <= ' ') ++a;
  while (b > a && static_cast<unsigned char>(S[b - 1]) <= ' ') --b;
  return std::string(S.substr(a, b - a));
}

std::string Upper(std::string S) {
  for (char& c : S)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return S;
}

// A decimal integer with an optional sign, the whole text.
bool ParseInt(std::string_view S, std::int32_t& Value) {
  if (!S.empty() && S.front() == '+') S.remove_prefix(1);
  if (S.empty() || S.front() == '+') return false;
  const auto [end, ec] = std::from_chars(S.data(), S.data() + S.size(), Value);
  return ec == std::errc() && end == S.data() + S.size();
}

// A finite number written with a decimal point, whatever the user's locale: the solver writes
// points, and the comma separates tokens, so no token holds a decimal comma.
bool ParseFloat(std::string_view S, double& Value) {
  if (!S.empty() && S.front() == '+') S.remove_prefix(1);
  if (S.empty() || S.front() == '+') return false;
  const auto [end, ec] = std::from_chars(S.data(), S.data() + S.size(), Value, std::chars_format::general);
  return ec == std::errc() && end == S.data() + S.size() && std::isfinite(Value);
}

bool TokenInt(const std::vector<std::string>& T, std::size_t I, std::int32_t& V) {
  return I < T.size() && ParseInt(T[I], V);
}
bool TokenFloat(const std::vector<std::string>& T, std::size_t I, double& V) {
  return I < T.size() && ParseFloat(T[I], V);
}

// ---- Sections of the first pass ---------------------------------------------------------------

struct TSection {
  const char* Header;
  const char* Caption;
  double Percent;
  // Per token from index 2 on: the quantity it goes into, -1 to skip it.
  std::vector<std::int32_t> Quantities;
  double Scale;
};

enum : std::int32_t { kDisplacements = 1, kReactions = 13 };

const std::vector<TSection>& Sections() {
  static const std::vector<TSection> sections = {
      {"NODAL DISPLACEMENTS", "Deformace...", 8, {2, 3}, 1000},
      {"NODAL STRESSES", "Napětí...", 16, {34, 35, 11, 36}, 1},
      {"NODAL STRAINS", "Poměrné deformace...", 24, {15, 16, 20, 17}, 100},
      {"NODAL EQUIVALENT STRESSES", "Poměrné napětí...", 32, {21}, 1},
      {"NODAL EQUIVALENT STRAINS", "Poměrné ekviv. deformace...", 40, {22}, 100},
      {"NODAL PRINCIPAL STRAINS", "Hlavní deformace...", 48, {28, -1, 29}, 100},
      {"NODAL PRINCIPAL STRESSES", "Hlavní napětí...", 56, {25, 26, 27, 46}, 1},
      {"NODAL VOLUMETRIC STRAINS", "Objemové deformace...", 64, {30}, 100},
      {"NODAL MEAN STRESSES", "Střední napětí...", 72, {33}, 1},
      {"NODAL PLASTIC STRAINS", "Plastické deformace...", 80, {38, 39, 43, 40}, 100},
      {"NODAL EQUIVALENT PLASTIC STRAINS", "Poměrné plastické deformace...", 85, {37}, 100},
      {"ELASTIC NODAL DISPLACEMENTS", "Elastické deformace...", 90, {44, 45}, 1000},
      {"REACTION FORCES", "Síly v pružinách...", 95, {}, 1},
  };
  return sections;
}

// The section state of a header line, 0 for any other line.
std::int32_t SectionOfHeader(const std::string& Line) {
  if (Line == "SPRING FORCES") return kReactions;
  const auto& s = Sections();
  for (std::size_t i = 0; i < s.size(); ++i)
    if (Line == s[i].Header) return static_cast<std::int32_t>(i) + 1;
  return 0;
}

// A line the reader cannot use where it cannot skip it ends the reading.
[[noreturn]] void OutputFileError(std::size_t LineIndex) {
  throw EVeltException("Chybná data ve výstupním souboru výpočtu (řádek " + std::to_string(LineIndex + 1) + ")!");
}

void ShowSection(velt::sorter2d::I2DSortProgress* P, const char* Caption, double Percent) {
  if (!P) return;
  P->ChangeText(Caption);
  P->ProgressTo(Percent);
}

TBrenzoVysledekPrvku* AppendRecord(std::unique_ptr<TDataVector>& Vector) {
  if (!Vector) Vector = NewDataVector(sizeof(TBrenzoVysledekPrvku));
  const TBrenzoVysledekPrvku blank{};
  const std::int32_t i = Vector->Add(&blank);
  return static_cast<TBrenzoVysledekPrvku*>(Vector->GetItem(i));
}

// ---- Quantity formats -------------------------------------------------------------------------

}  // namespace

std::string FormatValue(TQMKFormat F, double V) {
  const int unit = F == TQMKFormat::Displacement ? 5 : F == TQMKFormat::Stress ? velt::ql_unit::kStress : -1;
  if (unit >= 0)
    if (auto q = velt::QLUnit(unit)) {
      velt::com::ComPtr<velt::format::IFloatFormatAttr> format;
      q->GetFormat(format.Put());
      if (format) return FormatFloatValue(format.Get(), true, V);
    }
  return FloatToStrWD(0, F == TQMKFormat::Strain ? 4 : 2, true, V);
}

std::string FormatUnit(TQMKFormat F) {
  const int unit = F == TQMKFormat::Displacement ? 5 : F == TQMKFormat::Stress ? velt::ql_unit::kStress : -1;
  if (unit >= 0)
    if (auto q = velt::QLUnit(unit)) {
      std::string name;
      if (velt::com::SUCCEEDED(q->GetUnitName(&name))) return name;
    }
  switch (F) {
    case TQMKFormat::Displacement: return "mm";
    case TQMKFormat::Strain: return "%";
    case TQMKFormat::Stress: return "kPa";
  }
  return "";
}

namespace {

std::string IndexedName(std::int32_t Index, std::initializer_list<const char*> Names, int Error) {
  if (Index < 0 || Index >= static_cast<std::int32_t>(Names.size())) RaiseInternalError(kVysledkyUnit, Error);
  return Names.begin()[Index];
}

// ---- Stream form of a quantity ------------------------------------------------------------------

void StoreQuantity(TStream& Stream, const TQMKVelicina& V, bool Empty) {
  WriteInteger(Stream, 0);
  if (Empty) {
    for (int i = 0; i < 3; ++i) WriteDouble(Stream, 0);
    for (int i = 0; i < 3; ++i) WriteInteger(Stream, 0);
    return;
  }
  WriteDouble(Stream, V.Min);
  WriteDouble(Stream, V.Max);
  WriteDouble(Stream, V.AbsMax);
  WriteInteger(Stream, V.MinIndex);
  WriteInteger(Stream, V.MaxIndex);
  WriteInteger(Stream, static_cast<std::int32_t>(V.Values.size()));
  for (double d : V.Values) WriteDouble(Stream, d);
}

void LoadQuantity(TStream& Stream, TQMKVelicina& V) {
  ReadVersion(Stream, 0, "QMKVelicina");
  V.Min = ReadDouble(Stream);
  V.Max = ReadDouble(Stream);
  V.AbsMax = ReadDouble(Stream);
  V.MinIndex = ReadInteger(Stream);
  V.MaxIndex = ReadInteger(Stream);
  const std::int32_t count = ReadInteger(Stream);
  if (count < 0 || count > velt::BytesLeft(Stream) / 8) throw EReadError("Chyba čtení: počet veličin QMKVelicina");
  V.Values.resize(static_cast<std::size_t>(count));
  for (double& d : V.Values) d = ReadDouble(Stream);
}

void EmptyQuantity(TQMKVelicina& V) { V = TQMKVelicina{}; }

}  // namespace

std::int32_t VysledkyTextBase = 0;
bool QMKTopologyExport = false;

// ---- TBrenzoVystupVysledky ----------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzoVystupVysledky, TVeltObject)

void TBrenzoVystupVysledky::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzoVystupVysledky::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TBrenzoVystupVysledky::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TBrenzoVystupVysledky::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = QuantityName(Velicina, false); });
}

TQMKTableLayout NodeTableLayout(std::int32_t N) {
  TQMKTableLayout l;
  l.Pairs = 4;
  l.Rows = (N + 3) / 4;
  if (l.Rows < 10) {
    l.Rows = 10;
    l.Pairs = (N + 9) / 10;
  }
  return l;
}

velt::com::HRESULT TBrenzoVystupVysledky::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc || !Vysledky || !Vysledky->IsComputed()) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    const TQMKVelicina& q = Vysledky->GetQuantity(Velicina);
    const TQMKFormat format = QuantityFormatKind(Velicina);
    const std::string unit = FormatUnit(format);
    WriteOutputHeading(Doc, OutText(1));
    const auto n = static_cast<std::int32_t>(q.Values.size());
    const TQMKTableLayout layout = NodeTableLayout(n);
    Doc->WriteParagraph((OutText(2) + FormatValue(format, q.Min) + " " + unit).c_str());
    Doc->WriteParagraph((OutText(3) + FormatValue(format, q.Max) + " " + unit).c_str());
    velt::com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
    velt::com::OleCheck(Doc->SetColumnCount(2 * layout.Pairs));
    for (std::int32_t c = 0; c < 2 * layout.Pairs; ++c)
      velt::com::OleCheck(Doc->SetColumn(c, c % 2 == 0 ? "12345" : "1234567890", 3, 0));
    std::vector<std::string> head1, head2;
    for (std::int32_t p = 0; p < layout.Pairs; ++p) {
      head1.insert(head1.end(), {OutText(4), QuantityName(Velicina, true)});
      head2.insert(head2.end(), {OutText(5), "[" + unit + "]"});
    }
    velt::WriteReportRow(Doc, velt::kOutputBlue, head1);
    velt::WriteReportRow(Doc, velt::kOutputBlue, head2);
    Doc->EndHeader();
    for (std::int32_t w = 1; w <= layout.Rows; ++w) {
      std::vector<std::string> row;
      for (std::int32_t p = 0; p < layout.Pairs; ++p) {
        const std::int32_t node = w + p * layout.Rows;
        if (node > n) {
          row.insert(row.end(), {"", ""});
        } else {
          row.push_back(std::to_string(node));
          row.push_back(FormatValue(format, q.Values[static_cast<std::size_t>(node - 1)]));
        }
      }
      velt::WriteReportRow(Doc, velt::kOutputBlack, row);
    }
    Doc->EndTable();
    Doc->WriteParagraph("");
  });
}

// ---- TQMKVysledky -------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TQMKVysledky, TVeltObject)

TQMKVysledky::TQMKVysledky() : TQMKVysledky(nullptr) {}

TQMKVysledky::TQMKVysledky(IBrenzoAnalysisDocument* ADocument) : Document(ADocument) {
  (void)g_registered;
  Clear();
  CreateSections();
}

TQMKVysledky::~TQMKVysledky() = default;

void TQMKVysledky::CreateSections() {
  for (std::size_t i = 0; i < Vystupy.size(); ++i)
    Vystupy[i] = std::make_unique<TBrenzoVystupVysledky>(this, kSectionQuantities[i]);
}

void TQMKVysledky::Clear() {
  Tisknout = true;
  for (TQMKVelicina& v : Velicina) EmptyQuantity(v);
  Stav = kEmpty;
  StupenStability = velt::fem::UndefinedFloat();
}

void TQMKVysledky::AllocateValues(std::int32_t NodeCount) {
  for (TQMKVelicina& v : Velicina) v.Values.resize(static_cast<std::size_t>(std::max(NodeCount, 0)), 0.0);
  Stav = kAllocated;
}

TQMKVelicina& TQMKVysledky::GetQuantity(std::int32_t Number) {
  if (Number < 0 || Number >= kQMKQuantityCount) RaiseInternalError(kVysledkyUnit, 5);
  return Velicina[static_cast<std::size_t>(Number)];
}

const TQMKVelicina& TQMKVysledky::GetQuantity(std::int32_t Number) const {
  return const_cast<TQMKVysledky*>(this)->GetQuantity(Number);
}

void TQMKVysledky::StoreNodeValue(std::int32_t Q, std::int32_t I, double V) {
  TQMKVelicina& q = GetQuantity(Q);
  q.Values.at(static_cast<std::size_t>(I)) = V;
  if (V > q.Max) {
    q.Max = V;
    q.MaxIndex = I;
  }
  if (V < q.Min) {
    q.Min = V;
    q.MinIndex = I;
  }
}

bool TQMKVysledky::ReadOutputFile(std::int32_t Kind, const std::string& FileName,
                                  velt::sorter2d::I2DSortProgress* Progress) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(FileName, ec)) return false;

  IBrenzoAnalysisStage* stage = Document ? Document->GetCurrentAnalysisStage() : nullptr;
  // Every quantity's values have the length of the mesh's node list (AllocateValues); a node
  // number is good when it indexes them.
  const auto nodeCount = static_cast<std::int64_t>(Velicina[0].Values.size());
  const auto goodNode = [&](std::int32_t N) { return N >= 1 && N <= nodeCount; };
  const auto addResultNode = [&](std::int32_t Index) {
    if (stage)
      if (TLongintList* list = stage->GetVysledkoveUzly()) list->Add(Index);
  };

  for (TQMKVelicina& v : Velicina) {
    v.Min = kUnreadMin;
    v.Max = kUnreadMax;
  }

  // First pass: node values, section by section.
  {
    std::ifstream in(FileName, std::ios::binary);
    if (!in) throw EFOpenError("Nelze otevřít soubor \"" + FileName + "\"");
    std::int32_t state = 0;
    std::string raw;
    std::vector<double> values;
    while (std::getline(in, raw)) {
      const std::string line = Upper(Trim(raw));
      if (line.empty() || line[0] == '%') continue;
      const std::vector<std::string> tokens = SplitTokens(line);
      std::int32_t n = 0;
      if (!TokenInt(tokens, 1, n)) state = 0;
      if (state == 0) {
        state = SectionOfHeader(line);
        if (state) ShowSection(Progress, Sections()[static_cast<std::size_t>(state - 1)].Caption,
                            Sections()[static_cast<std::size_t>(state - 1)].Percent);
        continue;
      }
      // A node the mesh does not have ends the section like any other line the reader cannot use.
      if (!goodNode(n)) {
        state = 0;
        continue;
      }
      const std::int32_t node = n - 1;
      if (state == kReactions) {
        double r1 = 0, r2 = 0;
        if (!TokenFloat(tokens, 2, r1) || !TokenFloat(tokens, 3, r2)) {
          state = 0;
          continue;
        }
        if (!stage) continue;
        if (TBrenzoPodepreniList* list = stage->GetPodepreni(0))
          for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
            TBrenzoPodepreni* s = list->GetItem(i);
            if (s->Uzel == -1) RaiseInternalError(kVysledkyUnit, 13);
            const std::vector<std::int32_t> nodes = stage->MeshNodesAt(s->GetSupportRect());
            if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) {
              s->ReakceX = r1;
              s->ReakceZ = r2;
            }
          }
        if (TBrenzoPodepreniList* list = stage->GetPodepreni(1))
          for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i) {
            TBrenzoPodepreni* s = list->GetItem(i);
            if (s->Uzel == -1) RaiseInternalError(kVysledkyUnit, 14);
            if (s->Uzel == node) {
              s->ReakceX = r1;
              s->ReakceZ = r2;
            }
          }
        if (TBrenzoPodepreniLinieList* list = stage->GetPodepreniLinie())
          for (std::int32_t i = list->GetBaseIndex(); i <= list->GetLastIndex(); ++i)
            for (TInfoReakceLinie& r : list->GetItem(i)->Reakce) {
              if (r.Uzel == -1) RaiseInternalError(kVysledkyUnit, 34);
              if (r.Uzel == node) {
                r.Hodnoty[0] = r1;
                r.Hodnoty[1] = r2;
              }
            }
        continue;
      }
      // The whole line is parsed before anything is stored: a bad token drops all of it.
      const TSection& section = Sections()[static_cast<std::size_t>(state - 1)];
      values.assign(section.Quantities.size(), 0.0);
      bool good = true;
      for (std::size_t t = 0; t < section.Quantities.size() && good; ++t) {
        if (section.Quantities[t] < 0) continue;
        good = TokenFloat(tokens, t + 2, values[t]) && std::isfinite(values[t] *= section.Scale);
      }
      if (!good) {
        state = 0;
        continue;
      }
      if (state == kDisplacements) addResultNode(node);
      for (std::size_t t = 0; t < section.Quantities.size(); ++t)
        if (section.Quantities[t] >= 0) StoreNodeValue(section.Quantities[t], node, values[t]);
    }
    if (in.bad()) throw EReadError("Chyba čtení: soubor výsledků fáze nelze dočíst.");
  }

  for (TQMKVelicina& v : Velicina) v.AbsMax = std::max(std::fabs(v.Min), std::fabs(v.Max));

  // Second pass: the run summary and the results of the model objects, block by block.
  if (Progress) Progress->ChangeText("Načtení vnitřních sil");
  std::vector<std::string> lines;
  {
    std::ifstream in(FileName, std::ios::binary);
    if (!in) throw EFOpenError("Nelze otevřít soubor \"" + FileName + "\"");
    std::string raw;
    while (std::getline(in, raw)) {
      if (!raw.empty() && raw.back() == '\r') raw.pop_back();
      lines.push_back(std::move(raw));
    }
    if (in.bad()) throw EReadError("Chyba čtení: soubor výsledků fáze nelze dočíst.");
  }
  if (Progress) Progress->ClearProgress(static_cast<double>(lines.size()));

  const auto settings = [&](int Error) -> TBrenzoDataVypocet* {
    if (Kind != 0 && Kind != 1) RaiseInternalError(kVysledkyUnit, Error);
    TBrenzoDataVypocet* d = stage ? stage->GetDataVypocet(Kind) : nullptr;
    return d;
  };
  const auto tokensOf = [&](std::size_t I) { return SplitTokens(Upper(Trim(lines[I]))); };
  const auto needLine = [&](std::size_t I) {
    if (I >= lines.size()) OutputFileError(I);
  };
  const auto floatAt = [&](const std::vector<std::string>& T, std::size_t Token, std::size_t I) {
    double v = 0;
    if (!TokenFloat(T, Token, v)) OutputFileError(I);
    return v;
  };
  const auto intAt = [&](const std::vector<std::string>& T, std::size_t Token, std::size_t I) {
    std::int32_t v = 0;
    if (!TokenInt(T, Token, v)) OutputFileError(I);
    return v;
  };
  const auto nodeAt = [&](const std::vector<std::string>& T, std::size_t I) {
    const std::int32_t n = intAt(T, 1, I);
    if (!goodNode(n)) OutputFileError(I);
    return n - 1;
  };
  // The element number that follows a block's caption from character Column (1-based) on.
  const auto elementAt = [&](const std::string& Line, std::size_t Column, std::size_t I) {
    std::int32_t n = 0;
    if (Line.size() < Column || !ParseInt(Trim(Line.substr(Column - 1)), n)) OutputFileError(I);
    if (!stage || n < 1 || n > stage->MeshElementCount()) OutputFileError(I);
    return n - 1;
  };
  TBrenzoKotvaList* kotvy = stage ? stage->GetKotvy() : nullptr;
  // One line of an anchor or prop block; false when its first token is no item number.
  const auto readAnchorLine = [&](bool Prop, std::size_t I) {
    const std::vector<std::string> t = tokensOf(I);
    std::int32_t number = 0;
    if (!TokenInt(t, 0, number)) return false;
    if (Kind != 0 && Kind != 1) RaiseInternalError(kVysledkyUnit, 30);
    if (!kotvy) return true;
    for (std::int32_t k = kotvy->GetBaseIndex(); k <= kotvy->GetLastIndex(); ++k) {
      TBrenzoKotva* a = kotvy->GetItem(k);
      if (a->CisloReseni != number) continue;
      if (!Prop) {
        if (Kind == 1) continue;  // anchors take no part in the stability analysis
        a->Stav0 = intAt(t, 3, I);
        a->Sila0 = floatAt(t, 1, I);
      } else if (Kind == 0) {
        a->Stav0 = intAt(t, 2, I);
        a->SilaRozpery0 = floatAt(t, 1, I);
      } else {
        a->Stav1 = intAt(t, 2, I);
        a->SilaRozpery1 = floatAt(t, 1, I);
      }
      return true;
    }
    return true;
  };

  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Progress) Progress->ProgressTo(static_cast<double>(i));
    const std::string line = Upper(Trim(lines[i]));
    const auto has = [&](const char* Text) { return line.find(Text) != std::string::npos; };

    if (has("CURRENT LOAD FRACTION")) {
      TBrenzoDataVypocet* d = settings(6);
      const std::vector<std::string> t = SplitTokens(line);
      const double fraction = floatAt(t, 4, i);
      if (d) {
        d->DosazeneZatizeni = fraction;
        if (d->MetodaVypoctu == TBrenzoDataVypocet::kArcLength) d->PocetKrokuArcLength = intAt(t, 5, i);
      }
    }
    if (has("PHI =")) {
      TBrenzoDataVypocet* d = settings(17);
      if (Kind == 1 && d) d->RedukovanyUhelTreni = floatAt(SplitTokens(line), 2, i);
    }
    if (has("C =")) {
      TBrenzoDataVypocet* d = settings(18);
      if (Kind == 1 && d) d->RedukovanaSoudrznost = floatAt(SplitTokens(line), 2, i);
    }
    if (has("ERROR =")) {
      TBrenzoDataVypocet* d = settings(7);
      // The code stands in two fixed columns of the line as the solver writes it.
      const std::string u = Upper(lines[i]);
      std::int32_t code = 0;
      if (!(u.size() > 8 && ParseInt(Trim(u.substr(8, 2)), code))) code = 99;
      if (d) d->KodVysledku = code;
    }
    if (has("SAFETY FACTOR")) {
      needLine(i + 1);
      StupenStability = floatAt(tokensOf(i + 1), 2, i + 1);
    }
    if (has("ANCHOR"))
      for (std::size_t k = i + 1; k < lines.size() && readAnchorLine(false, k); ++k) {
      }
    if (has("PROP"))
      for (std::size_t k = i + 1; k < lines.size() && readAnchorLine(true, k); ++k) {
      }
    if (has("GEOREINFORCEMENT")) {
      std::size_t k = i + 1;
      while (k < lines.size() && Upper(Trim(lines[k])).find("REINFORCEMENT") != std::string::npos) {
        const std::vector<std::string> head = tokensOf(k);
        const std::size_t headIndex = k++;
        // The items of that solver number; a number that is none or names no item still has its
        // element lines passed over, so that the blocks after it are read.
        std::vector<TBrenzoKotva*> items;
        std::int32_t number = 0;
        if (kotvy && TokenInt(head, 1, number))
          for (std::int32_t a = kotvy->GetBaseIndex(); a <= kotvy->GetLastIndex(); ++a)
            if (kotvy->GetItem(a)->CisloReseni == number) items.push_back(kotvy->GetItem(a));
        if (!items.empty()) {
          if (Kind != 0 && Kind != 1) RaiseInternalError(kVysledkyUnit, 32);
          const std::int32_t state = intAt(head, 2, headIndex);
          for (TBrenzoKotva* a : items) {
            a->ClearResults(Kind);
            (Kind == 0 ? a->Stav0 : a->Stav1) = state;
          }
        }
        for (; k < lines.size(); ++k) {
          const std::vector<std::string> t = tokensOf(k);
          std::int32_t element = 0;
          if (!TokenInt(t, 0, element)) break;
          if (items.empty()) continue;
          if (Kind != 0 && Kind != 1) RaiseInternalError(kVysledkyUnit, 31);
          const double force = floatAt(t, 1, k);
          for (TBrenzoKotva* a : items)
            for (TInfoFreeElemChild& piece : a->Prvky)
              if (piece.Cislo == element) {
                (Kind == 0 ? piece.Sila0Zac : piece.Sila1Zac) = force;
                (Kind == 0 ? piece.Sila0Kon : piece.Sila1Kon) = force;
              }
        }
      }
    }
    if (has("BEAM NUMBER")) {
      const std::int32_t element = elementAt(line, 12, i);
      const std::int32_t beamIndex = stage->BeamOfElement(element);
      TBrenzo_DediraPrvekList* beams = stage->GetVypocetniNosniky();
      if (beamIndex < 0 || !beams || !beams->ValidIndex(beamIndex)) OutputFileError(i);
      needLine(i + 2);
      const std::vector<std::string> ta = tokensOf(i + 1), tb = tokensOf(i + 2);
      const std::int32_t a = nodeAt(ta, i + 1), b = nodeAt(tb, i + 2);
      double va[5], vb[5];
      for (std::size_t t = 0; t < 5; ++t) {
        va[t] = floatAt(ta, t + 2, i + 1);
        vb[t] = floatAt(tb, t + 2, i + 2);
      }
      addResultNode(a);
      addResultNode(b);
      for (std::int32_t q = 2; q <= 3; ++q) {
        for (const auto& [node, value] : {std::pair{a, va[q - 2]}, std::pair{b, vb[q - 2]}}) {
          const double scaled = value * 1000;
          if (!std::isfinite(scaled)) OutputFileError(i);
          StoreNodeValue(q, node, scaled);
          TQMKVelicina& v = Velicina[static_cast<std::size_t>(q)];
          v.AbsMax = std::max(std::fabs(v.Max), std::fabs(v.Min));
        }
      }
      if (Kind != 0 && Kind != 1) RaiseInternalError(kVysledkyUnit, 24);
      TBrenzoVysledekPrvku* r = AppendRecord(beams->GetItem(beamIndex)->Vysledky[Kind]);
      r->UzelZac = a;
      r->UzelKon = b;
      // The solver gives each end as N, Q, M (tokens 4 to 6); the record keeps M, N, Q.
      for (int s = 0; s < 3; ++s) {
        const std::size_t from = s == 0 ? 4 : static_cast<std::size_t>(s + 1);
        r->Zacatek[Kind * 5 + s] = va[from];
        r->Konec[Kind * 5 + s] = vb[from];
      }
    }
    if (has("INTERFACE ELEMENT NUMBER")) {
      const std::int32_t element = elementAt(line, 26, i);
      TBrenzo_Kontakt* contact = stage->ContactOfElement(element);
      if (!contact) RaiseInternalError(kVysledkyUnit, 25);
      needLine(i + 2);
      const std::vector<std::string> ta = tokensOf(i + 1), tb = tokensOf(i + 2);
      const std::int32_t a = nodeAt(ta, i + 1), b = nodeAt(tb, i + 2);
      const double a2 = floatAt(ta, 2, i + 1), a3 = floatAt(ta, 3, i + 1);
      const double b2 = floatAt(tb, 2, i + 2), b3 = floatAt(tb, 3, i + 2);
      if (Kind != 0 && Kind != 1) RaiseInternalError(kVysledkyUnit, 27);
      TBrenzoVysledekPrvku* r = AppendRecord(contact->Vysledky[Kind]);
      r->UzelZac = a;
      r->UzelKon = b;
      r->Zacatek[Kind * 5 + 3] = a2;
      r->Zacatek[Kind * 5 + 4] = a3;
      r->Konec[Kind * 5 + 3] = b2;
      r->Konec[Kind * 5 + 4] = b3;
    }
  }

  if (stage) {
    if (TBrenzo_DediraPrvekList* beams = stage->GetVypocetniNosniky())
      for (std::int32_t i = beams->GetBaseIndex(); i <= beams->GetLastIndex(); ++i)
        beams->CompleteResults(beams->GetItem(i), Kind);
    if (kotvy)
      for (std::int32_t i = kotvy->GetBaseIndex(); i <= kotvy->GetLastIndex(); ++i)
        kotvy->GetItem(i)->CompleteResults(Kind);
  }
  Stav = kComputed;
  return true;
}

void TQMKVysledky::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 4);
  Clear();
  Tisknout = ReadBoolean(Stream);
  Stav = ReadInteger(Stream);
  for (std::size_t q = 0; q <= 43; ++q)
    if (q <= 36 || version >= 1) LoadQuantity(Stream, Velicina[q]);
  if (version >= 2) StupenStability = ReadDouble(Stream);
  if (version >= 3) {
    LoadQuantity(Stream, Velicina[44]);
    LoadQuantity(Stream, Velicina[45]);
  }
  if (version >= 4) LoadQuantity(Stream, Velicina[46]);
  CreateSections();
}

void TQMKVysledky::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 4);
  const bool empty = QMKTopologyExport;
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, empty ? 0 : Stav);
  for (std::size_t q = 0; q <= 43; ++q) StoreQuantity(Stream, Velicina[q], empty);
  WriteDouble(Stream, StupenStability);
  StoreQuantity(Stream, Velicina[44], empty);
  StoreQuantity(Stream, Velicina[45], empty);
  StoreQuantity(Stream, Velicina[46], empty);
}

velt::com::HRESULT TQMKVysledky::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TQMKVysledky::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(6); });
}

velt::com::HRESULT TQMKVysledky::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = static_cast<std::int32_t>(Vystupy.size());
  return velt::com::S_OK;
}

velt::com::HRESULT TQMKVysledky::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  if (Index < 0 || Index >= static_cast<std::int32_t>(Vystupy.size()) || !Vystupy[static_cast<std::size_t>(Index)])
    return velt::com::S_OK;
  *Item = static_cast<velt::report::IReportItem*>(Vystupy[static_cast<std::size_t>(Index)].get());
  return velt::com::S_OK;
}

velt::com::HRESULT TQMKVysledky::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    WriteOutputTitle(Doc, OutText(7));
    if (Stav != kComputed) WriteOutputWarning(Doc, OutText(8));
    Doc->WriteParagraph("");
  });
}

// ---- Names ------------------------------------------------------------------------------------

std::string QuantityName(std::int32_t Number, bool Report) {
  if (Number < 0 || Number > 43) RaiseInternalError(kVysledkyUnit, Report ? 33 : 4);
  if (!Report) return kVysledkyQuantityNames[Number];
  const std::int32_t text = VysledkyQuantityTextNumber(Number);
  return text ? OutText(text) : std::string();
}

TQMKFormat QuantityFormatKind(std::int32_t Number) {
  if (Number < 0 || Number > 43) RaiseInternalError(kVysledkyUnit, 8);
  if (Number <= 5) return TQMKFormat::Displacement;
  if ((Number >= 15 && Number <= 20) || Number == 22 || (Number >= 28 && Number <= 30) || Number >= 37)
    return TQMKFormat::Strain;
  return TQMKFormat::Stress;
}

std::string ResultReferenceName(std::int32_t Index) {
  return IndexedName(Index, {"Celkové", "Oproti minulé fázi", "Oproti 1. fázi"}, 15);
}
std::string QuantitySetName(std::int32_t Index) { return IndexedName(Index, {"Základní", "Rozšířené"}, 16); }
std::string AreaDrawModeName(std::int32_t Index) {
  return IndexedName(Index, {"(nekreslit)", "přechod", "izoplochy", "izlolinie"}, 2);
}
std::string NodeDrawModeName(std::int32_t Index) {
  return IndexedName(Index, {"(nekreslit)", "v uzlech sítě"}, 3);
}
std::string DisplacementVectorModeName(std::int32_t Index) {
  return IndexedName(Index, {"(nekreslit)", "vektory posunů"}, 9);
}
std::string PrincipalStressModeName(std::int32_t Index) {
  return IndexedName(Index, {"(nekreslit)", "hlavní napětí"}, 26);
}
