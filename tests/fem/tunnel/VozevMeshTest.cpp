// The tunnel phases on a generated mesh of three layers over 0..20 m (boundaries at 0, -2 and -4,
// the world bottom at -10): region loads made with the mesh, the excavation checks, the monitors
// evaluated from results that are a linear function of the coordinates, and a lining handed over
// into the model.

#include "Brenzo_VystupyZapis.h"
#include "KVMessage.h"
#include "QL_Zeminy.h"
#include "Vozev_Base.h"
#include "Vozev_Support.h"

#include "../model/ModelTestSupport.h"
#include "ExcavationTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <vector>

namespace {

class VozevMesh : public ::testing::Test {
 protected:
  std::unique_ptr<TVozevBase> doc;
  std::int32_t top = -1, middle = -1, bottom = -1;  // the regions of the three layers

  void SetUp() override {
    ProgramVariant = 2;
    velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass());
    velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return velt::mrYes; });
    doc = std::make_unique<TVozevBase>();
    doc->AddPhase();
    doc->AddPhase();
    GiveLayers(*doc);
    Remesh();
    top = RegionAt({10, -1});
    middle = RegionAt({10, -3});
    bottom = RegionAt({10, -7});
    ASSERT_GE(top, 0);
    ASSERT_GE(middle, 0);
    ASSERT_GE(bottom, 0);
  }
  void TearDown() override {
    velt::SetMessageBoxAnswerer(nullptr);
    ProgramVariant = 1;
    velt::fem::SetTunnelStageClass(nullptr);
  }
  // Three layers over 0..20 m, boundaries at 0, -2 and -4, the world bottom at -10.
  static void GiveLayers(TBrenzoBase& Doc) {
    Doc.XMin = Doc.GetRozhrani()->XMin = 0;
    Doc.XMax = Doc.GetRozhrani()->XMax = 20;
    Doc.YMin = -10;
    for (double y : {0.0, -2.0, -4.0}) {
      auto* soil = new TQLZemina();
      soil->gama = 20;
      std::int32_t index = -1;
      Doc.SetZemina(index, soil);
      auto* row = new TQLRozhrani2D(Doc.XMin, Doc.XMax);
      row->Clear();
      for (const TBodRady& p : {MakeBodRady(true, Doc.XMin, y), MakeBodRady(true, Doc.XMax, y)}) row->Add(&p);
      row->Zemina = soil;
      Doc.GetRozhrani()->Add(row);
    }
    Doc.ProfilChanged();
    Doc.YMin = -10;
  }
  void Remesh() {
    doc->TopologyChanged(true, true);
    ASSERT_TRUE(doc->GenerateMesh());
  }
  std::int32_t RegionAt(const TXYPt& P) {
    for (std::int32_t r = 0; r < doc->SitData->Regions->GetCount(); ++r)
      if (doc->SitData->PointInRegion(r, P.X, P.Y) == 1) return r;
    return -1;
  }
  TVozevFaze& Phase(std::int32_t P) { return *doc->GetVozevFaze(P); }
  void Deactivate(std::int32_t From, std::int32_t Region) {
    for (std::int32_t p = From; p <= doc->GetStages().GetLastIndex(); ++p)
      Phase(p).Oblasti->GetItem(Region)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  }
  // An excavation of the regions with its outline, as the excavation dialog makes it.
  TVozev_Excavation* Excavation(double Fraction, std::vector<std::int32_t> Regions) {
    return tunneltest::ExcavationOfRegions(*doc, Fraction, Regions);
  }
  std::string Check(std::int32_t P) {
    std::string text;
    Phase(P).CheckData(text);
    return text;
  }
  // Results of phase P: quantity Q at every node is A·x + B·z + C.
  void GiveResults(std::int32_t P, std::int32_t Q, double A, double B, double C) {
    TQMKVysledky& r = *Phase(P).Vysledky;
    const auto& nodes = doc->SitData->MeshNodes;
    if (r.GetQuantity(Q).Values.size() != nodes.size()) r.AllocateValues(static_cast<std::int32_t>(nodes.size()));
    for (std::size_t n = 0; n < nodes.size(); ++n) r.GetQuantity(Q).Values[n] = A * nodes[n].X + B * nodes[n].Y + C;
    r.Stav = TQMKVysledky::kComputed;
  }
};

