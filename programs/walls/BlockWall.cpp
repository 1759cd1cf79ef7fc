#include "BlockWall.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "RCPshRad.h"
#include "TL_WallProgram.h"
#include "WRSystem.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>

using namespace velt;

std::function<void(TBlockItemDialog*)> OnBlockItemDialogShown;

namespace {

QString Q(const char* Text) { return QString::fromUtf8(Text); }

QString UnitCaption(std::int32_t Quantity) {
  return Quantity < 0 ? QStringLiteral("[-]") : QString::fromStdString(BracketedUnit(Quantity));
}

std::uint8_t Bit(TBlokFlag F) { return static_cast<std::uint8_t>(1u << F); }

}  // namespace

// --- Frame ------------------------------------------------------------------------------------------

TSubForm_BlockWall::TSubForm_BlockWall(std::vector<TBlockColumn> Columns, QWidget* Parent)
    : QWidget(Parent), columns_(std::move(Columns)) {
  setWindowTitle(Q("Geometrie"));
  setMinimumSize(650, 190);
  auto* top = new QWidget(this);
  top->setGeometry(0, 0, 650, 54);
  IL_SklonZdi = new TIndexLabel(top);
  IL_SklonZdi->SetCaption(Q("Sklon zdi :"));
  IL_SklonZdi->setGeometry(4, 18, 70, 17);
  FE_SklonZdi = new TFloatEdit(top);
  FE_SklonZdi->setObjectName(QStringLiteral("FE_SklonZdi"));
  FE_SklonZdi->setGeometry(76, 16, 60, 21);
  FE_SklonZdi->AttrFormat()->SetDecPlaces(2);
  FE_SklonZdi->AttrRange()->SetMin(0);
  FE_SklonZdi->AttrRange()->SetMax(45);
  FE_SklonZdi->AttrRange()->SetAllowEmpty(false);
  IL_U_SklonZdi = new TIndexLabel(top);
  IL_U_SklonZdi->SetCaption(UnitCaption(ql_unit::kAngle));
  IL_U_SklonZdi->setGeometry(140, 18, 40, 17);
  GB_RezimEditace = new QGroupBox(Q("Režim zadávání"), top);
  GB_RezimEditace->setGeometry(186, 0, 150, 50);
  RB_RezimEditaceKotami = new TPushRadioButton(GB_RezimEditace);
  RB_RezimEditaceKotami->setObjectName(QStringLiteral("RB_RezimEditaceKotami"));
  RB_RezimEditaceKotami->setText(Q("&Kóty"));
  RB_RezimEditaceKotami->setGeometry(6, 18, 66, 26);
  RB_RezimEditaceKotami->setChecked(true);
  RB_RezimEditaceBloky = new TPushRadioButton(GB_RezimEditace);
  RB_RezimEditaceBloky->setObjectName(QStringLiteral("RB_RezimEditaceBloky"));
  RB_RezimEditaceBloky->setText(Q("&Bloky"));
  RB_RezimEditaceBloky->setGeometry(76, 18, 66, 26);
  auto button = [top](const char* Name, const char* Caption, int X) {
    auto* b = new QPushButton(Q(Caption), top);
    b->setObjectName(QLatin1String(Name));
    b->setGeometry(X, 16, 76, 25);
    return b;
  };
  BB_Pridat = button("BB_Pridat", "&Přidat", 344);
  BB_Vsunout = button("BB_Vsunout", "&Vsunout", 422);
  BB_Editovat = button("BB_Editovat", "&Editovat", 500);
  BB_Odstranit = button("BB_Odstranit", "O&dstranit", 578);
  PN_Extra = new QWidget(top);
  PN_Extra->setGeometry(656, 0, 0, 54);

  CG_Bloky = new TCellGrid(this);
  CG_Bloky->setObjectName(QStringLiteral("CG_Bloky"));
  CG_Bloky->SetMode(cmListbox);
  CG_Bloky->Appereance().SetHeaderRowCount(2);
  CG_Bloky->setGeometry(0, 58, 650, 132);
  for (const TBlockColumn& c : columns_) {
    auto* cell = new TFloatEditCell(this);
    cell->AttrFormat()->SetDecPlaces(2);
    Cells.push_back(cell);
    TColumn* column = CG_Bloky->Columns().Add();
    column->SetCell(cell);
    column->SetEnabled(false);
    column->SetWidth(70);
    column->Header().Row0()->SetCaption(Q(c.Caption));
    column->Header().Row1()->SetCaption(UnitCaption(c.Quantity));
  }
  CG_Bloky->SetScrollbars(ssVertical);
  CG_Bloky->OnCaptionRow = [this](TCustomCellGrid*, int Row, QString& Caption) {
    const std::int32_t block = RowBlock(Row);
    Caption = block > 0 ? QString::number(block) : QString();
  };
  CG_Bloky->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Bloky->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_Bloky->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    const std::int32_t block = RowBlock(Row);
    if (block <= 0) return;
    if (Column < 0 || Column >= static_cast<int>(columns_.size())) RaiseInternalError(UnitName(), 2);
    auto* cell = static_cast<TFloatEditCell*>(Cell);
    if (columns_[static_cast<std::size_t>(Column)].DashOnFoot && block == Blocks()->GetBaseIndex())
      cell->SetText(QStringLiteral("-"));
    else
      cell->SetValue(CellValue(block, Column));
  };
  CG_Bloky->OnLFocus = [this](TCustomCellGrid*, int Row) {
    if (Updating) return;
    FocusBlock(RowBlock(Row));
  };
  CG_Bloky->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (!Updating) SelectRow(Row, Selected);
  };
  CG_Bloky->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatClick(); };

  FE_SklonZdi->OnChangedValue = [this](TCustomTextEdit*) {
    if (Updating) return;
    StoreControls();
    RedrawLayer();
  };
  for (TPushRadioButton* b : {RB_RezimEditaceKotami, RB_RezimEditaceBloky})
    connect(b, &QRadioButton::clicked, this, [this] {
      if (Updating) return;
      StoreControls();
      RedrawLayer();
    });
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
}

