/*
 * Builds and runs the about dialog of the program: contact pages, a tree describing the computer
 * and the program, a table of loaded modules, scrolling credits and a plain-text listing of it
 * all. The constructor creates empty widgets, Setup takes the caller's credits and fills the
 * distributor page, and the rest is filled when the dialog is shown. That order matters, because
 * the listing is read back from the labels, the tree and the table, and the credits reuse the
 * decoded company line. Helpers near the top read processor and memory data from Linux and format
 * it. Where a host application is running, its title, file and registered clients are used, and
 * each reference obtained from it is released again.
 */
#include "ZXAbout.h"

#include "KVLang.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "RCHooks.h"
#include "ZXURLLbl.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <dlfcn.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace velt::about {

namespace {

// Blanks and tabs are cut at both ends, a carriage return at the end only. A string of nothing but
// blanks and tabs gives an empty result.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Works on the text alone, so it can be run on any sample. Each "processor" line counts one
// processor, and the type is settled after the loop because the deciding keys may come in any
// order. Four blocks with "cpu family : 6" and a vendor_id give ptPentium and a count of 4.
TProcessorInfo ParseCpuInfo(const std::string& Text) {
  TProcessorInfo info;
  int processors = 0, alpha_count = 0, family = -1;
  bool x86 = false, mips = false, alpha = false;
  std::istringstream lines(Text);
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, colon)), value = Trim(line.substr(colon + 1));
    if (key == "processor") ++processors;
    else if (key == "vendor_id") x86 = true;
    else if (key == "cpu family") family = std::atoi(value.c_str());
    else if (key == "cpu model" && value.find("MIPS") != std::string::npos) mips = true;
    else if (key == "cpu" && value.rfind("Alpha", 0) == 0) alpha = true;
    else if (key == "cpus detected") alpha_count = std::atoi(value.c_str());
  }
  if (x86) {
    // A vendor_id without a usable family leaves family at -1 or 0 and ends as type 0, which
    // ProcessorText shows as unknown.
    info.Type = family == 3 ? ptIntel386 : family == 4 ? ptIntel486 : family >= 5 ? ptPentium : 0;
  } else if (mips) {
    info.Type = ptMips;
  } else if (alpha) {
    info.Type = ptAlpha;
    // For Alpha the count comes from the "cpus detected" line instead of the number of "processor"
    // lines.
    processors = alpha_count;
  }
  // Text without any processor line, also the empty text of an unreadable file, still counts as
  // one processor.
  info.Count = std::max(processors, 1);
  return info;
}

TProcessorInfo ReadProcessorInfo() {
  std::ifstream file("/proc/cpuinfo");
  std::stringstream text;
  text << file.rdbuf();
  return ParseCpuInfo(text.str());
}

// The two oldest types and an unknown one return at once without a count; the others fall through
// to it, for example "Intel Pentium (počet: 4)".
std::string ProcessorText(const TProcessorInfo& Info) {
  const char* name = nullptr;
  switch (Info.Type) {
    case ptIntel386: return "Intel 386";
    case ptIntel486: return "Intel 486";
    case ptPentium: name = "Intel Pentium"; break;
    case ptMips: name = "MIPS"; break;
    case ptAlpha: name = "Alpha"; break;
    default: return "Neznám";
  }
  char count[64];
  std::snprintf(count, sizeof count, " (počet: %d)", Info.Count);
  return std::string(name) + count;
}

// When sysinfo fails, the caller gets the structure as it was constructed.
TMemoryStatus ReadMemoryStatus() {
  TMemoryStatus m;
  struct sysinfo s{};
  if (sysinfo(&s) != 0) return m;
  // The kernel gives sizes in units of mem_unit bytes, and 0 is taken as 1. Widening to 64 bits
  // before the multiplication keeps large sizes from overflowing where unsigned long has 32 bits.
  const std::uint64_t unit = s.mem_unit ? s.mem_unit : 1;
  m.TotalPhys = std::uint64_t{s.totalram} * unit;
  m.AvailPhys = std::uint64_t{s.freeram} * unit;
  m.TotalPageFile = std::uint64_t{s.totalswap} * unit;
  m.AvailPageFile = std::uint64_t{s.freeswap} * unit;
  // Virtual memory here means physical memory plus swap, not the address space of the process.
  m.TotalVirtual = m.TotalPhys + m.TotalPageFile;
  m.AvailVirtual = m.AvailPhys + m.AvailPageFile;
  return m;
}

