/*
 * Draws the model's free lines, takes new ones from the graphic line entry, and runs the side
 * panel that lists and configures them. The layer finds a line through the document by zero-based
 * item number and adds the list's base index on the way. A line entered on the canvas reaches
 * ItemAdd, which turns the picks into point references, completes the geometry, checks it and
 * hands the line to the document. The panel's buttons and menus write the line kind, method and
 * direction to the administrator first, and the Update methods then read them back into captions
 * and checks. That order matters, because the buttons mirror the administrator's state, while
 * ArcMethod alone reads the checked menu item.
 */
#include "BrenzoZ_VolneLinie.h"

#include "BrenzoZ_Dlg_1VolnaLinie.h"
#include "Brenzo_Base.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_SupportDraw.h"
#include "Brenzo_VolneLinie.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "FConst.h"
#include "GDEAdmin.h"
#include "GDEEntry.h"
#include "GDESchem.h"
#include "HXGeom2D.h"
#include "HXOblouk.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace velt::brenzo {

namespace {

// The initialiser runs at static initialisation and registers the layer class for its side effect.
// The constructor mentions the constant so that it counts as used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_VolneLinie::StaticClass());
  return true;
}();

// The carriage return starts a new line in the message box, so this can be appended directly to an
// error sentence.
const std::string kOpravte = std::string("\r") + "Opravte zadání!";

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// A unit without a name falls back to metres, so the header then reads "[m]".
QString UnitText() {
  const std::string unit = QuantityUnit(ql_unit::kMainLength);
  return QStringLiteral("[%1]").arg(unit.empty() ? QStringLiteral("m") : QString::fromStdString(unit));
}

}  // namespace

// --- Layer ---------------------------------------------------------------------------------------

TLayer_VolneLinie::TLayer_VolneLinie(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoItems(Adapter), Settings(std::make_unique<TNastaveniVolneLinie>()) {
  (void)unitStarted;
  SetItemClass(icLinies);
}

// Zero while there is no document or no list. Line checks against this count, so every item is
// then refused before the list is touched.
std::int32_t TLayer_VolneLinie::ItemTotal() const {
  return Document && Document->GetVolneLinie() ? Document->GetVolneLinie()->GetCount() : 0;
}

// Item counts from 0, the list from its base index: with a base of 1, item 0 reads entry 1.
// Anything out of range gives null, which callers have to test.
TBrenzo_VolnaLinie* TLayer_VolneLinie::Line(std::int32_t Item) const {
  if (Item < 0 || Item >= ItemTotal()) return nullptr;
  TBrenzo_VolnaLinieList* list = Document->GetVolneLinie();
  return static_cast<TBrenzo_VolnaLinie*>(list->GetItem(list->GetBaseIndex() + Item));
}

std::uint8_t TLayer_VolneLinie::ItemFlags(std::int32_t Item) const {
  const TBrenzo_VolnaLinie* l = Line(Item);
  return l ? l->Stav : 0;
}

// The state is written through the document, not straight into the line. An item out of range is
// ignored.
void TLayer_VolneLinie::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  if (Line(Item)) Document->SetVolnaLinieStav(Item, Flags);
}

// Modes 1 and 2 enable the line-kind buttons, 0 and 3 disable them, and any other value leaves
// them as they are. The base class is told last, after the buttons and the entry method have been
// prepared for the new mode.
void TLayer_VolneLinie::SetEditMode(std::int32_t Mode) {
  if (Mode == EditMode()) return;
  auto* panel = dynamic_cast<TSubForm_VolneLinie*>(Panel);
  if (panel && Mode >= 0 && Mode <= 3) panel->SetLineKindButtonsEnabled(Mode == 1 || Mode == 2);
  if (Mode == 1) {
    // UpdateLineKind also sets the entry method that suits the current kind. Without a panel
    // nobody else would set it, so the ends are then limited to picking.
    if (panel) panel->UpdateLineKind();
    else if (TCustomGDEAdmin* admin = GetAdmin()) admin->SetEntryLinieMethod(lmSelectOnly);
  }
  TLayer_BrenzoItems::SetEditMode(Mode);
}

