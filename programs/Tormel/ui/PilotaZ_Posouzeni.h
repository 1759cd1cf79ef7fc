#pragma once
// What the pile program's three analysis frames share: the bar over a stage's numbered records
// ("Posouzení:", "&Přidat", "&Odstranit", the tabs "[n]", "Po&drobně"), the record of the tab
// shown, and the short results of a record in the report preview. Main thread only.

#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <string>

class QHBoxLayout;
class QPushButton;
class QTabBar;
class QWidget;
class TPilotaVypocet;
class TPilotaVypocetList;

struct TRecordBar {
  QTabBar* Tabs = nullptr;
  QPushButton* Add = nullptr;
  QPushButton* Del = nullptr;
  QPushButton* Details = nullptr;
};

// The bar's controls, children of Frame, in a row for the frame's layout.
QHBoxLayout* CreateRecordBar(QWidget* Frame, TRecordBar& Bar);
// Removes every tab, then adds one "[n]" per record when Count is given; "&Odstranit" is
// enabled with records. The tab bar's signals are blocked meanwhile.
void ClearRecordTabs(QTabBar* Tabs);
void FillRecordTabs(const TRecordBar& Bar, std::int32_t Count);
// The record of the tab shown, nullptr without tabs or beyond the list.
TPilotaVypocet* TabRecord(const QTabBar* Tabs, const TPilotaVypocetList* List);

using TShowPreview = std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Caption)>;
// A report preview whose output Compute writes, handed to Show when given, else shown at Width
// by Height (0: its own size) under Caption.
void ShowRecordPreview(const std::function<void(velt::report::IVeltVystup* Output)>& Compute,
                       const std::string& Caption, const TShowPreview& Show, std::int32_t Width = 0,
                       std::int32_t Height = 0);
