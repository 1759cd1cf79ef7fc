// The cantilever-wall window: the shape frame's bounds between fields, the design frame's height
// and areas, another program's data file, and the whole path through the driver as a new user
// meets it.

#include "ConvertedFileFixture.h"
#include "CorvelTestSupport.h"

#include "DialogTestUtil.h"
#include "ProgramTestUtil.h"
#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "CorvelModule.cpp"

#include "DUvuZ_Dimenzace.h"
#include "DUvuZ_Main.h"
#include "DUvuZ_TvarZdi.h"
#include "FClasses.h"
#include "KVModuleInfo.h"
#include "QLZ_Vypocet_Base.h"
#include "QLZ_Material.h"
#include "QLZ_Profil_1D.h"
#include <QDialog>
#include "RCEdits.h"
#include "RCPshRad.h"
#include "ReportUi.h"
#include "TLZ_Nastaveni.h"
#include "WRStream.h"
#include "WallWindowTestSupport.h"
#include "RichJob.h"
#include "WindowOutputCheck.h"
#include "../../support/DamagedField.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::walls;
using velt::duvu::TForm_Main;
using walltest::MessageLog;

// The window over a document of one dry sand behind the type-1 wall with a vertical 0.4 m stem.
struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "DUvu", "VELT DUvu", "1.0.0.0"});
    SetCommandLineArgs({"Corvel"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1200, 800);
    Form->show();
    QApplication::processEvents();
    {
      corveltest::Document d;
      d.VerticalStem();
      Form->SetDocument(walltest::Reread(d.doc));
    }
    // The fixture's texts went with it.
    velt::SetReportTextLookup(corveltest::CzechText);
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TUZedBase& Doc() { return *Form->GetDocument(); }
  corveltest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

// Field indexes of the frame's edits.
constexpr std::int32_t kH = 1, kH1 = 2, kH2 = 3, kXX = 4, kX1 = 8, kX2 = 9;

TEST(DUvuShapeFrame, FieldsThatBoundEachOtherAreCorrectedAsTheyAreEntered) {
  Window w;
  w.Form->ModeButtons[kModeGeometrie]->click();
  auto* f = dynamic_cast<TSubForm_DUvu_TvarZdi*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  auto enter = [&](std::int32_t Field, double Value) {
    f->Edits[Field]->SetValue(Value);
    f->FieldChanged(Field);
    return f->Edits[Field]->Value();
  };
  // The key's bottom stays 0.05 below the base's.
  ASSERT_EQ(w.Doc().TvarZdi.Typ, 1);
  enter(kXX, 0.6);
  EXPECT_NEAR(enter(kX1, 0.5), 0.65, 1e-12);
  EXPECT_NEAR(w.Doc().TvarZdi.x1, 0.65, 1e-12);
  // A stem height that a type without a shelf takes as it is.
  EXPECT_NEAR(enter(kH, 1.2), 1.2, 1e-12);
  // Type 5's shelf (1.0 deep, 0.3 thick) keeps the stem 0.05 taller.
  f->TypeButtons[4]->click();
  ASSERT_EQ(w.Doc().TvarZdi.Typ, 5);
  EXPECT_TRUE(f->Edits[kH1]->isEnabled());
  EXPECT_EQ(w.Doc().TvarZdi.h1, 1.0);
  EXPECT_EQ(w.Doc().TvarZdi.h2, 0.3);
  EXPECT_NEAR(enter(kH, 1.2), 1.35, 1e-12);
  EXPECT_FALSE(f->Edits[12]->isEnabled());
  // On the drawing the overall dimensions stay fixed; type 9 has no batter to show.
  EXPECT_FALSE(w.Form->ShapeLayer()->IsDimensionEditable(0, 2));
  f->TypeButtons[8]->click();
  EXPECT_EQ(w.Form->ShapeLayer()->GetDimensionCount(0), 13);
  EXPECT_EQ(w.Form->ShapeLayer()->GetDimensionValue(0, 8), 0.0);
}

// The shape's check names the dimension the user changed last first (DUvuProc has the cases):
// the frame tells the document which one that was.
TEST(DUvuShapeFrame, AnEnteredDimensionIsTheOneTheShapesCheckNamesFirst) {
  Window w;
  w.Form->ModeButtons[kModeGeometrie]->click();
  auto* f = dynamic_cast<TSubForm_DUvu_TvarZdi*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(w.Doc().ChangedDimension, "");
  for (const auto& [field, name] : {std::pair{kX2, "x2"}, {kXX, "xx"}, {kH, "h"}}) {
    f->Edits[field]->SetValue(f->Edits[field]->Value() + 0.05);
    f->FieldChanged(field);
    EXPECT_EQ(w.Doc().ChangedDimension, name);
  }
}

// The user clicks into the edit, types Text over what it holds and presses Tab.
void TypeKeys(TCustomTextEdit* Edit, const char* Text) {
  QTest::mouseClick(Edit, Qt::LeftButton);
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  QTest::keyClick(Edit, Qt::Key_Tab);
  QApplication::processEvents();
}

TEST(DUvuShapeFrame, AStemTallerThanAnyWallIsRefusedInTheFieldAndOnTheDrawing) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  w.Form->ModeButtons[kModeGeometrie]->click();
  auto* f = dynamic_cast<TSubForm_DUvu_TvarZdi*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  const double h = w.Doc().TvarZdi.h;
  TypeKeys(f->Edits[kH], "1e90");
  EXPECT_EQ(log.Texts, std::vector<std::string>{"h: Hodnota musí být v rozsahu <0.05, 1000.00>."});
  EXPECT_EQ(w.Doc().TvarZdi.h, h);
  EXPECT_TRUE(f->Edits[kH]->hasFocus());
  // Each dimension edited on the drawing ends at the same bound.
  TLayer_WallTvar& layer = *static_cast<TLayer_WallTvar*>(w.Form->ShapeLayer());
  for (std::int32_t i = 0; i < layer.GetDimensionCount(0); ++i)
    if (layer.IsDimensionEditable(0, i)) EXPECT_LE(layer.GetDimensionRange(0, i)->Max(), 1000.0) << i;
  log.Texts.clear();
  TypeKeys(f->Edits[kH], "6");
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_DOUBLE_EQ(w.Doc().TvarZdi.h, 6.0);
}

