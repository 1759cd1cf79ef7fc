#pragma once
// The interfaces between a launcher's host application object and the program modules loaded
// into its process, and the program driver through which a module is run. Every operation
// answers an HRESULT; text travels as UTF-8 std::string (all modules share one C++ run-time).
//
// The slot order of each interface is fixed: a launcher and a module built apart must agree.

#include "Com.h"

#include <cstdint>
#include <string>

namespace velt {

using com::HRESULT;
using com::IID;
using com::IUnknown;

// A window of the process as the host passes it around: the address of the top-level widget,
// 0 for none.
using WindowHandle = std::uintptr_t;

struct IVeltApplicationNew;

// The module object's call-backs for the host.
struct IVeltModuleClient : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{BCCDCD62-88E6-11D4-A4F3-00104BE4A3F1}");
    return id;
  }
  virtual HRESULT GetInstance(std::int32_t* instance) = 0;
  virtual HRESULT GetApplication(IVeltApplicationNew** host) = 0;
  virtual HRESULT SetApplication(IVeltApplicationNew* host) = 0;
  virtual HRESULT SetLanguage(const std::string& sign) = 0;
  virtual HRESULT SetOutLanguage(const std::string& sign) = 0;
  virtual HRESULT GetLanguageCount(std::int32_t* count) = 0;
  virtual HRESULT GetLanguageSign(std::int32_t index, std::string* sign) = 0;
  virtual HRESULT GetOutLanguageCount(std::int32_t* count) = 0;
  virtual HRESULT GetOutLanguageSign(std::int32_t index, std::string* sign) = 0;
  virtual HRESULT AllowedUpdate() = 0;
  virtual HRESULT MainWindowChanged() = 0;
  virtual HRESULT BeforeInitProcs() = 0;
  virtual HRESULT AfterInitProcs() = 0;
  virtual HRESULT NoOperation() = 0;

 protected:
  ~IVeltModuleClient() = default;
};

// The host's order to a module to run its EXIT procedures.
struct IVeltModuleExit : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{9E0C501F-4859-4811-90C4-8C5DE46045F9}");
    return id;
  }
  virtual HRESULT ExitModule() = 0;

 protected:
  ~IVeltModuleExit() = default;
};

// The host application object of a launcher process.
struct IVeltApplicationNew : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{BCCDCD61-88E6-11D4-A4F3-00104BE4A3F1}");
    return id;
  }
  virtual HRESULT GetInstance(std::int32_t* instance) = 0;
  virtual HRESULT GetClientCount(std::int32_t* count) = 0;
  virtual HRESULT GetClient(std::int32_t index, IVeltModuleClient** client) = 0;
  virtual HRESULT RegisterClient(IUnknown* client, std::int32_t* index) = 0;
  virtual HRESULT UnregisterClient(IUnknown* client) = 0;
  virtual HRESULT RegisterService(const std::string& name, IUnknown* service) = 0;
  virtual HRESULT UnregisterService(IUnknown* service) = 0;
  virtual HRESULT FindService(const std::string& name, IUnknown** service) = 0;
  virtual HRESULT GetMainWindow(WindowHandle* window) = 0;
  virtual HRESULT SetMainWindow(WindowHandle window) = 0;
  virtual HRESULT GetRunMode(std::int32_t* mode) = 0;
  virtual HRESULT SetRunMode(std::int32_t mode) = 0;
  virtual HRESULT GetLanguage(std::string* sign) = 0;
  virtual HRESULT GetOutLanguage(std::string* sign) = 0;
  virtual HRESULT SetOutLanguage(const std::string& sign) = 0;
  virtual HRESULT GetTitle(std::string* title) = 0;
  virtual HRESULT SetTitle(const std::string& title) = 0;
  virtual HRESULT GetModuleFileName(std::string* name) = 0;
  virtual HRESULT SetModuleFileName(const std::string& name) = 0;
  virtual HRESULT GetProductText(std::string* text) = 0;
  virtual HRESULT SetProductText(const std::string& text) = 0;

 protected:
  ~IVeltApplicationNew() = default;
};

