// The Czech report texts of the program's units, apart from the units themselves, so that the
// report-text catalogue can hold them without registering the units.
#include "Ql_Beton_IRC.h"
#include "Viziv_Base.h"
#include "Viziv_Proc.h"

// The position of an entry is its number: the comments count from 1, so text 1 is at index 0 and
// text 110 at index 109. Inserting or removing a line in the middle shifts the later numbers, and
// code asking by number would print the wrong text without a compile error. Repeated texts such as
// " MPa" under 12, 16, 44, 52 and 61 therefore keep separate places; a new text goes behind 110.
const std::vector<std::string>& VizivBaseCzechTexts() {
  // Spaces at the ends are part of the texts, since lines are put together from pieces: 87 to 92
  // frame three values as in "M = 12 kNm/m,  N = 30 kN/m,  Q = 5 kN/m". The stress labels 10, 15,
  // 27, 43, 51 and 60 are padded to one width, counted in characters and not in bytes, because
  // accented letters take more than one byte in UTF-8. Texts 3 to 6 contain %d and need an integer
  // argument when formatted.
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                                        // 1 the stage's node
      "Opěra mostu (",                                            // 2 the stage's heading
      "Posouzení č. %d",                                          // 3 a verification's report
      "Posouzení opěry č. %d (",                                  // 4 its heading
      "Dimenzace č. %d",                                          // 5 a design record's report
      "Dimenzace opěry č. %d (",                                  // 6 its heading
      "Stavební stav - opěra bez závěrné zídky",                  // 7 construction state 0
      "Provozní stav - bez nahodilého zatížení mostu",            // 8 state 1
      "Provozní stav - s nahodilým zatížením mostu",              // 9 state 2
      "Napětí v tlačeném okraji:          ",                      // 10
      " MPa  <  ",                                                // 11 passes
      " MPa",                                                     // 12 stress closing
      " MPa  >=  ",                                               // 13 fails
      "Průřez není tlačen v žádném okraji.",                      // 14
      "Napětí v taženém okraji:           ",                      // 15
      " MPa",                                                     // 16
      " MPa - tahové napětí je překročeno",                       // 17
      "Průřez nemá tažený okraj.",                                // 18
      "Výslednice leží mimo průřez,",                             // 19
      "průřez nelze posoudit.",                                   // 20
      "Napětí v tlačeném okraji (trhliny): ",                     // 21
      "Hloubka trhliny x = ",                                     // 22
      " m  <  h/2 = ",                                            // 23
      " m",                                                       // 24
      " m  >=  h/2 = ",                                           // 25
      " m - trhlina je příliš hluboká",                           // 26
      "Průměrné tlakové napětí:           ",                      // 27
      "Třída betonu mimo rozsah tabulek prostého betonu,",        // 28
      "průřez nelze posoudit.",                                   // 29
      "Spára je tažena,",                                         // 30
      "stabilitu spáry nelze posoudit.",                          // 31
      "Stabilita spáry na posunutí: ",                            // 32
      " - vyhovuje",                                              // 33
      " - nevyhovuje",                                            // 34
      "Stabilita spáry na pootočení: ",                           // 35
      "Železobetonový průřez - ",                                 // 36
      "Posouzení nelze provést:",                                 // 37
      "ocel vyžaduje beton třídy alespoň 250.",                   // 38
      "Průřez nemá výztuž,",                                      // 39
      "posouzení nelze provést.",                                 // 40
      "prostý ohyb",                                              // 41
      " ",                                                        // 42 closes the case line
      "Napětí ve výztuži:                 ",                      // 43
      " MPa",                                                     // 44
      " MPa - napětí ve výztuži je překročeno",                   // 45
      "Průřez je tažen,",                                         // 46
      "posouzení nelze provést.",                                 // 47
      "ohyb s normálovou silou, průřez s trhlinou",               // 48
      "ohyb s normálovou silou, celý průřez tlačen",              // 49
      "",                                                         // 50
      "Napětí v betonu:                   ",                      // 51
      " MPa",                                                     // 52
      "Stupeň vyztužení [%]: ",                                   // 53
      " ",                                                        // 54 closes the ratio line
      "třída betonu mimo rozsah tabulek železobetonu.",           // 55
      "Základ nemá přední výstupek.",                             // 56
      "Posouzení krátkého výstupku",                              // 57
      "Výstupek je tažen,",                                       // 58
      "výstupek se neposuzuje.",                                  // 59
      "Napětí ve výstupku:                ",                      // 60
      " MPa",                                                     // 61
      "Napětí v základové spáře je nulové,",                      // 62
      "Napětí v základové spáře = ",                              // 63
      " kPa",                                                     // 64
      "Moment ve vetknutí výstupku = ",                           // 65
      " kNm/m",                                                   // 66
      "Posouzení křídla",                                         // 67 place 4
      "Posouzení levého křídla",                                  // 68 place 5
      "Posouzení pravého křídla",                                 // 69 place 6
      "Posouzení závěrné zídky",                                  // 70 place 0
      "Posouzení pracovní spáry v hloubce ",                      // 71 place 1
      " m",                                                       // 72
      "Posouzení dříku zdi",                                      // 73 place 2
      "Posouzení předního výstupku",                              // 74 place 3
      " - vstupní data",                                          // 75
      "Průřez je vyztužen (železobeton)",                         // 76
      "Beton třídy ",                                             // 77
      "Počet vložek: ",                                           // 78
      " ks/m, profil ",                                           // 79
      " mm",                                                      // 80
      ", krytí ",                                                 // 81
      " mm",                                                      // 82
      "Prostý beton třídy ",                                      // 83
      " ",                                                        // 84 closes the plain concrete line
      "Součinitel dovoleného namáhání: ",                         // 85
      "Vnitřní síly: ",                                           // 86
      "M = ",                                                     // 87
      " kNm/m",                                                   // 88
      ",  N = ",                                                  // 89
      " kN/m",                                                    // 90
      ",  Q = ",                                                  // 91
      " kN/m",                                                    // 92
      "Výška posuzovaného průřezu = ",                            // 93
      " m",                                                       // 94
      " - výsledky",                                              // 95
      "Opěra nemá křídla, křídlo nelze posoudit.",                // 96
      "Průřez vyhovuje",                                          // 97
      "Průřez nevyhovuje",                                        // 98
      "Dimenzace",                                                // 99 the result section
      "Opěra mostu",                                              // 100 the document's node
      "Prostý beton",                                             // 101
      "Napětí v základové spáře = ",                              // 102
      "Tíha křídel",                                              // 103
      "Reakce mostu",                                             // 104
      "Přechodová deska",                                         // 105
      "Síly zemního tlaku na 1 m délky opěry L = ",               // 106 the pressures' length
      " m: tlak působí na délce ",                                // 107
      " m (bez křídel), součinitel ",                             // 108 with wings
      " m (délka opěry pro zatížení zeminou), součinitel ",       // 109 without
      "Průřez NEPOSOUZENO - posouzení nelze provést",             // 110 a check not made
  };
  // The vector is built on the first call and lives to the end of the program, so the reference
  // stays valid and the function can be called while other units are still initialising their
  // static objects. The other functions here work in the same way.
  return texts;
}