QString KiloBytesText(std::uint64_t Bytes) {
  QLocale locale;
  // Group separators are switched on even for a locale that leaves them out. The shift below
  // rounds down, so 1023 bytes show as 0 and 8589934592 bytes as 8388608 with separators.
  locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
  return locale.toString(static_cast<qulonglong>(Bytes >> 10));
}

// The first pass finds the widest cell of each column, the second pads every cell to that width
// with one blank in front. Rows {a, 1.0} and {abc, 2} become " a   1.0" and " abc 2  ". Rows may
// differ in length, and the columns line up only in a fixed-width font.
QStringList FormatModuleTable(const QList<QStringList>& Rows) {
  QList<int> widths;
  for (const QStringList& row : Rows)
    for (int c = 0; c < row.size(); ++c) {
      if (widths.size() <= c) widths.push_back(0);
      widths[c] = std::max(widths[c], static_cast<int>(row[c].size()));
    }
  QStringList lines;
  for (const QStringList& row : Rows) {
    QString line;
    for (int c = 0; c < row.size(); ++c) line += ' ' + row[c].leftJustified(widths[c]);
    lines << line;
  }
  return lines;
}

}  // namespace velt::about

namespace {

// Not owned: the record is read through this pointer each time a dialog is set up.
const TDistributorRecord* g_distributor = nullptr;

// The maker's company line and hot-line number, kept scrambled in the module (obfuscation only).
const char kStoredCompany[] = "\x54\x44\x4C\x55\x22\x64\x32\x78\x34";
const char kStoredHotline[] =
    "\x22\x2C\x2B\x2A\x1B\x2E\x2D\x2E\x1F\x30\x31\x32\x23\x34\x35\x36";

// The credit lines the form itself carries.
const char* const kOwnCredits[] = {"VELT", "Geotechnické programy", ""};
const char kCopyrightPrefix[] = "Copyright © ";

// The length is bounded by the field's size, so a field filled to its last byte needs no
// terminating zero.
QString Text(const char* field, std::size_t size) {
  return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, size)));
}

// The folder of a path with its trailing separator.
QString FolderOf(const std::string& path) {
  // "/opt/a/b.so" gives "/opt/a/" and "/b.so" gives "/", while a bare file name gives an empty
  // string with no separator added.
  std::string folder = fs::path(path).parent_path().string();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return QString::fromStdString(folder);
}

// The file of the module that holds a client object: the module whose code its table of
// operations lies in.
std::string ModuleFileOf(velt::IVeltModuleClient* client) {
  Dl_info info{};
  // Reads the first word of the object as the pointer to its table of operations, so the interface
  // must stay polymorphic with that pointer at its start. A null client or an address that dladdr
  // cannot place gives an empty name.
  if (!client || dladdr(*reinterpret_cast<void**>(client), &info) == 0 || !info.dli_fname) return "";
  return velt::GetLongPathForm(info.dli_fname);
}

// Language signs of a registered program module, joined with ", "; empty for other modules.
void ClientLanguages(const std::string& path, QString& outputs, QString& languages) {
  velt::IVeltApplicationNew* host = velt::GetHostApplication();
  // Without a host both texts stay as the caller passed them, so the caller must hand in empty
  // strings.
  if (!host) return;
  std::int32_t count = 0;
  host->GetClientCount(&count);
  for (std::int32_t i = 0; i < count; ++i) {
    velt::IVeltModuleClient* client = nullptr;
    if (host->GetClient(i, &client) != velt::com::S_OK || !client) continue;
    // The paths are compared without regard to case. The loop goes on after a match, so if two
    // clients come from the same module, the later one's signs replace the earlier ones.
    if (QString::fromStdString(ModuleFileOf(client)).toUpper() == QString::fromStdString(path).toUpper()) {
      // The count and sign functions are passed as member pointers, so one loop serves both the
      // output and the program languages. Blank signs are dropped and leave no empty place between
      // commas.
      auto join = [&](auto count_fn, auto sign_fn) {
        QStringList signs;
        std::int32_t n = 0;
        (client->*count_fn)(&n);
        for (std::int32_t k = 0; k < n; ++k) {
          std::string sign;
          (client->*sign_fn)(k, &sign);
          const QString s = QString::fromStdString(sign).trimmed();
          if (!s.isEmpty()) signs << s;
        }
        return signs.join(", ");
      };
      outputs = join(&velt::IVeltModuleClient::GetOutLanguageCount,
                     &velt::IVeltModuleClient::GetOutLanguageSign);
      languages = join(&velt::IVeltModuleClient::GetLanguageCount,
                       &velt::IVeltModuleClient::GetLanguageSign);
    }
    // Each client received from GetClient is released here, whether it matched or not.
    client->Release();
  }
  host->Release();
}

