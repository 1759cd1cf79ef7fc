// The 3-D world's settings, notification, history, stream and camera, without a rendering context.
#include "Class3D.h"
#include "World3D.h"

#include "FClasses.h"
#include "GLMatrix3D.h"
#include "Geom3D.h"
#include "RtlStreams.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

using namespace velt::scene3d;
constexpr double kPi = std::numbers::pi;

TEST(Class3D, ChangesNotifyOnceAndAssignTakesOnlyItsOwnKind) {
  TPoint3DClass P;
  int Count = 0;
  P.OnChange = [&](velt::TRecordClass&) { ++Count; };
  P.SetX(0);  // the current value still notifies
  EXPECT_EQ(Count, 1);
  TPoint3DClass Q;
  Q.SetPoint({1, 2, 3});
  // All three coordinates change here, yet the count goes from 1 to 2, so an assign reports once
  // for the whole point. Q has no handler and adds nothing.
  P.Assign(Q);
  EXPECT_EQ(Count, 2);
  EXPECT_EQ(P.Z(), 3);
  velt::TPointClass I;
  EXPECT_THROW(P.Assign(I), velt::EConvertError);
  P.BeginUpdate();
  P.SetX(1), P.SetY(2), P.SetZ(4);
  P.EndUpdate();
  EXPECT_EQ(Count, 3);  // the refused assign's update notified nothing; the three setters once
  P.BeginUpdate();
  P.EndUpdate();
  EXPECT_EQ(Count, 3);
  TRectClass R, S;
  S.SetRect({1, 2, 3, 4});
  R.Assign(S);  // no event handler: still works
  EXPECT_EQ(R.Rect(), (TRect{1, 2, 3, 4}));

  TGrid3DClass G, H;
  int GridCount = 0;
  G.OnChange = [&](velt::TRecordClass&) { ++GridCount; };
  G.SetRecord({{1, 2, 3}, {5, 5, 5}, 2, 3});
  EXPECT_EQ(GridCount, 1);
  // The origin is a point object inside the grid, and a change made directly on it reaches the
  // grid's own handler.
  G.Origin().SetX(7);
  EXPECT_EQ(GridCount, 2);
  // The record's distances 2 and 3 are read back by the indices 1 and 2. Index 3 names neither, so
  // the call stores nothing and does not notify.
  G.SetMinDistance(3, 9);
  EXPECT_EQ(GridCount, 2);
  H.Assign(G);
  EXPECT_EQ(H.GetRecord().Origin.X, 7);
  EXPECT_EQ(H.MinDistance(2), 3);
}

// A world over a 200 x 100 image whose change handler counts the calls and keeps the settings it
// was given. The image is declared before the world, so it outlives the world that points to it.
struct WorldFixture : ::testing::Test {
  QImage Image{200, 100, QImage::Format_RGB32};
  int Notes = 0;
  TWorld3DSettings Before;
  std::unique_ptr<TWorld3D> World;
  void SetUp() override {
    World = std::make_unique<TWorld3D>(&Image, MakeWorldOptions(1, {100, 100}, 24, false), nullptr, 5,
                                       [this](TWorld3D&, const TWorld3DSettings& S) {
                                         ++Notes;
                                         Before = S;
                                       });
    World->SetViewport({0, 0, 199, 99}, {0, 0, 0, 0}, 100);
    // Counting starts here, so nothing reported during construction or by the viewport enters a
    // test's figures.
    Notes = 0;
  }
};

TEST_F(WorldFixture, SettersNotifyOnlyOnChange) {
  World->SetModelType(mtUser);
  // Wired is the type the world starts with, as the check of the earlier settings below shows, so
  // setting it is no change.
  World->SetModelType(mtWired);
  World->SetProjectionType(ptOrtho);
  // A difference of 1e-12 is within the comparison's tolerance and counts as the same direction.
  World->SetLightDirection({0, 0, 1 + 1e-12});
  EXPECT_EQ(Notes, 0);
  World->BeginUpdate();
  World->SetModelType(mtSolid);
  World->SetProjectionType(ptPerspective);
  World->EndUpdate();
  EXPECT_EQ(Notes, 1);
  // The handler receives the settings as they were before the update began, not the new ones.
  EXPECT_EQ(Before.ModelType, mtWired);
  EXPECT_EQ(Before.ProjectionType, ptOrtho);
  World->LightDirection().SetPoint({1, 0, 0});  // the point changed on its own
  EXPECT_EQ(Notes, 2);
  // The box is stored normalised and silently; an empty box is ignored.
  World->SetBox({{5, 5, 5}, {-5, -5, -5}});
  World->SetBox({{0, 0, 0}, {1, 1, 0}});
  EXPECT_EQ(World->GetBox().P1.X, -5);
  EXPECT_EQ(Notes, 2);
  EXPECT_THROW(TWorld3D(nullptr, {}), EVeltException);
  EXPECT_THROW(World->PopSystem(), EVeltException);
}

