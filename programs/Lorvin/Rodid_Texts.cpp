// The Czech report texts of the excavation-settlement units, apart from the classes that register
// the units: the report-text catalogue compiles this file in without registering them.
#include "Rodid_Base.h"
#include "Rodid_Geometrie.h"
#include "Rodid_Vypocet.h"

// Stage, analysis and document texts share this one list, and position is the only key: a text's
// number is its index plus one, so "Pokles" at index 27 is text 28. A new text belongs at the end,
// because an insertion or removal in the middle shifts the number of each text after it. The
// numbers in the margin have to be kept in step by hand.
const std::vector<std::string>& RodidBaseCzechTexts() {
  // Built on the first call rather than at program start, so a caller that runs during another
  // unit's static initialisation still gets a filled list. Labels end in " : " and units begin
  // with a blank because value and unit are meant to be joined on directly. Texts 31 and 32 hold a
  // %d for the analysis number, and texts 2 and 32 leave a bracket open for the job and the
  // closing text.
  static const std::vector<std::string> texts{
      "Vstupní data fáze",                                          // 1 the stage's node
      "Poklesová kotlina nad výrubem (",                            // 2 the stage's heading, job, ")"
      "Nadloží stropu výrubu v nejnižší vrstvě z - r : ",           // 3
      " m",                                                         // 4
      "Vážený úhel vnitřního tření nadložních vrstev φ : ",         // 5
      " °",                                                         // 6
      "Zadaný posun líce výrubu u stropu u0 : ",                    // 7
      " mm",                                                        // 8
      "Svislé geostatické napětí v ose výrubu σz : ",               // 9
      " kPa",                                                       // 10
      "Součinitel bočního tlaku v klidu K0 : ",                     // 11
      "Vodorovné geostatické napětí v ose výrubu σx : ",            // 12
      "Průměrné napětí v okolí výrubu p : ",                        // 13
      "Posun líce výrubu u stropu uc : ",                           // 14
      "Posun líce výrubu u dna uf : ",                              // 15
      "Koeficient výpočtu inflexního bodu k : ",                    // 16
      "Vzdálenost inflexního bodu od osy i : ",                     // 17
      "Pokles na horní hraně nejnižší vrstvy V : ",                 // 18
      "Šířka kotliny na horní hraně nejnižší vrstvy L : ",          // 19
      "Maximální pokles podle metody Limanov",                      // 20
      "Maximální pokles podle metody Fazekas",                      // 21
      "Maximální pokles podle metody Peck",                         // 22
      "Maximální pokles terénu Smax : ",                            // 23
      "Polovina šířky poklesové kotliny B : ",                      // 24
      "Tvar poklesové kotliny podle Averšina",                      // 25
      "Tvar poklesové kotliny podle Gausse",                        // 26
      "Vzdálenost",                                                 // 27 table, first header row
      "Pokles",                                                     // 28
      "od osy [m]",                                                 // 29 second header row
      "[mm]",                                                       // 30
      "Výpočet č. %d",                                              // 31 an analysis' title
      "Výpočet poklesové kotliny č. %d (",                          // 32 its heading, job, ")"
      "Poklesová kotlina nad výrubem",                              // 33 the document's node
      "Světlá vzdálenost otvorů je větší než čtyřnásobek poloměru výrubu.",  // 34 the check
  };
  // The reference stays valid until static objects are destroyed at exit; callers share one list
  // and get no copy.
  return texts;
}

// TRodidVypocetList::GetTitle fetches the single entry as RodidVypocetTextBase + 1, so it must
// stay first.
const std::vector<std::string>& RodidVypocetCzechTexts() {
  static const std::vector<std::string> texts{
      "Výpočty poklesové kotliny",  // 1 the analysis list's node
  };
  return texts;
}

// Texts 1 and 2 read the same but are numbered separately, one for the node and one for the
// heading; merging them would move the eight that follow.
const std::vector<std::string>& RodidGeometrieCzechTexts() {
  static const std::vector<std::string> texts{
      "Geometrie výrubu",                        // 1 the geometry's node
      "Geometrie výrubu",                        // 2 its heading
      "Poloměr výrubu r : ",                     // 3
      " m",                                      // 4
      "Mocnost nadloží h : ",                    // 5
      "Vzdálenost os otvorů : ",                 // 6
      "Parametry zeminy v okolí výrubu",         // 7
      "Modul pružnosti E : ",                    // 8
      " MPa",                                    // 9
      "Poissonovo číslo ν : ",                   // 10
  };
  return texts;
}
