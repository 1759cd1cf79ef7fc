// The plate program as a new user meets it: its driver starts it as the launcher does (Initialize,
// Run, Finish) over the registered mesh generator and solver modules. On the window's drawing the
// user clicks the four corners of a 6 x 4 m plate, its four sides and the macro-element between
// them, whose prototype (thickness, concrete from the catalogue, subsoil C1 and C2) was set
// first; adds the self-weight case and a force case in the load-case table, a uniform load on the
// macro-element of the force case and a combination of both; runs the generator and the analysis;
// looks at the result view; reads w and sigma in the value-at-a-point window at a typed point, a
// clicked point and a picked node; prints the result view and the text report to PDF; saves the
// data file, opens it again and saves it again; and meshes the plate again in triangles. The
// driver is compiled into this test so that the test can reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "PelvarModule.cpp"

#include "PlateWholePath.h"

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::plate;
namespace pt = velt::plate::test;
using namespace velt::plate::pathtest;

// The plate: 6 x 4 m, 0.2 m of concrete (25 kN/m³) on a subsoil of C1 = 20 MN/m³ = 20 000 kN/m³
// and C2 = 5 MN/m, entered in the units the dialog shows, free on all its edges, meshed in 1 m
// elements.
//
// A free plate under a uniform load q sinks evenly: with w constant the curvatures and so the
// moments and shears are zero everywhere, the plate equation D∇⁴w + C1·w − C2∇²w = q leaves
// C1·w = q, and the free edges' conditions (no moment, no shear, and for the C2 layer no slope of
// w across the edge) hold. Every element of the mesh reproduces a rigid translation exactly, so
// the computed field is exact at every point:
//   force case, q = 10 kN/m²:          w = q / C1 = 10 / 20 000 m = 0.5 mm, σ = C1·w = q = 10 kPa;
//   self weight, γ·t = 25·0.2 = 5 kN/m²: w = 5 / 20 000 m = 0.25 mm, σ = 5 kPa;
//   their combination (coefficients 1):  w = 0.75 mm, σ = 15 kPa.
// The loads are entered downwards (negative, against the z axis); the deflections and the contact
// stress σ = C1·w come out with the same sign.
constexpr double kWidth = 6, kDepth = 4, kThickness = 0.2, kGamma = 25, kC1 = 20, kC2 = 5, kQ = 10;
constexpr double kC1kN = kC1 * 1000;                                  // kN/m³
constexpr double kWForce = kQ / kC1kN * 1000;                         // mm
constexpr double kWSelf = kGamma * kThickness / kC1kN * 1000;         // mm
constexpr double kWBoth = (kQ + kGamma * kThickness) / kC1kN * 1000;  // mm

// The user's steps of this plate.
class TUser : public TPlateUser {
 public:
  using TPlateUser::TPlateUser;

  // The macro-element prototype: thickness, the concrete chosen in the catalogue, the subsoil.
  void SetMacroElementPrototype() {
    Mode(3, nullptr);
    bool chosen = false;
    OnDialog([&](QWidget* D) {
      auto* d = qobject_cast<TDlg_DS_1Makroprvek*>(D);
      ASSERT_NE(d, nullptr) << D->metaObject()->className();
      pt::Retype(d->FE_TloustkaPrvku, QString::number(kThickness));
      chosen = ChooseCatalogueMaterial(*d, QStringLiteral("B 20"));
      if (!d->CB_Podlozi->isChecked()) pt::Press(d->CB_Podlozi);
      pt::Retype(d->FE_C1, QString::number(kC1));
      pt::Retype(d->FE_C2, QString::number(kC2));
      pt::Press(d->BT_OK);
    });
    pt::Press(W.TB_Prototyp);
    ASSERT_EQ(Shown, 1);
    Shown = 0;
    ASSERT_TRUE(chosen);
    const TDSMakroprvek& p = *Model().MacroElementTemplate;
    EXPECT_EQ(p.Thickness, kThickness);
    EXPECT_TRUE(p.OnSubsoil);
    EXPECT_EQ(p.C1, kC1);
    EXPECT_EQ(p.C2, kC2);
    ASSERT_TRUE(p.Material);
  }

