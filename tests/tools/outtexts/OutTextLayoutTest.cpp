// The layout of the report-text companions: the lists of the finite-element and pile program
// modules against the indexes their delivered companions carry, the bytes of the index stream
// and of the string table, and the refusals of a list that cannot be laid out.
#include "OutTextLayout.h"
#include "ReportTextUnits.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace velt::outtexts;
using Bytes = std::vector<std::uint8_t>;

namespace {

struct Entry {
  const char* name;
  std::int32_t base;
};

// The indexes of the delivered companions, entry by entry.
const std::vector<Entry> kFiniteElementIndex = {
    {"OBI_QL_NORMA_PAS", 0},
    {"OBI_QL_RADABODU_PAS", 6},
    {"OBI_STRING_COMMON_PAS", 12},
    {"OBI_QL_ZEMINY_PAS", 44},
    {"OBI_TL_SPOCTENASILA_PAS", 127},
    {"OBI_QL_VYSTUP_SUPP_PAS", 134},
    {"OBI_QL_PRITIZENI_PAS", 136},
    {"OBI_QL_KOTVY_PAS", 157},
    {"OBI_QL_ROZHRANI_1D_PAS", 186},
    {"OBI_QL_NASEP_PAS", 194},
    {"OBI_QL_ROZHRANI_2D_PAS", 211},
    {"OBI_QL_BASE_PAS", 216},
    {"OBI_QL_ZAREZ_PAS", 218},
    {"OBI_QL_VODA_2D_PAS", 227},
    {"OBI_QL_BASE_2D_PAS", 234},
    {"OBI_QL_BETON_IRC_PAS", 243},
    {"OBI_QL_BETON_PAS", 276},
    {"OBI_QL_MATERIAL_PAS", 300},
    {"OBI_TL_KONSTRUKCE_PAS", 314},
    {"OBI_TL_ZADANASILA_PAS", 326},
    {"OBI_TL_POSOUZENI_PAS", 333},
    {"OBI_TL_RIRUZ_PAS", 334},
    {"OBI_TL_VODA_PAS", 343},
    {"OBI_TL_ODPORNALICI_PAS", 365},
    {"OBI_TL_NASTAVENI_PAS", 377},
    {"OBI_TL_PRITIZENIINC_PAS", 393},
    {"OBI_TL_ODPORINC_PAS", 399},
    {"OBI_TL_ZEDINC_PAS", 401},
    {"OBI_TL_BASE_PAS", 403},
    {"OBI_TL_TLAKINC_PAS", 486},
    {"OBI_QL_ZATRIDENI_PAS", 534},
    {"OBI_STAB_DATAVYPOCET_PAS", 656},
    {"OBI_BRENZO_DATAVYPOCET_PAS", 689},
    {"OBI_BRENZO_PRITIZENI_PAS", 747},
    {"OBI_BRENZO_KOTVY_PAS", 768},
    {"OBI_BRENZO_VOLNEUZLY_PAS", 815},
    {"OBI_BRENZO_ZAHUSUZLU_PAS", 821},
    {"OBI_BRENZO_ZAHUSLINIE_PAS", 832},
    {"OBI_BRENZO_VOLNELINIE_PAS", 848},
    {"OBI_BRENZO_PODEPRENILINIE_PAS", 849},
    {"OBI_BRENZO_DEDIRAPRVKY_PAS", 874},
    {"OBI_BRENZO_VYSLEDKY_PAS", 934},
    {"OBI_VOZEV_MONITORY_PAS", 980},
    {"OBI_VOZEV_MATERIALY2D_PAS", 985},
    {"OBI_VOZEV_OSTENI_PAS", 987},
    {"OBI_BRENZO_OBLASTI_PAS", 989},
    {"OBI_VOZEV_OBLASTI_PAS", 990},
    {"OBI_VOZEV_EXCAVATION_PAS", 1003},
    {"OBI_BRENZO_NASTAVENIKRESBY_PAS", 1015},
    {"OBI_BRENZO_TISK_PAS", 1016},
    {"OBI_BRENZOZ_PODEPRENI_PAS", 1018},
    {"OBI_BRENZOZ_KOTVY_PAS", 1023},
    {"OBI_TUNELZ_MONITORY_PAS", 1024},
    {"OBI_VOZEV_BASE_PAS", 1025},
    {"OBI_BRENZO_VYSTUPY_PAS", 1029},
    {"OBI_BRENZO_ROZHRANIEX_PAS", 1169},
    {"OBI_BRENZO_BASE_PAS", 1170},
    {"OBI_BRENZO_PODEPRENI_PAS", 1219},
    {"OBI_BRENZO_LINIEBASE_PAS", 1256},
    {"OBI_BRENZO_KONTAKTY_PAS", 1281},
};
const std::vector<Entry> kPileIndex = {
    {"OBI_QL_NORMA_PAS", 0},
    {"OBI_QL_RADABODU_PAS", 6},
    {"OBI_STRING_COMMON_PAS", 12},
    {"OBI_QL_ZEMINY_PAS", 44},
    {"OBI_TL_SPOCTENASILA_PAS", 127},
    {"OBI_QL_VYSTUP_SUPP_PAS", 134},
    {"OBI_QL_PRITIZENI_PAS", 136},
    {"OBI_QL_KOTVY_PAS", 157},
    {"OBI_QL_ROZHRANI_1D_PAS", 186},
    {"OBI_QL_NASEP_PAS", 194},
    {"OBI_QL_ROZHRANI_2D_PAS", 211},
    {"OBI_QL_BASE_PAS", 216},
    {"OBI_PILOTA_VRSTVY_PAS", 218},
    {"OBI_QL_BETON_IRC_PAS", 220},
    {"OBI_QL_BETON_PAS", 253},
    {"OBI_QL_MATERIAL_PAS", 277},
    {"OBI_SED_ZATIZENI_PAS", 291},
    {"OBI_SED_PRITIZENI_PAS", 301},
    {"OBI_SED_VODA_PAS", 316},
    {"OBI_TL_KONSTRUKCE_PAS", 321},
    {"OBI_PILOTA_VODORUNOS_PAS", 333},
    {"OBI_PILOTA_SVISLAUNOS_PAS", 334},
    {"OBI_PILOTA_GEOMETRIE_PAS", 335},
    {"OBI_PILOTAMKP_SVISLAUNOS_PAS", 343},
    {"OBI_PILOTA_BASE_PAS", 344},
    {"OBI_PILOTA_VYPOCTYSVINC_PAS", 567},
    {"OBI_PILOTA_VYPOCTYVDINC_PAS", 626},
    {"OBI_TL_ZADANASILA_PAS", 627},
    {"OBI_TL_POSOUZENI_PAS", 634},
    {"OBI_TL_RIRUZ_PAS", 635},
    {"OBI_TL_VODA_PAS", 644},
    {"OBI_TL_ODPORNALICI_PAS", 666},
    {"OBI_TL_NASTAVENI_PAS", 678},
    {"OBI_TL_PRITIZENIINC_PAS", 694},
    {"OBI_TL_ODPORINC_PAS", 700},
    {"OBI_TL_ZEDINC_PAS", 702},
    {"OBI_TL_BASE_PAS", 704},
    {"OBI_TL_TLAKINC_PAS", 787},
    {"OBI_QL_ZATRIDENI_PAS", 835},
    {"OBI_TLZ_VODA_PAS", 957},
    {"OBI_SEDZ_VODA_PAS", 958},
    {"OBI_QL_VODA_2D_PAS", 960},
    {"OBI_STAB_DATAVYPOCET_PAS", 967},
    {"OBI_QL_ZAREZ_PAS", 1000},
    {"OBI_QL_BASE_2D_PAS", 1009},
    {"OBI_PILOTAZ_SVISLAUNOS_PAS", 1018},
    {"OBI_PILOTAZ_SVISLAUNOSMKP_PAS", 1021},
    {"OBI_ZIVIRAZ_MAIN_PAS", 1028},
};

std::vector<TLaidOutUnit> LayOutList(const char* module) {
  return LayOut(ReadUnitList(std::string(VELT_SOURCE_DIR) + "/resources/outtexts/" + module + ".txt"));
}

// The names of a layout, each with its base.
void ExpectFollows(const std::vector<TLaidOutUnit>& layout, const std::vector<Entry>& given) {
  ASSERT_EQ(layout.size(), given.size());
  // The wall verification and the resulting pressure number their texts from 200 on within the
  // stage's units, so these two blocks outgrow the delivered ones; every block before them lies
  // where the delivered index has it, and the order of all of them is the given one.
  bool grown = false;
  for (std::size_t i = 0; i < given.size(); ++i) {
    SCOPED_TRACE(given[i].name);
    EXPECT_EQ(layout[i].Unit->Name, given[i].name);
    if (!grown) {
      EXPECT_EQ(layout[i].Base, given[i].base);
    }
    if (i > 0) {
      EXPECT_EQ(layout[i].Base, layout[i - 1].Base + layout[i - 1].Ids);
    }
    if (layout[i].Unit->Name == "OBI_TL_BASE_PAS") grown = true;
  }
  EXPECT_EQ(layout[0].Base, 0);
}

}  // namespace

