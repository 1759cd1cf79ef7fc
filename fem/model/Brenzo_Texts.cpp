// The Czech report texts of the finite-element model's units, apart from the classes that
// register the units: the report-text catalogue compiles this file in without registering them.
#include "Brenzo_Texts.h"

// Holds the Czech report texts of the model's units, one function per unit, each returning a
// constant list that is built on the first call and shared by later calls. A text is known only by
// its number within its own unit: number n is the element at n - 1, so the order of the entries is
// the contract with the code that prints them. Most lists are plain initialisers where the
// position gives the number, while the two long ones are filled by explicit number. Blanks inside
// a text and the count and order of its % placeholders belong to that contract too.
const std::vector<std::string>& ZahusUzluCzechTexts() {
  static const std::vector<std::string> texts = {
      "Zahuštění uzlů", "Zahuštěmí uzlů", "Číslo ", "      Souřadnice", "Poloměr      ", "Délka       ",
      "zahuš.", " X ", " Z ", " R ", " D "};
  // The reference stays valid until the program's static objects are destroyed. Because the vector
  // is a function-local static, a call from another source file's static initialiser also finds it
  // complete, and simultaneous first calls build it once.
  return texts;
}

// Each literal takes a number whatever it contains. "Chytat " is the eleventh literal and so text
// 11; dropping one of the entries before it would turn it into text 10 and shift all the later
// ones, down to "Přímkové" at 21. New texts therefore belong at the end.
const std::vector<std::string>& BrenzoPritizeniCzechTexts() {
  static const std::vector<std::string> texts = {
      "Přitížení", "Typ", "Název", "Vel.1 ", "Vel.2 ", "x1  ", "x2  ", "", "", "", "Chytat ", "Rozhr.", "z1  ",
      "z2  ", "na rozh.", "číslo ", "ANO  ", "NE   ", "Pásové", "Lichob.", "Přímkové"};
  return texts;
}