QLabel* NewLabel(const QString& text, QWidget* parent, const char* name = nullptr) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(name);
  return label;
}

}  // namespace

const TDistributorRecord* DistributorRecord() { return g_distributor; }
// Stores the address without copying, so the record must outlive its use by any dialog. Null takes
// the distributor page away.
void SetDistributorRecord(const TDistributorRecord* Record) { g_distributor = Record; }

// --- Credits panel ------------------------------------------------------------------------------

TSecretPanel::TSecretPanel(QWidget* parent) : QWidget(parent), timer_(new QTimer(this)) {
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  QFont f("Tahoma");
  f.setPixelSize(15);
  f.setBold(true);
  setFont(f);
  // One step every 50 ms moves the text one pixel, about 20 pixels a second. The timer stays
  // stopped until SetActive starts it.
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] { Step(); });
}

bool TSecretPanel::Active() const { return timer_->isActive(); }

// The offset is kept while the timer is stopped, so the credits go on from where they stood.
void TSecretPanel::SetActive(bool Value) {
  if (Value)
    timer_->start();
  else
    timer_->stop();
}

void TSecretPanel::Step() {
  const int line_height = QFontMetrics(font()).height();
  // One cycle: the text rises from below the panel until its last line has left the top.
  const int cycle = height() + line_height * static_cast<int>(Lines.size());
  // With a height of 150, a line height of 18 and 10 lines, a cycle is 330 steps and the offset
  // runs from 0 to 329. The test avoids a division by zero for a panel without height and lines.
  offset_ = cycle > 0 ? (offset_ + 1) % cycle : 0;
  update();
}

void TSecretPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  painter.setPen(Qt::white);
  const int line_height = QFontMetrics(font()).height();
  // Offset 0 puts the first line just below the panel. The line height must be worked out as in
  // Step, or the text would jump at the end of a cycle.
  int y = height() - offset_;
  for (const QString& line : Lines) {
    painter.drawText(QRect(0, y, width(), line_height), Qt::AlignHCenter | Qt::AlignVCenter, line);
    y += line_height;
  }
}

// --- Dialog -------------------------------------------------------------------------------------

