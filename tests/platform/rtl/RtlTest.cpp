#include "Cp1250.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace {

TEST(Cp1250, CzechLettersAndSignsMapBothWays) {
  const std::string text = "Čtení € – „ŽŠŤŇĎŘÚŮ“ ěščřžýáíéúůňťď";
  const std::string bytes =
      "\xC8t\x65n\xED \x80 \x96 \x84\x8E\x8A\x8D\xD2\xCF\xD8\xDA\xD9\x93 \xEC\x9A\xE8\xF8\x9E\xFD\xE1\xED\xE9\xFA\xF9\xF2\x9D\xEF";
  EXPECT_EQ(velt::Utf8ToCp1250(text), bytes);
  EXPECT_EQ(velt::Cp1250ToUtf8(bytes), text);
}

TEST(Cp1250, EveryByteSurvivesAReadAndWriteBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(velt::Utf8ToCp1250(velt::Cp1250ToUtf8(all)), all);
}

TEST(Cp1250, WhatTheCodePageCannotHoldBecomesAQuestionMark) {
  const struct {
    std::string utf8;
    std::string cp1250;
  } cases[] = {
      {"中", "?"},                     // no such character in the code page
      {"a\xC3", "a?"},                 // cut short
      {"\xC0\x80x", "??x"},            // overlong forms are no characters
      {"\xE0\x80\xAF", "???"},
      {"\xFF", "?"},
      {"😀", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(velt::Utf8ToCp1250(c.utf8), c.cp1250) << c.utf8;
}

TEST(RtlStreams, MemoryStreamReadsExactlyOrRaises) {
  TMemoryStream s;
  s.WriteBuffer("abcdef", 6);
  EXPECT_EQ(s.GetSize(), 6);
  s.SetPosition(4);
  char buffer[4] = {};
  EXPECT_THROW(s.ReadBuffer(buffer, 3), EReadError);
  EXPECT_EQ(velt::BytesLeft(s), 0);
  s.SetPosition(10);  // writing past the end fills the gap with zeros
  s.WriteBuffer("z", 1);
  EXPECT_EQ(s.GetSize(), 11);
  EXPECT_EQ(static_cast<const char*>(s.Memory())[8], '\0');
  EXPECT_THROW(s.Seek(-1, soBeginning), EStreamError);
  s.SetSize(2);
  EXPECT_EQ(s.GetPosition(), 2);
}

TEST(RtlStreams, FileStreamWritesAndReadsBack) {
  const std::filesystem::path name =
      std::filesystem::temp_directory_path() / ("velt-rtl-" + std::to_string(::getpid()));
  {
    TFileStream f(name, fmCreate);
    f.WriteBuffer("0123456789", 10);
    f.Flush();
    f.Close();
  }
  TFileStream f(name, fmOpenRead);
  EXPECT_EQ(f.GetSize(), 10);
  f.Seek(-3, soEnd);
  char tail[3];
  f.ReadBuffer(tail, 3);
  EXPECT_EQ(std::string(tail, 3), "789");
  EXPECT_THROW(f.ReadBuffer(tail, 1), EReadError);
  EXPECT_THROW(f.WriteBuffer("x", 1), EWriteError);
  std::filesystem::remove(name);
  EXPECT_THROW(TFileStream(name, fmOpenRead), EFOpenError);
  EXPECT_THROW(TFileStream(name / "x", fmCreate), EFCreateError);
}

}  // namespace
