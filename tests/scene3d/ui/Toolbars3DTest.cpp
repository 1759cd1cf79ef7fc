// The 3-D toolbars without a view: their pictures and hints, the toolbar set's binding, the
// temporary zoom/move mode, the layer buttons, the working-plane buttons, the systems list and the
// plane-offset dialog.
#include "Toolbars3D.h"

#include "FClasses.h"
#include "FloatInputDlg.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "SourSys3D.h"

#include <QApplication>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace velt::scene3d;

// The protected state questions, asked as the toolbar's refreshes ask them.
template <class T>
struct Probe : T {
  using T::GetButtonDown;
  using T::GetButtonEnabled;
  using T::GetButtonVisible;
  QToolButton* Button(int I) { return qobject_cast<QToolButton*>(this->GetButton(I)); }
};

TEST(Toolbar3DGlyphs, EveryButtonHasAPictureWithInkAndItsHint) {
  std::vector<int> ids;
  for (int a : {2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700}) {
    const int count = a == 2000 ? 7 : a == 2100 ? 3 : a == 2200 ? 10 : a == 2300 ? 4 : a == 2400 ? 18
                    : a == 2500 ? 9 : a == 2600 ? 3 : 8;
    for (int k = 0; k < count; ++k) ids.push_back(a + k);
  }
  for (int id : ids) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(Toolbar3DHint(id).isEmpty());
    const QImage img = Toolbar3DGlyph(id);
    if (id == 2702) {  // the systems list has a hint and no picture
      EXPECT_TRUE(img.isNull());
      continue;
    }
    ASSERT_EQ(img.size(), QSize(16, 16));
    int ink = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) ink += qAlpha(img.pixel(x, y)) > 0;
    EXPECT_GT(ink, 12);
  }
  for (int id : {1999, 2007, 2103, 2418, 2509, 2603, 2708}) {
    EXPECT_TRUE(Toolbar3DGlyph(id).isNull()) << id;
    EXPECT_TRUE(Toolbar3DHint(id).isEmpty()) << id;
  }
  EXPECT_EQ(Toolbar3DHint(2706), QString::fromUtf8("Nastaví odsazení pracovní roviny  "));
  EXPECT_EQ(Toolbar3DHint(2416), QString::fromUtf8("Zobrazí dialogové okno \"Speciální výběry\""));
  EXPECT_EQ(Toolbar3DHint(2701),
            QString::fromUtf8("Vyvolá dialogové okno \"Správce uživatelských souřadných systémů\""));
}

TEST(Toolbar3DView3D, ViewButtonsFollowTheRotationOrder) {
  struct Case {
    int Order;
    std::vector<int> Kinds;  // for tags 0 to 6
  };
  const Case cases[] = {{0, {0, 1, 2, 3, 4, 5, 6}}, {1, {0, 1, 2, 4, 3, 6, 5}}, {2, {0, 1, 2, 5, 6, 4, 3}},
                        {3, {-1, -1, -1, -1, -1, -1, -1}}};
  for (const Case& c : cases)
    for (int tag = 0; tag <= 6; ++tag)
      EXPECT_EQ(TToolbar3DView3D::RemapViewKind(tag, c.Order), c.Kinds[size_t(tag)]) << c.Order << " " << tag;
}

TEST(Toolbar3DViewParam, UsedShowsOnlyItsButtonsAndNoLoneSeparator) {
  Probe<TToolbar3DViewParam> bar;
  EXPECT_EQ(bar.Used(), 7u);
  EXPECT_TRUE(bar.IsControlVisible(2));  // the separator between the models and the light
  bar.SetUsed(1u << tbvpLightDirection);
  EXPECT_FALSE(bar.GetButtonVisible(0));
  EXPECT_FALSE(bar.GetButtonVisible(1));
  EXPECT_TRUE(bar.GetButtonVisible(2));
  EXPECT_FALSE(bar.IsControlVisible(2));
}

struct ToolbarsFixture : ::testing::Test {
  TSchema3D Schema;
  TAdministrator3D Admin;
  void AddLayers(int N, bool Selectable = true) {
    for (int i = 0; i < N; ++i) Schema.Layers().Add().SetSelectable(Selectable);
  }
};

