// The vertical profile: the terrain-height dialog, the change of the terrain height, adding,
// editing and deleting interfaces, the thickness dimensions and the elevation mark typed over on
// the drawing, the panel's flags and the settings chunk.
#include "FrameHost.h"
#include "ProfilDocs.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QL_Dlg_ZmenaVyskyTerenu.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RtlStreams.h"
#include "TypedRange.h"
#include "WRStream.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace velt;
using namespace velt::test;

namespace {

using Depths = std::vector<double>;

TEST(ZmenaVyskyTerenu, OkIsRefusedAtZeroAndTheValueFollowsTheChoice) {
  MessageLog log;
  TQL_Dlg_ZmenaVyskyTerenu dialog;
  dialog.Fill(true, 0);
  dialog.show();
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(log.Texts.empty());

  dialog.FE_Vyska->SetValue(2.5);
  dialog.RB_Zarez->click();
  EXPECT_FALSE(dialog.FE_Vyska->isEnabled());
  EXPECT_TRUE(dialog.FE_Hloubka->isEnabled());
  EXPECT_DOUBLE_EQ(dialog.FE_Hloubka->Value(), 2.5);
  EXPECT_TRUE(dialog.FE_Vyska->text().trimmed().isEmpty());
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_FALSE(dialog.Choice);
  EXPECT_DOUBLE_EQ(dialog.Value, 2.5);
}

struct Panel {
  TFrameHost host;
  TTestBase1D doc;
  TLayer_Profil1D* layer;
  TLayer_Prirazeni1D* prirazeni;
  TSubForm_Profil1D* frame;
  explicit Panel(std::initializer_list<double> D) {
    doc.SetDepths(D);
    prirazeni = static_cast<TLayer_Prirazeni1D*>(host.Schema.Layers().AddLayer(TLayer_Prirazeni1D::StaticClass()));
    layer = static_cast<TLayer_Profil1D*>(host.Schema.Layers().AddLayer(TLayer_Profil1D::StaticClass()));
    layer->Prirazeni = prirazeni;
    prirazeni->Settings = layer->Settings.get();
    layer->SetDocument(&doc);
    prirazeni->SetDocument(&doc);
    frame = new TSubForm_Profil1D(host.Panel);
    frame->Layer = layer;
    frame->PrirazeniLayer = prirazeni;
    layer->Frame = frame;
    frame->SetDocument(&doc);
    layer->SetActive(true);
    layer->SetAttributes(layer->Attributes() | laMouseButton);
  }
  ~Panel() {
    layer->Frame = nullptr;
    delete frame;
  }
};

TEST(Profil1D, TerrainHeightChangeRaisesAndLowersTheProfile) {
  {
    Panel f({0, 3});
    OnNextDialog<TQL_Dlg_ZmenaVyskyTerenu>([](TQL_Dlg_ZmenaVyskyTerenu* d) {
      EXPECT_TRUE(d->RB_Nasep->isChecked());
      d->FE_Vyska->SetValue(1.5);
      d->BB_OK->click();
    });
    f.frame->BB_ZmenaVyskyTerenuClick();
    // An embankment of 1.5 on top: every depth grows by 1.5 and a new interface lies at 1.5.
    EXPECT_EQ(f.doc.Depths(), (Depths{0, 1.5, 4.5}));
    EXPECT_DOUBLE_EQ(f.doc.KotaTerenu, 101.5);
    EXPECT_EQ(f.frame->CG_1D_Body->Rows().Count(), 3);
  }
  {
    Panel f({0, 1, 3});
    OnNextDialog<TQL_Dlg_ZmenaVyskyTerenu>([](TQL_Dlg_ZmenaVyskyTerenu* d) {
      d->RB_Zarez->click();
      d->FE_Hloubka->SetValue(2);
      d->BB_OK->click();
    });
    f.frame->BB_ZmenaVyskyTerenuClick();
    // A cut of 2: the interface at 1 goes, the one at 3 comes up to 1.
    EXPECT_EQ(f.doc.Depths(), (Depths{0, 1}));
    EXPECT_DOUBLE_EQ(f.doc.KotaTerenu, 98);
  }
}

// A change that would carry the surface level beyond what its field takes (-1000 to 10 000 m) is
// refused with the field's words and changes nothing: the job would no longer open.
TEST(Profil1D, TerrainHeightChangeBeyondTheLevelsRangeIsRefused) {
  Panel f({0, 3});
  f.doc.KotaTerenu = 9999.5;
  MessageLog log;
  OnNextDialog<TQL_Dlg_ZmenaVyskyTerenu>([](TQL_Dlg_ZmenaVyskyTerenu* d) {
    d->FE_Vyska->SetValue(1);
    d->BB_OK->click();
  });
  f.frame->BB_ZmenaVyskyTerenuClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Kóta povrchu: Hodnota musí být v rozsahu <-1000.00, 10000.00>."});
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 3}));
  EXPECT_DOUBLE_EQ(f.doc.KotaTerenu, 9999.5);
}

