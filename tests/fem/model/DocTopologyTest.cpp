// The document's topology and mesh driver: filling, sorting and generating, the stages' regions
// and mesh items after a mesh, what an edit drops, the stage activity for the mesh, the
// confirmation and diagnostics, and the matching of model lines to mesh lines.

#include "Brenzo_Base.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_Topology.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "QL_Zeminy.h"
#include "ModelTestSupport.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

namespace {

using velt::TMessageRequest;

class DocTopology : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stage's contact check words its messages in the report language.
    modeltest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}});
    ProgramVariant = 1;
    velt::SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Messages.push_back(R.text);
      return Answer;
    });
  }
  void TearDown() override {
    velt::SetMessageBoxAnswerer(nullptr);
    modeltest::RemoveCzechTexts();
  }

  std::vector<std::string> Messages;
  int Answer = velt::mrYes;
};

TBodRady Bod(bool First, double X, double Y) { return MakeBodRady(First, X, Y); }

void AddInterface(TBrenzoBase& Doc, double Y, TQLZemina* Soil) {
  auto* row = new TQLRozhrani2D(Doc.XMin, Doc.XMax);
  row->Clear();
  for (const TBodRady& p : {Bod(true, Doc.XMin, Y), Bod(true, Doc.XMax, Y)}) row->Add(&p);
  row->Zemina = Soil;
  Doc.GetRozhrani()->Add(row);
}

// Two layers over 0..20 m: soil A from the terrain at 0 down to -4, soil B below to the bottom at
// -10. A free line (4,-2)-(12,-2) inside the upper layer carries a beam; a contact lies on the
// whole layer boundary. Two stages.
struct TwoLayers {
  TBrenzoBase Doc;
  TQLZemina* SoilA = nullptr;
  TQLZemina* SoilB = nullptr;

  TwoLayers() {
    Doc.XMin = Doc.GetRozhrani()->XMin = 0;
    Doc.XMax = Doc.GetRozhrani()->XMax = 20;
    Doc.YMin = -10;
    std::int32_t index = -1;
    SoilA = new TQLZemina();
    SoilA->fi = 30;
    Doc.SetZemina(index, SoilA);
    index = -1;
    SoilB = new TQLZemina();
    SoilB->fi = 20;
    Doc.SetZemina(index, SoilB);
    AddInterface(Doc, 0, SoilA);
    AddInterface(Doc, -4, SoilB);
    Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{4, -2}));
    Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{12, -2}));
    auto* line = new TBrenzo_VolnaLinie(&Doc);
    line->Bod1Volny = line->Bod2Volny = true;
    line->Index1 = 0;
    line->Index2 = 1;
    line->Volna = true;
    Doc.VolneLinie->Add(line);
    Doc.AddFaze();
  }

  TBrenzoFaze& Stage(std::int32_t S) { return *Doc.GetFaze(S); }

  void AddBeam(std::int32_t Ulozeni = 0) {
    auto* beam = new TBrenzo_DediraPrvek(&Doc);
    beam->Volna = true;
    beam->Bod1Volny = beam->Bod2Volny = true;
    beam->Index1 = 0;
    beam->Index2 = 1;
    beam->IndexLinie = 0;
    beam->Aktivni = true;
    beam->KontaktVlevo = beam->KontaktVpravo = true;
    beam->Ulozeni = Ulozeni;
    AddToAll(beam, &TBrenzoFaze::Dediray);
  }

  void AddContact() {
    auto* contact = new TBrenzo_Kontakt(&Doc);
    contact->IndexRozhr1 = contact->IndexRozhr2 = 1;
    contact->Index1 = 1;
    contact->Index2 = 2;
    contact->IndexLinie = 0;
    contact->Aktivni = true;
    AddToAll(contact, &TBrenzoFaze::Kontakty);
  }

  template <class T, class L>
  void AddToAll(T* Item, std::unique_ptr<L> TBrenzoFaze::*List) {
    (Stage(1).*List)->Add(Item);
    T* member = Item;
    for (std::int32_t s = 2; s <= Doc.GetStages().GetLastIndex(); ++s) {
      T* copy = static_cast<T*>(member->Clone(0).release());
      member->Dalsi = copy;
      copy->Predchozi = member;
      (Stage(s).*List)->Add(copy);
      member = copy;
    }
  }

  void MarkResultsComputed() {
    for (std::int32_t s = 1; s <= Doc.GetStages().GetLastIndex(); ++s) {
      Stage(s).Vysledky->AllocateValues(1);
      Stage(s).Vysledky->Stav = TQMKVysledky::kComputed;
    }
    Doc.SetModified(false);
  }
};

bool AnyResults(TwoLayers& M) {
  for (std::int32_t s = 1; s <= M.Doc.GetStages().GetLastIndex(); ++s)
    if (M.Stage(s).Vysledky->IsComputed()) return true;
  return false;
}

TEST_F(DocTopology, AnEditSortsTheTopologyAtOnceOnlyWithBeamsOrContacts) {
  {
    TwoLayers m;
    m.MarkResultsComputed();
    EXPECT_FALSE(m.Doc.TopologyChanged(true, true));
    EXPECT_GT(m.Doc.SitData->Regions->GetCount(), 0);
    EXPECT_EQ(m.Doc.SitData->Nodes->GetCount() > 0, true);
    EXPECT_FALSE(m.Doc.SitData->Sorted);
    EXPECT_FALSE(AnyResults(m));
    EXPECT_TRUE(m.Doc.GetModified());
  }
  {
    TwoLayers m;
    m.AddBeam();
    m.Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{16, -7}));
    std::vector<std::string> shown;
    m.Doc.OnTextPrubehu = [&](const std::string& T) { shown.push_back(T); };
    m.Doc.TopologyChanged(true, true);
    EXPECT_TRUE(m.Doc.SitData->Sorted);
    EXPECT_EQ(shown, (std::vector<std::string>{"Třídění a korekce topologie", ""}));
    // The free point became a node of the sorted topology.
    EXPECT_GE(m.Doc.SitData->FindNode(TXYPt{16, -7}), 0);
  }
}

