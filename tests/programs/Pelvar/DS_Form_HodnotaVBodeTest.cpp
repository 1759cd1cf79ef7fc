// The value-at-a-point window on the result desktop over a hand-built analysed square: the
// default window, the node and the point it follows, the result source it takes from the view
// active last, its copy to the clipboard, and the node dialog's refusal of a missing node.
#include "PlateWindowFixture.h"

#include "DS_AdminTexts.h"
#include "DS_Dlg_Bod2D.h"
#include "DS_Dlg_CisloStycniku.h"
#include "DS_PrintTexts.h"
#include "DS_ResultLayers.h"
#include "GDESchem.h"
#include "DS_Form_HodnotaVBode.h"
#include "ResultReportTestSupport.h"
#include "RCEdits.h"

#include <QClipboard>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class PointWindow : public velt::plate::test::TPlateWindowTest {
 protected:
  void SetUp() override {
    TPlateWindowTest::SetUp();
    result_report_test::ResultModel f;
    f.m.MeshElements[0].Bounds = TXYRect{0, 0, 2, 2};
    f.m.NewPointTree();
    // As a new task installs its model: the desktops start afresh with their default windows.
    Window->ClearDesktopsAndSettings();
    Window->SetModel(std::move(f.Model));
    Window->ResetDesktopsAndSettings();
    Window->SetProcessorMode(2);
    QApplication::processEvents();
    reporttexts::Install(Texts());
    SetReportTextLookup([](std::int32_t Id) { return reporttexts::Find(Texts(), Id).value_or("(No Index text)"); });
  }
  void TearDown() override {
    SetReportTextLookup(nullptr);
    TPlateWindowTest::TearDown();
  }
  // The print's and the result captions' texts, as the report-text module gives them.
  static const std::vector<reporttexts::Unit>& Texts() {
    static const std::vector<reporttexts::Unit> units{{&DSPrintTextBase, 7400, &DSPrintCzechTexts},
                                                      {&DSAdminTextBase, 7500, &DSAdminCzechTexts}};
    return units;
  }
  TForm_HodnotaVBode* PointForm(std::int32_t Index = 0) const {
    std::int32_t seen = 0;
    for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount(); ++i)
      if (auto* w = dynamic_cast<TForm_HodnotaVBode*>(Window->DesktopPost->Items(i)->Form()))
        if (seen++ == Index) return w;
    return nullptr;
  }
  std::string FirstLine(TForm_HodnotaVBode& W) const { return W.ValueLines().front(); }
};

