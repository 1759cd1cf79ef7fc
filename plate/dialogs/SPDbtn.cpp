/*
 * Lays out numbered toggle buttons with a column of side buttons and returns the chosen numbers in
 * Down. SetItemCount sizes the bit sets, the caller may then change them and the layout fields,
 * and Execute builds the buttons and runs the dialog. While it is open the choice lives only in
 * the buttons; Accept copies it to Down, so Down still holds the opening choice until OK. Numbers
 * run from 1, whereas FButtons is indexed from 0.
 */
#include "SPDbtn.h"

#include "VyberDlg.h"

#include <QPushButton>

#include <cmath>

namespace velt::plate {

TSPDBtnDlg::TSPDBtnDlg(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("SPDBtnDlg"));
  SetItemCount(50);
}

// Discards earlier bits, so Down, Enabled and Visible are to be filled after this call. A negative
// count becomes 0; a count of 3 gives 4 bits, for indices 0 to 3.
void TSPDBtnDlg::SetItemCount(std::int32_t N) {
  FItemCount = N < 0 ? 0 : N;
  const std::size_t size = static_cast<std::size_t>(FItemCount) + 1;
  Down.assign(size, false);
  Enabled.assign(size, true);
  Visible.assign(size, true);
}

// Null for a number out of range, and for every number before Prepare has built the buttons.
QPushButton* TSPDBtnDlg::Button(std::int32_t I) const {
  return I >= 1 && I <= static_cast<std::int32_t>(FButtons.size()) ? FButtons[static_cast<std::size_t>(I - 1)] : nullptr;
}