// A depth the profile has is refused naming that interface by the number the grid shows for it: the
// terrain 0, the next 1.
TEST(Profil1D, AddingAtAnExistingDepthNamesTheInterfaceAsTheGridNumbersIt) {
  Panel f({0, 2});
  MessageLog log;
  const auto shown = [&](int Row) {
    QString caption;
    f.frame->CG_1D_Body->OnCaptionRow(f.frame->CG_1D_Body, Row, caption);
    return caption.toStdString();
  };
  EXPECT_FALSE(f.frame->AddInterface(0));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Přidávané rozhraní leží ve stejné hloubce jako\nrozhraní číslo: 0"});
  EXPECT_EQ(shown(0), "0");
  EXPECT_FALSE(f.frame->AddInterface(2));
  EXPECT_EQ(log.Texts.back(), "Přidávané rozhraní leží ve stejné hloubce jako\nrozhraní číslo: 1");
  EXPECT_EQ(shown(1), "1");
  int before = 0, after = 0;
  f.frame->OnBeforeAdd = [&] { ++before; };
  f.frame->OnAfterAdd = [&] { ++after; };
  EXPECT_TRUE(f.frame->AddInterface(1));
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 1, 2}));
  EXPECT_EQ(f.frame->CG_1D_Body->Rows().Count(), 3);
  EXPECT_EQ(f.frame->FocusedRow(), 1);
  EXPECT_EQ(before + after, 2);
}

TEST(Profil1D, EditingKeepsBetweenTheNeighboursAndTheDeepestBelow200) {
  Panel f({0, 2, 5});
  f.frame->SetFocusedRow(2);
  OnNextDialog<TQL_Dlg_1D_Bod>([](TQL_Dlg_1D_Bod* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Editace rozhraní"));
    MessageLog quiet;
    for (double bad : {200.0, 2.0, 1.0}) {
      d->FE_Y->SetValue(bad);
      EXPECT_FALSE(d->FE_Y->CheckRange()) << bad;
    }
    d->FE_Y->SetValue(199.99);
    EXPECT_TRUE(d->FE_Y->CheckRange());
    d->BB_OK->click();
  });
  f.frame->BB_EditovatClick();
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 2, 199.99}));

  f.frame->SetFocusedRow(1);
  OnNextDialog<TQL_Dlg_1D_Bod>([](TQL_Dlg_1D_Bod* d) {
    MessageLog quiet;
    for (double bad : {0.0, 199.99}) {
      d->FE_Y->SetValue(bad);
      EXPECT_FALSE(d->FE_Y->CheckRange()) << bad;
    }
    d->BB_Storno->click();
  });
  f.frame->BB_EditovatClick();
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 2, 199.99}));
}

