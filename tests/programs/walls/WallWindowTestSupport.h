#pragma once
// What the wall windows' tests share: message boxes answered and logged, the canvas as the screen
// shows it, colour spots on it, and the text of a PDF.

#include "DialogTestUtil.h"
#include "KVMessage.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "Registry.h"
#include "ReportUi.h"
#include "WRStream.h"
#include "KVTypes.h"
#include "VGLBuffer.h"
#include "VGLViewD.h"
#include "VerdictReadBack.h"
#include "GDESchem.h"
#include "JobFileRun.h"
#include "QL_Pritizeni.h"
#include "TL_Base.h"
#include "TL_OdporNaLici.h"
#include "TL_Posouzeni.h"
#include "TL_Voda.h"
#include "TL_WallProgram.h"
#include "TL_ZadanaSila.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace walltest {

// Every message box, answered by the next of Answers, else by its default button.
struct MessageLog {
  std::vector<std::string> Texts;
  std::deque<int> Answers;
  MessageLog() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return velt::DefaultMessageResult(R.buttons);
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  ~MessageLog() { velt::SetMessageBoxAnswerer(nullptr); }
};

// The canvas as it stands on the screen after a full repaint.
template <class TForm>
QImage Canvas(TForm& F) {
  F.GDESchema->InvalidateAll();
  F.GDESchema->Update();
  QCoreApplication::processEvents();
  F.SchemaView->Buffer().Flush();
  return F.SchemaView->Buffer().ScreenImage().copy();
}

inline QRgb Rgb(TColor Colour) { return qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF); }

inline int CountColour(const QImage& Image, TColor Colour) {
  const QRgb c = Rgb(Colour);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (Image.pixel(x, y) == c) ++n;
  return n;
}

inline QString PdfText(const QString& Path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// A value typed into a row of the soil dialog that the program's parameter set shows.
inline void Type(TFloatEdit* Edit, const char* Text) {
  if (!Edit->isHidden()) Edit->setText(QString::fromUtf8(Text));
}

// "Přidat" in the soils mode: a sand typed in "Zadání zeminy", added, the dialog closed.
template <class TForm>
void AddSandInTheSoilDialog(TForm& Form, std::int32_t Mode) {
  Form.ModeButtons[Mode]->click();
  auto* soils = dynamic_cast<TSubForm_Zeminy*>(Form.CurrentFrame());
  ASSERT_NE(soils, nullptr);
  bool dialogSeen = false;
  velt::test::WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_1_Zemina*>(W) != nullptr; },
                        [&](QWidget* W) {
                          auto* dialog = static_cast<TQL_Dlg_1_Zemina*>(W);
                          dialogSeen = true;
                          dialog->TE_Nazev->setText(QStringLiteral("Písek"));
                          dialog->RB_Nesoudrzna->click();
                          Type(dialog->FE_Fi, "30");
                          Type(dialog->FE_c, "0");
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
  ASSERT_EQ(Form.GetDocument()->GetZeminy().GetCount(), 1);
}

// A soil saved without a saturated unit weight (0, which stands for its unit weight) shows 0.00 in
// "Editace zeminy", and a unit weight raised to 19 is taken: the soil keeps 0 (before, the dialog
// of the wall programs showed the unit weight there and refused the raise with the message of a
// saturated unit weight below the unit weight).
template <class TForm>
void ExpectAGamaSatNotGivenStaysNotGiven(TForm& Form, std::int32_t Mode, const std::filesystem::path& Dir,
                                         const std::string& Extension) {
  TQLZemina& soil = *Form.GetDocument()->GetZeminy().GetZemina(1);
  soil.gama = 18;
  soil.gama_sat = 0;
  soil.SetVztlak10(true);
  const std::string file = (Dir / ("gamasat." + Extension)).string();
  ASSERT_TRUE(Form.SaveToFile(file));
  ASSERT_TRUE(Form.LoadFromFile(file));
  Form.ModeButtons[Mode]->click();
  auto* soils = dynamic_cast<TSubForm_Zeminy*>(Form.CurrentFrame());
  ASSERT_NE(soils, nullptr);
  MessageLog log;
  bool seen = false;
  velt::test::WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_1_Zemina*>(W) != nullptr; },
                        [&](QWidget* W) {
                          auto* dialog = static_cast<TQL_Dlg_1_Zemina*>(W);
                          seen = true;
                          EXPECT_EQ(dialog->windowTitle().toStdString(), "Editace zeminy");
                          EXPECT_EQ(dialog->FE_gama_sat->text().trimmed().toStdString(), "0.00");
                          dialog->FE_gama->setText(QStringLiteral("19"));
                          dialog->BB_OK->click();
                          QCoreApplication::processEvents();
                          if (dialog->isVisible()) dialog->BB_Storno->click();
                        });
  soils->BB_Editovat->click();
  ASSERT_TRUE(seen);
  EXPECT_EQ(log.Texts, std::vector<std::string>{});
  const TQLZemina& edited = *Form.GetDocument()->GetZeminy().GetZemina(1);
  EXPECT_EQ(edited.gama, 19);
  EXPECT_EQ(edited.gama_sat, 0);
}

