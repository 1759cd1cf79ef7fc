/*
 * Copies chosen properties of one node, line or macro-element to the other selected items of the
 * same kind, and asks for confirmation before an analysis. An assignment dialog is opened by the
 * source's number, shows one tick box with the source's current value for each group of
 * properties, and on OK passes the ticks to the matching copying function. That function takes the
 * model from the input manager's view, notifies it through Update, writes the targets, adjusts
 * dependent loads and redraws. Tick boxes are identified by the order in which they were added, so
 * that order and the arguments of the copying functions belong together.
 */
#include "DS_Dlg_Prirazeni.h"

#include "ComPtr.h"
#include "DS_Admin.h"
#include "DS_DlgSupp.h"
#include "DS_Data.h"
#include "DS_Items.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "FZatStav.h"
#include "KVMessage.h"
#include "KVNumber.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

namespace velt::plate {

namespace {

std::string Fmt(units::IFU_Base* Unit, double Value) { return FormatInUnit(Unit, Value); }
std::string UnitName(units::IFU_Base* Unit) { return UnitNameOf(Unit); }

// Replaces each %s by the next argument: "C1 = %s [%s]" with "5" and "m" gives "C1 = 5 [m]". Other
// characters, including other percent sequences, are copied as they stand. Surplus arguments are
// ignored, and a %s without an argument stays in the text. Inserted text is not searched again.
std::string Printf(const char* Pattern, std::initializer_list<std::string> Args) {
  std::string out;
  auto arg = Args.begin();
  for (const char* p = Pattern; *p; ++p) {
    if (p[0] == '%' && p[1] == 's' && arg != Args.end()) {
      out += *arg++;
      ++p;
    } else {
      out += *p;
    }
  }
  return out;
}

// Pattern must contain exactly one %d. A text longer than the buffer is cut off, not overrun.
std::string Counted(const char* Pattern, std::int32_t N) {
  char text[128];
  std::snprintf(text, sizeof text, Pattern, N);
  return text;
}

// Without a material the text is empty; there is no placeholder here.
std::string MaterialName(materials::IMaterialBase* Material) {
  std::string name;
  if (Material) Material->GetName(&name);
  return name;
}

// Item cannot be deduced from the untyped list and must be named by the caller. The source is
// counted too if it is selected: with five selected nodes including the source the dialog shows 5,
// while Targets returns 4.
template <class Item>
std::int32_t SelectedCount(const TWRCollection& List) {
  std::int32_t n = 0;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) n += static_cast<Item*>(List.GetItem(i))->Selected;
  return n;
}

// Every selected item of the list but the source.
template <class Item>
std::vector<Item*> Targets(const TWRCollection& List, const Item& Source) {
  // The pointers still belong to the list; the vector only gathers them for the copying loop.
  std::vector<Item*> r;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i)
    if (auto* item = static_cast<Item*>(List.GetItem(i)); item->Selected && item != &Source) r.push_back(item);
  return r;
}

// Passes each load case of type TDSZatStav to the body and skips entries of another type.
template <class Body>
void ForEachLoadCase(TDSData& Model, Body body) {
  for (std::int32_t i = Model.LoadCases->GetBaseIndex(); i <= Model.LoadCases->GetLastIndex(); ++i)
    if (auto* lc = dynamic_cast<TDSZatStav*>(Model.LoadCases->GetZatStav(i))) body(*lc);
}

// The kind's table (all cells) and the whole drawing again.
void Refresh(TDSItemKind Kind) {
  // Without a view there is nothing to redraw. A kind without a current table still gets the
  // drawing invalidated.
  IDSAdminView* view = DSAdminView();
  if (!view) return;
  if (IDSItemTable* table = view->CurrentTable(Kind)) table->Reload();
  view->InvalidateAll();
}

}  // namespace

// --- Copying -----------------------------------------------------------------------------------------