// The points layer is only linked and may be absent. Its click handler is cleared together with
// its pick mode, so a later click there cannot reach a handler set for the mode being left.
void TLayer_VolneLinie::LeaveLinkedModes() {
  if (!Body) return;
  Body->SetPickMode(0);
  Body->PickMode->OnModeMouseClick = nullptr;
}

void TLayer_VolneLinie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzo_VolnaLinie* line = Line(Item);
  if (!line || !IsDrawn(Settings->KreslitLinie)) return;
  const TItemLook look = ItemLook(Active(), line->Stav);
  // A width of zero means the look has no width of its own, and the world's current pen width
  // stays in force.
  if (look.PenWidthMM > 0) World->SetPenWidth(TUnitsValue{look.PenWidthMM, unMM});
  const TColor colour = look.Of(static_cast<TColor>(Settings->BarvaLinie));
  World->SetPenStyle(psSolid);
  World->SetPenColor(colour);
  World->SetTextFontColor(colour);
  // A bit mask for DrawLineWithEnds: 1 asks for the end symbols, 4 for their labels. With both on
  // the value is 5. Labels also need the look to allow texts.
  std::uint8_t parts = 0;
  if (IsDrawn(Settings->KreslitZnacky)) parts |= 1;
  if (look.Texts && IsDrawn(Settings->KreslitPopis)) parts |= 4;
  // The end symbols carry no number of their own.
  const TSymbolColors colours =
      MakeSymbolColors4(look.Of(static_cast<TColor>(Settings->BarvaZnacky)), look.Of(static_cast<TColor>(Settings->BarvaPopisu)),
                        colour, look.Of(static_cast<TColor>(Settings->BarvaCisla)));
  DrawLineWithEnds(*World, *line, parts, colours, kVolneLinieUnit, 12);
  // A circle has no start point to mark, so the arrow is left to segments and arcs.
  if (line->GeometrickyTyp != TBrenzo_LinieBase::kKruznice && IsDrawn(Settings->KreslitZacatek))
    DrawLineDirectionArrow(*World, *line, look.Of(static_cast<TColor>(Settings->BarvaZacatku)));
}

// The pointer arrives in drawn coordinates, where heights may be exaggerated, while the line is
// stored in true ones. The point is therefore converted back before the test. The tolerance is 3
// mm on the drawing, so it covers less of the model as the view is enlarged. An inactive layer or
// a missing item gets the base test.
bool TLayer_VolneLinie::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TBrenzo_VolnaLinie* line = Line(Item);
  if (!Active() || !line) return TQelLayer::ItemContainsPt(World, Item, Pt);
  return line->HitTest(RemoveHeightExaggeration(Pt), World->MMToWorld(3.0));
}

TXYRect TLayer_VolneLinie::GetItemRect(TWorld* World, std::int32_t Item) {
  const TBrenzo_VolnaLinie* line = Line(Item);
  return line ? LineItemRect(*World, *line) : TXYRect{0, 0, 0, 0};
}

