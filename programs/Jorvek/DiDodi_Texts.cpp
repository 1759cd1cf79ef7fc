// The Czech report texts of the rock-slope units, apart from the classes that register the units:
// the report-text catalogue compiles this file in without registering them.
#include "DiDodi_Base.h"
#include "DiDodi_Bloky.h"
#include "DiDodi_DataVypocet.h"
#include "DiDodi_SkalniBlok.h"
#include "SkBlok_DataVypocet.h"

// Six functions each hand out one fixed list of Czech strings, and the lists share no state. A
// list is built on the first call and kept until the program ends, so later calls only return a
// reference to it. Position is the key: the number beside each string counts from 1, so the string
// numbered 14 sits at index 13. Equal strings such as 10 and 11 here are separate entries, and
// merging them would shift every entry after them. Spaces at the end of a string belong to it,
// because a value or a further word can follow directly.
const std::vector<std::string>& DiDodiBlokyCzechTexts() {
  static const std::vector<std::string> texts{
      "Bloky",                                     // 1 the node
      "Parametry bloku na rovinné smykové ploše",  // 2
      "Objemová tíha bloku : ",                    // 3
      "Soudržnost na smykové ploše : ",            // 4
      "Síla od vody na smykovou plochu U : ",      // 5
      "Síla od vody na tahové trhlině UT : ",      // 6
      "Parametry bloků na polygonální smykové ploše",  // 7
      "Blok",                                      // 8
      "Obj. tíha",                                 // 9
      "Soudržnost",                                // 10
      "Soudržnost",                                // 11
      "vnější ",                                   // 12
      "vnitřní ",                                  // 13
      "Úhel tření",                                // 14
      "Voda Fv",                                   // 15
      "Voda U",                                    // 16
      "není",                                      // 17 a water force that does not apply
      "Úhel vnitřního tření : ",                   // 18
  };
  // The reference stays valid after the return because the vector is static, and the const keeps a
  // caller from altering the shared list. Being local to the function, it is also ready when
  // another file's static initialiser calls this before main.
  return texts;
}

// Entries 4 and 11 are printf-style patterns, so new wording must keep the number, type and order
// of their placeholders. Blocks 2 and 3 turn entry 4 into "Síla ve spáře mezi bloky 2 a 3 vychází
// záporná."; VypocetPolygonalniSmykovePlochy sets just such a pair, where joint index 1 gives
// BlokA 2 and BlokB 3. Entries 6 and 7, like 26 and 27, are one sentence cut in two, so a change
// to one half has to fit the other.
const std::vector<std::string>& DiDodiDataVypocetCzechTexts() {
  static const std::vector<std::string> texts{
      "Výpočet č. ",                                          // 1 a case's node, then its number
      "Stupeň stability : ",                                  // 2
      "Stupeň stability : ",                                  // 3
      "Síla ve spáře mezi bloky %d a %d vychází záporná.",     // 4
      "Bloky se od sebe oddělují.",                           // 5
      "Upravte sklon nebo parametry spár,",                   // 6
      "případně rozdělení smykové plochy na bloky.",          // 7
      "",                                                     // 8
      "Výpočet se nepodařilo provést.",                       // 9
      "Zkontrolujte zadání smykové plochy a bloků.",          // 10
      "Sklon kotevní síly : %s",                              // 11
      "Nutná kotevní síla : ",                                // 12
      "Spára",                                                // 13
      "Síla ve spáře",                                        // 14
      "Sklon síly",                                           // 15
      "Výpočet nebyl proveden.",                              // 16
      "Výpočet č. ",                                          // 17 a case's report title
      "Výpočty na smykové ploše",                             // 18 the list's node
      "Výpočty na smykové ploše",                             // 19 the list's report title
      "Nutná kotevní síla vychází záporná, kotvení není třeba.",  // 20
      "",                                                     // 21
      "tíha bloku je menší než vztlak.",                      // 22
      "Směr síly ve spáře nelze určit.",                      // 23
      "Výpočet nekonverguje.",                                // 24
      "Upozornění: tření na smykové ploše bylo vyloučeno,",    // 25
      "Smyková síla je nulová nebo působí proti sesuvu,",      // 26
      "blok je stabilní.",                                    // 27
      "Kotevní síla : ",                                      // 28
  };
  // New text belongs at the end of the list. Taking out entry 8, for instance, would move entry 9
  // from index 8 to index 7 and shift all that follow, and the compiler would not notice.
  return texts;
}

// Entries 17 and 24 say "not positive", while entry 20 of the list above says "negative". This
// matches the calculations: VypocetSkalnihoKlinu accepts an anchor force only above 1e-6 and a
// factor only above 0, whereas VypocetRovinneSmykovePlochy still returns 0 for an anchor force of
// exactly 0. The wording should change only together with those limits.
const std::vector<std::string>& SkBlokDataVypocetCzechTexts() {
  static const std::vector<std::string> texts{
      "Výpočet č. ",                                       // 1 a case's node, then its number
      "Nutná kotevní síla : ",                             // 2
      "Stupeň stability : ",                               // 3
      "Stupeň stability : ",                               // 4
      "Kotevní síla : ",                                   // 5
      "Sklon kotevní síly : ",                             // 6
      "",                                                  // 7
      "",                                                  // 8
      "Tíha bloku W : ",                                   // 9
      "Úhel S : ",                                         // 10
      "Úhel R : ",                                         // 11
      "Sklon plochy 1 ψ1 : ",                              // 12
      "Sklon plochy 2 ψ2 : ",                              // 13
      "Sklon průsečnice ψi : ",                            // 14
      "Směr průsečnice τ : ",                              // 15
      "",                                                  // 16
      "Stupeň stability vychází nekladný.",                // 17
      "Zkontrolujte zadání skalního bloku.",               // 18
      "Výpočet nebyl proveden.",                           // 19
      "Výpočet č. ",                                       // 20 a case's report title
      "Výpočty skalního bloku",                            // 21 the list's node
      "Výpočty skalního bloku",                            // 22 the list's report title
      "Výpočet se nepodařilo provést.",                    // 23
      "Nutná kotevní síla vychází nekladná, kotvení není třeba.",  // 24
      "Smyková síla je nulová nebo působí proti sesuvu,",   // 25
      "blok je stabilní.",                                 // 26
  };
  // Numbers hold within one list only: "Kotevní síla : " is entry 5 here but 28 in the previous
  // list. The Greek letters in entries 12 to 15 do not exist in the Central European single-byte
  // code page, so the text needs a Unicode encoding.
  return texts;
}