// The base slab's thickness has the one range <0.15, 1000.00>: 0.05 typed into "xx" is refused
// naming it (before, the field named <0.05, 1000.00> and a second rule refused 0.05), the drawing's
// dimension of it takes the same least value, and a job holding a thinner slab is refused on
// opening.
TEST(DUvuShapeFrame, TheBaseSlabsThicknessHasOneRange) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  w.Form->ModeButtons[kModeGeometrie]->click();
  auto* f = dynamic_cast<TSubForm_DUvu_TvarZdi*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  const double xx = w.Doc().TvarZdi.xx;
  TypeKeys(f->Edits[kXX], "0.05");
  EXPECT_EQ(log.Texts, std::vector<std::string>{"xx: Hodnota musí být v rozsahu <0.15, 1000.00>."});
  EXPECT_EQ(w.Doc().TvarZdi.xx, xx);
  log.Texts.clear();
  TypeKeys(f->Edits[kXX], "0.15");
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_DOUBLE_EQ(w.Doc().TvarZdi.xx, 0.15);
  TLayer_WallTvar& layer = *static_cast<TLayer_WallTvar*>(w.Form->ShapeLayer());
  bool drawn = false;
  for (std::int32_t i = 0; i < layer.GetDimensionCount(0); ++i)
    if (layer.IsDimensionEditable(0, i) && layer.GetDimensionCaption(0, i) == QStringLiteral("xx")) {
      drawn = true;
      EXPECT_EQ(layer.GetDimensionRange(0, i)->Min(), 0.15);
    }
  EXPECT_TRUE(drawn);
  w.Doc().TvarZdi.xx = 0.1;
  const std::string file = dir.filePath("tenka.quz").toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  log.Texts.clear();
  EXPECT_FALSE(w.Form->LoadFromFile(file));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_TRUE(velt::test::IsReadErrorMessage(log.Texts[0])) << log.Texts[0];
}

