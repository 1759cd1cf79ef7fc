/*
 * Shows reports in windows: a preview of laid-out pages, a tree for choosing the parts of a
 * report, and a page setup dialog, run modally through one helper. The tree's nodes are ticked by
 * the user, written into a memory document and handed to the preview, which lays them out at print
 * resolution and paints the pages scaled to the screen. Printing, PDF saving and copying start
 * again from the same document body. Page setup and job title come from one shared print
 * administration, and the preview is laid out anew when its setup dialog reports a change. The
 * registration function at the end makes the windows reachable through COM classes and
 * administration hooks.
 */
#include "ReportUi.h"

#include "ComObject.h"
#include "MemVystup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QGuiApplication>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

namespace velt::report {

using com::ComPtr;
using com::E_POINTER;

namespace {

// Ends a report window's loop when the window is hidden other than by being minimised.
class TGoneWatcher final : public QObject {
 public:
  TGoneWatcher(QDialog* Window, QEventLoop* Loop) : window_(Window), loop_(Loop) {
    Window->installEventFilter(this);
  }
  ~TGoneWatcher() override { window_->removeEventFilter(this); }
  // Returning false lets the window handle the event as usual; the filter only listens. A
  // minimised window may come back, so hiding it that way keeps the loop running.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == window_ && Event->type() == QEvent::Hide && !window_->isMinimized()) loop_->quit();
    return false;
  }

 private:
  QDialog* window_;
  QEventLoop* loop_;
};

// Runs a report window modally until it is gone, whichever way it goes: its buttons, Esc, the
// window system's close request, or its native window hidden or destroyed from outside. The last
// ends no QDialog::exec, which would keep the program waiting on a window nobody can see.
int RunWindow(QDialog& Window) {
  Window.setWindowModality(Qt::ApplicationModal);
  // A window hidden from outside never sets a result, so the value set here is what the caller
  // then reads: 0, which is QDialog::Rejected.
  Window.setResult(0);
  QEventLoop loop;
  // Declared after the loop and so destroyed before it, which means that the filter is gone before
  // its loop pointer goes stale.
  TGoneWatcher watcher(&Window, &loop);
  // Both the hide event and finished() may ask the loop to quit. That does no harm, and quit()
  // takes effect only when the current event has been handled, so a dialog that hides first and
  // sets its result afterwards still has that result read below.
  QObject::connect(&Window, &QDialog::finished, &loop, &QEventLoop::quit);
  Window.show();
  // A window closed while it was being shown has nothing left to wait for.
  if (Window.isVisible()) loop.exec(QEventLoop::DialogExec);
  return Window.result();
}

}  // namespace
using com::S_OK;

