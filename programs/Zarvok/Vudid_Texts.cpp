// The Czech report texts of the footing program's units, apart from the units themselves, so that
// the report-text catalogue can hold them without registering the units.
#include "Vudid_1MS.h"
#include "Vudid_2MS.h"
#include "Vudid_Base.h"
#include "Vudid_Dimenzace.h"
#include "Vudid_Geometrie.h"
#include "Vudid_SterkPolstar.h"

#include <map>

namespace {

// Texts by number; the numbers without a text stay empty.
std::vector<std::string> Numbered(const std::map<int, const char*>& Texts) {
  // A map keeps its keys sorted, so the last one is the greatest number and gives the size; the
  // list must therefore not be empty. Keys 1, 2 and 5 would give five strings, those of 3 and 4
  // empty.
  std::vector<std::string> v(static_cast<std::size_t>(Texts.rbegin()->first));
  // Text n goes to index n - 1, so numbers start at 1; a 0 would become a huge index when cast. Of
  // two entries with the same number the map keeps one, and the other text is lost without an
  // error.
  for (const auto& [n, text] : Texts) v[static_cast<std::size_t>(n - 1)] = text;
  return v;
}

}  // namespace

// This list has gaps: 102, 132, 134 to 141 and 144 to 146 have no text, so their slots hold empty
// strings and a lookup there succeeds with nothing to print. The vector has 176 elements, at
// indices 0 to 175, and a greater number must not be used to index it.
const std::vector<std::string>& VudidBaseCzechTexts() {
  // The list is built on the first call and kept for the rest of the run. Blanks at the ends of
  // the texts and the padding before the equals signs belong to the wording: text 12 ends with an
  // equals sign and a blank, and 13 starts with a blank before its unit. Texts 3 to 8 each carry a
  // %d, which any new wording has to keep as the place of a number. The doubled backslashes in 149
  // are single ones in the string.
  static const std::vector<std::string> texts = Numbered({
      {1, "Vstupní data"},
      {2, "Základová patka ("},
      {3, "Únosnost č. %d"},
      {4, "Posouzení únosnosti č. %d ("},
      {5, "Sedání č. %d"},
      {6, "Sedání a natočení č. %d ("},
      {7, "Dimenzace č. %d"},
      {8, "Dimenzace patky č. %d ("},
      {9, "Únosnost základové půdy"},
      {10, "Rozhoduje nejnepříznivější výpočtové zatížení."},
      {11, "Výpočet proveden pro zatížení č. "},
      {12, "Vlastní tíha patky                   G  = "},
      {13, " kN"},
      {14, "Tíha nadloží                         Gz = "},
      {15, "Únosnost je počítána pod štěrkopískovým polštářem."},
      {16, "Svislá únosnost"},
      {17, "Zemina pod základem je nehomogenní, parametry jsou průměrovány po smykové ploše."},
      {18, "Smyková plocha podle Prandtla"},
      {19, "Hloubka smykové plochy pod základovou spárou  = "},
      {20, " m"},
      {21, "Dosah smykové plochy                          = "},
      {22, "Smyková plocha podle Terzaghiho"},
      {23, "Hloubka smykové plochy pod základovou spárou  = "},
      {24, "Dosah smykové plochy                          = "},
      {25, "Zadané průměrné hodnoty parametrů zemin:"},
      {26, "Úhel vnitřního tření                fi = "},
      {27, " °"},
      {28, "Soudržnost                           c = "},
      {29, " kPa"},
      {30, "Objemová tíha pod základem      gama 2 = "},
      {31, " kN/m3"},
      {32, "Objemová tíha nad základem      gama 1 = "},
      {33, "Průměrné hodnoty parametrů zemin:"},
      {34, "Zemina pod základem je homogenní."},
      {35, "Únosnost základové půdy             Rd = "},
      {36, "Napětí v základové spáře         sigma = "},
      {37, "Svislá únosnost"},
      {38, "Vodorovná únosnost"},
      {39, "Zemní odpor: tlak v klidu"},
      {40, "Zemní odpor: pasivní tlak"},
      {41, "Zemní odpor: neuvažován"},
      {42, "Výpočtový zemní odpor              Sd = "},
      {43, "Úhel tření základ-zemina        fi_s = "},
      {44, "Adheze základ-zemina               a = "},
      {45, "Vodorovná únosnost základu         Rh = "},
      {46, "Vodorovná síla                      H = "},
      {47, "Vodorovná únosnost"},
      {48, "Únosnost základu"},
      {49, "Upozornění:"},
      {50, "Sklon výslednice zatížení od svislice je "},
      {51, "Sklon je větší než 30°, vzorec únosnosti zde není spolehlivý."},
      {52, "Doporučujeme posoudit základ jiným způsobem,"},
      {53, "například jako opěrnou konstrukci."},
      {54, "Sklon výslednice "},
      {55, " ° je větší než 30°,"},
      {56, "vzorec únosnosti zde není spolehlivý,"},
      {57, "doporučujeme posoudit základ jinak."},
      {58, "V oblasti smykové plochy leží skalní hornina,"},
      {59, "průměrné parametry po smykové ploše nelze stanovit."},
      {60, "Únosnost nebyla spočtena."},
      {61, "Výstřednost zatížení je příliš velká nebo chybí svislá síla: efektivní rozměr základu je nejvýše 0,1 m."},
      {62, "Efektivní rozměr základu je nejvýše 0,1 m."},
      {63, "Pás je počítán na 1 m délky, délka pásu pro rozložení napětí = "},
      {64, " m"},
      {65, "Rozložení napětí pod celou plochou základu."},
      {66, "Geostatické napětí v základové spáře od původního terénu."},
      {67, "Geostatické napětí v základové spáře od upraveného terénu."},
      {68, "Geostatické napětí v základové spáře neuvažováno."},
      {69, "Sedání a natočení základu"},
      {70, "Sedání a natočení"},
      {71, "Sedání základu                        s = "},
      {72, " mm"},
      {73, "Sedání                                s = "},
      {74, "Základ je ve směru x tuhý (kx = "},
      {75, "Základ je ve směru x poddajný (kx = "},
      {76, "Základ je ve směru y tuhý (ky = "},
      {77, "Základ je ve směru y poddajný (ky = "},
      {78, "Základ se v části plochy odlehčuje,"},
      {79, "do výpočtu vstupuje jen tlačená část základové spáry:"},
      {80, "Tlačená délka ve směru x            x' = "},
      {81, "Tlačená délka ve směru y            y' = "},
      {82, "Sedání pod středem pásu                  = "},
      {83, " mm"},
      {84, "Sedání pod více zatíženým okrajem        = "},
      {85, "Sedání pod méně zatíženým okrajem        = "},
      {86, "Sedání pod středem hrany, více zatížené ve směru y = "},
      {87, "Sedání pod středem hrany, méně zatížené ve směru y = "},
      {88, "Sedání pod středem hrany, více zatížené ve směru x = "},
      {89, "Sedání pod středem hrany, méně zatížené ve směru x = "},
      {90, "Sedání pod středem základu               = "},
      {91, "Sedání pod charakteristickým bodem       = "},
      {92, "(charakteristický bod leží v 0,13 tlačených délek od rohu)"},
      {93, "Deformační zóna a natočení"},
      {94, "Hloubka deformační zóny pod základovou spárou = "},
      {95, "Největší sedání ze všech zatížení       smax = "},
      {96, "Natočení pásu ve směru x                    = "},
      {97, " (mm/m)"},
      {98, "Natočení pásu                               = "},
      {99, "Natočení základu ve směru x                 = "},
      {100, "Natočení základu ve směru y                 = "},
      {101, "Efektivní délka pásu vyšla menší než 0,99 m,"},
      {103, "Celková svislá síla v základové spáře N = "},
      {104, " kN je menší než 1 kN,"},
      {105, "sedání nebylo spočteno."},
      {106, "Nestlačitelné podloží leží méně než 0,051 m pod základovou spárou,"},
      {107, "Výstřednost zatížení je větší než třetina rozměru základu,"},
      {108, "Výstřednost zatížení je větší"},
      {109, "než třetina rozměru základu."},
      {110, "Sedání a natočení nebylo spočteno."},
      {111, "Výslednice zatížení leží mimo elipsu jádra průřezu (e/x)² + (e/y)² = 1/9,"},
      {112, "Výslednice zatížení leží mimo"},
      {113, "elipsu jádra průřezu."},
      {114, "Dimenzace základu"},
      {115, "Výztuž ve směru y"},
      {116, "Průměr prutů                     d  = "},
      {117, "Počet prutů                      n  = "},
      {118, "Krytí výztuže                    c  = "},
      {119, "Šířka průřezu                    b  = "},
      {120, "Výška průřezu                    h  = "},
      {121, "Výztuž ve směru x"},
      {122, "Kritický obvod vychází mimo patku, protlačení nelze posoudit."},
      {123, "Sloup zasahuje přes celou patku, protlačení nehrozí."},
      {124, "Celá patka leží v základně kužele protlačení, protlačení nehrozí."},
      {125, "Posouzení na protlačení"},
      {126, "Průměr ohybů                     d  = "},
      {127, "Počet ohybů                      n  = "},
      {128, "Sklon ohybů                   alfa  = "},
      {129, "Síla ve sloupu                   N  = "},
      {130, "Síla přenesená kuželem protlačení   = "},
      {131, "Síla protlačení                  F  = "},
      {133, " kN/m"},
      {142, "Posouzení na protlačení "},
      {143, "Základová patka"},
      {147, "Napětí v základové spáře  σ = "},
      {148, " kPa "},
      {149, " kPa = R\\_d\\-"},
      {150, "pás je přesto počítán na 1 m délky."},
      {151, "poměrná výstřednost e = "},
      {152, " (dovoleno nejvýše 0,333)."},
      {153, " (dovoleno 0,333)"},
      {154, "Tloušťka základu je větší než největší vyložení, základ je tuhý."},
      {155, "Vlastní tíha pasu                    G  = "},
      {156, "Základ je tuhý (k = "},
      {157, "Základ je poddajný (k = "},
      {158, "Sedání pod více zatíženým okrajem        = "},
      {159, "Sedání pod méně zatíženým okrajem        = "},
      {160, "Natočení základu                            = "},
      {161, "Průřez v místě odskoku, tloušťka "},
      {162, " m:"},
      {163, "Průřez u sloupu, tloušťka "},
      {164, "Posouvající síla na jednotku délky"},
      {165, "Délka kritického obvodu          u ="},
      {166, "Únosnost betonu"},
      {167, "Únosnost smykové výztuže"},
      {168, "Únosnost se smykovou výztuží"},
      {169, " : protlačení přenese beton."},
      {170, "Největší přípustná síla"},
      {171, " : deska je příliš tenká nebo beton slabý."},
      {172, " : smyková výztuž vyžaduje desku tloušťky alespoň 0,2 m."},
      {173, " : protlačení přenese beton se smykovou výztuží."},
      {174, "Pás byl zatížen i výstředností podél pásu,"},
      {175, "ta je při výpočtu sedání zanedbána."},
      {176, "Průřez nepřenese moment ani s jakoukoli výztuží, potřebnou plochu nelze stanovit."},
  });
  // The reference points to the function's own static vector, so it stays valid between calls and
  // nothing is copied. It must not be used once static objects are being destroyed at exit.
  return texts;
}