TDLG_About::TDLG_About(QWidget* parent) : QDialog(parent) {
  setObjectName("DLG_About");
  setWindowTitle(QString::fromUtf8("O aplikaci ..."));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  QFont f("Tahoma");
  f.setPixelSize(12);
  setFont(f);

  IM_AppIcon = NewLabel({}, this, "IM_AppIcon");
  IM_AppIcon->setGeometry(18, 10, 63, 63);
  IM_AppIcon->setAlignment(Qt::AlignCenter);
  // A QLabel has no double-click signal, so the dialog watches the icon's events in eventFilter.
  IM_AppIcon->installEventFilter(this);
  LA_NazevPrg = NewLabel({}, this, "LA_NazevPrg");
  QFont title("MS Sans Serif");
  title.setPixelSize(20);
  title.setBold(true);
  LA_NazevPrg->setFont(title);
  LA_NazevPrg->setStyleSheet("color: palette(highlight)");
  LA_NazevPrg->move(96, 16);
  LA_VerzePrg = NewLabel({}, this, "LA_VerzePrg");
  LA_VerzePrg->move(96, 48);
  LA_Copyright = NewLabel(QString::fromUtf8("Copyright © VELT\nVšechna práva vyhrazena"), this,
                          "LA_Copyright");
  LA_Copyright->setAlignment(Qt::AlignRight | Qt::AlignTop);
  LA_Copyright->setGeometry(200, 73, 198, 32);

  PC_1 = new QTabWidget(this);
  PC_1->setObjectName("PC_1");
  PC_1->setGeometry(9, 112, 398, 177);
  BU_OK = new QPushButton("&OK", this);
  BU_OK->setObjectName("BU_OK");
  BU_OK->setDefault(true);
  connect(BU_OK, &QPushButton::clicked, this, &QDialog::accept);

  // The maker's contact details.
  TS_VELT = new QWidget;
  auto* maker = new QGridLayout(TS_VELT);
  LA_Firma = NewLabel({}, TS_VELT, "LA_Firma");
  QFont bold = font();
  bold.setBold(true);
  LA_Firma->setFont(bold);
  maker->addWidget(LA_Firma, 0, 0, 1, 2);
  maker->addWidget(NewLabel(QString::fromUtf8("Vinohradská 1\n120 00 Praha 2\nČeská republika"),
                            TS_VELT),
                   1, 0, 3, 1, Qt::AlignTop);
  LA_Hotline = NewLabel({}, TS_VELT, "LA_Hotline");
  const std::pair<const char*, QWidget*> rows[] = {
      {"Hotline:", LA_Hotline},
      {"Telefon:", NewLabel("+420 200 000 001", TS_VELT)},
      {"Fax:", NewLabel("+420 200 000 002", TS_VELT)},
  };
  // The captions and values take rows 1 to 5 beside the address, which spans rows 1 to 3. The row
  // number is advanced in the second addWidget so that both halves land in the same row.
  int row = 1;
  for (const auto& [caption, value] : rows) {
    maker->addWidget(NewLabel(QString::fromUtf8(caption), TS_VELT), row, 1);
    maker->addWidget(value, row++, 2, Qt::AlignRight);
  }
  auto* mail = new TZXURLLbl(TS_VELT);
  mail->setObjectName("LA_Email");
  mail->SetURL(TZXURLLbl::DefaultMailAddress);
  auto* web = new TZXURLLbl(TS_VELT);
  web->setObjectName("LA_Internet");
  web->SetURL(TZXURLLbl::DefaultWebAddress);
  maker->addWidget(NewLabel("E-mail:", TS_VELT), row, 1);
  maker->addWidget(mail, row++, 2, Qt::AlignRight);
  maker->addWidget(NewLabel("Internet:", TS_VELT), row, 1);
  maker->addWidget(web, row++, 2, Qt::AlignRight);
  maker->setColumnStretch(0, 1);
  // The page was created without a parent; addTab gives it to the tab widget, which then deletes
  // it along with its contents.
  PC_1->addTab(TS_VELT, "VELT");

  // The distributor's contact details.
  TS_Distrib = new QWidget;
  auto* distrib = new QGridLayout(TS_Distrib);
  IM_Distrib = NewLabel({}, TS_Distrib, "IM_Distrib");
  LA_Distrib_Name = NewLabel({}, TS_Distrib, "LA_Distrib_Name");
  LA_Distrib_Name->setFont(bold);
  LA_Distrib_Adr1 = NewLabel({}, TS_Distrib, "LA_Distrib_Adr1");
  LA_Distrib_Adr2 = NewLabel({}, TS_Distrib, "LA_Distrib_Adr2");
  LA_Distrib_Adr3 = NewLabel({}, TS_Distrib, "LA_Distrib_Adr3");
  LA_Distrib_HotlineL = NewLabel("Hotline:", TS_Distrib, "LA_Distrib_HotlineL");
  LA_Distrib_Hotline = NewLabel({}, TS_Distrib, "LA_Distrib_Hotline");
  LA_Distrib_TelefonL = NewLabel("Telefon:", TS_Distrib, "LA_Distrib_TelefonL");
  LA_Distrib_Telefon = NewLabel({}, TS_Distrib, "LA_Distrib_Telefon");
  LA_Distrib_FaxL = NewLabel("Fax:", TS_Distrib, "LA_Distrib_FaxL");
  LA_Distrib_Fax = NewLabel({}, TS_Distrib, "LA_Distrib_Fax");
  LA_Distrib_EmailL = NewLabel("E-mail:", TS_Distrib, "LA_Distrib_EmailL");
  LA_Distrib_Email = new TZXURLLbl(TS_Distrib);
  LA_Distrib_Email->setObjectName("LA_Distrib_Email");
  LA_Distrib_InternetL = NewLabel("Internet:", TS_Distrib, "LA_Distrib_InternetL");
  LA_Distrib_Internet = new TZXURLLbl(TS_Distrib);
  LA_Distrib_Internet->setObjectName("LA_Distrib_Internet");
  for (TZXURLLbl* link : {LA_Distrib_Email, LA_Distrib_Internet}) {
    link->SetLabelType(LabelType::Link);
    link->SetShowPrefix(false);
    link->SetURLAsHint(true);
  }
  distrib->addWidget(LA_Distrib_Name, 0, 0, 1, 2);
  distrib->addWidget(IM_Distrib, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
  distrib->addWidget(LA_Distrib_Adr1, 1, 0);
  distrib->addWidget(LA_Distrib_Adr2, 2, 0);
  distrib->addWidget(LA_Distrib_Adr3, 3, 0);
  const std::pair<QLabel*, QWidget*> drows[] = {
      {LA_Distrib_HotlineL, LA_Distrib_Hotline}, {LA_Distrib_TelefonL, LA_Distrib_Telefon},
      {LA_Distrib_FaxL, LA_Distrib_Fax},         {LA_Distrib_EmailL, LA_Distrib_Email},
      {LA_Distrib_InternetL, LA_Distrib_Internet}};
  // The rows begin at 2 because the distributor's picture covers rows 0 and 1 of the value column.
  row = 2;
  for (const auto& [caption, value] : drows) {
    distrib->addWidget(caption, row, 1);
    distrib->addWidget(value, row++, 2, Qt::AlignRight);
  }
  distrib->setColumnStretch(0, 1);
  PC_1->addTab(TS_Distrib, "Distributor");

  TS_Konfig = new QWidget;
  TV_Konfig = new QTreeWidget(TS_Konfig);
  TV_Konfig->setObjectName("TV_Konfig");
  TV_Konfig->setHeaderHidden(true);
  TV_Konfig->setEditTriggers(QAbstractItemView::NoEditTriggers);
  (new QVBoxLayout(TS_Konfig))->addWidget(TV_Konfig);
  PC_1->addTab(TS_Konfig, "Konfigurace");

  TS_Moduly = new QWidget;
  ListView = new QTreeWidget(TS_Moduly);
  ListView->setObjectName("ListView");
  ListView->setRootIsDecorated(false);
  ListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView->setHeaderLabels({"Modul", "Verze", "Cesta", QString::fromUtf8("Výstupy"), "Jazyky"});
  // The header takes no clicks, so the order made by FillModuleList stands.
  ListView->header()->setSectionsClickable(false);
  ListView->header()->setMinimumSectionSize(40);
  // One width for each of the five header labels; a new column needs a change in both lists and in
  // FillModuleList.
  const int widths[] = {100, 60, 120, 100, 100};
  for (int c = 0; c < 5; ++c) ListView->setColumnWidth(c, widths[c]);
  (new QVBoxLayout(TS_Moduly))->addWidget(ListView);
  PC_1->addTab(TS_Moduly, "Moduly");

  TS_Autori = new QWidget;
  SecretPanel = new TSecretPanel(TS_Autori);
  SecretPanel->setObjectName("SecretPanel");
  auto* credits = new QVBoxLayout(TS_Autori);
  credits->setContentsMargins(0, 0, 0, 0);
  credits->addWidget(SecretPanel);
  PC_1->addTab(TS_Autori, QString::fromUtf8("Autoři"));

  TS_Soupis = new QWidget;
  ME_Soupis = new QPlainTextEdit(TS_Soupis);
  ME_Soupis->setObjectName("ME_Soupis");
  // The listing lines up its module table with blanks, which needs a fixed-width font and no line
  // wrapping.
  QFont mono("Courier New");
  mono.setPixelSize(12);
  mono.setStyleHint(QFont::Monospace);
  ME_Soupis->setFont(mono);
  ME_Soupis->setReadOnly(true);
  ME_Soupis->setLineWrapMode(QPlainTextEdit::NoWrap);
  ME_Soupis->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ME_Soupis->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  (new QVBoxLayout(TS_Soupis))->addWidget(ME_Soupis);
  PC_1->addTab(TS_Soupis, "Soupis");

  // Connected after the pages are in place: adding the first tab already emits currentChanged, and
  // PC_1Change needs the credits panel to exist.
  connect(PC_1, &QTabWidget::currentChanged, this, [this] { PC_1Change(); });
  // The width is the tab widget's 398 pixels with a margin of 9 on both sides. The height is fixed
  // later, in FormShow.
  setFixedWidth(416);
}

// Must run before the dialog is shown. Only the address of the credits is kept, so the list has to
// live until FormShow has read it; null means no extra credits.
void TDLG_About::Setup(const QStringList* Credits, const QString& Years) {
  CreditLines = Credits;
  YearsText = Years;
  FillDistributorTab();
}

void TDLG_About::FillDistributorTab() {
  const int index = PC_1->indexOf(TS_Distrib);
  const TDistributorRecord* r = DistributorRecord();
  // A record without a name counts as no distributor. The page is hidden rather than removed, so
  // it keeps its index and can be shown again.
  if (!r || Text(r->Name, sizeof r->Name).isEmpty()) {
    PC_1->setTabVisible(index, false);
    return;
  }
  PC_1->setTabVisible(index, true);
  LA_Distrib_Name->setText(Text(r->Name, sizeof r->Name));
  QPixmap icon;
  // A missing or unreadable icon clears the picture, so none is left from an earlier fill.
  if (r->IconPresent && icon.loadFromData(r->Icon, sizeof r->Icon, "ICO"))
    IM_Distrib->setPixmap(icon);
  else
    IM_Distrib->clear();
  LA_Distrib_Adr1->setText(Text(r->Address1, sizeof r->Address1));
  LA_Distrib_Adr2->setText(Text(r->Address2, sizeof r->Address2));
  LA_Distrib_Adr3->setText(Text(r->Address3, sizeof r->Address3));
  // The size travels with each field because inside the loop the field is a plain pointer, and
  // sizeof would then give the pointer's size.
  const std::tuple<const char*, std::size_t, QLabel*, QLabel*> values[] = {
      {r->Hotline, sizeof r->Hotline, LA_Distrib_HotlineL, LA_Distrib_Hotline},
      {r->Phone, sizeof r->Phone, LA_Distrib_TelefonL, LA_Distrib_Telefon},
      {r->Fax, sizeof r->Fax, LA_Distrib_FaxL, LA_Distrib_Fax}};
  for (const auto& [field, size, caption, value] : values) {
    const QString v = Text(field, size);
    value->setText(v);
    caption->setVisible(!v.isEmpty());
    value->setVisible(!v.isEmpty());
  }
  const std::tuple<const char*, std::size_t, QLabel*, TZXURLLbl*> links[] = {
      {r->EMail, sizeof r->EMail, LA_Distrib_EmailL, LA_Distrib_Email},
      {r->Web, sizeof r->Web, LA_Distrib_InternetL, LA_Distrib_Internet}};
  for (const auto& [field, size, caption, link] : links) {
    const QString v = Text(field, size);
    // An empty field leaves the link's caption and address untouched; the row is just hidden
    // below.
    if (!v.isEmpty()) {
      link->SetCaption(v);
      link->SetURL(v);
    }
    caption->setVisible(!v.isEmpty());
    link->setVisible(!v.isEmpty());
  }
}

void TDLG_About::FillKonfig() {
  using namespace velt::about;
  // Emptied first, so that showing the dialog again does not double the entries.
  TV_Konfig->clear();
  auto add = [](QTreeWidgetItem* parent, const QString& text) {
    auto* item = new QTreeWidgetItem(parent, {text});
    return item;
  };
  auto* computer = new QTreeWidgetItem(TV_Konfig, {QString::fromUtf8("Konfigurace počítače")});
  add(computer, QString::fromStdString(ProcessorText(ReadProcessorInfo())));
  const TMemoryStatus m = ReadMemoryStatus();
  auto* ram = add(computer, "RAM " + KiloBytesText(m.TotalPhys) + " KB");
  auto memory_line = [](const char* label, std::uint64_t free, std::uint64_t total) {
    return QString::fromUtf8(label) + ' ' + KiloBytesText(free) + " KB (celkem " +
           KiloBytesText(total) + " KB)";
  };
  add(ram, memory_line("Fyzická volná", m.AvailPhys, m.TotalPhys));
  add(ram, memory_line("Svěřená volná", m.AvailPageFile, m.TotalPageFile));
  add(ram, memory_line("Virtuální volná", m.AvailVirtual, m.TotalVirtual));
  add(computer, QString::fromStdString(velt::GetWindowsVersionText()));

  // The own module's title and file are the starting values; a host, when there is one, is asked
  // to replace them, so that a plug-in describes the program it runs in.
  std::string title = velt::GetAppTitle(), module = velt::GetModuleFileNameLong();
  if (velt::IVeltApplicationNew* host = velt::GetHostApplication()) {
    host->GetTitle(&title);
    host->GetModuleFileName(&module);
    host->Release();
  }
  auto* program = new QTreeWidgetItem(TV_Konfig, {"Konfigurace programu"});
  // The two-argument form of arg fills both places in one pass, so a "%1" inside the title is left
  // as it is.
  auto* name = add(program, QString("%1 %2").arg("Program", QString::fromStdString(title)));
  add(name, QString("%1: %2").arg("Soubor", QString::fromStdString(fs::path(module).filename().string())));
  add(name, QString("%1: %2").arg(QString::fromUtf8("Umístění"), FolderOf(module)));
  const std::pair<const char*, TWRCollection*> lists[] = {
      {"Jazykové verze aplikace", velt::AppLangList()},
      {"Jazykové verze výstupů", velt::OutLangList()}};
  for (const auto& [caption, list] : lists) {
    auto* node = add(program, QString::fromUtf8(caption));
    // The caption stays in the tree even when there is no language list.
    if (!list) continue;
    for (std::int32_t i = 0; i < list->GetCount(); ++i)
      if (TVeltLang* lang = velt::LangAt(*list, i)) add(node, QString::fromStdString(lang->Name));
  }
  computer->setExpanded(true);
  program->setExpanded(true);
}

// Modules whose company name contains "VELT" in any case come first and the others follow, each
// group sorted on its own by full path, not by file name.
void TDLG_About::FillModuleList() {
  QStringList maker, others;
  for (const std::string& path : velt::ListModules()) {
    const QString company = QString::fromStdString(velt::GetFileCompanyName(path));
    (company.contains("VELT", Qt::CaseInsensitive) ? maker : others) << QString::fromStdString(path);
  }
  const auto order = [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a.toLower(), b.toLower()) < 0;
  };
  // A stable sort keeps paths that compare as equal, such as those differing just in case, in the
  // order ListModules gave.
  std::stable_sort(maker.begin(), maker.end(), order);
  std::stable_sort(others.begin(), others.end(), order);
  ListView->clear();
  for (const QString& path : maker + others) {
    const std::string p = path.toStdString();
    QString outputs, languages;
    // Modules that match no registered client keep both language columns empty.
    ClientLanguages(p, outputs, languages);
    new QTreeWidgetItem(ListView, {QString::fromStdString(fs::path(p).filename().string()),
                                   QString::fromStdString(velt::GetFileVersionText(p)),
                                   FolderOf(p), outputs, languages});
  }
}

