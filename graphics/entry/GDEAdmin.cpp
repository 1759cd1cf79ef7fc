/*
 * Runs the interactive side of a drawing shown in one or more views: which mode is on, which entry
 * machine gets the mouse, and what the toolbars show. Views call in through their client, which
 * adds its own settings and passes the call to the administrator; that offers mouse input to the
 * active machines, then to the schema, then to the base class. A mode change goes through
 * UpdateMode, which compares the wanted mode with the one set up, cleans up the old and sets up
 * the new. Operations must be begun and ended in pairs, one at a time.
 */
#include "GDEAdmin.h"

#include "FConstUi.h"
#include "FClasses.h"
#include "KVInitExit.h"
#include "ModuleStatic.h"
#include "RCHooks.h"
#include "VGLViewD.h"
#include "VGLViewS.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace velt {

// --- Cursors ----------------------------------------------------------------------------------------

namespace {

// The cursors outlive the C++ statics: at the process's end the module's unload notification runs
// the unit's exit, which frees them, after the statics are gone.
struct TOwnCursors {
  std::vector<std::unique_ptr<QCursor>> cursors;
};

// Init, exit and the administrator's constructor share this one list; an empty list means that the
// cursors have not been made or are freed again.
std::vector<std::unique_ptr<QCursor>>& OwnCursors() { return ModuleStatic<TOwnCursors>().cursors; }

// The pictures: an arrow with the selection shape beside it, a magnifier with plus, minus or a
// frame, an open hand, a closed hand, and a barred circle.
QCursor MakeCursor(std::int32_t Id) {
  QPixmap Pix(32, 32);
  Pix.fill(Qt::transparent);
  QPainter P(&Pix);
  P.setRenderHint(QPainter::Antialiasing, false);
  const QPen Black(Qt::black, 1), White(Qt::white, 3);
  // Each shape is drawn twice, first three pixels wide in white and then one pixel wide in black,
  // so the black line keeps a white edge and shows on dark drawings too.
  auto outlined = [&](const std::function<void()>& Draw) {
    P.setPen(White);
    Draw();
    P.setPen(Black);
    Draw();
  };
  QPoint Hot(0, 0);
  // The offset from 16384 picks the shape beside the arrow: 0 none, 1 a circle, 2 a line, 3 a
  // rectangle, 4 a parallelogram. The hot spot stays at (0, 0), the arrow's tip.
  if (Id >= 16384 && Id <= 16388) {
    const QPolygon Arrow({QPoint(0, 0), QPoint(0, 16), QPoint(4, 12), QPoint(7, 19), QPoint(9, 18), QPoint(6, 11),
                          QPoint(11, 11)});
    P.setPen(Black);
    P.setBrush(Qt::white);
    P.drawPolygon(Arrow);
    P.setBrush(Qt::NoBrush);
    switch (Id - 16384) {
      case 1: outlined([&] { P.drawEllipse(QPoint(20, 22), 2, 2); }); break;
      case 2: outlined([&] { P.drawLine(14, 28, 28, 16); }); break;
      case 3: outlined([&] { P.drawRect(15, 17, 12, 9); }); break;
      case 4: outlined([&] { P.drawPolygon(QPolygon({QPoint(18, 17), QPoint(29, 17), QPoint(25, 27), QPoint(14, 27)})); }); break;
      default: break;
    }
  } else if (Id >= 16400 && Id <= 16402) {
    Hot = QPoint(11, 11);
    outlined([&] {
      P.drawEllipse(QPoint(11, 11), 8, 8);
      P.drawLine(17, 17, 27, 27);
    });
    P.setPen(Black);
    if (Id == 16402) {
      P.drawRect(7, 8, 8, 6);
    } else {
      // The horizontal stroke alone is the minus; 16400 adds the vertical one and makes it a plus.
      P.drawLine(7, 11, 15, 11);
      if (Id == 16400) P.drawLine(11, 7, 11, 15);
    }
  } else if (Id == 16403 || Id == 16404) {
    Hot = QPoint(15, 15);
    P.setPen(Black);
    P.setBrush(Id == 16404 ? Qt::black : Qt::white);
    P.drawRoundedRect(8, 12, 16, 14, 4, 4);
    // Four fingers, 4 pixels apart at x = 8, 12, 16 and 20, stand on the palm of the open hand.
    if (Id == 16403)
      for (int F = 0; F < 4; ++F) P.drawRoundedRect(8 + 4 * F, 4, 4, 10, 2, 2);
  } else {
    Hot = QPoint(15, 15);
    P.setPen(QPen(Qt::red, 3));
    P.drawEllipse(QPoint(15, 15), 10, 10);
    P.drawLine(8, 8, 22, 22);
  }
  // Painting must end before the pixmap is copied into the cursor.
  P.end();
  return QCursor(Pix, Hot.x(), Hot.y());
}

// Init and exit both walk this list, so an id added here is registered and withdrawn alike. An id
// that MakeCursor has no branch for gets the barred circle.
constexpr std::int32_t kCursorIds[] = {16384, 16385, 16386, 16387, 16388, 16400, 16401,
                                       16402, 16403, 16404, 16416};

// The map is made at the first call, so a unit that registers its maker during static
// initialisation finds it ready whatever the order of the units.
std::map<std::int32_t, TGDEEntryMaker>& EntryMakers() {
  static std::map<std::int32_t, TGDEEntryMaker> makers;
  return makers;
}

// One cancel at a time for all administrators: the cancel itself may bring up further presses.
bool gHookCancelling = false;

TGDEModeProperties BuiltInProps(std::int32_t Cursor) {
  TGDEModeProperties P;
  P.Cursor = static_cast<std::int16_t>(Cursor);
  return P;
}

// The bits let several held buttons share one byte: left and right together are 3. Other buttons
// give 0 and so do not count as held.
std::uint8_t ButtonBit(TMouseButton B) {
  switch (B) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

// Does nothing when the cursors exist already or there is no application yet, since pixmaps need
// one. The administrator's constructor calls it again, so an early call that did nothing is made
// up for later.
void GDEAdminUnitInit() {
  if (!OwnCursors().empty() || !QGuiApplication::instance()) return;
  for (std::int32_t Id : kCursorIds) {
    OwnCursors().push_back(std::make_unique<QCursor>(MakeCursor(Id)));
    SetCursorEntry(Id, OwnCursors().back().get());
  }
}

// The table's entries are cleared before the cursors are freed, so that it is not left with
// pointers to deleted cursors.
void GDEAdminUnitExit() {
  for (std::int32_t Id : kCursorIds) SetCursorEntry(Id, nullptr);
  OwnCursors().clear();
}

void RegisterGDEAdminUnit() { RegisterUnitProcs(GDEAdminUnitInit, GDEAdminUnitExit, "GDEAdmin"); }

// The slot must lie strictly between esWindow and esCount; others are ignored, as each
// administrator makes its window machine itself. A second maker for a slot replaces the first.
// Administrators that exist already keep their machines, because the makers are read in the
// constructor.
void RegisterGDEEntryMachine(std::int32_t Slot, TGDEEntryMaker Maker) {
  if (Slot > esWindow && Slot < esCount) EntryMakers()[Slot] = std::move(Maker);
}

// --- What the toolbars see --------------------------------------------------------------------------

TGDEAdminToolbars& TGDEToolbarAdminLink::GetGDEToolbars() { return admin_.GDEToolbars(); }
std::int32_t TGDEToolbarAdminLink::GetMode() const { return admin_.GetMode(); }
void TGDEToolbarAdminLink::SetMode(std::int32_t Mode) { admin_.SetMode(Mode); }
void TGDEToolbarAdminLink::ResetMode() { admin_.ResetMode(); }
std::int32_t TGDEToolbarAdminLink::GetZoomMoveKind() const { return admin_.ZoomMoveKind(); }
void TGDEToolbarAdminLink::SetZoomMoveKind(std::int32_t Kind) { admin_.SetZoomMoveKind(Kind); }
// No client and no point: the zoom acts on the active client and is not centred on a given place.
void TGDEToolbarAdminLink::Zoom(std::int32_t Direction) { admin_.Zoom(nullptr, nullptr, Direction); }
void TGDEToolbarAdminLink::ZoomToAll() { admin_.ZoomToAll(nullptr); }
void TGDEToolbarAdminLink::ZoomPrevious() { admin_.ZoomPrevious(nullptr); }
bool TGDEToolbarAdminLink::HasActiveClient() const { return admin_.ActiveClient() != nullptr; }
TSchemaControl* TGDEToolbarAdminLink::GetActiveView() const {
  return admin_.ActiveClient() ? admin_.ActiveClient()->View() : nullptr;
}
std::int32_t TGDEToolbarAdminLink::GetSelectSubKind() const { return admin_.SelectSubKind(); }
std::int32_t TGDEToolbarAdminLink::GetSelectBy() const { return admin_.SelectBy(); }
void TGDEToolbarAdminLink::SetSelectBy(std::int32_t Value) { admin_.SetSelectBy(static_cast<TSelectBy>(Value)); }
bool TGDEToolbarAdminLink::GetSelectOverlaps() const { return admin_.SelectOverlaps(); }
void TGDEToolbarAdminLink::SetSelectOverlaps(bool Value) { admin_.SetSelectOverlaps(Value); }
std::int32_t TGDEToolbarAdminLink::GetSelectAction() const { return admin_.SelectAction(); }
void TGDEToolbarAdminLink::SetSelectAction(std::int32_t Value) {
  admin_.SetSelectAction(static_cast<TSelectAction>(Value));
}
void TGDEToolbarAdminLink::SelectAll(std::int32_t Action) { admin_.SelectAll(static_cast<TSelectAction>(Action)); }
void TGDEToolbarAdminLink::SelectEvery(std::int32_t Action) {
  admin_.SelectEvery(static_cast<TSelectAction>(Action));
}
std::int32_t TGDEToolbarAdminLink::GetLayerCount() const { return admin_.SchemaLayerCount(); }
// Index counts the schema's own layers from 0, not the administrator's; without a schema or
// outside the range the result is null.
IGDEToolbarLayer* TGDEToolbarAdminLink::GetLayer(std::int32_t Index) {
  TCustomGDESchema* S = admin_.GDESchema();
  return S && Index >= 0 && Index < S->GetLayerCount() ? S->Layers().GetLayer(Index) : nullptr;
}

// --- Administrator: life --------------------------------------------------------------------------

TCustomGDEAdmin::TCustomGDEAdmin(QObject* Owner) : TCustomAdministrator(Owner) {
  DispatchFlags = sdEvents;
  // Makes the cursors if the unit's init ran before there was an application.
  GDEAdminUnitInit();
  timer_ = new QTimer(this);
  timer_->setInterval(100);
  // Ctrl is polled ten times a second, so a change is noticed even when no key event reaches a
  // view.
  QObject::connect(timer_, &QTimer::timeout, this, [this] { PollCtrl(); });
  timer_->start();
  toolbars_ = std::make_unique<TGDEAdminToolbars>(&toolbarLink_);
  // The window machine must exist before SetupMode below, which may set it up at once, and
  // WindowMachine dereferences the slot without a test. The other slots stay null where no maker
  // is registered.
  machines_[esWindow] = std::make_unique<TGDEEntryWindow>(this);
  for (const auto& [Slot, Maker] : EntryMakers())
    if (Maker) machines_[static_cast<std::size_t>(Slot)] = Maker(this);
  SetupMode(modeInfo_, false);
}

// The order matters. The flag comes first, so that dropping the schema neither switches modes nor
// redraws the views. The mode is cleaned up while its machine still exists, and the mouse hook,
// whose handler holds this administrator, goes before the machines do.
TCustomGDEAdmin::~TCustomGDEAdmin() {
  destroying_ = true;
  timer_->stop();
  SetGDESchema(nullptr);
  CleanupMode(modeInfo_, true);
  if (hookId_) {
    SingleThreadHooks().MouseHook()->RemoveHandler(hookId_);
    hookId_ = 0;
  }
  // A pan cut short by the destruction still has its override cursor on the application's stack;
  // it is taken off here.
  if (panning_ && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  for (auto& M : machines_) M.reset();
  toolbars_.reset();
  // The clients still ask for layers while they detach: they must find an administrator without
  // a schema, which is what they get now.
  while (ClientCount() > 0) {
    // The loop takes the first client until none is left, so each pass has to remove one. A client
    // that no longer points to this administrator would not be removed by its own
    // SetAdministrator, hence the direct call of the base.
    TCustomAdminClient* C = GetClient(0);
    if (C->Administrator() == this)
      C->SetAdministrator(nullptr);
    else
      TCustomAdministrator::RemoveClient(C);
  }
}

// --- Layers -------------------------------------------------------------------------------------------

std::int32_t TCustomGDEAdmin::SchemaLayerCount() const { return schema_ ? schema_->GetLayerCount() : 0; }

// The administrator's layers are the back grid, the schema's layers, the front grid and the entry
// layer; own numbers are 0, 1 and 2 for those that are not the schema's. With 3 schema layers, 0
// gives 0, 1 to 3 give -1, 4 gives 1 and 5 gives 2.
std::int32_t TCustomGDEAdmin::AdminLayerToOwnLayer(std::int32_t L) const {
  if (!schema_) return L <= 2 ? L : -1;
  const std::int32_t N = SchemaLayerCount();
  if (L <= 0) return 0;
  if (L <= N) return -1;
  return L - N;
}

// Shifts by one for the back grid: with 3 schema layers, 1 to 3 become 0 to 2 and the rest -1.
// Without a schema the count is 0, so the result is -1 and callers need not test the schema first.
std::int32_t TCustomGDEAdmin::AdminLayerToSchemaLayer(std::int32_t L) const {
  return L >= 1 && L <= SchemaLayerCount() ? L - 1 : -1;
}

// The inverse of AdminLayerToOwnLayer: with 3 schema layers, own layer 2 is layer 5. Numbers of 0
// and below pass unchanged.
std::int32_t TCustomGDEAdmin::OwnLayerToAdminLayer(std::int32_t O) const { return O <= 0 ? O : O + SchemaLayerCount(); }

void TCustomGDEAdmin::InitializeWorld(TWorld* World) {
  if (schema_) schema_->InitializeWorld(World);
}

// Three layers more than the schema has: two for the grid and one for the entry figures. Without a
// schema there are none, not even the grid.
std::int32_t TCustomGDEAdmin::GetLayerCount() { return schema_ ? SchemaLayerCount() + 3 : 0; }

TLayerAttributes TCustomGDEAdmin::GetLayerAttributes(std::int32_t Layer) {
  if (!schema_ || Layer < 0 || Layer >= GetLayerCount()) return 0;
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  if (S >= 0) return schema_->GetLayerAttributes(S);
  const std::int32_t O = AdminLayerToOwnLayer(Layer);
  // The entry layer is drawn by XOR and is visible in each mode; whether there is a figure to see
  // is up to the machines.
  if (O == 2) return laXOR | laVisible;
  TLayerAttributes A = laInfinite;
  // Just one of the two grid layers passes this test: own layer 1 when the grid is in front, own
  // layer 0 when it is behind. The other keeps its place in the numbering but is neither visible
  // nor printable.
  if ((O == 1) == schema_->GridInFront()) {
    if (schema_->GridShow()) A |= laVisible;
    if (schema_->GridPrint) A |= laPrintable;
  }
  return A;
}

// Each grid layer holds one item, the whole grid. The entry layer holds two, the window machine's
// figure and that of the line being added, and keeps both when there is nothing to show; their
// rectangles are empty then or come from the machine.
std::int32_t TCustomGDEAdmin::GetItemCount(std::int32_t Layer) {
  if (!schema_) return 0;
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  if (S >= 0) return schema_->GetItemCount(S);
  const std::int32_t O = AdminLayerToOwnLayer(Layer);
  return O == 0 || O == 1 ? 1 : O == 2 ? 2 : 0;
}

// Null both for a slot out of range and for one without a registered maker, so callers test the
// result.
TGDEEntry* TCustomGDEAdmin::EntryMachine(std::int32_t Slot) const {
  return Slot >= 0 && Slot < esCount ? machines_[static_cast<std::size_t>(Slot)].get() : nullptr;
}

// The cast holds because the constructor fills this slot with a TGDEEntryWindow and
// RegisterGDEEntryMachine refuses it.
TGDEEntryWindow& TCustomGDEAdmin::WindowMachine() const { return static_cast<TGDEEntryWindow&>(*machines_[esWindow]); }

// The kinds must be numbered in the order of the slots that start at esLine, as the kind is simply
// added to it.
TGDEEntry* TCustomGDEAdmin::LinieKindMachine() const { return EntryMachine(static_cast<std::int32_t>(esLine) + static_cast<std::int32_t>(linieKind_)); }

// Item 1 of the entry layer is the rubber figure of a line, arc, circle or polyline being added.
static bool LinieRubberShown(const TGDEModeInfo& Info) {
  return (Info.Mode == 3 || Info.Mode == 4) && Info.Layer && Info.LayerMode == Info.Layer->AddMode() &&
         Info.Layer->ItemClass() == icLinies;
}

// A grid has no rectangle of its own: its layer is marked infinite and the empty one is returned.
// On the entry layer item 0 asks the window machine and item 1 the machine of the current line
// kind.
TXYRect TCustomGDEAdmin::GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  if (!schema_) return kEmptyXYRect;
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  if (S >= 0) return schema_->GetItemRect(World, S, Item);
  if (AdminLayerToOwnLayer(Layer) != 2) return kEmptyXYRect;
  if (Item == 0) return WindowMachine().GetRubberRect(World);
  TGDEEntry* M = LinieKindMachine();
  return Item == 1 && M && LinieRubberShown(modeInfo_) ? M->GetRubberRect(World) : kEmptyXYRect;
}

// Grids and rubber figures have no extent and contain no point, so hit tests reach the schema's
// items alone.
std::unique_ptr<TXYExtent> TCustomGDEAdmin::GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  return schema_ && S >= 0 ? schema_->GetItemExtent(World, S, Item) : nullptr;
}

bool TCustomGDEAdmin::ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  return schema_ && S >= 0 && schema_->ItemContainsPt(World, S, Item, Pt);
}

