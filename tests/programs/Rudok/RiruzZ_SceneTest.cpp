// The terrain scene without a rendering context: its layers, the range of the model, the world's
// initialisation and the drawing conventions (visibility rules, item colours, height labels).
#include "SceneTestSupport.h"

#include "String_Common.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::riruz;
using namespace velt::scene3d;
using velt::riruz::test::TSceneDocuments;

// The ly constants double as positions in the drawing order, so the Names array must follow the
// same order as the constants. Moving or inserting a layer shifts every later index and needs both
// changed together.
TEST(TerrainSceneLayers, SeventeenLayersInDrawingOrderWithTheirEntryProperties) {
  TSceneDocuments S;
  TSchema3DLayers& L = S.Scene.Schema().Layers();
  const char* Names[] = {"Trojuhelniky", "KubaturyTrojuhelniky", "Vrstevnice", "KubaturyVrstevnice", "Oblast",
                         "ObvodProKubatury", "BodoveNaLinii", "KubaturyStavby", "KubaturyHrany", "KubaturyBody",
                         "LinioveStavby", "BodoveStavby", "Stavby", "Vrty", "Hrany", "Body", "SpustitelneStavby"};
  // An ASSERT, because the loop below indexes 17 layers and must not run against a shorter list.
  ASSERT_EQ(L.Count(), 17);
  for (std::int32_t I = 0; I < 17; ++I) {
    SCOPED_TRACE(Names[I]);
    TSchema3DLayer& Layer = L.GetLayer(I);
    EXPECT_EQ(Layer.Name(), Names[I]);
    const bool Button = I == lyTrojuhelniky || I == lyBody;
    // The whole attribute mask is compared, so an extra bit on any layer fails as surely as a
    // missing one. Only the triangles at 0 and the points at 15 add laMouseButton to the defaults.
    EXPECT_EQ(Layer.Attributes(), kDefaultLayerAttributes | (Button ? laMouseButton : 0));
    // The last ten layers carry the four user modes.
    if (I >= lyKubaturyStavby) {
      // Stops the test before UserMode(3) is asked of a list with fewer than four modes.
      ASSERT_EQ(Layer.UserModeCount(), 4);
      EXPECT_EQ(Layer.UserMode(0).Name(), "Edit");
      EXPECT_EQ(Layer.UserMode(3).Name(), "Focus");
    } else {
      EXPECT_EQ(Layer.UserModeCount(), 0);
    }
  }
  // Edges pick their ends among the points.
  EXPECT_EQ(L.GetLayer(lyHrany).LinkLayer(), &L.GetLayer(lyBody));
  // Links are compared by address: the link has to be the schema's own layer object, not an equal
  // copy of it.
  EXPECT_EQ(L.GetLayer(lyKubaturyHrany).LinkLayer(), &L.GetLayer(lyKubaturyBody));
  EXPECT_EQ(L.GetLayer(lyBody).ItemClass(), icNodes);
  EXPECT_EQ(L.GetLayer(lyHrany).ItemClass(), icLines);
  EXPECT_TRUE(L.GetLayer(lyVrty).Selectable());
  EXPECT_EQ(L.GetLayer(lyVrty).Hint(), "Vybírat vrty?");
  EXPECT_FALSE(L.GetLayer(lyOblast).Selectable());
}

TEST(TerrainSceneLayers, ListLayersCountTheDocumentsItems) {
  TSceneDocuments S;
  TTRBodTerenu* A = S.AddPoint(1, {0, 0, 0});
  TTRBodTerenu* B = S.AddPoint(2, {1, 0, 0});
  S.AddPoint(3, {1, 1, 0});
  S.AddEdge(1, A, B, false);
  S.AddBorehole(1, {0, 1, 0}, {1});
  TSchema3D& Schema = S.Scene.Schema();
  EXPECT_EQ(Schema.GetItemCount(nullptr, lyBody), 3);
  EXPECT_EQ(Schema.GetItemCount(nullptr, lyHrany), 1);
  EXPECT_EQ(Schema.GetItemCount(nullptr, lyVrty), 1);
  // These layers report a single item although the document holds three points: the count here
  // does not follow the number of points as lyBody does.
  for (std::int32_t L : {lyTrojuhelniky, lyVrstevnice, lyOblast}) EXPECT_EQ(Schema.GetItemCount(nullptr, L), 1);
  EXPECT_EQ(Schema.GetItemCount(nullptr, lyBodoveNaLinii), 0);
  // Without a document nothing is counted.
  S.Scene.Host.Data = nullptr;
  // The same layer gave 3 above, so the count has to be taken from the host's document at the time
  // of the call and not remembered.
  EXPECT_EQ(Schema.GetItemCount(nullptr, lyBody), 0);
}

