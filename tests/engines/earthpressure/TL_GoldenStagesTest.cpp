// A table of whole stages (profiles of many layers, water, terrain, surcharges, earth wedges,
// front-face resistance, the two methods) whose every computed force, diagram, resulting
// pressure and wall verification result was recorded once and checked in. Rewriting the
// engine's inner loops for speed must leave them where they were: to the last bit where the
// arithmetic is the same, to 1e-12 relative where only the order of the operations changed.
#include "TL_Base.h"

#include "../../support/CzechReportTexts.h"
#include "QL_Zeminy.h"
#include "TL_PritizeniInc.h"
#include "TL_ZedInc.h"

#include "../../support/GoldenTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The horizontal limits run from 0 to the height of the stage's wall. They are read from the wall
// at each call, so they follow a later change of H.
class TGoldenFaze : public TTLFaze {
  VELT_CLASS(TGoldenFaze)
  TGoldenFaze() = default;
  explicit TGoldenFaze(TQLBase* base) : TTLFaze(base) {}
  void GetXLimits(double& Min, double& Max) override { Min = 0, Max = GetKonstrukce().H; }
};
VELT_DEFINE_CLASS(TGoldenFaze, TTLFaze)

class TGoldenBase : public TTLBase {
  VELT_CLASS(TGoldenBase)
  TGoldenBase() : TTLBase(std::make_unique<TTLFazeList>()) {}
  std::int32_t GetProgramKind() const override { return 2; }
};
VELT_DEFINE_CLASS(TGoldenBase, TTLBase)

struct StageCase {
  const char* Name;
  // Divides a profile 12 deep, so it must be at least 1.
  int Layers;
  std::int32_t Method;
  std::int32_t Kind;        // active or passive; the at-rest kind is not part of the table
  bool Wedges;
  std::int32_t Water;
  std::int32_t Terrain;
  // At most 10, the length of the kinds table in BuildStage.
  int Surcharges;
  bool FrontPassive;
  std::int32_t Structure;   // 0 a cantilever wall with a heel, 2 a plain back face
  // Handed to ComputePressures; a non-zero value also changes the argument before the depth from 0
  // to 2.0.
  int Variant;
};

// The name is the key of a case: the test looks the case up by it, so names must be unique, and a
// renamed case no longer matches what was recorded under the old name. Changing another column, or
// a formula in BuildStage, changes the stage being computed and with it the numbers to compare.
const StageCase kCases[] = {
    {"wall_active_wedges_impermeable", 20, TTLNastaveni::kMetodaKlasicka, TTLNastaveni::kAktivni, true,
     TTLVoda::kNepropustne, TTLRiruz::kRovny, 10, true, 0, 0},
    {"wall_passive_impermeable", 20, TTLNastaveni::kMetodaKlasicka, TTLNastaveni::kPasivni, false,
     TTLVoda::kNepropustne, TTLRiruz::kRovny, 10, true, 0, 0},
    {"wall_active_standard_seepage_slope", 12, TTLNastaveni::kMetodaCSN, TTLNastaveni::kAktivni, false,
     TTLVoda::kProudeni, TTLRiruz::kSklon, 6, false, 0, 0},
    {"wall_active_wedges_embankment_water_behind", 8, TTLNastaveni::kMetodaKlasicka, TTLNastaveni::kAktivni, true,
     TTLVoda::kZaKonstrukci, TTLRiruz::kNasep, 4, true, 0, 0},
    {"face_active_cut_dry", 15, TTLNastaveni::kMetodaKlasicka, TTLNastaveni::kAktivni, false, TTLVoda::kBezVody,
     TTLRiruz::kVykop, 8, false, 2, 0},
    {"face_active_standard_impermeable", 20, TTLNastaveni::kMetodaCSN, TTLNastaveni::kAktivni, false,
     TTLVoda::kNepropustne, TTLRiruz::kRovny, 10, false, 2, 0},
    {"face_passive_standard_seepage", 10, TTLNastaveni::kMetodaCSN, TTLNastaveni::kPasivni, false,
     TTLVoda::kProudeni, TTLRiruz::kRovny, 3, false, 2, 0},
    {"face_active_weightless_front_variant", 10, TTLNastaveni::kMetodaKlasicka, TTLNastaveni::kAktivni, false,
     TTLVoda::kNepropustne, TTLRiruz::kRovny, 0, false, 2, 1},
};

