// The Czech report texts of the program's units, apart from the units themselves, so that the
// report-text catalogue can hold them without registering the units.
#include "VAda_Base.h"
#include "VAda_Dimenzace.h"
#include "VAda_Geometrie.h"

const std::vector<std::string>& VAdaBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                         // 1 the stage's node
      "Zeď z prefabrikovaných bloků (",            // 2 the stage's heading
      "Posouzení č. %d",                           // 3 a verification's report
      "Posouzení prefabrikované zdi č. %d (",      // 4 its heading
      "Posouzení spáry č. %d",                     // 5 a joint record's report
      "Posouzení spáry prefabrikované zdi č. %d (",  // 6 its heading
      "Tíh.- zeď",                                 // 7 the engine's own-weight force
      "Spára nad blokem číslo ",                   // 8
      "Posouzení spáry na překlopení",             // 9
      "Vzdorující moment   Mvzd = ",               // 10
      " kNm/m",                                    // 11
      "Klopící moment      Mkl  = ",               // 12
      "Stupeň bezpečnosti        = ",              // 13
      "Spára na překlopení",                       // 14
      "Posouzení spáry na posunutí",               // 15
      "Vzdorující síla     Hvzd = ",               // 16
      " kN/m",                                     // 17
      "Posunující síla     Hpos = ",               // 18
      "Spára na posunutí",                         // 19
      "Síly působící ve spáře",                    // 20
      "Moment                 M = ",               // 21
      "Normálová síla         N = ",               // 22
      "Posouvající síla       Q = ",               // 23
      "Posouzení spáry",                           // 24 the joint's section
      "Prefabrikovaná zeď",                        // 25 the document's node
  };
  return texts;
}

const std::vector<std::string>& VAdaDimenzaceCzechTexts() {
  static const std::vector<std::string> texts{
      "Posouzení spár zdi",  // 1 the list's node
  };
  return texts;
}

const std::vector<std::string>& VAdaGeometrieCzechTexts() {
  static const std::vector<std::string> texts{
      "Geometrie zdi",                 // 1 the list's node
      "Bloky zdi",                     // 2
      "Geometrie bloků",               // 3
      "Blok",                          // 4
      "b",                             // 5
      "h",                             // 6
      "k",                             // 7
      "o1",                            // 8
      "o2",                            // 9
      "č.",                            // 10
      "Materiál bloků",                // 11
      "Obj. tíha",                     // 12
      "Tření",                         // 13
      "Koheze",                        // 14
      "Sklon zdi: %s °",               // 15
  };
  return texts;
}
