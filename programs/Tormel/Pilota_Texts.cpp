// The Czech report texts of the pile program's units, apart from the classes that register the
// units: the report-text catalogue compiles this file in without registering them.
#include "Pilota_Texts.h"

#include <cstddef>
#include <utility>

namespace {

// A list of Count texts, empty except at the given numbers.
std::vector<std::string> Sparse(std::size_t Count, std::initializer_list<std::pair<std::size_t, const char*>> Texts) {
  // The vector starts as Count empty strings, so a number that is not listed reads as an empty
  // text, not as an error. This is how 42 in the list of 59 and 72, 74 and 76 in the list of 223
  // come out.
  std::vector<std::string> list(Count);
  // Numbers count from 1 and positions from 0, so text 223 goes to list[222]. The order of the
  // pairs does not matter, as 82 between 58 and 59 shows, and of two pairs with one number the
  // later wins. A number must lie between 1 and Count: operator[] checks nothing, and 0 would wrap
  // around to a huge index.
  for (const auto& [number, text] : Texts) list[number - 1] = text;
  return list;
}

}  // namespace

// The numbers are the contract with the report code. WriteSvislaUnos asks for them as B(n) and
// partly computes them: B(26 + BetonazZivira) needs the three casting types at 26, 27 and 28 in
// that order. Texts may be reworded, but a number moved here silently changes which line is
// printed. Texts 3 to 8, 205 and 206 each hold one %d, which has to survive any rewording.
const std::vector<std::string>& PilotaBaseCzechTexts() {
  // The first argument has to be at least the highest number used, here 223. Some texts state
  // limits that the calculation holds as constants: 31 and 32 the ratio 100, 42 the slenderness
  // 25, 53 the slenderness 1, and 47 the settlement of 25 mm. When such a constant changes in the
  // calculation, its text has to change with it. Leading and trailing spaces belong to the texts,
  // since values and units are joined to them without a separator: text 15 is " kN", not "kN".
  static const std::vector<std::string> texts = Sparse(
      223, {
               {1, "Vstupní data"},
               {2, "Posouzení zivira podle ČSN 73 1002 - vstupní data: (Akce - "},
               {3, "S.ú. čís.%d - Plovoucí pilota"},
               {4, "S.ú. čís.%d - Zatěž. křivka"},
               {5, "S.ú. čís.%d - Opřená pilota"},
               {6, "Posouzení svislé únosnosti čís.%d:  (Akce - "},
               {7, "Vodorov. únosnost čís. %d"},
               {8, "Posouzení vodorovné únosnosti čís.%d:  (Akce - "},
               {9, "Posouzení svislé únosnosti zivira podle teorie MS - výsledky:"},
               {10, "Posouzení svislé únosnosti zivira podle MS:"},
               {11, "Výpočet proveden s automatickým výběrem nejnepříznivějších zatěžovacích stavů."},
               {12, "Výpočet proveden pro zatěžovací stav číslo "},
               {13, "Součinitel vlivu technologie  GamaR1 ="},
               {14, "Únosnost zivira na plášti     Ufd ="},
               {15, " kN"},
               {16, "Únosnost zivira v patě        Ubd ="},
               {17, "Únosnost zivira               Uvd ="},
               {18, "Extrémní svislá síla          Vd  ="},
               {19, "     Uvd = "},
               {20, " kN > "},
               {21, " kN = Vd"},
               {22, " kN < "},
               {23, "Svislá únosnost plovoucí zivira "},
               {24, "Výpočet zivira opřené o nestlačitelné podloží (hornina třídy R1,R2):"},
               {25, "Výpočet zivira opřené o nestlačitelné podloží:"},
               {26, "Typ zivira : pilota betonovaná do sucha."},
               {27, "Typ zivira : pilota betonovaná pod vodou nebo jílovitou suspenzí."},
               {28, "Typ zivira : pilota s ponechanou ocelovou výpažnicí."},
               {29, "Průměrný sečnový modul defor.  Es  = "},
               {30, " MPa"},
               {31, "Poměr modulu pružnosti zivira k prům. sečnovému modulu deformace E/Es < 100"},
               {32, "Bylo počítáno s poměrem E/Es = 100 "},
               {33, "Příčinkový součinitel sedání   Iwp = "},
               {34, "Sednutí zivira                 s   = "},
               {35, " mm"},
               {36, "Únosnost zivira          Uvd = "},
               {37, "Extrémní svislá síla     Vd  = "},
               {38, "       Uvd = "},
               {39, "Svislá únosnost opřené zivira "},
               {40, "Sečnový modul deformace Es byl po délce zivira"},
               {41, "zadán nula - opravte zadání."},
               {42, "Poměr délky zivira k jejímu průměru l/d > 25"},
               {43, "Pro tento případ nelze stanovit únosnost."},
               {44, "Výpočet mezní zatěžovací křivky zivira - výsledky:"},
               {45, "Zatížení na mezi mobilizace plášť.tření    Qyu ="},
               {46, "Velikost sedání odpovídající síle Qyu      sy  ="},
               {47, "Únosnosti odpovídající sednutí 25 mm :"},
               {48, "Únosnost paty                              Qbu = "},
               {49, "Celková únosnost                           Qpu = "},
               {50, "Pro zatížení Q = "},
               {51, " kN je sednutí zivira "},
               {52, "Nelze stanovit mezní zatěžovaí křivku."},
               {53, "Poměr délky zivira k jejímu průměru l/d < 1"},
               {54, "Při výpočtu pomocí regresivních součinitelů a,b"},
               {55, "vyšlo měrné plášťové tření ve všech vrstvách "},
               {56, "záporné nebo nulové."},
               {57, "Opravte zadání součinitelů  a,b."},
               {58, "Výsledky"},
               {82, "Deformace"},
               {59, "Dimenzace výztuže:"},
               {60, "Vyztužení - "},
               {61, " ks profil "},
               {62, " mm ; krytí "},
               {65, "Průřez NEVYHOVUJE ; nutno přidat výztuž."},
               {67, "Průřez NEVYHOVUJE ; nutno zvětšit průřez."},
               {68, "(tlak)"},
               {69, "(tah) "},
               {71, " kN "},
               {73, " kNm"},
               {75, " kN        ;"},
               {77, "Navržená výztuž zivira "},
               {78, "Byl překročen maximální počet iterací ve výpočtu."},
               {79, "Posouzení nebylo provedeno."},
               {80, "Vzdál."},
               {81, "Modul k "},
               {83, " Pootoč."},
               {84, "Napětí "},
               {85, "Pos.síla"},
               {86, " Moment "},
               {87, " [m]  "},
               {88, "[MN/m3] "},
               {89, "   [mm]  "},
               {90, " [mRad] "},
               {91, " [kPa] "},
               {92, "  [kN]  "},
               {93, "  [kNm] "},
               {94, "Maximální vnitřní síly a deformace:"},
               {95, "Deformace hlavy zivira = "},
               {96, "Max.deformace zivira   = "},
               {97, "Max.posouvající síla   = "},
               {98, "Maximální moment       = "},
               {99, "Modul reakce kh"},
               {100, "Vstupní data pro výpočet vodorovné únosnosti zivira:"},
               {101, "Výpočet proveden podle zadaných hodnot modulu reakce podloží (k)."},
               {102, "Modul reakce podloží k je uvažován konstantní po vrstvě."},
               {103, "Beta "},
               {104, "[st.]"},
               {105, "Modul reakce podloží k je uvažován lineární po vrstvě."},
               {106, "koef. k "},
               {107, "Modul reakce podloží k vypočten podle ČSN 73 1004."},
               {108, " Typ   "},
               {109, "koef. nh"},
               {110, "zeminy "},
               {111, " [MN/m3]"},
               {112, "vrstva"},
               {113, "počátek"},
               {114, " konec"},
               {115, "mocnost"},
               {116, "číslo "},
               {117, "  [m]  "},
               {118, "  [m] "},
               {119, "Soudržná"},
               {120, "Nesoudr."},
               {121, "Pilota je vetknutá do horniny (posun paty je roven nule)."},
               {122, "Průběhy sil"},
               {123, "Průběhy vnitřních sil a deformace zivira:"},
               {124, " nezadáno"},
               {125, " mRad"},
               {126, "Výpočet proveden pro zadané deformační zatížení v hlavě zivira:"},
               {127, "Vynucená deformace : "},
               {128, "Vynucené pootočení : "},
               {129, "Hlavní zatížení v hlavě zivira: "},
               {130, "Moment M1= "},
               {131, " kNm; Horiz.síla.H1= "},
               {132, "Moment M2= "},
               {133, " kNm; Horiz.síla.H2= "},
               {134, "Průběh deformací a vnitřních sil po pilotě - maximální hodnoty:"},
               {135, "Průběh deformací a vnitřních sil po pilotě - minimální hodnoty:"},
               {136, "Průběh deformací a vnitřních sil po pilotě:"},
               {221, "Stupeň vyztužení "},
               {222, "Zatížení : "},
               {223, "Únosnost : "},
               // Ids the delivered index holds and the report had no use for: the unit keeps its size,
               // so every unit after it keeps its base.
               {63, "Zatížení Q = "},
               {64, " kN překračuje celkovou únosnost Qpu = "},
               {66, "sednutí nelze z mezní zatěžovací křivky stanovit."},
               {70, "Regresní součinitele e, f nedávají patě žádnou únosnost (q0 = 0)."},
               {137, "Pilota"},
               // The layer-parameter guidance lists.
               {138, "Úhel roznášení Beta:"},
               {144, " V dané vrstvě je hodnota fi = "},
               {145, " st."},
               {146, "Sečnový modul deformace Es (orientačně):"},
               {147, "Horniny:"},
               {148, "  třída R3         "},
               {149, "  třída R4         "},
               {150, "  třída R5         "},
               {151, "  třída R6         "},
               {152, "Nesoudržné zeminy:"},
               {153, "  podle indexu relativní ulehlosti Id"},
               {154, "  Id = 0.5         "},
               {155, "  Id = 0.7         "},
               {156, "  Id = 1.0         "},
               {157, "Soudržné zeminy:"},
               {158, "  podle stupně konzistence Ic"},
               {159, "  Ic = 0.5         "},
               {160, "  Ic > 1           "},
               {161, "Regresní součinitele e, f pod patou zivira:"},
               {162, "Horniny:"},
               {163, "  třída R3         "},
               {164, "  třída R4         "},
               {165, "  třída R5         "},
               {166, "  třída R6         "},
               {167, "Nesoudržné zeminy:"},
               {168, "  Id = 0.5         "},
               {169, "  Id = 0.7         "},
               {170, "  Id = 1.0         "},
               {171, "Soudržné zeminy:"},
               {172, "  Ic = 0.5         "},
               {173, "  Ic > 1           "},
               {174, "Součinitel k podle Bowlese (rozsahy podle zemin):"},
               {185, "Regresní součinitele a, b plášťového tření:"},
               {186, "Horniny:"},
               {187, "  třída R3         "},
               {188, "  třída R4         "},
               {189, "  třída R5         "},
               {190, "  třída R6         "},
               {191, "Nesoudržné zeminy:"},
               {192, "  podle indexu relativní ulehlosti Id"},
               {193, "  Id = 0.5         "},
               {194, "  Id = 0.7         "},
               {195, "  Id = 1.0         "},
               {196, "Soudržné zeminy:"},
               {197, "  podle stupně konzistence Ic"},
               {198, "  Ic = 0.5         "},
               {199, "  Ic > 1           "},
               {200, "Součinitel nh podle relativní ulehlosti zeminy:"},
               {205, "Svis.ú. MKP čís.%d"},
               {206, "Posouzení svislé únosnosti MKP čís.%d:  (Akce - "},
               {207, "Zatěžovací křivka:"},
               {208, "Zatížení"},
               {209, "Sednutí"},
               {210, "Závislost smyku na deformaci v hloubce "},
               {211, "Smyk"},
               {212, "Výpočet pro zatížení F = "},
               {213, "  x  "},
               {214, "Norm. síla"},
               {215, "Rel. norm."},
               {216, "Smyk  "},
               {217, "Rel. smyk"},
               {218, "Zat. křivka"},
               {219, "Záv. smyku na def."},
               {220, "Hodnoty zat."},
           });
  // The list is built on the first call and lives until the program ends, so callers may keep the
  // reference. Initialisation of a local static is thread-safe in C++, and since it waits for the
  // first call it does not depend on the order in which other files set up their globals.
  return texts;
}

