// C1 and C2 derived from the soil profile: a homogeneous layer gives zones whose means are the
// layer's own values, terrain below the beam's base gives no subsoil there, and a grid the grid
// builder refuses stops the analysis.
#include "DediraTestSupport.h"

#include "HXPodlozi.h"
#include "KVMessage.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"

#include <cmath>

namespace {

using dediratest::At;
using dediratest::Beam;

struct ProfileBeam : Beam {
  std::vector<std::string> messages;
  // A 10 m beam on terrain through the points given, over the world XMin .. XMax, one soil.
  ProfileBeam(double XMin, double XMax, std::vector<TXYPt> Terrain) : Beam(10, 1, 0.4, 27000, 10, 5, 20) {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      messages.push_back(r.text);
      return 1;
    });
    auto* soil = new TQLZemina;
    soil->gama = 20;
    soil->Edef = 10;
    soil->ny = 0.3;
    soil->m = 0.2;
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.XMin = doc.GetRozhrani().XMin = XMin;
    doc.XMax = doc.GetRozhrani().XMax = XMax;
    auto row = std::make_unique<TQLRozhrani2D>(XMin, XMax);
    row->AssignXYPtList(TXYPtList(Terrain));
    row->Zemina = soil;
    doc.GetRozhrani().Add(std::unique_ptr<TVeltObject>(row.release()));
    doc.ProfilChanged();
    beam_case = &Case();
    Load(*beam_case, TDediraPritizeni::kSpojite, 0, 50, 10);
    doc.RozhodujiciKombinace = &Combination();
    doc.RozhodujiciExtremni = false;
    doc.GetReakcePodl().Mode = TDediraReakcePodl::kPocitat;
    doc.GetReakcePodl().Iterace = 1;
  }
  ~ProfileBeam() { velt::SetMessageBoxAnswerer(nullptr); }
  TDediraZatStav* beam_case = nullptr;
};

TEST(DediraSubsoilFromProfile, HomogeneousLayerGivesItsOwnModulusInEveryZone) {
  ProfileBeam beam(-10, 20, {{-10, 0}, {20, 0}});
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VypocetOK);
  ASSERT_EQ(beam.doc.GetFazeList().GetCount(), 2);
  const TQLFazeSit2D& second = *beam.doc.GetFazeList().GetFaze(2);
  const TQLRadaBodu& c1 = *beam.doc.GetVysledky().C1;
  const TQLRadaBodu& c2 = *beam.doc.GetVysledky().C2;
  int checked = 0;
  for (std::int32_t i = second.GetColumns().GetBaseIndex(); i <= second.GetColumns().GetLastIndex(); ++i) {
    const TSloupecSite& column = *second.GetColumn(i);
    if (column.X < -1e-6 || column.X > 10 + 1e-6) continue;
    double e1 = 0, e2 = 0;
    SubsoilC1C2(10, 0.3, 1000, std::max(column.ZoneDepth, 0.2), e1, e2);
    EXPECT_GT(column.ZoneDepth, 0.2) << column.X;
    EXPECT_NEAR(At(c1, column.X), e1, 1e-9) << column.X;
    EXPECT_NEAR(At(c2, column.X), e2, 1e-9) << column.X;
    ++checked;
  }
  EXPECT_EQ(checked, 21);
}

TEST(DediraSubsoilFromProfile, TerrainBelowTheBaseCarriesNothing) {
  ProfileBeam beam(-10, 20, {{-10, 0}, {4, 0}, {6, -1}, {20, -1}});
  beam.Support(10, true, false);
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VypocetOK);
  const TQLRadaBodu& c1 = *beam.doc.GetVysledky().C1;
  EXPECT_GT(At(c1, 2), 0);
  EXPECT_EQ(At(c1, 8), 0);
  EXPECT_EQ(At(*beam.doc.GetVysledky().C2, 8), 0);
}

TEST(DediraSubsoilFromProfile, RefusedGridStopsTheAnalysis) {
  // Steps of L/20 = 0.5 m over 50.5 m: 102 columns, more than a grid may have.
  ProfileBeam beam(0, 50.5, {{0, 0}, {50.5, 0}});
  beam.Analyse();
  EXPECT_FALSE(beam.doc.VypocetOK);
  EXPECT_TRUE(beam.doc.VysledkyPlatne);
  ASSERT_FALSE(beam.messages.empty());
  EXPECT_NE(beam.messages.front().find("100"), std::string::npos) << beam.messages.front();
}

}  // namespace