namespace {

QString Utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The administration that the windows use: one per process, made on first use.
IVeltPrintAdmin* WindowPrintAdmin() {
  // The static pointer keeps the reference; callers borrow the raw pointer and must not release
  // it.
  static ComPtr<IVeltPrintAdmin> admin = CoVeltPrintAdmin::Create();
  return admin.Get();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Preview window

ReportPageView::ReportPageView(QWidget* parent) : QAbstractScrollArea(parent), device_(1, 1, QImage::Format_RGB32) {
  // The layout measures at print resolution, so that the preview breaks lines and pages as the
  // print does; a 10-point face is then as large in a page's picture as on paper at the screen's
  // size.
  const int dots = static_cast<int>(std::lround(kLayoutDpi / 0.0254));
  device_.setDotsPerMeterX(dots);
  device_.setDotsPerMeterY(dots);
  viewport()->setBackgroundRole(QPalette::Dark);
  viewport()->setAutoFillBackground(true);
}

ReportPageView::~ReportPageView() = default;

// Lays the report out anew and returns to the top. Without an administration a default page setup
// is used. The scroll ranges are computed from the new page count, so they follow the layout.
void ReportPageView::SetReport(const Body& body, IVeltPrintAdmin* admin, const QString& title) {
  const report::PageSetup setup = admin ? GetPageSetup(admin, 1) : report::PageSetup{};
  // The setup gives paper sizes in hundredths of a millimetre. At 300 dpi, for example, one unit
  // would be about 0.118 dots, and a width of 21000 (210 mm) about 2480 dots.
  const double dots = kLayoutDpi / 25.4 / 100.0;  // per 0.01 mm
  QSizeF paper(setup.paper_width * dots, setup.paper_height * dots);
  // Orientation 1 is landscape: the paper size is held upright and its sides are swapped here.
  if (setup.orientation == 1) paper.transpose();
  // The cached pictures are found by page number alone, so those of the previous report must go
  // before the new one is painted.
  shown_.clear();
  pages_.reset();
  pages_ = std::make_unique<ReportPages>(body, device_, paper, setup, PageTextsOf(admin, 1, title));
  UpdateScrollBars();
  verticalScrollBar()->setValue(0);
  viewport()->update();
}

int ReportPageView::PageCount() const { return pages_ ? pages_->PageCount() : 0; }

// Turns layout dots into screen pixels: a 96 dpi screen with a 300 dpi layout would give 0.32.
double ReportPageView::Scale() const { return logicalDpiX() / static_cast<double>(kLayoutDpi); }

// Rounds up so that a fraction of a pixel at the right or bottom edge is not cut off. Without
// pages the size is Qt's invalid one, -1 by -1, so callers check pages_ or rely on a page count of
// 0.
QSize ReportPageView::PagePixels() const {
  if (!pages_) return {};
  const QSizeF paper = pages_->PaperSize() * Scale();
  return QSize(static_cast<int>(std::ceil(paper.width())), static_cast<int>(std::ceil(paper.height())));
}

QImage ReportPageView::PageImage(int index) const {
  const QSize size = PagePixels();
  QImage image(size, QImage::Format_RGB32);
  // The picture claims the layout's resolution, not the screen's, so that a font given in points
  // comes out in layout dots. The painter's scale then shrinks text and lines together; with the
  // screen's resolution here the text would be shrunk twice.
  image.setDotsPerMeterX(device_.dotsPerMeterX());
  image.setDotsPerMeterY(device_.dotsPerMeterY());
  image.fill(Qt::white);
  if (!pages_) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(Scale(), Scale());
  pages_->DrawPage(painter, index);
  return image;
}

namespace {
constexpr int kPageGap = 12;
}

// Draws only the pages that touch the exposed rectangle, taking each picture from the cache or
// rendering it.
void ReportPageView::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  if (!pages_) return;
  const QSize page = PagePixels();
  // A page narrower than the viewport is centred; a wider one starts one gap from the left edge
  // and is moved by the horizontal scroll bar.
  const int left = std::max(kPageGap, (viewport()->width() - page.width()) / 2) - horizontalScrollBar()->value();
  const int top = kPageGap - verticalScrollBar()->value();
  const int step = page.height() + kPageGap;
  const QRect exposed = event->rect();
  // Example: with pages 1123 pixels high the step is 1135. Scrolled to 1200, top is -1188, so an
  // exposed area from 0 to 799 gives first = 1188 / 1135 = 1 and last = 1987 / 1135 = 1, and page
  // 1 is drawn at y = -53. Both indexes are clamped to pages that exist.
  const int first = std::max(0, (exposed.top() - top) / step);
  const int last = std::min(PageCount() - 1, (exposed.bottom() - top) / step);
  std::map<int, QImage> keep;
  for (int i = first; i <= last; ++i) {
    auto found = shown_.find(i);
    QImage image = found != shown_.end() ? found->second : PageImage(i);
    painter.drawImage(QPoint(left, top + i * step), image);
    keep.emplace(i, std::move(image));
  }
  // The pages in view are kept for the next paint; the others go.
  if (!keep.empty()) shown_ = std::move(keep);
}

// The scroll ranges depend on the viewport's size, so they are worked out again on each resize.
void ReportPageView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollBars();
}

void ReportPageView::UpdateScrollBars() {
  const QSize page = PagePixels();
  // One gap stands above each page and one below the last. Three pages of 1123 pixels need 3 *
  // 1135 + 12 = 3417, so a viewport 800 high scrolls up to 2617. paintEvent places pages by the
  // same arithmetic; the two must change together.
  const int height = PageCount() * (page.height() + kPageGap) + kPageGap;
  const int width = page.width() + 2 * kPageGap;
  verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
  verticalScrollBar()->setPageStep(viewport()->height());
  verticalScrollBar()->setSingleStep(40);
  horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
  horizontalScrollBar()->setPageStep(viewport()->width());
}