// The mesh regions' soils are checked against the layers: a region whose element centre lies
// above -4 is in the upper layer.
TEST_F(DocTopology, GeneratingGivesEveryStageItsRegionsSoilsAndMeshItems) {
  TwoLayers m;
  m.AddBeam(/*hinge at start*/ 1);
  m.AddContact();
  m.Doc.TopologyChanged(true, true);
  m.MarkResultsComputed();
  std::vector<std::string> progress;
  velt::fem::SetBrenzoProgressHandler([&](const std::string& Caption, const std::string& Text, bool Closed) {
    if (Caption == "Generování sítě konečných prvků") progress.push_back(Closed ? "closed" : Text);
  });
  const bool generated = m.Doc.GenerateMesh();
  velt::fem::SetBrenzoProgressHandler(nullptr);
  ASSERT_TRUE(generated) << (Messages.empty() ? "" : Messages.front());
  ASSERT_GE(progress.size(), 4u);
  EXPECT_EQ(progress.front(), "");
  EXPECT_EQ(progress.back(), "closed");
  EXPECT_EQ(progress[progress.size() - 3], "Příprava předání parametrů zemin (rozhraní 1 z 2)...");
  EXPECT_EQ(progress[progress.size() - 2], "Příprava předání parametrů zemin (rozhraní 2 z 2)...");
  const velt::fem::TQMKData& mesh = *m.Doc.SitData;
  ASSERT_TRUE(mesh.MeshValid);
  EXPECT_FALSE(AnyResults(m));
  EXPECT_TRUE(m.Doc.GetModified());

  const std::int32_t regions = mesh.Regions->GetCount();
  ASSERT_GE(regions, 2);
  for (std::int32_t s = 1; s <= 2; ++s) {
    TBrenzo_OblastiList& list = *m.Stage(s).Oblasti;
    ASSERT_EQ(list.GetCount(), regions) << "stage " << s;
    for (std::int32_t r = 0; r < regions; ++r) {
      const auto& region = *mesh.Region(r);
      ASSERT_FALSE(region.Elements.empty());
      const auto outline = mesh.ElementOutline(region.Elements.front());
      double y = 0;
      for (std::int32_t k = 0; k < outline->GetCount(); ++k) y += outline->GetPoint(k).Y / outline->GetCount();
      EXPECT_EQ(list.GetItem(list.GetBaseIndex() + r)->Zemina, y > -4 ? m.SoilA : m.SoilB) << "region " << r;
      EXPECT_EQ(list.GetItem(list.GetBaseIndex() + r)->Aktivni, TBrenzo_Oblast::kAktivni);
    }
  }

  // The beam's pieces cover exactly its 8 m, run along it and keep its hinge only at its start.
  TBrenzo_DediraPrvekList& beams = *m.Stage(1).DediraySit;
  ASSERT_GE(beams.GetCount(), 1);
  double length = 0;
  std::int32_t hinged = 0;
  for (std::int32_t i = beams.GetBaseIndex(); i <= beams.GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek& piece = *beams.GetItem(i);
    EXPECT_TRUE(piece.KorigTopo);
    EXPECT_EQ(piece.IndexParent, 0);
    EXPECT_NEAR(piece.GetStartPoint().Y, -2, 1e-9);
    EXPECT_NEAR(piece.GetEndPoint().Y, -2, 1e-9);
    length += piece.GetLength();
    if (piece.Ulozeni != 0) {
      ++hinged;
      EXPECT_TRUE(piece.HingeAtStart() != piece.HingeAtEnd());
      const TXYPt hinge = piece.HingeAtStart() ? piece.GetStartPoint() : piece.GetEndPoint();
      EXPECT_NEAR(hinge.X, 4, 1e-9);
    }
  }
  EXPECT_NEAR(length, 8.0, 1e-9);
  EXPECT_EQ(hinged, 1);
  // Linked copies in the second stage.
  ASSERT_EQ(m.Stage(2).DediraySit->GetCount(), beams.GetCount());
  EXPECT_EQ(beams.GetItem(beams.GetBaseIndex())->Dalsi, m.Stage(2).DediraySit->GetItem(0));
  // The contact's pieces cover the whole 20 m layer boundary.
  double contactLength = 0;
  for (std::int32_t i = 0; i < m.Stage(1).KontaktySit->GetCount(); ++i)
    contactLength += m.Stage(1).KontaktySit->GetItem(i)->GetLength();
  EXPECT_NEAR(contactLength, 20.0, 1e-9);
  EXPECT_EQ(m.Stage(2).KontaktySit->GetCount(), m.Stage(1).KontaktySit->GetCount());

  // Generating again keeps the regions and the mesh items made the first time.
  const TBrenzo_Oblast* firstRegion = m.Stage(2).Oblasti->GetItem(0);
  const TBrenzo_DediraPrvek* firstBeam = beams.GetItem(0);
  const TBrenzo_Kontakt* firstContact = m.Stage(1).KontaktySit->GetItem(0);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  EXPECT_EQ(m.Stage(2).Oblasti->GetItem(0), firstRegion);
  EXPECT_EQ(m.Stage(2).Oblasti->GetCount(), regions);
  EXPECT_EQ(beams.GetItem(0), firstBeam);
  EXPECT_EQ(m.Stage(1).KontaktySit->GetItem(0), firstContact);
  // The mesh items know their mesh line again after the new mesh.
  ASSERT_TRUE(firstBeam->KorigUseky);
  EXPECT_EQ(firstBeam->KorigUseky->GetCount(), 1);
}