// The numbers run from 1 to 40 without a gap, so no slot is empty. A new text can take 41; taking
// 45 instead would leave indices 40 to 43 empty.
const std::vector<std::string>& VudidGeometrieCzechTexts() {
  // The number, not the position, decides the slot, so the order of the lines is free. Labels 9
  // and 10 differ only in the cx and cy before the equals sign; swapping their numbers would
  // mislabel the two column sizes.
  static const std::vector<std::string> texts = Numbered({
      {1, "Geometrie"},
      {2, "Geometrie základu"},
      {3, "Typ základu: centrická patka"},
      {4, "Typ základu: excentrická patka"},
      {5, "Délka patky                        x = "},
      {6, " m"},
      {7, "Šířka patky                        y = "},
      {8, "Tloušťka základu                   t = "},
      {9, "Rozměr sloupu                     cx = "},
      {10, "Rozměr sloupu                     cy = "},
      {11, "Natočení základu              alfa = "},
      {12, " °"},
      {13, "Poloha sloupu od okraje v ose x     = "},
      {14, "Poloha sloupu od okraje v ose y     = "},
      {15, "Hloubka založení                 hz = "},
      {16, "Hloubka upraveného terénu         d = "},
      {17, "Objemová tíha nadloží              = "},
      {18, " kN/m3"},
      {19, "Součinitel vlastní tíhy patky      = "},
      {20, "Součinitel tíhy nadloží            = "},
      {21, "Objem patky                        = "},
      {22, " m3"},
      {23, "Typ základu: základový pás"},
      {24, "Délka pasu                         = "},
      {25, "Rozměry příčného řezu:"},
      {26, "Šířka pasu                       x = "},
      {27, "Tloušťka pasu                    t = "},
      {28, "Šířka zdi                       cx = "},
      {29, "Objem pasu                         = "},
      {30, " m3/m"},
      {31, "Typ základu: stupňovitá centrická patka"},
      {32, "Typ základu: stupňovitá excentrická patka"},
      {33, "Typ základu: kruhová patka"},
      {34, "Typ základu: stupňovitá kruhová patka"},
      {35, "Průměr patky                     dp = "},
      {36, "Průměr sloupu                     c = "},
      {37, "Tloušťka horního stupně          tv = "},
      {38, "Průměr horního stupně           dvp = "},
      {39, "Rozměr horního stupně v ose x       = "},
      {40, "Rozměr horního stupně v ose y       = "},
  });
  // Later calls skip the construction and hand back the same vector. The language runs the
  // initialisation of a local static once, even when two first calls coincide.
  return texts;
}

