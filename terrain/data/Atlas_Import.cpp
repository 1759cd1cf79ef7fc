/*
 * Turns a points file, an optional edges file and interface files into a new TTRData.
 * TAtlasImport's constructor creates a parser per existing file, and Execute runs them in a fixed
 * order: points first, then edges, then interfaces. The points pass fills the document's point
 * list and the label hash, through which the edges pass finds its end points. The interface
 * records are then matched with the terrain points by plan position and become boreholes, and each
 * terrain point under a borehole is removed after its edges have been moved over.
 */
#include "Atlas_Import.h"

#include "KVMessage.h"
#include "Riruz_Base.h"
#include "Riruz_Cisla.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <unordered_map>

namespace {

void ErrorBox(const std::string& Text) { velt::AppMessage(Text, velt::mkError, velt::mbOK); }
void WarningBox(const std::string& Text) { velt::AppMessage(Text, velt::mkWarning, velt::mbOK); }

// Format must hold exactly one %d, which takes Line. Text beyond 255 characters is cut off, not
// overrun.
std::string WithLine(const char* Format, std::int32_t Line) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, Format, Line);
  return buffer;
}

// The error_code overload makes an unreadable path count as missing instead of throwing. A folder
// of that name gives false too.
bool FileExists(const std::string& Name) {
  std::error_code ec;
  return !Name.empty() && std::filesystem::is_regular_file(Name, ec);
}

// Plan tolerance for matching points. Coordinates are rounded to 2 decimals on reading, so
// different ones lie at least about 0.01 apart and the tolerance absorbs only floating-point
// noise.
constexpr double kCoincide = 0.0001;

}  // namespace

// Z is left out on purpose of the measure: a terrain point and the interface records below it
// share X and Y but differ in height.
bool PointsCoincide(const TXYZPt& A, const TXYZPt& B, double Tolerance) {
  return std::hypot(B.X - A.X, B.Y - A.Y) <= Tolerance;
}

// ---- Parsers ---------------------------------------------------------------------------------

TParserAtlas::TParserAtlas(const std::string& FileName) : TCustomParser(FileName, {'$'}) {}

// On false P[2] has not been set, so callers may use P only after true. The range test applies to
// the rounded value, because that is what gets stored.
bool TParserAtlas::ReadPoint(double (&P)[3]) {
  P[0] = ReadFloat();
  P[1] = ReadFloat();
  if (EndOfLine()) return false;
  P[2] = ReadFloat();
  if (!EndOfLine()) {
    SetState(psBadCoordinateCount);
    RaiseError();
  }
  // Taken only as the point's entries take it: another would be saved into a job that no longer
  // opens.
  for (double v : P)
    if (!kSouradniceRange.Holds(RoundFrac(2, v))) {
      SetState(psCoordinateOutOfRange);
      RaiseError();
    }
  return true;
}

template <class Accept, class Count>
void TParserAtlas::ReadPointLines(bool WithLabels, Accept&& OnPoint, Count&& Size) {
  // One warning covers the whole file; later lines without a height are skipped silently.
  bool warned = false;
  while (State() != psEndOfFile) {
    std::string label;
    if (WithLabels) ReadToken(label);
    double p[3];
    if (ReadPoint(p)) {
      OnPoint(label, p);
    } else if (!warned) {
      warned = true;
      WarningBox("Některý řádek s popisem souřadnic neobsahuje souřadnici výšky - Z, tento i další budou ignorovány.");
    }
    // Moving on before the limit test lets a file with exactly kMaxImportPoints points end without
    // a box. When more data follows, reading stops there, and the points taken so far are kept and
    // the import goes on.
    TryNextLine();
    if (State() == psEndOfFile) break;
    if (Size() >= kMaxImportPoints) {
      char text[512];
      std::snprintf(text, sizeof text, "V importovaném souboru %s je více než povolených %d bodů.", FileName().c_str(),
                    kMaxImportPoints);
      ErrorBox(text);
      break;
    }
  }
}

std::vector<TXYZPt> TParserAtlas::ReadInterface(bool WithLabels) {
  std::vector<TXYZPt> records;
  ReadPointLines(
      WithLabels,
      [&](const std::string&, const double (&p)[3]) {
        // The file gives the second plan coordinate first: a line "10 20 5" becomes X = 20, Y =
        // 10, Z = 5. ReadPoints swaps in the same way, which the matching of boreholes with
        // terrain points depends on.
        records.push_back({RoundFrac(2, p[1]), RoundFrac(2, p[0]), RoundFrac(2, p[2])});
      },
      [&] { return static_cast<std::int32_t>(records.size()); });
  return records;
}

