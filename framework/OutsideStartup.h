#pragma once
// The start-up of an outside editor that a program needs once per process: the unit's INIT
// procedure finds the editor in the host's service table or creates it there, its EXIT procedure
// hands it back (only when this module created it), and between the two the unit's accessor
// answers the editor. In dialog mode the second module of the process thus shares the first one's
// editor. One per start-up unit and module, on the main thread.

#include "ComPtr.h"
#include "KVModule.h"

#include <string>

namespace velt {

template <class Editor>
class TOutsideEditorStartup {
 public:
  TOutsideEditorStartup(const com::CLSID& clsid, std::string display_name)
      : clsid_(clsid), display_name_(std::move(display_name)) {}

  void Init() {
    editor_.Reset();
    created_here_ = GetHostSharedObject(clsid_, Editor::iid(), display_name_, editor_.PutVoid());
  }
  void Exit() {
    if (created_here_ && editor_) ReleaseHostSharedObject(editor_.Get());
    created_here_ = false;
    editor_.Reset();
  }
  // Nil before the INIT procedure, after the EXIT procedure and when the editor could not be made.
  Editor* Get() const { return editor_.Get(); }
  bool CreatedHere() const { return created_here_; }

  // A further interface of the same editor; false (and the reference empty) when there is none.
  template <class Other>
  bool Query(com::ComPtr<Other>& other) const {
    other = editor_.template As<Other>();
    return static_cast<bool>(other);
  }

 private:
  com::CLSID clsid_;
  std::string display_name_;
  com::ComPtr<Editor> editor_;
  bool created_here_ = false;
};

}  // namespace velt