TEST_F(VozevMesh, EveryPhaseGetsDefaultRegionLoadsWithTheMesh) {
  for (std::int32_t p = 1; p <= 3; ++p) {
    ASSERT_EQ(Phase(p).OblastiTunel->GetCount(), doc->SitData->Regions->GetCount());
    EXPECT_FALSE(Phase(p).OblastiTunel->GetItem(0)->Swelling);
    EXPECT_EQ(Phase(p).OblastiTunel->GetItem(0)->Rezerva3, 10.0);
  }
}

TEST_F(VozevMesh, ChecksOfTheExcavations) {
  Deactivate(2, top);
  Deactivate(2, middle);
  Phase(2).AddExcavation(-1, Excavation(60, {top}));
  EXPECT_EQ(Check(2), "");
  // 60 % continued by 60 %: over-excavated.
  Phase(3).Excavations->GetItem(0)->Fraction = 60;
  EXPECT_EQ(Check(3), "Exkavace číslo 1 je přečerpána (120.00%)!");
  Phase(3).Excavations->GetItem(0)->Fraction = 40;
  EXPECT_EQ(Check(3), "");
  // An active region in an excavation.
  Phase(1).AddExcavation(-1, Excavation(100, {bottom}));
  EXPECT_EQ(Check(1), "Exkavace číslo 1 obsahuje aktivní oblast číslo " + std::to_string(bottom + 1) + "!");
  Phase(1).DeleteExcavation(0);
  // Two excavations sharing a region.
  Phase(2).AddExcavation(-1, Excavation(100, {top, middle}));
  EXPECT_EQ(Check(2), "Oblast číslo " + std::to_string(top + 1) + " je použita ve více exkavacích (č. 1,2)!");
}

TEST_F(VozevMesh, AContinuedExcavationMayNotBorderARegionDeactivatedNow) {
  Deactivate(2, top);
  Phase(2).AddExcavation(-1, Excavation(40, {top}));
  EXPECT_EQ(Check(3), "");
  Phase(3).Oblasti->GetItem(middle)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_EQ(Check(3), "Nově neaktivní oblast číslo " + std::to_string(middle + 1) +
                          " sousedí s nevyčerpanou exkavací číslo 1!");
  // In the excavation's first phase the neighbour may go with it.
  Phase(2).Oblasti->GetItem(middle)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  EXPECT_EQ(Check(3), "");
}

TEST_F(VozevMesh, ARegionInsideTheOutlineMustBelongToTheExcavation) {
  Deactivate(1, top);
  Deactivate(1, middle);
  auto* e = Excavation(100, {top, middle});
  e->Regions->Clear();
  e->Regions->Add(top);  // the outline still covers the middle layer
  Phase(1).AddExcavation(-1, e);
  const std::string text = Check(1);
  EXPECT_EQ(text, "Exkavace číslo 1 obsahuje nezapojenou oblast číslo " + std::to_string(middle + 1) + "!");
}

TEST_F(VozevMesh, ExcavationsThatAreNotOneOutlineOrOverlap) {
  Deactivate(1, top);
  Deactivate(1, bottom);
  Phase(1).AddExcavation(-1, Excavation(100, {top, bottom}));
  EXPECT_EQ(Check(1), "Exkavace číslo 1 není spojitá!");
  Phase(1).DeleteExcavation(0);
  Deactivate(1, middle);
  for (std::int32_t p = 1; p <= 3; ++p) Phase(p).Oblasti->GetItem(bottom)->Aktivni = TBrenzo_Oblast::kAktivni;
  Phase(1).AddExcavation(-1, Excavation(100, {middle}));
  Phase(1).AddExcavation(-1, Excavation(100, {top}));
  EXPECT_EQ(Check(1), "");
  // The first excavation's outline drawn inside the second's, then across its boundary.
  Phase(1).Excavations->GetItem(0)->Outline =
      std::make_unique<velt::THXPolygon>(std::initializer_list<TXYPt>{{5, -0.5}, {6, -0.5}, {6, -1.5}, {5, -1.5}});
  EXPECT_EQ(Check(1), "Exkavace číslo 2 obsahuje exkavaci číslo 1!");
  Phase(1).Excavations->GetItem(0)->Outline =
      std::make_unique<velt::THXPolygon>(std::initializer_list<TXYPt>{{5, -1.5}, {6, -1.5}, {6, -2.5}, {5, -2.5}});
  EXPECT_EQ(Check(1), "Exkavace číslo 1 a 2 se kříží!");
}

