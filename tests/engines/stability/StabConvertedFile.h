#pragma once
// A converted slope-stability file written by hand from the layouts of its entries (header,
// soils, interfaces and the program's own entries 11 to 16), and what a document imported from
// the whole of it must hold. The import test and the window's converter test both read it, so
// the reader and the path through the converter are held to the same expectations.
//
// Include it before any Qt header, as the converted-file fixture it builds on.

#include "ConvertedFileFixture.h"

#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Zeminy.h"
#include "Stab_Base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace stabimport {

using convtest::ConvertedFile;
using convtest::ext;

// The slope of the fixture: a 10 m high crest from x = 0 to 8, a face down to 5 m at x = 14 and
// a toe plain to x = 20, over a second interface at 2 m.
inline const std::vector<std::vector<double>> kInterfaces = {{0, 10, 8, 10, 14, 5, 20, 5}, {0, 2, 20, 2}};

inline Bytes& Reals(Bytes& b, std::initializer_list<double> values) {
  for (double v : values) ext(b, v);
  return b;
}

inline Bytes Header(std::int32_t Soils, std::int32_t Kind) {
  Bytes b;
  return b.i32(0).i16(0).i32(Soils).i32(0).i32(Kind);
}

struct Soil {
  std::string name;  // bytes of the old code page
  bool rigid = false;
};

inline Bytes Soils(const std::vector<Soil>& soils) {
  Bytes b;
  b.i32(static_cast<std::int32_t>(soils.size()));
  for (const Soil& s : soils) {
    b.i32(0).i16(0).str(s.name).u8(0).u8(0);
    Reals(b, {30, 5, 10, 15, 12, 0.3, 20, 19, 0});
    Reals(b, {0, 0, 2650, 0.4, 9, 21, 0, 0, 0});
    b.u8(0).u8(0).u8(s.rigid ? 1 : 0).u8(0);
  }
  return b;
}

inline Bytes Interfaces(double XMin, double XMax) {
  Bytes b;
  Reals(b, {XMin, XMax});
  b.i32(static_cast<std::int32_t>(kInterfaces.size()));
  for (const auto& row : kInterfaces) {
    b.i32(static_cast<std::int32_t>(row.size() / 2));
    for (double v : row) ext(b, v);
  }
  return b;
}

// Old soil numbers of the interfaces, top down.
inline Bytes InterfaceSoils(std::initializer_list<std::int32_t> numbers) {
  Bytes b;
  b.i32(static_cast<std::int32_t>(numbers.size()));
  for (std::int32_t n : numbers) ext(b, 0).i32(n);
  return b;
}

struct Surcharge {
  std::string name;
  std::int32_t type;
  double x, x_end, q1, q2, slope;
};

inline Bytes Surcharges(const std::vector<Surcharge>& list) {
  Bytes b;
  b.i32(static_cast<std::int32_t>(list.size()));
  for (const Surcharge& s : list) Reals(b.str(s.name).i32(s.type), {s.x, s.x_end, s.q1, s.q2, s.slope});
  return b;
}

inline Bytes& Points(Bytes& b, std::initializer_list<double> xz) {
  b.i32(static_cast<std::int32_t>(xz.size() / 2));
  for (double v : xz) ext(b, v);
  return b;
}

// Soils 1 "Hlína", 2 "Skála" (a rigid body) and 3 "Písek"; the crest in Hlína over Písek.
inline ConvertedFile Base(double XMin = 0, double XMax = 20) {
  ConvertedFile file;
  file.count = 17;  // slots for entries 1 to 16
  return file.entry(2, Header(1, 4))
      .entry(3, Soils({{"Hl\xA1na"}, {"Sk\xA0la", true}, {"P\xA1sek"}}))
      .entry(4, InterfaceSoils({1, 3}))
      .entry(10, Interfaces(XMin, XMax));
}

inline TQLZemina* SoilAt(const TQLZeminaList& List, int I) { return static_cast<TQLZemina*>(List.GetItem(I)); }

