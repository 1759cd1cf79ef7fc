// The beams modes in the finite-element window: the table's section values against their closed
// forms, the buttons of each regime, the beam design's refusals, the dialog's material and section
// rules, its checks, the design standard kept on cancel, the warming page of the tunnel edition,
// the stage edits with and without later stages' own changes, the template of the next beam, the
// drawing-settings page and the beam drawn on the canvas.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoN_DediraPrvky.h"
#include "BrenzoZ_DediraPrvky.h"
#include "BrenzoZ_Dlg_1DediraPrvek.h"
#include "BrenzoZ_Dlg_1Kotva.h"
#include "BrenzoZ_Kotvy.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_FRA_Kontakt.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Prurez.h"
#include "Brenzo_Supp2.h"
#include "Brenzo_VolneUzly.h"
#include "KVSysUtils.h"
#include "MaterialCatalogue.h"
#include "QLZ_ListGrid.h"
#include "QL_Norma.h"
#include "QL_Units.h"
#include "FConst.h"
#include "GDEAdmin.h"
#include "VGLViewD.h"
#include "RCEdits.h"
#include "../DialogTestUtil.h"
#include "../../support/TypedRange.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace {

using namespace brenzotest;
namespace mat = velt::materials;

// A beam on the whole of interface Interface (0 the terrain, 1 the boundary at -4).
TBrenzo_DediraPrvek* AddBeam(TBrenzoBase& Doc, std::int32_t Interface, std::int32_t Type = 0) {
  const std::int32_t f = Doc.GetRozhrani()->GetBaseIndex() + Interface;
  const TQLRozhrani2D* row = Doc.GetRozhrani()->GetItem(f);
  const TBodRady a = row->GetPoint(row->GetBaseIndex()), b = row->GetPoint(row->GetBaseIndex() + 1);
  IO_Linie_Rec line;
  InitLineRecord(line, TBrenzo_LinieBase::kUsecka, false, false, f, f, 1, 2, 0, TXYPt{0, 0}, 0, true,
                 TXYPt{a.X, a.Y}, TXYPt{b.X, b.Y});
  auto* beam = new TBrenzo_DediraPrvek(&Doc);
  RecordToLine(line, *beam);
  beam->TopologickyTyp = 2;
  beam->Aktivni = true;
  beam->TypPrurezu = Type;
  SetBeamTemplateDefaults(*beam);
  TBrenzoFaze& first = *Doc.GetFaze(Doc.GetStages().GetBaseIndex());
  const std::int32_t index = first.AddDedira(beam);
  return first.Dediray->GetItem(index);
}

std::int32_t MaterialNumber(const velt::com::ComPtr<velt::com::IUnknown>& Material) {
  std::int32_t n = -1;
  auto base = Material ? Material.As<mat::IMaterialBase>() : velt::com::ComPtr<mat::IMaterialBase>();
  if (base) base->GetNumber(&n);
  return n;
}

std::int32_t MaterialKindOf(const velt::com::ComPtr<velt::com::IUnknown>& Material) {
  std::int32_t k = -1;
  auto base = Material ? Material.As<mat::IMaterialBase>() : velt::com::ComPtr<mat::IMaterialBase>();
  if (base) base->GetKind(&k);
  return k;
}

struct BeamWindow : Window {
  explicit BeamWindow(std::unique_ptr<TBrenzoBase> Document, std::int32_t Edition = 1) : Window(Edition) {
    Take(std::move(Document));
    Form->ReinitializeWorld();
  }
  void Enter(std::int32_t Mode) {
    Form->ModeClick(Mode);
    QApplication::processEvents();
  }
  // Stages in all, the current one Current (from 1).
  void Stages(int Count, int Current) {
    Form->TB_FazeBud->click();
    for (int s = 1; s < Count; ++s) Form->TB_Faze_Add->click();
    Doc()->SetCurrentStage(Doc()->GetFaze(Doc()->GetStages().GetBaseIndex() + Current - 1));
  }
  TSubForm_DediraPrvky* Panel() const { return dynamic_cast<TSubForm_DediraPrvky*>(Form->CurrentFrame()); }
  // The canvas drawn again, and its pixels that Match.
  int Pixels(const std::function<bool(const QColor&)>& Match) const { return CanvasPixels(*Form, Match); }
  QString Text(std::int32_t Row, std::int32_t Column) const {
    return velt::list_grid::CellValue(Panel()->Grid(), Row, Column).Text;
  }
  // What a number cell shows, in its column's format.
  QString Shown(std::int32_t Row, std::int32_t Column) const {
    return velt::list_grid::ShownNumber(Panel()->Grid(), Row, Column);
  }
};

std::unique_ptr<TBrenzoBase> BeamDocument(std::int32_t Edition, bool Mesh) {
  auto doc = LayeredDocument(Edition, false);
  AddBeam(*doc, 1);
  if (Mesh) {
    Messages answers;
    EXPECT_TRUE(doc->GenerateMesh());
  }
  doc->SetModified(false);
  return doc;
}


TEST(BrenzoBeams, TheSectionColumnsAreNamedAndWrittenInTheUnitSettings) {
  // A rectangular beam 1 m wide and 0.3 m high: A = b h = 0.3 and I = b h³ / 12 = 0.00225 per
  // metre run. The headers name the area's and the second moment's units over the length unit,
  // and the cells write the values in the two quantities' formats.
  struct Case {
    const char* what;
    int length, area, inertia;  // unit choices: 0 m, 1 cm, 2 mm (m2 .., m4 ..)
    int areaDecimals, inertiaDecimals;  // -1 keeps the delivered format
    bool inertiaExp;
    const char *areaHeader, *inertiaHeader, *areaShown, *inertiaShown;
  };
  const Case cases[] = {
      {"delivered settings", 0, 0, 0, -1, -1, true, "A [m\\^2\\-/m]", "I\\_y\\- [m\\^4\\-/m]", "0.3000", "2.2500E-03"},
      // The second moment follows its own unit, not the length's.
      {"lengths in mm only", 2, 0, 0, -1, -1, true, "A [m\\^2\\-/mm]", "I\\_y\\- [m\\^4\\-/mm]", "0.3000", "2.2500E-03"},
      {"cm, cm2 and cm4 in own formats", 1, 1, 1, 2, 6, false, "A [cm\\^2\\-/cm]", "I\\_y\\- [cm\\^4\\-/cm]", "0.30",
       "0.002250"},
      {"second moments in mm4", 0, 0, 2, 1, 3, true, "A [m\\^2\\-/m]", "I\\_y\\- [mm\\^4\\-/m]", "0.3", "2.250E-03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnitObjects units;
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kMainLength)->SetUnit(c.length), velt::com::S_OK);
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kArea)->SetUnit(c.area), velt::com::S_OK);
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kSecondMoment)->SetUnit(c.inertia), velt::com::S_OK);
    velt::com::ComPtr<velt::format::IFloatFormatAttr> area, inertia;
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kArea)->GetFormat(area.Put()), velt::com::S_OK);
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kSecondMoment)->GetFormat(inertia.Put()), velt::com::S_OK);
    if (c.areaDecimals >= 0) ASSERT_EQ(area->set_DecPlaces(c.areaDecimals), velt::com::S_OK);
    if (c.inertiaDecimals >= 0) ASSERT_EQ(inertia->set_DecPlaces(c.inertiaDecimals), velt::com::S_OK);
    ASSERT_EQ(inertia->set_ExpAlways(c.inertiaExp ? velt::format::VARIANT_TRUE : velt::format::VARIANT_FALSE),
              velt::com::S_OK);
    auto doc = LayeredDocument(1, false);
    TBrenzo_DediraPrvek* beam = AddBeam(*doc, 1);
    beam->Sirka = 1.0;
    beam->Vyska = 0.3;
    BeamWindow w(std::move(doc));
    w.Enter(kModeDediraPrvky);
    ASSERT_NE(w.Panel(), nullptr);
    ASSERT_EQ(w.Panel()->RowCount(), 1);
    EXPECT_EQ(velt::list_grid::Header(w.Panel()->Grid(), 4, 1), QString::fromUtf8(c.areaHeader));
    EXPECT_EQ(velt::list_grid::Header(w.Panel()->Grid(), 5, 1), QString::fromUtf8(c.inertiaHeader));
    EXPECT_EQ(w.Shown(0, 4), QString::fromUtf8(c.areaShown));
    EXPECT_EQ(w.Shown(0, 5), QString::fromUtf8(c.inertiaShown));
  }
  {
    // The beam dialog names the own values' units the same way.
    UnitObjects units;
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kMainLength)->SetUnit(1), velt::com::S_OK);
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kArea)->SetUnit(1), velt::com::S_OK);
    ASSERT_EQ(velt::QLUnit(velt::ql_unit::kSecondMoment)->SetUnit(1), velt::com::S_OK);
    TSubForm_DediraPrvky panel(nullptr);
    TBrenzo_Dlg_1_DediraPrvek dialog(&panel);
    QStringList labels;
    for (const QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
    for (const char* unit : {"[cm]", "[cm2/cm]", "[cm4/cm]", "[MPa]", "[1/K]"})
      EXPECT_TRUE(labels.contains(QLatin1String(unit))) << unit << " in " << labels.join(u'|').toStdString();
    EXPECT_FALSE(labels.contains(QStringLiteral("[m]")));
  }
  // Without the unit objects the model's own metres.
  TSubForm_DediraPrvky panel(nullptr);
  EXPECT_EQ(velt::list_grid::Header(panel.Grid(), 4, 1), QStringLiteral("A [m\\^2\\-/m]"));
  EXPECT_EQ(velt::list_grid::Header(panel.Grid(), 5, 1), QStringLiteral("I\\_y\\- [m\\^4\\-/m]"));
}

