#include "StabZ_NastaveniSmykPlocha.h"

VELT_DEFINE_CLASS(TNastaveniSmykPlocha, TNastaveniObrysu)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniSmykPlocha::StaticClass()});
  return true;
}();
}  // namespace

// Scheme 1 draws the surface yellow on the dark paper, scheme 2 magenta on the white one.
TNastaveniSmykPlocha::TNastaveniSmykPlocha() : TNastaveniObrysu("StabZ_Vypocet", 14, 0x00FFFF, 0xFF00FF) {}

TSubForm_NastaveniSmykPlocha::TSubForm_NastaveniSmykPlocha(QWidget* Parent)
    : TSubForm_NastaveniObrysu(Parent, QStringLiteral("Kreslení smykové plochy"), QStringLiteral("Smyková plocha :"),
                               QStringLiteral("BB_BarvaSmykPlocha")) {
  setObjectName(QStringLiteral("TSubForm_NastaveniSmykPlocha"));
}