// A left click on the canvas at a world point, as the mouse gives it.
template <class TForm>
void ClickCanvas(TForm& Form, TXYPt P) {
  QWidget* viewer = Form.SchemaView->Viewer();
  const TPoint px = Form.SchemaView->GetWorld()->WorldToPixel(P);
  const QPointF at(px.X, px.Y);
  for (auto type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, viewer->mapToGlobal(at), b, type == QEvent::MouseButtonPress ? b : Qt::NoButton, {});
    QCoreApplication::sendEvent(viewer, &e);
  }
}

// A new user's soil: the sand added in the soils mode and assigned on the canvas to the profile's
// one layer in the assignment mode.
template <class TForm>
void AddSandAndAssignIt(TForm& Form, std::int32_t Soils, std::int32_t Assignment) {
  AddSandInTheSoilDialog(Form, Soils);
  if (::testing::Test::HasFatalFailure()) return;
  Form.ModeButtons[Assignment]->click();
  auto* assignment = dynamic_cast<TSubForm_Prirazeni1D*>(Form.CurrentFrame());
  ASSERT_NE(assignment, nullptr);
  ASSERT_EQ(assignment->SoilButtons.size(), 1u);
  assignment->SoilButtons[0]->click();
  TXYPt band[4];
  ASSERT_TRUE(Form.LayerPrirazeni->Band(0, band));
  ClickCanvas(Form, TXYPt{(band[0].X + band[1].X) / 2, (band[0].Y + band[2].Y) / 2});
  ASSERT_NE(Form.GetDocument()->GetAktFaze()->GetRozhrani().GetRozhrani(0)->Zemina, nullptr);
}

// A document as a data file would bring it back: written, read and loaded.
template <class TDocument>
std::unique_ptr<TDocument> Reread(const TDocument& Document) {
  TMemoryStream s;
  WriteObject(s, &Document, 0);
  s.SetPosition(0);
  std::unique_ptr<TVeltObject> read(ReadObject(s, 0));
  auto* doc = static_cast<TDocument*>(read.release());
  doc->Loaded();
  return std::unique_ptr<TDocument>(doc);
}

