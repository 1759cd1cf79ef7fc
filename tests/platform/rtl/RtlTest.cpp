#include "Cp1250.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

// The file stream buffers its reads and writes; mixed with seeks, size queries and size changes
// it must leave in the file exactly what a plain byte model says, and read back the same.
TEST(RtlStreams, BufferedFileStreamAgreesWithAByteModel) {
  const std::filesystem::path name =
      std::filesystem::temp_directory_path() / ("velt-rtl-buffered-" + std::to_string(::getpid()));
  std::string model;
  std::int64_t at = 0;
  auto put = [&](TFileStream& f, const std::string& bytes) {
    f.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    if (model.size() < at + bytes.size()) model.resize(at + bytes.size(), '\0');
    model.replace(static_cast<std::size_t>(at), bytes.size(), bytes);
    at += static_cast<std::int64_t>(bytes.size());
  };
  auto get = [&](TFileStream& f, std::size_t n) {
    std::string bytes(n, '?');
    f.ReadBuffer(bytes.data(), static_cast<std::int64_t>(n));
    EXPECT_EQ(bytes, model.substr(static_cast<std::size_t>(at), n)) << "at " << at;
    at += static_cast<std::int64_t>(n);
  };
  const std::string big(3 * TFileStream::kBufferSize / 2, 'b');
  {
    TFileStream f(name, fmCreate);
    for (int i = 0; i < 5000; ++i) put(f, std::to_string(i) + ",");  // many small writes
    EXPECT_EQ(f.GetPosition(), at);
    EXPECT_EQ(f.GetSize(), static_cast<std::int64_t>(model.size()));  // pending bytes count
    put(f, big);                                                          // larger than the buffer
    f.Seek(100, soBeginning), at = 100;
    put(f, "XYZ");  // overwrite in the middle
    get(f, 50);     // read right after a write
    put(f, "W");    // write right after a read
    f.Seek(-20, soCurrent), at -= 20;
    get(f, 40);
    f.Seek(0, soEnd), at = static_cast<std::int64_t>(model.size());
    put(f, "end");
    f.SetSize(static_cast<std::int64_t>(model.size()) - 1);
    model.pop_back();
    EXPECT_EQ(f.GetPosition(), static_cast<std::int64_t>(model.size()));
    at = static_cast<std::int64_t>(model.size());
    f.Close();
  }
  {
    TFileStream f(name, fmOpenRead);
    EXPECT_EQ(f.GetSize(), static_cast<std::int64_t>(model.size()));
    at = 0;
    get(f, 7);
    get(f, big.size());  // a read larger than the buffer, partly from the read-ahead
    f.Seek(3, soCurrent), at += 3;
    get(f, 10);
    EXPECT_EQ(f.GetPosition(), at);
    std::string rest(static_cast<std::size_t>(f.GetSize() - at), '?');
    f.ReadBuffer(rest.data(), static_cast<std::int64_t>(rest.size()));
    EXPECT_EQ(rest, model.substr(static_cast<std::size_t>(at)));
    char c;
    EXPECT_EQ(f.Read(&c, 1), 0);
  }
  {
    // Written bytes reach the file when the stream is destroyed without Close.
    TFileStream f(name, fmCreate);
    f.WriteBuffer("abc", 3);
  }
  EXPECT_EQ(std::filesystem::file_size(name), 3u);
  std::filesystem::remove(name);
}

}  // namespace
