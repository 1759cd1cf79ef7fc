// The analysis frame driven headless with a document and the main window's combo boxes: which
// controls the stage and the kind allow, what the geostatic choice clears, the displayed values
// against a reference stage, and the printed page's legend.
#include "BrenzoZ_SubForm_Vypocet.h"

#include "Brenzo_Base.h"
#include "Brenzo_DataVypocet.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "KVMessage.h"
#include "SolverInputFixtures.h"
#include "CzechReportTexts.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr std::int32_t kSigmaZEff = 35;

// A 2 m column in two stages with drawing settings.
// The run summary is written with the report texts of the stage's unit.
struct SummaryTexts {
  SummaryTexts() { reporttest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}}); }
  ~SummaryTexts() { reporttest::RemoveCzechTexts(); }
};

struct Model : SummaryTexts, solverinput::Column {
  Model() : SummaryTexts(), Column(2, 2, 2, 2, false) {
    Doc.NastaveniKresby = std::make_unique<TBrenzoNastaveniKresby>();
    Doc.SetCurrentStage(&Stage(1));
  }
  TBrenzoNastaveniKresby& Kresba() { return static_cast<TBrenzoNastaveniKresby&>(*Doc.NastaveniKresby); }
  // Reads a solver output into stage S's stress results: sigma z (effective) = 20 kPa per metre
  // of depth plus Shift, settlement 1 mm per metre above the base.
  void Compute(std::int32_t S, double Shift = 0) {
    TBrenzoFaze* was = Doc.GetCurrentStage();
    Doc.SetCurrentStage(&Stage(S));
    std::string text = "NODAL DISPLACEMENTS\n";
    char line[160];
    const auto& nodes = Mesh().MeshNodes;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e\n", n + 1, n + 1, 0.0, -0.001 * (nodes[n].Y + Height));
      text += line;
    }
    text += "NODAL STRESSES\n";
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      const double sz = 20 * nodes[n].Y + Shift;
      std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e %.6e %.6e\n", n + 1, n + 1, 0.5 * sz, sz, 0.0, 0.5 * sz);
      text += line;
    }
    TQMKVysledky& r = Stage(S).GetVysledky(0);
    r.AllocateValues(static_cast<std::int32_t>(nodes.size()));
    Stage(S).StatusUzlu.assign(nodes.size(), TStatusUzlu{});
    for (TStatusUzlu& s : Stage(S).StatusUzlu) s.AktivniOblast = 1;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write(QByteArray::fromStdString(text));
    file.close();
    ASSERT_TRUE(r.ReadOutputFile(0, file.fileName().toStdString(), nullptr));
    ASSERT_TRUE(r.IsComputed());
    Doc.SetCurrentStage(was);
  }
};

struct Frame {
  QComboBox velicina, vysledky, plosne;
  TSubForm_Vypocet frame;
  explicit Frame(TBrenzoBase& Doc)
      : frame(TVypocetOkno{nullptr, nullptr, nullptr, nullptr, &velicina, &vysledky, &plosne}) {
    frame.SetDocument(&Doc);
    frame.Obnovit();
  }
};

TEST(VypocetFrame, KoProcedureLocksTheSettingsInTheFirstStageOnly) {
  Model m;
  m.Stage(1).GetNastaveni(0).GeostatickaStandardni = 0;
  Frame f(m.Doc);
  TSubForm_Vypocet& v = f.frame;
  EXPECT_TRUE(v.RB_NapjatostKoProcedura->isChecked());
  EXPECT_FALSE(v.GB_Napjatost->isHidden());
  for (QWidget* w : std::initializer_list<QWidget*>{v.BB_Nastaveni, v.LA_NastaveniVypoctu, v.LA_TypNastaveni})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();

  m.Doc.SetCurrentStage(&m.Stage(2));
  v.Obnovit();
  EXPECT_TRUE(v.GB_Napjatost->isHidden());
  for (QWidget* w : std::initializer_list<QWidget*>{v.BB_Nastaveni, v.LA_NastaveniVypoctu, v.LA_TypNastaveni})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(v.LA_TypNastaveni->text(), "standardní");
  m.Stage(2).GetNastaveni(0).MaxIterTimeStep = 77;
  v.Obnovit();
  EXPECT_EQ(v.LA_TypNastaveni->text(), "uživatelské");
}

