#pragma once
// The pattern of the plate program's one-item dialogs (node, line, macro-element, opening): three
// modes (new: "&Přidej" stores one item after another and the dialog stays open; edit: "&OK" and
// "&Storno"; prototype: the template of new items), a working copy that the dialog owns until it
// hands it to the input manager, the number below the pages with its check, and checks that stop
// at the first failure with a box of the kind "Chyba" and the focus on the faulty control.
//
// A kind's dialog derives from TDlg_DS_1Item and supplies its checks and its hand-over. Main
// thread only; modal.

#include "DS_OtherUtils.h"
#include "DS_Ranges.h"
#include "FClasses.h"
#include "KVEntryRange.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class TCustomFloatEdit;
class TFloatEdit;
class TIntEdit;
class TTextEdit;
class TTextEdit;

namespace velt::units {
struct IFU_Base;
}
namespace velt::materials {
struct IMaterialBase;
}

namespace velt::plate {

class TDSData;
class TDSOblast;

// Modes of the dialogs.
inline constexpr std::int32_t kModeNew = 1;
inline constexpr std::int32_t kModeEdit = 2;
inline constexpr std::int32_t kModePrototype = 4;

class TDlg_DS_1Item : public QDialog {
  Q_OBJECT
 public:
  TDlg_DS_1Item(QWidget* Parent, const char* Unit);

  // Places the dialog at the asking table (below it, else above it) or at the screen centre, runs
  // it modally and answers whether it closed with OK.
  bool Run(QWidget* Table);

  TDSData* Model() const;
  std::int32_t Mode() const { return FMode; }
  std::int32_t Index() const { return FIndex; }
  std::int32_t OldNumber() const { return FOldNumber; }
  bool Updating() const { return FUpdating; }

  // "&Přidej": the checks, then a copy of the working item to the model; the number moves on to
  // the smallest free one above it.
  void AddClick();

  QTabWidget* Pages = nullptr;
  QLabel* LA_Cislo = nullptr;
  TIntEdit* IE_Cislo = nullptr;
  QPushButton* BT_OK = nullptr;
  QPushButton* BT_Pridej = nullptr;
  QPushButton* BT_Storno = nullptr;
  // The "&Zahuštění sítě" page of nodes and lines: the check box enables the group with the reach
  // of the singularity and the element side (SideLabel names where the side is kept).
  QCheckBox* CB_ZahusteniSite = nullptr;
  QGroupBox* GB_Zahusteni = nullptr;
  TFloatEdit* FE_DosahSingularity = nullptr;
  TFloatEdit* FE_DelkaStranyPrvku = nullptr;

 protected:
  // ReachMayBeZero: a reach of 0 passes the check (the element side never does).
  void AddDensificationPage(const QString& CheckText, const QString& SideLabel, bool ReachMayBeZero);
  // The mode and index are checked (another mode is internal error of the unit, number 1), the
  // buttons arranged for the mode and the number shown.
  void SetupMode(std::int32_t Mode, std::int32_t Index, std::int32_t OldNumber);
  void SetNumber(std::int32_t Number);
  // The box of the kind "Chyba"; the focus goes to Focus (its page first) when given.
  void Error(const std::string& Text, QWidget* Focus = nullptr);
  void FocusControl(QWidget* Control);
  // The controls' own checks over the whole dialog, then the number check: when it differs from
  // the old number and another item has it, Taken (with "%d") is shown.
  bool CheckNumber(const char* Taken, std::int32_t (*NumberFree)(const TDSData&, std::int32_t));
  // The boundary text read against the model's lines into Region's boundary when they close; else
  // the reading's message, or that the lines do not close, with the focus on Text. A reading code
  // outside 0 to 4 is internal error InternalError of the unit.
  bool ParseBoundary(TTextEdit* Text, TDSOblast& Region, std::int32_t InternalError);

  // The kind's checks before "&Přidej" and OK; the hand-over on OK (edit and prototype) and on
  // "&Přidej" (a copy; answers the number used).
  virtual bool CheckInput() = 0;
  virtual void HandOver() = 0;
  virtual std::int32_t AddCopy() = 0;
  // The smallest free number above After.
  virtual std::int32_t NextNumber(std::int32_t After) const = 0;
  // Where the focus goes after "&Přidej".
  virtual void AfterAdd() {}

  void done(int Result) override;
  // Enter in Control moves the focus to the control Target answers (none: Enter does as usual).
  void EnterMovesTo(QWidget* Control, std::function<QWidget*()> Target);
  // The button that stores: "&Přidej" in new mode, else OK.
  QWidget* StoreButton() const;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

  std::string FUnit;
  std::int32_t FMode = kModeNew;
  std::int32_t FIndex = -1;
  std::int32_t FOldNumber = 0;
  bool FUpdating = false;
  bool FHandedOver = false;