// A depth the interface dialog's OK refuses gives way at once to the depth in use: the next OK
// keeps the interface where it was.
TEST(Profil1D, ARefusedDepthGivesWayOnOk) {
  Panel f({0, 2, 5});
  f.frame->SetFocusedRow(2);
  std::vector<std::string> shown, again;
  QString after;
  OnNextDialog<TQL_Dlg_1D_Bod>([&](TQL_Dlg_1D_Bod* d) {
    shown = velt::test::TypeLeaveAndPress(d->FE_Y, QStringLiteral("1E90"), d->BB_OK);
    after = d->FE_Y->text();
    again = velt::test::TypeLeaveAndPress(d->FE_Y, after, d->BB_OK);
    if (d->isVisible()) d->reject();
  });
  f.frame->BB_EditovatClick();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("Hodnota musí být v rozsahu"), std::string::npos) << shown[0];
  EXPECT_EQ(after, QStringLiteral("5.00"));
  EXPECT_TRUE(again.empty()) << again.front();
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 2, 5}));
}

// A new interface lies where an edited one may: below the surface and above 200 m, the depth the
// deepest interface keeps when it is edited. Beyond it the value is refused naming the field, and
// the profile keeps its interfaces.
TEST(Profil1D, ANewInterfaceLiesWhereAnEditedOneMay) {
  Panel f({0, 2});
  OnNextDialog<TQL_Dlg_1D_Bod>([](TQL_Dlg_1D_Bod* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Nové rozhraní"));
    velt::test::ExpectTypedCases({
        {d->FE_Y, "1E90", true, "no profile is that deep"},
        {d->FE_Y, "200", true, "the deepest interface keeps above 200 m"},
        {d->FE_Y, "-1", true, "above the surface"},
        {d->FE_Y, "150", false, "a deep interface"},
    });
    d->BB_Storno->click();
  });
  f.frame->BB_PridatClick();
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 2}));
}

TEST(Profil1D, ThicknessTypedOnTheDrawingMovesOnlyTheLowerInterface) {
  Panel f({0, 2, 5, 9});
  EXPECT_EQ(f.layer->GetDimensionCount(0), 3);
  EXPECT_DOUBLE_EQ(f.layer->GetDimensionValue(0, 1), 3);
  EXPECT_EQ(f.frame->FocusedRow(), 2);
  TFloatRangeAttr* range = f.layer->GetDimensionRange(0, 1);
  EXPECT_DOUBLE_EQ(range->Max(), 7);  // the distance to the interface after next
  EXPECT_FALSE(range->IncludeMax());
  EXPECT_DOUBLE_EQ(range->Min(), 0);
  EXPECT_FALSE(range->IncludeMin());
  // The deepest layer's thickness leaves its lower interface above 200 m, as the interface's
  // dialog does: from 5 m, below 195 m.
  EXPECT_DOUBLE_EQ(f.layer->GetDimensionRange(0, 2)->Max(), 195);
  EXPECT_FALSE(f.layer->GetDimensionRange(0, 2)->IncludeMax());
  f.layer->SetDimensionValue(0, 1, 2);
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 2, 4, 9}));

  // Drawn only down to the structure, layers starting below the drawn bottom get no dimension.
  f.doc.Bottom = 4.5;
  f.doc.GetAktFaze()->ProfilFlag = true;
  EXPECT_EQ(f.layer->GetDimensionCount(0), 2);
  EXPECT_THROW(f.layer->GetDimensionCount(2), Exception);
  EXPECT_THROW(f.layer->SetDimensionValue(3, 0, 1), Exception);
}

TEST(Profil1D, ElevationOnTheDrawingAcceptsItsWholeRange) {
  Panel f({0, 2});
  TFloatRangeAttr* range = f.layer->GetDimensionRange(1, 0);
  EXPECT_DOUBLE_EQ(range->Min(), -1000);
  EXPECT_DOUBLE_EQ(range->Max(), 10000);
  EXPECT_TRUE(range->IncludeMin() && range->IncludeMax());
  for (double v : {-1000.0, 10000.0}) {
    f.layer->SetDimensionValue(1, 0, v);
    EXPECT_DOUBLE_EQ(f.doc.KotaTerenu, v);
    EXPECT_DOUBLE_EQ(f.frame->FE_KotaTerenu->Value(), v);
  }
  EXPECT_TRUE(f.doc.GetModified());
}

