// The Czech report texts of the soil-nailing units, apart from the classes that register the
// units: the report-text catalogue compiles this file in without registering them.
#include "Vovi_Base.h"
#include "Vovi_Dimenzace.h"
#include "Vovi_Geometrie.h"
#include "Vovi_Hrebiky.h"
#include "Vovi_Rez.h"
#include "Vovi_VnitrStab.h"

// Text n is element n - 1, and users ask for it as the unit's base plus n. The order is therefore
// binding: a text inserted or removed in the middle renumbers all that follow, so a new one goes
// at the end, as 79. Texts that read alike, such as "[kN]" at 22, 23 and 24, are not merged, since
// each header cell has its own number.
const std::vector<std::string>& VoviBaseCzechTexts() {
  // Built on the first call, so it is ready even for a caller that runs during static
  // initialisation. Many texts are pieces to be joined with a value: 45 ends in a blank and 46
  // begins with one, so a weight of 120 reads "Tíha bloku W = 120 kN/m", and trimming either would
  // run the number into its neighbour. Texts 3 and 4 hold %d for an integer, 12 and 14 hold %.2f
  // for a real; a new wording must keep the specifier, which turns 1.5 into "1.50".
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                                   // 1 the stage's node
      "Hřebíkování (",                                       // 2 the stage's heading, then the job and ")"
      "Posouzení č. %d",                                     // 3 a verification's title
      "Posouzení fiktivní zdi č. %d (",                      // 4 its heading
      "Vnitřní stabilita - rovinná smyková plocha",          // 5 titles of the internal-stability records
      "Vnitřní stabilita - lomená smyková plocha",           // 6
      "Únosnost hřebíků",                                    // 7
      "Vnitřní stabilita, rovinná smyková plocha (",         // 8 their headings
      "Vnitřní stabilita, lomená smyková plocha (",          // 9
      "Posouzení únosnosti hřebíků (",                       // 10
      "Dimenzace líce - svislá výztuž",                      // 11 titles of the facing records
      "Dimenzace líce - vodorovná výztuž, řada v hloubce %.2f m",  // 12
      "Dimenzace líce, svislá výztuž (",                     // 13 their headings
      "Dimenzace líce, vodorovná výztuž v hloubce %.2f m (",  // 14
      "Součinitel redukce aktivního tlaku : ",               // 15
      "Síly v hřebících",                                    // 16
      "Číslo",                                               // 17 nail table, first header row
      "Únosnost",                                            // 18
      "Síla",                                                // 19
      "Odolnost",                                            // 20
      "řady",                                                // 21 second header row
      "[kN]",                                                // 22
      "[kN]",                                                // 23
      "[kN]",                                                // 24
      "Únosnost hřebíků",                                    // 25 the verdict line
      "Rozdělení tlaku",                                     // 26 the pressure sub-part
      "Aktivní tlak na líc",                                 // 27
      "Číslo",                                               // 28 pressure table, first header row
      "Hloubka",                                             // 29
      "Tlak",                                                // 30
      "bodu",                                                // 31 second header row
      "[m]",                                                 // 32
      "[kPa]",                                               // 33
      "Síly v hřebících",                                    // 34 the nail sub-part
      "Smyková plocha neprotíná spojnici konců hřebíků.",    // 35
      "Smyková plocha neprotíná terén.",                     // 36
      "Smyková plocha protíná líc konstrukce.",              // 37
      "Nejnepříznivější smyková plocha",                     // 38
      "Zadaná smyková plocha",                               // 39
      "Sklon smykové plochy : ",                             // 40
      " °",                                                  // 41
      "Počátek smykové plochy v hloubce : ",                 // 42
      " m",                                                  // 43
      "Síly působící na smykové ploše",                      // 44
      "Tíha bloku W = ",                                     // 45
      " kN/m",                                               // 46
      "Síla v hřebících T = ",                               // 47
      "Aktivní složka tíhy W sin(α) = ",                     // 48
      "Tlak na svislé části E = ",                           // 49
      "Odpor zeminy S = ",                                   // 50
      "Odpor hřebíků T cos(α+β) = ",                         // 51
      "Stupeň stability F = ",                               // 52
      "Vnitřní stabilita",                                   // 53 the verdict line
      "Průběhy vnitřních sil",                               // 54 the courses' sub-part
      "Zatížení a vnitřní síly pásu líce",                   // 55
      "Poloha",                                              // 56
      "Zatížení",                                            // 57
      "Posouv. síla",                                        // 58
      "Moment",                                              // 59
      "[kN/m]",                                              // 60
      "[kNm/m]",                                             // 61
      "Posouzení řezů",                                      // 62 the sections' sub-part
      " (maximální moment)",                                 // 63
      "Řez v místě ",                                        // 64
      " m",                                                  // 65
      "Vyztužení řezu:",                                     // 66
      "Profil výztuže = ",                                   // 67
      " mm",                                                 // 68
      "Počet profilů = ",                                    // 69
      " ks/m",                                               // 70
      "Krytí výztuže = ",                                    // 71
      "Šířka průřezu = ",                                    // 72
      " m",                                                  // 73
      "Tloušťka líce = ",                                    // 74
      "Hřebíkování",                                         // 75 the document's node
      "Moment je záporný, výztuž je u rubu líce.",           // 76
      "Únosnost hřebíku = únosnost na metr × délka hřebíku.",  // 77
      "Odolnost = vytažení hřebíku ze zeminy.",              // 78
  };
  // The reference is to the static list, so a caller may keep it without copying the strings.
  return texts;
}

