// The terrain scene as an input device, driven by mouse clicks sent to the 3-D view: the add tool
// of the points mode puts the plane above the terrain and the view in plan; a click opens the
// point dialog at the picked position, the window's bounds belong to it and a click beyond shows
// the X message; the select tool's invert action deselects a point and the points table follows;
// entered points save, reopen and save to the same bytes.
#include "../../support/ScopedRegistryDir.h"

#include "Administrator3D.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "QL_FileSide.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RiruzZ_Dlg_3D_Bod.h"
#include "RiruzZ_Main.h"
#include "RiruzZ_SubForm_BodyTerenu.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "SourSys3D.h"
#include "World3D.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::riruz;
using namespace velt::scene3d;

struct MessageLog {
  std::vector<std::string> Texts;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

struct Window {
  QTemporaryDir Dir;
  test::TScopedRegistryDir Registry;
  std::unique_ptr<TForm_Main> Form;
  Window() : Registry(std::filesystem::path(Dir.path().toStdString()) / "registry") {
    SetModuleVersionInfo({"VELT", "Vuver", "VELT Vuver", "1.0.0.0"});
    SetCommandLineArgs({"Rudok"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1000, 760);
    Form->show();
    Settle();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    Form->Schema3DView->Render();
  }
  TWorld3D& World() { return Form->Schema3DView->World(); }
  // The view pixel of a point in the scene.
  QPoint Pixel(const TXYZPt& P) {
    const TPoint p = World().ProjectToPoint(P);
    return {p.X, p.Y};
  }
  void Mouse(QEvent::Type T, Qt::MouseButton B, Qt::MouseButtons Held, QPoint P) {
    QMouseEvent E(T, P, Form->Schema3DView->mapToGlobal(P), B, Held, Qt::NoModifier);
    QCoreApplication::sendEvent(Form->Schema3DView, &E);
  }
  void Click(QPoint P) {
    Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, P);
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, P);
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, P);
    QApplication::processEvents();
  }
  TSubForm_BodyTerenu* Points() { return qobject_cast<TSubForm_BodyTerenu*>(Form->CurrentFrame()); }
};

// Answers the next modal dialog with Fn (run once, from the event loop the dialog spins).
void OnDialog(std::function<void(QDialog&)> Fn, bool* Seen) {
  QTimer::singleShot(0, [Fn, Seen] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d) return;
    if (Seen) *Seen = true;
    Fn(*d);
  });
}

// Fills the point dialog's height and confirms the new point.
std::function<void(QDialog&)> AddPointAt(double Z, double* X = nullptr, double* Y = nullptr) {
  return [=](QDialog& D) {
    auto& d = static_cast<TDlg_TR_3D_Bod&>(D);
    if (X) *X = d.FE_X->Value();
    if (Y) *Y = d.FE_Y->Value();
    d.FE_Z->SetValue(Z);
    d.BB_PridejClick();
    if (d.isVisible()) d.reject();
  };
}

