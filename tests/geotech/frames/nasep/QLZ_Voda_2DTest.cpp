// The cross-section water mode on a two-stage cross-section: the type box per program, the water
// table and the interface lists, what the stage is handed after a change, and the drawn water.
#include "CzechReportTexts.h"
#include "NasepDocs.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_Voda_2D.h"
#include "RCCells.h"
#include "RCGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velt;
using namespace velt::test;

namespace {

// Members are built in the order they stand and destroyed in reverse, and the fixture relies on
// it: the entry machines and texts are there before the document and host, and the texts are
// removed last. The log exists before the constructor body creates the frame, and the document
// outlives the host, whose layer points to it.
struct Water {
  struct Start {
    Start() {
      RegisterGDEEntryMachines();
      reporttest::InstallCzechTexts({{&Base2DTextBase, &Base2DCzechTexts()},
                                     {&Voda2DTextBase, &Voda2DCzechTexts()},
                                     {&RadaBoduTextBase, &RadaBoduCzechTexts()}});
    }
    ~Start() { reporttest::RemoveCzechTexts(); }
  } start;
  TTwoStages doc;
  TFrameHost host;
  TLayer_Voda2D* layer;
  TSubForm_Voda2D* frame;
  MessageLog log;

  // The kind is written before layer and frame receive the document, so the type box is filled for
  // it from the start. The default 9 is a kind that offers all four types.
  explicit Water(std::int32_t Kind = 9) {
    doc.Kind = Kind;
    layer = static_cast<TLayer_Voda2D*>(host.Schema.Layers().AddLayer(TLayer_Voda2D::StaticClass()));
    layer->SetDocument(&doc);
    host.Schema.SetWorldReferenceScale(host.View.GetWorld());
    frame = new TSubForm_Voda2D(host.Panel);
    host.Panel->layout()->addWidget(frame);
    layer->Frame = frame;
    frame->SetSchema(&host.Schema, &host.Admin, &host.View);
    frame->SetDocument(&doc);
    layer->SetActive(true);
  }
  ~Water() {
    // The layer belongs to the host and outlives this body, so its pointer to the frame is cleared
    // before the frame is deleted. Deleting the frame here also takes it out of the panel, which
    // therefore does not delete it again.
    layer->Frame = nullptr;
    delete frame;
  }
  TQLVoda2D& Voda() { return doc.Stage()->GetVoda(); }
  // Goes through the combo box, so the frame's own handler changes the stage. The index is the
  // type number; choosing the index already current emits no change signal.
  void Type(int T) { frame->CX_TypVody->setCurrentIndex(T); }
  // A new row through the mode machine, accepted with OK.
  void Enter(std::initializer_list<std::pair<double, double>> Points) {
    // If OK is refused, mode 1 stays on with the points kept, so a caller can add more and click
    // OK again.
    frame->SetMode(1);
    for (auto [x, y] : Points) frame->RadaBodu->AddPoint(TXYPt{x, y});
    frame->TB_OK->click();
  }
  QString Name(int Row) {
    // Asks the grid's read handler for column 0 directly, without painting; the handler leaves the
    // text in the shared cell object, where the next read replaces it.
    frame->CG_SeznamRozhrani->OnDataRead(frame->CG_SeznamRozhrani, Row, 0, frame->LC_Nazev);
    return frame->LC_Nazev->Caption;
  }
};

TEST(Voda2D, TheTypeBoxOffersWhatTheProgramKindAllows) {
  const std::vector<QString> all{QStringLiteral("Voda není"), QStringLiteral("HPV"), QStringLiteral("Koeficient Ru"),
                                 QStringLiteral("Pórový tlak")};
  // Entries are compared from index 0, so a box of two must hold the first two names. That keeps
  // the index equal to the type number for every kind listed.
  for (auto [kind, count] : {std::pair{9, 4}, {17, 4}, {12, 2}, {14, 2}, {19, 2}}) {
    Water f(kind);
    ASSERT_EQ(f.frame->CX_TypVody->count(), count) << kind;
    for (int i = 0; i < count; ++i) EXPECT_EQ(f.frame->CX_TypVody->itemText(i), all[i]) << kind;
  }
  Water f;
  // Set only after the frame was built with a valid kind, so the exception comes from Refresh and
  // not from the fixture.
  f.doc.Kind = 1;
  EXPECT_THROW(f.frame->Refresh(), Exception);
}

TEST(Voda2D, AWaterTableNeedsTwoPointsAndReachesBothWorldEdges) {
  Water f;
  EXPECT_FALSE(f.frame->TB_Nahradit->isEnabled());  // type 0: nothing to enter
  f.Type(1);
  EXPECT_EQ(f.Voda().TypVody, 1);
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Zadat"));
  EXPECT_FALSE(f.frame->TB_Editovat->isEnabled());

  f.Enter({{5, -1}});
  EXPECT_EQ(f.log.Texts, std::vector<std::string>{"Musíte zadat alespoň 2 body hladiny podzemní vody!"});
  EXPECT_EQ(f.frame->Mode, 1);
  EXPECT_EQ(f.frame->LA_Editor->text(), QStringLiteral("Nová hladina podzemní vody"));

  // Joins the point at x 5 in the row that was just refused, which makes two.
  f.frame->RadaBodu->AddPoint(TXYPt{12, -3});
  // Cleared here so that the check below shows that the accepted OK itself marks the document.
  f.doc.SetModified(false);
  f.frame->TB_OK->click();
  EXPECT_EQ(f.log.Texts.size(), 1u);
  EXPECT_EQ(f.frame->Mode, 0);
  const TQLRadaBodu& table = *f.Voda().HPV;
  ASSERT_GE(table.GetCount(), 2);
  // The points entered lie at x 5 and 12, so ends at 0 and 20 show that the stored table was
  // extended to the world edges.
  EXPECT_DOUBLE_EQ(table.FirstX(), 0);
  EXPECT_DOUBLE_EQ(table.LastX(), 20);
  EXPECT_EQ(table.Kind, 0);
  EXPECT_TRUE(f.doc.GetModified());
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Nahradit"));
  EXPECT_TRUE(f.frame->TB_Editovat->isEnabled() && f.frame->TB_Odstranit->isEnabled());
  EXPECT_EQ(f.frame->LA_Editor->text(), QStringLiteral("Zadaná hladina podzemní vody"));

  // Deleting empties the table.
  f.log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  f.frame->SetMode(3);
  EXPECT_EQ(f.log.Texts.back(), "Opravdu odstranit hladinu podzemní vody?");
  EXPECT_EQ(f.Voda().HPV->GetCount(), 0);
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Zadat"));
}

TEST(Voda2D, TheFirstInterfaceIsNeitherEditedNorDeletedAndTypesKeepTheirData) {
  Water f;
  f.Type(1);
  f.Enter({{0, -2}, {20, -2}});
  f.Type(2);
  EXPECT_EQ(f.frame->TB_Nahradit->text(), QStringLiteral("Přidat"));
  EXPECT_EQ(f.frame->LA_Seznam->text(), QStringLiteral("Seznam rozhraní koef.Ru"));
  f.Enter({{0, -1}, {20, -1}});
  // With type 2 each accepted row adds an interface instead of replacing the one before.
  f.Enter({{0, -3}, {20, -3}});
  ASSERT_TRUE(f.log.Texts.empty()) << f.log.Texts.front();
  // The stage keeps an interface on the terrain first ("Vuver"): three in all.
  const std::int32_t n = f.Voda().RuIzolinie->GetCount();
  ASSERT_EQ(n, 3);
  ASSERT_EQ(f.frame->CG_SeznamRozhrani->Rows().Count(), n);
  EXPECT_EQ(f.Name(0), QStringLiteral("Vuver"));
  EXPECT_EQ(f.Name(1), QStringLiteral("Rozhraní 1"));

  f.frame->SetFocusedRow(0);
  EXPECT_FALSE(f.frame->TB_Editovat->isEnabled());
  EXPECT_FALSE(f.frame->TB_Odstranit->isEnabled());
  f.frame->SetMode(2);  // refused for row 0
  EXPECT_EQ(f.frame->Mode, 0);
  f.frame->SetFocusedRow(1);
  EXPECT_TRUE(f.frame->TB_Editovat->isEnabled());
  EXPECT_TRUE(f.frame->TB_Odstranit->isEnabled());

  // Pore pressures, then back: the table and the ru interfaces are still there.
  f.Type(3);
  // The grid follows the list of the current type, so its row count is compared with the pore
  // pressure list and not with n.
  EXPECT_EQ(f.frame->CG_SeznamRozhrani->Rows().Count(), f.Voda().PorovaIzolinie->GetCount());
  EXPECT_EQ(f.frame->LA_Seznam->text(), QStringLiteral("Seznam rozhraní pórového tlaku"));
  f.Type(1);
  EXPECT_GE(f.Voda().HPV->GetCount(), 2);
  f.Type(2);
  EXPECT_EQ(f.Voda().RuIzolinie->GetCount(), n);
  EXPECT_EQ(f.frame->CG_SeznamRozhrani->Rows().Count(), n);
  EXPECT_EQ(f.Voda().TypVody, 2);
}

TEST(Voda2D, EditingARuValueHandsTheStageTheWaterAsItWas) {
  Water f;
  f.Type(2);
  f.Enter({{0, -1}, {20, -1}});
  f.Enter({{0, -3}, {20, -3}});
  TRecordingFaze& stage = f.doc.Recording();
  // Drops what the setup above may have recorded, so that entry 0 belongs to the first value
  // change below.
  stage.Handed.clear();
  f.doc.SetModified(false);

  f.frame->SetInterfaceValue(1, 0.35);
  ASSERT_EQ(stage.Handed.size(), 1u);
  EXPECT_EQ(stage.Handed[0].Type, 2);
  // Three zeros are the terrain interface and the two entered ones before the change; water handed
  // over after it would read 0, 0.35, 0.
  EXPECT_EQ(stage.Handed[0].Ru, (std::vector<double>{0, 0, 0}));
  EXPECT_TRUE(f.doc.GetModified());
  EXPECT_DOUBLE_EQ(f.Voda().RuIzolinie->GetItem(f.Voda().RuIzolinie->GetBaseIndex() + 1)->Hodnota, 0.35);

  // The next change hands the value of the first one as the water before it.
  f.frame->SetInterfaceValue(0, 0.1);
  ASSERT_EQ(stage.Handed.size(), 2u);
  EXPECT_EQ(stage.Handed[1].Ru, (std::vector<double>{0, 0.35, 0}));
}

TEST(Voda2DDrawing, StoredTableDottedInTheSleepColourUnderAnotherMode) {
  Water f;
  f.Type(1);
  f.Enter({{0, -2}, {20, -2}});
  f.host.Window.resize(1000, 520);
  f.host.Window.show();
  f.host.Admin.ZoomToWindow(&f.host.Client, TXYRect{-2, -8, 22, 8});
  QCoreApplication::processEvents();
  // Active: the water colour.
  QImage image = Rendered(f.host);
  // The band reaches half a unit either side of the table at y -2 and stops 2 units short of both
  // edges. The colour is $BBGGRR, so 0xFF7F00 is red 0, green 127, blue 255.
  EXPECT_GT(CountIn(f.host, image, 0xFF7F00, TXYPt{2, -2.5}, TXYPt{18, -1.5}), 0);

  // Another mode current: the layer inactive, the whole model not shown.
  f.layer->SetActive(false);
  KreslitZadani = false;
  image = Rendered(f.host);
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/voda_sleep.png"));
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/voda_sleep.png"));
  EXPECT_EQ(CountAll(image, 0xFF7F00), 0);
  const int sleeping = CountIn(f.host, image, ColorSleepZadavani, TXYPt{2, -2.5}, TXYPt{18, -1.5});
  EXPECT_GT(sleeping, 0);
  // Dotted: along the line, clearly fewer pixels than its length.
  const int length = f.host.View.GetWorld()->WorldToPixel(TXYPt{18, 0}).X -
                     f.host.View.GetWorld()->WorldToPixel(TXYPt{2, 0}).X;
  // A solid line would give at least one pixel per column. For a length of 640 pixels the limit is
  // 480, so gaps must make up over a quarter of it.
  EXPECT_LT(sleeping, length * 3 / 4);
  // Labels stay out even with the marks switched on.
  f.layer->Settings->KreslitZnackaBodu.Always = true;
  // The setting was written directly, without notifying the view; the full repaint in Rendered
  // picks it up.
  image = Rendered(f.host);
  EXPECT_EQ(CountAll(image, f.layer->Settings->BarvaZnackaBodu), 0);
}

TEST(Voda2DDrawing, RuValueAtTheLastPointWithThreeDecimals) {
  EXPECT_EQ(Voda2DValueText(0.35), "0.350");
  EXPECT_EQ(Voda2DValueText(-12.5), "-12.500");

  Water f;
  f.Type(2);
  f.Enter({{0, -1}, {20, -1}});
  f.Enter({{0, -4}, {10, -5}, {20, -4}});
  // Rows count from 0: with the terrain interface and two entered ones this is row 2, the
  // interface ending at (20, -4).
  f.frame->SetInterfaceValue(f.Voda().RuIzolinie->GetCount() - 1, 0.35);
  f.layer->Settings->KreslitZnackaBodu.Always = true;
  f.frame->SetFocusedRow(0);
  f.host.Window.resize(1000, 520);
  f.host.Window.show();
  // The view runs past the section on both sides, leaving room for a text right of x 20 and for
  // the empty box left of x 0.
  f.host.Admin.ZoomToWindow(&f.host.Client, TXYRect{-4, -10, 26, 6});
  QCoreApplication::processEvents();
  const QImage image = Rendered(f.host);
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) {
    image.save(QString::fromLocal8Bit(dir) + QStringLiteral("/voda_ru.png"));
    f.host.Window.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/voda_window.png"));
  }
  // World length of one drawn millimetre, so the boxes below keep their drawn size at any zoom.
  const double mm = f.host.View.GetWorld()->MMToWorld(1);
  const TColor text = f.layer->Settings->BarvaSouradnice;
  // The value stands beside the last point of the interface, not at its first.
  EXPECT_GT(CountNearIn(f.host, image, text, TXYPt{20 + 1.5 * mm, -4 - 4 * mm}, TXYPt{20 + 12 * mm, -4 + 4 * mm}), 0);
  // Mirrors the check above at the first point, x 0. Both boxes start 1.5 mm away from the point,
  // outside the 1 mm within which the marks are sought.
  EXPECT_EQ(CountNearIn(f.host, image, text, TXYPt{-3, -4 - 4 * mm}, TXYPt{-1.5 * mm, -4 + 4 * mm}), 0);
  // Every point has its mark, the last one included.
  for (double x : {0.0, 10.0, 20.0}) {
    // The middle point is the low one of this interface, at y -5.
    const double y = x == 10 ? -5 : -4;
    EXPECT_GT(CountIn(f.host, image, f.layer->Settings->BarvaZnackaBodu, TXYPt{x - mm, y - mm}, TXYPt{x + mm, y + mm}),
              0)
        << x;
  }
}

}  // namespace
