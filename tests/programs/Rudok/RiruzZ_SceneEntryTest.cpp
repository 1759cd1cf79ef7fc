// The terrain scene as an input device, driven by mouse clicks sent to the 3-D view: the add tool
// of the points mode puts the plane above the terrain and the view in plan; a click opens the
// point dialog at the picked position, the window's bounds belong to it and a click beyond shows
// the X message; an edge picks two existing points; a delete click on a generated edge or
// borehole does nothing; the select tool's invert action deselects a point and the points table
// follows; entered points save, reopen and save to the same bytes (but for the refitted view).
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
#include "RiruzZ_Prirazeni.h"
#include "RiruzZ_SubForm_Zakl_Data.h"
#include "QL_Zeminy.h"
#include "RiruzZ_SubForm_BodyKubatury.h"
#include "RiruzZ_SubForm_BodyTerenu.h"
#include "RiruzZ_SubForm_HranyKubatury.h"
#include "RiruzZ_SubForm_HranyTerenu.h"
#include "RiruzZ_SubForm_Stavby.h"
#include "RiruzZ_SubForm_Vrty.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "SourSys3D.h"
#include "Toolbars3D.h"
#include "World3D.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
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
    // The pointer goes there too: the administrator ends an entry whose pointer left the view.
    QCursor::setPos(Form->Schema3DView->mapToGlobal(P));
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

  // The Edit tool takes over: the Add tool goes up, the plan view stays until the selection mode.
  f.TB_Editovat->click();
  EXPECT_FALSE(f.TB_Pridat->isChecked());
  EXPECT_TRUE(f.TB_Editovat->isChecked());
  EXPECT_EQ(f.Schema3D->ActiveLayer()->ActiveMode(), &f.Schema3D->ActiveLayer()->UserMode(kUserEdit));
  EXPECT_TRUE(f.PohledUlozen);
  EXPECT_EQ(w.World().GetProjectionType(), ptOrtho);
  f.TB_Editovat->click();
  EXPECT_FALSE(f.TB_Editovat->isChecked());
  EXPECT_EQ(f.Administrator3D->GetMode(), 2);
  EXPECT_FALSE(f.PohledUlozen);
  EXPECT_EQ(w.World().GetProjectionType(), ptPerspective);

  // Releasing the Add tool ends the entry and brings the saved perspective view back.
  f.TB_Pridat->click();
  f.TB_Pridat->click();
  EXPECT_FALSE(f.TB_Pridat->isChecked());
  EXPECT_EQ(f.Administrator3D->GetMode(), 2);
  EXPECT_FALSE(f.PohledUlozen);
  EXPECT_EQ(w.World().GetProjectionType(), ptPerspective);
}

