// The Czech report texts of the program's units, apart from the units themselves, so that the
// report-text catalogue can hold them without registering the units.
#include "RIvo_Base.h"
#include "RIvo_Dimenzace.h"

// The trailing comments number the texts from 1 while the vector counts from 0, so text 12 is
// texts[11]. Nothing but its position identifies an entry: adding or removing one in the middle
// renumbers all that follow. Without entry 29, for example, "Dimenzace" would slide from 30 to 29.
const std::vector<std::string>& RIvoBaseCzechTexts() {
  // Built on the first call, so the list is ready even for a caller that runs during static
  // initialisation. Entries 3 to 6 each carry one %d for an integer, which a changed wording has
  // to keep. Entries 32, 35, 38 and 39 are padded with spaces to 25 characters, so that the
  // figures written after them line up in a fixed-width font.
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                                     // 1 the stage's node
      "Tížná zeď (",                                           // 2 the stage's heading
      "Posouzení č. %d",                                       // 3 a verification's report
      "Posouzení tížné zdi č. %d (",                           // 4 its heading
      "Dimenzace č. %d",                                       // 5 a design record's report
      "Dimenzace tížné zdi č. %d (",                           // 6 its heading
      "Zeď nemá přední výstupek, výstupek nelze posoudit.",    // 7
      "Posouzení předního výstupku zdi",                       // 8
      "Posouzení dříku zdi",                                   // 9
      "Posouzení v pracovní spáře v hloubce ",                 // 10
      " m",                                                    // 11
      "Šířka posuzovaného průřezu = ",                         // 12
      " m",                                                    // 13
      "Napětí v základové spáře = ",                           // 14
      " kPa",                                                  // 15
      "",                                                      // 16
      "",                                                      // 17
      " kN/m",                                                 // 18
      "",                                                      // 19
      "",                                                      // 20
      "",                                                      // 21
      " kNm/m",                                                // 22
      "",                                                      // 23
      "",                                                      // 24
      "",                                                      // 25
      "",                                                      // 26
      "",                                                      // 27
      "",                                                      // 28
      "Průřez",                                                // 29 the verdict line
      "Dimenzace",                                             // 30 the result section
      "Tížná zeď",                                             // 31 the document's node
      "Posouzení na smyk:       ",                             // 32
      " kN/m  <  ",                                            // 33
      " kN/m  >=  ",                                           // 34
      "Posouzení na ohyb:       ",                             // 35
      " kNm/m  <  ",                                           // 36
      " kNm/m  >=  ",                                          // 37
      "Tlak s ohybem:           ",                             // 38 compression
      "Tah s ohybem:            ",                             // 39 tension
      " kN/m  >=  únosnost ",                                  // 40
  };
  // The reference stays valid until the program ends, so a caller may hold it without copying the
  // strings.
  return texts;
}

// This list has its own numbering, starting again at 1. A text added here leaves the numbers of
// RIvoBaseCzechTexts as they are.
const std::vector<std::string>& RIvoDimenzaceCzechTexts() {
  static const std::vector<std::string> texts{
      "Dimenzace zdi",  // 1 the list's node
  };
  return texts;
}