// These are the texts of the intermediate values, which FloatingPile and LoadSettlementCurve
// request as V(n). Numbers 14 to 21 head the shaft table, with the units from 22 to 26 in the row
// below; 30 to 39 do the same for the layer table. Some entries serve more than one place: 15
// heads the thickness in both tables, 22 is the metre unit in both, and 8 follows Rd as well as q0
// and qs. A change to one of them shows in all those places.
const std::vector<std::string>& PilotaVypoctySvIncCzechTexts() {
  // The numbering jumps from 41 to 43, and 42 stays an empty string. Closing the gap would shift
  // every later text away from the V(n) calls that expect it. The spaces inside the labels line up
  // the symbols and equals signs of neighbouring lines, so a reworded label needs its padding
  // adjusted.
  static const std::vector<std::string> texts = Sparse(
      59, {
              {1, "Posouzení svislé únosnosti zivira podle teorie MS - mezivýsledky:"},
              {2, "Výpočet únosnosti v patě:"},
              {3, "Součinitel únosnosti               Nc = "},
              {4, "Součinitel únosnosti               Nd = "},
              {5, "Součinitel únosnosti               Nb = "},
              {6, "Součinitel únosnosti               K1 = "},
              {7, "Výpočtová únosnost na patě zivira  Rd = "},
              {8, " kPa"},
              {9, "Plocha příčného řezu zivira        As = "},
              {10, " m2"},
              {11, "Únosnost na plášti zivira:"},
              {12, "Zkrácení účinné délky zivira   Lp [m] ="},
              {13, " m"},
              {14, "Hloubka"},
              {15, "mocnost"},
              {16, " fid "},
              {17, " cd  "},
              {18, "  gama "},
              {19, "gamaR2"},
              {20, " fs  "},
              {21, " Ufdi"},
              {22, "  [m]  "},
              {23, "[st.]"},
              {24, "[kPa]"},
              {25, "[kN/m3]"},
              {26, " [kN]"},
              {27, "Mezivýsledky"},
              {28, "Vstupní data"},
              {29, "Výpočet mezní zatěžovací křivky zivira - vstupní data"},
              {30, "vrstva"},
              {31, "počátek"},
              {32, " konec"},
              {33, "  Es  "},
              {34, "součinitel"},
              {35, "číslo "},
              {36, "  [m] "},
              {37, " [MPa]"},
              {38, "     a    "},
              {39, "     b     "},
              {40, "Regresní součinitel e ="},
              {41, "Regresní součinitel f ="},
              {43, "Výpočet mezní zatěžovací křivky zivira - mezivýsledky:"},
              {44, "Mezní síla na plášti zivira               Qsu  ="},
              {45, " kN"},
              {46, "Velikost napětí na patě při Qsu           q0   ="},
              {47, "Průměrné plášťové tření                   qs   ="},
              {48, "Průměrný sečnový modul deformace          Es   ="},
              {49, " MPa"},
              {50, "Součinitel přenosu zatížení do paty       Beta ="},
              {51, "Příčinkové součinitele sedání :"},
              {52, "Základní - závislý na poměru l/d            I1 = "},
              {53, "Součinitel vlivu tuhosti zivira             Rk = "},
              {54, "Součinitel vlivu nestlačitelné vrstvy       Rh = "},
              {55, "Body mezní zatěžovací křivky"},
              {56, "Sednutí"},
              {57, " Zatížení"},
              {58, "  [mm] "},
              {59, "   [kN]  "},
          });
  // The reference is const because all callers share this one list; a caller that needs a
  // different text has to copy it first.
  return texts;
}

