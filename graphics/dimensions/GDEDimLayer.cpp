#include "GDEDimLayer.h"

#include "BsCommon.h"
#include "GDEAdmin.h"
#include "HXOPoly.h"
#include "RCEditLimits.h"
#include "RCEdits.h"
#include "RCHooks.h"

#include <QFrame>
#include <QMouseEvent>

#include <algorithm>

namespace velt {

namespace {

// Schemas made from now on may hold dimension layers.
const bool LayerRegistered = (RegisterGDESchemaLayer(TGDEDimensionLayer::StaticClass()), true);

constexpr int kEditWidth = 57;

bool IsPress(const QEvent* E) {
  return E->type() == QEvent::MouseButtonPress || E->type() == QEvent::NonClientAreaMouseButtonPress;
}

bool Within(const QWidget* Control, const QObject* Window) {
  if (!Control || !Window || !Window->isWidgetType()) return false;
  const auto* w = static_cast<const QWidget*>(Window);
  return w == Control || Control->isAncestorOf(w);
}

}  // namespace

TGDEDimensionLayer::TGDEDimensionLayer(TPolyCollectionAdapter* Adapter)
    : TGDESchemaLayer(Adapter), dimension_(std::make_unique<TGDEDimension>()) {
  QWidget* control = nullptr;
  if (TCustomGDESchema* s = GetSchema(); s && s->parent() && s->parent()->isWidgetType())
    control = static_cast<QWidget*>(s->parent());
  auto* panel = new QFrame(control);
  panel->setFrameShape(QFrame::NoFrame);
  panel->hide();
  panel_ = panel;
  edit_ = new TKotaFloatEdit(panel);
  edit_->OnKeyDown = [this](TKotaFloatEdit* Sender, int& Key, Qt::KeyboardModifiers Shift) {
    EditKeyDown(Sender, Key, Shift);
  };
  // The layer runs the checks itself when the value is confirmed.
  edit_->SetExitChecks(0);
  edit_->SetCapturedTab(true);
  edit_->setGeometry(1, 1, kEditWidth, edit_->sizeHint().height());
}

TGDEDimensionLayer::~TGDEDimensionLayer() {
  // A handler left on the hook would call into a layer that is gone.
  if (hookHandle_) SingleThreadHooks().MouseHook()->RemoveHandler(hookHandle_);
  hookHandle_ = 0;
  stornoControls_.clear();
  delete panel_.data();
}

void TGDEDimensionLayer::EnsureCompleted() {
  if (completed_) return;
  completed_ = true;
  edit_->SetCapturedEnter(EditCapturesEnter());
  RegisterStornoControls([this](std::initializer_list<QWidget*> C) { AddStornoControls(C); });
}

void TGDEDimensionLayer::AddStornoControls(std::initializer_list<QWidget*> Controls) {
  for (QWidget* c : Controls) {
    BS_ASSERT(c != nullptr, "GDEDimLayer", 1,
              "TGDEDimensionLayer.AddStornoControls: Controls[" + std::to_string(stornoControls_.size()) +
                  "] is nil");
    stornoControls_.emplace_back(c);
  }
}

// --- Drawing and hit tests ------------------------------------------------------------------------

void TGDEDimensionLayer::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TGDESchemaLayer::ItemDraw(World, Item, UpdateRect);
  DrawDimensions(World, Item);
}

void TGDEDimensionLayer::DrawItemIn(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  TWorld* const kept = dimension_->World();
  const bool screen = World && World->Tag() == 0;
  dimension_->SetWorld(World);
  try {
    ItemDraw(World, Item, UpdateRect);
  } catch (...) {
    if (!screen) dimension_->SetWorld(kept);
    throw;
  }
  if (!screen) dimension_->SetWorld(kept);
}

namespace {

// The dimension object only measuring (Draw false) for the span of a scope; its Draw and ExtraRows
// as they were afterwards.
class TMeasuring {
 public:
  explicit TMeasuring(TGDEDimension& D) : d_(D), draw_(D.Draw), rows_(D.ExtraRows) { d_.Draw = false; }
  ~TMeasuring() {
    d_.Draw = draw_;
    d_.ExtraRows = rows_;
  }
  TMeasuring(const TMeasuring&) = delete;
  TMeasuring& operator=(const TMeasuring&) = delete;