// Many of these texts are printf-style formats, so an edit must keep the placeholders in kind,
// count and order. Text 14 takes one integer, text 32 one integer, and texts 4, 6 and 31 two
// strings each. Several messages come in pairs, with and without a number: 35 names the contact by
// "č. %d" while 36 says the same with no argument, so the two numbers cannot be exchanged without
// changing the arguments as well.
const std::vector<std::string>& BrenzoBaseCzechTexts() {
  static const std::vector<std::string> texts = [] {
    // The size must be at least the highest number set below, here 49. The element access in `set`
    // is unchecked, so adding a text 50 without enlarging the vector would write past its end.
    std::vector<std::string> t(49);
    // Turns the text number, counted from 1, into the vector index: set(14, ...) fills t[13]. The
    // number must be 1 or more, since 0 would become a huge index after the cast to std::size_t.
    // Setting a number twice keeps the later text.
    auto set = [&](std::int32_t k, const char* text) { t[static_cast<std::size_t>(k - 1)] = text; };
    set(1, "Fáze budování číslo %d:  (Akce - ");
    set(2, "Výpočet konečných prvků: (Akce - ");
    set(3, "Výsledky výpočtu");
    set(4, "Výpočet proběhl bez chyb. Bylo dosaženo %s %s maximálního zatížení.");
    set(5, "Výpočet nekonverguje. Byl překročen max. počet relaxací výpočtového kroku.");
    set(6, "Bylo dosaženo %s%s max. zatížení.");
    set(7, "Matice tuhosti je singulární.");
    set(8, "Možné příčiny:");
    set(9, " 1. Nedostatečně podepřená konstrukce.");
    set(10, " 2. Tečná matice tuhosti je singulární.");
    set(11, "    (Zvolte ''neměnit'' matici tuhosti v nastavení.)");
    set(12, "Chyba metody Arc-length.");
    set(13, "Výpočet přerušen uživatelem.");
    set(14, "Neznámý kód výpočtu (kód %d)");
    set(15, "Není spočteno!");
    set(16, "Výpočet stability");
    set(17, "Stupeň stability Fs = ");
    set(18, "Fs spočten pro redukované parametry zeminy:");
    set(19, "Oblast");
    set(20, "   fi   ");
    set(21, "   c    ");
    set(22, "číslo ");
    set(23, "Výpočet proběhl v pořádku. (Byl překročen max. počet zadaných relaxací redukčního faktoru.)");
    set(24, "Výpočet proběhl v pořádku. (Dosažený redukční faktor je menší než minimální zadaný.)");
    set(25, " 2. Tečná matice tuhosti je singulární (zvolte ''neměnit'' matici tuhosti v nastavení).");
    set(26, "Parametry c, fi jsou nulové.");
    set(27, "Stupeň stability vychází nereálně vysoký.");
    set(28, "Výpočet nezkonvergoval v 1. kroku. Konstrukce je nestabilní.");
    set(29, "Daridovuv svahu nebyla spočtena!");
    set(30, "Výpočet proběhl bez chyb. Bylo dosaženo maximálního počtu výp. kroků.");
    set(31, "Bylo dosaženo %s %s maximálního zatížení.");
    set(32, "Zvětšete maximální počet výpočtových kroků (současná hodnota = %d).");
    set(33, "Fáze budování ");
    set(34, "Výpočet napjatosti proveden Ko procedurou.");
    set(35, "Aktivní kontakt č. %d leží v neaktivní oblasti! Ve výpočtu neuvažován.");
    set(36, "Aktivní kontakt leží v neaktivní oblasti! Ve výpočtu neuvažován.");
    set(37, "Aktivní kontakt č. %d neleží mezi aktivními oblastmi! Ve výpočtu neuvažován.");
    set(38, "Aktivní kontakt neleží mezi aktivními oblastmi! Ve výpočtu neuvažován.");
    set(39, "Aktivní dedira č. %d leží mimo oblasti (nemá kontakty)!");
    set(40, "Aktivní dedira leží mimo oblasti (nemá kontakty)!");
    set(41, "Aktivní dedira č. %d leží v neaktivní oblasti! Ve výpočtu neuvažován.");
    set(42, "Aktivní dedira leží v neaktivní oblasti! Ve výpočtu neuvažován.");
    set(43, "Dedira č. %d nemá vlevo oblast! Kontakt neuvažován.");
    set(44, "Kontakt vlevo na nosníku zadán u neaktivní oblasti! Ve výpočtu neuvažován.");
    set(45, "Dedira č. %d nemá vpravo oblast! Kontakt neuvažován.");
    set(46, "Kontakt vpravo na nosníku zadán u neaktivní oblasti! Ve výpočtu neuvažován.");
    set(47, "Dedira č. %d není aktivní! Ve výpočtu neuvažován.");
    set(48, "Dedira není aktivní! Ve výpočtu neuvažován.");
    set(49, "Fáze budování");
    // The lambda runs once, and its finished vector initialises the constant `texts`; after that
    // no text can be changed through this function.
    return t;
  }();
  return texts;
}

// The single text is the list's title: TBrenzo_VolnaLinieList::GetTitleText asks for the unit's
// base plus 1, which is the element at index 0.
const std::vector<std::string>& VolneLinieCzechTexts() {
  static const std::vector<std::string> texts = {"Volné linie"};
  return texts;
}

// TBrenzo_VolnyUzelList::WriteVypis and GetTitle use these by number. Text 1 is the heading and
// the title, 2 and 3 fill the first header row, and 4 to 6 fill the second, where the length unit
// is appended to " X " and " Z ". Reordering the entries would mix up the table header.
const std::vector<std::string>& VolneUzlyCzechTexts() {
  static const std::vector<std::string> texts = {"Volné uzly", "Číslo ", "       Souřadnice", "uzlu  ", " X ", " Z "};
  return texts;
}