// Every check that can refuse the line comes before the question about losing the mesh, so the
// user is not asked to give up the mesh for a line that fails. Each early return leaves the
// document without the new line.
void TLayer_VolneLinie::ItemAdd(const TItemAddInfo& Info) {
  if (!Panel || !Document) return;
  // Kinds 1, 2 and 3 are segment, arc and circle. The test must precede the mapping below, which
  // would take any other number for a circle.
  if (Info.Kind < 1 || Info.Kind > 3) RaiseInternalError(kVolneLinieUnit, 13);
  const std::int32_t kind = Info.Kind == 1   ? TBrenzo_LinieBase::kUsecka
                            : Info.Kind == 2 ? TBrenzo_LinieBase::kOblouk
                                             : TBrenzo_LinieBase::kKruznice;
  // With stretched heights a circular shape on the screen is not circular in the model, so the
  // entered centre and radius would not fit. A segment needs only its two ends, and these convert
  // one by one, so it is allowed at any factor.
  if (NasobitelVysky() != 1.0 && kind != TBrenzo_LinieBase::kUsecka) {
    ShowError(kind == TBrenzo_LinieBase::kOblouk
                  ? "Obloukovou linii je možno graficky zadat jen při násobiteli výšky rovném 1.00!"
                  : "Kruhovou linii je možno graficky zadat jen při násobiteli výšky rovném 1.00!");
    return;
  }
  // A picked end is a point of the points layer; anything else is where the user clicked.
  auto position = [&](const TLinieEndInfo& End) {
    // The stored coordinates are used as they are, with no conversion, so the line ends exactly on
    // the point and not on the nearby pixel that was clicked.
    if (Body && End.Item >= 0 && End.Item < Body->GetItemCount()) return Body->Point(End.Item);
    return RemoveHeightExaggeration(End.Pt);
  };
  // The pointer owns the line until it is handed to the document, so the refusals below free it
  // without further code.
  auto line = std::make_unique<TBrenzo_VolnaLinie>(Document);
  line->SetDefaults();
  line->GeometrickyTyp = kind;
  TXYPt start{0, 0}, end{0, 0};
  if (kind == TBrenzo_LinieBase::kKruznice) {
    // A circle has one reference position, its centre, and uses it for both ends. This is why the
    // test for distinct ends applies only to the other two kinds.
    start = end = position(Info.CircleCentre);
  } else {
    start = position(Info.Start);
    end = position(Info.End);
    // Two different clicks can still give one position, for example when both pick the same point.
    if (SameXYPoint(start, end)) {
      ShowError("Linie musí mít různé body na začátku a na konci!" + kOpravte);
      return;
    }
  }
  TBrenzoBase::TPointRef first, second;
  // Turns the two positions into references to points of the model. The line keeps these
  // references, so it cannot be built when they are not found.
  if (!Document->ResolveLineEnds(kind, start, end, first, second)) {
    ShowError("Body nebyly nalezeny!" + kOpravte);
    return;
  }
  // An end refers either to a free point, by index alone, or to an interface point, by index and
  // interface number. The interface number is set to 0 for a free point, so no stray value remains
  // in the line.
  line->Bod1Volny = first.Volny;
  line->Index1 = first.Index;
  line->IndexRozhr1 = first.Volny ? 0 : first.Rozhrani;
  line->Bod2Volny = second.Volny;
  line->Index2 = second.Index;
  line->IndexRozhr2 = second.Volny ? 0 : second.Rozhrani;
  line->Volna = true;
  if (kind == TBrenzo_LinieBase::kOblouk) {
    // The entry's centre and sense; the rest of the definition follows from the arc.
    TOblouk arc;
    // MakeArc fills the arc from both ends, centre, radius and sense, and the values stored below
    // are read from its result.
    MakeArc(start, end, Info.Centre, Info.Radius, Info.Positive, arc);
    line->Stred = arc.Centre;
    line->Polomer = arc.Radius;
    line->KladnySmysl = Info.Positive != 0;
    // Records which of the five arc methods was chosen in the menu. The cast relies on the panel
    // of this layer being a TSubForm_VolneLinie.
    line->ZpusobOblouku = static_cast<TSubForm_VolneLinie*>(Panel)->ArcMethod();
    TXYPt middle{0, 0};
    double height = 0, sweep = 0;
    // The third point is taken at parameter 0.5, the middle of the arc, whatever the user clicked.
    // Together with the height and angle this fills the definition for the other methods too, so
    // the values agree with one another.
    ArcPointAt(arc, middle, 0.5);
    ArcHeight(arc, height);
    ArcSweepAngle(arc, sweep);
    line->TretiBod = middle;
    line->VyskaOblouku = height;
    line->SevrenyUhel = sweep;
  } else if (kind == TBrenzo_LinieBase::kKruznice) {
    // Start holds the centre here, set in the circle branch above.
    line->Stred = start;
    line->Polomer = Info.Radius;
    line->KladnySmysl = Info.Positive != 0;
  }
  std::string text;
  // The check reports through the text: an empty one means the line is accepted, and otherwise the
  // text is shown as it stands.
  Document->CheckVolnaLinie(*line, -1, text);
  if (!text.empty()) {
    ShowError(text);
    return;
  }
  if (!Document->ConfirmMeshLoss()) return;
  std::int32_t index = -1;
  // Ownership passes to the document here, so the line must not be used through the unique pointer
  // afterwards. The index comes back in the list's numbering.
  Document->AddVolnaLinie(index, line.release(), true);
  // The panel counts rows from 0: with a base index of 1, a line added as 5 is row 4.
  Panel->ItemAdded(index - Document->GetVolneLinie()->GetBaseIndex());
}

