// The earth-pressure program as a new user meets it: its driver shows the main window over a new
// profile of one layer; the user adds a sand in the soil dialog, assigns it to the layer on the
// canvas, moves the face's foot to 6 m in the point dialog, chooses the classical theory in the
// settings, reads the active pressure in the analysis mode, looks at the canvas, prints the text
// output and saves the data file, reopens it and saves it again. The driver is compiled into this
// test so that the test can reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "IlvarModule.cpp"

#include "DialogTestUtil.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "IlvarFormHost.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "ProgramTestUtil.h"
#include "WholePathSupport.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "TLZ_Nastaveni.h"
#include "VGLBuffer.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "VGLViewD.h"
#include "ZirerZ_Dlg_1_TvarKce.h"
#include "ZirerZ_Main.h"
#include "ZirerZ_TvarKce.h"
#include "ZirerZ_Vypocet.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::zirer;

// Hand values for a smooth vertical face 6 m high in sand of phi 30, c 0, gamma 18:
// Ka = tan^2(45 - phi/2) = tan^2 30 = 1/3, the pressure grows from 0 at the top to
// gamma H Ka = 18 * 6 / 3 = 36 kPa at the foot, and with delta 0 it is horizontal. Its resultant
// Ea = 1/2 gamma H^2 Ka = 1/2 * 18 * 36 / 3 = 108 kN/m acts at H/3 above the foot, that is
// 6 - 6/3 = 4.00 m deep.
constexpr double kH = 6.0;
constexpr double kEa = 0.5 * 18 * kH * kH / 3.0;
constexpr double kDepth = kH - kH / 3.0;

// The document a calling program hands over: a new one, whose profile is one layer without a
// soil, with the new document's analysis settings until the user chooses otherwise.
std::unique_ptr<TZirerBase> Profile() {
  auto doc = std::make_unique<TZirerBase>();
  doc->Loaded();
  doc->SetModified(false);
  return doc;
}

// Where a colour stands in a band of columns: its pixels and their bounding box.
struct TSpot {
  int Count = 0;
  int X1 = 0, Y1 = 0, X2 = -1, Y2 = -1;
  int Width() const { return X2 - X1 + 1; }
  int Height() const { return Y2 - Y1 + 1; }
};

QRgb Rgb(TColor Colour) { return qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF); }

TSpot Find(const QImage& Image, TColor Colour, int From, int To, int Top = 0, int Bottom = -1) {
  if (Bottom < 0) Bottom = Image.height();
  const QRgb c = Rgb(Colour);
  TSpot s;
  for (int y = Top; y < Bottom; ++y)
    for (int x = From; x < To; ++x) {
      if (Image.pixel(x, y) != c) continue;
      if (s.Count++ == 0) {
        s.X1 = s.X2 = x;
        s.Y1 = s.Y2 = y;
      }
      s.X1 = std::min(s.X1, x);
      s.X2 = std::max(s.X2, x);
      s.Y1 = std::min(s.Y1, y);
      s.Y2 = std::max(s.Y2, y);
    }
  return s;
}

// A line standing upright: tall, and many times taller than wide.
bool Upright(const TSpot& S, int ImageHeight) { return S.Height() > ImageHeight / 2 && S.Height() > 10 * S.Width(); }

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-ilvarpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Ilvar"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<ilvartest::CzechTexts>();
    // The result drawing's texts beside the program's.
    TlakyzVypocetTextBase = 3200;
    velt::SetReportTextLookup(ilvartest::FormText);
    // The hatches of the soils and of the diagrams, as the installed program has them.
    VGLLinesInit();
    VGLFillInit();
    SetGraphicGallery(TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/Volkar.gal"));
  }
  void TearDown() override {
    SetGraphicGallery(nullptr);
    texts_.reset();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::unique_ptr<ilvartest::CzechTexts> texts_;
};

struct TSeen {
  bool Ran = false;
};

template <class Frame>
Frame* ModeFrame(TForm_Main& Form, std::int32_t Mode) {
  Form.ModeButtons[Mode]->click();
  return dynamic_cast<Frame*>(Form.CurrentFrame());
}