TEST_F(VozevMesh, PointAndLineMonitorsAreEvaluatedFromTheResults) {
  Deactivate(3, top);
  auto* point = new TVozev_Monitor();
  point->StartPoint = {7.3, -1.1};
  Phase(1).AddMonitor(-1, point);
  auto* line = new TVozev_Monitor();
  line->Typ = TVozev_Monitor::kLine;
  line->StartPoint = {2.5, -3.1};
  line->EndPoint = {12.5, -5.7};
  Phase(1).AddMonitor(-1, line);
  EXPECT_FALSE(point->HasResults());  // nothing computed yet
  for (std::int32_t p = 1; p <= 3; ++p) {
    GiveResults(p, 0, 2.0 * p, -1.0, 0.5);   // ux [mm]
    GiveResults(p, 1, 0.5, 3.0 * p, -2.0);   // uz [mm]
    GiveResults(p, 7, 10.0, 20.0, 100.0);    // a stress
    Phase(p).ResultsRead(0);
  }
  // In the phases where its region is active the point monitor has the quantities, linear ones exactly.
  for (std::int32_t p = 1; p <= 2; ++p) {
    const TVozev_Monitor& m = *Phase(p).Monitors->GetItem(0);
    ASSERT_TRUE(m.HasResults()) << p;
    ASSERT_EQ(m.Values.size(), Phase(p).ShownQuantities().size());
    for (const TVelicinaMonitoru& v : m.Values) {
      if (v.Id == 7) {
        EXPECT_NEAR(v.Value, 10.0 * 7.3 + 20.0 * -1.1 + 100.0, 1e-9);
      }
      if (v.Id == 0) {
        EXPECT_NEAR(v.Value, 2.0 * p * 7.3 + 1.1 + 0.5, 1e-9);
      }
    }
  }
  EXPECT_FALSE(Phase(3).Monitors->GetItem(0)->HasResults());
  EXPECT_TRUE(Phase(3).Monitors->GetItem(0)->Values.empty());
  // The line monitor's ends moved by the interpolated displacements.
  const TVozev_Monitor& l2 = *Phase(2).Monitors->GetItem(1);
  ASSERT_TRUE(l2.HasResults());
  EXPECT_NEAR(l2.StartShift.X, 4.0 * 2.5 + 3.1 + 0.5, 1e-9);
  EXPECT_NEAR(l2.EndShift.Y, 0.5 * 12.5 + 6.0 * -5.7 - 2.0, 1e-9);
  const auto length = [](const TVozev_Monitor& M) {
    const double dx = (M.EndPoint.X + M.EndShift.X / 1000) - (M.StartPoint.X + M.StartShift.X / 1000);
    const double dz = (M.EndPoint.Y + M.EndShift.Y / 1000) - (M.StartPoint.Y + M.StartShift.Y / 1000);
    return 1000 * std::hypot(dx, dz);
  };
  EXPECT_NEAR(l2.DeformedLength(), length(l2), 1e-9);
  const TVozev_Monitor& l1 = *Phase(1).Monitors->GetItem(1);
  char expected[32];
  std::snprintf(expected, sizeof expected, "%.1f", length(l2) - length(l1));
  EXPECT_EQ(l2.ChangeSincePrevious(), expected);
  // Dropping the results drops the evaluation.
  Phase(2).ClearResults(0);
  EXPECT_FALSE(Phase(2).Monitors->GetItem(1)->HasResults());
  EXPECT_EQ(Phase(3).Monitors->GetItem(1)->ChangeSincePrevious(), "N");
}