std::vector<std::uint8_t> FileBytes(const std::string& Name) {
  QFile file(QString::fromStdString(Name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray b = file.readAll();
  return {b.begin(), b.end()};
}

TTRBodTerenu* Point(TTRData& D, std::int32_t I) { return static_cast<TTRBodTerenu*>(D.Body->GetItem(D.Body->GetBaseIndex() + I)); }

// Adds a point by a click at (X, Y) in the plan view of the running add tool.
void ClickPoint(Window& W, double X, double Y, double Z) {
  bool seen = false;
  OnDialog(AddPointAt(Z), &seen);
  W.Click(W.Pixel({X, Y, W.Form->Schema3D->GetActiveSS()->GetOffset()}));
  ASSERT_TRUE(seen) << X << " " << Y;
  W.Settle();
}

TEST(SceneEntry, EdgesSelectionAndTheEnteredTerrainSavedTwiceToTheSameBytes) {
  Window w;
  TForm_Main& f = *w.Form;
  f.Schema3D->SetGridSnap(true);
  f.Administrator3D->UpdateGridSnap();
  f.TB_Pridat->click();
  w.Settle();
  ClickPoint(w, -4, -3, 2);
  ClickPoint(w, 3, -2, 3);
  ClickPoint(w, 1, 4, 5);
  f.TB_Pridat->click();
  w.Settle();
  std::vector<std::int32_t> user;
  for (std::int32_t i = 0; i < f.Data->Body->GetCount(); ++i)
    if (!Point(*f.Data, i)->Generovany) user.push_back(Point(*f.Data, i)->Cislo);
  ASSERT_EQ(user, (std::vector<std::int32_t>{1, 2, 3}));

  // The edges mode: the add tool leaves the view, the entry picks two existing points.
  f.ModeClick(kModeHrany);
  ASSERT_NE(qobject_cast<TSubForm_HranyTerenu*>(f.CurrentFrame()), nullptr);
  w.Settle();
  const TWorld3DSettings view = w.World().GetSettings();
  f.TB_Pridat->click();
  EXPECT_EQ(w.World().GetSettings().ProjectionType, view.ProjectionType);
  EXPECT_FALSE(f.PohledUlozen);
  w.Settle();
  auto userEdges = [&] {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (std::int32_t i = f.Data->Hrany->GetBaseIndex(); i <= f.Data->Hrany->GetLastIndex(); ++i) {
      auto* h = static_cast<TTRHrana*>(f.Data->Hrany->GetItem(i));
      if (!h->Generovana) out.emplace_back(h->Bod1->Cislo, h->Bod2->Cislo);
    }
    return out;
  };
  EXPECT_FALSE(f.Administrator3D->EntryPlaneOnly());
  w.Click(w.Pixel(Point(*f.Data, 0)->Bod));
  w.Click(w.Pixel(Point(*f.Data, 2)->Bod));
  w.Settle();
  EXPECT_EQ(userEdges(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}}));
  {
    // The same point twice is the edges panel's to refuse.
    MessageLog same;
    w.Click(w.Pixel(Point(*f.Data, 1)->Bod));
    w.Click(w.Pixel(Point(*f.Data, 1)->Bod));
    w.Settle();
    EXPECT_EQ(same.Texts, std::vector<std::string>{"Počátek a konec hrany nesmí být ve stejném bodě!"});
    EXPECT_EQ(userEdges().size(), 1u);
  }
  f.TB_Pridat->click();

  // A delete click on an edge the document made along the working window does nothing.
  const TTRHrana* boundary = nullptr;
  for (std::int32_t i = f.Data->Hrany->GetBaseIndex(); i <= f.Data->Hrany->GetLastIndex() && !boundary; ++i)
    if (static_cast<TTRHrana*>(f.Data->Hrany->GetItem(i))->Generovana) boundary = static_cast<TTRHrana*>(f.Data->Hrany->GetItem(i));
  ASSERT_NE(boundary, nullptr);
  const std::int32_t edgeCount = f.Data->Hrany->GetCount();
  const TXYZPt a = boundary->Bod1->Bod, b = boundary->Bod2->Bod;
  f.TB_Mazat->click();
  EXPECT_EQ(f.Schema3D->ActiveLayer()->ActiveMode(), &f.Schema3D->ActiveLayer()->UserMode(kUserDelete));
  w.Settle();
  MessageLog log;
  w.Click(w.Pixel({(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2}));
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(f.Data->Hrany->GetCount(), edgeCount);
  f.TB_Mazat->click();

  // Back in the points mode the select tool inverts a selected point; its row mark follows.
  f.ModeClick(kModeBody);
  w.Settle();
  Point(*f.Data, 1)->Oznaceny = true;
  w.Points()->ObnovTabulku();
  w.Settle();
  TCellGrid* grid = w.Points()->findChild<TCellGrid*>();
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->Rows().LSelected(1));
  w.Settle();
  TSchema3DLayer& body = f.Schema3D->Layers().GetLayer(lyBody);
  body.SetSelecting(true);
  f.Administrator3D->SetSelectBy(scene3d::sbPoint);
  f.Administrator3D->SetSelectAction(scene3d::saInvert);
  w.Click(w.Pixel(Point(*f.Data, 1)->Bod));
  w.Settle();
  EXPECT_FALSE(Point(*f.Data, 1)->Oznaceny);
  EXPECT_FALSE(grid->Rows().LSelected(1));
  w.Click(w.Pixel(Point(*f.Data, 2)->Bod));
  w.Settle();
  EXPECT_TRUE(Point(*f.Data, 2)->Oznaceny);
  EXPECT_TRUE(grid->Rows().LSelected(2));
  w.Settle();

  if (const char* shot = std::getenv("VELT_TERRAIN_SHOT")) {
    w.Form->Schema3DView->Render();
    w.Form->Schema3DView->Canvas().save(QString::fromUtf8(shot));
  }

  // Saved under its name, reopened and saved again: the same bytes, but for the view. Opening
  // fits the view to the whole terrain (and each fit starts from the view the file had), so the
  // stored view record and the header's checksum over it are left out of the comparison.
  const std::string file = w.Dir.filePath(QStringLiteral("teren.qtr")).toStdString();
  f.SetFileName(file);
  auto saveMasked = [&] {
    EXPECT_TRUE(f.FileSide->SaveToFile(file));
    std::vector<std::uint8_t> bytes = FileBytes(file);
    const TTRPohled& view = f.Config->Pohled;
    auto at = std::search(bytes.begin(), bytes.end(), view.begin(), view.end());
    EXPECT_NE(at, bytes.end());
    if (at != bytes.end()) std::fill(at, at + static_cast<std::ptrdiff_t>(view.size()), 0);
    if (bytes.size() > 44) std::fill(bytes.begin() + 40, bytes.begin() + 44, 0);
    return bytes;
  };
  const std::vector<std::uint8_t> entered = saveMasked();
  ASSERT_GT(entered.size(), 1000u);
  f.OpenAnyFile(file);
  w.Settle();
  EXPECT_EQ(f.Data->Hrany->GetCount(), edgeCount);
  EXPECT_EQ(Point(*f.Data, 2)->Bod.Z, 5);
  EXPECT_TRUE(entered == saveMasked());
}

