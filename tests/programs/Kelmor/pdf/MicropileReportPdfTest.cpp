// The whole micropile report, prepared through the print tree and printed to a PDF file as the
// report document prints it.
#include "KelmorTestSupport.h"
#include "ReportUi.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

TEST(MicropileReport, PrintsToPdf) {
  kelmortest::Document f;
  f.AddPrurez();
  f.AddPrurez().KloubKloub = false;
  for (std::int32_t method = mkBazant; method <= mkLizzi; ++method) f.AddKoren(method).Parametr1 = 150;
  f.doc.PrepareOutput();
  auto out = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(velt::report::WriteReportTree(kelmortest::Face<velt::report::IReportItem>(&f.doc), out.Get()),
            velt::com::S_OK);
  f.doc.FinishOutputFazes();
  const velt::report::Body* body = velt::report::BodyOf(out.Get());
  ASSERT_NE(body, nullptr);

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // A copy for a reader's eyes where the environment names one.
  const char* keep = std::getenv("VELT_KEEP_MP_PDF");
  const QString path = keep ? QString::fromUtf8(keep) : dir.filePath(QStringLiteral("mikrozivir.pdf"));
  const int pages = velt::report::WriteReportPdf(*body, path, nullptr, QString::fromUtf8("Mikrozivir"));
  EXPECT_GE(pages, 2);
  EXPECT_GT(QFileInfo(path).size(), 1000);
}

}  // namespace