TEST_F(VozevMesh, ALiningHandedOverJoinsTheModelAfterItsItems) {
  for (std::int32_t i = 0; i < 10; ++i) doc->VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{1.0 + i, -6.0}));
  for (std::int32_t i = 0; i < 6; ++i) {
    auto* line = new TBrenzo_VolnaLinie(doc.get());
    line->Bod1Volny = line->Bod2Volny = true;
    line->Index1 = i;
    line->Index2 = i + 1;
    line->Volna = true;
    doc->VolneLinie->Add(line);
  }
  TVozevOsteni lining;
  for (const TXYPt& p : {TXYPt{8, -8}, TXYPt{12, -8}, TXYPt{12, -9}, TXYPt{8, -9}})
    lining.FreePoints->Add(new TBrenzo_VolnyUzel(p));
  for (std::int32_t i = 0; i < 3; ++i) {
    auto* line = new TBrenzo_VolnaLinie(doc.get());
    line->Bod1Volny = line->Bod2Volny = true;
    line->Index1 = i;
    line->Index2 = i + 1;
    lining.FreeLines->Add(line);
  }
  auto* densification = new TBrenzo_ZahusLinie(doc.get());
  densification->IndexLinie = 1;
  lining.DensificationLines->Add(densification);
  auto* beam = new TBrenzo_DediraPrvek(doc.get());
  beam->IndexLinie = 2;
  lining.Beams->Add(beam);
  ASSERT_TRUE(doc->PassLiningToTopology(lining));
  ASSERT_EQ(doc->VolneUzly->GetCount(), 14);
  ASSERT_EQ(doc->VolneLinie->GetCount(), 9);
  for (std::int32_t i = 6; i <= 8; ++i) {
    const TBrenzo_VolnaLinie& l = *doc->VolneLinie->GetItem(i);
    EXPECT_GE(l.Index1, 10);
    EXPECT_LE(l.Index2, 13);
  }
  EXPECT_EQ(doc->ZahusLinie->GetItem(doc->ZahusLinie->GetLastIndex())->IndexLinie, 7);
  for (std::int32_t p = 1; p <= 3; ++p) {
    const TBrenzo_DediraPrvekList& beams = *Phase(p).Dediray;
    ASSERT_EQ(beams.GetCount(), 1) << p;
    EXPECT_EQ(beams.GetItem(0)->IndexLinie, 8);
    // The region loads start again from the defaults with the next mesh.
    EXPECT_EQ(Phase(p).OblastiTunel->GetCount(), 0);
  }
  // The lining itself is left as it was.
  EXPECT_EQ(lining.FreeLines->GetItem(0)->Index1, 0);
  Remesh();
  EXPECT_EQ(Phase(2).OblastiTunel->GetCount(), doc->SitData->Regions->GetCount());
}

