#include "Brenzo_NastaveniKontakty.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniKontakty::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniKontakty, TNastaveniLinieSeZacatkem)
