/*
 * Finds a text's position among a combo box's or grid cell's items and turns a selected name back
 * into its program, with one shared search for both controls.
 */
#include "RiruzZ_UtilUi.h"

#include "FClasses.h"
#include "KVConnect.h"
#include "RCCells.h"

#include <QComboBox>

namespace {

constexpr char kUnit[] = "RiruzZ_Util";

// A result of 0 can mean the first item, no match or an empty list.
int IndexIn(const QStringList& Items, const QString& Text) {
  const int i = Items.indexOf(Text);
  return i < 0 ? 0 : i;
}

// Null entries are skipped in the search, but the fallback returns the first entry as it stands.
TVeltProgram* ProgramNamed(const QString& Name, const TProgramList& Programs) {
  if (Programs.empty()) RaiseInternalError(kUnit, 4);
  const std::string name = Name.toStdString();
  for (TVeltProgram* program : Programs)
    if (program && program->AppName == name) return program;
  return Programs.front();
}

}  // namespace

int ComboIndexOf(const QComboBox& Combo, const QString& Text) {
  QStringList items;
  for (int i = 0; i < Combo.count(); ++i) items << Combo.itemText(i);
  return IndexIn(items, Text);
}

int CellIndexOf(TDropDownCell& Cell, const QString& Text) { return IndexIn(Cell.Items(), Text); }

TVeltProgram* ComboSelectedItem(const QComboBox& Combo, const TProgramList& Programs) {
  return ProgramNamed(Combo.currentIndex() >= 0 ? Combo.currentText() : QString(), Programs);
}

TVeltProgram* CellSelectedItem(TDropDownCell& Cell, const TProgramList& Programs) {
  const QStringList items = Cell.Items();
  const int i = Cell.ItemIndex();
  // The index is checked against the items, so a missing or outdated selection falls back to the
  // first program.
  return ProgramNamed(i >= 0 && i < items.size() ? items[i] : QString(), Programs);
}