TEST_F(PointWindow, TheDefaultWindowFollowsANodeOrAPointOfTheSourceChosen) {
  ASSERT_EQ(Window->ProcessorMode, 2);
  TForm_HodnotaVBode* w = PointForm();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Item()->Caption().toStdString(), "Hodnoty 1");
  EXPECT_EQ(w->ValueLines(), std::vector<std::string>{"Není vybrán zatěžovací případ!"});

  // A node picked on the drawing for a window without a source: the window takes the source of
  // the view active last. Node 7 is the first of the model's list.
  TForm_Child* view = nullptr;
  for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount(); ++i)
    if (auto* v = dynamic_cast<TForm_Child*>(Window->DesktopPost->Items(i)->Form())) view = v;
  ASSERT_NE(view, nullptr);
  view->SetResultSource(1, 1);
  Window->MdiPost->setActiveSubWindow(view);
  QApplication::processEvents();
  Window->MdiPost->setActiveSubWindow(w);
  QApplication::processEvents();
  TGDESchemaLayerUserMode* pick =
      Window->GDESchema->Layers().GetLayer(kLayerStycniky)->UserModes().Items(kModeVyberStycnikuHodnoty);
  Window->PickForm = w;
  bool goOn = true;
  pick->OnModeMouseClick(pick, nullptr, 0, Qt::LeftButton, {}, {}, goOn);
  Window->PickForm = nullptr;
  std::int32_t kind = -1, number = -1;
  w->GetResultSource(kind, number);
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(number, 1);
  EXPECT_EQ(w->GetNodeNumber(), 7);
  EXPECT_EQ(FirstLine(*w).rfind("wz     = ", 0), 0u) << FirstLine(*w);
  EXPECT_TRUE(w->IE_Stycnik->isVisibleTo(w) && !w->FE_X->isVisibleTo(w));

  // A point: the coordinates show instead of the node; the same point again changes nothing.
  w->SetValuePoint({5, 5});
  EXPECT_EQ(w->GetNodeNumber(), 0);
  EXPECT_EQ(w->ValueLines(), std::vector<std::string>{"Bod leží mimo desku!"});
  EXPECT_TRUE(w->FE_X->isVisibleTo(w) && !w->IE_Stycnik->isVisibleTo(w));
  int updates = 0;
  auto previous = Model().OnChange;
  Model().OnChange = [&] {
    ++updates;
    if (previous) previous();
  };
  w->SetValuePoint({5, 5});
  EXPECT_EQ(updates, 0);
  w->SetValuePoint({1, 1});
  EXPECT_EQ(updates, 1);
  Model().OnChange = previous;
  EXPECT_EQ(FirstLine(*w).rfind("wz     = ", 0), 0u);

  // The window's copy: its header, the source and the values as plain and rich text.
  w->setFocus();
  Window->DesktopPost->MdiClient()->setActiveSubWindow(w);
  QApplication::processEvents();
  Window->CopyImageExecute();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr) << (Messages.empty() ? "" : Messages.back());
  EXPECT_TRUE(mime->hasHtml());
  EXPECT_TRUE(mime->text().startsWith(QString::fromUtf8("Hodnoty v bodě")));
  EXPECT_TRUE(mime->text().contains(QString::fromStdString(FirstLine(*w)))) << mime->text().toStdString();

  // "Nové hodnoty v bodě" adds another window; "Zavři pohledy" closes the views and these.
  Window->AI_Window_NoveHodnotyVBode->trigger();
  ASSERT_NE(PointForm(1), nullptr);
  std::vector<std::string> captions{PointForm(0)->Item()->Caption().toStdString(),
                                    PointForm(1)->Item()->Caption().toStdString()};
  std::sort(captions.begin(), captions.end());
  EXPECT_EQ(captions, (std::vector<std::string>{"Hodnoty 1", "Hodnoty 2"}));
  Window->CloseViewsExecute();
  EXPECT_EQ(PointForm(), nullptr);
}

TEST_F(PointWindow, AResultViewsPictureHoldsTheDrawingAndItsScaleSideBySide) {
  TForm_Child* view = nullptr;
  for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount(); ++i)
    if (auto* v = dynamic_cast<TForm_Child*>(Window->DesktopPost->Items(i)->Form())) view = v;
  ASSERT_NE(view, nullptr);
  view->SetResultSource(1, 1);
  Window->DesktopPost->MdiClient()->setActiveSubWindow(view);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  const int wd = view->SchemaView->width(), hd = view->SchemaView->height(), wl = view->StaticSchemaSkalaView->width();
  ASSERT_GT(wl, 0);
  QGuiApplication::clipboard()->clear();
  Window->CopyImageExecute();
  ASSERT_TRUE(Messages.empty()) << Messages.front();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  const QString svg = QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml")));
  auto attribute = [&](const char* Name) {
    const QRegularExpression re(QStringLiteral(R"re(<svg[^>]*\s%1="([0-9.]+)mm")re").arg(QLatin1String(Name)));
    return re.match(svg).captured(1).toDouble();
  };
  // 160 mm wide; the height in the proportion of the drawing's height to both widths.
  EXPECT_DOUBLE_EQ(attribute("width"), 160);
  EXPECT_NEAR(attribute("height"), 160.0 * hd / (wd + wl), 1.0);
}