// The unit has one text, number 1; the numbered heading of a single design record is text 6 of
// VizivBaseCzechTexts.
const std::vector<std::string>& VizivDimenzaceCzechTexts() {
  static const std::vector<std::string> texts{"Dimenzace opěry"};
  return texts;
}

// Texts 5 to 8 name four wing arrangements, hanging and then parallel, each symmetric before
// asymmetric. The order matters wherever a name is picked by adding a type to a number, as
// OldSteelValues does for steel. None of the four fits an abutment without wings.
const std::vector<std::string>& VizivGeometrieCzechTexts() {
  // Two label widths are in use: texts 11 to 16 and 19 to 21 are filled up to 27 characters, 2 and
  // 4 to 33. A reworded label needs its spaces recounted, or the value behind it leaves the
  // column: "Délka křídla:" has 13 characters and takes 14 spaces. Text 11 comes back as 19, so a
  // new wording for the wing's thickness belongs in both.
  static const std::vector<std::string> texts{
      "Geometrie opěry",                                  // 1
      "Délka opěry:                     ",                // 2
      " m",                                               // 3
      "Délka základu:                   ",                // 4
      "zavěšená, symetrická",                             // 5
      "zavěšená, nesymetrická",                           // 6
      "rovnoběžná, symetrická",                           // 7
      "rovnoběžná, nesymetrická",                         // 8
      "Délka opěry pro zatížení zeminou: ",               // 9
      "Křídla: ",                                         // 10
      "Tloušťka křídla:           ",                      // 11
      "Délka křídla:              ",                      // 12
      "Výška křídla:              ",                      // 13
      "Délka spodní hrany:        ",                      // 14
      "Výška konce křídla:        ",                      // 15
      "Redukovaná délka spáry:    ",                      // 16
      "Levé křídlo",                                      // 17
      "Pravé křídlo",                                     // 18
      "Tloušťka křídla:           ",                      // 19
      "Rozměr základu d1:         ",                      // 20
      "Rozměr základu d2:         ",                      // 21
  };
  return texts;
}