// --- Panel ---------------------------------------------------------------------------------------

namespace {

TPanelTexts VolneLinieTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Volné linie");
  t.ItemLabel = QStringLiteral(" Volná linie: ");
  t.ButtonPrefix = QStringLiteral("TB_VolnaLinie");
  t.GridName = QStringLiteral("CG_VolneLinie");
  t.AskOne = "Chcete odstranit volnou linii č.: ";
  // Both %d places must stay, in this order: the current count, then the total.
  t.AskMany = "Opravdu odstranit všechny vybrané volné linie (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení volné linie v řádku není správně nastavena\rKončím odstranění linií.";
  return t;
}

// ReadCell addresses these columns by position, so a column moved here must be moved there too.
// The captions of the first column must follow the values of GeometrickyTyp, which ReadCell passes
// on as the list item.
std::vector<list_grid::TColumnDef> VolneLinieColumns() {
  using C = list_grid::TColumnDef;
  const QString x = QStringLiteral("X ") + UnitText(), z = QStringLiteral("Z ") + UnitText();
  const int length = ql_unit::kMainLength;
  return {{QStringLiteral("Typ"), QString(), 60, C::kKindList, 0,
           {QStringLiteral("Úsečka"), QStringLiteral("Oblouk"), QStringLiteral("Kružnice")}},
          {QStringLiteral("Topologie"), QString(), 250, C::kText},
          {QStringLiteral("Zač. linie"), x, 50, C::kFloat, length},
          {QString(), z, 50, C::kFloat, length},
          {QStringLiteral("Kon. linie"), x, 50, C::kFloat, length},
          {QString(), z, 50, C::kFloat, length},
          {QStringLiteral("Střed"), x, 50, C::kFloat, length},
          {QString(), z, 50, C::kFloat, length}};
}

// A QActionGroup is exclusive by default, so checking one of its actions unchecks the others.
// ArcMethod depends on this.
QAction* RadioItem(QMenu* Menu, QActionGroup* Group, const char* Name, const char* Caption) {
  QAction* a = Menu->addAction(QString::fromUtf8(Caption));
  a->setObjectName(QLatin1String(Name));
  a->setCheckable(true);
  Group->addAction(a);
  return a;
}

}  // namespace

