/*
 * Lets the user edit the program's options and colours on tabbed pages and hands them back only on
 * OK. The constructor builds the controls and their limits, LoadOptions fills them, and
 * StoreOptions reads them back once accept has passed the validity check. Colour edits go from a
 * picker straight into user_copy_, while the other schemes are only read through colors_;
 * ShowColorSet decides which of the two the pickers show. LoadOptions must run before the scheme
 * changes, since the constructor leaves both sources null.
 */
#include "DS_Dlg_Moznosti.h"
#include "DS_Dlg_1Item.h"

#include "DS_Units.h"
#include "FClasses.h"
#include "RCCtrls.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Red sits in the lowest byte, then green, then blue; higher bits are ignored. 0x0080FF gives red
// 255, green 128 and blue 0, and FromQColor packs that back as 255 + 256 * 128 = 33023.
QColor ToQColor(std::int32_t C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }
// The inverse of ToQColor for the three channels; the alpha of the colour is dropped.
std::int32_t FromQColor(const QColor& C) { return C.red() + 256 * C.green() + 65536 * C.blue(); }

struct TPickerPlace {
  // An index in the TColorSettings order. The same number selects the entry in Colors, in pickers_
  // and in kColorNames.
  int color;
  const char* label;
};
struct TPickerGroup {
  const char* title;
  // The list only refers to its places, so a copy of a group must not outlive the table it was
  // taken from.
  std::initializer_list<TPickerPlace> pickers;
};
using C = TColorSettings;

// Indexed by the colour number, so the order must follow TColorSettings; a swapped pair would give
// two pickers each other's object names.
constexpr const char* kColorNames[C::kColorCount] = {
    "Background", "Osa", "Mrizka", "EditSelection", "DeleteSelection", "MarkBase", "Vyznaceni",
    "Stycnik", "StycnikZahusteni", "Linie", "LinieZahusteni", "Dedira", "Makroprvek", "MakroprvekPodlozi",
    "SitKP", "PopisSitKP", "SiloveZatPrvku", "DeformacniZatPrvku", "TeplotniZatPrvku", "VlastniTihaZatPrvku",
    "VystupniHodnoty", "ReakceP", "ReakceM", "TenzorMax", "TenzorMin", "Qmax", "ObrysSkaly", "PopisSkaly"};

}  // namespace