// Reads the texts back from the widgets instead of asking the sources again, so the listing agrees
// with the pages. The labels, FillKonfig and FillModuleList must therefore come first.
void TDLG_About::BuildListing() {
  QStringList lines;
  lines << "Program :";
  lines << QString(" název : %1").arg(LA_NazevPrg->text());
  lines << QString(" verze : %1").arg(LA_VerzePrg->text());
  QString copyright = LA_Copyright->text();
  // The copyright's line break becomes one blank (here a line ends with a line feed alone).
  copyright.replace("\r\n", "\n");
  // The pair was replaced first; otherwise its two characters would turn into two blanks.
  copyright.replace('\r', ' ');
  copyright.replace('\n', ' ');
  lines << QString(" copyright : %1").arg(copyright);
  lines << "Konfigurace :";
  std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
    lines << QString(depth + 1, ' ') + item->text(0);
    for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
  };
  for (int i = 0; i < TV_Konfig->topLevelItemCount(); ++i) walk(TV_Konfig->topLevelItem(i), 0);
  lines << "Moduly:";
  QList<QStringList> rows;
  for (int i = 0; i < ListView->topLevelItemCount(); ++i) {
    QStringList row;
    for (int c = 0; c < ListView->columnCount(); ++c) row << ListView->topLevelItem(i)->text(c);
    rows << row;
  }
  lines << velt::about::FormatModuleTable(rows);
  ME_Soupis->setPlainText(lines.join('\n'));
}