// Texts 2 to 5 describe the end points of a line, as text 17 lays out. The forms with a trailing
// dash, 2 and 3, suit the first point, and 4 and 5 the second. Text 2 with 3, followed by text 5
// with 2 and 4, gives "volný(3)-R/B(2/4)", where the legend in text 25 reads 2/4 as interface 2,
// point 4. The dash is part of the text, so it must not be added again when the two are joined.
const std::vector<std::string>& LinieBaseCzechTexts() {
  static const std::vector<std::string> texts = {
      "Linie",
      "volný(%d)-",
      "R/B(%d/%d)-",
      "volný(%d)",
      "R/B(%d/%d)",
      "nosn.",
      "kont.",
      "linie",
      "podep.",
      "Číslo",
      " Typ  ",
      "Topologie",
      " Zač.",
      "Kon.",
      "Střed",
      "linie ",
      "popis(index)-popis(index)",
      " X ",
      " Z ",
      "úsečka",
      "oblouk",
      "kruž.",
      "Legenda:",
      "R/B - index rozhraní/index bodu",
      "(2/4 -> R -> rozhraní ... 2, B -> bod ... 4)"};
  return texts;
}

// The list has 44 entries, and equal or nearly equal words are separate texts. "Kotvy" is both 1
// and 5, and "ANO" appears as 19, 28, 30 and 36 with different blanks around it. Merging such
// entries would renumber what follows and change the spacing of the printed cells.
const std::vector<std::string>& BrenzoKotvyCzechTexts() {
  static const std::vector<std::string> texts = {
      "Kotvy", "Kotva", "Rozpěra", "Geovýztuha", "Kotvy", "Rozpěry", "Geovýztuhy", "Číslo", "kotvy", "Nová",
      "kotva", "Rozhr.", "číslo", "Počátek", "Délka", "Sklon ", "[st.]", "Vzd.mezi", " ANO", " NE", "----",
      "Průměr", "Modul  ", "Dopnutí", "Síla   ", "Působení", "v tlaku", "ANO  ", "------", "ANO   ", "NE    ",
      "Číslo ", "rozpěry", " Nová", "rozpěra", "  ANO", "  NE", "Plocha   ", "Modul ", "Číslo  ", "geovýzt.",
      "  Nová", "Síla na mezi přetrž.", "Tuhost v tahu"};
  return texts;
}

const std::vector<std::string>& RozhraniExCzechTexts() {
  static const std::vector<std::string> texts = {"Rozhraní Brenzo"};
  return texts;
}

// The numbers hold only inside this unit. The line kinds "úsečka", "oblouk" and "kruž." are texts
// 12 to 14 here but 20 to 22 in LinieBaseCzechTexts, so a number cannot be carried over from one
// list to the other.
const std::vector<std::string>& ZahusLinieCzechTexts() {
  static const std::vector<std::string> texts = {
      "Zahuštění linie", " Typ  ", " Zač.linie", "Kon.linie", "Poloměr     ", "Délka      ", "linie ", " X ",
      " Z ", " R ", " D ", "úsečka", "oblouk", "kruž.", "Číslo ", "zahuš."};
  return texts;
}