TSubForm_VolneLinie::TSubForm_VolneLinie(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, VolneLinieTexts(), VolneLinieColumns()) {
  setObjectName(QStringLiteral("TSubForm_VolneLinie"));
  QWidget* grid = list_grid::Widget(Grid());
  // The columns take 60 + 250 + 6 × 50 = 610 of these 649, and the panel is kept at least 749
  // wide.
  grid->setFixedWidth(649);
  list_grid::SpanHeader(Grid(), 0, QStringLiteral("Typ"), 1);
  list_grid::SpanHeader(Grid(), 1, QStringLiteral("Topologie"), 1);
  // The last argument is the number of columns covered: this caption spans 2 and 3, the X and Z of
  // the start.
  list_grid::SpanHeader(Grid(), 2, QStringLiteral("Zač. linie"), 2);
  list_grid::SpanHeader(Grid(), 4, QStringLiteral("Kon. linie"), 2);
  list_grid::SpanHeader(Grid(), 6, QStringLiteral("Střed"), 2);
  setMinimumWidth(649 + 100);

  auto button = [&](const char* Name, const char* Hint, QMenu* Menu) {
    auto* b = new QToolButton(TP_Edit);
    b->setObjectName(QLatin1String(Name));
    b->setToolTip(QString::fromUtf8(Hint));
    // In this mode only the arrow opens the menu. A click on the button itself emits clicked,
    // which the handlers below use to step to the next value.
    b->setPopupMode(QToolButton::MenuButtonPopup);
    b->setMenu(Menu);
    TP_Edit->addWidget(b);
    return b;
  };
  PM_TypLinie = new QMenu(this);
  auto* kinds = new QActionGroup(this);
  MI_Usecka = RadioItem(PM_TypLinie, kinds, "MI_Usecka", "Úsečka");
  MI_Oblouk = RadioItem(PM_TypLinie, kinds, "MI_Oblouk", "Oblouk");
  MI_Kruznice = RadioItem(PM_TypLinie, kinds, "MI_Kruznice", "Kružnice");
  PM_TypOblouku = new QMenu(this);
  auto* arcs = new QActionGroup(this);
  const char* arcNames[5] = {"MI_Oblouk_TretimBodem", "MI_Oblouk_Stredem", "MI_Oblouk_Polomerem", "MI_Oblouk_Vyskou",
                             "MI_Oblouk_Uhlem"};
  const char* arcCaptions[5] = {"Třetím &bodem", "S&tředem oblouku", "Poloměrem oblouku", "&Výškou oblouku",
                                "&Sevřeným úhlem"};
  // The position in this array is also the TEntryArcUsing value set below, the result of ArcMethod
  // and the index of the captions in UpdateArcMethod. All four have to keep the same order.
  for (int i = 0; i < 5; ++i) MI_Oblouk_Metoda[i] = RadioItem(PM_TypOblouku, arcs, arcNames[i], arcCaptions[i]);
  PM_TypKruznice = new QMenu(this);
  auto* circles = new QActionGroup(this);
  MI_Kruznice_Polomerem = RadioItem(PM_TypKruznice, circles, "MI_Kruznice_Polomerem", "Poloměrem kružnice");
  MI_Kruznice_TretimBodem = RadioItem(PM_TypKruznice, circles, "MI_Kruznice_TretimBodem", "Třetím bodem");
  PM_Smer = new QMenu(this);
  auto* senses = new QActionGroup(this);
  MI_Kladny = RadioItem(PM_Smer, senses, "MI_Kladny", "&Kladný");
  MI_Zaporny = RadioItem(PM_Smer, senses, "MI_Zaporny", "&Záporný");
  TB_TypLinie = button("TB_TypLinie", "Typ linie (úsečka, oblouk, kružnice)", PM_TypLinie);
  TB_Oblouk = button("TB_Oblouk", "Způsob zadání linie", PM_TypOblouku);
  TB_SmerOblouku = button("TB_SmerOblouku", "Směr linie", PM_Smer);
  connect(TB_TypLinie, &QToolButton::clicked, this, [this] { TB_TypLinieClick(); });
  connect(TB_Oblouk, &QToolButton::clicked, this, [this] { TB_ObloukClick(); });
  connect(TB_SmerOblouku, &QToolButton::clicked, this, [this] { TB_SmerObloukuClick(); });

  // The administrator is looked up when the item is chosen, since no layer need be attached yet
  // when the connection is made. QAction emits triggered for a user's choice but not for
  // setChecked, so the Update methods can check items without coming back here.
  auto onAdmin = [this](QAction* Item, auto Apply) {
    connect(Item, &QAction::triggered, this, [this, Apply] {
      if (TCustomGDEAdmin* admin = Admin()) Apply(*admin);
    });
  };
  onAdmin(MI_Usecka, [this](TCustomGDEAdmin& A) { A.SetEntryLinieKind(lkLine), UpdateLineKind(); });
  onAdmin(MI_Oblouk, [this](TCustomGDEAdmin& A) { A.SetEntryLinieKind(lkArc), UpdateLineKind(); });
  onAdmin(MI_Kruznice, [this](TCustomGDEAdmin& A) { A.SetEntryLinieKind(lkCircle), UpdateLineKind(); });
  for (int i = 0; i < 5; ++i)
    onAdmin(MI_Oblouk_Metoda[i], [this, i](TCustomGDEAdmin& A) {
      A.SetEntryArcUsing(static_cast<TEntryArcUsing>(i));
      UpdateArcMethod();
    });
  onAdmin(MI_Kruznice_Polomerem, [this](TCustomGDEAdmin& A) { A.SetEntryCircleUsing(cuRadius), UpdateArcMethod(); });
  onAdmin(MI_Kruznice_TretimBodem,
          [this](TCustomGDEAdmin& A) { A.SetEntryCircleUsing(cuThreePoints), UpdateArcMethod(); });
  onAdmin(MI_Kladny, [this](TCustomGDEAdmin& A) {
    // Arc and circle directions are changed together, because UpdateDirection reads only the arc's
    // and shows it for both.
    A.SetEntryArcOrientation(aoPositive);
    A.SetEntryCircleOrientation(coPositive);
    UpdateDirection();
  });
  onAdmin(MI_Zaporny, [this](TCustomGDEAdmin& A) {
    A.SetEntryArcOrientation(aoNegative);
    A.SetEntryCircleOrientation(coNegative);
    UpdateDirection();
  });
  // Nothing can be entered yet, and the captions below stand until an Update method reads the
  // administrator.
  SetLineKindButtonsEnabled(false);
  TB_TypLinie->setText(QStringLiteral("Ús"));
  TB_Oblouk->setText(QStringLiteral("3"));
  TB_SmerOblouku->setText(QStringLiteral("+"));
}