TEST_F(ToolbarsFixture, BindingMovesAndUnbindsToolbars) {
  auto zoom = std::make_unique<TToolbar3DZoom>();
  TToolbar3DSelect select;
  Admin.Toolbars().SetZoom(zoom.get());
  Admin.Toolbars().SetSelect(&select);
  EXPECT_EQ(zoom->Administrator(), &Admin);
  EXPECT_EQ(Admin.Toolbars().Zoom(), zoom.get());

  {
    TAdministrator3D other;
    other.Toolbars().SetZoom(zoom.get());
    EXPECT_EQ(Admin.Toolbars().Zoom(), nullptr);
    EXPECT_EQ(zoom->Administrator(), &other);
    // Assign takes the source's toolbars.
    Admin.Toolbars().Assign(other.Toolbars());
    EXPECT_EQ(Admin.Toolbars().Zoom(), zoom.get());
    EXPECT_EQ(other.Toolbars().Zoom(), nullptr);
    EXPECT_EQ(zoom->Administrator(), &Admin);
    other.Toolbars().SetZoom(zoom.get());
  }
  // The other administrator's end unbinds its toolbars.
  EXPECT_EQ(zoom->Administrator(), nullptr);

  Admin.Toolbars().SetZoom(zoom.get());
  zoom.reset();
  EXPECT_EQ(Admin.Toolbars().Zoom(), nullptr);
  Admin.Toolbars().SetSelect(nullptr);
  EXPECT_EQ(select.Administrator(), nullptr);
}

TEST_F(ToolbarsFixture, ZoomButtonsRunTheTemporaryMode) {
  Probe<TToolbar3DZoom> zoom;
  Probe<TToolbar3DMoveRotate> move;
  // Unbound: nothing is enabled and a click does nothing.
  EXPECT_FALSE(zoom.GetButtonEnabled(0));
  zoom.Button(0)->click();
  Admin.Toolbars().SetZoom(&zoom);
  Admin.Toolbars().SetMoveRotate(&move);
  EXPECT_EQ(Admin.GetMode(), 2);
  EXPECT_TRUE(zoom.GetButtonEnabled(0));
  EXPECT_FALSE(zoom.GetButtonEnabled(3));  // no active view

  zoom.Button(1)->click();  // zoom out at the cross
  EXPECT_EQ(Admin.GetMode(), 0);
  EXPECT_EQ(Admin.ZoomMoveKind(), 1);
  EXPECT_TRUE(zoom.Button(1)->isChecked());

  move.Button(0)->click();  // move while zoom out is down: only the kind changes
  EXPECT_EQ(Admin.GetMode(), 0);
  EXPECT_EQ(Admin.ZoomMoveKind(), 3);
  EXPECT_FALSE(zoom.Button(1)->isChecked());
  EXPECT_TRUE(move.Button(0)->isChecked());

  move.Button(0)->click();  // released: the temporary mode ends
  EXPECT_EQ(Admin.GetMode(), 2);
  EXPECT_FALSE(move.Button(0)->isChecked());
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(zoom.GetButtonDown(i)) << i;
  EXPECT_FALSE(zoom.GetButtonVisible(7));
}