// At rest, K0 = 1 - sin 30 = 0.5, on the vertical back face down to a = 5 m less the section's
// offset: Q = 0.5 * 18 * a^2 * 0.5 = 4.5 a^2, M = 1.5 a^3; five bars of 20 mm are 5 pi 10^2 =
// 1570.8 mm2.
TEST(DUvuDesignFrame, TheStemsForcesAndTheEnteredAreaShowInAFrameNeverUnder240High) {
  Window w;
  MessageLog log;
  w.Form->ModeButtons[kModeDimenzace]->click();
  auto* f = dynamic_cast<TSubForm_Vypocet_DUvu_Dimenzace*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  EXPECT_GE(f->minimumHeight(), 240);
  EXPECT_GE(w.Form->FrameHeight, 243);
  const TUZedDimenzace& r = *w.Doc().GetAktZedFaze()->GetDimenzace().GetDimenzace(1);
  const double a = 5 - tl::kSectionAboveBase;
  EXPECT_NEAR(std::fabs(r.Q), 4.5 * a * a, 1e-6 * 4.5 * a * a);
  EXPECT_NEAR(r.M, 1.5 * a * a * a, 1e-6 * 1.5 * a * a * a);
  EXPECT_TRUE(f->LA_ZadanaPlocha_2->text().contains(QStringLiteral("1570.8"))) << f->LA_ZadanaPlocha_2->text().toStdString();
  // The cover changes the check: its record takes it.
  f->FE_Kryti->SetValue(50);
  f->PlaceChanged();
  EXPECT_EQ(r.Kryti, 50);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// In a window of 1024 x 768 the design data read whole: every caption and unit as wide as its
// text, none over another field, all inside their group.
TEST(DUvuDesignFrame, TheDesignDataReadWholeAt1024x768) {
  Window w;
  MessageLog log;
  w.Form->resize(1024, 768);
  w.Form->ModeButtons[kModeDimenzace]->click();
  QApplication::processEvents();
  auto* f = dynamic_cast<TSubForm_Vypocet_DUvu_Dimenzace*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/corvel_dimenzace.png"));
  f->ShowResults(1);
  for (QGroupBox* group : {f->GB_Data, f->GB_Posouzeni}) {
  SCOPED_TRACE(group->title().toStdString());
  QList<QWidget*> fields;
  for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisibleTo(f)) fields << child;
  ASSERT_GE(fields.size(), 6);
  const QRect inside = group->rect();
  for (QWidget* field : fields) {
    const auto* label = qobject_cast<QLabel*>(field);
    const std::string name = label ? label->text().toStdString() : field->objectName().toStdString();
    if (label && !label->text().isEmpty())
      EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
    EXPECT_TRUE(inside.contains(field->geometry())) << name;
    for (QWidget* other : fields)
      if (other != field && other->geometry().intersects(field->geometry()))
        ADD_FAILURE() << name << " over " << other->objectName().toStdString() << " "
                      << (qobject_cast<QLabel*>(other) ? qobject_cast<QLabel*>(other)->text().toStdString() : "");
  }
  // The group stands whole in the panel beside the forces, and the panel in the frame.
  const QRect shown(group->mapTo(f, QPoint(0, 0)), group->size());
  EXPECT_TRUE(f->PN_2->geometry().contains(shown)) << shown.y() << "+" << shown.height() << " in " << f->PN_2->height();
  EXPECT_TRUE(f->rect().contains(shown));
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// A 4 m stem of the new wall's shape (0.2 m at the crest, its front battered 12.5:1) of a material
// of 18 kN/m3, designed at a working joint 4.00 deep: the weight above the section, a = 4 - 0.00123
// down, is 18 (0.2 a + a^2 / 25) = 25.91. On a 1024 x 768 screen and on a larger one the joint's
// depth stands whole and apart: its text over no other text, its line through no text but its
// own, nothing cut by the canvas's edges.
TEST(DUvuDesignFrame, AJointsDepthStandsApartFromTheForcesAndTheWallsDimensions) {
  for (const QSize size : {QSize(1024, 768), QSize(1280, 1024)}) {
    SCOPED_TRACE(size.width());
    Window w;
    MessageLog log;
    w.Form->resize(size);
    DUvuTvarReset(w.Doc().TvarZdi);
    w.Doc().TvarZdi.h = 4;
    w.Doc().GetMaterial().Gama = 18;
    w.Doc().StructureChanged();
    QApplication::processEvents();
    w.Form->ModeButtons[kModeDimenzace]->click();
    auto* f = dynamic_cast<TSubForm_Vypocet_DUvu_Dimenzace*>(w.Form->CurrentFrame());
    ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
    f->CX_Misto->setCurrentIndex(TUZedDimenzace::kSpara);
    f->FE_Hloubka->SetValue(4.0);
    f->PlaceChanged();
    velt::test::AfterTheWindowsTicks(*w.Form);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/corvel_spara_%1.png").arg(size.width()));
    const std::vector<velt::test::TDrawnText> texts = velt::test::TextsDrawn(*w.Form, *w.Form->SchemaView);
    std::string all;
    for (const velt::test::TDrawnText& t : texts) all += t.Text + "\n";
    const double a = 4 - tl::kSectionAboveBase;
    char weight[16];
    std::snprintf(weight, sizeof weight, "%.2f", 18 * (0.2 * a + a * a / 25));
    ASSERT_STREQ(weight, "25.91");
    ASSERT_NE(all.find("\n25.91\n"), std::string::npos) << all;
    ASSERT_NE(all.find("\n4.00\n"), std::string::npos) << all;
    // Side by side two values must not touch either: "25.91" against "4.00" read as one.
    EXPECT_EQ(velt::test::TextsRunTogether(texts, 1), "") << all;
    // The forces' axes run from the section down past the wall, their ends beyond what the view
    // is fitted to: the values and the dimensions are what must read whole.
    std::vector<velt::test::TDrawnText> values = texts;
    std::erase_if(values, [](const velt::test::TDrawnText& T) { return T.Text == "+x" || T.Text == "+z"; });
    EXPECT_EQ(velt::test::TextsCutByTheEdges(values, w.Form->SchemaView->GetViewerHandle()->size()), "");
    // The depth's line, as the canvas shows it, runs through its own text only.
    TWorld* world = w.Form->SchemaView->GetWorld();
    const TDimensionGeometry& g = w.Form->DesignLayer()->Dimension()->Geometry;
    const TPoint p = world->WorldToPixel(world->ResolveWorldPt(g.LineStart));
    const TPoint q = world->WorldToPixel(world->ResolveWorldPt(g.LineEnd));
    const QRectF line(QPointF(std::min(p.X, q.X), std::min(p.Y, q.Y)), QPointF(std::max(p.X, q.X) + 1, std::max(p.Y, q.Y) + 1));
    ASSERT_GT(line.height(), 100);
    for (const velt::test::TDrawnText& t : texts) {
      const QRectF common = t.Cell & line;
      if (t.Text != "4.00") EXPECT_FALSE(common.width() > 0 && common.height() > 1) << "the depth's line through \"" << t.Text << "\"";
    }
    // The page reads the depth and the weight whole.
    velt::test::TPrintAdministration printing;
    QTemporaryDir dir;
    const QString printed = velt::test::PrintedText(*w.Form, dir.path().toStdString());
    for (const char* whole : {"4.00", "25.91", "4.60"})
      EXPECT_TRUE(printed.contains(QString::fromUtf8(whole))) << whole << "\n" << printed.toStdString();
    // On paper too, where the structure's dimensions are drawn after the depth.
    EXPECT_EQ(velt::test::TextsRunTogether(velt::test::TextsPrinted(*w.Form, dir.path().toStdString()),
                                           0.5 / 25.4 * CurrentPrinter().resolution()),
              "");
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

// The bar count takes whole bars from 2 to 100000 per metre, as the abutment's does: anything else
// typed is refused naming the field, the record keeps its count and the field shows it again.
TEST(DUvuDesignFrame, ABarCountOutsideItsRangeIsRefusedWhereItIsTyped) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  w.Form->ModeButtons[kModeDimenzace]->click();
  auto* f = dynamic_cast<TSubForm_Vypocet_DUvu_Dimenzace*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  const TUZedDimenzace& r = *w.Doc().GetAktZedFaze()->GetDimenzace().GetDimenzace(1);
  ASSERT_EQ(r.PocetVlozek, 5);
  const std::string range = "Počet vlož.: Hodnota musí být v rozsahu <2, 100000>.";
  const std::string number = "Počet vlož.: Je očekáváno číslo. Hodnota musí být v rozsahu <2, 100000>.";
  const std::pair<const char*, const std::string*> refused[] = {
      {"-1", &range}, {"0", &range}, {"1", &range}, {"100001", &range}, {"1e90", &number}, {"12x", &number}};
  for (const auto& [typed, message] : refused) {
    log.Texts.clear();
    TypeKeys(f->IE_PocetVlozek, typed);
    EXPECT_EQ(log.Texts, std::vector<std::string>{*message}) << typed;
    EXPECT_EQ(r.PocetVlozek, 5) << typed;
    EXPECT_EQ(f->IE_PocetVlozek->text(), "5") << typed;
    EXPECT_FALSE(f->LA_Verdikt1_3->text().contains(QStringLiteral("1000"))) << typed;
  }
  for (const auto& [typed, bars] : {std::pair{"2", 2}, {"100000", 100000}}) {
    log.Texts.clear();
    TypeKeys(f->IE_PocetVlozek, typed);
    EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
    EXPECT_EQ(r.PocetVlozek, bars);
  }
  // A count of -1 a file brings is no check made: neither verdict shows a percentage.
  const_cast<TUZedDimenzace&>(r).PocetVlozek = -1;
  f->ShowResults(1);
  for (QLabel* verdict : {f->LA_Verdikt1_2, f->LA_Verdikt2_2}) EXPECT_EQ(verdict->text(), "NEPOSOUZENO");
  for (QLabel* percent : {f->LA_Verdikt1_3, f->LA_Verdikt2_3}) EXPECT_EQ(percent->text(), "");
}

// The section's cover, width and bar diameter are entries of their lengths (mm, m, mm) within the
// design's ranges: 1e90, 0 and -1 are refused naming the field, and the record keeps its value.
TEST(DUvuDesignFrame, TheSectionsLengthsAreRefusedOutsideTheirRanges) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  w.Form->ModeButtons[kModeDimenzace]->click();
  auto* f = dynamic_cast<TSubForm_Vypocet_DUvu_Dimenzace*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  const TUZedDimenzace& r = *w.Doc().GetAktZedFaze()->GetDimenzace().GetDimenzace(1);
  struct Row {
    TFloatEdit* Edit;
    const double* Value;
    const char* Message;
    const char* Unit;
  };
  const Row rows[] = {{f->FE_Kryti, &r.Kryti, "Krytí: Hodnota musí být v rozsahu <10.0, 2100.0>.", "[mm]"},
                      {f->FE_SirkaPrur, &r.SirkaPrur, "Šířka průř.: Hodnota musí být v rozsahu <0.10, 1000.00>.", "[m]"},
                      {f->FE_ProfVyzt, &r.ProfVyzt, "Profil vlož.: Hodnota musí být v rozsahu <2.0, 1000.0>.", "[mm]"}};
  for (const Row& row : rows) {
    const double was = *row.Value;
    const QString shown = row.Edit->text();
    for (const char* typed : {"1e90", "0", "-1"}) {
      log.Texts.clear();
      TypeKeys(row.Edit, typed);
      EXPECT_EQ(log.Texts, std::vector<std::string>{row.Message}) << typed;
      EXPECT_EQ(*row.Value, was) << row.Message;
      EXPECT_EQ(row.Edit->text(), shown) << row.Message;
    }
    bool unit = false;
    for (QLabel* label : f->findChildren<QLabel*>())
      // Right beside its edit, on the edit's row.
      if (label->text() == QString::fromUtf8(row.Unit) && label->parentWidget() == row.Edit->parentWidget() &&
          label->geometry().left() > row.Edit->geometry().right() &&
          label->geometry().left() <= row.Edit->geometry().right() + 8 &&
          std::abs(label->geometry().center().y() - row.Edit->geometry().center().y()) <= 3)
        unit = true;
    EXPECT_TRUE(unit) << row.Unit;
  }
}

// The profile's "Nové rozhraní": 1e90 typed and "Přidej" pressed (Enter) is refused naming the
// field, which shows the depth in use again at once; the next depth typed is added without the
// refusal coming back.
TEST(DUvuProfileDialog, ARefusedInterfaceDepthGivesWayToTheDepthInUse) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  w.Form->ModeButtons[kModeProfil]->click();
  QApplication::processEvents();
  auto* f = dynamic_cast<TSubForm_Profil1D*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  const std::int32_t interfaces = w.Doc().GetAktFaze()->GetRozhrani().GetCount();
  std::vector<std::string> refused;
  QString shown;
  bool seen = false;
  velt::test::WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_1D_Bod*>(W) != nullptr; },
                        [&](QWidget* W) {
                          auto* d = static_cast<TQL_Dlg_1D_Bod*>(W);
                          seen = true;
                          QApplication::setActiveWindow(d);
                          d->FE_Y->setFocus(Qt::OtherFocusReason);
                          d->FE_Y->selectAll();
                          QTest::keyClicks(d->FE_Y, "1e90");
                          QTest::keyClick(d->FE_Y, Qt::Key_Return);
                          refused = log.Texts;
                          shown = d->FE_Y->text();
                          log.Texts.clear();
                          d->FE_Y->selectAll();
                          QTest::keyClicks(d->FE_Y, "2");
                          QTest::keyClick(d->FE_Y, Qt::Key_Return);
                          d->reject();
                        });
  f->BB_Pridat->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused[0].rfind("Souřadnice Z: Hodnota musí být v rozsahu", 0), 0u) << refused[0];
  EXPECT_EQ(shown, "0.00");
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
  EXPECT_EQ(w.Doc().GetAktFaze()->GetRozhrani().GetCount(), interfaces + 1);
}

