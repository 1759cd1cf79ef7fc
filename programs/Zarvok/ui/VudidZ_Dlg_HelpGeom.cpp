#include "VudidZ_Dlg_HelpGeom.h"

#include "RCWindowPlace.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

namespace {

// The picture's colours: footing, column and finished terrain; existing terrain; dimensions and
// labels; the dimensions' end points.
const QColor kStructure(0xFF, 0x00, 0xFF);
const QColor kTerrain(0x00, 0x80, 0x00);
const QColor kDimension(0x00, 0xFF, 0xFF);
const QColor kEndPoint(0xFF, 0x00, 0x00);

enum class TShape { Centric, Eccentric, Strip, Circle, SteppedCentric, SteppedEccentric, SteppedCircle };

// A label with an optional subscript ("h" with "z" below for hz).
void Label(QPainter& P, QPointF At, const QString& Main, const QString& Sub = {}) {
  P.setPen(kDimension);
  QFont f = P.font();
  P.drawText(At, Main);
  if (Sub.isEmpty()) return;
  const double w = QFontMetricsF(f).horizontalAdvance(Main);
  QFont small = f;
  small.setPointSizeF(f.pointSizeF() * 0.75);
  P.setFont(small);
  P.drawText(At + QPointF(w, 4), Sub);
  P.setFont(f);
}

// A dimension line between two points with red end points, labelled at its middle.
void Dim(QPainter& P, QPointF A, QPointF B, const QString& Main, const QString& Sub = {}) {
  P.setPen(QPen(kDimension, 1));
  P.drawLine(A, B);
  P.setPen(Qt::NoPen);
  P.setBrush(kEndPoint);
  P.drawEllipse(A, 2, 2);
  P.drawEllipse(B, 2, 2);
  P.setBrush(Qt::NoBrush);
  const QPointF mid = (A + B) / 2;
  const bool vertical = std::abs(A.x() - B.x()) < 1;
  Label(P, mid + (vertical ? QPointF(3, 4) : QPointF(-6, -3)), Main, Sub);
}

class TTypePicture : public QWidget {
 public:
  TTypePicture(TShape Shape, QWidget* Parent) : QWidget(Parent), shape_(Shape) { setFixedSize(350, 150); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSection(p);
    DrawPlan(p);
  }

 private:
  bool Stepped() const {
    return shape_ == TShape::SteppedCentric || shape_ == TShape::SteppedEccentric || shape_ == TShape::SteppedCircle;
  }
  bool Circular() const { return shape_ == TShape::Circle || shape_ == TShape::SteppedCircle; }

  // The section: existing terrain above the finished one, hz and d down to the base, t the slab.
  void DrawSection(QPainter& P) {
    const double left = 20, right = 160, pt = 30, ut = 50, base = 120, top = 100, stepTop = 82;
    P.setPen(QPen(kTerrain, 2));
    P.drawLine(QPointF(left, pt), QPointF(right, pt));
    P.setPen(QPen(kStructure, 2));
    P.drawLine(QPointF(left, ut), QPointF(right, ut));
    P.drawRect(QRectF(50, top, 80, base - top));
    double columnFoot = top;
    if (Stepped()) {
      P.drawRect(QRectF(70, stepTop, 40, top - stepTop));
      columnFoot = stepTop;
    }
    P.drawLine(QPointF(82, columnFoot), QPointF(82, 10));
    P.drawLine(QPointF(98, columnFoot), QPointF(98, 10));
    Dim(P, QPointF(38, pt), QPointF(38, base), "h", "z");
    Dim(P, QPointF(145, ut), QPointF(145, base), "d");
    Dim(P, QPointF(135, top), QPointF(135, base), "t");
    if (Stepped()) Dim(P, QPointF(118, stepTop), QPointF(118, top), "t", "v");
  }