// "Přidat" in the soils mode: a sand typed in "Zadání zeminy", added, the dialog closed.
void AddSandInTheSoilDialog(TForm_Main& Form) {
  auto* soils = ModeFrame<TSubForm_Zeminy>(Form, kModeZeminy);
  ASSERT_NE(soils, nullptr);
  bool dialogSeen = false;
  WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_1_Zemina*>(W) != nullptr; },
            [&](QWidget* W) {
              auto* dialog = static_cast<TQL_Dlg_1_Zemina*>(W);
              dialogSeen = true;
              dialog->TE_Nazev->setText(QStringLiteral("Písek"));
              dialog->RB_Nesoudrzna->click();
              Type(dialog->FE_Fi, "30");
              Type(dialog->FE_c, "0");
              // No friction between the face and the soil, whichever of its rows the set shows.
              Type(dialog->FE_delta, "0");
              Type(dialog->FE_delta_a, "0");
              Type(dialog->FE_delta_p, "0");
              Type(dialog->FE_gama, "18");
              Type(dialog->FE_gama_sat, "20");
              dialog->BB_Pridej->click();
              dialog->BB_Storno->click();
            });
  soils->BB_Pridat->click();
  ASSERT_TRUE(dialogSeen);
  const TQLZeminaList& list = Form.GetDocument()->GetZeminy();
  ASSERT_EQ(list.GetCount(), 1);
  const TQLZemina& sand = *list.GetZemina(1);
  EXPECT_EQ(sand.Nazev, "Písek");
  EXPECT_EQ(sand.fi, 30);
  EXPECT_EQ(sand.c, 0);
  EXPECT_EQ(sand.gama, 18);
  EXPECT_EQ(sand.delta, 0);
  EXPECT_EQ(soils->CG_SeznamZemin->Rows().Count(), 1);
}

// The assignment mode: the sand's button pressed and the profile's one band clicked.
void AssignTheSandOnTheCanvas(TForm_Main& Form) {
  auto* assignment = ModeFrame<TSubForm_Prirazeni1D>(Form, kModePrirazeni);
  ASSERT_NE(assignment, nullptr);
  ASSERT_EQ(assignment->SoilButtons.size(), 1u);
  assignment->SoilButtons[0]->click();
  TXYPt band[4];
  ASSERT_TRUE(Form.LayerPrirazeni->Band(0, band));
  ClickCanvas(*Form.SchemaView, TXYPt{(band[0].X + band[1].X) / 2, (band[0].Y + band[2].Y) / 2});
  const TQLRozhrani1D& layer = *Form.GetDocument()->GetAktZirerFaze()->GetRozhrani().GetRozhrani(0);
  ASSERT_NE(layer.Zemina, nullptr);
  EXPECT_EQ(layer.Zemina->Nazev, "Písek");
  // The click chose the band: the layer is the selected one.
  EXPECT_EQ(layer.Flags & 1, 1);
}

// "Editace bodu" of the face's foot: from 5 to 6 m.
void MoveTheFootInThePointDialog(TForm_Main& Form) {
  auto* shape = ModeFrame<TSubForm_Zirer_TvarKce>(Form, kModeGeometrie);
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->CG_GeometrieKce->Rows().Count(), 2);
  shape->FocusRow(1);
  bool dialogSeen = false;
  WhenShown(Named("TZirerZ_Dlg_1TvarKce"), [&](QWidget* W) {
    auto* dialog = static_cast<TZirerZ_Dlg_1TvarKce*>(W);
    dialogSeen = dialog->windowTitle() == QStringLiteral("Editace bodu");
    dialog->FE_Y->SetValue(kH);
    dialog->FE_X->SetValue(0.0);
    dialog->BB_OK->click();
  });
  shape->BB_Editovat->click();
  EXPECT_TRUE(dialogSeen);
  const TQLRadaBodu& row = Form.GetDocument()->GetTvarKce();
  ASSERT_EQ(row.GetCount(), 2);
  EXPECT_EQ(row.GetPoint(2).X, kH);
  EXPECT_EQ(row.GetPoint(2).Y, 0.0);
}

// "Klasická teorie" in the settings frame.
void ChooseTheClassicalTheory(TForm_Main& Form) {
  auto* settings = ModeFrame<TSubForm_Nastaveni>(Form, kModeNastaveni);
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(Form.GetDocument()->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);
  settings->RB_Klasika->click();
  EXPECT_EQ(Form.GetDocument()->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);
}

// The first row of the analysis grid as it reads: the horizontal force and the depth of its
// point of action.
std::pair<QString, QString> FirstForce(TSubForm_ZirerVypocet& Frame) {
  Frame.CG_SpocteneSilyDataRead(0, 1);
  const QString fx = Frame.FC_Fx->Text();
  Frame.CG_SpocteneSilyDataRead(0, 4);
  return {fx, Frame.FC_y->Text()};
}