void StycnikAssign(const TDSStycnik& Source, bool Densification, bool Supports) {
  IDSAdminView* view = DSAdminView();
  if (!view || !view->Model()) return;
  TDSData& model = *view->Model();
  // Update comes before the first target is written. Its level depends on whether the
  // densification is copied, whatever else is ticked with it.
  model.Update(Densification ? 2 : 3);
  // The source is left out, so the loop never writes to the object it reads from.
  for (TDSStycnik* node : Targets(*model.Nodes, Source)) {
    if (Densification) {
      node->Densify = Source.Densify;
      node->DensifyReach = Source.DensifyReach;
      node->DensifyLength = Source.DensifyLength;
    }
    if (Supports) {
      // The three components are copied as a whole, so free directions of the source also become
      // free in the target.
      for (int k = 0; k < 3; ++k) node->Supports[k] = Source.Supports[k];
      // The node's deformations are removed from the load cases whenever supports are copied, even
      // if the new supports equal the old ones.
      ForEachLoadCase(model, [node](TDSZatStav& lc) { lc.DropNodeDeformations(node); });
    }
  }
  Refresh(dkNode);
}

void LinieAssign(const TDSLinie& Source, bool Densification, bool Supports, bool Beam) {
  IDSAdminView* view = DSAdminView();
  if (!view || !view->Model()) return;
  TDSData& model = *view->Model();
  // The same levels as for nodes: 2 with densification, 3 for supports or beam data alone.
  model.Update(Densification ? 2 : 3);
  for (TDSLinie* line : Targets(*model.Lines, Source)) {
    if (Densification) {
      line->Densify = Source.Densify;
      line->DensifyReach = Source.DensifyReach;
      line->DensifyLength = Source.DensifyLength;
    }
    if (Supports) {
      line->SupportW = Source.SupportW;
      line->SupportFiT = Source.SupportFiT;
      ForEachLoadCase(model, [line](TDSZatStav& lc) { lc.DropLineDeformations(line); });
    }
    if (Beam) {
      // The former state must be kept before it is overwritten; the comparison after the copying
      // depends on it.
      const bool was = line->IsBeam;
      line->IsBeam = Source.IsBeam;
      line->Material = Source.Material;  // shared
      // The old section goes first, so a source without one leaves the target without one as well.
      // This relies on Targets leaving out the source, whose own section would otherwise be
      // destroyed before it is read.
      line->CrossSection.reset();
      if (const TDSDediraPrurez* s = Source.CrossSection.get()) {
        // Each line gets a section object of its own, so a later change of one line's values does
        // not reach the others. The members are copied one by one, and a new member of
        // TDSDediraPrurez has to be added here too.
        auto copy = std::make_unique<TDSDediraPrurez>();
        copy->Popis = s->Popis;
        copy->It = s->It;
        copy->I2 = s->I2;
        copy->A = s->A;
        copy->As = s->As;
        copy->BeamKind = s->BeamKind;
        copy->Dim1 = s->Dim1;
        copy->Dim2 = s->Dim2;
        copy->Dim3 = s->Dim3;
        copy->Dim4 = s->Dim4;
        copy->Dim5 = s->Dim5;
        copy->Section = s->Section;  // the component is shared
        line->CrossSection = std::move(copy);
      }
      // A beam that came or went changes what a temperature load on the line means.
      if (was != line->IsBeam)
        ForEachLoadCase(model, [line](TDSZatStav& lc) {
          // Only load cases with the temperature code lose their loads on this line; line loads in
          // other load cases stay.
          if (lc.Code == kCodeTemperature) lc.DeleteLineLoads(line);
        });
    }
  }
  // Called once after the loop, so that it works with the materials and sections already copied.
  GenerujVlastniTihu(model);
  Refresh(dkLine);
}

void MakroprvekAssign(const TDSMakroprvek& Source, bool Thickness, bool Material, bool SideLength, bool Subsoil) {
  IDSAdminView* view = DSAdminView();
  if (!view || !view->Model()) return;
  TDSData& model = *view->Model();
  // Here the level depends on the mesh side length; thickness, material and subsoil alone give 3.
  model.Update(SideLength ? 2 : 3);
  for (TDSMakroprvek* macro : Targets(*model.MacroElements, Source)) {
    if (Thickness) macro->Thickness = Source.Thickness;
    if (Material) macro->Material = Source.Material;  // shared
    if (SideLength) macro->MeshSize = Source.MeshSize;
    // The switch and both constants are copied together, so a source without subsoil also turns it
    // off in the targets.
    if (Subsoil) {
      macro->OnSubsoil = Source.OnSubsoil;
      macro->C1 = Source.C1;
      macro->C2 = Source.C2;
    }
  }
  // As for lines, this has to wait until the last target has its new thickness and material.
  GenerujVlastniTihu(model);
  Refresh(dkMacro);
}