inline ConvertedFile WholeFile() {
  Bytes anchors;
  anchors.i32(3);
  Reals(anchors, {11, 7.5, 7, 4.5, 100, 3.5});  // into the face: 4 m left and 3 m down
  Reals(anchors, {2, 10, 5, 6, 80, 0});          // into the crest: 3 m right and 4 m down
  Reals(anchors, {2, 20, 6, 20, 50, 0});         // high above the section: misses the terrain

  Bytes embankment;
  embankment.u8(1);
  Points(embankment, {3, 10, 4, 12, 6, 12, 7.5, 10});
  // Two layers given from the top down, each with the soil below its boundary, then the body.
  embankment.i32(3);
  ext(embankment.i32(3), 11.0);
  ext(embankment.i32(1), 10.5);
  embankment.i32(3);

  Bytes settings;
  settings.i32(2).i32(3).u8(1);
  ext(settings, 0.15).i32(0).u8(1).u8(0);
  Points(settings, {2, 10, 10, 4, 16, 5});
  settings.u8(0);
  Reals(settings, {9, 16, 10, 40, -30});

  // Two ru regions, the lower one first.
  Bytes water;
  water.i32(2).i32(2);
  ext(Points(water, {0, 3, 20, 1}), 0.5);
  ext(Points(water, {0, 6, 20, 3}), 0.3);

  Bytes foliation;
  foliation.i32(4);
  Reals(foliation.u8(1), {20, 40, 5, 25, 7, 7, 7});
  Reals(foliation.u8(1), {1, 2, 3, 4, 7, 7, 7});
  Reals(foliation.u8(0), {6, 6, 6, 6, 7, 7, 7});
  Reals(foliation.u8(1), {9, 9, 9, 9, 7, 7, 7});  // an old soil number the file has no soil for

  return Base()
      .entry(11, Surcharges({{"P\xA0s", 2, -2, 3, 10, 10, 0},
                             {"Mimo", 1, 25, 25, 40, 40, 0},
                             {"S\xA1la", 1, 5, 5, 50, 50, 0},
                             {"Vpravo", 3, 16, 24, 10, 30, 15},
                             {"Vlevo", 3, -4, 4, 0, 40, 0},
                             {"Daleko", 2, -5, -1, 10, 10, 0},
                             {"Za okrajem", 3, 22, 26, 10, 20, 0},
                             {"Na okraji", 2, 20, 23, 10, 10, 0},
                             {"Obr\xA0" "cen\x82", 3, 12, 10, 5, 15, 0}}))
      .entry(12, anchors)
      .entry(13, embankment)
      .entry(14, settings)
      .entry(15, water)
      .entry(16, foliation);
}

// --- What a document imported from WholeFile() holds ---------------------------------------------

inline void ExpectWholeFileSurcharges(TStabBase& Doc) {
  const TQLPritizeniList& list = Doc.GetStabFaze(1)->GetPritizeni();
  struct Expected {
    const char* name;
    std::int32_t typ;
    double x, length, q1, q2;
  };
  // Worked by hand: the strip from -2 to 3 keeps 0..3; the trapezoid 16..24 (10 -> 30) keeps
  // 16..20 and reaches 10 + 20 * 4/8 = 20 at the limit; the one from -4..4 (0 -> 40) starts at
  // 0 with 0 + 40 * 4/8 = 20; the one given from 12 back to 10 covers 10..12 with 15 at x = 10.
  // Nothing is left of the strip from the right limit on, nor of the trapezoid beyond it.
  const Expected expected[] = {{"Pás", TQLPritizeni::kPasove, 0, 3, 10, 10},
                               {"Síla", TQLPritizeni::kBodove, 4.5, 1, 50, 50},
                               {"Vpravo", TQLPritizeni::kLichobeznikove, 16, 4, 10, 20},
                               {"Vlevo", TQLPritizeni::kLichobeznikove, 0, 4, 20, 40},
                               {"Obrácené", TQLPritizeni::kLichobeznikove, 10, 2, 15, 5}};
  ASSERT_EQ(list.GetCount(), 5) << "the point load at 25 and the loads outside the world are dropped";
  for (int i = 0; i < 5; ++i) {
    const TQLPritizeni& p = *list.GetPritizeni(i + 1);
    const Expected& e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(p.Nazev, e.name);
    EXPECT_EQ(p.Typ, e.typ);
    EXPECT_NEAR(p.PoradniceX, e.x, 1e-12);
    EXPECT_NEAR(p.Delka, e.length, 1e-12);
    EXPECT_NEAR(p.Velikost, e.q1, 1e-12);
    if (e.typ == TQLPritizeni::kLichobeznikove) {
      EXPECT_NEAR(p.VelikostVpravo, e.q2, 1e-12);
    }
    EXPECT_TRUE(p.GetNaPovrchu());
  }
  EXPECT_EQ(list.GetPritizeni(2)->Sirka, 1.0);
  EXPECT_EQ(list.GetPritizeni(3)->Sklon, 15.0);
  EXPECT_EQ(Doc.GetStabFaze(2)->GetPritizeni().GetCount(), 5) << "later stages hold linked copies";
  EXPECT_EQ(Doc.GetStabFaze(2)->GetPritizeni().GetPritizeni(1)->Prev, list.GetPritizeni(1));
}

