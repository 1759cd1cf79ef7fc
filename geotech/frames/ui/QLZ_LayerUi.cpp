#include "QLZ_LayerUi.h"

#include "KVInitExit.h"
#include "QL_Units.h"

using namespace velt;

namespace {

// The default dimension style of geotechnical drawings, all sizes in paper millimetres.
TKotovaniAttrRec DefaultAttr() {
  const TTextFont font = MakeTextFont("DejaVu Sans", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0.0), 0x00FFFF);
  return KotovaniAttrRec(font, 0xFFFF00, UnitsValue(unMM, 0.75), UnitsValue(unMM, 4.8), UnitsValue(unMM, 1.6),
                         UnitsValue(unMM, 1.2), true, tdHorizontal, ddAligned, kMarkLineBoth, tlBetween, 0);
}

// Once the program's units exist, dimension values follow the length format.
void LayerUnitInit() {
  const com::ComPtr<units::IFU_Base> length = QLUnit(ql_unit::kMainLength);
  if (!length) return;
  com::ComPtr<format::IFloatFormatAttr> format;
  if (com::SUCCEEDED(length->GetFormat(format.Put())) && format)
    TQelLayer::DefaultKotovani().AttrFormat()->AssignFromIntf(format.Get());
}

const bool unitStarted = [] {
  RegisterGDESchemaLayer(TQelLayer::StaticClass());
  TQelLayer::DefaultKotovani();
  RegisterUnitProcs(&LayerUnitInit, nullptr, "QLZ_Layer");
  return true;
}();

}  // namespace

TKotovani& TQelLayer::DefaultKotovani() {
  static TKotovani* kotovani = [] {
    static TKotovani object;
    object.Attr = DefaultAttr();
    return &object;
  }();
  return *kotovani;
}

TQelLayer::TQelLayer(TPolyCollectionAdapter* Adapter) : TGDEDimensionLayer(Adapter) {
  Dimension()->Attr = DefaultKotovani().Attr;
  Dimension()->SetAttrFormat(DefaultKotovani().AttrFormat());
}

void TQelLayer::SetActive(bool Value) {
  if (Value == active_) return;
  Invalidate();
  active_ = Value;
  Invalidate();
}

TFloatFormatAttr* TQelLayer::GetDimensionFormat(std::int32_t, std::int32_t) {
  return DefaultKotovani().AttrFormat();
}
