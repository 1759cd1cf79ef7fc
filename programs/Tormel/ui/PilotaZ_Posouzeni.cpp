/*
 * Provides the bar with which a page adds, removes and selects assessment records, and the preview
 * of a record's report. Tabs correspond to records by position, so the bar must be refilled when
 * the list changes. Filling is silent, and the caller reads the selection through TabRecord.
 */
#include "PilotaZ_Posouzeni.h"

#include "Pilota_Vypocty.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>

// The widgets belong to Frame and Bar only points to them. The returned layout has no parent until
// the caller adds it to one.
QHBoxLayout* CreateRecordBar(QWidget* Frame, TRecordBar& Bar) {
  auto* bar = new QHBoxLayout;
  bar->addWidget(new QLabel(QString::fromUtf8("Posouzení:"), Frame));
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
  bar->addWidget(Bar.Add);
  bar->addWidget(Bar.Del);
  bar->addWidget(Bar.Tabs, 1);
  bar->addWidget(Bar.Details);
  return bar;
}

void ClearRecordTabs(QTabBar* Tabs) {
  // Removing the current tab would otherwise emit currentChanged for records that are going away.
  const QSignalBlocker quiet(Tabs);
  while (Tabs->count() > 0) Tabs->removeTab(0);
}

void FillRecordTabs(const TRecordBar& Bar, std::int32_t Count) {
  ClearRecordTabs(Bar.Tabs);
  {
    const QSignalBlocker quiet(Bar.Tabs);
    // Captions count from 1 and tab indices from 0, so "[1]" is record 0.
    for (std::int32_t i = 1; i <= Count; ++i) Bar.Tabs->addTab(QStringLiteral("[%1]").arg(i));
  }
  Bar.Del->setEnabled(Count > 0);
}

TPilotaVypocet* TabRecord(const QTabBar* Tabs, const TPilotaVypocetList* List) {
  const std::int32_t tab = Tabs->currentIndex();
  // The index is -1 when the bar has no tabs, and the upper check covers a list shorter than the
  // bar.
  if (!List || tab < 0 || tab >= List->GetCount()) return nullptr;
  return List->At(tab);
}

void ShowRecordPreview(const std::function<void(velt::report::IVeltVystup* Output)>& Compute,
                       const std::string& Caption, const TShowPreview& Show, std::int32_t Width,
                       std::int32_t Height) {
  using namespace velt;
  com::ComPtr<report::IVeltVystupPreview> preview = report::CoVeltVystupPreview::Create();
  if (!preview) return;
  {
    com::ComPtr<report::IVeltVystup> output;
    // Without an output nothing is computed or shown. The block releases the output before the
    // preview opens.
    if (com::FAILED(preview->GetVystup(output.Put())) || !output) return;
    Compute(output.Get());
  }
  // A supplied callback replaces the preview's own window, and Width and Height are then unused.
  if (Show)
    Show(preview.Get(), Caption);
  else
    preview->Show(Caption.c_str(), Width, Height);
}
