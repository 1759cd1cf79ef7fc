// The Czech report texts of the program's units, apart from the units themselves, so that the
// report-text catalogue can hold them without registering the units.
#include "Zaruro_Base.h"
#include "Zaruro_Dimenzace.h"
#include "Zaruro_Geometrie.h"

// A text is found by its position alone: text n stands at index n - 1, so text 3, "Posouzení č.
// %d", is element 2. Putting an entry in the middle or removing one renumbers all that follow, so
// a new text belongs at the end. Repeated units such as " kN/m" (16 and 27) are separate entries
// and cannot be merged for the same reason. Texts 3 to 6 each take one integer through %d, and the
// headings 2, 4 and 6 end in an open bracket that whatever is printed after them has to close.
const std::vector<std::string>& ZaruroBaseCzechTexts() {
  // Built on the first call and kept until the program ends, so a caller that runs during static
  // initialisation still finds a filled table. The runs of spaces inside the labels are layout: 9,
  // 11, 15 and 17 all bring the equals sign to the 26th character, counted in characters and not
  // in UTF-8 bytes. Texts 39 and 40, 42 and 43, and 44 and 45 are halves of one sentence each and
  // have to stay neighbours.
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                       // 1 the stage's node
      "Zaruro zeď (",                            // 2 the stage's heading
      "Posouzení č. %d",                         // 3 a verification's report
      "Posouzení zaruro zdi č. %d (",            // 4 its heading
      "Posouzení spáry č. %d",                   // 5 a joint record's report
      "Posouzení spáry zaruro zdi č. %d (",      // 6 its heading
      "Posouzení spáry nad blokem číslo ",       // 7
      "Posouzení spáry na překlopení",           // 8
      "Vzdorující moment   Mvzd = ",             // 9
      " kNm/m",                                  // 10
      "Klopící moment      Mkl  = ",             // 11
      "Stupeň bezpečnosti        = ",            // 12
      "Spára na překlopení",                     // 13
      "Posouzení spáry na posunutí",             // 14
      "Vzdorující síla     Hvzd = ",             // 15
      " kN/m",                                   // 16
      "Posunující síla     Hpos = ",             // 17
      "Spára na posunutí",                       // 18
      "Síly působící ve spáře",                  // 19
      "Moment                 M = ",             // 20
      "Normálová síla         N = ",             // 21
      "Posouvající síla       Q = ",             // 22
      "Napětí ve spáře    sigma = ",             // 23
      " kPa",                                    // 24
      "Tlak výplně na síť     p = ",             // 25
      "Tření ve spáře         X = ",             // 26
      " kN/m",                                   // 27
      "Posouzení spoje sítí",                    // 28
      "Únosnost spoje        Rs = ",             // 29
      "Síla ve spoji         Fs = ",             // 30
      "Spoj sítí",                               // 31
      "Posouzení sítě bloku",                    // 32
      "Pevnost sítě          Rt = ",             // 33
      "Síla v síti           Ft = ",             // 34
      "Síť bloku",                               // 35
      "Posouzení spáry",                         // 36 the joint's section
      "Zaruro zeď",                              // 37 the document's node
      "Konstrukční zásady zaruro zdi nejsou dodrženy.",  // 38
      "Materiál bloku popisuje výplň (objemová tíha, úhel vnitřního tření, soudržnost)",  // 39
      "a síť bloku (pevnost, vzdálenost příček, únosnost spoje sítí).",                    // 40
      "Pevnost sítě je pevnost sítě v tahu na metr délky.",                                // 41
      "Vzdálenost příček je vzdálenost svislých přepážek bloku;",                          // 42
      "určuje počet polí, do kterých se tlak výplně rozdělí.",                             // 43
      "Únosnost spoje je únosnost spojení sousedních panelů sítě",                         // 44
      "na metr délky spoje.",                                                              // 45
      "Podíl výšky bloku lambda = ",             // 46
      "Tíh.- zeď",                               // 47 the engine's own-weight force
  };
  // The reference points to the one shared table, so callers may keep it, or pointers to its
  // strings, without copying.
  return texts;
}

// A list of one text keeps the same form as the longer tables, so text 1 is again read at index 0.
const std::vector<std::string>& ZaruroDimenzaceCzechTexts() {
  static const std::vector<std::string> texts{
      "Posouzení spár zdi",  // 1 the list's node
  };
  return texts;
}

// Several entries are fragments that make a line only around a number: 3, 4 and 5 give "Blok číslo
// 2 má výšku 1,50 m", so their leading and trailing spaces count. The limit 1,20 m in text 2 is
// plain wording, not derived from the check, and has to be changed together with the rule in
// CheckRules.
const std::vector<std::string>& ZaruroGeometrieCzechTexts() {
  // Text 28 repeats the first line of kZaruroRulesBroken as a separate copy, so a new wording has
  // to be entered in both places. The three "[m]" entries keep their own numbers.
  static const std::vector<std::string> texts{
      "Geometrie zdi",                                          // 1 the list's node
      "Konstrukční zásada 1: výška bloku nejvýše 1,20 m",       // 2
      "Blok číslo ",                                            // 3
      " má výšku ",                                             // 4
      " m",                                                     // 5
      "Konstrukční zásada 2: odstup nejvýše výška bloku pod ním",  // 6
      "Odstup bloku číslo ",                                    // 7
      " je větší než výška bloku číslo ",                       // 8
      "(odstup ",                                               // 9
      ", výška ",                                               // 10
      "Bloky zdi",                                              // 11
      "Blok",                                                   // 12
      "Šířka",                                                  // 13
      "Výška",                                                  // 14
      "Odstup",                                                 // 15
      "Kotvení",                                                // 16
      "Únosnost",                                               // 17
      "Materiál",                                               // 18
      "č.",                                                     // 19
      "[m]",                                                    // 20
      "[m]",                                                    // 21
      "[m]",                                                    // 22
      "[kN/m2]",                                                // 23
      "není přiřazen",                                          // 24
      "Sklon zdi = ",                                           // 25
      " °",                                                     // 26
      "Výška zdi = ",                                           // 27
      "Byly porušeny konstrukční zásady!",                      // 28
      "Plocha průřezu zdi = ",                                  // 29
      " m2",                                                    // 30
  };
  return texts;
}