// The title must be set before Refresh() at the end, because the layout takes its page texts from
// windowTitle(). Buttons and view are children of the window, which deletes them.
VystupPreviewWindow::VystupPreviewWindow(ComPtr<IVeltVystup> document, const QString& caption,
                                         QWidget* parent)
    : QDialog(parent), document_(std::move(document)), view_(new ReportPageView(this)) {
  setWindowTitle(caption);
  auto* buttons = new QHBoxLayout;
  auto add = [&](const QString& text, void (VystupPreviewWindow::*slot)()) {
    auto* button = new QPushButton(text, this);
    connect(button, &QPushButton::clicked, this, slot);
    buttons->addWidget(button);
    return button;
  };
  add(QStringLiteral("&Tisk..."), &VystupPreviewWindow::Print);
  add(QStringLiteral("Uložit do &PDF..."), &VystupPreviewWindow::SavePdf);
  add(QStringLiteral("&Kopírovat"), &VystupPreviewWindow::Copy);
  add(QStringLiteral("&Vzhled stránky..."), &VystupPreviewWindow::PageSetup);
  buttons->addStretch();
  auto* close = new QPushButton(QStringLiteral("&Zavřít"), this);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buttons);
  layout->addWidget(view_);
  resize(880, 900);
  Refresh();
}

// Spontaneous show events come from the window system, as when a minimised window is restored;
// these leave the size the user has chosen.
void VystupPreviewWindow::showEvent(QShowEvent* event) {
  // Sized before the dialog places itself, so that it is centred at the size it opens at.
  if (!event->spontaneous()) FitToScreen();
  QDialog::showEvent(event);
}

// Widens the window until a whole page fits across, as far as the screen allows. It never narrows
// the window for the page's sake, only to keep it on the screen.
void VystupPreviewWindow::FitToScreen() {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // The window opens on its owner's screen while the owner is visible, otherwise on its own, and
  // with neither on the primary screen.
  QScreen* shown = owner && owner->isVisible() ? owner->screen() : screen();
  if (!shown) shown = QGuiApplication::primaryScreen();
  if (!shown) return;
  const QRect area = shown->availableGeometry();
  // The window manager's frame: the owner's until this window has its own.
  QSize decoration = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
  if (!isVisible() && owner && owner->isVisible()) decoration = owner->frameGeometry().size() - owner->size();
  decoration = decoration.expandedTo(QSize(0, 0));
  // A page is read across whole: room for its width, the gaps at its sides, the view's frame and
  // its vertical scroll bar, and the window's margins.
  const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
  const int page = view_->PagePixels().width() + 2 * kPageGap + 2 * view_->frameWidth() +
                   style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view_) + margins.left() + margins.right();
  QSize wanted(std::max(width(), page), height());
  // The order matters: the size is first cut to the screen area less the frame, then raised to the
  // minimum hint, so on a very small screen the minimum wins. The 1 by 1 floor keeps the bound
  // positive if the frame is larger than the area.
  wanted = wanted.boundedTo((area.size() - decoration).expandedTo(QSize(1, 1))).expandedTo(minimumSizeHint());
  if (wanted != size()) resize(wanted);
}

void VystupPreviewWindow::Refresh() {
  // Stands in for a document without a body, so that the view always gets a valid reference; being
  // static, it outlives the call.
  static const Body empty;
  Body* body = BodyOf(document_.Get());
  // The reader starts at the first page.
  view_->SetReport(body ? *body : empty, WindowPrintAdmin(), windowTitle());
}

void VystupPreviewWindow::Print() {
  Body* body = BodyOf(document_.Get());
  if (!body) return;
  // The dialog writes the user's choices into this printer, which is then used for the job, so it
  // has to outlive the dialog.
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, this);
  if (RunWindow(dialog) != QDialog::Accepted) return;
  if (PrintReport(*body, printer, WindowPrintAdmin(), windowTitle()) == 0)
    QMessageBox::critical(this, windowTitle(),
                          QStringLiteral("Chyba při komunikaci s tiskárnou !"));
}

