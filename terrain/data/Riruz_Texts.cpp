/*
 * Holds three fixed lists of Czech report texts, each built on its first call and then shared by
 * reference. Texts are numbered from 1, so text n is element n - 1.
 */
#include "Riruz_Texts.h"

const std::vector<std::string>& RiruzBaseCzechTexts() {
  static const std::vector<std::string> texts{"Digitální model terénu (", "Terén", "Kubatury"};
  return texts;
}

// The position is the text's number: "Vrty" is text 15. Repeated and blank entries are therefore
// separate texts, and inserting or removing one renumbers all that follow.
const std::vector<std::string>& RiruzVystupyCzechTexts() {
  static const std::vector<std::string> texts{
      "Body terénu", " (JTSK)", " (Gauss-Krüger)", " (kartézský)", "Číslo", "X", "Y", "Z", " ",
      "Hrany", "Hrany terénu", "Bod 1", "Bod 2", " ",
      "Vrty", "Vrt ", "X = ", "Y = ", "Z = ", "Souřadný systém: ", "Výpočtová HPV 1: ", "Výpočtová HPV 2: ",
      "Mocnost", " ",
      "Bodové stavby", "Bodové stavby", "Název", "Program", "Srovnávací výška", " ", " ",
      "Poloha bodových staveb", "Y", "Z", "Srovnávací výška",
      "Liniové stavby", "Liniová stavba ", "Typ: linie s body", "Typ: podélná liniová", "Body linie",
      "Bodové stavby na linii", "Posun na linii", "Srovnávací výška", "Program", " ",
      "Základní data", "Pracovní okno", "Maximální X = ", "Y = ", "Minimální X = ", "Souřadný systém ",
      "Lokální souřadnice", "X ", "Y ",
      "Přiřazení zemin", "Zemina", "Zemina nepřiřazena",
      "Body", "Body upraveného terénu", "Hrany upraveného terénu", "Kubatury", "Kubatury nejsou spočteny.",
      "Kubatury vrstev", "Objem", "Součinitel nakypření", "Nakypřený objem", "[-]", "[m3]",
      "Celkem násypu: ", " m3"};
  return texts;
}

// TRiruzVystup::GetTitle asks for this one as its unit's base + 1.
const std::vector<std::string>& RiruzTextVystupCzechTexts() {
  static const std::vector<std::string> texts{"Digitální model terénu"};
  return texts;
}