// A densification line hands its reach and element length to the mesh lines under it, whether it
// lies on a free line or on an interface segment, and the generator makes elements of that length
// along it.
TEST_F(DocTopology, DensificationLinesReachTheMeshLinesUnderThem) {
  TwoLayers m;
  std::int32_t index = -1;
  auto* onFree = new TBrenzo_ZahusLinie(&m.Doc);
  onFree->Volna = onFree->Bod1Volny = onFree->Bod2Volny = true;
  onFree->Index1 = 0;
  onFree->Index2 = 1;
  onFree->IndexLinie = 0;
  onFree->Polomer = 0.5;
  onFree->Delka = 0.25;
  m.Doc.AddZahusLinie(index, onFree);
  auto* onTerrain = new TBrenzo_ZahusLinie(&m.Doc);
  onTerrain->IndexRozhr1 = onTerrain->IndexRozhr2 = 0;
  onTerrain->Index1 = 1;
  onTerrain->Index2 = 2;
  onTerrain->IndexLinie = 0;
  onTerrain->Polomer = 1;
  onTerrain->Delka = 0.4;
  index = -1;
  m.Doc.AddZahusLinie(index, onTerrain);
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  const TWRCollection* free = m.Doc.VolneLinie->GetItem(0)->KorigUseky.get();
  const TWRCollection* terrain = m.Doc.MeshLinesUnder(*onTerrain);
  for (const auto& [lines, zone] : {std::pair{free, onFree}, {terrain, onTerrain}}) {
    ASSERT_TRUE(lines && lines->GetCount() > 0);
    for (std::int32_t j = 0; j < lines->GetCount(); ++j) {
      const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(lines->GetItem(j));
      EXPECT_EQ(edge.Zahusteni_Dosah, zone->Polomer);
      EXPECT_EQ(edge.Zahusteni_Delka, zone->Delka);
    }
  }
  // The elements along the free line are of about the length asked for: without it the mesh's
  // element length of 2 would leave some 5 pieces on its 8 m.
  const auto& nodes = m.Doc.SitData->MeshNodes;
  std::set<double> on;
  for (const auto& e : m.Doc.SitData->Elements)
    for (int k = 0; k < 3 && k < static_cast<int>(e.Nodes.size()); ++k) {
      const TXYPt& p = nodes[static_cast<std::size_t>(e.Nodes[k])];
      if (std::fabs(p.Y + 2) < 1e-9 && p.X > 4 - 1e-9 && p.X < 12 + 1e-9) on.insert(std::round(p.X * 1e6) / 1e6);
    }
  EXPECT_GE(on.size(), 25u);
  for (auto a = on.begin(), b = std::next(a); b != on.end(); ++a, ++b) EXPECT_LT(*b - *a, 0.5) << *a;
}

// A free circle inside the lower layer closes a region of its own, which the mesh fills apart
// from the layer around it.
TEST_F(DocTopology, AFreeCircleBecomesARegionOfItsOwnAndIsMeshed) {
  TwoLayers m;
  auto* circle = new TBrenzo_VolnaLinie(&m.Doc);
  circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle->Volna = true;
  circle->Stred = TXYPt{10, -7};
  circle->Polomer = 1;
  m.Doc.VolneLinie->Add(circle);
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh()) << (Messages.empty() ? "" : Messages.back());
  const auto& mesh = *m.Doc.SitData;
  std::int32_t disc = -1;
  for (std::int32_t r = 0; r < mesh.Regions->GetCount(); ++r)
    if (mesh.Region(r)->Lines->GetCount() == 1) disc = r;
  ASSERT_GE(disc, 0);
  EXPECT_EQ(mesh.Regions->GetCount(), 3);
  EXPECT_EQ(m.Stage(1).Oblasti->GetCount(), 3);
  ASSERT_FALSE(mesh.Region(disc)->Elements.empty());
  // Every element of the disc lies within the circle; their corners fill the regular polygon of
  // the n corners on the circle, of area n/2 · sin(2π/n).
  double area = 0;
  std::set<std::int32_t> rim;
  for (std::int32_t e : mesh.Region(disc)->Elements) {
    const auto& nodes = mesh.Elements[static_cast<std::size_t>(e)].Nodes;
    const TXYPt a = mesh.MeshNodes[nodes[0]], b = mesh.MeshNodes[nodes[1]], c = mesh.MeshNodes[nodes[2]];
    for (int k = 0; k < 3; ++k) {
      const TXYPt& p = mesh.MeshNodes[nodes[k]];
      const double r = std::hypot(p.X - 10, p.Y + 7);
      EXPECT_LE(r, 1 + 1e-6);
      if (std::fabs(r - 1) < 1e-6) rim.insert(nodes[k]);
    }
    area += std::fabs((b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X)) / 2;
  }
  const double n = static_cast<double>(rim.size());
  ASSERT_GE(n, 4);
  EXPECT_NEAR(area, n / 2 * std::sin(2 * M_PI / n), 1e-6);
}

// A beam on the terrain has ground only on its right (below it, walking left to right).
TEST_F(DocTopology, ABeamOnTheTerrainKeepsOnlyTheSideWithGround) {
  TwoLayers m;
  auto* beam = new TBrenzo_DediraPrvek(&m.Doc);
  beam->IndexRozhr1 = beam->IndexRozhr2 = 0;
  beam->Index1 = 1;
  beam->Index2 = 2;
  beam->IndexLinie = 0;
  beam->Aktivni = true;
  beam->KontaktVlevo = beam->KontaktVpravo = true;
  m.Stage(1).Dediray->Add(beam);
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  EXPECT_FALSE(m.Doc.HasRegionOnSide(*beam, 1));
  EXPECT_TRUE(m.Doc.HasRegionOnSide(*beam, 0));
  // The generator was told so: every terrain line under the beam has a transition on one side.
  const TWRCollection* lines = m.Doc.MeshLinesUnder(*beam);
  ASSERT_TRUE(lines && lines->GetCount() > 0);
  for (std::int32_t j = 0; j < lines->GetCount(); ++j) {
    const auto& edge = *static_cast<const velt::fem::TQMKLinie*>(lines->GetItem(j));
    EXPECT_TRUE(edge.IsBeam);
    EXPECT_EQ(edge.HasTransition1 + edge.HasTransition2, 1);
  }
  ClearUnmatchedBeamSides(*beam, m.Doc);
  EXPECT_FALSE(beam->KontaktVlevo);
  EXPECT_TRUE(beam->KontaktVpravo);
}

// A generator that breaks down.
struct BrokenGenerator final : velt::meshgen::IVelt2DGenerator {
  velt::meshgen::I2DGenProgress* Lent = nullptr;
  velt::com::HRESULT QueryInterface(const velt::com::IID&, void** object) override {
    *object = nullptr;
    return velt::com::E_NOINTERFACE;
  }
  velt::com::ULONG AddRef() override { return 1; }
  velt::com::ULONG Release() override { return 1; }
  std::int32_t Generuj() override { throw std::runtime_error("broken"); }
  void Dump(velt::report::IVeltVystup*) override {}
  velt::meshgen::I2DGenData* get_Data() override { return nullptr; }
  void put_Data(velt::meshgen::I2DGenData*) override {}
  velt::meshgen::I2DGenProgress* get_Progress() override { return Lent; }
  void put_Progress(velt::meshgen::I2DGenProgress* Value) override { Lent = Value; }
  std::int32_t get_ErrInfo1() override { return 0; }
  std::int32_t get_ErrInfo2() override { return 0; }
};