TEST(DUvuMainWindow, AGravityWallFileIsRefusedAndTheOpenDocumentStays) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  const QString name = dir.filePath(QStringLiteral("x.qtz"));
  SaveDataFile(name.toStdString(), {0x10000002, 1, "RIvo"}, [&](TStream& Stream) { WriteObject(Stream, &w.Doc(), 0); });
  TUZedBase* before = w.Form->GetDocument();
  EXPECT_FALSE(w.Form->LoadFromFile(name.toStdString()));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Tento soubor nebyl vytvořen programem DUvu!"});
  EXPECT_EQ(w.Form->GetDocument(), before);
}

TEST(DUvuMainWindow, OldDataWithoutTheirConverterNameIt) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  walltest::ScopedConvertFolder convert(root, root / "konvertory");
  MessageLog log;
  Window w;
  TUZedBase* before = w.Form->GetDocument();
  const fs::path old = root / "zed.qe1";
  std::ofstream(old) << "old";
  w.Form->OpenAnyFile(old.string());
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].rfind("Import dat: Nebyl nalezen konvertor dat DOS->Windows", 0), 0u) << log.Texts[0];
  EXPECT_NE(log.Texts[0].find("CorvelDos"), std::string::npos) << log.Texts[0];
  EXPECT_EQ(w.Form->GetDocument(), before);
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  ASSERT_EQ(Form.CurrentMode(), kModeProfil);
  walltest::AddSandAndAssignIt(Form, kModeZeminy, kModePrirazeni);
  if (::testing::Test::HasFatalFailure()) return;
  Form.ModeButtons[kModeGeometrie]->click();
  auto* shape = dynamic_cast<TSubForm_DUvu_TvarZdi*>(Form.CurrentFrame());
  ASSERT_NE(shape, nullptr);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/corvel_geometrie.png");
  for (const auto& [field, value] : {std::pair{0, 0.4}, {10, 0.0}}) {
    shape->Edits[field]->SetValue(value);
    shape->FieldChanged(field);
  }
  Form.ModeButtons[kModeNastaveni]->click();
  auto* settings = dynamic_cast<TSubForm_Nastaveni*>(Form.CurrentFrame());
  ASSERT_NE(settings, nullptr);
  settings->RB_Klasika->click();

  Form.ModeButtons[kModePosouzeni]->click();
  auto* verification = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr) << (Log.Texts.empty() ? "" : Log.Texts[0]);
  EXPECT_FALSE(verification->LA_Preklopeni_3->text().isEmpty());
  // No bearing capacity entered yet: the bearing is not checked.
  EXPECT_EQ(verification->LA_ZaklPuda_2->text(), QString::fromUtf8("NEPOSOUZENO"));
  EXPECT_EQ(verification->LA_ZaklPuda_3->text(), QString());
  bool anotherFailed = false;
  for (QLabel* l : {verification->LA_Preklopeni_2, verification->LA_Posunuti_2, verification->LA_Excentr_2})
    anotherFailed = anotherFailed || l->text() == QStringLiteral("NEVYHOVUJE");
  const QImage arrows = walltest::Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) arrows.save(QString::fromLocal8Bit(keep) + "/corvel_posouzeni.png");
  EXPECT_GT(walltest::CountColour(arrows, Form.LayerPosouzeni->Settings->BarvaSily), 30);

  Form.ModeButtons[kModeDimenzace]->click();
  auto* design = dynamic_cast<TSubForm_Vypocet_DUvu_Dimenzace*>(Form.CurrentFrame());
  ASSERT_NE(design, nullptr);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/corvel_dimenzace.png");
  const TUZedDimenzace& r = *Form.GetDocument()->GetAktZedFaze()->GetDimenzace().GetDimenzace(1);
  const double a = 5 - tl::kSectionAboveBase;
  EXPECT_NEAR(std::fabs(r.Q), 4.5 * a * a, 1e-6 * 4.5 * a * a);
  EXPECT_TRUE(design->LA_ZadanaPlocha_2->text().contains(QStringLiteral("1570.8")));

  const QString text = walltest::PrintedReport(Form, Dir / "vystup.pdf");
  ASSERT_FALSE(text.isEmpty());
  for (const char* expected : {"Posouzení úhlové zdi č. 1 (Zeď)", "Písek", "Posouzení dříku zdi"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  // The report says of the bearing what the screen says.
  walltest::ExpectBearingNotChecked(text, "ZEĎ", anotherFailed);

  // Entered, Rd is checked against the pressure under the effective width.
  Form.ModeButtons[kModePosouzeni]->click();
  verification = dynamic_cast<TSubForm_Vypocet_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr);
  walltest::ExpectBearingCheckedWhenEntered(
      *verification, Form.GetDocument()->GetAktFaze()->GetPosouzeni().GetPosouzeni(1)->Vysledky[TTLPosouzeni::vSigma]);

  Form.ModeButtons[kModeProfil]->click();
  const fs::path file = Dir / "zed.quz", again = Dir / "znovu.quz";
  walltest::SaveReopenSave<TForm_Main, TUZedBase>(Form, file, again);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(Form.GetDocument()->TvarZdi.k, 0.4);
  EXPECT_EQ(walltest::FileText(again), walltest::FileText(file));
  EXPECT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  velt::test::ExpectEveryPrintAndTheWholeReport(Form, Dir, "Corvelmod");
  Ran = true;
}