TEST(BrenzoBeams, TableShowsAreaAndSecondMomentPerMetreRunOfTheirClosedForms) {
  auto doc = LayeredDocument(1, false);
  TBrenzo_DediraPrvek* rect = AddBeam(*doc, 0);
  rect->Sirka = 1.0;
  rect->Vyska = 0.3;
  TBrenzo_DediraPrvek* wide = AddBeam(*doc, 1, TBrenzo_DediraPrvek::kPilotovaStena);
  wide->ProfilZivira = 1.0;
  wide->OsovaVzdalPilot = 3.0;
  UnitObjects units;
  BeamWindow w(std::move(doc));
  w.Enter(kModeDediraPrvky);
  ASSERT_NE(w.Panel(), nullptr);
  ASSERT_EQ(w.Panel()->RowCount(), 2);
  // b h = 0.30 and b h³ / 12 = 0.00225, the area with four decimals, the second moment in the
  // exponent form with four.
  EXPECT_EQ(w.Shown(0, 4), QStringLiteral("0.3000"));
  EXPECT_EQ(w.Shown(0, 5), QStringLiteral("2.2500E-03"));
  // A pile wall of D 1.0 at spacing 3.0: π D² / 4 / s = π / 12 = 0.261799, π D⁴ / 64 / s = π / 192
  // = 0.0163625.
  EXPECT_EQ(w.Shown(1, 4), QStringLiteral("0.2618"));
  EXPECT_EQ(w.Shown(1, 5), QStringLiteral("1.6362E-02"));
  // Piles closer than their diameter count at s = D: π / 4 = 0.785398, π / 64 = 0.0490874.
  w.Doc()->GetFaze(1)->Dediray->GetItem(1)->OsovaVzdalPilot = 0.5;
  EXPECT_EQ(w.Shown(1, 4), QStringLiteral("0.7854"));
  EXPECT_EQ(w.Shown(1, 5), QStringLiteral("4.9087E-02"));
  EXPECT_EQ(w.Text(0, 7), QStringLiteral("I---I"));
  EXPECT_EQ(velt::list_grid::CellValue(w.Panel()->Grid(), 1, 2).Item, TBrenzo_DediraPrvek::kPilotovaStena);
  // The headers of the values per metre run in the unit of length, with their indexes.
  EXPECT_EQ(velt::list_grid::Header(w.Panel()->Grid(), 4, 1), QStringLiteral("A [m\\^2\\-/m]"));
  EXPECT_EQ(velt::list_grid::Header(w.Panel()->Grid(), 5, 1), QStringLiteral("I\\_y\\- [m\\^4\\-/m]"));
  // The end conditions as pictures: fixed at both ends for the first beam, hinged at both for the
  // second; a hinge is a ring where a fixed end is a stroke, so the pictures differ.
  w.Doc()->GetFaze(1)->Dediray->GetItem(1)->Ulozeni = 3;
  for (auto [row, code] : {std::pair{0, 0}, std::pair{1, 3}}) {
    const auto cell = velt::list_grid::CellValue(w.Panel()->Grid(), row, 7);
    EXPECT_EQ(cell.Type, velt::list_grid::TCellValue::kPicture) << row;
    EXPECT_EQ(cell.Picture, &w.Panel()->UlozeniPictures[static_cast<std::size_t>(code)]) << row;
  }
  const std::array<QImage, 4>& pictures = w.Panel()->UlozeniPictures;
  for (std::size_t a = 0; a < 4; ++a)
    for (std::size_t b = a + 1; b < 4; ++b) EXPECT_NE(pictures[a], pictures[b]) << a << b;
  // VELT_SCREENSHOT_DIR keeps the table as painted for a look by eye.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    velt::list_grid::Widget(w.Panel()->Grid())->grab().save(QString::fromLocal8Bit(keep) + "/beams_grid.png");
  // Topology input: the stage columns hidden, every button there.
  EXPECT_FALSE(velt::list_grid::ColumnVisible(w.Panel()->Grid(), 0));
  EXPECT_TRUE(w.Panel()->BB_Pridat->isEnabled());
  EXPECT_TRUE(w.Panel()->BB_Odstranit->isEnabled());
  EXPECT_FALSE(w.Panel()->BB_EditovatVybr->isEnabled());
}

TEST(BrenzoBeams, StageInputNeitherAddsNorDeletesAndTheDesignRefusesWhatItCannotDesign) {
  BeamWindow w(BeamDocument(1, true));
  w.Stages(2, 2);
  w.Enter(kModeDediraPrvkyFaze);
  TSubForm_DediraPrvky* panel = w.Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_GT(panel->RowCount(), 0);
  EXPECT_TRUE(velt::list_grid::ColumnVisible(panel->Grid(), 0));
  EXPECT_EQ(w.Text(0, 0), QStringLiteral("ANO"));
  EXPECT_EQ(w.Text(0, 1), QStringLiteral("NE"));
  EXPECT_FALSE(panel->BB_Pridat->isEnabled());
  EXPECT_FALSE(panel->BB_Odstranit->isEnabled());
  EXPECT_FALSE(panel->TB_Del->isEnabled());
  EXPECT_TRUE(panel->BB_Editovat->isEnabled());

  // The design of the stage: before an analysis only the red note.
  panel->SetRegime(2);
  panel->Refresh();
  EXPECT_FALSE(panel->PN_Butt->isVisible());
  EXPECT_TRUE(panel->PN_Dimenzace->isVisible());
  EXPECT_EQ(panel->L_Info->text(), QStringLiteral("Nebyl proveden výpočet!"));
  EXPECT_TRUE(panel->L_Info->styleSheet().contains(QStringLiteral("red")));
  EXPECT_FALSE(panel->BB_Dimenzace->isEnabled());

  FillResults(*w.Doc());
  panel->Refresh();
  EXPECT_EQ(panel->L_Info->text(), QStringLiteral("Není vybrán žádný nosník."));
  velt::list_grid::SetSelected(panel->Grid(), 0, true);
  panel->UpdateButtons();
  EXPECT_EQ(panel->L_Info->text(), QStringLiteral("Počet vybraných nosníků: 1"));
  EXPECT_TRUE(panel->BB_Dimenzace->isEnabled());
  TBrenzo_DediraPrvek* beam = w.Doc()->GetCurrentStage()->DediraySit->GetItem(0);
  struct Case {
    bool Active;
    std::int32_t Type;
    const char* Text;
  };
  for (const Case& c : {Case{false, TBrenzo_DediraPrvek::kObdelnik, "Dimenzovat lze pouze aktivní nosníky!\rOpravte zadání!"},
                        Case{true, TBrenzo_DediraPrvek::kOcelovyI,
                             "Dimenzovat lze pouze betonový obdélníkový průřez!\rOpravte zadání!"}}) {
    beam->Aktivni = c.Active;
    beam->TypPrurezu = c.Type;
    Messages answers(mrOk);
    panel->BB_DimenzaceClick();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], c.Text);
  }
}