// The window's text output printed to Pdf; its text, empty when nothing was printed.
template <class TForm>
QString PrintedReport(TForm& Form, const std::filesystem::path& Pdf) {
  const QString pdf = QString::fromStdString(Pdf.string());
  int pages = 0;
  Form.OnShowOutput = [&](velt::report::IReportItem* Root) {
    auto report = velt::report::BuildReport(Root);
    pages = velt::report::WriteReportPdf(*velt::report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  return pages >= 1 ? PdfText(pdf) : QString();
}

// Every comparison of a printed report is true of its printed values, line by line.
inline void ExpectSignsTrueAsPrinted(const QString& Report) {
  for (const QString& line : Report.split(QLatin1Char('\n'))) velt::test::ExpectSignsTrue(line.simplified().toStdString());
}

// A printed report of verifications without a bearing capacity: the bearing check is reported
// as not made and never as failed, and each overall line names it unless another check failed
// (Overall is "ZEĎ" or "OPĚRA"); the inputs say the capacity was not entered, and every sign of
// the report is true as printed. The report's lines are read with their spacing collapsed.
inline void ExpectBearingNotChecked(const QString& Report, const char* Overall, bool AnotherCheckFailed) {
  ExpectSignsTrueAsPrinted(Report);
  const QString text = Report.simplified();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Výpočtová únosnost základové půdy Rd = nezadána"))) << Report.toStdString();
  EXPECT_FALSE(text.contains(QString::fromUtf8("Rd = 0.00 kPa"))) << Report.toStdString();
  const QString overall = QString::fromUtf8("Celkové posouzení - ") + QString::fromUtf8(Overall);
  EXPECT_TRUE(text.contains(
      QString::fromUtf8("Únosnost základové půdy NEPOSOUZENO - výpočtová únosnost základové půdy Rd nebyla zadána")))
      << Report.toStdString();
  EXPECT_FALSE(text.contains(QString::fromUtf8("Únosnost základové půdy NEVYHOVUJE"))) << Report.toStdString();
  EXPECT_FALSE(text.contains(overall + QString::fromUtf8(" VYHOVUJE"))) << Report.toStdString();
  if (AnotherCheckFailed)
    EXPECT_TRUE(text.contains(overall + QString::fromUtf8(" NEVYHOVUJE"))) << Report.toStdString();
  else
    EXPECT_TRUE(text.contains(overall + QString::fromUtf8(
                                            " NEPOSOUZENO - chybí posouzení únosnosti základové půdy (Rd nebyla zadána)")))
        << Report.toStdString();
}

// A bearing capacity entered into a verification frame whose record's base pressure is Sigma:
// twice that pressure passes at 50 %, half of it fails at 200 % (of the value as the edit keeps
// it, rounded to its decimals).
template <class TFrame>
void ExpectBearingCheckedWhenEntered(TFrame& Frame, double Sigma) {
  ASSERT_GT(Sigma, 0);
  for (const auto& [rd, verdict] : {std::pair{2 * Sigma, "VYHOVUJE"}, std::pair{Sigma / 2, "NEVYHOVUJE"}}) {
    Frame.FE_Rd->SetValue(rd);
    Frame.FE_Rd->OnChangedValue(Frame.FE_Rd);
    const double entered = Frame.FE_Rd->Value();
    EXPECT_NEAR(entered, rd, 0.005);
    EXPECT_EQ(Frame.LA_ZaklPuda_2->text(), QString::fromUtf8(verdict)) << rd;
    EXPECT_EQ(Frame.LA_ZaklPuda_3->text(), QString::asprintf("(%0.1f%%)", Sigma / entered * 100)) << rd;
  }
  // A capacity just below the pressure fails, and its percentage reads above 100 as printed: the
  // pressure less a thousandth of a kPa, which the edit's two decimals round down, against the
  // pressure (39.113 against 39.11 is 100.008 %, never "(100.0%)").
  const double below = std::floor((Sigma - 0.001) * 100) / 100;
  Frame.FE_Rd->SetValue(below);
  Frame.FE_Rd->OnChangedValue(Frame.FE_Rd);
  const double entered = Frame.FE_Rd->Value();
  ASSERT_LT(entered, Sigma);
  EXPECT_EQ(Frame.LA_ZaklPuda_2->text(), QString::fromUtf8("NEVYHOVUJE")) << entered;
  QString percent = Frame.LA_ZaklPuda_3->text();
  percent.remove(QLatin1Char('(')).remove(QLatin1Char(')')).remove(QLatin1Char('%'));
  EXPECT_GT(percent.toDouble(), 100.0) << Frame.LA_ZaklPuda_3->text().toStdString();
  EXPECT_NEAR(percent.toDouble(), Sigma / entered * 100, 0.051) << Frame.LA_ZaklPuda_3->text().toStdString();
}

inline std::string FileText(const std::filesystem::path& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The job in Form with every soil an undrained clay (no friction, c 9 kPa), saved to Dir and run as
// a user meets it: opened, every mode, the text print, saved and reopened to the same bytes, with
// no message.
template <class TForm>
void ExpectAnUndrainedClayRunsWhole(TForm& Form, const std::filesystem::path& Dir, const std::string& Extension) {
  TQLZeminaList& soils = Form.GetDocument()->GetZeminy();
  ASSERT_GT(soils.GetCount(), 0);
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i) {
    soils.GetZemina(i)->fi = 0;
    soils.GetZemina(i)->c = 9;
    soils.GetZemina(i)->SetNesoudrzna(false);
  }
  const std::filesystem::path file = Dir / ("jil." + Extension);
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const velt::test::TJobRun run = velt::test::RunJobFile(Form, Dir, Extension, FileText(file));
  EXPECT_TRUE(run.Opened);
  EXPECT_EQ(run.Failure, "");
  EXPECT_EQ(run.Messages, std::vector<std::string>{});
}

// What the rich job of a wall program holds besides its structure, put into the document of Form
// (a document over one soil, its profile's one interface assigned it): a second interface with the
// same soil, water behind the wall, a strip surcharge, a given force and the front-face
// resistance of the soil; then the verification and the design are shown, which make a record of
// each and compute them, a force's coefficient is set and the verification computed again with a
// bearing capacity, so that the job stores their results. Verification and Design are the modes
// of the two frames.
template <class TForm>
void PutRichWallContent(TForm& Form, std::int32_t Verification, std::int32_t Design) {
  TTLBase& doc = *Form.GetDocument();
  TTLFaze& stage = *doc.GetAktFaze();
  TQLZemina* soil = doc.GetZeminy().GetZemina(1);
  stage.AddRozhrani(1.0);
  for (std::int32_t i = 0; i < stage.GetRozhrani().GetCount(); ++i) stage.GetRozhrani().GetRozhrani(i)->Zemina = soil;
  stage.GetVoda().Typ = TTLVoda::kZaKonstrukci;
  stage.GetVoda().HladinaZa = 1.5;
  auto* strip = new TQLPritizeni;
  strip->Typ = TQLPritizeni::kPasove;
  strip->PoradniceX = 1.0;
  strip->Sirka = 2.0;
  strip->Velikost = 10;
  strip->SetNaPovrchu(true);
  stage.GetPritizeni().Add(strip);
  auto* force = new TTLZadanaSila;
  force->Fx = 5;
  force->Fz = 20;
  force->Bod = TXYPt{0.3, 0.2};
  stage.GetZadaneSily().Add(force);
  stage.GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;
  stage.GetOdporNaLici().Zemina = soil;
  stage.GetOdporNaLici().Vyska = 0.4;
  doc.StructureChanged();
  Form.ModeButtons[static_cast<std::size_t>(Verification)]->click();
  QCoreApplication::processEvents();
  TTLPosouzeniList& records = dynamic_cast<TTLWallFaze&>(stage).GetVerificationList();
  ASSERT_GT(records.GetCount(), 0);
  TTLPosouzeni& record = *records.GetPosouzeni(records.GetBaseIndex());
  ASSERT_GT(record.Koeficienty->GetCount(), 1);
  const double factor = 1.35;
  record.Koeficienty->SetItem(record.Koeficienty->GetBaseIndex() + 1, &factor);
  record.Rd = 250;
  Form.ModeButtons[static_cast<std::size_t>(Design)]->click();
  QCoreApplication::processEvents();
  Form.ModeButtons[static_cast<std::size_t>(Verification)]->click();
  QCoreApplication::processEvents();
}

// The window's document saved to First, reopened in place of a new one, and saved again to Second.
template <class TForm, class TDocument>
void SaveReopenSave(TForm& Form, const std::filesystem::path& First, const std::filesystem::path& Second) {
  ASSERT_TRUE(Form.SaveToFile(First.string()));
  Form.SetDocument(std::make_unique<TDocument>());
  ASSERT_TRUE(Form.LoadFromFile(First.string()));
  ASSERT_TRUE(Form.SaveToFile(Second.string()));
}

// The converter folder set in a registry of the test's own under Root, and the temporary files
// under Root/tmp, for as long as the object lives.
class ScopedConvertFolder {
 public:
  ScopedConvertFolder(const std::filesystem::path& Root, const std::filesystem::path& Folder) {
    const char* registry = std::getenv("VELT_REGISTRY_DIR");
    hadRegistry_ = registry != nullptr;
    if (registry) registry_ = registry;
    std::filesystem::create_directories(Root / "tmp");
    std::filesystem::create_directories(Folder);
    setenv("TMPDIR", (Root / "tmp").c_str(), 1);
    setenv("VELT_REGISTRY_DIR", (Root / "registry").c_str(), 1);
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    if (reg.OpenKey("\\SOFTWARE\\Velt", true)) reg.WriteString("QeloConvertPath", Folder.string() + "/");
  }
  ~ScopedConvertFolder() {
    unsetenv("TMPDIR");
    if (hadRegistry_)
      setenv("VELT_REGISTRY_DIR", registry_.c_str(), 1);
    else
      unsetenv("VELT_REGISTRY_DIR");
  }
  ScopedConvertFolder(const ScopedConvertFolder&) = delete;
  ScopedConvertFolder& operator=(const ScopedConvertFolder&) = delete;

 private:
  bool hadRegistry_ = false;
  std::string registry_;
};

}  // namespace walltest