TEST(VypocetFrame, GeostaticChoiceClearsBothKindsFromTheFirstStageOn) {
  Model m;
  for (std::int32_t s : {1, 2})
    for (std::int32_t k : {0, 1}) m.Stage(s).GetVysledky(k).Stav = TQMKVysledky::kComputed;
  Frame f(m.Doc);
  f.frame.RB_NapjatostKoProcedura->click();
  EXPECT_EQ(m.Stage(1).GetNastaveni(0).GeostatickaStandardni, 0);
  for (std::int32_t s : {1, 2})
    for (std::int32_t k : {0, 1}) EXPECT_EQ(m.Stage(s).GetVysledky(k).Stav, TQMKVysledky::kEmpty) << s << k;
  EXPECT_FALSE(f.frame.BB_Nastaveni->isEnabled());
}

TEST(VypocetFrame, StabilityAlwaysShowsTotalValues) {
  Model m;
  m.Doc.SetCurrentStage(&m.Stage(2));
  m.Kresba().Vysledky = 2;  // against the first stage
  Frame f(m.Doc);
  ASSERT_EQ(f.vysledky.count(), 3);
  EXPECT_EQ(f.vysledky.currentIndex(), 2);
  EXPECT_TRUE(f.vysledky.isEnabled());
  f.frame.SetTypVypoctu(1);
  f.frame.Obnovit();
  EXPECT_EQ(f.vysledky.currentIndex(), 0);
  EXPECT_FALSE(f.vysledky.isEnabled());
  EXPECT_TRUE(f.frame.GB_Napjatost->isHidden());
}

TEST(VypocetFrame, DisplayedValuesAgainstAReferenceStage) {
  Model m;
  m.Compute(1);
  m.Compute(2, -5);  // the second stage adds 5 kPa of compression everywhere
  m.Kresba().Velicina = kSigmaZEff;
  m.Kresba().Plosne = 2;

  // In the first stage the previous stage is the stage itself: every difference is 0.
  m.Kresba().Vysledky = 1;
  Frame f(m.Doc);
  ASSERT_FALSE(f.frame.VelicinaHodnoty.Values.empty());
  for (double v : f.frame.VelicinaHodnoty.Values) EXPECT_EQ(v, 0.0);

  m.Doc.SetCurrentStage(&m.Stage(2));
  f.frame.Obnovit();
  for (double v : f.frame.VelicinaHodnoty.Values) EXPECT_DOUBLE_EQ(v, -5.0);
  // Totals: the stage's own values, 20 kPa per metre of depth plus the 5 kPa.
  m.Kresba().Vysledky = 0;
  f.frame.Obnovit();
  EXPECT_DOUBLE_EQ(f.frame.VelicinaHodnoty.Min, -45.0);
  EXPECT_DOUBLE_EQ(f.frame.VelicinaHodnoty.Max, -5.0);
  EXPECT_TRUE(f.frame.PolygonyPripraveny());
  EXPECT_DOUBLE_EQ(f.frame.HodnotaVUzlu(0), -45.0);  // node 0 lies on the base
}

TEST(VypocetFrame, DeformedFacesMoveByTheScaledDisplacement) {
  Model m;
  m.Compute(1);
  m.Kresba().Velicina = kSigmaZEff;
  m.Kresba().UvazDefOd1Faze = 1;  // the computed displacements as read
  m.Kresba().NasobekZkresleni = 0.1;
  m.Kresba().DeformovanaSit = 1;
  QCheckBox deformed, undeformed;
  deformed.setCheckable(true);
  QComboBox velicina, vysledky, plosne;
  TSubForm_Vypocet frame(TVypocetOkno{nullptr, &deformed, nullptr, nullptr, &velicina, &vysledky, &plosne});
  frame.SetDocument(&m.Doc);
  frame.Obnovit();
  ASSERT_TRUE(deformed.isChecked());
  // Element 0 of the bottom row has its corners on the base, which does not move, and one above
  // it at y = -1 m, which settles 1 mm: drawn 1 × 0.1 lower.
  const TIsoHladinyPlochy* face = frame.Plocha(1, 0);
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->Body.size(), 3u);
  EXPECT_DOUBLE_EQ(face->Body[0].Y, -2.0);
  EXPECT_DOUBLE_EQ(face->Body[1].Y, -2.0);
  EXPECT_NEAR(face->Body[2].Y, -1.0 - 0.1 * 1.0, 1e-9);
  EXPECT_EQ(face->Uzly, (std::vector<std::int32_t>{m.Node(0, 0), m.Node(1, 0), m.Node(1, 1)}));
}