// The borehole supplies the upper height here: with the point alone the heights would span 0 and
// the window's 20 would be the largest extent. Each axis runs from its minimum - 1 to its minimum
// + S + 1, for X from 5 - 1 = 4 to 5 + 50 + 1 = 56, which makes a cube with an edge of 52.
TEST(TerrainSceneRange, CubeFromTheWindowCornerWithTheLargestExtent) {
  TSceneDocuments S;
  S.Data->PracovniOknoMin = {5, 7};
  S.Data->PracovniOknoMax = {25, 27};
  S.AddPoint(1, {10, 10, 100});
  S.AddBorehole(1, {12, 12, 150}, {5});
  // A 20 x 20 window with heights 100 to 150: S = 50.
  TXYZRect R{};
  S.Scene.Schema3DGetSchemaRange(nullptr, R);
  EXPECT_DOUBLE_EQ(R.P1.X, 4);
  EXPECT_DOUBLE_EQ(R.P1.Y, 6);
  EXPECT_DOUBLE_EQ(R.P1.Z, 99);
  EXPECT_DOUBLE_EQ(R.P2.X, 56);
  EXPECT_DOUBLE_EQ(R.P2.Y, 58);
  EXPECT_DOUBLE_EQ(R.P2.Z, 151);

  // A document without points and boreholes stands at height 0, the cube's edge the window's
  // larger side plus 2.
  TSceneDocuments E;
  E.Data->PracovniOknoMin = {0, 0};
  E.Data->PracovniOknoMax = {30, 10};
  E.Scene.Schema3DGetSchemaRange(nullptr, R);
  EXPECT_DOUBLE_EQ(R.P1.X, -1);
  EXPECT_DOUBLE_EQ(R.P1.Y, -1);
  EXPECT_DOUBLE_EQ(R.P1.Z, -1);
  EXPECT_DOUBLE_EQ(R.P2.X, 31);
  // Y reaches 31 although the window ends at 10, since the larger side, 30, is used on all three
  // axes.
  EXPECT_DOUBLE_EQ(R.P2.Y, 31);
  EXPECT_DOUBLE_EQ(R.P2.Z, 31);
}

// The call with a world also sets its centre, where the calls with nullptr above only return the
// range. The centre is that of the terrain box, (5 + 25) / 2 = 15 in X, and not of the cube, whose
// X from 4 to 56 would give 30.
TEST(TerrainSceneRange, ANewSizeCentresTheRotationOnTheTerrainBox) {
  TSceneDocuments S;
  S.Data->PracovniOknoMin = {5, 7};
  S.Data->PracovniOknoMax = {25, 27};
  S.AddPoint(1, {10, 10, 100});
  S.AddPoint(2, {11, 10, 150});
  TWorld3D& W = S.Scene.View().World();
  TXYZRect R{};
  S.Scene.Schema3DGetSchemaRange(&W, R);
  EXPECT_DOUBLE_EQ(W.GetCenter().X, 15);
  EXPECT_DOUBLE_EQ(W.GetCenter().Y, 17);
  EXPECT_DOUBLE_EQ(W.GetCenter().Z, 125);
  // The same size again leaves a centre the user moved.
  W.SetCenter({0, 0, 0});
  S.Scene.Schema3DGetSchemaRange(&W, R);
  EXPECT_DOUBLE_EQ(W.GetCenter().X, 0);
  // A higher point changes the size.
  S.AddPoint(3, {12, 10, 200});
  S.Scene.Schema3DGetSchemaRange(&W, R);
  // The heights now span 100 to 200, so the centre moves to their middle, replacing the 0 set by
  // hand.
  EXPECT_DOUBLE_EQ(W.GetCenter().Z, 150);
}

TEST(TerrainSceneWorld, AScreenWorldLooksAtTheTerrainCentreFromTheDefaultRotation) {
  TSceneDocuments S;
  S.Data->PracovniOknoMin = {0, 0};
  S.Data->PracovniOknoMax = {20, 40};
  S.AddPoint(1, {1, 1, 10});
  S.AddPoint(2, {2, 2, 30});
  TWorld3D& W = S.Scene.View().World();
  // Projection and model type are checked before the initialisation, so they are what the world
  // has from the start.
  EXPECT_EQ(W.GetProjectionType(), ptPerspective);
  EXPECT_EQ(W.GetModelType(), mtSolid);
  S.Scene.Schema3DInitializeWorld(W);
  // The centre is the middle of the window, 20 by 40, and of the heights 10 to 30.
  EXPECT_DOUBLE_EQ(W.GetCenter().X, 10);
  EXPECT_DOUBLE_EQ(W.GetCenter().Y, 20);
  EXPECT_DOUBLE_EQ(W.GetCenter().Z, 20);
  EXPECT_DOUBLE_EQ(W.GetRotation().X, 20);
  EXPECT_DOUBLE_EQ(W.GetRotation().Z, -30);
  EXPECT_DOUBLE_EQ(W.TextHeight(), 2.5);
  EXPECT_TRUE(W.GetAutoCenter());
}