// The designer's beams each lie on one of its lines, whatever interface their own fields name: a
// beam handed over lies on the whole of the model line that took over its line, also when the
// model had no free line before (its lines then start at 0, as the terrain's segments do). The
// generator's shape keeps its beams on its lines through the hand-over; a beam that names no line
// of its lining is refused before anything joins the model.
TEST_F(VozevMesh, ALiningsBeamsLieOnTheModelLinesThatTookOverTheirLines) {
  // A ring about (10, -7) of radius 1, its beam with the fields of a beam on the terrain's first
  // segment.
  TVozevOsteni ring;
  auto* circle = new TBrenzo_VolnaLinie(doc.get());
  circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle->Stred = {10, -7};
  circle->Polomer = 1;
  ring.FreeLines->Add(circle);
  auto* beam = new TBrenzo_DediraPrvek(doc.get());
  beam->Volna = beam->Bod1Volny = beam->Bod2Volny = false;
  beam->IndexRozhr1 = beam->IndexRozhr2 = doc->GetRozhrani()->GetBaseIndex();
  beam->IndexLinie = 0;
  ring.Beams->Add(beam);
  auto* densification = new TBrenzo_ZahusLinie(doc.get());
  densification->IndexLinie = 0;
  ring.DensificationLines->Add(densification);
  ASSERT_EQ(doc->VolneLinie->GetCount(), 0);
  ASSERT_TRUE(doc->PassLiningToTopology(ring));
  const TBrenzo_DediraPrvek& handed = *Phase(1).Dediray->GetItem(Phase(1).Dediray->GetBaseIndex());
  EXPECT_TRUE(handed.Volna);
  EXPECT_EQ(handed.IndexLinie, doc->VolneLinie->GetBaseIndex());
  EXPECT_EQ(handed.GeometrickyTyp, TBrenzo_LinieBase::kKruznice);
  for (const TBrenzo_Kontakt* side : {handed.ParametryVlevo.get(), handed.ParametryVpravo.get()}) EXPECT_TRUE(side->Volna);
  EXPECT_TRUE(doc->ZahusLinie->GetItem(doc->ZahusLinie->GetLastIndex())->Volna);
  Remesh();
  const TWRCollection* under = doc->MeshLinesUnder(handed);
  ASSERT_NE(under, nullptr);
  ASSERT_GT(under->GetCount(), 0);
  for (std::int32_t j = 0; j < under->GetCount(); ++j) {
    const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(under->GetItem(j));
    EXPECT_EQ(edge.LineKind, 2);
    EXPECT_EQ(edge.Centre.Y, -7);
  }

  // The generator's vault with a beam on each of its lines, in a designer's document, handed over
  // after the model's one line.
  TVozevBase design;
  TBrenzo_DediraPrvek template_(&design);
  template_.TypPrurezu = TBrenzo_DediraPrvek::kVlastni;
  template_.A = 0.3;
  template_.I = 0.00225;
  TGenerTvar_Rec shape;
  shape.Template = 5;
  ASSERT_EQ(GenerateTvar(StandardGenerParams(5), 5, {5, -5}, shape, &template_, true), "");
  ASSERT_TRUE(InsertGeneratedShape(shape, design));
  TVozevOsteni vault;
  TBrenzo_VolnyUzelList::CopyFrom(*vault.FreePoints, *design.VolneUzly);
  TBrenzo_VolnaLinieList::CopyFrom(*vault.FreeLines, *design.VolneLinie, doc.get());
  const TBrenzo_DediraPrvekList& designed = *design.GetCurrentStage()->Dediray;
  ASSERT_EQ(designed.GetCount(), 3);
  for (std::int32_t i = designed.GetBaseIndex(); i <= designed.GetLastIndex(); ++i)
    vault.Beams->Add(static_cast<TBrenzo_DediraPrvek*>(designed.GetItem(i)->Clone(0).release()));
  const std::int32_t before = doc->VolneLinie->GetCount();
  ASSERT_TRUE(doc->PassLiningToTopology(vault));
  const TBrenzo_DediraPrvekList& beams = *Phase(1).Dediray;
  ASSERT_EQ(beams.GetCount(), 1 + 3);
  for (std::int32_t i = 0; i < 3; ++i) {
    const TBrenzo_DediraPrvek& b = *beams.GetItem(beams.GetBaseIndex() + 1 + i);
    EXPECT_TRUE(b.Volna);
    EXPECT_EQ(b.IndexLinie, doc->VolneLinie->GetBaseIndex() + before + i);
    EXPECT_TRUE(b.SameGeometry(*doc->VolneLinie->GetItem(b.IndexLinie))) << i;
  }

  // A beam on a line its lining does not have.
  TVozevOsteni stray;
  stray.FreePoints->Add(new TBrenzo_VolnyUzel(TXYPt{1, -8}));
  auto* lone = new TBrenzo_DediraPrvek(doc.get());
  lone->IndexLinie = 0;
  stray.Beams->Add(lone);
  const std::int32_t points = doc->VolneUzly->GetCount(), lines = doc->VolneLinie->GetCount();
  EXPECT_FALSE(doc->PassLiningToTopology(stray));
  EXPECT_EQ(doc->VolneUzly->GetCount(), points);
  EXPECT_EQ(doc->VolneLinie->GetCount(), lines);
  EXPECT_EQ(beams.GetCount(), 4);
}

