// A view window's saved view that the window cannot draw again (a scale that is not a number, not
// above 0 or past what the world takes, a centre that is not a number, an axis mode the world
// does not know): the job still opens, with no fault shown, and each view shows the model fitted
// as for a job with no saved view. The damages are written over the saved views of the rich job
// (data/rich.fds) as its bytes hold them.

#include "PlateWindowFixture.h"

#include "DS_RozsahModelu.h"
#include "DS_Items.h"
#include "JobFileRun.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Pelvar/data/rich.fds";

// The bytes of a view window's item after its own caption: whether a view is saved, then the view.
std::string ViewBytes(bool Saved, const TSavedView& V) {
  TMemoryStream s;
  WriteBoolean(s, Saved);
  WriteInteger(s, V.AxisModeA);
  WriteInteger(s, V.AxisModeB);
  for (double x : {V.Rect.X1, V.Rect.Y1, V.Rect.X2, V.Rect.Y2, V.Centre.X, V.Centre.Y, V.Scale}) WriteDouble(s, x);
  return std::string(static_cast<const char*>(s.Memory()), static_cast<std::size_t>(s.GetSize()));
}

std::vector<TItem_Child*> ViewItems(const TForm_Main& Window) {
  std::vector<TItem_Child*> items;
  for (TDesktop* desktop :
       {static_cast<TDesktop*>(Window.DesktopPre.get()), static_cast<TDesktop*>(Window.DesktopPost.get())})
    for (int i = 0; i < desktop->ItemCount(); ++i)
      if (auto* item = dynamic_cast<TItem_Child*>(desktop->Items(i))) items.push_back(item);
  return items;
}

// A view as the window shows it: its mapping, the model's extent and the node points in its
// pixels, the picture.
struct TShownView {
  TXYPt Centre{};
  double Scale = 0;
  std::int32_t AxisModeA = -1, AxisModeB = -1;
  TXYRect WorldRect{}, ModelRect{};
  std::vector<TPoint> Nodes;
  QImage Shot;
};

class PlateSavedView : public test::TPlateWindowTest {
 protected:
  // The job's bytes with every view window's saved view replaced by what Damage makes of it.
  std::string Damaged(const std::function<void(TSavedView&)>& Damage) {
    std::string job = velt::test::ReadFileBytes(kRichJob);
    EXPECT_TRUE(Window->LoadFromFile(kRichJob));
    const std::vector<TItem_Child*> items = ViewItems(*Window);
    EXPECT_EQ(items.size(), 2u);
    for (TItem_Child* item : items) {
      EXPECT_TRUE(item->ViewSaved);
      const std::string stored = ViewBytes(item->ViewSaved, item->SavedView);
      const std::size_t at = job.find(stored);
      EXPECT_NE(at, std::string::npos);
      if (at == std::string::npos) continue;
      EXPECT_EQ(job.find(stored, at + 1), std::string::npos);
      TSavedView view = item->SavedView;
      Damage(view);
      job.replace(at, stored.size(), ViewBytes(true, view));
    }
    return velt::test::WithFittedChecksum(job);
  }
  // The job's bytes opened by the window.
  void Open(const std::string& Job) {
    const std::filesystem::path file = dir_ / "view.fds";
    velt::test::WriteFileBytes(file, Job);
    EXPECT_TRUE(Window->LoadFromFile(file.string()));
    std::filesystem::remove(file);
    test::ResizeAndSettle(*Window, 1000, 700);
  }
  // The input or the result view window, shown.
  TShownView Shown(bool Input) {
    TShownView shown;
    TForm_Child* view = nullptr;
    for (TItem_Child* item : ViewItems(*Window))
      if (auto* form = dynamic_cast<TForm_Child*>(item->Form());
          form && form->isVisible() && (dynamic_cast<TItem_Pre*>(item) != nullptr) == Input)
        view = form;
    EXPECT_NE(view, nullptr);
    if (!view) return shown;
    TWorld* world = view->SchemaView->GetWorld();
    world->GetCentreAndScale(shown.Centre, shown.Scale, shown.AxisModeA, shown.AxisModeB);
    shown.WorldRect = NormalizeXYRect(world->GetWorldRect());
    shown.ModelRect = NormalizeXYRect(RozsahModelu(Model(), 0));
    for (std::int32_t i = 0; i < Model().Nodes->GetCount(); ++i)
      shown.Nodes.push_back(world->WorldToPixel(static_cast<TDSStycnik*>(Model().Nodes->GetItem(i))->Point));
    shown.Shot = test::ViewShot(*Window, view);
    return shown;
  }
};

