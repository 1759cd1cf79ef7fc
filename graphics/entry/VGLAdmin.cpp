/*
 * Links several views to one administrator: the administrator repeats drawing requests and
 * cross-hair positions to its clients, and a client passes its view's input up before handling it
 * itself. Input travels from a view to its client, then to the administrator, and returns to the
 * client's inherited handling only if the administrator answers true. The link is held on both
 * sides, as the administrator's list and the client's admin_ pointer, and SetAdministrator is what
 * keeps the two in step. AddClient and RemoveClient change only the list, so calling them directly
 * leaves the pointer as it was.
 */
#include "VGLAdmin.h"

#include <algorithm>

namespace velt {

// ---------------------------------------------------------------------------------------------
// TCustomAdministrator

TCustomAdministrator::TCustomAdministrator(QObject* Owner) : TAbstractSchema(Owner) {
  // The administrator fires its own events but hit-tests nothing: its clients do that in their views.
  DispatchFlags = sdEvents;
}

// Detaches the clients from the front, each pass shortening the list by at least one entry. The
// RemoveClient reached through SetAdministrator is this class's own version: during destruction a
// descendant's override is no longer called.
TCustomAdministrator::~TCustomAdministrator() {
  while (!clients_.empty()) {
    TCustomAdminClient* Client = clients_.front();
    if (Client->Administrator() == this) {
      // This normally erases the entry as well, which is why the front is compared again below.
      // With clients A and B, B is at the front once A has left; erasing unconditionally would
      // drop B while its admin_ still pointed at the destroyed administrator.
      Client->SetAdministrator(nullptr);
    }
    // A client that names another administrator would never leave through SetAdministrator.
    if (!clients_.empty() && clients_.front() == Client) clients_.erase(clients_.begin());
  }
}

// Null is ignored, but a client already listed is not looked for and would be entered twice, then
// receiving each request twice. The client is in the list before it is notified, so a handler of
// the notice already finds it counted.
void TCustomAdministrator::AddClient(TCustomAdminClient* Client) {
  if (!Client) return;
  clients_.push_back(Client);
  clients_.shrink_to_fit();
  Client->Notify(snAdminAttach, nullptr);
}

// The entry is gone before the notice is sent, so drawing requests made while the client handles
// it no longer reach that client.
void TCustomAdministrator::RemoveClient(TCustomAdminClient* Client) {
  const auto It = std::find(clients_.begin(), clients_.end(), Client);
  if (It == clients_.end()) return;
  clients_.erase(It);
  clients_.shrink_to_fit();
  // The same notice as on attaching: the client refreshes its view once more while it still
  // names this administrator.
  Client->Notify(snAdminAttach, nullptr);
}

// Gives null for an index outside the list instead of failing: with two clients, 0 and 1 are
// valid, while -1 and 2 give null.
TCustomAdminClient* TCustomAdministrator::GetClient(std::int32_t Index) const {
  if (Index < 0 || Index >= ClientCount()) return nullptr;
  return clients_[static_cast<std::size_t>(Index)];
}

// By index: a client may leave the list while it carries the request out.
template <class Body>
void TCustomAdministrator::ForEachClient(Body body) {
  // The size and the element are read afresh on each pass because attaching or detaching may
  // reallocate the vector, which would invalidate iterators. A client appended during the loop is
  // therefore reached too.
  for (std::size_t I = 0; I < clients_.size(); ++I) body(*clients_[I]);
}

// Layer and Item are handed on unchanged, so the clients have to number their layers and items
// alike. Without clients the request does nothing.
void TCustomAdministrator::DrawItem(std::int32_t Layer, std::int32_t Item) {
  ForEachClient([&](TCustomAdminClient& C) { C.DrawItem(Layer, Item); });
}
void TCustomAdministrator::RedrawItem(std::int32_t Layer, std::int32_t Item) {
  ForEachClient([&](TCustomAdminClient& C) { C.RedrawItem(Layer, Item); });
}
void TCustomAdministrator::XorItem(std::int32_t Layer, std::int32_t Item) {
  ForEachClient([&](TCustomAdminClient& C) { C.XorItem(Layer, Item); });
}
void TCustomAdministrator::InvalidateItem(std::int32_t Layer, std::int32_t Item) {
  ForEachClient([&](TCustomAdminClient& C) { C.InvalidateItem(Layer, Item); });
}
void TCustomAdministrator::InvalidateItemsFrom(std::int32_t Layer, std::int32_t First) {
  ForEachClient([&](TCustomAdminClient& C) { C.InvalidateItemsFrom(Layer, First); });
}
void TCustomAdministrator::InvalidateAll() {
  ForEachClient([&](TCustomAdminClient& C) { C.InvalidateAll(); });
}
void TCustomAdministrator::Update() {
  ForEachClient([&](TCustomAdminClient& C) { C.Update(); });
}

// An assigned handler replaces the default entirely: the cross-hair then moves only if the handler
// calls ShowXYCrossInClients itself, which lets it pass a point other than Pt.
void TCustomAdministrator::XYCrossMove(TSchemaControl* Root, TXYPt Pt) {
  if (Fires() && OnXYCrossMove) {
    OnXYCrossMove(this, Root, Pt);
    return;
  }
  ShowXYCrossInClients(Pt);
}

void TCustomAdministrator::XYCrossLeave(TSchemaControl* Root) {
  if (Fires() && OnXYCrossLeave) {
    OnXYCrossLeave(this, Root);
    return;
  }
  HideXYCrossInClients();
}

// Uses PlaceXYCross because a client's XYCrossMove leads back to the administrator and would
// recurse without end. The view where the pointer is gets its cross-hair this way too.
void TCustomAdministrator::ShowXYCrossInClients(TXYPt Pt) {
  ForEachClient([&](TCustomAdminClient& C) { C.PlaceXYCross(Pt); });
}
void TCustomAdministrator::HideXYCrossInClients() {
  ForEachClient([&](TCustomAdminClient& C) { C.RemoveXYCross(); });
}
void TCustomAdministrator::RefreshXYCrossInClients() {
  ForEachClient([&](TCustomAdminClient& C) { C.RefreshXYCross(); });
}

// ---------------------------------------------------------------------------------------------
// TCustomAdminClient

TCustomAdminClient::TCustomAdminClient(QObject* Owner) : TCustomSchema(Owner) { DispatchFlags = sdItems | sdEvents; }

// A descendant that wants the detaching notice must detach in its own destructor: by now only
// this level of the client is left to receive it.
TCustomAdminClient::~TCustomAdminClient() { SetAdministrator(nullptr); }

// The order matters: admin_ still names the old administrator during RemoveClient and already
// names the new one during AddClient, so both notices find a valid sender. Passing the current
// administrator again is not a no-op: in a list A, B, C it moves A to the end, giving B, C, A,
// with two notices.
void TCustomAdminClient::SetAdministrator(TCustomAdministrator* Admin) {
  if (admin_) admin_->RemoveClient(this);
  admin_ = Admin;
  if (Admin) Admin->AddClient(this);
}

// False from the administrator ends the matter: the inherited handling is skipped and the caller
// gets false. After true, or without an administrator, the inherited result is returned. The other
// input methods returning bool follow the same pattern.
bool TCustomAdminClient::ItemMouseDown(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                       TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->ItemMouseDown(Root, Layer, Item, Button, Shift, Pt)) return false;
  return TCustomSchema::ItemMouseDown(Root, Layer, Item, Button, Shift, Pt);
}
bool TCustomAdminClient::ItemMouseUp(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                     TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->ItemMouseUp(Root, Layer, Item, Button, Shift, Pt)) return false;
  return TCustomSchema::ItemMouseUp(Root, Layer, Item, Button, Shift, Pt);
}
bool TCustomAdminClient::ItemMouseMove(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                       TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->ItemMouseMove(Root, Layer, Item, Shift, Pt)) return false;
  return TCustomSchema::ItemMouseMove(Root, Layer, Item, Shift, Pt);
}
bool TCustomAdminClient::ItemMouseClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                        TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->ItemMouseClick(Root, Layer, Item, Button, Shift, Pt)) return false;
  return TCustomSchema::ItemMouseClick(Root, Layer, Item, Button, Shift, Pt);
}
bool TCustomAdminClient::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item,
                                           TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->ItemMouseDblClick(Root, Layer, Item, Button, Shift, Pt)) return false;
  return TCustomSchema::ItemMouseDblClick(Root, Layer, Item, Button, Shift, Pt);
}
bool TCustomAdminClient::SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->SchemaMouseDown(Root, Button, Shift, Pt)) return false;
  return TCustomSchema::SchemaMouseDown(Root, Button, Shift, Pt);
}
bool TCustomAdminClient::SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->SchemaMouseUp(Root, Button, Shift, Pt)) return false;
  return TCustomSchema::SchemaMouseUp(Root, Button, Shift, Pt);
}
bool TCustomAdminClient::SchemaMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->SchemaMouseMove(Root, Shift, Pt)) return false;
  return TCustomSchema::SchemaMouseMove(Root, Shift, Pt);
}
bool TCustomAdminClient::SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) {
  if (admin_ && !admin_->SchemaMouseClick(Root, Button, Shift, Pt)) return false;
  return TCustomSchema::SchemaMouseClick(Root, Button, Shift, Pt);
}
bool TCustomAdminClient::SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift,
                                             TXYPt Pt) {
  if (admin_ && !admin_->SchemaMouseDblClick(Root, Button, Shift, Pt)) return false;
  return TCustomSchema::SchemaMouseDblClick(Root, Button, Shift, Pt);
}
// Key is passed by reference through both stages, so a value changed by the administrator is what
// the client's own handling sees.
bool TCustomAdminClient::SchemaKeyDown(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) {
  if (admin_ && !admin_->SchemaKeyDown(Root, Key, Shift)) return false;
  return TCustomSchema::SchemaKeyDown(Root, Key, Shift);
}
bool TCustomAdminClient::SchemaKeyUp(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) {
  if (admin_ && !admin_->SchemaKeyUp(Root, Key, Shift)) return false;
  return TCustomSchema::SchemaKeyUp(Root, Key, Shift);
}
bool TCustomAdminClient::SchemaKeyPress(TSchemaControl* Root, char& Key) {
  if (admin_ && !admin_->SchemaKeyPress(Root, Key)) return false;
  return TCustomSchema::SchemaKeyPress(Root, Key);
}