// A beam the design takes, selected by the user and "Dimenzace" clicked: the concrete design
// program lies outside the suite, so the window says it was not found, in both editions.
TEST(BrenzoBeams, TheDesignOfADesignableBeamSaysTheDesignProgramIsMissing) {
  for (const std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition);
    BeamWindow w(BeamDocument(edition, true), edition);
    w.Stages(2, 2);
    w.Enter(kModeDediraPrvkyFaze);
    TSubForm_DediraPrvky* panel = w.Panel();
    ASSERT_NE(panel, nullptr);
    panel->SetRegime(2);
    FillResults(*w.Doc());
    panel->Refresh();
    velt::list_grid::SetSelected(panel->Grid(), 0, true);
    panel->UpdateButtons();
    ASSERT_EQ(panel->L_Info->text(), QStringLiteral("Počet vybraných nosníků: 1"));
    ASSERT_TRUE(panel->BB_Dimenzace->isEnabled());
    Messages answers(mrOk);
    panel->BB_Dimenzace->click();
    EXPECT_EQ(answers.Texts, std::vector<std::string>{"Nebyl nalezen dimenzační program Kardun 2D"});
  }
}

TEST(BrenzoBeams, TypeChoiceFitsMaterialAndSectionAndCountriesGiveTheirDefaults) {
  BeamWindow w(LayeredDocument(1, false));
  const std::int32_t saved = velt::GetAppCountry();
  // Sheet pile to I-section: the steel stays, the rectangle gives way to the default steel section.
  IO_DediraPrvek_Rec r;
  velt::com::ComPtr<velt::com::IUnknown> steel;
  DefaultSteelForCountry(21056, steel);
  r.Material = steel;
  r.Prurez = std::shared_ptr<const TBrenzoPrurez>(DefaultRectangleSection());
  r.Typ = TBrenzo_DediraPrvek::kOcelovyI;
  FitMaterialAndSection(r, 21056);
  EXPECT_EQ(r.Material.Get(), steel.Get());
  ASSERT_TRUE(r.Prurez);
  EXPECT_EQ(r.Prurez->KodGeometrie, TBrenzoPrurez::kIProfil);
  // Own values keep everything.
  r.Prurez = std::shared_ptr<const TBrenzoPrurez>(DefaultRectangleSection());
  r.Typ = TBrenzo_DediraPrvek::kVlastni;
  FitMaterialAndSection(r, 21056);
  EXPECT_EQ(r.Prurez->KodGeometrie, TBrenzoPrurez::kObdelnik);
  EXPECT_EQ(r.Material.Get(), steel.Get());

  struct Case {
    std::int32_t Country, Concrete, Steel;
  };
  for (const Case& c : {Case{2852, 303, 101}, Case{8611, 324, 107}, Case{15819, 312, 107}, Case{21056, 354, 107},
                        Case{1, 354, 107}}) {
    IO_DediraPrvek_Rec concrete;
    concrete.Typ = TBrenzo_DediraPrvek::kObdelnik;
    concrete.Material = steel;  // the wrong kind
    FitMaterialAndSection(concrete, c.Country);
    EXPECT_EQ(MaterialKindOf(concrete.Material), mat::kKindConcrete) << c.Country;
    EXPECT_EQ(MaterialNumber(concrete.Material), c.Concrete) << c.Country;
    EXPECT_EQ(concrete.Prurez->KodGeometrie, TBrenzoPrurez::kObdelnik);
    IO_DediraPrvek_Rec sheet;
    sheet.Typ = TBrenzo_DediraPrvek::kStetovnice;
    FitMaterialAndSection(sheet, c.Country);
    EXPECT_EQ(MaterialNumber(sheet.Material), c.Steel) << c.Country;
  }

  // In the dialog: the standard list is locked for country 2852.
  w.Enter(kModeDediraPrvky);
  velt::SetAppCountry(2852);
  IO_DediraPrvek_Rec record;
  IO_Linie_Rec line;
  DediraPrvekToRecord(record, line, nullptr, false, true, w.Doc());
  TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
  dialog.Setup(1, line, -1, record);
  EXPECT_FALSE(dialog.CX_Norma->isEnabled());
  velt::SetAppCountry(saved);
}