std::unique_ptr<TWRCollection> TParserAtlasBodu::ReadPoints(std::unique_ptr<TStringIndexHash>& Hash, TTRData& Data,
                                                            bool WithLabels) {
  std::unique_ptr<TWRCollection> list = NewItemList(CompareByCislo);
  // Half the line count, as the engine sizes it, but no more buckets than points can come.
  Hash = std::make_unique<TStringIndexHash>(std::min(LineCount() / 2, kMaxImportPoints));
  // Counts accepted points, not lines: a line skipped for its missing height uses up no number.
  std::int32_t n = 1;
  ReadPointLines(
      WithLabels,
      [&](const std::string& label, const double (&p)[3]) {
        // The hash keeps the number that also becomes Cislo, and ReadEdges uses it as an index
        // into this list, so numbering and list positions must stay in step. Without labels the
        // key is an empty string, and ReadEdges then reads numbers and doesn't consult the hash.
        Hash->Add(label, n);
        auto point = std::make_unique<TTRBodTerenu>(&Data);
        point->Bod = {RoundFrac(2, p[1]), RoundFrac(2, p[0]), RoundFrac(2, p[2])};
        point->Cislo = n++;
        list->Add(std::move(point));
      },
      [&] { return list->GetCount(); });
  return list;
}

// Reads blocks that start with a "." line giving type and parameter, followed by one point per
// line up to the next "." or the end of the data. A syntax error gives a box and null, while a
// point number outside the list raises an error that Execute turns into a failed import.
std::unique_ptr<TWRCollection> TParserAtlasHran::ReadEdges(const TStringIndexHash& Hash, TTRData& Data,
                                                           bool WithLabels, const TWRCollection& Points) {
  std::unique_ptr<TWRCollection> list = NewItemList(CompareByCislo);
  auto fail = [&](const char* Format) {
    ErrorBox(WithLine(Format, LineNumber()));
    return nullptr;
  };
  // Reads one point reference from the current line, either as a number or as a label looked up in
  // the hash. The value -1 is treated below as an unknown point.
  auto reference = [&] {
    if (!WithLabels) return ReadInteger();
    std::string label;
    ReadToken(label);
    return Hash.Find(label);
  };
  // The end of the data: the tokenizer stands on the empty line past the last one.
  auto atEnd = [&] { return State() == psEndOfFile; };
  std::int32_t n = 1;
  while (!atEnd()) {
    if (!ReadChar('.')) {
      if (atEnd()) break;
      return fail("Nenalezena počáteční specifikace hrany znakem \".\" - řádek %d .");
    }
    // The result goes unchanged into Typ of each edge in the block; a negative one means that none
    // of the letters matched.
    const std::int32_t type = CheckChars({'P', 'L', 'R', 'O', 'U'});
    if (type < 0) {
      ErrorBox(WithLine("Nenalezena počáteční specifikace hrany znakem \".\" - řádek %d .", LineNumber()));
      continue;
    }
    // A header line that ends after the type letter gets parameter 1.
    const std::int32_t parameter = EndOfLine() ? 1 : ReadInteger();
    NextLine();
    if (atEnd() || PeekChar('.')) return fail("Po specifikaci typu hrany nenásleduje počáteční bod hrany - řádek %d .");
    // The points of a block form a chain, each edge starting where the previous one ended: points
    // 4, 7, 9 give the edges 4-7 and 7-9. A block with a single point gives no edge.
    std::int32_t a = reference();
    TryNextLine();
    while (!atEnd() && !PeekChar('.')) {
      const std::int32_t b = reference();
      if (a == -1 || b == -1) return fail("V předpisu hran je uvedeno neplatné označení bodu - řádek %d .");
      // A number that names no point of the list is a reading error of the whole import.
      if (!Points.ValidIndex(a) || !Points.ValidIndex(b)) RaiseError();
      auto edge = std::make_unique<TTRHrana>(&Data);
      edge->Cislo = n++;
      edge->Typ = type;
      edge->TypParametr = parameter;
      // The edge keeps plain pointers into Points, so that list must outlive the edges, or the
      // pointers must be redirected before a point is freed.
      edge->Bod1 = static_cast<TTRBodTerenu*>(Points.GetItem(a));
      edge->Bod2 = static_cast<TTRBodTerenu*>(Points.GetItem(b));
      list->Add(std::move(edge));
      a = b;
      TryNextLine();
    }
  }
  return list;
}