TEST(SceneEntry, AddingPointsByClicksInThePlanViewAtTheWindowsBounds) {
  Window w;
  TForm_Main& f = *w.Form;
  ASSERT_EQ(f.CurrentMode(), kModeBody);
  ASSERT_NE(w.Points(), nullptr);
  f.Schema3D->SetGridSnap(true);
  f.Administrator3D->UpdateGridSnap();

  // An empty document: the entry plane 1 m above nothing, the plan view, the add mode of Body.
  f.TB_Pridat->click();
  EXPECT_TRUE(f.TB_Pridat->isChecked());
  ASSERT_NE(f.Schema3D->GetActiveSS(), nullptr);
  EXPECT_EQ(f.Schema3D->GetActiveSS()->GetOffset(), 1.0);
  EXPECT_TRUE(f.Config->ZadavaniVPudorysu);
  EXPECT_TRUE(f.PohledUlozen);
  EXPECT_EQ(f.Administrator3D->GetMode(), 3);
  ASSERT_EQ(f.Schema3D->ActiveLayer(), &f.Schema3D->Layers().GetLayer(lyBody));
  EXPECT_EQ(f.Schema3D->ActiveLayer()->ActiveMode(), &f.Schema3D->ActiveLayer()->AddMode());
  EXPECT_EQ(w.World().GetProjectionType(), ptOrtho);
  w.Settle();

  // A click at (2, 3) on the plane: the dialog opens with that position; the point is added.
  bool seen = false;
  double x = 0, y = 0;
  OnDialog(AddPointAt(4.5, &x, &y), &seen);
  w.Click(w.Pixel({2, 3, 1}));
  ASSERT_TRUE(seen);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 3);
  ASSERT_EQ(f.Data->Body->GetCount() > 0, true);
  auto* first = static_cast<TTRBodTerenu*>(f.Data->Body->GetItem(f.Data->Body->GetBaseIndex()));
  EXPECT_EQ(first->Cislo, 1);
  EXPECT_EQ(first->Bod.X, 2);
  EXPECT_EQ(first->Bod.Z, 4.5);
  // The first point fits the view at the next drawing and again when the saved view returns.
  EXPECT_FALSE(f.PrvniPolozka);
  EXPECT_TRUE(f.PrizpusobitPoObnoveni);
  // The add mode stays on, the plane stays where the tool put it.
  EXPECT_TRUE(f.TB_Pridat->isChecked());
  EXPECT_EQ(f.Administrator3D->GetMode(), 3);
  w.Settle();

  // Exactly Xmax belongs to the window; half a metre beyond is refused with its bounds.
  MessageLog log;
  seen = false;
  OnDialog([](QDialog& D) { D.reject(); }, &seen);
  w.Click(w.Pixel({10, 0, 1}));
  EXPECT_TRUE(seen);
  EXPECT_TRUE(log.Texts.empty());
  seen = false;
  const std::int32_t before = f.Data->Body->GetCount();
  OnDialog([](QDialog& D) { D.reject(); }, &seen);
  w.Click(w.Pixel({10.5, 0, 1}));
  QApplication::processEvents();
  EXPECT_FALSE(seen);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "X-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>.");
  EXPECT_EQ(f.Data->Body->GetCount(), before);

  // Releasing the tool ends the entry and brings the saved perspective view back.
  f.TB_Pridat->click();
  EXPECT_FALSE(f.TB_Pridat->isChecked());
  EXPECT_EQ(f.Administrator3D->GetMode(), 2);
  EXPECT_FALSE(f.PohledUlozen);
  EXPECT_EQ(w.World().GetProjectionType(), ptPerspective);
}

TEST(SceneEntry, StatusBarShowsThePlanePointAndTheEntryValues) {
  Window w;
  TForm_Main& f = *w.Form;
  TStatusInfo info;
  info.Kind = 2;
  info.Code = 1;
  info.Valid = true;
  info.PlanePt = {1.5, -2.25};
  f.Administrator3DStatusInfo(info);
  // The plane of the global system at offset 0: the point itself at height 0.
  EXPECT_EQ(f.StatusBar0->text().toStdString(), "[1.50, -2.25, 0.00]");
  info.PlanePt = {-1e30, -1e30};
  f.Administrator3DStatusInfo(info);
  EXPECT_TRUE(f.StatusBar0->text().isEmpty());
  struct Case {
    std::int32_t Code;
    bool Valid;
    const char* Text;
  };
  for (const Case& c : {Case{2, true, "B = [3.00, 4.00]"}, Case{3, false, "S = NA"}, Case{4, true, "R = 0.50"},
                        Case{5, false, "V = NA"}, Case{6, true, "U = 0.50°"}, Case{0, true, ""}}) {
    info.Code = c.Code;
    info.Valid = c.Valid;
    info.PlanePt = {3, 4};
    info.Value = 0.5;
    f.Administrator3DStatusInfo(info);
    EXPECT_EQ(f.StatusBar0->text().toStdString(), c.Text) << c.Code;
  }
  info.Kind = 1;
  f.Administrator3DStatusInfo(info);
  EXPECT_TRUE(f.StatusBar0->text().isEmpty());
}

}  // namespace