void TSubForm_BlockWall::SetDocument(TQLBase* ADocument) {
  Updating = true;
  Document = dynamic_cast<TTLWallBase*>(ADocument);
  if (Document) LoadControls();
  Updating = false;
  UpdateButtons();
}

void TSubForm_BlockWall::Refresh() {
  const bool was = Updating;
  Updating = true;
  LoadControls();
  Updating = was;
  RefreshRows();
  UpdateButtons();
}

void TSubForm_BlockWall::LoadControls() {
  if (!Document) return;
  FE_SklonZdi->SetValue(Sklon());
  RB_RezimEditaceBloky->setChecked(RezimBloky());
  RB_RezimEditaceKotami->setChecked(!RezimBloky());
  RebuildRowMap();
  CG_Bloky->Rows().SetCount(static_cast<int>(rowBlocks_.size()));
  CG_Bloky->Cells()->RefreshAll();
}

void TSubForm_BlockWall::StoreControls() {
  if (!Document) return;
  if (FE_SklonZdi->text().trimmed().size() > 0) Sklon() = FE_SklonZdi->Value();
  RezimBloky() = RB_RezimEditaceBloky->isChecked();
  Document->StructureChanged();
  UpdateButtons();
}

void TSubForm_BlockWall::UpdateButtons() {
  const int rows = CG_Bloky->Rows().Count();
  BB_Vsunout->setEnabled(rows > 0);
  BB_Editovat->setEnabled(rows > 0);
  BB_Odstranit->setEnabled(rows > 1);
}

void TSubForm_BlockWall::RebuildRowMap() {
  rowBlocks_.clear();
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  for (std::int32_t i = blocks->GetLastIndex(); i >= blocks->GetBaseIndex(); --i) rowBlocks_.push_back(i);
}

std::int32_t TSubForm_BlockWall::RowBlock(std::int32_t Row) const {
  return Row >= 0 && Row < static_cast<std::int32_t>(rowBlocks_.size()) ? rowBlocks_[static_cast<std::size_t>(Row)] : 0;
}

std::int32_t TSubForm_BlockWall::BlockRow(std::int32_t Block) const {
  const auto it = std::find(rowBlocks_.begin(), rowBlocks_.end(), Block);
  return it == rowBlocks_.end() ? -1 : static_cast<std::int32_t>(it - rowBlocks_.begin());
}

std::int32_t TSubForm_BlockWall::FocusedRow() const { return CG_Bloky->Cells()->FocusedRow(); }