// A failed generation is shown with its messages and leaves the sorted topology without a mesh
// and without stage items.
TEST_F(DocTopology, AFailedRunLeavesNoMesh) {
  BrokenGenerator broken;  // outlives the document, which lets go of its generator when it goes
  TwoLayers m;
  m.AddBeam();
  m.Doc.TopologyChanged(true, true);
  m.Doc.SitData->Generator->put_Data(nullptr);
  m.Doc.SitData->Generator = velt::com::ComPtr<velt::meshgen::IVelt2DGenerator>(&broken);
  std::vector<std::string> lists;
  velt::fem::SetBrenzoErrorListHandler([&](const std::string& Title, velt::errorlist::IVeltErrorList*) {
    lists.push_back(Title);
  });
  const bool generated = m.Doc.GenerateMesh();
  velt::fem::SetBrenzoErrorListHandler(nullptr);
  EXPECT_FALSE(generated);
  EXPECT_FALSE(m.Doc.SitData->MeshValid);
  EXPECT_TRUE(m.Doc.SitData->Sorted);
  EXPECT_GT(m.Doc.SitData->Lines->GetCount(), 0);
  EXPECT_EQ(m.Stage(1).Oblasti->GetCount(), 0);
  EXPECT_EQ(m.Stage(1).DediraySit->GetCount(), 0);
  EXPECT_EQ(lists, std::vector<std::string>{"Chyba generace dat"});
  // Without a handler the failure still reaches the user.
  ASSERT_FALSE(m.Doc.GenerateMesh());
  EXPECT_EQ(Messages, std::vector<std::string>{"Chyba generace dat"});
}

// After reading, the extended interfaces and every mesh item find their mesh lines again.
TEST_F(DocTopology, AMeshedDocumentReopensWithItsMeshLines) {
  TwoLayers m;
  m.AddBeam();
  m.AddContact();
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  TMemoryStream out;
  WriteObject(out, &m.Doc, 0);
  out.SetPosition(0);
  std::unique_ptr<TBrenzoBase> read = velt::ReadObjectAs<TBrenzoBase>(out, 0);
  ASSERT_TRUE(read);
  read->Loaded();
  EXPECT_TRUE(read->SitData->MeshValid);
  ASSERT_EQ(read->RozhraniEx->GetCount(), 2);
  EXPECT_EQ(read->RozhraniEx->GetItem(1)->Segment(0).GetCount(), m.Doc.RozhraniEx->GetItem(1)->Segment(0).GetCount());
  for (std::int32_t s = 1; s <= 2; ++s) {
    const TBrenzoFaze& stage = *read->GetFaze(s);
    ASSERT_EQ(stage.DediraySit->GetCount(), m.Stage(s).DediraySit->GetCount());
    for (std::int32_t i = 0; i < stage.DediraySit->GetCount(); ++i) {
      const TBrenzo_DediraPrvek& piece = *stage.DediraySit->GetItem(i);
      ASSERT_TRUE(piece.KorigUseky);
      ASSERT_EQ(piece.KorigUseky->GetCount(), 1);
      EXPECT_EQ(read->SitData->Lines->IndexOf(piece.KorigUseky->GetItem(0)), piece.IndLinie);
    }
    ASSERT_EQ(stage.KontaktySit->GetCount(), m.Stage(s).KontaktySit->GetCount());
    EXPECT_EQ(stage.KontaktySit->GetItem(0)->KorigUseky->GetCount(), 1);
  }
  EXPECT_EQ(read->GetFaze(1)->DediraySit->GetItem(0)->Dalsi, read->GetFaze(2)->DediraySit->GetItem(0));
}

TEST_F(DocTopology, ADensificationEditDropsOnlyTheMesh) {
  TwoLayers m;
  m.AddBeam();
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  m.MarkResultsComputed();
  const std::int32_t regions = m.Stage(1).Oblasti->GetCount();
  const std::int32_t beams = m.Stage(1).DediraySit->GetCount();

  m.Doc.TopologyChanged(0, false);
  EXPECT_FALSE(m.Doc.SitData->MeshValid);
  EXPECT_TRUE(m.Doc.SitData->Elements.empty());
  EXPECT_TRUE(m.Doc.SitData->Sorted);
  EXPECT_EQ(m.Stage(1).Oblasti->GetCount(), regions);
  EXPECT_EQ(m.Stage(2).DediraySit->GetCount(), beams);
  EXPECT_FALSE(AnyResults(m));
  EXPECT_TRUE(m.Doc.GetModified());

  // Flags empty the chosen families only.
  m.Doc.ClearFazeMeshItems(TBrenzoBase::kMeshItemsBeams);
  EXPECT_EQ(m.Stage(2).DediraySit->GetCount(), 0);
  EXPECT_EQ(m.Stage(2).Oblasti->GetCount(), regions);
}

// Whether a mesh region lies in the upper layer (terrain 0 down to -4): the centre of its first
// element is above the layer boundary.
bool InUpperLayer(const velt::fem::TQMKData& Mesh, std::int32_t Region) {
  const auto outline = Mesh.ElementOutline(Mesh.Region(Region)->Elements.front());
  double y = 0;
  for (std::int32_t k = 0; k < outline->GetCount(); ++k) y += outline->GetPoint(k).Y / outline->GetCount();
  return y > -4;
}

