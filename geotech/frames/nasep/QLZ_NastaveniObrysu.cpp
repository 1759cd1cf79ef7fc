#include "QLZ_NastaveniObrysu.h"

#include "WRStream.h"

VELT_DEFINE_ABSTRACT_CLASS(TNastaveniObrysu, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniNasep, TNastaveniObrysu)
VELT_DEFINE_CLASS(TNastaveniZarez, TNastaveniObrysu)
VELT_DEFINE_CLASS(TNastaveniVoda_2D, TNastaveniObrysu)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses(
      {TNastaveniNasep::StaticClass(), TNastaveniZarez::StaticClass(), TNastaveniVoda_2D::StaticClass()});
  return true;
}();
}  // namespace

TNastaveniObrysu::TNastaveniObrysu(const char* Unit, std::int32_t SchemeError, TColor Line1, TColor Line2)
    : unit_(Unit), schemeError_(SchemeError), line1_(Line1), line2_(Line2) {
  Reset(1);
}

void TNastaveniObrysu::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(unit_, schemeError_);
  KreslitSouradnice = {false, false};
  KreslitZnackaBodu = {false, false};
  KreslitCislaBodu = {false, false};
  BarvaObrysu = Scheme == 1 ? line1_ : line2_;
  BarvaSouradnice = Scheme == 1 ? 0xFFFF00 : 0x000000;
  BarvaZnackaBodu = Scheme == 1 ? 0x00FFFF : 0x008000;
  BarvaCislaBodu = Scheme == 1 ? 0xFFFF00 : 0x0000FF;
}

void TNastaveniObrysu::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitSouradnice);
  WriteDrawFlags(Stream, KreslitZnackaBodu);
  WriteDrawFlags(Stream, KreslitCislaBodu);
  WriteInteger(Stream, BarvaObrysu);
  WriteInteger(Stream, BarvaSouradnice);
  WriteInteger(Stream, BarvaZnackaBodu);
  WriteInteger(Stream, BarvaCislaBodu);
}

void TNastaveniObrysu::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitSouradnice = ReadDrawFlags(Stream);
  KreslitZnackaBodu = ReadDrawFlags(Stream);
  KreslitCislaBodu = ReadDrawFlags(Stream);
  BarvaObrysu = ReadInteger(Stream);
  BarvaSouradnice = ReadInteger(Stream);
  BarvaZnackaBodu = ReadInteger(Stream);
  BarvaCislaBodu = ReadInteger(Stream);
}

TNastaveniNasep::TNastaveniNasep() : TNastaveniObrysu("QLZ_Nasep", 5, 0xFF00FF, 0x000080) {}
TNastaveniZarez::TNastaveniZarez() : TNastaveniObrysu("QLZ_Zarez", 4, 0xFF00FF, 0x000080) {}
TNastaveniVoda_2D::TNastaveniVoda_2D() : TNastaveniObrysu("QLZ_Voda_2D", 34, 0xFF7F00, 0x800000) {}