void TCustomGDEAdmin::ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!schema_ || !World) return;
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  if (S >= 0) {
    schema_->ItemDraw(World, S, Item, UpdateRect);
    return;
  }
  const std::int32_t O = AdminLayerToOwnLayer(Layer);
  if ((O == 0 || O == 1) && Item == 0) {
    World->SetPenColor(schema_->GridColor());
    World->GridXY(schema_->Grid().GetGridRec(), UpdateRect);
  } else if (O == 2) {
    // The pen of the rubber figures follows the mode: one for zooming and moving, one for
    // selecting, one for entering. It must be applied before the machine draws.
    const std::int32_t M = GetMode();
    (M <= 1 ? windowZoomMove_ : M == 2 ? windowSelect_ : windowEntry_).Apply(*World);
    if (Item == 0) {
      WindowMachine().DrawRubber(World);
    } else if (Item == 1 && LinieRubberShown(modeInfo_)) {
      if (TGDEEntry* L = LinieKindMachine()) L->DrawRubber(World);
    }
  }
}

// --- Schema -----------------------------------------------------------------------------------------

void TCustomGDEAdmin::SetGDESchema(TCustomGDESchema* Schema) {
  if (Schema == schema_) return;
  // A schema has one administrator at a time. The old schema is told first, and the new one is
  // taken away from its former administrator, whose own SetGDESchema(nullptr) clears both ends,
  // before this one is entered.
  if (schema_) schema_->SetAdmin(nullptr);
  if (Schema && Schema->Admin() && Schema->Admin() != this) Schema->Admin()->SetGDESchema(nullptr);
  schema_ = Schema;
  if (Schema) Schema->SetAdmin(this);
  // During destruction the views and the toolbars are not to be touched, and the mode is cleaned
  // up by the destructor.
  if (destroying_) return;
  const std::int32_t M = GetMode();
  // The modes 3 and 4 need a layer to work on; without one the administrator falls back to
  // selecting. The schema is already replaced here, so the mode is judged by the new one.
  if ((M == 3 || M == 4) && (!schema_ || schema_->GetLayerCount() == 0)) SetMode(2);
  for (std::int32_t I = 0; I < ClientCount(); ++I) GetClient(I)->RedrawView();
  UpdateGridSnap();
  UpdateMode();
  toolbars_->RelistLayers(4);
}

