/*
 * Runs whole slope stability tasks on documents built in memory and checks what each run writes
 * back into its task. Most tests start from one layered slope that carries two tasks, a slip
 * circle (1) and a polygonal surface (2), and ComputeTask picks one by its number. The results are
 * held against those of a mirrored slope, against geometry worked out by hand, or against the
 * state before the run. The rest covers the progress event, input that is refused and a stored
 * document with a damaged byte. Every test builds its own document, so none depends on another.
 */
#include "Stab_Base.h"

#include "ComUtils.h"
#include "KVTypes.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Voda_2D.h"
#include "StabTestSupport.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

using namespace stabtest;

// A slope in two layers with a water table, a strip surcharge and an anchor; Mirror builds its
// mirror image about x = 15 (the slope then falls to the right).
std::unique_ptr<TStabBase> Section(bool Mirror) {
  // Reflection turns the order of the points round, so they are reversed to keep x ascending: (10,
  // 0), (20, 10) becomes (10, 10), (20, 0).
  auto m = [Mirror](std::vector<Pt> points) {
    if (Mirror) {
      for (Pt& p : points) p.X = 30 - p.X;
      std::reverse(points.begin(), points.end());
    }
    return points;
  };
  auto doc = Document(0, 30);
  TQLZemina* upper = AddSoil(*doc, 25, 8, 18, 20);
  TQLZemina* lower = AddSoil(*doc, 30, 4, 19, 21);
  AddInterface(*doc, m({{0, 0}, {10, 0}, {20, 10}, {30, 10}}), upper);
  AddInterface(*doc, m({{0, -3}, {30, 2}}), lower);
  TStabFaze& stage = Stage(*doc);
  stage.GetVoda().TypVody = 1;
  stage.GetVoda().HPV = Row(m({{0, -2}, {10, -1}, {20, 4}, {30, 5}}));

  auto* load = new TQLPritizeni;
  load->Typ = TQLPritizeni::kPasove;
  load->Velikost = 20;
  // The strip spans x = 22 to 26, its image 4 to 8, so the mirrored start is 30 - 26 = 4 and not
  // 30 - 22. The inclination of 10 degrees becomes -10, written as 350.
  load->PoradniceX = Mirror ? 4 : 22;
  load->Delka = 4;
  load->Sklon = Mirror ? 350 : 10;
  stage.GetPritizeni().Add(load);

  auto* anchor = new TQLKotva;
  anchor->Pocatek = {15, 5};
  anchor->Konec2 = {Mirror ? 3.0 : 27.0, -1};
  anchor->Delka = std::hypot(12, 6);
  // Needs both end points, so it comes after them. The head at x = 15 lies on the mirror axis and
  // is the same in both sections.
  anchor->SetSlopeFromPoints();
  anchor->Sila = 150;
  anchor->VzdalMeziKotvami = 2;
  stage.GetKotvy().Add(anchor);

  TStabDataVypocet& circle = Task(*doc);
  circle.Nastaveni.TypSmPlochy = 0;
  circle.Nastaveni.DopocitatKotvy = true;
  circle.Kruh.Stred = {Mirror ? 22.0 : 8.0, 20};
  circle.Kruh.R = 21;
  std::string message;
  // The end angles follow from the circle's cuts with row 0, the terrain. Centre (8, 20) and
  // radius 21 cut the flat foot at x = 1.6 and the crest at about 26.5, so the whole surcharge
  // strip stands on the sliding mass.
  velt::stab::SlipCircleTerrainAngles(circle.Kruh.Stred, *stage.GetRozhrani().GetItem(0), 21, circle.Kruh.Alfa1,
                                      circle.Kruh.Alfa2, message);
  EXPECT_EQ(message, "");

  auto* polygon = new TStabDataVypocet(&stage.GetVypocty());
  stage.GetVypocty().Add(polygon);
  // Both ends lie on the terrain: (4, 0) on the foot, (26, 10) on the crest.
  SetPolygon(*polygon, m({{4, 0}, {12, -2}, {20, 3}, {26, 10}}));
  polygon->Nastaveni.DopocitatKotvy = true;
  polygon->Nastaveni.kh = 0.05;
  return doc;
}