TDlg_Moznosti::TDlg_Moznosti(QWidget* Parent) : QDialog(Parent) {
  setObjectName("Dlg_Moznosti");
  setWindowTitle(Q("Možnosti"));
  PC_Moznosti = new QTabWidget(this);
  PC_Moznosti->setObjectName("PC_Moznosti");
  auto page = [this](const char* Name, const char* Title) {
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(Name));
    PC_Moznosti->addTab(p, Q(Title));
    return p;
  };
  // The edit starts as a child of the dialog and moves to its group box when that box's grid
  // layout takes it. An edit never added to a layout would stay loose on the dialog.
  auto edit = [this](const char* Name) {
    auto* e = new TFloatEdit(this);
    e->setObjectName(QString::fromLatin1(Name));
    e->setFixedWidth(100);
    return e;
  };

  // Obecné
  QWidget* obecne = page("TS_Obecne", "Obecné");
  auto* lo = new QVBoxLayout(obecne);
  auto* schranka = new QGroupBox(Q("Schránka:"), obecne);
  CB_ObrazekBarevne = new QCheckBox(Q("Kopie má čáry a texty barevně (jinak černě)"), schranka);
  CB_ObrazekBarevne->setObjectName("CB_ObrazekBarevne");
  (new QVBoxLayout(schranka))->addWidget(CB_ObrazekBarevne);
  auto* tisk = new QGroupBox(Q("Tisk výsledků"), obecne);
  CB_Izoplochy = new QCheckBox(
      Q("Tisknout a kopírovat izoplochy a izolinie vždy černobíle (jinak podle možností tiskárny)"), tisk);
  CB_Izoplochy->setObjectName("CB_Izoplochy");
  (new QVBoxLayout(tisk))->addWidget(CB_Izoplochy);
  lo->addWidget(schranka);
  lo->addWidget(tisk);
  lo->addStretch();

  // Písmo
  QWidget* pismo = page("TS_Pismo", "Písmo");
  auto* lp = new QVBoxLayout(pismo);
  auto* vel = new QGroupBox(Q("Velikost písma [mm]"), pismo);
  auto* gp = new QGridLayout(vel);
  gp->addWidget(new QLabel(Q("Obrazovka"), vel), 0, 1);
  gp->addWidget(new QLabel(Q("Tiskárna"), vel), 0, 2);
  FE_ObrPrvky = edit("FE_ObrPrvky"), FE_PrnPrvky = edit("FE_PrnPrvky");
  FE_ObrSit = edit("FE_ObrSit"), FE_PrnSit = edit("FE_PrnSit");
  FE_ObrVysledky = edit("FE_ObrVysledky"), FE_PrnVysledky = edit("FE_PrnVysledky");
  FE_ObrSkala = edit("FE_ObrSkala"), FE_PrnSkala = edit("FE_PrnSkala");
  // The table copies the pointers, so the edits must be created before it; built earlier, it would
  // hold nulls.
  const std::pair<const char*, std::pair<TFloatEdit*, TFloatEdit*>> fonts[] = {
      {"Prvky konstrukce:", {FE_ObrPrvky, FE_PrnPrvky}},
      {"Síť kon.prvků:", {FE_ObrSit, FE_PrnSit}},
      {"Hodnoty výsledků:", {FE_ObrVysledky, FE_PrnVysledky}},
      {"Škála výsledků:", {FE_ObrSkala, FE_PrnSkala}}};
  int row = 1;
  for (const auto& [label, pair] : fonts) {
    gp->addWidget(new QLabel(Q(label), vel), row, 0);
    for (TFloatEdit* e : {pair.first, pair.second}) {
      // A size on paper [mm] has no unit object of the plate: its range bounds it.
      QuantityEdit(e, nullptr, 0, 20, false);
      // Takes 0 itself out of the range, so a text height must be above 0 mm.
      e->AttrRange()->SetIncludeMin(false);
      e->AttrFormat()->SetDecPlaces(1);
    }
    gp->addWidget(pair.first, row, 1);
    gp->addWidget(pair.second, row, 2);
    // The printer's field stands beside the screen's: its warnings name both by the line and column.
    const QString line = Q(label).chopped(1);
    pair.first->setAccessibleName(line + Q(", obrazovka"));
    pair.second->setAccessibleName(line + Q(", tiskárna"));
    ++row;
  }
  gp->setColumnStretch(3, 1);
  lp->addWidget(vel);
  lp->addStretch();

  // Zadávání
  QWidget* zadavani = page("TS_Zadavani", "Zadávání");
  auto* lz = new QVBoxLayout(zadavani);
  FE_Pocatek_X = edit("FE_Pocatek_X"), FE_Pocatek_Y = edit("FE_Pocatek_Y");
  FE_Velikost_X = edit("FE_Velikost_X"), FE_Velikost_Y = edit("FE_Velikost_Y");
  FE_Pocatek_R = edit("FE_Pocatek_R"), FE_Velikost_R = edit("FE_Velikost_R");
  FE_Pocatek_Uhel = edit("FE_Pocatek_Uhel"), FE_Velikost_Uhel = edit("FE_Velikost_Uhel");
  FE_Pocatek_Vyska = edit("FE_Pocatek_Vyska"), FE_Velikost_Vyska = edit("FE_Velikost_Vyska");
  // An origin anywhere in the model, a step above 0, a start from 0; never empty.
  for (TFloatEdit* e : {FE_Pocatek_X, FE_Pocatek_Y})
    QuantityEdit(e, LengthUnit(), -kCoordinateLimit, kCoordinateLimit, false);
  for (TFloatEdit* e : {FE_Velikost_X, FE_Velikost_Y, FE_Velikost_R, FE_Velikost_Vyska, FE_Pocatek_R, FE_Pocatek_Vyska})
    QuantityEdit(e, LengthUnit(), 0, kHuge, false);
  for (TFloatEdit* e : {FE_Velikost_Uhel, FE_Pocatek_Uhel}) QuantityEdit(e, AngleUnit(), 0, kHuge, false);
  // Only the steps lose the 0. The starts of the radius, angle and height share the same lower
  // limit but still accept it.
  for (TFloatEdit* e : {FE_Velikost_X, FE_Velikost_Y, FE_Velikost_R, FE_Velikost_Uhel, FE_Velikost_Vyska})
    e->AttrRange()->SetIncludeMin(false);

  // Builds one group with a line per origin and step pair. With Heads the column titles take row 0
  // and the lines start at row 1; without them the lines start at row 0.
  auto grid_group = [&](const char* Title, std::initializer_list<std::tuple<QString, TFloatEdit*, TFloatEdit*, const char*>> Rows,
                        bool Heads) {
    auto* g = new QGroupBox(Q(Title), zadavani);
    auto* l = new QGridLayout(g);
    int r = 0;
    if (Heads) {
      l->addWidget(new QLabel(Q("Počátek"), g), 0, 1);
      l->addWidget(new QLabel(Q("Velikost"), g), 0, 2);
      r = 1;
    }
    for (const auto& [label, origin, step, unit] : Rows) {
      // The step stands beside the origin: the warnings name each by its column and line.
      origin->setAccessibleName(Q("Počátek ") + label.chopped(1));
      step->setAccessibleName(Q("Velikost ") + label.chopped(1));
      l->addWidget(new QLabel(label, g), r, 0);
      l->addWidget(origin, r, 1);
      l->addWidget(step, r, 2);
      l->addWidget(new QLabel(Q(unit), g), r, 3);
      ++r;
    }
    l->setColumnStretch(4, 1);
    return g;
  };
  auto* mrizka = grid_group("Mřížka a krok souřadnic",
                            {{Q("X:"), FE_Pocatek_X, FE_Velikost_X, "[m]"}, {Q("Y:"), FE_Pocatek_Y, FE_Velikost_Y, "[m]"}},
                            true);
  CB_Krok = new QCheckBox(Q("Zarovnávat do mřížky"), mrizka);
  CB_Krok->setObjectName("CB_Krok");
  // Row 3 is the first free one: the heads take row 0, X row 1 and Y row 2. Another line in this
  // group would need the box moved down. The cast holds because grid_group always gives its box a
  // QGridLayout.
  static_cast<QGridLayout*>(mrizka->layout())->addWidget(CB_Krok, 3, 0, 1, 4);
  lz->addWidget(mrizka);
  lz->addWidget(grid_group("Krok poloměru", {{Q("R:"), FE_Pocatek_R, FE_Velikost_R, "[m]"}}, false));
  lz->addWidget(grid_group("Krok sevřeného úhlu oblouku",
                           {{QString(QChar(0x03B1)) + ':', FE_Pocatek_Uhel, FE_Velikost_Uhel, "[st.]"}}, false));
  lz->addWidget(grid_group("Krok výšky oblouku", {{Q("V:"), FE_Pocatek_Vyska, FE_Velikost_Vyska, "[m]"}}, false));
  lz->addStretch();

  // Barvy
  QWidget* barvy = page("TS_Barvy", "Barvy");
  auto* lb = new QVBoxLayout(barvy);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(Q("Barevné schéma: "), barvy));
  CX_BarevneSchema = new QComboBox(barvy);
  CX_BarevneSchema->setObjectName("CX_BarevneSchema");
  // The position in the list is the scheme number, which ShowColorSet and StoreOptions rely on, so
  // the items must stay unsorted and complete.
  for (int s = 0; s <= static_cast<int>(kColorSchemeRange.Max); ++s) CX_BarevneSchema->addItem(QString::fromStdString(GetColorSchemeName(s)));
  top->addWidget(CX_BarevneSchema);
  top->addStretch();
  lb->addLayout(top);
  // Every colour of TColorSettings has to appear here once. ShowColorSet goes through all the
  // indexes and uses each picker without a null test, so a colour left out would crash it.
  const TPickerGroup groups[] = {
      {"Globální", {{C::Background, "Pozadí:"}, {C::Mrizka, "Mřížka:"}, {C::Osa, "Osy:"}}},
      {"Pomocné",
       {{C::EditSelection, "Editace:"}, {C::DeleteSelection, "Mazání:"}, {C::MarkBase, "Značka:"},
        {C::Vyznaceni, "Řez, bod:"}}},
      {"Styčníky", {{C::Stycnik, "Značka:"}, {C::StycnikZahusteni, "Zahuštění sítě:"}}},
      {"Linie", {{C::Linie, "Značka:"}, {C::LinieZahusteni, "Zahuštění sítě:"}, {C::Dedira, "Nosník:"}}},
      {"Makroprvky",
       {{C::Makroprvek, "Barva výplně:"}, {C::MakroprvekPodlozi, "Podloží:"}, {C::SitKP, "Kresba sítě KP:"},
        {C::PopisSitKP, "Čísla sítě KP:"}}},
      {"Zatížení",
       {{C::SiloveZatPrvku, "Silové:"}, {C::DeformacniZatPrvku, "Deformační:"}, {C::TeplotniZatPrvku, "Teplotní:"},
        {C::VlastniTihaZatPrvku, "Vlastní tíha:"}}},
      {"Výsledky",
       {{C::VystupniHodnoty, "Hodnoty:"}, {C::ReakceP, "Silové reakce:"}, {C::ReakceM, "Mom.reakce:"},
        {C::TenzorMax, "Max.moment:"}, {C::TenzorMin, "Min.moment:"}, {C::Qmax, "Qmax:"}}},
      {"Škála", {{C::ObrysSkaly, "Obrys:"}, {C::PopisSkaly, "Písmo:"}}},
  };
  auto* columns = new QGridLayout;
  int index = 0;
  for (const TPickerGroup& g : groups) {
    auto* box = new QGroupBox(Q(g.title), barvy);
    auto* l = new QGridLayout(box);
    int r = 0;
    for (const TPickerPlace& p : g.pickers) {
      auto* picker = new TColorPicker(box);
      picker->setObjectName(QString("CP_%1").arg(QString::fromLatin1(kColorNames[p.color])));
      // The handler outlives this loop and the table, so it captures a copy of the index and not
      // the reference p.
      const int color = p.color;
      picker->OnColorValChange = [this, color](TCustomColorPicker* Sender) {
        // Changes reach the copy at once, not on OK. Before LoadOptions there is no copy, and the
        // change is dropped.
        if (user_copy_) user_copy_->Colors[static_cast<std::size_t>(color)] = FromQColor(Sender->ColorVal());
      };
      pickers_[static_cast<std::size_t>(color)] = picker;
      l->addWidget(new QLabel(Q(p.label), box), r, 0);
      l->addWidget(picker, r, 1);
      ++r;
    }
    colour_groups_.push_back(box);
    // Four groups to a row: index 5 lands in row 1, column 1.
    columns->addWidget(box, index / 4, index % 4);
    ++index;
  }
  lb->addLayout(columns);
  lb->addStretch();
  // Connected only after the list is filled. The first addItem moves the current index from -1 to
  // 0, and with the signal attached ShowColorSet would then run with no colours loaded and raise
  // its error.
  connect(CX_BarevneSchema, &QComboBox::currentIndexChanged, this, [this] { ShowColorSet(); });

  BB_OK = new QPushButton(Q("OK"), this);
  BB_OK->setObjectName("BB_OK");
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(Q("Storno"), this);
  BB_Storno->setObjectName("BB_Storno");
  connect(BB_OK, &QPushButton::clicked, this, &TDlg_Moznosti::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  auto* main = new QVBoxLayout(this);
  main->addWidget(PC_Moznosti);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  main->addLayout(buttons);
}