// --- Modes --------------------------------------------------------------------------------------------

void TCustomGDEAdmin::SetMode(std::int32_t M) {
  // Modes 0 and 1 are laid over the base mode, which is kept for the return; modes from 2 up
  // replace it and end the temporary one. While a temporary mode is on, asking for 0 or 1 again
  // changes nothing, so mode 1 does not turn into 0. Entry modes without a layer are refused.
  if ((M == 3 || M == 4) && (!schema_ || schema_->GetLayerCount() == 0)) return;
  if (M == 0 || M == 1) {
    if (!tempActive_) {
      tempActive_ = true;
      tempOnce_ = M == 1;
    }
  } else if (M >= 2) {
    baseMode_ = M;
    tempActive_ = tempOnce_ = false;
  }
  UpdateMode();
  toolbars_->UpdateEnabled(1 | 4);
  toolbars_->UpdateDown(1);
}

// Goes back one step: from zooming to the mode beneath it, and from that to selecting. From a zoom
// laid over mode 3 the first call gives 3 and the second 2.
void TCustomGDEAdmin::ResetMode() { SetMode(GetMode() <= 1 ? baseMode_ : 2); }

// The toolbar is brought up to date even when the kind stays the same, so the button that was
// clicked shows the true state.
void TCustomGDEAdmin::SetZoomMoveKind(std::int32_t K) {
  if (K != zoomMoveKind_) {
    zoomMoveKind_ = K;
    UpdateMode();
  }
  toolbars_->UpdateDown(1);
}

// Works out the mode from the present settings without changing anything. Param carries the zoom
// kind or the selection kind, while Layer and LayerMode are filled for modes above 2; the fields
// that a mode does not use keep their defaults.
TGDEModeInfo TCustomGDEAdmin::WantedModeInfo() const {
  TGDEModeInfo I;
  I.Mode = GetMode();
  if (I.Mode <= 1) {
    I.Param = zoomMoveKind_;
  } else if (I.Mode == 2) {
    I.Param = SelectSubKind();
  } else {
    I.Layer = schema_ ? schema_->ActiveLayer() : nullptr;
    I.LayerMode = I.Layer ? I.Layer->CurrentMode() : nullptr;
  }
  return I;
}

// Call it after changing anything that WantedModeInfo reads. Just the fields that matter in the
// new mode are compared, so a new active layer does not disturb a selection. The old mode is
// cleaned up with its own info before modeInfo_ is replaced, since the cleanup finds its machine
// through it.
void TCustomGDEAdmin::UpdateMode() {
  const TGDEModeInfo New = WantedModeInfo();
  const bool Differs = New.Mode != modeInfo_.Mode ||
                       (New.Mode <= 2 ? New.Param != modeInfo_.Param
                                      : New.Layer != modeInfo_.Layer || New.LayerMode != modeInfo_.LayerMode);
  if (!Differs) return;
  CleanupMode(modeInfo_, destroying_);
  modeInfo_ = New;
  SetupMode(New, destroying_);
}

// Null means that no machine takes part: moving the picture (zoom kind 3) and plain selection
// (Param 0) are handled without one. A layer mode of the user's own goes to the user machine
// whatever the layer holds, so it is tested before the item class.
TGDEEntry* TCustomGDEAdmin::MachineOfMode(const TGDEModeInfo& Info) const {
  switch (Info.Mode) {
    case 0:
    case 1: return Info.Param <= 2 ? machines_[esWindow].get() : nullptr;
    case 2: return Info.Param >= 1 ? machines_[esWindow].get() : nullptr;
    default:
      if (!Info.Layer || !Info.LayerMode) return nullptr;
      if (dynamic_cast<TGDESchemaLayerUserMode*>(Info.LayerMode)) return EntryMachine(esUser);
      switch (Info.Layer->ItemClass()) {
        case icNodes: return EntryMachine(esNode);
        case icLinies: return LinieKindMachine();
        case icSurfaces: return EntryMachine(esSurface);
        default: return nullptr;
      }
  }
}

void TCustomGDEAdmin::SetupMode(const TGDEModeInfo& Info, bool Destroying) {
  if (Info.Mode <= 1) {
    // The cursor ids must follow each other in the order of the kinds, because the kind is added
    // to the first id.
    SetModeProperties(BuiltInProps(crGDEZoomIn + Info.Param));
    if (Info.Param <= 2)
      WindowMachine().Setup(Info.Param == 2 ? 2 : 0, true,
                            [this](TSchemaControl* R, bool C, std::int32_t K, TXYPt A, TXYPt B, TXYPt D) {
                              return ZoomWindowDone(R, C, K, A, B, D);
                            });
  } else if (Info.Mode == 2) {
    SetModeProperties(BuiltInProps(crGDESelect + Info.Param));
    if (Info.Param >= 1)
      WindowMachine().Setup(Info.Param - 1, false,
                            [this](TSchemaControl* R, bool C, std::int32_t K, TXYPt A, TXYPt B, TXYPt D) {
                              return SelectWindowDone(R, C, K, A, B, D);
                            });
  } else if (TGDEEntry* M = MachineOfMode(Info)) {
    M->BeginEnter();
  }
  // Whether a view takes no entry depends on the mode as well as on the look.
  for (std::int32_t I = 0; I < ClientCount(); ++I)
    if (auto* C = dynamic_cast<TCustomGDEClient*>(GetClient(I))) C->UpdateViewAppearance(1 | 4);
  DoSetupMode(Info, Destroying);
}

// Ends what is left of a mode in two steps: an operation in progress is dropped first, then the
// machine leaves the entry. Called when the mode changes, when its layer goes and in the
// destructor, so it has to cope with nothing being in progress.
void TCustomGDEAdmin::CleanupMode(const TGDEModeInfo& Info, bool Destroying) {
  if (opInProgress_) {
    // The mode is being left anyway: the machine's wish to leave it must not start another change.
    cleaningUp_ = true;
    try {
      // The new mode may be set already, and then the machine of the mode being left no longer
      // counts itself active: it is told to drop its half-entered item all the same, or it would
      // take up where it was when its mode comes back.
      TGDEEntry* M = MachineOfMode(Info);
      if (M && M->Progress() && !M->Active()) {
        M->Cancel();
        // The machine's Cancel may have ended the operation itself, and ending it twice throws.
        if (opInProgress_) EndOperation();
      } else {
        AbortOperation();
      }
    } catch (...) {
      cleaningUp_ = false;
      throw;
    }
    cleaningUp_ = false;
  }
  // The lookup is repeated since the cancel above may have changed things; a machine that is not
  // in progress is left alone.
  if (TGDEEntry* M = MachineOfMode(Info); M && M->Progress()) M->EndEnter();
  DoCleanupMode(Info, Destroying);
}