// A function-local static is made on first use, so a source can be set even while other static
// objects are still being initialised.
std::function<QString()>& SaveFolderSourceSlot() {
  static std::function<QString()> source;
  return source;
}

void SetSaveFolderSource(std::function<QString()> Source) { SaveFolderSourceSlot() = std::move(Source); }

// Asks the registered source first. An unset source or an empty answer falls back to the documents
// folder, and if that does not exist, to the home folder.
QString SaveFolder() {
  if (const auto& source = SaveFolderSourceSlot()) {
    const QString folder = source();
    if (!folder.isEmpty()) return folder;
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir(documents).exists() ? documents : QDir::homePath();
}

void VystupPreviewWindow::SavePdf() {
  Body* body = BodyOf(document_.Get());
  if (!body) return;
  QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit do PDF"), SaveFolder(),
                                              QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return;
  // The name may be typed without an extension: "vypis" becomes "vypis.pdf", while "VYPIS.PDF"
  // stays as it is.
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  if (WriteReportPdf(*body, path, WindowPrintAdmin(), windowTitle()) == 0)
    QMessageBox::critical(this, windowTitle(),
                          QStringLiteral("Chyba při zápisu do souboru %1!").arg(path));
}

void VystupPreviewWindow::Copy() {
  if (Body* body = BodyOf(document_.Get())) CopyReport(*body);
}

void VystupPreviewWindow::PageSetup() {
  // Starts at 0 so that a call that leaves it alone counts as no change. After a change the whole
  // report is laid out again, since new margins move line and page breaks.
  std::int32_t changed = 0;
  WindowPrintAdmin()->EditHeader(1, 1, &changed);
  if (changed) Refresh();
}

// ---------------------------------------------------------------------------------------------
// Report tree dialog

namespace {

// An item has check state data only after setCheckState() was called on it, which Fill() does just
// for nodes with a flag. The presence of the data therefore tells whether the item has a box.
bool HasTick(const QTreeWidgetItem* item) { return item->data(0, Qt::CheckStateRole).isValid(); }

// The tick an item stands for: its own box, or for an item without one what its children hold.
std::optional<Qt::CheckState> TickOf(const QTreeWidgetItem* item);

// What the children hold together: all ticked, none ticked or partly; nothing when no child has
// a tick.
std::optional<Qt::CheckState> ChildrenTick(const QTreeWidgetItem* item) {
  bool ticked = false, unticked = false;
  for (int i = 0; i < item->childCount(); ++i) {
    const std::optional<Qt::CheckState> tick = TickOf(item->child(i));
    if (!tick) continue;
    // One partly ticked child settles the answer, whatever its siblings hold.
    if (*tick == Qt::PartiallyChecked) return Qt::PartiallyChecked;
    (*tick == Qt::Checked ? ticked : unticked) = true;
  }
  if (ticked && unticked) return Qt::PartiallyChecked;
  if (ticked) return Qt::Checked;
  if (unticked) return Qt::Unchecked;
  return std::nullopt;
}

std::optional<Qt::CheckState> TickOf(const QTreeWidgetItem* item) {
  if (HasTick(item)) return item->checkState(0);
  return ChildrenTick(item);
}

// A parent's box follows its children, from the leaves up.
void FollowChildren(QTreeWidgetItem* item) {
  for (int i = 0; i < item->childCount(); ++i) FollowChildren(item->child(i));
  if (!HasTick(item)) return;
  if (const std::optional<Qt::CheckState> tick = ChildrenTick(item)) item->setCheckState(0, *tick);
}

// A ticked or unticked parent ticks or unticks everything under it.
void TickBelow(QTreeWidgetItem* item, Qt::CheckState state) {
  for (int i = 0; i < item->childCount(); ++i) {
    QTreeWidgetItem* child = item->child(i);
    if (HasTick(child)) child->setCheckState(0, state);
    TickBelow(child, state);
  }
}

}  // namespace

ReportTreeDialog::ReportTreeDialog(IUnknown* root, QWidget* parent)
    : QDialog(parent), root_(ReadReportTree(root)), tree_(new QTreeWidget(this)) {
  setWindowTitle(QStringLiteral("Textový výstup"));
  tree_->setHeaderHidden(true);
  tree_->setColumnCount(1);
  // The root itself gets no item; its children form the top level. Ticks() pairs them up again by
  // position.
  for (auto& child : root_.children) Fill(nullptr, child);
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) FollowChildren(tree_->topLevelItem(i));
  // Taken after the parents' boxes were brought into line, so that this adjustment does not count
  // as a change by the user. A parent stored as ticked over two unticked children opens unticked
  // and still counts as untouched.
  opened_ = States();
  connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // The setCheckState() calls below raise itemChanged again; following_ stops the handler from
    // entering itself. The signal also comes for other changes of an item, hence the checks on
    // column and box.
    if (following_ || column != 0 || !HasTick(item)) return;
    following_ = true;
    const Qt::CheckState state = item->checkState(0);
    // A partly ticked state has no single value to hand down, so the children keep theirs.
    if (state != Qt::PartiallyChecked) TickBelow(item, state);
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) FollowChildren(tree_->topLevelItem(i));
    following_ = false;
  });
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(QStringLiteral("&Náhled..."), QDialogButtonBox::AcceptRole);
  buttons->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_);
  layout->addWidget(buttons);
  resize(420, 520);
}

