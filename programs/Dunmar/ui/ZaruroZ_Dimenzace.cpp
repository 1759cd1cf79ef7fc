/*
 * Adds two result rows, mesh connection and joint between blocks, to the shared design frame and
 * supplies the joint's outline from the wall's geometry. The constructor creates the labels and
 * then lays out all four rows in common columns; ShowMoreVerdicts later fills the two new rows
 * from the joint record it is given.
 */
#include "ZaruroZ_Dimenzace.h"

#include "FClasses.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "Zaruro_Base.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

using namespace velt;

namespace {

// Registers the layer class during static initialisation. The constructor mentions the constant so
// that it counts as used.
const bool unitStarted = [] {
  velt::RegisterGDESchemaLayer(TLayer_ZaruroDimenzace::StaticClass());
  return true;
}();

// An unchecked downcast: the records passed to this frame must be TZaruroDimenzace.
TZaruroDimenzace& Record(TTLDimenzace& R) { return static_cast<TZaruroDimenzace&>(R); }

}  // namespace

TSubForm_Vypocet_Zaruro_Dimenzace::TSubForm_Vypocet_Zaruro_Dimenzace(QWidget* Parent)
    : TBlockDimenzaceOf(Parent) {
  (void)unitStarted;
  setObjectName(QStringLiteral("TSubForm_Vypocet_Zaruro_Dimenzace"));
  GB_Dimenzace->resize(GB_Dimenzace->width(), 100);
  // The x positions and widths given here are provisional. The loop at the end sets them again for
  // every row and keeps only y.
  auto make = [this](const char* Name, const char* Text, int X, int Y, int W) {
    auto* l = new QLabel(QString::fromUtf8(Text), GB_Dimenzace);
    l->setObjectName(QLatin1String(Name));
    l->setGeometry(X, Y, W, 17);
    return l;
  };
  LA_Spiraly_1 = make("LA_Spiraly_1", "BOČNÍ TLAK", 6, 58, 110);
  LA_Spiraly_2 = make("LA_Spiraly_2", "VYHOVUJE", 120, 58, 110);
  LA_Spiraly_3 = make("LA_Spiraly_3", "(100%)", 234, 58, 70);
  LA_HorniTazenaSit_1 = make("LA_HorniTazenaSit_1", "SPÁRA MEZI BLOKY", 6, 78, 110);
  LA_HorniTazenaSit_2 = make("LA_HorniTazenaSit_2", "VYHOVUJE", 120, 78, 110);
  LA_HorniTazenaSit_3 = make("LA_HorniTazenaSit_3", "(100%)", 234, 78, 70);
  // The group's bold font: the longest caption decides where the verdicts and percentages start,
  // so that "SPÁRA MEZI BLOKY" is read whole.
  const QFontMetrics metrics(GB_Dimenzace->font());
  const int caption = std::max(110, metrics.horizontalAdvance(LA_HorniTazenaSit_1->text()) + 4);
  const int verdict = std::max(metrics.horizontalAdvance(QStringLiteral("NEVYHOVUJE")),
                               metrics.horizontalAdvance(QString::fromUtf8("Nepočítám"))) + 4;
  // Each column starts 2 pixels after the one before. With a caption width of 124 and a verdict
  // width of 90, the percentage starts at 6 + 124 + 2 + 90 + 2 = 224.
  const int percent = 6 + caption + 2 + verdict + 2;
  QLabel* const rows[][3] = {{LA_Preklopeni_1, LA_Preklopeni_2, LA_Preklopeni_3},
                            {LA_Posunuti_1, LA_Posunuti_2, LA_Posunuti_3},
                            {LA_Spiraly_1, LA_Spiraly_2, LA_Spiraly_3},
                            {LA_HorniTazenaSit_1, LA_HorniTazenaSit_2, LA_HorniTazenaSit_3}};
  for (const auto& row : rows) {
    const int y = row[0]->y();
    row[0]->setGeometry(6, y, caption, 17);
    row[1]->setGeometry(6 + caption + 2, y, verdict, 17);
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to let the label reach
    // the edge.
    row[2]->setGeometry(percent, y, GB_Dimenzace->contentsRect().right() + 1 - percent, 17);
  }
}

// Joint is used directly as the index of the block below, so it must be valid and a wall must be
// set.
std::vector<std::pair<TXYPt, TXYPt>> TSubForm_Vypocet_Zaruro_Dimenzace::JointLines(std::int32_t Joint) const {
  const TZaruroBlok& below = *Wall()->GetBloky().GetBlok(Joint);
  return {{below.BodLD, below.BodLH}, {below.BodLH, below.BodPH}};
}

// A null record means there is no result for the joint, and both rows then show the not-computed
// state instead of old verdicts.
void TSubForm_Vypocet_Zaruro_Dimenzace::ShowMoreVerdicts(TTLDimenzace* R) {
  if (!R) {
    ShowNotComputed(LA_Spiraly_2, LA_Spiraly_3);
    ShowNotComputed(LA_HorniTazenaSit_2, LA_HorniTazenaSit_3);
    return;
  }
  ShowVerdict(Record(*R).Vyhovuje[3], LA_Spiraly_2, LA_Spiraly_3, Record(*R).Vyuziti[3]);
  ShowVerdict(Record(*R).Vyhovuje[4], LA_HorniTazenaSit_2, LA_HorniTazenaSit_3, Record(*R).Vyuziti[4]);
}