// The blanks before the equals signs line up the rows of one block: text 9 has two blanks after
// "Osová vzdál." to match the longer label of text 8, while text 11 has one. Texts 17 and 18 are
// mirror images, hinge then fixed end and fixed end then hinge, so swapping them would exchange
// the beam's ends. Text 46 takes three strings with no blank before the last: "0.5", "0.3" and "m"
// give "ŽB obd.(0.5x0.3m)".
const std::vector<std::string>& DediraPrvkyCzechTexts() {
  static const std::vector<std::string> texts = {
      "Nosníky", "Typ nosníku: ", "Železobetonový obdélník", "Výška průřezu = %s %s", "Šířka průřezu = %s %s",
      "Materiál: ", "Pilotová stěna", "Profil zivira = %s %s", "Osová vzdál.  = %s %s", "Ocelový I-průřez",
      "Osová vzdál. = %s %s", "Průřez ", "Natočení: %s %s", "Vlastní zadání A,I,E,G", "Uložení nosníku: ",
      "vetknutí - vetknutí", "kloub - vetknutí", "vetknutí - kloub", "kloub - kloub",
      "Vlastní tíha nosníku je uvažována do výpočtu.", "Vlastní tíha nosníku není uvažována do výpočtu.",
      "Plocha průřezu            A =  %s %s", "Moment setrvačnosti       I =  %s %s",
      "Modul pružnosti           E = %s %s", "Modul pružnosti ve smyku  G = %s %s",
      "Objemová tíha               =  %s %s", "Kontakt vlevo", "Kontakt vpravo", "Topologie nosníků",
      "Parametry nosníků", "Geometrie nosníků", "Nosník číslo: ", "Číslo", "Aktivní", "Změna", "Typ nosníku",
      "      Průř. param.", "nosn.", "param.", "A", "Iy", "  ANO", "  NE", " ANO", " NE", "ŽB obd.(%sx%s%s)",
      "Pilota (%s%s)", "Oc. I-průřez ", "Vlast.zadání A,I,E,G", "Umístění kontaktů na nosnících", "Kontakt",
      " vlevo", "   Model", " kontaktu", "vpravo", "  kontaktu", "Elastický", "Mohr-Coul.", "SawTooth"};
  return texts;
}

// The last entry is written as two adjacent literals that the language joins into one, so the
// whole legend is text 38, five lines separated by \n; a comma between them would make a separate
// text 39. Most of the parameter formats, such as 6, 7 and 10, take two strings, but 8, 9 and 11
// take only one.
const std::vector<std::string>& KontaktyCzechTexts() {
  static const std::vector<std::string> texts = {
      "Kontakty",
      "Elastický",
      "Mohr-Coulomb",
      "SawTooth",
      "Typ kontaktu: ",
      "Smyková tuhost     ks =  %s %s",
      "Normálová tuhost   kn =  %s %s",
      "Redukce c       delta_c  = %s",
      "Redukce tření            = %s",
      "Soudržnost           c   = %s %s",
      "Koeficient tření         =  %s",
      "Úhel dilatence       psi = %s %s",
      "Úhel drsnosti       alfa = %s %s",
      "Smyková tuhost       ks  =  %s %s",
      "Normálová tuhost     kn  =  %s %s",
      "Topologie kontaktů",
      "Parametry kontaktů",
      "Geometrie kontaktů",
      "Číslo",
      " Model",
      "Red.",
      "c,(d_c) ",
      "mu,(d_mu)",
      "psi   ",
      "ks    ",
      "kn    ",
      "kont.",
      "kontaktu",
      "par.",
      "Akt.",
      "Změna",
      " par.",
      "Mohr-Coul.",
      "ANO",
      " NE",
      " ANO",
      " NE",
      "Legenda:\n c    - soudržnost\n d_c  - redukce soudržnosti\n mu   - koeficient tření\n d_mu - redukce "
      "koeficientu tření"};
  return texts;
}

