#include "DS_Selectors.h"

#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Obalka.h"
#include "DS_Options.h"
#include "FZatStav.h"
#include "RCCtrls.h"
#include "RCWinGDI.h"
#include "VGLUnits.h"

#include <QPaintDevice>

#include <cstdio>

namespace velt::plate {

namespace {

// The records of a drop-down's items, in item order, as a child of the drop-down.
template <class T>
class TItemRecords : public QObject {
 public:
  TItemRecords(QObject* Owner, const char* Name) : QObject(Owner) { setObjectName(Name); }
  std::vector<std::optional<T>> Records;
};

constexpr char kResultRecords[] = "velt_result_sources";
constexpr char kQuantityRecords[] = "velt_quantities";

template <class T>
TItemRecords<T>* Records(const TCustomDropDown& DropDown, const char* Name) {
  for (QObject* child : DropDown.children())
    if (child->objectName() == QLatin1String(Name)) return static_cast<TItemRecords<T>*>(child);
  return nullptr;
}

template <class T>
TItemRecords<T>& RecordsFor(TCustomDropDown& DropDown, const char* Name) {
  TItemRecords<T>* r = Records<T>(DropDown, Name);
  return r ? *r : *new TItemRecords<T>(&DropDown, Name);
}

template <class T>
std::optional<T> RecordOf(const TCustomDropDown& DropDown, const char* Name, int Index) {
  const TItemRecords<T>* r = Records<T>(DropDown, Name);
  if (!r || Index < 0 || Index >= static_cast<int>(r->Records.size())) return std::nullopt;
  return r->Records[static_cast<std::size_t>(Index)];
}

std::string Numbered(const char* Format, std::int32_t Number) {
  char text[64];
  std::snprintf(text, sizeof text, Format, Number);
  return text;
}

}  // namespace

std::vector<TResultSourceItem> ResultSources(const TDSData& Model) {
  std::vector<TResultSourceItem> out{{"(žádné)", {0, 0}}};
  if (Model.State < 3) return out;
  if (const TFZatStavList* cases = Model.LoadCases.get())
    for (std::int32_t i = cases->GetBaseIndex(); i <= cases->GetLastIndex(); ++i) {
      const std::int32_t n = cases->GetZatStav(i)->Number;
      out.push_back({Numbered("ZS %d", n), {1, n}});
    }
  if (const TFKombinaceList* combinations = Model.Combinations.get())
    for (std::int32_t i = combinations->GetBaseIndex(); i <= combinations->GetLastIndex(); ++i) {
      const auto* c = dynamic_cast<const TDSKombinace*>(combinations->GetKombinace(i));
      if (!c || c->Spocteno == 0) continue;
      if (c->BuildAsOperational) out.push_back({Numbered("KO %d - Pr", c->Number), {2, c->Number}});
      if (c->BuildAsExtremal) out.push_back({Numbered("KO %d - Ex", c->Number), {3, c->Number}});
    }
  const std::pair<const char*, std::int32_t> envelopes[] = {
      {"Ob.KO Pr [+]", 1}, {"Ob.KO Pr [-]", 0}, {"Ob.KO Ex [+]", 3}, {"Ob.KO Ex [-]", 2}};
  for (const auto& [text, number] : envelopes) {
    const TDSObalka* e = Model.Envelopes[static_cast<std::size_t>(number)].get();
    if (e && e->Stav == 1) out.push_back({text, {4, number}});
  }
  if (Model.DesignResults && Model.DesignResults->Computed) out.push_back({"Dimenzace", {5, 0}});
  return out;
}

void FillResultSelector(const TDSData& Model, TCustomDropDown& DropDown) {
  QStringList texts;
  auto& records = RecordsFor<TResultSource>(DropDown, kResultRecords);
  records.Records.clear();
  for (const TResultSourceItem& item : ResultSources(Model)) {
    texts << QString::fromStdString(item.Text);
    records.Records.push_back(item.Source);
  }
  DropDown.SetItems(texts);
}

void FreeResultSelector(TCustomDropDown& DropDown) {
  if (auto* r = Records<TResultSource>(DropDown, kResultRecords)) delete r;
}

std::optional<TResultSource> SelectorResultSource(const TCustomDropDown& DropDown, int Index) {
  return RecordOf<TResultSource>(DropDown, kResultRecords, Index);
}

int FindResultSource(const TCustomDropDown& DropDown, const TResultSource& Source) {
  const auto* r = Records<TResultSource>(DropDown, kResultRecords);
  if (!r) return -1;
  for (std::size_t i = 0; i < r->Records.size(); ++i)
    if (r->Records[i] == Source) return static_cast<int>(i);
  return -1;
}

void FillQuantitySelector(TCustomDropDown& DropDown, std::int32_t First, std::int32_t Last,
                          std::int32_t DesignStandard) {
  if (Last < First) return;
  QStringList texts = DropDown.Items();
  auto& records = RecordsFor<std::int32_t>(DropDown, kQuantityRecords);
  // Items added by others before have no quantity.
  records.Records.resize(static_cast<std::size_t>(texts.size()));
  for (std::int32_t q = First; q <= Last; ++q) {
    texts << QString::fromStdString(PlateQuantityText(q, DesignStandard));
    records.Records.push_back(q);
  }
  DropDown.SetItems(texts);
}

std::optional<std::int32_t> SelectorQuantity(const TCustomDropDown& DropDown, int Index) {
  return RecordOf<std::int32_t>(DropDown, kQuantityRecords, Index);
}

bool IsMonochromeOutput(const TWorldUnits& World) {
  const QPaintDevice* device = World.Canvas().Device();
  if (!device) return false;
  switch (device->devType()) {
    case QInternal::Widget:
    case QInternal::Pixmap:
    case QInternal::Image:
    case QInternal::OpenGL:
    case QInternal::FramebufferObject:
      return false;  // the screen or its buffer
    default:
      break;  // a printer, a picture or another output
  }
  if (PlateOptions().IsoBlackWhite) return true;
  const int bits = device->depth();
  return bits * bits <= 2;
}

}  // namespace velt::plate
