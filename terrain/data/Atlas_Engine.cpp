/*
 * Builds a table of function objects over the terrain engine's C entries and keeps the one table
 * in use. Each object looks its entry up by name when it runs, calls it, and turns statuses that
 * count as failures into exceptions, except where the failure is handed back through the result or
 * handle. Calls with results of unknown length start with a fixed buffer and repeat once with the
 * size the engine reports. Callers reach the table through AtlasEngine, and SetAtlasEngine
 * overwrites it in place. Handles are plain numbers that nothing here closes by itself.
 */
#include "Atlas_Engine.h"

#include "Atlas_Support.h"
#include "TerrainEngineApi.h"

#include <algorithm>

namespace velt::riruz {

namespace {

// The entry of that name among the loaded libraries, typed as its declaration.
template <class F>
F* Entry(const char* Name) {
  // Nothing is cached: the lookup runs at each call, so the table can be built before the
  // libraries are loaded. The cast relies on the declaration in the API header matching the
  // library.
  void* p = AtlasSymbol(Name);
  if (!p) throw EAtlasEngineError(std::string("knihovna výpočetního jádra terénu nemá vstup ") + Name);
  return reinterpret_cast<F*>(p);
}
// decltype only names the declaration: nothing links against the engine.
#define VELT_ENTRY(name) Entry<decltype(::name)>(#name)

// What failed, then why: "generování terénu: poškozený soubor".
void Check(std::int32_t Status, const char* What) {
  // Too few points raises the derived EAtlasDataError, so a caller that tells the two apart must
  // catch it before EAtlasEngineError.
  if (Status == kEngineOk) return;
  const std::string text = std::string(What) + ": " + AtlasStatusText(Status);
  if (Status == kEngineTooFewPoints) throw EAtlasDataError(text);
  throw EAtlasEngineError(text);
}

// Holds the single table, filled with the library calls at first use. It has no lock around later
// changes.
TAtlasEngineCalls& Installed() {
  static TAtlasEngineCalls calls = LibraryEngineCalls();
  return calls;
}

}  // namespace

std::string AtlasStatusText(std::int32_t Status) {
  switch (Status) {
    case kEngineOk: return "v pořádku";
    case kEngineNoHeight: return "výška v místě není definována";
    case kEngineBadHandle: return "model není otevřen";
    case kEngineBadArgument: return "chybný parametr";
    case kEngineFileError: return "soubor nelze otevřít, číst nebo zapsat";
    case kEngineFormatError: return "poškozený soubor (číslo mimo rozsah nebo chybný záznam)";
    case kEngineTooFewPoints: return "málo bodů pro plochu (nejméně tři body, které neleží na přímce)";
    case kEngineRefusedName: return "soubor leží mimo pracovní adresář";
    case kEngineInternalError: return "neočekávaná chyba výpočetního jádra";
    case kEngineNotBuilt: return "funkce není v této verzi k dispozici";
    default: return "neznámý stav výpočetního jádra " + std::to_string(Status);
  }
}

TAtlasEngineCalls LibraryEngineCalls() {
  TAtlasEngineCalls c;
  // Asks AtlasSymbol directly instead of going through Entry, so a missing entry answers false and
  // does not throw.
  c.LibraryLoaded = [] { return AtlasLibraryHandle(1) != nullptr && AtlasSymbol("VeltEngineOpenModel") != nullptr; };
  // The result goes back unchecked: a negative value is a failure the caller must test for before
  // using it as a handle.
  c.OpenModel = [](const std::string& Control, const std::string& Error) {
    return VELT_ENTRY(VeltEngineOpenModel)(Control.c_str(), Error.c_str());
  };
  c.HeightAt = [](std::int32_t Handle, double Y, double X, std::int32_t Reserved, double& Z) {
    const std::int32_t status = VELT_ENTRY(VeltEngineHeightAt)(Handle, Y, X, Reserved, &Z);
    // No height at the position is an ordinary answer, returned as a status; other failures throw.
    // Z is to be used only when the status is kEngineOk.
    if (status != kEngineOk && status != kEngineNoHeight) Check(status, "výška terénu v bodě");
    return status;
  };
  c.CloseModel = [](std::int32_t Handle) { VELT_ENTRY(VeltEngineCloseModel)(Handle); };
  // A failed open is told only by Handle 0, without the reason; a missing entry still throws.
  c.ModelOpen = [](const std::string& Name, std::int32_t& Handle) {
    Handle = 0;
    const std::int32_t status = VELT_ENTRY(VeltModelOpen)(Name.c_str(), 255, 31, 0, 0, &Handle);
    if (status != kEngineOk) Handle = 0;
  };
  c.ModelCount = [](std::int32_t Handle, std::int32_t Kind) {
    // One number carries both answers: zero or more is the count, a negative one is a status and
    // goes to Check.
    const std::int32_t n = VELT_ENTRY(VeltModelCount)(Handle, Kind);
    if (n < 0) Check(n, "počet záznamů modelu");
    return n;
  };
  // The engine writes straight through Record, so the caller must provide room for a whole record
  // of that Kind.
  c.ModelItem = [](std::int32_t Handle, std::int32_t Kind, std::int32_t Index, void* Record) {
    Check(VELT_ENTRY(VeltModelItem)(Handle, Kind, Index, Record), "čtení záznamu modelu");
  };
  c.ModelSurfaceCount = [](std::int32_t Handle, std::int32_t& Surfaces, std::int32_t& WaterTables) {
    // Cleared first, so both counts are defined even if the call throws.
    Surfaces = WaterTables = 0;
    const std::int32_t n = VELT_ENTRY(VeltModelSurfaceCount)(Handle, &Surfaces, &WaterTables);
    if (n < 0) Check(n, "počet ploch modelu");
  };
  c.ModelPointHeights = [](std::int32_t Handle, std::int32_t Index, std::int32_t Values) {
    std::vector<double> heights(static_cast<std::size_t>(std::max(Values, 0)));
    const std::int32_t n = VELT_ENTRY(VeltModelPointHeights)(Handle, Index, Values, heights.data());
    if (n < 0) Check(n, "výšky bodu modelu");
    // Keeps the smaller of the two counts: with Values 5, an n of 3 leaves three heights and an n
    // of 8 leaves five.
    heights.resize(static_cast<std::size_t>(std::min(n, Values)));
    return heights;
  };
  c.ModelLineCount = [](std::int32_t Handle) {
    const std::int32_t n = VELT_ENTRY(VeltModelLineCount)(Handle);
    if (n < 0) Check(n, "počet čar modelu");
    return n;
  };
  c.ModelLine = [](std::int32_t Handle, std::int32_t Index, std::uint8_t& Kind, std::uint8_t& Flags,
                   std::int32_t& Surface, std::vector<double>& Points) {
    auto* line = VELT_ENTRY(VeltModelLine);
    std::int32_t count = 0;
    // Three doubles per point, room for 64 points at first. Assigning also clears what the
    // caller's vector held before.
    Points.assign(3 * 64, 0.0);
    std::int32_t status = line(Handle, Index, &Kind, &Flags, &Surface, 64, Points.data(), &count);
    // Too small a buffer answers the count needed: once more with room for it.
    if (status == kEngineBadArgument && count > 64 && count <= 10'000'000) {
      Points.assign(3 * static_cast<std::size_t>(count), 0.0);
      status = line(Handle, Index, &Kind, &Flags, &Surface, count, Points.data(), &count);
    }
    Check(status, "čtení čáry modelu");
    // The count comes from the engine, so it is compared with the buffer before the resize; a
    // larger one would pass off added zeros as points.
    if (count < 0 || 3 * static_cast<std::size_t>(count) > Points.size())
      throw EAtlasEngineError("čtení čáry modelu: model udává čáru o " + std::to_string(count) + " bodech");
    Points.resize(3 * static_cast<std::size_t>(count));
  };
  // Close reports a failure as an exception, while the release below ignores any status, so only a
  // missing entry makes that one throw.
  c.ModelClose = [](std::int32_t Handle) { Check(VELT_ENTRY(VeltModelClose)(Handle, 0), "zavření modelu"); };
  c.ModelRelease = [](std::int32_t Handle) { VELT_ENTRY(VeltModelRelease)(Handle); };
  // Data that make no surface come out of Check as EAtlasDataError, so the caller can tell them
  // from an engine fault.
  c.Generate = [](const std::string& Control, const std::string& Error) {
    Check(VELT_ENTRY(VeltEngineGenerate)(Control.c_str(), Error.c_str()), "generování terénu");
  };
  c.Volumes = [](const std::string& Control, const std::string& Error) {
    auto* run = VELT_ENTRY(VeltEngineVolumes);
    std::int32_t count = 0;
    std::vector<std::int32_t> layers(16);
    std::vector<double> cut(16), fill(16);
    // At most two runs: for 40 layers the first, with room for 16, answers 40, the arrays grow,
    // and the second fills them.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::int32_t capacity = static_cast<std::int32_t>(layers.size());
      const std::int32_t status = run(Control.c_str(), Error.c_str(), capacity, layers.data(), cut.data(),
                                      fill.data(), &count);
      if (status == kEngineOk && count >= 0 && count <= capacity) break;
      // Too small a buffer answers the count needed: once more with room for it.
      if (status != kEngineBadArgument || count <= capacity || count > 100000 || attempt == 1) Check(status, "výpočet kubatur");
      layers.resize(static_cast<std::size_t>(count));
      // The three arrays are parallel and the engine gets a single capacity for them, so they must
      // keep equal lengths.
      cut.resize(layers.size());
      fill.resize(layers.size());
    }
    std::vector<TAtlasVolume> result;
    for (std::int32_t i = 0; i < count; ++i) result.push_back({layers[i], cut[i], fill[i]});
    return result;
  };
  c.SurfaceCount = [](std::int32_t Handle, std::int32_t& Surfaces, std::int32_t& WaterTables) {
    Surfaces = WaterTables = 0;
    const std::int32_t n = VELT_ENTRY(VeltEngineSurfaceCount)(Handle, &Surfaces, &WaterTables);
    if (n < 0) Check(n, "počet ploch modelu");
  };
  c.SurfaceHeightAt = [](std::int32_t Handle, std::int32_t Surface, double Y, double X, double& Z) {
    const std::int32_t status = VELT_ENTRY(VeltEngineSurfaceHeightAt)(Handle, Surface, Y, X, &Z);
    if (status != kEngineOk && status != kEngineNoHeight) Check(status, "výška plochy v bodě");
    return status;
  };
  c.HeightsAlongLine = [](std::int32_t Handle, std::int32_t Surface, double Y1, double X1, double Y2, double X2,
                          std::vector<double>& Points) {
    auto* along = VELT_ENTRY(VeltEngineHeightsAlongLine);
    std::int32_t count = 0;
    // Four doubles per point here, room for 256 points at first; the repeat works as in ModelLine.
    Points.assign(4 * 256, 0.0);
    std::int32_t status = along(Handle, Surface, Y1, X1, Y2, X2, 256, Points.data(), &count);
    // Too small a buffer answers the count needed: once more with room for it.
    if (status == kEngineBadArgument && count > 256 && count <= 10'000'000) {
      Points.assign(4 * static_cast<std::size_t>(count), 0.0);
      status = along(Handle, Surface, Y1, X1, Y2, X2, count, Points.data(), &count);
    }
    // A segment partly outside the model is no failure: the points found are kept and
    // kEngineNoHeight is returned beside them.
    if (status != kEngineOk && status != kEngineNoHeight) Check(status, "výšky podél úsečky");
    if (count < 0 || 4 * static_cast<std::size_t>(count) > Points.size())
      throw EAtlasEngineError("výšky podél úsečky: model udává řez o " + std::to_string(count) + " bodech");
    Points.resize(4 * static_cast<std::size_t>(count));
    return status;
  };
  return c;
}

