/*
 * Drives the design panel through its own controls and checks what then stands in the document's
 * records, the labels, the canvas layer and the report. DesignMode prepares a host with one soil
 * and the design layer; a test may change the geometry or add records first, and Open then enters
 * the mode and returns the panel. Geometry changed straight in the document before opening is
 * followed by StructureChanged.
 */
#include "VizivFrameHost.h"
#include "VizivZ_Dimenzace.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include "Ql_Material.h"
#include "QL_Vystup_Supp.h"
#include "Viziv_Checks.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

using namespace yselttest;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The design mode on a document over one soil.
struct DesignMode {
  // country and texts are declared before host, so both are in force when the document is built.
  // The modified flag is cleared after the soil is added, so a test can tell what opening the
  // panel changes.
  explicit DesignMode(std::int32_t CountryCode = kVizivCzechCountry) : country(CountryCode) {
    AddSoil(host.Document, 30);
    host.Document.SetModified(false);
    layer = host.AddLayer<TLayer_Viziv_Dimenzace>();
    layer->Document = &host.Document;
    LayerSpocteneSily = layer;
    mode.CreateFrame = [](QWidget* Parent) -> QWidget* { return new TSubForm_Viziv_Dimenzace(Parent); };
    mode.Layers = {layer};
    // A null F means the layer loses its frame, and the forces it was given are taken away with
    // it.
    mode.SetLayersFrame = [this](QWidget* F) {
      layer->Frame = static_cast<TSubForm_Viziv_Dimenzace*>(F);
      if (!F) layer->SetForces(nullptr, nullptr);
    };
  }
  // This body runs before the members are destroyed, so the global stops pointing at the layer
  // before the host goes.
  ~DesignMode() {
    if (LayerSpocteneSily == layer) LayerSpocteneSily = nullptr;
  }
  TSubForm_Viziv_Dimenzace& Open() {
    EXPECT_TRUE(host.SelectMode(mode));
    host.Window.show();
    return *static_cast<TSubForm_Viziv_Dimenzace*>(host.Frame);
  }
  TVizivDimenzaceList& Records() { return host.Document.GetAktVizivFaze()->GetDimenzace(); }
  // Records count from 1: with one record in the list, Record(1) is it.
  TVizivDimenzace& Record(std::int32_t I) { return *Records().GetDimenzace(I); }

  CzechTexts texts;
  Country country;
  velt::test::TInputMode mode;  // outlives the host, which leaves its mode when it goes
  TVizivFrameHost host;
  TLayer_Viziv_Dimenzace* layer;
};

QStringList Items(const QComboBox& Box) {
  QStringList items;
  for (int i = 0; i < Box.count(); ++i) items << Box.itemText(i);
  return items;
}

TEST(VizivDimenzaceFrame, FirstRecordIsTheStemInTheConstructionStateAndDeletingItLeavesNothingComputed) {
  DesignMode m;
  TSubForm_Viziv_Dimenzace& f = m.Open();
  // No record was added beforehand, so this one was made by opening the panel, which also explains
  // the modified flag below.
  ASSERT_EQ(m.Records().GetCount(), 1);
  EXPECT_EQ(m.Record(1).Misto, TVizivDimenzace::kDrik);
  EXPECT_EQ(m.Record(1).StavebniStav, 0);
  EXPECT_TRUE(m.host.Document.GetModified());
  EXPECT_EQ(f.CX_Misto->currentText(), Q("Dřík zdi"));
  EXPECT_NE(f.LA_Unosnost_2->text(), Q("Nepočítám"));
  EXPECT_GT(m.layer->GetItemCount(), 0);

  f.BB_Posouzeni_Del->click();
  EXPECT_EQ(f.TC_Posouzeni->count(), 0);
  EXPECT_EQ(f.CG_SpocteneSily->Rows().Count(), 0);
  EXPECT_EQ(f.LA_Unosnost_2->text(), Q("Nepočítám"));
  EXPECT_EQ(f.LA_Daridovuv_2->text(), Q("Nepočítám"));
  EXPECT_TRUE(f.FE_Kryti->text().isEmpty());
  EXPECT_TRUE(f.FE_Hloubka->text().isEmpty());
  EXPECT_EQ(m.layer->GetItemCount(), 0);
}

