#pragma once
// A job file run the way a user meets it: opened through the window's file side, every mode the
// window offers entered and its canvas drawn, the text output printed to a PDF, saved, reopened
// and saved again. Damaged files go through the same path: a refusal must come with one message of
// the system's, and a file that opened must save to a file that opens again to the same bytes.
//
// Also the damages of a sweep over a job: truncations with the checksum fitted, byte flips and
// int32 overwrites of the body.

#include "EnglishWords.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "MemVystup.h"
#include "ProgramWindow.h"
#include "ReportDocument.h"
#include "ReportUi.h"
#include "RtlMathErrors.h"
#include "RtlStreams.h"
#include "VGLBuffer.h"
#include "VGLDraw.h"
#include "VGLViewD.h"

#include <QCoreApplication>
#include <QToolButton>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace velt::test {

inline std::string ReadFileBytes(const std::filesystem::path& File) {
  std::ifstream in(File, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const std::filesystem::path& File, const std::string& Bytes) {
  std::ofstream(File, std::ios::binary | std::ios::trunc) << Bytes;
}

// Where the bytes A and B first part: the size of the shorter where it is the other's start.
inline std::size_t FirstDifference(const std::string& A, const std::string& B) {
  return static_cast<std::size_t>(std::mismatch(A.begin(), A.end(), B.begin(), B.end()).first - A.begin());
}

// The bytes with the header's checksum fitted to what follows the header.
inline std::string WithFittedChecksum(const std::string& Bytes) {
  if (Bytes.size() < static_cast<std::size_t>(kDataFileHeaderSize)) return Bytes;
  TMemoryStream stream;
  stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  PatchDataFileCRC(stream);
  return std::string(static_cast<const char*>(stream.Memory()), Bytes.size());
}

// Whether a message the user was shown is a failure of the program rather than a refusal or a
// warning of its own: a range error, an internal error, an unknown error, a raw COM error or
// stream text.
inline bool IsProgramFault(const std::string& Text) {
  // A stream's or a conversion's bare text shown to the user ("Chyba čtení dat", "'x' není platné
  // celé číslo") is a failure too: a refusal says what happened in the system's words.
  for (const char* mark : {kRangeErrorText, kIntOverflowText, kDivByZeroText, "nternal", "Interní chyba", "nitřní chyba",
                           "Neznámá chyba", "COM error",
                           "Access violation", "Chyba čtení dat", "' není platné"})
    if (Text.find(mark) != std::string::npos) return true;
  // "Chyba čtení: uložená komponenta jiného druhu" is the component layer's account of what it
  // refused, shown under the read error as every reader's is.
  return false;
}

// Whether Text shows a value that is no number as the formatting of numbers writes one: "nan",
// "inf" or "infinity" (any case, any sign) standing as a word of its own.
inline bool ShowsNoNumber(const std::string& Text) {
  const auto letter = [](unsigned char c) { return std::isalnum(c) || c >= 0x80 || c == '_'; };
  std::string lower(Text.size(), ' ');
  std::transform(Text.begin(), Text.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"nan", "inf", "infinity"})
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      const std::size_t end = at + std::strlen(word);
      if ((at == 0 || !letter(static_cast<unsigned char>(lower[at - 1]))) &&
          (end == lower.size() || !letter(static_cast<unsigned char>(lower[end]))))
        return true;
    }
  return false;
}

// Whether Texts, the messages of a refused opening, are the one read error: "Chyba při čtení
// souboru!", with the reader's account of what it refused on a line of its own where it gives one,
// in Czech and in the system's words (no internal error, no stream's bare text).
inline bool IsTheReadError(const std::vector<std::string>& Texts) {
  if (Texts.size() != 1 || !IsReadErrorText(Texts[0])) return false;
  const std::string reason = Texts[0].substr(std::strlen(kReadErrorText));
  if (reason.empty()) return true;
  return reason[0] == '\r' && reason.size() > 1 && reason.find_first_of("\r\n", 1) == std::string::npos &&
         EnglishIn(reason).empty() && !IsProgramFault(reason);
}

struct TJobRun {
  bool Opened = false;
  // Empty when the run went as it must; else what went wrong.
  std::string Failure;
  // The texts of the message boxes the run showed, in their order.
  std::vector<std::string> Messages;
  // A text the canvas of a mode or the text output showed with a value that is no number in it
  // (ShowsNoNumber), and where; empty when none did.
  std::string NoNumberShown;
};

// Every message box the window shows, answered with its default button.
class TMessageCollector {
 public:
  TMessageCollector() { Install(); }
  // Answers every box again, after a test answered some itself.
  void Install() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      // A module the test's registry does not hold (the mesh generator, the solver) is the test's
      // set-up, not the job's.
      if (R.text.rfind("Nenalezen ", 0) == 0) return DefaultMessageResult(R.buttons);
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~TMessageCollector() { SetMessageBoxAnswerer(nullptr); }
  TMessageCollector(const TMessageCollector&) = delete;
  TMessageCollector& operator=(const TMessageCollector&) = delete;
  std::vector<std::string> Texts;
};

