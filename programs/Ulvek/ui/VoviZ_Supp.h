#pragma once
// Small pieces the soil-nailing program's frames share: a colour button's swatch, the number
// format of one of the program's units, and the base of the drawing-settings pages. Main thread
// only.

#include "KVNumber.h"
#include "QLZ_LayerUi.h"
#include "QL_Units.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QString>
#include <QTabBar>
#include <QWidget>

#include <cstdint>
#include <functional>

class TQLBase;

namespace velt::vovi {

// The button shows Colour (0x00BBGGRR) as its background.
void SetColourButton(QPushButton* Button, std::int32_t Colour);

// The quantity objects of the values the frames show in their own units: millimetres (bar and
// nail diameters, covers), the nail's capacity per metre, the facing's moments and forces.
inline constexpr std::int32_t kMillimetreUnit = 5;
inline constexpr std::int32_t kCapacityUnit = 32;
inline constexpr std::int32_t kMomentUnit = ql_unit::kMoment;
inline constexpr std::int32_t kForceUnit = ql_unit::kForce;
// "[unit]" with the unit name of quantity object Unit; before the objects exist (tests, tools)
// the name Fallback.
QString UnitCaption(std::int32_t Unit, const char* Fallback);
// The unit name alone, the same way.
std::string UnitName(std::int32_t Unit, const char* Fallback);

// The header row of a frame of records: the bold Caption, "&Přidat" and "&Odstranit", the tabs of
// the records and "Po&drobně", added to Layout.
void AddRecordHeader(QWidget* Frame, QBoxLayout& Layout, const QString& Caption, QPushButton*& Add, QPushButton*& Del,
                     QTabBar*& Tabs, QPushButton*& Details);

// A page of the drawing settings: one group of controls kept 8 pixels narrower than the page,
// filled from the layer's settings whenever the page paints. The settings travel with the data
// file, so every change marks the document modified.
class TVoviSettingsPage : public QWidget {
  Q_OBJECT
 public:
  TVoviSettingsPage(QWidget* Parent, const char* Name, const QString& Group, int Width, int Height);

  // The controls from the settings; Loading is set meanwhile.
  virtual void LoadControls() = 0;
  // The colour dialog for Colour; on OK the layer shows the new colour and the document is
  // modified.
  void EditColour(TColor& Colour);
  // After the controls changed a setting: the layer redrawn, the document modified.
  void SettingsChanged();
  // A colour button of the group, 40 pixels wide, that edits the colour Target answers (none
  // while it answers nullptr).
  QPushButton* ColourButton(const char* Name, std::function<TColor*()> Target = {});
  // A check box "Kreslit" of the group that runs ControlsChanged when clicked.
  QCheckBox* DrawCheck(const char* Name);
  // A check box or an edit of the page changed; ignored while loading.
  virtual void ControlsChanged() {}

  TQelLayer* PageLayer = nullptr;
  TQLBase* Document = nullptr;
  bool Loading = false;
  QGroupBox* GB_Group;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};

}  // namespace velt::vovi