 private:
  TGDEDimension& d_;
  bool draw_;
  double rows_;
};

// The rows a dimension is tried at, in turn: where the program layer puts it, further out row by
// row, then across the points it measures; beyond them it would stand away from what it measures.
constexpr double kTriedRows[] = {0, 1, 2, 3, 4, 5, 6, -2, -3, -4, -5};

}  // namespace

bool TGDEDimensionLayer::LastTextBox(TWorld* World, TXYRect& Box) const {
  bool first = true;
  for (const TWorldPt& p : dimension_->Geometry.TextBox) {
    const TXYPt q = World->ResolveWorldPt(p);
    Box = first ? TXYRect{q.X, q.Y, q.X, q.Y}
                : TXYRect{std::min(Box.X1, q.X), std::min(Box.Y1, q.Y), std::max(Box.X2, q.X), std::max(Box.Y2, q.Y)};
    first = false;
  }
  // A dimension that drew nothing leaves a box of no area.
  return !first && Box.X2 > Box.X1 && Box.Y2 > Box.Y1;
}

TXYRect TGDEDimensionLayer::LastLineBox(TWorld* World) const {
  const TXYPt a = World->ResolveWorldPt(dimension_->Geometry.LineStart);
  const TXYPt b = World->ResolveWorldPt(dimension_->Geometry.LineEnd);
  const double m = World->MMToWorld(0.5);
  return TXYRect{std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + m};
}

double TGDEDimensionLayer::ClearRow(TWorld* World, std::vector<TXYRect>& Placed, const std::function<void()>& Draw,
                                    bool Line) {
  if (!World) return 0;
  TWorld* const kept = dimension_->World();
  dimension_->SetWorld(World);
  double row = 0;
  try {
    TMeasuring measuring(*dimension_);
    // Touching side by side, two values would read as one: a text keeps the clearance of every text.
    const auto clear = [&](const TXYRect& Box) { return !World->RunsIntoText(Box, Placed); };
    // In a drawing on the screen, a row that takes the text out of the view where its own row kept
    // it inside is no clearer: cut by the canvas's edge it reads no better than run into another
    // (the fit puts the outermost texts on the view's edge: half a millimetre beyond it still
    // counts). A print's page keeps the rows it had.
    const bool drawing = World->TextRegisterOpen() && World->Tag() == 0;
    const TXYRect view = NormalizeXYRect(World->GetDrawWorldRect());
    const double rim = World->MMToWorld(0.5);
    const auto inView = [&](const TXYRect& Box) {
      return Box.X1 >= view.X1 - rim && Box.X2 <= view.X2 + rim && Box.Y1 >= view.Y1 - rim && Box.Y2 <= view.Y2 + rim;
    };
    bool firstInView = false;
    TXYRect text{}, line{}, firstText{}, firstLine{};
    bool drew = false;
    for (const double k : kTriedRows) {
      dimension_->ExtraRows = k;
      dimension_->Geometry = TDimensionGeometry{};
      Draw();
      if (!LastTextBox(World, text)) break;
      line = LastLineBox(World);
      if (!drew) firstText = text, firstLine = line, firstInView = drawing && inView(text);
      drew = true;
      if (clear(text) && (!Line || clear(line)) && (!firstInView || inView(text))) {
        row = k;
        break;
      }
      // Nowhere clear: where the program layer puts it.
      if (k == std::end(kTriedRows)[-1]) text = firstText, line = firstLine;
    }
    if (drew) {
      Placed.push_back(text);
      if (Line) Placed.push_back(line);
    }
  } catch (...) {
    dimension_->SetWorld(kept);
    throw;
  }
  dimension_->SetWorld(kept);
  return row;
}

void TGDEDimensionLayer::DrawClearOf(TWorld* World, std::vector<TXYRect>& Placed, const std::function<void()>& Draw,
                                     bool Line) {
  dimension_->ExtraRows = ClearRow(World, Placed, Draw, Line);
  try {
    Draw();
  } catch (...) {
    dimension_->ExtraRows = 0;
    throw;
  }
  dimension_->ExtraRows = 0;
}