// Builds the stage from the case's columns and from fixed formulas in the layer or surcharge
// number, with nothing random, so repeated runs compute the same input. The caller owns the
// document and must keep it alive while it uses the stage.
std::unique_ptr<TGoldenBase> BuildStage(const StageCase& C) {
  auto doc = std::make_unique<TGoldenBase>();
  doc->GetFazeList().Add(new TGoldenFaze(doc.get()));
  // The stage must be in the list before it can be made current; the list counts from 1.
  doc->AktFaze = doc->GetFazeList().GetFaze(1);
  doc->Clear();
  TTLFaze& stage = *doc->GetAktFaze();
  // Warnings are swallowed here, so they are not part of what the table records.
  stage.OnWarning = [](const std::string&) {};
  // With 20 layers this is 0.6, which puts the interfaces at 0.6, 1.2 and so on down to 11.4,
  // below the foot of the wall at 10.
  const double thickness = 12.0 / C.Layers;
  for (int i = 0; i < C.Layers; ++i) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Zemina " + std::to_string(i + 1);
    // The properties cycle with periods 6, 3 and 4, so a combination comes back only after 12
    // layers. For i = 4: fi 34, c 6, gama 17, delta_a a third of fi and delta_p minus a quarter of
    // it.
    soil->fi = 22 + (i % 6) * 3;
    soil->c = (i % 3 == 1) ? 6 + i % 4 : 0;
    soil->gama = 17 + (i % 4) * 0.75;
    soil->gama_sat = soil->gama + 1.5;
    soil->SetVztlak10(true);
    soil->delta_a = soil->fi / 3 * (i % 3);
    soil->delta_p = -soil->fi / 4;
    std::int32_t index = -1;
    doc->SetZemina(index, soil);
    // The top layer starts at the surface and needs no interface. For the others the interface
    // must be added first, because the next line fetches layer i, which exists only once its upper
    // boundary does.
    if (i > 0) stage.AddRozhrani(thickness * i);
    stage.GetRozhrani().GetRozhrani(i)->Zemina = soil;
  }
  TTLNastaveni& settings = doc->GetNastaveni();
  settings.SetMethod(C.Method);
  settings.DruhTlaku = C.Kind;
  settings.SetOption1(C.Wedges);

  TTLKonstrukce& wall = stage.GetKonstrukce();
  wall.SetKind(C.Structure);
  if (C.Structure == 0) {
    wall.SetObrys(TXYPtList(std::vector<TXYPt>{{0, 0}, {0.3, 9.2}, {2.5, 9.2}, {2.5, 10}, {-1.5, 10},
                                               {-1.5, 9.2}, {-0.6, 9.2}, {-0.6, 0}}));
    // The back face repeats the first four points of the outline, so the two lists must be changed
    // together.
    wall.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0.3, 9.2}, {2.5, 9.2}, {2.5, 10}}));
  } else {
    wall.SetRub(TXYPtList(std::vector<TXYPt>{{0, 0}, {0, 4}, {0.4, 10}}));
    // Record takes the depth of the computation from H, so it is set here to the bottom of the
    // face.
    wall.H = 10;
  }
  TTLVoda& water = stage.GetVoda();
  water.Typ = C.Water;
  // The levels and the terrain dimensions below are the same in each case; the cases differ in the
  // types.
  water.HladinaZa = 3.5;
  water.HladinaPred = 8.5;
  TTLRiruz& terrain = stage.GetRiruz();
  terrain.Typ = C.Terrain;
  terrain.Beta = 14;
  terrain.H = 1.5;
  if (C.FrontPassive) {
    TTLOdporNaLici& odpor = stage.GetOdporNaLici();
    odpor.Typ = TTLOdporNaLici::kPasivni;
    // The soil list counts from 1, so the number of layers picks the last soil added, that of the
    // deepest layer.
    odpor.Zemina = doc->GetZeminy().GetZemina(C.Layers);
    odpor.Vyska = 1.2;
    odpor.Sklon = 5;
    odpor.DeltaP = 8;
  }
  // Surcharge i takes entry i, so a case with 3 surcharges gets kinds 0, 1, 1 and does not reach
  // kinds 2 and 3.
  const std::int32_t kinds[10] = {0, 1, 1, 2, 3, 1, 0, 2, 3, 1};
  for (int i = 0; i < C.Surcharges; ++i) {
    auto* s = new TQLPritizeni;
    s->Typ = kinds[i];
    s->Velikost = 5 + 2 * i;
    s->VelikostVpravo = 3 + i;
    s->PoradniceX = 0.5 + 0.7 * i;
    s->Delka = 1.5;
    s->Sirka = 2;
    // Surcharges 3 and 7 lie below the surface. They are also the two of kind 2, so that kind
    // occurs here only buried.
    s->SetNaPovrchu(i % 4 != 3);
    s->Hloubka = 0.8;
    std::int32_t index = 0;
    stage.AddPritizeni(index, s);
  }
  return doc;
}

