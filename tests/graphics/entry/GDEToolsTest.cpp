// The data-entry toolbars driven as a user drives them (clicks on their buttons) against a
// stand-in administrator that keeps the state the toolbars show and records the commands, and
// against the real administrator of a small model, whose changes must reach the toolbars.

#include "GDETestModel.h"
#include "GDETools.h"

#include "VGLScroll.h"
#include "VGLViewS.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace velt;

namespace {

class Layer : public IGDEToolbarLayer {
 public:
  Layer(std::string Name, int Order, bool Selectable = true) : name(std::move(Name)), order(Order), selectable(Selectable) {
    glyph = QImage(16, 16, QImage::Format_ARGB32);
    glyph.fill(QColor(order * 10, 100, 200));
  }
  bool GetSelectable() const override { return selectable; }
  bool GetMarked() const override { return marked; }
  void SetMarked(bool Value) override { marked = Value && selectable; }
  std::int32_t GetGlyphOrder() const override { return order; }
  QImage GetGlyph() const override { return glyph; }
  std::string GetHint() const override { return "vrstva " + name; }
  std::string name;
  int order;
  bool selectable;
  bool marked = false;
  QImage glyph;
};

// Keeps the state as the administrator does and refreshes the toolbars where it would.
class Admin : public IGDEToolbarAdmin {
 public:
  Admin() : toolbars(this) {}
  TGDEAdminToolbars& GetGDEToolbars() override { return toolbars; }
  std::int32_t GetMode() const override { return mode; }
  void SetMode(std::int32_t M) override {
    log.push_back("SetMode " + std::to_string(M));
    if (M != mode) previous = mode;
    mode = M;
    toolbars.UpdateEnabled(1 | 4);
    toolbars.UpdateDown(1);
  }
  void ResetMode() override {
    log.push_back("ResetMode");
    SetMode(previous);
  }
  std::int32_t GetZoomMoveKind() const override { return kind; }
  void SetZoomMoveKind(std::int32_t K) override {
    log.push_back("SetZoomMoveKind " + std::to_string(K));
    kind = K;
    toolbars.UpdateDown(1);
  }
  void Zoom(std::int32_t D) override { log.push_back("Zoom " + std::to_string(D)); }
  void ZoomToAll() override { log.push_back("ZoomToAll"); }
  void ZoomPrevious() override { log.push_back("ZoomPrevious"); }
  bool HasActiveClient() const override { return active; }
  TSchemaControl* GetActiveView() const override { return view; }
  std::int32_t GetSelectSubKind() const override {
    for (const auto& l : layers)
      if (l->marked) return 1 + selectBy;
    return 0;
  }
  std::int32_t GetSelectBy() const override { return selectBy; }
  void SetSelectBy(std::int32_t V) override { selectBy = V; }
  bool GetSelectOverlaps() const override { return overlaps; }
  void SetSelectOverlaps(bool V) override { overlaps = V; }
  std::int32_t GetSelectAction() const override { return action; }
  void SetSelectAction(std::int32_t V) override { action = V; }
  void SelectAll(std::int32_t A) override { log.push_back("SelectAll " + std::to_string(A)); }
  void SelectEvery(std::int32_t A) override { log.push_back("SelectEvery " + std::to_string(A)); }
  std::int32_t GetLayerCount() const override { return static_cast<std::int32_t>(layers.size()); }
  IGDEToolbarLayer* GetLayer(std::int32_t I) override { return layers[static_cast<size_t>(I)].get(); }