TEST(SceneEntry, BasicDataAndSoilAssignmentTakeTheirModesAndTheAssignmentTheDrawing) {
  Window w;
  TForm_Main& f = *w.Form;
  auto* soil = new TQLZemina();
  soil->Nazev = "Jíl";
  soil->Barva = 0x2080C0;
  f.Data->GetZeminy().Add(soil);
  f.ModeClick(kModeZakladniData);
  auto* basic = qobject_cast<TSubForm_ZaklData*>(f.CurrentFrame());
  ASSERT_NE(basic, nullptr);
  basic->BB_PridatClick();
  EXPECT_EQ(f.Data->PocetVrstev(), 2);
  w.Settle();
  if (const char* shot = std::getenv("VELT_TERRAIN_SHOT")) f.grab().save(QString::fromUtf8(shot) + "_zakl.png");

  QAction* zoom = f.findChild<QAction*>(QStringLiteral("MI_Nastaveni_PanelyNastroju_Meritko"));
  ASSERT_NE(zoom, nullptr);
  ASSERT_TRUE(zoom->isChecked());
  f.ModeClick(kModePrirazeni);
  auto* assignment = qobject_cast<TSubForm_Prirazeni*>(f.CurrentFrame());
  ASSERT_NE(assignment, nullptr);
  w.Settle();
  EXPECT_FALSE(f.Schema3DView->isVisible());
  EXPECT_TRUE(f.SchemaView->isVisible());
  EXPECT_FALSE(zoom->isChecked());
  EXPECT_FALSE(zoom->isEnabled());
  EXPECT_FALSE(f.Toolbar3DZoom->isVisible());
  // Both layers got the one soil when the panel was shown.
  EXPECT_EQ(f.Data->ZeminaVrstvy(1), soil);
  EXPECT_EQ(f.Data->ZeminaVrstvy(2), soil);
  if (const char* shot = std::getenv("VELT_TERRAIN_SHOT")) f.grab().save(QString::fromUtf8(shot) + "_prirazeni.png");
  f.ModeClick(kModeBody);
  w.Settle();
  EXPECT_TRUE(f.Schema3DView->isVisible());
  EXPECT_TRUE(zoom->isChecked());
  EXPECT_TRUE(zoom->isEnabled());
  EXPECT_TRUE(f.Toolbar3DZoom->isVisible());
}