// The reference stays valid for the whole run, and after SetAtlasEngine it shows the new calls,
// since the table is assigned in place.
const TAtlasEngineCalls& AtlasEngine() { return Installed(); }

// Starts from the library's calls, not from those in use, so replacements do not add up: setting
// HeightAt and later only Volumes brings the library's HeightAt back.
void SetAtlasEngine(TAtlasEngineCalls Calls) {
  TAtlasEngineCalls c = LibraryEngineCalls();
  if (Calls.LibraryLoaded) c.LibraryLoaded = std::move(Calls.LibraryLoaded);
  if (Calls.OpenModel) c.OpenModel = std::move(Calls.OpenModel);
  if (Calls.HeightAt) c.HeightAt = std::move(Calls.HeightAt);
  if (Calls.CloseModel) c.CloseModel = std::move(Calls.CloseModel);
  if (Calls.ModelOpen) c.ModelOpen = std::move(Calls.ModelOpen);
  if (Calls.ModelCount) c.ModelCount = std::move(Calls.ModelCount);
  if (Calls.ModelItem) c.ModelItem = std::move(Calls.ModelItem);
  if (Calls.ModelSurfaceCount) c.ModelSurfaceCount = std::move(Calls.ModelSurfaceCount);
  if (Calls.ModelPointHeights) c.ModelPointHeights = std::move(Calls.ModelPointHeights);
  if (Calls.ModelLineCount) c.ModelLineCount = std::move(Calls.ModelLineCount);
  if (Calls.ModelLine) c.ModelLine = std::move(Calls.ModelLine);
  if (Calls.ModelClose) c.ModelClose = std::move(Calls.ModelClose);
  if (Calls.ModelRelease) c.ModelRelease = std::move(Calls.ModelRelease);
  if (Calls.Generate) c.Generate = std::move(Calls.Generate);
  if (Calls.Volumes) c.Volumes = std::move(Calls.Volumes);
  if (Calls.SurfaceCount) c.SurfaceCount = std::move(Calls.SurfaceCount);
  if (Calls.SurfaceHeightAt) c.SurfaceHeightAt = std::move(Calls.SurfaceHeightAt);
  if (Calls.HeightsAlongLine) c.HeightsAlongLine = std::move(Calls.HeightsAlongLine);
  // The table is completed aside and moved in last. A call still running from the old table would
  // lose its function object here, so do not replace the table from within one.
  Installed() = std::move(c);
}

}  // namespace velt::riruz