// Runs the job file Bytes (named job.<Extension> in Dir) through Form.
inline TJobRun RunJobFile(TProgramWindow& Form, const std::filesystem::path& Dir, const std::string& Extension,
                          const std::string& Bytes) {
  namespace fs = std::filesystem;
  TJobRun run;
  TMessageCollector messages;
  auto faultIn = [&]() -> std::string {
    for (const std::string& text : messages.Texts)
      if (IsProgramFault(text)) return "the message \"" + text + "\"";
    return {};
  };
  // The second save keeps the first one's name, in a folder of its own: a job may store names
  // made from its own (the run files of its stages).
  const fs::path job = Dir / ("job." + Extension), saved = Dir / ("saved." + Extension),
                 again = Dir / "again" / ("saved." + Extension), pdf = Dir / "job.pdf";
  {
    std::error_code ec;
    fs::create_directories(again.parent_path(), ec);
  }
  WriteFileBytes(job, Bytes);
  std::string step = "opening";
  try {
    run.Opened = Form.LoadFromFile(job.string());
    if (!run.Opened) {
      if (messages.Texts.empty()) run.Failure = "refused without a message";
      else if (std::string fault = faultIn(); !fault.empty()) run.Failure = "refused with " + fault;
      // One message of the system's: a second box is the reader's text shown as it is; a second
      // line is the read error's account of what the reader refused, in Czech, or none.
      else if (messages.Texts.size() > 1) run.Failure = "refused with a second message \"" + messages.Texts[1] + "\"";
      else if (IsReadErrorText(messages.Texts[0]) ? !IsTheReadError(messages.Texts)
                                                  : messages.Texts[0].find_first_of("\r\n") != std::string::npos)
        run.Failure = "refused with a second line in \"" + messages.Texts[0] + "\"";
      run.Messages = messages.Texts;
      return run;
    }
    SetTextDrawnObserver([&](const TDrawWorld&, const std::string& Text, const QRectF&) {
      if (run.NoNumberShown.empty() && ShowsNoNumber(Text)) run.NoNumberShown = step + ": \"" + Text + "\"";
    });
    const std::shared_ptr<void> drawnWatch(nullptr, [](void*) { SetTextDrawnObserver(nullptr); });
    for (std::int32_t mode = 0; mode < Form.ModeCount(); ++mode) {
      step = "mode " + std::to_string(mode);
      QToolButton* button = Form.ModeButtons[static_cast<std::size_t>(mode)];
      if (!button || !button->isEnabled()) continue;
      // Clicked as a user does: a program may have the skeleton's buttons choose modes of its own.
      button->click();
      QCoreApplication::processEvents();
      if (Form.GDESchema && Form.SchemaView) {
        Form.GDESchema->InvalidateAll();
        Form.GDESchema->Update();
        QCoreApplication::processEvents();
        Form.SchemaView->Buffer().Flush();
      }
    }
    step = "the text output";
    int pages = -1;
    Form.OnShowOutput = [&](report::IReportItem* Root) {
      auto report = report::BuildReport(Root);
      const report::Body& body = *report::BodyOf(report.Get());
      pages = report::WriteReportPdf(body, QString::fromStdString(pdf.string()), nullptr, QStringLiteral("Výstup"));
      if (run.NoNumberShown.empty()) {
        const std::string text = report::RenderText(body);
        for (std::size_t from = 0; from < text.size();) {
          const std::size_t end = std::min(text.find('\n', from), text.size());
          if (const std::string line = text.substr(from, end - from); ShowsNoNumber(line)) {
            run.NoNumberShown = "the text output: \"" + line + "\"";
            break;
          }
          from = end + 1;
        }
      }
    };
    Form.TextovyTiskExecute();
    Form.OnShowOutput = nullptr;
    step = "saving";
    if (!Form.SaveToFile(saved.string())) {
      run.Failure = "an opened file does not save";
    } else {
      step = "reopening";
      if (!Form.LoadFromFile(saved.string())) {
        run.Failure = "the saved file does not open again";
      } else {
        step = "saving again";
        if (!Form.SaveToFile(again.string())) run.Failure = "the reopened file does not save";
        else if (const std::string a = ReadFileBytes(saved), b = ReadFileBytes(again); a != b) {
          run.Failure = "the reopened file saves to other bytes (from offset " + std::to_string(FirstDifference(a, b)) +
                        " of " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ")";
          if (const char* keep = std::getenv("VELT_SWEEP_KEEP")) {
            std::error_code ec;
            fs::copy_file(saved, fs::path(keep) / saved.filename(), fs::copy_options::overwrite_existing, ec);
            fs::copy_file(again, fs::path(keep) / ("again." + Extension), fs::copy_options::overwrite_existing, ec);
          }
        }
      }
    }
  } catch (const std::exception& e) {
    Form.OnShowOutput = nullptr;
    run.Failure = step + ": " + e.what();
  }
  if (run.Failure.empty()) {
    if (std::string fault = faultIn(); !fault.empty()) run.Failure = fault;
  }
  run.Messages = messages.Texts;
  std::error_code ec;
  for (const fs::path& file : {job, saved, again, pdf}) fs::remove(file, ec);
  fs::remove(again.parent_path(), ec);
  return run;
}

