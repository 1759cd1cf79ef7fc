// The values-along-a-line windows in the plate program: one comes with the result desktop, the
// window command adds more, each one lists the model's result sources, and closing the views
// closes them too.
#include "DS_Form_HodnotyNaLinii.h"
#include "DS_Oblast.h"
#include "DS_ResultLayers.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "DS_ZatStav.h"
#include "PlatePrintFixture.h"
#include "RCCtrls.h"
#include "RCPrintDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>

namespace velt::plate::test {
namespace {

using LineValuesInWindow = TPlateWindowTest;

std::int32_t LineWindows(TForm_Main& W) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < W.DesktopPost->ItemCount(); ++i)
    n += dynamic_cast<TForm_HodnotyNaLinii*>(W.DesktopPost->Items(i)->Form()) != nullptr;
  return n;
}

TEST_F(LineValuesInWindow, ResultDesktopCommandsAndTheResultSources) {
  TForm_Main& w = *Window;
  auto* lc = new TDSZatStav(w.Model());
  lc->Number = 1;
  w.Model()->LoadCases->AddZatStav(lc);
  w.Model()->State = 3;
  // Not in input mode.
  const std::int32_t items = w.DesktopPost->ItemCount();
  w.AI_Window_NoveHodnotyNaLinii->trigger();
  EXPECT_EQ(w.DesktopPost->ItemCount(), items);
  w.SetProcessorMode(2);
  ASSERT_EQ(LineWindows(w), 1);
  w.AI_Window_NoveHodnotyNaLinii->trigger();
  QApplication::processEvents();
  ASSERT_EQ(LineWindows(w), 2);
  auto* second = dynamic_cast<TForm_HodnotyNaLinii*>(w.DesktopPost->Items(w.DesktopPost->ItemCount() - 1)->Form());
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Item()->Caption().toStdString(), "Průběh 2");
  EXPECT_EQ(second->Number(), 2);
  EXPECT_EQ(second->CX_Zatizeni->Items(), (QStringList{QStringLiteral("(žádné)"), QStringLiteral("ZS 1")}));
  second->CX_Zatizeni->SelectIndex(1, true);
  std::int32_t kind = 0, number = 0;
  second->GetResultSource(kind, number);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(number, 1);
  // "&Zavři pohledy" closes the views and the values-along-a-line windows.
  w.CloseViewsExecute();
  EXPECT_EQ(LineWindows(w), 0);
}

TEST_F(LineValuesInWindow, TheDrawingsPicksReachTheWaitingWindow) {
  TForm_Main& w = *Window;
  auto* lc = new TDSZatStav(w.Model());
  lc->Number = 4;
  w.Model()->LoadCases->AddZatStav(lc);
  w.Model()->State = 3;
  w.SetProcessorMode(2);
  TForm_HodnotyNaLinii* line = nullptr;
  TItem_Post* view = nullptr;
  for (std::int32_t i = 0; i < w.DesktopPost->ItemCount(); ++i) {
    if (!line) line = dynamic_cast<TForm_HodnotyNaLinii*>(w.DesktopPost->Items(i)->Form());
    if (!view) view = dynamic_cast<TItem_Post*>(w.DesktopPost->Items(i));
  }
  ASSERT_TRUE(line && view);
  view->Settings->ResultKind = 1;
  view->Settings->ResultNumber = 4;
  w.MdiPost->setActiveSubWindow(view->Form());
  QApplication::processEvents();
  // The user works in the line window: the view stays the result view that was active last.
  w.MdiPost->setActiveSubWindow(line);
  QApplication::processEvents();
  // Drawing a segment: the button makes the window the drawing's target of a segment entry.
  line->TB_EditGraficky->click();
  ASSERT_TRUE(line->TB_EditGraficky->isChecked());
  ASSERT_EQ(w.PickForm.data(), line);
  TItemAddInfo segment;
  segment.Kind = 1;
  segment.Start.Pt = {1, 2};
  segment.End.Pt = {5, 2};
  w.GDESchema->Layers().GetLayer(kLayerPrubehyNaLinii)->ItemAdd(segment);
  // A window without a result source took the active view's.
  std::int32_t kind = 0, number = 0;
  line->GetResultSource(kind, number);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(number, 4);
  TXYPt a, b;
  line->GetSegment(a, b);
  EXPECT_EQ(a.X, 1);
  EXPECT_EQ(b.X, 5);
  TResultMarker marker;
  ASSERT_TRUE(line->Marker(marker));
  EXPECT_EQ(marker.Number, line->Number());
  EXPECT_EQ(marker.Line, 0);
  EXPECT_EQ(marker.B.X, 5);
  // Leaving the entry puts the button up.
  w.GDEAdmin->ResetMode();
  EXPECT_FALSE(line->TB_EditGraficky->isChecked());
  // Picking a line: the line layer's pick mode waits for the click.
  line->TB_VyberGraficky->click();
  EXPECT_TRUE(line->TB_VyberGraficky->isChecked());
  EXPECT_EQ(w.PickForm.data(), line);
  EXPECT_TRUE(w.GDESchema->Layers().GetLayer(kLayerLinie)->UserModes().Items(kModeVyberLiniePrubehu)->IsCurrent());
  line->TB_VyberGraficky->click();  // up again: the drawing leaves the pick
  EXPECT_FALSE(line->TB_VyberGraficky->isChecked());
  EXPECT_EQ(w.GDEAdmin->GetMode(), 2);
}