TEST(VypocetFrame, NothingIsDrawnOrPrintedWithoutComputedResults) {
  Model m;
  m.Kresba().Plosne = 2;
  Frame f(m.Doc);
  EXPECT_FALSE(f.frame.VysledkyVypocteny());
  EXPECT_FALSE(f.frame.PolygonyPripraveny());
  EXPECT_TRUE(f.frame.LegendLines().empty());
  EXPECT_FALSE(f.frame.BB_Podrobne->isEnabled());
}

TEST(VypocetFrame, PrintedPageHoldsTheLegendLines) {
  Model m;
  m.Compute(1);
  m.Kresba().Velicina = kSigmaZEff;
  m.Kresba().Plosne = 2;
  // The main window's results layer outlives the frame.
  TLayer_Vypocet layer(nullptr);
  layer.Mesh = m.Doc.SitData.get();
  layer.Kresba = &m.Kresba();
  layer.Mode = 1;
  Frame f(m.Doc);
  f.frame.Okno.Vrstva = &layer;
  layer.Frame = &f.frame;

  ASSERT_TRUE(f.frame.PolygonyPripraveny());
  ASSERT_NE(f.frame.Plocha(2, 0), nullptr);
  EXPECT_FALSE(f.frame.Plocha(2, 0)->IsoPlochy.empty());
  QTemporaryDir dir;
  const QString path = dir.filePath("vypocet.pdf");
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  ASSERT_TRUE(f.frame.Tisk(printer));
  if (const char* keep = std::getenv("VELT_TEST_PNG_DIR")) QFile::copy(path, QDir(keep).filePath("vypocet_tisk.pdf"));
  QProcess pdf;
  pdf.start("pdftotext", {"-layout", path, "-"});
  ASSERT_TRUE(pdf.waitForFinished(60000));
  // The PDF's font sets "ff" as one ligature glyph.
  const QString text = QString::fromUtf8(pdf.readAllStandardOutput()).replace(QChar(0xFB00), QStringLiteral("ff"));
  // The column's effective vertical stress runs from -40 kPa at the base (2 m at 20 kPa/m) to 0.
  EXPECT_TRUE(text.contains("Veličina: Sigma Z Eff")) << text.toStdString();
  EXPECT_TRUE(text.contains(QRegularExpression("Sigma Z Eff: min: -40[.,]00\\[kPa\\]; max: -?0[.,]00\\[kPa\\]")))
      << text.toStdString();
  // The scale's levels are written in the quantity's number format, as the limits are: two
  // decimals, no raw exponents of a value that is zero but for round-off.
  EXPECT_FALSE(text.contains(QRegularExpression("\\de-\\d"))) << text.toStdString();
  EXPECT_GE(text.count(QRegularExpression("-?\\d+[.,]\\d\\d(?!\\[)")), 8) << text.toStdString();
  EXPECT_EQ(f.frame.HodnotaText(3.23004e-11), "0.00");
  EXPECT_EQ(f.frame.HodnotaText(-1.91364e-09), "0.00");
}

TEST(VypocetFrame, NodeValuesOutsideTheQuantityAreRefused) {
  Model m;
  Frame f(m.Doc);
  EXPECT_ANY_THROW(f.frame.HodnotaVUzlu(0));
}

TEST(VypocetFrame, MissingLogForDetailsWarns) {
  Model m;
  m.Compute(1);
  std::vector<std::string> texts;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    texts.push_back(r.text);
    return int(velt::mrOk);
  });
  Frame f(m.Doc);
  EXPECT_TRUE(f.frame.BB_Podrobne->isEnabled());
  f.frame.BB_PodrobneClick();
  velt::SetMessageBoxAnswerer(nullptr);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0],
            "Průběh výpočtu není k dispozici!\rSpusťte výpočet znovu s nastavením:\r\"Ukládat informace o průběhu "
            "výpočtu\"!");
}

}  // namespace