// Takes the document's notices: the anchor that misses the terrain must be the only one.
inline void ExpectWholeFileAnchors(TStabBase& Doc) {
  const TQLKotvaList& list = Doc.GetStabFaze(1)->GetKotvy();
  ASSERT_EQ(list.GetCount(), 2);
  // (-4, -3) points 180 + atan(3/4) = 216.8699 deg from +x, (3, -4) 360 - atan(4/3) = 306.8699.
  const double atan34 = 36.869897645844021, atan43 = 53.130102354155979;
  struct Expected {
    double x, z, slope, length, force, computed;
  } expected[] = {{11, 7.5, 360 - (180 + atan34), 5, 100, 3.5}, {2, 10, 360 - (360 - atan43), 5, 80, 0}};
  for (int i = 0; i < 2; ++i) {
    const TQLKotva& k = *list.GetKotva(i + 1);
    const Expected& e = expected[i];
    SCOPED_TRACE(i);
    EXPECT_NEAR(k.Pocatek.X, e.x, 1e-9);
    EXPECT_NEAR(k.Pocatek.Y, e.z, 1e-9);
    EXPECT_NEAR(k.Sklon, e.slope, 1e-9);
    EXPECT_NEAR(k.Delka, e.length, 1e-12);
    EXPECT_EQ(k.Sila, e.force);
    EXPECT_EQ(k.Vysledky[0], e.computed);
    EXPECT_EQ(k.VzdalMeziKotvami, 1.0);
  }
  EXPECT_NEAR(list.GetKotva(1)->Konec2.X, 7, 1e-9);
  EXPECT_NEAR(list.GetKotva(1)->Konec2.Y, 4.5, 1e-9);
  EXPECT_EQ(Doc.GetStabFaze(2)->GetKotvy().GetCount(), 2);
  const std::vector<std::string> notices = Doc.TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Fáze č. 1: Kotva nebyla přidána, protože její osa neprotíná terén.");
}

