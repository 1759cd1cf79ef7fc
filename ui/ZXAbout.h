#pragma once
// The about box of every program module: the program's icon, name, version and copyright above
// tabs with the maker's contact details, an optional distributor's, the configuration of the
// computer and the program as a tree, every module loaded into the process with its version and
// languages, a scrolling credits panel, and a hidden plain-text listing of all of it (shown by a
// double click on the icon) to copy from. It only informs; closing it changes nothing. Created,
// shown modally and freed by ShowAboutBox on the main thread.

#include <QDialog>
#include <QStringList>

#include <cstdint>
#include <string>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TZXURLLbl;

namespace velt::about {

// Processor kinds as the configuration tree names them: 386 and 486 without a count, the
// Pentium class, MIPS and Alpha with the number of processors; anything else is unknown.
enum TProcessorType : int { ptIntel386 = 386, ptIntel486 = 486, ptPentium = 586, ptMips = 4000,
                            ptAlpha = 21046 };
struct TProcessorInfo {
  int Type = 0;
  int Count = 1;
};
// The kind and count of the processors described by the text of /proc/cpuinfo.
TProcessorInfo ParseCpuInfo(const std::string& Text);
TProcessorInfo ReadProcessorInfo();
std::string ProcessorText(const TProcessorInfo& Info);

// Memory in bytes, 64 bits wide: machines have more than 4 GB.
struct TMemoryStatus {
  std::uint64_t TotalPhys = 0, AvailPhys = 0;
  std::uint64_t TotalPageFile = 0, AvailPageFile = 0;
  std::uint64_t TotalVirtual = 0, AvailVirtual = 0;
};
// Physical memory, swap as the page file, and both together as the virtual memory.
TMemoryStatus ReadMemoryStatus();
// Whole kilobytes (bytes shifted right by 10) with the locale's thousands separator.
QString KiloBytesText(std::uint64_t Bytes);

// The listing's table: each column as wide as its longest entry, each row one blank, the first
// column padded, then for each further column one blank and the entry padded.
QStringList FormatModuleTable(const QList<QStringList>& Rows);

}  // namespace velt::about

// The distributor's details, as the module makes them available at start-up (each text a
// zero-terminated character array).
struct TDistributorRecord {
  char Name[51];
  std::uint8_t IconPresent;
  std::uint8_t Icon[766];
  char Address1[51], Address2[51], Address3[51];
  char Hotline[21], Phone[21], Fax[21];
  char EMail[101], Web[101];
};
// The module's record, nil when it has none (the distributor tab is then hidden).
const TDistributorRecord* DistributorRecord();
void SetDistributorRecord(const TDistributorRecord* Record);

// The credits panel: lines scrolling upwards over a black background, one step every 50 ms
// while active, starting again when the last line has passed.
class TSecretPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TSecretPanel(QWidget* parent = nullptr);
  QStringList Lines;
  bool Active() const;
  void SetActive(bool Value);
  int Offset() const { return offset_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step();
  QTimer* timer_;
  int offset_ = 0;
};

class TDLG_About : public QDialog {
  Q_OBJECT
 public:
  explicit TDLG_About(QWidget* parent = nullptr);

  QLabel* IM_AppIcon;
  QLabel* LA_NazevPrg;
  QLabel* LA_VerzePrg;
  QLabel* LA_Copyright;
  QTabWidget* PC_1;
  QPushButton* BU_OK;
  QWidget* TS_VELT;
  QWidget* TS_Distrib;
  QWidget* TS_Konfig;
  QWidget* TS_Moduly;
  QWidget* TS_Autori;
  QWidget* TS_Soupis;
  QTreeWidget* TV_Konfig;
  QTreeWidget* ListView;
  TSecretPanel* SecretPanel;
  QPlainTextEdit* ME_Soupis;
  QLabel* LA_Firma;
  QLabel* LA_Hotline;
  QLabel* IM_Distrib;
  QLabel *LA_Distrib_Name, *LA_Distrib_Adr1, *LA_Distrib_Adr2, *LA_Distrib_Adr3;
  QLabel *LA_Distrib_HotlineL, *LA_Distrib_Hotline, *LA_Distrib_TelefonL, *LA_Distrib_Telefon;
  QLabel *LA_Distrib_FaxL, *LA_Distrib_Fax, *LA_Distrib_EmailL, *LA_Distrib_InternetL;
  TZXURLLbl *LA_Distrib_Email, *LA_Distrib_Internet;

  // Credit lines given by the caller (nil: none) and the span of years of the copyright.
  const QStringList* CreditLines = nullptr;
  QString YearsText;

  void Setup(const QStringList* Credits, const QString& Years);
  void FillDistributorTab();
  void FillModuleList();
  void BuildListing();
  void PC_1Change();
  void IM_AppIconDblClick();
  // Fills everything as the dialog is shown.
  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillKonfig();
};

// Shows the about box; true when it was closed with OK, false also when anything failed.
bool ShowAboutBox(const QStringList* CreditLines, const QString& YearsText,
                  QWidget* parent = nullptr);