  // The corners, the sides between them and the macro-element they bound, clicked on the drawing.
  void DrawPlate() {
    const TXYPt corners[] = {{0, 0}, {kWidth, 0}, {kWidth, kDepth}, {0, kDepth}};
    // The first addition of nodes and of lines shows their prototypes, taken as they are.
    auto takePrototype = [this] {
      OnDialog([](QWidget* D) {
        auto* d = qobject_cast<TDlg_DS_1Item*>(D);
        ASSERT_NE(d, nullptr) << D->metaObject()->className();
        pt::Press(d->BT_OK);
      });
    };
    takePrototype();
    Mode(1, W.TB_Add);
    for (TXYPt p : corners) Click(p);
    takePrototype();
    Mode(2, W.TB_Add);
    for (int i = 0; i < 4; ++i) {
      Click(corners[i]);
      Click(corners[(i + 1) % 4]);
    }
    // A click on a side picks the closed chain of the four.
    Mode(3, W.TB_Add);
    Click({kWidth / 2, kDepth});
    ASSERT_EQ(Shown, 2);
    Shown = 0;
    ASSERT_EQ(Model().Nodes->GetCount(), 4);
    ASSERT_EQ(Model().Lines->GetCount(), 4);
    ASSERT_EQ(Model().MacroElements->GetCount(), 1);
    const auto& macro = *static_cast<TDSMakroprvek*>(Model().MacroElements->GetItem(0));
    EXPECT_EQ(macro.Thickness, kThickness);
    EXPECT_EQ(macro.C1, kC1);
  }

  // "Vlastní tíha" first (the dialog offers it for the first case), then a force case "Užitné".
  void AddLoadCases() {
    Mode(5, nullptr);
    auto* table = dynamic_cast<TSubForm_ZatStavy*>(W.GetTablePanel());
    ASSERT_NE(table, nullptr);
    OnDialog([](QWidget* D) {
      auto* d = qobject_cast<TDlg_ZatStav*>(D);
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->CX_ZatStav_Code->currentText(), QStringLiteral("Vlastní tíha"));
      pt::Press(d->BB_AddClose_Add);
      EXPECT_EQ(d->CX_ZatStav_Code->currentText(), QStringLiteral("Silový"));
      pt::Retype(d->TE_ZatStav_Name, QStringLiteral("Užitné"));
      pt::Press(d->BB_AddClose_Add);
      pt::Press(d->BB_AddClose_Close);
    });
    pt::Press(table->BB_Buttons_Add);
    ASSERT_EQ(Shown, 1);
    Shown = 0;
    ASSERT_EQ(Model().LoadCases->GetCount(), 2);
    // The new force case is the active one.
    ASSERT_EQ(W.CX_AktZS->currentText(), QStringLiteral("ZS 2"));
  }

  // The uniform load, typed into the dialog that a click inside the macro-element opens.
  void LoadTheMacroElement() { LoadMacroElement({1, 1}, -kQ); }

  // Both cases ticked with the coefficient 1 in the combination dialog.
  void AddCombination() {
    Mode(6, nullptr);
    auto* table = dynamic_cast<TSubForm_Kombinace*>(W.GetTablePanel());
    ASSERT_NE(table, nullptr);
    OnDialog([](QWidget* D) {
      auto* d = qobject_cast<TDlg_Kombinace*>(D);
      ASSERT_NE(d, nullptr);
      TCellGrid* grid = d->CG_Kombinace_Coef;
      for (int row = 0; row < 2; ++row) {
        pt::ClickCell(grid, row, 2);
        pt::ClickCell(grid, row, 3);
        pt::Retype(QApplication::focusWidget(), QStringLiteral("1"));
      }
      pt::ClickCell(grid, 0, 3);
      pt::Press(d->BB_AddClose_Add);
      pt::Press(d->BB_AddClose_Close);
    });
    pt::Press(table->BB_Buttons_Add);
    ASSERT_EQ(Shown, 1);
    Shown = 0;
    ASSERT_EQ(Model().Combinations->GetCount(), 1);
    EXPECT_EQ(table->TE_Values_Bottom_Info->text(), QStringLiteral("1.00x[1] + 1.00x[2]"));
  }

  // "&Generátor", then "Vý&počet" confirmed in the before-analysis dialog.
  void MeshAndAnalyse(bool Quadrilaterals = true) {
    Command(W.AI_Vypocet_Generator);
    ASSERT_EQ(Model().State, 2);
    // 1 m elements fill 6 x 4 m: 24 of them on 35 mesh points.
    if (Quadrilaterals) {
      EXPECT_EQ(Model().MeshElements.size(), 24u);
      EXPECT_EQ(Model().MeshPoints.size(), 35u);
    }
    Analyse();
  }
};

