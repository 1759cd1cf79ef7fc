#pragma once
// The component's own output objects: the memory output, the output checks, the string list and
// the output document of a section, all writing into a report Document through a Writer; the
// walk of a report tree; the class registration. Objects are made with `new` (or the Co* creators)
// and free themselves with their last reference.

#include "ComFactory.h"
#include "ComObject.h"
#include "ComPtr.h"
#include "ReportDocument.h"
#include "VeltVystup.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velt::com {
template <>
struct InterfaceBases<report::IVeltMemVystup> {
  using type = std::tuple<report::IVeltVystup>;
};
}  // namespace velt::com

namespace velt::report {

// Access to the content of the component's own output objects, for the renderers and for copying
// between documents without going through the operations one by one.
struct IReportBodyAccess : IUnknown {
  static const IID& iid();
  // The whole document (title, kind, body); null for a section's output document.
  virtual Document* GetDocument() = 0;
  // The body that this object writes into (after closing what is open in it).
  virtual Body* GetBody() = 0;
  // Grows with every change of the content, so that a view can tell when to render again.
  virtual std::uint64_t Generation() = 0;

 protected:
  ~IReportBodyAccess() = default;
};

// The body of one of the component's output objects (closing what is open), or null.
Body* BodyOf(IUnknown* object);
Document* DocumentOf(IUnknown* object);
std::uint64_t GenerationOf(IUnknown* object);

// Writes a body into any output document through its operations (printed sections only).
HRESULT ReplayBody(const Body& body, IVeltVystup* target);

// Writes a report tree into a document: a node whose print flag is set (or which has no flag)
// writes itself, then its children follow in order; a node whose flag is clear is left out with
// its subtree. Nesting deeper than 64 levels is refused (a tree that contains itself).
HRESULT WriteReportTree(IUnknown* root, IVeltVystup* target);

// A snapshot of a report tree for the report document's dialog: titles and print flags.
struct ReportTreeNode {
  com::ComPtr<IUnknown> object;
  std::string title;
  bool has_flag = false;
  bool printed = true;
  bool open = false;  // the folder asks to be shown open
  std::vector<ReportTreeNode> children;
};
ReportTreeNode ReadReportTree(IUnknown* root);
// Hands the (changed) print flags of the snapshot back to the tree's nodes.
void StoreReportTreeFlags(const ReportTreeNode& node);
// Writes the tree as the snapshot's ticks say, the objects' own print flags left as they are: what
// the report dialog shows is what prints, whether or not the ticks were handed back.
HRESULT WriteReportTree(const ReportTreeNode& shown, IVeltVystup* target);

// The class object of one of the component's classes: makes a new T for each request.
using com::ClassFactory;

// Class objects registered in this process, revoked when the holder goes.
class ClassRegistrations {
 public:
  ClassRegistrations() = default;
  ClassRegistrations(ClassRegistrations&& o) noexcept : cookies_(std::move(o.cookies_)) {}
  ClassRegistrations& operator=(ClassRegistrations&&) = delete;
  ~ClassRegistrations();
  // Takes over a new factory (reference count 0) and registers it.
  void Add(const CLSID& clsid, com::IClassFactory* factory);
  // Takes over a registration made elsewhere.
  void Keep(com::ULONG cookie) { cookies_.push_back(cookie); }

 private:
  std::vector<com::ULONG> cookies_;
};

// Registers a class object (a new factory, reference count 0) in this module's class table for the
// life of the module: it is revoked among the module's last acts, before the class table itself
// goes. (A C++ static holder would be destroyed only after the table, when a module unloads.)
void RegisterModuleClassObject(const CLSID& clsid, com::IClassFactory* factory);

// Registers the class objects of the memory output, output checks, string list and the plain
// print administration in this process (once; later calls do nothing).
void RegisterReportClasses();

// Makes a memory output object directly (as CoVeltMemVystup::Create).
com::ComPtr<IVeltMemVystup> NewMemVystup();

}  // namespace velt::report