// A new soil of the upper layer reaches its meshed regions in all three stages and no region of
// the lower layer; a region given its own soil in some stage is overwritten only with Yes.
TEST_F(DocTopology, ALayersNewSoilGoesToItsRegionsInEveryStage) {
  const std::string question =
      "Ve fázích byly zjištěny změny v přiřazení.\rAktuální zeminu přiřadit do oblastí v následujících fázích?";
  struct Case {
    const char* Name;
    bool OwnSoilInStage3;
    int Answer;
    bool Asked, Applied;
  } cases[] = {
      {"regions alike", false, velt::mrNo, false, true},
      {"stage 3 differs, Yes", true, velt::mrYes, true, true},
      {"stage 3 differs, No", true, velt::mrNo, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Messages.clear();
    Answer = c.Answer;
    TwoLayers m;
    m.Doc.AddFaze();
    m.Doc.TopologyChanged(true, true);
    ASSERT_TRUE(m.Doc.GenerateMesh());
    const velt::fem::TQMKData& mesh = *m.Doc.SitData;
    std::vector<std::int32_t> upper, lower;
    for (std::int32_t r = 0; r < mesh.Regions->GetCount(); ++r) (InUpperLayer(mesh, r) ? upper : lower).push_back(r);
    ASSERT_FALSE(upper.empty());
    ASSERT_FALSE(lower.empty());
    auto* soilC = new TQLZemina();
    std::int32_t index = -1;
    m.Doc.SetZemina(index, soilC);
    m.Doc.GetRozhrani()->GetItem(0)->Zemina = soilC;
    if (c.OwnSoilInStage3) m.Stage(3).Oblasti->GetItem(upper.front())->Zemina = m.SoilB;
    m.MarkResultsComputed();

    // The soil-assignment frame reaches the stage through its per-interface hook.
    static_cast<TQLFaze2D&>(m.Stage(2)).PrirazeniChangedAt(0);

    EXPECT_EQ(Messages, c.Asked ? std::vector<std::string>{question} : std::vector<std::string>{});
    for (std::int32_t s = 1; s <= 3; ++s) {
      for (std::int32_t r : upper) {
        TQLZemina* expected = c.Applied ? soilC : (s == 3 && r == upper.front() ? m.SoilB : m.SoilA);
        EXPECT_EQ(m.Stage(s).Oblasti->GetItem(r)->Zemina, expected) << "stage " << s << " region " << r;
      }
      for (std::int32_t r : lower) EXPECT_EQ(m.Stage(s).Oblasti->GetItem(r)->Zemina, m.SoilB);
    }
    EXPECT_EQ(AnyResults(m), !c.Applied);
  }
}

// Without a mesh there are no meshed regions to take the soil: the regions are made and take
// their layers' soils at the next generation.
TEST_F(DocTopology, ALayersNewSoilBeforeMeshingChangesNoRegion) {
  TwoLayers m;
  m.Doc.TopologyChanged(true, true);
  m.MarkResultsComputed();
  static_cast<TQLFaze2D&>(m.Stage(1)).PrirazeniChangedAt(0);
  static_cast<TQLFaze2D&>(m.Stage(1)).PrirazeniChangedAt(7);  // no such interface
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(AnyResults(m));
  ASSERT_GT(m.Stage(2).Oblasti->GetCount(), 0);
  EXPECT_EQ(m.Stage(2).Oblasti->GetItem(0)->Zemina, nullptr);
}

// A line support entered while the topology does not yet hold its free line (entered without a
// rebuild) is kept; its mesh line supports come with the next mesh and cover its 8 m.
TEST_F(DocTopology, ALineSupportOnAnOutdatedTopologyWaitsForTheMesh) {
  TwoLayers m;
  auto* support = new TBrenzoPodepreniLinie(&m.Doc);
  support->Volna = true;
  support->IndexLinie = 0;
  support->Bod1Volny = support->Bod2Volny = true;
  support->Index1 = 0;
  support->Index2 = 1;
  EXPECT_EQ(m.Stage(1).AddPodepreniLinie(support), 0);
  for (std::int32_t s = 1; s <= 2; ++s) {
    EXPECT_EQ(m.Stage(s).PodepreniLinie->GetCount(), 1);
    EXPECT_EQ(m.Stage(s).PodepreniLinieSit->GetCount(), 0);
  }
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  for (std::int32_t s = 1; s <= 2; ++s) {
    double length = 0;
    for (std::int32_t i = 0; i < m.Stage(s).PodepreniLinieSit->GetCount(); ++i)
      length += m.Stage(s).PodepreniLinieSit->GetItem(i)->GetLength();
    EXPECT_NEAR(length, 8.0, 1e-9) << "stage " << s;
  }
}

TEST_F(DocTopology, ActivityOfAStageForTheMesh) {
  TwoLayers m;
  m.AddBeam(/*hinge at both ends*/ 3);
  m.AddContact();
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  TBrenzoFaze& second = m.Stage(2);
  // Stage 2: the beam switched off, the upper layer's regions inactive.
  for (std::int32_t i = 0; i < second.DediraySit->GetCount(); ++i) second.DediraySit->GetItem(i)->Aktivni = false;
  const velt::fem::TQMKData& mesh = *m.Doc.SitData;
  std::set<std::int32_t> upper;
  for (std::int32_t r = 0; r < second.Oblasti->GetCount(); ++r)
    if (second.Oblasti->GetItem(r)->Zemina == m.SoilA) {
      second.Oblasti->GetItem(r)->Aktivni = TBrenzo_Oblast::kNeaktivni;
      upper.insert(r);
    }
  ASSERT_FALSE(upper.empty());

  velt::fem::TArrOfBoolean regions;
  velt::fem::TQMKAktivitaLinieArr lines;
  m.Doc.BuildActivity(1, regions, lines);
  ASSERT_EQ(regions.size(), static_cast<std::size_t>(mesh.Regions->GetCount()));
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(mesh.Lines->GetCount()));
  EXPECT_TRUE(std::all_of(regions.begin(), regions.end(), [](bool B) { return B; }));
  const TBrenzo_DediraPrvek& piece = *m.Stage(1).DediraySit->GetItem(0);
  const auto& beamLine = lines[static_cast<std::size_t>(piece.IndLinie)];
  EXPECT_EQ(beamLine.BeamActive, 1);
  EXPECT_EQ(beamLine.Transition1Active, 1);
  EXPECT_EQ(beamLine.Transition2Active, 1);
  // Each piece of a beam hinged at both ends keeps only the hinge at the end it shares.
  EXPECT_EQ(beamLine.StartHinge + beamLine.EndHinge, m.Stage(1).DediraySit->GetCount() == 1 ? 2 : 1);
  const TBrenzo_Kontakt& contact = *m.Stage(1).KontaktySit->GetItem(0);
  EXPECT_EQ(lines[static_cast<std::size_t>(contact.IndLinie)].Transition1Active, 1);

  m.Doc.BuildActivity(2, regions, lines);
  for (std::int32_t r : upper) EXPECT_FALSE(regions[static_cast<std::size_t>(r)]);
  const auto& off = lines[static_cast<std::size_t>(piece.IndLinie)];
  EXPECT_EQ(off.BeamActive + off.Transition1Active + off.Transition2Active + off.StartHinge + off.EndHinge, 0);
  // A contact next to an inactive region takes no part.
  EXPECT_EQ(lines[static_cast<std::size_t>(contact.IndLinie)].Transition1Active, 0);
}