TEST(DUvuWholePath, TheStemIsVerifiedDesignedPrintedSavedAndReopenedThroughTheDriver) {
  QTemporaryDir dir;
  MessageLog log;
  velt::test::TPrintAdministration printing;
  SetModuleVersionInfo({"VELT", "DUvu", "VELT DUvu", "1.0.0.0"});
  corveltest::CzechTexts texts;
  TUZedBase task;
  task.Loaded();
  task.SetModified(false);
  com::ComPtr<TVeltDUvu4> driver(new TVeltDUvu4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Zeď"), com::S_OK);
  com::ComPtr<com::IStream> stream = velt::test::TaskStream(task);
  bool ran = false;
  velt::test::WhenShown(velt::test::Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir.path().toStdString(), log, ran);
    velt::test::Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  EXPECT_TRUE(ran);
}

}  // namespace
// "Materiál": 28 and then 29 typed into the wall's unit weight, "Vlastní" opened and cancelled, and
// a click into the field as the window comes back. A value refused then gives way to the 29 in use,
// not to the 28 the field held when it was entered before the dialog; the next Tab finds nothing
// to refuse.
TEST(DUvuMaterialFrame, ARefusedUnitWeightAfterTheOwnMaterialDialogGivesWayToTheValueInUse) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  w.Form->ModeButtons[kModeMaterial]->click();
  QApplication::processEvents();
  auto* f = dynamic_cast<TSubForm_Material*>(w.Form->CurrentFrame());
  ASSERT_NE(f, nullptr);
  TFloatEdit* gamma = f->FE_GamaZdi;
  TypeKeys(gamma, "28");
  ASSERT_EQ(w.Doc().GetMaterial().Gama, 28.0);
  QTest::mouseClick(gamma, Qt::LeftButton);
  gamma->selectAll();
  QTest::keyClicks(gamma, "29");
  bool cancelled = false;
  velt::test::WhenShown([](QWidget* W) { return qobject_cast<QDialog*>(W) != nullptr; },
                        [&](QWidget* W) {
                          cancelled = true;
                          static_cast<QDialog*>(W)->reject();
                        });
  QTest::mouseClick(f->BB_BetonUzivatelsky, Qt::LeftButton);
  ASSERT_TRUE(cancelled);
  EXPECT_EQ(w.Doc().GetMaterial().Gama, 29.0);
  // The click lands while the window is still inactive; the window comes back with it.
  QTest::mouseClick(gamma, Qt::LeftButton);
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  ASSERT_TRUE(gamma->hasFocus());
  log.Texts.clear();
  gamma->selectAll();
  QTest::keyClicks(gamma, "1e90");
  QTest::keyClick(gamma, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("Hodnota musí být v rozsahu"), std::string::npos) << log.Texts[0];
  EXPECT_EQ(gamma->text(), "29.00");
  EXPECT_EQ(w.Doc().GetMaterial().Gama, 29.0);
  log.Texts.clear();
  QTest::keyClick(gamma, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
  EXPECT_EQ(w.Doc().GetMaterial().Gama, 29.0);
}

