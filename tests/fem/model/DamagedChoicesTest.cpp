// The choices of a line, a beam (its ends and its section), an anchor and a surcharge that their drawings, dialogs and texts
// go by, damaged in a valid stream: a value none of them knows is refused where it is read.
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_LinieBase.h"
#include "Brenzo_Pritizeni.h"
#include "DamagedField.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Reading Bytes fails with the message of a damaged file.
void ExpectDamagedFile(const std::string& Bytes, const std::string& What) {
  TMemoryStream s;
  s.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  s.SetPosition(0);
  try {
    ReadObject(s, 0);
    ADD_FAILURE() << What << " was read";
  } catch (const EReadError& e) {
    EXPECT_TRUE(velt::IsReaderAccount(e.what())) << What << ": " << e.what();
  }
}

TEST(DamagedChoices, AChoiceNoDrawingDialogOrTextKnowsIsAReadError) {
  using namespace velt::test;
  TBrenzo_LinieBase line;
  TBrenzo_DediraPrvek beam;
  // A section of its own as the dialog takes it, so that every kind of section reads.
  beam.A = 0.3;
  beam.I = 0.00225;
  TBrenzoKotva anchor;
  TBrenzoPritizeni surcharge;
  struct Case {
    const char* Name;
    const TVeltObject& Object;
    std::int32_t& Field;
    std::int32_t Other;  // a valid value apart from the object's own, to find the field by
    std::int32_t Last;   // the choices are 0 .. Last
  };
  const Case cases[] = {
      {"ZpusobOblouku", line, line.ZpusobOblouku, 3, 6},
      {"Ulozeni", beam, beam.Ulozeni, 2, 3},
      {"TypPrurezu", beam, beam.TypPrurezu, TBrenzo_DediraPrvek::kStetovnice, TBrenzo_DediraPrvek::kVlastni},
      {"Druh", anchor, anchor.Druh, TBrenzoKotva::kRozpera, TBrenzoKotva::kGeovyztuha},
      {"Typ", surcharge, surcharge.Typ, TBrenzoPritizeni::kPrimkove, TBrenzoPritizeni::kPrimkove},
  };
  for (const Case& c : cases) {
    const std::size_t at = FieldOffset(c.Object, c.Field, c.Other);
    const std::string bytes = ObjectBytes(c.Object);
    ASSERT_LT(at, bytes.size()) << c.Name;
    for (std::int32_t v = 0; v <= c.Last; ++v) EXPECT_TRUE(ReadsBack(WithInt32At(bytes, at, v))) << c.Name << " " << v;
    for (std::int32_t v : {c.Last + 1, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)})
      ExpectDamagedFile(WithInt32At(bytes, at, v), std::string(c.Name) + " " + std::to_string(v));
  }
}

}  // namespace
