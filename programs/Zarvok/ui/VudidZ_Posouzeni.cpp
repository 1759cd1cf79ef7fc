/*
 * Builds the row of controls over a numbered record list, keeps its tabs in step with the list,
 * fills a load chooser, and shows a record's short results in the plan or in a preview. Tab
 * position, list index and chooser item are separate numberings: TabRecord adds the list's base
 * index to the tab, while a chooser item carries its load index as item data. Filling the tabs
 * blocks the tab bar's signals, so the caller has to show the current record itself.
 */
#include "VudidZ_Posouzeni.h"

#include "FClasses.h"
#include "QL_Base.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "VGLWorld.h"
#include "Vudid_Zaznam.h"
#include "sed_base.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

using namespace velt;

QHBoxLayout* CreateVudidRecordBar(QWidget* Frame, TVudidRecordBar& Bar) {
  auto* bar = new QHBoxLayout;
  auto* title = new QLabel(QString::fromUtf8("Posouzení:"), Frame);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  bar->addWidget(title);
  auto button = [&](const char* Text, const char* Name) {
    auto* b = new QPushButton(QString::fromUtf8(Text), Frame);
    b->setObjectName(QLatin1String(Name));
    return b;
  };
  Bar.Add = button("&Přidat", "BB_Posouzeni_Add");
  Bar.Del = button("&Odstranit", "BB_Posouzeni_Del");
  Bar.Tabs = new QTabBar(Frame);
  Bar.Tabs->setObjectName(QStringLiteral("TC_Posouzeni"));
  Bar.Details = button("Po&drobně", "BB_Podrobne");
  Bar.Details->hide();
  bar->addWidget(Bar.Add);
  bar->addWidget(Bar.Del);
  bar->addWidget(Bar.Tabs, 1);
  bar->addWidget(Bar.Details);
  return bar;
}

void AddFirstVudidRecord(TQLBase* Document, const std::function<void()>& Add) {
  // The flag is read before Add runs, since Add may set it. A job already modified stays modified;
  // one that was not is set back afterwards. Without a document Add still runs.
  const bool modified = Document && Document->GetModified();
  Add();
  if (Document && !modified) Document->SetModified(false);
}

void ClearVudidTabs(QTabBar* Tabs) {
  const QSignalBlocker block(Tabs);
  while (Tabs->count() > 0) Tabs->removeTab(0);
}

void FillVudidTabs(const TVudidRecordBar& Bar, std::int32_t Count) {
  ClearVudidTabs(Bar.Tabs);
  {
    // The first tab added to an empty bar becomes current and would emit currentChanged in the
    // middle of the fill.
    const QSignalBlocker block(Bar.Tabs);
    for (std::int32_t i = 1; i <= Count; ++i) Bar.Tabs->addTab(QStringLiteral("[%1]").arg(i));
  }
  Bar.Del->setEnabled(Count > 0);
  Bar.Details->setEnabled(Count > 0);
  if (Count == 0) Bar.Add->setFocus();
}

TVeltObject* TabRecord(const QTabBar* Tabs, const TVudidZaznamList* List) {
  const int tab = Tabs->currentIndex();
  if (!List || tab < 0) return nullptr;
  // With a base index of 1, the third tab (position 2) gives list index 3. ValidIndex covers a tab
  // that has no record behind it.
  const std::int32_t index = List->GetBaseIndex() + tab;
  return List->ValidIndex(index) ? List->GetItem(index) : nullptr;
}

void FillLoadList(QComboBox* List, const TSedFaze* Stage, std::int32_t Kind) {
  List->clear();
  List->addItem(QString::fromUtf8("Automaticky vybírat maxima"), 0);
  if (Stage) {
    const TSedZatizeniList& loads = Stage->GetZatizeni();
    for (std::int32_t i = loads.GetBaseIndex(); i <= loads.GetLastIndex(); ++i) {
      const TSedZatizeni* load = loads.GetItem(i);
      // Kind 1 takes loads with Vypoctove true, Kind 2 those with it false. The item keeps i
      // because skipped loads make item positions and list indices differ.
      if (Kind == 0 || load->Vypoctove == (Kind == 1)) List->addItem(QString::fromStdString(load->Nazev), i);
    }
  }
  List->setCurrentIndex(0);
}

std::int32_t LoadOfItem(const QComboBox* List) {
  const int item = List->currentIndex();
  // Both the first item and no current item (-1) give 0.
  return item <= 0 ? 0 : List->itemData(item).toInt();
}

int ItemOfLoad(const QComboBox* List, std::int32_t Load) {
  for (int i = 1; i < List->count(); ++i)
    if (List->itemData(i).toInt() == Load) return i;
  // A load that the list does not offer falls back to the automatic choice.
  return 0;
}

void ShowVudidPreview(const std::function<void(report::IVeltVystup* Output)>& Compute, const std::string& Caption,
                      const TShowVudidPreview& Show) {
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    // The reference to the output ends with this block, before the preview is shown.
    com::ComPtr<report::IVeltVystup> output;
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    Compute(output.Get());
  }
  if (Show)
    Show(preview.Get(), Caption);
  else
    preview->Show(Caption.c_str(), 0, 0);
}

TLayer_VudidVystup::TLayer_VudidVystup(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Lines(report::CoVeltStringList::Create()) {
  // The text's font follows the width of the box: a resized or moved box is drawn anew whole, or
  // its new strip would stand in another font beside the old picture.
  SetAttributes(Attributes() | laFitsView);
}

TLayer_VudidVystup::~TLayer_VudidVystup() = default;

std::int32_t TLayer_VudidVystup::GetItemCount() { return HasRecord() ? 2 : 0; }

TXYRect TLayer_VudidVystup::GetItemRect(TWorld* World, std::int32_t Item) {
  if (Item != 0 && Item != 1) RaiseInternalError(Unit, ErrorCode);
  // Part 1 also gets this fixed box when there is no world to ask.
  if (Item == 0 || !World) return TXYRect{0, 0, 10, 10};
  return World->GetWorldRect();
}

void TLayer_VudidVystup::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (Item != 0 && Item != 1) RaiseInternalError(Unit, ErrorCode);
  if (!World || Item == 0 || !Lines) return;
  DrawOutputText(*World, World->GetWorldRect(), Lines.Get());
  TQelLayer::ItemDraw(World, Item, UpdateRect);
}