namespace {

// The wall shape's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(WallShapeSettings, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniDUvu_TvarZdi>([](TNastaveniDUvu_TvarZdi& S, double V) { S.TlCary = V; });
}

}  // namespace

namespace {

// Users' jobs whose soil holds a friction angle that is no number: the soil dialog never takes
// one, so the file is damaged. Each is refused on opening with the read error, and the job in use
// stays (before, the first opened, was computed with and saved a job that could not be opened
// again).
TEST(DUvuMainWindow, AJobWhoseSoilHoldsNoNumberIsRefusedAndTheOpenDocumentStays) {
  for (const char* job : {"Corvel-soil-friction-angle-nan-its-save-cannot-be-reopened.quz",
                          "Corvel-soil-friction-angle-nan-taken.quz"}) {
    SCOPED_TRACE(job);
    Window w;
    MessageLog log;
    TUZedBase* before = w.Form->GetDocument();
    EXPECT_FALSE(w.Form->LoadFromFile(std::string(VELT_SOURCE_DIR) + "/tests/programs/Corvel/data/" + job));
    ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_TRUE(velt::test::IsReadErrorMessage(log.Texts[0])) << log.Texts[0];
    EXPECT_EQ(w.Form->GetDocument(), before);
  }
}

// The verification keeps the footing soil's angle as its own: a soil angle that is no number (the
// soil itself damaged) is named and not taken, so the verification record saved afterwards still
// opens.
TEST(DUvuMainWindow, AVerificationNeverKeepsASoilValueItsJobCouldNotBeOpenedWith) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TQLZemina& soil = *w.Doc().GetZeminy().GetZemina(1);
  const double fi = soil.fi;
  soil.fi = std::numeric_limits<double>::quiet_NaN();
  w.Form->ModeButtons[kModePosouzeni]->click();
  QApplication::processEvents();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("úhel vnitřního tření φ = nan"), std::string::npos) << log.Texts[0];
  soil.fi = fi;
  const std::string file = dir.filePath("zed.quz").toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  EXPECT_TRUE(w.Form->LoadFromFile(file));
  EXPECT_EQ(log.Texts.size(), 1u) << log.Texts.back();
}

