#include "DS_Color.h"

#include "PlateTestBytes.h"
#include "../../support/ReaderBounds.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::plate;
using plate_test::Bytes;
using C = TColorSettings;

TEST(PlateColors, SchemesGiveTheirColours) {
  const C black(0), white(1), user(2);
  // A few colours written out as 0x00BBGGRR: white, teal, navy, olive, silver.
  EXPECT_EQ(black.Color(C::Background), 0x000000);
  EXPECT_EQ(white.Color(C::Background), 0xFFFFFF);
  EXPECT_EQ(black.Color(C::Osa), 0xFFFF00);  // aqua
  EXPECT_EQ(white.Color(C::Osa), 0x808000);  // teal
  EXPECT_EQ(white.Color(C::PopisSitKP), 0x800000);  // navy
  EXPECT_EQ(white.Color(C::TenzorMin), 0x008080);  // olive
  EXPECT_EQ(white.Color(C::ObrysSkaly), 0xC0C0C0);
  EXPECT_EQ(black.Color(C::TeplotniZatPrvku), 0x000080);  // maroon
  EXPECT_EQ(black.Color(C::EditSelection), 0x00FF00);
  EXPECT_EQ(white.Color(C::EditSelection), 0x008000);
  EXPECT_EQ(black.Color(C::PopisSkaly), 0xFFFFFF);

  EXPECT_EQ(user.Scheme, 2);
  EXPECT_EQ(user.Colors, black.Colors);
  EXPECT_NE(white.Colors, black.Colors);
  EXPECT_THROW(C(3), EVeltException);
  EXPECT_THROW(C(-1), EVeltException);
}

TEST(PlateColors, StreamOf29Integers) {
  C set(1);
  set.Scheme = 2;
  set.Color(C::Qmax) = 0x123456;
  Bytes b;
  b.Head("TColorSettings").I(0).I(2);
  for (int i = 0; i < C::kColorCount; ++i) b.I(set.Colors[static_cast<std::size_t>(i)]);
  ASSERT_EQ(b.data.size(), 4 + 14 + 4 + 4 + 29 * 4u);

  TMemoryStream s;
  WriteObject(s, &set, 0);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  EXPECT_EQ(std::vector<std::uint8_t>(p, p + s.GetSize()), b.data);

  // What is stored stands, even where it differs from the scheme's own colours.
  s.SetPosition(0);
  const auto read = velt::ReadObjectAs<C>(s, 0);
  EXPECT_EQ(read->Scheme, 2);
  EXPECT_EQ(read->Color(C::Qmax), 0x123456);
  EXPECT_EQ(read->Color(C::Background), 0xFFFFFF);
  EXPECT_EQ(read->Copy()->Colors, set.Colors);
}

TEST(PlateColors, SchemeNames) {
  EXPECT_EQ(GetColorSchemeName(0), "černé pozadí");
  EXPECT_EQ(GetColorSchemeName(1), "bílé pozadí");
  EXPECT_EQ(GetColorSchemeName(2), "uživatelské");
  EXPECT_THROW(GetColorSchemeName(3), EVeltException);
}

}  // namespace

namespace {

// The stored scheme at its bounds: another is refused naming it, the colours it holds aside.
TEST(PlateColors, TheStoredSchemeIsHeldToTheSchemesOffered) {
  velt::test::ExpectReaderBounds({{"barevné schéma", velt::plate::kColorSchemeRange, 1,
                                   [](double Value) {
                                     return velt::test::ReadBackAnswer<C>(
                                         [](C& Set, double V) { Set.Scheme = static_cast<std::int32_t>(V); }, Value);
                                   },
                                   velt::test::TFieldStore::Integer}});
}

}  // namespace
