#pragma once
// What the solver asks of a member's cross-section object: only its name, which the result dump
// shows beside the member. The section component itself lives outside the solver.

#include "Com.h"

#include <string>

struct IPrurez_Base : velt::com::IUnknown {
  static const velt::com::IID& iid() {
    static const velt::com::IID id = velt::com::MakeGuid("{7D3A51E2-4C0B-4F6E-9A21-5B8E0C6D3F14}");
    return id;
  }
  virtual velt::com::HRESULT GetNazev(std::string* Nazev) = 0;

 protected:
  ~IPrurez_Base() = default;
};
