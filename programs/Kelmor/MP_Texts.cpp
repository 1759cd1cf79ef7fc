// The Czech report texts of the micropile's units, apart from the units themselves, so that the
// report-text catalogue can hold them without registering the units.
#include "MP_Texts.h"

// The list is built on the first call, and each later call returns a reference to that same
// object, so a caller may keep the reference until static objects are destroyed. A static inside a
// function is also ready for a caller that runs during another file's static initialisation, which
// a vector at namespace scope would not promise. The other six functions work the same way.
const std::vector<std::string>& MPBaseCzechTexts() {
  // Position alone ties a text to its number: "Kritická síla Ncr = " is text 12 because it is
  // element 11. The trailing numbers are comments that nothing checks, and an entry put in the
  // middle renumbers all that follow, so a new text belongs at the end. Equal words keep separate
  // places ("Štěrk" is 57 and 79, "Písek" 58 and 81) and must not be merged. Spaces at either end
  // are part of a text, as in " kPa" or the indented "  zdravá". Texts 3 and 4 carry a %d for the
  // ordinal number, which a rewording has to keep.
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                                   // 1 the stage's node
      "Mikrozivir (",                                        // 2 the stage's heading
      "Posouzení průřezu č. %d",                             // 3 a section check's report
      "Únosnost kořene č. %d",                               // 4 a root case's report
      "Posouzení průřezu mikrozivira č. ",                   // 5
      "kloub - kloub",                                       // 6
      "kloub - vetknutí",                                    // 7
      "Kritická síla mikrozivira v zemině (uložení ",        // 8
      "Modul reakce prostředí k = ",                         // 9
      " MN/m3",                                              // 10
      "Počet půlvln m = ",                                   // 11
      "Kritická síla Ncr = ",                                // 12
      " kN",                                                 // 13
      "Vzpěrná délka Lcr = ",                                // 14
      " m",                                                  // 15
      "Využití průřezu: ",                                   // 16
      "Průřez mikrozivira VYHOVUJE",                         // 17
      "Průřez mikrozivira NEVYHOVUJE",                       // 18
      "Únosnost kořene mikrozivira č. ",                     // 19
      "Metoda Bažant: F = S . sigma . tg(fi)",               // 20
      "Svislé napětí ve středu kořene sigma = ",             // 21
      " kPa",                                                // 22
      "Metoda Bowles: F = S . sigma . (1 - sin(fi)) . tg(fi) + 0.8 . S . c",  // 23
      "Metoda Zweck: F = S . sigma . tg(fi) . (2 - sin(fi)) / 2",             // 24
      "Metoda Littlejohn: F = S . p",                        // 25
      "Injekční tlak p = ",                                  // 26
      "Metoda Lizzi: F = S . q . psi",                       // 27
      "Součinitel průměru kořene psi = ",                    // 28
      "Průměrné mezní plášťové tření q = ",                  // 29
      "Únosnost kořene F = ",                                // 30
      "Průměrné mezní plášťové tření podle druhu zeminy",    // 31
      "Zemina",                                              // 32
      "Plášťové tření",                                      // 33
      "[kPa]",                                               // 34
      "Jíl, konzistence měkká",                              // 35
      "Jíl, konzistence tuhá",                               // 36
      "Jíl, konzistence pevná",                              // 37
      "Hlína, konzistence tuhá",                             // 38
      "Hlína, konzistence pevná",                            // 39
      "Hlína, konzistence tvrdá",                            // 40
      "Písek kyprý",                                         // 41
      "Písek středně ulehlý",                                // 42
      "Písek ulehlý",                                        // 43
      "Písek hlinitý kyprý",                                 // 44
      "Písek hlinitý středně ulehlý",                        // 45
      "Písek hlinitý ulehlý",                                // 46
      "Štěrk kyprý",                                         // 47
      "Štěrk středně ulehlý",                                // 48
      "Štěrk ulehlý",                                        // 49
      "Písek jílovitý kyprý",                                // 50
      "Písek jílovitý středně ulehlý",                       // 51
      "Písek jílovitý ulehlý",                               // 52
      "Mezní plášťové tření podle způsobu injektáže",        // 53
      "Mezní plášťové tření",                                // 54
      "opakovaná injektáž",                                  // 55
      "jednorázová injektáž",                                // 56
      "Štěrk",                                               // 57
      "Písek",                                               // 58
      "Jemnozrnná zemina",                                   // 59
      "Parametry injektáže podle druhu horniny",             // 60
      "(orientační hodnoty)",                                // 61
      "Délka",                                               // 62
      "Injekční",                                            // 63
      "Spotřeba",                                            // 64
      "Průměr",                                              // 65
      "Únosnost",                                            // 66
      "Hornina",                                             // 67
      "kořene",                                              // 68
      "tlak",                                                // 69
      "směsi",                                               // 70
      "na 1 m",                                              // 71
      "[m]",                                                 // 72
      "[l/m]",                                               // 73
      "[cm]",                                                // 74
      "[kN/m]",                                              // 75
      "Skalní hornina",                                      // 76
      "  zdravá",                                            // 77
      "Skalní hornina rozpukaná",                            // 78
      "Štěrk",                                               // 79
      "  hrubý",                                             // 80
      "Písek",                                               // 81
      "Písek hlinitý",                                       // 82
      "  ulehlý",                                            // 83
      "Hlína",                                               // 84
      "  tuhá",                                              // 85
      "Jíl",                                                 // 86
      "  pevný",                                             // 87
      "Jíl měkký",                                           // 88
      "  měkký",                                             // 89
      "Modul reakce prostředí podle druhu zeminy",           // 90
      "k [MN/m3]",                                           // 91
      "Jíl, konzistence kašovitá",                           // 92
      "Mikrozivir",                                          // 93 the document's node
  };
  return texts;
}

