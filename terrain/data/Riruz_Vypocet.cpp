/*
 * Exchanges terrain and volume data with the ATLAS engine through files in a working folder.
 * GenerujTeren and GenerujKubatury write point, edge and control files, run the engine, then read
 * its model back through CtiModel and sort triangles and lines into the document. Points are
 * written Y before X, and edges name their ends by line number in the points file, so both must
 * come from the same ordered list. PrevezmiPuvodniTeren, ZkopirujModelTerenu and
 * PrevezmiVysledkyTerenu seed the volume side from the terrain.
 */
#include "Riruz_Vypocet.h"

#include "Atlas_Engine.h"
#include "KVMessage.h"
#include "Riruz_Config.h"
#include "Riruz_Soubory.h"
#include "RiruzZ_Util.h"
#include "String_Common.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iomanip>
#include <sstream>

namespace velt::riruz {

namespace {

void ErrorBox(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Items that are not a T are skipped silently, as is a null list. Derived items pass the cast, so
// a T of TTRBodTerenu also visits the boreholes in Data.Vrty.
template <class T>
void ForEachItem(const TWRCollection* List, const std::function<void(const T&)>& F) {
  if (!List) return;
  for (std::int32_t i = List->GetBaseIndex(); i <= List->GetLastIndex(); ++i)
    if (const auto* item = dynamic_cast<const T*>(List->GetItem(i))) F(*item);
}

// A number in the general format with up to 15 significant digits and the given separator.
// (to_chars: the process's C locale, which the window system may have set, plays no part.)
std::string General(double V, char Separator) {
  // Fifteen digits with sign, point and exponent take at most 22 characters, so the conversion
  // fits and its error code needs no test.
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, V, std::chars_format::general, 15).ptr;
  std::string s(text, end);
  for (char& c : s)
    if (c == '.') c = Separator;
  return s;
}

std::string Fixed2(double V) {
  char text[64];
  if (V == 0) V = 0;  // no "-0.00"
  const auto end = std::to_chars(text, text + sizeof text, V, std::chars_format::fixed, 2).ptr;
  return {text, end};
}

// Writes the lines, each followed by CR LF; a failure is an input/output error.
void WriteLines(const std::string& FileName, const std::vector<std::string>& Lines) {
  std::ofstream out(FileName, std::ios::binary | std::ios::trunc);
  if (out) {
    const auto bytes = StringListToBuffer(Lines);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test below flushes the buffer, so a disk that turns out full only at this
    // point still counts as a failure.
    out.close();
  }
  if (!out) throw EAtlasEngineError("zápis souboru " + FileName + " se nezdařil");
}

// One reading of a model through the model readers: the model opened (its refusals shown), Read
// run on the handle (an exception shown, and the reading answers false), the model closed and
// released in every case. False also when the model was not opened.
bool CtiModel(const std::string& Name, const std::function<void(const TAtlasEngineCalls&, std::int32_t)>& Read) {
  const TAtlasEngineCalls& engine = AtlasEngine();
  if (!engine.LibraryLoaded()) {
    ErrorBox("Nenalezena knihovna ATLASu!");
    return false;
  }
  std::int32_t handle = 0;
  try {
    engine.ModelOpen(Name, handle);
  } catch (const std::exception& e) {
    ErrorBox(std::string("Interní chyba: ") + e.what());
    handle = 0;
  }
  // ModelOpen marks a refusal with handle 0, whereas OpenModel uses a negative one. An exception
  // above also ends here, so its text is shown first and this message second.
  if (handle == 0) {
    ErrorBox("Nepodařilo se otevřít model!");
    try {
      engine.ModelRelease(handle);
    } catch (const std::exception&) {
    }
    return false;
  }
  bool ok = true;
  try {
    Read(engine, handle);
  } catch (const std::exception& e) {
    ErrorBox(std::string("Interní chyba: ") + e.what());
    ok = false;
  }
  // Close and release each have their own try block, so a failing close cannot skip the release.
  // Neither failure changes the answer, which depends on the reading alone.
  try {
    engine.ModelClose(handle);
  } catch (const std::exception& e) {
    ErrorBox(std::string("Interní chyba: ") + e.what());
  }
  try {
    engine.ModelRelease(handle);
  } catch (const std::exception&) {
  }
  return ok;
}

// One model reader: the engine's records of one kind, record 0 empty.
template <class R>
std::vector<R> NactiModel(const std::string& Name, std::int32_t Kind, std::int32_t& Count) {
  Count = 0;
  std::vector<R> records;
  const bool ok = CtiModel(Name, [&](const TAtlasEngineCalls& Engine, std::int32_t Handle) {
    const std::int32_t n = Engine.ModelCount(Handle, Kind);
    if (n < 0 || n > kMaxModelRecords) throw EAtlasEngineError("čtení modelu: model udává " + std::to_string(n) + " záznamů");
    // Engine records count from 1 and keep that index here: three points give a vector of four
    // with Count 3. An empty vector therefore means that the reading failed, while a model without
    // records still gives one blank element.
    records.assign(static_cast<std::size_t>(n) + 1, R{});
    // ModelItem fills the record through its address, so Kind and R must belong together as they
    // do in the three readers below.
    for (std::int32_t i = 1; i <= n; ++i) Engine.ModelItem(Handle, Kind, i, &records[static_cast<std::size_t>(i)]);
    Count = n;
  });
  if (!ok) {
    records.clear();
    Count = 0;
  }
  return records;
}

// Record 0 and indexes past the end give null, so the blank record is never taken for data and a
// reference out of range makes the caller drop the triangle.
template <class R>
const R* At(const std::vector<R>& List, std::int32_t I) {
  return I >= 1 && static_cast<std::size_t>(I) < List.size() ? &List[static_cast<std::size_t>(I)] : nullptr;
}

std::string ControlFile(TModel Model) { return Model == TModel::Teren ? "velt_ter.vic" : "velt_kub.vic"; }
std::string ErrorFile(TModel Model) { return Model == TModel::Teren ? "velt_ter.err" : "velt_kub.err"; }

}  // namespace

std::vector<TModel30> NactiModel30(const std::string& Name, std::int32_t& Count) {
  return NactiModel<TModel30>(Name, kModelKindPoints, Count);
}
std::vector<TModel18> NactiModel18(const std::string& Name, std::int32_t& Count) {
  return NactiModel<TModel18>(Name, kModelKindEdges, Count);
}
std::vector<TModel14> NactiModel14(const std::string& Name, std::int32_t& Count) {
  return NactiModel<TModel14>(Name, kModelKindTriangles, Count);
}

// Rebuilds each triangle from two of its edges, with heights taken from Body. Kind23 is only ever
// set, never cleared, so the caller starts it at false and can collect it over several calls.
TArrayOfTrianlge3D TrojuhelnikyModelu(const std::vector<TModel30>& Body, const std::vector<TModel18>& Hrany,
                                      const std::vector<TModel14>& Trojuhelniky, bool& Kind23) {
  TArrayOfTrianlge3D result;
  result.reserve(Trojuhelniky.empty() ? 0 : Trojuhelniky.size() - 1);
  auto vertex = [&](std::int32_t I, TXYZPt& P) {
    const TModel30* b = At(Body, I);
    if (!b) return false;
    P = {b->X, b->Y, b->Z};
    return true;
  };
  for (std::size_t t = 1; t < Trojuhelniky.size(); ++t) {
    const TModel14& tr = Trojuhelniky[t];
    // Noted before the flags are tested, so a triangle that is then left out can still report its
    // kind.
    if (tr.Kind == 23) Kind23 = true;
    if (tr.Flags & 0x08 || tr.Flags & 0x02) continue;
    const TModel18* e1 = At(Hrany, tr.Hrana1);
    if (!e1 || e1->Flags & 0x80) continue;
    const TModel18* e2 = At(Hrany, tr.Hrana2);
    if (!e2 || e2->Flags & 0x80) continue;
    TTriangle3D tri;
    // The third corner is the end of the second edge that the first does not share. For edges 4-7
    // and 7-9, Bod1 of the second is shared and Bod2 = 9 is taken; for 4-7 and 9-4, Bod1 = 9 is
    // new and is taken itself.
    const std::int32_t third = e2->Bod1 == e1->Bod1 || e2->Bod1 == e1->Bod2 ? e2->Bod2 : e2->Bod1;
    if (!vertex(e1->Bod1, tri.P[0]) || !vertex(e1->Bod2, tri.P[1]) || !vertex(third, tri.P[2])) continue;
    result.push_back(tri);
  }
  return result;
}

// Each reader opens and closes the model on its own. If one of them fails its vector is empty and
// no triangle can be built, so the result is an empty list and not a partial one. The result flag
// is raised here but never lowered.
void NactiTrojuhelnikyKubatur(const std::string& Folder, TTRData& Data, TTRKubaturyData& Kubatury) {
  const std::string name = Folder + "kubmodel";
  std::int32_t n18 = 0, n30 = 0, n14 = 0;
  const auto edges = NactiModel18(name, n18);
  const auto points = NactiModel30(name, n30);
  const auto triangles = NactiModel14(name, n14);
  bool kind23 = false;
  Kubatury.Trojuhelniky = TrojuhelnikyModelu(points, edges, triangles, kind23);
  if (kind23) Data.PriznakVysledku = true;
}

void NactiCaryKubatur(const std::string& Folder, TTRKubaturyData& Kubatury) {
  // The lines taken over from the base terrain no longer show the modified one: without the
  // model's own lines there are none.
  Kubatury.SitPovrchu.clear();
  Kubatury.Vrstevnice.clear();
  std::int32_t surfaces = 0, water = 0;
  std::vector<double> heights;
  std::vector<TModelLine> lines;
  // Only the lines: the heights at the points are the triangles' already.
  if (!NactiPlochyModelu(Folder + "kubmodel", 0, surfaces, water, heights, lines)) return;
  for (TModelLine& line : lines) {
    // Surfaces count from 1, and lines of the others are not shown. Kind 1 goes to the surface
    // grid and kind 2 to the contours, which keep bit 0 of the flags; other kinds are dropped.
    if (line.Surface != 1) continue;
    if (line.Kind == 1) Kubatury.SitPovrchu.push_back(std::move(line.Points));
    else if (line.Kind == 2) Kubatury.Vrstevnice.push_back({static_cast<std::uint8_t>(line.Flags & 1), std::move(line.Points)});
  }
}

// Builds the text without writing it; time, locale and separator come from the caller. The last
// two affect only the date line and the base height.
std::vector<std::string> RidiciSouborKubatur(const std::string& Folder, const TTRKubaturyData& Kubatury,
                                             char Separator, std::time_t Now, const std::locale& Locale) {
  std::tm tm{};
  localtime_r(&Now, &tm);
  std::ostringstream date, time;
  date.imbue(Locale);
  time.imbue(Locale);
  date << std::put_time(&tm, "%x");
  time << std::put_time(&tm, "%X");
  // The base lies 2 below the lowest point: MinZ() of 215.5 gives 213.5, written as 213,5 when the
  // separator is a comma. Without points it is -2.
  const double base = (Kubatury.Body && Kubatury.Body->GetCount() > 0 ? Kubatury.MinZ() : 0.0) - 2.0;
  return {"; Vygenerovano programem RIRUZ - modul KUBATURY",
          "; dne " + date.str() + " v " + time.str(),
          "",
          "[General]",
          "Version=1",
          "Language=Cestina",
          "DefaultDir= " + Folder,
          "",
          "[Vrstvy]",
          "NazvyVrstev= vrstva",
          "vrstva= kubmodel [" + General(base, Separator) + "]",
          "",
          "[Vrt]",
          ""};
}

void UlozRidiciSouborKubatur(const std::string& Folder, const TTRKubaturyData& Kubatury) {
  std::locale user;
  try {
    // Throws when the environment names a locale the system does not have; the classic one then
    // formats the date.
    user = std::locale("");
  } catch (const std::exception&) {
    user = std::locale::classic();
  }
  WriteLines(Folder + "velt_kub.vic",
             RidiciSouborKubatur(Folder, Kubatury, UserDecimalSeparator(), std::time(nullptr), user));
}

TRidiciSouborTerenu RidiciSouborTerenu(const std::string& Folder, const TTRData& Data, const TTRConfigData* Config) {
  TRidiciSouborTerenu f;
  // The terrain files use a decimal point whatever the user's settings, unlike the base height in
  // the volume control file.
  auto num = [](double V) { return General(V, '.'); };
  // The points file holds the terrain points, then the borehole tops (the terrain surface passes
  // through both); an edge names its ends by their line in it.
  std::vector<const TTRBodTerenu*> order;
  ForEachItem<TTRBodTerenu>(Data.Body.get(), [&](const TTRBodTerenu& b) { order.push_back(&b); });
  ForEachItem<TTRVrt>(Data.Vrty.get(), [&](const TTRVrt& v) { order.push_back(&v); });
  for (const TTRBodTerenu* b : order) f.Body.push_back(num(b->Bod.Y) + " " + num(b->Bod.X) + " " + num(b->Bod.Z));
  auto line = [&](const TTRBodTerenu* P) {
    const auto it = std::find(order.begin(), order.end(), P);
    return it == order.end() ? 0 : static_cast<std::int32_t>(it - order.begin()) + 1;
  };
  ForEachItem<TTRHrana>(Data.Hrany.get(), [&](const TTRHrana& h) {
    const std::int32_t a = line(h.Bod1), b = line(h.Bod2);
    if (a == 0 || b == 0 || a == b) return;
    f.Hrany.insert(f.Hrany.end(), {".P", std::to_string(a), std::to_string(b)});
  });
  const std::int32_t surfaces = std::max(Data.PocetVrstev(), 1);
  double deepest = 0;
  ForEachItem<TTRVrt>(Data.Vrty.get(), [&](const TTRVrt& v) {
    // A water table not asked for is "none" (a negative depth).
    auto depth = [&](bool Used, double D) { return Used ? num(std::max(D, 0.0)) : std::string("-1"); };
    std::string row = num(v.Bod.Y) + " " + num(v.Bod.X) + " " + num(v.Bod.Z) + " " +
                      depth(Data.HPV1, v.HPVVypoctova1) + " " + depth(Data.HPV2, v.HPVVypoctova2);
    double total = 0;
    // Every borehole row carries surfaces - 1 thicknesses, so one that is not stored is written as
    // 0 to keep the columns aligned.
    for (std::int32_t k = 1; k < surfaces; ++k) {
      const double t = v.Mocnosti && k <= v.Mocnosti->GetLastIndex() ? Mocnost(*v.Mocnosti, k) : 0.0;
      total += t;
      row += " " + num(t);
    }
    deepest = std::max({deepest, total, v.Hloubka});
    f.Vrty.push_back(row);
  });
  // The base must lie below every borehole. With MinZ() = 200, layers totalling 7 and Hloubka =
  // 10, deepest is 10 and the base 200 - 10 - 2 = 188.
  const double base = Data.MinZ() - deepest - 2.0;
  f.Vic = {"; velt_ter.vic", "[General]", "Version=1", "Language=Cestina", "DefaultDir= " + Folder, "[Data]",
           "Body= velt_ter.pbd"};
  if (!f.Hrany.empty()) f.Vic.push_back("Hrany= velt_ter.psp");
  if (!f.Vrty.empty()) f.Vic.push_back("Vrty= velt_ter.vrt");
  // Without a configuration the grid step is 1, the contour step 0.5 and smoothing is off; a
  // stored smoothing is limited to 0 to 2.
  const double grid = Config && Config->CtvercovaSit ? Config->CtvercovaSit->Krok : 1.0;
  const double step = Config && Config->Vrstevnice ? Config->Vrstevnice->Krok : 0.5;
  const std::int32_t smoothing = Config ? std::clamp(Config->Vyhlazeni, 0, 2) : 0;
  const bool water = !f.Vrty.empty();
  // Layers and water tables are described only in the borehole rows, so without boreholes one
  // surface and no water table are asked for, whatever the document says.
  f.Vic.insert(f.Vic.end(), {"[Vrstvy]", "NazvyVrstev= teren", "teren= model0 [" + num(base) + "]", "[Parametry]",
                             "Plochy= " + std::to_string(f.Vrty.empty() ? 1 : surfaces), "KrokSite= " + num(grid),
                             "KrokVrstevnic= " + num(step), "Vyhlazeni= " + std::to_string(smoothing),
                             std::string("HPV1= ") + (water && Data.HPV1 ? "1" : "0"),
                             std::string("HPV2= ") + (water && Data.HPV2 ? "1" : "0")});
  return f;
}

void UlozRidiciSouborTerenu(const std::string& Folder, const TTRData& Data, const TTRConfigData* Config) {
  const TRidiciSouborTerenu f = RidiciSouborTerenu(Folder, Data, Config);
  WriteLines(Folder + "velt_ter.pbd", f.Body);
  std::error_code ec;
  // A list without rows removes its file; otherwise one from an earlier run would stay beside the
  // new points, with line numbers that no longer fit them. A missing file is no error.
  if (!f.Hrany.empty()) WriteLines(Folder + "velt_ter.psp", f.Hrany);
  else std::filesystem::remove(Folder + "velt_ter.psp", ec);
  if (!f.Vrty.empty()) WriteLines(Folder + "velt_ter.vrt", f.Vrty);
  else std::filesystem::remove(Folder + "velt_ter.vrt", ec);
  // Written last, once the files it names are complete; a failure earlier on leaves the previous
  // control file in place.
  WriteLines(Folder + "velt_ter.vic", f.Vic);
}

// Opens the model for a single height and closes it again on each path. Unlike VyskyModelu, it
// tells the user in a box why there is no height. An exception answers THeightOutcome::Error with
// height 0.
THeightResult HeightFromModel(const std::string& Folder, TModel Model, double X, double Y) {
  const TAtlasEngineCalls& engine = AtlasEngine();
  if (!engine.LibraryLoaded()) {
    ErrorBox("Nenalezena knihovna ATLASu!");
    return {};
  }
  std::int32_t handle = 0;
  try {
    handle = engine.OpenModel(Folder + ControlFile(Model), Folder + ErrorFile(Model));
    if (handle < 0) {
      ErrorBox("Při otvírání modelů nastala chyba!");
      engine.CloseModel(handle);
      return {};
    }
    double z = 0;
    if (engine.HeightAt(handle, Y, X, 0, z) == kAtlasNoHeight) {
      ErrorBox("Alespoň jedna z výšek není definována (bod leží mimo síť nebo v ostrově/obalu).");
      engine.CloseModel(handle);
      return {};
    }
    engine.CloseModel(handle);
    return {THeightOutcome::Ok, z};
  } catch (const std::exception& e) {
    ErrorBox(std::string("Interní chyba: ") + e.what());
    try {
      engine.CloseModel(handle);
    } catch (const std::exception&) {
    }
    return {THeightOutcome::Error, 0};
  }
}

bool NactiPlochyModelu(const std::string& Name, std::int32_t Points, std::int32_t& Surfaces,
                       std::int32_t& WaterTables, std::vector<double>& Heights, std::vector<TModelLine>& Lines) {
  Surfaces = WaterTables = 0;
  Heights.clear();
  Lines.clear();
  const bool ok = CtiModel(Name, [&](const TAtlasEngineCalls& Engine, std::int32_t Handle) {
    Engine.ModelSurfaceCount(Handle, Surfaces, WaterTables);
    // The counts are checked before they size anything, so a damaged model ends in an error
    // message and not in a huge allocation.
    if (Surfaces < 1 || Surfaces > 1000 || WaterTables < 0 || WaterTables > 2 || Points < 0 || Points > kMaxModelRecords)
      throw EAtlasEngineError("čtení ploch modelu: model udává " + std::to_string(Surfaces) + " ploch a " +
                              std::to_string(WaterTables) + " hladin podzemní vody");
    const std::int32_t per = Surfaces + WaterTables;
    // Heights lie point by point, the surfaces first and then the water tables. With two surfaces
    // and one table per is 3, and the values of point 2 start at index 3. GenerujTeren relies on
    // this layout.
    Heights.reserve(static_cast<std::size_t>(per) * static_cast<std::size_t>(Points));
    for (std::int32_t i = 1; i <= Points; ++i) {
      const std::vector<double> h = Engine.ModelPointHeights(Handle, i, per);
      // A row of another length would shift the values of every later point.
      if (static_cast<std::int32_t>(h.size()) != per)
        throw EAtlasEngineError("čtení ploch modelu: model udává v bodě " + std::to_string(h.size()) + " výšek");
      Heights.insert(Heights.end(), h.begin(), h.end());
    }
    const std::int32_t lines = Engine.ModelLineCount(Handle);
    if (lines < 0 || lines > kMaxModelRecords) throw EAtlasEngineError("čtení čar modelu: model udává " + std::to_string(lines) + " čar");
    for (std::int32_t i = 1; i <= lines; ++i) {
      TModelLine line;
      std::vector<double> xyz;
      Engine.ModelLine(Handle, i, line.Kind, line.Flags, line.Surface, xyz);
      // The engine delivers Y, X, Z and the document keeps X, Y, Z. An incomplete triple at the
      // end is ignored: 7 values give two points.
      for (std::size_t k = 0; k + 2 < xyz.size(); k += 3) line.Points.push_back({xyz[k + 1], xyz[k], xyz[k + 2]});
      Lines.push_back(std::move(line));
    }
  });
  // The two counts may already be set when a later step fails, so callers must go by the answer
  // and not by Surfaces.
  if (!ok) {
    Heights.clear();
    Lines.clear();
  }
  return ok;
}

// An empty text means that all points and boreholes are in range. Otherwise it names the first one
// outside, with terrain points checked before boreholes.
std::string SouradniceMimoRozsah(const TTRData& Data) {
  auto outside = [](const TXYZPt& P) {
    // Written as a negated "within" test so that a NaN, which fails every comparison, also counts
    // as outside.
    return !(std::fabs(P.X) <= kMezSouradnic && std::fabs(P.Y) <= kMezSouradnic && std::fabs(P.Z) <= kMezSouradnic);
  };
  std::string message;
  auto check = [&](const TWRCollection* List, const char* Kind) {
    ForEachItem<TTRBodTerenu>(List, [&](const TTRBodTerenu& b) {
      if (message.empty() && outside(b.Bod))
        message = std::string(Kind) + " číslo " + std::to_string(b.Cislo) +
                  " leží mimo rozsah souřadnic ±10 000 000 m: terén nelze generovat.";
    });
  };
  check(Data.Body.get(), "Bod");
  check(Data.Vrty.get(), "Vrt");
  return message;
}

// An empty answer means that the places do make a surface. Otherwise the text tells which case
// applies: no points, one place, two places, or all on a line.
std::string MaloBoduProPlochu(const std::vector<TXYPt>& Polohy, const std::string& Co, const std::string& Body,
                              const std::string& Zadne) {
  const std::string potreba = " Plocha potřebuje nejméně tři body, které neleží na jedné přímce: ";
  if (Polohy.empty()) return Co + ": nejsou zadány žádné " + Zadne + "." + potreba + "chybí všechny tři.";
  // The first place and the one farthest from it, then the place farthest off the line through
  // them: a surface needs one off that line by more than rounding.
  const TXYPt a = Polohy.front();
  auto distance = [](const TXYPt& P, const TXYPt& Q) { return std::hypot(Q.X - P.X, Q.Y - P.Y); };
  TXYPt b = a;
  for (const TXYPt& p : Polohy)
    if (distance(a, p) > distance(a, b)) b = p;
  // b still equals a only when no place is away from the first one. Past this test the two differ,
  // so ab is above zero and can divide below.
  if (b.X == a.X && b.Y == a.Y)
    return Co + ": všechny " + Body + " leží v jednom místě (X " + Fixed2(a.X) + ", Y " + Fixed2(a.Y) + ")." + potreba +
           "chybí dva body v jiných místech.";
  const double ab = distance(a, b);
  std::size_t mist = 1;
  std::vector<TXYPt> jina{a};
  double off = 0;
  for (const TXYPt& p : Polohy) {
    // The cross product divided by ab is the distance from the line. For a = (0, 0), b = (10, 0)
    // and p = (4, 3) it is |10 * 3 - 0 * 4| / 10 = 3.
    off = std::max(off, std::fabs((b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X)) / ab);
    // Counts distinct places, but only up to three: the messages below need to tell two from more,
    // and stopping there keeps the search list short.
    if (mist < 3 && std::none_of(jina.begin(), jina.end(), [&](const TXYPt& q) { return q.X == p.X && q.Y == p.Y; })) {
      jina.push_back(p);
      ++mist;
    }
  }
  // The tolerance grows with the extent: for places 1000 apart, a point must be more than 0.000001
  // off the line.
  if (off > 1e-9 * ab) return {};
  if (mist == 2)
    return Co + ": " + Body + " leží jen ve dvou místech." + potreba + "chybí bod mimo přímku, která je spojuje.";
  return Co + ": všechny " + Body + " leží na jedné přímce." + potreba + "chybí bod mimo tuto přímku.";
}

namespace {

// The plan places of the points a generation gives the engine: the terrain points, then the
// boreholes' tops.
std::vector<TXYPt> PolohyTerenu(const TTRData& Data) {
  std::vector<TXYPt> p;
  ForEachItem<TTRBodTerenu>(Data.Body.get(), [&](const TTRBodTerenu& b) { p.push_back({b.Bod.X, b.Bod.Y}); });
  ForEachItem<TTRVrt>(Data.Vrty.get(), [&](const TTRVrt& v) { p.push_back({v.Bod.X, v.Bod.Y}); });
  return p;
}

// The message for data the engine found too few for a surface: what they lack, or the engine's
// own words where the places above do make one (a sliver the engine's exact test finds flat).
std::string MaloBodu(const std::vector<TXYPt>& Polohy, const std::string& Co, const std::string& Body,
                     const std::string& Zadne, const EAtlasDataError& E) {
  const std::string m = MaloBoduProPlochu(Polohy, Co, Body, Zadne);
  return m.empty() ? Co + ": " + E.what() + "." : m;
}

}  // namespace

// The document changes only after the engine has run and its whole model has been read, so an
// answer of false leaves Data as it was, though files in the folder may already be new.
bool GenerujTeren(const std::string& Folder, TTRData& Data, const TTRConfigData* Config) {
  const TAtlasEngineCalls& engine = AtlasEngine();
  if (!engine.LibraryLoaded()) {
    ErrorBox("Nenalezena knihovna ATLASu!");
    return false;
  }
  try {
    UlozRidiciSouborTerenu(Folder, Data, Config);
    engine.Generate(Folder + "velt_ter.vic", Folder + "velt_ter.err");
  } catch (const EAtlasDataError& e) {
    ErrorBox(MaloBodu(PolohyTerenu(Data), "Terén nelze generovat", "body terénu a vrty", "body terénu ani vrty", e));
    return false;
  } catch (const std::exception& e) {
    ErrorBox(std::string("Interní chyba: ") + e.what());
    return false;
  }
  const std::string name = Folder + "model0";
  std::int32_t n18 = 0, n30 = 0, n14 = 0;
  const auto edges = NactiModel18(name, n18);
  const auto points = NactiModel30(name, n30);
  const auto triangles = NactiModel14(name, n14);
  // Empty only when the reading failed, which CtiModel has already shown to the user.
  if (points.empty()) return false;
  std::int32_t surfaces = 0, water = 0;
  std::vector<double> heights;
  std::vector<TModelLine> lines;
  if (!NactiPlochyModelu(name, n30, surfaces, water, heights, lines)) return false;
  // The triangles of each surface: the terrain's with the points' own heights, the others with
  // the heights of their surface.
  bool kind23 = false;
  const std::int32_t per = surfaces + water;
  const std::int32_t wanted = std::max(Data.PocetVrstev(), 1);
  // Slots 0 to wanted - 1 hold the surfaces and the two after them the water levels, present or
  // not. With three layers, HPV1 is in slot 3 and HPV2 in slot 4.
  Data.Trojuhelniky.assign(static_cast<std::size_t>(wanted + 2), {});
  Data.SitRozhrani.assign(static_cast<std::size_t>(wanted), {});
  Data.SitHPV1.clear();
  Data.SitHPV2.clear();
  Data.Vrstevnice.clear();
  // Water table k of the model is the first or second design level, as they were asked for.
  std::vector<std::int32_t> waterSlot;
  // With only HPV2 asked for, the list is {1}, so the model's first water table goes to the second
  // level's slot.
  if (Data.HPV1) waterSlot.push_back(0);
  if (Data.HPV2) waterSlot.push_back(1);
  for (std::int32_t s = 0; s < per; ++s) {
    std::vector<TModel30> p = points;
    // Points, edges and triangles are common to all surfaces; only Z changes. With per = 3, point
    // 2 on surface s = 1 reads heights[(2 - 1) * 3 + 1], which is index 4.
    for (std::size_t i = 1; i < p.size(); ++i) p[i].Z = heights[(i - 1) * static_cast<std::size_t>(per) + s];
    std::size_t slot;
    if (s < surfaces) {
      // Surfaces and water tables beyond those the document has slots for are passed over.
      if (s >= wanted) continue;
      slot = static_cast<std::size_t>(s);
    } else {
      const std::int32_t k = s - surfaces;
      if (k >= static_cast<std::int32_t>(waterSlot.size())) continue;
      slot = static_cast<std::size_t>(wanted + waterSlot[static_cast<std::size_t>(k)]);
    }
    Data.Trojuhelniky[slot] = TrojuhelnikyModelu(p, edges, triangles, kind23);
  }
  for (TModelLine& line : lines) {
    // Contours are kept for the top surface only, grid lines for every surface with a slot.
    // Numbers after the surfaces are water tables and go through waterSlot, as the triangles do.
    const std::int32_t s = line.Surface - 1;
    if (line.Kind == 2) {
      if (s == 0) Data.Vrstevnice.push_back({static_cast<std::uint8_t>(line.Flags & 1), std::move(line.Points)});
    } else if (line.Kind == 1) {
      if (s >= 0 && s < surfaces) {
        if (s < wanted) Data.SitRozhrani[static_cast<std::size_t>(s)].push_back(std::move(line.Points));
      } else if (s >= surfaces && s - surfaces < static_cast<std::int32_t>(waterSlot.size())) {
        (waterSlot[static_cast<std::size_t>(s - surfaces)] == 0 ? Data.SitHPV1 : Data.SitHPV2)
            .push_back(std::move(line.Points));
      }
    }
  }
  if (kind23) Data.PriznakVysledku = true;
  Data.ModelVygenerovan = true;
  return true;
}

// The document is left alone until the engine has returned its volumes; a failure before that
// answers false with the old layers still in place. Reading the triangles and lines afterwards no
// longer affects the answer.
bool GenerujKubatury(const std::string& Folder, TTRKubaturyData& Kubatury) {
  const TAtlasEngineCalls& engine = AtlasEngine();
  if (!engine.LibraryLoaded()) {
    ErrorBox("Nenalezena knihovna ATLASu!");
    return false;
  }
  std::vector<TAtlasVolume> volumes;
  try {
    // The modified terrain: the volume points ("Y X Z") and the volume edges between them.
    std::vector<std::string> points, edges;
    std::vector<const TTRBodTerenu*> order;
    ForEachItem<TTRBodTerenu>(Kubatury.Body.get(), [&](const TTRBodTerenu& b) {
      order.push_back(&b);
      points.push_back(General(b.Bod.Y, '.') + " " + General(b.Bod.X, '.') + " " + General(b.Bod.Z, '.'));
    });
    // The same numbering as in the terrain files: order follows the rows of points, and 0 marks an
    // end that was not written.
    auto line = [&](const TTRBodTerenu* P) {
      const auto it = std::find(order.begin(), order.end(), P);
      return it == order.end() ? 0 : static_cast<std::int32_t>(it - order.begin()) + 1;
    };
    ForEachItem<TTRHrana>(Kubatury.Hrany.get(), [&](const TTRHrana& h) {
      const std::int32_t a = line(h.Bod1), b = line(h.Bod2);
      if (a != 0 && b != 0 && a != b) edges.insert(edges.end(), {".P", std::to_string(a), std::to_string(b)});
    });
    WriteLines(Folder + "kubmodel.pbd", points);
    std::error_code ec;
    if (!edges.empty()) WriteLines(Folder + "kubmodel.psp", edges);
    else std::filesystem::remove(Folder + "kubmodel.psp", ec);
    UlozRidiciSouborKubatur(Folder, Kubatury);
    volumes = engine.Volumes(Folder + "velt_kub.vic", Folder + "velt_kub.err");
  } catch (const EAtlasDataError& e) {
    std::vector<TXYPt> polohy;
    ForEachItem<TTRBodTerenu>(Kubatury.Body.get(), [&](const TTRBodTerenu& b) { polohy.push_back({b.Bod.X, b.Bod.Y}); });
    ErrorBox(MaloBodu(polohy, "Kubatury nelze spočítat", "body upraveného terénu", "body upraveného terénu", e));
    return false;
  } catch (const std::exception& e) {
    ErrorBox(std::string("Interní chyba: ") + e.what());
    return false;
  }
  Kubatury.Vrstvy->Clear();
  for (const TAtlasVolume& v : volumes) {
    auto item = std::make_unique<TTRKubaturyVrstva>();
    item->Cislo = v.Layer;
    item->Vytezeno = v.Cut;
    item->Nasypano = v.Fill;
    Kubatury.Vrstvy->Add(std::move(item));
  }
  Kubatury.ModelVygenerovan = true;
  // The triangles need a terrain document because a kind 23 among them raises its result flag; the
  // lines do not.
  if (Kubatury.Riruz) NactiTrojuhelnikyKubatur(Folder, *Kubatury.Riruz, Kubatury);
  NactiCaryKubatur(Folder, Kubatury);
  return true;
}

std::vector<std::string> VypisKubaturLines(const TWRCollection* Vrstvy, bool Generated) {
  if (!Vrstvy || Vrstvy->GetCount() == 0 || !Generated) return {"Kubatury nebyly spočteny."};
  std::vector<std::string> lines{"Kubatury - výsledky:", " "};
  double cut = 0, fill = 0;
  bool first = true;
  ForEachItem<TTRKubaturyVrstva>(Vrstvy, [&](const TTRKubaturyVrstva& v) {
    // Cut volumes are printed with the sign turned, so a stored -12.5 reads 12.50.
    lines.push_back("Vrstva číslo " + std::to_string(v.Cislo) + ":" + "      Vytěženo: " + Fixed2(-v.Vytezeno) + " m3");
    cut += v.Vytezeno;
    // Cuts are summed over the layers, but the fill is the first layer's alone. Cuts of -10 and -5
    // with fills of 7 and 3 print totals of 15.00 and 7.00.
    if (first) fill = v.Nasypano;
    first = false;
  });
  lines.push_back(" ");
  lines.push_back("Celkově vytěženo: " + Fixed2(-cut) + " m3");
  lines.push_back("Celkově nasypáno: " + Fixed2(fill) + " m3");
  return lines;
}

void PrevezmiPuvodniTeren(const TTRData& Data, TTRKubaturyData& Kubatury) {
  // Edges go before points because they hold pointers to them.
  Kubatury.Hrany->Clear();
  Kubatury.Body->Clear();
  // The taken-over terrain points by the terrain point they copy.
  std::vector<std::pair<const TTRBodTerenu*, TTRBodTerenu*>> prevzate;
  auto pridej = [&](const TTRBodTerenu& Zdroj, std::int32_t Cislo) {
    auto* b = new TTRBodTerenu(&Kubatury);
    b->Bod = Zdroj.Bod;
    b->Cislo = Cislo;
    b->ZTerenu = true;
    Kubatury.Body->Add(b);
    Kubatury.PosledniCisloBodu = Cislo;
    return b;
  };
  ForEachItem<TTRBodTerenu>(Data.Body.get(), [&](const TTRBodTerenu& b) {
    if (!b.Generovany) prevzate.emplace_back(&b, pridej(b, b.Cislo));
  });
  ForEachItem<TTRVrt>(Data.Vrty.get(), [&](const TTRVrt& v) {
    // A borehole becomes an ordinary point, numbered from 100 above its own number so that it
    // keeps clear of the terrain points: borehole 5 starts at 105. It is not entered in prevzate.
    if (!v.Generovany) pridej(v, NextFreeNumber(*Kubatury.Body, v.Cislo + 100));
  });
  auto prevzaty = [&](const TTRBodTerenu* Zdroj) -> TTRBodTerenu* {
    for (const auto& [teren, kubatury] : prevzate)
      if (teren == Zdroj) return kubatury;
    return nullptr;
  };
  ForEachItem<TTRHrana>(Data.Hrany.get(), [&](const TTRHrana& h) {
    if (h.Generovana) return;
    Kubatury.PosledniCisloHrany = h.Cislo;
    // Edges are carried over only between two terrain points taken over above; one that ends at a
    // borehole or a generated point is dropped.
    TTRBodTerenu* a = h.Bod1JeVrt ? nullptr : prevzaty(h.Bod1);
    TTRBodTerenu* b = h.Bod2JeVrt ? nullptr : prevzaty(h.Bod2);
    if (!a || !b) return;
    bool existuje = false;
    ForEachItem<TTRHrana>(Kubatury.Hrany.get(), [&](const TTRHrana& k) {
      // Compares end numbers in the same direction, so a repeated edge from 2 to 5 is taken over
      // once.
      existuje = existuje || (k.Bod1->Cislo == a->Cislo && k.Bod2->Cislo == b->Cislo);
    });
    if (existuje) return;
    auto* k = new TTRHrana(&Kubatury);
    k->Cislo = h.Cislo;
    k->Bod1 = a;
    k->Bod2 = b;
    k->ZTerenu = true;
    Kubatury.Hrany->Add(k);
  });
}

// Answers the number of files copied. A folder that cannot be opened gives 0 without an exception,
// while a failed copy throws and leaves the earlier copies in place.
std::int32_t ZkopirujModelTerenu(const std::string& Folder) {
  namespace fs = std::filesystem;
  const std::string zdroj = "model0.";
  std::int32_t n = 0;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(Folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() <= zdroj.size() || name.compare(0, zdroj.size(), zdroj) != 0) continue;
    // A link or anything but a plain file could lead out of the working folder.
    if (!fs::is_regular_file(fs::symlink_status(e.path(), ec))) continue;
    // The cut starts at the prefix's dot, so an extension is kept whole: "model0.abc" becomes
    // "kubmodel.abc".
    const fs::path cil = fs::path(Folder) / ("kubmodel" + name.substr(zdroj.size() - 1));
    const fs::file_status stav = fs::symlink_status(cil, ec);
    // A link at the target is removed first, since copying would write through it to wherever it
    // points. A directory or other special file there is left alone and its source skipped.
    if (fs::is_symlink(stav)) fs::remove(cil, ec);
    else if (fs::exists(stav) && !fs::is_regular_file(stav)) continue;
    if (!fs::copy_file(e.path(), cil, fs::copy_options::overwrite_existing, ec))
      throw EAtlasEngineError("kopírování souboru " + cil.string() + " se nezdařilo");
    ++n;
  }
  return n;
}

void PrevezmiVysledkyTerenu(const TTRData& Data, TTRKubaturyData& Kubatury) {
  Kubatury.Vrstevnice = Data.Vrstevnice;
  // The first grid is the top surface's; a terrain without grids gives an empty one.
  Kubatury.SitPovrchu = Data.SitRozhrani.empty() ? std::vector<TPole3DBodu>{} : Data.SitRozhrani.front();
  Kubatury.Vrstvy->Clear();
  const std::int32_t plochy = std::max(Data.PocetVrstev(), 1);
  for (std::int32_t k = 0; k < plochy; ++k) {
    auto v = std::make_unique<TTRKubaturyVrstva>();
    // Layer numbers start at 2: three surfaces give layers 2, 3 and 4, with no volumes assigned
    // here.
    v->Cislo = k + 2;
    Kubatury.Vrstvy->Add(std::move(v));
  }
}

}  // namespace velt::riruz