// --- The dialogs -------------------------------------------------------------------------------------

TDlg_Prirazeni::TDlg_Prirazeni(QWidget* Parent, const char* Name) : QDialog(Parent) {
  // Lays out what the three assignment dialogs share. The derived constructors then set the two
  // information labels and add their groups, which go into the groups_ layout prepared here.
  setObjectName(QLatin1String(Name));
  setWindowTitle(QStringLiteral("Přiřazení vlastností"));
  auto* layout = new QVBoxLayout(this);
  auto* info = new QGroupBox(QStringLiteral("Informace"), this);
  auto* il = new QVBoxLayout(info);
  LA_Pocet = new QLabel(info);
  LA_Pocet->setObjectName(QStringLiteral("LA_Pocet"));
  LA_Zdroj = new QLabel(info);
  LA_Zdroj->setObjectName(QStringLiteral("LA_Zdroj"));
  il->addWidget(LA_Pocet);
  il->addWidget(LA_Zdroj);
  layout->addWidget(info);
  auto* props = new QGroupBox(QStringLiteral("Přiřazované vlastnosti"), this);
  groups_ = new QVBoxLayout(props);
  layout->addWidget(props);
  OkCancelRow(this, layout, BB_OK, BB_Storno);
}

// Adds a tick box with the source's value beneath it. The box's position in Boxes is the number
// that Ticked takes, and Values runs parallel to it.
void TDlg_Prirazeni::AddGroup(const char* Name, const char* Caption, const std::string& Value) {
  auto* box = new QCheckBox(QString::fromUtf8(Caption), this);
  box->setObjectName(QLatin1String(Name));
  auto* value = new QLabel(QString::fromStdString(Value), this);
  value->setContentsMargins(20, 0, 0, 4);
  groups_->addWidget(box);
  groups_->addWidget(value);
  Boxes.push_back(box);
  Values.push_back(value);
}

// Group must be smaller than the number of groups added; the index is not checked.
bool TDlg_Prirazeni::Ticked(std::size_t Group) const { return Boxes[Group]->isChecked(); }

// Accepting without a single tick shows a message and leaves the dialog open. Cancelling skips
// both the check and the assignment.
void TDlg_Prirazeni::done(int Result) {
  if (Result == QDialog::Accepted) {
    bool any = false;
    for (QCheckBox* b : Boxes) any = any || b->isChecked();
    if (!any) {
      AppMessageDlg("Nejsou vybrány žádné vlastnosti k přiřazení!", mkError, mbOK, 0, -1);
      return;
    }
    // The derived dialog's Assign does the copying before the dialog closes, so callers have
    // nothing left to do after exec.
    Assign();
  }
  QDialog::done(Result);
}

namespace {

// The reach and the length share one unit, which is therefore printed once at the end.
std::string DensificationText(bool Densify, double Reach, double Length) {
  if (!Densify) return "(nezadáno)";
  return Printf("Dosah: %s, délka: %s [%s]", {Fmt(LengthUnit(), Reach), Fmt(LengthUnit(), Length), UnitName(LengthUnit())});
}

// Kind 0 is an unsupported direction.
bool Free(const TSupportComponent& C) { return C.SupportKind == 0; }

}  // namespace

// The source is kept by reference and read again in Assign, so it must exist until the dialog
// closes.
TDlg_PrirazeniStycniku::TDlg_PrirazeniStycniku(const TDSData& Model, const TDSStycnik& Source, QWidget* Parent)
    : TDlg_Prirazeni(Parent, "TDlg_PrirazeniStycniku"), FSource(Source) {
  LA_Pocet->setText(QString::fromStdString(Counted("Počet vybraných styčníků %d", SelectedCount<TDSStycnik>(*Model.Nodes))));
  LA_Zdroj->setText(QString::fromStdString(Counted("Podle styčníku číslo %d", Source.Number)));
  AddGroup("CB_Zahusteni", "Zahuštění sítě konečných prvků",
           DensificationText(Source.Densify, Source.DensifyReach, Source.DensifyLength));
  const TSupportComponent* s = Source.Supports;
  // The short text appears only if all three components are free; otherwise all three are listed.
  // The first is a displacement and uses the spring unit, the other two are rotations and use the
  // rotational one.
  AddGroup("CB_Podepreni", "Podepření",
           Free(s[0]) && Free(s[1]) && Free(s[2])
               ? std::string("(nepodepřený)")
               : Printf("Wz: %s, FiX: %s, FiY: %s", {SupportText(s[0], NodeSpringUnit()), SupportText(s[1], NodeRotSpringUnit()),
                                                     SupportText(s[2], NodeRotSpringUnit())}));
}