// The result view draws the uniform deflection over the whole plate in the colour its scale
// gives the one value, and nothing of it beside the plate.
void LookAtTheResultView(TForm_Main& W) {
  TForm_Child* view = ResultView(W);
  ASSERT_NE(view, nullptr);
  TItem_Post* item = view->PostItem();
  ASSERT_NE(item, nullptr);
  ASSERT_FALSE(item->LevelColors.empty());
  const QImage shot = pt::ViewShot(W, view);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    shot.save(QString::fromLocal8Bit(keep) + QStringLiteral("/pelvar_result_view.png"));
  std::vector<QRgb> scale;
  for (std::int32_t c : item->LevelColors) scale.push_back(ColorToQColor(static_cast<TColor>(c)).rgb());
  TWorld& world = *view->SchemaView->GetWorld();
  const double ratio = shot.devicePixelRatio();
  auto sample = [&](TXYPt P) {
    const TPoint px = world.WorldToPixel(P);
    const QRgb c = shot.pixel(static_cast<int>(px.X * ratio), static_cast<int>(px.Y * ratio));
    return std::find(scale.begin(), scale.end(), c) != scale.end();
  };
  // A grid over the plate's inside (the subsoil's hatch and the mesh lie over some pixels).
  int inside = 0, coloured = 0;
  for (double x = 0.13; x < kWidth; x += 0.25)
    for (double y = 0.11; y < kDepth; y += 0.25) {
      ++inside;
      coloured += sample({x, y});
    }
  EXPECT_GT(coloured, inside * 3 / 4) << coloured << " of " << inside;
  const TXYRect shown = world.GetWorldRect();
  int beside = 0;
  for (double y = 0.5; y < kDepth; y += 0.5) {
    if (shown.X1 < -0.05) beside += sample({(shown.X1 - 0.05) / 2 - 0.02, y});
    if (shown.X2 > kWidth + 0.05) beside += sample({(shown.X2 + kWidth) / 2, y});
  }
  EXPECT_EQ(beside, 0);
  // The panel beside the scale names the range whole, each word within the panel's width.
  const QString value = QString::number(-kWBoth, 'E', 3);
  for (QLabel* label : {view->LA_Min, view->LA_Max}) {
    EXPECT_TRUE(label->text().endsWith(value)) << label->text().toStdString();
    for (const QString& word : label->text().split(' '))
      EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->contentsRect().width()) << word.toStdString();
    EXPECT_TRUE(label->wordWrap() ||
                label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
  }
}

// The first page of a PDF as pdftoppm renders it.
QImage PdfPage(const fs::path& Pdf) {
  const fs::path prefix = Pdf.parent_path() / "page";
  QProcess process;
  process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"),
                                             QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), QStringLiteral("-singlefile"),
                                             QString::fromStdString(Pdf.string()),
                                             QString::fromStdString(prefix.string())});
  process.waitForFinished(60000);
  return QImage(QString::fromStdString(prefix.string() + ".png"));
}

TDSZatStav& Case(TDSData& Model, std::int32_t I) { return *static_cast<TDSZatStav*>(Model.LoadCases->GetZatStav(I)); }

