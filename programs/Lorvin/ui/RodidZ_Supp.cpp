#include "RodidZ_Supp.h"

#include "QL_Units.h"
#include "RCEdits.h"
#include "VGLWorld.h"

namespace velt::rodid {

void ThinPen(TWorld& World) {
  World.SetPenWidth(World.Tag() == 0 ? TUnitsValue{0, unWorld} : TUnitsValue{kBasePenWidth, unMM});
  World.SetPenStyle(psSolid);
}

TFloatEdit* NewFloatEdit(QWidget* Parent, const char* Name) {
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  return e;
}

std::string UnitName(int Quantity, const char* Fallback) {
  const std::string unit = QuantityUnit(Quantity);
  return unit.empty() ? std::string(Fallback) : unit;
}

QString UnitLabel(int Quantity, const char* Fallback) {
  return QStringLiteral("[%1]").arg(QString::fromStdString(UnitName(Quantity, Fallback)));
}

}  // namespace velt::rodid