 private:
  std::vector<std::pair<QWidget*, std::function<QWidget*()>>> FEnterTargets;
};

// A bound of an edit's range that asks for the widest value its quantity takes (PlateUnitLimit).
inline constexpr double kHuge = 1e99;

// The widest value (either way) an edit of the plate's quantity takes where its field has no
// narrower bound, in the unit the plate shows it in: what a plate in a building can carry, be
// supported by or be made of. Beyond it the value is a slip of the keyboard and is refused where it
// is typed, naming the field, instead of reaching the analysis. The plate's units are its own
// objects, so its table stands beside the geotechnical quantities' (QuantityLimit); both end at the
// one backstop.
double PlateUnitLimit(units::IFU_Base* Unit);

// An edit of a plate quantity, made through the one call (UnitEntry): its number format (Places
// more decimals), its range and whether it may stay empty. A bound of kHuge (or -kHuge) is the
// quantity's own (PlateUnitLimit), which the edit also keeps as its limit.
void QuantityEdit(TCustomFloatEdit* Edit, units::IFU_Base* Unit, double Min, double Max, bool AllowEmpty,
                  int MorePlaces = 0);
// The same with the range that the record keeps beside itself (DS_Ranges), which its reader holds
// the stored value to.
void QuantityEdit(TCustomFloatEdit* Edit, units::IFU_Base* Unit, const TEntryRange& Range, bool AllowEmpty = false,
                  int MorePlaces = 0);
QString UnitLabelText(units::IFU_Base* Unit, int Power = 1);
// A read-only list of values (name; symbol; "="; value; unit) and one row of it.
QTreeWidget* NewValueList(QWidget* Parent);
void AddValueRow(QTreeWidget* List, const QString& Name, const QString& Symbol, const QString& Value,
                 const QString& Unit);
// A value in the number format of its unit.
QString ValueText(units::IFU_Base* Unit, double Value);
// The material's name and its modulus, shear modulus, thermal expansion (with temperature loads)
// and unit weight; None in the name without a material or while the list is not Shown.
void ShowMaterialRows(TTextEdit* Name, QTreeWidget* List, materials::IMaterialBase* M, bool Shown,
                      const QString& None);
// An item number edit: at least Min, at most five characters, empty allowed or not.
void NumberEdit(TIntEdit* Edit, bool AllowEmpty, std::int32_t Min = 1);

// The working copy of a mode: a clone of the prototype (new: with the smallest free number of
// List) or of the item at Index of List (edit, OldNumber its number; else 0). A mode other than
// new, edit and prototype, or an index that names no item, is internal error Unit 1.
template <class T>
std::unique_ptr<T> WorkingCopyFor(std::int32_t Mode, std::int32_t Index, const T& Prototype, const TWRCollection& List,
                                  TDSData* Model, const char* Unit, std::int32_t& OldNumber) {
  const T* source = &Prototype;
  OldNumber = 0;
  if (Mode == kModeEdit) source = dynamic_cast<const T*>(List.ItemOrNil(Index));
  if (!source || (Mode != kModeNew && Mode != kModeEdit && Mode != kModePrototype)) RaiseInternalError(Unit, 1);
  std::unique_ptr<T> copy(static_cast<T*>(source->Clone(0).release()));
  copy->Model = Model;
  if (Mode == kModeNew) copy->Number = NextFreeNumber(List, 0);
  if (Mode == kModeEdit) OldNumber = source->Number;
  return copy;
}

// The caption of a mode: New, Edit followed by " %d" with the old number, or Prototype; another
// mode is internal error Unit 2.
QString ModeCaption(std::int32_t Mode, const QString& New, const QString& Edit, const QString& Prototype,
                    std::int32_t OldNumber, const char* Unit);

// The modal run of a kind's dialog in a mode (a prototype is not placed at a table).
template <class D>
bool RunItemDialog(std::int32_t Mode, std::int32_t Index, QWidget* Table) {
  D dialog;
  dialog.Setup(Mode, Index);
  return dialog.Run(Mode == kModePrototype ? nullptr : Table);
}

// "&Přidej": a copy of the working item goes to the manager's insert; answers its number.
template <class T>
std::int32_t InsertCopy(const T& Item, TDSData* Model, std::int32_t (*Insert)(std::unique_ptr<T>)) {
  std::unique_ptr<T> copy(static_cast<T*>(Item.Clone(0).release()));
  copy->Model = Model;
  const std::int32_t number = copy->Number;
  Insert(std::move(copy));
  return number;
}

// OK: the working item replaces the edited one (Index follows it) or becomes the prototype; in
// another mode Error, when not 0, is the unit's internal error.
template <class T>
void HandOverItem(std::int32_t Mode, std::int32_t& Index, std::unique_ptr<T>& Item,
                  void (*Replace)(std::int32_t&, std::unique_ptr<T>), void (*SetPrototype)(std::unique_ptr<T>),
                  const char* Unit, int Error) {
  if (Mode == kModeEdit) Replace(Index, std::move(Item));
  else if (Mode == kModePrototype) SetPrototype(std::move(Item));
  else if (Error != 0) RaiseInternalError(Unit, Error);
}

}  // namespace velt::plate