TEST(BrenzoBeams, DialogRefusesMissingMaterialAndSectionAndAsksAboutZeroWeight) {
  BeamWindow w(BeamDocument(1, false));
  w.Enter(kModeDediraPrvky);
  TSubForm_DediraPrvky* panel = w.Panel();
  ASSERT_NE(panel, nullptr);
  auto open = [&](const std::function<void(IO_DediraPrvek_Rec&)>& Change) {
    IO_DediraPrvek_Rec record;
    IO_Linie_Rec line;
    DediraPrvekToRecord(record, line, w.Doc()->GetFaze(1)->Dediray->GetItem(0), true, true, w.Doc());
    Change(record);
    auto dialog = std::make_unique<TBrenzo_Dlg_1_DediraPrvek>(panel);
    dialog->Setup(2, line, 0, record);
    return dialog;
  };
  {
    auto d = open([](IO_DediraPrvek_Rec& R) { R.Material = nullptr; });
    Messages answers(mrOk);
    d->accept();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Materiál není zadán!\rOpravte zadání!");
    EXPECT_EQ(d->result(), QDialog::Rejected);
  }
  {
    auto d = open([](IO_DediraPrvek_Rec& R) { R.Prurez = nullptr; });
    Messages answers(mrOk);
    d->accept();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Průřez není zadán!\rOpravte zadání!");
  }
  // A zero own unit weight asks; Storno keeps the dialog, OK accepts the weight.
  for (int answer : {mrCancel, mrOk}) {
    auto d = open([](IO_DediraPrvek_Rec& R) {
      R.Typ = TBrenzo_DediraPrvek::kVlastni;
      R.A = 0.5;
      R.I = 0.01;
      R.Tiha = 0;
    });
    Messages answers(answer);
    d->accept();
    ASSERT_GE(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Objemová tíha nosníku byla zadána 0 (nula)?");
    EXPECT_EQ(d->result() == QDialog::Accepted, answer == mrOk);
  }
  EXPECT_EQ(w.Doc()->GetFaze(1)->Dediray->GetItem(0)->TypPrurezu, TBrenzo_DediraPrvek::kVlastni);
  EXPECT_DOUBLE_EQ(w.Doc()->GetFaze(1)->Dediray->GetItem(0)->ObjemovaTiha, 0);
}

// A beam's own section is one a model can hold: an area, second moment, unit weight or expansion
// no beam has is refused where it is typed, naming the field; a beam that weighs nothing is asked
// about on OK.
TEST(BrenzoBeams, TheOwnSectionRefusesWhatNoBeamHasNamingTheField) {
  BeamWindow w(BeamDocument(1, false));
  w.Enter(kModeDediraPrvky);
  IO_DediraPrvek_Rec record;
  IO_Linie_Rec line;
  DediraPrvekToRecord(record, line, w.Doc()->GetFaze(1)->Dediray->GetItem(0), true, true, w.Doc());
  record.Typ = TBrenzo_DediraPrvek::kVlastni;
  record.A = 0.5;
  record.I = 0.01;
  TBrenzo_Dlg_1_DediraPrvek d(w.Panel());
  d.Setup(2, line, 0, record);
  d.show();
  using velt::test::TTypedCase;
  velt::test::ExpectTypedCases({
      {d.FE_A, "1E90", true, "no beam is so large"},
      {d.FE_A, "101", true, "a wall thicker than 100 m"},
      {d.FE_A, "0", true, "a beam without area carries nothing"},
      {d.FE_A, "-1", true, "an area is not negative"},
      {d.FE_I, "1E90", true, "no beam is so stiff"},
      {d.FE_I, "0", true, "a beam without second moment does not bend"},
      {d.FE_I, "-1", true, "a second moment is not negative"},
      {d.FE_Tiha, "1E90", true, "heavier than any material"},
      {d.FE_Tiha, "101", true, "heavier than any material"},
      {d.FE_Tiha, "0", false, "its own weight left out, asked about on OK"},
      {d.FE_Tiha, "-1", true, "a unit weight is not negative"},
      {d.FE_Roztaznost, "1E90", true, "no material expands so"},
      {d.FE_Roztaznost, "0", true, "as the field always refused"},
  });
}

TEST(BrenzoBeams, ACancelledDialogKeepsTheChosenStandardAndTheWarmingShowsOnlyInTunnelStages) {
  {
    BeamWindow w(BeamDocument(1, false));
    w.Enter(kModeDediraPrvky);
    IO_DediraPrvek_Rec record;
    IO_Linie_Rec line;
    DediraPrvekToRecord(record, line, w.Doc()->GetFaze(1)->Dediray->GetItem(0), true, true, w.Doc());
    TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
    dialog.Setup(2, line, 0, record);
    const std::int32_t before = w.Doc()->Norma;
    const int other = dialog.CX_Norma->currentIndex() == 0 ? 1 : 0;
    dialog.CX_Norma->setCurrentIndex(other);
    dialog.reject();
    EXPECT_EQ(w.Doc()->Norma, dialog.CX_Norma->itemData(other).toInt());
    EXPECT_NE(w.Doc()->Norma, before);
    EXPECT_FALSE(dialog.PC_1->isTabVisible(dialog.PC_1->indexOf(dialog.TS_Otepleni)));
  }
  for (std::int32_t edition : {1, 2}) {
    BeamWindow w(BeamDocument(edition, true), edition);
    w.Stages(2, 2);
    w.Enter(kModeDediraPrvkyFaze);
    ASSERT_NE(w.Panel(), nullptr);
    IO_DediraPrvek_Rec record;
    IO_Linie_Rec line;
    DediraPrvekToRecord(record, line, w.Doc()->GetCurrentStage()->DediraySit->GetItem(0), true, true, w.Doc());
    TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
    dialog.Setup(2, line, 0, record);
    EXPECT_EQ(dialog.PC_1->isTabVisible(dialog.PC_1->indexOf(dialog.TS_Otepleni)), edition == 2) << edition;
    EXPECT_FALSE(dialog.PC_1->isTabVisible(dialog.PC_1->indexOf(dialog.TS_Topologie)));
    // Without "Změna parametrů" only the activity can change.
    EXPECT_FALSE(dialog.CB_ZmenaParametru->isChecked());
    EXPECT_FALSE(dialog.TS_Parametry->isEnabled());
    EXPECT_TRUE(dialog.CB_Aktivita->isEnabled());
    dialog.CB_ZmenaParametru->click();
    EXPECT_TRUE(dialog.TS_Parametry->isEnabled());
    EXPECT_FALSE(dialog.CX_Typ->isEnabled());
  }
}

TEST(BrenzoBeams, TheContactPagesEditEachSidesParametersWithinTheirRanges) {
  BeamWindow w(BeamDocument(1, false));
  w.Enter(kModeDediraPrvky);
  TBrenzo_DediraPrvek* beam = w.Doc()->GetFaze(1)->Dediray->GetItem(0);
  beam->KontaktVlevo = true;
  beam->KontaktVpravo = false;
  TBrenzo_Kontakt& left = *beam->ParametryVlevo;
  left.Model = 1;
  left.Redukce = false;
  left.Soudrznost = 5;
  left.KoefTreni = 0.4;
  left.Dilatance = 10;
  left.PevnostTah = 7;
  left.Ks = 2000;
  left.Kn = 3000;
  beam->ParametryVpravo->Model = 0;
  beam->ParametryVpravo->Ks = 4000;
  IO_DediraPrvek_Rec record;
  IO_Linie_Rec line;
  DediraPrvekToRecord(record, line, beam, true, true, w.Doc());
  TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
  dialog.Setup(2, line, 0, record);
  dialog.show();
  TFRA_Kontakt& l = *dialog.FRA_KontaktVlevo;
  TFRA_Kontakt& r = *dialog.FRA_KontaktVpravo;
  // Each side's values load into its own panel.
  EXPECT_EQ(l.CurrentModel(), 1);
  EXPECT_DOUBLE_EQ(l.FE_c->Value(), 5);
  EXPECT_DOUBLE_EQ(l.FE_mu->Value(), 0.4);
  EXPECT_DOUBLE_EQ(l.FE_psi->Value(), 10);
  EXPECT_DOUBLE_EQ(l.FE_kn->Value(), 3000);
  EXPECT_EQ(r.CurrentModel(), 0);
  EXPECT_DOUBLE_EQ(r.FE_ks->Value(), 4000);
  // The parameters and the scheme of a side follow its "Uvažovat".
  EXPECT_TRUE(l.CX_MaterModel->isEnabled());
  EXPECT_TRUE(l.FE_c->isEnabled());
  EXPECT_FALSE(r.CX_MaterModel->isEnabled());
  EXPECT_FALSE(r.FE_ks->isEnabled());
  EXPECT_FALSE(dialog.IM_SchemaVlevo->isHidden());
  EXPECT_FALSE(dialog.IM_SchemaVlevo->pixmap().isNull());
  EXPECT_TRUE(dialog.IM_SchemaVpravo->isHidden());
  dialog.CB_KontaktVpravo->click();
  EXPECT_TRUE(r.FE_ks->isEnabled());
  EXPECT_FALSE(dialog.IM_SchemaVpravo->isHidden());
  // A value out of range on either contact page refuses OK and changes nothing.
  l.FE_c->SetValue(12);
  l.FE_ks->SetValue(99);
  dialog.StoreControls();
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_DOUBLE_EQ(beam->ParametryVlevo->Soudrznost, 5);
  l.FE_ks->SetValue(5000);
  r.CX_MaterModel->setCurrentIndex(r.CX_MaterModel->findData(1));
  r.CB_ZadatParametryRedukci->setChecked(true);
  r.UpdateModel();
  // The user edits on the page: the rows the model shows are laid out.
  dialog.PC_1->setCurrentWidget(dialog.TS_KontaktVpravo);
  QApplication::processEvents();
  r.FE_RedFaktor_c->SetValue(1.01);
  dialog.StoreControls();
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(beam->KontaktVpravo);
  r.FE_RedFaktor_c->SetValue(0.6);
  dialog.StoreControls();
  dialog.accept();
  ASSERT_EQ(dialog.result(), QDialog::Accepted);
  // Stored into the beam: the edits, and R_t (no input) as it was loaded.
  EXPECT_DOUBLE_EQ(beam->ParametryVlevo->Soudrznost, 12);
  EXPECT_DOUBLE_EQ(beam->ParametryVlevo->Ks, 5000);
  EXPECT_DOUBLE_EQ(beam->ParametryVlevo->PevnostTah, 7);
  EXPECT_FALSE(beam->ParametryVlevo->Redukce);
  EXPECT_TRUE(beam->KontaktVpravo);
  EXPECT_EQ(beam->ParametryVpravo->Model, 1);
  EXPECT_TRUE(beam->ParametryVpravo->Redukce);
  EXPECT_DOUBLE_EQ(beam->ParametryVpravo->RedukceC, 0.6);
  EXPECT_DOUBLE_EQ(beam->ParametryVpravo->Ks, 4000);
}

TEST(BrenzoBeams, InStageInputTheContactParametersWaitForTheChangeOfParameters) {
  BeamWindow w(BeamDocument(1, true));
  w.Stages(2, 2);
  w.Enter(kModeDediraPrvkyFaze);
  ASSERT_NE(w.Panel(), nullptr);
  TBrenzo_DediraPrvek* beam = w.Doc()->GetCurrentStage()->DediraySit->GetItem(0);
  beam->KontaktVlevo = true;
  IO_DediraPrvek_Rec record;
  IO_Linie_Rec line;
  DediraPrvekToRecord(record, line, beam, true, true, w.Doc());
  TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
  dialog.Setup(2, line, 0, record);
  EXPECT_FALSE(dialog.FRA_KontaktVlevo->CX_MaterModel->isEnabled());
  EXPECT_FALSE(dialog.CB_KontaktVlevo->isEnabled());
  dialog.CB_ZmenaParametru->click();
  EXPECT_TRUE(dialog.FRA_KontaktVlevo->CX_MaterModel->isEnabled());
  EXPECT_FALSE(dialog.FRA_KontaktVpravo->CX_MaterModel->isEnabled());  // that side's contact is off
}

TEST(BrenzoBeams, StageEditAsksWhenALaterStageChangedTheBeamAndHandsOnAsAnswered) {
  BeamWindow w(BeamDocument(1, true));
  w.Stages(3, 1);
  w.Doc()->SetCurrentStage(w.Doc()->GetFaze(2));
  w.Enter(kModeDediraPrvkyFaze);
  ASSERT_NE(w.Panel(), nullptr);
  auto stageBeam = [&](int S) { return w.Doc()->GetFaze(S)->DediraySit->GetItem(0); };
  ASSERT_EQ(stageBeam(3)->Predchozi, stageBeam(2));
  stageBeam(3)->Zmena = true;
  stageBeam(3)->Vyska = 0.7;
  for (auto answer : {velt::fem::TTransferChoice::Cancel, velt::fem::TTransferChoice::Unchanged,
                      velt::fem::TTransferChoice::All}) {
    IO_DediraPrvek_Rec record;
    IO_Linie_Rec line;
    DediraPrvekToRecord(record, line, stageBeam(2), true, true, w.Doc());
    TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
    dialog.Setup(2, line, 0, record);
    int asked = 0;
    dialog.AskHandOver = [&] {
      ++asked;
      return answer;
    };
    dialog.CB_ZmenaParametru->click();
    dialog.FE_H->SetValue(0.5);
    dialog.StoreControls();
    dialog.accept();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, answer != velt::fem::TTransferChoice::Cancel);
    if (answer == velt::fem::TTransferChoice::Cancel) {
      EXPECT_DOUBLE_EQ(stageBeam(2)->Vyska, 0.3);
    } else if (answer == velt::fem::TTransferChoice::Unchanged) {
      EXPECT_DOUBLE_EQ(stageBeam(2)->Vyska, 0.5);
      EXPECT_TRUE(stageBeam(2)->Zmena);
      EXPECT_DOUBLE_EQ(stageBeam(3)->Vyska, 0.7);  // its own change stays
      EXPECT_TRUE(stageBeam(3)->Zmena);
    } else {
      EXPECT_DOUBLE_EQ(stageBeam(3)->Vyska, 0.5);
      EXPECT_FALSE(stageBeam(3)->Zmena);
    }
  }
}

