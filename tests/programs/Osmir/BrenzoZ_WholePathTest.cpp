// The finite-element program from a new task to its report, as a new user goes: the window made
// by the program's driver, a terrain and one interface with two soils of unit weight 20 kN/m³,
// the mesh, the automatic edge supports, a strip surcharge in the second stage, the analysis by
// the solver module, the results on the canvas in the colour scale's colours, the first stage's
// vertical stress against the closed form of the K0 procedure (σz = γ·z, linear in depth, which
// the elements hold exactly), the report printed to PDF, and the data file saved, opened and
// saved again to the same bytes.

#include "BrenzoWholePathSupport.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "BrenzoZ_Podepreni.h"
#include "Brenzo_Driver.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_Sit.h"
#include "KVSysUtils.h"
#include "VGLViewD.h"
#include "ReportUi.h"
#include "RichEdit98X.h"
#include "YMSkala.h"
#include "../WholePathSupport.h"
#include "../../support/CompanionReportTexts.h"
#include "Brenzo_VystupyZapis.h"
#include "ReportDocument.h"

#include <QComboBox>
#include <QTextDocument>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace {

using namespace brenzotest;
namespace fs = std::filesystem;

TQLZemina* Soil(TBrenzoBase& Doc, double E) {
  auto* soil = new TQLZemina();
  soil->MaterModel = 0;
  soil->E_Pruznosti = soil->Edef = E;
  soil->ny = 0.3;
  soil->gama = kGamma;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  return soil;
}

TEST(BrenzoWholePath, FromANewTaskToTheReport) {
  ProgramRun run;
  ASSERT_TRUE(run.Registered);
  QTemporaryDir& dir = run.Dir;
  Messages& answers = run.Answers;
  TForm_Main& form = run.Form();

  // A new task: the terrain at 0 and one interface at -4 over -15..15, two soils of γ 20.
  TBrenzoBase& doc = *form.GetDocument();
  doc.SetWorldRange(-15, 15);
  doc.GetRozhrani()->XMin = -15;
  doc.GetRozhrani()->XMax = 15;
  TQLZemina* upper = Soil(doc, 10);
  TQLZemina* lower = Soil(doc, 30);
  AddInterface(doc, 0, upper);
  AddInterface(doc, -4, lower);
  doc.ProfilChanged();
  doc.TopologyChanged(true, true);
  form.ModeClick(kModeGenerace);
  ASSERT_TRUE(doc.GenerateMesh());
  ASSERT_TRUE(doc.SitData->MeshValid);
  const auto& nodes = doc.SitData->MeshNodes;
  double bottom = 0;
  for (const TXYPt& p : nodes) bottom = std::min(bottom, p.Y);
  const double H = -bottom;
  ASSERT_GT(H, 4);

  // The stages: the automatic edge supports (the stage's default) and a strip surcharge of 50 kPa
  // on the terrain from -3 to 3 in stage 2.
  form.TB_FazeBud->click();
  form.TB_Faze_Add->click();
  ASSERT_EQ(doc.GetStages().GetCount(), 2);
  TBrenzoFaze& first = *doc.GetFaze(doc.GetStages().GetBaseIndex());
  TBrenzoFaze& second = *doc.GetFaze(doc.GetStages().GetBaseIndex() + 1);
  EXPECT_TRUE(first.Podepreni->AutomatickeOkraje);
  EXPECT_EQ(form.LayerPodepreni->GetItemCount(), 1);
  auto* strip = new TBrenzoPritizeni();
  strip->Typ = TBrenzoPritizeni::kPasove;
  strip->Vel1 = 50;
  strip->X1 = -3;
  strip->X2 = 3;
  second.AddPritizeni(strip);
  // The first stage's geostatic stress by the K0 procedure (the analysis settings' choice).
  first.GetNastaveni(0).GeostatickaStandardni = false;

  // "Výpočet" in each stage.
  for (TBrenzoFaze* stage : {&first, &second}) {
    doc.SetCurrentStage(stage);
    form.StageChanged();
    form.ModeClick(kModeVypocet);
    ASSERT_EQ(form.CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts.back());
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(form.CurrentFrame());
    ASSERT_NE(frame, nullptr);
    answers.Texts.clear();
    frame->BB_PocitejClick();
    frame->RE_Vysledky->Refresh();
    ASSERT_TRUE(stage->Vysledky->IsComputed())
        << stage->GetIndex() << " " << frame->RE_Vysledky->document()->toPlainText().toStdString() << " "
        << (answers.Texts.empty() ? "" : answers.Texts.back());
  }

  // Stage 1 against the closed form σz = γ z at every node of the mesh.
  const MeshSize size = CheckGeostaticStress(doc, first);
  EXPECT_NEAR(size.H, H, 1e-9);
  CheckStripCompression(doc, first, second);

  // The first stage's results on the canvas: the vertical stress as areas in the scale's colours.
  doc.SetCurrentStage(&first);
  form.StageChanged();
  form.ModeClick(kModeVypocet);
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(form.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  const QImage canvas = CheckResultCanvas(form, *frame, size);

  // The report to PDF with its headings.
  const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
  PrintTheReport(form, doc, pdf);

  // The data file: saved, opened again and saved to the same bytes.
  const std::string a = dir.filePath(QStringLiteral("uloha.qmk")).toStdString();
  SaveOpenSave(form, a);

  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    fs::copy_file(a, fs::path(keep) / "osmir_cela_cesta.qmk", fs::copy_options::overwrite_existing);
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_cela_cesta.pdf"));
    canvas.save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_cela_cesta.png"));
  }
}

}  // namespace

namespace {

// A document that brings its result view keeps it when the window takes it; a new one takes the
// canvas's world as its view.
TEST(BrenzoWholePath, AnOpenedDocumentKeepsItsResultViewAndANewOneTakesTheCanvas) {
  Window w;
  auto doc = LayeredDocument(1, false);
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(doc->NastaveniKresby.get());
  ASSERT_NE(kresba, nullptr);
  const double stored[4] = {-5, -8, 5, 2};
  std::copy(std::begin(stored), std::end(stored), kresba->Pohled.Rect);
  w.Take(std::move(doc));
  kresba = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(kresba->Pohled.Rect[i], stored[i]) << i;

  // The world as the window hands it over (the events after it may fit the canvas anew, which the
  // document's view does not follow).
  w.Form->SetDocument(LayeredDocument(1, false));
  kresba = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  const TXYRect world = w.Form->SchemaView->GetWorld()->GetWorldRect();
  QApplication::processEvents();
  EXPECT_EQ(kresba->Pohled.Rect[0], world.X1);
  EXPECT_EQ(kresba->Pohled.Rect[3], world.Y2);
}

}  // namespace
