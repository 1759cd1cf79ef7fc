// Schemas, layers, the layered schema, the splitter layout, the view's keys and the desktop
// records, headless and without a rendering context.
#include "Administrator3D.h"
#include "Schema3D.h"
#include "Schema3DView.h"

#include "FClasses.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace {

using namespace velt::scene3d;


// A schema of two layers with three items each; every drawn item is recorded.
struct TwoLayers : ::testing::Test {
  TSimpleSchema3D Schema;
  QImage Canvas{10, 10, QImage::Format_RGB32};
  TWorld3D World{&Canvas, MakeWorldOptions(1, {96, 96}, 24, false)};
  std::vector<std::pair<int, int>> Drawn;
  void SetUp() override {
    Schema.OnGetLayerCount = [](TAbstractSchema3D&, TWorld3D*, std::int32_t& N) { N = 2; };
    Schema.OnGetItemCount = [](TAbstractSchema3D&, TWorld3D*, std::int32_t, std::int32_t& N) { N = 3; };
    Schema.OnDrawItem = [this](TAbstractSchema3D&, TWorld3D&, std::int32_t L, std::int32_t I, const TRect&) {
      Drawn.emplace_back(L, I);
    };
  }
};

TEST_F(TwoLayers, DrawSelectYieldsOneItemPerCallFromTheLastLayerDown) {
  TDrawSelectInfo Info;
  Info.Mode = 0;
  Info.Mask = kOpenGLPaintMask;
  Schema.DrawSelect(World, Info);
  EXPECT_TRUE(Info.More);
  EXPECT_EQ(Schema.ResumeLayer(), 1);
  EXPECT_EQ(Schema.ResumeItem(), 1);
  const std::vector<std::pair<int, int>> Expected = {{1, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 1}, {0, 0}};
  Info.Mode = 1;
  for (size_t K = 1; K < Expected.size(); ++K) {
    ASSERT_TRUE(Info.More);
    Schema.DrawSelect(World, Info);
    if (K == 2) {
      EXPECT_EQ(Schema.ResumeLayer(), 0);
      EXPECT_EQ(Schema.ResumeItem(), -1);
    }
  }
  EXPECT_EQ(Drawn, Expected);
  EXPECT_FALSE(Info.More);
  // Mode 2 draws everything at once; a buffer redraws only its hits, last first.
  Drawn.clear();
  Info.Mode = 2;
  Schema.DrawSelect(World, Info);
  EXPECT_EQ(Drawn.size(), 6u);
  Drawn.clear();
  Info.Buffer = {{0, 0, 1000002}, {0, 0, kNoName}, {0, 0, 1}};
  Schema.DrawSelect(World, Info);
  EXPECT_EQ(Drawn, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}}));
}

TEST_F(TwoLayers, DrawLayersHonoursMaskAndFilterUnlessUnfiltered) {
  Schema.OnGetLayerAttributes = [](TAbstractSchema3D&, TWorld3D*, std::int32_t L, TLayer3DAttributes& A) {
    if (L == 0) A = laGDI | laVisible;
  };
  Schema.OnFilterItem = [](TAbstractSchema3D&, TWorld3D*, std::int32_t, std::int32_t I, bool& R) { R = I != 1; };
  Schema.DrawLayers(World, {0, 0, 10, 10}, kOpenGLPaintMask);
  EXPECT_EQ(Drawn, (std::vector<std::pair<int, int>>{{1, 0}, {1, 2}}));
  Drawn.clear();
  Schema.SetFiltered(false);
  Schema.PrintLayers(World, {0, 0, 10, 10});
  EXPECT_EQ(Drawn, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}}));
  // Without layers nothing is drawn and nothing is picked.
  TSimpleSchema3D Empty;
  std::int32_t L, I;
  TXYZPt Hit;
  EXPECT_FALSE(Empty.PickItem(World, kButtonPickMask, {1, 1}, L, I, Hit));
}

