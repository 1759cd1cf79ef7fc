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
#include <cmath>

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

// The dimension object only measuring (Draw false) for the span of a scope; its Draw and place
// as they were afterwards.
class TMeasuring {
 public:
  explicit TMeasuring(TGDEDimension& D) : d_(D), draw_(D.Draw), place_(D.Place()) { d_.Draw = false; }
  ~TMeasuring() {
    d_.Draw = draw_;
    d_.SetPlace(place_);
  }
  TMeasuring(const TMeasuring&) = delete;
  TMeasuring& operator=(const TMeasuring&) = delete;

 private:
  TGDEDimension& d_;
  bool draw_;
  TDimensionPlace place_;
};

// The dimension object's place none again when a scope ends, however it ends.
class TPlacedFor {
 public:
  TPlacedFor(TGDEDimension& D, const TDimensionPlace& P) : d_(D) { d_.SetPlace(P); }
  ~TPlacedFor() { d_.SetPlace(TDimensionPlace{}); }
  TPlacedFor(const TPlacedFor&) = delete;
  TPlacedFor& operator=(const TPlacedFor&) = delete;

 private:
  TGDEDimension& d_;
};

// Where the I-th dimension of Places stands; one not among them, where the program layer puts it.
TDimensionPlace PlaceAt(const std::vector<TDimensionPlace>& Places, std::int32_t I) {
  return I >= 0 && static_cast<std::size_t>(I) < Places.size() ? Places[static_cast<std::size_t>(I)]
                                                                : TDimensionPlace{};
}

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

