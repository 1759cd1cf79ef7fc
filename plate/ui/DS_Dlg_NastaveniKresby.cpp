/*
 * Shows the drawing flags of a view as check boxes on tabbed pages and writes them back on OK. The
 * constructor describes each box by its flag, name and caption, and files it in boxes_ under the
 * flag's number. LoadFlags and StoreFlags then walk that array by index, so they need not know on
 * which page a box stands. ShowDrawingSettingsDialog runs the sequence of load, exec and store.
 */
#include "DS_Dlg_NastaveniKresby.h"

#include "DS_Settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velt::plate {

namespace {

struct TBox {
  // The index of the flag in TPreprocessorDrawFlags and of its box in boxes_. Two boxes with the
  // same flag would leave the first one unconnected to any value.
  int flag;
  const char* name;
  const char* caption;
};

QString Q(const char* Text) { return QString::fromUtf8(Text); }

}  // namespace

TDlg_NastaveniKresby::TDlg_NastaveniKresby(QWidget* Parent) : QDialog(Parent) {
  setObjectName("Dlg_NastaveniKresby");
  setWindowTitle(Q("Nastavení kresby"));
  resize(418, 259);

  // Makes the boxes in the order of the list, which is the order on the screen only; the flag
  // number alone ties a box to its value. The closing stretch keeps the boxes together at the
  // start of the layout.
  auto add = [this](QWidget* Owner, QBoxLayout* Layout, std::initializer_list<TBox> Boxes) {
    for (const TBox& b : Boxes) {
      auto* cb = new QCheckBox(Q(b.caption), Owner);
      cb->setObjectName(QString::fromLatin1(b.name));
      boxes_[static_cast<std::size_t>(b.flag)] = cb;
      Layout->addWidget(cb);
    }
    Layout->addStretch();
  };
  auto group = [&add](const QString& Title, std::initializer_list<TBox> Boxes, bool Across) {
    auto* g = new QGroupBox(Title);
    // The cast gives both branches of the choice a common type, as the two layout classes do not
    // convert to each other.
    add(g, Across ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g), Boxes);
    return g;
  };
  auto page = [this](const char* Name, const char* Title) {
    auto* p = new QWidget;
    p->setObjectName(QString::fromLatin1(Name));
    PC_Nastaveni->addTab(p, Q(Title));
    return p;
  };

  // The page lambda uses this member, so the tab widget must exist before the first page is made.
  PC_Nastaveni = new QTabWidget(this);
  PC_Nastaveni->setObjectName("PC_Nastaveni");

  QWidget* obecne = page("TS_Obecne", "Obecné");
  add(obecne, new QVBoxLayout(obecne), {{dfOsy, "CB_Osy", "Osy"}, {dfMrizka, "CB_Mrizka", "Mřížku"}});

  QWidget* topologie = page("TS_Topologie", "Topologie");
  auto* lt = new QVBoxLayout(topologie);
  // The row has no widget yet, and the group boxes put into it have no parent. They become
  // children of the page when lt takes the row.
  auto* row = new QHBoxLayout;
  row->addWidget(group(Q("Styčníky"),
                       {{dfStycniky_Znacky, "CB_Stycniky_Znacky", "Značky"},
                        {dfStycniky_Podpory, "CB_Stycniky_Podpory", "Podpory"},
                        {dfStycniky_Zahusteni, "CB_Stycniky_Zahusteni", "Zahuštění sítě"},
                        {dfStycniky_Cislo, "CB_Stycniky_Cislo", "Čísla"}},
                       false));
  row->addWidget(group(Q("Linie"),
                       {{dfLinie_Pocatek, "CB_Linie_Pocatek", "Počátek a směr"},
                        {dfLinie_Podpory, "CB_Linie_Podpory", "Podpory"},
                        {dfLinie_Zahusteni, "CB_Linie_Zahusteni", "Zahuštění sítě"},
                        {dfLinie_Dedira, "CB_Linie_Dedira", "Nosníky"},
                        {dfLinie_Cislo, "CB_Linie_Cislo", "Čísla"}},
                       false));
  auto* column = new QVBoxLayout;
  column->addWidget(group(Q("Makroprvky"),
                          {{dfMakroprvky_Podlozi, "CB_Makroprvky_Podlozi", "Podloží"},
                           {dfMakroprvky_Cisla, "CB_Makroprvky_Cisla", "Čísla"},
                           {dfMakroprvky_SmerVyztuze, "CB_Makroprvky_SmerVyztuze", "Směry výztuží"}},
                          false));
  column->addWidget(group(Q("Otvory"), {{dfOtvory_Cisla, "CB_Otvory_Cisla", "Čísla"}}, false));
  row->addLayout(column);
  lt->addLayout(row);
  lt->addWidget(group(Q("Síť konečných prvků"),
                      {{dfMakroprvky_SitKP, "CB_Makroprvky_SitKP", "Vykreslovat"},
                       {dfCislaUzlu, "CB_CislaUzlu", "Čísla uzlů"},
                       {dfCislaPrvku, "CB_CislaPrvku", "Čísla konečných prvků"}},
                      true));

  QWidget* zatizeni = page("TS_Zatizeni", "Zatížení");
  auto* lz = new QHBoxLayout(zatizeni);
  lz->addWidget(group(Q("Topologických prvků"),
                      {{dfZatStycniku, "CB_ZatStycniku", "Styčníků"},
                       {dfZatLinii, "CB_ZatLinii", "Linií"},
                       {dfZatMakroprvku, "CB_ZatMakroprvku", "Makroprvků"}},
                      false));
  lz->addWidget(group(Q("Volná"),
                      {{dfZatVolnaRariru, "CB_ZatVolnaRariru", "Bodová"},
                       {dfZatVolnaLiniova, "CB_ZatVolnaLiniova", "Liniová"},
                       {dfZatVolnaPlosna, "CB_ZatVolnaPlosna", "Plošná"}},
                      false));

  BB_OK = new QPushButton(Q("OK"), this);
  BB_OK->setObjectName("BB_OK");
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(Q("Storno"), this);
  BB_Storno->setObjectName("BB_Storno");
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);

  auto* main = new QVBoxLayout(this);
  main->addWidget(PC_Nastaveni);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  main->addLayout(buttons);
}

