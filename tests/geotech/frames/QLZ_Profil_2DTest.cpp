// The cross-section profile frame on a small document: its states and questions, the interface
// list, the world-size dialog, the settings page and the settings chunk.
#include "FrameHost.h"
#include "GDEEntryAdd.h"
#include "ProfilDocs.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_RadaBodu.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RtlStreams.h"
#include "TypedRange.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include <cstdlib>

using namespace velt;
using namespace velt::test;

namespace {

struct EntryMachines {
  EntryMachines() { RegisterGDEEntryMachines(); }
};

struct Profile : EntryMachines {
  TFrameHost host;
  TTestBase2D doc;
  TLayer_Profil2D* layer;
  TSubForm_Profil2D* frame;
  Profile(std::initializer_list<double> Heights) {
    doc.SetInterfaces(Heights);
    layer = static_cast<TLayer_Profil2D*>(host.Schema.Layers().AddLayer(TLayer_Profil2D::StaticClass()));
    layer->SetDocument(&doc);
    frame = new TSubForm_Profil2D(host.Panel);
    frame->SetSchema(&host.Schema, &host.Admin, &host.View);
    frame->SetDocument(&doc);
    frame->Layer = layer;
    layer->Frame = frame;
    layer->SetActive(true);
  }
  ~Profile() {
    layer->Frame = nullptr;
    delete frame;
  }
};

TEST(Profil2D, TheLastInterfaceCannotBeDeleted) {
  Profile f({0});
  MessageLog log;
  f.frame->UpdateState(3);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Nelze smazat všechna zadaná rozhraní!"});
  EXPECT_EQ(f.doc.GetRozhrani().GetCount(), 1);
  EXPECT_EQ(f.frame->State, 0);

  // Nor every interface at once.
  Profile g({0, -3});
  g.frame->CG_SeznamRozhrani->Rows().SetLSelected(0, true);
  g.frame->CG_SeznamRozhrani->Rows().SetLSelected(1, true);
  log.Texts.clear();
  g.frame->UpdateState(3);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Nelze smazat všechna zadaná rozhraní!"});
  EXPECT_EQ(g.doc.GetRozhrani().GetCount(), 2);
}

TEST(Profil2D, DeletingTheFocusedInterfaceAsksAndMarksItRed) {
  Profile f({0, -3, -6});
  f.frame->SetFocusedRow(1);
  MessageLog log;
  std::uint8_t flagsWhileAsked = 0;
  log.Answer = [&](const TMessageRequest&) {
    flagsWhileAsked = f.doc.GetRozhrani().GetRow(f.doc.GetRozhrani().GetBaseIndex() + 1)->Flags;
    return int(mrYes);
  };
  f.frame->UpdateState(3);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Opravdu odstranit vybrané rozhraní?"});
  EXPECT_TRUE(flagsWhileAsked & kRozhraniToDelete);
  ASSERT_EQ(f.doc.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(f.doc.GetRozhrani().GetRow(f.doc.GetRozhrani().GetBaseIndex() + 1)->GetPoint(1).Y, -6);
  EXPECT_EQ(f.frame->CG_SeznamRozhrani->Rows().Count(), 2);
  EXPECT_EQ(f.frame->State, 0);
}

TEST(Profil2D, RefusingDocumentKeepsEditAndDeleteInBrowsing) {
  Profile f({0, -3});
  f.doc.Enabled = false;
  MessageLog log;
  f.frame->UpdateState(2);
  EXPECT_EQ(f.frame->State, 0);
  f.frame->UpdateState(3);
  EXPECT_EQ(f.frame->State, 0);
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(f.doc.GetRozhrani().GetCount(), 2);
}

TEST(Profil2D, LeavingANewInterfaceWithPointsAsksAndNoKeepsTheEntry) {
  Profile f({0});
  MessageLog log;
  f.frame->UpdateState(1);
  EXPECT_EQ(f.frame->RadaBodu->Mode, 1);
  EXPECT_EQ(f.frame->RadaBodu->EntryMode, 1);
  f.frame->RadaBodu->AddPoint(TXYPt{0, -4});
  ASSERT_EQ(f.frame->NewRow->GetCount(), 1);
  log.Answer = [](const TMessageRequest&) { return int(mrNo); };
  EXPECT_FALSE(f.frame->CanLeave());
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Opravdu zrušit zadávání rozhraní?"});
  EXPECT_EQ(f.frame->State, 1);
  EXPECT_TRUE(f.frame->TB_RozhraniAdd->isChecked());
  ASSERT_TRUE(f.frame->NewRow);

  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  EXPECT_TRUE(f.frame->CanLeave());
  EXPECT_EQ(f.frame->State, 0);
  EXPECT_FALSE(f.frame->NewRow);

  // A new interface without points goes without a question.
  log.Texts.clear();
  f.frame->UpdateState(1);
  f.frame->UpdateState(0);
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(f.frame->State, 0);
  EXPECT_EQ(f.doc.GetRozhrani().GetCount(), 1);
}

TEST(Profil2D, OkOfANewInterfaceHandsItToTheList) {
  Profile f({0});
  MessageLog log;
  f.frame->UpdateState(1);
  f.frame->RadaBodu->AddPoint(TXYPt{0, -4});
  f.frame->RadaBodu->AddPoint(TXYPt{20, -5});
  f.frame->TB_OK->click();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  ASSERT_EQ(f.doc.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(f.frame->CG_SeznamRozhrani->Rows().Count(), 2);
  EXPECT_EQ(f.frame->State, 0);
  EXPECT_FALSE(f.frame->NewRow);
  // With one point the list refuses and the entry goes on.
  f.frame->UpdateState(1);
  f.frame->RadaBodu->AddPoint(TXYPt{3, -8});
  f.frame->TB_OK->click();
  EXPECT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(f.frame->State, 1);
  EXPECT_EQ(f.doc.GetRozhrani().GetCount(), 2);
}

TEST(Profil2D, SingleInterfaceRefusesASecond) {
  Profile f({0});
  f.frame->SingleInterface = true;
  MessageLog log;
  f.frame->UpdateState(1);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Jde zadávat pouze jediné rozhraní!"});
  EXPECT_EQ(f.frame->State, 0);
  EXPECT_TRUE(f.frame->TB_RozhraniSel->isChecked());
}

TEST(Profil2D, ListNamesTheTerrainVuverAndTheOthersByNumber) {
  Profile f({0, -3, -6});
  QStringList names;
  for (int r = 0; r < 3; ++r) {
    f.frame->CG_SeznamRozhrani->OnDataRead(f.frame->CG_SeznamRozhrani, r, 0, f.frame->LC_Nazev);
    names << f.frame->LC_Nazev->Caption;
  }
  EXPECT_EQ(names, (QStringList{"Vuver", "Rozhraní 1", "Rozhraní 2"}));
}

TEST(Profil2D, WorldSizeDialogRefusesLimitsThatDoNotIncrease) {
  MessageLog log;
  TQLZ_Dlg_RozmerySveta dialog;
  dialog.FE_MinZ->SetValue(10);
  for (double max : {5.0, 4.0}) {
    dialog.FE_MinX->SetValue(5);
    dialog.FE_MaxX->SetValue(max);
    EXPECT_FALSE(dialog.CheckValues()) << max;
  }
  EXPECT_EQ(log.Texts.back(), "Maximální X musí být větší než minimální X!");
  dialog.FE_MaxX->SetValue(5.01);
  EXPECT_TRUE(dialog.CheckValues());
}

// The world's edges lie within a model's extent: an edge beyond every model is refused naming the
// field, before a terrain spread over it could no longer be read back.
TEST(Profil2D, WorldSizeDialogKeepsTheEdgesWithinAModel) {
  TQLZ_Dlg_RozmerySveta dialog;
  dialog.FE_MinX->SetValue(0);
  dialog.FE_MaxX->SetValue(20);
  dialog.FE_MinZ->SetValue(10);
  dialog.show();
  QApplication::processEvents();
  velt::test::ExpectTypedCases({
      {dialog.FE_MaxX, "1E90", true, "beyond every model"},
      {dialog.FE_MaxX, "100001", true, "beyond 10^5 m"},
      {dialog.FE_MinX, "-1E90", true, "beyond every model"},
      {dialog.FE_MinX, "-100000", false, "a model's left edge far from the origin"},
      {dialog.FE_MaxX, "100000", false, "a model's right edge far from the origin"},
  });
}

// A value the world's or the point dialog's field refuses as it is left gives way at once to the
// value in use, so that the OK pressed then takes the values the dialog shows.
TEST(Profil2D, ARefusedValueOfTheWorldAndPointDialogsGivesWayAtOnce) {
  Profile f({0, -4});
  f.frame->UpdateState(2);
  TQLZ_Dlg_RozmerySveta world;
  world.FE_MinX->SetValue(0);
  world.FE_MaxX->SetValue(20);
  world.FE_MinZ->SetValue(10);
  TDlg_GEBod edit(f.frame->RadaBodu, 2, 1);
  TDlg_GEBod add(f.frame->RadaBodu, 1, 0);
  add.FE_X->SetValue(5);
  add.FE_Y->SetValue(-1);
  const struct {
    QDialog* Dialog;
    TFloatEdit* Edit;
    QPushButton* Ok;
    const char* Typed;
  } cases[] = {
      {&world, world.FE_MaxX, world.BB_OK, "1E90"},   {&world, world.FE_MinX, world.BB_OK, "-1E90"},
      {&world, world.FE_MinZ, world.BB_OK, "1000"},   {&edit, edit.FE_Y, edit.BB_OK, "1E90"},
      {&add, add.FE_X, add.BB_Pridej, "1E90"},
  };
  for (const auto& c : cases) {
    c.Dialog->show();
    QApplication::processEvents();
    const QString before = c.Edit->text();
    const std::string caption = FieldCaption(c.Edit).toStdString();
    SCOPED_TRACE(c.Dialog->objectName().toStdString() + " " + caption + " " + c.Typed);
    // One warning, as the field is left; the press that follows takes what the dialog shows.
    EXPECT_TRUE(RefusedNaming(TypeLeaveAndPress(c.Edit, QString::fromLatin1(c.Typed), c.Ok), caption));
    EXPECT_EQ(c.Edit->text(), before);
  }
  EXPECT_EQ(world.result(), QDialog::Accepted);
  EXPECT_EQ(edit.result(), QDialog::Accepted);
  EXPECT_EQ(f.doc.GetRozhrani().GetItem(0)->GetCount(), 3) << "the point added once";
}

// "Nové body" of a stored interface: its X takes the one range the interface's insert holds, between
// its ends on the world's edges, so that a point beyond them is refused as it is typed, with that
// range, and "&Přidat" has nothing left to refuse.
TEST(Profil2D, ANewPointOfAnInterfaceTakesTheRangeItsInsertHolds) {
  Profile f({0, -4});
  f.frame->UpdateState(2);
  const TQLRadaBodu& terrain = *f.doc.GetRozhrani().GetItem(0);
  const std::int32_t points = terrain.GetCount();
  TDlg_GEBod add(f.frame->RadaBodu, 1, 0);
  add.FE_Y->SetValue(-1);
  add.show();
  QApplication::processEvents();
  const QString range = QStringLiteral("(%1, %2)").arg(add.FE_X->ValueToText(terrain.FirstX()), add.FE_X->ValueToText(terrain.LastX()));
  for (const char* typed : {"1000", "-1000"}) {
    const std::vector<std::string> shown = TypeAndLeave(add.FE_X, QString::fromLatin1(typed));
    EXPECT_EQ(shown, std::vector<std::string>{"Chybná hodnota|X: Hodnota musí být v rozsahu " + range.toStdString() + "."})
        << typed;
    EXPECT_TRUE(add.FE_X->text().isEmpty()) << typed;
    EXPECT_EQ(terrain.GetCount(), points) << typed;
  }
  const double mid = (terrain.FirstX() + terrain.LastX()) / 2;
  EXPECT_TRUE(TypeLeaveAndPress(add.FE_X, add.FE_X->ValueToText(mid), add.BB_Pridej).empty());
  EXPECT_EQ(terrain.GetCount(), points + 1);
}

// A limit beyond a model's extent is refused as it is left by Tab, not first by OK, and shows no
// more than the value in use. Limits the wrong way round are refused by OK and the refused one gives
// way to the limit in use: the dialog never shows a limit it refused.
TEST(Profil2D, TheWorldsLimitsShowOnlyWhatTheDialogTakes) {
  TQLZ_Dlg_RozmerySveta dialog;
  dialog.FE_MinX->SetValue(-25);
  dialog.FE_MaxX->SetValue(25);
  dialog.FE_MinZ->SetValue(10);
  dialog.show();
  QApplication::processEvents();
  for (TFloatEdit* edit : {dialog.FE_MinX, dialog.FE_MaxX}) {
    const QString before = edit->text();
    const std::string caption = FieldCaption(edit).toStdString();
    SCOPED_TRACE(caption);
    EXPECT_TRUE(RefusedNaming(TypeLeaveAndPress(edit, QStringLiteral("1e90"), nullptr), caption));
    EXPECT_EQ(edit->text(), before);
  }
  const struct {
    TFloatEdit* Edit;
    const char* Typed;
    double InUse;
  } reversed[] = {{dialog.FE_MaxX, "-30", 25}, {dialog.FE_MinX, "30", -25}, {dialog.FE_MaxX, "-25", 25}};
  for (const auto& c : reversed) {
    SCOPED_TRACE(c.Typed);
    const QString inUse = c.Edit->text();
    const std::vector<std::string> shown = TypeLeaveAndPress(c.Edit, QString::fromLatin1(c.Typed), dialog.BB_OK);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Maximální X musí být větší než minimální X!"), std::string::npos) << shown[0];
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(c.Edit->Value(), c.InUse);
    EXPECT_EQ(c.Edit->text(), inUse);
  }
  EXPECT_EQ(dialog.FE_MinX->Value(), -25);
  // A pair of new limits that holds is taken as typed.
  EXPECT_TRUE(TypeLeaveAndPress(dialog.FE_MinX, QStringLiteral("-40"), nullptr).empty());
  EXPECT_TRUE(TypeLeaveAndPress(dialog.FE_MaxX, QStringLiteral("-30"), dialog.BB_OK).empty());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.FE_MinX->Value(), -40);
  EXPECT_EQ(dialog.FE_MaxX->Value(), -30);
}

// The foot of the world lies on the last interface only where no ground goes on below it: where
// it does (the finite elements mesh a region down to it), a depth of 0 is refused naming the field.
TEST(Profil2D, TheWorldsDepthIsAboveZeroWhereTheGroundGoesOnBelow) {
  for (const bool below : {false, true}) {
    SCOPED_TRACE(below);
    TQLZ_Dlg_RozmerySveta dialog(nullptr, {.GroundBelow = below});
    dialog.FE_MinX->SetValue(0);
    dialog.FE_MaxX->SetValue(20);
    dialog.FE_MinZ->SetValue(10);
    dialog.show();
    QApplication::processEvents();
    const std::string caption = FieldCaption(dialog.FE_MinZ).toStdString();
    EXPECT_EQ(caption, "Hloubka terénu od nejnižšího bodu posledního rozhraní");
    const std::vector<std::string> shown = TypeLeaveAndPress(dialog.FE_MinZ, QStringLiteral("0"), dialog.BB_OK);
    // Refused as it is left, the depth in use stays for the OK that follows.
    if (below)
      EXPECT_TRUE(RefusedNaming(shown, caption));
    else
      EXPECT_TRUE(shown.empty());
    EXPECT_EQ(dialog.FE_MinZ->Value(), below ? 10 : 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    dialog.hide();
    EXPECT_TRUE(TypeLeaveAndPress(dialog.FE_MinZ, QStringLiteral("0.01"), nullptr).empty());
  }
}

// A narrower world asks before the points beyond it go, as a deletion of points does: No keeps
// the world and every point, Yes takes the world and the points within it.
TEST(Profil2D, ANarrowerWorldAsksBeforeThePointsBeyondItGo) {
  Profile f({0});
  TQLRozhrani2D& terrain = *f.doc.GetRozhrani().GetItem(0);
  for (const TXYPt p : {TXYPt{5, 1}, TXYPt{10, 2}, TXYPt{15, 1}}) {
    std::string msg;
    std::int32_t index = 0, err = 0;
    terrain.InsertPoint(p, 0, msg, index, err);
  }
  f.doc.ProfilChanged();
  f.frame->UpdateState(0);
  const std::string question =
      "Bodů rozhraní mimo rozsah souřadnic x <-1.00; 0.00>: 4.\rOpravdu odstranit body mimo rozsah?";
  for (const int answer : {int(mrNo), int(mrYes)}) {
    SCOPED_TRACE(answer);
    MessageLog log;
    log.Answer = [answer](const TMessageRequest&) { return answer; };
    bool stayed = false;
    OnNextDialog<TQLZ_Dlg_RozmerySveta>([&](TQLZ_Dlg_RozmerySveta* d) {
      d->FE_MinX->setText(QStringLiteral("-1"));
      d->FE_MaxX->setText(QStringLiteral("0"));
      d->BB_OK->click();
      stayed = d->isVisible();
      if (stayed) d->reject();
    });
    f.frame->TB_Rozsahy->click();
    EXPECT_EQ(log.Texts, std::vector<std::string>{question});
    const TQLRozhrani2D& row = *f.doc.GetRozhrani().GetItem(0);
    if (answer == mrNo) {
      EXPECT_TRUE(stayed) << "the dialog stays for other limits";
      EXPECT_EQ(f.doc.XMax, 20);
      EXPECT_EQ(row.GetCount(), 5);
    } else {
      EXPECT_FALSE(stayed);
      EXPECT_EQ(f.doc.XMin, -1);
      EXPECT_EQ(f.doc.XMax, 0);
      ASSERT_EQ(row.GetCount(), 2);
      EXPECT_EQ(row.FirstX(), -1);
      EXPECT_EQ(row.LastX(), 0);
    }
  }
  // A wider world takes no point away, asks nothing and adds no point where the terrain runs
  // level to its edges: its ends go out to the new edges.
  MessageLog log;
  OnNextDialog<TQLZ_Dlg_RozmerySveta>([](TQLZ_Dlg_RozmerySveta* d) {
    d->FE_MinX->setText(QStringLiteral("-5"));
    d->FE_MaxX->setText(QStringLiteral("20"));
    d->BB_OK->click();
  });
  f.frame->TB_Rozsahy->click();
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(f.doc.XMin, -5);
  const TQLRozhrani2D& row = *f.doc.GetRozhrani().GetItem(0);
  ASSERT_EQ(row.GetCount(), 2);
  EXPECT_EQ(row.FirstX(), -5);
  EXPECT_EQ(row.LastX(), 20);
}

TEST(Profil2D, RockSlopePageSpeaksOfTheTerrainAndHidesTheHatch) {
  TFrameHost host;
  auto* layer = static_cast<TLayer_Profil2D*>(host.Schema.Layers().AddLayer(TLayer_Profil2D::StaticClass()));
  TSubForm_NastaveniRozhrani_2D page;
  page.Setup(layer, 22, host.Document.get());
  EXPECT_EQ(page.GB_Rozhrani->title(), QStringLiteral("Kreslení terénu"));
  EXPECT_EQ(page.LA_Rozhrani->text(), QStringLiteral("Vuver"));
  EXPECT_TRUE(page.CB_KreslitVzorekZeminy->isHidden());
  page.Setup(layer, 9, host.Document.get());
  EXPECT_EQ(page.GB_Rozhrani->title(), QStringLiteral("Kreslení rozhraní"));
  EXPECT_FALSE(page.CB_KreslitVzorekZeminy->isHidden());
  // A box stores every Always member into the layer's settings.
  page.CB_KreslitCislaBodu->click();
  EXPECT_TRUE(layer->Settings->KreslitCislaBodu.Always);
  EXPECT_TRUE(host.Document->GetModified());
}

TEST(Profil2D, SettingsChunkOfVersionZeroKeepsTheHatchWhileAssigning) {
  TNastaveniRozhrani_2D s;
  s.KreslitVzorekPriPrirazeni = false;
  s.BarvaCislaBodu = 0x123456;
  TMemoryStream stream;
  WriteInteger(stream, 0);
  for (int i = 0; i < 4; ++i) WriteDrawFlags(stream, TDrawFlags{i == 1, true});
  for (TColor c : {0x111111, 0x222222, 0x333333, 0x444444}) WriteInteger(stream, c);
  stream.SetPosition(0);
  s.LoadSettings(stream);
  EXPECT_TRUE(s.KreslitVzorekPriPrirazeni);
  EXPECT_EQ(s.BarvaCislaBodu, 0x444444);
  EXPECT_EQ(s.KreslitZnackaBodu, (TDrawFlags{true, true}));
  EXPECT_EQ(stream.GetPosition(), stream.GetSize());

  // Version 1 carries the flag, one byte after the colours.
  s.KreslitVzorekPriPrirazeni = false;
  TMemoryStream out;
  s.SaveSettings(out);
  EXPECT_EQ(out.GetSize(), 4 + 4 * 6 + 4 * 4 + 1);
  out.SetPosition(0);
  TNastaveniRozhrani_2D back;
  back.LoadSettings(out);
  EXPECT_FALSE(back.KreslitVzorekPriPrirazeni);
  EXPECT_THROW(back.Reset(3), Exception);
  back.Reset(2);
  EXPECT_EQ(back.BarvaRozhrani, 0x800080);
  EXPECT_EQ(back.KreslitVzorekZeminy, (TDrawFlags{false, true}));
}

}  // namespace

// The interface list's name column carries its whole caption.
TEST(Profil2D, TheNameColumnOfTheListCarriesItsWholeCaption) {
  Profile f({0, -3});
  TCellGrid* list = f.frame->CG_SeznamRozhrani;
  list->show();
  QApplication::processEvents();
  THeaderCell* caption = list->Columns().Items(0)->Header().Row0();
  const int text = QFontMetrics(list->Appereance().HeaderFonts(caption->Style()).NormalFont).horizontalAdvance(caption->Caption());
  EXPECT_GE(list->Columns().Items(0)->ActualWidth, text + 2 * list->Appereance().IndentHorizontal());
}