TEST_F(WorldFixture, CanvasFontStartsAsArialEastEuropeanAndKeepsWhatIsSet) {
  EXPECT_EQ(World->GetFontName(), "Arial");
  EXPECT_EQ(World->GetFontStyle(), 0);
  EXPECT_EQ(World->GetFontCharset(), 238);
  World->SetFontName("Courier New");
  World->SetFontStyle(3);
  World->SetFontCharset(0);
  EXPECT_EQ(World->GetFontName(), "Courier New");
  EXPECT_EQ(World->GetFontStyle(), 3);
  EXPECT_EQ(World->GetFontCharset(), 0);
}

TEST_F(WorldFixture, FollowerSharesTheSceneAndShowsItsOwnView) {
  World->SetProjectionType(ptPerspective);
  World->SetTranslation({3, 4, -50});
  // The follower is local to the test, so it is destroyed before the fixture's world that it
  // refers to.
  TWorld3D F(&Image, MakeWorldOptions(1, {100, 100}, 24, false), World.get(), 3);
  F.SetProjectionType(ptPerspective);
  EXPECT_EQ(F.GetProjectionType(), ptOrtho);
  // Only the distance comes from the leader: of its translation (3, 4, -50) the follower shows (0,
  // ..., -50). Its rotation is that of its own view kind 3.
  EXPECT_EQ(F.GetTranslation().X, 0);
  EXPECT_EQ(F.GetTranslation().Z, -50);
  EXPECT_EQ(F.GetRotation().X, 90);
  EXPECT_EQ(&F.GetRootSystem(), &World->GetRootSystem());
}

TEST_F(WorldFixture, HistoryKeepsSixteenViews) {
  // The pushed z values run from -10 to -26. With room for sixteen the oldest, -10, falls out, so
  // the first pop gives -26 and the sixteenth -11.
  for (int I = 0; I < 17; ++I) {
    World->SetTranslation({0, 0, -10.0 - I});
    World->PushView();
  }
  EXPECT_EQ(World->HistoryCount(), 16);
  World->SetTranslation({1, 1, -1});
  World->PopView();
  EXPECT_DOUBLE_EQ(World->GetTranslation().Z, -26);
  for (int I = 0; I < 15; ++I) World->PopView();
  EXPECT_DOUBLE_EQ(World->GetTranslation().Z, -11);  // the first view was dropped
  const int N = Notes;
  World->PopView();
  EXPECT_EQ(Notes, N);
}

// Copies the stream's whole content from its start, wherever its position stands.
std::vector<std::uint8_t> Bytes(TMemoryStream& S) {
  const auto* P = static_cast<const std::uint8_t*>(S.Memory());
  return {P, P + S.GetSize()};
}

TEST_F(WorldFixture, StreamRoundTripsAndDamagedStreamsChangeNothing) {
  World->SetView({1, 2, 3}, 2, 1, {10, 20, 30}, -40, 0.5);
  World->SetTranslation({0.5, -0.5, -40});
  World->SetModelType(mtSolid);
  World->PushView();
  World->SetBox({{-1, -1, -1}, {1, 1, 1}});
  TMemoryStream S;
  World->SaveToStream(S);

  QImage Other(200, 100, QImage::Format_RGB32);
  TWorld3D W(&Other, MakeWorldOptions(1, {100, 100}, 24, false));
  W.SetViewport({0, 0, 199, 99}, {0, 0, 0, 0}, 100);
  // Saving leaves the position at the end, and loading reads from the current position.
  S.SetPosition(0);
  W.LoadFromStream(S);
  EXPECT_EQ(W.HistoryCount(), 1);
  EXPECT_EQ(W.GetModelType(), mtSolid);
  EXPECT_EQ(W.GetRotationOrder(), 2);
  EXPECT_NEAR(W.GetScale(), 0.5, 1e-12);
  EXPECT_EQ(W.GetTranslation().X, 0.5);
  EXPECT_EQ(W.GetBox().P1.X, -10);  // the stored box is not applied
  TMemoryStream Again;
  // The box is part of the saved bytes although loading ignores it, so W needs the same box before
  // the two streams can be equal.
  W.SetBox({{-1, -1, -1}, {1, 1, 1}});
  W.SaveToStream(Again);
  EXPECT_EQ(Bytes(Again), Bytes(S));

  // Version 1 and seventeen history entries are refused before the world changes.
  std::vector<std::uint8_t> B = Bytes(S);
  // This local stream hides the fixture's settings of the same name. It holds W's state, against
  // which each refused load is compared.
  TMemoryStream Before;
  W.SaveToStream(Before);
  for (int Damage = 0; Damage < 2; ++Damage) {
    std::vector<std::uint8_t> D = B;
    if (Damage == 0) D[12] = 1;
    if (Damage == 1) {
      D[16] = 17;
      // The stream already has one entry after its first 20 bytes. Sixteen more of 328 bytes make
      // the data match the count of 17, so the load is refused for the count and not for running
      // out of data.
      D.insert(D.begin() + 20, 16 * 328, 0);
    }
    TMemoryStream In;
    In.WriteBuffer(D.data(), static_cast<std::int64_t>(D.size()));
    In.SetPosition(0);
    try {
      W.LoadFromStream(In);
      ADD_FAILURE();
    } catch (const Exception& E) {
      if (Damage == 0) {
        EXPECT_STREQ(E.what(), "Interní chyba: World3D (42): Nepodporovaná verze proudu");
      }
    }
    TMemoryStream After;
    W.SaveToStream(After);
    EXPECT_EQ(Bytes(After), Bytes(Before));
  }
}