void TDlg_NastaveniKresby::LoadFlags(const TPreprocessorDrawFlags& Flags) {
  // There is no null test, so each of the 24 flags needs a box from the constructor: 2 on the
  // first page, 16 on the second and 6 on the third.
  for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(Flags[i] != 0);
}

void TDlg_NastaveniKresby::StoreFlags(TPreprocessorDrawFlags& Flags) const {
  // Any nonzero flag is loaded as a tick and comes back as 1, so a value such as 5 is not
  // preserved.
  for (std::size_t i = 0; i < boxes_.size(); ++i) Flags[i] = boxes_[i]->isChecked() ? 1 : 0;
}

void TDlg_NastaveniKresby::showEvent(QShowEvent* Event) {
  // Index 1 depends on the order of the page calls in the constructor; a page added ahead of
  // "Topologie" would shift it. It applies at each show, so a page chosen earlier is not
  // remembered.
  PC_Nastaveni->setCurrentIndex(1);
  QDialog::showEvent(Event);
}

bool ShowDrawingSettingsDialog(TPreprocessorDrawFlags& Flags, QWidget* Parent) {
  TDlg_NastaveniKresby dialog(Parent);
  dialog.LoadFlags(Flags);
  // Every way of closing other than OK returns here, before anything is written to Flags.
  if (dialog.exec() != QDialog::Accepted) return false;
  dialog.StoreFlags(Flags);
  return true;
}

}  // namespace velt::plate