TEST(SceneEntry, ADeleteClickSkipsGeneratedBoreholesAndMarksTheDocumentWhileItAsks) {
  Window w;
  TForm_Main& f = *w.Form;
  f.Data->PridejVrstvu();
  auto* v = new TTRVrt(f.Data.get(), f.Data->PocetVrstev());
  v->Cislo = 1;
  v->Bod = {1, 1, 3};
  f.Data->Vrty->Add(v);
  f.Data->GenerujOkraj();
  f.AktualizujOvladani();
  f.ModeClick(kModeVrty);
  ASSERT_NE(qobject_cast<TSubForm_Vrty*>(f.CurrentFrame()), nullptr);
  const std::int32_t count = f.Data->Vrty->GetCount();
  ASSERT_EQ(count, 5);
  std::int32_t generated = -1, user = -1;
  for (std::int32_t i = 0; i < count; ++i)
    (static_cast<TTRVrt*>(f.Data->Vrty->GetItem(f.Data->Vrty->GetBaseIndex() + i))->Generovany ? generated : user) = i;
  f.TB_Mazat->click();
  EXPECT_EQ(f.Schema3D->ActiveLayer(), &f.Schema3D->Layers().GetLayer(lyVrty));
  // The user modes' clicks as the layer's picking hands them over (item 0 based).
  TSchema3DLayerUserMode& remove = f.Schema3D->Layers().GetLayer(lyVrty).UserMode(kUserDelete);
  bool cont = true;
  std::vector<bool> deleting;
  SetMessageBoxAnswerer([&](const TMessageRequest& R) {
    deleting.push_back(f.Data->Mazani);
    return R.buttons & mbNo ? static_cast<int>(mrNo) : DefaultMessageResult(R.buttons);
  });
  remove.OnModeMouseClick(remove, f.Schema3DView, generated, scene3d::mbLeft, {}, {0, 0}, {0, 0, 0}, cont);
  EXPECT_TRUE(deleting.empty());
  EXPECT_EQ(f.Data->Vrty->GetCount(), count);
  remove.OnModeMouseClick(remove, f.Schema3DView, user, scene3d::mbLeft, {}, {0, 0}, {0, 0, 0}, cont);
  SetMessageBoxAnswerer(nullptr);
  // Asked once, with the deleting flag up; "&Ne" keeps the borehole and the flag goes down.
  EXPECT_EQ(deleting, std::vector<bool>{true});
  EXPECT_FALSE(f.Data->Mazani);
  EXPECT_EQ(f.Data->Vrty->GetCount(), count);
  f.TB_Mazat->click();
  EXPECT_EQ(f.Administrator3D->GetMode(), 2);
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

// The structures macro in the window: clicks of the add tool enter the outline's points with the
// highest elevation (no model to ask), "P&rovést" cuts the structure in, and the volume
// edition's point limit closes its panel.
TEST(SceneEntry, StructureOutlineClickedInAndCutIntoTheTerrain) {
  Window w;
  TForm_Main& f = *w.Form;
  auto* far = new TTRBodTerenu(f.Data.get());
  far->Cislo = 1;
  far->Bod = {8, 8, 100};
  f.Data->Body->Add(far);
  f.ModeClick(kModeStavby);
  auto* panel = qobject_cast<TSubForm_Stavby*>(f.CurrentFrame());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->windowTitle(), "Stavby");
  f.TB_Pridat->click();
  ASSERT_EQ(f.Schema3D->ActiveLayer(), &f.Schema3D->Layers().GetLayer(lyStavby));
  w.Settle();
  MessageLog log;
  const TXYZPt corners[] = {{-5, -5, 101}, {5, -5, 101}, {5, 5, 101}, {-5, 5, 101}};
  for (const TXYZPt& c : corners) {
    w.Click(w.Pixel(c));
    w.Settle();
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  const TWRCollection& outline = *f.Data->Stavba->BodyStavby;
  ASSERT_EQ(outline.GetCount(), 4);
  for (std::int32_t i = 1; i <= 4; ++i) {
    const auto* p = static_cast<const TTRBodTerenu*>(outline.GetItem(i));
    EXPECT_EQ(p->Cislo, i);
    EXPECT_NEAR(p->Bod.X, corners[i - 1].X, 0.05);
    EXPECT_DOUBLE_EQ(p->Bod.Z, 100);
  }
  EXPECT_FALSE(f.PrvniPolozka);
  EXPECT_EQ(panel->CG_3D_Body->Rows().Count(), 4);
  EXPECT_TRUE(panel->BB_Proved->isEnabled());
  f.TB_Pridat->click();

  // A click outside the working window adds nothing.
  f.TB_Pridat->click();
  w.Settle();
  w.Click(w.Pixel({10.5, 0, 101}));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "X-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-10.00, 10.00>.");
  EXPECT_EQ(outline.GetCount(), 4);
  f.TB_Pridat->click();

  // The terrain model must be there: with it the structure is cut in.
  panel->BB_Proved->click();
  EXPECT_EQ(log.Texts.back(), "K této operaci je nutné mít vygenerovaný model.");
  f.VygenerovanoPriOtevreni = true;
  f.Data->ModelVygenerovan = true;
  panel->BB_ProvedClick();
  EXPECT_EQ(outline.GetCount(), 0);
  EXPECT_FALSE(f.Data->ModelVygenerovan);
  std::int32_t own = 0;
  for (std::int32_t i = 1; i <= f.Data->Body->GetCount(); ++i)
    own += static_cast<TTRBodTerenu*>(f.Data->Body->GetItem(i))->Generovany ? 0 : 1;
  EXPECT_EQ(own, 1 + 8);
  EXPECT_EQ(f.CurrentMode(), kModeStavby);

  // The volume edition: at the point limit its panel leaves the edit area once the click is done.
  f.Data->ModelVygenerovan = true;
  f.AktualizujOvladani();
  f.ModeClick(kModeKubaturyStavby);
  auto* volumes = qobject_cast<TSubForm_StavbyKubatur*>(f.CurrentFrame());
  ASSERT_NE(volumes, nullptr);
  for (std::int32_t n = 1; n <= 1000; ++n) {
    auto* p = new TTRBodTerenu(f.KubaturyData.get());
    p->Cislo = n;
    p->Bod = {-9 + n % 30 * 0.5, 8 + n / 500.0, 0};
    f.KubaturyData->Body->Add(p);
  }
  for (const TXYZPt& c : corners) EXPECT_TRUE(PridejBodStavbyZeSceny(*volumes, c.X, c.Y));
  f.KubaturyData->ModelVygenerovan = true;
  volumes->BB_ProvedClick();
  EXPECT_EQ(log.Texts.back(), "Maximální počet bodů je 1000 !");
  EXPECT_EQ(f.CurrentFrame(), volumes);
  QApplication::processEvents();
  EXPECT_EQ(f.CurrentFrame(), nullptr);
  EXPECT_EQ(f.KubaturyData->Body->GetCount(), 1000);
  EXPECT_EQ(f.KubaturyData->Stavba->BodyStavby->GetCount(), 4);
}