std::vector<double> TGDEDimensionLayer::DimensionRows(TWorld* World, std::int32_t Item) {
  const std::int32_t n = World ? GetDimensionCount(Item) : 0;
  // In a drawing, the texts the layers drawn before this one wrote (an elevation mark, a load's
  // value) count as placed: a dimension moves out of them as out of its own layer's. The rows are
  // found once in a drawing, by the layer or by another that places its texts clear of these
  // dimensions before they are drawn, and kept for the drawing's rest: a dimension moved after that
  // other layer placed its texts could land on them.
  // A layer of no dimensions asks nothing of the world, which may be a print's that is gone.
  const std::uint64_t pass = World && n > 0 ? World->TextRegisterPass() : 0;
  if (pass != 0 && pass == rowsPass_)
    if (const auto it = rowsOfPass_.find(Item);
        it != rowsOfPass_.end() && it->second.size() == static_cast<std::size_t>(std::max(n, 0)))
      return it->second;
  std::vector<double> rows(static_cast<std::size_t>(std::max(n, 0)), 0.0);
  std::vector<TXYRect> placed;
  if (pass != 0) placed = World->WrittenTexts();
  for (std::int32_t i = 0; i < n; ++i) {
    if (!IsDimensionShown(Item, i)) continue;
    if (TFloatFormatAttr* f = GetDimensionFormat(Item, i)) dimension_->SetAttrFormat(f);
    rows[static_cast<std::size_t>(i)] = ClearRow(World, placed, [&] { DrawItemDimension(Item, i); });
  }
  if (pass != 0) {
    if (pass != rowsPass_) rowsOfPass_.clear(), rowsPass_ = pass;
    rowsOfPass_[Item] = rows;
  }
  return rows;
}

std::vector<TXYRect> TGDEDimensionLayer::DimensionBoxes(TWorld* World, std::int32_t Item, bool Lines) {
  std::vector<TXYRect> boxes;
  const std::int32_t n = World ? GetDimensionCount(Item) : 0;
  if (n == 0) return boxes;
  const std::vector<double> rows = RowsShown(World, Item);
  TWorld* const kept = dimension_->World();
  dimension_->SetWorld(World);
  try {
    TMeasuring measuring(*dimension_);
    for (std::int32_t i = 0; i < n; ++i) {
      if (!IsDimensionShown(Item, i)) continue;
      if (TFloatFormatAttr* f = GetDimensionFormat(Item, i)) dimension_->SetAttrFormat(f);
      dimension_->ExtraRows = rows[static_cast<std::size_t>(i)];
      dimension_->Geometry = TDimensionGeometry{};
      DrawItemDimension(Item, i);
      TXYRect box{};
      if (!LastTextBox(World, box)) continue;
      boxes.push_back(box);
      if (Lines) boxes.push_back(LastLineBox(World));
    }
  } catch (...) {
    dimension_->SetWorld(kept);
    throw;
  }
  dimension_->SetWorld(kept);
  return boxes;
}

TXYRect TGDEDimensionLayer::ItemRectIn(TWorld* World, std::int32_t Item) {
  TXYRect r = GetItemRect(World, Item);
  for (const TXYRect& box : DimensionBoxes(World, Item)) r = XYRectUnion(r, box);
  return r;
}

std::vector<double> TGDEDimensionLayer::RowsShown(TWorld* World, std::int32_t Item) {
  if (World && World == shownWorld_)
    if (const auto it = shownRows_.find(Item);
        it != shownRows_.end() && it->second.size() == static_cast<std::size_t>(std::max(GetDimensionCount(Item), 0)))
      return it->second;
  return DimensionRows(World, Item);
}

void TGDEDimensionLayer::DrawDimensions(TWorld* World, std::int32_t Item) {
  const std::vector<double> rows = DimensionRows(World, Item);
  // Outside a drawing the other layers' texts are not known: a click and an invalidation find a
  // dimension where the screen's last drawing put it.
  if (World && World->Tag() == 0 && World->TextRegisterOpen()) {
    if (World != shownWorld_) shownRows_.clear(), shownWorld_ = World;
    shownRows_[Item] = rows;
  }
  dimension_->SetWorld(World);
  const std::int32_t n = GetDimensionCount(Item);
  for (std::int32_t i = 0; i < n; ++i) {
    if (!IsDimensionShown(Item, i)) continue;
    // A format stays with the dimension object for the following dimensions until another is given.
    if (TFloatFormatAttr* f = GetDimensionFormat(Item, i)) dimension_->SetAttrFormat(f);
    dimension_->ExtraRows = static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)] : 0.0;
    try {
      DrawItemDimension(Item, i);
    } catch (...) {
      dimension_->ExtraRows = 0;
      throw;
    }
    dimension_->ExtraRows = 0;
    // Only screen worlds get the frame: printed and exported drawings show the plain text.
    if (dimension_->Draw && IsDimensionEditable(Item, i) && (Attributes() & laMouseButton) && World &&
        World->Tag() == 0) {
      World->SetPenStyle(psDot);
      World->SetPenWidthWorld(0);
      World->SetPenColor(FrameColor);
      World->PolygonWorldPts(dfPen, dimension_->Geometry.TextBox, GetDimensionFrameFlag());
    }
  }
}