TEST_F(WorldFixture, FieldOfViewAndClipPlanes) {
  // 100 pixels high at 100 pixels per inch, distance 100.
  const double MMPerPx = 25.4 / 100, H = 100;
  // For S = 0.5 the half height is 50 * 0.254 / 0.5 = 25.4 units, which at distance 100 gives 2 *
  // atan(0.254), about 28.5 degrees.
  for (double S : {0.01, 0.5, 3.0}) {
    World->SetView({0, 0, 0}, 0, 1, {0, 0, 0}, -100, S);
    EXPECT_NEAR(World->GetFieldOfView(), 2 * std::atan((H / 2 * MMPerPx / S) / 100) * 180 / kPi, 1e-9);
    EXPECT_NEAR(World->GetScale(), S, 1e-9);
    EXPECT_NEAR(World->GetPixelsPerUnitY(), S / MMPerPx, 1e-9);
  }
  // A scale of 0 would need an infinite height, so the angle stops just short of 180 degrees. The
  // huge scale below stops at the lower limit, which keeps the angle above 0.
  World->SetView({0, 0, 0}, 0, 1, {0, 0, 0}, -100, 0);
  EXPECT_DOUBLE_EQ(World->GetFieldOfView(), 179.9999999999);
  World->SetView({0, 0, 0}, 0, 1, {0, 0, 0}, -100, 1e12);
  EXPECT_DOUBLE_EQ(World->GetFieldOfView(), 1e-10);
  // A translation z of 0 or above computes for a distance of 0.1.
  World->SetView({0, 0, 0}, 0, 1, {0, 0, 0}, 5, 1);
  EXPECT_NEAR(World->GetFieldOfView(), 2 * std::atan((H / 2 * MMPerPx) / 0.1) * 180 / kPi, 1e-9);
  // Box diagonal of the default box: 20 * sqrt(3).
  const double D = 20 * std::sqrt(3.0);
  World->SetTranslation({0, 0, -100});
  // 1.1 * D is about 38.1, so the planes lie at about 61.9 and 138.1. The floor of 1 keeps the
  // near plane in front of the eye when the box comes close.
  EXPECT_NEAR(World->GetNearPlane(), std::max(-1.1 * D + 100, 1.0), 1e-9);
  EXPECT_NEAR(World->GetFarPlane(), 1.1 * D + 100, 1e-9);
  EXPECT_EQ(World->ClampDistance(-100), -100);
  // At about -39.1 the near plane is exactly at its floor of 1. A distance of 10 is closer than
  // that and is moved back, while 100 is left alone.
  EXPECT_NEAR(World->ClampDistance(-10), -1.1 * D - 1, 1e-9);
}