// Group 0 is the densification and group 1 the supports, in the order of the AddGroup calls above.
void TDlg_PrirazeniStycniku::Assign() { StycnikAssign(FSource, Ticked(0), Ticked(1)); }

TDlg_PrirazeniLinii::TDlg_PrirazeniLinii(const TDSData& Model, const TDSLinie& Source, QWidget* Parent)
    : TDlg_Prirazeni(Parent, "TDlg_PrirazeniLinii"), FSource(Source) {
  LA_Pocet->setText(QString::fromStdString(Counted("Počet vybraných linií %d", SelectedCount<TDSLinie>(*Model.Lines))));
  LA_Zdroj->setText(QString::fromStdString(Counted("Podle linie číslo %d", Source.Number)));
  AddGroup("CB_Zahusteni", "Zahuštění sítě konečných prvků",
           DensificationText(Source.Densify, Source.DensifyReach, Source.DensifyLength));
  AddGroup("CB_Podepreni", "Podepření",
           Free(Source.SupportW) && Free(Source.SupportFiT)
               ? std::string("(nepodepřený)")
               : Printf("Wz: %s, FiT: %s", {SupportText(Source.SupportW, LineSpringUnit()),
                                           SupportText(Source.SupportFiT, LineRotSpringUnit())}));
  // A beam may have no section yet, and its description is then left empty. A line that is not a
  // beam can be a source as well: ticking this group removes the beam from the targets.
  AddGroup("CB_Dedira", "Deskový nosník",
           Source.IsBeam ? Printf("Materiál: %s, průřez: %s", {MaterialName(Source.Material.Get()),
                                                               Source.CrossSection ? Source.CrossSection->Popis : std::string()})
                         : std::string("(nezadaný)"));
}

// The groups 0, 1 and 2 are densification, supports and beam, matching the parameters of
// LinieAssign.
void TDlg_PrirazeniLinii::Assign() { LinieAssign(FSource, Ticked(0), Ticked(1), Ticked(2)); }

// The same scheme with four groups. Thickness and mesh length are shown in the length unit, while
// the two subsoil constants each have a unit of their own.
TDlg_PrirazeniMakroprvku::TDlg_PrirazeniMakroprvku(const TDSData& Model, const TDSMakroprvek& Source, QWidget* Parent)
    : TDlg_Prirazeni(Parent, "TDlg_PrirazeniMakroprvku"), FSource(Source) {
  LA_Pocet->setText(
      QString::fromStdString(Counted("Počet vybraných makroprvků %d", SelectedCount<TDSMakroprvek>(*Model.MacroElements))));
  LA_Zdroj->setText(QString::fromStdString(Counted("Podle makroprvku číslo %d", Source.Number)));
  AddGroup("CB_Tloustka", "Tloušťka", Printf("Tloušťka = %s [%s]", {Fmt(LengthUnit(), Source.Thickness), UnitName(LengthUnit())}));
  AddGroup("CB_Material", "Materiál", Printf("Materiál: %s", {MaterialName(Source.Material.Get())}));
  AddGroup("CB_Zahusteni", "Délka prvků sítě", Printf("Délka: %s [%s]", {Fmt(LengthUnit(), Source.MeshSize), UnitName(LengthUnit())}));
  AddGroup("CB_Podlozi", "Podloží",
           Source.OnSubsoil ? Printf("C1 = %s [%s], C2 = %s [%s]", {Fmt(SubsoilC1Unit(), Source.C1), UnitName(SubsoilC1Unit()),
                                                                   Fmt(SubsoilC2Unit(), Source.C2), UnitName(SubsoilC2Unit())})
                            : std::string("(nezadáno)"));
}

