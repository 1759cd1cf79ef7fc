// The pile program's frames: the geometry with its coupled diameters and its ranges, its
// settings chunk, and the vertical-capacity records in their tabs.

#include "KVNumber.h"
#include "PilotaN_Nastaveni.h"
#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "RtlStreams.h"
#include "TormelWindow.h"
#include "VGLViewD.h"
#include "VKota.h"
#include "WRStream.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

TSubForm_Pilota_Geometrie* GeometryFrame(Window& W) {
  W.Button(kModeGeometrie)->click();
  return dynamic_cast<TSubForm_Pilota_Geometrie*>(W.Form->CurrentFrame());
}

void Type(TFloatEdit* Edit, double Value) {
  Edit->SetValue(Value);
  Edit->OnChangedValue(Edit);
}

TEST(PilotaGeometrie, TheDiametersStayCoupledFromTheFrameAndFromTheCanvas) {
  struct Case {
    const char* Name;
    bool Canvas;
    std::int32_t Dimension;  // 3 d, 4 d_b
    double Value, D, Db;
  };
  // From d = d_b = 1.3.
  const Case cases[] = {
      {"d above d_b raises d_b", false, 3, 1.6, 1.6, 1.6},
      {"d below d_b keeps d_b", false, 3, 1.0, 1.0, 1.3},
      {"d_b below d lowers d", false, 4, 0.9, 0.9, 0.9},
      {"d_b above d keeps d", false, 4, 2.0, 1.3, 2.0},
      {"canvas: d above d_b", true, 3, 1.5, 1.5, 1.5},
      {"canvas: d_b below d", true, 4, 1.1, 1.1, 1.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Window w;
    MessageLog log;
    TSubForm_Pilota_Geometrie* frame = GeometryFrame(w);
    ASSERT_NE(frame, nullptr);
    if (c.Canvas)
      w.Form->LayerGeometrie->SetDimensionValue(0, c.Dimension, c.Value);
    else
      Type(c.Dimension == 3 ? frame->FE_PrumerZivira : frame->FE_PrumerVPate, c.Value);
    const TPilotaGeometrie& g = w.Doc().GetGeometrie();
    EXPECT_DOUBLE_EQ(g.PrumerZivira, c.D);
    EXPECT_DOUBLE_EQ(g.PrumerVPate, c.Db);
    // The edits show what the document holds, and the outline follows.
    EXPECT_DOUBLE_EQ(frame->FE_PrumerZivira->Value(), c.D);
    EXPECT_DOUBLE_EQ(frame->FE_PrumerVPate->Value(), c.Db);
    EXPECT_DOUBLE_EQ(g.Obrys[2].X - g.Obrys[0].X, c.D);
    EXPECT_TRUE(w.Doc().GetModified());
  }
}

TEST(PilotaGeometrie, TheLengthNeverReachesTheHeadsProjection) {
  Window w;
  MessageLog log;
  TSubForm_Pilota_Geometrie* frame = GeometryFrame(w);
  ASSERT_NE(frame, nullptr);
  Type(frame->FE_Vysazeni, 3);
  for (const char* text : {"3", "2.5", "0.1"}) {
    frame->FE_DelkaZivira->setText(QString::fromLatin1(text));
    EXPECT_FALSE(frame->FE_DelkaZivira->PassesChecks(ecFormat | ecRange)) << text;
  }
  frame->FE_DelkaZivira->setText(QStringLiteral("3.01"));
  EXPECT_TRUE(frame->FE_DelkaZivira->PassesChecks(ecFormat | ecRange));
  // The projection in its turn stays below the length (8 m).
  frame->FE_Vysazeni->setText(QStringLiteral("8"));
  EXPECT_FALSE(frame->FE_Vysazeni->PassesChecks(ecFormat | ecRange));
  // The same ranges on the canvas.
  const TFloatRangeAttr* range = w.Form->LayerGeometrie->GetDimensionRange(0, 0);
  EXPECT_EQ(range->Min(), 3.0);
  EXPECT_FALSE(range->IncludeMin());
  range = w.Form->LayerGeometrie->GetDimensionRange(0, 1);
  EXPECT_EQ(range->Max(), 8.0);
  EXPECT_FALSE(range->IncludeMax());
}

// A dimension typed on the drawing takes what its field takes and is refused in the field's
// words: the pile's length beyond the 100 m of its field, or beyond every number, names the
// length and its range, and the pile keeps its length; a length within it is taken.
TEST(PilotaGeometrie, ADimensionTypedOnTheDrawingIsRefusedAsItsFieldRefusesIt) {
  Window w;
  MessageLog log;
  TSubForm_Pilota_Geometrie* frame = GeometryFrame(w);
  ASSERT_NE(frame, nullptr);
  TLayer_Pilota_Geometrie* layer = w.Form->LayerGeometrie;
  TSchemaView* view = w.Form->SchemaView;
  const TPilotaGeometrie& g = w.Doc().GetGeometrie();
  const double length = g.DelkaZivira;
  // The length stays above the head's projection of 1 m, in the drawing's own decimals.
  const std::string refused = "Délka zivira: Hodnota musí být v rozsahu (1.0, 100.0>.";
  ASSERT_DOUBLE_EQ(g.Vysazeni, 1);
  const struct {
    const char* Typed;
    double Kept;
  } cases[] = {{"1E90", length}, {"500", length}, {"100.1", length}, {"50", 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    log.Texts.clear();
    layer->Dimension()->SetWorld(view->GetWorld());
    layer->DrawItemDimension(0, 0);
    ASSERT_FALSE(layer->StartDimensionEdit(view, 0, layer->Dimension()->Geometry.TextCentre, Qt::LeftButton));
    ASSERT_EQ(layer->EditIndex(), 0);
    layer->Edit()->setText(QString::fromLatin1(c.Typed));
    const bool taken = layer->CommitDimensionEdit(view);
    layer->CloseDimensionEdit(view);
    EXPECT_EQ(taken, c.Kept != length);
    EXPECT_EQ(log.Texts, taken ? std::vector<std::string>{} : std::vector<std::string>{refused});
    EXPECT_DOUBLE_EQ(g.DelkaZivira, c.Kept);
    EXPECT_DOUBLE_EQ(frame->FE_DelkaZivira->Value(), c.Kept);
  }
}

// The user clicks into the edit, types Text over what it holds and, with Leave, presses Tab.
void TypeKeys(TFloatEdit* Edit, const char* Text, bool Leave) {
  QTest::mouseClick(Edit, Qt::LeftButton);
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  if (Leave) QTest::keyClick(Edit, Qt::Key_Tab);
  QApplication::processEvents();
}

TEST(PilotaGeometrie, ARefusedDiameterReachesNeitherTheDocumentNorTheCheck) {
  Window w;
  MessageLog log;
  w.AssignClay();
  w.AddLoad(1000);
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  TSubForm_Pilota_Geometrie* frame = GeometryFrame(w);
  ASSERT_NE(frame, nullptr);
  const TPilotaGeometrie& g = w.Doc().GetGeometrie();
  const double d = g.PrumerZivira;
  const std::vector<std::string> refused{"Průměr zivira: Hodnota musí být v rozsahu <0.04, 100.00>."};
  // 0 and Tab: refused at once, the field named, the edit back at the document's value.
  TypeKeys(frame->FE_PrumerZivira, "0", true);
  EXPECT_EQ(log.Texts, refused);
  EXPECT_EQ(g.PrumerZivira, d);
  EXPECT_EQ(frame->FE_PrumerZivira->Value(), d);
  EXPECT_TRUE(frame->FE_PrumerZivira->hasFocus());
  // 0 and at once the check, by its button or by a click into another field: the check does not
  // open, and the value stays out of the document.
  log.Texts.clear();
  TypeKeys(frame->FE_PrumerZivira, "0", false);
  QTest::mouseClick(w.Button(kModeSvislaUnos), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w.Form->CurrentMode(), kModeGeometrie);
  EXPECT_EQ(log.Texts, refused);
  EXPECT_EQ(g.PrumerZivira, d);
  log.Texts.clear();
  TypeKeys(frame->FE_PrumerZivira, "0", false);
  QTest::mouseClick(frame->FE_DelkaZivira, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(log.Texts, refused);
  EXPECT_TRUE(frame->FE_PrumerZivira->hasFocus());
  EXPECT_EQ(g.PrumerZivira, d);
  // A diameter in range is taken with one entry, and the check opens on it.
  log.Texts.clear();
  TypeKeys(frame->FE_PrumerZivira, "0.6", true);
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_DOUBLE_EQ(g.PrumerZivira, 0.6);
  EXPECT_DOUBLE_EQ(g.PrumerVPate, std::max(0.6, d));
  QTest::mouseClick(w.Button(kModeSvislaUnos), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(w.Form->CurrentMode(), kModeSvislaUnos);
}

TEST(PilotaGeometrie, OnlyLengthAndDiameterAreDimensionedOutsideTheMode) {
  Window w;
  MessageLog log;
  TLayer_Pilota_Geometrie& layer = *w.Form->LayerGeometrie;
  ASSERT_EQ(w.Form->CurrentMode(), kModeProfil);
  std::vector<bool> shown;
  for (std::int32_t i = 0; i < 5; ++i) shown.push_back(layer.IsDimensionShown(0, i));
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, false}));
  GeometryFrame(w);
  for (std::int32_t i = 0; i < 5; ++i) EXPECT_TRUE(layer.IsDimensionShown(0, i)) << i;
}

TEST(PilotaGeometrie, AVersionZeroSettingsChunkGetsTheTerrainDefaults) {
  TNastaveniPilota_Geometrie written;
  written.Reset(2);
  written.PT = written.UT = written.PopisPTUT = {false, false};
  written.BarvaPT = written.BarvaUT = written.BarvaPopisPTUT = 0x123456;
  TMemoryStream stream;
  written.SaveSettings(stream);
  // The version-0 chunk is the version-1 chunk cut after the fill colour.
  std::vector<char> bytes(static_cast<const char*>(stream.Memory()),
                          static_cast<const char*>(stream.Memory()) + stream.GetSize());
  bytes[0] = 0;
  const std::size_t cut = 4 + 3 * 6 + 4 * 4;
  bytes.resize(cut);
  TMemoryStream old;
  old.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  old.SetPosition(0);
  TNastaveniPilota_Geometrie read;
  read.LoadSettings(old);
  EXPECT_EQ(old.GetPosition(), old.GetSize());
  EXPECT_EQ(read.BarvaKonstrukce, 0x800000);
  EXPECT_EQ(read.BarvaPT, 0x008000);
  EXPECT_EQ(read.BarvaUT, 0x800080);
  EXPECT_EQ(read.BarvaPopisPTUT, 0x00FFFF);
  EXPECT_EQ(read.PT, (TDrawFlags{true, true}));

  // The whole chunk reads back as written.
  stream.SetPosition(0);
  TNastaveniPilota_Geometrie again;
  again.LoadSettings(stream);
  EXPECT_EQ(again.BarvaPopisPTUT, 0x123456);
  EXPECT_EQ(again.UT, (TDrawFlags{false, false}));
}

TEST(SedVoda, UncheckingTheWaterDisablesItsDepthAndKeepsIt) {
  Window w;
  MessageLog log;
  w.Button(kModeVoda)->click();
  auto* frame = dynamic_cast<TSubForm_SED_Voda*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(w.Form->LayerVoda->Frame, frame);
  TSedVoda& water = w.Stage().GetVoda();
  frame->CB_HPV->click();
  EXPECT_TRUE(water.JeHPV);
  EXPECT_TRUE(frame->GB_HPV->isEnabled());
  Type(frame->FE_HPV, 3.5);
  EXPECT_EQ(water.HloubkaHPV, 3.5);
  EXPECT_TRUE(w.Form->LayerVoda->IsDimensionShown(0, 0));
  w.Doc().SetModified(false);
  frame->CB_HPV->click();
  EXPECT_FALSE(water.JeHPV);
  EXPECT_FALSE(frame->GB_HPV->isEnabled());
  EXPECT_EQ(water.HloubkaHPV, 3.5);
  EXPECT_FALSE(w.Form->LayerVoda->IsDimensionShown(0, 0));
  EXPECT_TRUE(w.Doc().GetModified());
  // The depth set on the canvas reaches the frame and the stage.
  frame->CB_NP->click();
  w.Form->LayerVoda->SetDimensionValue(0, 1, 6.25);
  EXPECT_EQ(water.HloubkaNP, 6.25);
  EXPECT_DOUBLE_EQ(frame->FE_NP->Value(), 6.25);
}

TEST(SedVoda, TheSubsoilLiesNoHigherThanTheFinishedGround) {
  Window w;
  MessageLog log;
  w.Doc().GetGeometrie().hz = 3;
  w.Doc().UpdateGeometry();
  w.Button(kModeVoda)->click();
  auto* frame = dynamic_cast<TSubForm_SED_Voda*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->CB_NP->click();
  for (const auto& [text, valid] : std::vector<std::pair<const char*, bool>>{{"2.99", false}, {"3", true}, {"10", true}}) {
    frame->FE_NP->setText(QString::fromLatin1(text));
    EXPECT_EQ(frame->FE_NP->PassesChecks(ecFormat | ecRange), valid) << text;
  }
  EXPECT_EQ(w.Form->LayerVoda->GetDimensionRange(0, 1)->Min(), 3.0);
}

// A document of the micropile program's kind.
class TKind21 : public TPilotaBase {
 public:
  std::int32_t GetProgramKind() const override { return kMicropileProgramKind; }
};

TEST(SedVoda, TheMicropileKindHasNoSubsoil) {
  for (bool micropile : {false, true}) {
    SCOPED_TRACE(micropile);
    TKind21 kind21;
    TPilotaBase pile;
    TSubForm_SED_Voda frame;
    frame.SetDocument(micropile ? static_cast<TPilotaBase*>(&kind21) : &pile);
    frame.show();
    EXPECT_EQ(frame.CB_NP->isVisible(), !micropile);
    EXPECT_EQ(frame.GB_NP->isVisible(), !micropile);
    EXPECT_TRUE(frame.CB_HPV->isVisible());
  }
}

TEST(PilotaNastaveni, ACheckBoxStoresItsFlagAndMarksTheDocument) {
  Window w;
  MessageLog log;
  TLayer_Pilota_Geometrie& layer = *w.Form->LayerGeometrie;
  TSubForm_NastaveniPilota page(QStringLiteral("Kreslení konstrukce"), &layer, &w.Doc(), GeometrieRows(layer), nullptr);
  ASSERT_EQ(page.Checks.size(), 6u);
  // The construction colour has no check box; the dimensions' is the second row.
  EXPECT_EQ(page.Checks[0], nullptr);
  ASSERT_NE(page.Checks[1], nullptr);
  EXPECT_TRUE(page.Checks[1]->isChecked());
  w.Doc().SetModified(false);
  page.Checks[1]->click();
  EXPECT_FALSE(layer.Settings->PodrobneKoty.Always);
  // The second byte stays as it was.
  EXPECT_TRUE(layer.Settings->PodrobneKoty.WhenActive);
  EXPECT_TRUE(w.Doc().GetModified());
}

struct Vertical {
  Vertical() {
    w.AssignClay();
    w.AddLoad(1000);
    w.Button(kModeSvislaUnos)->click();
    frame = dynamic_cast<TSubForm_SvislaUnos*>(w.Form->CurrentFrame());
  }
  TPilota_SvislaUnosList& List() { return w.Stage().GetSvislaUnos(); }
  Window w;
  MessageLog log;
  TSubForm_SvislaUnos* frame = nullptr;
};

TEST(PilotaSvislaUnos, ThePresetsSetTheTechnologyFactorAndTheOtherOneKeepsTheTypedValue) {
  Vertical v;
  ASSERT_NE(v.frame, nullptr);
  const double presets[6] = {1.0, 1.1, 1.2, 1.25, 1.5, 1.6};
  for (std::int32_t i = 5; i >= 0; --i) {
    SCOPED_TRACE(i);
    v.frame->RB_TypBet[i]->click();
    EXPECT_EQ(v.frame->CurrentRecord()->TypBet, i);
    EXPECT_DOUBLE_EQ(v.frame->CurrentRecord()->Koef_k, presets[i]);
    EXPECT_FALSE(v.frame->FE_Koef_k->isEnabled());
  }
  v.frame->RB_TypBet[6]->click();
  EXPECT_TRUE(v.frame->FE_Koef_k->isEnabled());
  Type(v.frame->FE_Koef_k, 1.35);
  EXPECT_DOUBLE_EQ(v.frame->CurrentRecord()->Koef_k, 1.35);
  EXPECT_EQ(v.frame->CurrentRecord()->TypBet, 6);
  // The factor reduces the friction angle alone: the clay of phi 0 keeps its capacity.
  EXPECT_NEAR(v.frame->CurrentRecord()->Uvd, 1080.81, 0.005);
}

TEST(PilotaSvislaUnos, AddingCopiesTheRecordShownAndDeletingShowsTheNeighbour) {
  Vertical v;
  ASSERT_NE(v.frame, nullptr);
  v.frame->CX_TypVypoctu->setCurrentIndex(TPilota_SvislaUnos::kOprena);
  v.frame->ControlChanged();
  v.frame->RB_Betonaz[2]->click();
  v.frame->BB_Posouzeni_Add->click();
  ASSERT_EQ(v.List().GetCount(), 2);
  EXPECT_EQ(v.frame->TC_Posouzeni->count(), 2);
  EXPECT_EQ(v.frame->CurrentIndex(), 2);
  EXPECT_EQ(v.frame->CurrentRecord()->TypVypoctu, TPilota_SvislaUnos::kOprena);
  EXPECT_EQ(v.frame->CurrentRecord()->BetonazZivira, 2);
  EXPECT_TRUE(v.frame->GB_OprenaPilota->isVisibleTo(v.frame));
  EXPECT_FALSE(v.frame->GB_MezniStavy->isVisibleTo(v.frame));
  // The last deleted: the new last one shows; the only one deleted: no tab, no controls.
  v.frame->BB_Posouzeni_Del->click();
  EXPECT_EQ(v.List().GetCount(), 1);
  EXPECT_EQ(v.frame->CurrentIndex(), 1);
  v.frame->BB_Posouzeni_Del->click();
  EXPECT_EQ(v.List().GetCount(), 0);
  EXPECT_EQ(v.frame->TC_Posouzeni->count(), 0);
  EXPECT_EQ(v.frame->CurrentRecord(), nullptr);
  EXPECT_FALSE(v.frame->BB_Posouzeni_Del->isEnabled());
  EXPECT_FALSE(v.frame->CX_TypVypoctu->isEnabled());
  EXPECT_TRUE(v.frame->FE_Koef_k->text().isEmpty());
  EXPECT_TRUE(v.log.Texts.empty()) << v.log.Texts.front();
}

TEST(PilotaSvislaUnos, ALayerCellBeyondTheItemsMakesThemAndAnUnchangedValueChangesNothing) {
  Vertical v;
  ASSERT_NE(v.frame, nullptr);
  v.frame->CX_TypVypoctu->setCurrentIndex(TPilota_SvislaUnos::kZatezovaciKrivka);
  v.frame->ControlChanged();
  TVrstvyPilotList& layers = v.frame->CurrentRecord()->GetVrstvy();
  // The pile crosses the one clay layer.
  EXPECT_EQ(v.w.Doc().CountLayersAlongPile(), 1);
  ASSERT_EQ(layers.GetCount(), 1);
  // A record whose list fell short (as an older file may hold it): the cell makes its item.
  layers.DeleteAll();
  EXPECT_EQ(v.frame->LayerValue(true, 0, 1), TVrstvaZivira().KoefB);
  ASSERT_EQ(layers.GetCount(), 1);
  v.frame->SetLayerValue(true, 0, 0, 35);
  ASSERT_EQ(layers.GetCount(), 1);
  EXPECT_EQ(layers.At(0)->KoefA, 35);
  // The same value again: no recompute (the result lines stay as cleared), no modified mark.
  v.w.Doc().SetModified(false);
  v.frame->VystupLayer->Lines->ClearLines();
  v.frame->SetLayerValue(true, 0, 0, 35);
  std::int32_t lines = -1;
  v.frame->VystupLayer->Lines->GetCount(&lines);
  EXPECT_EQ(lines, 0);
  EXPECT_FALSE(v.w.Doc().GetModified());
  // A new value recomputes and marks it.
  v.frame->SetLayerValue(false, 0, 0, 42);
  EXPECT_EQ(layers.At(0)->Es, 42);
  v.frame->VystupLayer->Lines->GetCount(&lines);
  EXPECT_GT(lines, 0);
  EXPECT_TRUE(v.w.Doc().GetModified());
}

TEST(PilotaSvislaUnos, TheDetailsShowTheShortResultsInThePreview) {
  report::RegisterReportUiClasses();
  Vertical v;
  ASSERT_NE(v.frame, nullptr);
  std::string caption, text;
  v.frame->OnShowPreview = [&](report::IVeltVystupPreview* P, const std::string& C) {
    caption = C;
    com::ComPtr<report::IVeltVystup> out;
    ASSERT_TRUE(com::SUCCEEDED(P->GetVystup(out.Put())));
    out->GetText(&text);
  };
  v.frame->BB_Podrobne->click();
  EXPECT_EQ(caption, "Svislá únosnost");
  EXPECT_NE(text.find("Uvd = 1080.81 kN"), std::string::npos) << text;
}

TEST(PilotaSvislaUnos, TheLoadChoiceNamesTheStagesLoads) {
  Vertical v;
  ASSERT_NE(v.frame, nullptr);
  ASSERT_EQ(v.frame->CX_ZatezStavy->count(), 2);
  EXPECT_EQ(v.frame->CX_ZatezStavy->itemText(0), QString::fromUtf8("Automaticky vybírat maxima"));
  EXPECT_EQ(v.frame->CX_ZatezStavy->itemText(1), QStringLiteral("ZS"));
  v.frame->CX_ZatezStavy->setCurrentIndex(1);
  v.frame->ControlChanged();
  EXPECT_EQ(v.frame->CurrentRecord()->ZatezStav, 1);
  EXPECT_DOUBLE_EQ(v.frame->CurrentRecord()->Vd, 1000);
}

}  // namespace
