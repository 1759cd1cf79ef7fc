// The terrain window's DXF commands: the export through the file and options dialogs, read back
// by an outside reader, and the import that replaces the documents only with a drawing the
// reader takes.

#include "../../support/ScopedRegistryDir.h"

#include "DxfReadBack.h"
#include "FileDialogs.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "RiruzZ_Dlg_DXFExport.h"
#include "RiruzZ_Main.h"
#include "RiruzZ_Modes.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "TerrainPanelTestSupport.h"
#include "World3D.h"
#include "Schema3DView.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::riruz;
using velt::test::Numbers;
using velt::test::ReadDxfBack;

// Drives a real main window in a temporary directory with message boxes and file dialogs answered
// by callbacks, so no test waits for a person. The callbacks capture this, so the object must stay
// where it was built and take them down before it goes.
struct Window {
  Window() : Registry(std::filesystem::path(Dir.path().toStdString()) / "registry") {
    // Records the text before giving the default answer, which lets a test check both that a
    // message came and that none did.
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
    SetFileDialogAnswerer([this](TFileDialog& D) {
      // An empty Answer stands for a cancelled dialog. The callback reads the member at the moment
      // the dialog opens, so a test can change it between two commands.
      if (Answer.empty()) return false;
      D.FileName = Answer;
      return true;
    });
    SetModuleVersionInfo({"VELT", "Vuver", "VELT Vuver", "1.0.0.0"});
    SetCommandLineArgs({"Rudok"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1000, 760);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    // The form goes first, while the callbacks and the arguments it was created with are still in
    // place; a message raised during its teardown still gets an answer.
    Form.reset();
    SetCommandLineArgs({});
    SetFileDialogAnswerer(nullptr);
    SetMessageBoxAnswerer(nullptr);
  }
  std::string File(const std::string& Name) const { return (std::filesystem::path(Dir.path().toStdString()) / Name).string(); }
  void AddPoint(std::int32_t Number, TXYZPt P) {
    auto* b = new TTRBodTerenu(Form->Data.get());
    b->Cislo = Number;
    b->Bod = P;
    Form->Data->Body->Add(b);
  }
  // Runs the export with the options dialog confirmed as it comes up.
  void Export() {
    // The first function starts the command and the second acts on the options dialog once it is
    // up; clicking BB_OK lets ExportDXFClick return.
    DriveModal<TDlg_DXFExport>(
        [this] {
          Form->ExportDXFClick();
          return true;
        },
        [](TDlg_DXFExport& D) { D.BB_OK->click(); });
  }
  // Declared before Registry because the registry path is built from it. Members are destroyed in
  // reverse order, so the directory outlives everything that uses it.
  QTemporaryDir Dir;
  test::TScopedRegistryDir Registry;
  std::vector<std::string> Texts;
  std::string Answer;
  std::unique_ptr<TForm_Main> Form;
};

// A menu that is not found gives an empty list, so the comparison fails with a readable difference
// instead of a null pointer. A separator would appear as an empty text.
std::vector<std::string> MenuTexts(QWidget& W, const char* Name) {
  std::vector<std::string> texts;
  if (auto* menu = W.findChild<QMenu*>(QString::fromLatin1(Name)))
    for (QAction* a : menu->actions()) texts.push_back(a->text().toStdString());
  return texts;
}

TEST(RiruzDxfCommands, MenusOfferTheDrawingBesideTheOtherFormats) {
  Window w;
  EXPECT_EQ(MenuTexts(*w.Form, "MI_Soubor_Import"),
            (std::vector<std::string>{"Formát ASCII", "Formát DXF", "Formát Atlas DMT"}));
  EXPECT_EQ(MenuTexts(*w.Form, "MI_Soubor_Export"), (std::vector<std::string>{"Formát DXF", "Formát BMP"}));
}

// The entered terrain without a model goes out as points and edges; read back into the window it
// is the same terrain, with the steps of its extent.
TEST(RiruzDxfCommands, ExportAndImportFromTheWindow) {
  Window w;
  w.AddPoint(1, {0, 0, 200});
  w.AddPoint(2, {40, 0, 230});
  w.AddPoint(3, {40, 20, 260.004});
  auto* h = new TTRHrana(w.Form->Data.get());
  h->Cislo = 1;
  // Items count from 1 here, so the edge joins the first and third points and passes over the
  // second.
  h->Bod1 = static_cast<TTRBodTerenu*>(w.Form->Data->Body->GetItem(1));
  h->Bod2 = static_cast<TTRBodTerenu*>(w.Form->Data->Body->GetItem(3));
  w.Form->Data->Hrany->Add(h);
  w.Form->Data->PracovniOknoMin = {-10, -10};
  w.Form->Data->PracovniOknoMax = {50, 30};

  w.Answer = w.File("teren.dxf");
  w.Export();
  const auto read = ReadDxfBack(w.Answer);
  ASSERT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(read.Layer("QTR_BODY"), (std::vector<std::string>{"6", "CONTINUOUS", "1"}));
  EXPECT_EQ(read.Layer("QTR_HRANY"), (std::vector<std::string>{"7", "CONTINUOUS", "1"}));
  EXPECT_TRUE(read.Layer("QTR_VRSTEVNICE").empty());  // no model, no contours
  // The window gives the centre (-10 + 50) / 2 = 20 and (-10 + 30) / 2 = 10, and the height 30 -
  // (-10) = 40. The points' own extent has the same centre and a width of 40, so these numbers do
  // not tell the two apart.
  EXPECT_EQ(Numbers(read.Of("VPORT").at(0)), (std::vector<double>{20, 10, 40}));
  ASSERT_EQ(read.On("POINT", "QTR_BODY").size(), 3u);
  EXPECT_EQ(Numbers(read.On("LINE", "QTR_HRANY").at(0)), (std::vector<double>{0, 0, 200, 40, 20, 260.004}));

  w.Form->Data->SetModified(false);
  TTRData* before = w.Form->Data.get();
  w.Form->ImportDXFClick();
  ASSERT_NE(w.Form->Data.get(), before);
  // Bound only after the import, which puts a new object into Data; a reference taken earlier
  // would still name the old terrain.
  TTRData& d = *w.Form->Data;
  std::vector<double> z;
  for (std::int32_t i = 1; i <= d.Body->GetCount(); ++i) {
    auto* p = static_cast<TTRBodTerenu*>(d.Body->GetItem(i));
    // Generated points are left out, so only the three entered heights are compared.
    if (!p->Generovany) z.push_back(p->Bod.Z);
  }
  // The file carries 260.004, as the LINE check shows, but the imported height is exactly 260: the
  // small fraction is lost on the way in.
  EXPECT_EQ(z, (std::vector<double>{200, 230, 260}));
  ASSERT_GE(d.Hrany->GetCount(), 1);  // and the boundary's edges, numbered above 10000
  auto* edge = static_cast<TTRHrana*>(d.Hrany->GetItem(1));
  EXPECT_EQ(edge->Cislo, 1);
  EXPECT_EQ(edge->Bod2->Bod.Z, 260);
  // Heights run from 200 to 260, and 60 / 20 = 3, the same division as for the grid step below.
  EXPECT_DOUBLE_EQ(w.Form->Config->Vrstevnice->Krok, 3.0);
  EXPECT_DOUBLE_EQ(w.Form->Config->CtvercovaSit->Krok, 1.0);  // min(40, 20) / 20
  EXPECT_DOUBLE_EQ(d.AktivniOkraj, 0);
  EXPECT_TRUE(d.GetModified());
  EXPECT_FALSE(d.ModelVygenerovan);
  // The volumes must point at the new terrain, not at the one just replaced.
  EXPECT_EQ(w.Form->KubaturyData->Riruz, &d);
  EXPECT_EQ(w.Form->CurrentMode(), kModeBody);
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(w.Texts.empty()) << w.Texts.front();
}

// A drawing far from the origin and high above it, imported into a new document's view: the view
// turns to the imported terrain and shows every one of its points.
TEST(RiruzDxfCommands, TheViewShowsEveryPointOfAnImportedTerrain) {
  Window w;
  // Four corners at different heights and a higher point in the middle, so the check covers height
  // as well as plan extent.
  const std::vector<TXYZPt> points = {{1000, 500, 300}, {1400, 500, 340}, {1400, 700, 420}, {1000, 700, 380},
                                      {1200, 600, 460}};
  for (std::size_t i = 0; i < points.size(); ++i) w.AddPoint(static_cast<std::int32_t>(i) + 1, points[i]);
  w.Form->Data->PracovniOknoMin = {990, 490};
  w.Form->Data->PracovniOknoMax = {1410, 710};
  w.Answer = w.File("daleko.dxf");
  w.Export();
  // Starts from a new document, so the far terrain can only come from the file, which Answer still
  // names.
  w.Form->NovyDokument();
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();

  w.Form->ImportDXFClick();
  ASSERT_TRUE(w.Texts.empty()) << w.Texts.front();
  w.Form->Schema3DView->Render();
  w.Form->Schema3DView->Render();
  const scene3d::TWorld3D& world = w.Form->Schema3DView->World();
  const auto& v = world.Viewport();
  for (const TXYZPt& p : points) {
    const auto q = world.ProjectToPoint(p);
    // Edges count as inside: a point at exactly x = v[2] still passes.
    EXPECT_TRUE(q.X >= 0 && q.Y >= 0 && q.X <= v[2] && q.Y <= v[3])
        << p.X << " " << p.Y << " " << p.Z << " is seen at " << q.X << " " << q.Y << " in " << v[2] << " x " << v[3];
  }
}

TEST(RiruzDxfCommands, ARefusedDrawingLeavesTheDocuments) {
  Window w;
  w.AddPoint(1, {1, 2, 3});
  w.Form->Data->SetModified(false);
  // Raw addresses are kept to show that the same objects survive, not merely equal ones.
  TTRData* terrain = w.Form->Data.get();
  TTRKubaturyData* volume = w.Form->KubaturyData.get();
  TTRConfigData* config = w.Form->Config.get();
  w.Answer = w.File("rozbity.dxf");
  // Group code 10 holds a LINE's X coordinate and must be a number, so "x" makes the drawing
  // unreadable. The temporary stream closes at the end of the statement, so the whole text is on
  // disk before the import opens it.
  std::ofstream(w.Answer) << "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\nx\n";
  w.Form->ImportDXFClick();
  EXPECT_EQ(w.Form->Data.get(), terrain);
  EXPECT_EQ(w.Form->KubaturyData.get(), volume);
  EXPECT_EQ(w.Form->Config.get(), config);
  EXPECT_EQ(terrain->Body->GetCount(), 1);
  EXPECT_FALSE(terrain->GetModified());
  // Comparing the whole list also proves that the refusal is reported exactly once.
  EXPECT_EQ(w.Texts, std::vector<std::string>{"Soubor se nepodařilo načíst jako výkres DXF."});
  // Cancelled in the file dialog: nothing happens.
  w.Answer.clear();
  w.Form->ImportDXFClick();
  EXPECT_EQ(w.Form->Data.get(), terrain);
}

}  // namespace