// One damaged form of a job: its name and bytes.
struct TDamage {
  std::string Name;
  std::string Bytes;
};

// The damages of Job at the offsets At of its body: a truncation, a byte flipped and int32
// overwrites (0, -1, 2^31 - 1, -2^31, 0x7F7F7F7F) at each, each with the checksum fitted.
inline std::vector<TDamage> SweepDamagesAt(const std::string& Job, const std::vector<std::size_t>& At) {
  std::vector<TDamage> out;
  for (std::size_t n : At)
    if (n < Job.size()) out.push_back({"cut at " + std::to_string(n), WithFittedChecksum(Job.substr(0, n))});
  for (std::size_t at : At) {
    if (at >= Job.size()) continue;
    std::string flipped = Job;
    flipped[at] = static_cast<char>(~static_cast<unsigned char>(flipped[at]));
    out.push_back({"flip at " + std::to_string(at), WithFittedChecksum(flipped)});
  }
  const std::int32_t values[] = {0, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u), 0x7F7F7F7F};
  for (std::size_t at : At)
    if (at + 4 <= Job.size())
      for (std::int32_t value : values) {
        std::string written = Job;
        std::memcpy(written.data() + at, &value, 4);
        out.push_back({"int32 " + std::to_string(value) + " at " + std::to_string(at), WithFittedChecksum(written)});
      }
  return out;
}

// The damages of Job at every Step-th offset after the header.
inline std::vector<TDamage> SweepDamages(const std::string& Job, std::size_t Step) {
  std::vector<std::size_t> at;
  if (Step == 0) Step = 1;
  for (std::size_t n = static_cast<std::size_t>(kDataFileHeaderSize); n < Job.size(); n += Step) at.push_back(n);
  return SweepDamagesAt(Job, at);
}

// The offsets of the Span bytes from each place Job holds Text (a class name, say).
inline std::vector<std::size_t> OffsetsNear(const std::string& Job, const std::string& Text, std::size_t Span) {
  std::vector<std::size_t> at;
  for (std::size_t p = Job.find(Text); p != std::string::npos; p = Job.find(Text, p + 1))
    for (std::size_t k = p; k < p + Span && k < Job.size(); ++k)
      if (at.empty() || k > at.back()) at.push_back(k);
  return at;
}

// A sweep of a job's damages through a window: how many opened, and each damage whose run failed
// or hung, named with what went wrong.
struct TSweepRun {
  int Opened = 0;
  std::vector<std::string> Failures;
};

// A damaged job that keeps the window busy this long has hung: a watchdog with a wide margin, since
// how fast a job runs depends on what else the machine is doing.
inline constexpr double kSweepHangSeconds = 60;

// Runs the damages of Job through Form. VELT_SWEEP_STEP sets the step between the damaged offsets
// (1: every offset, which takes hours under the sanitizers); by default eight offsets spread over
// the job keep the run to seconds. VELT_SWEEP_NEAR damages every one of the 128 bytes from each
// place the job holds its text instead (a record's class name), VELT_SWEEP_AT the one offset it
// names.
inline TSweepRun RunSweep(TProgramWindow& Form, const std::filesystem::path& Dir, const std::string& Extension,
                          const std::string& Job) {
  const char* step = std::getenv("VELT_SWEEP_STEP");
  const char* near = std::getenv("VELT_SWEEP_NEAR");
  const char* at = std::getenv("VELT_SWEEP_AT");
  const std::vector<TDamage> damages =
      at     ? SweepDamagesAt(Job, {static_cast<std::size_t>(std::strtoul(at, nullptr, 10))})
      : near ? SweepDamagesAt(Job, OffsetsNear(Job, near, 128))
             : SweepDamages(Job, step ? std::strtoul(step, nullptr, 10) : (Job.size() / 8) | 1);
  TSweepRun sweep;
  for (const TDamage& damage : damages) {
    const auto start = std::chrono::steady_clock::now();
    const TJobRun run = RunJobFile(Form, Dir, Extension, damage.Bytes);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!run.Failure.empty()) sweep.Failures.push_back(damage.Name + ": " + run.Failure);
    if (seconds >= kSweepHangSeconds) sweep.Failures.push_back(damage.Name + ": hung for " + std::to_string(seconds) + " s");
    sweep.Opened += run.Opened;
  }
  return sweep;
}

}  // namespace velt::test
