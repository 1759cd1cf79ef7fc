#include "RodidZ_Supp.h"

#include "ComPtr.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "VGLWorld.h"

namespace velt::rodid {

void ThinPen(TWorld& World) {
  World.SetPenWidth(World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM});
  World.SetPenStyle(psSolid);
}

TFloatEdit* NewFloatEdit(QWidget* Parent, const char* Name, double Min, double Max, std::int32_t Decimals) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  e->AttrFormat()->SetPlaces(11);
  e->AttrFormat()->SetDecPlaces(Decimals);
  e->AttrRange()->SetMin(Min);
  e->AttrRange()->SetMax(Max);
  e->AttrRange()->SetIncludeMin(true);
  e->AttrRange()->SetIncludeMax(true);
  e->AttrRange()->SetAllowEmpty(false);
  return e;
}

void UseQuantityFormat(TFloatEdit* Edit, int Quantity) {
  QuantityEntry(Edit, Quantity, {.KeepFormat = true});
  const auto unit = QLUnit(Quantity);
  if (!unit) return;
  com::ComPtr<format::IFloatFormatAttr> format;
  if (com::SUCCEEDED(unit->GetFormat(format.Put())) && format) Edit->AttrFormat()->AssignFromIntf(format.Get());
}

std::string UnitName(int Quantity, const char* Fallback) {
  const std::string unit = QuantityUnit(Quantity);
  return unit.empty() ? std::string(Fallback) : unit;
}

QString UnitLabel(int Quantity, const char* Fallback) {
  return QStringLiteral("[%1]").arg(QString::fromStdString(UnitName(Quantity, Fallback)));
}

}  // namespace velt::rodid
