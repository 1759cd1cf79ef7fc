// The plate window's graphic print and picture copy of its input view: the page names the active
// load case above the drawing, the picture is 160 mm wide in the view's proportions.
#include "PlatePrintFixture.h"

#include "DS_PrintTexts.h"
#include "PlateTestModel.h"
#include "DS_ZatStav.h"
#include "String_Common.h"
#include "Orvand_Startup.h"
#include "RCPrintDlg.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

using velt::plate::test::PlateWindowPrint;

TEST_F(PlateWindowPrint, TheInputViewPrintsUnderTheActiveLoadCasesLineAndCopiesAPicture) {
  auto* lc = new TDSZatStav(&Model());
  lc->Number = 3;
  lc->Name = "Užitné";
  Model().LoadCases->AddZatStav(lc);
  Window->RefillLoadCaseCombo();
  Window->SetActiveLoadCase(Model().LoadCases->GetCount() - 1);
  // Two nodes far apart on the view's drawing, each labelled with its number.
  PlateBuilder build{Model()};
  build.Node(11, {0, 0});
  build.Node(12, {10, 0});
  ASSERT_NE(View(), nullptr);
  Settle();

  const QString text = GraphicPrintText("tisk.pdf");
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_TRUE(text.contains(QStringLiteral("Zatěžovací stav č. 3: Užitné (Silový, Stálé)"))) << text.toStdString();
  // The page draws the view's model with the view's drawing flags.
  EXPECT_TRUE(text.contains(QStringLiteral("11")) && text.contains(QStringLiteral("12"))) << text.toStdString();

  QGuiApplication::clipboard()->clear();
  Window->CopyImageExecute();
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(mime, nullptr);
  ASSERT_TRUE(mime->hasFormat(QStringLiteral("image/svg+xml")));
  const QString svg = QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml")));
  const QRegularExpressionMatch width = QRegularExpression(QStringLiteral(R"re(<svg[^>]*\swidth="([^"]*)")re")).match(svg);
  EXPECT_EQ(width.captured(1).toStdString(), "160mm");
}

}  // namespace