// A job whose soil is an undrained clay without friction, which the soil list takes, runs whole:
// before, the verification and the text print stopped naming the angle as out of range.
TEST(DUvuMainWindow, AnUndrainedClayIsVerifiedAndPrinted) {
  QTemporaryDir dir;
  Window w;
  walltest::ExpectAnUndrainedClayRunsWhole(*w.Form, dir.path().toStdString(), "quz");
}

// The soil dialog of the wall window keeps a saturated unit weight that is not given.
TEST(DUvuMainWindow, ASaturatedUnitWeightNotGivenStaysNotGivenInTheSoilDialog) {
  QTemporaryDir dir;
  Window w;
  walltest::ExpectAGamaSatNotGivenStaysNotGiven(*w.Form, kModeZeminy, dir.path().toStdString(), "quz");
}

// The rich job of the sweeps (data/rich.quz): the type-1 wall with a vertical stem on a sand of two interfaces, water
// behind, a strip surcharge, a given force, the front-face resistance, a verification with a
// coefficient and a bearing capacity, and a design, both computed. Built through the document and
// the window here; VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(DUvuRichJob, EveryListHoldsAnItemAndTheJobRunsWhole) {
  QTemporaryDir dir;
  Window w;
  velt::test::CheckRichJob(*w.Form, dir.path().toStdString(), "quz",
                           fs::path(VELT_SOURCE_DIR) / "tests/programs/Corvel/data/rich.quz",
                           [&] { walltest::PutRichWallContent(*w.Form, kModePosouzeni, kModeDimenzace); });
  TTLFaze& stage = *w.Form->GetDocument()->GetAktFaze();
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetPosouzeni().GetCount(), 1);
  EXPECT_GT(stage.GetSpocteneSily().GetCount(), 3);
}

}  // namespace
