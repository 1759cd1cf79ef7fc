#pragma once
// What the finite-element program's whole-path tests share: the program's driver with the window
// it makes, the texts and module name of a run of either edition, clicks on the window's buttons
// as the mouse gives them, and the checks at the path's end
// (the first stage's vertical stress against the K0 closed form, the report printed to PDF, the
// data file saved, opened and saved again).

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_Driver.h"
#include "Brenzo_Sit.h"
#include "Brenzo_VystupyZapis.h"
#include "KVSysUtils.h"
#include "ReportDocument.h"
#include "ReportUi.h"
#include "YMSkala.h"
#include "../WholePathSupport.h"
#include "../../support/CompanionReportTexts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace brenzotest {

inline constexpr double kGamma = 20;
inline constexpr std::int32_t kSigmaZ = 35;

template <std::int32_t Edition, class Document>
struct Driver : TBrenzoDriver<Edition, Document> {
  ~Driver() { Free(); }
  void Make() { this->CreateMainForm(); }
  void Free() {
    if (this->GetForm()) this->DestroyMainForm();
  }
  TForm_Main* Form() { return this->GetForm(); }
};

// The window's texts and module name as a run of an edition of the program has them; Args is the
// command line after the program's name.
struct ProgramTexts {
  explicit ProgramTexts(std::int32_t Edition = 1, const std::vector<std::string>& Args = {}) {
    ProgramVariant = Edition;
    reporttest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()},
                                   {&ZeminyTextBase, &ZeminyCzechTexts()},
                                   {&StringCommonTextBase, &StringCommonCzechTexts()}});
    const bool tunnel = Edition == 2;
    SetModuleVersionInfo({"VELT", tunnel ? "Vozev" : "Brenzo", tunnel ? "VELT Vozev" : "VELT Brenzo", "1.0.0.0"});
    std::vector<std::string> line{tunnel ? "Kavrin" : "Osmir"};
    line.insert(line.end(), Args.begin(), Args.end());
    SetCommandLineArgs(line);
  }
  ~ProgramTexts() {
    SetCommandLineArgs({});
    ProgramVariant = 1;
    reporttest::RemoveCzechTexts();
  }
};

// A run of an edition of the program as the whole paths make it: the solver module registered in
// the test's registry, as an installation has it, the program's texts, every message box answered
// yes and kept, and the window made by the program's driver and shown (it opens a data file named
// in Args at its first show).
template <std::int32_t Edition, class Document>
struct ProgramRunOf {
  explicit ProgramRunOf(const std::vector<std::string>& Args = {}) : Texts(Edition, Args) {
    const std::string bin = VELT_BIN_DIR;
    Registered = std::system((bin + "/veltregsvr " + bin + "/libSolvra.so > /dev/null").c_str()) == 0;
    Program.Make();
    Program.Form()->show();
    QApplication::processEvents();
  }
  ~ProgramRunOf() {
    Program.Free();
    companiontest::RemoveCompanionTexts();
  }
  TForm_Main& Form() { return *Program.Form(); }

  bool Registered = false;
  QTemporaryDir Dir;
  ProgramTexts Texts;
  Messages Answers{mrYes};
  Driver<Edition, Document> Program;
};
using ProgramRun = ProgramRunOf<1, TBrenzoBase>;

// A left click on a button as the mouse gives it: pressed and released over its middle.
inline void Press(QAbstractButton* Button) {
  ASSERT_NE(Button, nullptr);
  ASSERT_TRUE(Button->isEnabled()) << Button->text().toStdString();
  // A check box or radio button takes the click on its indicator, at its left.
  QPointF at = QRectF(Button->rect()).center();
  if (qobject_cast<QCheckBox*>(Button) || qobject_cast<QRadioButton*>(Button)) at.setX(6);
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, Button->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(Button, &e);
  }
  QCoreApplication::processEvents();
}

template <class Frame>
Frame* EnterMode(TForm_Main& Form, std::int32_t Mode) {
  Press(Form.ModeButtons[static_cast<std::size_t>(Mode)]);
  return dynamic_cast<Frame*>(Form.CurrentFrame());
}