struct IVeltApplicationShutdown : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{6B12FC71-BD0E-4917-AE31-DAA6A7442DA7}");
    return id;
  }
  virtual HRESULT ShutdownModules() = 0;

 protected:
  ~IVeltApplicationShutdown() = default;
};

// How a launcher runs a program module.
struct IVeltProgramDriver : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{456A108E-A809-11D2-ABDE-000000000000}");
    return id;
  }
  virtual HRESULT Initialize() = 0;
  virtual HRESULT Run() = 0;
  virtual HRESULT Finish() = 0;

 protected:
  ~IVeltProgramDriver() = default;
};

// How another program runs a program module as a modal dialog. One slot table serves this id
// and the two interface ids it extends (DialogDriverBaseIids).
struct IVeltDialogDriver : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{68205581-6C08-11D3-AD05-004F4C05DC50}");
    return id;
  }
  virtual HRESULT InitializeDialog() = 0;
  // A modal run of the window as it stands, without a stream.
  virtual HRESULT ShowDialog() = 0;
  // The window takes the document read from the stream.
  virtual HRESULT LoadDocument(com::IStream* stream) = 0;
  virtual HRESULT FinishDialog() = 0;
  virtual HRESULT GetCaption(std::string* caption) = 0;
  virtual HRESULT SetCaption(const std::string& caption) = 0;
  virtual HRESULT GetLeft(std::int32_t* value) = 0;
  virtual HRESULT SetLeft(std::int32_t value) = 0;
  virtual HRESULT GetTop(std::int32_t* value) = 0;
  virtual HRESULT SetTop(std::int32_t value) = 0;
  virtual HRESULT GetWidth(std::int32_t* value) = 0;
  virtual HRESULT SetWidth(std::int32_t value) = 0;
  virtual HRESULT GetHeight(std::int32_t* value) = 0;
  virtual HRESULT SetHeight(std::int32_t value) = 0;
  virtual HRESULT ExecuteDialog(com::IStream* document, std::int16_t* confirmed) = 0;
  virtual HRESULT LoadFromStream(com::IStream* stream) = 0;
  virtual HRESULT GetDialogResult(std::int32_t* result) = 0;
  virtual HRESULT DialogReserved3() = 0;
  virtual HRESULT SetString(std::int32_t kind, const std::string& text) = 0;
  virtual HRESULT GetFlag(std::int32_t kind, std::int16_t* flag) = 0;
  virtual HRESULT DialogReserved4() = 0;

 protected:
  ~IVeltDialogDriver() = default;
};

inline const IID& DialogDriverBaseIid1() {
  static const IID id = com::MakeGuid("{49182431-0539-11D3-AC79-004F4C05DC50}");
  return id;
}
inline const IID& DialogDriverBaseIid2() {
  static const IID id = com::MakeGuid("{456A1090-A809-11D2-ABDE-000000000000}");
  return id;
}

// The shared-memory block through which a launcher publishes its host: a POSIX shared-memory
// object named "/SHM" followed by the decimal process id and the user id, holding an int32 with
// the block's size (16), at offset 4 the host's IVeltApplicationNew pointer (not
// reference-counted) and at offset 12 the publishing process's token. A block of the same name
// left by an ended process (process ids are reused) carries another token, so its pointer is never
// taken. The names of all users share one folder: the user id keeps another user's launcher off
// this user's names, and a name another user has taken all the same is passed over for the next
// of the kHostBlockNames names, which the modules look through in the same order.
inline constexpr std::int32_t kHostBlockSize = 16;
inline constexpr std::size_t kHostPointerOffset = 4;
inline constexpr std::size_t kHostTokenOffset = 12;
inline constexpr int kHostBlockNames = 8;
// "SHM1234_1000" for process 1234 of user 1000; the later names add "_1" to "_7".
std::string GetSharedMappingName(int Attempt = 0);
// What tells this process apart from an earlier one with the same id: its start time in clock
// ticks since boot (low 32 bits), never 0.
std::uint32_t GetProcessToken();

}  // namespace velt