TEST(Schema3D, HotItemFiresLeaveAndEnterOncePerChange) {
  TSimpleSchema3D S;
  std::vector<std::string> Log;
  S.OnItemMouseEnter = [&](TAbstractSchema3D&, TSchema3DControl*, std::int32_t L, std::int32_t I) {
    Log.push_back("enter " + std::to_string(L) + "," + std::to_string(I));
  };
  S.OnItemMouseLeave = [&](TAbstractSchema3D&, TSchema3DControl*, std::int32_t L, std::int32_t I) {
    Log.push_back("leave " + std::to_string(L) + "," + std::to_string(I));
  };
  S.SetHotItem(nullptr, 2, 5);
  S.SetHotItem(nullptr, -1, -1);
  S.SetHotItem(nullptr, -1, -1);
  S.SetHotItem(nullptr, 2, 5);
  S.SetHotItem(nullptr, 2, 6);
  EXPECT_EQ(Log, (std::vector<std::string>{"enter 2,5", "leave 2,5", "enter 2,5", "leave 2,5", "enter 2,6"}));
}

TEST(Schema3D, AnItemHandlerThatStopsKeepsTheSchemaEventFromFiring) {
  TSimpleSchema3D S;
  bool SchemaFired = false;
  S.OnSchemaMouseDown = [&](TAbstractSchema3D&, TSchema3DControl*, TMouseButton3D, TShiftState3D, TPoint,
                            const TXYPt&, bool&) { SchemaFired = true; };
  S.OnItemMouseDown = [](TAbstractSchema3D&, TSchema3DControl*, std::int32_t, std::int32_t, TMouseButton3D,
                         TShiftState3D, TPoint, const TXYZPt&, bool& C) { C = false; };
  EXPECT_FALSE(S.ItemMouseDown(nullptr, 0, 0, mbLeft, 0, {0, 0}, {0, 0, 0}));
  EXPECT_TRUE(S.SchemaMouseDown(nullptr, mbLeft, 0, {0, 0}, {0, 0}));
  EXPECT_TRUE(SchemaFired);
}

std::string ErrorOf(const std::function<void()>& F) {
  try {
    F();
  } catch (const std::exception& E) {
    return E.what();
  }
  return "";
}

TEST(Schema3DLayers, ActiveLayerLinksSelectingAndModes) {
  TSchema3D S;
  TSchema3DLayer& A = S.Layers().Add();
  EXPECT_EQ(S.ActiveLayer(), &A);
  EXPECT_EQ(A.Name(), "Layer0");
  EXPECT_EQ(A.Attributes(), 153);
  A.SetSelecting(true);
  EXPECT_FALSE(A.Selecting());  // not selectable
  A.SetSelectable(true);
  A.SetSelecting(true);
  EXPECT_TRUE(A.Selecting());
  A.SetSelectable(false);
  EXPECT_FALSE(A.Selecting());
  TSchema3DLayer& B = S.Layers().Add();
  B.SetLink(0);
  EXPECT_EQ(B.GetLink(), 0);
  S.Layers().Delete(0);
  EXPECT_EQ(B.GetLink(), -1);
  EXPECT_EQ(S.ActiveLayer(), &B);
  // A user mode that is freed while active gives the layer its Add mode back.
  TSchema3DLayerUserMode& M = B.AddUserMode();
  EXPECT_EQ(M.Name(), "UserMode0");
  M.Activate();
  EXPECT_TRUE(M.IsActive());
  B.DeleteUserMode(0);
  EXPECT_EQ(B.ActiveMode(), &B.AddMode());
  // A link read while a form loads resolves to a later layer only once loading ends.
  TSchema3D F;
  F.BeginLoading();
  std::vector<TSchema3DLayer*> L;
  for (int I = 0; I < 16; ++I) L.push_back(&F.Layers().Add());
  L[0]->SetLink(15);
  EXPECT_EQ(L[0]->LinkLayer(), nullptr);
  F.Loaded();
  EXPECT_EQ(L[0]->LinkLayer(), L[15]);
}