inline void ExpectWholeFileSettingsWaterAndFoliation(TStabBase& Doc) {
  TStabFaze& stage = *Doc.GetStabFaze(1);
  ASSERT_EQ(stage.GetVypocty().GetCount(), 1);
  const TStabDataVypocet& task = *stage.GetVypocty().GetVypocet(1);
  EXPECT_EQ(task.Nastaveni.TypSmPlochy, 0) << "kind 2 is a circular surface";
  EXPECT_TRUE(task.Nastaveni.Optimalizovat);
  EXPECT_TRUE(task.Nastaveni.DeliciRoviny);
  EXPECT_TRUE(task.Nastaveni.DopocitatKotvy);
  EXPECT_EQ(task.Nastaveni.kh, 0.15);
  const TQLRadaBodu& polygon = task.GetZadanaPlocha();
  ASSERT_EQ(polygon.GetCount(), 3) << "a circular task keeps the imported polygon";
  EXPECT_EQ(polygon.GetPoint(1).X, 2);
  EXPECT_EQ(polygon.GetPoint(2).Y, 4);
  EXPECT_EQ(polygon.GetPoint(3).X, 16);
  EXPECT_EQ(task.Kruh.Stred.X, 9);
  EXPECT_EQ(task.Kruh.Stred.Y, 16);
  EXPECT_EQ(task.Kruh.R, 10);
  // The left end meets the crest at 16 - 10 cos t = 10, left of the centre: t = -acos(0.6).
  EXPECT_NEAR(task.Kruh.Alfa2, -53.130102354155979, 1e-6);

  const TQLVoda2D& voda = stage.GetVoda();
  EXPECT_EQ(voda.TypVody, 2);
  ASSERT_EQ(voda.RuIzolinie->GetCount(), 3) << "the terrain isoline and the imported ones, top down";
  EXPECT_EQ(voda.RuIzolinie->GetItem(1)->GetY(1), 6);
  EXPECT_EQ(voda.RuIzolinie->GetItem(1)->Hodnota, 0.3);
  EXPECT_EQ(voda.RuIzolinie->GetItem(2)->GetY(1), 3);
  EXPECT_EQ(voda.RuIzolinie->GetItem(2)->Hodnota, 0.5);

  const TQLZemina& hlina = *SoilAt(Doc.GetZeminy(), 1);
  const TQLZemina& skala = *SoilAt(Doc.GetTuhaTelesa(), 1);
  const TQLZemina& pisek = *SoilAt(Doc.GetZeminy(), 2);
  EXPECT_EQ(pisek.Nazev, "Písek");
  EXPECT_TRUE(hlina.GetFoliace());
  EXPECT_EQ(hlina.PocatSklonProFoliaci, 20);
  EXPECT_EQ(hlina.KoncSklonProFoliaci, 40);
  EXPECT_EQ(hlina.SoudrznostProFoliaci, 5);
  EXPECT_EQ(hlina.UhelVnitrTreniProFoliaci, 25);
  EXPECT_TRUE(skala.GetFoliace()) << "old soil 2 became the rigid body";
  EXPECT_EQ(skala.UhelVnitrTreniProFoliaci, 4);
  EXPECT_FALSE(pisek.GetFoliace());
  EXPECT_EQ(pisek.PocatSklonProFoliaci, 6);

  const auto* top = static_cast<const TQLRozhrani2D*>(Doc.GetRozhrani().GetRow(0));
  const auto* lower = static_cast<const TQLRozhrani2D*>(Doc.GetRozhrani().GetRow(1));
  EXPECT_EQ(top->Zemina, &hlina);
  EXPECT_EQ(lower->Zemina, &pisek);
}

inline void ExpectWholeFileEmbankment(TStabBase& Doc) {
  ASSERT_EQ(Doc.GetFazeList().GetCount(), 2);
  EXPECT_EQ(Doc.GetAktStabFaze(), Doc.GetStabFaze(2));
  EXPECT_EQ(Doc.GetStabFaze(1)->GetNasep().Obrys->GetCount(), 0);
  const TQLNasep& nasep = Doc.GetStabFaze(2)->GetNasep();
  ASSERT_GE(nasep.Obrys->GetCount(), 4);
  EXPECT_EQ(nasep.ZakladniBod.Y, 10);
  EXPECT_EQ(nasep.Vyska, 2);
  const TQLZemina* hlina = SoilAt(Doc.GetZeminy(), 1);
  const TQLZemina* pisek = SoilAt(Doc.GetZeminy(), 2);
  EXPECT_EQ(nasep.Zemina, pisek);
  // Levels 10.5 and 11.0 over the base point at 10: heights 0.5 and 1.0, each with its own soil.
  ASSERT_EQ(nasep.Vrstvy->GetCount(), 2);
  EXPECT_DOUBLE_EQ(nasep.Vrstvy->GetItem(1)->Vyska, 0.5);
  EXPECT_EQ(nasep.Vrstvy->GetItem(1)->Zemina, hlina);
  EXPECT_DOUBLE_EQ(nasep.Vrstvy->GetItem(2)->Vyska, 1.0);
  EXPECT_EQ(nasep.Vrstvy->GetItem(2)->Zemina, pisek);
}

// The whole document, part by part.
inline void ExpectWholeFileDocument(TStabBase& Doc) {
  {
    SCOPED_TRACE("surcharges");
    ExpectWholeFileSurcharges(Doc);
  }
  {
    SCOPED_TRACE("anchors");
    ExpectWholeFileAnchors(Doc);
  }
  {
    SCOPED_TRACE("settings, water and foliation");
    ExpectWholeFileSettingsWaterAndFoliation(Doc);
  }
  {
    SCOPED_TRACE("embankment");
    ExpectWholeFileEmbankment(Doc);
  }
}

}  // namespace stabimport