bool TGDEDimensionLayer::HitsText(TWorld* World, std::int32_t Item, std::int32_t Index, double Rows, TXYPt Pt) {
  if (!IsDimensionShown(Item, Index) || !IsDimensionEditable(Item, Index)) return false;
  {
    TMeasuring measuring(*dimension_);
    dimension_->ExtraRows = Rows;
    DrawItemDimension(Item, Index);
  }
  if (!World) return false;
  std::vector<TXYPt> box;
  for (const TWorldPt& p : dimension_->Geometry.TextBox) box.push_back(World->ResolveWorldPt(p));
  const THXPolygon polygon(box);
  // A dimension that drew nothing leaves a box of no area; it has no text to hit.
  if (polygon.Area() == 0) return false;
  return polygon.ContainsPoint(Pt) != 2;
}

bool TGDEDimensionLayer::DimensionTextHit(TWorld*, std::int32_t Item, TXYPt Pt) {
  TWorld* world = dimension_->World();
  const std::vector<double> rows = RowsShown(world, Item);
  for (std::int32_t i = GetDimensionCount(Item) - 1; i >= 0; --i)
    if (HitsText(world, Item, i, static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)] : 0.0,
                 Pt))
      return true;
  return false;
}

bool TGDEDimensionLayer::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  return DimensionTextHit(World, Item, Pt) || TGDESchemaLayer::ItemContainsPt(World, Item, Pt);
}

bool TGDEDimensionLayer::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                        TShiftState Shift, TXYPt Pt) {
  // The click goes to the item's mouse-down step; the plain click step is not run for dimension
  // layers.
  if (!TCustomGDESchemaLayer::ItemMouseDown(Root, Item, Button, Shift, Pt)) return false;
  return StartDimensionEdit(Root, Item, Pt, Button);
}

// --- The in-place edit ----------------------------------------------------------------------------

bool TGDEDimensionLayer::StartDimensionEdit(TSchemaControl* Root, std::int32_t Item, TXYPt Pt, TMouseButton Button) {
  EnsureCompleted();
  if (Root && panel_->parentWidget() != Root) panel_->setParent(Root);
  if (Button != Qt::LeftButton || !Root || !Root->GetWorld()) return true;
  TWorld* world = Root->GetWorld();
  // The texts are measured in the clicked view, whichever view drew last.
  dimension_->SetWorld(world);
  std::int32_t hit = -1;
  const std::int32_t n = GetDimensionCount(Item);
  const std::vector<double> rows = RowsShown(world, Item);
  for (std::int32_t i = 0; i < n && hit < 0; ++i)
    if (HitsText(world, Item, i, static_cast<std::size_t>(i) < rows.size() ? rows[static_cast<std::size_t>(i)] : 0.0,
                 Pt))
      hit = i;
  if (hit < 0) return true;

  editItem_ = Item;
  editIndex_ = hit;
  TFloatFormatAttr* format = GetDimensionFormat(Item, hit);
  edit_->SetAttrFormat(format ? format : dimension_->AttrFormat());
  // A refusal of the typed value names the field of the dimension, in the field's range.
  TCustomFloatEdit* field = GetDimensionField(Item, hit);
  TFloatRangeAttr* range = field ? field->AttrRange() : GetDimensionRange(Item, hit);
  edit_->SetAttrRange(range ? range : dimension_->AttrRange());
  SetEditLimit(edit_, field ? EditLimit(field) : kAnyQuantityLimit);
  const QString caption = field ? FieldCaption(field) : QString();
  edit_->setAccessibleName(caption.isEmpty() ? GetDimensionCaption(Item, hit) : caption);

  // Over the text's centre, kept inside the view.
  const TPoint px = world->WorldToPixel(dimension_->Geometry.TextCentre);
  QPoint origin(0, 0);
  if (QWidget* viewer = Root->GetViewerHandle(); viewer && viewer != Root && Root->isAncestorOf(viewer))
    origin = viewer->mapTo(Root, QPoint(0, 0));
  const int w = edit_->width() + 2, h = edit_->height() + 2;
  int left = origin.x() + px.X - w / 2, top = origin.y() + px.Y - h / 2;
  if (left < 0) left = 0;
  if (left + w > Root->width()) left = Root->width() - w;
  if (top < 0) top = 0;
  if (top + h > Root->height()) top = Root->height() - h;
  panel_->setGeometry(left, top, w, h);

  edit_->SetValue(GetDimensionValue(Item, hit));
  editStartValue_ = edit_->Value();
  DimensionEditBegin(Item, hit);
  panel_->show();
  panel_->raise();
  if (!hookHandle_)
    hookHandle_ = SingleThreadHooks().MouseHook()->AddHandler(
        [this](QObject* W, QEvent* E) { return EditMouseHook(W, E); });
  edit_->setFocus(Qt::MouseFocusReason);
  return false;
}

