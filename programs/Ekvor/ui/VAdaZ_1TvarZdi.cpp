/*
 * Builds and runs the entry dialog of a single wall block. The constructor creates the number
 * edits from one table, Setup fills them from a template or from an existing block, and
 * EditsToBlock carries them back. TakeIn hands a new block to the frame, while StoreEdit writes
 * into the wall's own block and then notifies the frame. Mode and Index, set in Setup, decide
 * where the result goes, so Setup must run before either of them.
 */
#include "VAdaZ_1TvarZdi.h"

#include "QL_FormSupp.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "QL_EditLimits.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "VAdaZ_TvarZdi.h"
#include "VAda_Base.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

#include <cmath>
#include <limits>

using namespace velt;

namespace {

constexpr char kUnit[] = "VAdaZ_1TvarZdi";

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// A negative quantity number marks a value without a unit, which is captioned [-].
QString UnitCaption(std::int32_t Quantity) {
  return Quantity < 0 ? QStringLiteral("[-]") : QString::fromStdString(BracketedUnit(Quantity));
}

}  // namespace

TQL_Dlg_1_Blok::TQL_Dlg_1_Blok(TSubForm_VAda_TvarZdi* AFrame)
    : TBlockItemDialog(kUnit, {"Nový blok", "Editace bloku ", "Vsunutý blok"}, AFrame), Frame(AFrame) {
  setObjectName(QStringLiteral("TQL_Dlg_1_Blok"));
  auto* layout = new QHBoxLayout(PN_Items);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* geometry = new QGroupBox(Q("Geometrie"), PN_Items);
  auto* material = new QGroupBox(Q("Materiál"), PN_Items);
  auto* column = new QVBoxLayout;
  column->addWidget(geometry);
  column->addWidget(material);
  layout->addLayout(column);
  auto* scheme = new QGroupBox(Q("Schéma zadání"), PN_Items);
  IM_Schema = new QLabel(scheme);
  IM_Schema->setObjectName(QStringLiteral("IM_Schema"));
  IM_Schema->setPixmap(QPixmap::fromImage(SchemePicture(200, 170)));
  (new QVBoxLayout(scheme))->addWidget(IM_Schema);
  layout->addWidget(scheme);

  // Each number in the block's own range, which the drawing and the reader take too.
  struct Row {
    // Address of the dialog's member pointer, through which the loop below stores the edit it
    // creates. A new number needs a row here as well as its lines in Setup and EditsToBlock.
    TFloatEdit** edit;
    const char* name;
    const char* label;
    std::int32_t quantity;
    TEntryRange range;
    QGroupBox* group;
  };
  using B = TPZedBlok;
  const Row rows[] = {
      {&FE_b, "FE_b", "Šířka b :", ql_unit::kMainLength, B::kSideRange, geometry},
      {&FE_h, "FE_h", "Výška h :", ql_unit::kMainLength, B::kSideRange, geometry},
      {&FE_k, "FE_k", "Odskok k :", ql_unit::kMainLength, B::kStepRange, geometry},
      {&FE_o1, "FE_o1", "Odskok vlevo :", ql_unit::kMainLength, B::kStepRange, geometry},
      {&FE_o2, "FE_o2", "Odskok vpravo :", ql_unit::kMainLength, B::kStepRange, geometry},
      {&FE_Gama, "FE_Gama", "Vlastní tíha :", ql_unit::kUnitWeight, B::kGamaRange, material},
      {&FE_Treni, "FE_Treni", "Tření mezi bloky :", ql_unit::kRatio3, B::kTreniRange, material},
      {&FE_Koheze, "FE_Koheze", "Koheze :", ql_unit::kStress, B::kKohezeRange, material},
  };
  QGridLayout* gridOf[2] = {new QGridLayout(geometry), new QGridLayout(material)};
  // The next free grid row of each group, so the geometry and material rows count separately and
  // table order gives the order on screen.
  int at[2] = {0, 0};
  for (const Row& r : rows) {
    const int g = r.group == geometry ? 0 : 1;
    auto* e = new TFloatEdit(r.group);
    e->setObjectName(QLatin1String(r.name));
    // Ratios get three decimals because two would show the default friction of 0.533 as 0.53.
    QuantityEntry(
        e, r.quantity,
        {.DecPlaces = r.quantity == ql_unit::kRatio3 ? 3 : 2, .Range = FieldRange(r.range)});
    e->setFixedWidth(70);
    *r.edit = e;
    gridOf[g]->addWidget(new QLabel(Q(r.label), r.group), at[g], 0);
    gridOf[g]->addWidget(e, at[g], 1);
    gridOf[g]->addWidget(new QLabel(UnitCaption(r.quantity), r.group), at[g], 2);
    ++at[g];
  }
  FirstEdit = FE_b;
}