// ---- The import ------------------------------------------------------------------------------

TAtlasImport::TAtlasImport(const std::string& PointsFile, bool WithLabels, std::vector<std::string> InterfaceFiles,
                           const std::string& EdgesFile)
    : FWithLabels(WithLabels), FPointsFile(PointsFile), FEdgesFile(EdgesFile),
      FInterfaceFiles(std::move(InterfaceFiles)) {
  // Without a points file FPointsParser stays null, which is how Execute knows that there is
  // nothing to import. Missing edges or interface files are passed over without a message.
  if (!FileExists(FPointsFile)) {
    ErrorBox("Pro zadané jméno dat neexistuje soubor se specifikací bodů!");
    return;
  }
  FPointsParser = std::make_unique<TParserAtlasBodu>(FPointsFile);
  if (FileExists(FEdgesFile)) FEdgesParser = std::make_unique<TParserAtlasHran>(FEdgesFile);
  for (const std::string& name : FInterfaceFiles)
    if (FileExists(name)) FInterfaceParsers.push_back(std::make_unique<TParserAtlasRozhrani>(name));
}

TAtlasImport::~TAtlasImport() = default;

// The document is built in a local object and handed out only at the end, so an exception on the
// way discards the partial result.
std::unique_ptr<TTRData> TAtlasImport::Execute() {
  if (!FPointsParser) return nullptr;
  auto data = std::make_unique<TTRData>();
  try {
    // Must come before the edges: it creates FHash and the point list that ReadEdges refers to.
    // The list is placed in the document first, so the points are already owned when edges begin
    // to point at them.
    data->Body = FPointsParser->ReadPoints(FHash, *data, FWithLabels);
    if (FEdgesParser) {
      std::unique_ptr<TWRCollection> edges = FEdgesParser->ReadEdges(*FHash, *data, FWithLabels, *data->Body);
      // Null stands for a syntax error already shown to the user. The import then goes on with no
      // edges at all, not with those read before the error.
      data->Hrany = edges ? std::move(edges) : NewItemList(CompareByCislo);
    }
    FInterfaces.clear();
    for (const auto& parser : FInterfaceParsers) FInterfaces.push_back(parser->ReadInterface(FWithLabels));
    if (!FInterfaces.empty()) {
      const std::size_t count = FInterfaces.front().size();
      if (std::any_of(FInterfaces.begin(), FInterfaces.end(), [&](const auto& v) { return v.size() != count; }))
        WarningBox("Počet bodů v jednotlivých rozhraních není shodný, nekompletní vrty budou ignorovány");
      CreateBoreholes(*data);
      // Has to follow CreateBoreholes, which needs the terrain points for ground heights and
      // supplies the boreholes that decide which points go.
      RemoveBoreholePoints(*data);
    }
    data->PracovniOknoKolemBodu();
    data->ModelVygenerovan = false;
  } catch (const std::exception& e) {
    ErrorBox(std::string(e.what()) + "\r\n Nelze pokračovat v importu dat, původní data jsou zachována.");
    return nullptr;
  }
  return data;
}