// The tolerance scales with B, the reference value; with B = 0 only an exact match would pass.
void ExpectRelative(double A, double B, double Tolerance) { EXPECT_NEAR(A, B, Tolerance * std::fabs(B)) << A << " " << B; }

TEST(ComputeTask, ASlopeAndItsMirrorGiveTheSameFactorsInTheUsersCoordinates) {
  auto doc = Section(false);
  auto mirror = Section(true);
  for (int t = 1; t <= 2; ++t) {
    Stage(*doc).ComputeTask(t);
    Stage(*mirror).ComputeTask(t);
  }
  const TStabDataVypocet& c = Task(*doc, 1, 1);
  const TStabDataVypocet& cm = Task(*mirror, 1, 1);
  ASSERT_TRUE(c.HasResults());
  ExpectRelative(cm.Bishop.StupenBishop, c.Bishop.StupenBishop, 1e-9);
  ExpectRelative(cm.Bishop.StupenPetterson, c.Bishop.StupenPetterson, 1e-9);
  EXPECT_LT(c.Bishop.StupenBishop, 100);
  EXPECT_DOUBLE_EQ(cm.Kruh.Stred.X, 22);
  // Reflection changes the sign of an angle and swaps left and right, so the first angle of one
  // circle answers to the second of the other.
  EXPECT_NEAR(cm.Kruh.Alfa1, -c.Kruh.Alfa2, 1e-9);
  EXPECT_NEAR(cm.Kruh.Alfa2, -c.Kruh.Alfa1, 1e-9);
  ASSERT_EQ(c.GetDelkyKotev().GetCount(), 1);
  ASSERT_EQ(cm.GetDelkyKotev().GetCount(), 1);
  EXPECT_GT(*static_cast<const double*>(c.GetDelkyKotev().GetItem(1)), 0);

  const TStabDataVypocet& p = Task(*doc, 1, 2);
  const TStabDataVypocet& pm = Task(*mirror, 1, 2);
  ASSERT_TRUE(p.HasResults());
  EXPECT_EQ(p.Sarma.StavSarma, 0);
  ExpectRelative(pm.Sarma.StupenSarma, p.Sarma.StupenSarma, 1e-9);
  const TQLRadaBodu& tops = p.GetVyslednaPlocha();
  const TQLRadaBodu& tops_m = pm.GetVyslednaPlocha();
  ASSERT_EQ(tops.GetCount(), 4);
  ASSERT_EQ(tops_m.GetCount(), 4);
  for (std::int32_t i = 1; i <= 4; ++i) {
    // Points count from 1 and run the other way in the mirror: point 1 of four matches point 4,
    // hence 5 - i.
    EXPECT_NEAR(tops_m.GetPoint(5 - i).X, 30 - tops.GetPoint(i).X, 1e-9);
    EXPECT_NEAR(tops_m.GetPoint(5 - i).Y, tops.GetPoint(i).Y, 1e-9);
  }
  // The given polygon must still stand in the user's coordinates after the run: its first point is
  // the image of (26, 10), at 30 - 26 = 4.
  EXPECT_NEAR(pm.GetZadanaPlocha().GetPoint(1).X, 4, 1e-12);
  // The anchor's line from its head meets the polygon's segment (12, -2)-(20, 3).
  const double t = ((12 - 15) * 5 - (-2 - 5) * 8) / (12.0 * 5 - (-6) * 8);
  // Here t = 41/108, about 0.38: the anchor crosses the polygon near (19.56, 2.72), 5.09 from its
  // head out of a length of 13.42. Reflection keeps distances, so the mirror expects the same
  // number.
  EXPECT_NEAR(*static_cast<const double*>(p.GetDelkyKotev().GetItem(1)), t * std::hypot(12, 6), 1e-9);
  EXPECT_NEAR(*static_cast<const double*>(pm.GetDelkyKotev().GetItem(1)), t * std::hypot(12, 6), 1e-9);
}