bool TGDEDimensionLayer::CommitDimensionEdit(TSchemaControl*) {
  committing_ = true;
  bool result = false;
  try {
    if (editItem_ >= 0 && editIndex_ >= 0) {
      if (edit_->CheckAndFocus(GetDimensionEditChecks())) {
        const double value = edit_->Value();
        if (value != editStartValue_) SetDimensionValue(editItem_, editIndex_, value);
        editStartValue_ = value;
        result = true;
      } else {
        // A refused value gives way to the value in use, as in a field: the edit never shows what
        // it refused, and the next Enter takes what it shows.
        edit_->SetValue(GetDimensionValue(editItem_, editIndex_));
        edit_->selectAll();
      }
    }
  } catch (...) {
    committing_ = false;
    throw;
  }
  committing_ = false;
  return result;
}

void TGDEDimensionLayer::CloseDimensionEdit(TSchemaControl*) {
  if (committing_) return;
  if (panel_->isHidden()) return;
  if (hookHandle_) SingleThreadHooks().MouseHook()->RemoveHandler(hookHandle_);
  hookHandle_ = 0;
  panel_->hide();
  DimensionEditEnd(editItem_, editIndex_);
  editItem_ = -1;
  editIndex_ = -1;
}

void TGDEDimensionLayer::EditKeyDown(QObject*, int& Key, TShiftState) {
  auto* root = dynamic_cast<TSchemaControl*>(panel_->parentWidget());
  if (Key == Qt::Key_Escape) {
    CloseDimensionEdit(root);
    Key = 0;
  } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    if (CommitDimensionEdit(root)) CloseDimensionEdit(root);
    Key = 0;
  }
}

TSchemaControl* TGDEDimensionLayer::ViewOfWindow(QObject* Window) const {
  TCustomGDEAdmin* admin = GetAdmin();
  if (!admin) return nullptr;
  for (std::int32_t i = 0; i < admin->ClientCount(); ++i) {
    TSchemaControl* v = admin->GetClient(i)->View();
    if (Within(v, Window)) return v;
  }
  return nullptr;
}

bool TGDEDimensionLayer::EditMouseHook(QObject* Window, QEvent* Event) {
  // A press reaches the hook for the window-system window and then for each widget it
  // propagates to; the widgets decide.
  if (!IsPress(Event) || !Window->isWidgetType()) return false;
  if (Within(edit_, Window)) return false;
  const auto* me = static_cast<QMouseEvent*>(Event);
  if (Event->type() == QEvent::NonClientAreaMouseButtonPress || me->button() == Qt::RightButton ||
      me->button() == Qt::MiddleButton) {
    CloseDimensionEdit(nullptr);
    return false;
  }
  if (me->button() != Qt::LeftButton) return false;
  if (!stornoControls_.empty()) {
    for (const QPointer<QWidget>& c : stornoControls_)
      if (c && Within(c, Window)) {
        CloseDimensionEdit(nullptr);
        return false;
      }
    if (!CommitDimensionEdit(nullptr)) return true;
    CloseDimensionEdit(nullptr);
    return false;
  }
  if (TSchemaControl* view = ViewOfWindow(Window)) {
    if (!CommitDimensionEdit(view)) return true;
    CloseDimensionEdit(view);
    return false;
  }
  CloseDimensionEdit(nullptr);
  return false;
}

}  // namespace velt