// Whether the picture shows something other than the background (its corner's colour, the
// fitted model leaving a margin) within Radius pixels of the point.
bool DrawnNear(const QImage& Shot, TPoint At, int Radius) {
  const double ratio = Shot.devicePixelRatio();
  const QRgb background = Shot.pixel(0, 0);
  for (int dy = -Radius; dy <= Radius; ++dy)
    for (int dx = -Radius; dx <= Radius; ++dx) {
      const int x = static_cast<int>((At.X + dx) * ratio), y = static_cast<int>((At.Y + dy) * ratio);
      if (x >= 0 && y >= 0 && x < Shot.width() && y < Shot.height() && Shot.pixel(x, y) != background) return true;
    }
  return false;
}

TEST_F(PlateSavedView, ThatCannotBeDrawnIsNotRestoredAndTheJobOpensFitted) {
  constexpr double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  struct TCase {
    const char* Name;
    std::function<void(TSavedView&)> Damage;
  };
  const TCase cases[] = {
      {"infinite scale", [](TSavedView& V) { V.Scale = inf; }},
      {"NaN scale", [](TSavedView& V) { V.Scale = nan; }},
      {"zero scale", [](TSavedView& V) { V.Scale = 0; }},
      {"negative scale", [](TSavedView& V) { V.Scale = -5; }},
      {"scale past the world's", [](TSavedView& V) { V.Scale = 2 * kMaxWorldScale; }},
      {"scale below the world's", [](TSavedView& V) { V.Scale = kMinWorldScale / 2; }},
      {"NaN centre", [](TSavedView& V) { V.Centre.X = nan; }},
      {"infinite centre", [](TSavedView& V) { V.Centre.Y = -inf; }},
      {"axis mode 7", [](TSavedView& V) { V.AxisModeA = 7; }},
      {"axis mode -1", [](TSavedView& V) { V.AxisModeB = -1; }},
  };
  // The mapping of the fit: finite, the plate's axes (x to the right, y down the screen); the
  // whole model in the view, filling it along one side at least half-way (the plate is 3 x 3 m:
  // the view's narrower side is at most twice that); every node of the model drawn at its point.
  const auto expectFitted = [](const TShownView& Shown) {
    EXPECT_TRUE(std::isfinite(Shown.Centre.X) && std::isfinite(Shown.Centre.Y))
        << Shown.Centre.X << " " << Shown.Centre.Y;
    EXPECT_TRUE(std::isfinite(Shown.Scale) && Shown.Scale > 0) << Shown.Scale;
    EXPECT_EQ(Shown.AxisModeA, 1);
    EXPECT_EQ(Shown.AxisModeB, 0);
    EXPECT_LE(Shown.WorldRect.X1, Shown.ModelRect.X1);
    EXPECT_GE(Shown.WorldRect.X2, Shown.ModelRect.X2);
    EXPECT_LE(Shown.WorldRect.Y1, Shown.ModelRect.Y1);
    EXPECT_GE(Shown.WorldRect.Y2, Shown.ModelRect.Y2);
    EXPECT_LE(std::min(Shown.WorldRect.X2 - Shown.WorldRect.X1, Shown.WorldRect.Y2 - Shown.WorldRect.Y1), 6.0);
    ASSERT_FALSE(Shown.Shot.isNull());
    for (TPoint p : Shown.Nodes) EXPECT_TRUE(DrawnNear(Shown.Shot, p, 2)) << p.X << " " << p.Y;
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string job = Damaged(c.Damage);
    velt::test::TMessageCollector messages;
    Open(job);
    {
      SCOPED_TRACE("the result view");
      expectFitted(Shown(false));
    }
    {
      SCOPED_TRACE("the input view");
      Window->SetProcessorMode(1);
      test::Settle();
      expectFitted(Shown(true));
    }
    std::string said;
    for (const std::string& m : messages.Texts) said += m + "\n";
    EXPECT_EQ(said, "");
    // The job runs whole: every mode, the text output, saved and reopened to the same bytes.
    const velt::test::TJobRun run = velt::test::RunJobFile(*Window, dir_, "fds", job);
    EXPECT_TRUE(run.Opened);
    EXPECT_EQ(run.Failure, "");
  }
}

}  // namespace
}  // namespace velt::plate