TEST(Schema3DLayers, StateStreamRoundTripsAndRefusesAnotherLayerCount) {
  TSchema3D S;
  for (int I = 0; I < 16; ++I) S.Layers().Add().SetSelectable(true);
  S.Layers().GetLayer(3).SetSelecting(true);
  S.Layers().GetLayer(5).AddUserMode();
  S.Layers().GetLayer(5).AddUserMode().Activate();
  S.SetActiveLayer(&S.Layers().GetLayer(7));
  S.SetGridColor(0x123456);
  TMemoryStream M;
  S.Store(M);
  TSchema3D T;
  for (int I = 0; I < 16; ++I) T.Layers().Add().SetSelectable(true);
  T.Layers().GetLayer(5).AddUserMode();
  T.Layers().GetLayer(5).AddUserMode();
  M.SetPosition(0);
  T.Load(M);
  EXPECT_TRUE(T.Layers().GetLayer(3).Selecting());
  EXPECT_EQ(T.Layers().GetLayer(5).ActiveMode(), &T.Layers().GetLayer(5).UserMode(1));
  EXPECT_EQ(T.ActiveLayer(), &T.Layers().GetLayer(7));
  EXPECT_EQ(T.GridColor(), 0x123456u);

  std::vector<TLayerState> Seventeen(17);
  TMemoryStream N;
  WriteLayersState(N, Seventeen);
  N.SetPosition(0);
  EXPECT_EQ(ErrorOf([&] { T.Layers().Load(N); }), "Interní chyba: Schema3D (14)");
}

TEST(Schema3DLayers, PolylineSegmentsAndRecordBuilders) {
  TItem3DAddInfo I;
  MakeAddInfoPoly(nullptr, true, 5, nullptr, I);
  EXPECT_EQ(I.Kind, 4);
  EXPECT_EQ(I.SegmentCount, 5);
  MakeAddInfoPoly(nullptr, false, 5, nullptr, I);
  EXPECT_EQ(I.SegmentCount, 4);
  MakeAddInfoNewNode(nullptr, {1, 2, 3}, {4, 5, 6}, I);
  EXPECT_EQ(I.OnLine, 0);
  EXPECT_EQ(I.Layer, -1);
  TItem3DPointRef P;
  MakeFreePointRef({1, 1, 1}, {2, 2, 2}, P);
  EXPECT_EQ(P.Kind, 1);
  EXPECT_EQ(P.Item, -1);
}

TEST(CustomSchema3D, WorkingPlaneStepsAndNeutralAnswers) {
  TSchema3D S;
  S.Layers().Add();
  int SetSS = 0;
  S.OnSetSS = [&](TCustomSchema3D&, TSouradnySystem*) { ++SetSS; };
  S.SetPlaneOffset(10);
  SetSS = 0;
  S.Grid().Frequency().SetPoint({1, 1, 0.5});
  S.StepPlane(1);
  EXPECT_DOUBLE_EQ(S.GetPlaneOffset(), 9.5);
  EXPECT_EQ(SetSS, 1);
  S.StepPlane(0);
  EXPECT_DOUBLE_EQ(S.GetPlaneOffset(), 10);
  SetSS = 0;
  S.SetPlaneKind(0);
  EXPECT_EQ(SetSS, 0);
  S.SetPlaneKind(1);
  EXPECT_EQ(SetSS, 1);
  EXPECT_EQ(S.GetItemCount(nullptr, -1), 0);
  EXPECT_EQ(S.GetItemCount(nullptr, 1), 0);
  EXPECT_EQ(S.GetLayerAttributes(nullptr, 5), 0);
  EXPECT_TRUE(S.ItemMouseDown(nullptr, 9, 0, mbLeft, 0, {0, 0}, {0, 0, 0}));
}

TEST(CustomSchema3D, MiddleButtonWheelStepsThePlaneOtherWheelsPassOn) {
  TSchema3D S;
  TAdministrator3D A;
  S.Layers().Add();
  A.SetSchema(&S);
  S.Grid().Frequency().SetPoint({1, 1, 2});
  int Wheel = 0;
  S.OnSchemaMouseWheelDown = [&](TAbstractSchema3D&, TSchema3DControl*, TShiftState3D, TPoint, const TXYPt&, bool&) {
    ++Wheel;
  };
  EXPECT_FALSE(S.SchemaMouseWheelDown(nullptr, ssMiddle, {0, 0}, {0, 0}));
  EXPECT_DOUBLE_EQ(S.GetPlaneOffset(), -2);
  EXPECT_EQ(Wheel, 0);
  EXPECT_TRUE(S.SchemaMouseWheelDown(nullptr, ssCtrl, {0, 0}, {0, 0}));
  EXPECT_EQ(Wheel, 1);
}