TEST(VizivDimenzaceFrame, ACheckTheTablesCannotMakeReadsAsNotMadeWithItsReason) {
  // The stem with the default concrete: class 80 lies outside the tables of reinforced concrete,
  // so the capacity is not checked at all, neither passed nor failed.
  DesignMode m;
  TSubForm_Viziv_Dimenzace& f = m.Open();
  ASSERT_EQ(m.Records().GetCount(), 1);
  ASSERT_EQ(m.host.Document.GetVizivMaterial().TridaBetonu2, 80);
  EXPECT_EQ(f.LA_Unosnost_2->text(), Q("NEPOSOUZENO"));
  EXPECT_TRUE(f.LA_Unosnost_3->text().isEmpty()) << f.LA_Unosnost_3->text().toStdString();
  // Pending layout events have to run first, or the width could still be that for an earlier text.
  QApplication::processEvents();
  EXPECT_GE(f.LA_Unosnost_2->width(), f.LA_Unosnost_2->sizeHint().width());
  auto out = velt::report::NewMemVystup();
  m.host.Document.GetAktVizivFaze()->Design(1, out.Get(), nullptr);
  const std::string text = Text(out.Get());
  EXPECT_NE(text.find("Posouzení nelze provést:\ntřída betonu mimo rozsah tabulek železobetonu."), std::string::npos)
      << text;
  EXPECT_NE(text.find("Průřez NEPOSOUZENO - posouzení nelze provést"), std::string::npos) << text;
  // The search is case-sensitive, so both spellings of a failed check are ruled out.
  EXPECT_EQ(text.find("nevyhovuje"), std::string::npos) << text;
  EXPECT_EQ(text.find("NEVYHOVUJE"), std::string::npos) << text;

  // A class inside the tables checks the section again, with its percentage.
  m.host.Document.GetVizivMaterial().TridaBetonu = m.host.Document.GetVizivMaterial().TridaBetonu2 = 250;
  // The classes were written straight into the document, past the panel, so the results are asked
  // for again by hand.
  f.ShowResults(1);
  EXPECT_NE(f.LA_Unosnost_2->text(), Q("NEPOSOUZENO"));
  EXPECT_FALSE(f.LA_Unosnost_3->text().isEmpty());

  // A wing of an abutment without wings is no check made either.
  m.host.Document.GetGeometrie().TypKridla = TVizivGeometrie::kBezKridel;
  TVizivDimenzace& wing = *new TVizivDimenzace;
  wing.Misto = TVizivDimenzace::kKridlo;
  m.Records().Add(&wing);
  auto wingOut = velt::report::NewMemVystup();
  m.host.Document.GetAktVizivFaze()->Design(m.Records().GetCount(), wingOut.Get(), nullptr);
  // False alone would read as a failed check; the special utilisation value is what marks it as
  // not made.
  EXPECT_FALSE(wing.UnosnostOK);
  EXPECT_EQ(wing.VyuzitiUnosnost, velt::kUtilisationNotChecked);
  EXPECT_NE(Text(wingOut.Get()).find("Opěra nemá křídla, křídlo nelze posoudit."), std::string::npos);
}

TEST(VizivDimenzaceFrame, PlacesOfferedFollowTheStateTheToeAndTheWings) {
  struct Case {
    std::int32_t State, Wings;
    double k4;
    std::vector<const char*> Places;
  };
  // Each row gives the state, the wing type, k4 and the places in list order. State 0 drops the
  // ballast wall and the wings even with wing type 1. A k4 of 0.05 offers no toe while 0.5 does.
  // In the later states wing type 0 gives one wing entry, type 3 a left and a right one, and type
  // 4 none.
  const Case cases[] = {
      {0, 0, 0.0, {"Pracovní spára", "Dřík zdi"}},
      {0, 1, 0.5, {"Pracovní spára", "Dřík zdi", "Přední výstupek"}},
      {1, 0, 0.05, {"Závěrná zídka", "Pracovní spára", "Dřík zdi", "Křídlo"}},
      {2, 3, 0.5, {"Závěrná zídka", "Pracovní spára", "Dřík zdi", "Přední výstupek", "Levé křídlo", "Pravé křídlo"}},
      {1, 4, 0.0, {"Závěrná zídka", "Pracovní spára", "Dřík zdi"}},
  };
  for (const Case& c : cases) {
    DesignMode m;
    m.host.Document.GetGeometrie().TypKridla = c.Wings;
    m.host.Document.GetGeometrie().Rez.k4 = c.k4;
    m.host.Document.StructureChanged();
    m.Open();
    TSubForm_Viziv_Dimenzace& f = *static_cast<TSubForm_Viziv_Dimenzace*>(m.host.Frame);
    f.CX_StavebniStav->setCurrentIndex(c.State);
    QStringList expected;
    for (const char* p : c.Places) expected << Q(p);
    EXPECT_EQ(Items(*f.CX_Misto), expected) << c.State << " " << c.Wings;
  }
}