// This list and those below have no gaps, so they are written out directly and the place in the
// braces gives the number: the first entry is text 1, at index 0.
const std::vector<std::string>& PilotaVypoctyVdIncCzechTexts() {
  // A further text belongs at the end. Inserting one before an existing entry would renumber that
  // entry and all after it.
  static const std::vector<std::string> texts{
      "Konstrukce není stabilní - nebyly zadány dostatečné okrajové podmínky.",  // 1
  };
  return texts;
}

// Entry 4 is the unit on its own, to stand behind a value, while 3 and 5 to 8 are labels that end
// in an equals sign. Those labels are padded to the same 32 characters, so the signs stand in one
// column. The padding counts characters, not bytes, which differ for accented letters in UTF-8.
const std::vector<std::string>& PilotaGeometrieCzechTexts() {
  // The trailing numbers are only comments; the compiler takes the order alone. When entries are
  // moved, the numbers have to be corrected by hand.
  static const std::vector<std::string> texts{
      "Geometrie zivira",                    // 1 caption
      "Geometrie zivira:",                   // 2 heading
      "Délka zivira                   =",    // 3
      " m",                                  // 4
      "Šířka zivira                   =",    // 5
      "Šířka zivira v patě            =",    // 6
      "Hloubka upraveného terénu      =",    // 7
      "Vysazení zivira nad upr. terén =",    // 8
  };
  return texts;
}