TDlg_Moznosti::~TDlg_Moznosti() = default;

void TDlg_Moznosti::showEvent(QShowEvent* Event) {
  PC_Moznosti->setCurrentIndex(0);
  QDialog::showEvent(Event);
}

void TDlg_Moznosti::accept() {
  // When the check fails the dialog stays open, so StoreOptions in ShowOptionsDialog reads only
  // edits that have passed it.
  if (CheckControlsValid(this)) QDialog::accept();
}

// Fills every control from the options and takes a fresh copy of the user colours, which discards
// colour edits made since the last load. Only the address of Colors is kept, so the sets must
// outlive the use of this dialog.
void TDlg_Moznosti::LoadOptions(const TPlateOptions& O, const TColorSets& Colors) {
  CB_ObrazekBarevne->setChecked(O.ClipboardInColor);
  CB_Izoplochy->setChecked(O.IsoBlackWhite);
  // The same pairs stand in StoreOptions with pointers to the fields. A new option needs a row in
  // both tables, or it is shown and not saved, or saved without having been loaded.
  const std::pair<TFloatEdit*, double> values[] = {
      {FE_ObrPrvky, O.FontViewerScreen},     {FE_PrnPrvky, O.FontViewerPrinter},
      {FE_ObrSit, O.FontMeshScreen},         {FE_PrnSit, O.FontMeshPrinter},
      {FE_ObrVysledky, O.FontResultsScreen}, {FE_PrnVysledky, O.FontResultsPrinter},
      {FE_ObrSkala, O.FontPaletteScreen},    {FE_PrnSkala, O.FontPalettePrinter},
      {FE_Pocatek_X, O.EntryGridOriginX},    {FE_Pocatek_Y, O.EntryGridOriginY},
      {FE_Velikost_X, O.EntryGridFrequencyX}, {FE_Velikost_Y, O.EntryGridFrequencyY},
      {FE_Pocatek_R, O.EntryRadiusOrigin},   {FE_Velikost_R, O.EntryRadiusFrequency},
      {FE_Pocatek_Uhel, O.EntryAngleOrigin}, {FE_Velikost_Uhel, O.EntryAngleFrequency},
      {FE_Pocatek_Vyska, O.EntryHeightOrigin}, {FE_Velikost_Vyska, O.EntryHeightFrequency}};
  for (const auto& [e, v] : values) e->SetValue(v);
  CB_Krok->setChecked(O.EntryGridSnap);
  colors_ = &Colors;
  user_copy_ = Colors.User().Copy();
  // Keeps the index change from calling ShowColorSet by signal. The direct call below is needed
  // anyway, because no signal comes when the active index equals the one already selected.
  const QSignalBlocker block(CX_BarevneSchema);
  CX_BarevneSchema->setCurrentIndex(Colors.ActiveIndex());
  ShowColorSet();
}