TEST(VizivDimenzaceFrame, BallastWallOrWingMovedToTheConstructionStateBecomesTheStem) {
  for (const std::int32_t place : {TVizivDimenzace::kZavernaZidka, TVizivDimenzace::kKridlo}) {
    DesignMode m;
    m.host.Document.GetGeometrie().TypKridla = TVizivGeometrie::kZavesenaSym;
    m.host.Document.StructureChanged();
    TVizivDimenzace& r = *new TVizivDimenzace;
    r.Misto = place;
    r.StavebniStav = 1;
    m.Records().Add(&r);
    TSubForm_Viziv_Dimenzace& f = m.Open();
    EXPECT_EQ(f.CX_Misto->currentText(), TSubForm_Viziv_Dimenzace::PlaceText(place));
    // The construction state offers neither place, so the record must move to one that exists
    // there; the panel rewrites r itself, not only the box.
    f.CX_StavebniStav->setCurrentIndex(0);
    EXPECT_EQ(r.Misto, TVizivDimenzace::kDrik);
    EXPECT_EQ(f.CX_Misto->currentText(), Q("Dřík zdi"));
  }
}

TEST(VizivDimenzaceFrame, JointShowsTheDepthUpToTheStemHeightAndWingsTheSurcharge) {
  DesignMode m;
  TSubForm_Viziv_Dimenzace& f = m.Open();
  f.CX_Misto->setCurrentIndex(f.CX_Misto->findText(Q("Pracovní spára")));
  EXPECT_EQ(m.Record(1).Misto, TVizivDimenzace::kPracovniSpara);
  EXPECT_TRUE(f.FE_Hloubka->isVisibleTo(&f));
  EXPECT_TRUE(f.FE_Hloubka->isEnabled());
  EXPECT_FALSE(f.FE_Pritizeni->isVisibleTo(&f));
  EXPECT_DOUBLE_EQ(f.FE_Hloubka->AttrRange()->Max(), m.host.Document.GetGeometrie().Rez.k1);
  // The state goes first: the construction state lists no wing, so findText would return -1 and
  // nothing would be chosen.
  f.CX_StavebniStav->setCurrentIndex(1);
  f.CX_Misto->setCurrentIndex(f.CX_Misto->findText(Q("Křídlo")));
  EXPECT_EQ(m.Record(1).Misto, TVizivDimenzace::kKridlo);
  EXPECT_FALSE(f.FE_Hloubka->isVisibleTo(&f));
  EXPECT_TRUE(f.FE_Pritizeni->isVisibleTo(&f));
  // A wing's design leaves no forces: the layer has its one item for the outline.
  EXPECT_EQ(m.layer->GetItemCount(), 1);
  // The stem shows the last row, disabled.
  f.CX_Misto->setCurrentIndex(f.CX_Misto->findText(Q("Dřík zdi")));
  EXPECT_TRUE(f.FE_Pritizeni->isVisibleTo(&f));
  EXPECT_FALSE(f.FE_Pritizeni->isEnabled());
}

TEST(VizivDimenzaceFrame, HomeCountryBallastWallIsAlwaysReinforcedWithoutCracks) {
  DesignMode m;
  TVizivDimenzace& r = *new TVizivDimenzace;
  r.Misto = TVizivDimenzace::kZavernaZidka;
  r.StavebniStav = 1;
  // Both values are the opposite of what the panel demands, so opening it has to correct the
  // stored record.
  r.Vyztuzeni = false;
  r.VznikTrhlin = true;
  m.Records().Add(&r);
  TSubForm_Viziv_Dimenzace& f = m.Open();
  EXPECT_TRUE(r.Vyztuzeni);
  EXPECT_FALSE(r.VznikTrhlin);
  EXPECT_TRUE(f.CB_Vyztuzeni->isChecked());
  EXPECT_FALSE(f.CB_VznikTrhlin->isChecked());
  EXPECT_TRUE(f.PN_4->isVisibleTo(&f));
  f.CB_Vyztuzeni->click();  // cleared by hand: put back at once
  EXPECT_TRUE(r.Vyztuzeni);
}

