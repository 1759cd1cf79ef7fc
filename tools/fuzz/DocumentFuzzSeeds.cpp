// Writes the document fuzzer's seed corpus into the folder given: small documents of each kind
// built through the model's own editing operations, each as a task stream and as a data file.
//   document_fuzz_seeds tests/engines/earthpressure/data/fuzz
#include "DocumentFuzz.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Rozhrani_2D.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

using namespace velt::fuzz;

namespace {

// Serialises the document once and writes the same bytes twice: bare as NAME.task, then behind a
// data-file header as NAME.dat. Kind should come from kDocumentKinds, the list OneInput tries when
// it looks for a header. Version should be above 0, because OneInput reads reals as doubles in a
// data file only then.
void Save(const std::filesystem::path& Dir, const std::string& Name, const TQLBase& Document,
          std::int32_t Kind, std::int32_t Version) {
  const std::vector<std::uint8_t> task = Written(Document);
  std::ofstream(Dir / (Name + ".task"), std::ios::binary)
      .write(reinterpret_cast<const char*>(task.data()), static_cast<std::streamsize>(task.size()));
  TMemoryStream file;
  WriteDataFileHeader(file, Kind, Version);
  file.WriteBuffer(task.data(), static_cast<std::int64_t>(task.size()));
  // The checksum goes in last, when header and body are both in the stream; bytes written
  // afterwards would not be covered.
  PatchDataFileCRC(file);
  std::ofstream(Dir / (Name + ".dat"), std::ios::binary)
      .write(static_cast<const char*>(file.Memory()), static_cast<std::streamsize>(file.GetSize()));
}

// Hands the new soil to the document and returns the pointer so that layers can refer to it. The
// caller must not delete it, and it is meant for layers of the same document.
TQLZemina* Soil(TQLBase& Document, const char* Name) {
  auto* soil = new TQLZemina;
  soil->Nazev = Name;
  std::int32_t index = -1;
  Document.SetZemina(index, soil);
  return soil;
}

std::unique_ptr<TXYPtList> Points(std::initializer_list<TXYPt> List) {
  auto points = std::make_unique<TXYPtList>();
  for (const TXYPt& p : List) points->Add(p);
  return points;
}

// Marks the first point as the start of the row and the others as continuing it: {{3, 1}, {6, -2}}
// gives MakeBodRady(true, 3, 1), then MakeBodRady(false, 6, -2).
std::unique_ptr<TQLRadaBodu> Row(std::initializer_list<TXYPt> List) {
  auto row = std::make_unique<TQLRadaBodu>();
  bool first = true;
  for (const TXYPt& p : List) {
    const TBodRady r = MakeBodRady(first, p.X, p.Y);
    first = false;
    row->Add(&r);
  }
  return row;
}

// The first stage's profile: interfaces at the given depths, each with the soil below it.
void Profile(TQLBase1D& Document, std::initializer_list<std::pair<double, TQLZemina*>> Rows) {
  auto& first = static_cast<TQLFaze1D&>(*Document.GetFazeList().GetFaze(1));
  for (auto [depth, soil] : Rows) {
    auto* row = new TQLRozhrani1D;
    row->Hloubka = depth;
    row->Zemina = soil;
    first.GetRozhrani().Add(row);
  }
  // Runs after the last row is in, so stages must be added to the document before Profile is
  // called to receive the layers.
  Document.CopyProfilToFazes();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: document_fuzz_seeds <folder>\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  // Needed before the first document is computed, since it also installs the report texts that the
  // RunCase calls below may use for warnings.
  RegisterDocuments();

  // A vertical profile of two stages: layers, a surcharge and an anchor carried to stage 2.
  TVudidBase profile;
  profile.GetFazeList().Add(new TQLProgramFaze1D(&profile));
  TQLZemina* loam = Soil(profile, "Hlína");
  Profile(profile, {{0, loam}, {4, Soil(profile, "Písek")}});
  auto& first = static_cast<TQLFaze1D&>(*profile.GetFazeList().GetFaze(1));
  // Adds an interface inside the first layer, which reaches from 0 to 4.
  first.AddRozhrani(1.5);
  std::int32_t index = -1;
  auto* load = new TQLPritizeni;
  load->Velikost = 10;
  load->Delka = 2;
  first.AddPritizeni(index, load);
  // Back to -1 for a new entry, as the surcharge call was given this same variable and may have
  // changed it.
  index = -1;
  auto* anchor = new TQLKotva;
  anchor->Delka = 6;
  anchor->Sila = 80;
  first.AddKotva(index, anchor);
  // Comes after the surcharge and the anchor are on stage 1, so that stage 2 takes them over.
  profile.UpdateFazes();
  Save(dir, "profile", profile, kDocumentKinds[0], 1);

  // A cross-section over x 0..20: terrain and one interface, a cut in stage 2.
  TBrenzoBase section;
  section.XMin = section.GetRozhrani().XMin = 0;
  section.XMax = section.GetRozhrani().XMax = 20;
  section.GetFazeList().Add(new TQLProgramFaze2D(&section));
  TQLZemina* clay = Soil(section, "Jíl");
  TQLZemina* sand = Soil(section, "Písek");
  for (auto [y, soil] : {std::pair{0.0, clay}, std::pair{-4.0, sand}}) {
    auto row = std::make_unique<TQLRozhrani2D>(0, 20);
    // Both end points get the same height, which makes the interface horizontal: terrain at 0,
    // sand from -4 down.
    row->SetPointY(1, y);
    row->SetPointY(2, y);
    row->Zemina = soil;
    section.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  }
  section.ProfilChanged();
  std::string text;
  // The cut starts and ends 1 above the terrain and crosses it at x = 4 and x = 16; its bottom at
  // -2 stays above the sand. The row is only lent here and is freed at the end of the statement.
  section.GetFaze2D(2)->SetZarez(Row({{3, 1}, {6, -2}, {14, -2}, {17, 1}}).get(), text);
  section.GetFaze2D(2)->ZarezChanged();
  Save(dir, "section", section, kDocumentKinds[1], 2);

  // A wall of two stages: a trapezoid body 3 m high, two layers, water behind and a given force.
  TTLFuzzBase wall;
  wall.GetFazeList().Add(new TTLFuzzFaze(&wall));
  TQLZemina* gravel = Soil(wall, "Štěrk");
  // Gravel was created first, so it enters the document ahead of the upper layer's soil; soil
  // order and layer order differ in this seed.
  Profile(wall, {{0, Soil(wall, "Hlína")}, {1.0, gravel}});
  TTLFaze& stage = *wall.GetFazeList().GetFaze(1);
  // The body is 1.5 wide at y = 0 and 2 wide at y = 3, with its vertical face at x = 0.
  stage.GetKonstrukce().SetObrys(*Points({{0, 0}, {0, 3}, {-2, 3}, {-1.5, 0}}));
  stage.GetVoda().Typ = TTLVoda::kZaKonstrukci;
  stage.GetVoda().HladinaZa = 1.25;
  auto* force = new TTLZadanaSila;
  force->Fx = 15;
  force->Bod = {0, 1};
  stage.SetZadanaSila(-1, force);
  stage.StructureChanged();
  Save(dir, "wall", wall, kDocumentKinds[2], 1);

  // A rock slope of two stages: three blocks on a polygonal slip surface with an inclined joint, a
  // strip surcharge on the middle block, the wedge given, each case computed.
  TDiDodiBase rock;
  rock.XMin = rock.GetRozhrani().XMin = 0;
  rock.XMax = rock.GetRozhrani().XMax = 40;
  auto terrain = std::make_unique<TQLRozhrani2D>();
  for (const TXYPt& p : {TXYPt{0, 0}, TXYPt{10, 0}, TXYPt{20, 10}, TXYPt{40, 10}}) {
    // The test on x stands in for a first-point flag and works because just the first terrain
    // point lies at x = 0.
    const TBodRady r = MakeBodRady(p.X == 0, p.X, p.Y);
    terrain->Add(&r);
  }
  rock.GetRozhrani().Add(std::unique_ptr<TVeltObject>(terrain.release()));
  rock.ProfilChanged();
  TDiDodiFaze& slope = *rock.GetAktDiDodiFaze();
  // Four points give three segments, hence three blocks with two joints between them. More than
  // two points also make UseDocument analyse the stage as polygonal. BuildBlocks must follow once
  // surface, joint angles and count are set.
  slope.GetBloky().SetSmykovaPlocha(Row({{10, 0}, {18, 2}, {26, 5}, {35, 10}}));
  slope.GetBloky().GetUhlySpar().Add(0);
  slope.GetBloky().GetUhlySpar().Add(10);
  slope.GetBloky().SetBlockCount(3);
  slope.BuildBlocks();
  auto* strip = new TQLPritizeni;
  strip->Typ = TQLPritizeni::kPasove;
  // The strip runs from x = 19 to 23, inside the middle segment's 18 to 26.
  strip->PoradniceX = 19;
  strip->Delka = 4;
  strip->Velikost = 20;
  slope.GetPritizeni().Add(strip);
  TDiDodiSkalniBlok& wedge = slope.GetSkalniBlok();
  wedge.A = {0, 20, 10};
  wedge.B = {8, 2, 10};
  wedge.C = {0, 0, 0};
  wedge.D = {-8, 2, 10};
  slope.RunCase(1, KindPolygonalni);
  slope.RunCase(1, KindSkalniBlok);
  // Added after both analyses, so stage 2 is created from a stage that is already computed.
  rock.AddFaze();
  Save(dir, "rockslope", rock, kDocumentKinds[3], 1);

  // A reinforced slope of two stages: two soils, a ground-water table, two materials, three
  // reinforcements (one without material), a strip surcharge, a circular and a polygonal case.
  TVerizaBase reinforced;
  reinforced.XMin = reinforced.GetRozhrani().XMin = 0;
  reinforced.XMax = reinforced.GetRozhrani().XMax = 40;
  TQLZemina* fill = Soil(reinforced, "Násyp");
  fill->fi = 32;
  fill->c = 2;
  fill->gama = 19;
  fill->gama_sat = 21;
  TQLZemina* subsoil = Soil(reinforced, "Jíl");
  subsoil->fi = 22;
  subsoil->c = 12;
  subsoil->gama = 20;
  subsoil->gama_sat = 21;
  for (const auto& [points, soil] :
       {std::pair{std::vector<TXYPt>{{0, 0}, {10, 0}, {20, 10}, {40, 10}}, fill},
        std::pair{std::vector<TXYPt>{{0, -4}, {40, -4}}, subsoil}}) {
    auto row = std::make_unique<TQLRozhrani2D>();
    for (const TXYPt& p : points) {
      // Both point lists begin at x = 0 and have no other point there, so this marks exactly the
      // first one.
      const TBodRady r = MakeBodRady(p.X == 0, p.X, p.Y);
      row->Add(&r);
    }
    row->Zemina = soil;
    reinforced.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
  }
  reinforced.ProfilChanged();
  TVerizaFaze& face = *reinforced.GetAktVerizaFaze();
  face.GetVoda().TypVody = 1;
  // The water table lies 1 below the terrain at the toe and 3 above the subsoil.
  face.GetVoda().HPV = Row({{0, -1}, {40, -1}});
  for (const auto& [name, strength, type] : {std::tuple{"Mříž 55", 55.0, 0}, std::tuple{"Textilie 120", 120.0, 5}}) {
    auto* material = new TVerizaMaterial;
    material->Nazev = name;
    material->Pevnost = strength;
    material->TypVyrobku = type;
    reinforced.AddMaterial(material);
  }
  for (const auto& [z, material] : {std::pair{2.0, 0}, std::pair{5.0, 1}, std::pair{8.0, -1}}) {
    auto* layer = new TQLVerizaa;
    // The reinforcement starts in front of the slope: at z = 2 the face is at x = 12, so 23 of its
    // 35 lie in the ground.
    layer->Start = {0, z};
    layer->End = {35, z};
    // Materials are looked up by position, so both must have been added before; -1 leaves the
    // reinforcement without one.
    layer->Material = material < 0 ? nullptr : reinforced.GetMaterialy().GetItem(material);
    std::int32_t index = -1;
    face.AddVerizaa(layer, index);
  }
  auto* crestLoad = new TQLPritizeni;
  crestLoad->Typ = TQLPritizeni::kPasove;
  crestLoad->PoradniceX = 25;
  crestLoad->Delka = 5;
  crestLoad->Velikost = 15;
  std::int32_t loadIndex = -1;
  face.AddPritizeni(loadIndex, crestLoad);
  TVerizaDataVypocet& circle = *face.GetVypocty().GetCase(1);
  // The circle's lowest point is at y = -1, above the subsoil. It meets the terrain near x = 4.86
  // in front of the toe and near x = 33.24 on the crest.
  circle.Kruh.Stred = {12, 25};
  circle.Kruh.R = 26;
  circle.Optimalizovat = true;
  auto* polygon = new TVerizaDataVypocet;
  polygon->TypSmPlochy = 1;
  polygon->SetPolygon(Row({{10, 0}, {20, 3}, {30, 10}}));
  face.GetVypocty().Add(polygon);
  // Set after the polygonal case is appended, so that the circular case is the selected one in the
  // saved file.
  face.GetVypocty().AktualniVypocet = 1;
  face.RebuildRozhrani();
  reinforced.AddFaze();
  Save(dir, "reinforcedslope", reinforced, kDocumentKinds[4], 1);
  return 0;
}
