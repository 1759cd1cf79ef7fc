#pragma once
// A rendered picture compared pixel for pixel with a stored golden one (VELT_GOLDEN_DIR/<name>.png);
// a failure names how many pixels differ and the box around them. With VELT_WRITE_GOLDEN set to a
// folder the picture is written there instead of compared (how the stored ones are made).

#include <QDir>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace velt::test {

inline void ExpectGolden(const std::string& Name, const QImage& Got) {
  const QString file = QStringLiteral(VELT_GOLDEN_DIR "/") + QString::fromStdString(Name) + ".png";
  if (const char* dir = std::getenv("VELT_WRITE_GOLDEN")) {
    ASSERT_TRUE(Got.save(QDir(dir).filePath(QString::fromStdString(Name) + ".png"))) << Name;
    return;
  }
  const QImage want = QImage(file).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(want.isNull()) << file.toStdString();
  ASSERT_EQ(want.size(), Got.size()) << Name;
  const QImage got = Got.convertToFormat(QImage::Format_RGB32);
  int differ = 0, x0 = got.width(), y0 = got.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < got.height(); ++y)
    for (int x = 0; x < got.width(); ++x)
      if (got.pixel(x, y) != want.pixel(x, y)) {
        ++differ;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  EXPECT_EQ(differ, 0) << Name << ": pixels differ within (" << x0 << ", " << y0 << ") - (" << x1 << ", " << y1
                       << ")";
}

}  // namespace velt::test