// Null while no layer is attached, so every caller tests the result.
TCustomGDEAdmin* TSubForm_VolneLinie::Admin() const { return Layer ? Layer->GetAdmin() : nullptr; }

// Method and direction mean nothing for a segment, so those two buttons need a curved kind as well
// as Enabled. Without an administrator they stay off.
void TSubForm_VolneLinie::SetLineKindButtonsEnabled(bool Enabled) {
  TB_TypLinie->setEnabled(Enabled);
  const TCustomGDEAdmin* admin = Admin();
  const bool curved = Enabled && admin && admin->EntryLinieKind() != lkLine;
  TB_Oblouk->setEnabled(curved);
  TB_SmerOblouku->setEnabled(curved);
}

void TSubForm_VolneLinie::UpdateButtons() {
  TSubForm_BrenzoItems::UpdateButtons();
  // The base class call comes first so that the states read here are the ones it leaves. A checked
  // but disabled button does not count as entry.
  const bool entry = (TB_Add->isEnabled() && TB_Add->isChecked()) || (TB_Edit->isEnabled() && TB_Edit->isChecked());
  SetLineKindButtonsEnabled(entry);
}

// Besides refreshing the buttons this sets the entry method: segments and arcs take picked points
// only, while a circle's centre is placed freely. It must therefore run after each change of the
// kind.
void TSubForm_VolneLinie::UpdateLineKind() {
  TCustomGDEAdmin* admin = Admin();
  if (!admin) return;
  switch (admin->EntryLinieKind()) {
    case lkLine:
      MI_Usecka->setChecked(true);
      TB_TypLinie->setText(QStringLiteral("Ús"));
      admin->SetEntryLinieMethod(lmSelectOnly);
      TB_Oblouk->setEnabled(false);
      TB_SmerOblouku->setEnabled(false);
      // A segment has neither method nor direction, so the rest of the refresh is skipped.
      return;
    case lkArc:
      MI_Oblouk->setChecked(true);
      TB_TypLinie->setText(QStringLiteral("Ob"));
      admin->SetEntryLinieMethod(lmSelectOnly);
      // One button serves arcs and circles, so its menu is exchanged with the kind.
      TB_Oblouk->setMenu(PM_TypOblouku);
      break;
    case lkCircle:
      MI_Kruznice->setChecked(true);
      TB_TypLinie->setText(QStringLiteral("Kr"));
      admin->SetEntryLinieMethod(lmAddOnly);
      TB_Oblouk->setMenu(PM_TypKruznice);
      break;
    default: RaiseInternalError(kVolneLinieUnit, 8);
  }
  // The kind button's own state tells whether entry is on, so a refresh outside entry does not
  // enable these two.
  TB_Oblouk->setEnabled(TB_TypLinie->isEnabled());
  TB_SmerOblouku->setEnabled(TB_TypLinie->isEnabled());
  UpdateArcMethod();
  UpdateDirection();
}