TXYPt TGDEDimensionLayer::TextMoveOffLines(TWorld* World, const std::vector<TXYRect>& Placed,
                                           const std::function<void()>& Draw,
                                           const std::function<bool(const TXYRect&)>& Allowed) {
  const TXYPt none{};
  dimension_->TextMove = none;
  dimension_->Geometry = TDimensionGeometry{};
  Draw();
  TXYRect box{};
  if (!dimension_->Geometry.TextMovable || !LastTextBox(World, box)) return none;
  // On the screen a text on its filled box covers the lines of the layers drawn before its own.
  const TWorld::TLinesSeen seen = dimension_->Attr.ColorTextBgr != clNone && World->Tag() == 0
                                      ? TWorld::TLinesSeen::OwnLayerOn
                                      : TWorld::TLinesSeen::All;
  const TXYPt a = World->ResolveWorldPt(dimension_->Geometry.LineStart);
  const TXYPt b = World->ResolveWorldPt(dimension_->Geometry.LineEnd);
  // The dimension's own lines are not held against its text: its line, which runs under it, the
  // extension lines and ticks through the line's ends, and the frame an editable text has on the
  // screen, gathered around the text where it stood.
  const double near = World->MMToWorld(0.05);
  const auto onLine = [&](TXYPt P) {
    return std::fabs((P.X - a.X) * (b.Y - a.Y) - (P.Y - a.Y) * (b.X - a.X)) <= near * std::hypot(b.X - a.X, b.Y - a.Y);
  };
  const auto closeTo = [&](TXYPt P, TXYPt Q, TXYPt X) {
    const double dx = Q.X - P.X, dy = Q.Y - P.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((X.X - P.X) * dx + (X.Y - P.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(P.X + t * dx - X.X, P.Y + t * dy - X.Y) <= near;
  };
  std::array<TXYPt, 4> frame{};
  for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = World->ResolveWorldPt(dimension_->Geometry.TextBox[i]);
  const auto onFrame = [&](TXYPt P, TXYPt Q) {
    for (std::size_t i = 0; i < frame.size(); ++i) {
      const TXYPt e = frame[i], f = frame[(i + 1) % frame.size()];
      if (closeTo(e, f, P) && closeTo(e, f, Q)) return true;
    }
    return false;
  };
  const TWorld::TLineIgnored own = [&](TXYPt P, TXYPt Q) {
    return (onLine(P) && onLine(Q)) || closeTo(P, Q, a) || closeTo(P, Q, b) || onFrame(P, Q);
  };
  const TXYRect ink = NormalizeXYRect(World->ResolveWorldRect(dimension_->Geometry.TextRect));
  // A line that ends in the letters (an arrow's point) strikes them as one through them does.
  if (!World->CrossesText(ink, seen, own) && !World->CrossesInk(ink, seen, own)) return none;
  const double length = std::hypot(b.X - a.X, b.Y - a.Y);
  const double mm = World->MMToWorld(1);
  if (!(length > 0) || !(mm > 0)) return none;
  const TXYPt u{(b.X - a.X) / length, (b.Y - a.Y) / length}, n{-u.Y, u.X};
  // The padded box's half extents along the line and across it, and its centre's place.
  const double w = box.X2 - box.X1, h = box.Y2 - box.Y1;
  const double halfAlong = (std::fabs(u.X) * w + std::fabs(u.Y) * h) / 2;
  const double halfAcross = (std::fabs(n.X) * w + std::fabs(n.Y) * h) / 2;
  const TXYPt c{(box.X1 + box.X2) / 2 - a.X, (box.Y1 + box.Y2) / 2 - a.Y};
  const double at = c.X * u.X + c.Y * u.Y, off = c.X * n.X + c.Y * n.Y;
  // Beside the line the box keeps the clearance of two texts from it (the text keeps its own
  // blank either side): a text written over its line is then read beside it; one written beside
  // it may go to its other side.
  const double gap = std::max(std::fabs(off) - halfAcross, 0.5 * mm);
  std::vector<double> across{off};
  for (const double o : {halfAcross + gap, -(halfAcross + gap), -off})
    if (std::none_of(across.begin(), across.end(), [&](double x) { return std::fabs(x - o) < 0.1 * mm; }))
      across.push_back(o);
  // Along the line, by half a millimetre at a time, the text goes as far as its line's ends, or
  // wholly past one, up to its own length beyond it (the line is then drawn on under it): astride
  // an end, the extension line there would strike it.
  const double step = 0.5 * mm;
  const auto alongClear = [&](double Along) {
    const double lo = Along - halfAlong, hi = Along + halfAlong;
    return (lo >= 0 && hi <= length) || (lo >= length + step && lo <= length + 2 * halfAlong) ||
           (hi <= -step && hi >= -2 * halfAlong);
  };
  const auto reach = static_cast<std::int32_t>(std::min((length + 4 * halfAlong) / step, 1000.0)) + 1;
  std::vector<TXYPt> moves;
  for (const double o : across)
    for (std::int32_t k = -reach; k <= reach; ++k) {
      const double along = at + k * step;
      if (k != 0 && !alongClear(along)) continue;
      if (k == 0 && o == off) continue;
      moves.push_back(TXYPt{u.X * k * step + n.X * (o - off), u.Y * k * step + n.Y * (o - off)});
    }
  std::stable_sort(moves.begin(), moves.end(),
                   [](TXYPt p, TXYPt q) { return p.X * p.X + p.Y * p.Y < q.X * q.X + q.Y * q.Y; });
  // The move shifts the text's anchor, so its boxes shift with it.
  const auto moved = [](const TXYRect& R, TXYPt M) { return TXYRect{R.X1 + M.X, R.Y1 + M.Y, R.X2 + M.X, R.Y2 + M.Y}; };
  // Nor may it land where a text of a later layer, or of its own layer but of none of the
  // dimensions placed, will stand (one it runs into is taken for one of those, gathered).
  std::vector<TXYRect> later = World->GatheredTexts(false);
  std::vector<TXYRect> mine = Placed;
  mine.push_back(box);
  for (const TXYRect& t : World->GatheredTexts(true))
    if (!World->RunsIntoText(t, mine)) later.push_back(t);
  for (const TXYPt m : moves)
    if (!World->RunsIntoText(moved(box, m), Placed) && !World->RunsIntoText(moved(box, m), later) &&
        Allowed(moved(box, m)) &&
        World->NoLineNearText(moved(ink, m), seen, own) && World->NoLineInInk(moved(ink, m), seen, own))
      return TXYPt{m.X / mm, m.Y / mm};
  return none;
}

bool TGDEDimensionLayer::PlaceInView(TWorld* World, const TXYRect& Box) const {
  // The fit puts the outermost texts on the view's edge: half a millimetre beyond it still counts.
  const TXYRect view = NormalizeXYRect(World->GetDrawWorldRect());
  const double rim = World->MMToWorld(0.5);
  return Box.X1 >= view.X1 - rim && Box.X2 <= view.X2 + rim && Box.Y1 >= view.Y1 - rim && Box.Y2 <= view.Y2 + rim;
}

TDimensionPlace TGDEDimensionLayer::ClearPlace(TWorld* World, std::vector<TXYRect>& Placed,
                                               const std::function<void()>& Draw, bool Line, bool MoveText) {
  if (!World) return TDimensionPlace{};
  TWorld* const kept = dimension_->World();
  dimension_->SetWorld(World);
  TDimensionPlace place;
  try {
    TMeasuring measuring(*dimension_);
    dimension_->TextMove = TXYPt{};
    // Touching side by side, two values would read as one: a text keeps the clearance of every text.
    const auto clear = [&](const TXYRect& Box) { return !World->RunsIntoText(Box, Placed); };
    // In a drawing on the screen, a row that takes the text out of the view where its own row kept
    // it inside is no clearer: cut by the canvas's edge it reads no better than run into another.
    // A print's page keeps the rows it had.
    const bool drawing = World->TextRegisterOpen() && World->Tag() == 0;
    bool firstInView = false;
    TXYRect text{}, line{}, firstText{}, firstLine{};
    bool drew = false;
    for (const double k : kTriedRows) {
      dimension_->ExtraRows = k;
      dimension_->Geometry = TDimensionGeometry{};
      Draw();
      if (!LastTextBox(World, text)) break;
      line = LastLineBox(World);
      if (!drew) firstText = text, firstLine = line, firstInView = drawing && PlaceInView(World, text);
      drew = true;
      if (clear(text) && (!Line || clear(line)) && (!firstInView || PlaceInView(World, text))) {
        place.Rows = k;
        break;
      }
      // Nowhere clear: where the program layer puts it.
      if (k == std::end(kTriedRows)[-1]) text = firstText, line = firstLine;
    }
    if (drew && MoveText) place.TextMove = MovedOffLines(World, Placed, Draw, place.Rows, text);
    if (drew) {
      Placed.push_back(text);
      if (Line) Placed.push_back(line);
    }
  } catch (...) {
    dimension_->SetWorld(kept);
    throw;
  }
  dimension_->SetWorld(kept);
  return place;
}

TXYPt TGDEDimensionLayer::MovedOffLines(TWorld* World, const std::vector<TXYRect>& Placed,
                                        const std::function<void()>& Draw, double Rows, TXYRect& Box) {
  // The rows keep the lines where the drawing's lines were gathered; only the text moves off a
  // line of another layer (moved further out, a dimension's own lines would strike the labels
  // placed clear of where they were). (Mode 3: the lines are being gathered.)
  if (!World->TextRegisterOpen() || World->Mode() == 3) return TXYPt{};
  TMeasuring measuring(*dimension_);
  dimension_->ExtraRows = Rows;
  const bool inView = World->Tag() == 0 && PlaceInView(World, Box);
  const TXYPt move = TextMoveOffLines(World, Placed, Draw,
                                      [&](const TXYRect& Moved) { return !inView || PlaceInView(World, Moved); });
  if (move.X != 0 || move.Y != 0) {
    dimension_->TextMove = move;
    dimension_->Geometry = TDimensionGeometry{};
    Draw();
    LastTextBox(World, Box);
  }
  return move;
}

void TGDEDimensionLayer::DrawClearOf(TWorld* World, std::vector<TXYRect>& Placed, const std::function<void()>& Draw,
                                     bool Line) {
  const TPlacedFor placed(*dimension_, ClearPlace(World, Placed, Draw, Line));
  Draw();
}

std::vector<TDimensionPlace> TGDEDimensionLayer::DimensionPlaces(TWorld* World, std::int32_t Item) {
  const std::int32_t n = World ? GetDimensionCount(Item) : 0;
  // In a drawing, the texts the layers drawn before this one wrote (an elevation mark, a load's
  // value) count as placed: a dimension moves out of them as out of its own layer's. The places are
  // found once in a drawing, by the layer or by another that places its texts clear of these
  // dimensions before they are drawn, and kept for the drawing's rest: a dimension moved after that
  // other layer placed its texts could land on them.
  // A layer of no dimensions asks nothing of the world, which may be a print's that is gone.
  const std::uint64_t pass = World && n > 0 ? World->TextRegisterPass() : 0;
  if (pass != 0 && pass == placesPass_)
    if (const auto it = placesOfPass_.find(Item);
        it != placesOfPass_.end() && it->second.size() == static_cast<std::size_t>(std::max(n, 0)))
      return it->second;
  std::vector<TDimensionPlace> places(static_cast<std::size_t>(std::max(n, 0)));
  std::vector<TXYRect> placed;
  if (pass != 0) placed = World->WrittenTexts();
  // The rows first, every text where its row puts it: a text moved off a line then leaves the
  // rows of the others as they were (their lines stay where they were gathered).
  std::vector<std::size_t> boxOf(places.size(), 0);
  std::vector<bool> boxed(places.size(), false);
  for (std::int32_t i = 0; i < n; ++i) {
    if (!IsDimensionShown(Item, i)) continue;
    if (TFloatFormatAttr* f = GetDimensionFormat(Item, i)) dimension_->SetAttrFormat(f);
    const auto at = static_cast<std::size_t>(i);
    const std::size_t before = placed.size();
    places[at] = ClearPlace(World, placed, [&] { DrawItemDimension(Item, i); }, false, false);
    if (placed.size() > before) boxOf[at] = before, boxed[at] = true;
  }
  if (pass != 0 && World->Mode() != 3) {
    TWorld* const kept = dimension_->World();
    dimension_->SetWorld(World);
    try {
      for (std::int32_t i = 0; i < n; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!boxed[at]) continue;
        if (TFloatFormatAttr* f = GetDimensionFormat(Item, i)) dimension_->SetAttrFormat(f);
        std::vector<TXYRect> others = placed;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(boxOf[at]));
        places[at].TextMove =
            MovedOffLines(World, others, [&] { DrawItemDimension(Item, i); }, places[at].Rows, placed[boxOf[at]]);
      }
    } catch (...) {
      dimension_->SetWorld(kept);
      throw;
    }
    dimension_->SetWorld(kept);
  }
  if (pass != 0) {
    if (pass != placesPass_) placesOfPass_.clear(), placesPass_ = pass;
    placesOfPass_[Item] = places;
  }
  return places;
}