// The beam off in stage 1 of 3 goes off in stages 2 and 3 too, and the dialog says so; on again in
// stage 2 it goes on in stage 3 as well and says that; the frame of each stage shows its own.
TEST(BrenzoBeams, AnActivitySetInAStageNamesTheLaterStagesThatTookIt) {
  BeamWindow w(BeamDocument(1, true));
  w.Stages(3, 1);
  auto stageBeam = [&](int S) { return w.Doc()->GetFaze(S)->DediraySit->GetItem(0); };
  auto setActive = [&](int Stage, bool Active) {
    w.Doc()->SetCurrentStage(w.Doc()->GetFaze(Stage));
    w.Enter(kModeDediraPrvkyFaze);
    EXPECT_EQ(w.Text(0, 0), stageBeam(Stage)->Aktivni ? QStringLiteral("ANO") : QStringLiteral("NE"));
    IO_DediraPrvek_Rec record;
    IO_Linie_Rec line;
    DediraPrvekToRecord(record, line, stageBeam(Stage), true, true, w.Doc());
    TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
    dialog.Setup(2, line, 0, record);
    if (dialog.CB_Aktivita->isChecked() != Active) dialog.CB_Aktivita->click();
    Messages answers(mrOk);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(w.Text(0, 0), Active ? QStringLiteral("ANO") : QStringLiteral("NE"));
    return answers.Texts;
  };
  EXPECT_EQ(setActive(1, false), std::vector<std::string>{"Změna aktivity nosníku byla přenesena i do fází 2, 3.\r"
                                                          "V těchto fázích ji lze změnit zvlášť."});
  EXPECT_EQ(setActive(2, true), std::vector<std::string>{"Změna aktivity nosníku byla přenesena i do fáze 3.\r"
                                                         "V této fázi ji lze změnit zvlášť."});
  // The last stage and an activity left as it was carry nothing, and say nothing.
  EXPECT_TRUE(setActive(3, true).empty());
  EXPECT_TRUE(setActive(1, false).empty());
  for (int s : {1, 2, 3}) EXPECT_EQ(stageBeam(s)->Aktivni, s > 1) << s;
  for (int s : {1, 2, 3}) {
    w.Doc()->SetCurrentStage(w.Doc()->GetFaze(s));
    w.Enter(kModeDediraPrvkyFaze);
    EXPECT_EQ(w.Text(0, 0), s > 1 ? QStringLiteral("ANO") : QStringLiteral("NE")) << s;
  }
}