void TSubForm_VolneLinie::UpdateArcMethod() {
  TCustomGDEAdmin* admin = Admin();
  if (!admin) return;
  static const char* const arcCaptions[5] = {"3", "S", "P", "V", "Ú"};
  if (admin->EntryLinieKind() == lkArc) {
    const int using_ = admin->EntryArcUsing();
    // The value indexes two arrays of five, so it is checked before either is read.
    if (using_ < 0 || using_ > 4) RaiseInternalError(kVolneLinieUnit, 9);
    MI_Oblouk_Metoda[using_]->setChecked(true);
    TB_Oblouk->setText(QString::fromUtf8(arcCaptions[using_]));
  } else if (admin->EntryLinieKind() == lkCircle) {
    switch (admin->EntryCircleUsing()) {
      case cuRadius:
        MI_Kruznice_Polomerem->setChecked(true);
        TB_Oblouk->setText(QStringLiteral("P"));
        break;
      case cuThreePoints:
        MI_Kruznice_TretimBodem->setChecked(true);
        TB_Oblouk->setText(QStringLiteral("3"));
        break;
      default: RaiseInternalError(kVolneLinieUnit, 10);
    }
  }
}

void TSubForm_VolneLinie::UpdateDirection() {
  TCustomGDEAdmin* admin = Admin();
  if (!admin) return;
  switch (admin->EntryArcOrientation()) {
    case aoPositive:
      MI_Kladny->setChecked(true);
      TB_SmerOblouku->setText(QStringLiteral("+"));
      break;
    case aoNegative:
      MI_Zaporny->setChecked(true);
      TB_SmerOblouku->setText(QStringLiteral("-"));
      break;
    default: RaiseInternalError(kVolneLinieUnit, 11);
  }
}

// Steps segment, arc, circle and back to segment. The administrator is changed first because
// UpdateLineKind reads the new kind from it.
void TSubForm_VolneLinie::TB_TypLinieClick() {
  TCustomGDEAdmin* admin = Admin();
  if (!admin) return;
  switch (admin->EntryLinieKind()) {
    case lkLine: admin->SetEntryLinieKind(lkArc); break;
    case lkArc: admin->SetEntryLinieKind(lkCircle); break;
    case lkCircle: admin->SetEntryLinieKind(lkLine); break;
    default: RaiseInternalError(kVolneLinieUnit, 4);
  }
  UpdateLineKind();
}

// At most one item is checked, since the group is exclusive. With none checked the answer is 0.
std::int32_t TSubForm_VolneLinie::ArcMethod() const {
  for (int i = 0; i < 5; ++i)
    if (MI_Oblouk_Metoda[i]->isChecked()) return i;
  return 0;
}

void TSubForm_VolneLinie::TB_ObloukClick() {
  TCustomGDEAdmin* admin = Admin();
  if (!admin) return;
  if (admin->EntryLinieKind() == lkArc) {
    // The remainder closes the cycle: after method 4 comes (4 + 1) % 5 = 0. The step starts from
    // the checked menu item, which UpdateArcMethod keeps equal to the administrator's value.
    admin->SetEntryArcUsing(static_cast<TEntryArcUsing>((ArcMethod() + 1) % 5));
  } else if (admin->EntryLinieKind() == lkCircle) {
    switch (admin->EntryCircleUsing()) {
      case cuRadius: admin->SetEntryCircleUsing(cuThreePoints); break;
      case cuThreePoints: admin->SetEntryCircleUsing(cuRadius); break;
      default: RaiseInternalError(kVolneLinieUnit, 6);
    }
  } else {
    return;
  }
  UpdateArcMethod();
}

