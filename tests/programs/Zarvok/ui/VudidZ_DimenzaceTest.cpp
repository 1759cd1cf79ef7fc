// The design mode of the spread-footing window: the first record with its default bars made and
// computed on entry, copies and deletions, the strip footing's y group, the bent-up bars switched
// off, the area comparison, the drawn views and the drawing settings.

#include "RCEdits.h"
#include "MaterialCatalogue.h"
#include "RCLabels.h"
#include "VudidN_Dimenzace.h"
#include "VudidZ_Dimenzace.h"
#include "WRStream.h"
#include "ZarvokWindow.h"
#include "../../WindowOutputCheck.h"
#include "TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace velt;
using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::PixelsOf;
using zarvoktest::Window;

// Drives the footing window's design mode through its own controls and checks what comes back in
// the edits, the record, the result labels and the drawing. Design prepares a window with sand, a
// footing type and one design load, all before the mode is entered, because entering makes and
// computes the first record at once. Enter clicks the mode button and hands back the frame, or
// null when another frame is current, so the tests assert on it before going further. List reaches
// the same records through the document's stage, and log gathers the messages raised meanwhile.
struct Design {
  explicit Design(std::int32_t Type = TVudidGeometrie::kCentricka) {
    w.AssignSand();
    w.Geo().TypVudid = Type;
    w.Doc().GeometryChanged();
    w.AddLoad(800, true, "Návrh");
  }
  TSubForm_Vudid_Dimenzace* Enter() {
    w.Button(kModeDimenzace)->click();
    return dynamic_cast<TSubForm_Vudid_Dimenzace*>(w.Form->CurrentFrame());
  }
  TVudid_DimenzaceList& List() { return w.Stage().GetDimenzace(); }
  Window w;
  MessageLog log;
};