const std::vector<std::string>& VizivZatizeniCzechTexts() {
  // Texts 3 and 4 are two header rows laid out with spaces alone. In both, the second column
  // starts 12 characters after the first and the third 13 after the second: "Svislá" with 6
  // letters is followed by 6 spaces, "[kN]" by 8. A longer heading has to give up as many spaces
  // as it gains letters. The row labels 5 to 8 are padded to 23 characters.
  static const std::vector<std::string> texts{
      "Zatížení od mostu",                                                   // 1
      "Zatížení od mostu",                                                   // 2
      "                            Svislá      Součinitel   Vodorovná",       // 3
      "                            [kN]        [-]          [kN]",            // 4
      "Stálé zatížení:        ",                                             // 5
      "Nahodilé dlouhodobé:   ",                                             // 6
      "Nahodilé krátkodobé:   ",                                             // 7
      "Přechodová deska:      ",                                             // 8
  };
  return texts;
}

// Texts 9 to 17 list the nine steels in the order of the types 0 to 8 in OldSteelValues, so type
// plus 9 gives the number here: type 2 is text 11, "Ocel 11375". VizivProcCzechTexts has the same
// names seven numbers lower. A steel renamed or moved in one list must be changed in the other, or
// the two will name one type differently.
const std::vector<std::string>& VizivMaterialCzechTexts() {
  // Texts 5 and 6 enclose a height, as in "Do výšky 3 m: ", and 7 opens the line for the part
  // above it. Without the trailing space of 18 the word and the grade would run together.
  static const std::vector<std::string> texts{
      "Materiál opěry",          // 1
      "Materiál opěry",          // 2
      "Objemová tíha opěry: ",   // 3
      " kN/m3",                  // 4
      "Do výšky ",               // 5
      " m: ",                    // 6
      "Nad výšku ",              // 7
      "Výztuž: ",                // 8
      "Ocel 10216",              // 9
      "Ocel 11373",              // 10
      "Ocel 11375",              // 11
      "Ocel 10245",              // 12
      "Ocel 10335",              // 13
      "Ocel 10338",              // 14
      "Ocel 10425",              // 15
      "Ocel 10505",              // 16
      "Ocel KARI",               // 17
      "Beton ",                  // 18
  };
  return texts;
}