// The analysis sheet: the upright face in the scheme on the left; the horizontal diagram in the
// middle hatched, a triangle widening to the foot; the vertical diagram on the right only its
// axis, since without wall friction the pressure has no vertical component.
void LookAtTheSheet(TForm_Main& Form) {
  const QImage image = Canvas(*Form.GDESchema, *Form.SchemaView);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/ilvar_wholepath.png"));
  const TNastaveniZirer_Vypocet& colours = *Form.LayerVypocet->Settings;
  const int third = image.width() / 3, height = image.height();

  const TSpot face = Find(image, colours.BarvaKonstrukce, 0, third);
  ASSERT_TRUE(Upright(face, height)) << face.Width() << " x " << face.Height();
  // The three panels share the face's depth range; the titles above it may share the fill's
  // colour, so the fill is looked for only beside the face.
  const int top = face.Y1, bottom = face.Y2 + 1;
  auto fill = [&](int From, int To, int Top, int Bottom) {
    return Find(image, colours.BarvaVypln, From, To, Top, Bottom).Count;
  };
  EXPECT_EQ(fill(0, third, top, bottom), 0);

  const int middle = (top + bottom) / 2;
  const int upper = fill(third, 2 * third, top, middle), lower = fill(third, 2 * third, middle, bottom);
  EXPECT_GT(upper + lower, 200);
  // A triangle from nothing at the top: its lower half holds three times the upper's area.
  EXPECT_GT(lower, 2 * upper) << upper << " above, " << lower << " below";

  const TSpot axis = Find(image, colours.BarvaOsa, 2 * third, image.width());
  EXPECT_TRUE(Upright(axis, height)) << axis.Width() << " x " << axis.Height();
  EXPECT_EQ(fill(2 * third, image.width(), top, bottom), 0);
}

// The text output printed to a PDF and read back.
void PrintTheTextOutput(TForm_Main& Form, const fs::path& Dir) {
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  for (const char* expected : {"Posouzení č. 1 - Aktivní tlak (Opěra)", "Písek", "108.0"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, TSeen& Seen) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();

  // The window opens in the profile mode on the profile's one layer.
  auto* profile = dynamic_cast<TSubForm_Profil1D*>(Form.CurrentFrame());
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->CG_1D_Body->Rows().Count(), 1);

  AddSandInTheSoilDialog(Form);
  AssignTheSandOnTheCanvas(Form);
  MoveTheFootInThePointDialog(Form);
  ChooseTheClassicalTheory(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  // The analysis mode computes the shown variant at once; the force acts on the face against the
  // x axis.
  auto* analysis = ModeFrame<TSubForm_ZirerVypocet>(Form, kModeVypocet);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ASSERT_NE(analysis, nullptr) << Form.CurrentMode();
  ASSERT_GE(analysis->CG_SpocteneSily->Rows().Count(), 1);
  const auto [fx, depth] = FirstForce(*analysis);
  EXPECT_EQ(fx, QStringLiteral("-108.0"));
  EXPECT_EQ(depth, QStringLiteral("4.00"));
  const TTLSpoctenaSilaList& forces = Form.GetDocument()->GetAktZirerFaze()->GetSpocteneSily();
  EXPECT_NEAR(forces.CelkovaSilaX, kEa, 1e-6);
  EXPECT_NEAR(std::abs(forces.VyslBod.Y), kDepth, 1e-6);

  LookAtTheSheet(Form);
  PrintTheTextOutput(Form, Dir);

  // Saved, reopened with the same soil and result, saved again to the same bytes.
  const fs::path file = Dir / "opera.qtl";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TZirerBase>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  const TZirerBase& reopened = *Form.GetDocument();
  EXPECT_EQ(reopened.GetTvarKce().GetPoint(2).X, kH);
  EXPECT_EQ(reopened.GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);
  const TQLZemina* soil = reopened.GetAktZirerFaze()->GetRozhrani().GetRozhrani(0)->Zemina;
  ASSERT_NE(soil, nullptr);
  EXPECT_EQ(soil->Nazev, "Písek");
  analysis = ModeFrame<TSubForm_ZirerVypocet>(Form, kModeVypocet);
  ASSERT_NE(analysis, nullptr);
  EXPECT_EQ(FirstForce(*analysis).first, QStringLiteral("-108.0"));
  const fs::path again = Dir / "znovu.qtl";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_EQ(ReadAll(again), saved);
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  ExpectEveryPrintAndTheWholeReport(Form, Dir, "Ilvarmod");
  Seen.Ran = true;
}

TEST_F(WholePath, ASandAndASixMetreFaceAreEnteredAnalysedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltZirer4> driver(new TVeltZirer4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  // The calling program names the job; the report's headings carry the name.
  ASSERT_EQ(driver->SetString(2, "Opěra"), com::S_OK);
  com::ComPtr<com::IStream> stream = TaskStream(*Profile());

  TSeen seen;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir_, log, seen);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(seen.Ran);
}

}  // namespace
