/*
 * Hands out built-in texts as three lists, each created once on the first call and then returned
 * by reference for the rest of the program. Texts are numbered from one while the vectors count
 * from zero, and the local set function makes that shift. A text is found by its position, so it
 * may be reworded within its column width but not moved to another number.
 */
#include "DS_VystupyTexts.h"

// The Czech wording of the report tree's texts, the input-data and load-case tables and the design
// tables. The blanks inside the column headings line them up with the columns of the rows.
namespace velt::plate {

const std::vector<std::string>& DSVystupyCzechTexts() {
  static const std::vector<std::string> texts = [] {
    // The size is fixed up front, so each text keeps its number whatever other numbers are set.
    // Those without a set call, such as 13 to 17, stay empty strings. A text 144 would need this
    // count raised first.
    std::vector<std::string> t(143);
    // Text n goes to slot n - 1: set(1, ...) fills t[0] and set(143, ...) the last slot, t[142].
    // The index is not checked, so n has to stay between 1 and 143; 0 would wrap round to a huge
    // index.
    const auto set = [&](std::size_t n, const char* text) { t[n - 1] = text; };
    set(1, "Obecná data");
    set(2, "Popis úlohy: ");
    set(3, "Poznámka: ");
    set(4, "Síť konečných prvků se vyhlazuje.");
    set(5, "Typ sítě: ");
    set(6, "Počet styčníků: ");
    set(7, "Počet linií: ");
    set(8, "Počet makroprvků: ");
    set(9, "Počet otvorů: ");
    set(10, "Styčníky");
    set(11, "  Styčník           Souřadnice                     Podepření");
    set(12, "    číslo    ");
    set(18, "volné");
    set(19, "pevné");
    set(21, "Linie");
    set(22, "                         střed oblouku   poloměr smysl     podepření");
    set(23, " čís.  tvar     od   do ");
    set(26, "úsečka   ");
    set(27, "oblouk   ");
    set(28, "kružnice ");
    set(29, "Nosníky");
    set(30, "  linie       materiál     průřez   ");
    set(35, "Makroprvky");
    set(36, "Počet makroprvků: ");
    set(37, "Makroprvek č. ");
    set(38, "podloží: ");
    set(39, "na podloží");
    set(40, "bez podloží");
    set(41, ", tloušťka ");
    set(42, "linie okraje: ");
    set(43, "parametry podloží");
    set(45, "Otvory");
    set(46, "Počet otvorů: ");
    set(47, "Otvor č. ");
    set(48, ", linie okraje: ");
    set(49, "Zatěžovací stavy");
    set(50, "Počet zatěžovacích stavů: ");
    set(51, "Zatěžovací stav č. ");
    set(52, "Druh: ");
    set(53, "silový");
    set(54, "deformační");
    set(55, "vlastní tíha");
    set(56, "teplotní");
    set(57, ", typ: ");
    set(58, "stálé");
    set(59, "nahodilé dlouhodobé");
    set(60, "nahodilé krátkodobé");
    set(61, "mimořádné");
    set(62, "nahodilé krátkodobé - vítr");
    set(63, "nahodilé krátkodobé - sníh");
    set(64, ", součinitel: ");
    set(65, "Zatížení styčníků");
    set(66, "  Styčník ");
    set(73, "Zatížení linií");
    set(74, "  Linie ");
    set(75, "    typ: ");
    set(76, "osamělé břemeno");
    set(77, "rovnoměrné na celé linii");
    set(78, "rovnoměrné na části linie");
    set(79, "lichoběžníkové na celé linii");
    set(80, "lichoběžníkové na části linie");
    set(81, ", směr: ");
    set(82, "moment okolo osy X");
    set(83, "moment okolo osy Y");
    set(84, "síla ve směru osy Z");
    set(85, "    A = ");
    set(87, "  D = ");
    set(92, "Zatížení makroprvků");
    set(93, "  Makroprvek ");
    set(94, "    f = ");
    set(95, "    rovina: ");
    set(105, "Volná bodová zatížení");
    set(111, "Volná liniová zatížení");
    set(112, "začátek");
    set(113, "konec");
    set(114, "Volná plošná zatížení");
    set(115, "  polygon [");
    set(116, "  f = ");
    set(117, "  rovina zatížení:");
    set(127, "Kombinace");
    set(128, "Počet kombinací: ");
    set(129, "Kombinace č. ");
    set(130, "provozní: ");
    set(131, "ano");
    set(132, "ne");
    set(133, ",  extrémní: ");
    set(134, "složení:");
    set(135, "trojúhelníková");
    set(136, "čtyřúhelníková");
    set(137, "smíšená");
    set(138, "Norma: ");
    set(139, "(nezadán)");
    set(140, ", materiál: ");
    set(141, "    ΔT = ");
    set(142, "   h = ");
    set(143, "konstanty materiálu: ");
    return t;
  }();
  return texts;
}

const std::vector<std::string>& DSVystupyDimCzechTexts() {
  static const std::vector<std::string> texts = [] {
    // Number 33, the last slot, is what MaterialName writes for a material that is not set.
    // Numbers 12 and 13 have no text, but their slots keep 14 onwards in step with the calls in
    // the design tables.
    std::vector<std::string> t(33);
    // Texts 10, 11 and 32 end in a blank because the design tables append the unit bracket or the
    // name of the standard directly. Texts 18, 19, 21 and 23 end in a colon and get their blank
    // from the caller.
    const auto set = [&](std::size_t n, const char* text) { t[n - 1] = text; };
    set(1, "Výsledky dimenzování");
    set(2, "Dimenzování nebylo provedeno.");
    set(3, "Dimenzační vnitřní síly v uzlech sítě");
    set(4, "uzel");
    set(5, "č.");
    set(6, "Dimenzační vnitřní síly v bodech rastru");
    set(7, "Výztuž v uzlech sítě");
    set(8, "Makro");
    set(9, "prvek");
    set(10, "horní ");
    set(11, "dolní ");
    set(14, "Výztuž v bodech rastru");
    set(15, "směr se nedimenzuje (výztuž nelze navrhnout)");
    set(16, "navržena minimální výztuž");
    set(17, "Vstupní data dimenzování");
    set(18, "Materiál podélné výztuže:");
    set(19, "Smyková výztuž:");
    set(20, "třmínky");
    set(21, "Materiál třmínků:");
    set(22, "ohyby");
    set(23, "Úhel ohybů:");
    set(24, "Makroprvek");
    set(25, "úhel výztuže");
    set(26, "krytí horní výztuže");
    set(27, "krytí dolní výztuže");
    set(28, "číslo");
    set(29, "směr 1");
    set(30, "směr 2");
    set(31, "Makroprvek");
    set(32, "Norma: ");
    set(33, "(nezadán)");
    return t;
  }();
  return texts;
}

// This list has no entries, so no index into it is valid and a caller has to look at its size
// first.
const std::vector<std::string>& DSVystupSuppCzechTexts() {
  static const std::vector<std::string> texts;
  return texts;
}

}  // namespace velt::plate