TEST_F(PointWindow, ANodeClickedOnTheResultViewIsTheWindowsNode) {
  TForm_HodnotaVBode* w = PointForm();
  TForm_Child* view = nullptr;
  for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount(); ++i)
    if (auto* v = dynamic_cast<TForm_Child*>(Window->DesktopPost->Items(i)->Form())) view = v;
  ASSERT_TRUE(w && view);
  w->SetResultSource(1, 1);
  QTest::mouseClick(w->TB_VyberGraficky, Qt::LeftButton);
  ASSERT_TRUE(w->TB_VyberGraficky->isChecked());
  EXPECT_EQ(Window->PickForm.data(), w);
  // Node 7 at (2, 2), where the view's world is centred.
  QWidget* viewer = view->SchemaView->Viewer();
  const TPoint px = view->SchemaView->GetWorld()->WorldToPixel(TXYPt{2, 2});
  const QPoint at(px.X, px.Y);
  QTest::mouseMove(viewer, at);
  QMouseEvent move(QEvent::MouseMove, QPointF(at), viewer->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(viewer, &move);
  QTest::mouseClick(viewer, Qt::LeftButton, {}, at);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_EQ(w->GetNodeNumber(), 7);
  EXPECT_EQ(FirstLine(*w).rfind("wz     = ", 0), 0u) << FirstLine(*w);
  // The window's marker stands at its node.
  TResultMarker marker;
  ASSERT_TRUE(w->Marker(marker));
  EXPECT_EQ(marker.Number, 1);
  EXPECT_EQ(marker.A.X, 2);
  EXPECT_EQ(marker.A.Y, 2);
  // The button up again ends the pick.
  QTest::mouseClick(w->TB_VyberGraficky, Qt::LeftButton);
  EXPECT_FALSE(w->TB_VyberGraficky->isChecked());
}

// The data file over the window's own model, in results mode.
class PointWindowFile : public velt::plate::test::TPlateWindowTest {};

TEST_F(PointWindowFile, TheWindowsNodeIsKeptInTheDataFile) {
  Model().State = 3;
  Window->SetProcessorMode(2);
  QApplication::processEvents();
  TForm_HodnotaVBode* w = nullptr;
  for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount(); ++i)
    if (auto* f = dynamic_cast<TForm_HodnotaVBode*>(Window->DesktopPost->Items(i)->Form())) w = f;
  ASSERT_NE(w, nullptr);
  w->SetNode(7);
  const std::string a = (dir_ / "a.fds").string(), b = (dir_ / "b.fds").string();
  ASSERT_TRUE(Window->SaveToFile(a));
  ASSERT_TRUE(Window->OpenFile(a)) << (Messages.empty() ? "" : Messages.back());
  QApplication::processEvents();
  TItem_HodnotaVBode* item = nullptr;
  for (std::int32_t i = 0; i < Window->DesktopPost->ItemCount(); ++i)
    if (auto* p = dynamic_cast<TItem_HodnotaVBode*>(Window->DesktopPost->Items(i))) item = p;
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Settings->NodeNumber, 7);
  EXPECT_EQ(item->Caption().toStdString(), "Hodnoty 1");
  ASSERT_TRUE(Window->SaveToFile(b));
  auto bytes = [](const std::string& Path) {
    std::ifstream in(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(a), bytes(b));
}

TEST_F(PointWindow, TheNodeDialogRefusesANodeThatDoesNotExist) {
  TDlg_CisloStycniku dialog(&Model());
  dialog.IE_Cislo->SetValue(5);
  dialog.done(QDialog::Accepted);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Messages, std::vector<std::string>{"Styčník číslo 5 neexistuje!"});
  // An empty number does not close it either.
  dialog.IE_Cislo->setText(QString());
  dialog.done(QDialog::Accepted);
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  dialog.IE_Cislo->SetValue(7);
  dialog.done(QDialog::Accepted);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // The point dialog stays open while a coordinate is missing.
  TDS_Dlg_Bod2D point;
  point.show();
  point.FE_X->SetValue(1.5);
  point.FE_Y->setText(QString());
  point.done(QDialog::Accepted);
  EXPECT_TRUE(point.isVisible());
  point.FE_Y->SetValue(-2);
  point.done(QDialog::Accepted);
  EXPECT_EQ(point.result(), QDialog::Accepted);
}

}  // namespace
