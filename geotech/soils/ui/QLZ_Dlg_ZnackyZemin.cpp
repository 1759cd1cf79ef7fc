/*
 * Offers the soil and rock patterns as picture buttons and returns the name of the one clicked.
 * The table kButtons drives everything: the constructor builds the buttons and captions from it,
 * and GetPatternName maps the checked button back to its entry by index. There is no OK button,
 * since a click on a pattern stores the name and accepts the dialog at once. ExecuteDlgVzorek runs
 * the dialog and hands the name to the caller.
 */
#include "QLZ_Dlg_ZnackyZemin.h"

#include "FClasses.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "RCPshRad.h"

#include <QGroupBox>
#include <QLabel>

namespace {

constexpr char kUnit[] = "QLZ_Dlg_ZnackyZemin";

struct TButtonDef {
  const char* Name;
  const char* Caption;  // "\r\n" breaks a two-line caption; null: the button has none
  const char* Vzorek;
};

// The position in this table decides where a button appears: entries 0 to 15 go to the soils, 16
// to 31 to the rocks and the rest to the other marks. Inserting an entry shifts all later ones,
// possibly into the next group.
constexpr std::array<TButtonDef, TQL_Dlg_1_Vzorek::kPocetVzorku> kButtons = {{
    {"RB_Hlina", "Hlína", "HLINA"},
    {"RB_HlinaPiscita", "Hlína\r\npísčitá", "HLINA_PISCITA"},
    {"RB_HlinaSterkovita", "Hlína\r\nštěrkovitá", "HLINA_STERKOVITA"},
    {"RB_Jil", "Jíl", "JIL"},
    {"RB_JilPiscity", "Jíl\r\npísčitý", "JIL_PISCITY"},
    {"RB_JilSterkovity", "Jíl\r\nštěrkovitý", "JIL_STERKOVITY"},
    {"RB_NavazkaJemnozrnna", "Navážka\r\njemnozrnná", "NAVAZKA_JEMNOZRNNA"},
    {"RB_NavazkaHrubozrnna", "Navážka\r\nhrubozrnná", "NAVAZKA_HRUBOZRNNA"},
    {"RB_Pisek", "Písek", "PISEK"},
    {"RB_PisekHlinity", "Písek\r\nhlinitý", "PISEK_HLINITY"},
    {"RB_PisekJilovity", "Písek\r\njílovitý", "PISEK_JILOVITY"},
    {"RB_Sterk", "Štěrk", "STERK"},
    {"RB_SterkHlinity", "Štěrk\r\nhlinitý", "STERK_HLINITY"},
    {"RB_SterkJilovity", "Štěrk\r\njílovitý", "STERK_JILOVITY"},
    {"RB_Navazka", "Navážka", "NAVAZKA_OBECNE"},
    {"RB_Raselina", "Rašelina", "RASELINA"},
    {"RB_Brekcie", "Brekcie", "BREKCIE"},
    {"RB_Fylit", "Fylit", "FYLIT"},
    {"RB_Gabro", "Gabro", "GABRO"},
    {"RB_Granulit", "Granulit", "GRANULIT"},
    {"RB_Jilovec", "Jílovec", "JILOVEC"},
    {"RB_Prachovec", "Prachovec", "PRACHOVEC"},
    {"RB_Piskovec", "Pískovec", "PISKOVEC"},
    {"RB_Svor", "Svor", "SVOR"},
    {"RB_Trachyt", "Trachyt", "TRACHYT"},
    {"RB_Tuf", "Tuf", "TUF"},
    {"RB_Vapenec", "Vápenec", "VAPENEC"},
    {"RB_Zula", "Žula", "ZULA"},
    {"RB_VyplneDiskontinuit", "Výplně\r\ndiskontinuit", "VYPLNE_DISKONTINUIT"},
    {"RB_UltrabazickeHorniny", "Ultabazické\r\nhorniny", "ULTRABAZICKE_HORNINY"},
    {"RB_TuheTeleso", "Tuhé\r\ntěleso", "TUHE_TELESO"},
    {"RB_JinaHornina", "Jiná\r\nhornina", "JINA_HORNINA"},
    {"RB_JinaZemina_1", nullptr, "ZEMINA_45_PLNA"},
    {"RB_JinaZemina_2", nullptr, "ZEMINA_135_PLNA"},
    {"RB_JinaZemina_3", nullptr, "ZEMINA_0_TECKOVANA"},
    {"RB_JinaZemina_4", nullptr, "ZEMINA_45_TECKOVANA"},
    {"RB_JinaZemina_5", nullptr, "ZEMINA_45_135_CARKOVANA"},
    {"RB_JinaZemina_6", nullptr, "ZEMINA_90_CARKOVANA"},
    {"RB_JinaZemina_7", nullptr, "ZEMINA_30_120_PLNA"},
    {"RB_JinaZemina_8", nullptr, "ZEMINA_60_150_PLNA"},
}};

constexpr int kButtonWidth = 81;
constexpr int kButtonHeight = 49;
// Eight buttons at a pitch of 88 with a margin of 8 on both sides: 8 + 616 + 81 + 8 = 713.
constexpr int kGroupWidth = 8 + 88 * 7 + kButtonWidth + 8;
// The picture leaves the button's bevel visible around it.
constexpr int kPictureInset = 4;

// The pattern as drawn on its button: black strokes on white paper.
QImage PatternPicture(const char* Vzorek) {
  // This label is never shown; it only receives the pixmap. The inset on both sides makes the
  // picture 73 by 41 pixels.
  QLabel image;
  image.resize(kButtonWidth - 2 * kPictureInset, kButtonHeight - 2 * kPictureInset);
  velt::LoadPatternImage(0x000000, Vzorek, &image, 0xFFFFFF);
  // A pattern that gives no picture raises an error with its name instead of leaving a blank
  // button.
  if (image.pixmap().isNull()) RaiseInternalError(kUnit, 1, Vzorek);
  return image.pixmap().toImage();
}

}  // namespace