  void DrawPlan(QPainter& P) {
    P.setPen(QPen(kStructure, 2));
    const QPointF c(255, 75);
    if (Circular()) {
      P.drawEllipse(c, 55, 55);
      if (shape_ == TShape::SteppedCircle) P.drawEllipse(c, 32, 32);
      P.drawEllipse(c, 12, 12);
      Dim(P, QPointF(200, 140), QPointF(310, 140), "d", "p");
      if (shape_ == TShape::SteppedCircle) Dim(P, QPointF(223, 118), QPointF(287, 118), "d", "vp");
      Dim(P, QPointF(243, 75), QPointF(267, 75), "c");
      return;
    }
    const double x1 = 195, x2 = 300, y1 = 25, y2 = 125;
    if (shape_ == TShape::Strip) {
      P.drawLine(QPointF(x1, y1), QPointF(x1, y2));
      P.drawLine(QPointF(x2, y1), QPointF(x2, y2));
      P.drawLine(QPointF(240, y1), QPointF(240, y2));
      P.drawLine(QPointF(265, y1), QPointF(265, y2));
      Dim(P, QPointF(x1, 140), QPointF(240, 140), "a", "x");
      Dim(P, QPointF(240, 140), QPointF(265, 140), "c", "x");
      Dim(P, QPointF(265, 140), QPointF(x2, 140), "b", "x");
      Dim(P, QPointF(x1, 12), QPointF(x2, 12), "x");
      Dim(P, QPointF(308, y1), QPointF(308, y2), "1.00");
      return;
    }
    P.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)));
    const bool eccentric = shape_ == TShape::Eccentric || shape_ == TShape::SteppedEccentric;
    const QRectF column = eccentric ? QRectF(235, 55, 25, 25) : QRectF(243, 63, 25, 25);
    if (Stepped()) P.drawRect(column.adjusted(-15, -15, 15, 15));
    P.setPen(QPen(kStructure, 2));
    P.drawRect(column);
    Dim(P, QPointF(x1, 12), QPointF(x2, 12), "x");
    Dim(P, QPointF(325, y1), QPointF(325, y2), "y");
    if (shape_ == TShape::Eccentric) {
      Dim(P, QPointF(x1, 140), QPointF(column.left(), 140), "a", "x");
      Dim(P, QPointF(column.left(), 140), QPointF(column.right(), 140), "c", "x");
      Dim(P, QPointF(column.right(), 140), QPointF(x2, 140), "b", "x");
      Dim(P, QPointF(190, y2), QPointF(190, column.bottom()), "b", "y");
      Dim(P, QPointF(190, column.bottom()), QPointF(190, column.top()), "c", "y");
      Dim(P, QPointF(190, column.top()), QPointF(190, y1), "a", "y");
      return;
    }
    Dim(P, QPointF(column.left(), 140), QPointF(column.right(), 140), "c", "x");
    Dim(P, QPointF(190, column.bottom()), QPointF(190, column.top()), "c", "y");
    if (!Stepped()) return;
    Dim(P, QPointF(column.left() - 15, column.center().y()), QPointF(column.left(), column.center().y()), "a", "vx");
    Dim(P, QPointF(column.center().x(), column.top() - 15), QPointF(column.center().x(), column.top()), "a", "vy");
    if (shape_ == TShape::SteppedEccentric) {
      Dim(P, QPointF(column.right(), column.center().y()), QPointF(column.right() + 15, column.center().y()), "b",
          "vx");
      Dim(P, QPointF(column.center().x(), column.bottom()), QPointF(column.center().x(), column.bottom() + 15), "b",
          "vy");
    }
  }

  TShape shape_;
};

}  // namespace

TVudid_Dlg_HelpGeom::TVudid_Dlg_HelpGeom(QWidget* Parent) : QDialog(Parent) {
  setWindowTitle(QString::fromUtf8("Nápověda geometrie"));
  auto* outer = new QVBoxLayout(this);
  // The seven pictures stand in a pane that scrolls where the screen is shorter than they are.
  auto* pictures = new QWidget;
  auto* grid = new QGridLayout(pictures);
  grid->setContentsMargins(0, 0, 0, 0);
  const std::array<std::pair<const char*, TShape>, 7> types{{
      {"Centrická patka", TShape::Centric},
      {"Excentrická patka", TShape::Eccentric},
      {"Základový pas", TShape::Strip},
      {"Kruhová patka", TShape::Circle},
      {"Centrická patka stupňovitá", TShape::SteppedCentric},
      {"Excentrická patka stupňovitá", TShape::SteppedEccentric},
      {"Kruhová patka stupňovitá", TShape::SteppedCircle},
  }};
  for (std::size_t i = 0; i < types.size(); ++i) {
    auto* box = new QGroupBox(QString::fromUtf8(types[i].first), pictures);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(new TTypePicture(types[i].second, box));
    grid->addWidget(box, static_cast<int>(i / 2), static_cast<int>(i % 2));
    GB_Typy[i] = box;
  }
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("SB_Typy"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(pictures);
  outer->addWidget(scroll);
  BB_Zavri = new QPushButton(QString::fromUtf8("&Zavři"), this);
  connect(BB_Zavri, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BB_Zavri);
  outer->addLayout(buttons);
  // As large as the pictures ask, as far as the screen lets it be.
  const QMargins margins = outer->contentsMargins();
  resize(pictures->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() + margins.left() +
             margins.right(),
         pictures->sizeHint().height() + outer->spacing() + BB_Zavri->sizeHint().height() + margins.top() +
             margins.bottom());
  velt::PlaceOverOwner(this);
}

bool ShowHelpGeomDialog(TVudidBase* Document, QWidget* Parent) {
  TVudid_Dlg_HelpGeom dialog(Parent);
  dialog.Document = Document;
  return dialog.exec() == QDialog::Accepted;
}
