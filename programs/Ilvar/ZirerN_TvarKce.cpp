/*
 * Registers the shape settings class for persistence at start-up; a new object takes colour scheme
 * 1.
 */
#include "ZirerN_TvarKce.h"

VELT_DEFINE_CLASS(TNastaveniZirer_TvarKce, TNastaveniTvarKce)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniZirer_TvarKce::StaticClass()});
  return true;
}();
}  // namespace

TNastaveniZirer_TvarKce::TNastaveniZirer_TvarKce() : TNastaveniTvarKce("ZirerZ_TvarKce") { Reset(1); }