TEST(BrenzoBeams, MovingABeamWithAMeshAsksFirstAndTheNewBeamStartsFromTheLastOne) {
  BeamWindow w(BeamDocument(1, true));
  w.Enter(kModeDediraPrvky);
  TSubForm_DediraPrvky* panel = w.Panel();
  ASSERT_NE(panel, nullptr);
  IO_DediraPrvek_Rec record;
  IO_Linie_Rec line;
  DediraPrvekToRecord(record, line, w.Doc()->GetFaze(1)->Dediray->GetItem(0), true, true, w.Doc());
  {
    TBrenzo_Dlg_1_DediraPrvek dialog(panel);
    dialog.Setup(2, line, 0, record);
    dialog.CX_Linie->setCurrentIndex(0);  // the terrain
    EXPECT_TRUE(dialog.GeometryChanged());
    Messages answers(mrNo);
    dialog.accept();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Následující operace zruší síť a výsledky výpočtu!\rPokračovat?");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(w.Doc()->GetFaze(1)->Dediray->GetItem(0)->IndexRozhr1, w.Doc()->GetRozhrani()->GetBaseIndex() + 1);
    EXPECT_GT(w.Doc()->GetFaze(1)->DediraySit->GetCount(), 0);
  }
  // A beam added with "Přidej" becomes the template of the next one.
  w.Doc()->GetFaze(1)->DeleteDedira(0);
  SetBeamTemplateDefaults(*w.Doc()->VzorDedira);
  panel->FillGrid();
  ASSERT_EQ(panel->RowCount(), 0);
  {
    IO_DediraPrvek_Rec fresh;
    IO_Linie_Rec freshLine;
    DediraPrvekToRecord(fresh, freshLine, nullptr, false, true, w.Doc());
    TBrenzo_Dlg_1_DediraPrvek dialog(panel);
    dialog.Setup(1, freshLine, -1, fresh);
    dialog.FE_B->SetValue(2.5);
    dialog.StoreControls();
    Messages answers(mrYes);
    dialog.BB_PridejClick();
    ASSERT_EQ(panel->RowCount(), 1);
  }
  EXPECT_DOUBLE_EQ(w.Doc()->VzorDedira->Sirka, 2.5);
  IO_DediraPrvek_Rec next;
  IO_Linie_Rec nextLine;
  DediraPrvekToRecord(next, nextLine, nullptr, false, true, w.Doc());
  EXPECT_DOUBLE_EQ(next.B, 2.5);
}

TEST(BrenzoBeams, SettingsPageChangesOnlyTheAlwaysByteAndHidesTheWarmingOutsideTheTunnel) {
  BeamWindow w(BeamDocument(1, false));
  auto* layer = static_cast<TLayer_DediraPrvky*>(w.Form->Layers[kLayerDediray]);
  TSubForm_NastaveniDediraPrvky page(layer, nullptr);
  page.show();
  QApplication::processEvents();
  auto* beams = page.findChild<QCheckBox*>(QStringLiteral("CB_DediraovePrvky"));
  auto* warming = page.findChild<QCheckBox*>(QStringLiteral("CB_Otepleni"));
  ASSERT_NE(beams, nullptr);
  ASSERT_NE(warming, nullptr);
  EXPECT_FALSE(warming->isVisible());
  w.Doc()->SetModified(false);
  beams->click();
  EXPECT_EQ(layer->Settings->KreslitDediray, (TDrawFlags{false, true}));
  EXPECT_TRUE(w.Doc()->GetModified());
  EXPECT_EQ(layer->Settings->KreslitOtepleni, (TDrawFlags{true, false}));
}

TEST(BrenzoBeams, TheDesignDrawsTheResultsOfTheSelectedBeamsOnly) {
  BeamWindow w(BeamDocument(1, true));
  w.Stages(1, 1);
  w.Enter(kModeDediraPrvkyFaze);
  TSubForm_DediraPrvky* panel = w.Panel();
  ASSERT_NE(panel, nullptr);
  auto* layer = static_cast<TLayer_DediraPrvky*>(w.Form->Layers[kLayerDediray]);
  panel->SetRegime(2);
  layer->Regime = 3;
  FillResults(*w.Doc());
  auto* settings = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  ASSERT_NE(settings, nullptr);
  settings->KreslitOhybMoment = 1;
  settings->BarvaOhybMoment = 0x80FF00;  // a colour nothing else draws with
  settings->SrafovatVseho = 0;
  TBrenzo_DediraPrvek* beam = w.Doc()->GetCurrentStage()->DediraySit->GetItem(0);
  // One element along the beam between its mesh line's nodes, the moment 10 at both ends.
  // The records name mesh nodes as the solver numbers them.
  const auto& nodes = w.Doc()->SitData->MeshNodes;
  std::int32_t a = -1, b = -1;
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (std::fabs(nodes[n].Y + 4) < 1e-9) (a < 0 ? a : b) = static_cast<std::int32_t>(n);
  ASSERT_GE(b, 0);
  TBrenzoVysledekPrvku r;
  r.UzelZac = a;
  r.UzelKon = b;
  r.Zacatek[0] = r.Konec[0] = 10;  // the moment slot
  beam->Vysledky[0]->Add(&r);
  const QColor colour(0x00, 0xFF, 0x80);
  // Lines of a pen one pixel wide blend into the black: near the colour counts.
  auto count = [&] {
    return w.Pixels([&](const QColor& c) {
      return c.red() < 60 && c.green() > 180 && std::abs(c.blue() - colour.blue()) < 60;
    });
  };
  EXPECT_EQ(count(), 0);
  beam->PriznakyNosniku |= kItemSelect;
  EXPECT_GT(count(), 20);
  // The same colour for the deformed beam: across the beam on the undeformed mesh, its elements
  // between the displaced nodes on the deformed one (the made-up displacements are not zero).
  settings->KreslitOhybMoment = 0;
  settings->BarvaDeformaceDedirau = settings->BarvaDeformDediray = 0x80FF00;
  EXPECT_EQ(count(), 0);
  settings->KreslitDeformaceDedirau = 1;
  EXPECT_GT(count(), 20);
  settings->DeformovanaSit = 1;
  EXPECT_EQ(count(), 0);
  settings->KreslitDeformDediray = 1;
  EXPECT_GT(count(), 20);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_nosniky_moment.png"));
}