// Adds items in the order of the nodes' children. Store() relies on that order to find the node of
// an item, so neither side may be sorted or filtered alone.
void ReportTreeDialog::Fill(QTreeWidgetItem* parent, ReportTreeNode& node) {
  auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
  item->setText(0, Utf8(node.title));
  if (node.has_flag) item->setCheckState(0, node.printed ? Qt::Checked : Qt::Unchecked);
  for (auto& child : node.children) Fill(item, child);
  // A node without a flag is always opened, whatever its open mark says.
  item->setExpanded(node.open || !node.has_flag);
}

void ReportTreeDialog::Store(QTreeWidgetItem* item, ReportTreeNode& node) {
  // A partly ticked parent writes itself and its ticked children.
  if (node.has_flag) node.printed = item->checkState(0) != Qt::Unchecked;
  for (int i = 0; i < item->childCount() && static_cast<std::size_t>(i) < node.children.size(); ++i)
    Store(item->child(i), node.children[static_cast<std::size_t>(i)]);
}

// Lists the states parent first, then children. Items without a box are entered as unticked to
// hold their place, so two lists from the same tree can be compared position by position.
std::vector<Qt::CheckState> ReportTreeDialog::States() const {
  std::vector<Qt::CheckState> states;
  std::function<void(const QTreeWidgetItem*)> down = [&](const QTreeWidgetItem* item) {
    states.push_back(HasTick(item) ? item->checkState(0) : Qt::Unchecked);
    for (int i = 0; i < item->childCount(); ++i) down(item->child(i));
  };
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) down(tree_->topLevelItem(i));
  return states;
}

bool ReportTreeDialog::Touched() const { return States() != opened_; }

// Copies the boxes into the nodes and returns the dialog's own tree; the reference is valid only
// while the dialog lives.
const ReportTreeNode& ReportTreeDialog::Ticks() {
  for (int i = 0; i < tree_->topLevelItemCount() && static_cast<std::size_t>(i) < root_.children.size(); ++i)
    Store(tree_->topLevelItem(i), root_.children[static_cast<std::size_t>(i)]);
  return root_;
}

// Flags are written back only after a real change, so accepting an untouched dialog leaves the
// stored ones alone.
void ReportTreeDialog::StoreTicks() {
  if (Touched()) StoreReportTreeFlags(Ticks());
}

ComPtr<IVeltMemVystup> BuildReport(IUnknown* root) {
  ComPtr<IVeltMemVystup> report = CoVeltMemVystup::Create();
  WriteReportTree(root, report.Get());
  return report;
}

ComPtr<IVeltMemVystup> BuildReport(const ReportTreeNode& shown) {
  ComPtr<IVeltMemVystup> report = CoVeltMemVystup::Create();
  WriteReportTree(shown, report.Get());
  return report;
}