TEST_F(DocTopology, MeshLossIsConfirmedOnlyWhenThereIsAMesh) {
  TwoLayers m;
  EXPECT_TRUE(m.Doc.ConfirmMeshLoss());
  EXPECT_TRUE(Messages.empty());
  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  Messages.clear();
  Answer = velt::mrNo;
  EXPECT_FALSE(m.Doc.IsEnabled(1));
  Answer = velt::mrYes;
  EXPECT_TRUE(m.Doc.ConfirmMeshLoss());
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0], "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?");
}

TEST_F(DocTopology, Diagnostics) {
  TwoLayers m;
  m.Doc.ShowElementInfo(-1);
  m.Doc.ShowMeshInfo();
  m.Doc.ShowLineInfo(true, 0, 0);
  m.Doc.VolneLinie->GetItem(0)->KorigUseky.reset();  // as read, before any topology
  m.Doc.ShowLineInfo(true, 0, 0);
  ASSERT_EQ(Messages.size(), 4u);
  EXPECT_EQ(Messages[0], "Indexprvku (-1) mimo rozsah <0;-1>!");
  EXPECT_EQ(Messages[1].rfind("Status sítě: nevygenerováno + nesetříděno\rZadaná topologie:\r - volných uzlů = 2; "
                              "volných linií = 1\r",
                              0),
            0u);
  EXPECT_EQ(Messages[2], "Volná linie; index 0\rKorigované linie nejsou naplněny (Count=0)!");
  EXPECT_EQ(Messages[3], "Volná linie; index 0\rKorigované linie nejsou založeny!");

  m.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(m.Doc.GenerateMesh());
  Messages.clear();
  const auto last = static_cast<std::int32_t>(m.Doc.SitData->Elements.size()) - 1;
  m.Doc.ShowElementInfo(last + 1);
  m.Doc.ShowElementInfo(0);
  m.Doc.ShowLineInfo(false, 0, 1);
  ASSERT_EQ(Messages.size(), 3u);
  EXPECT_EQ(Messages[0], "Indexprvku (" + std::to_string(last + 1) + ") mimo rozsah <0;" + std::to_string(last) + ">!");
  EXPECT_EQ(Messages[1].rfind("Index prvku: 0 (počet prvků " + std::to_string(last + 1) + ")\r", 0), 0u);
  // The layer boundary's segment lists the mesh lines found along it.
  EXPECT_EQ(Messages[2].rfind("Linie na rozhraní; index linie 0; index rozhraní 1\rKorigované linie č.: ", 0), 0u);
}

// Old data: the topology is filled anew from the model after reading.
TEST_F(DocTopology, OldDataGetTheirTopologyRebuilt) {
  TwoLayers m;
  m.Doc.PredVerzi15 = true;
  m.Doc.Loaded();
  EXPECT_FALSE(m.Doc.PredVerzi15);
  EXPECT_GE(m.Doc.SitData->FindNode(TXYPt{12, -2}), 0);
  EXPECT_GT(m.Doc.SitData->Regions->GetCount(), 0);
}

// ---- Line records and mesh pieces ----------------------------------------------------------------

TEST_F(DocTopology, PickingALine) {
  TwoLayers m;
  IO_Linie_Rec rec;
  // Two interfaces of one segment each come first; index 2 is the first free line.
  ASSERT_TRUE(PickLine(TXYPt{0, 0}, TXYPt{0, 0}, 2, m.Doc, rec));
  EXPECT_EQ(rec.Nositel, 0);
  EXPECT_TRUE(rec.CelaNaVolne && rec.ZacNaVolnem && rec.KonNaVolnem);
  EXPECT_EQ(rec.ZacBod, 0);
  EXPECT_EQ(rec.KonBod, 1);
  EXPECT_EQ(rec.Zac.X, 4);
  EXPECT_EQ(rec.Kon.X, 12);

  ASSERT_TRUE(PickLine(TXYPt{20, -4}, TXYPt{0, -4}, 1, m.Doc, rec));
  EXPECT_EQ(rec.Druh, 0);
  EXPECT_FALSE(rec.CelaNaVolne || rec.ZacNaVolnem || rec.KonNaVolnem);
  EXPECT_EQ(rec.ZacRozhrani, 1);
  EXPECT_EQ(rec.KonRozhrani, 1);
  EXPECT_EQ(rec.ZacBod, 1);
  EXPECT_EQ(rec.KonBod, 2);
  EXPECT_EQ(rec.Nositel, 0);

  const IO_Linie_Rec before = rec;
  EXPECT_FALSE(PickLine(TXYPt{0, -1}, TXYPt{20, -1}, 0, m.Doc, rec));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], "Linie nebyla nalezena!\rOpravte zadání!");
  EXPECT_EQ(rec.ZacRozhrani, before.ZacRozhrani);

  // A record written into a line and read back is the same line.
  TBrenzo_DediraPrvek beam(&m.Doc);
  LineToRecord(*m.Doc.VolneLinie, 0, rec);
  RecordToLine(rec, beam);
  EXPECT_TRUE(beam.Volna && beam.Bod1Volny && beam.Bod2Volny);
  EXPECT_EQ(beam.GetStartPoint().X, 4);
  EXPECT_EQ(beam.GetEndPoint().X, 12);
}

TEST_F(DocTopology, JointCodes) {
  struct Case {
    std::int32_t Start, End, Code;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}, Case{1, 1, 3}})
    EXPECT_EQ(ComposeJointCode(c.Start, c.End), c.Code);
  for (auto [start, end] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{1, -1}})
    EXPECT_THROW(ComposeJointCode(start, end), Exception) << start << "," << end;
}

// A beam (0,0)-(6,0) hinged at both ends over mesh lines of 2 m each, or one of 6 m; pieces are
// mesh beams lying on the topology nodes.
struct HandBeams {
  TBrenzoBase Doc;
  TBrenzo_DediraPrvek Source{&Doc};