// The mode is cleaned up while the layer still exists, because its machine is found through it.
// The two pointers are cleared afterwards so that the next UpdateMode does not compare with a
// deleted layer. The mode number stays.
void TCustomGDEAdmin::LayerDestroying(TCustomGDESchemaLayer* Layer) {
  if (!Layer || modeInfo_.Layer != Layer) return;
  CleanupMode(modeInfo_, destroying_);
  modeInfo_.Layer = nullptr;
  modeInfo_.LayerMode = nullptr;
}

// Collects what differs as bits: 1 cursor, 2 cross size, 4 cross cursor, 8 snap handler. The new
// values are stored before the clients are told, because UpdateViewAppearance reads them back from
// here. A new snap handler can put the cross elsewhere, so it is refreshed at once.
void TCustomGDEAdmin::SetModeProperties(const TGDEModeProperties& Props) {
  std::int32_t Bits = 0;
  if (Props.Cursor != modeProps_.Cursor) Bits |= 1;
  if (Props.CrossSize != modeProps_.CrossSize) Bits |= 2;
  if (Props.CrossCursor != modeProps_.CrossCursor) Bits |= 4;
  if (Props.SnapHandler.Code != modeProps_.SnapHandler.Code) Bits |= 8;
  modeProps_ = Props;
  snapHandler_ = Props.SnapHandler;
  if (Bits & 8) RefreshXYCrossInClients();
  for (std::int32_t I = 0; I < ClientCount(); ++I)
    if (auto* C = dynamic_cast<TCustomGDEClient*>(GetClient(I))) C->UpdateViewAppearance(Bits);
}

// A cancel takes one step at a time: with an operation in progress it drops that, otherwise it
// leaves the mode. OnCanCancel can forbid both.
void TCustomGDEAdmin::Cancel() {
  if (!DoCanCancel(modeInfo_)) return;
  if (opInProgress_)
    AbortOperation();
  else
    ResetMode();
}

// --- Operations -----------------------------------------------------------------------------------------

void TCustomGDEAdmin::BeginOperation(std::int32_t Kind, TSchemaControl* Root) {
  // Kind 2 ties the operation to the view Root, kind 1 leaves it open to the views of all clients;
  // both watch mouse presses in the whole application through the hook. Other kinds run without
  // it. A second operation throws before any state is changed.
  if (opInProgress_) throw EGDEException("Calling BeginOperation when other operation is in progress");
  opInProgress_ = true;
  opKind_ = Kind;
  opRoot_ = Kind == 2 ? Root : nullptr;
  if (Kind == 1 || Kind == 2)
    hookId_ = SingleThreadHooks().MouseHook()->AddHandler([this](QObject* W, QEvent* E) { return HookMouse(W, E); });
  EntryOperationChanged();
}

// The hook is removed before the state is cleared, so no press reaches the handler for an
// operation that is over. Callers that cannot be sure test opInProgress_ first.
void TCustomGDEAdmin::EndOperation() {
  if (!opInProgress_) throw EGDEException("Calling EndOperation when none operation is in progress");
  if (hookId_) SingleThreadHooks().MouseHook()->RemoveHandler(hookId_);
  hookId_ = 0;
  opInProgress_ = false;
  opKind_ = 0;
  opRoot_ = nullptr;
  EntryOperationChanged();
}

void TCustomGDEAdmin::AbortOperation() {
  // The first active machine is cancelled and says whether the mode is to be left too. It may end
  // the operation on its own, hence the second test below. During CleanupMode its wish is ignored,
  // as the mode is being left already.
  bool Leave = false;
  for (auto& M : machines_)
    if (M && M->Active()) {
      Leave = M->Cancel();
      break;
    }
  if (opInProgress_) EndOperation();
  if (Leave && !cleaningUp_) ResetMode();
}

// Takes effect during a running entry as well: the queued sync begins or ends the hold.
void TCustomGDEAdmin::SetHoldsWorldWhileEntering(bool Value) {
  if (Value == holdsWorldWhileEntering_) return;
  holdsWorldWhileEntering_ = Value;
  EntryOperationChanged();
}

// Begin and end may follow each other quickly, so the work is put off to the event loop and
// several changes share one call. The flag is cleared before the sync runs, so a change made
// during it queues another. With this object as the context, a call still waiting is dropped when
// the administrator is destroyed.
void TCustomGDEAdmin::EntryOperationChanged() {
  if (entrySyncPending_) return;
  entrySyncPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        entrySyncPending_ = false;
        RunInHandler([this] { SyncEntryHold(); });
      },
      Qt::QueuedConnection);
}

void TCustomGDEAdmin::SyncEntryHold() {
  // An entry that began and ended within one event (a one-press item) holds nothing.
  const bool Entering = holdsWorldWhileEntering_ && opInProgress_ && modeInfo_.Mode >= 3 && !destroying_;
  // The hold is entered and left once however often this runs, which keeps BeginSimplified and
  // EndSimplified in pairs.
  if (Entering == entryHold_.Held) return;
  if (!Entering) {
    entryHold_.Release();
    return;
  }
  entryHold_.Held = true;
  // The views are remembered at the start of the hold; one attached later is not in the list and
  // so is not released without having been held.
  for (std::int32_t I = 0; I < ClientCount(); ++I)
    if (TSchemaControl* V = GetClient(I)->View())
      if (TWorld* W = V->GetWorld()) {
        entryHold_.Views.emplace_back(V);
        W->BeginSimplified();
      }
}

// The list is emptied before the worlds are told, so a call that comes back here finds nothing to
// release twice. The pointers are guarded, and a view destroyed meanwhile is skipped.
void TCustomGDEAdmin::TEntryWorldHold::Release() {
  Held = false;
  for (const QPointer<TSchemaControl>& V : std::exchange(Views, {}))
    if (TWorld* W = V ? V->GetWorld() : nullptr) W->EndSimplified();
}

// For an operation of kind 1 the viewer of any client counts, for kind 2 just that of the view it
// began in.
bool TCustomGDEAdmin::IsClientViewer(QObject* Window) const {
  for (std::int32_t I = 0; I < ClientCount(); ++I) {
    TSchemaControl* V = GetClient(I)->View();
    if (!V || Window != V->GetViewerHandle()) continue;
    if (opKind_ == 1 || V == opRoot_) return true;
  }
  return false;
}

// The flag is lowered on both ways out; left standing after an exception, it would keep the hook
// from cancelling for every administrator. A veto by OnCanCancel leaves the operation running.
void TCustomGDEAdmin::CancelFromHook() {
  gHookCancelling = true;
  try {
    if (DoCanCancel(modeInfo_)) AbortOperation();
  } catch (...) {
    gHookCancelling = false;
    throw;
  }
  gHookCancelling = false;
}

bool TCustomGDEAdmin::HookMouse(QObject* Window, QEvent* Event) {
  const QEvent::Type T = Event->type();
  // Only presses matter, and a press on a window's frame counts as well as one inside it.
  if (T != QEvent::MouseButtonPress && T != QEvent::NonClientAreaMouseButtonPress) return false;
  // A press reaches the filter once for the window-system window and then for each widget that
  // it propagates to; only the widget that receives it first decides.
  if (!opInProgress_ || gHookCancelling || !Window->isWidgetType()) return false;
  auto* Me = static_cast<QMouseEvent*>(Event);
  const TMouseButton B = Me->button();
  // A left press inside a view of the operation goes on to that view; elsewhere, a title bar
  // included, it cancels. Right and middle presses cancel wherever they fall, but just when
  // CancelMethods allows them; otherwise they pass through.
  if (B == Qt::LeftButton) {
    if (T == QEvent::MouseButtonPress && IsClientViewer(Window)) return false;
  } else if (!((B == Qt::RightButton && (CancelMethods & cmRightMouseButton)) ||
               (B == Qt::MiddleButton && (CancelMethods & cmMiddleMouseButton)))) {
    return false;
  }
  RunInHandler([this] { CancelFromHook(); });
  return true;
}

// --- Grid snap ------------------------------------------------------------------------------------------

void TCustomGDEAdmin::PollCtrl() {
  // Acts on a change alone, so the ten calls a second cost little while the key is at rest.
  const bool Ctrl = (GetAsyncShiftStateBits() & 4) != 0;
  if (Ctrl == ctrlHeld_) return;
  ctrlHeld_ = Ctrl;
  // The snap handlers run from here when the pointer is looked at again.
  RunInHandler([this] { UpdateGridSnap(); });
}

void TCustomGDEAdmin::UpdateGridSnap() {
  // Ctrl turns the schema's setting round: with snapping on, holding it gives free points; with
  // snapping off, holding it snaps. Without a schema the result is false.
  const bool Active = schema_ && schema_->GridSnap() != ctrlHeld_;
  if (Active == gridSnapActive_) return;
  gridSnapActive_ = Active;
  if (snapHandler_) RefreshXYCrossInClients();
}