// Walks the interface with the most records and looks up each record's plan position in the
// terrain and in the other interfaces. A position missing from one of them gives no borehole.
void TAtlasImport::CreateBoreholes(TTRData& Data) {
  const std::size_t interfaces = FInterfaces.size();
  // The layers must exist before the first borehole, whose constructor receives their count.
  for (std::size_t j = 0; j < interfaces; ++j) Data.PridejVrstvu();
  std::size_t longest = 0;
  // On a tie the first interface stays chosen: sizes 3, 5, 5 give index 1.
  for (std::size_t j = 1; j < interfaces; ++j)
    if (FInterfaces[j].size() > FInterfaces[longest].size()) longest = j;

  bool missingShown = false, negativeShown = false;
  // Both kinds of missing point share one flag, so only the first such case in an import shows a
  // box.
  auto missing = [&](const char* Text) {
    if (missingShown) return;
    missingShown = true;
    WarningBox(Text);
  };
  for (const TXYZPt& r : FInterfaces[longest]) {
    const TTRBodTerenu* ground = nullptr;
    for (std::int32_t i = Data.Body->GetBaseIndex(); i <= Data.Body->GetLastIndex() && !ground; ++i) {
      const auto* p = static_cast<const TTRBodTerenu*>(Data.Body->GetItem(i));
      if (PointsCoincide(p->Bod, r, kCoincide)) ground = p;
    }
    if (!ground) {
      missing("Nenalezen bod vrtu v terénu, vrt bude ignorován!");
      continue;
    }
    auto vrt = std::make_unique<TTRVrt>(&Data, Data.PocetVrstev());
    // The number is taken from the boreholes already accepted, so a rejected one leaves no gap.
    vrt->Cislo = Data.Vrty->GetLastIndex() + 1;
    vrt->Nazev = "Vrt číslo " + std::to_string(vrt->Cislo);
    vrt->Bod = {r.X, r.Y, ground->Bod.Z};
    double previous = ground->Bod.Z;
    bool complete = true;
    for (std::size_t j = 0; j < interfaces && complete; ++j) {
      double z = r.Z;
      if (j != longest) {
        const auto& other = FInterfaces[j];
        const auto at = std::find_if(other.begin(), other.end(), [&](const TXYZPt& q) { return PointsCoincide(q, r, kCoincide); });
        if (at == other.end()) {
          missing("Nenalezen bod vrtu v rozhraní, vrt bude ignorován!");
          complete = false;
          break;
        }
        z = at->Z;
      }
      double thickness = 0;
      // Thickness is the drop from the last accepted surface. With ground 200 and interfaces 195,
      // 197, 190 the layers get 5, 0 and 5: the surface at 197 lies above 195, so its layer gets
      // zero and previous stays at 195.
      if (previous >= z) {
        thickness = previous - z;
        previous = z;
      } else if (!negativeShown) {
        negativeShown = true;
        WarningBox("Při importu se vyskytly vrstvy se zápornými hodnotami mocností, tyto budou nahrazeny nulovými hodnotami.");
      }
      vrt->Mocnosti->SetValue(static_cast<std::int32_t>(j) + 1, thickness);
    }
    if (complete) Data.Vrty->Add(std::move(vrt));
  }
  // With no borehole accepted, the layers are taken back with one call for each interface,
  // matching the calls at the top.
  if (Data.Vrty->GetCount() == 0)
    for (std::size_t j = 0; j < interfaces; ++j) Data.OdstranVrstvu(2);
}

// Works in three passes: find the points that have a borehole, redirect the edges, then delete the
// points. Deleting earlier would leave edges pointing at freed memory.
void TAtlasImport::RemoveBoreholePoints(TTRData& Data) {
  TWRCollection& points = *Data.Body;
  std::unordered_map<const TTRBodTerenu*, TTRVrt*> removed;
  for (std::int32_t i = points.GetBaseIndex(); i <= points.GetLastIndex(); ++i) {
    const auto* p = static_cast<const TTRBodTerenu*>(points.GetItem(i));
    for (std::int32_t k = Data.Vrty->GetBaseIndex(); k <= Data.Vrty->GetLastIndex(); ++k) {
      auto* v = static_cast<TTRVrt*>(Data.Vrty->GetItem(k));
      if (PointsCoincide(v->Bod, p->Bod, kCoincide)) {
        // The break ties the point to the first borehole that matches.
        removed.emplace(p, v);
        break;
      }
    }
  }
  if (removed.empty()) return;
  // An edge that ended at a removed point ends at the borehole standing there instead, so that no
  // edge keeps a freed point.
  for (std::int32_t k = Data.Hrany->GetBaseIndex(); k <= Data.Hrany->GetLastIndex(); ++k) {
    auto* e = static_cast<TTRHrana*>(Data.Hrany->GetItem(k));
    // Bod1 may now refer to a borehole instead of a terrain point, and Bod1JeVrt records which, so
    // pointer and flag must change together.
    if (const auto at = removed.find(e->Bod1); at != removed.end()) {
      e->Bod1 = at->second;
      e->Bod1JeVrt = true;
    }
    if (const auto at = removed.find(e->Bod2); at != removed.end()) {
      e->Bod2 = at->second;
      e->Bod2JeVrt = true;
    }
  }
  for (std::int32_t i = points.GetBaseIndex(); i <= points.GetLastIndex();) {
    // The index advances only past a kept point, because after a removal the next point stands at
    // the same index.
    if (removed.count(static_cast<const TTRBodTerenu*>(points.GetItem(i)))) points.AtClear(i);
    else ++i;
  }
}