// TViziv_StupneZaklList asks for these by number: 1 is both its title and the heading of its
// table, 2 to 5 are the column headings from left to right. They have to match the order in which
// WriteVypis fills the rows; swapping 4 and 5 here would mislabel the front and back projections.
// The units are not part of the texts, as a second header row takes them from BracketedUnit.
const std::vector<std::string>& VizivStupneZaklCzechTexts() {
  static const std::vector<std::string> texts{
      "Stupně základu",           // 1
      "Č.",                       // 2
      "Tloušťka",                 // 3
      "Přední výstupek",          // 4
      "Zadní výstupek",           // 5
  };
  return texts;
}

// OldSteelValues reads the name of a steel as text 2 + Type, so type 0 is text 2, "Ocel 10216",
// and type 8 is text 10, "Ocel KARI". These nine entries must follow the rows of its kSteel table,
// or a name would appear beside another steel's strengths. A further steel cannot simply go behind
// text 10: text 11 is fetched by its fixed number and would move.
const std::vector<std::string>& VizivProcCzechTexts() {
  // Text 11 is appended straight to a steel name, hence its leading space; text 1 is followed by
  // the rounded grade, hence its trailing one. Type 4 with grade 200 gives "Ocel 10335 (vyžaduje
  // beton třídy alespoň 250)".
  static const std::vector<std::string> texts{
      "Beton ",                                       // 1
      "Ocel 10216",                                   // 2
      "Ocel 11373",                                   // 3
      "Ocel 11375",                                   // 4
      "Ocel 10245",                                   // 5
      "Ocel 10335",                                   // 6
      "Ocel 10338",                                   // 7
      "Ocel 10425",                                   // 8
      "Ocel 10505",                                   // 9
      "Ocel KARI",                                    // 10
      " (vyžaduje beton třídy alespoň 250)",          // 11
  };
  return texts;
}

// Many wordings resemble those of VizivBaseCzechTexts, but the numbers differ: "Průřez nemá
// výztuž," is 15 here and 39 there. A number is valid only together with its own list, and a new
// wording in one does not reach the other.
const std::vector<std::string>& BetonIrcCzechTexts() {
  // The stress labels 1, 6, 11, 12, 19, 27, 31 and 33 are padded to 28 characters, narrower than
  // those of VizivBaseCzechTexts, so a label copied from there needs fewer spaces. Some messages
  // take two entries, 9 with 10, 15 with 16 and 22 with 23: the sentence breaks off at a comma and
  // goes on in the second, so both have to be reworded together.
  static const std::vector<std::string> texts{
      "Tlakové napětí v okraji:    ",                 // 1
      " MPa  <  ",                                    // 2 passes
      " MPa",                                         // 3 stress unit
      " MPa  >=  ",                                   // 4 fails
      "Průřez není tlačen.",                          // 5
      "Tahové napětí v okraji:     ",                 // 6
      " MPa",                                         // 7
      "Průřez není tažen.",                           // 8
      "Výslednice leží mimo průřez,",                 // 9
      "průřez nelze posoudit.",                       // 10
      "Tlakové napětí:             ",                 // 11
      "Prostý tlak:                ",                 // 12
      " MPa",                                         // 13
      "Železobetonový průřez - ",                     // 14
      "Průřez nemá výztuž,",                          // 15
      "posouzení nelze provést.",                     // 16
      "prostý ohyb, neutrálná osa x = ",              // 17
      " m",                                           // 18
      "Napětí ve výztuži:          ",                 // 19
      " MPa",                                         // 20
      " MPa - napětí ve výztuži je překročeno",       // 21
      "Průřez je tažen,",                             // 22
      "posouzení nelze provést.",                     // 23
      "tlak s ohybem, neutrálná osa x = ",            // 24
      "tlak s ohybem, celý průřez tlačen",            // 25
      "",                                             // 26
      "Napětí v betonu:            ",                 // 27
      " MPa",                                         // 28
      "Stupeň vyztužení [%]: ",                       // 29
      " ",                                            // 30 closes the ratio line
      "Smykové napětí:             ",                 // 31
      " MPa",                                         // 32
      "Smykové napětí:             ",                 // 33
  };
  return texts;
}