void TDlg_Moznosti::ShowColorSet() {
  const int scheme = CX_BarevneSchema->currentIndex();
  // Index -1 means that nothing is selected. That, or a call before LoadOptions, counts as an
  // internal error.
  if (scheme < 0 || scheme > 2 || !colors_ || !user_copy_) RaiseInternalError(kDSDlgMoznostiUnit, 1);
  // Scheme 2 is the user set and comes from the edited copy, not from colors_. Edits therefore
  // survive a switch to scheme 0 or 1 and back.
  const TColorSettings& shown = scheme == 2 ? *user_copy_ : colors_->Items(scheme);
  for (int i = 0; i < C::kColorCount; ++i) pickers_[static_cast<std::size_t>(i)]->SetColorVal(ToQColor(shown.Colors[static_cast<std::size_t>(i)]));
  // Disabling the groups blocks their pickers for schemes 0 and 1, whose colours would otherwise
  // be written into the user copy.
  for (QGroupBox* g : colour_groups_) g->setEnabled(scheme == 2);
}

// Writes all the values without checking them, so it belongs after an accepted close.
void TDlg_Moznosti::StoreOptions(TPlateOptions& O, TColorSets& Colors) {
  O.ClipboardInColor = CB_ObrazekBarevne->isChecked();
  O.IsoBlackWhite = CB_Izoplochy->isChecked();
  const std::pair<TFloatEdit*, double*> values[] = {
      {FE_ObrPrvky, &O.FontViewerScreen},      {FE_PrnPrvky, &O.FontViewerPrinter},
      {FE_ObrSit, &O.FontMeshScreen},          {FE_PrnSit, &O.FontMeshPrinter},
      {FE_ObrVysledky, &O.FontResultsScreen},  {FE_PrnVysledky, &O.FontResultsPrinter},
      {FE_ObrSkala, &O.FontPaletteScreen},     {FE_PrnSkala, &O.FontPalettePrinter},
      {FE_Pocatek_X, &O.EntryGridOriginX},     {FE_Pocatek_Y, &O.EntryGridOriginY},
      {FE_Velikost_X, &O.EntryGridFrequencyX}, {FE_Velikost_Y, &O.EntryGridFrequencyY},
      {FE_Pocatek_R, &O.EntryRadiusOrigin},    {FE_Velikost_R, &O.EntryRadiusFrequency},
      {FE_Pocatek_Uhel, &O.EntryAngleOrigin},  {FE_Velikost_Uhel, &O.EntryAngleFrequency},
      {FE_Pocatek_Vyska, &O.EntryHeightOrigin}, {FE_Velikost_Vyska, &O.EntryHeightFrequency}};
  for (const auto& [e, v] : values) *v = e->Value();
  O.EntryGridSnap = CB_Krok->isChecked();
  // The edited user colours are stored even when scheme 0 or 1 is the chosen one. The copy is
  // given away here, so LoadOptions must run again before the dialog can show colours.
  if (user_copy_) Colors.ReplaceUser(std::move(user_copy_));
  Colors.SetActiveIndex(CX_BarevneSchema->currentIndex());
}

// Until exec returns Accepted, Options and Colors are only read; a cancel returns before
// StoreOptions and so changes neither.
bool ShowOptionsDialog(TPlateOptions& Options, TColorSets& Colors, QWidget* Parent) {
  TDlg_Moznosti dialog(Parent);
  dialog.LoadOptions(Options, Colors);
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.StoreOptions(Options, Colors);
  return true;
}

}  // namespace velt::plate