// The volume edition in the window: the outline clicked in with the volume add tool, the upper
// outline added to the base terrain, and the window in the terrain points mode afterwards.
TEST(SceneEntry, VolumeStructureAddsItsUpperOutlineToTheTerrain) {
  Window w;
  TForm_Main& f = *w.Form;
  f.Data->ModelVygenerovan = true;
  f.AktualizujOvladani();
  f.ModeClick(kModeKubaturyStavby);
  auto* panel = qobject_cast<TSubForm_StavbyKubatur*>(f.CurrentFrame());
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->CB_PridejDoPT->isChecked());
  f.TB_KubaturyPridej->click();
  ASSERT_EQ(f.Schema3D->ActiveLayer(), &f.Schema3D->Layers().GetLayer(lyKubaturyStavby));
  w.Settle();
  MessageLog log;
  for (const TXYZPt& c : {TXYZPt{-5, -5, 1}, TXYZPt{5, -5, 1}, TXYZPt{5, 5, 1}, TXYZPt{-5, 5, 1}}) {
    w.Click(w.Pixel(c));
    w.Settle();
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  ASSERT_EQ(f.KubaturyData->Stavba->BodyStavby->GetCount(), 4);
  EXPECT_EQ(f.Data->Stavba->BodyStavby->GetCount(), 0);
  EXPECT_EQ(panel->CG_3D_Body->Rows().Count(), 4);
  f.TB_KubaturyPridej->click();

  panel->CB_PridejDoPT->click();
  EXPECT_TRUE(f.KubaturyData->PridatObrysDoTerenu);
  f.KubaturyData->ModelVygenerovan = true;
  f.VygenerovanoPriOtevreni = true;
  panel->BB_ProvedClick();
  EXPECT_EQ(f.KubaturyData->Body->GetCount(), 8);
  EXPECT_EQ(f.KubaturyData->Hrany->GetCount(), 12);
  EXPECT_FALSE(f.KubaturyData->ModelVygenerovan);
  EXPECT_FALSE(f.Data->ModelVygenerovan);
  EXPECT_FALSE(f.VygenerovanoPriOtevreni);
  std::int32_t points = 0, edges = 0;
  for (std::int32_t i = 1; i <= f.Data->Body->GetCount(); ++i)
    points += static_cast<TTRBodTerenu*>(f.Data->Body->GetItem(i))->Generovany ? 0 : 1;
  for (std::int32_t i = 1; i <= f.Data->Hrany->GetCount(); ++i)
    edges += static_cast<TTRHrana*>(f.Data->Hrany->GetItem(i))->Generovana ? 0 : 1;
  EXPECT_EQ(points, 4);
  EXPECT_EQ(edges, 4);
  EXPECT_EQ(f.CurrentMode(), kModeKubaturyStavby);
  QApplication::processEvents();
  EXPECT_EQ(f.CurrentMode(), kModeBody);
  EXPECT_NE(w.Points(), nullptr);
}