// Puts the cross on the grid point that belongs to Pt in all clients. Without a schema or a world
// there is no grid to go by, and the cross is shown at Pt itself. The world's rectangle is
// normalised first, as its corners may come in either order.
void TCustomGDEAdmin::SnapToGrid(TSchemaControl* Root, TXYPt Pt, bool SnapOn) {
  TWorld* W = Root ? Root->GetWorld() : nullptr;
  if (!schema_ || !W) {
    ShowXYCrossInClients(Pt);
    return;
  }
  ShowXYCrossInClients(TWorld::SnapPointToGrid(schema_->Grid().GetGridRec(), NormalizeXYRect(W->GetWorldRect()), Pt,
                                               SnapOn));
}

// The mode's handler decides where the cross goes and is told whether snapping is on at the
// moment; a mode without one shows the cross at the pointer.
void TCustomGDEAdmin::XYCrossMove(TSchemaControl* Root, TXYPt Pt) {
  if (modeProps_.SnapHandler)
    modeProps_.SnapHandler.Call(Root, Pt, gridSnapActive_);
  else
    ShowXYCrossInClients(Pt);
}

// --- Clients --------------------------------------------------------------------------------------------

void TCustomGDEAdmin::SetActiveClient(TCustomGDEClient* Client) {
  if (Client == activeClient_) return;
  activeClient_ = Client;
  toolbars_->UpdateEnabled(1 | 2);
}

// The pointers to the client and its view are dropped before the base lets the client go, so
// neither the toolbars nor a later zoom use a client that has left.
void TCustomGDEAdmin::RemoveClient(TCustomAdminClient* Client) {
  if (Client == activeClient_) SetActiveClient(nullptr);
  if (hoverRoot_ && Client && hoverRoot_ == Client->View()) hoverRoot_ = nullptr;
  TCustomAdministrator::RemoveClient(Client);
}

// The active client follows the focus, which is looked up at each notification whatever the event
// was. A client without the focus gives up the active place just when it holds it itself, so a
// notice from one view does not displace another.
void TCustomGDEAdmin::ClientNotify(TCustomGDEClient* Client, TSchemaNotify Event, void* Param) {
  if (NotifyActions & naActivateClient) {
    TSchemaControl* V = Client->View();
    const bool Focused = V && V->hasFocus();
    if (Focused)
      SetActiveClient(Client);
    else if (Client == activeClient_)
      SetActiveClient(nullptr);
  }
  DoClientNotify(Client, Event, Param);
}

// --- Selection ------------------------------------------------------------------------------------------

bool TCustomGDEAdmin::SelectWindowDone(TSchemaControl* Root, bool Cancelled, std::int32_t Kind, TXYPt P1, TXYPt P2,
                                       TXYPt P3) {
  // Runs from the last layer and the last item back to the first, over marked layers only. A point
  // (Kind 0) selects the first item hit and stops; a line, rectangle or parallelogram takes each
  // item it hits. The result is false in each case.
  if (Cancelled || !schema_) return false;
  TWorld* World = Root ? Root->GetWorld() : nullptr;
  bool Any = false;
  TGDESchemaLayers& Ls = schema_->Layers();
  for (std::int32_t L = Ls.Count() - 1; L >= 0; --L) {
    TCustomGDESchemaLayer* Layer = Ls.GetLayer(L);
    if (!Layer->Marked()) continue;
    bool Stop = false;
    for (std::int32_t I = Layer->GetItemCount() - 1; I >= 0; --I) {
      bool Hit = false;
      switch (Kind) {
        case 0: Hit = Layer->ItemContainsPt(World, I, P1); break;
        case 1: Hit = Layer->ItemIntersectLine(World, I, P1, P2); break;
        case 2:
          Hit = Layer->ItemIntersectPolygon(World, I, {P1, TXYPt{P2.X, P1.Y}, P2, TXYPt{P1.X, P2.Y}},
                                            selectOverlaps_);
          break;
        default:
          // The fourth corner completes the parallelogram as P1 + P3 - P2: from (0, 0), (4, 0) and
          // (5, 3) it comes to (1, 3).
          Hit = Layer->ItemIntersectPolygon(World, I, {P1, P2, P3, TXYPt{P1.X + P3.X - P2.X, P1.Y + P3.Y - P2.Y}},
                                            selectOverlaps_);
          break;
      }
      if (!Hit) continue;
      // The notice before the change comes with the first hit and the one after it once at the
      // end; a window that hits nothing raises neither.
      if (!Any) DoBeforeSelChanged();
      Any = true;
      schema_->ItemSelect(L, I, selectAction_);
      if (Kind == 0) {
        Stop = true;
        break;
      }
    }
    if (Stop) break;
  }
  if (Any) DoAfterSelChanged();
  return false;
}

// Shared by SelectAll, which keeps to the marked layers, and SelectEvery, which takes all
// selectable ones. Before is called when the first item turns up and After once at the end, even
// if the action leaves the items as they were; with no items neither runs.
static void SelectLayers(TCustomGDEAdmin& Admin, TCustomGDESchema* Schema, TSelectAction Action, bool MarkedOnly,
                         const std::function<void()>& Before, const std::function<void()>& After) {
  if (!Schema) return;
  bool Any = false;
  TGDESchemaLayers& Ls = Schema->Layers();
  for (std::int32_t L = 0; L < Ls.Count(); ++L) {
    TCustomGDESchemaLayer* Layer = Ls.GetLayer(L);
    if (!Layer->Selectable() || (MarkedOnly && !Layer->Marked())) continue;
    const std::int32_t N = Layer->GetItemCount();
    for (std::int32_t I = 0; I < N; ++I) {
      if (!Any) Before();
      Any = true;
      Layer->ItemSelect(I, Action);
    }
  }
  if (Any) After();
  (void)Admin;
}

// 0 when no layer is marked, otherwise one more than the way of selecting. As the mode's Param it
// decides who gets the mouse: at 0 the schema's own items, from 1 on the window machine.
std::int32_t TCustomGDEAdmin::SelectSubKind() const {
  return schema_ && schema_->Layers().HasMarkedLayer() ? 1 + selectBy_ : 0;
}

void TCustomGDEAdmin::SelectAll(TSelectAction Action) {
  SelectLayers(*this, schema_, Action, true, [this] { DoBeforeSelChanged(); }, [this] { DoAfterSelChanged(); });
}

void TCustomGDEAdmin::SelectEvery(TSelectAction Action) {
  SelectLayers(*this, schema_, Action, false, [this] { DoBeforeSelChanged(); }, [this] { DoAfterSelChanged(); });
}

// --- Zoom -----------------------------------------------------------------------------------------------

TCustomGDEClient* TCustomGDEAdmin::ZoomTarget(TCustomGDEClient* Client) const {
  // No client stands for the active one. A client without a world cannot be zoomed and gives null,
  // so the callers need no further test.
  TCustomGDEClient* C = Client ? Client : activeClient_;
  return C && C->GetWorld() ? C : nullptr;
}

void TCustomGDEAdmin::Zoom(TCustomGDEClient* Client, const TXYPt* Pt, std::int32_t Direction) {
  TCustomGDEClient* C = ZoomTarget(Client);
  if (!C) return;
  TWorld* W = C->GetWorld();
  // The present mapping is saved before the change, as in the other zooms, so that ZoomPrevious
  // can take it back.
  W->PushMapping();
  // zoomFactor_ lies between 0 and 1: with 0.5, direction 0 gives 2 and direction 1 gives 0.5.
  // Another direction gives 1.
  const double F = Direction == 0 ? 1.0 / zoomFactor_ : Direction == 1 ? zoomFactor_ : 1.0;
  if (Pt)
    W->ZoomAt(*Pt, F);
  else
    W->Zoom(F);
}

void TCustomGDEAdmin::ZoomToWindow(TCustomGDEClient* Client, const TXYRect& Rect) {
  TCustomGDEClient* C = ZoomTarget(Client);
  if (!C) return;
  C->GetWorld()->PushMapping();
  // The window may have been drawn from any corner, so the rectangle is normalised first.
  C->GetWorld()->FitWorldRectKeepAxes(NormalizeXYRect(Rect));
}

void TCustomGDEAdmin::ZoomToAll(TCustomGDEClient* Client) {
  TCustomGDEClient* C = ZoomTarget(Client);
  if (!C) return;
  C->GetWorld()->PushMapping();
  C->ReinitializeWorld(C->GetWorld());
}

void TCustomGDEAdmin::ZoomPrevious(TCustomGDEClient* Client) {
  TCustomGDEClient* C = ZoomTarget(Client);
  // With no saved mapping left there is nothing to go back to, and the view stays.
  if (!C || C->GetWorld()->MappingCount() == 0) return;
  C->GetWorld()->PopMapping(0);
}

// The zoom acts on the active client, as no client is passed. True, returned in mode 1 alone and
// for a cancelled window too, marks the mode that serves a single zoom; mode 0 stays for the next
// one.
bool TCustomGDEAdmin::ZoomWindowDone(TSchemaControl*, bool Cancelled, std::int32_t, TXYPt P1, TXYPt P2, TXYPt) {
  if (!Cancelled) {
    switch (zoomMoveKind_) {
      case 0: Zoom(nullptr, &P1, 0); break;
      case 1: Zoom(nullptr, &P1, 1); break;
      case 2: ZoomToWindow(nullptr, MakeXYRect(P1, P2)); break;
      default: break;
    }
  }
  return GetMode() == 1;
}

