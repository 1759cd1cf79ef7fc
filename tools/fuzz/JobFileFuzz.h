#pragma once
// What the job-file fuzzers share: the application they run in (offscreen, with a registry and a
// temporary folder of their own) and one input, its checksum fitted, run through a program window,
// a finding aborting with what went wrong.

#include "JobFileRun.h"
#include "KVModule.h"
#include "KVModuleInfo.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace velt::fuzz {

// The folder the jobs are written to; the registry lies in it as well.
inline QTemporaryDir& JobFolder() {
  static QTemporaryDir folder;
  return folder;
}

inline void StartJobApplication(int* Argc, char*** Argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("VELT_REGISTRY_DIR", JobFolder().filePath(QStringLiteral("registry")).toLocal8Bit().constData(), 1);
  // Never destroyed: the windows live to the end of the process, and Qt's exit routines must not
  // run after the application's objects went.
  static QApplication* application = new QApplication(*Argc, *Argv);
  (void)application;
  QApplication::setQuitOnLastWindowClosed(false);
}

inline void RunJob(TProgramWindow& Form, const std::string& Extension, const std::uint8_t* Data, std::size_t Size) {
  // The checksum is fitted, so that a mutation reaches the document rather than the header check.
  const std::string bytes = test::WithFittedChecksum(std::string(reinterpret_cast<const char*>(Data), Size));
  const test::TJobRun run = test::RunJobFile(Form, JobFolder().path().toStdString(), Extension, bytes);
  if (!run.Failure.empty()) {
    std::fprintf(stderr, "job-file finding: %s\n", run.Failure.c_str());
    std::abort();
  }
}

}  // namespace velt::fuzz