// The caption and the heading are separate entries with different wording, so a change to one does
// not carry over to the other.
const std::vector<std::string>& PilotaVrstvyCzechTexts() {
  // The single braces matter once there are two literals: a second pair around them would let C++
  // read the two as a begin and end pointer for one string, which compiles but is undefined
  // behaviour.
  static const std::vector<std::string> texts{
      "Vrstvy profilu zivira",  // 1 caption
      "Vrstvy zivira výpis",    // 2 heading
  };
  return texts;
}

// Even a single caption is returned as a list, so this unit has the same form as the longer ones
// and can take more texts without a change to its signature.
const std::vector<std::string>& PilotaSvislaUnosCzechTexts() {
  // The literal becomes the one element of the vector, so size() is 1 and index 0 is the only
  // valid one.
  static const std::vector<std::string> texts{"Svislá únosnost"};
  return texts;
}

// The caption is held apart from the base texts on horizontal capacity, such as 7 and 8 in
// PilotaBaseCzechTexts; a change of wording has to be made in both lists.
const std::vector<std::string>& PilotaVodorUnosCzechTexts() {
  static const std::vector<std::string> texts{"Vodorovná únosnost"};
  return texts;
}

// The base list has its own wording for this analysis in 205 and 206, with a %d for the number.
// The caption here has no placeholder and can be shown as it stands.
const std::vector<std::string>& PilotaMKPSvislaUnosCzechTexts() {
  static const std::vector<std::string> texts{"Svislá ún. MKP"};
  return texts;
}