// --- Input ----------------------------------------------------------------------------------------------

bool TCustomGDEAdmin::SchemaGetsMouse() const { return schema_ && modeInfo_.Mode == 2 && modeInfo_.Param == 0; }

// Asks the active machines in the order of their slots and stops at the first that takes the
// event; the rest are not asked. True means that the schema and the base class must not see it.
template <class Call>
bool TCustomGDEAdmin::OfferMachines(Call call) {
  for (auto& M : machines_)
    if (M && M->Active() && call(*M)) return true;
  return false;
}

// Keeps the books on the buttons first, then finds who takes the press: a cancel, a machine, the
// pan, the schema, and last the base class. The bookkeeping runs even for a press that is
// consumed, as the release needs it.
bool TCustomGDEAdmin::SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  const std::uint8_t Bit = ButtonBit(Button);
  // A held button pressed again: its release went elsewhere.
  if (heldRoot_ && (heldButtons_ & Bit)) EndHold(true);
  // The tracked button is no longer held, so its tracking is out of date and this press starts
  // anew.
  if (tracking_ && !(heldButtons_ & trackedButton_)) tracking_ = false;
  heldButtons_ |= Bit;
  // The first button down fixes the point from which a pan is measured; further buttons pressed
  // meanwhile do not move it.
  if (!tracking_) {
    tracking_ = true;
    trackedButton_ = Bit;
    downPt_ = Pt;
  }
  if (holdsWorldWhilePressed_ && !heldRoot_ && Root)
    if (TWorld* W = Root->GetWorld()) {
      heldRoot_ = Root;
      W->BeginSimplified();
      QWidget* window = Root->window();
      // The ways of losing the mouse show up on different objects, so the view, its viewer, the
      // window and the window's system handle are all watched. They are remembered, and EndHold
      // takes the filter off the same ones.
      for (QObject* O : {static_cast<QObject*>(Root), static_cast<QObject*>(Root->GetViewerHandle()),
                         static_cast<QObject*>(window), static_cast<QObject*>(window->windowHandle())})
        if (O) {
          O->installEventFilter(this);
          heldWatched_.emplace_back(O);
        }
    }
  // A button cancels only when it is the one being tracked: a right press while the left button is
  // held does not, as the tracked button is still the left.
  if ((Button == Qt::MiddleButton && trackedButton_ == 4 && (CancelMethods & cmMiddleMouseButton)) ||
      (Button == Qt::RightButton && trackedButton_ == 2 && (CancelMethods & cmRightMouseButton))) {
    Cancel();
    return false;
  }
  if (OfferMachines([&](TGDEEntry& M) { return M.MouseDown(Root, Button, Pt, Shift); })) return false;
  // A left press in mode 0 belongs to the zoom or the pan and goes no further.
  bool Result = !(GetMode() == 0 && Button == Qt::LeftButton);
  if (!Result && zoomMoveKind_ == 3 && !panning_) {
    panning_ = true;
    QGuiApplication::setOverrideCursor(CursorEntry(crGDEMoving));
    // A world already held by the press is simplified once; the pan adds its own call just when
    // there is no such hold.
    if (TWorld* W = Root && !heldRoot_ ? Root->GetWorld() : nullptr) W->BeginSimplified();
  }
  if (SchemaGetsMouse()) Result = schema_->SchemaMouseDown(Root, Button, Shift, Pt);
  return Result && TCustomAdministrator::SchemaMouseDown(Root, Button, Shift, Pt);
}

// Mirrors SchemaMouseDown: the button's bit and its tracking go first, so that what runs later
// sees the buttons as they are now.
bool TCustomGDEAdmin::SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  const std::uint8_t Bit = ButtonBit(Button);
  heldButtons_ &= static_cast<std::uint8_t>(~Bit);
  if (tracking_ && Bit == trackedButton_) tracking_ = false;
  // The last button up lets the held world go before the machines and layers hear of the release,
  // so what they draw then is the whole figure.
  if (heldRoot_ && heldButtons_ == 0) EndHold(false);
  if (OfferMachines([&](TGDEEntry& M) { return M.MouseUp(Root, Button, Pt, Shift); })) return false;
  bool Result = !(GetMode() == 0 && Button == Qt::LeftButton);
  if (!Result && zoomMoveKind_ == 3 && panning_) {
    QGuiApplication::restoreOverrideCursor();
    // The hold may have been ended a few lines above, so heldRoot_ cannot tell here whether the
    // pan made its own call; the setting is asked instead.
    if (TWorld* W = Root && !holdsWorldWhilePressed_ ? Root->GetWorld() : nullptr) W->EndSimplified();
    panning_ = false;
  }
  if (SchemaGetsMouse()) Result = schema_->SchemaMouseUp(Root, Button, Shift, Pt);
  return Result && TCustomAdministrator::SchemaMouseUp(Root, Button, Shift, Pt);
}

// Lets the held world go and takes the filters off again. When the mouse was lost the releases may
// not arrive, so the held buttons are forgotten too; otherwise the next press would be taken for a
// second one.
void TCustomGDEAdmin::EndHold(bool LostMouse) {
  for (const QPointer<QObject>& O : heldWatched_)
    if (O) O->removeEventFilter(this);
  heldWatched_.clear();
  if (TWorld* W = heldRoot_ ? heldRoot_->GetWorld() : nullptr) W->EndSimplified();
  heldRoot_.clear();
  if (LostMouse) {
    heldButtons_ = 0;
    tracking_ = false;
  }
}

// Watches for signs that the release will not come, and ends the hold then. It just looks on: the
// event goes to the base class in either case.
bool TCustomGDEAdmin::eventFilter(QObject* Watched, QEvent* Event) {
  if (!heldRoot_) return TCustomAdministrator::eventFilter(Watched, Event);
  bool lost = false;
  switch (Event->type()) {
    case QEvent::WindowBlocked:
    case QEvent::UngrabMouse:
    case QEvent::Hide: lost = true; break;
    // Another window or a popup takes the keyboard, and with it the mouse; a focus passed to
    // another control of the window leaves the mouse with the view.
    case QEvent::FocusOut: {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
      lost = reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
      break;
    }
    case QEvent::MouseMove: {
      const Qt::MouseButtons buttons = static_cast<QMouseEvent*>(Event)->buttons();
      // A move that reports none of the held buttons shows that they were released elsewhere. With
      // left and right held, one of the two still down is enough to keep the hold.
      lost = !((heldButtons_ & 1 && buttons & Qt::LeftButton) || (heldButtons_ & 2 && buttons & Qt::RightButton) ||
               (heldButtons_ & 4 && buttons & Qt::MiddleButton));
      break;
    }
    default: break;
  }
  if (lost) EndHold(true);
  return TCustomAdministrator::eventFilter(Watched, Event);
}

// A move that a machine takes ends there and gives no status information; otherwise the status
// comes first, then the pan, then the schema.
bool TCustomGDEAdmin::SchemaMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) {
  lastPointerPt_ = Pt;
  if (OfferMachines([&](TGDEEntry& M) { return M.MouseMove(Root, Shift, Pt); })) return false;
  TStatusInfo S;
  S.Kind = 2, S.Root = Root, S.Pt = Pt;
  DoStatusInfo(S);
  if (GetMode() == 0 && zoomMoveKind_ == 3 && panning_) {
    if (auto* V = dynamic_cast<TCustomStaticSchemaView*>(Root); V && V->GetWorld()) {
      // Shifts the centre so that the point pressed comes back under the pointer: centre (100,
      // 50), pressed at (10, 10), now at (13, 8) gives (97, 52). downPt_ stays as it is, for after
      // the scroll the pointer is over that point again.
      const TXYPt C = V->GetWorld()->GetCentre();
      V->Scroller().ScrollTo(smExternal, TXYPt{C.X + downPt_.X - Pt.X, C.Y + downPt_.Y - Pt.Y});
    }
  }
  bool Result = false;
  if (SchemaGetsMouse()) Result = schema_->SchemaMouseMove(Root, Shift, Pt);
  return Result && TCustomAdministrator::SchemaMouseMove(Root, Shift, Pt);
}

// The base class gets a click just when the schema took part and let it through; in the other
// modes the click ends here.
bool TCustomGDEAdmin::SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (OfferMachines([&](TGDEEntry& M) { return M.MouseClick(Root, Button, Pt, Shift); })) return false;
  const bool Result = SchemaGetsMouse() && schema_->SchemaMouseClick(Root, Button, Shift, Pt);
  return Result && TCustomAdministrator::SchemaMouseClick(Root, Button, Shift, Pt);
}

bool TCustomGDEAdmin::SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (OfferMachines([&](TGDEEntry& M) { return M.MouseDblClick(Root, Button, Pt, Shift); })) return false;
  const bool Result = SchemaGetsMouse() && schema_->SchemaMouseDblClick(Root, Button, Shift, Pt);
  return Result && TCustomAdministrator::SchemaMouseDblClick(Root, Button, Shift, Pt);
}