// The graph prints under its header: the result source and the segment it follows.
using LineValuesPrint = PlateWindowPrint;

TEST_F(LineValuesPrint, TheGraphPrintsUnderItsSegment) {
  TForm_Main& w = *Window;
  TDSData& m = *w.Model();
  // One 4 x 2 m element on subsoil settling uniformly by 2 mm.
  auto* macro = new TDSMakroprvek(&m);
  macro->Number = 1;
  macro->OnSubsoil = true;
  m.MacroElements->Add(macro);
  m.MeshPoints = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
  m.MeshElements = {{{0, 1, 2, 3}, macro, {0, 0, 4, 2}}};
  m.NewPointTree();
  auto* lc = new TDSZatStav(&m);
  lc->Number = 1;
  m.LoadCases->AddZatStav(lc);
  lc->NodeDeformations.assign(4, TUzlDef{{0.002, 0, 0}});
  lc->NodeForces.assign(4, TUzlSily{});
  lc->ContactStress.assign(4, 10.0);
  m.State = 3;
  w.SetProcessorMode(2);
  TForm_HodnotyNaLinii* line = nullptr;
  for (std::int32_t i = 0; i < w.DesktopPost->ItemCount() && !line; ++i)
    line = dynamic_cast<TForm_HodnotyNaLinii*>(w.DesktopPost->Items(i)->Form());
  ASSERT_TRUE(line);
  line->SetResultSource(1, 1);
  line->SetSegment({0, 1}, {4, 1});
  w.MdiPost->setActiveSubWindow(line);
  QApplication::processEvents();

  const QString text = GraphicPrintText("prubeh.pdf");
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_TRUE(text.contains(QStringLiteral("Průběh po úsečce"))) << text.toStdString();
  // The graph itself: its y caption and unit labels.
  EXPECT_TRUE(text.contains(QStringLiteral("wz"))) << text.toStdString();

  // The copy: the graph as a picture on the clipboard.
  QGuiApplication::clipboard()->clear();
  w.CopyImageExecute();
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  ASSERT_TRUE(mime->hasFormat(QStringLiteral("image/svg+xml")));
  const QString svg = QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml")));
  // Its curve in the graph's blue.
  EXPECT_TRUE(svg.contains(QStringLiteral("stroke=\"#0000ff\""))) << svg.left(3000).toStdString();
}

// A graph window that follows nothing yet is current as a job's desktop comes up (it is made
// last), or after a text print: the graphic print and the picture copy take the drawing the user
// last looked at, not the graph's empty page.
TEST_F(LineValuesPrint, AGraphFollowingNothingLeavesThePrintToTheDrawingLastLookedAt) {
  TForm_Main& w = *Window;
  TDSData& m = *w.Model();
  auto* macro = new TDSMakroprvek(&m);
  macro->Number = 1;
  macro->OnSubsoil = true;
  m.MacroElements->Add(macro);
  m.MeshPoints = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
  m.MeshElements = {{{0, 1, 2, 3}, macro, {0, 0, 4, 2}}};
  m.NewPointTree();
  auto* lc = new TDSZatStav(&m);
  lc->Number = 1;
  m.LoadCases->AddZatStav(lc);
  lc->NodeDeformations.assign(4, TUzlDef{{0.002, 0, 0}});
  lc->NodeForces.assign(4, TUzlSily{});
  lc->ContactStress.assign(4, 10.0);
  m.State = 3;
  w.SetProcessorMode(2);
  TForm_Child* view = nullptr;
  TForm_HodnotyNaLinii* line = nullptr;
  for (std::int32_t i = 0; i < w.DesktopPost->ItemCount(); ++i) {
    if (!view) view = dynamic_cast<TForm_Child*>(w.DesktopPost->Items(i)->Form());
    if (!line) line = dynamic_cast<TForm_HodnotyNaLinii*>(w.DesktopPost->Items(i)->Form());
  }
  ASSERT_TRUE(view && line);
  w.MdiPost->setActiveSubWindow(view);
  QApplication::processEvents();
  w.MdiPost->setActiveSubWindow(line);
  QApplication::processEvents();
  ASSERT_EQ(w.ActivationMonitor->CurrentForm(), line);

  const QString text = GraphicPrintText("vysledky.pdf");
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_TRUE(text.contains(QStringLiteral("Veličina: wz"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("(žádné)"))) << text.toStdString();
  // The copy is the drawing's picture too, not the graph's.
  QGuiApplication::clipboard()->clear();
  w.CopyImageExecute();
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  const QString svg = QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml")));
  EXPECT_FALSE(svg.contains(QStringLiteral("stroke=\"#0000ff\""))) << svg.left(3000).toStdString();

  // Once the graph follows a segment, it is its own page again.
  line->SetResultSource(1, 1);
  line->SetSegment({0, 1}, {4, 1});
  QApplication::processEvents();
  EXPECT_TRUE(GraphicPrintText("prubeh.pdf").contains(QStringLiteral("Průběh po úsečce")));
}

}  // namespace
}  // namespace velt::plate::test
