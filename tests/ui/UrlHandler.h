#pragma once
// A URL handler for the tests of everything that opens documents and addresses: registered for
// the schemes it is given, it records each URL instead of starting a program; registered under a
// method it does not have, the opening fails as if the desktop refused it.

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class TestUrlHandler : public QObject {
  Q_OBJECT
 public:
  explicit TestUrlHandler(QStringList schemes, bool refuse = false) : schemes_(std::move(schemes)) {
    for (const QString& s : schemes_) QDesktopServices::setUrlHandler(s, this, refuse ? "Missing" : "Open");
  }
  ~TestUrlHandler() override {
    for (const QString& s : schemes_) QDesktopServices::unsetUrlHandler(s);
  }
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }

 private:
  QStringList schemes_;
};