TRect BoundsOf(TWorld3D& W) { return W.Bounds(); }
bool operator==(const TRect& A, const TRect& B) {
  return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}
std::ostream& operator<<(std::ostream& O, const TRect& R) {
  return O << "(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom << ")";
}

TEST(Schema3DSplitter, BothBarsLayTheFourViewportsOut) {
  // A child view: its resizes are applied at once.
  QWidget Form;
  Form.resize(600, 400);
  TSchema3DView& V = *new TSchema3DView(&Form);
  V.resize(404, 304);
  Form.show();
  V.Splitter().SetVisible(true);
  EXPECT_EQ(BoundsOf(V.World()), (TRect{0, 0, 200, 75}));
  EXPECT_EQ(BoundsOf(V.SideWorld()), (TRect{205, 0, 404, 75}));
  EXPECT_EQ(BoundsOf(V.PlanWorld()), (TRect{0, 80, 200, 304}));
  EXPECT_EQ(BoundsOf(V.FrontWorld()), (TRect{205, 80, 404, 304}));
  EXPECT_TRUE(V.Splitter().VertBar()->isVisibleTo(&V));
  EXPECT_EQ(V.Splitter().VertBar()->geometry(), QRect(201, 0, 4, 304));
  EXPECT_EQ(V.Splitter().HorzBar()->geometry(), QRect(0, 76, 404, 4));
  V.Splitter().SetLeftRatio(0.01);
  EXPECT_DOUBLE_EQ(V.Splitter().LeftRatio(), 0.125);
  V.Splitter().SetLeftRatio(0.99);
  EXPECT_DOUBLE_EQ(V.Splitter().LeftRatio(), 354.0 / 400);
  V.Splitter().SetSize(12);
  V.Splitter().SetMinWidth(5);
  EXPECT_EQ(V.Splitter().Size(), 4);
  EXPECT_EQ(V.Splitter().MinWidth(), 50);
  // Too narrow for two parts: the control keeps its minimum width until it is wide enough again.
  V.resize(90, 304);
  EXPECT_EQ(V.minimumWidth(), 104);
  EXPECT_EQ(V.width(), 104);
  V.resize(404, 304);
  EXPECT_EQ(V.minimumWidth(), 0);
  // Hidden: the main view takes the whole client area.
  V.Splitter().SetVisible(false);
  EXPECT_EQ(BoundsOf(V.World()), (TRect{0, 0, 404, 304}));
  EXPECT_FALSE(V.Splitter().HorzBar()->isVisibleTo(&V));
}

TEST(Schema3DView, EveryCrossCursorHasItsNamedPicture) {
  EXPECT_EQ(XYCrossCursorName(ccNone), "");
  EXPECT_EQ(XYCrossCursorName(ccEntryNodeAbs), "IDB_XYCROSS3D_CURSOR_ENTRYNODEABS");
  EXPECT_EQ(XYCrossCursorName(ccEntrySS3NA), "IDB_XYCROSS3D_CURSOR_ENTRYSS3NA");
  for (int C = ccArrow; C <= ccEntrySS3NA; ++C) EXPECT_EQ(XYCrossCursorImage(TXYCross3DCursor(C)).size(), QSize(32, 32)) << C;
  EXPECT_TRUE(XYCrossCursorImage(ccNone).isNull());
}

TEST(Schema3DView, KeysScrollRotateAndZoomByTheSteps) {
  TSchema3DView V;
  V.resize(200, 200);
  V.show();
  // Two world units per millimetre: 0.5 mm of screen per unit.
  V.World().SetView({0, 0, 0}, 0, 1, {0, 0, 0}, -100, 0.5);
  ASSERT_NEAR(V.World().MMToWorld(10), 20, 1e-9);
  const TXYZPt T0 = V.World().GetTranslation();
  V.HandleKeyDown(TSchema3DView::vkLeft, 0);
  EXPECT_NEAR(V.World().GetTranslation().X - T0.X, 20, 1e-9);
  V.HandleKeyDown(TSchema3DView::vkLeft, ssCtrl | ssShift);
  EXPECT_NEAR(V.World().GetTranslation().X - T0.X, 20, 1e-9);
  V.HandleKeyDown(TSchema3DView::vkUp, ssShift);
  // A page up: the viewport height in world units less one step.
  EXPECT_NEAR(V.World().GetTranslation().Y - T0.Y, -(V.World().PixelsToWorld(V.World().Viewport()[3]) - 20), 1e-9);
  const double Scale = V.World().GetScale();
  V.HandleKeyDown(TSchema3DView::vkAdd, ssCtrl);
  EXPECT_DOUBLE_EQ(V.World().GetScale(), Scale);
  V.SetZoomFactor(1);
  EXPECT_DOUBLE_EQ(V.GetZoomFactor(), 0.8);
  V.SetZoomFactor(0.5);
  EXPECT_DOUBLE_EQ(V.GetZoomFactor(), 0.5);
  V.HandleKeyDown(TSchema3DView::vkAdd, 0);
  EXPECT_NE(V.World().GetScale(), Scale);
}