// Unlike presses and moves, entering and leaving are told to each active machine, the schema and
// the base class, and none of them can stop it. The status kinds are 0 for entering, 1 for leaving
// and 2 for moving.
void TCustomGDEAdmin::SchemaMouseEnter(TSchemaControl* Root) {
  hoverRoot_ = Root;
  TStatusInfo S;
  S.Kind = 0, S.Root = Root;
  DoStatusInfo(S);
  for (auto& M : machines_)
    if (M && M->Active()) M->MouseEnter(Root);
  if (schema_) schema_->SchemaMouseEnter(Root);
  TCustomAdministrator::SchemaMouseEnter(Root);
}

void TCustomGDEAdmin::SchemaMouseLeave(TSchemaControl* Root) {
  hoverRoot_ = nullptr;
  TStatusInfo S;
  S.Kind = 1, S.Root = Root;
  DoStatusInfo(S);
  for (auto& M : machines_)
    if (M && M->Active()) M->MouseLeave(Root);
  if (schema_) schema_->SchemaMouseLeave(Root);
  TCustomAdministrator::SchemaMouseLeave(Root);
}

// The schema is asked about its own layers in plain selection only, with its own layer number; the
// base class gets the administrator's number. If the schema is not asked, the event passes on as
// if it had agreed. The other item events follow the same pattern.
bool TCustomGDEAdmin::ItemMouseDown(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                                    TShiftState Shift, TXYPt Pt) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  const bool R = !(SchemaGetsMouse() && S >= 0) || schema_->ItemMouseDown(Root, S, Item, Button, Shift, Pt);
  return R && TCustomAdministrator::ItemMouseDown(Root, Layer, Item, Button, Shift, Pt);
}
bool TCustomGDEAdmin::ItemMouseUp(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                                  TShiftState Shift, TXYPt Pt) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  const bool R = !(SchemaGetsMouse() && S >= 0) || schema_->ItemMouseUp(Root, S, Item, Button, Shift, Pt);
  return R && TCustomAdministrator::ItemMouseUp(Root, Layer, Item, Button, Shift, Pt);
}
bool TCustomGDEAdmin::ItemMouseMove(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TShiftState Shift,
                                    TXYPt Pt) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  const bool R = !(SchemaGetsMouse() && S >= 0) || schema_->ItemMouseMove(Root, S, Item, Shift, Pt);
  return R && TCustomAdministrator::ItemMouseMove(Root, Layer, Item, Shift, Pt);
}
bool TCustomGDEAdmin::ItemMouseClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                                     TShiftState Shift, TXYPt Pt) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  const bool R = !(SchemaGetsMouse() && S >= 0) || schema_->ItemMouseClick(Root, S, Item, Button, Shift, Pt);
  return R && TCustomAdministrator::ItemMouseClick(Root, Layer, Item, Button, Shift, Pt);
}
bool TCustomGDEAdmin::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                        TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  const bool R = !(SchemaGetsMouse() && S >= 0) || schema_->ItemMouseDblClick(Root, S, Item, Button, Shift, Pt);
  return R && TCustomAdministrator::ItemMouseDblClick(Root, Layer, Item, Button, Shift, Pt);
}
void TCustomGDEAdmin::ItemMouseEnter(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  if (SchemaGetsMouse() && S >= 0) schema_->ItemMouseEnter(Root, S, Item);
  TCustomAdministrator::ItemMouseEnter(Root, Layer, Item);
}
void TCustomGDEAdmin::ItemMouseLeave(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  const std::int32_t S = AdminLayerToSchemaLayer(Layer);
  if (SchemaGetsMouse() && S >= 0) schema_->ItemMouseLeave(Root, S, Item);
  TCustomAdministrator::ItemMouseLeave(Root, Layer, Item);
}

bool TCustomGDEAdmin::SchemaKeyDown(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) {
  // Esc (27) is taken before the schema sees it, and goes no further even if the cancel was
  // forbidden.
  if (Key == 27 && (CancelMethods & cmEscKey)) {
    Cancel();
    return false;
  }
  // Without a schema a key press stops here, whereas SchemaKeyUp and SchemaKeyPress still pass
  // theirs to the base class.
  const bool R = schema_ && schema_->SchemaKeyDown(Root, Key, Shift);
  return R && TCustomAdministrator::SchemaKeyDown(Root, Key, Shift);
}
bool TCustomGDEAdmin::SchemaKeyUp(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) {
  const bool R = !schema_ || schema_->SchemaKeyUp(Root, Key, Shift);
  return R && TCustomAdministrator::SchemaKeyUp(Root, Key, Shift);
}
bool TCustomGDEAdmin::SchemaKeyPress(TSchemaControl* Root, char& Key) {
  const bool R = !schema_ || schema_->SchemaKeyPress(Root, Key);
  return R && TCustomAdministrator::SchemaKeyPress(Root, Key);
}

// --- Events and settings --------------------------------------------------------------------------

void TCustomGDEAdmin::DoClientNotify(TCustomGDEClient* Client, TSchemaNotify Event, void* Param) {
  if (OnClientNotify) OnClientNotify(this, Client, Event, Param);
}
void TCustomGDEAdmin::DoSetupMode(const TGDEModeInfo& Info, bool Destroying) {
  if (OnSetupMode) OnSetupMode(this, Info, Destroying);
}
void TCustomGDEAdmin::DoCleanupMode(const TGDEModeInfo& Info, bool Destroying) {
  if (OnCleanupMode) OnCleanupMode(this, Info, Destroying);
}
// Cancelling is allowed unless the handler sets R to false.
bool TCustomGDEAdmin::DoCanCancel(const TGDEModeInfo& Info) {
  bool R = true;
  if (OnCanCancel) OnCanCancel(this, Info, R);
  return R;
}
void TCustomGDEAdmin::DoBeforeSelChanged() {
  if (OnBeforeSelChanged) OnBeforeSelChanged(this);
}
void TCustomGDEAdmin::DoAfterSelChanged() {
  if (OnAfterSelChanged) OnAfterSelChanged(this);
}
void TCustomGDEAdmin::DoStatusInfo(const TStatusInfo& Info) {
  if (OnStatusInfo) OnStatusInfo(this, Info);
}

// Values outside the open range from 0 to 1 are ignored and the old factor stays. This keeps the
// division in Zoom away from zero and the two directions from changing places.
void TCustomGDEAdmin::SetZoomFactor(double Value) {
  if (Value > 0 && Value < 1) zoomFactor_ = Value;
}

void TCustomGDEAdmin::SetSelectBy(TSelectBy Value) {
  selectBy_ = Value;
  // The way of selecting is part of the mode's Param, so the window machine must be set up for the
  // new shape. Overlaps and action are read when a window is finished and need no such update.
  UpdateMode();
  toolbars_->UpdateDown(4);
}
void TCustomGDEAdmin::SetSelectOverlaps(bool Value) {
  selectOverlaps_ = Value;
  toolbars_->UpdateDown(4);
}
void TCustomGDEAdmin::SetSelectAction(TSelectAction Value) {
  selectAction_ = Value;
  toolbars_->UpdateDown(4);
}

// The setters from here on share a pattern: an equal value changes nothing, and the new one is
// stored before the machine is told, so the machine can read it from here. A slot without a
// machine is passed over.
void TCustomGDEAdmin::SetEntryNodeMethod(TEntryNodeMethod Value) {
  if (Value == nodeMethod_) return;
  nodeMethod_ = Value;
  if (TGDEEntry* M = EntryMachine(esNode)) M->EntryNodeMethodChanged();
}
void TCustomGDEAdmin::SetEntryLinieKind(TEntryLinieKind Value) {
  if (Value == linieKind_) return;
  // The machine of the old kind must leave the entry before linieKind_ changes, since
  // LinieKindMachine finds it by that value. Afterwards all four line machines are told, and the
  // one now in charge starts if it is active.
  if (TGDEEntry* M = LinieKindMachine(); M && M->Active()) M->EndEnter();
  linieKind_ = Value;
  for (std::int32_t S = esLine; S <= esPoly; ++S)
    if (TGDEEntry* M = EntryMachine(S)) M->EntryLinieKindChanged();
  if (TGDEEntry* M = LinieKindMachine(); M && M->Active()) M->BeginEnter();
}
void TCustomGDEAdmin::SetEntryLinieMethod(TEntryLinieMethod Value) {
  if (Value == linieMethod_) return;
  linieMethod_ = Value;
  for (std::int32_t S = esLine; S <= esPoly; ++S)
    if (TGDEEntry* M = EntryMachine(S)) M->EntryLinieMethodChanged();
}
void TCustomGDEAdmin::SetEntryArcUsing(TEntryArcUsing Value) {
  if (Value == arcUsing_) return;
  arcUsing_ = Value;
  if (TGDEEntry* M = EntryMachine(esArc)) M->EntryArcUsingChanged();
}
void TCustomGDEAdmin::SetEntryArcOrientation(TEntryArcOrientation Value) {
  if (Value == arcOrientation_) return;
  arcOrientation_ = Value;
  if (TGDEEntry* M = EntryMachine(esArc)) M->EntryArcOrientationChanged();
}
void TCustomGDEAdmin::SetEntryCircleUsing(TEntryCircleUsing Value) {
  if (Value == circleUsing_) return;
  circleUsing_ = Value;
  if (TGDEEntry* M = EntryMachine(esCircle)) M->EntryCircleUsingChanged();
}
void TCustomGDEAdmin::SetEntryCircleOrientation(TEntryCircleOrientation Value) {
  if (Value == circleOrientation_) return;
  circleOrientation_ = Value;
  if (TGDEEntry* M = EntryMachine(esCircle)) M->EntryCircleOrientationChanged();
}
void TCustomGDEAdmin::SetEntryCircleStartAngle(double Value) {
  if (Value == circleStartAngle_) return;
  circleStartAngle_ = Value;
  if (TGDEEntry* M = EntryMachine(esCircle)) M->EntryCircleStartAngleChanged();
}
void TCustomGDEAdmin::SetEntryPolyClosed(bool Value) {
  if (Value == polyClosed_) return;
  polyClosed_ = Value;
  if (TGDEEntry* M = EntryMachine(esPoly)) M->EntryPolyClosedChanged();
}
void TCustomGDEAdmin::SetEntryPolySegments(TEntryPolySegments Value) {
  if (Value == polySegments_) return;
  polySegments_ = Value;
  if (TGDEEntry* M = EntryMachine(esPoly)) M->EntryPolySegmentsChanged();
}