TEST_F(VozevMesh, RemainingLiningsAreHandedOverBeforeMeshingOnlyWithTheUsersWord) {
  doc->AddLining(-1, new TVozevOsteni());
  std::string asked;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& Request) {
    asked = Request.text;
    return velt::mrNo;
  });
  EXPECT_FALSE(doc->BeforeGenerateMesh());
  EXPECT_EQ(asked, "Před generací budou předána zbývající ostění (počet 1)!\rPokračovat v generaci?");
  EXPECT_EQ(doc->Linings->GetCount(), 1);
  velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return velt::mrYes; });
  EXPECT_TRUE(doc->BeforeGenerateMesh());
  EXPECT_EQ(doc->Linings->GetCount(), 0);
}

// A meshed file of the finite-element program opens with default region loads in every phase.
TEST_F(VozevMesh, AMeshedFiniteElementFileGetsDefaultRegionLoads) {
  ProgramVariant = 1;
  TBrenzoBase fe;
  fe.AddFaze();
  GiveLayers(fe);
  fe.TopologyChanged(true, true);
  ASSERT_TRUE(fe.GenerateMesh());
  TMemoryStream s;
  WriteObject(s, &fe, 0);
  s.SetPosition(0);
  ProgramVariant = 2;
  std::unique_ptr<TVeltObject> object = ReadObjectOfClass(s, TVozevBase::StaticClass(), kVozevFileFE);
  auto* read = dynamic_cast<TVozevBase*>(object.get());
  ASSERT_NE(read, nullptr);
  read->Loaded();
  const std::int32_t regions = read->SitData->Regions->GetCount();
  ASSERT_EQ(regions, 3);
  for (std::int32_t p = 1; p <= 2; ++p) EXPECT_EQ(read->GetVozevFaze(p)->OblastiTunel->GetCount(), regions);
}

// The report of a phase: its heading, the region and excavation tables, the monitors' section and
// the document's heading, as plain text.
TEST_F(VozevMesh, ReportOfThePhaseAndTheDocument) {
  modeltest::InstallCzechTexts({{&VozevBaseTextBase, &VozevBaseCzechTexts()},
                                {&VozevExcavationTextBase, &VozevExcavationCzechTexts()},
                                {&VozevOblastiTextBase, &VozevOblastiCzechTexts()},
                                {&VozevMonitoryTextBase, &VozevMonitoryCzechTexts()},
                                {&VozevMaterial2DTextBase, &VozevMaterial2DCzechTexts()},
                                {&VystupyTextBase, &VystupyCzechTexts()}});
  velt::fem::InstallBrenzoReport();
  doc->JobName = "Ražba";
  static_cast<TQLZemina*>(doc->GetZeminy().GetItem(doc->GetZeminy().GetBaseIndex()))->Nazev = "Jíl";
  TVozevOblast& o = *Phase(2).OblastiTunel->GetItem(top);
  o.Swelling = true;
  o.SwellingChange = 5;
  Phase(1).OblastiTunel->GetItem(top)->Swelling = true;
  Phase(1).OblastiTunel->GetItem(top)->SwellingChange = 10;
  Deactivate(2, middle);
  Phase(2).AddExcavation(-1, Excavation(40, {middle}));
  auto* line = new TVozev_Monitor();
  line->Typ = TVozev_Monitor::kLine;
  line->StartPoint = {2.5, -5.1};
  line->EndPoint = {12.5, -7.7};
  Phase(1).AddMonitor(-1, line);
  for (std::int32_t p = 1; p <= 3; ++p) {
    GiveResults(p, 0, 0.0, 0.0, 0.0);
    GiveResults(p, 1, 0.0, 0.0, 0.0);
    Phase(p).ResultsRead(0);
  }
  doc->Materials->Add(new TVozevMaterial2D());
  modeltest::TextReport report;
  doc->WriteVypis(&report, 0);
  doc->Materials->WriteVypis(&report, 0);
  Phase(2).WriteVypis(&report, 0);
  Phase(2).OblastiTunel->WriteVypis(&report, 0);
  Phase(2).Excavations->WriteVypis(&report, 0);
  Phase(2).MonitorReport->WriteVypis(&report, 0);
  const std::string& t = report.Text;
  for (const char* text : {"Výpočet tunelu: (Akce - Ražba)", "Materiály 2D", "Fáze budování číslo 2:  (Akce - Ražba)",
                           "Oblasti", "blue: Číslo|Přiřazená|Bobt.|Změna |Akt.hodn.|Tepl.|Změna |Akt.hodn.",
                           "black: 1 |Jíl|ANO |5.00|15.00|NE ||\n", "blue: Číslo|Nová|Název|Seznam oblastí      |Aktuální |Zbývá    ",
                           "black: 1 |ANO||", "|40.00  |60.00   ", "Spojnicové monitory", "|0.0|0.0\n"})
    EXPECT_NE(t.find(text), std::string::npos) << text << "\n" << t;
  modeltest::RemoveCzechTexts();
}

}  // namespace

