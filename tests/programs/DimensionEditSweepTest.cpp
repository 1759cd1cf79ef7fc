// Every dimension the user may type on a program's drawing, in every mode of its window: the edit
// opened over it takes what the frame's field of the same value takes, and a value beyond every
// number is refused there in the field's words, naming it, and the value stays. A dimension whose
// edit names no field, or whose range is not its field's (a bound the field has and the drawing
// forgot, or the reverse; but for the few drawings listed that keep a narrower one), is a fault.
//
// VELT_DIMENSION_PROGRAM runs one program only; VELT_DIMENSION_LIST=1 lists each dimension edited.

#include "GDEAdmin.h"
#include "GDEDimLayer.h"
#include "GDESchem.h"
#include "HangWatchdog.h"
#include "ProgramWindow.h"
#include "RCEditLimits.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "SweptPrograms.h"
#include "TypedRange.h"
#include "VGLSchem.h"
#include "VKota.h"
#include "SEDZ_Voda.h"
#include "Sed_Pritizeni.h"
#include "TL_Base.h"
#include "TL_OdporNaLici.h"
#include "TL_Riruz.h"
#include "VudidZ_Pritizeni.h"
#include "Vudid_Base.h"
#include "sed_base.h"

#include <QApplication>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace velt;
using namespace velt::test;

// The range a float edit checks: its range within the limit of its quantity, as its own check
// bounds it (RCEdits.cpp), written as its refusal would show it.
std::string CheckedRange(const TCustomFloatEdit* Edit) {
  const TFloatRangeAttr* r = Edit->AttrRange();
  const double limit = EditLimit(Edit);
  const bool cutMin = r->Min() < -limit, cutMax = r->Max() > limit;
  std::ostringstream s;
  s << (cutMin || r->IncludeMin() ? "<" : "(") << (cutMin ? -limit : r->Min()) << ", "
    << (cutMax ? limit : r->Max()) << (cutMax || r->IncludeMax() ? ">" : ")") << (r->IncludeZero() ? "" : " without 0");
  return s.str();
}

bool InGrid(const QWidget* Edit) {
  for (const QWidget* w = Edit->parentWidget(); w; w = w->parentWidget())
    if (qobject_cast<const TCellGridClient*>(w)) return true;
  return false;
}

// The checked ranges of the fields of the frame, by the caption their refusals name.
using TFieldRanges = std::map<std::string, std::set<std::string>>;
TFieldRanges FieldRanges(QWidget* Frame) {
  TFieldRanges ranges;
  if (!Frame) return ranges;
  for (TFloatEdit* edit : Frame->findChildren<TFloatEdit*>())
    if (edit->isVisible() && !InGrid(edit)) ranges[FieldCaption(edit).toStdString()].insert(CheckedRange(edit));
  return ranges;
}

// The dimension layers of the window's drawings that the user clicks in the mode shown.
std::vector<std::pair<TSchemaControl*, TGDEDimensionLayer*>> ClickableDimensionLayers(TProgramWindow& Form) {
  std::vector<std::pair<TSchemaControl*, TGDEDimensionLayer*>> found;
  for (QWidget* widget : Form.findChildren<QWidget*>()) {
    auto* view = dynamic_cast<TSchemaControl*>(widget);
    // The view shows a client of the administrator, whose schema holds the layers.
    auto* client = view ? dynamic_cast<TCustomGDEClient*>(view->Schema()) : nullptr;
    TCustomGDEAdmin* admin = client ? client->GDEAdmin() : nullptr;
    TCustomGDESchema* schema = admin ? admin->GDESchema() : nullptr;
    if (!schema || !view->isVisible() || !view->GetWorld()) continue;
    for (std::int32_t i = 0; i < schema->Layers().Count(); ++i) {
      auto* layer = dynamic_cast<TGDEDimensionLayer*>(schema->Layers().GetLayer(i));
      const TLayerAttributes need = laVisible | laMouseButton;
      if (layer && (layer->Attributes() & need) == need) found.emplace_back(view, layer);
    }
  }
  return found;
}