void TQL_Dlg_1_Blok::Setup(std::int32_t AMode, const TPZedBlok& Template, std::int32_t Block) {
  Index = Block;
  SetMode(AMode);
  TPZedBase* wall = Frame->Wall();
  // Only an edit reads the wall's block, and it is a reference to the live object. Adding and
  // inserting start from Template.
  const TPZedBlok& source = AMode == 2 && wall ? *wall->GetBloky().GetBlok(Block) : Template;
  // The foot has no joint under it and stands on nothing it could step back from.
  const bool foot = (AMode == 2 && Block == 1) || (AMode == 3 && Block == 1) ||
                    (AMode == 1 && wall && wall->GetBloky().GetCount() == 0);
  FE_b->SetValue(source.b);
  FE_h->SetValue(source.h);
  FE_o1->SetValue(source.o1);
  FE_o2->SetValue(source.o2);
  FE_Gama->SetValue(source.Gama);
  // Both settings are written in either case, so a dialog last set up for the foot gets its joint
  // edits back when set up for a higher block. Empty has to be allowed for the foot, since its
  // edits hold the unset value.
  for (TFloatEdit* e : {FE_k, FE_Treni, FE_Koheze}) {
    e->setEnabled(!foot);
    e->AttrRange()->SetAllowEmpty(foot);
  }
  if (foot) {
    for (TFloatEdit* e : {FE_k, FE_Treni, FE_Koheze}) e->SetValue(UnsetDouble());
  } else {
    FE_k->SetValue(source.k);
    FE_Treni->SetValue(source.Treni);
    FE_Koheze->SetValue(source.Koheze);
  }
}

void TQL_Dlg_1_Blok::EditsToBlock(TPZedBlok& Block) const {
  Block.b = FE_b->Value();
  Block.h = FE_h->Value();
  Block.o1 = FE_o1->Value();
  Block.o2 = FE_o2->Value();
  Block.Gama = FE_Gama->Value();
  // A disabled or blank edit leaves the block's value as it was. A new foot thus keeps the
  // defaults k = 0, friction 0.533 and cohesion 0, which come into use once another block is put
  // beneath it.
  const auto given = [](const TFloatEdit* E) { return E->isEnabled() && !E->text().trimmed().isEmpty(); };
  if (given(FE_k)) Block.k = FE_k->Value();
  if (given(FE_Treni)) Block.Treni = FE_Treni->Value();
  if (given(FE_Koheze)) Block.Koheze = FE_Koheze->Value();
}

void TQL_Dlg_1_Blok::TakeIn() {
  auto* block = new TPZedBlok;
  EditsToBlock(*block);
  // The block goes over as a raw pointer; nothing here keeps or deletes it afterwards.
  Frame->TakeInBlock(block, Mode, Index);
}

void TQL_Dlg_1_Blok::StoreEdit() {
  TPZedBase* wall = Frame->Wall();
  // The index dates from Setup, so it is checked again against the wall before the block is
  // fetched.
  if (!wall || !wall->GetBloky().ValidIndex(Index)) return;
  EditsToBlock(*wall->GetBloky().GetBlok(Index));
  // The notice comes after the write, so that the frame finds the new numbers in the block.
  Frame->BlockChanged();
}

// All coordinates are in tenths of Width; Height sets only the image size. At 200 by 170 the unit
// is 20 pixels and the lower block ends at y = 156, so a height under 0.78 of the width would cut
// it off.
QImage TQL_Dlg_1_Blok::SchemePicture(int Width, int Height) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A block on the block below, the front to the left: b the bottom face, h the height, k the
  // step of the block below in front of it, o1 and o2 the top face's overhangs.
  const double s = Width / 10.0;
  // The corners make every dimension visible: the top face overhangs by 0.6 units at each end for
  // o1 and o2, and the lower block starts 1.4 units in front of b0 for k.
  const QPointF b0(3 * s, 6 * s), b2(7 * s, 6 * s), t1(2.4 * s, 2.8 * s), t3(7.6 * s, 2.8 * s);
  p.setPen(QPen(Qt::gray, 1));
  p.drawRect(QRectF(1.6 * s, 6 * s, 6.2 * s, 1.8 * s));
  p.setPen(QPen(Qt::black, 2));
  p.drawPolygon(QPolygonF({b0, t1, t3, b2}));
  p.setPen(QPen(Qt::blue, 1));
  QFont font = p.font();
  // One sixteenth of the width, 12 pixels at 200, but at least 10 to keep the letters legible in a
  // small picture.
  font.setPixelSize(std::max(10, Width / 16));
  p.setFont(font);
  p.drawLine(QPointF(b0.x(), 6.6 * s), QPointF(b2.x(), 6.6 * s));
  p.drawText(QPointF(4.8 * s, 7.4 * s), QStringLiteral("b"));
  p.drawLine(QPointF(8.6 * s, 2.8 * s), QPointF(8.6 * s, 6 * s));
  p.drawText(QPointF(8.9 * s, 4.6 * s), QStringLiteral("h"));
  p.drawLine(QPointF(1.6 * s, 5.6 * s), QPointF(b0.x(), 5.6 * s));
  p.drawText(QPointF(1.9 * s, 5.3 * s), QStringLiteral("k"));
  p.drawLine(QPointF(t1.x(), 2.2 * s), QPointF(b0.x(), 2.2 * s));
  p.drawText(QPointF(2.2 * s, 1.8 * s), QStringLiteral("o1"));
  p.drawLine(QPointF(b2.x(), 2.2 * s), QPointF(t3.x(), 2.2 * s));
  p.drawText(QPointF(6.9 * s, 1.8 * s), QStringLiteral("o2"));
  return image;
}
