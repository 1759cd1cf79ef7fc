#pragma once
// What a new job shows of the edition it runs in: its standard and the name of a fine-grained (F)
// soil class, read with the classification's Czech texts (the text lookup is taken over for the
// rest of the test).

#include "KVSysUtils.h"
#include "QL_Base.h"
#include "QL_Zatrideni.h"
#include "Registry.h"
#include "String_Common.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace velt::test {

// The name the classification gives the F1 class of a stiff consistency.
inline std::string F1ClassName() {
  velt::SetReportTextLookup([](std::int32_t Id) {
    const auto& texts = ZatrideniCzechTexts();
    const std::int32_t n = Id - ZatrideniTextBase;
    return n >= 1 && n <= static_cast<std::int32_t>(texts.size()) ? texts[n - 1] : std::string();
  });
  Prenos_Dat_Zatrideni r;
  std::int32_t code = 0, key = 1;
  ClassifySoil(code, key, r, nullptr);
  return r.Nazev;
}

// A new job of a program whose settings name no country is of the home edition: the home standard
// (0) and the home names of the F classes.
inline void ExpectHomeEdition(const TQLBase& NewJob) {
  velt::registry::Registry lm(velt::registry::RootKey::LocalMachine);
  ASSERT_FALSE(lm.OpenKeyReadOnly(velt::kSettingsKey) && lm.ValueExists(velt::kCountryValue));
  EXPECT_EQ(velt::GetAppCountry(), 2852);
  EXPECT_EQ(NewJob.Norma, 0);
  EXPECT_EQ(F1ClassName(), "Třída F1 ,konzistence tuhá");
}

}  // namespace velt::test
