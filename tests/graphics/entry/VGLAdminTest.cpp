// An administered model in three views: attaching and detaching clients, input that the
// administrator answers first, and the cross-hair and drawing requests that reach every view.

#include "VGLAdmin.h"

#include "GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace velt;

namespace {

class RecordingEdit : public TSchemaEditInterface {
 public:
  std::vector<TXYRect> Invalidated;
  void InvalidateRect(const TXYRect& R) override { Invalidated.push_back(R); }
  void XorItem(std::int32_t, std::int32_t, const TXYRect&) override {}
};

// A view that records what is asked of its cross-hair and of its drawing buffer.
class CrossView : public TSchemaControl {
 public:
  CrossView() : image(60, 40) { image.PixelMapping(); }
  TWorld* GetWorld() override { return image.world.get(); }
  TSchemaEditInterface* GetEditInterface() override { return &edit; }
  void PlaceXYCross(TXYPt Pt) override { Log.push_back("place " + std::to_string(Pt.X) + "," + std::to_string(Pt.Y)); }
  void RemoveXYCross() override { Log.push_back("remove"); }
  void RefreshXYCross() override { Log.push_back("refresh"); }
  std::vector<std::string> Log;
  test::DrawImage image;
  RecordingEdit edit;
};

// A client that records its notices together with the administrator it names at that moment.
class Client : public TCustomAdminClient {
 public:
  explicit Client(std::string Name) : name(std::move(Name)) {}
  ~Client() override { SetAdministrator(nullptr); }
  void Notify(TSchemaNotify Kind, TSchemaControl* Root) override {
    if (Kind == snAdminAttach) Notices.push_back(Administrator());
    TCustomAdminClient::Notify(Kind, Root);
  }
  std::string name;
  std::vector<TCustomAdministrator*> Notices;
};

std::vector<std::string> Names(const TCustomAdministrator& Admin) {
  std::vector<std::string> Result;
  for (std::int32_t I = 0; I < Admin.ClientCount(); ++I) Result.push_back(static_cast<Client*>(Admin.GetClient(I))->name);
  return Result;
}

TEST(Administrator, ClientsAreKeptInOrderOfAttachingAndRemovedInPlace) {
  TCustomAdministrator admin;
  Client a("A"), b("B"), c("C"), stranger("X");
  for (Client* x : {&a, &b, &c}) x->SetAdministrator(&admin);
  EXPECT_EQ(Names(admin), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(a.Notices, std::vector<TCustomAdministrator*>{&admin});

  b.SetAdministrator(nullptr);
  EXPECT_EQ(Names(admin), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(admin.GetClient(2), nullptr);
  EXPECT_EQ(admin.GetClient(-1), nullptr);
  EXPECT_EQ(b.Administrator(), nullptr);
  // Detaching sends the attaching notice while the client still names its administrator.
  EXPECT_EQ(b.Notices, (std::vector<TCustomAdministrator*>{&admin, &admin}));

  admin.RemoveClient(&stranger);  // not in the list: nothing changes, nobody is told
  EXPECT_EQ(Names(admin), (std::vector<std::string>{"A", "C"}));
  EXPECT_TRUE(stranger.Notices.empty());

  // Joining a second administrator leaves the first; a destroyed client leaves its list.
  TCustomAdministrator other;
  a.SetAdministrator(&other);
  EXPECT_EQ(Names(admin), std::vector<std::string>{"C"});
  EXPECT_EQ(Names(other), std::vector<std::string>{"A"});
  {
    Client d("D");
    d.SetAdministrator(&other);
    EXPECT_EQ(other.ClientCount(), 2);
  }
  EXPECT_EQ(Names(other), std::vector<std::string>{"A"});
}

TEST(Administrator, DestroyingItDetachesEveryClient) {
  Client a("A"), b("B"), c("C");
  auto admin = std::make_unique<TCustomAdministrator>();
  TCustomAdministrator* const dying = admin.get();
  for (Client* x : {&a, &b, &c}) x->SetAdministrator(dying);
  for (Client* x : {&a, &b, &c}) x->Notices.clear();
  admin.reset();
  // Every client heard of it while still naming the dying administrator, and names none now.
  for (Client* x : {&a, &b, &c}) {
    EXPECT_EQ(x->Administrator(), nullptr) << x->name;
    EXPECT_EQ(x->Notices, std::vector<TCustomAdministrator*>{dying}) << x->name;
  }
  // The clients live on and can join another administrator.
  TCustomAdministrator again;
  a.SetAdministrator(&again);
  EXPECT_EQ(again.ClientCount(), 1);
}

TEST(Administrator, CrossHairMovesInEveryViewTogether) {
  TCustomAdministrator admin;
  Client a("A"), b("B"), c("C");
  CrossView va, vb, vc;
  va.SetSchema(&a), vb.SetSchema(&b), vc.SetSchema(&c);
  for (Client* x : {&a, &b, &c}) x->SetAdministrator(&admin);

  b.XYCrossMove(&vb, TXYPt{12.5, -3});
  const std::vector<std::string> placed{"place 12.500000,-3.000000"};
  for (CrossView* v : {&va, &vb, &vc}) EXPECT_EQ(v->Log, placed);

  a.XYCrossLeave(&va);
  admin.RefreshXYCrossInClients();
  for (CrossView* v : {&va, &vb, &vc})
    EXPECT_EQ(v->Log, (std::vector<std::string>{"place 12.500000,-3.000000", "remove", "refresh"}));

  // The administrator's own handler takes the cross-hair over: no view moves it by itself.
  std::vector<TSchemaControl*> roots;
  admin.OnXYCrossMove = [&](TAbstractSchema*, TSchemaControl* Root, TXYPt) { roots.push_back(Root); };
  c.XYCrossMove(&vc, TXYPt{1, 1});
  EXPECT_EQ(roots, std::vector<TSchemaControl*>{&vc});
  EXPECT_EQ(va.Log.size(), 3u);

  // A client without an administrator never moves its cross-hair.
  Client lone("L");
  CrossView vl;
  vl.SetSchema(&lone);
  lone.XYCrossMove(&vl, TXYPt{5, 5});
  lone.XYCrossLeave(&vl);
  EXPECT_TRUE(vl.Log.empty());
}

TEST(Administrator, OneInvalidationReachesEveryView) {
  TCustomAdministrator admin;
  Client a("A"), b("B");
  CrossView va, vb;
  va.SetSchema(&a), vb.SetSchema(&b);
  a.SetAdministrator(&admin), b.SetAdministrator(&admin);
  admin.InvalidateAll();
  admin.Update();
  for (CrossView* v : {&va, &vb}) {
    ASSERT_EQ(v->edit.Invalidated.size(), 1u);
    // The whole 60 x 40 pixel view (one unit a pixel), widened by a pixel.
    const TXYRect r = NormalizeXYRect(v->edit.Invalidated[0]);
    EXPECT_LE(r.X1, 0);
    EXPECT_GE(r.X2, 59);
    EXPECT_LE(r.Y1, 0);
    EXPECT_GE(r.Y2, 39);
  }
}

TEST(Administrator, AnsweringFalseKeepsTheClientsOwnEventsSilent) {
  TCustomAdministrator admin;
  Client a("A");
  CrossView va;
  va.SetSchema(&a);
  std::vector<std::string> log;
  bool adminGoesOn = false;
  admin.OnSchemaMouseDown = [&](TAbstractSchema*, TSchemaControl*, TMouseButton, TShiftState, TXYPt, bool& Continue) {
    log.push_back("admin down");
    Continue = adminGoesOn;
  };
  admin.OnSchemaKeyPress = [&](TAbstractSchema*, TSchemaControl*, char& Key, bool&) {
    log.push_back("admin key");
    Key = 'x';  // the administrator may change the key the client then sees
  };
  admin.OnItemMouseEnter = [&](TAbstractSchema*, TSchemaControl*, std::int32_t, std::int32_t) {
    log.push_back("admin enter");
  };
  a.OnSchemaMouseDown = [&](TAbstractSchema*, TSchemaControl*, TMouseButton, TShiftState, TXYPt, bool&) {
    log.push_back("client down");
  };
  a.OnSchemaKeyPress = [&](TAbstractSchema*, TSchemaControl*, char& Key, bool&) {
    log.push_back(std::string("client key ") + Key);
  };
  a.OnItemMouseEnter = [&](TAbstractSchema*, TSchemaControl*, std::int32_t, std::int32_t) {
    log.push_back("client enter");
  };

  // Without an administrator the client's own event fires alone.
  EXPECT_TRUE(a.SchemaMouseDown(&va, Qt::LeftButton, {}, TXYPt{}));
  EXPECT_EQ(log, std::vector<std::string>{"client down"});

  a.SetAdministrator(&admin);
  log.clear();
  EXPECT_FALSE(a.SchemaMouseDown(&va, Qt::LeftButton, {}, TXYPt{}));
  EXPECT_EQ(log, std::vector<std::string>{"admin down"});

  adminGoesOn = true;
  log.clear();
  char key = 'a';
  EXPECT_TRUE(a.SchemaMouseDown(&va, Qt::LeftButton, {}, TXYPt{}));
  EXPECT_TRUE(a.SchemaKeyPress(&va, key));
  a.ItemMouseEnter(&va, 0, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"admin down", "client down", "admin key", "client key x", "admin enter",
                                           "client enter"}));
}

}  // namespace
