#pragma once
// A program's rich job, tests/programs/<Launcher>/data/rich.<extension>: a small job whose every
// list holds an item and whose analyses have run, so that a sweep over its stored numbers reaches
// every record. The program's test builds it through the document and the window (Build puts it
// into the shown window, analyses and all) and the window saves it; with VELT_WRITE_RICH_JOB set the
// test writes it anew into the source tree. Every run opens the stored job as a user does, enters
// every mode, prints, saves, reopens and saves it to the same bytes.

#include "JobFileRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace velt::test {

// Builds the rich job into Form, saves it through the window into Dir, writes it over the stored
// one when asked to, and runs the stored one whole. Answers the bytes the window saved.
inline std::string CheckRichJob(TProgramWindow& Form, const std::filesystem::path& Dir, const std::string& Extension,
                                const std::filesystem::path& Stored, const std::function<void()>& Build) {
  std::string built;
  {
    TMessageCollector messages;
    Build();
    const std::filesystem::path file = Dir / ("rich." + Extension);
    EXPECT_TRUE(Form.SaveToFile(file.string()));
    built = ReadFileBytes(file);
    std::filesystem::remove(file);
    for (const std::string& text : messages.Texts) EXPECT_FALSE(IsProgramFault(text)) << text;
  }
  if (std::getenv("VELT_WRITE_RICH_JOB")) WriteFileBytes(Stored, built);
  const std::string stored = ReadFileBytes(Stored);
  EXPECT_FALSE(stored.empty()) << Stored;
  const TJobRun run = RunJobFile(Form, Dir, Extension, stored);
  EXPECT_TRUE(run.Opened) << Stored;
  EXPECT_EQ(run.Failure, "") << Stored;
  return built;
}

}  // namespace velt::test