// Entries 25 to 36 each name one forbidden order of two coordinates. Together they ask that D has
// the smallest x and B the largest, that C has the lowest z and the smallest y, and that A has the
// largest y; equal values break none of them. With D at x = 2 and B at x = 1, entry 25 applies.
// Entry 32 matters to the weight, which VypocetSkalnihoKlinu takes in proportion to z of D minus z
// of C: a C above D would make it negative.
const std::vector<std::string>& DiDodiSkalniBlokCzechTexts() {
  static const std::vector<std::string> texts{
      "Skalní blok",                                        // 1 the node
      "Skalní blok",                                        // 2
      "Geometrie skalního bloku není zadána.",              // 3
      "Souřadnice bodů bloku :",                            // 4
      "Bod",                                                // 5
      "X",                                                  // 6
      "Y",                                                  // 7
      "Z",                                                  // 8
      "Parametry horniny :",                                // 9
      "Měrná tíha horniny : ",                              // 10
      "Úhel tření na ploše 1 : ",                           // 11
      "Úhel tření na ploše 2 : ",                           // 12
      "Soudržnost na ploše 1 : ",                           // 13
      "Soudržnost na ploše 2 : ",                           // 14
      "Úhel : ",                                            // 15
      "Přitížení bloku :",                                  // 16
      "Přitížení v ose spádnice F : ",                      // 17
      "Sklon přitížení αF : ",                              // 18
      "Vodorovné přitížení FH : ",                          // 19
      "A",                                                  // 20
      "B",                                                  // 21
      "C",                                                  // 22
      "D",                                                  // 23
      "Nejsou zadány všechny souřadnice bodů bloku.",       // 24
      "Souřadnice x bodu D je větší než souřadnice x bodu B.",  // 25
      "Souřadnice x bodu D je větší než souřadnice x bodu A.",  // 26
      "Souřadnice x bodu D je větší než souřadnice x bodu C.",  // 27
      "Souřadnice x bodu B je menší než souřadnice x bodu A.",  // 28
      "Souřadnice x bodu B je menší než souřadnice x bodu C.",  // 29
      "Souřadnice z bodu A je menší než souřadnice z bodu C.",  // 30
      "Souřadnice z bodu C je větší než souřadnice z bodu B.",  // 31
      "Souřadnice z bodu C je větší než souřadnice z bodu D.",  // 32
      "Souřadnice y bodu D je menší než souřadnice y bodu C.",  // 33
      "Souřadnice y bodu C je větší než souřadnice y bodu B.",  // 34
      "Souřadnice y bodu D je větší než souřadnice y bodu A.",  // 35
      "Souřadnice y bodu B je větší než souřadnice y bodu A.",  // 36
  };
  // The headings run X, Y, Z, but the point arrays of VypocetSkalnihoKlinu hold y at index 0 and x
  // at index 1, so a column number cannot serve as an index into them.
  return texts;
}

// Stage numbers enter in two ways: entry 8 is a plain prefix, giving "Fáze 2" for stage 2, while
// entry 9 takes the number through %d, giving "Fáze budování 2 (". Entries 9 and 11 leave the
// bracket open on purpose, since the job name and the closing bracket come after them.
const std::vector<std::string>& DiDodiBaseCzechTexts() {
  static const std::vector<std::string> texts{
      "Terén",                                    // 1 the terrain's node
      "Terén",                                    // 2 the terrain table's title
      "Terén není zadán.",                        // 3
      "Vstupní data výpočtů na smykové ploše",    // 4 the slip inputs' node
      "Vstupní data výpočtů na smykové ploše",    // 5
      "Vstupní data skalního bloku",              // 6 the wedge inputs' node
      "Vstupní data skalního bloku",              // 7
      "Fáze ",                                    // 8 a stage's node, then its number
      "Fáze budování %d (",                       // 9 a later stage's title, then the job name and ")"
      "Stabilita skalního svahu",                 // 10 the document's node
      "Stabilita skalního svahu (",               // 11 the title, then the job name and ")"
  };
  return texts;
}

// The order of the letters follows the order of the points in each view, so index 4 is M in the
// side view and index 5 already begins the front view. Swapping two letters would still compile
// but would put the wrong name at a point.
const std::vector<std::string>& DiDodiZSkalniBlokCzechTexts() {
  static const std::vector<std::string> texts{
      "Boční pohled",  // 1 the side view's title
      "Čelní pohled",  // 2 the front view's title
      "C",             // 3 the side view's points: C, A, the midpoint of B and D
      "A",             // 4
      "M",             // 5
      "C",             // 6 the front view's points: C, B, D, A
      "B",             // 7
      "D",             // 8
      "A",             // 9
  };
  return texts;
}