// The position in the list is the number here, without Numbered: text 7 sits at index 6, and a
// number can be left unused only by writing an empty string in its place.
const std::vector<std::string>& VudidSterkPolstarCzechTexts() {
  // Inserting a line anywhere but at the end renumbers the texts after it, so the numbers noted
  // beside them and the code that uses them have to change too. Texts 1 and 2 read the same but
  // keep separate numbers, so one can be reworded without the other.
  static const std::vector<std::string> texts = {
      "Štěrkopískový polštář",                          // 1 the node
      "Štěrkopískový polštář",                          // 2 the heading
      "Materiál polštáře: ",                            // 3
      "Přesah polštáře přes okraj základu d_šp = ",     // 4
      " m",                                             // 5
      "Tloušťka polštáře                  h_šp = ",     // 6
      "Polštáři není přiřazena zemina!",                // 7
  };
  return texts;
}

// A single text, number 1 at index 0; any other index lies outside the vector.
const std::vector<std::string>& Vudid1MSCzechTexts() {
  static const std::vector<std::string> texts = {"Únosnost"};
  return texts;
}

// Number 1 here and number 1 of the list above are different texts, so a number has a meaning only
// together with the list it is looked up in.
const std::vector<std::string>& Vudid2MSCzechTexts() {
  // The wording equals text 70 of the base list but is stored separately, so a change in one has
  // to be repeated in the other if the two are to agree.
  static const std::vector<std::string> texts = {"Sedání a natočení"};
  return texts;
}

// Holds one text only; those of the drawing are in the next function, numbered from 1 again.
const std::vector<std::string>& VudidDimenzaceCzechTexts() {
  static const std::vector<std::string> texts = {"Dimenzace"};
  return texts;
}

// Eleven texts numbered by position, from 1 at index 0 to 11 at index 10. Text 3 holds both %1 and
// %2, while 4 and 5 hold only %1, so a new wording has to keep the same markers. A comma missing
// between two literals would still compile: it would join them into one text and move the later
// ones down by a number.
const std::vector<std::string>& VudidZDimenzaceCzechTexts() {
  // The design drawing: titles, bar labels (%1, %2 filled in by the drawing) and the legend.
  static const std::vector<std::string> texts = {"Půdorys",
                                                 "Řez A-A",
                                                 "%1 x profil %2",
                                                 "délka vložky %1 mm",
                                                 ", krytí %1 mm",
                                                 "Protlačení",
                                                 "Oblast",
                                                 "protlačení",
                                                 "Kritický průřez",
                                                 "Délka kritického průřezu u = ",
                                                 "Řez B-B"};
  // The vector is const and never reallocates, so a pointer to one of its strings stays good for
  // as long as the vector lives.
  return texts;
}