// Enter and leave notices have no result, so the administrator cannot hold them back from the
// client.
void TCustomAdminClient::ItemMouseEnter(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  if (admin_) admin_->ItemMouseEnter(Root, Layer, Item);
  TCustomSchema::ItemMouseEnter(Root, Layer, Item);
}
void TCustomAdminClient::ItemMouseLeave(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) {
  if (admin_) admin_->ItemMouseLeave(Root, Layer, Item);
  TCustomSchema::ItemMouseLeave(Root, Layer, Item);
}
void TCustomAdminClient::SchemaMouseEnter(TSchemaControl* Root) {
  if (admin_) admin_->SchemaMouseEnter(Root);
  TCustomSchema::SchemaMouseEnter(Root);
}
void TCustomAdminClient::SchemaMouseLeave(TSchemaControl* Root) {
  if (admin_) admin_->SchemaMouseLeave(Root);
  TCustomSchema::SchemaMouseLeave(Root);
}

// Unlike the other handlers, this does not go on to TCustomSchema; the cross-hair comes back to
// this client through the administrator's PlaceXYCross calls.
void TCustomAdminClient::XYCrossMove(TSchemaControl* Root, TXYPt Pt) {
  if (admin_) admin_->XYCrossMove(Root, Pt);
}
void TCustomAdminClient::XYCrossLeave(TSchemaControl* Root) {
  if (admin_) admin_->XYCrossLeave(Root);
}

}  // namespace velt
