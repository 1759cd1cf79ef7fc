#pragma once
// What the wall windows' tests share: message boxes answered and logged, the canvas as the screen
// shows it, colour spots on it, and the text of a PDF.

#include "KVMessage.h"
#include "KVTypes.h"
#include "VGLBuffer.h"
#include "VGLViewD.h"
#include "GDESchem.h"

#include <QCoreApplication>
#include <QImage>
#include <QProcess>

#include <deque>
#include <string>
#include <vector>

namespace walltest {

// Every message box, answered by the next of Answers, else by its default button.
struct MessageLog {
  std::vector<std::string> Texts;
  std::deque<int> Answers;
  MessageLog() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return velt::DefaultMessageResult(R.buttons);
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  ~MessageLog() { velt::SetMessageBoxAnswerer(nullptr); }
};

// The canvas as it stands on the screen after a full repaint.
template <class Form>
QImage Canvas(Form& F) {
  F.GDESchema->InvalidateAll();
  F.GDESchema->Update();
  QCoreApplication::processEvents();
  F.SchemaView->Buffer().Flush();
  return F.SchemaView->Buffer().ScreenImage().copy();
}

inline QRgb Rgb(TColor Colour) { return qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF); }

inline int CountColour(const QImage& Image, TColor Colour) {
  const QRgb c = Rgb(Colour);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x)
      if (Image.pixel(x, y) == c) ++n;
  return n;
}

inline QString PdfText(const QString& Path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace walltest
