// The material frame: groups by program kind, rows by standard, the longitudinal-reinforcement
// question, own materials through the catalogue's dialogs (stored and read back by their own
// class id), and the standard change that says which own materials it replaced.
#include "QLZ_Material.h"

#include "../../framework/ByteFixture.h"
#include "KVMessage.h"
#include "MaterialCatalogue.h"
#include "QL_Norma.h"
#include "Ql_Material.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "WallStage.h"
#include "../../support/ScopedCountry.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace velt;
namespace mat = velt::materials;

namespace {

struct Messages {
  explicit Messages(int Answer) {
    SetMessageBoxAnswerer([this, Answer](const TMessageRequest& r) {
      texts.push_back(r.text);
      return Answer;
    });
  }
  ~Messages() { SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> texts;
};

struct MaterialFrame {
  walltest::TWallDocument doc;
  TSubForm_Material frame;
  explicit MaterialFrame(std::int32_t Kind = 4, std::int32_t Norma = 1) {
    doc.GetMaterial().ProgramKind = Kind;
    doc.Norma = Norma;
    DefaultConcreteForNorma(Norma, doc.GetMaterial().Beton);
    DefaultReinforcementForNorma(Norma, doc.GetMaterial().OcelPodelna);
    DefaultReinforcementForNorma(Norma, doc.GetMaterial().OcelPricna);
    frame.SetDocument(&doc);
  }
};

// Dialogs that choose the first item and enter a given own material.
struct TestDialogs {
  explicit TestDialogs(std::string Name = "Můj beton") {
    mat::SetCatalogueDialogs(
        [this](const std::vector<mat::CatalogueEntry>& Items, std::size_t& Chosen) {
          offered = Items;
          Chosen = 0;
          return true;
        },
        [Name](mat::OwnMaterialValues& V) {
          V.name = Name;
          V.compressive = 11.0, V.tensile = 1.1, V.modulus = 25000;
          return true;
        });
  }
  ~TestDialogs() { mat::SetCatalogueDialogs(nullptr, nullptr); }
  std::vector<mat::CatalogueEntry> offered;
};

}  // namespace

TEST(MaterialFrame, GroupsFollowTheProgramKind) {
  struct Case {
    std::int32_t kind;
    bool concrete, longitudinal, transverse;
  };
  for (const Case c : {Case{15, false, false, false}, Case{1, true, false, false}, Case{3, true, false, false},
                       Case{2, true, true, false}, Case{4, true, true, true}}) {
    MaterialFrame f(c.kind);
    EXPECT_EQ(!f.frame.GB_Beton->isHidden(), c.concrete) << c.kind;
    EXPECT_EQ(!f.frame.GB_Ocel1->isHidden(), c.longitudinal) << c.kind;
    EXPECT_EQ(!f.frame.GB_Ocel2->isHidden(), c.transverse) << c.kind;
    // The unit weight and the standard always show.
    EXPECT_FALSE(f.frame.FE_GamaZdi->isHidden()) << c.kind;
    EXPECT_FALSE(f.frame.CX_NormaVypoctu->isHidden()) << c.kind;
    EXPECT_EQ(f.frame.FE_GamaZdi->Value(), 24.0);
  }
  walltest::TWallDocument doc;
  doc.GetMaterial().ProgramKind = 7;
  TSubForm_Material frame;
  EXPECT_THROW(frame.SetDocument(&doc), std::exception);
}

TEST(MaterialFrame, RowsFollowTheStandard) {
  MaterialFrame f(4, 3);
  TSubForm_Material& m = f.frame;
  // IS Road Bridges: no own concrete or longitudinal steel, no R_bd and R_sd rows; R_btd and
  // R_scd first, the moduli second; the transverse steel keeps its three rows.
  EXPECT_TRUE(m.BB_BetonUzivatelsky->isHidden());
  EXPECT_TRUE(m.BB_Ocel1Uzivatelska->isHidden());
  EXPECT_FALSE(m.BB_Ocel2Uzivatelska->isHidden());
  EXPECT_TRUE(m.LA_Rbd->isHidden());
  EXPECT_TRUE(m.LA_Rsc1->isHidden());
  EXPECT_EQ(m.LA_Rbtd->y(), 20);
  EXPECT_EQ(m.LA_Rscd1->y(), 20);
  EXPECT_EQ(m.LA_Eb->y(), 40);
  EXPECT_EQ(m.LA_Es1->y(), 40);
  EXPECT_EQ(m.LA_Rsc2->y(), 20);
  EXPECT_EQ(m.LA_Rscd2->y(), 40);
  EXPECT_EQ(m.LA_Es2->y(), 60);

  MaterialFrame g(4, 5);
  TSubForm_Material& n = g.frame;
  // BS 8110: no R_btd and no R_scd rows; R_bd and R_sd first, the moduli second.
  EXPECT_TRUE(n.LA_Rbtd->isHidden());
  EXPECT_TRUE(n.LA_Rscd1->isHidden());
  EXPECT_TRUE(n.LA_Rscd2->isHidden());
  EXPECT_FALSE(n.BB_BetonUzivatelsky->isHidden());
  for (QLabel* l : {n.LA_Rbd, n.LA_Rsc1, n.LA_Rsc2}) EXPECT_EQ(l->y(), 20);
  for (QLabel* l : {n.LA_Eb, n.LA_Es1, n.LA_Es2}) EXPECT_EQ(l->y(), 40);

  // Any other standard: three rows each.
  MaterialFrame h(4, 1);
  EXPECT_FALSE(h.frame.LA_Rbd->isHidden());
  EXPECT_EQ(h.frame.LA_Rbtd->y(), 40);
  EXPECT_EQ(h.frame.LA_Es2->y(), 60);
  // The captions come from the materials: the index lowered, the colon back on the line.
  EXPECT_EQ(h.frame.IL_Rbd_Nadpis->Caption(), QString::fromUtf8("R\\_bd\\- :"));
  EXPECT_EQ(h.frame.IL_Es2_Nadpis->Caption(), QString::fromUtf8("E\\_s\\- :"));
}

// Every row shown lies whole inside its group, and every group inside the frame's least size: the
// concrete's third row (its modulus) is read, not cut by the group's edge.
TEST(MaterialFrame, EveryRowShowsWholeInsideItsGroup) {
  for (const std::int32_t norma : {1, 3, 5}) {
    SCOPED_TRACE(norma);
    MaterialFrame f(4, norma);
    TSubForm_Material& m = f.frame;
    m.resize(m.minimumSize());
    m.show();
    auto inside = [](const QWidget* Child, const QWidget* Parent) {
      return Parent->contentsRect().contains(Child->geometry());
    };
    for (QLabel* l : {m.LA_Rbd, m.LA_Rbtd, m.LA_Eb})
      if (!l->isHidden()) EXPECT_TRUE(inside(l, m.GB_CharakteristikyBeton)) << l->y();
    EXPECT_TRUE(inside(m.GB_CharakteristikyBeton, m.GB_Beton));
    for (QLabel* l : {m.LA_Rsc1, m.LA_Rscd1, m.LA_Es1, m.LA_Rsc2, m.LA_Rscd2, m.LA_Es2}) {
      if (l->isHidden()) continue;
      // A steel row sits in an untitled panel inside its group.
      const QWidget* panel = l->parentWidget();
      EXPECT_TRUE(inside(l, panel)) << l->y();
      EXPECT_TRUE(inside(panel, panel->parentWidget()));
    }
    for (QGroupBox* g : {m.GB_Beton, m.GB_Ocel1, m.GB_Ocel2}) EXPECT_TRUE(m.rect().contains(g->geometry()));
  }
}

TEST(MaterialFrame, DecliningTheQuestionKeepsTheLongitudinalReinforcement) {
  const velt::test::TScopedCountry abroad(0);  // the choice is offered outside the home country
  MaterialFrame f(11);
  ASSERT_TRUE(f.frame.CB_ZadavatPodelnouVyztuz->isChecked());
  {
    Messages no(mrNo);
    f.frame.CB_ZadavatPodelnouVyztuz->click();
    ASSERT_EQ(no.texts.size(), 1u);
    EXPECT_EQ(no.texts[0], "Při nezadání podélné výztuže nelze počítat vyztužený beton!\rPokračovat?");
  }
  EXPECT_TRUE(f.frame.CB_ZadavatPodelnouVyztuz->isChecked());
  EXPECT_TRUE(f.doc.GetMaterial().PodelnaVyztuz);
  Messages yes(mrYes);
  f.frame.CB_ZadavatPodelnouVyztuz->click();
  EXPECT_FALSE(f.doc.GetMaterial().PodelnaVyztuz);
  EXPECT_FALSE(f.frame.GB_Ocel1->isEnabled());  // outside the home country, kind 11
}

TEST(MaterialFrame, OwnAndCatalogueMaterials) {
  MaterialFrame f(4, 1);
  TestDialogs dialogs;
  f.frame.BB_BetonUzivatelsky->click();
  EXPECT_EQ(f.frame.LA_NazevBetonu_Popis->text(), QString::fromUtf8("Můj beton"));
  EXPECT_TRUE(f.frame.LA_Rbd->text().startsWith("11.00"));
  EXPECT_TRUE(f.doc.GetModified());

  // Stored and read back under the own materials' class id, with its values.
  TMemoryStream s;
  WriteObject(s, &f.doc.GetMaterial(), 0);
  s.SetPosition(0);
  auto back = ReadObjectAs<TQlMaterial>(s, 0);
  ASSERT_TRUE(back);
  const mat::OwnMaterialValues v = mat::ValuesOf(back->Beton.Get());
  EXPECT_EQ(v.kind, mat::kKindConcrete);
  EXPECT_EQ(v.name, "Můj beton");
  EXPECT_EQ(v.compressive, 11.0);
  EXPECT_EQ(v.modulus, 25000);

  // The catalogue offers reinforcement of the standard's code only.
  f.frame.BB_Ocel2Katalog->click();
  ASSERT_FALSE(dialogs.offered.empty());
  for (const mat::CatalogueEntry& e : dialogs.offered) {
    EXPECT_EQ(e.kind, mat::kKindReinforcement);
    EXPECT_EQ(std::vector<std::int32_t>{e.norma_code}, SteelNormaToVariant(1));
  }
}

TEST(MaterialFrame, ChangingTheStandardSaysWhichOwnMaterialsItReplaced) {
  MaterialFrame f(4, 0);
  {
    TestDialogs dialogs;
    f.frame.BB_BetonUzivatelsky->click();
  }
  ASSERT_EQ(mat::ValuesOf(f.doc.GetMaterial().Beton.Get()).name, "Můj beton");
  Messages ok(mrOk);
  f.frame.CX_NormaVypoctu->setCurrentIndex(f.frame.CX_NormaVypoctu->findData(1));
  EXPECT_EQ(f.doc.Norma, 1);
  // Every material now belongs to the standard: the own concrete became its default.
  com::ComPtr<com::IUnknown> expected;
  DefaultConcreteForNorma(1, expected);
  EXPECT_EQ(mat::ValuesOf(f.doc.GetMaterial().Beton.Get()).name, mat::ValuesOf(expected.Get()).name);
  EXPECT_EQ(f.frame.LA_NazevBetonu_Popis->text().toStdString(), mat::ValuesOf(expected.Get()).name);
  ASSERT_EQ(ok.texts.size(), 1u);
  EXPECT_NE(ok.texts[0].find("beton: Můj beton"), std::string::npos) << ok.texts[0];
  EXPECT_EQ(ok.texts[0].find("výztuž"), std::string::npos) << "the catalogue steels were not own materials";
}