// The view flags of the main window's input modes.
constexpr TTerrainViewFlags kPoints{true, false, false};         // mode 4, and 8 before generation
// The flags are given by position and are all bool, so reordering the members of TTerrainViewFlags
// would still compile and quietly change what these constants mean.
constexpr TTerrainViewFlags kStructures{false, false, false};    // modes 9 to 11, and 8 once generated
constexpr TTerrainViewFlags kVolumeInput{false, true, true};     // modes 12 to 14
constexpr TTerrainViewFlags kVolumeResults{false, true, false};  // mode 15

// Two tables over the same four modes. For terrain input and volume input alike, the last argument
// decides in the structures and volume results modes: the input is hidden with false and shown
// with true. In volume input mode it changes nothing for either.
TEST(TerrainSceneConventions, VisibilityRulesOfTheInputModes) {
  struct {
    const char* Case;
    TTerrainViewFlags F;
    bool Shown, ShownWithResults;
  } Input[] = {{"points mode", kPoints, true, true},
               {"structures", kStructures, false, true},
               {"volume input hides the terrain input", kVolumeInput, false, false},
               {"volume results", kVolumeResults, false, true}};
  for (const auto& C : Input) {
    SCOPED_TRACE(C.Case);
    EXPECT_EQ(TerrainInputVisible(C.F, true, false), C.Shown);
    EXPECT_EQ(TerrainInputVisible(C.F, true, true), C.ShownWithResults);
    // A false second argument hides the input in every mode, even with the last one true.
    EXPECT_FALSE(TerrainInputVisible(C.F, false, true));
  }
  struct {
    const char* Case;
    TTerrainViewFlags F;
    bool Result, VolumeInput, VolumeInputWithResults, VolumeResult;
  } Other[] = {{"points mode", kPoints, false, false, false, false},
               {"structures", kStructures, true, false, true, true},
               {"volume input", kVolumeInput, false, true, true, false},
               {"volume results", kVolumeResults, true, false, true, true}};
  for (const auto& C : Other) {
    SCOPED_TRACE(C.Case);
    EXPECT_EQ(ResultVisible(C.F, true), C.Result);
    EXPECT_FALSE(ResultVisible(C.F, false));
    EXPECT_EQ(VolumeInputVisible(C.F, true, false), C.VolumeInput);
    EXPECT_EQ(VolumeInputVisible(C.F, true, true), C.VolumeInputWithResults);
    EXPECT_FALSE(VolumeInputVisible(C.F, false, true));
    // Volume results need both arguments true; given that, they follow the same modes as
    // ResultVisible.
    EXPECT_EQ(VolumeResultVisible(C.F, true, true), C.VolumeResult);
    EXPECT_FALSE(VolumeResultVisible(C.F, true, false));
    EXPECT_FALSE(VolumeResultVisible(C.F, false, true));
  }
}

// The rows fix an order of precedence. With the first state flag false the passed colour comes
// back and focus is dropped, even for a selected item. Otherwise a pending delete colours its
// target first: the focused item, or the selected ones when the fourth flag is set. After that
// comes selection, with its own colour for structures, and last the active colour. Focused follows
// the second flag whatever the colour.
TEST(TerrainSceneConventions, ItemColoursByModeFocusDeletionAndSelection) {
  // Differs from the colour constants' role in the table: it is the caller's own colour, expected
  // back only in the first row.
  constexpr std::uint32_t Grey = 0x808080;
  struct {
    const char* Case;
    TItemModeState S;
    bool Selected, Structure;
    std::uint32_t Color;
    bool Focused;
  } Cases[] = {
      {"button up", {false, true, true, false}, true, false, Grey, false},
      {"in its mode", {true, false, false, false}, false, false, kActiveColor, false},
      {"focused", {true, true, false, false}, false, false, kActiveColor, true},
      {"focused while its delete waits", {true, true, true, false}, false, false, kDeletionColor, true},
      {"focused, the delete takes the marked rows", {true, true, true, true}, false, false, kActiveColor, true},
      {"another item while deleting", {true, false, true, false}, false, false, kActiveColor, false},
      {"selected", {true, false, false, false}, true, false, kSelectedColor, false},
      {"selected structure", {true, true, false, false}, true, true, kSelectedStructureColor, true},
      {"selected while deleting", {true, false, true, true}, true, false, kDeletionColor, false},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(C.Case);
    const TItemLook L = ActiveColouring(C.S, C.Selected, C.Structure, Grey);
    EXPECT_EQ(L.Color, C.Color);
    EXPECT_EQ(L.Focused, C.Focused);
  }
}

TEST(TerrainSceneConventions, HeightsAreLabelledWithTwoDecimals) {
  // The separator comes from the user's settings, so the expected texts are built from it; a fixed
  // point or comma would fail under other settings.
  const std::string Sep(1, velt::UserDecimalSeparator());
  // The third decimal is rounded, not cut: 123.456 gives 46 after the separator. Whole numbers are
  // padded with zeros, as 100 shows below.
  EXPECT_EQ(HeightLabel(123.456), "123" + Sep + "46");
  EXPECT_EQ(HeightLabel(100), "100" + Sep + "00");
  EXPECT_EQ(HeightLabel(-1.5), "-1" + Sep + "50");
}

}  // namespace