// What the job holds beyond the seed so that each dimension layer has dimensions to edit: behind a
// wall a bank, the passive resistance in front and a strip surcharge; under a
// footing water, an incompressible subsoil, a surcharge and the cushion.
void FillTheLayers(TProgramWindow& W) {
  if (auto* wall = dynamic_cast<TTLBase*>(W.Document()); wall && wall->GetAktFaze()) {
    TTLFaze& stage = *wall->GetAktFaze();
    TTLRiruz& bank = stage.GetRiruz();
    bank.Typ = TTLRiruz::kNasep;
    bank.D = 10, bank.H = 2, bank.S = 5, bank.Beta = 11.3;
    bank.ZadanaVyska = bank.ZadanySklon = bank.ZadanyUhel = true;
    stage.GetOdporNaLici().Typ = TTLOdporNaLici::kPasivni;
    auto* strip = new TQLPritizeni;
    strip->Typ = TQLPritizeni::kPasove;
    strip->Velikost = 10, strip->PoradniceX = 1, strip->Delka = 2, strip->Hloubka = 1;
    std::int32_t index = -1;
    stage.AddPritizeni(index, strip);
    wall->DataChanged();
  }
  if (auto* ground = dynamic_cast<TSedBase*>(W.Document()); ground && ground->GetAktFaze()) {
    TSedFaze& stage = *ground->GetAktFaze();
    // The micropile program has no incompressible subsoil.
    stage.GetVoda().JeHPV = true;
    stage.GetVoda().JeNP = ground->GetProgramKind() != kMicropileProgramKind;
    stage.GetVoda().HloubkaHPV = 3, stage.GetVoda().HloubkaNP = 8;
    auto* surcharge = new TSedPritizeni;
    surcharge->Stred = TXYPt{3, 2};
    surcharge->RozmerX = surcharge->RozmerY = 1;
    surcharge->Velikost = 10;
    std::int32_t index = -1;
    stage.SetSedPritizeni(index, surcharge);
    ground->DataChanged();
  }
  if (auto* footing = dynamic_cast<TVudidBase*>(W.Document())) footing->GetSterkPolstar().Zadano = true;
  // The footing's surcharges show their dimensions as the drawing settings ask.
  if (auto* form = dynamic_cast<footing::TForm_Main*>(&W))
    form->LayerPritizeni->Settings->KreslitCelkoveKoty = form->LayerPritizeni->Settings->KreslitPodrobneKoty = {true, true};
  W.ReinitializeWorld();
}

// The dimensions whose value no frame's field holds: the field is a dialog's (of an item of a
// grid), or the drawing shows the value another way than the field. Their layers give the
// dialog's range and caption.
struct TInDialog {
  const char* Launcher;
  const char* Caption;
};
const TInDialog kInDialog[] = {
    {"Zarvok", "Střed xs"}, {"Zarvok", "Střed ys"}, {"Zarvok", "Rozměr x"}, {"Zarvok", "Rozměr y"},
    {"Dunmar", "Šířka"}, {"Dunmar", "Výška"}, {"Dunmar", "Odskok"}, {"Dunmar", "Délka kotvení"},
    {"Ekvor", "Šířka b"}, {"Ekvor", "Výška h"}, {"Hestrov", "Délka"}, {"Ulvek", "Délka"},
    {"Vandor", "Délka úseku"}, {"Selvan", "Délka úseku"}, {"Selvan", "Hloubka podpory"},
    {"Yselt", "Tloušťka"}, {"Yselt", "Přední výstupek"}, {"Yselt", "Zadní výstupek"},
    // A surcharge of a wall's terrain, in its dialog.
    {nullptr, "x"}, {nullptr, "Délka"}, {nullptr, "V hloubce"},
    // A layer's thickness, which the frames hold as the depths of its interfaces.
    {nullptr, "Mocnost vrstvy"},
    // The opening's diameter, twice the frame's radius.
    {"Lorvin", "Průměr výrubu"},
};

// The dimensions whose drawing keeps a narrower range than their field's, and that range.
struct TNarrower {
  const char* Launcher;
  const char* Caption;
  const char* Range;
};
const TNarrower kNarrower[] = {
    // A root wider than 1 m is typed in the frame.
    {"Kelmor", "Průměr kořene dk", "<0.01, 1>"},
};

bool Narrower(const std::string& Launcher, const std::string& Caption, const std::string& Range) {
  for (const TNarrower& n : kNarrower)
    if (Launcher == n.Launcher && Caption == n.Caption && Range == n.Range) return true;
  return false;
}

bool InDialog(const std::string& Launcher, const std::string& Caption) {
  for (const TInDialog& d : kInDialog)
    if ((!d.Launcher || Launcher == d.Launcher) && Caption == d.Caption) return true;
  return false;
}

// One dimension edited on the drawing: where, the caption its edit named and the range it checked.
struct TEdited {
  std::string Where;
  std::string Caption;
  std::string Range;
  std::int32_t Mode;
};

using TDimensionSweep = TProgramSweep<TSweepProgram>;