// Text 1 is the short title that TMPZaznam::GetTitle takes from a record through OwnText(1), and
// text 2 the longer heading. From text 3 on the entries are labels that already end in ": " or " =
// ", so a value can follow directly without another separator.
const std::vector<std::string>& MPMaterialCzechTexts() {
  static const std::vector<std::string> texts{
      "Materiál",                              // 1
      "Materiál mikrozivira",                  // 2
      "Zálivka (beton): ",                     // 3
      "Výpočtová pevnost v tlaku R_bd = ",     // 4
      "Výpočtová pevnost v tahu R_btd = ",     // 5
      "Modul pružnosti E_b = ",                // 6
      "Ocel trubky: ",                         // 7
      "Výpočtová pevnost oceli R_sd = ",       // 8
      "Modul pružnosti E_s = ",                // 9
  };
  return texts;
}

// Texts 1 and 2 are again the title and the heading. Text 3 is a whole sentence for a micropile
// without a tube section, not a label, so it takes no value after it. Texts 4 to 10 end in " = "
// and wait for one; the symbol before the sign belongs to the label.
const std::vector<std::string>& MPGeometrieCzechTexts() {
  static const std::vector<std::string> texts{
      "Geometrie",                             // 1
      "Geometrie mikrozivira",                 // 2
      "Není zadán průřez mikrozivira",         // 3
      "Vnější průměr trubky D = ",             // 4
      "Tloušťka stěny trubky t = ",            // 5
      "Délka mikrozivira l_p = ",              // 6
      "Délka kořene l_k = ",                   // 7
      "Průměr kořene d_k = ",                  // 8
      "Sklon mikrozivira alfa = ",             // 9
      "Vysazení x = ",                         // 10
  };
  return texts;
}

// Texts 3 and 4 are words put into the middle of a line: TMPZatizeni::WriteOutput joins text 5,
// one of these two and " = ". For N = 100 kN the line begins "Normálová síla - tlak = ". Swapping
// the two would turn compression into tension in the report without any error.
const std::vector<std::string>& MPZatizeniCzechTexts() {
  static const std::vector<std::string> texts{
      "Zatížení",                              // 1
      "Zatížení hlavy mikrozivira",            // 2
      "tlak",                                  // 3
      "tah",                                   // 4
      "Normálová síla - ",                     // 5
      "Ohybový moment M = ",                   // 6
  };
  return texts;
}

// TMPVypPrurezList::GetTitle asks for number 1. The longer texts of a section check, such as its
// verdict, stand in the base list as numbers 16 to 18.
const std::vector<std::string>& MPVypPrurezCzechTexts() {
  static const std::vector<std::string> texts{
      "Posouzení průřezu",  // 1 the list's node
  };
  return texts;
}

// The three leading entries hold the places of numbers 1 to 3, so that the title stays number 4,
// the one TMPVypKorenList::GetTitle asks for. Dropping them would move the title to number 1 and
// leave that request pointing past this list.
const std::vector<std::string>& MPVypKorenCzechTexts() {
  static const std::vector<std::string> texts{
      "", "", "",
      "Únosnost kořene",  // 4 the list's node
  };
  return texts;
}

// Text 1 is a complete remark, that the grout is left out of account in tension. The other five
// are labels ending in " = " for the values of the ideal section and of buckling.
const std::vector<std::string>& HXMikropCzechTexts() {
  static const std::vector<std::string> texts{
      "Tah: zálivka se neuvažuje.",                    // 1
      "Plocha ideálního průřezu A = ",                 // 2
      "Moment setrvačnosti ideálního průřezu I = ",    // 3
      "Štíhlost lambda = ",                            // 4
      "Součinitel vzpěrnosti chi = ",                  // 5
      "Poloha neutrální osy y = ",                     // 6
  };
  return texts;
}