TEST(OutTextLayout, FiniteElementAndPileListsFollowTheDeliveredIndexes) {
  EXPECT_EQ(kFiniteElementIndex.size(), 60u);
  EXPECT_EQ(kPileIndex.size(), 48u);
  {
    SCOPED_TRACE("finite elements");
    ExpectFollows(LayOutList("Osmirmod"), kFiniteElementIndex);
  }
  {
    SCOPED_TRACE("piles");
    ExpectFollows(LayOutList("Tormelmod"), kPileIndex);
  }
  // Both begin with the same twelve units at the bases 0 to 216.
  const auto pile = LayOutList("Tormelmod");
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(pile[i].Unit->Name, kFiniteElementIndex[i].name);
    EXPECT_EQ(pile[i].Base, kFiniteElementIndex[i].base);
  }
  EXPECT_EQ(pile[11].Base, 216);
}

TEST(OutTextLayout, EveryProgramModuleHasAListThatLaysOut) {
  for (const char* program : {"Vandor", "Jorvek", "Corvel", "Zarvok", "Osmir", "Rudok", "Dunmar",
                              "Falvin", "Ilvar", "Selvan", "Pelvar", "Belmor", "Ulvek", "Garnek",
                              "Ekvor", "Tormel", "Yselt", "Kelmor", "Kavrin", "Wermit", "Lorvin",
                              "Hestrov"}) {
    SCOPED_TRACE(program);
    const auto layout = LayOutList((std::string(program) + "mod").c_str());
    ASSERT_GE(layout.size(), 12u);
    for (const TLaidOutUnit& u : layout) {
      // "OBI_" + the unit name in capitals + "_PAS", digits kept.
      EXPECT_EQ(u.Unit->Name.rfind("OBI_", 0), 0u);
      EXPECT_EQ(u.Unit->Name.substr(u.Unit->Name.size() - 4), "_PAS");
      EXPECT_EQ(u.Unit->Name.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
    }
  }
}

// A unit the catalogue held twice was laid out by its first entry alone: the texts of the second
// never reached a module's Czech library.
TEST(OutTextLayout, TheCatalogueHoldsEveryUnitOnce) {
  std::set<std::string> names;
  for (const TReportTextUnit& unit : ReportTextUnits()) EXPECT_TRUE(names.insert(unit.Name).second) << unit.Name;
}

TEST(OutTextLayout, IndexHoldsTheRegisteredUnitsWithTheirListedBases) {
  // Norma 6 ids, point rows 6, common names 32: bases 0, 6, 12.
  const auto layout = LayOut({"OBI_QL_NORMA_PAS", "OBI_QL_RADABODU_PAS", "OBI_STRING_COMMON_PAS"});
  const velt::TResIndexTable index =
      IndexOf(layout, {"OBI_STRING_COMMON_PAS", "OBI_QL_NORMA_PAS"});
  ASSERT_EQ(index.size(), 2u);  // the point rows keep their block but are not registered
  EXPECT_EQ(index[0].name, "OBI_QL_NORMA_PAS");
  EXPECT_EQ(index[0].base, 0);
  EXPECT_EQ(index[1].name, "OBI_STRING_COMMON_PAS");
  EXPECT_EQ(index[1].base, 12);

  // The stream the index library hands out: format 1, count 2, then per entry the UTF-16LE
  // name with its length and the base.
  Bytes expected = {1, 0, 0, 0, 2, 0, 0, 0, 16, 0, 0, 0};
  for (char c : std::string("OBI_QL_NORMA_PAS")) expected.insert(expected.end(), {std::uint8_t(c), 0});
  expected.insert(expected.end(), {0, 0, 0, 0, 21, 0, 0, 0});
  for (char c : std::string("OBI_STRING_COMMON_PAS")) expected.insert(expected.end(), {std::uint8_t(c), 0});
  expected.insert(expected.end(), {12, 0, 0, 0});
  EXPECT_EQ(velt::WriteResIndexStream(index), expected);
}

TEST(OutTextLayout, ListsThatCannotBeLaidOutAreRefused) {
  const struct {
    std::vector<std::string> list;
    std::vector<std::string> registered;
    const char* message;
  } cases[] = {
      {{"OBI_QL_NORMA_PAS", "OBI_NO_SUCH_UNIT_PAS"}, {}, "unknown report-text unit OBI_NO_SUCH_UNIT_PAS"},
      {{"OBI_QL_NORMA_PAS", "OBI_QL_NORMA_PAS"}, {}, "listed twice: OBI_QL_NORMA_PAS"},
      {{"obi_ql_norma_pas"}, {}, "unknown report-text unit obi_ql_norma_pas"},  // names are exact
      {{"OBI_QL_NORMA_PAS"}, {"OBI_QL_NORMA_PAS", "OBI_QL_ZAREZ_PAS"}, "its list lacks: OBI_QL_ZAREZ_PAS"},
  };
  for (const auto& c : cases) {
    std::string error;
    try {
      IndexOf(LayOut(c.list), c.registered);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(OutTextLayout, TextsTakeTheirIdsFromTheBlocksAndTheTableItsLayout) {
  // The anchors after the surcharges (21 ids): text 3 of the anchors is id 21 + 3.
  const auto layout = LayOut({"OBI_QL_PRITIZENI_PAS", "OBI_QL_KOTVY_PAS"});
  const velt::TReportTexts texts = CzechTexts(layout);
  EXPECT_EQ(texts.at(1), "Přitížení");
  EXPECT_EQ(texts.at(2), "Zadaná přitížení");
  EXPECT_EQ(texts.at(21), " ANO");  // blanks that align columns stay
  EXPECT_EQ(texts.at(22), "Kotvy");
  EXPECT_EQ(texts.count(23), 0u);  // text 2 of the anchors is not used: no text
  EXPECT_EQ(texts.at(24), "Zadané kotvy");
  EXPECT_EQ(texts.at(50), "Ne");
  EXPECT_EQ(texts.count(51), 0u);

  // "VELTSTR1", count, then id, byte count and the UTF-8 bytes of each text.
  const Bytes table = TextTableBytes({{7, "Bod "}, {300, "č"}});
  const Bytes expected = {'V', 'E', 'L', 'T', 'S', 'T', 'R', '1', 2, 0, 0, 0, 7,   0, 0, 0, 4, 0,
                          0,   0,   'B', 'o', 'd', ' ', 44,  1,   0, 0, 2, 0, 0, 0, 0xC4, 0x8D};
  EXPECT_EQ(table, expected);
  EXPECT_EQ(velt::ReadReportTextTable(table, "t").at(300), "č");
}

TEST(OutTextLayout, PlateModuleHoldsTheReportTreeUnitsWithTheirTexts) {
  const std::vector<TLaidOutUnit> layout = LayOutList("Pelvarmod");
  const char* const tree[] = {"OBI_DS_VYSTUPY_PAS",         "OBI_DS_VYSTUP_SUPP_PAS", "OBI_DS_VYSTUPY_DIM_PAS",
                              "OBI_DS_VYSTUPY_KONTNAP_PAS", "OBI_DS_VYSTUPY_REAKC_PAS", "OBI_DS_VYSTUPY_SIL_PAS",
                              "OBI_DS_VYSTUPY_DEF_PAS"};
  // The tree's units stand together, in this order, wherever the module's list puts them.
  std::size_t first = 0;
  while (first < layout.size() && layout[first].Unit->Name != std::string(tree[0])) ++first;
  ASSERT_LE(first + 7, layout.size());
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(layout[first + k].Unit->Name, tree[k]);
  // Text 1 of the tree's unit and text 17 of the design unit land at their bases.
  const velt::TReportTexts texts = CzechTexts(layout);
  EXPECT_EQ(texts.at(layout[first].Base + 1), "Obecná data");
  EXPECT_EQ(texts.at(layout[first + 2].Base + 17), "Vstupní data dimenzování");
  EXPECT_EQ(texts.count(layout[first].Base + 13), 0u);  // a number the tables do not use
}