  TGDEAdminToolbars toolbars;
  int mode = 2, previous = 2, kind = 0, selectBy = 0, action = 2;
  bool overlaps = false, active = false;
  TSchemaControl* view = nullptr;
  std::vector<std::unique_ptr<Layer>> layers;
  std::vector<std::string> log;
};

QToolButton* Button(TStandardToolbar& T, int I) { return qobject_cast<QToolButton*>(T.GetButton(I)); }

std::string States(TStandardToolbar& T, bool (QWidget::*State)() const) {
  std::string s;
  for (int i = 0; i < T.ButtonCount(); ++i) s += (T.GetButton(i)->*State)() ? '1' : '0';
  return s;
}
std::string Enabled(TStandardToolbar& T) { return States(T, &QWidget::isEnabled); }
std::string Down(TStandardToolbar& T) {
  std::string s;
  for (int i = 0; i < T.ButtonCount(); ++i) s += Button(T, i)->isChecked() ? '1' : '0';
  return s;
}
std::string Shown(TStandardToolbar& T) {
  std::string s;
  for (int k = 0; k < T.ControlCount(); ++k) {
    if (!T.IsControlVisible(k)) continue;
    s += TStandardToolbar::IsSeparator(T.GetControl(k)) ? '|' : 'B';
  }
  return s;
}

TEST(EntryToolbars, GlyphsAreOwnSixteenPixelPicturesWithTheirHints) {
  std::vector<int> ids;
  for (int base : {1000, 1100}) for (int i = 0; i < 8; ++i) ids.push_back(base + i);
  for (int i = 0; i < 18; ++i) ids.push_back(1200 + i);
  std::set<QByteArray> distinct;
  for (int id : ids) {
    const QImage g = GDEToolbarGlyph(id);
    ASSERT_EQ(g.size(), QSize(16, 16)) << id;
    int ink = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ink += qAlpha(g.pixel(x, y)) > 0;
    EXPECT_GT(ink, 12) << id;
    EXPECT_LT(ink, 256) << id;  // a picture, not a filled square
    distinct.insert(QByteArray(reinterpret_cast<const char*>(g.constBits()), static_cast<int>(g.sizeInBytes())));
    EXPECT_FALSE(GDEToolbarHint(id).isEmpty()) << id;
  }
  EXPECT_EQ(distinct.size(), ids.size());
  EXPECT_TRUE(GDEToolbarGlyph(1008).isNull());
  EXPECT_TRUE(GDEToolbarHint(1218).isEmpty());
  EXPECT_EQ(GDEToolbarHint(1106), QString::fromUtf8("Posune výřez dolů"));
  EXPECT_EQ(GDEToolbarHint(1216), QString::fromUtf8("Zobrazí dialogové okno \"Speciální výběry\""));
}

TEST(EntryToolbars, ZoomMoveButtonsCaptionsAndStates) {
  TToolbarZoomMove bar;
  EXPECT_EQ(bar.windowTitle(), QString::fromUtf8("Měřítko a posun"));
  ASSERT_EQ(bar.ButtonCount(), 8);
  EXPECT_EQ(bar.ControlCount(), 10);
  EXPECT_EQ(Button(bar, 0)->toolTip(), QString::fromUtf8("Zvětší měřítko se zachováním bodu pod osovým křížem"));
  EXPECT_EQ(Button(bar, 7)->toolTip(), QString::fromUtf8("Použije předchozí měřítko"));
  EXPECT_EQ(Button(bar, 0)->icon().actualSize(QSize(64, 64)), QSize(16, 16));
  EXPECT_TRUE(Button(bar, 3)->isCheckable());
  EXPECT_FALSE(Button(bar, 4)->isCheckable());
  // Without an administrator only the mode buttons are enabled, and none is down.
  EXPECT_EQ(Enabled(bar), "11110000");
  EXPECT_EQ(Down(bar), "00000000");

  Admin admin;
  admin.toolbars.SetZoomMove(&bar);
  EXPECT_EQ(bar.Admin(), &admin);
  EXPECT_EQ(Enabled(bar), "11110000");  // no active client
  admin.active = true;
  admin.toolbars.UpdateEnabled(1);
  EXPECT_EQ(Enabled(bar), "11111111");

  // Used: [] hides every button and every separator; one button on each side keeps one separator.
  EXPECT_EQ(Shown(bar), "BBB|B|BBBB");
  bar.SetUsed(0);
  EXPECT_EQ(Shown(bar), "");
  bar.SetUsed((1u << tbzmZoomIn) | (1u << tbzmZoomInCenter));
  EXPECT_EQ(Shown(bar), "B|B");
}

TEST(EntryToolbars, ZoomModeButtonsStartAndEndTheMode) {
  TToolbarZoomMove bar;
  Admin admin;
  admin.active = true;
  admin.toolbars.SetZoomMove(&bar);
  EXPECT_EQ(Down(bar), "00000000");  // select mode
  // A click on "zoom to a window" in select mode starts zoom mode with that kind.
  Button(bar, 2)->click();
  EXPECT_EQ(admin.log, (std::vector<std::string>{"SetZoomMoveKind 2", "SetMode 0"}));
  EXPECT_EQ(admin.mode, 0);
  EXPECT_EQ(Down(bar), "00100000");
  // Another kind while zooming: that button alone is down.
  admin.log.clear();
  Button(bar, 3)->click();
  EXPECT_EQ(admin.log, (std::vector<std::string>{"SetZoomMoveKind 3", "SetMode 0"}));
  EXPECT_EQ(Down(bar), "00010000");
  // The down button clicked again ends the temporary mode.
  admin.log.clear();
  Button(bar, 3)->click();
  EXPECT_EQ(admin.log, (std::vector<std::string>{"SetZoomMoveKind 3", "ResetMode", "SetMode 2"}));
  EXPECT_EQ(admin.mode, 2);
  EXPECT_EQ(Down(bar), "00000000");
  // The push buttons: zoom about the centre in and out, everything, the previous scale.
  admin.log.clear();
  for (int i = 4; i < 8; ++i) Button(bar, i)->click();
  EXPECT_EQ(admin.log, (std::vector<std::string>{"Zoom 0", "Zoom 1", "ZoomToAll", "ZoomPrevious"}));
}

TEST(EntryToolbars, ScrollButtonsAskTheActiveViewToScrollAsAnOutsideRequest) {
  TToolbarScroll bar;
  EXPECT_EQ(bar.windowTitle(), QString::fromUtf8("Horz. a vert. posun"));
  ASSERT_EQ(bar.ButtonCount(), 8);
  EXPECT_EQ(Button(bar, 0)->toolTip(), QString::fromUtf8("Posune výřez o stránku vlevo"));
  Admin admin;
  admin.toolbars.SetScroll(&bar);
  EXPECT_EQ(Enabled(bar), "00000000");

  TCustomStaticSchemaView view;
  view.resize(200, 100);
  view.show();
  view.Scroller().SetScrollMethods(ScrollMethodBit(smExternal));
  view.GetWorld()->SetMapping(TXYPt{500, 250}, view.GetWorld()->GetMMPerPixel().X, 0, 0);
  admin.active = true;
  admin.view = &view;
  admin.toolbars.UpdateEnabled(2);
  EXPECT_EQ(Enabled(bar), "11111111");

  const TXYRect r = view.GetWorld()->GetDrawWorldRect();
  const double width = std::abs(r.X2 - r.X1);
  const TXYPt c0 = view.GetWorld()->GetCentre();
  Button(bar, tbscPageRight)->click();  // a page is the visible width when the step is 0
  EXPECT_NEAR(view.GetWorld()->GetCentre().X - c0.X, width, width / 100);
  EXPECT_NEAR(view.GetWorld()->GetCentre().Y, c0.Y, 1e-9);
  // A scroller that does not take outside requests ignores the buttons.
  view.Scroller().SetScrollMethods(ScrollMethodBit(smScrollbar));
  const TXYPt c1 = view.GetWorld()->GetCentre();
  Button(bar, tbscPageDown)->click();
  EXPECT_EQ(view.GetWorld()->GetCentre().Y, c1.Y);
  admin.view = nullptr;
}

TEST(EntryToolbars, SelectToolbarListsAtMostSixteenLayersByGlyphOrder) {
  TToolbarSelect bar;
  EXPECT_EQ(bar.windowTitle(), QString::fromUtf8("Výběry"));
  ASSERT_EQ(bar.ButtonCount(), 33);
  Admin admin;
  // Schema order A, B, C with glyph orders 5, 0, 5: buttons B, C, A.
  admin.layers.push_back(std::make_unique<Layer>("A", 5));
  admin.layers.push_back(std::make_unique<Layer>("B", 0));
  admin.layers.push_back(std::make_unique<Layer>("C", 5));
  admin.toolbars.SetSelect(&bar);
  ASSERT_EQ(bar.LayerCount(), 3);
  EXPECT_EQ(bar.ListedLayer(0), 1);
  EXPECT_EQ(bar.ListedLayer(1), 2);
  EXPECT_EQ(bar.ListedLayer(2), 0);
  EXPECT_EQ(Button(bar, 1)->toolTip(), QString::fromUtf8("vrstva B"));
  EXPECT_EQ(Button(bar, 3)->toolTip(), QString::fromUtf8("vrstva A"));
  EXPECT_EQ(Button(bar, 4)->toolTip(), QString::fromUtf8("Zapne nebo vypne vybírání objektů ve vrstvě"));
  const QImage shown = Button(bar, 1)->icon().pixmap(16, 16).toImage();
  EXPECT_EQ(shown.pixelColor(8, 8), admin.layers[1]->glyph.pixelColor(8, 8));
  // Three layer buttons among the default buttons (no "every" buttons).
  EXPECT_EQ(Shown(bar), "B|BBB|BBBB|B|BBB|BBB|BB");

  // Twenty layers: sixteen buttons, from the last layer down; an unselectable one is hidden.
  admin.layers.clear();
  for (int i = 0; i < 20; ++i) admin.layers.push_back(std::make_unique<Layer>(std::to_string(i), 0, i != 10));
  bar.RelistLayers();
  ASSERT_EQ(bar.LayerCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(bar.ListedLayer(i), 19 - i);
  int layerButtons = 0;
  for (int i = 1; i <= 16; ++i) layerButtons += bar.IsControlVisible(i + 1);
  EXPECT_EQ(layerButtons, 15);
}

TEST(EntryToolbars, SelectToolbarMarksLayersAndSetsTheWayOfSelecting) {
  TToolbarSelect bar;
  Admin admin;
  admin.layers.push_back(std::make_unique<Layer>("A", 0));
  admin.layers.push_back(std::make_unique<Layer>("B", 1));
  int special = 0, list = 0;
  bar.OnSelectSpecial = [&](TToolbarSelect* S) { special += S == &bar; };
  bar.OnSelectList = [&](TToolbarSelect* S) { list += S == &bar; };
  // Without an administrator only the two dialogs can be called.
  EXPECT_EQ(Enabled(bar), std::string(31, '0') + "11");
  admin.mode = 0;
  admin.toolbars.SetSelect(&bar);
  // Zoom mode: only the "every" buttons and the dialogs; no layer marked: arrow down, and the
  // administrator's way (by point) and action (invert) down.
  EXPECT_EQ(Enabled(bar), std::string(28, '0') + "11111");
  EXPECT_EQ(Down(bar), "1" + std::string(16, '0') + "1000" + "0" + "001" + std::string(8, '0'));
  admin.mode = 2;
  admin.toolbars.UpdateEnabled(4);
  EXPECT_EQ(Enabled(bar), std::string(25, '1') + "000" + "11111");

  // Listed: B (order 1) after A (order 0). Marking B lets the "all" buttons act.
  Button(bar, 2)->click();
  EXPECT_TRUE(admin.layers[1]->marked);
  admin.toolbars.UpdateEnabled(4);
  EXPECT_EQ(Enabled(bar).substr(25, 3), "111");
  EXPECT_EQ(Down(bar).substr(0, 3), "001");
  // The arrow unmarks every listed layer.
  Button(bar, 1)->click();
  Button(bar, 0)->click();
  EXPECT_FALSE(admin.layers[0]->marked);
  EXPECT_FALSE(admin.layers[1]->marked);
  EXPECT_EQ(Down(bar).substr(0, 3), "100");

  Button(bar, 19)->click();  // by rectangle
  EXPECT_EQ(admin.selectBy, 2);
  Button(bar, 19)->click();  // already the way of selecting: stays down
  EXPECT_EQ(admin.selectBy, 2);
  EXPECT_EQ(Down(bar).substr(17, 4), "0010");
  Button(bar, 21)->click();
  EXPECT_TRUE(admin.overlaps);
  Button(bar, 21)->click();
  EXPECT_FALSE(admin.overlaps);
  Button(bar, 22)->click();
  EXPECT_EQ(admin.action, 0);
  EXPECT_EQ(Down(bar).substr(22, 3), "100");
  Button(bar, 1)->click();  // a marked layer again: the "all" buttons act
  admin.toolbars.UpdateEnabled(4);
  for (int i = 25; i <= 30; ++i) Button(bar, i)->click();
  EXPECT_EQ(admin.log, (std::vector<std::string>{"SelectAll 0", "SelectAll 1", "SelectAll 2", "SelectEvery 0",
                                                 "SelectEvery 1", "SelectEvery 2"}));
  Button(bar, 31)->click();
  Button(bar, 32)->click();
  EXPECT_EQ(special, 1);
  EXPECT_EQ(list, 1);
}

TEST(EntryToolbars, AToolbarServesOneAdministratorAtATime) {
  auto zoom = std::make_unique<TToolbarZoomMove>();
  TToolbarSelect select;
  Admin first, second;
  first.layers.push_back(std::make_unique<Layer>("A", 0));
  first.toolbars.SetZoomMove(zoom.get());
  first.toolbars.SetSelect(&select);
  EXPECT_EQ(select.LayerCount(), 1);
  // Taken over by another administrator's set: the first one is left without it.
  second.toolbars.Assign(first.toolbars);
  EXPECT_EQ(first.toolbars.ZoomMove(), nullptr);
  EXPECT_EQ(first.toolbars.Select(), nullptr);
  EXPECT_EQ(second.toolbars.ZoomMove(), zoom.get());
  EXPECT_EQ(zoom->Admin(), &second);
  EXPECT_EQ(select.LayerCount(), 0);  // the second schema has no layers
  // A destroyed toolbar leaves its administrator's set.
  zoom.reset();
  EXPECT_EQ(second.toolbars.ZoomMove(), nullptr);
  // Replacing a reference releases the toolbar held so far.
  second.toolbars.SetSelect(nullptr);
  EXPECT_EQ(select.Admin(), nullptr);
}

// Looks at the toolbars as a user sees them: written to a picture for viewing.
TEST(EntryToolbars, ToolbarsRenderTheirPictures) {
  TToolbarZoomMove zoom;
  TToolbarScroll scroll;
  TToolbarSelect select;
  Admin admin;
  admin.active = true;
  admin.layers.push_back(std::make_unique<Layer>("A", 0));
  admin.toolbars.SetZoomMove(&zoom);
  admin.toolbars.SetScroll(&scroll);
  admin.toolbars.SetSelect(&select);
  QImage sheet(1000, 140, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  int y = 2;
  for (QToolBar* bar : {static_cast<QToolBar*>(&zoom), static_cast<QToolBar*>(&scroll), static_cast<QToolBar*>(&select)}) {
    bar->resize(bar->sizeHint());
    bar->show();
    const QImage shot = bar->grab().toImage();
    EXPECT_GT(shot.width(), 8 * 16) << bar->windowTitle().toStdString();
    p.drawImage(2, y, shot);
    y += shot.height() + 4;
  }
  p.end();
  if (const char* dir = std::getenv("VELT_TEST_PICTURES")) {
    sheet.save(QDir(dir).filePath("entry_toolbars.png"));
    sheet.scaled(sheet.size() * 3).save(QDir(dir).filePath("entry_toolbars_3x.png"));
  }
}

// The real administrator of a node and a line layer shown in two views.
struct RealCanvas {
  test::Model M;
  TGDEAdmin Admin;
  test::ClientView A{Admin}, B{Admin};
  RealCanvas() {
    Admin.SetGDESchema(&M.schema);
    for (auto* V : {&A, &B}) V->client.ReinitializeWorld(V->view.GetWorld());
  }
};

TEST(EntryToolbarsWithAdmin, ModeAndActiveClientReachTheZoomMoveToolbar) {
  RealCanvas C;
  TToolbarZoomMove bar;
  C.Admin.GDEToolbars().SetZoomMove(&bar);
  EXPECT_EQ(bar.Admin(), &C.Admin.ToolbarAdmin());
  EXPECT_EQ(Enabled(bar), "11110000");  // no active client: nothing to zoom
  C.Admin.SetActiveClient(&C.A.client);
  EXPECT_EQ(Enabled(bar), "11111111");
  EXPECT_EQ(C.Admin.ToolbarAdmin().GetActiveView(), &C.A.view);

  // The administrator's own mode changes show as down buttons.
  C.Admin.SetZoomMoveKind(2);
  C.Admin.SetMode(0);
  EXPECT_EQ(Down(bar), "00100000");
  C.Admin.SetZoomMoveKind(3);
  EXPECT_EQ(Down(bar), "00010000");
  C.Admin.ResetMode();
  EXPECT_EQ(C.Admin.GetMode(), 2);
  EXPECT_EQ(Down(bar), "00000000");

  // Clicks drive the administrator: a zoom-window mode started and ended by its button.
  Button(bar, tbzmZoomRect)->click();
  EXPECT_EQ(C.Admin.GetMode(), 0);
  EXPECT_EQ(C.Admin.ZoomMoveKind(), 2);
  Button(bar, tbzmZoomRect)->click();
  EXPECT_EQ(C.Admin.GetMode(), 2);
  EXPECT_EQ(Down(bar), "00000000");
  // Zoom in about the centre scales the active view alone by 1 / ZoomFactor; the previous
  // scale comes back.
  const double sA = C.A.view.GetWorld()->GetScale(), sB = C.B.view.GetWorld()->GetScale();
  Button(bar, tbzmZoomInCenter)->click();
  EXPECT_NEAR(C.A.view.GetWorld()->GetScale(), sA * 1.25, 1e-9 * sA);
  EXPECT_EQ(C.B.view.GetWorld()->GetScale(), sB);
  Button(bar, tbzmZoomPrevious)->click();
  EXPECT_NEAR(C.A.view.GetWorld()->GetScale(), sA, 1e-9 * sA);

  C.Admin.SetActiveClient(nullptr);
  EXPECT_EQ(Enabled(bar), "11110000");
}

TEST(EntryToolbarsWithAdmin, MarkedLayersSelectSubKindAndTheSelectToolbar) {
  RealCanvas C;
  TToolbarSelect bar;
  IGDEToolbarAdmin& T = C.Admin.ToolbarAdmin();
  C.Admin.GDEToolbars().SetSelect(&bar);
  // Equal glyph order: the later (line) layer first.
  ASSERT_EQ(bar.LayerCount(), 2);
  EXPECT_EQ(bar.ListedLayer(0), 1);
  EXPECT_EQ(bar.ListedLayer(1), 0);
  EXPECT_EQ(T.GetLayerCount(), 2);
  EXPECT_EQ(T.GetLayer(0), C.M.nodeLayer);
  EXPECT_EQ(T.GetLayer(2), nullptr);

  EXPECT_EQ(T.GetSelectSubKind(), 0);
  EXPECT_EQ(Enabled(bar).substr(25, 3), "000");  // nothing marked: the "all" buttons idle
  C.M.nodeLayer->SetMarked(true);
  EXPECT_EQ(T.GetSelectSubKind(), 1);  // by point
  EXPECT_EQ(Enabled(bar).substr(25, 3), "111");
  EXPECT_EQ(Down(bar).substr(0, 3), "001");
  // The way of selecting counts in any mode.
  C.Admin.SetSelectBy(sbRectangle);
  EXPECT_EQ(Down(bar).substr(17, 4), "0010");
  C.Admin.SetZoomMoveKind(0);
  C.Admin.SetMode(0);
  EXPECT_EQ(T.GetSelectSubKind(), 3);
  C.Admin.ResetMode();

  // The layer button marks the real layer; the arrow unmarks every one.
  Button(bar, 1)->click();
  EXPECT_TRUE(C.M.lineLayer->Marked());
  Button(bar, 0)->click();
  EXPECT_FALSE(C.M.lineLayer->Marked());
  EXPECT_FALSE(C.M.nodeLayer->Marked());
  EXPECT_EQ(T.GetSelectSubKind(), 0);
  EXPECT_EQ(Enabled(bar).substr(25, 3), "000");

  // "Select all" acts on the marked layer's items through the administrator.
  C.M.AddNode(TXYPt{10, 10});
  C.M.AddLine(TXYPt{0, 0}, TXYPt{20, 0});
  Button(bar, 2)->click();
  Button(bar, tbslSelectAll + kToolbarSelectLayers)->click();
  EXPECT_TRUE(C.M.nodeSel[0]);
  EXPECT_FALSE(C.M.lineSel[0]);

  // Without a schema there is nothing to list or to select by.
  C.Admin.SetGDESchema(nullptr);
  EXPECT_EQ(T.GetLayerCount(), 0);
  EXPECT_EQ(T.GetSelectSubKind(), 0);
  EXPECT_EQ(bar.LayerCount(), 0);
}

TEST(EntryToolbarsWithAdmin, LayerChangesRelistOrRefreshTheLayerButtons) {
  RealCanvas C;
  TToolbarSelect bar;
  C.Admin.GDEToolbars().SetSelect(&bar);
  ASSERT_EQ(bar.ListedLayer(0), 1);
  // A new glyph order lists the layers again: the node layer (order 0) before the line (5).
  C.M.lineLayer->SetGlyphOrder(5);
  EXPECT_EQ(bar.ListedLayer(0), 0);
  EXPECT_EQ(bar.ListedLayer(1), 1);
  // A new hint or glyph reaches the button of that layer.
  C.M.nodeLayer->SetHint("Uzly sítě");
  EXPECT_EQ(Button(bar, 1)->toolTip(), QString::fromUtf8("Uzly sítě"));
  QImage g(16, 16, QImage::Format_ARGB32);
  g.fill(QColor(10, 200, 30));
  C.M.lineLayer->SetGlyph(g);
  EXPECT_EQ(Button(bar, 2)->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(10, 200, 30));
  // A layer no longer selectable loses its button.
  EXPECT_TRUE(bar.IsControlVisible(2));
  C.M.nodeLayer->SetSelectable(false);
  EXPECT_FALSE(bar.IsControlVisible(2));
  // Layers added or removed are listed again.
  C.M.schema.Layers().AddLayer();
  EXPECT_EQ(bar.LayerCount(), 3);
}

TEST(EntryToolbarsWithAdmin, AdministratorKeepsItsOwnCopiesOfTheSnapSteps) {
  TGDEAdmin admin;
  const std::pair<TLinearSnapClass*, TLinearSnapRec> defaults[] = {
      {&admin.EntrySnapAngle(), {0, 5, 0, 360}},
      {&admin.EntrySnapHeight(), {0, 1, 0, 1000}},
      {&admin.EntrySnapRadius(), {0, 1, 0, 1000}}};
  for (const auto& [s, r] : defaults) {
    EXPECT_EQ(s->Origin(), r.Origin);
    EXPECT_EQ(s->Frequency(), r.Frequency);
    EXPECT_EQ(s->Min(), r.Min);
    EXPECT_EQ(s->Max(), r.Max);
  }
  TLinearSnapClass other(TLinearSnapRec{1, 0.5, 2, 50});
  admin.SetEntrySnapRadius(other);
  other.SetMax(99);
  EXPECT_EQ(admin.EntrySnapRadius().Frequency(), 0.5);
  EXPECT_EQ(admin.EntrySnapRadius().Min(), 2);
  EXPECT_EQ(admin.EntrySnapRadius().Max(), 50);
}

}  // namespace