TEST(BrenzoBeams, TheStressAnalysisDiagramsWaitWhileTheViewIsDraggedOrAnItemEntered) {
  BeamWindow w(BeamDocument(1, true));
  w.Stages(1, 1);
  w.Enter(kModeDediraPrvkyFaze);
  auto* layer = static_cast<TLayer_DediraPrvky*>(w.Form->Layers[kLayerDediray]);
  // The stress analysis shown on the stage's beams.
  layer->Regime = 1;
  layer->ResultsKind = 0;
  FillResults(*w.Doc());
  auto* settings = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  ASSERT_NE(settings, nullptr);
  settings->KreslitOhybMoment = 1;
  settings->BarvaOhybMoment = 0x80FF00;  // a colour nothing else draws with
  settings->SrafovatVseho = 0;
  TBrenzo_DediraPrvek* beam = w.Doc()->GetCurrentStage()->DediraySit->GetItem(0);
  const auto& nodes = w.Doc()->SitData->MeshNodes;
  std::int32_t a = -1, b = -1;
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (std::fabs(nodes[n].Y + 4) < 1e-9) (a < 0 ? a : b) = static_cast<std::int32_t>(n);
  ASSERT_GE(b, 0);
  TBrenzoVysledekPrvku r;
  r.UzelZac = a;
  r.UzelKon = b;
  r.Zacatek[0] = r.Konec[0] = 10;  // the moment slot
  beam->Vysledky[0]->Add(&r);
  auto count = [&] {
    return w.Pixels([](const QColor& c) { return c.red() < 60 && c.green() > 180 && std::abs(c.blue() - 0x80) < 60; });
  };
  EXPECT_GT(count(), 20);
  // The view dragged with the moving tool: the beams without their diagrams until the release.
  w.Form->GDEAdmin->SetZoomMoveKind(3);
  w.Form->GDEAdmin->SetMode(0);
  w.Form->GDEAdmin->SchemaMouseDown(w.Form->SchemaView, Qt::LeftButton, {}, TXYPt{0, -2});
  ASSERT_TRUE(w.Form->SchemaView->GetWorld()->Simplified());
  EXPECT_EQ(count(), 0);
  const char* keep = std::getenv("VELT_SCREENSHOT_DIR");
  if (keep) w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_nosniky_tazeni.png"));
  w.Form->GDEAdmin->SchemaMouseUp(w.Form->SchemaView, Qt::LeftButton, {}, TXYPt{0, -2});
  EXPECT_GT(count(), 20);
  if (keep) w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_nosniky_pusteno.png"));
  w.Form->GDEAdmin->SetZoomMoveKind(0);
  w.Form->GDEAdmin->ResetMode();

  // An anchor's line being entered behind them leaves them out as well, from its first press
  // until Esc, or until its second press finishes the line (whose dialog is cancelled here).
  w.Enter(kModeKotvy);
  layer->Regime = 1;
  layer->ResultsKind = 0;
  auto* anchors = dynamic_cast<TSubForm_KotvyBrenzo*>(w.Form->CurrentFrame());
  ASSERT_NE(anchors, nullptr);
  anchors->TB_KotvaAdd->click();
  TCustomGDEAdmin& admin = *w.Form->GDEAdmin;
  TSchemaControl* view = w.Form->SchemaView;
  const auto press = [&](TXYPt P) {
    admin.SchemaMouseMove(view, {}, P);
    admin.SchemaMouseDown(view, Qt::LeftButton, {}, P);
    admin.SchemaMouseUp(view, Qt::LeftButton, {}, P);
  };
  EXPECT_GT(count(), 20);
  press(TXYPt{0, -5});
  EXPECT_EQ(count(), 0);
  EXPECT_TRUE(view->GetWorld()->Simplified());
  if (keep) w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_nosniky_zadavani.png"));
  std::uint16_t esc = 27;
  admin.SchemaKeyDown(view, esc, {});
  EXPECT_FALSE(admin.OperationInProgress());
  EXPECT_GT(count(), 20);
  EXPECT_FALSE(view->GetWorld()->Simplified());
  // The frame lets its add mode go with the entry; the next line starts with the button again.
  EXPECT_FALSE(anchors->TB_KotvaAdd->isChecked());
  anchors->TB_KotvaAdd->click();
  press(TXYPt{0, -5});
  EXPECT_EQ(count(), 0);
  bool asked = false;
  velt::test::WhenShown(velt::test::Named("TQL_Dlg_1_Kotva"), [&](QWidget* d) {
    asked = true;
    static_cast<TQL_Dlg_1_Kotva*>(d)->BB_Storno->click();
  });
  press(TXYPt{3, -9});
  EXPECT_TRUE(asked);
  EXPECT_GT(count(), 20);
  EXPECT_FALSE(view->GetWorld()->Simplified());
  anchors->TB_KotvaAdd->click();
}

TEST(BrenzoBeams, TheSteelSectionIsChosenFromTheRolledSections) {
  BeamWindow w(BeamDocument(1, false));
  w.Enter(kModeDediraPrvky);
  IO_DediraPrvek_Rec record;
  IO_Linie_Rec line;
  DediraPrvekToRecord(record, line, w.Doc()->GetFaze(1)->Dediray->GetItem(0), true, true, w.Doc());
  record.Typ = TBrenzo_DediraPrvek::kOcelovyI;
  FitMaterialAndSection(record, 21056);
  TBrenzo_Dlg_1_DediraPrvek dialog(w.Panel());
  dialog.Setup(2, line, 0, record);
  ASSERT_EQ(dialog.Record().Prurez->Nazev, SteelSection(100, 11)->Nazev);
  // The chooser opens on the current section; the first of the series is taken.
  velt::test::WhenShown(velt::test::Named("TDlg_VyberProfilu"), [](QWidget* Chooser) {
    auto* list = Chooser->findChild<QListWidget*>(QStringLiteral("LB_Profily"));
    EXPECT_EQ(list->currentRow(), 10);
    list->setCurrentRow(0);
    static_cast<QDialog*>(Chooser)->accept();
  });
  dialog.BB_EditaceClick();
  EXPECT_EQ(dialog.Record().Prurez->Nazev, SteelSection(100, 1)->Nazev);
  EXPECT_EQ(dialog.L_Prurez->text(), QString::fromStdString(SteelSection(100, 1)->Nazev));
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_nosnik_dialog.png"));
    dialog.CX_Ulozeni->showPopup();
    QApplication::processEvents();
    dialog.CX_Ulozeni->view()->window()->grab().save(QString::fromLocal8Bit(keep) +
                                                      QStringLiteral("/osmir_nosnik_ulozeni.png"));
    dialog.CX_Ulozeni->hidePopup();
  }
}

TEST(BrenzoBeams, APickedEdgeIsConfirmedInTheDialogAndRefusedWhereABeamLies) {
  auto doc = LayeredDocument(1, false);
  SetBeamTemplateDefaults(*doc->VzorDedira);
  BeamWindow w(std::move(doc));
  w.Enter(kModeDediraPrvky);
  ASSERT_NE(w.Panel(), nullptr);
  auto* layer = static_cast<TLayer_DediraPrvky*>(w.Form->Layers[kLayerDediray]);
  w.Panel()->TB_Add->click();
  EXPECT_EQ(w.Form->LayerHrany->GetPickMode(), 1);
  // Edges: the terrain's segment, then the boundary's.
  ASSERT_EQ(w.Form->LayerHrany->GetItemCount(), 2);
  bool locked = false;
  velt::test::WhenShown(velt::test::Named("TBrenzo_Dlg_1_DediraPrvek"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_DediraPrvek*>(d);
    locked = !dialog->CX_Linie->isEnabled();
    dialog->BB_OK->click();
  });
  Messages answers;
  layer->EdgeClick(1);
  ASSERT_EQ(w.Doc()->GetFaze(1)->Dediray->GetCount(), 1);
  EXPECT_TRUE(locked);
  const TBrenzo_DediraPrvek* beam = w.Doc()->GetFaze(1)->Dediray->GetItem(0);
  EXPECT_EQ(beam->IndexRozhr1, w.Doc()->GetRozhrani()->GetBaseIndex() + 1);
  EXPECT_EQ(w.Panel()->RowCount(), 1);
  EXPECT_TRUE(answers.Texts.empty());
  // The same edge again: the position check refuses it before any dialog.
  layer->EdgeClick(1);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Nosníkový prvek ve stejné poloze je již zadán!\rOpravte zadání!");
  EXPECT_EQ(w.Doc()->GetFaze(1)->Dediray->GetCount(), 1);
}

TEST(BrenzoBeams, TheBeamIsDrawnOnTheCanvas) {
  BeamWindow w(BeamDocument(1, false));
  w.Enter(kModeDediraPrvky);
  auto* layer = static_cast<TLayer_DediraPrvky*>(w.Form->Layers[kLayerDediray]);
  // A colour nothing else draws with: orange (0x0080FF).
  layer->Settings->BarvaDediray = 0x0080FF;
  const QColor orange(255, 128, 0);
  auto count = [&] { return w.Pixels([&](const QColor& c) { return c == orange; }); };
  EXPECT_GT(count(), 100);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_nosniky.png"));
  layer->Settings->KreslitDediray = {false, false};
  EXPECT_EQ(count(), 0);
}