// The arc's direction decides the step, and the circle's is set to match, so the two stay equal.
void TSubForm_VolneLinie::TB_SmerObloukuClick() {
  TCustomGDEAdmin* admin = Admin();
  if (!admin) return;
  switch (admin->EntryArcOrientation()) {
    case aoPositive:
      admin->SetEntryArcOrientation(aoNegative);
      admin->SetEntryCircleOrientation(coNegative);
      break;
    case aoNegative:
      admin->SetEntryArcOrientation(aoPositive);
      admin->SetEntryCircleOrientation(coPositive);
      break;
    default: RaiseInternalError(kVolneLinieUnit, 7);
  }
  UpdateDirection();
}

list_grid::TCellValue TSubForm_VolneLinie::ReadCell(std::int32_t Row, std::int32_t Column) const {
  if (Column < 0 || Column > 7) RaiseInternalError(kVolneLinieUnit, 3);
  list_grid::TCellValue v;
  const auto* layer = static_cast<const TLayer_VolneLinie*>(Layer);
  const TBrenzo_VolnaLinie* line = layer ? layer->Line(Row) : nullptr;
  // A row without a line gives an empty cell, not an error. Only a wrong column is one.
  if (!line) return v;
  if (Column == 0) {
    v.Type = list_grid::TCellValue::kKind;
    v.Item = line->GeometrickyTyp;
    return v;
  }
  if (Column == 1) {
    v.Text = QString::fromStdString(line->DescribeLocation(false));
    return v;
  }
  v.Type = list_grid::TCellValue::kNumber;
  // Cells that do not apply keep the unset value: the ends of a circle and the centre of a
  // segment.
  v.Number = UnsetDouble();
  const bool circle = line->GeometrickyTyp == TBrenzo_LinieBase::kKruznice;
  const bool segment = line->GeometrickyTyp == TBrenzo_LinieBase::kUsecka;
  if (Column <= 5 && !circle) {
    const TXYPt p = Column <= 3 ? line->GetStartPoint() : line->GetEndPoint();
    // Columns 2 and 3 are the start, 4 and 5 the end, with X in the even ones. Column 5 thus gives
    // the Y of the end, shown under Z.
    v.Number = Column % 2 == 0 ? p.X : p.Y;
  } else if (Column >= 6 && !segment) {
    v.Number = Column == 6 ? line->Stred.X : line->Stred.Y;
  }
  return v;
}

void TSubForm_VolneLinie::ExecuteNew(std::int32_t FromRow) {
  IO_Linie_Rec record;
  const auto* layer = static_cast<const TLayer_VolneLinie*>(Layer);
  // The line of the given row serves as the pattern for the new one. An invalid row gives null,
  // and so does a missing layer.
  VolnaLinieToRecord(record, layer ? layer->Line(FromRow) : nullptr, Document);
  ExecuteNewVolnaLinie(record, this);
  UpdateButtons();
  if (Layer) Layer->SetEditMode(0);
}

void TSubForm_VolneLinie::ExecuteEdit(std::int32_t Row) {
  ExecuteEditVolnaLinie(this, Row);
  if (Layer) Layer->SetEditMode(0);
}

std::vector<std::int32_t> TSubForm_VolneLinie::FreeLinesGoneWith(std::int32_t Row) const {
  return Document ? std::vector<std::int32_t>{Document->GetVolneLinie()->GetBaseIndex() + Row} : std::vector<std::int32_t>{};
}

// Needs a document, which is not tested here.
void TSubForm_VolneLinie::DeleteItem(std::int32_t Row, bool Notify) {
  Document->DeleteVolnaLinie(Document->GetVolneLinie()->GetBaseIndex() + Row, Notify);
}

void TSubForm_VolneLinie::showEvent(QShowEvent* Event) {
  TSubForm_BrenzoItems::showEvent(Event);
  // Each time the panel appears, entry starts again with a segment. UpdateButtons follows because
  // it derives the method and direction buttons from this kind.
  if (TCustomGDEAdmin* admin = Admin()) admin->SetEntryLinieKind(lkLine);
  UpdateButtons();
}

}  // namespace velt::brenzo