std::vector<TXYRect> TGDEDimensionLayer::DimensionBoxes(TWorld* World, std::int32_t Item, bool Lines) {
  std::vector<TXYRect> boxes;
  const std::int32_t n = World ? GetDimensionCount(Item) : 0;
  if (n == 0) return boxes;
  const std::vector<TDimensionPlace> places = PlacesShown(World, Item);
  TWorld* const kept = dimension_->World();
  dimension_->SetWorld(World);
  try {
    TMeasuring measuring(*dimension_);
    for (std::int32_t i = 0; i < n; ++i) {
      if (!IsDimensionShown(Item, i)) continue;
      if (TFloatFormatAttr* f = GetDimensionFormat(Item, i)) dimension_->SetAttrFormat(f);
      dimension_->SetPlace(places[static_cast<std::size_t>(i)]);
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

std::vector<TDimensionPlace> TGDEDimensionLayer::PlacesShown(TWorld* World, std::int32_t Item) {
  if (World && World == shownWorld_)
    if (const auto it = shownPlaces_.find(Item);
        it != shownPlaces_.end() && it->second.size() == static_cast<std::size_t>(std::max(GetDimensionCount(Item), 0)))
      return it->second;
  return DimensionPlaces(World, Item);
}

void TGDEDimensionLayer::DrawDimensions(TWorld* World, std::int32_t Item) {
  const std::vector<TDimensionPlace> places = DimensionPlaces(World, Item);
  // Outside a drawing the other layers' texts are not known: a click and an invalidation find a
  // dimension where the screen's last drawing put it.
  if (World && World->Tag() == 0 && World->TextRegisterOpen()) {
    if (World != shownWorld_) shownPlaces_.clear(), shownWorld_ = World;
    shownPlaces_[Item] = places;
  }
  dimension_->SetWorld(World);
  const std::int32_t n = GetDimensionCount(Item);
  for (std::int32_t i = 0; i < n; ++i) {
    if (!IsDimensionShown(Item, i)) continue;
    // A format stays with the dimension object for the following dimensions until another is given.
    if (TFloatFormatAttr* f = GetDimensionFormat(Item, i)) dimension_->SetAttrFormat(f);
    {
      const TPlacedFor placed(*dimension_, PlaceAt(places, i));
      DrawItemDimension(Item, i);
    }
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

bool TGDEDimensionLayer::HitsText(TWorld* World, std::int32_t Item, std::int32_t Index, const TDimensionPlace& Place,
                                  TXYPt Pt) {
  if (!IsDimensionShown(Item, Index) || !IsDimensionEditable(Item, Index)) return false;
  {
    TMeasuring measuring(*dimension_);
    dimension_->SetPlace(Place);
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
  const std::vector<TDimensionPlace> places = PlacesShown(world, Item);
  for (std::int32_t i = GetDimensionCount(Item) - 1; i >= 0; --i)
    if (HitsText(world, Item, i, PlaceAt(places, i), Pt))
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
  const std::vector<TDimensionPlace> places = PlacesShown(world, Item);
  for (std::int32_t i = 0; i < n && hit < 0; ++i)
    if (HitsText(world, Item, i, PlaceAt(places, i), Pt))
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