// The tick order matches the parameters: thickness, material, side length, subsoil. The arguments
// are all bool, so the compiler would not notice a swap.
void TDlg_PrirazeniMakroprvku::Assign() { MakroprvekAssign(FSource, Ticked(0), Ticked(1), Ticked(2), Ticked(3)); }

namespace {

// The dialog of a kind for its source found by number in the input manager's model.
template <class Dialog, class Item>
void RunAssignDialog(Item* (TDSData::*Find)(std::int32_t) const, std::int32_t Number, QWidget* Parent) {
  IDSAdminView* view = DSAdminView();
  if (!view || !view->Model()) return;
  // Find is the lookup method for the kind, passed as a member pointer. For an unknown number it
  // gives null, and no dialog appears.
  if (const Item* source = (view->Model()->*Find)(Number)) {
    Dialog dialog(*view->Model(), *source, Parent);
    // The result is not needed, because an accepted dialog has already done the assignment in
    // done().
    dialog.exec();
  }
}

}  // namespace

// This and the two functions below differ only in the dialog type, the item type and the lookup
// method they pass on.
void StycnikAssignDialog(std::int32_t Number, QWidget* Parent) {
  RunAssignDialog<TDlg_PrirazeniStycniku, TDSStycnik>(&TDSData::NodeByNumber, Number, Parent);
}

void LinieAssignDialog(std::int32_t Number, QWidget* Parent) {
  RunAssignDialog<TDlg_PrirazeniLinii, TDSLinie>(&TDSData::LineByNumber, Number, Parent);
}

void MakroprvekAssignDialog(std::int32_t Number, QWidget* Parent) {
  RunAssignDialog<TDlg_PrirazeniMakroprvku, TDSMakroprvek>(&TDSData::MacroElementByNumber, Number, Parent);
}

// --- Before the analysis -----------------------------------------------------------------------------

TDlg_PredVypoctem::TDlg_PredVypoctem(const TDSData& Model, QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDlg_PredVypoctem"));
  setWindowTitle(QStringLiteral("Výpočet"));
  auto* layout = new QVBoxLayout(this);
  LA_ZS = new QLabel(QString::fromStdString(Counted("Počet zat.stavů : %d", Model.LoadCases->GetCount())), this);
  LA_ZS->setObjectName(QStringLiteral("LA_ZS"));
  LA_KO = new QLabel(QString::fromStdString(Counted("Počet kombinací : %d", Model.Combinations->GetCount())), this);
  LA_KO->setObjectName(QStringLiteral("LA_KO"));
  layout->addWidget(LA_ZS);
  layout->addWidget(LA_KO);
  // An empty text means that the design input is complete. Otherwise it names the fault, which is
  // shown in red.
  const std::string check = Model.CheckDesignInput();
  LA_Dimenzace = new QLabel(QString::fromStdString(check), this);
  LA_Dimenzace->setObjectName(QStringLiteral("LA_Dimenzace"));
  LA_Dimenzace->setWordWrap(true);
  LA_Dimenzace->setStyleSheet(QStringLiteral("color: red"));
  CB_Dimenzace = new QCheckBox(QStringLiteral("Počítat dimenzování"), this);
  CB_Dimenzace->setObjectName(QStringLiteral("CB_Dimenzace"));
  CB_Dimenzace->setChecked(Model.DesignEnabled);
  layout->addWidget(LA_Dimenzace);
  layout->addWidget(CB_Dimenzace);
  // Exactly one of the two is shown: the fault if there is one, or the choice whether to compute
  // the design.
  LA_Dimenzace->setVisible(!check.empty());
  CB_Dimenzace->setVisible(check.empty());
  OkCancelRow(this, layout, BB_OK, BB_Storno, QStringLiteral("&Počítat"), QStringLiteral("&Storno"));
}

// Answers true if the analysis is to start. A fault in the design input does not prevent that.
bool PredVypoctemDialog(TDSData& Model, QWidget* Parent) {
  TDlg_PredVypoctem dialog(Model, Parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  // With faulty design input the tick box was hidden, so its state is not taken over and
  // DesignEnabled keeps its previous value.
  if (Model.CheckDesignInput().empty()) Model.DesignEnabled = dialog.CB_Dimenzace->isChecked();
  return true;
}

}  // namespace velt::plate