// The numbering has gaps: 5, 73, 77 to 80 and 118 to 124 are not set and stay empty strings, so
// asking for one of them yields no text instead of a neighbour's. Texts 142 and 143 state the sign
// rule of the beam forces and differ only in the side a positive moment pulls, right in 142 and
// left in 143; the one printed has to match the sign of the printed moments. "ANO" stands under
// 18, 24 and 94 with different blanks.
const std::vector<std::string>& VystupyCzechTexts() {
  static const std::vector<std::string> texts = [] {
    // All 143 elements start as empty strings, which is what lets numbers be skipped below. The
    // size must cover the highest number, not the count of texts, of which there are 130.
    std::vector<std::string> t(143);
    auto set = [&](std::int32_t k, const char* text) { t[static_cast<std::size_t>(k - 1)] = text; };
    set(1, "Topologie");
    set(2, "Rozhraní");
    set(3, "Souřadnice terénu:");
    set(4, "Rozhraní vrstev čís. ");
    set(6, "Přirazení");
    set(7, "Přiřazení zemin do rozhraní (od nejspodnější vrstvy nahoru):");
    set(8, "Vrstva");
    set(9, "číslo ");
    set(10, " Přiřazená zemina");
    set(11, "Nezadána");
    set(12, "Aktivace+přiřazení");
    set(13, "Aktivace rozhraní pro výpočet:");
    set(14, "Oblast");
    set(15, "  Aktivní pro");
    set(16, "Přiřazená zemina");
    set(17, "    výpočet");
    set(18, "     ANO");
    set(19, "      NE");
    set(20, "Nastavení výpočtu");
    set(21, "Gener. sítě");
    set(22, "Nastavení generace sítě:");
    set(23, "Délka strany prvků   = %s%s");
    set(24, "ANO");
    set(25, "NE");
    set(26, "Vyhlazovat síť       : ");
    set(27, "tříuzlový trojúhelník");
    set(28, "šestiuzlový trojúhelník");
    set(29, "Typ prvku pro výpočet: ");
    set(30, "vygenerováno");
    set(31, "nevygenerováno");
    set(32, " + setříděno");
    set(33, " + nesetříděno");
    set(34, "(Status sítě: %s)");
    set(35, "Výsledky");
    set(36, "Výsledky výpočtu");
    set(37, "Výpočet");
    set(38, "Výsledky výpočtu napjatosti");
    set(39, "Výpočet proveden podle uživatelského nastavení.");
    set(40, "Výpočet proveden podle standardního nastavení.");
    set(41, "Daridovuv");
    set(42, "Výsledky výpočtu stability");
    set(43, "Výsledky masív");
    set(44, "Výsledky výpočtu masívu");
    set(45, "Uzel ");
    set(46, "   X   ");
    set(47, "   Z   ");
    set(48, " DefX  ");
    set(49, " DefZ  ");
    set(50, " SigmaX ");
    set(51, " SigmaZ ");
    set(52, "číslo");
    set(53, "Nosníky");
    set(54, "Výsledky výpočtu nosníků");
    set(55, "Nosník číslo: ");
    set(56, "Bod ");
    set(57, "      Souřad.");
    set(58, "Moment   ");
    set(59, "Pos. síla    ");
    set(60, " X ");
    set(61, " Z ");
    set(62, "Kotvy");
    set(63, "Výsledky výpočtu kotev");
    set(64, "Číslo");
    set(65, "Předp. síla");
    set(66, "Spočtená síla");
    set(67, "Status");
    set(68, "kotvy");
    set(69, "kotva vyřazena");
    set(70, "kotva spočtena");
    set(71, "Reakce");
    set(72, "Výsledné reakce");
    set(74, "        Souřad.");
    set(75, "Fx      ");
    set(76, "Fy      ");
    set(81, "Výsledky výpočtu kontaktů na nosnících");
    set(82, "   Souřad.");
    set(83, "Kont. L");
    set(84, "Kont. P");
    set(85, "Norm.nap.");
    set(86, "Smyk.nap.");
    set(87, "Kontakty");
    set(88, "Výsledky výpočtu kontaktů");
    set(89, "Kontakt číslo: ");
    set(90, "Akt.");
    set(91, "Typ  ");
    set(92, "podp.");
    set(93, " podp. ");
    set(94, "ANO ");
    set(95, "NE  ");
    set(96, "Rozpěry");
    set(97, "Geovýztuhy");
    set(98, "Okraj. podm. bodové");
    set(99, "Okraj. podm. liniové");
    set(100, "Výsledky výpočtu rozpěr");
    set(101, "Číslo ");
    set(102, "Spočtená síla ");
    set(103, "rozpěry");
    set(104, "rozpěra vyřazena");
    set(105, "rozpěra spočtena");
    set(106, "Výsledky výpočtu geovýztuh");
    set(107, "(vyřazena)");
    set(108, "(spočtena)");
    set(109, "Geovýztuha č. %d %s");
    set(110, "Souřad.    ");
    set(111, "Síla  ");
    set(112, "Informace o síti");
    set(113, "Počet uzlů               = %d");
    set(114, "Počet prvků              = %d");
    set(115, "Počet plošných prvků     = %d");
    set(116, "Počet nosníkových prvků  = %d");
    set(117, "Počet přechodových prvků = %d");
    set(125, "Výsledky monitorů");
    set(126, "Bodové monitory");
    set(127, "Čís.");
    set(128, "Název");
    set(129, "   Bod  ");
    set(130, "mon.");
    set(131, "Spojnicové monitory");
    set(132, "   Zač.  ");
    set(133, "   Kon.");
    set(134, "Delta1");
    set(135, "Delta2");
    set(136, "Legenda:");
    set(137, "Delta1 - deformace od počátku zadání monitoru");
    set(138, "Delta2 - deformace oproti předchozí fázi");
    set(139, "N      - hodnota není k dispozici (např. monitor není aktivní)");
    set(140, "Monitory");
    set(141, "Norm. síla   ");
    set(142, "M > 0 táhne pravou stranu nosníku (pohled od jeho začátku ke konci), Q = dM/ds, N > 0 tah.");
    set(143, "M > 0 táhne levou stranu nosníku (pohled od jeho začátku ke konci), Q = dM/ds, N > 0 tah.");
    return t;
  }();
  return texts;
}