void TSubForm_BlockWall::FocusBlock(std::int32_t Block) {
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) {
    std::uint8_t& flags = BlockFlags(i);
    if (!(flags & Bit(c_BlokFocus))) continue;
    flags = static_cast<std::uint8_t>(flags & ~Bit(c_BlokFocus));
    RedrawBlock(i);
  }
  if (!blocks->ValidIndex(Block)) return;
  BlockFlags(Block) = static_cast<std::uint8_t>(BlockFlags(Block) | Bit(c_BlokFocus));
  RedrawBlock(Block);
}

void TSubForm_BlockWall::FocusBlockRow(std::int32_t Block) {
  const std::int32_t row = BlockRow(Block);
  if (row < 0) return;
  CG_Bloky->Cells()->SetFocusedRow(row);
  // Focusing the focused row again focuses its block all the same.
  FocusBlock(Block);
}

void TSubForm_BlockWall::SelectRow(std::int32_t Row, bool Selected) {
  const std::int32_t block = RowBlock(Row);
  if (block <= 0) return;
  std::uint8_t& flags = BlockFlags(block);
  flags = static_cast<std::uint8_t>(Selected ? flags | Bit(c_BlokSelect) : flags & ~Bit(c_BlokSelect));
  RedrawBlock(block);
  TRows& rows = CG_Bloky->Rows();
  if (!Selected || rows.LSelectedCount() < rows.Count()) return;
  // At least one block stays: the top one is unselected again.
  const std::int32_t topBlock = RowBlock(0);
  BlockFlags(topBlock) = static_cast<std::uint8_t>(BlockFlags(topBlock) & ~Bit(c_BlokSelect));
  const bool was = Updating;
  Updating = true;
  rows.SetLSelected(0, false);
  Updating = was;
  RedrawBlock(topBlock);
}

void TSubForm_BlockWall::RefreshRows() { CG_Bloky->Cells()->RefreshAll(); }

void TSubForm_BlockWall::RedrawBlock(std::int32_t Block) {
  if (!Layer) return;
  // Item k draws block k (from 1) of the layer.
  const std::int32_t item = Block - (Blocks() ? Blocks()->GetBaseIndex() : 1);
  Layer->InvalidateItem(item);
  Layer->RefreshItem(item);
}

void TSubForm_BlockWall::RedrawLayer() {
  if (!Layer) return;
  Layer->Invalidate();
  Layer->Refresh();
}

void TSubForm_BlockWall::BlockChanged() {
  if (Document) Document->StructureChanged();
  RefreshRows();
  RedrawLayer();
}

void TSubForm_BlockWall::PlaceDialog(QWidget* Dialog) {
  const QPoint above = CG_Bloky->mapToGlobal(QPoint(0, 0));
  const QPoint below = CG_Bloky->mapToGlobal(QPoint(0, CG_Bloky->height()));
  PlaceFormAtPoint(Dialog, below, above);
}

void TSubForm_BlockWall::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  Updating = true;
  RebuildRowMap();
  CG_Bloky->Rows().SetCount(static_cast<int>(rowBlocks_.size()));
  for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) {
    const std::int32_t row = BlockRow(i);
    const std::uint8_t flags = BlockFlags(i);
    if (flags & Bit(c_BlokFocus)) CG_Bloky->Cells()->SetFocusedRow(row);
    CG_Bloky->Rows().SetLSelected(row, (flags & Bit(c_BlokSelect)) != 0);
  }
  Updating = false;
  FocusBlock(RowBlock(FocusedRow()));
  UpdateButtons();
  CG_Bloky->Cells()->RefreshAll();
  FrameShown();
}

void TSubForm_BlockWall::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  CG_Bloky->setGeometry(0, 58, width(), std::max(0, height() - 58));
}

void TSubForm_BlockWall::BB_PridatClick() {
  OpenDialog(1, 0);
  UpdateButtons();
}

void TSubForm_BlockWall::BB_VsunoutClick() {
  const std::int32_t block = RowBlock(FocusedRow());
  if (block <= 0) return;
  OpenDialog(3, block);
  UpdateButtons();
}

void TSubForm_BlockWall::BB_EditovatClick() {
  const std::int32_t block = RowBlock(FocusedRow());
  if (block <= 0) return;
  OpenDialog(2, block);
  UpdateButtons();
}