TEST_P(TDimensionSweep, EveryDimensionTypedOnTheDrawingTakesWhatItsFieldTakes) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher, "VELT_DIMENSION_PROGRAM")) GTEST_SKIP();
  const HangWatchdog watchdog("the dimension sweep of " + std::string(program.Launcher), std::chrono::minutes(10));
  TSweepWindow w = Shown(program);
  TProgramWindow& form = *w.Form;
  if (program.Content) program.Content(form);
  FillTheLayers(form);
  QApplication::processEvents();

  std::vector<TEdited> edited;
  std::map<std::int32_t, TFieldRanges> fields;  // by mode
  std::set<std::tuple<const void*, std::int32_t, std::int32_t>> done;
  for (std::int32_t mode = 0; mode < form.ModeCount(); ++mode) {
    QToolButton* button = form.ModeButtons[static_cast<std::size_t>(mode)];
    if (!button || !button->isEnabled()) continue;
    {
      TMessageCollector quiet;
      button->click();
      QApplication::processEvents();
    }
    if (form.CurrentMode() != mode) continue;
    fields[mode] = FieldRanges(form.CurrentFrame());
    if (std::getenv("VELT_DIMENSION_LIST"))
      for (const auto& [caption, ranges] : fields[mode])
        for (const std::string& range : ranges)
          std::printf("  field %s: \"%s\" %s\n", form.ModeCaption(mode).toStdString().c_str(), caption.c_str(),
                      range.c_str());
    for (auto [view, layer] : ClickableDimensionLayers(form)) {
      const std::string layerName = layer->ClassType()->Name;
      for (std::int32_t item = 0; item < layer->GetItemCount(); ++item)
        for (std::int32_t index = 0; index < layer->GetDimensionCount(item); ++index) {
          if (!layer->IsDimensionShown(item, index) || !layer->IsDimensionEditable(item, index)) continue;
          if (!done.insert({layer, item, index}).second) continue;
          std::ostringstream where;
          where << program.Launcher << ", " << form.ModeCaption(mode).toStdString() << ", " << layerName << " item "
                << item << " dimension " << index;
          // Measured where the layer draws it, moved out of the others' way.
          const std::vector<TDimensionPlace> places = layer->DimensionPlaces(view->GetWorld(), item);
          layer->Dimension()->SetWorld(view->GetWorld());
          layer->Dimension()->Draw = false;
          layer->Dimension()->SetPlace(places[static_cast<std::size_t>(index)]);
          layer->DrawItemDimension(item, index);
          layer->Dimension()->SetPlace(TDimensionPlace{});
          layer->Dimension()->Draw = true;
          const double before = layer->GetDimensionValue(item, index);
          // The user clicks its text: the click goes to the layer as the view hands it on.
          const TXYPt text = layer->Dimension()->Geometry.TextCentre;
          layer->ItemMouseClick(view, item, Qt::LeftButton, TShiftState{}, text);
          if (layer->EditIndex() != index) {
            layer->CloseDimensionEdit(view);
            if (layer->StartDimensionEdit(view, item, text, Qt::LeftButton) || layer->EditIndex() != index) {
              // Its text lies under another's: the other one is edited in its turn.
              if (std::getenv("VELT_DIMENSION_LIST")) std::printf("%s: not hit\n", where.str().c_str());
              layer->CloseDimensionEdit(view);
              continue;
            }
            ADD_FAILURE() << where.str() << ": a click on its text opens no edit";
          }
          const std::string caption = layer->Edit()->accessibleName().toStdString();
          edited.push_back({where.str(), caption, CheckedRange(layer->Edit()), mode});
          if (std::getenv("VELT_DIMENSION_LIST"))
            std::printf("%s \"%s\" %s\n", where.str().c_str(), caption.c_str(), edited.back().Range.c_str());
          std::vector<std::string> shown;
          SetMessageBoxAnswerer([&shown](const TMessageRequest& R) {
            shown.push_back(R.caption + "|" + R.text);
            return DefaultMessageResult(R.buttons);
          });
          layer->Edit()->setText(QStringLiteral("1E90"));
          const bool taken = layer->CommitDimensionEdit(view);
          SetMessageBoxAnswerer(nullptr);
          layer->CloseDimensionEdit(view);
          QApplication::processEvents();
          EXPECT_FALSE(caption.empty()) << where.str() << ": the edit names no field";
          EXPECT_FALSE(taken) << where.str() << ": took 1E90";
          EXPECT_TRUE(RefusedNaming(shown, caption)) << where.str() << ": 1E90 not refused naming \"" << caption
                                                     << "\"" << (shown.empty() ? "" : "; shown: " + shown[0]);
          EXPECT_EQ(layer->GetDimensionValue(item, index), before) << where.str();
        }
    }
  }
  // Each edit's range is its field's: on the frame of the mode it was edited in, or else of another.
  for (const TEdited& e : edited) {
    if (e.Caption.empty()) continue;
    const std::set<std::string>* field = nullptr;
    if (auto f = fields[e.Mode].find(e.Caption); f != fields[e.Mode].end()) field = &f->second;
    for (auto& [mode, ranges] : fields)
      if (auto f = ranges.find(e.Caption); !field && f != ranges.end()) field = &f->second;
    if (!field) {
      EXPECT_TRUE(InDialog(program.Launcher, e.Caption)) << e.Where << ": no field of the frames is \"" << e.Caption << "\"";
      continue;
    }
    std::string ranges;
    for (const std::string& r : *field) ranges += " " + r;
    EXPECT_TRUE(field->count(e.Range) || Narrower(program.Launcher, e.Caption, e.Range)) << e.Where << " \"" << e.Caption << "\": the drawing's " << e.Range
                                       << " is not the field's" << ranges;
  }
  if (std::getenv("VELT_DIMENSION_LIST")) std::printf("%s: %zu dimensions\n", program.Launcher, edited.size());
}

INSTANTIATE_TEST_SUITE_P(Programs, TDimensionSweep, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