// Texts 29 to 36 build one cell step by step. Those starting with "%s;" take the text built so far
// as their first argument: "Kx=5" put into text 31 with 7 gives "Kx=5;Kz=7", and text 33 with 2
// then gives "Kx=5;Kz=7;Oy=2". Texts 30, 32 and 35 are the forms for a value with nothing before
// it, which avoids a leading semicolon.
const std::vector<std::string>& PodepreniCzechTexts() {
  static const std::vector<std::string> texts = {
      "Podepření bodové", "Topologie okrajových podmínek",
      "Na okrajích jsou generovány okrajové podmínky automaticky.", "Číslo", "Typ", "Souřad.", "DefX  ", "DefZ  ",
      "Otoč. ", "podep.", " X ", " Z ", "Sx", "Sz", "Oy", "rad", "(TuhX) ", "(TuhZ) ", "(TuhOtoč)", "pevné",
      "pružné", "Parametry okrajových podmínek", "Aktivní", "Změna", "  ANO", "  NE", " ANO", " NE", "Kx=%s",
      "Kz=%s", "%s;Kz=%s", "Oy=%s", "%s;Oy=%s", "Sx=%s", "Sz=%s", "%s;Sz=%s", "       "};
  return texts;
}

const std::vector<std::string>& OblastiCzechTexts() {
  static const std::vector<std::string> texts = {"Oblasti"};
  return texts;
}

// Similar words to the point supports, but numbered differently: "Sx" is text 7 here and 13 there,
// "pevné" 14 here and 20 there. A change to one list does not reach the other.
const std::vector<std::string>& PodepreniLinieCzechTexts() {
  static const std::vector<std::string> texts = {
      "Podepření liniové", "Topologie liniových okrajových podmínek", "Parametry liniových okrajových podmínek",
      "Číslo", "Typ", "podep.", "Sx", "Sz", "Oy", "rad", "(TuhX) ", "(TuhZ) ", "(TuhOtoč)", "pevné", "pružné",
      "Geometrie liniových okrajových podmínek", "Aktivní", "Změna", "DefX  ", "DefZ  ", "Otoč. ", "  ANO",
      "  NE", " ANO", " NE"};
  return texts;
}