namespace {

// ---------------------------------------------------------------------------------------------
// COM classes with windows

class VystupPreview final : public com::ComObject<VystupPreview, IVeltVystupPreview> {
 public:
  HRESULT GetVystup(IVeltVystup** document) override {
    if (!document) return E_POINTER;
    *document = document_.Get();
    // The caller receives its own reference and has to release it.
    document_->AddRef();
    return S_OK;
  }
  // A height counts only together with a width; a width alone keeps the default height. Sizes have
  // a floor, so 120 by 100 becomes 200 by 150, and showing the window may still widen it to the
  // page. The call returns once the window is gone.
  HRESULT Show(const char* caption, std::int32_t width, std::int32_t height) override {
    VystupPreviewWindow window(ComPtr<IVeltVystup>(document_.Get()),
                               caption ? QString::fromUtf8(caption) : QString());
    if (width > 0 && height > 0)
      window.resize(std::max(width, 200), std::max(height, 150));
    else if (width > 0)
      window.resize(std::max(width, 200), window.height());
    RunWindow(window);
    return S_OK;
  }

 private:
  ComPtr<IVeltMemVystup> document_ = CoVeltMemVystup::Create();
};

class VystupDokument final : public com::ComObject<VystupDokument, IVystupDokument> {
 public:
  HRESULT ShowVystupy(IUnknown* root, std::int32_t* result) override {
    // Set before the windows run, so the caller's value is defined from the start; a null result
    // is allowed.
    if (result) *result = 0;
    bool shown = Run(root, nullptr);
    if (result) *result = shown ? 1 : 0;
    return S_OK;
  }
  HRESULT Execute(IUnknown* root, void* parent_window) override {
    // The pointer must have been a QWidget pointer when it was turned into void*, as the cast
    // cannot check it.
    Run(root, static_cast<QWidget*>(parent_window));
    return S_OK;
  }