  explicit HandBeams(std::int32_t Pieces) {
    for (double x : {0.0, 6.0}) Doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{x, 0}));
    const double step = 6.0 / Pieces;
    for (std::int32_t i = 0; i <= Pieces; ++i) Doc.SitData->AddNode(TXYPt{i * step, 0});
    for (std::int32_t i = 0; i < Pieces; ++i) Doc.SitData->AddLine(TXYPt{i * step, 0}, TXYPt{(i + 1) * step, 0});
    Source.Bod1Volny = Source.Bod2Volny = true;
    Source.Index1 = 0;
    Source.Index2 = 1;
    Source.Ulozeni = 3;
    Source.KorigUseky = FindMeshSegments(Source, Doc);
  }

  // The piece over mesh line I, running along the source or against it.
  std::unique_ptr<TBrenzo_DediraPrvek> Piece(std::int32_t I, bool Reversed) {
    auto piece = std::make_unique<TBrenzo_DediraPrvek>(&Doc);
    piece->KorigTopo = true;
    piece->Index1 = Reversed ? I + 1 : I;
    piece->Index2 = Reversed ? I : I + 1;
    piece->KorigUseky = NewRefCollection();
    piece->KorigUseky->Add(Doc.SitData->Line(I));
    piece->KontaktVlevo = true;
    piece->ParametryVlevo->Soudrznost = 5;
    return piece;
  }
};

TEST_F(DocTopology, MeshPiecesInheritTheBeamsJointsOnlyAtItsEnds) {
  {
    HandBeams one(1);
    one.Source.Ulozeni = 1;  // hinge at the start only
    ASSERT_EQ(one.Source.KorigUseky->GetCount(), 1);
    auto alike = one.Piece(0, false);
    TransferBeamJoints(*alike, one.Source);
    EXPECT_EQ(alike->Ulozeni, 1);
    auto reversed = one.Piece(0, true);
    TransferBeamJoints(*reversed, one.Source);
    EXPECT_EQ(reversed->Ulozeni, 2);  // crosswise: the hinge is at the piece's end
  }
  HandBeams three(3);
  ASSERT_EQ(three.Source.KorigUseky->GetCount(), 3);
  struct Case {
    std::int32_t Piece;
    bool Reversed;
    std::int32_t Code;
  };
  for (const Case& c : {Case{0, false, 1}, Case{0, true, 2}, Case{1, false, 0}, Case{1, true, 0}, Case{2, false, 2},
                        Case{2, true, 1}}) {
    auto piece = three.Piece(c.Piece, c.Reversed);
    TransferBeamJoints(*piece, three.Source);
    EXPECT_EQ(piece->Ulozeni, c.Code) << "piece " << c.Piece << (c.Reversed ? " reversed" : "");
  }
  // A beam that is not on the mesh has no pieces to take joints.
  TBrenzo_DediraPrvek entered(&three.Doc);
  EXPECT_THROW(TransferBeamJoints(entered, three.Source), Exception);
  EXPECT_THROW(OrientLikeSource(entered, three.Source), Exception);
}

TEST_F(DocTopology, APieceRunningAgainstItsBeamSwapsItsSides) {
  HandBeams three(3);
  auto alike = three.Piece(1, false);
  OrientLikeSource(*alike, three.Source);
  EXPECT_TRUE(alike->KontaktVlevo);
  EXPECT_FALSE(alike->KontaktVpravo);
  auto reversed = three.Piece(1, true);
  OrientLikeSource(*reversed, three.Source);
  EXPECT_FALSE(reversed->KontaktVlevo);
  EXPECT_TRUE(reversed->KontaktVpravo);
  EXPECT_EQ(reversed->ParametryVpravo->Soudrznost, 5);
  EXPECT_EQ(reversed->ParametryVlevo->Soudrznost, TBrenzo_Kontakt().Soudrznost);
}

TEST_F(DocTopology, DirectionOfLines) {
  HandBeams one(1);
  auto alike = one.Piece(0, false);
  auto reversed = one.Piece(0, true);
  EXPECT_TRUE(LinesRunAlike(one.Source, *alike));
  EXPECT_FALSE(LinesRunAlike(one.Source, *reversed));
  EXPECT_TRUE(EdgeRunsLikeLine(*one.Doc.SitData->Line(0), one.Source));
  EXPECT_FALSE(EdgeRunsLikeLine(*one.Doc.SitData->Line(0), *reversed));
  // Arcs run alike only with the same direction flag, and never with a segment.
  TBrenzo_LinieBase a(&one.Doc), b(&one.Doc);
  a.GeometrickyTyp = b.GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
  a.KladnySmysl = true;
  b.KladnySmysl = false;
  EXPECT_FALSE(LinesRunAlike(a, b));
  b.KladnySmysl = true;
  EXPECT_TRUE(LinesRunAlike(a, b));
  EXPECT_THROW(LinesRunAlike(one.Source, a), Exception);
  a.GeometrickyTyp = 5;
  EXPECT_THROW(LinesRunAlike(a, b), Exception);
  EXPECT_THROW(FindMeshSegments(a, one.Doc), Exception);
}

}  // namespace

