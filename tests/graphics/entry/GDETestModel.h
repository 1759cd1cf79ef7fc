/*
 * Keeps nodes and lines in plain vectors and lets a schema's layer events answer from them, so a
 * test can change the data directly and look at the result. An item's index in its layer is its
 * index in the vector, and the selection flags run parallel to it. The small geometry functions
 * decide the hits. ClientView puts a client and an admin on top: it turns world points into
 * pixels, sends mouse events to the viewer and hands back the screen image. The admin belongs to
 * the caller and must outlive the ClientView.
 */
#pragma once
// A small editable model for the data-entry tests: a node layer (layer 0) and a line layer
// (layer 1, linked to the nodes), answered through the layers' events, shown at one world unit a
// pixel with world Y downward and world (0, 0) on the viewer's top-left pixel.

#include "GDEAdmin.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

#include <cmath>
#include <utility>
#include <vector>

namespace velt::test {

// Projects P onto the segment and clamps the parameter to its ends. For A (0, 0), B (10, 0) and P
// (13, 4), t is 1.3, cut to 1, and the distance to B is 5. A segment of no length gives t = 0, the
// distance to A, without dividing by zero.
inline double SegmentDistance(TXYPt P, TXYPt A, TXYPt B) {
  const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((P.X - A.X) * dx + (P.Y - A.Y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(P.X - (A.X + t * dx), P.Y - (A.Y + t * dy));
}
inline bool SegmentsCross(TXYPt A, TXYPt B, TXYPt C, TXYPt D) {
  // Twice the signed area of the triangle PQR: the sign tells on which side of PQ the point R
  // lies, zero means on the line. The segments cross when each has the other's ends on different
  // sides; zero counts too, so touching is a hit.
  auto side = [](TXYPt P, TXYPt Q, TXYPt R) { return (Q.X - P.X) * (R.Y - P.Y) - (Q.Y - P.Y) * (R.X - P.X); };
  return side(A, B, C) * side(A, B, D) <= 0 && side(C, D, A) * side(C, D, B) <= 0;
}
// Inside a convex polygon (either orientation), the boundary included.
inline bool InConvex(TXYPt P, const std::vector<TXYPt>& Poly) {
  // Counts the edges that have P clearly on one side or the other. Inside a convex polygon one of
  // the counts stays zero, whichever way round the corners run; within 1e-9 an edge counts for
  // neither.
  int pos = 0, neg = 0;
  for (std::size_t i = 0; i < Poly.size(); ++i) {
    const TXYPt a = Poly[i], b = Poly[(i + 1) % Poly.size()];
    const double c = (b.X - a.X) * (P.Y - a.Y) - (b.Y - a.Y) * (P.X - a.X);
    pos += c > 1e-9, neg += c < -1e-9;
  }
  return pos == 0 || neg == 0;
}

// The handlers capture this, so a model must stay where it was built and not be copied. The
// vectors are declared before the schema and so outlive it on destruction.
struct Model {
  std::vector<TXYPt> nodes;
  std::vector<std::pair<TXYPt, TXYPt>> lines;
  std::vector<bool> nodeSel, lineSel;
  std::vector<std::vector<TXYPt>> polygons;  // every polygon a layer was asked about
  // Entry i belongs to polygons[i]: the overlap flag passed with that polygon.
  std::vector<bool> overlaps;
  TGDESchema schema;
  TCustomGDESchemaLayer* nodeLayer = nullptr;
  TCustomGDESchemaLayer* lineLayer = nullptr;

  Model() {
    schema.OnInitializeWorld = [](TCustomStaticSchema*, TWorld* W) {
      TRect d;
      TXYRect m;
      W->GetDeviceRect(d, m);
      // The world point for the middle of the device is half of size minus one: 200 pixels give
      // 99.5, which puts world 0 on pixel 0 and not half a pixel off.
      W->SetMapping(TXYPt{(d.Right - d.Left - 1) / 2.0, (d.Bottom - d.Top - 1) / 2.0}, W->GetMMPerPixel().X, 1, 0);
    };
    nodeLayer = schema.Layers().AddLayer();
    lineLayer = schema.Layers().AddLayer();
    nodeLayer->SetItemClass(icNodes);
    lineLayer->SetItemClass(icLinies);
    // Index 0 is the node layer, because it was added first.
    lineLayer->SetLink(0);
    for (auto* L : {nodeLayer, lineLayer}) {
      L->SetSelectable(true);
      L->OnItemSelect = [this](TCustomGDESchemaLayer* S, std::int32_t I, TSelectAction A) {
        auto& sel = S == nodeLayer ? nodeSel : lineSel;
        // Any action other than select and deselect toggles the flag. The refresh comes after the
        // change, so the item is redrawn in its new colour.
        sel[static_cast<std::size_t>(I)] = A == saSelect ? true : A == saDeselect ? false : !sel[static_cast<std::size_t>(I)];
        S->RefreshItem(I);
      };
      L->OnItemIntersectPolygon = [this](TCustomGDESchemaLayer* S, TWorld*, std::int32_t I,
                                         const std::vector<TXYPt>& P, bool Over, bool& R) {
        polygons.push_back(P);
        overlaps.push_back(Over);
        if (S == nodeLayer) {
          R = InConvex(nodes[static_cast<std::size_t>(I)], P);
        } else {
          const auto& l = lines[static_cast<std::size_t>(I)];
          // Only the ends decide: with overlap one end inside is enough, otherwise both must be. A
          // line from (5, 5) to (20, 5) against a square from 0 to 10 is hit only with overlap.
          R = Over ? (InConvex(l.first, P) || InConvex(l.second, P)) : (InConvex(l.first, P) && InConvex(l.second, P));
        }
      };
    }
    nodeLayer->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& N) { N = std::int32_t(nodes.size()); };
    nodeLayer->OnGetItemRect = [this](TCustomGDESchemaLayer*, TWorld*, std::int32_t I, TXYRect& R) {
      const TXYPt p = nodes[static_cast<std::size_t>(I)];
      // The same 3 units are used by the hit test below, so the drawn square and the clickable
      // area agree.
      R = TXYRect{p.X - 3, p.Y - 3, p.X + 3, p.Y + 3};
    };
    nodeLayer->OnItemDraw = [this](TCustomGDESchemaLayer* S, TWorld* W, std::int32_t I, const TXYRect&) {
      W->SetBrushColor(nodeSel[static_cast<std::size_t>(I)] ? clRed : clBlue);
      W->RectangleXY(dfBrush, S->GetItemRect(W, I), false);
    };
    nodeLayer->OnItemContainsPt = [this](TCustomGDESchemaLayer*, TWorld*, std::int32_t I, TXYPt P, bool& R) {
      const TXYPt n = nodes[static_cast<std::size_t>(I)];
      R = std::abs(n.X - P.X) <= 3 && std::abs(n.Y - P.Y) <= 3;
    };
    nodeLayer->OnItemIntersectLine = [this](TCustomGDESchemaLayer*, TWorld*, std::int32_t I, TXYPt A, TXYPt B,
                                            bool& R) { R = SegmentDistance(nodes[static_cast<std::size_t>(I)], A, B) <= 3; };
    lineLayer->OnGetItemCount = [this](TCustomGDESchemaLayer*, std::int32_t& N) { N = std::int32_t(lines.size()); };
    lineLayer->OnGetItemRect = [this](TCustomGDESchemaLayer*, TWorld*, std::int32_t I, TXYRect& R) {
      const auto& l = lines[static_cast<std::size_t>(I)];
      // The margin of 2 equals the hit distance below and keeps a horizontal or vertical line from
      // having a flat rectangle.
      R = InflateXYRectBy(MakeXYRect(l.first, l.second), 2);
    };
    lineLayer->OnItemDraw = [this](TCustomGDESchemaLayer*, TWorld* W, std::int32_t I, const TXYRect&) {
      const auto& l = lines[static_cast<std::size_t>(I)];
      W->SetPenColor(lineSel[static_cast<std::size_t>(I)] ? clRed : clBlack);
      W->LineXY(dfPen, l.first, l.second, false);
    };
    lineLayer->OnItemContainsPt = [this](TCustomGDESchemaLayer*, TWorld*, std::int32_t I, TXYPt P, bool& R) {
      const auto& l = lines[static_cast<std::size_t>(I)];
      R = SegmentDistance(P, l.first, l.second) <= 2;
    };
    lineLayer->OnItemIntersectLine = [this](TCustomGDESchemaLayer*, TWorld*, std::int32_t I, TXYPt A, TXYPt B,
                                            bool& R) {
      const auto& l = lines[static_cast<std::size_t>(I)];
      R = SegmentsCross(A, B, l.first, l.second);
    };
  }
  void AddNode(TXYPt P) {
    nodes.push_back(P);
    // Flags grow with the items; the select and draw handlers index them without a check.
    nodeSel.push_back(false);
  }
  void AddLine(TXYPt A, TXYPt B) {
    lines.push_back({A, B});
    lineSel.push_back(false);
  }
};

// A view of the model with its data-entry client, 200 x 150 pixels, shown offscreen.
struct ClientView {
  TSchemaView view;
  // Destroyed before the view, which is why the destructor detaches it from the view first.
  TGDEClient client;
  explicit ClientView(TCustomGDEAdmin& Admin) {
    view.SetSchema(&client);
    client.SetGDEAdmin(&Admin);
    view.resize(200, 150);
    view.show();
    view.Scroller().SetScrollMethods(ScrollMethodBit(smExternal) | ScrollMethodBit(smScrollbar));
    // Done once the size is final, since the mapping is worked out from the device rectangle.
    client.ReinitializeWorld(view.GetWorld());
  }
  ~ClientView() {
    client.SetGDEAdmin(nullptr);
    view.SetSchema(nullptr);
  }
  QWidget* Viewer() { return view.Viewer(); }
  TPoint Pixel(TXYPt P) { return view.GetWorld()->WorldToPixel(P); }
  void Send(QEvent::Type Type, TXYPt P, Qt::MouseButton Button, Qt::MouseButtons Held = {}) {
    const TPoint px = Pixel(P);
    const QPointF at(px.X, px.Y);
    // The pointer is where the event says: views look at it again after their mapping changes.
    QCursor::setPos(Viewer()->mapToGlobal(at).toPoint());
    QMouseEvent e(Type, at, Viewer()->mapToGlobal(at), Button, Held | Button, {});
    // sendEvent delivers at once, so a test can check the effect as soon as this returns.
    QCoreApplication::sendEvent(Viewer(), &e);
  }
  void Move(TXYPt P) { Send(QEvent::MouseMove, P, Qt::NoButton); }
  // A press and release where the pointer is moved first, as a user's click is.
  void Click(TXYPt P, Qt::MouseButton B = Qt::LeftButton) {
    // The move comes first so that the press meets a pointer already at P.
    Move(P);
    Send(QEvent::MouseButtonPress, P, B);
    Send(QEvent::MouseButtonRelease, P, B);
  }
  QImage Screen() {
    // Pending drawing is flushed first, and the copy keeps the image unchanged by later painting.
    view.Buffer().Flush();
    return view.Buffer().ScreenImage().copy();
  }
};

}  // namespace velt::test