// A stage's button on the stage toolbar ("[N]").
inline void PressStage(TForm_Main& Form, int N) {
  QToolButton* found = nullptr;
  for (QToolButton* b : Form.TP_Faze->findChildren<QToolButton*>())
    if (b->text() == QStringLiteral("[%1]").arg(N)) found = b;
  Press(found);
}

// Every section ticked but those whose titles Skipped holds (and what lies under them).
inline void TickAll(velt::report::ReportTreeNode& Node, const std::set<std::string>& Skipped = {}) {
  Node.printed = Skipped.count(Node.title) == 0;
  for (velt::report::ReportTreeNode& child : Node.children) TickAll(child, Skipped);
}

// The mesh's depth and its longest element side.
struct MeshSize {
  double H = 0;
  double Side = 0;
};

// The first stage's σz at every node of the mesh, corners and midside nodes, against the closed
// form of the K0 procedure σz = γ z: the field is linear in depth, which each element holds exactly.
inline MeshSize CheckGeostaticStress(const TBrenzoBase& Doc, const TBrenzoFaze& First) {
  MeshSize size;
  const auto& nodes = Doc.SitData->MeshNodes;
  for (const TXYPt& p : nodes) size.H = std::max(size.H, -p.Y);
  std::set<std::size_t> corners;
  for (const auto& e : Doc.SitData->Elements) {
    EXPECT_GE(e.Nodes.size(), 3u);
    if (e.Nodes.size() < 3) return size;
    for (int k = 0; k < 3; ++k) corners.insert(static_cast<std::size_t>(e.Nodes[k]));
    for (int k = 0; k < 3; ++k) {
      const TXYPt& p = nodes[static_cast<std::size_t>(e.Nodes[k])];
      const TXYPt& q = nodes[static_cast<std::size_t>(e.Nodes[(k + 1) % 3])];
      size.Side = std::max(size.Side, std::hypot(p.X - q.X, p.Y - q.Y));
    }
  }
  EXPECT_GT(corners.size(), 20u);
  EXPECT_GT(nodes.size(), corners.size()) << "six-node triangles have midside nodes";
  const std::vector<double>& sz = First.Vysledky->GetQuantity(kSigmaZ).Values;
  EXPECT_EQ(sz.size(), nodes.size());
  if (sz.size() != nodes.size()) return size;
  for (std::size_t n = 0; n < nodes.size(); ++n)
    EXPECT_NEAR(sz[n], kGamma * nodes[n].Y, 0.001 * kGamma * size.H)
        << "node " << n << " at " << nodes[n].X << " " << nodes[n].Y;
  return size;
}

// The strip of 50 kPa from -3 to 3 in the second stage compresses the soil under it: more than
// half its load at a depth of about its half width (the elastic strip's closed form gives 0.82 q
// at z = b / 2 under its axis).
inline void CheckStripCompression(const TBrenzoBase& Doc, const TBrenzoFaze& First, const TBrenzoFaze& Second) {
  const auto& nodes = Doc.SitData->MeshNodes;
  std::set<std::size_t> corners;
  for (const auto& e : Doc.SitData->Elements)
    for (int k = 0; k < 3 && k < static_cast<int>(e.Nodes.size()); ++k) corners.insert(static_cast<std::size_t>(e.Nodes[k]));
  const std::vector<double>& sz = First.Vysledky->GetQuantity(kSigmaZ).Values;
  const std::vector<double>& sz2 = Second.Vysledky->GetQuantity(kSigmaZ).Values;
  ASSERT_EQ(sz.size(), nodes.size());
  ASSERT_EQ(sz2.size(), nodes.size());
  double under = 0;
  for (std::size_t n : corners)
    if (std::fabs(nodes[n].X) < 1.5 && nodes[n].Y < -0.5 && nodes[n].Y > -3) under = std::min(under, sz2[n] - sz[n]);
  EXPECT_LT(under, -25);
}