// The numbers hang on the commas as well: adjacent literals without one are joined into a single
// string. Dropping the comma after text 7 would still compile, but give "bodu[m]" as text 7, leave
// eight texts and put number 9 past the end.
const std::vector<std::string>& VoviGeometrieCzechTexts() {
  // Texts 4 to 6 serve twice, as column templates and as the first header row, so a new wording
  // affects both uses. Texts 7 to 9 stand below them in the same order: "bodu" under "Číslo", then
  // a unit under each coordinate.
  static const std::vector<std::string> texts{
      "Geometrie konstrukce",   // 1
      "Tloušťka líce : ",       // 2
      " m",                     // 3
      "Číslo",                  // 4 column templates and first header row
      "Souřadnice x",           // 5
      "Hloubka z",              // 6
      "bodu",                   // 7 second header row
      "[m]",                    // 8
      "[m]",                    // 9
  };
  return texts;
}

// Texts 26 to 31 word the construction rules that TVoviList::CheckRules tests. The 0.05 m in 29
// and 31 is plain wording, not a value filled in, so a change of the limit has to be made here as
// well as in the check. Texts 28 and 30 read alike but open two different rules, each under its
// own number.
const std::vector<std::string>& VoviHrebikyCzechTexts() {
  // Texts 28 and 29 enclose one row number; 30 and 31 take one between them and a second after, as
  // in "Dno etáže řady 1 musí ležet alespoň 0.05 m nad řadou 2". The blanks at the joints belong
  // to the texts. Texts 4 and 5 are alternatives, one for each state of KotvenaHlava.
  static const std::vector<std::string> texts{
      "Hřebíky",                            // 1 the node
      "Hřebíky",                            // 2 the heading
      "Počet řad hřebíků : ",               // 3
      "Kotvená hlava",                      // 4
      "Nekotvená hlava",                    // 5
      "Sklon hřebíků : ",                   // 6
      " °",                                 // 7
      "Číslo",                              // 8 column templates
      "Hloubka",                            // 9
      "Délka",                              // 10
      "Vzdálenost",                         // 11
      "Únosnost",                           // 12
      "Číslo",                              // 13 first header row
      "Průměr",                             // 14
      "Hloubka",                            // 15
      "Etáž",                               // 16
      "Vzdálenost",                         // 17
      "Únosnost",                           // 18
      "řady",                               // 19 second header row
      "[m]",                                // 20
      "[m]",                                // 21
      "[mm]",                               // 22
      "[m]",                                // 23
      "[m]",                                // 24
      "[kN/m]",                             // 25
      "Konstrukční zásady",                 // 26
      "Musí být zadány alespoň dvě řady hřebíků.",          // 27
      "Dno etáže řady ",                    // 28
      " musí ležet alespoň 0.05 m pod hřebíky.",            // 29
      "Dno etáže řady ",                    // 30
      " musí ležet alespoň 0.05 m nad řadou ",              // 31
  };
  return texts;
}

// A unit with one text still answers a list, so that its text is found by base and number like the
// others: TVoviVnitrStabList::GetTitle asks for base + 1, which is element 0 here.
const std::vector<std::string>& VoviVnitrStabCzechTexts() {
  // The braces make a list of one string; a second text would follow after a comma and become
  // number 2.
  static const std::vector<std::string> texts{"Vnitřní stabilita"};
  return texts;
}

// Texts 11 to 14 of VoviBaseCzechTexts open with the same words but are separate strings, so a new
// wording here does not reach them.
const std::vector<std::string>& VoviDimenzaceCzechTexts() {
  static const std::vector<std::string> texts{"Dimenzace líce"};
  return texts;
}

// TVoviRezList::GetTitle answers this text. With a base of 300, say, it asks for 301, which is
// number 1 of the unit and element 0 of the list.
const std::vector<std::string>& VoviRezCzechTexts() {
  static const std::vector<std::string> texts{"Řezy líce"};
  return texts;
}
