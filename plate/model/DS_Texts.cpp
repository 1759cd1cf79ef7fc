/*
 * Turns the numeric codes of the plate model's enumerations into Czech display texts and registers
 * the model's stored classes. The text functions share one checked table lookup and differ in
 * their table and error number. Registration is triggered during static initialization and can
 * also be called directly, as a repeated call does nothing.
 */
#include "DS_Texts.h"

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Rastr.h"
#include "DS_ZatStav.h"
#include "FClasses.h"

namespace velt::plate {

namespace {

// N is deduced from the table, so the limit follows when an entry is added. With the three entries
// of kPodepreni, codes 0 to 2 give a text, while 3 or -1 raises the error. The negative test comes
// before the cast, which would turn -1 into a huge unsigned number. The lookup after the check
// relies on the error call not returning.
template <std::size_t N>
std::string Pick(const char* const (&Table)[N], std::int32_t Code, int Error) {
  if (Code < 0 || static_cast<std::size_t>(Code) >= N) RaiseInternalError(kDataUnit, Error);
  return Table[Code];
}

// In these tables the position is the code, so reordering entries or inserting one in the middle
// changes the meaning of existing codes.
const char* const kPodepreni[] = {"volná", "pevná", "pružná"};
const char* const kTvarLinie[] = {"Úsečka", "Oblouk", "Kružnice"};
const char* const kSmerZatLinie[] = {"Síla ve směru Z", "Moment okolo X", "Moment okolo Y"};
const char* const kRozlozeniZatLinie[] = {"Osamělé břemeno",      "Rovnoměrné na celou", "Rovnoměrné na část",
                                          "Lichoběžník na celou", "Lichoběžník na část", "(různé)"};
const char* const kRozlozeniZatMakroprvku[] = {"Rovnoměrné", "Obecná rovina", "(různé)"};
const char* const kRozlozeniVolneLiniove[] = {"Rovnoměrné", "Lichoběžník"};
const char* const kRozlozeniVolnePlosne[] = {"Rovnoměrné", "Obecná rovina"};
const char* const kTypSite[] = {"Trojúhelníková", "Čtyřúhelníková", "Smíšená"};
const char* const kZnamenko[] = {"Kladný", "Záporný"};

// The value is unused; initializing it is what runs the registration.
const bool g_registered = [] {
  RegisterPlateModelClasses();
  return true;
}();

}  // namespace

std::string TextPodepreni(std::int32_t Code) { return Pick(kPodepreni, Code, 35); }
std::string TextTvaruLinie(std::int32_t Code) { return Pick(kTvarLinie, Code, 49); }
std::string TextSmeruZatLinie(std::int32_t Code) { return Pick(kSmerZatLinie, Code, 50); }
std::string TextRozlozeniZatLinie(std::int32_t Code) { return Pick(kRozlozeniZatLinie, Code, 51); }
std::string TextRozlozeniZatMakroprvku(std::int32_t Code) { return Pick(kRozlozeniZatMakroprvku, Code, 52); }
std::string TextRozlozeniVolneLiniove(std::int32_t Code) { return Pick(kRozlozeniVolneLiniove, Code, 53); }
std::string TextRozlozeniVolnePlosne(std::int32_t Code) { return Pick(kRozlozeniVolnePlosne, Code, 54); }
std::string TextTypuSite(std::int32_t Code) { return Pick(kTypSite, Code, 55); }
std::string TextZnamenka(std::int32_t Code) { return Pick(kZnamenko, Code, 56); }

void RegisterPlateModelClasses() {
  // The function-local static makes the list run once, even if another unit's initializer calls
  // this function before g_registered is set up. If a registration throws, the static stays
  // uninitialized and the next call starts the list again.
  static const bool done = [] {
    // The load, load-case, combination, raster, design and envelope classes join this list with
    // their own units.
    RegisterPersistentClasses({TDSBase::StaticClass(), TDSStycnik::StaticClass(), TDSLinie::StaticClass(),
                               TDSOblast::StaticClass(), TDSMakroprvek::StaticClass(), TDSOtvor::StaticClass(),
                               TDSDediraPrurez::StaticClass(), TDSData::StaticClass()});
    RegisterLoadCaseClasses();
    RegisterCombinationClasses();
    RegisterEnvelopeClasses();
    RegisterDesignClasses();
    RegisterRasterClasses();
    return true;
  }();
  (void)done;
}

}  // namespace velt::plate