// --- Client ---------------------------------------------------------------------------------------------

TCustomGDEClient::TCustomGDEClient(QObject* Owner) : TCustomAdminClient(Owner) {}

// Detaches here because calls made from the base destructor would no longer reach this class's
// overrides.
TCustomGDEClient::~TCustomGDEClient() { SetAdministrator(nullptr); }

void TCustomGDEClient::Notify(TSchemaNotify Event, TSchemaControl* Root) {
  TCustomAdminClient::Notify(Event, Root);
  TCustomGDEAdmin* A = GDEAdmin();
  // The look needs both a view and an administrator, which may come in either order; whichever
  // attaches second brings it up to date.
  if (Event == snViewAttach && A) {
    UpdateViewAppearance(1 | 4);
  } else if (Event == snAdminAttach && View()) {
    UpdateViewAppearance(1 | 4);
    RedrawView();
  }
  // The administrator hears of the event last, when the base class and the look are done.
  if (A) A->ClientNotify(this, Event, Root);
}

// The handler may set the flag to false when it has set up the world itself; the administrator's
// version is then left out.
bool TCustomGDEClient::LocalInitializeWorld(TWorld* World) {
  bool AdminProcessing = true;
  if (OnLocalInitializeWorld) OnLocalInitializeWorld(this, World, AdminProcessing);
  return AdminProcessing;
}

// The handler gets the schema's layer number and has the last word on the attributes in this one
// view.
TLayerAttributes TCustomGDEClient::GetLocalAttributes(std::int32_t Layer, TLayerAttributes Attributes) {
  if (OnLocalGetLocalAttributes) OnLocalGetLocalAttributes(this, Layer, Attributes);
  return Attributes;
}

void TCustomGDEClient::InitializeWorld(TWorld* World) {
  if (LocalInitializeWorld(World))
    if (TCustomGDEAdmin* A = GDEAdmin()) A->InitializeWorld(World);
}

std::int32_t TCustomGDEClient::GetLayerCount() {
  TCustomGDEAdmin* A = GDEAdmin();
  return A ? A->GetLayerCount() : 0;
}

// Starts from the administrator's attributes and fits them to this view. For the grid the view can
// only take visibility away: a grid that the schema hides stays hidden whatever gridShow_ says.
// Without an administrator the answer is 0, in line with a layer count of 0.
TLayerAttributes TCustomGDEClient::GetLayerAttributes(std::int32_t Layer) {
  TCustomGDEAdmin* A = GDEAdmin();
  if (!A) return 0;
  TLayerAttributes R = A->GetLayerAttributes(Layer);
  const std::int32_t S = A->AdminLayerToSchemaLayer(Layer);
  if (S >= 0) return GetLocalAttributes(S, R);
  const std::int32_t O = A->AdminLayerToOwnLayer(Layer);
  if ((O == 0 || O == 1) && !gridShow_) R &= static_cast<TLayerAttributes>(~laVisible);
  // A rubber band that belongs to one view is shown only there.
  if (O == 2 && A->OperationRoot() && A->OperationRoot() != View()) R &= static_cast<TLayerAttributes>(~laVisible);
  return R;
}

std::int32_t TCustomGDEClient::GetItemCount(std::int32_t Layer) {
  TCustomGDEAdmin* A = GDEAdmin();
  return A ? A->GetItemCount(Layer) : 0;
}
TXYRect TCustomGDEClient::GetItemRect(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  TCustomGDEAdmin* A = GDEAdmin();
  return A ? A->GetItemRect(World, Layer, Item) : kEmptyXYRect;
}
std::unique_ptr<TXYExtent> TCustomGDEClient::GetItemExtent(TWorld* World, std::int32_t Layer, std::int32_t Item) {
  TCustomGDEAdmin* A = GDEAdmin();
  return A ? A->GetItemExtent(World, Layer, Item) : nullptr;
}
bool TCustomGDEClient::ItemContainsPt(TWorld* World, std::int32_t Layer, std::int32_t Item, TXYPt Pt) {
  TCustomGDEAdmin* A = GDEAdmin();
  return A && A->ItemContainsPt(World, Layer, Item, Pt);
}
void TCustomGDEClient::ItemDraw(TWorld* World, std::int32_t Layer, std::int32_t Item, const TXYRect& UpdateRect) {
  if (TCustomGDEAdmin* A = GDEAdmin()) A->ItemDraw(World, Layer, Item, UpdateRect);
}

// Holds back the left button alone, and in the modes 3 and 4; the others pass, so a right or
// middle press can still cancel.
bool TCustomGDEClient::BlocksEntry(TMouseButton Button) const {
  TCustomGDEAdmin* A = GDEAdmin();
  return !canEntry_ && Button == Qt::LeftButton && A && (A->GetMode() == 3 || A->GetMode() == 4);
}

bool TCustomGDEClient::SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return BlocksEntry(Button) || TCustomAdminClient::SchemaMouseDown(Root, Button, Shift, Pt);
}
bool TCustomGDEClient::SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return BlocksEntry(Button) || TCustomAdminClient::SchemaMouseUp(Root, Button, Shift, Pt);
}
bool TCustomGDEClient::SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return BlocksEntry(Button) || TCustomAdminClient::SchemaMouseClick(Root, Button, Shift, Pt);
}
bool TCustomGDEClient::SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  return BlocksEntry(Button) || TCustomAdminClient::SchemaMouseDblClick(Root, Button, Shift, Pt);
}

// Applies the parts named by Bits as SetModeProperties numbers them: 1 cursor, 2 cross size, 4
// cross cursor; bit 8 has no effect here. Without a view of the right class or an administrator it
// does nothing, and Notify makes up for it on attaching.
void TCustomGDEClient::UpdateViewAppearance(std::int32_t Bits) {
  auto* V = dynamic_cast<TCustomSchemaView*>(View());
  TCustomGDEAdmin* A = GDEAdmin();
  if (!V || !A) return;
  const TGDEModeProperties& P = A->ModeProps();
  const bool NoEntry = !canEntry_ && A->GetMode() == 3;
  // Where the mode uses the cross as its cursor it is kept, and the refusal shows as the cross's
  // stop sign under bit 4 instead.
  if (Bits & 1) V->SetCursorId(NoEntry && P.Cursor != crXYCross ? crGDENoEntry : P.Cursor);
  if (Bits & 2) {
    static constexpr TXYCrossLineSize kSizes[5][2] = {{lsFullSize, lsFullSize}, {lsFullSize, lsHidden},
                                                      {lsCross, lsCross},       {lsCross, lsHidden},
                                                      {lsHidden, lsHidden}};
    // The size picks a pair for the cross's two lines: 1 gives one at full size and the other
    // hidden. Clamping keeps values outside 0 to 4 within the table.
    const std::int32_t S = std::clamp(P.CrossSize, 0, 4);
    V->XYCrossAppereance().SetSize(0, kSizes[S][0]);
    V->XYCrossAppereance().SetSize(1, kSizes[S][1]);
  }
  if (Bits & 4)
    V->XYCrossAppereance().SetActiveCursor(NoEntry ? ccStop : static_cast<TXYCrossCursor>(P.CrossCursor));
}

void TCustomGDEClient::SetGridShow(bool Value) {
  if (Value == gridShow_) return;
  gridShow_ = Value;
  // Without a view the setting is just kept; GetLayerAttributes reads it when one is drawn.
  if (View()) {
    InvalidateAll();
    Update();
  }
}

void TCustomGDEClient::SetCanEntry(bool Value) {
  if (Value == canEntry_) return;
  canEntry_ = Value;
  // Only the cursor and the cross cursor depend on this setting, so the size bit is left out.
  UpdateViewAppearance(1 | 4);
}

}  // namespace velt