TEST(VizivDimenzaceFrame, ElsewhereTheAllowableStressCoefficientIsHiddenAndCracksOnlyWithTheRoadBridgeStandard) {
  for (const std::int32_t standard : {1, 3}) {
    DesignMode m(1);
    m.host.Document.Norma = standard;
    TVizivDimenzace& r = *new TVizivDimenzace;
    r.Vyztuzeni = false;
    r.SoucDovNamah = 2.5;
    m.Records().Add(&r);
    TSubForm_Viziv_Dimenzace& f = m.Open();
    EXPECT_FALSE(f.PN_4->isVisibleTo(&f));
    EXPECT_EQ(f.CB_VznikTrhlin->isVisibleTo(&f), standard == 3) << standard;
    // An unreinforced record shows and stores no reinforcement.
    EXPECT_TRUE(f.FE_Kryti->text().isEmpty());
    EXPECT_TRUE(f.IE_PocetVlozek->text().isEmpty());
    // The 7 goes into a hidden field and the state is then changed; the record must keep its 2.5.
    // Its cover likewise stays 30 although the edit is empty, so an empty edit must not be stored
    // as 0.
    f.FE_SoucDovNamah->SetValue(7);
    f.CX_StavebniStav->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(r.SoucDovNamah, 2.5);
    EXPECT_DOUBLE_EQ(r.Kryti, 30);
    EXPECT_EQ(f.LA_Unosnost_1->text(), Q("SMYK:"));
    EXPECT_EQ(f.LA_Daridovuv_1->text(), Q("OHYB + TLAK:"));
  }
}

TEST(VizivDimenzaceFrame, PlaceTextsAndTheirNumbers) {
  // The trip there and back also proves that the seven texts differ, as two equal ones would come
  // back as the same number. 7 is the first number past the end and throws.
  for (std::int32_t i = 0; i <= 6; ++i)
    EXPECT_EQ(TSubForm_Viziv_Dimenzace::PlaceFromText(TSubForm_Viziv_Dimenzace::PlaceText(i)), i);
  EXPECT_EQ(TSubForm_Viziv_Dimenzace::PlaceFromText(Q("jiné")), 6);
  EXPECT_ANY_THROW(TSubForm_Viziv_Dimenzace::PlaceText(7));
}

TEST(VizivDimenzaceFrame, ToeDesignDrawsItsSectionAndLeavingRestoresThePlainOutline) {
  velt::test::TInputMode other;  // outlives the host, which leaves its mode when it goes
  DesignMode m;
  m.host.Document.GetGeometrie().Rez.k4 = 0.6;
  m.host.Document.StructureChanged();
  TSubForm_Viziv_Dimenzace& f = m.Open();
  // Taken before the place changes and over the same rectangle as the toe's picture, so the yellow
  // pixels can be compared.
  const QImage stem = m.host.Section({-8, -4, 12, 14});
  f.CX_Misto->setCurrentIndex(f.CX_Misto->findText(Q("Přední výstupek")));
  ASSERT_EQ(m.Record(1).Misto, TVizivDimenzace::kVystupek);
  const QImage toe = m.host.Section({-8, -4, 12, 14});
  // The section line is yellow; the stem's design draws none of it beyond the forces' own.
  EXPECT_GT(walltest::CountColour(toe, 0xFFFF00), walltest::CountColour(stem, 0xFFFF00));
  // A mode with a bare widget and no layers is enough to make the design mode leave while the
  // document can still be looked at.
  other.CreateFrame = [](QWidget* Parent) -> QWidget* { return new QWidget(Parent); };
  EXPECT_TRUE(m.host.SelectMode(other));
  EXPECT_EQ(m.host.Document.GetAktVizivFaze()->GetKonstrukce().GetObrys().GetCount(), 13);
}

}  // namespace
