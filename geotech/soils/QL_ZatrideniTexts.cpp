// The classification's Czech report texts, apart from the unit itself: the report-text catalogue
// takes them without registering the unit in every program that carries the catalogue.
#include "QL_Zatrideni.h"

// Builds the list of Czech report strings once, on the first call, and hands the same read-only
// list to every later caller. A text is known only by its position, so the order of the entries is
// the contract with whatever looks texts up by number: a new text belongs after the last one, 122,
// or in an empty slot, because an insertion anywhere else renumbers everything behind it.
const std::vector<std::string>& ZatrideniCzechTexts() {
  // The numbers beside the entries are one higher than the vector index: "Zkouška", text 32, sits
  // at index 31. The empty strings at 68 and 91 to 114 hold their places; dropping just one of the
  // latter would move "Hlína štěrkovitá" from index 114 to 113, and a lookup of text 115 would
  // then read "Jíl štěrkovitý". Spaces at the ends and doubled spaces inside are part of a text:
  // 59 and 64 differ only by a final space, so trimming would make them equal.
  static const std::vector<std::string> texts = {
      "Třída F",  // 1
      " ,konzistence ",  // 2
      "kašovitá",  // 3
      "měkká",  // 4
      "tuhá",  // 5
      "pevná Sr>0.8",  // 6
      "pevná Sr<0.8",  // 7
      "tvrdá Sr>0.8",  // 8
      "tvrdá Sr<0.8",  // 9
      "Třída S1 ,středně  ulehlá",  // 10
      "Třída S1 ,ulehlá",  // 11
      "Třída S2 ,středně  ulehlá",  // 12
      "Třída S2 ,ulehlá",  // 13
      "Třída S3 ,středně  ulehlá",  // 14
      "Třída S3 ,ulehlá",  // 15
      "Třída S4",  // 16
      "Třída S5",  // 17
      "Třída G1 ,středně  ulehlá",  // 18
      "Třída G1 ,ulehlá",  // 19
      "Třída G2 ,středně  ulehlá",  // 20
      "Třída G2 ,ulehlá",  // 21
      "Třída G3 ,středně  ulehlá",  // 22
      "Třída G3 ,ulehlá",  // 23
      "Třída G4",  // 24
      "Třída G5",  // 25
      "Třída S1 ,kyprá",  // 26
      "Třída S2 ,kyprá",  // 27
      "Třída S3 ,kyprá",  // 28
      "Třída G1 ,kyprá",  // 29
      "Třída G2 ,kyprá",  // 30
      "Třída G3 ,kyprá",  // 31
      "Zkouška",  // 32
      "Parametry této zeminy se musí určit ze zkoušek",  // 33
      "Parametry zeminy",  // 34
      "Značka",  // 35
      "Jednotka",  // 36
      "Hodnota",  // 37
      "Poissonovo číslo",  // 38
      "ny",  // 39
      "Součinitel",  // 40
      "beta",  // 41
      "Objemová tíha",  // 42
      "gama",  // 43
      "[kN/m3]",  // 44
      "Modul přetvárnosti",  // 45
      "Edef",  // 46
      "[MPa]",  // 47
      "Efektivní parametry:",  // 48
      "Úhel vnitřního tření",  // 49
      "Fi,ef",  // 50
      "[st.]",  // 51
      "Soudržnost zeminy",  // 52
      "C,ef",  // 53
      "[kPa]",  // 54
      "Totální parametry:",  // 55
      "Fi,u",  // 56
      "C,u",  // 57
      "Výpočtová pevnost:",  // 58
      "Šířka základu < 3 m",  // 59
      "Rd",  // 60
      "Výpočtová únosnost:",  // 61
      "Šířka základu<0.5 m",  // 62
      "Šířka základu < 1 m",  // 63
      "Šířka základu < 3 m ",  // 64
      "Koef.strukt.pevnosti",  // 65
      "pro Edef<4,nepřekons.",  // 66
      "pod hlad.spodní vody",  // 67
      "",  // 68
      "Třída R1, ",  // 69
      "Třída R2, ",  // 70
      "Třída R3, ",  // 71
      "Třída R4, ",  // 72
      "Třída R5, ",  // 73
      "Třída R6, ",  // 74
      "přetváření křehké ",  // 75
      "přetváření střední ",  // 76
      "přetváření plastické ",  // 77
      "Diskontinuity",  // 78
      "SigmaC",  // 79
      "vel. malé",  // 80
      "malé",  // 81
      "střední",  // 82
      "velké",  // 83
      "vel. velké",  // 84
      "extrémní",  // 85
      "Koef.strukt.pevnosti   m = 0.1 ",  // 86
      "Koef.strukt.pevnosti   m = 0.2 ",  // 87
      "Koef.strukt.pevnosti   m = 0.3 ",  // 88
      "Koef.strukt.pevnosti   m = 0.4 ",  // 89
      "2,3-horní sedimenty    m = 0.1 ",  // 90
      "",  // 91
      "",  // 92
      "",  // 93
      "",  // 94
      "",  // 95
      "",  // 96
      "",  // 97
      "",  // 98
      "",  // 99
      "",  // 100
      "",  // 101
      "",  // 102
      "",  // 103
      "",  // 104
      "",  // 105
      "",  // 106
      "",  // 107
      "",  // 108
      "",  // 109
      "",  // 110
      "",  // 111
      "",  // 112
      "",  // 113
      "",  // 114
      "Hlína štěrkovitá",  // 115
      "Jíl štěrkovitý",  // 116
      "Hlína písčitá",  // 117
      "Jíl písčitý",  // 118
      "Hlína s nízkou plasticitou",  // 119
      "Jíl s nízkou plasticitou",  // 120
      "Jíl s vysokou plasticitou",  // 121
      "Hlína s vysokou plasticitou",  // 122
  };
  // The reference stays valid until the program's static objects are destroyed, so a caller may
  // keep it without copying. Indexing with [] is unchecked: a text number must lie within 1 to 122
  // before 1 is subtracted, since number 0 would wrap to a huge index.
  return texts;
}