 private:
  // Returns false when the tree was cancelled and true once the preview was shown, however that
  // was closed.
  static bool Run(IUnknown* root, QWidget* parent) {
    ReportTreeDialog dialog(root, parent);
    if (RunWindow(dialog) != QDialog::Accepted) return false;
    dialog.StoreTicks();
    // The report follows the ticks seen in the dialog, even when StoreTicks() found nothing to
    // write back.
    ComPtr<IVeltMemVystup> report = BuildReport(dialog.Ticks());
    std::string title;
    WindowPrintAdmin()->GetJobTitle(1, &title);
    VystupPreviewWindow preview(ComPtr<IVeltVystup>(report.Get()),
                                title.empty() ? QStringLiteral("Textový výstup") : Utf8(title),
                                parent);
    RunWindow(preview);
    return true;
  }
};

// ---------------------------------------------------------------------------------------------
// Print administration: dialogs and page decoration

class PageSetupDialog : public QDialog {
 public:
  // All controls are made in every mode because Store() reads each of them; mode and kind decide
  // only which rows the form gets. The administration is held as a plain pointer and must outlive
  // the dialog.
  PageSetupDialog(IVeltPrintAdmin* admin, std::int32_t kind, std::int32_t mode, QWidget* parent)
      : QDialog(parent), admin_(admin), kind_(kind), setup_(GetPageSetup(admin, kind)) {
    setWindowTitle(kind == 1 ? QStringLiteral("Textové výstupy") : QStringLiteral("Grafické výstupy"));
    auto* form = new QFormLayout;
    std::string firma;
    admin->GetFirma(&firma);
    firma_ = new QLineEdit(Utf8(firma), this);
    form->addRow(QStringLiteral("Firma:"), firma_);
    orientation_ = new QComboBox(this);
    // The position in this list is the stored value: 0 is portrait and 1 is landscape, as
    // SetReport() expects.
    orientation_->addItems({QStringLiteral("na výšku"), QStringLiteral("na šířku")});
    orientation_->setCurrentIndex(setup_.orientation);
    first_page_ = new QSpinBox(this);
    first_page_->setRange(0, 99999);
    first_page_->setValue(setup_.first_page);
    auto margin = [&](std::int32_t value) {
      auto* box = new QSpinBox(this);
      box->setRange(0, 100);
      box->setSuffix(QStringLiteral(" mm"));
      // The setup counts hundredths of a millimetre and the box whole millimetres: 1500 is shown
      // as 15 mm, and Store() turns 15 back into 1500.
      box->setValue(value / 100);
      return box;
    };
    left_ = margin(setup_.margin_left);
    top_ = margin(setup_.margin_top);
    right_ = margin(setup_.margin_right);
    bottom_ = margin(setup_.margin_bottom);
    thin_ = new QCheckBox(QStringLiteral("Tenké čáry černě"), this);
    thin_->setChecked(setup_.thin_in_black);
    if (mode != 0) {
      form->addRow(QStringLiteral("Orientace:"), orientation_);
      form->addRow(QStringLiteral("První strana:"), first_page_);
      form->addRow(QStringLiteral("Levý okraj:"), left_);
      form->addRow(QStringLiteral("Horní okraj:"), top_);
      form->addRow(QStringLiteral("Pravý okraj:"), right_);
      form->addRow(QStringLiteral("Dolní okraj:"), bottom_);
      if (kind == 0) form->addRow(thin_);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
  }

  // To be called after the dialog was accepted. It changes the loaded copy of the setup, so fields
  // without a control keep the values they had.
  void Store() {
    setup_.orientation = orientation_->currentIndex();
    setup_.first_page = first_page_->value();
    setup_.margin_left = left_->value() * 100;
    setup_.margin_top = top_->value() * 100;
    setup_.margin_right = right_->value() * 100;
    setup_.margin_bottom = bottom_->value() * 100;
    setup_.thin_in_black = thin_->isChecked();
    SetPageSetup(admin_, kind_, setup_);
    admin_->SetFirma(firma_->text().toUtf8().constData());
  }

 private:
  IVeltPrintAdmin* admin_;
  std::int32_t kind_;
  report::PageSetup setup_;
  QLineEdit* firma_;
  QComboBox* orientation_;
  QSpinBox* first_page_;
  QSpinBox *left_, *top_, *right_, *bottom_;
  QCheckBox* thin_;
};

class UiHooks final : public PrintAdminHooks {
 public:
  bool EditFirma(IVeltPrintAdmin* admin, void* window) override {
    std::string firma;
    admin->GetFirma(&firma);
    bool ok = false;
    QString text = QInputDialog::getText(static_cast<QWidget*>(window), QStringLiteral("Firma"),
                                         QStringLiteral("Název firmy:"), QLineEdit::Normal,
                                         Utf8(firma), &ok);
    // ok tells a cancelled input from an emptied one: cancelling changes nothing, while an
    // accepted empty text is stored as the name.
    if (!ok) return false;
    admin->SetFirma(text.toUtf8().constData());
    return true;
  }
  bool EditSetup(IVeltPrintAdmin* admin, std::int32_t kind, std::int32_t mode, void* window) override {
    PageSetupDialog dialog(admin, kind, mode, static_cast<QWidget*>(window));
    if (RunWindow(dialog) != QDialog::Accepted) return false;
    dialog.Store();
    return true;
  }
  void DrawPageDecoration(IVeltPrintAdmin* admin, std::int32_t kind, void* device,
                          std::int32_t page) override {
    // The device arrives untyped and must be a QPainter pointer; a null or inactive painter draws
    // nothing.
    auto* painter = static_cast<QPainter*>(device);
    if (!painter || !painter->isActive()) return;
    std::string title;
    admin->GetJobTitle(kind, &title);
    DrawPageFrame(*painter, GetPageSetup(admin, kind), PageTextsOf(admin, kind, Utf8(title)), page, 0);
  }
};

}  // namespace

// May be called repeatedly and from several threads: call_once and the static initialiser each run
// their part a single time. The hooks object is static because its address is handed over and must
// stay valid after the lambda returns.
void RegisterReportUiClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    RegisterReportClasses();
    static UiHooks hooks;
    SetPrintAdminHooks(&hooks);
  });
  static const bool registered = [] {
    RegisterModuleClassObject(CoVeltVystupPreview::clsid(), new ClassFactory<VystupPreview>);
    RegisterModuleClassObject(CoVeltVystupDokument::clsid(), new ClassFactory<VystupDokument>);
    return true;
  }();
  (void)registered;
}

}  // namespace velt::report