// The credits timer runs just while their page is in front, so a covered panel does no work.
void TDLG_About::PC_1Change() { SecretPanel->SetActive(PC_1->currentWidget() == TS_Autori); }

// Each double click toggles the hidden listing page and brings it to the front when it appears.
// When it is hidden while current, the tab widget picks another page itself.
void TDLG_About::IM_AppIconDblClick() {
  const int index = PC_1->indexOf(TS_Soupis);
  const bool show = !PC_1->isTabVisible(index);
  PC_1->setTabVisible(index, show);
  if (show) PC_1->setCurrentIndex(index);
}

bool TDLG_About::eventFilter(QObject* watched, QEvent* event) {
  if (watched == IM_AppIcon && event->type() == QEvent::MouseButtonDblClick) {
    IM_AppIconDblClick();
    // True ends the handling of this double click; every other event goes on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TDLG_About::FormShow() {
  BeginBusyCursor();
  // The destructor takes the busy cursor back on every way out, also when an exception leaves the
  // function.
  struct End {
    ~End() { EndBusyCursor(); }
  } end;
  LA_NazevPrg->setText(QString::fromStdString(velt::GetProductTitleText()));
  // The label is placed by hand and belongs to no layout, so it has to be fitted to its new text
  // here.
  LA_NazevPrg->adjustSize();
  // The launcher's icon, centred on its box at the application icon's size.
  const QIcon icon = QApplication::windowIcon();
  const QSize size(32, 32);
  // Back to the full box first, since an earlier showing may have shrunk the label to the icon's
  // size.
  IM_AppIcon->setGeometry(18, 10, 63, 63);
  if (!icon.isNull()) {
    IM_AppIcon->setPixmap(icon.pixmap(size));
    // The 32-pixel icon is centred in the 63-pixel box: 18 + 31 / 2 gives x = 33 and 10 + 31 / 2
    // gives y = 25.
    IM_AppIcon->setGeometry(18 + (63 - size.width()) / 2, 10 + (63 - size.height()) / 2,
                            size.width(), size.height());
  }
  std::string module = velt::GetModuleFileNameLong();
  if (velt::IVeltApplicationNew* host = velt::GetHostApplication()) {
    host->GetModuleFileName(&module);
    host->Release();
  }
  LA_VerzePrg->setText("Verze " + QString::fromStdString(velt::GetFileVersionText(module)));
  LA_VerzePrg->adjustSize();
  PC_1->move(PC_1->x(), 112);
  // QRect::bottom is the last row inside, hence the + 1 before the gap of 8. With the tab widget
  // at y = 112 and 177 high, the button starts at 297 and the dialog becomes 334 high.
  BU_OK->setGeometry(329, PC_1->geometry().bottom() + 1 + 8, 75, 29);
  setFixedHeight(BU_OK->geometry().bottom() + 1 + 8);
  LA_Firma->setText(QString::fromStdString(velt::DecodeText(kStoredCompany)));
  LA_Hotline->setText(QString::fromStdString(velt::DecodeText(kStoredHotline)));
  // Lays the page out at once with the texts just set, instead of waiting for the event loop.
  TS_VELT->layout()->activate();
  FillKonfig();
  FillModuleList();
  QStringList credits;
  for (const char* line : kOwnCredits) credits << QString::fromUtf8(line);
  if (CreditLines) credits << *CreditLines;
  // Uses the text of LA_Firma, so that label must be filled before the credits are put together.
  credits << "" << "" << "***" << LA_Firma->text() << QString::fromUtf8(kCopyrightPrefix) + YearsText;
  SecretPanel->Lines = credits;
  // The listing page starts hidden at each showing and is reached by a double click on the icon.
  PC_1->setTabVisible(PC_1->indexOf(TS_Soupis), false);
  BuildListing();
  PC_1->setCurrentWidget(TS_VELT);
  // Called directly because setCurrentWidget emits no signal when that page is already current,
  // and the timer must still be set to match.
  PC_1Change();
}

void TDLG_About::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimised window is
  // restored; the pages are not rebuilt and the dialog keeps its place.
  if (event->spontaneous()) return;
  FormShow();
  // Centring comes after FormShow, which fixes the height that the centre depends on.
  if (QScreen* screen = this->screen()) move(screen->availableGeometry().center() - rect().center());
}

// Runs the dialog modally and returns true only when it was accepted with OK. Since exec does not
// return before the dialog closes, the credits need to live just for this call. Without a parent
// the active window is used, and an exception on the way is turned into false.
bool ShowAboutBox(const QStringList* CreditLines, const QString& YearsText, QWidget* parent) {
  try {
    TDLG_About dialog(parent ? parent : QApplication::activeWindow());
    dialog.Setup(CreditLines, YearsText);
    return dialog.exec() == QDialog::Accepted;
  } catch (...) {
    return false;
  }
}