// May run again: the numbered buttons are rebuilt, the side buttons are kept and only moved.
bool TSPDBtnDlg::Prepare() {
  const std::int32_t n = FItemCount;
  if (n <= 0) return false;
  // The bit sets may have been resized by the caller: short ones count as the defaults.
  auto bit = [](const std::vector<bool>& Bits, std::int32_t I, bool Default) {
    return I < static_cast<std::int32_t>(Bits.size()) ? static_cast<bool>(Bits[static_cast<std::size_t>(I)]) : Default;
  };
  std::int32_t c = Columns;
  std::int32_t r = 0;
  if (c > 0) {
    // Rounds up: 12 numbers in 5 columns take 16 / 5 = 3 rows. With fewer numbers than columns, as
    // 3 in 5, the grid shrinks to one row of 3.
    r = (n + c - 1) / c;
    if (n / c == 0) {
      r = 1;
      c = n;
    }
  } else {
    // Nearly square, never taller than wide: 50 gives 7 rows and 56 / 7 = 8 columns.
    r = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::trunc(std::sqrt(static_cast<double>(n)))));
    c = (n + r - 1) / r;
  }
  FRows = r;
  FColumns = c;
  qDeleteAll(FButtons);
  FButtons.clear();
  const int s = Spacing, w = ButtonWidth, h = ButtonHeight;
  int x = s, y = s;
  for (std::int32_t i = 1; i <= n; ++i) {
    auto* b = new QPushButton(QString::number(i), this);
    b->setObjectName(QStringLiteral("SB_%1").arg(i));
    b->setCheckable(true);
    b->setAutoDefault(false);
    b->setGeometry(x, y, w, h);
    b->setChecked(bit(Down, i, false));
    b->setEnabled(bit(Enabled, i, true));
    b->setVisible(bit(Visible, i, true));
    FButtons.push_back(b);
    x += w + s;
    if (i % c == 0) {
      y += h + s;
      x = s;
    }
  }
  // The 80 holds the side column: 5 columns of 30 with spacing 5 give 150 + 30 + 80 = 260. The
  // least height, 267, is what the side takes: seven buttons of 30 with eight gaps of 3 are 234,
  // and the bottom row adds 33.
  const int width = c * w + (c + 1) * s + 80;
  const int height = std::max(r * h + (r + 2) * s + 35, 267);
  setFixedSize(width, height);
  constexpr int m = 3, bh = 30;
  auto side = [this](QPushButton*& B, const char* Name, const char* Text) {
    if (!B) {
      B = new QPushButton(QString::fromUtf8(Text), this);
      B->setObjectName(QLatin1String(Name));
      B->setAutoDefault(false);
    }
  };
  side(BB_OK, "BB_OK", "&OK");
  side(BB_Storno, "BB_Storno", "&Storno");
  BB_OK->setGeometry(width - 160, height - m - bh, 75, bh);
  BB_Storno->setGeometry(width - 80, height - m - bh, 75, bh);
  const char* names[7] = {"BB_VybratVse", "BB_ZrusitVse", "BB_Opacne", "BB_Puvodni", "BB_Vyber", "BB_Sude", "BB_Liche"};
  const char* texts[7] = {"&Vybrat vše", "&Zrušit vše", "&Opačně", "&Původní", "V&yber", "&Sudé", "&Liché"};
  // Read before the loop creates the side buttons. Connecting again on a second Prepare would run
  // each toggle twice and so cancel it.
  const bool fresh = !BB_Side[0];
  for (int k = 0; k < 7; ++k) {
    side(BB_Side[k], names[k], texts[k]);
    BB_Side[k]->setGeometry(width - 80, k * bh + (k + 1) * m, 75, bh);
  }
  if (fresh) {
    // Walks FButtons at the time of the click, so the connections stay valid after the numbered
    // buttons are rebuilt.
    auto all = [this](auto Act) {
      for (std::int32_t i = 1; i <= static_cast<std::int32_t>(FButtons.size()); ++i) Act(FButtons[static_cast<std::size_t>(i - 1)], i);
    };
    connect(BB_Side[0], &QPushButton::clicked, this, [all] { all([](QPushButton* B, std::int32_t) { B->setChecked(true); }); });
    connect(BB_Side[1], &QPushButton::clicked, this, [all] { all([](QPushButton* B, std::int32_t) { B->setChecked(false); }); });
    connect(BB_Side[2], &QPushButton::clicked, this, [all] { all([](QPushButton* B, std::int32_t) { B->toggle(); }); });
    connect(BB_Side[3], &QPushButton::clicked, this, [this, all] {
      all([this](QPushButton* B, std::int32_t I) {
        B->setChecked(I < static_cast<std::int32_t>(Down.size()) && Down[static_cast<std::size_t>(I)]);
      });
    });
    connect(BB_Side[4], &QPushButton::clicked, this, [this] { ChooseRange(); });
    // Toggles the even numbers and leaves the odd ones; a second click restores the first state.
    // The next button does the same for odd numbers.
    connect(BB_Side[5], &QPushButton::clicked, this, [all] {
      all([](QPushButton* B, std::int32_t I) {
        if (I % 2 == 0) B->toggle();
      });
    });
    connect(BB_Side[6], &QPushButton::clicked, this, [all] {
      all([](QPushButton* B, std::int32_t I) {
        if (I % 2 == 1) B->toggle();
      });
    });
    connect(BB_OK, &QPushButton::clicked, this, [this] { Accept(); });
    connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
  }
  return true;
}

// Adds the range to the choice without clearing the rest. The bounds are clamped to existing
// numbers, and a range such as 5 to 3 chooses nothing.
void TSPDBtnDlg::ChooseRange() {
  std::int32_t from = 1, to = FItemCount;
  if (!VyberOdDo(1, FItemCount, from, to)) return;
  for (std::int32_t i = std::max(from, 1); i <= std::min(to, FItemCount); ++i) FButtons[static_cast<std::size_t>(i - 1)]->setChecked(true);
}

// Down grows if the caller left it too short. It must be filled before accept, which ends the
// modal run.
void TSPDBtnDlg::Accept() {
  if (Down.size() < FButtons.size() + 1) Down.resize(FButtons.size() + 1, false);
  for (std::size_t i = 0; i < FButtons.size(); ++i) Down[i + 1] = FButtons[i]->isChecked();
  accept();
}

// With no numbers, false comes back without the dialog being shown.
bool TSPDBtnDlg::Execute() { return Prepare() && exec() == QDialog::Accepted; }

}  // namespace velt::plate