TEST(Profil1D, DeletingNeverTakesTheSurface) {
  Panel f({0, 2, 5, 9});
  MessageLog log;
  log.Answer = [](const TMessageRequest&) { return int(mrYes); };
  TRows& rows = f.frame->CG_1D_Body->Rows();
  rows.SetLSelected(0, true);
  EXPECT_FALSE(rows.LSelected(0));
  rows.SetLSelected(2, true);
  rows.SetLSelected(3, true);
  f.frame->BB_OdstranitClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chcete odstranit všechna vybraná rozhraní?"});
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 2}));

  // With the surface focused and nothing selected, nothing goes.
  f.frame->SetFocusedRow(0);
  EXPECT_FALSE(f.frame->BB_Odstranit->isEnabled());
  f.frame->BB_OdstranitClick();
  EXPECT_EQ(f.doc.Depths(), (Depths{0, 2}));
  f.frame->SetFocusedRow(1);
  f.frame->BB_OdstranitClick();
  EXPECT_EQ(f.doc.Depths(), (Depths{0}));
  EXPECT_FALSE(f.frame->BB_Editovat->isEnabled());
  EXPECT_EQ(f.layer->GetDimensionCount(0), 0);
}

// While the panel shows, the assignment layer draws no focus mark, and the mark stays in the job:
// a save then stores the interfaces as they are.
TEST(Profil1D, PanelHidesTheFocusMarkAndLeavesTheFlagsOfTheJob) {
  Panel f({0, 2, 5});
  TQLRozhrani1DList& list = f.doc.GetAktFaze()->GetRozhrani();
  list.GetRozhrani(list.GetBaseIndex() + 1)->Flags = 1;
  f.frame->ShowStep();
  EXPECT_EQ(list.GetRozhrani(list.GetBaseIndex() + 1)->Flags, 1);
  EXPECT_TRUE(f.prirazeni->BezOznaceni);
  f.frame->HideStep();
  EXPECT_EQ(list.GetRozhrani(list.GetBaseIndex() + 1)->Flags, 1);
  EXPECT_FALSE(f.prirazeni->BezOznaceni);
  // Piles and footings do not offer the display option.
  f.doc.Kind = 5;
  f.frame->ShowStep();
  EXPECT_TRUE(f.frame->GB_ZobrazeniProfilu->isHidden());
  f.frame->HideStep();
}

TEST(Profil1D, SettingsChunkOfVersionZeroDrawsTheOutlineRed) {
  TNastaveniProfil1D s;
  s.BarvaOkrajProfil = 0x123456;
  TMemoryStream stream;
  WriteInteger(stream, 0);
  for (int i = 0; i < 3; ++i) WriteDrawFlags(stream, TDrawFlags{i == 0, false});
  WriteInteger(stream, 0x010101);
  WriteInteger(stream, 0x020202);
  stream.SetPosition(0);
  s.LoadSettings(stream);
  EXPECT_EQ(s.BarvaOkrajProfil, 0x0000FF);
  EXPECT_EQ(s.BarvaVyskKota, 0x010101);
  EXPECT_EQ(s.BarvaKotyProfil, 0x020202);
  EXPECT_EQ(s.KreslitVyskKota, (TDrawFlags{true, false}));
  EXPECT_THROW(s.Reset(0), Exception);
  s.Reset(2);
  EXPECT_EQ(s.BarvaVyskKota, 0x000080);
  EXPECT_EQ(s.BarvaKotyProfil, 0x800000);
  EXPECT_EQ(s.KreslitKoty, (TDrawFlags{true, true}));
}

}  // namespace