void AddPoint(golden::Recorder& R, const std::string& Label, const TXYPt& P) {
  R.Add(Label + ".x", P.X);
  R.Add(Label + ".z", P.Y);
}

// A missing diagram adds no entries at all, so one that appears or disappears changes the set of
// labels. Labels count from 0 whatever base index the list uses.
void AddDiagram(golden::Recorder& R, const std::string& Label, const TXYPtList* L) {
  if (!L) return;
  for (std::int32_t i = 0; i < L->GetCount(); ++i)
    AddPoint(R, Label + "[" + std::to_string(i) + "]", L->GetPoint(L->GetBaseIndex() + i));
}

// Every number a stage's computation leaves behind, each under a label that says what it is.
void Record(const StageCase& C, golden::Recorder& r) {
  auto doc = BuildStage(C);
  TTLFaze& stage = *doc->GetAktFaze();
  const double depth = stage.GetKonstrukce().H;
  // The results go into the stage's own list, which is read below, so this call has to come first.
  stage.ComputePressures(stage.GetSpocteneSily(), C.Variant, nullptr, nullptr, TXYPt{0, 0}, C.Variant ? 2.0 : 0.0,
                         depth);
  const TTLSpoctenaSilaList& forces = stage.GetSpocteneSily();
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i) {
    const TTLSpoctenaSila& f = *forces.GetSila(i);
    // The label carries the force's index in the list, so an extra force in the middle renames
    // those after it.
    const std::string p = "force" + std::to_string(i) + ".";
    r.Add(p + "type", f.Typ);
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the bare braces then convert to that type.
    for (const auto& [name, v] : {std::pair{"Fx", f.Fx}, {"Fz", f.Fz}, {"M", f.M}, {"Q", f.Q}, {"N", f.N}})
      r.Add(p + name, v);
    AddPoint(r, p + "point", f.Bod);
    AddPoint(r, p + "slip1", f.Bod2);
    AddPoint(r, p + "slip2", f.Bod3);
    AddDiagram(r, p + "px", f.TlakX.get());
    AddDiagram(r, p + "pz", f.TlakZ.get());
    AddDiagram(r, p + "sz", f.SigmaZ.get());
  }
  AddDiagram(r, "result.px", forces.VyslTlakX.get());
  AddDiagram(r, "result.pz", forces.VyslTlakZ.get());
  r.Add("result.Fx", forces.CelkovaSilaX);
  r.Add("result.Fz", forces.CelkovaSilaZ);
  AddPoint(r, "result.point", forces.VyslBod);
  r.Add("result.base", forces.SirkaZakladu);
  // Verification runs only for the structure that was given an outline. It comes last, after the
  // forces have been recorded, so nothing it does to the stage can alter those values.
  if (C.Structure == 0) {
    TTLPosouzeni record;
    velt::tl::VerifyWall(stage, record, nullptr, nullptr);
    for (std::size_t k = 0; k < record.Vysledky.size(); ++k) r.Add("verify" + std::to_string(k), record.Vysledky[k]);
    for (std::size_t k = 0; k < record.Vyuziti.size(); ++k) r.Add("use" + std::to_string(k), record.Vyuziti[k]);
  }
}

// Keeps the Czech texts installed for as long as the object lives. The destructor takes them out
// again even when the test ends early, so they do not leak into other tests.
struct Texts {
  Texts() {
    reporttest::InstallCzechTexts({{&TlakIncTextBase, &TlakIncCzechTexts()},
                               {&PritizeniIncTextBase, &PritizeniIncCzechTexts()}});
  }
  ~Texts() { reporttest::RemoveCzechTexts(); }
};

TEST(GoldenStages, EveryRecordedValueHolds) {
  Texts texts;
  std::vector<std::string> names;
  for (const StageCase& c : kCases) names.push_back(c.Name);
  // The callback gets a name and searches the cases for it; a name that matches none records
  // nothing.
  golden::CheckGoldenTable(std::string(VELT_TEST_DATA_DIR) + "/golden_stages.txt", names,
                           [](const std::string& Name, golden::Recorder& R) {
                             for (const StageCase& c : kCases)
                               if (Name == c.Name) Record(c, R);
                           });
}

}  // namespace
