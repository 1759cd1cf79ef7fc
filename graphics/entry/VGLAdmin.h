#pragma once
// One model shown in several views: the administrator holds the model side and the interaction
// logic; every view is bound to a small client schema of its own. A client hands its view's mouse,
// key and cross-hair input to its administrator first; the administrator sends drawing requests
// and the cross-hair position to every client, so all views of the model move together.
//
// Neither side owns the other. A client is in the list of exactly the administrator it names, or
// in none when it names none; destroying either side detaches. Main thread only.

#include "VGLSchem.h"

#include <vector>

namespace velt {

class TCustomAdminClient;

class TCustomAdministrator : public TAbstractSchema {
 public:
  explicit TCustomAdministrator(QObject* Owner = nullptr);
  ~TCustomAdministrator() override;

  // Appends the client and tells it (snAdminAttach). Called by the client's SetAdministrator.
  virtual void AddClient(TCustomAdminClient* Client);
  // Drops the client, keeping the order of the others, and tells it with the same notice as on
  // attaching: the client still names this administrator then. A stranger is ignored.
  virtual void RemoveClient(TCustomAdminClient* Client);

  TCustomAdminClient* GetClient(std::int32_t Index) const;
  std::int32_t ClientCount() const { return static_cast<std::int32_t>(clients_.size()); }

  // Performed by every client in its own view, in the order the clients were attached.
  void DrawItem(std::int32_t Layer, std::int32_t Item) override;
  void RedrawItem(std::int32_t Layer, std::int32_t Item) override;
  void XorItem(std::int32_t Layer, std::int32_t Item) override;
  void InvalidateItem(std::int32_t Layer, std::int32_t Item) override;
  void InvalidateItemsFrom(std::int32_t Layer, std::int32_t First) override;
  void InvalidateAll() override;
  void Update() override;

  // The own event when assigned; otherwise the cross-hair is placed (removed) in every view.
  void XYCrossMove(TSchemaControl* Root, TXYPt Pt) override;
  void XYCrossLeave(TSchemaControl* Root) override;
  void ShowXYCrossInClients(TXYPt Pt);
  void HideXYCrossInClients();
  // Every view looks at the pointer again (after the snapping or the cross-hair handler changed).
  void RefreshXYCrossInClients();

 private:
  template <class Body>
  void ForEachClient(Body body);
  std::vector<TCustomAdminClient*> clients_;
};

// The schema of one view of an administered model. Its administrator is the sender of the
// snAdminAttach notices; the Root of those notices is null.
class TCustomAdminClient : public TCustomSchema {
 public:
  explicit TCustomAdminClient(QObject* Owner = nullptr);
  ~TCustomAdminClient() override;

  // Leaves the current administrator (if any) and joins Admin (if not null), at the end of its list.
  void SetAdministrator(TCustomAdministrator* Admin);
  TCustomAdministrator* Administrator() const { return admin_; }

  // With an administrator, its operation of the same name answers first; only when it lets the
  // input go on do the client's own events fire.
  bool ItemMouseDown(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                     TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseUp(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                   TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseMove(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TShiftState Shift,
                     TXYPt Pt) override;
  bool ItemMouseClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                      TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item, TMouseButton Button,
                         TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseDown(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseUp(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseMove(TSchemaControl* Root, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaMouseDblClick(TSchemaControl* Root, TMouseButton Button, TShiftState Shift, TXYPt Pt) override;
  bool SchemaKeyDown(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) override;
  bool SchemaKeyUp(TSchemaControl* Root, std::uint16_t& Key, TShiftState Shift) override;
  bool SchemaKeyPress(TSchemaControl* Root, char& Key) override;
  // The administrator first, then the client's own.
  void ItemMouseEnter(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) override;
  void ItemMouseLeave(TSchemaControl* Root, std::int32_t Layer, std::int32_t Item) override;
  void SchemaMouseEnter(TSchemaControl* Root) override;
  void SchemaMouseLeave(TSchemaControl* Root) override;
  // Only the administrator moves the cross-hair, in every view at once; a client without one
  // shows no cross-hair movement.
  void XYCrossMove(TSchemaControl* Root, TXYPt Pt) override;
  void XYCrossLeave(TSchemaControl* Root) override;

 private:
  TCustomAdministrator* admin_ = nullptr;
};

}  // namespace velt
