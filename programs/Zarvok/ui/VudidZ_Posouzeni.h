#pragma once
// What the spread footing's analysis frames share: the bar over a stage's numbered records
// ("Posouzení:", "&Přidat", "&Odstranit", the tabs "[n]", the hidden "Po&drobně"), the brief
// report layer that draws a record's short results in the plan view's text box, and the preview
// of those results. Main thread only.

#include "QLZ_LayerUi.h"
#include "VeltVystup.h"

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QTabBar;
class QWidget;
class TQLBase;
class TSedFaze;
class TVeltObject;
class TVudidZaznamList;

struct TVudidRecordBar {
  QTabBar* Tabs = nullptr;
  QPushButton* Add = nullptr;
  QPushButton* Del = nullptr;
  QPushButton* Details = nullptr;
};

// The bar's controls, children of Frame, in a row for the frame's layout.
QHBoxLayout* CreateVudidRecordBar(QWidget* Frame, TVudidRecordBar& Bar);
// Removes every tab (the tab bar's signals blocked meanwhile).
void ClearVudidTabs(QTabBar* Tabs);
// One tab "[n]" per record; "&Odstranit" enabled with records, else "&Přidat" takes the focus.
void FillVudidTabs(const TVudidRecordBar& Bar, std::int32_t Count);

// Adds (through Add) the first record that entering a mode without records makes for the user to
// look at: it is made from the job as it stands, so the job counts as changed no more than it did.
void AddFirstVudidRecord(TQLBase* Document, const std::function<void()>& Add);

// The record of the tab shown (list base index + tab), nil without tabs or beyond the list.
TVeltObject* TabRecord(const QTabBar* Tabs, const TVudidZaznamList* List);

// The loads a record may choose: "Automaticky vybírat maxima" (0), then the stage's loads of the
// kind (1 design, 2 service, 0 every one), each item carrying its list index.
void FillLoadList(QComboBox* List, const TSedFaze* Stage, std::int32_t Kind);
// The record's load index of the item chosen (0 for the first), and the item of a load index.
std::int32_t LoadOfItem(const QComboBox* List);
int ItemOfLoad(const QComboBox* List, std::int32_t Load);

using TShowVudidPreview = std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Caption)>;
// A report preview whose output Compute writes, handed to Show when given, else shown.
void ShowVudidPreview(const std::function<void(velt::report::IVeltVystup* Output)>& Compute,
                      const std::string& Caption, const TShowVudidPreview& Show);

// The brief report: part 0 reserves the text box (0, 0)-(10, 10), part 1 draws the text; two
// parts while the frame shows a record (HasRecord), none otherwise. Another part is internal
// error ErrorCode of Unit.
class TLayer_VudidVystup : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VudidVystup)
 public:
  explicit TLayer_VudidVystup(TPolyCollectionAdapter* Adapter);
  ~TLayer_VudidVystup() override;

  std::int32_t GetItemCount() override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  velt::com::ComPtr<velt::report::IVeltStringList> Lines;

 protected:
  virtual bool HasRecord() const { return false; }
  const char* Unit = "VudidZ_1MS";
  std::int32_t ErrorCode = 2;
};