TEST_F(WorldFixture, ProjectAgreesWithAHandBuiltProjection) {
  World->SetView({1, 2, 3}, 0, 1, {20, 10, -30}, -100, 0.8);
  World->SetProjection(nullptr);
  World->SetModelView(false);
  const auto& V = World->Viewport();
  ASSERT_EQ(V[2], 200);
  ASSERT_EQ(V[3], 100);
  // The orthographic projection by hand: half height a = d tan(fov/2), half width b = a w/h.
  const double A = 100 * std::tan(World->GetFieldOfView() * kPi / 360), B = A * 2;
  const double N = World->GetNearPlane(), F = World->GetFarPlane();
  // The matrix is stored by columns, as OpenGL does, so the z translation is element 14.
  const double P[16] = {1 / B, 0, 0, 0, 0, 1 / A, 0, 0, 0, 0, -2 / (F - N), 0, 0, 0, -(F + N) / (F - N), 1};
  for (int I = 0; I < 16; ++I) EXPECT_NEAR(World->ProjectionMatrix().M[I], P[I], 1e-12);
  for (const TXYZPt& Q : {TXYZPt{1, 2, 3}, TXYZPt{4, -5, 6}, TXYZPt{-7, 8, 0.5}}) {
    TXYZPt W, Back;
    ASSERT_TRUE(World->Project(Q, W));
    // The translation is in elements 12 and 13. An orthographic projection leaves w at 1, so no
    // division follows.
    const double* M = World->ModelViewMatrix().M;
    const double Ex = M[0] * Q.X + M[4] * Q.Y + M[8] * Q.Z + M[12];
    const double Ey = M[1] * Q.X + M[5] * Q.Y + M[9] * Q.Z + M[13];
    EXPECT_NEAR(W.X, V[0] + 100 + 100 * Ex / B, 1e-9);
    EXPECT_NEAR(W.Y, V[1] + 50 + 50 * Ey / A, 1e-9);
    ASSERT_TRUE(World->UnProject(W, Back));
    EXPECT_NEAR(Distance3D(Back, Q), 0, 1e-9);
  }
  // The centre of rotation projects to the viewport's centre.
  TXYZPt W;
  World->Project({1, 2, 3}, W);
  EXPECT_NEAR(W.X, V[0] + 100, 1e-9);
  EXPECT_NEAR(W.Y, V[1] + 50, 1e-9);
  // Perspective round-trips as well.
  World->SetProjectionType(ptPerspective);
  World->SetProjection(nullptr);
  TXYZPt Back;
  World->Project({4, -5, 6}, W);
  World->UnProject(W, Back);
  EXPECT_NEAR(Distance3D(Back, {4, -5, 6}), 0, 1e-8);
}

TEST_F(WorldFixture, ViewChanges) {
  World->SetView({0, 0, 0}, 1, 1, {0, 0, 0}, -100, 1);
  World->BeginUpdate();
  World->Rotate(TWorld3D::MakeRotateDrag({100, 50}, {150, 50}));
  World->EndUpdate();
  EXPECT_NEAR(World->GetRotation().Z, 45, 1e-12);  // order 1 turns z the other way
  World->SetView({0, 0, 0}, 0, 1, {0, 0, 0}, -100, 1);
  World->Rotate(TWorld3D::MakeRotateDrag({100, 50}, {150, 50}));
  EXPECT_NEAR(World->GetRotation().Z, -45, 1e-12);
  // A tall narrow rectangle in a wide viewport zooms by its height.
  const double Before = World->GetFieldOfView();
  // The height visible at distance 100, which is 25.4 units at scale 1. The rectangle is half as
  // high but only 2 of the 50.8 visible units wide, so its height limits the zoom to a factor of
  // 2.
  const double VH = 100 * 2 * std::tan(Before * kPi / 360);
  World->ZoomToRect({-1, -VH / 4, 1, VH / 4});
  // The visible height is proportional to the tangent of the half angle, not to the angle, so it
  // is the tangent that halves.
  EXPECT_NEAR(std::tan(World->GetFieldOfView() * kPi / 360), std::tan(Before * kPi / 360) / 2, 1e-12);
  World->SetViewKind(3);
  EXPECT_EQ(World->GetRotation().X, 90);
}

TEST_F(WorldFixture, DotGridOnTheWorkingPlane) {
  // Looking straight at the XY plane, 10 pixels per unit; dots every 2 units.
  World->SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 10 * World->MMPerPixelY());
  World->SetProjection(nullptr);
  World->SetModelView(false);
  Image.fill(Qt::white);
  TSouradnySystem Plane;
  // Red is the low byte of the colour, so the dots are counted as pixels with high red and low
  // green.
  World->DrawGrid(&Plane, {{0, 0, 0}, {2, 2, 2}, 1, 1}, 0x0000FF);
  int Dots = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) Dots += qRed(Image.pixel(X, Y)) > 200 && qGreen(Image.pixel(X, Y)) < 50;
  // 200 x 100 pixels at 20 pixels a step: 11 x 6 nodes, borders included.
  EXPECT_NEAR(Dots, 11 * 6, 11 + 6);
  // Denser than the minimum distance: nothing.
  Image.fill(Qt::white);
  // Only the minimum distances differ from the first call, 10 instead of 1, so they alone account
  // for the missing dots.
  World->DrawGrid(&Plane, {{0, 0, 0}, {2, 2, 2}, 10, 10}, 0x0000FF);
  int None = 0;
  for (int Y = 0; Y < Image.height(); ++Y)
    for (int X = 0; X < Image.width(); ++X) None += qRed(Image.pixel(X, Y)) > 200 && qGreen(Image.pixel(X, Y)) < 50;
  EXPECT_EQ(None, 0);
}

}  // namespace