TEST(BrenzoBeams, ACircleBeamDrawsOnePointSymbolAndNoStartArrow) {
  BeamWindow w(BeamDocument(1, false));
  // The generated edge supports stay out of the counted picture and of the canvas's extent.
  w.Doc()->GetFaze(1)->Podepreni->AutomatickeOkraje = false;
  w.Form->ReinitializeWorld();
  w.Enter(kModeDediraPrvky);
  auto* layer = static_cast<TLayer_DediraPrvky*>(w.Form->Layers[kLayerDediray]);
  // Colours nothing else draws with: orange marks (0x0080FF), a pink start arrow (0x8000FF).
  layer->Settings->KreslitZnacky = {true, true};
  layer->Settings->BarvaZnacky = 0x0080FF;
  layer->Settings->KreslitZacatek = {true, true};
  layer->Settings->BarvaZacatku = 0x8000FF;
  layer->Settings->KreslitUlozeni = {false, false};
  const QColor orange(255, 128, 0), pink(255, 0, 128);
  auto marks = [&] { return w.Pixels([&](const QColor& c) { return c == orange; }); };
  auto arrows = [&] { return w.Pixels([&](const QColor& c) { return c == pink; }); };
  TBrenzo_VolnyUzelList& points = *w.Doc()->GetVolneUzly();
  const std::int32_t a = points.Add(new TBrenzo_VolnyUzel(TXYPt{4, -2}));
  const std::int32_t b = points.Add(new TBrenzo_VolnyUzel(TXYPt{12, -2}));
  TBrenzo_DediraPrvek& beam = *w.Doc()->GetFaze(1)->Dediray->GetItem(0);
  beam.TopologickyTyp = 0;  // between free points
  beam.Bod1Volny = beam.Bod2Volny = true;
  beam.Index1 = a;
  beam.Index2 = b;
  beam.GeometrickyTyp = TBrenzo_LinieBase::kUsecka;
  // A segment: a symbol at each end and the arrow at its start. The symbols are counted without
  // the arrow, which covers part of the start's symbol on a small canvas.
  layer->Settings->KreslitZacatek = {false, false};
  const int two = marks();
  EXPECT_GT(two, 0);
  layer->Settings->KreslitZacatek = {true, true};
  EXPECT_GT(arrows(), 0);
  // A circle through its point: one symbol, no arrow.
  beam.GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  beam.Index2 = a;
  beam.Stred = TXYPt{8, -2};
  beam.Polomer = 4;
  const int one = marks();
  EXPECT_GT(one, two / 4);
  EXPECT_LT(one, 3 * two / 4);
  EXPECT_EQ(arrows(), 0);
}

// The tunnel edition's "Nosníky" → "Přidat": "Katalog" and "Vlastní" open the catalogue's own two
// dialogs (those the program gives the shared catalogue, no test stand-ins), and the lining beam
// is added with the material chosen there.
// "Vlastní" opens the own material on a beam that has none yet too, over the default material of
// the series its type needs (a concrete for the rectangle, a steel for the I-section): Storno
// leaves the beam without a material, OK gives it the one typed.
TEST(BrenzoBeams, VlastniOpensTheOwnMaterialOnABeamWithoutOne) {
  mat::SetCatalogueDialogs(nullptr, nullptr);
  BeamWindow w(BeamDocument(1, false));
  w.Enter(kModeDediraPrvky);
  TSubForm_DediraPrvky* panel = w.Panel();
  ASSERT_NE(panel, nullptr);
  const struct {
    std::int32_t Typ, Kind;
  } cases[] = {{TBrenzo_DediraPrvek::kObdelnik, mat::kKindConcrete}, {TBrenzo_DediraPrvek::kOcelovyI, mat::kKindSteel}};
  for (const auto& c : cases)
    for (const bool ok : {false, true}) {
      IO_DediraPrvek_Rec record;
      IO_Linie_Rec line;
      DediraPrvekToRecord(record, line, w.Doc()->GetFaze(1)->Dediray->GetItem(0), true, true, w.Doc());
      record.Typ = c.Typ;
      FitMaterialAndSection(record, velt::GetAppCountry());
      record.Material = nullptr;
      TBrenzo_Dlg_1_DediraPrvek dialog(panel);
      dialog.Setup(2, line, 0, record);
      ASSERT_EQ(dialog.L_Material->text(), QStringLiteral("materiál nezadán"));
      int shown = 0;
      QString started;
      velt::test::WhenShown(
          [](QWidget* W) { return W->windowTitle() == QString::fromUtf8("Vlastní materiál"); },
          [&](QWidget* O) {
            ++shown;
            auto* name = O->findChild<QLineEdit*>();
            ASSERT_NE(name, nullptr);
            started = name->text();
            name->setText(QStringLiteral("Vlastní"));
            if (ok)
              static_cast<QDialog*>(O)->accept();
            else
              static_cast<QDialog*>(O)->reject();
          });
      dialog.BB_Vlastni->click();
      ASSERT_EQ(shown, 1) << c.Typ;
      EXPECT_FALSE(started.isEmpty());
      EXPECT_EQ(dialog.L_Material->text(), ok ? QStringLiteral("Vlastní") : QStringLiteral("materiál nezadán"));
      EXPECT_EQ(MaterialKindOf(dialog.Record().Material), ok ? c.Kind : -1) << c.Typ;
    }
}

TEST(BrenzoBeams, KatalogAndVlastniOpenTheCatalogueDialogsAndTheBeamIsAdded) {
  mat::SetCatalogueDialogs(nullptr, nullptr);
  BeamWindow w(LayeredDocument(2, false), 2);
  w.Enter(kModeDediraPrvky);
  TSubForm_DediraPrvky* panel = w.Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->BB_Pridat->isEnabled());
  // A lining beam that has no material yet.
  w.Doc()->VzorDedira->Material = nullptr;
  auto titled = [](const char* Title) {
    return [Title](QWidget* W) { return W->windowTitle() == QString::fromUtf8(Title); };
  };
  QString chosen, own;
  std::vector<std::string> messages;
  velt::test::WhenShown(velt::test::Named("TBrenzo_Dlg_1_DediraPrvek"), [&](QWidget* D) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_DediraPrvek*>(D);
    velt::test::WhenShown(titled("Katalog materiálů"), [&](QWidget* C) {
      auto* list = C->findChild<QListWidget*>();
      ASSERT_NE(list, nullptr);
      ASSERT_GT(list->count(), 1);
      list->setCurrentRow(1);
      chosen = list->item(1)->text();
      static_cast<QDialog*>(C)->accept();
    });
    dialog->BB_Katalog->click();
    EXPECT_EQ(dialog->L_Material->text(), chosen);
    velt::test::WhenShown(titled("Vlastní materiál"), [&](QWidget* O) {
      auto* name = O->findChild<QLineEdit*>();
      ASSERT_NE(name, nullptr);
      EXPECT_EQ(name->text(), chosen);
      name->setText(QStringLiteral("Ostění"));
      own = name->text();
      // A lining of E 34 500 MPa: the concrete keeps its Poisson's ratio 0.2.
      const QList<TFloatEdit*> edits = O->findChildren<TFloatEdit*>();
      ASSERT_GE(edits.size(), 3);
      edits[2]->setText(QStringLiteral("34500"));
      static_cast<QDialog*>(O)->accept();
    });
    dialog->BB_Vlastni->click();
    EXPECT_EQ(dialog->L_Material->text(), QStringLiteral("Ostění"));
    Messages answers(mrOk);
    dialog->BB_Pridej->click();
    messages = answers.Texts;
    dialog->BB_Storno->click();
  });
  panel->BB_Pridat->click();
  EXPECT_TRUE(messages.empty()) << messages.front();
  ASSERT_EQ(panel->RowCount(), 1);
  EXPECT_EQ(own, QStringLiteral("Ostění"));
  const TBrenzoFaze& first = *w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex());
  const TBrenzo_DediraPrvek* beam = first.Dediray->GetItem(first.Dediray->GetBaseIndex());
  ASSERT_TRUE(beam->Material);
  EXPECT_EQ(mat::ValuesOf(beam->Material.Get()).name, "Ostění");
  // The lining computes, and its report prints, the typed modulus and G = 34 500 / (2 · 1.2).
  EXPECT_DOUBLE_EQ(mat::ValuesOf(beam->Material.Get()).modulus, 34500);
  EXPECT_NEAR(mat::ValuesOf(beam->Material.Get()).shear, 14375, 1e-9);
}

}  // namespace