namespace {

// The mesh region holding P (the innermost: a disc lies inside its layer's outline).
std::int32_t RegionAt(const velt::fem::TQMKData& Mesh, const TXYPt& P) {
  std::int32_t found = -1;
  double area = 0;
  for (std::int32_t r = 0; r < Mesh.Regions->GetCount(); ++r) {
    const velt::THXPolygon& outline = *Mesh.Region(r)->Polygon;
    std::int32_t edge = 0;
    if (outline.GetCount() < 3 || outline.PointPosition(P, edge) == 2) continue;
    if (found < 0 || outline.Area() < area) {
      found = r;
      area = outline.Area();
    }
  }
  return found;
}

TBrenzo_Oblast& RegionOf(TwoLayers& M, std::int32_t Stage, const TXYPt& P) {
  const std::int32_t r = RegionAt(*M.Doc.SitData, P);
  EXPECT_GE(r, 0);
  return *M.Stage(Stage).Oblasti->GetItem(std::max(r, 0));
}

// A meshed job with its stages' own entries: stage 1 has the beam switched off (the geostatic
// stage carries no structure), stage 2 has the upper layer excavated, its own soil in the lower
// layer and its own contact parameters with the contact switched off.
void StageTheJob(TwoLayers& M) {
  M.AddBeam();
  M.AddContact();
  M.Doc.TopologyChanged(true, true);
  ASSERT_TRUE(M.Doc.GenerateMesh());
  for (std::int32_t s = 1; s <= 2; ++s)
    for (std::int32_t i = 0; i < M.Stage(s).DediraySit->GetCount(); ++i)
      M.Stage(s).DediraySit->GetItem(i)->Aktivni = s == 2;
  RegionOf(M, 2, TXYPt{1, -1}).Aktivni = TBrenzo_Oblast::kNeaktivni;
  RegionOf(M, 2, TXYPt{1, -8}).Zemina = M.SoilA;  // the stage's own soil for the lower layer
  for (std::int32_t i = 0; i < M.Stage(2).KontaktySit->GetCount(); ++i) {
    M.Stage(2).KontaktySit->GetItem(i)->Zmena = true;
    M.Stage(2).KontaktySit->GetItem(i)->Aktivni = false;
  }
}

void ExpectStagedEntries(TwoLayers& M, const std::vector<TXYPt>& Upper) {
  for (const TXYPt& p : Upper) {
    EXPECT_EQ(RegionOf(M, 1, p).Aktivni, TBrenzo_Oblast::kAktivni) << p.X << "," << p.Y;
    EXPECT_EQ(RegionOf(M, 2, p).Aktivni, TBrenzo_Oblast::kNeaktivni) << p.X << "," << p.Y;
    EXPECT_EQ(RegionOf(M, 2, p).Zemina, M.SoilA);
  }
  EXPECT_EQ(RegionOf(M, 2, TXYPt{1, -8}).Aktivni, TBrenzo_Oblast::kAktivni);
  EXPECT_EQ(RegionOf(M, 2, TXYPt{1, -8}).Zemina, M.SoilA);
  EXPECT_EQ(RegionOf(M, 1, TXYPt{1, -8}).Zemina, M.SoilB);
  ASSERT_GT(M.Stage(1).DediraySit->GetCount(), 0);
  for (std::int32_t i = 0; i < M.Stage(1).DediraySit->GetCount(); ++i) {
    EXPECT_FALSE(M.Stage(1).DediraySit->GetItem(i)->Aktivni) << "piece " << i;
    EXPECT_TRUE(M.Stage(2).DediraySit->GetItem(i)->Aktivni) << "piece " << i;
  }
  ASSERT_GT(M.Stage(2).KontaktySit->GetCount(), 0);
  for (std::int32_t i = 0; i < M.Stage(2).KontaktySit->GetCount(); ++i) {
    EXPECT_FALSE(M.Stage(2).KontaktySit->GetItem(i)->Aktivni);
    EXPECT_TRUE(M.Stage(2).KontaktySit->GetItem(i)->Zmena);
    EXPECT_TRUE(M.Stage(1).KontaktySit->GetItem(i)->Aktivni);
  }
}

}  // namespace

// A topology edit drops the mesh and the stages' lists made from it; the next mesh gives every
// region and piece that lies where one lay before that one's entries in every stage: a free node
// beside the beam or on it (cutting it in two pieces), and a free circle that splits the upper
// layer (both parts were the excavated layer).
TEST_F(DocTopology, StageEntriesOutliveATopologyEdit) {
  struct TCase {
    const char* Name;
    std::function<void(TwoLayers&)> Edit;
    std::vector<TXYPt> Upper;  // points of the upper layer's regions afterwards
    std::int32_t Pieces;       // of the beam
  };
  const auto node = [](double X, double Y) {
    return [X, Y](TwoLayers& M) {
      std::int32_t index = -1;
      M.Doc.AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{X, Y}), true);
    };
  };
  const auto circle = [](TwoLayers& M) {
    auto* line = new TBrenzo_VolnaLinie(&M.Doc);
    line->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
    line->Stred = TXYPt{16, -2};
    line->Polomer = 1;
    std::int32_t index = -1;
    M.Doc.AddVolnaLinie(index, line, true);
  };
  const std::vector<TCase> cases = {
      {"free node in the lower layer", node(16, -7), {{1, -1}}, -1},
      {"free node on the beam", node(8, -2), {{1, -1}}, 2},
      {"circle splitting the upper layer", circle, {{1, -1}, {16, -2}}, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TwoLayers m;
    StageTheJob(m);
    const std::int32_t pieces = m.Stage(1).DediraySit->GetCount();
    c.Edit(m);
    EXPECT_EQ(m.Stage(1).Oblasti->GetCount(), 0);
    ASSERT_TRUE(m.Doc.GenerateMesh());
    EXPECT_EQ(m.Stage(1).DediraySit->GetCount(), c.Pieces < 0 ? pieces : c.Pieces);
    ExpectStagedEntries(m, c.Upper);
  }
}

// Where the edit merges regions the stages treated alike, the merged region keeps their entries;
// where they differ there is no one region to take them from, and it starts afresh as a new
// region does: active, with its layer's soil; the mesh question says so before the deletion.
TEST_F(DocTopology, AMergedRegionKeepsOnlyEntriesItsPartsShared) {
  for (const bool discAlike : {true, false}) {
    SCOPED_TRACE(discAlike ? "disc excavated with its layer" : "disc kept while its layer goes");
    TwoLayers m;
    auto* line = new TBrenzo_VolnaLinie(&m.Doc);
    line->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
    line->Stred = TXYPt{16, -2};
    line->Polomer = 1;
    std::int32_t circle = -1;
    m.Doc.AddVolnaLinie(circle, line, true);
    StageTheJob(m);
    RegionOf(m, 2, TXYPt{16, -2}).Aktivni = discAlike ? TBrenzo_Oblast::kNeaktivni : TBrenzo_Oblast::kAktivni;
    // The question before the deletion says when the merged region starts afresh.
    Messages.clear();
    EXPECT_TRUE(m.Doc.ConfirmMeshLossMerging({circle}));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], discAlike ? "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?"
                                     : "Následující operace zruší síť a výsledky výpočtu!\rSloučí oblasti s různým "
                                       "zadáním ve fázích: sloučená oblast dostane ve všech fázích výchozí zadání "
                                       "(aktivní, zemina vrstvy)!\rPokračovat?");
    // A free point takes its free lines with it.
    EXPECT_EQ(m.Doc.FreeLinesAt(0), std::vector<std::int32_t>{0});
    m.Doc.DeleteVolnaLinie(circle, true);
    ASSERT_TRUE(m.Doc.GenerateMesh());
    EXPECT_EQ(RegionOf(m, 2, TXYPt{16, -2}).Aktivni,
              discAlike ? TBrenzo_Oblast::kNeaktivni : TBrenzo_Oblast::kAktivni);
    EXPECT_EQ(RegionOf(m, 2, TXYPt{16, -2}).Zemina, m.SoilA);
    // The pieces lie where they lay: they keep theirs either way.
    EXPECT_FALSE(m.Stage(1).DediraySit->GetItem(0)->Aktivni);
  }
}