namespace {

// A free circle that cuts the top layer in two after phase 2 excavated it and phase 3 let it
// swell: both parts keep the layer's entries in every phase, its swelling included, and the
// excavation holds both parts and nothing else, so that its checks still pass.
TEST_F(VozevMesh, AnExcavationAndItsRegionsLoadsFollowARegionSplitInTwo) {
  Deactivate(2, top);
  Phase(2).AddExcavation(-1, Excavation(100, {top}));
  Phase(3).OblastiTunel->GetItem(top)->Swelling = true;
  Phase(3).OblastiTunel->GetItem(top)->SwellingChange = 50;
  ASSERT_EQ(Check(2), "");
  auto* circle = new TBrenzo_VolnaLinie(doc.get());
  circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle->Stred = TXYPt{10, -1};
  circle->Polomer = 0.6;
  std::int32_t index = -1;
  doc->AddVolnaLinie(index, circle, true);
  ASSERT_TRUE(doc->GenerateMesh());
  // The disc is the region the circle alone bounds; the layer round it holds its point too.
  const std::int32_t ring = RegionAt({4, -1});
  std::int32_t disc = -1;
  for (std::int32_t r = 0; r < doc->SitData->Regions->GetCount(); ++r)
    if (doc->SitData->Region(r)->Lines->GetCount() == 1 && doc->SitData->PointInRegion(r, 10, -1) == 1) disc = r;
  ASSERT_GE(ring, 0);
  ASSERT_GE(disc, 0);
  ASSERT_NE(ring, disc);
  for (std::int32_t part : {ring, disc}) {
    EXPECT_EQ(Phase(1).Oblasti->GetItem(part)->Aktivni, TBrenzo_Oblast::kAktivni);
    EXPECT_EQ(Phase(2).Oblasti->GetItem(part)->Aktivni, TBrenzo_Oblast::kNeaktivni);
    EXPECT_TRUE(Phase(3).OblastiTunel->GetItem(part)->Swelling);
    EXPECT_EQ(Phase(3).OblastiTunel->GetItem(part)->SwellingChange, 50);
    EXPECT_FALSE(Phase(2).OblastiTunel->GetItem(part)->Swelling);
  }
  std::vector<std::int32_t> dug = Phase(2).Excavations->GetItem(0)->RegionList();
  std::sort(dug.begin(), dug.end());
  std::vector<std::int32_t> parts{ring, disc};
  std::sort(parts.begin(), parts.end());
  EXPECT_EQ(dug, parts);
  EXPECT_EQ(Check(2), "");
}

}  // namespace