TEST(VudidDimenzaceFrame, EnteringMakesRecordOneWithItsDefaultBarsAndComputesIt) {
  Design t;
  TSubForm_Vudid_Dimenzace* f = t.Enter();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(t.List().GetCount(), 1);
  EXPECT_EQ(f->IE_Podel_X_PocetVlozek->Value(), 4);
  EXPECT_EQ(f->FE_Podel_X_Profil->Value(), 16);
  EXPECT_EQ(f->FE_Podel_X_Kryti->Value(), 40);
  EXPECT_EQ(f->IE_Podel_Y_PocetVlozek->Value(), 4);
  EXPECT_EQ(f->FE_Podel_Y_Kryti->Value(), 40);
  const TVudid_Dimenzace& r = *f->CurrentRecord();
  // One bar of 16 mm has π · 16² / 4 = 201.06 mm², so the four defaults give 804.2 mm².
  EXPECT_NEAR(r.Aprov_x, 4 * M_PI * 16 * 16 / 4, 1e-9);  // four bars of 16 mm
  EXPECT_NE(f->LA_Podel_X_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_NE(f->LA_Protlak_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_TRUE(f->IL_Podel_X_Vyztuzeni->Caption().contains(QStringLiteral("A\\_zad\\- = ")));
  EXPECT_TRUE(f->LA_Podel_Y_2->isVisibleTo(f));
  EXPECT_EQ(t.w.Form->LayerDimenzace->GetItemCount(), 1);
  // A new bar count recomputes and marks the document.
  t.w.Doc().SetModified(false);
  f->IE_Podel_X_PocetVlozek->SetValue(6);
  // The test calls the handler itself once the edit holds its new value; the record then has 6 ·
  // 201.06 = 1206.4 mm².
  f->IE_Podel_X_PocetVlozek->OnChangedValue(f->IE_Podel_X_PocetVlozek);
  EXPECT_NEAR(f->CurrentRecord()->Aprov_x, 6 * M_PI * 16 * 16 / 4, 1e-9);
  // The flag was cleared just before the edit, so only the changed bar count can have set it.
  EXPECT_TRUE(t.w.Doc().GetModified());
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

TEST(VudidDimenzaceFrame, CopiesKeepTheBarsAndDeletionsFollowTheTabs) {
  Design t;
  TSubForm_Vudid_Dimenzace* f = t.Enter();
  ASSERT_NE(f, nullptr);
  f->FE_Podel_X_Profil->SetValue(20);
  f->FE_Podel_X_Profil->OnChangedValue(f->FE_Podel_X_Profil);
  f->CX_ZatezStavy->setCurrentIndex(1);
  f->Bar.Add->click();
  f->Bar.Add->click();
  // One record from entering plus two additions. The newest gets the last tab, index 2, becomes
  // current and carries the diameter 20 typed into the first.
  ASSERT_EQ(t.List().GetCount(), 3);
  EXPECT_EQ(f->Bar.Tabs->currentIndex(), 2);
  EXPECT_EQ(f->CurrentRecord()->fi_x, 20);
  EXPECT_EQ(f->CurrentRecord()->Zatizeni, t.w.Stage().GetZatizeni().GetBaseIndex());
  f->Bar.Del->click();
  // Deleting the last tab moves the selection to the one before it, from 2 to 1.
  EXPECT_EQ(f->Bar.Tabs->currentIndex(), 1);
  f->Bar.Del->click();
  f->Bar.Del->click();
  EXPECT_EQ(f->Bar.Tabs->count(), 0);
  // With no record left there is nothing to delete or compute: the button is disabled, the verdict
  // returns to its not-computed text and the layer has no item to draw.
  EXPECT_FALSE(f->Bar.Del->isEnabled());
  EXPECT_EQ(f->LA_Protlak_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_EQ(t.w.Form->LayerDimenzace->GetItemCount(), 0);
}

TEST(VudidDimenzaceFrame, AStripHasNoYGroupAndKeepsItsYValues) {
  Design t(TVudidGeometrie::kPas);
  TSubForm_Vudid_Dimenzace* f = t.Enter();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->GB_Podel_Y->isEnabled());
  // The y edits are blank for a strip although its record still holds y values, so a blank edit
  // must not be read back as a zero.
  EXPECT_TRUE(f->IE_Podel_Y_PocetVlozek->IsEmpty());
  EXPECT_TRUE(f->FE_Podel_Y_Profil->IsEmpty());
  EXPECT_FALSE(f->LA_Podel_Y_2->isVisibleTo(f));
  // An edit in the x group stores the frame's values while the y edits are empty. The record must
  // take the new cover of 50 and keep 4 bars, 16 mm and 40 mm in y.
  f->FE_Podel_X_Kryti->SetValue(50);
  f->FE_Podel_X_Kryti->OnChangedValue(f->FE_Podel_X_Kryti);
  EXPECT_EQ(f->CurrentRecord()->kryti_x, 50);
  EXPECT_EQ(f->CurrentRecord()->n_y, 4);
  EXPECT_EQ(f->CurrentRecord()->fi_y, 16);
  EXPECT_EQ(f->CurrentRecord()->kryti_y, 40);
}

TEST(VudidDimenzaceFrame, ClearingTheShearReinforcementEmptiesItsEditsAndKeepsTheRecordsValues) {
  Design t;
  TSubForm_Vudid_Dimenzace* f = t.Enter();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->GB_Smyk->isEnabled());
  EXPECT_TRUE(f->FE_Smyk_PocetOhybu->IsEmpty());
  // The first click switches the bent-up bars on, which enables the group and fills its edits from
  // the record, the angle with 45.
  f->CB_SmykovaVyztuz->click();
  EXPECT_TRUE(f->CurrentRecord()->SmykovaVyztuz);
  EXPECT_TRUE(f->GB_Smyk->isEnabled());
  EXPECT_EQ(f->FE_Smyk_UhelSklonuOhybu->Value(), 45);
  f->FE_Smyk_ProfilOhybu->SetValue(12);
  f->FE_Smyk_ProfilOhybu->OnChangedValue(f->FE_Smyk_ProfilOhybu);
  f->CB_SmykovaVyztuz->click();
  EXPECT_FALSE(f->CurrentRecord()->SmykovaVyztuz);
  for (TFloatEdit* e : {f->FE_Smyk_PocetOhybu, f->FE_Smyk_ProfilOhybu, f->FE_Smyk_UhelSklonuOhybu})
    EXPECT_TRUE(e->IsEmpty());
  // The edits are emptied but the diameter entered while the bars were on stays in the record.
  EXPECT_EQ(f->CurrentRecord()->fi_b, 12);
}

TEST(VudidDimenzaceFrame, EqualAreasSufficeAndTextsTakeTheirValues) {
  // Starts false so that the true expected for equal areas must come from the call; the next call
  // then has to turn it back to false.
  bool enough = false;
  const std::string equal = ReinforcementText(804.2, 804.2, "mm", enough);
  EXPECT_TRUE(enough);
  EXPECT_NE(equal.find("804.2 mm = "), std::string::npos) << equal;
  // The needed area comes first and the given one second, so 900 against 804.2 reads as greater
  // and is not enough.
  EXPECT_NE(ReinforcementText(900, 804.2, "mm", enough).find(" > "), std::string::npos);
  EXPECT_FALSE(enough);
  // 804.24 needed against 804.2 given falls short though one decimal ties.
  const std::string tied = ReinforcementText(804.24, 804.2, "mm", enough);
  EXPECT_FALSE(enough);
  // Both numbers gain a second decimal here, since at one decimal the line would claim 804.2 >
  // 804.2.
  EXPECT_NE(tied.find("804.24 mm > A\\_zad\\- = 804.20 mm"), std::string::npos) << tied;
  EXPECT_EQ(FillText("%1 x profil %2", "4", "16"), "4 x profil 16");
  // A text without a placeholder comes back unchanged and the surplus value is dropped.
  EXPECT_EQ(FillText("bez", "4"), "bez");
}

// On a 1024 x 768 screen the verdicts' captions stand whole and say their direction; each area
// line agrees with the verdict beside it, also for a concrete without strength, whose sections
// carry no moment at all.
TEST(VudidDimenzaceFrame, EachAreaLineAgreesWithItsVerdictAndTheCaptionsSayTheirDirection) {
  Design t;
  t.w.AddLoad(900, true, "ZS2");
  t.w.Form->resize(1024, 768);
  TSubForm_Vudid_Dimenzace* f = t.Enter();
  ASSERT_NE(f, nullptr);
  // Lets the resized window lay itself out before widths and heights are measured.
  QApplication::processEvents();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    t.w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_dimenzace.png"));
  QStringList captions;
  for (QLabel* l : f->findChildren<QLabel*>()) {
    if (!l->text().startsWith(QString::fromUtf8("PODÉL.")) || !l->isVisibleTo(f)) continue;
    captions << l->text();
    // Whole: on one line as wide as it needs, or on the lines its width takes, none cut.
    const int height = l->width() >= l->sizeHint().width() ? l->sizeHint().height() : l->heightForWidth(l->width());
    EXPECT_LE(height, l->height()) << l->text().toStdString();
    // The caption must be at least as wide as its direction words, so that wrapping cannot part
    // the letter from them.
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(QString::fromUtf8("SMĚRU X :")))
        << l->text().toStdString();
  }
  ASSERT_EQ(captions.size(), 2);
  // Comparing the two results with != means that exactly one caption names the direction,
  // whichever label is found first.
  EXPECT_TRUE(captions[0].contains(QLatin1Char('X')) != captions[1].contains(QLatin1Char('X')));
  EXPECT_TRUE(captions[0].contains(QLatin1Char('Y')) != captions[1].contains(QLatin1Char('Y')));
  auto red = [](TIndexLabel* L) { return L->palette().color(QPalette::WindowText) == QColor(255, 0, 0); };
  const TVudid_Dimenzace& r = *f->CurrentRecord();
  // The line's areas and the verdict's percentage are one check: A_nut / A_zad.
  EXPECT_NEAR(r.util_x, r.Areq_x / r.Aprov_x * 100, 1e-9);
  // The area line is red exactly when the verdict fails.
  EXPECT_EQ(red(f->IL_Podel_X_Vyztuzeni), !r.ok_x);

  // A concrete without compressive strength: no bars let the section carry its moment.
  velt::materials::OwnMaterialValues concrete = velt::materials::ValuesOf(t.w.Doc().GetMaterial().Beton.Get());
  // Only the strength is changed in a copy of the present concrete's values; the document then
  // gets a new material made from them.
  concrete.compressive = 0;
  t.w.Doc().GetMaterial().Beton = velt::materials::CreateOwnMaterial(concrete);
  // The material was replaced directly in the document and not through the frame, so the frame is
  // told to show its results again.
  f->RefreshResults();
  EXPECT_EQ(f->LA_Podel_X_2->text(), QString::fromUtf8("NEVYHOVUJE"));
  EXPECT_TRUE(red(f->IL_Podel_X_Vyztuzeni));
  EXPECT_TRUE(f->IL_Podel_X_Vyztuzeni->Caption().contains(QString::fromUtf8("nepřenese moment")))
      << f->IL_Podel_X_Vyztuzeni->Caption().toStdString();
  // No amount of steel would do, so the line gives the reason in words instead of comparing two
  // areas.
  EXPECT_FALSE(f->IL_Podel_X_Vyztuzeni->Caption().contains(QStringLiteral(" < ")));
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

TEST(VudidDimenzaceFrame, TheSectionDrawsTheFourViews) {
  Design t;
  TForm_Main& f = *t.w.Form;
  f.resize(1200, 800);
  ASSERT_NE(t.Enter(), nullptr);
  // A reference to the layer's live settings, so each change below shows in the next redraw.
  TNastaveniVudid_Dimenzace& s = *f.LayerDimenzace->Settings;
  // Three distinct colours, one for each kind of part, let the pixels of the structure, the bars
  // and the critical section be counted apart.
  s.BarvaKonstrukce = 0xFE00FE;
  s.BarvaVyztuz = 0x01FEFE;
  s.BarvaKritPrurez = 0xFEFE01;
  auto grab = [&] { return zarvoktest::RedrawnSection(f); };
  const QImage with = grab();
  EXPECT_GT(PixelsOf(with, 0xFE00FE), 200);  // two plans and two sections
  EXPECT_GT(PixelsOf(with, 0x01FEFE), 50);   // the bars
  EXPECT_GT(PixelsOf(with, 0xFEFE01), 20);   // the critical section
  s.KreslitVyztuz = {false, false};
  // With both flags off no pixel of that colour remains, which shows that those counted before
  // belonged to the bars.
  EXPECT_EQ(PixelsOf(grab(), 0x01FEFE), 0);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    // Puts a preset back over the test's colours before the picture is kept.
    s.Reset(1);
    grab();
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_dimenzace.png"));
  }
}

TEST(VudidDimenzaceFrame, TheSettingsStreamBack) {
  TNastaveniVudid_Dimenzace s;
  s.Reset(2);
  // Colours are stored as 0x00BBGGRR, so this is blue and the critical section's 0x0000FF is red.
  EXPECT_EQ(s.BarvaVyztuz, 0xFF0000);
  EXPECT_EQ(s.BarvaKritPrurez, 0x0000FF);
  s.KreslitProtlaceni = {false, true};
  s.BarvaPopis = 0x123456;
  TMemoryStream out;
  s.SaveSettings(out);
  // 4 + 36 + 28 = 68 bytes. A setting added to the stream or dropped from it shows here, even if
  // writing and reading still agree with each other.
  EXPECT_EQ(out.GetSize(), 4 + 6 * 6 + 7 * 4);
  // Writing leaves the position at the end, so the stream is rewound before it is read.
  out.SetPosition(0);
  TNastaveniVudid_Dimenzace back;
  back.LoadSettings(out);
  EXPECT_EQ(back.KreslitProtlaceni, (TDrawFlags{false, true}));
  EXPECT_EQ(back.BarvaPopis, 0x123456);
  EXPECT_THROW(s.Reset(3), std::exception);
}

// On a 1024 x 768 screen the design's plans and sections keep their labels apart and inside the
// canvas: the bars' lengths, covers and profiles and the sections' names each stand on their own.
TEST(VudidDimenzaceFrame, TheDrawingsLabelsStandApartAt1024x768) {
  Design t;
  TForm_Main& f = *t.w.Form;
  f.resize(1024, 768);
  QApplication::processEvents();
  ASSERT_NE(t.Enter(), nullptr);
  velt::test::AfterTheWindowsTicks(f);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_dimenzace_1024.png"));
  const std::vector<velt::test::TDrawnText> texts = velt::test::TextsDrawn(f, *f.SchemaView);
  std::string all;
  // The labels are joined one to a line, both to search them and to print them when a check fails.
  for (const velt::test::TDrawnText& label : texts) all += label.Text + "\n";
  EXPECT_NE(all.find("délka vložky"), std::string::npos) << all;
  EXPECT_NE(all.find("Řez A-A"), std::string::npos) << all;
  // The helper names the labels that overlap, so an empty string means that none do.
  EXPECT_EQ(velt::test::TextsOverEachOther(texts), "") << all;
  EXPECT_EQ(velt::test::TextsCutByTheEdges(texts, f.SchemaView->GetViewerHandle()->size()), "");
  // The page reads the same labels whole.
  velt::test::TPrintAdministration printing;
  velt::test::TTempFolder dir;
  const QString printed = velt::test::PrintedText(f, dir.Path());
  // A bar's length is the slab's side less the cover at both ends: 2000 - 2 · 40 = 1920 mm in one
  // direction and 1600 - 2 · 40 = 1520 mm in the other.
  for (const char* whole : {"4 x profil 16 mm,", "délka vložky 1920 mm, krytí 40 mm", "délka vložky 1520 mm, krytí 40 mm",
                            "Řez A-A", "Řez B-B", "Oblast protlačení", "Délka kritického průřezu u = 3.20 m"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(whole))) << whole << "\n" << printed.toStdString();
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

}  // namespace