TEST(ComputeTask, TheEventFollowsTheAnalysisAndAFailedCheckLeavesNoResults) {
  auto doc = Section(false);
  int events = 0;
  doc->OnAnalysisProgress = [&] { ++events; };
  Stage(*doc).ComputeTask(1);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(Task(*doc).HasResults());

  Task(*doc).Nastaveni.Optimalizovat = true;
  events = 0;
  Stage(*doc).ComputeTask(1);
  EXPECT_GT(events, 3);

  // The task still holds the factors of the run above; a run refused for its zero radius has to
  // clear them, or they would pass for results of the new input.
  Task(*doc).Kruh.R = 0;
  Stage(*doc).ComputeTask(1);
  EXPECT_FALSE(Task(*doc).HasResults());
}

TEST(ComputeTask, AnAnalysisLeavesTheRigidBodiesAndTheSectionAsTheyWere) {
  auto doc = Section(false);
  TQLZemina* body = AddSoil(*doc, 0, 0, 24, 24, true);
  // Comparing the stored bytes catches a change in any field that is written, without naming the
  // fields one by one.
  const std::vector<std::uint8_t> before = [&] {
    TMemoryStream s;
    WriteObject(s, body, 0);
    const auto* p = static_cast<const std::uint8_t*>(s.Memory());
    return std::vector<std::uint8_t>(p, p + s.GetSize());
  }();
  Stage(*doc).ComputeTask(2);
  TMemoryStream s;
  WriteObject(s, body, 0);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  EXPECT_EQ(std::vector<std::uint8_t>(p, p + s.GetSize()), before);
  EXPECT_EQ(Stage(*doc).GetRozhrani().GetItem(0)->GetPoint(2).X, 10);
}

TEST(ComputeTask, AnExceptionFromTheEventLeavesNothingBehind) {
  auto doc = Section(false);
  doc->OnAnalysisProgress = [] { throw std::runtime_error("stop"); };
  EXPECT_THROW(Stage(*doc).ComputeTask(2), std::runtime_error);
  // The exception reaches the caller, and the document must be back to its single stage, with
  // nothing the run may have added.
  EXPECT_EQ(doc->GetFazeList().GetCount(), 1);
}

// One flipped byte of a stored polygonal task: a bit of a polygon point's exponent, which halves
// its x, so that the point lies behind the one before it. The job opens (a row keeps its stored order); the analysis refuses
// the polygon with the result "a slice leaves the soil regions" and keeps no dividing planes, where
// it once ended the program looking up the planes it had not built.
TEST(ComputeTask, APolygonWhosePointGoesBackInXIsRefusedWithoutPlanes) {
  auto doc = Document(0, 30);
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, AddSoil(*doc, 25, 8, 18, 20));
  SetPolygon(Task(*doc), {{4, 0}, {12, -2}, {16, -1}, {26, 10}});
  TMemoryStream stored;
  WriteObject(stored, doc.get(), 0);
  const auto* begin = static_cast<const std::uint8_t*>(stored.Memory());
  std::vector<std::uint8_t> bytes(begin, begin + stored.GetSize());
  // The third point's record begins with its x and y.
  const double point[2] = {16, -1};
  std::vector<std::uint8_t> pattern(16);
  std::memcpy(pattern.data(), point, 16);
  const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  ASSERT_NE(at, bytes.end());
  // In a little-endian double, byte 6 holds the low exponent bits: 16 is 0x4030 followed by zeros,
  // and the flip makes it 0x4020, which is 8, behind the second point's 12.
  at[6] ^= 0x10;

  TMemoryStream damaged;
  damaged.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  damaged.SetPosition(0);
  auto opened = velt::ReadObjectAs<TStabBase>(damaged, 0);
  opened->Loaded();
  TStabDataVypocet& task = Task(*opened);
  // Shows that the flip hit the intended value and that reading did not sort the points; otherwise
  // the checks below would prove nothing.
  ASSERT_EQ(task.GetZadanaPlocha().GetPoint(3).X, 8);
  Stage(*opened).ComputeTask(1);
  EXPECT_EQ(task.Sarma.StavSarma, 3);
  EXPECT_TRUE(IsUnsetDouble(task.Sarma.StupenSarma));
  // Only the result stays empty; the given polygon keeps its four points, so the user's input
  // survives the refusal.
  EXPECT_EQ(task.GetVyslednaPlocha().GetCount(), 0);
  EXPECT_EQ(task.GetZadanaPlocha().GetCount(), 4);
}

}  // namespace