const std::array<const char*, TQL_Dlg_1_Vzorek::kPocetVzorku>& TQL_Dlg_1_Vzorek::PatternNames() {
  // The list is built once, on the first call, and has the order of the buttons. The returned
  // reference stays valid because the array is static.
  static const std::array<const char*, kPocetVzorku> names = [] {
    std::array<const char*, kPocetVzorku> n{};
    for (int i = 0; i < kPocetVzorku; ++i) n[i] = kButtons[i].Vzorek;
    return n;
  }();
  return names;
}

TQL_Dlg_1_Vzorek::TQL_Dlg_1_Vzorek(QWidget* Parent) : QDialog(Parent) {
  setObjectName("QL_Dlg_1_Vzorek");
  setWindowTitle(QString::fromUtf8("Značky zemin a hornin"));
  const int margin = 8;
  GB_Zeminy = new QGroupBox(QString::fromUtf8("Značky zemin"), this);
  GB_Zeminy->setGeometry(margin, margin, kGroupWidth, 190);
  GB_Horniny = new QGroupBox(QString::fromUtf8("Značky hornin"), this);
  GB_Horniny->setGeometry(margin, margin + 190 + 4, kGroupWidth, 190);
  GB_Jine = new QGroupBox(QString::fromUtf8("Jiné značky"), this);
  GB_Jine->setGeometry(margin, margin + 2 * (190 + 4), kGroupWidth, 76);
  setFixedSize(kGroupWidth + 2 * margin, margin + 2 * (190 + 4) + 76 + margin);

  QGroupBox* groups[3] = {GB_Zeminy, GB_Horniny, GB_Jine};
  QFont captionFont = font();
  captionFont.setPointSizeF(captionFont.pointSizeF() * 0.85);
  for (int i = 0; i < kPocetVzorku; ++i) {
    const TButtonDef& def = kButtons[i];
    // Example: entry 25, Tuf, falls in group 1, column 1, row 1, so its button stands at x = 96, y
    // = 101. With three groups of 16 places, the table can grow to 48 entries at most.
    QGroupBox* group = groups[i / 16];
    const int column = i % 8, row = (i % 16) / 8;
    auto* button = new TPushRadioButton(group);
    button->setObjectName(def.Name);
    button->setGeometry(8 + 88 * column, row == 0 ? 19 : 101, kButtonWidth, kButtonHeight);
    button->SetBitmapTransparent(false);
    button->SetBitmap(PatternPicture(def.Vzorek));
    button->setToolTip(QString::fromUtf8(def.Vzorek));
    // All buttons share one handler, which finds the clicked one by its checked state.
    connect(button, &QAbstractButton::clicked, this, [this] { RB_HlinaClick(); });
    Buttons[i] = button;
    if (def.Caption) {
      // QLabel breaks lines at a plain newline, so the table's line ends are converted. The label
      // is 87 pixels wide, 6 more than its button, and still fits the pitch of 88 without touching
      // its neighbour.
      auto* label = new QLabel(QString::fromUtf8(def.Caption).replace("\r\n", "\n"), group);
      label->setFont(captionFont);
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      label->setGeometry(8 + 88 * column - 3, row == 0 ? 70 : 155, kButtonWidth + 6, 30);
    }
  }
}

std::string TQL_Dlg_1_Vzorek::GetPatternName() const {
  // The first checked button in table order gives the name; with none checked there is no valid
  // answer, and an error is raised.
  for (int i = 0; i < kPocetVzorku; ++i)
    if (Buttons[i]->isChecked()) return kButtons[i].Vzorek;
  RaiseInternalError(kUnit, 3);
}

void TQL_Dlg_1_Vzorek::RB_HlinaClick() {
  // The name is stored before accept, so it is ready when exec returns.
  vzorek_ = GetPatternName();
  accept();
}

bool ExecuteDlgVzorek(std::string& Vzorek, QWidget* Parent) {
  TQL_Dlg_1_Vzorek dialog(Parent);
  // If the dialog is closed without a click on a pattern, the caller's Vzorek keeps its value.
  if (dialog.exec() != QDialog::Accepted) return false;
  Vzorek = dialog.Vzorek();
  return true;
}
