#pragma once
// Values that mark a number the user has not given, and the helpers that store outside COM
// components inside the program's own COM streams (by class identifier and the component's own
// stream persistence) and read them back by creating the component again.

#include "Com.h"
#include "ComPtr.h"

#include <bit>
#include <cstdint>
#include <string>

// The unset double is the value whose eight bytes are all 0xFF (a NaN); it is recognised by its
// bytes, never by comparing numbers. The unset integer is the smallest int32.
constexpr double UnsetDouble() { return std::bit_cast<double>(~std::uint64_t{0}); }
constexpr bool IsUnsetDouble(double X) { return std::bit_cast<std::uint64_t>(X) == ~std::uint64_t{0}; }
inline void SetUnsetDouble(double& X) { X = UnsetDouble(); }
constexpr std::int32_t UnsetInt() { return INT32_MIN; }
constexpr bool IsUnsetInt(std::int32_t V) { return V == INT32_MIN; }
inline void SetUnsetInt(std::int32_t& V) { V = UnsetInt(); }

// Reads four bytes as an int32; a short read is not detected (the missing bytes read as zero).
std::int32_t ReadIntFromIStream(velt::com::IStream* Stream);
// int32 N, then N UTF-16 code units. A count the stream cannot hold raises ComError
// (STG_E_READFAULT) before anything is allocated; N <= 0 gives the empty string.
void ReadWideStringFromIStream(velt::com::IStream* Stream, std::u16string& S);
bool SameGUID(const velt::com::GUID& A, const velt::com::GUID& B);

// Writes the object's class identifier and then the object through its IPersistStream.Save (clear
// dirty); a missing object is the null identifier alone. An object without stream persistence
// raises ComError (E_NOINTERFACE). Failures of the component raise ComError.
void WritePersistObject(velt::com::IStream* Stream, velt::com::IUnknown* Obj);
void WritePersistIntf(velt::com::IStream* Stream, velt::com::IUnknown* Intf);
// Reads a class identifier; the null identifier gives nothing. A class that is not registered
// as stored for IID (RegisterStoredClass) raises ComError (STG_E_READFAULT) before anything is
// created. Otherwise creates the component, lets it load itself and asks it for IID: Obj stays
// empty when it does not support IID.
void ReadPersistObject(velt::com::IStream* Stream, const velt::com::IID& IID, void** Obj);
template <class T>
void ReadPersistObject(velt::com::IStream* Stream, velt::com::ComPtr<T>* Obj) {
  ReadPersistObject(Stream, T::iid(), Obj->PutVoid());
}
// As ReadPersistObject for a component stored for Expected, answering its base interface.
void ReadPersistIntf(velt::com::IStream* Stream, const velt::com::IID& Expected,
                     velt::com::ComPtr<velt::com::IUnknown>* Intf);