TEST_F(ToolbarsFixture, TwentyLayersGiveSixteenButtonsTheHighestFirst) {
  AddLayers(20);
  Schema.Layers().GetLayer(13).SetSelectable(false);
  Schema.Layers().GetLayer(15).SetHint("Body");
  Probe<TToolbar3DSelect> select;
  Admin.Toolbars().SetSelect(&select);
  Admin.SetSchema(&Schema);
  ASSERT_EQ(select.ListedCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(select.Listed(i), &Schema.Layers().GetLayer(15 - i)) << i;
  EXPECT_EQ(select.Button(1)->toolTip(), "Body");
  EXPECT_EQ(select.Button(2)->toolTip(), QString::fromUtf8("Zapne nebo vypne vybírání objektů ve vrstvě"));
  EXPECT_TRUE(select.GetButtonVisible(1));
  EXPECT_FALSE(select.GetButtonVisible(3));  // layer 13 is not selectable
  EXPECT_TRUE(select.GetButtonVisible(16));  // layer 0
  EXPECT_FALSE(select.GetButtonVisible(33));
  EXPECT_FALSE(select.GetButtonEnabled(-1));

  // The Arrow is down exactly when no layer is selecting.
  EXPECT_TRUE(select.GetButtonDown(0));
  EXPECT_FALSE(select.GetButtonEnabled(27));
  select.Button(1)->click();
  EXPECT_TRUE(Schema.Layers().GetLayer(15).Selecting());
  EXPECT_FALSE(select.Button(0)->isChecked());
  EXPECT_TRUE(select.Button(1)->isChecked());
  EXPECT_TRUE(select.GetButtonEnabled(27));
  select.Button(0)->click();
  EXPECT_FALSE(Schema.Layers().GetLayer(15).Selecting());
  EXPECT_TRUE(select.Button(0)->isChecked());
  EXPECT_FALSE(select.Button(1)->isChecked());

  // A layer made unselectable later loses its button.
  Schema.Layers().GetLayer(15).SetSelectable(false);
  EXPECT_FALSE(select.GetButtonVisible(1));

  // The selection settings follow their buttons both ways.
  select.Button(select.GetUsedButton(tbslByRhomboid))->click();
  EXPECT_EQ(Admin.SelectBy(), sbRhomboid);
  select.Button(select.GetUsedButton(tbslOverlaps))->click();
  EXPECT_TRUE(Admin.SelectOverlaps());
  Admin.SetSelectAction(saInvert);
  EXPECT_TRUE(select.Button(select.GetUsedButton(tbslActionInvert))->isChecked());
  EXPECT_FALSE(select.Button(select.GetUsedButton(tbslActionSelect))->isChecked());

  int special = 0;
  select.OnSelectSpecial = [&](TToolbar3DSelect*) { ++special; };
  Admin.Toolbars().SetSelect(nullptr);
  select.Button(31)->click();  // fires without an administrator too
  EXPECT_EQ(special, 1);
  EXPECT_FALSE(select.GetButtonVisible(28));  // SelectEvery is not used by default
}

struct SourSysFixture : ToolbarsFixture {
  TSouradnySystem Systems[2];
  Probe<TToolbar3DSourSys> Bar;
  void SetUp() override {
    AddLayers(1);
    Systems[0].SetName("S1");
    Systems[1].SetName("S3");
    // The second of three systems is missing (the program's handler gives none).
    Schema.OnGetSSCount = [](TCustomSchema3D&, std::int32_t& N) { N = 3; };
    Schema.OnGetSS = [this](TCustomSchema3D&, std::int32_t I, TSouradnySystem*& S) {
      S = I == 0 ? &Systems[0] : I == 2 ? &Systems[1] : nullptr;
    };
    Admin.SetSchema(&Schema);
    Admin.Toolbars().SetSourSys(&Bar);
  }
};

TEST_F(SourSysFixture, PlaneAndSnapButtonsAndTheSystemsList) {
  EXPECT_TRUE(Bar.Button(3)->isChecked());  // XY
  Bar.Button(4)->click();
  EXPECT_EQ(Schema.GetPlaneKind(), 1);
  EXPECT_FALSE(Bar.Button(3)->isChecked());
  Bar.Button(4)->click();  // a second click cannot release the current plane
  EXPECT_EQ(Schema.GetPlaneKind(), 1);
  EXPECT_TRUE(Bar.Button(4)->isChecked());

  Bar.Button(7)->click();
  EXPECT_TRUE(Schema.GridSnap());
  Schema.SetGridSnap(false);
  EXPECT_FALSE(Bar.Button(7)->isChecked());

  EXPECT_EQ(Bar.List()->Items(), QStringList({QString::fromStdString(Schema.GetGlobalSS()->GetName()), "S1", "S3"}));
  EXPECT_EQ(Bar.List()->ItemIndex(), 0);
  Bar.List()->SelectIndex(1, true);
  EXPECT_EQ(Schema.GetActiveSS(), &Systems[0]);
  // The item after the missing system is the system it names.
  Bar.List()->SelectIndex(2, true);
  EXPECT_EQ(Schema.GetActiveSS(), &Systems[1]);
  EXPECT_EQ(Bar.List()->ItemIndex(), 2);
  Bar.List()->SelectIndex(0, true);
  EXPECT_EQ(Schema.GetActiveSS(), Schema.GetGlobalSS());

  Bar.Button(0)->click();  // build a user system
  EXPECT_EQ(Admin.GetMode(), 5);
  Bar.Button(0)->click();
  EXPECT_EQ(Admin.GetMode(), 2);
}

TEST_F(SourSysFixture, OffsetDialogCancelledKeepsTheOffsetAndOkSetsIt) {
  Schema.SetPlaneOffset(2.5);
  QString title, units;
  auto answer = [&](bool Ok, double Value) {
    QTimer::singleShot(0, [&, Ok, Value] {
      auto* dlg = qobject_cast<TFFloatInputDlg*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      title = dlg->windowTitle();
      units = dlg->IL_Units->Caption();
      EXPECT_DOUBLE_EQ(dlg->PromptEdit->Value(), 2.5);
      if (Ok) {
        dlg->PromptEdit->SetValue(Value);
        dlg->accept();
      } else {
        dlg->reject();
      }
    });
  };
  answer(false, 0);
  Bar.Button(6)->click();
  EXPECT_EQ(title, QString::fromUtf8("Editace odsazení pracovní roviny"));
  EXPECT_EQ(units, "[m]");
  EXPECT_DOUBLE_EQ(Schema.GetPlaneOffset(), 2.5);
  answer(true, -4);
  Bar.Button(6)->click();
  EXPECT_DOUBLE_EQ(Schema.GetPlaneOffset(), -4);

  // A handler replaces the dialog.
  Bar.OnGetOffsetSS = [](TToolbar3DSourSys*, double& V) { V += 1; };
  Bar.Button(6)->click();
  EXPECT_DOUBLE_EQ(Schema.GetPlaneOffset(), -3);
}

}  // namespace