std::vector<std::int32_t> Numbers(const TWRCollection& List) {
  std::vector<std::int32_t> n;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    n.push_back(static_cast<const TTRBase*>(List.GetItem(i))->Cislo);
  return n;
}

// The volume modes: points added by clicks go into the volumes (the terrain keeps its own), an
// edge picks two volume points, and a delete click takes a point with its edge while the volumes
// mark what goes.
TEST(SceneEntry, VolumePointsAndEdgesAreEnteredInTheirModes) {
  Window w;
  TForm_Main& f = *w.Form;
  f.Schema3D->SetGridSnap(true);
  f.Administrator3D->UpdateGridSnap();
  f.Data->ModelVygenerovan = true;  // the volume modes stand on a generated terrain
  f.AktualizujOvladani();
  f.ModeClick(kModeKubaturyBody);
  ASSERT_NE(qobject_cast<TSubForm_BodyKubatury*>(f.CurrentFrame()), nullptr);
  const std::int32_t terrain = f.Data->Body->GetCount();
  f.TB_KubaturyPridej->click();
  ASSERT_EQ(f.Schema3D->ActiveLayer(), &f.Schema3D->Layers().GetLayer(lyKubaturyBody));
  EXPECT_TRUE(f.PohledUlozen);
  w.Settle();
  ClickPoint(w, -4, -3, 2);
  ClickPoint(w, 3, -2, 3);
  f.TB_KubaturyPridej->click();
  w.Settle();
  TTRKubaturyData& k = *f.KubaturyData;
  ASSERT_EQ(Numbers(*k.Body), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(static_cast<TTRBodTerenu*>(k.Body->GetItem(1))->Bod.X, -4);
  EXPECT_EQ(f.Data->Body->GetCount(), terrain);

  f.ModeClick(kModeKubaturyHrany);
  ASSERT_NE(qobject_cast<TSubForm_HranyKubatury*>(f.CurrentFrame()), nullptr);
  f.TB_KubaturyPridej->click();
  ASSERT_EQ(f.Schema3D->ActiveLayer(), &f.Schema3D->Layers().GetLayer(lyKubaturyHrany));
  w.Settle();
  w.Click(w.Pixel(static_cast<TTRBodTerenu*>(k.Body->GetItem(2))->Bod));
  w.Click(w.Pixel(static_cast<TTRBodTerenu*>(k.Body->GetItem(1))->Bod));
  w.Settle();
  ASSERT_EQ(k.Hrany->GetCount(), 1);
  const auto* edge = static_cast<TTRHrana*>(k.Hrany->GetItem(1));
  EXPECT_EQ(edge->Bod1->Cislo, 2);
  EXPECT_EQ(edge->Bod2->Cislo, 1);
  f.TB_KubaturyPridej->click();

  f.ModeClick(kModeKubaturyBody);
  f.TB_KubaturyOdstran->click();
  TSchema3DLayerUserMode& remove = f.Schema3D->Layers().GetLayer(lyKubaturyBody).UserMode(kUserDelete);
  bool cont = true;
  std::vector<bool> deleting;
  SetMessageBoxAnswerer([&](const TMessageRequest& R) {
    deleting.push_back(k.Mazani);
    return DefaultMessageResult(R.buttons);
  });
  remove.OnModeMouseClick(remove, f.Schema3DView, 0, scene3d::mbLeft, {}, {0, 0}, {0, 0, 0}, cont);
  SetMessageBoxAnswerer(nullptr);
  EXPECT_EQ(deleting, std::vector<bool>{true});
  EXPECT_FALSE(k.Mazani);
  EXPECT_EQ(Numbers(*k.Body), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(k.Hrany->GetCount(), 0);
  f.TB_KubaturyOdstran->click();
}

}  // namespace
