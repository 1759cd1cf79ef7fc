// The Czech report texts of the program's units, apart from the units themselves, so that the
// report-text catalogue can hold them without registering the units.
#include "DUvu_Base.h"
#include "DUvu_Dimenzace.h"

const std::vector<std::string>& DUvuBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                                   // 1 the stage's node
      "Úhlová zeď (",                                        // 2 the stage's heading
      "Posouzení č. %d",                                     // 3 a verification's report
      "Posouzení úhlové zdi č. %d (",                        // 4 its heading
      "Dimenzace č. %d",                                     // 5 a design record's report
      "Dimenzace úhlové zdi č. %d (",                        // 6 its heading
      "Zeď nemá přední výstupek, výstupek nelze posoudit.",  // 7
      "Posouzení výstupku zdi",                              // 8
      "Posouzení dříku zdi",                                 // 9
      "Posouzení v pracovní spáře v hloubce ",               // 10
      " m",                                                  // 11
      "Výztuž a rozměry průřezu:",                           // 12
      "Profil vložek   = ",                                  // 13
      " mm",                                                 // 14
      "Počet vložek    = ",                                  // 15
      "Krytí výztuže   = ",                                  // 16
      "Šířka průřezu   = ",                                  // 17
      " m",                                                  // 18
      "Výška průřezu   = ",                                  // 19
      "Napětí v základové spáře = ",                         // 20
      " kPa",                                                // 21
      "Dimenzace",                                           // 22 the result chapter
      "Úhlová zeď",                                          // 23 the document's node
      // 24 a stored bar count the check cannot take
      "Počet vložek není v rozsahu <%d, %d> ks/m, průřez nelze posoudit.",
  };
  return texts;
}

const std::vector<std::string>& DUvuDimenzaceCzechTexts() {
  static const std::vector<std::string> texts{
      "Dimenzace úhlové zdi",  // 1 the list's node
  };
  return texts;
}
