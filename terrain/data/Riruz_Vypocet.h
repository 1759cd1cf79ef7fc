#pragma once
// The terrain program's side of the engine runs: the control files it writes into the working
// folder (velt_ter.vic for the terrain model, velt_kub.vic for the volume model), the height
// query, the model readers with the volume triangles read back, the generation and volume runs
// and the listing of the volume results.
//
// The model readers check every count the engine answers, and the triangles check every index
// into the record arrays: a triangle whose edge or point index names no record is left out.
//
// Main thread only; every engine call blocks until it returns.

#include "Riruz_Base.h"

#include <cstdint>
#include <ctime>
#include <locale>
#include <string>
#include <vector>

class TTRConfigData;

namespace velt::riruz {

// Records of the engine's model files, packed as the readers deliver them.
#pragma pack(push, 1)
struct TModel30 {
  std::uint8_t Kind;
  std::uint8_t Flags;
  double Y;
  double X;
  double Z;
  std::int32_t Cislo;
};
struct TModel18 {
  std::uint8_t Kind;
  std::uint8_t Flags;
  std::int32_t Bod1;
  std::int32_t Bod2;
  std::int32_t Levy;
  std::int32_t Pravy;
};
struct TModel14 {
  std::uint8_t Kind;
  std::uint8_t Flags;
  std::int32_t Hrana1;
  std::int32_t Hrana2;
  std::int32_t Hrana3;
};
#pragma pack(pop)
static_assert(sizeof(TModel30) == 30 && sizeof(TModel18) == 18 && sizeof(TModel14) == 14);

// The most records a reader takes of one kind; a larger count counts as a damaged model.
inline constexpr std::int32_t kMaxModelRecords = 50'000'000;

// The model readers: Count + 1 records (record 0 empty) of the model Name, or none (Count 0)
// after their message ("Nenalezena knihovna ATLASu!", "Nepodařilo se otevřít model!",
// "Interní chyba: ...").
std::vector<TModel30> NactiModel30(const std::string& Name, std::int32_t& Count);
std::vector<TModel18> NactiModel18(const std::string& Name, std::int32_t& Count);
std::vector<TModel14> NactiModel14(const std::string& Name, std::int32_t& Count);

// The triangles of the record arrays (index 0 unused): kind 23 sets Kind23, triangles flagged
// 0x08 or 0x02 or with an edge flagged 0x80 are left out, X and Y come from the second and
// first coordinate.
TArrayOfTrianlge3D TrojuhelnikyModelu(const std::vector<TModel30>& Body, const std::vector<TModel18>& Hrany,
                                      const std::vector<TModel14>& Trojuhelniky, bool& Kind23);
// The volume model "kubmodel" of the folder read into the volume document's triangles (the
// terrain document's kind-23 flag set when a record asks for it).
void NactiTrojuhelnikyKubatur(const std::string& Folder, TTRData& Data, TTRKubaturyData& Kubatury);
// The grid lines and contours of the volume model's surface into the volume document, in place
// of those it had (none when the model cannot be read, after the readers' message).
void NactiCaryKubatur(const std::string& Folder, TTRKubaturyData& Kubatury);

// The 14 lines of velt_kub.vic: Folder ends in "/", the number of line 11 is the lowest volume
// point minus 2 with Separator as decimal separator; the stamp is Now in Locale's date and time.
std::vector<std::string> RidiciSouborKubatur(const std::string& Folder, const TTRKubaturyData& Kubatury,
                                             char Separator, std::time_t Now, const std::locale& Locale);
// Writes velt_kub.vic into the folder (CR LF lines) with the user's separator, date and time; an
// input/output error raises EInOutError.
void UlozRidiciSouborKubatur(const std::string& Folder, const TTRKubaturyData& Kubatury);

// The lines of velt_ter.vic with the files it names: the points "velt_ter.pbd" ("Y X Z" lines),
// the breaklines "velt_ter.psp" (when there are edges) and the boreholes "velt_ter.vrt" (when
// there are boreholes), numbers with ".".
struct TRidiciSouborTerenu {
  std::vector<std::string> Vic, Body, Hrany, Vrty;
};
TRidiciSouborTerenu RidiciSouborTerenu(const std::string& Folder, const TTRData& Data,
                                       const TTRConfigData* Config);
// Writes velt_ter.vic and its data files into the folder; raises EInOutError.
void UlozRidiciSouborTerenu(const std::string& Folder, const TTRData& Data, const TTRConfigData* Config);

// The surfaces of an open model through the model readers: the heights of every surface, then of
// the water tables, per point (Points of them, point after point) and its grid and contour
// lines. False after its message ("Nepodařilo se otevřít model!", "Interní chyba: ...") for a
// model that cannot be opened or answers counts out of bounds.
struct TModelLine {
  std::uint8_t Kind = 0;   // 1 grid line, 2 contour
  std::uint8_t Flags = 0;  // 1 a main contour
  std::int32_t Surface = 0;
  TPole3DBodu Points;
};
bool NactiPlochyModelu(const std::string& Name, std::int32_t Points, std::int32_t& Surfaces,
                       std::int32_t& WaterTables, std::vector<double>& Heights, std::vector<TModelLine>& Lines);

// The model the height query asks.
enum class TModel { Teren, Kubatury };
enum class THeightOutcome { Ok, Refused, Error };
struct THeightResult {
  THeightOutcome Outcome = THeightOutcome::Refused;
  double Z = 0;
};
// Opens the model through its control file in the folder, asks the height at (X, Y), closes it;
// a refusal or an error is shown first.
THeightResult HeightFromModel(const std::string& Folder, TModel Model, double X, double Y);

// The message refusing a generation of these data: a point or borehole beyond the coordinate
// bound (from a file of an older version or a list read in), named by its number; "" when none is.
std::string SouradniceMimoRozsah(const TTRData& Data);

// What a surface over these plan positions lacks, for the message that refuses a run over them
// (Co: what cannot be done, "Terén nelze generovat"; Body: what the positions are, "body terénu a
// vrty"; Zadne: the same when there are none, "body terénu ani vrty"): none at all, every one in
// one place, only two places, or every one on one line, each with what is missing. "" when three
// of them lie in distinct places off one line.
std::string MaloBoduProPlochu(const std::vector<TXYPt>& Polohy, const std::string& Co, const std::string& Body,
                              const std::string& Zadne);

// The generation run: the control files written, the engine run, the model's triangles, grids
// and contours read back into the document. False after its message; data that make no surface
// are refused by a message that says what they lack.
bool GenerujTeren(const std::string& Folder, TTRData& Data, const TTRConfigData* Config);
// The volume run: the volume points and edges as the modified terrain ("kubmodel.pbd",
// "kubmodel.psp") and velt_kub.vic written, the engine run over them against the terrain model,
// the per-layer results and the modified terrain's triangles, grid lines and contours into the
// volume document. False after its message (volume points that make no surface as the terrain's).
bool GenerujKubatury(const std::string& Folder, TTRKubaturyData& Kubatury);

// The listing of the volume results: when there are items and both models are generated the
// results, otherwise the single line "Kubatury nebyly spočteny.".
std::vector<std::string> VypisKubaturLines(const TWRCollection* Vrstvy, bool Generated);

// The base terrain as the start of the modified terrain: the volume points and edges are freed,
// then every user's terrain point (its number kept), every user's borehole head (the smallest
// free number above the borehole's number + 100) and every user's edge between two taken-over
// terrain points (its number kept, a second edge between the same two ends left out) come over
// flagged as taken over; the last volume numbers follow them. An edge ends at the very terrain
// points it joined, never at another item that bears the same number (a borehole's, say).
void PrevezmiPuvodniTeren(const TTRData& Data, TTRKubaturyData& Kubatury);
// The terrain model's files "model0.<ext>" of the folder copied over "kubmodel.<ext>": only
// regular files with a plain name directly in the folder, never through a link (a link in the
// target's place is removed first). Answers how many files were copied; a failed copy raises
// EAtlasEngineError, as the other file writes of the runs do.
std::int32_t ZkopirujModelTerenu(const std::string& Folder);
// What the modified terrain takes of the base terrain's model once the models are copied: the
// terrain's contour lines (with their flags) and its grid, and one zero result per surface of the
// terrain (the terrain and its interfaces), numbered from 2.
void PrevezmiVysledkyTerenu(const TTRData& Data, TTRKubaturyData& Kubatury);

}  // namespace velt::riruz