void TSubForm_BlockWall::BB_OdstranitClick() {
  TWRCollection* blocks = Document ? Blocks() : nullptr;
  if (!blocks) return;
  TRows& rows = CG_Bloky->Rows();
  const std::int32_t count = rows.Count();
  if (rows.LSelectedCount() == 0) {
    const std::int32_t block = RowBlock(FocusedRow());
    if (block <= 0) {
      AppMessageDlg("Pozice pro zrušení bloku v řádku není správně nastavena.\rKončím odstranění bloku!", mkError,
                    mbOK, 0, -1);
      return;
    }
    std::uint8_t& flags = BlockFlags(block);
    const std::uint8_t before = flags;
    flags = static_cast<std::uint8_t>((flags | Bit(c_BlokToDelete)) & ~Bit(c_BlokSelect));
    RedrawBlock(block);
    if (AppMessageDlg("Chcete odstranit blok: " + std::to_string(block), mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      BlockFlags(block) = before;
      RedrawBlock(block);
      return;
    }
    if (Layer) Layer->Invalidate();
    Updating = true;
    rows.Delete(FocusedRow());
    blocks->AtClear(block);
    Updating = false;
  } else {
    const std::int32_t selected = rows.LSelectedCount();
    std::vector<std::int32_t> marked;
    std::vector<std::uint8_t> before;
    for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) before.push_back(BlockFlags(i));
    for (std::int32_t r = 0; r < count; ++r) {
      if (!rows.LSelected(r)) continue;
      const std::int32_t block = RowBlock(r);
      marked.push_back(block);
      BlockFlags(block) = static_cast<std::uint8_t>((BlockFlags(block) | Bit(c_BlokToDelete)) & ~Bit(c_BlokSelect));
      RedrawBlock(block);
    }
    char question[200];
    std::snprintf(question, sizeof question, "Chcete odstranit všechny vybrané bloky (aktuální počet: %d z %d)",
                  selected, count);
    if (AppMessageDlg(question, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      for (std::int32_t i = blocks->GetBaseIndex(); i <= blocks->GetLastIndex(); ++i) {
        BlockFlags(i) = before[static_cast<std::size_t>(i - blocks->GetBaseIndex())];
        RedrawBlock(i);
      }
      return;
    }
    if (Layer) Layer->Invalidate();
    // From the highest block down, so that the indexes still to delete stay valid.
    std::sort(marked.rbegin(), marked.rend());
    Updating = true;
    for (const std::int32_t block : marked) {
      rows.Delete(BlockRow(block));
      blocks->AtClear(block);
      RebuildRowMap();
    }
    Updating = false;
  }
  Document->StructureChanged();
  Updating = true;
  RebuildRowMap();
  rows.SetCount(static_cast<int>(rowBlocks_.size()));
  Updating = false;
  RefreshRows();
  RedrawLayer();
  UpdateButtons();
}

// --- One-item dialog ----------------------------------------------------------------------------------

TBlockItemDialog::TBlockItemDialog(const char* Unit, QWidget* Parent) : QDialog(Parent), unit_(Unit) {
  auto* layout = new QVBoxLayout(this);
  PN_Items = new QWidget(this);
  layout->addWidget(PN_Items, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_Pridej = new QPushButton(Q("&Přidej"), this);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK = new QPushButton(Q("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_Storno = new QPushButton(Q("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

void TBlockItemDialog::SetMode(std::int32_t AMode) {
  if (AMode < 1 || AMode > 3) RaiseInternalError(unit_, 1);
  Mode = AMode;
  setWindowTitle(QString::fromStdString(ModeCaption(Mode)));
  BB_Pridej->setVisible(Mode != 2);
  BB_Pridej->setText(Mode == 3 ? Q("&Vsuň") : Q("&Přidej"));
  BB_Pridej->setDefault(Mode != 2);
  BB_OK->setVisible(Mode == 2);
  BB_OK->setDefault(Mode == 2);
}

bool TBlockItemDialog::EditsValid() { return CheckControlsValid(PN_Items); }

bool TBlockItemDialog::BB_PridejClick() {
  if (Mode == 2 || !EditsValid()) return false;
  TakeIn();
  if (FirstEdit) FirstEdit->setFocus();
  return true;
}

void TBlockItemDialog::accept() {
  if (Mode == 2) {
    if (!EditsValid()) return;
    StoreEdit();
  }
  QDialog::accept();
}

int TBlockItemDialog::Execute() {
  if (OnBlockItemDialogShown) {
    show();
    OnBlockItemDialogShown(this);
    if (!isVisible()) return result();
  }
  return exec();
}