// The analysis frame's results on the canvas: the legend reaches γ H within γ times an element's
// side (the scale's levels are node values), and the vertical stress covers the canvas in at least
// four of the scale's colours. The canvas as drawn.
inline QImage CheckResultCanvas(TForm_Main& Form, const TSubForm_Vypocet& Frame, const MeshSize& Size) {
  const TSkalaBarev* scale = nullptr;
  for (std::int32_t k = 0; k < 3 && !scale; ++k)
    if (const TSkalaBarev* s = Frame.Skala(k); s && s->LevelCount() > 1) scale = s;
  EXPECT_NE(scale, nullptr);
  if (!scale) return {};
  double lowest = 1e99;
  for (std::int32_t i = 0; i < scale->LevelCount(); ++i) lowest = std::min(lowest, scale->Level(i));
  EXPECT_NEAR(lowest, -kGamma * Size.H, kGamma * Size.Side);
  std::set<QRgb> colours;
  for (std::int32_t i = 1; i <= scale->ColourCount(); ++i) {
    const std::int32_t c = scale->ColourWithSentinels(i);
    colours.insert(qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  }
  const QImage canvas = velt::test::Canvas(*Form.GDESchema, *Form.SchemaView);
  std::set<QRgb> seen;
  int painted = 0;
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (colours.count(canvas.pixel(x, y) | 0xFF000000u)) {
        ++painted;
        seen.insert(canvas.pixel(x, y) | 0xFF000000u);
      }
  EXPECT_GT(painted, canvas.width() * canvas.height() / 10);
  EXPECT_GE(seen.size(), 4u);
  return canvas;
}

// The report with every section ticked but the Skipped ones, as the user does, written to Pdf with
// the section writers the program's start installs and the texts the built companions of the
// edition's Module carry; its text, which holds every one of Headings.
inline QString PrintTheReport(TForm_Main& Form, TBrenzoBase& Doc, const QString& Pdf, const char* Module = "Osmirmod",
                              std::initializer_list<const char*> Headings = {"Parametry zemin", "Fáze budování číslo 1",
                                                                             "Fáze budování číslo 2"},
                              const std::set<std::string>& Skipped = {}) {
  int pages = 0;
  Form.OnShowOutput = [&](velt::report::IReportItem* Root) {
    auto report = velt::report::BuildReport(Root);
    pages = velt::report::WriteReportPdf(*velt::report::BodyOf(report.Get()), Pdf, nullptr, QStringLiteral("Výstup"));
  };
  velt::fem::InstallBrenzoReport();
  const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, Module);
  EXPECT_TRUE(missing.empty()) << missing.front();
  {
    // The tree holds the document's items: it goes before the document does.
    velt::report::ReportTreeNode tree = velt::report::ReadReportTree(static_cast<velt::report::IReportItem*>(&Doc));
    TickAll(tree, Skipped);
    velt::report::StoreReportTreeFlags(tree);
  }
  Form.TextovyTiskExecute();
  EXPECT_GE(pages, 1);
  const QString text = velt::test::PdfText(Pdf);
  EXPECT_FALSE(text.contains(QStringLiteral("(No Index text"))) << text.left(3000).toStdString();
  for (const char* heading : Headings)
    EXPECT_TRUE(text.contains(QString::fromUtf8(heading), Qt::CaseInsensitive)) << heading << "\n"
                                                                                << text.left(3000).toStdString();
  return text;
}

// The data file saved, opened again (the second stage's results with it) and saved to the same
// bytes; its bytes.
inline std::string SaveOpenSave(TForm_Main& Form, const std::string& File) {
  EXPECT_TRUE(Form.SaveToFile(File));
  const std::string saved = velt::test::ReadAll(File);
  EXPECT_TRUE(Form.LoadFromFile(File));
  EXPECT_TRUE(Form.GetDocument()->GetFaze(1)->Vysledky->IsComputed());
  EXPECT_TRUE(Form.SaveToFile(File));
  const std::string again = velt::test::ReadAll(File);
  EXPECT_GT(saved.size(), 1000u);
  EXPECT_TRUE(saved == again) << saved.size() << " bytes, then " << again.size();
  return saved;
}

}  // namespace brenzotest
