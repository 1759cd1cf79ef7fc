/*
 * Turns the integer codes of mesh element types and arc construction results into Czech texts for
 * the user; an unlisted element type code goes to RaiseInternalError, whereas an unlisted arc code
 * gives an empty text, so a caller can tell that there is nothing to show.
 */
#include "Brenzo_StringCommon.h"

#include "FClasses.h"

std::string ElementTypeName(std::int32_t Code) {
  switch (Code) {
    case 0: return "3-uzlový trojúhelník";
    case 1: return "6-uzlový trojúhelník";
    default: RaiseInternalError(kStringCommonUnit, 1);
  }
}

std::string ArcConstructionMessage(std::int32_t Code) {
  switch (Code) {
    case 1: return "Některé zadané body jsou totožné.";
    case 2: return "Zadané body leží na přímce.";
    case 3: return "Zadaný střed oblouku leží dost daleko od osy úsečky Zač,Kon.";
    case 4: return "Zadaný poloměr oblouku je menší než půlka vzdálenosti Zač,Kon.";
    case 5: return "Zadaná výška je záporná nebo nulová.";
    case 6: return "Zadaný úhel leží mimo otevřený interval (0;360).";
    case 7: return "Spojnice Zač a Kon vodorovná, nelze střed kružnice určit jeho X-ovou souřadnicí.";
    case 8: return "Spojnice Zač a Kon svislá, nelze střed kružnice určit jeho Y-ovou souřadnicí.";
    default: return "";
  }
}