// The deflection [mm] and the contact stress [kPa] at the points, from the node results of a set.
void ExpectUniform(const TDSData& Model, const std::vector<TUzlDef>& W, const std::vector<double>& Sigma, double Wz,
                   const char* What) {
  SCOPED_TRACE(What);
  for (TXYPt p : {TXYPt{3, 2}, TXYPt{0.25, 0.4}, TXYPt{5.9, 3.7}, TXYPt{6, 0}}) {
    EXPECT_NEAR(DeformationsAtPoint(Model, p, W).V[0], -Wz, 1e-9) << p.X << " " << p.Y;
    EXPECT_NEAR(ContactStressAtPoint(Model, p, Sigma), -Wz / 1000 * kC1kN, 1e-9) << p.X << " " << p.Y;
  }
}

void UseTheWindow(TUser& user, std::vector<std::string>& Messages, bool& Ran) {
  TForm_Main& W = user.W;
  const fs::path& Dir = user.Dir;
  pt::ResizeAndSettle(W, 1200, 800);
  // A new task in the input mode, its view on the input desktop.
  ASSERT_NE(W.Model(), nullptr);
  ASSERT_EQ(W.ProcessorMode, 1);
  ASSERT_NE(pt::InputView(W), nullptr);
  user.Shot("pelvar_0_start.png");

  user.SetMacroElementPrototype();
  if (::testing::Test::HasFatalFailure()) return;
  user.DrawPlate();
  if (::testing::Test::HasFatalFailure()) return;
  user.Shot("pelvar_1_plate.png");
  user.AddLoadCases();
  if (::testing::Test::HasFatalFailure()) return;
  user.LoadTheMacroElement();
  if (::testing::Test::HasFatalFailure()) return;
  user.AddCombination();
  if (::testing::Test::HasFatalFailure()) return;
  user.Shot("pelvar_2_loads.png");
  ASSERT_TRUE(Messages.empty()) << Messages.front();

  user.MeshAndAnalyse();
  if (::testing::Test::HasFatalFailure()) return;
  // The input view draws the mesh, so the generator has no note that none shows it.
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  user.Shot("pelvar_3_results.png");
  // The first graphic print after the analysis: the result view the user looks at is printed, not
  // the empty chart of values along a line that opened with it.
  {
    const QString first = user.PrintDrawing();
    EXPECT_TRUE(first.contains(QStringLiteral("Veličina: wz"))) << first.toStdString();
    EXPECT_TRUE(Messages.empty()) << Messages.front();
    Messages.clear();
  }
  LookAtTheResultView(W);
  if (::testing::Test::HasFatalFailure()) return;

  // The value-at-a-point window of the result desktop: the point typed in its dialog, then the
  // three sources chosen in its result selector; w and σ as worked out above, in its three places.
  {
    TForm_HodnotaVBode* point = PointWindow(W);
    ASSERT_NE(point, nullptr);
    ActivateFromMenu(W, point);
    int shown = 0;
    pt::OnDialog(
        &W,
        [](QWidget* D) {
          auto* d = qobject_cast<TDS_Dlg_Bod2D*>(D);
          ASSERT_NE(d, nullptr) << D->metaObject()->className();
          pt::Retype(d->FE_X, QStringLiteral("3.3"));
          pt::Retype(d->FE_Y, QStringLiteral("1.7"));
          pt::Press(d->BT_OK);
        },
        shown);
    pt::Press(point->TB_EditDialog);
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(point->GetValuePoint().X, 3.3);
    EXPECT_EQ(point->GetValuePoint().Y, 1.7);
    // The point is marked on the result view: a circle of 1.2 mm round it in the marking colour.
    {
      TForm_Child* view = ResultView(W);
      const QColor mark =
          ColorToQColor(static_cast<TColor>(W.ColorSets->ActiveColorSet().Color(TColorSettings::Vyznaceni)));
      const QImage shot = pt::ViewShot(W, view);
      TWorld& world = *view->SchemaView->GetWorld();
      EXPECT_TRUE(pt::ColourNear(shot, world, {3.3 + world.MMToWorld(1.2), 1.7}, mark, 2));
      EXPECT_FALSE(pt::ColourNear(shot, world, {1, 3}, mark, 4));
    }
    const struct {
      TResultSource Source;
      double W;
    } sources[] = {{{1, 1}, kWSelf}, {{1, 2}, kWForce}, {{2, 1}, kWBoth}};
    for (const auto& [source, w] : sources) {
      const int index = FindResultSource(*point->CX_Zatizeni, source);
      ASSERT_GE(index, 0);
      ChooseByKeys(point->CX_Zatizeni, index);
      const std::vector<std::string> lines = point->ValueLines();
      SCOPED_TRACE(source.ResultKind * 10 + source.ResultNumber);
      EXPECT_NEAR(MemoValue(lines, "wz"), -w, 5e-4) << lines.front();
      EXPECT_NEAR(MemoValue(lines, "sigma"), -w / 1000 * kC1kN, 5e-4) << lines.front();
    }
    // A point clicked on the result view after the window's "G" (at a point of the entry's grid).
    pt::Press(point->TB_EditGraficky);
    ASSERT_EQ(W.PickForm.data(), point);
    pt::ClickWorld(ResultView(W), {2, 3});
    EXPECT_NEAR(point->GetValuePoint().X, 2, 1e-9);
    EXPECT_NEAR(point->GetValuePoint().Y, 3, 1e-9);
    EXPECT_NEAR(MemoValue(point->ValueLines(), "wz"), -kWBoth, 5e-4) << point->ValueLines().front();
    pt::Press(point->TB_EditGraficky);
    // Node 3 at (6, 4) picked on the result view after the window's "VG": its values follow.
    pt::Press(point->TB_VyberGraficky);
    ASSERT_EQ(W.PickForm.data(), point);
    pt::ClickWorld(ResultView(W), {kWidth, kDepth});
    EXPECT_EQ(point->GetNodeNumber(), 3);
    EXPECT_NEAR(MemoValue(point->ValueLines(), "wz"), -kWBoth, 5e-4) << point->ValueLines().front();
    user.Shot("pelvar_4_point.png");
  }
  ActivateFromMenu(W, ResultView(W));

  // The graphic print of the result view: what it shows above the drawing, the range of the
  // deflection being the one value worked out above.
  const QString drawing = user.PrintDrawing();
  const QString range = QStringLiteral("wz: minimum %1 mm, maximum %1 mm").arg(-kWBoth, 0, 'E', 3);
  // Its page head names the task, which is not saved yet.
  EXPECT_TRUE(drawing.contains(QStringLiteral("[nepojmenovaný]"))) << drawing.toStdString();
  for (const QString& line : {QStringLiteral("Kombinace č. 1 (extrémní stav): Kombinace 1"),
                             QStringLiteral("Veličina: wz, zobrazení: izoplochy"), range})
    EXPECT_TRUE(drawing.contains(line)) << line.toStdString() << "\n" << drawing.toStdString();
  // The printed drawing is the view's: the plate filled in the scale's colour above the scale's
  // band at the foot of the page.
  {
    const QImage page = PdfPage(user.DrawingPdf());
    ASSERT_FALSE(page.isNull());
    const QRgb fill = ColorToQColor(static_cast<TColor>(ResultView(W)->PostItem()->LevelColors.front())).rgb();
    int filled = 0;
    for (int y = page.height() / 8; y < page.height() * 3 / 4; ++y)
      for (int x = 0; x < page.width(); ++x) filled += page.pixel(x, y) == fill;
    // The plate takes a good part of the drawing's 6:4 frame.
    EXPECT_GT(filled, page.width() * page.height() / 20) << filled;
  }
  EXPECT_TRUE(Messages.empty()) << Messages.front();

  TDSData& model = user.Model();
  ExpectUniform(model, Case(model, 0).NodeDeformations, Case(model, 0).ContactStress, kWSelf, "self weight");
  ExpectUniform(model, Case(model, 1).NodeDeformations, Case(model, 1).ContactStress, kWForce, "force case");
  const auto& both = *static_cast<const TDSKombinace*>(model.Combinations->GetKombinace(0));
  ExpectUniform(model, both.Service.NodeDeformations, both.Service.ContactStress, kWBoth, "combination");
  // No bending anywhere: the moments at the centre vanish.
  const TUzlSily m = ForcesAtPoint(model, {3, 2}, Case(model, 1).NodeForces);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(m.V[k], 0, 1e-9) << k;

  // The text report: its title, the node table's row of node 3 at (6, 4) free in all three
  // components, and the deflections.
  ASSERT_GE(user.PrintReport(), 1);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    fs::copy_file(user.Pdf(), fs::path(keep) / "pelvar_report.pdf", fs::copy_options::overwrite_existing);
  const std::string text = velt::test::PdfText(QString::fromStdString(user.Pdf().string())).toStdString();
  EXPECT_NE(text.find("Deska"), std::string::npos) << text.substr(0, 2000);
  EXPECT_NE(text.find("Styčníky"), std::string::npos) << text.substr(0, 2000);
  EXPECT_TRUE(HasRow(text, {"3", "6.000", "4.000", "volné"})) << text.substr(0, 3000);
  // The raster point (3, 2) in the deflection tables of the two cases and of the combination:
  // the values worked out above, to the table's three places.
  for (double w : {kWSelf, kWForce, kWBoth}) {
    const std::string value = QString::number(-w, 'f', 3).toStdString();
    EXPECT_TRUE(HasRow(text, {"3.000", "2.000", value})) << value;
  }
  EXPECT_EQ(text.find("(No Index text"), std::string::npos);

  // Saved, opened again with its results, saved again to the same bytes.
  const fs::path file = Dir / "deska.fds";
  ASSERT_TRUE(W.SaveToFile(file.string()));
  const std::string saved = velt::test::ReadAll(file);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    fs::copy_file(file, fs::path(keep) / "deska.fds", fs::copy_options::overwrite_existing);
  ASSERT_TRUE(W.OpenFile(file.string()));
  pt::Settle();
  ASSERT_TRUE(Messages.empty()) << Messages.front();
  TDSData& reopened = user.Model();
  ASSERT_EQ(reopened.State, 3);
  ExpectUniform(reopened, Case(reopened, 1).NodeDeformations, Case(reopened, 1).ContactStress, kWForce, "reopened");
  const fs::path again = Dir / "znovu.fds";
  ASSERT_TRUE(W.SaveToFile(again.string()));
  EXPECT_EQ(velt::test::ReadAll(again), saved);

  // The same plate meshed in triangles ("Obecná data", "Typ sítě"): the uniform settlement is
  // exact on them too.
  user.ChooseTriangles();
  if (::testing::Test::HasFatalFailure()) return;
  user.MeshAndAnalyse(false);
  if (::testing::Test::HasFatalFailure()) return;
  for (const TPrvekSite& e : reopened.MeshElements) EXPECT_EQ(e.Points.size(), 3u);
  ExpectUniform(reopened, Case(reopened, 1).NodeDeformations, Case(reopened, 1).ContactStress, kWForce, "triangles");
  Ran = true;
}

TEST_F(PlateWholePath, AFreePlateOnSubsoilIsEnteredAnalysedReportedSavedAndReopenedThroughTheDriver) {
  com::ComPtr<TVeltVavov2> driver(new TVeltVavov2);
  bool ran = false;
  // The user outlives the window, so that an answer still waiting when a step failed finds it.
  std::unique_ptr<TUser> user;
  velt::test::WhenShown(velt::test::Named("Form_Main"), [&](QWidget* W) {
    user = std::make_unique<TUser>(*static_cast<TForm_Main*>(W), dir_, Messages);
    UseTheWindow(*user, Messages, ran);
    // A step that failed leaves the task unsaved: closing would ask for it to be saved, and the
    // file dialog that follows the answer would wait for a user.
    if (!ran && user->W.Model()) user->Model().Modified = false;
    W->close();
  });
  ASSERT_EQ(driver->Initialize(), com::S_OK);
  ASSERT_EQ(driver->Run(), com::S_OK);
  EXPECT_EQ(driver->Finish(), com::S_OK);
  EXPECT_TRUE(ran);
}

}  // namespace