TEST(Schema3DStream, ControlAndViewRecordsRoundTripAndRefuseDamage) {
  TSchema3DView V;
  V.resize(300, 200);
  V.Splitter().SetVisible(true);
  V.Splitter().SetSplitterBars(sbVertical);
  V.BorderSize().SetRect({1, 2, 3, 4});
  V.SetZoomFactor(0.6);
  TMemoryStream M;
  V.Store(M);
  TSchema3DView W;
  W.resize(300, 200);
  M.SetPosition(0);
  W.Load(M);
  EXPECT_EQ(M.GetPosition(), M.GetSize());
  EXPECT_TRUE(W.Splitter().Visible());
  EXPECT_EQ(W.Splitter().SplitterBars(), sbVertical);
  EXPECT_EQ(W.BorderSize().Rect(), (TRect{1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(W.GetZoomFactor(), 0.6);
  EXPECT_TRUE(W.LoadedFromStream());

  // A version-0 control record gives its one border to all four sides.
  TControlRecord R;
  TMemoryStream Old;
  WriteString(Old, "TSchema3DControl");
  WriteInteger(Old, 0);
  WriteBoolean(Old, false);
  WriteRect(Old, {0, 0, 300, 200});
  WriteSplitterRecord(Old, R.Splitter);
  WriteWorld3DStream(Old, {}, TWorld3DSettings{});
  WriteInteger(Old, 3);
  for (int K : {5, 2, 3}) {
    std::int32_t V4 = K;
    WriteSet(Old, &V4, 4);
  }
  Old.SetPosition(0);
  EXPECT_EQ(ReadControlRecord(Old).BorderSize, (TRect{3, 3, 3, 3}));

  // A splitter set wider than its field, and wrong names and versions.
  TMemoryStream Wide;
  WriteString(Wide, "TSchema3DSplitter");
  WriteInteger(Wide, 0);
  const std::uint8_t Five[5] = {};
  WriteSet(Wide, Five, 5);
  Wide.SetPosition(0);
  EXPECT_EQ(ErrorOf([&] { ReadSplitterRecord(Wide); }), "Chyba čtení: množina je větší než její místo");
  TMemoryStream Bad;
  WriteString(Bad, "TSchema3DControl");
  WriteInteger(Bad, 2);
  Bad.SetPosition(0);
  EXPECT_EQ(ErrorOf([&] { ReadControlRecord(Bad); }), "Interní chyba: Schema3D (9)");
  TMemoryStream View;
  WriteString(View, "TCustomSchema3DView");
  WriteInteger(View, 1);
  View.SetPosition(0);
  EXPECT_EQ(ErrorOf([&] { ReadViewRecord(View); }), "Interní chyba: Schema3DView (2)");
  // A client without a control cannot take a control record.
  TClient3D C;
  TMemoryStream Ctl;
  WriteAbstractSchemaRecord(Ctl, true);
  WriteSimpleSchemaHeader(Ctl, true);
  Ctl.SetPosition(0);
  EXPECT_EQ(ErrorOf([&] { C.Load(Ctl); }), "Interní chyba: Schema3D (5)");
}

TEST(Administrator3D, ModesFollowTheStateMachine) {
  TAdministrator3D A;
  EXPECT_EQ(A.GetMode(), 2);
  A.SetMode(3);
  EXPECT_EQ(A.GetMode(), 2);  // no schema with layers yet
  A.SetMode(1);
  A.SetMode(0);
  EXPECT_EQ(A.GetMode(), 1);
  A.ResetMode();
  EXPECT_EQ(A.GetMode(), 2);
  TSchema3D S;
  S.Layers().Add();
  A.SetSchema(&S);
  A.SetMode(3);
  EXPECT_EQ(A.GetMode(), 3);
  EXPECT_EQ(A.ModeInfo().Layer, &S.Layers().GetLayer(0));
  A.SetMode(0);
  EXPECT_EQ(A.GetMode(), 0);
  EXPECT_EQ(A.BaseMode(), 3);
  A.ResetMode();
  EXPECT_EQ(A.GetMode(), 3);
  TSchema3D Empty;
  A.SetSchema(&Empty);
  EXPECT_EQ(A.GetMode(), 2);
  A.SetSchema(nullptr);
  EXPECT_EQ(Empty.Administrator(), nullptr);
  A.SetZoomFactor(1.5);
  EXPECT_DOUBLE_EQ(A.ZoomFactor(), 0.8);
  A.BeginOperation(1, nullptr);
  EXPECT_EQ(ErrorOf([&] { A.BeginOperation(1, nullptr); }),
            "Interní chyba: Administrator3D (1): Other operation is in progress");
  A.EndOperation();
  EXPECT_EQ(ErrorOf([&] { A.EndOperation(); }), "Interní chyba: Administrator3D (2): None operation is in progress");
}

TEST(Administrator3D, LayersAroundTheSchemaAndClientsInOrder) {
  TSchema3D S;
  for (int I = 0; I < 4; ++I) S.Layers().Add();
  TAdministrator3D A;
  A.SetSchema(&S);
  EXPECT_EQ(A.GetLayerCount(nullptr), 7);
  const int Kinds[7] = {0, -1, -1, -1, -1, 1, 2};
  for (int L = 0; L < 7; ++L) EXPECT_EQ(A.GetLayerKind(L), Kinds[L]) << L;
  EXPECT_EQ(A.ToSchemaLayer(1), 0);
  EXPECT_EQ(A.ToSchemaLayer(5), -1);
  EXPECT_EQ(A.KindToLayer(2), 6);
  EXPECT_EQ(A.GetLayerAttributes(nullptr, 0), 257);
  S.SetGridShow(true);
  EXPECT_EQ(A.GetLayerAttributes(nullptr, 0), 266);
  EXPECT_EQ(A.GetLayerAttributes(nullptr, 6), 14);
  TClient3D C1, C2, C3;
  C1.SetAdministrator(&A), C2.SetAdministrator(&A), C3.SetAdministrator(&A);
  C2.SetAdministrator(nullptr);
  EXPECT_EQ(A.GetClientCount(), 2);
  EXPECT_EQ(A.GetClient(0), &C1);
  EXPECT_EQ(A.GetClient(1), &C3);
  C1.SetGridShow(false);
  EXPECT_EQ(C1.GetLayerAttributes(nullptr, 0) & laVisible, 0);
  EXPECT_NE(C3.GetLayerAttributes(nullptr, 0) & laVisible, 0);
  // A local handler that refuses keeps the schema's own initialisation from running.
  int Init = 0;
  S.OnInitializeWorld = [&](TAbstractSchema3D&, TWorld3D&) { ++Init; };
  C1.OnLocalInitializeWorld = [](TCustomClient3D&, TWorld3D&, bool& Admin) { Admin = false; };
  QImage Canvas(4, 4, QImage::Format_RGB32);
  TWorld3D W(&Canvas, MakeWorldOptions(1, {96, 96}, 24, false));
  C1.InitializeWorld(W);
  C3.InitializeWorld(W);
  EXPECT_EQ(Init, 1);
}

TEST(Administrator3D, AVersionZeroRecordDestroysEveryClient) {
  TAdministrator3D A;
  auto* Form = new QWidget;
  auto* View = new TSchema3DView(Form);
  auto* C1 = new TClient3D;
  auto* C2 = new TClient3D;
  C1->SetAdministrator(&A), C2->SetAdministrator(&A);
  View->SetSchema(C1);
  TMemoryStream M;
  WriteAdministratorHeader(M, false, 0);
  TAdministratorRecord R;
  R.Version = 0;
  WriteAdministratorFields(M, R);
  M.SetPosition(0);
  A.Load(M);
  EXPECT_EQ(A.GetClientCount(), 0);  // both clients and the view's window are gone (the sanitizer sees leaks)
  // A stored client beyond those present needs a client from the event.
  TMemoryStream N;
  WriteAdministratorHeader(N, false, 2);
  R.Version = 2;
  R.ClientCount = 1;
  WriteAdministratorFields(N, R);
  TClient3D Sample;
  Sample.Store(N);
  N.SetPosition(0);
  EXPECT_EQ(ErrorOf([&] { A.Load(N); }), "Interní chyba: Administrator3D (16)");
  auto Made = std::make_unique<TClient3D>();
  A.OnCreateClient = [&](TCustomAdministrator3D&) { return Made.get(); };
  N.SetPosition(0);
  A.Load(N);
  EXPECT_EQ(A.GetClient(0), Made.get());
}

}  // namespace

namespace {

TEST(Schema3DStream, TheWholeDesktopChainIsWalkedAsStored) {
  TSchema3D S;
  S.Layers().Add(), S.Layers().Add();
  TAdministrator3D A;
  A.SetSchema(&S);
  TClient3D Bare, Shown;
  Bare.SetAdministrator(&A), Shown.SetAdministrator(&A);
  // Large enough for the splitter's ratios to stand as they are (a load clamps them to the size).
  TSchema3DView V;
  V.resize(404, 304);
  V.Layout();
  V.SetSchema(&Shown);
  TMemoryStream M;
  A.Store(M);
  M.SetPosition(0);
  CheckAdministratorChain(M, 2);
  EXPECT_EQ(M.GetPosition(), M.GetSize());
  // Read back into the same scene, the chain gives the same bytes again.
  M.SetPosition(0);
  A.Load(M);
  TMemoryStream Again;
  A.Store(Again);
  ASSERT_EQ(Again.GetSize(), M.GetSize());
  EXPECT_EQ(std::memcmp(Again.Memory(), M.Memory(), size_t(M.GetSize())), 0);
  if (const char* Seed = std::getenv("VELT_SEED")) {
    // The fuzzer's seed: the layer count byte, then the chain.
    FILE* F = std::fopen(Seed, "wb");
    const std::uint8_t Two = 2;
    std::fwrite(&Two, 1, 1, F);
    std::fwrite(M.Memory(), 1, size_t(M.GetSize()), F);
    std::fclose(F);
  }
}

}  // namespace

namespace {

TEST(Administrator3D, AWindowIsSeenOnlyInItsViewAndNeverInSideViews) {
  TSchema3D S;
  S.Layers().Add();
  TAdministrator3D A;
  A.SetSchema(&S);
  TClient3D C1, C2;
  C1.SetAdministrator(&A), C2.SetAdministrator(&A);
  TSchema3DView V1, V2;
  V1.SetSchema(&C1), V2.SetSchema(&C2);
  const std::int32_t Window = A.KindToLayer(2), Feedback = A.KindToLayer(1);
  A.BeginOperation(2, &V1);
  EXPECT_NE(C1.GetLayerAttributes(&V1.World(), Window) & laVisible, 0);
  EXPECT_EQ(C2.GetLayerAttributes(&V2.World(), Window) & laVisible, 0);
  EXPECT_EQ(C2.GetLayerAttributes(&V2.World(), Feedback) & laVisible, 0);
  A.EndOperation();
  EXPECT_NE(C2.GetLayerAttributes(&V2.World(), Window) & laVisible, 0);
  // Side views draw neither the grid nor the window, but the entry feedback.
  EXPECT_FALSE(A.FilterItem(&V1.PlanWorld(), 0, 0));
  EXPECT_FALSE(A.FilterItem(&V1.PlanWorld(), Window, 0));
  EXPECT_TRUE(A.FilterItem(&V1.PlanWorld(), Feedback, 0));
  EXPECT_TRUE(A.FilterItem(&V1.World(), Window, 0));
  // While the administrator's modes own the mouse the views pick no items.
  EXPECT_EQ(C1.GetOptions() & 1, 1);
  A.SetMode(0);
  EXPECT_EQ(C1.GetOptions() & 1, 0);
}

}  // namespace
