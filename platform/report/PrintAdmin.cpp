/*
 * Keeps the page set-up, device, window and page count of each print kind in arrays indexed 0 or
 * 1, so the methods that index them check the kind with ValidKind first. A job runs through
 * RegisterJob, NotifyPageStart, NewPage for each further page and EndJob; page start and new page
 * hand the stored device to the hooks for drawing. The edit methods let the hooks change settings
 * and then tell the text providers. SaveSettings and LoadSettings carry one kind's set-up and the
 * firm's name through a stream. The free functions reach the set-up through a private interface.
 */
#include "PrintAdmin.h"

#include "ComCreate.h"
#include "ComObject.h"
#include "MemVystup.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace velt::report {

using com::ComPtr;
using com::E_INVALIDARG;
using com::E_POINTER;
using com::FAILED;
using com::S_FALSE;
using com::S_OK;
using com::SUCCEEDED;

namespace {

// Borrowed, not owned: the installer must keep the object alive until it installs another or null.
// One pointer serves all administrations, and each use checks it for null.
PrintAdminHooks* g_hooks = nullptr;

// Has an IID of its own and stays inside this file, so SetupOf can recognise a PrintAdmin behind
// an IVeltPrintAdmin and get at its set-up. The destructor is protected because lifetime goes
// through the reference count, not through this pointer.
struct IPrintAdminAccess : IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{C5972A42-2534-49C6-BB75-9DCD91C03687}");
    return id;
  }
  // The pointer leads into the object itself and holds no reference, so it is good only while the
  // caller keeps the administration alive.
  virtual PageSetup* Setup(std::int32_t kind) = 0;

 protected:
  ~IPrintAdminAccess() = default;
};

bool ValidKind(std::int32_t kind) { return kind == 0 || kind == 1; }

class PrintAdmin final : public com::ComObject<PrintAdmin, IVeltPrintAdmin, IPrintAdminAccess> {
 public:
  PageSetup* Setup(std::int32_t kind) override {
    return ValidKind(kind) ? &setup_[kind] : nullptr;
  }

  // Puts the page count back to 0 until NotifyPageStart sets the real first number. Device, window
  // and options of the kind stay as they are.
  HRESULT RegisterJob(std::int32_t kind, std::int32_t, std::int32_t, std::int32_t* value) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    page_[kind] = 0;
    if (value) *value = 0;
    return S_OK;
  }
  // A non-zero portrait_page makes GetPrintArea treat the kind as portrait even if its set-up says
  // landscape. The stored orientation is untouched, and GetPageOrientation still reports it.
  HRESULT SetJobOptions(std::int32_t kind, std::int16_t portrait_page, std::int32_t) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    portrait_page_[kind] = portrait_page != 0;
    return S_OK;
  }
  // With first_page 5, this page is decorated as 5 and the one after NewPage as 6. Device and
  // number must be stored before Decorate, which reads both. The raw device pointer is kept until
  // EndJob or the next page start, so it must stay valid that long.
  HRESULT NotifyPageStart(std::int32_t kind, void* device, std::int32_t) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    device_[kind] = device;
    page_[kind] = setup_[kind].first_page;
    Decorate(kind);
    return S_OK;
  }
  // Draws on the device stored by NotifyPageStart; without one the count still goes up but nothing
  // is drawn.
  HRESULT NewPage(std::int32_t kind) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    ++page_[kind];
    Decorate(kind);
    return S_OK;
  }
  // Gives the rectangle left inside the margins and the two bands. The default portrait set-up
  // yields left 2500, top 1500 + 1200 = 2700, right 21000 - 1500 = 19500 and bottom 29700 - 1500 -
  // 800 = 27400. If both kinds have a device, kind 0 is used.
  HRESULT GetPrintArea(std::int32_t* left, std::int32_t* top, std::int32_t* right,
                       std::int32_t* bottom) override {
    if (!left || !top || !right || !bottom) return E_POINTER;
    // The area of the job last started (the graphic kind unless the text kind is running).
    const std::int32_t kind = device_[1] && !device_[0] ? 1 : 0;
    const PageSetup& s = setup_[kind];
    // The paper size is stored as for portrait, so landscape swaps the sides: 21000 x 29700
    // becomes 29700 wide and 21000 high, which with the default margins gives right 28200 and
    // bottom 18700.
    bool landscape = s.orientation == 1 && !portrait_page_[kind];
    std::int32_t width = landscape ? s.paper_height : s.paper_width;
    std::int32_t height = landscape ? s.paper_width : s.paper_height;
    *left = s.margin_left;
    *top = s.margin_top + kHeaderBand;
    *right = width - s.margin_right;
    *bottom = height - s.margin_bottom - kFooterBand;
    return S_OK;
  }
  HRESULT NotifyPageEnd(std::int32_t kind) override {
    return ValidKind(kind) ? S_OK : E_INVALIDARG;
  }
  // The name belongs to both kinds, so the hook gets the text kind's window if there is one, else
  // the graphic kind's. The result is S_OK either way; only the changed value tells whether
  // something was edited.
  HRESULT SetupFirma(std::int32_t* changed) override {
    bool done = g_hooks && g_hooks->EditFirma(this, window_[1] ? window_[1] : window_[0]);
    if (changed) *changed = done ? 1 : 0;
    if (done) NotifyProviders();
    return S_OK;
  }
  // The hook has to store its changes before it returns, because the providers are told right
  // afterwards and may read the set-up then.
  HRESULT EditHeader(std::int32_t kind, std::int32_t mode, std::int32_t* changed) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    bool done = g_hooks && g_hooks->EditSetup(this, kind, mode, window_[kind]);
    if (changed) *changed = done ? 1 : 0;
    if (done) NotifyProviders();
    return S_OK;
  }
  // Clearing the device stops decoration for this kind and lets GetPrintArea turn to the other
  // kind if that is still running.
  HRESULT EndJob(std::int32_t kind) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    device_[kind] = nullptr;
    page_[kind] = 0;
    return S_OK;
  }
  // Resets only what the settings blocks hold. Windows, devices, job options and providers stay,
  // and the providers are not told.
  HRESULT ResetDefaults() override {
    setup_[0] = PageSetup{};
    setup_[1] = PageSetup{};
    firma_.clear();
    return S_OK;
  }
  HRESULT SaveSettings(std::int32_t block, IStream* stream) override;
  HRESULT LoadSettings(std::int32_t block, IStream* stream) override;
  // The kind and index go through to the provider and do not choose it. The text is emptied first,
  // so S_FALSE comes with an empty string.
  HRESULT GetHeaderText(std::int32_t kind, std::int32_t index, std::string* text) override {
    if (!text) return E_POINTER;
    text->clear();
    // The window registered for the text print answers, else the one for the graphic print.
    for (std::int32_t print_kind : {1, 0}) {
      auto it = providers_.find(print_kind);
      if (it != providers_.end() && it->second)
        return it->second->GetPrintText(kind, index, text);
    }
    return S_FALSE;
  }
  HRESULT GetPageOrientation(std::int32_t kind, std::int32_t* orientation) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    if (!orientation) return E_POINTER;
    *orientation = setup_[kind].orientation;
    return S_OK;
  }
  HRESULT SetPageOrientation(std::int32_t kind, std::int32_t orientation) override {
    if (!ValidKind(kind) || (orientation != 0 && orientation != 1)) return E_INVALIDARG;
    setup_[kind].orientation = orientation;
    return S_OK;
  }
  HRESULT GetFirstPageNumber(std::int32_t kind, std::int32_t* number) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    if (!number) return E_POINTER;
    *number = setup_[kind].first_page;
    return S_OK;
  }
  // LoadSettings checks the same range; widen it in both places, or saved settings will be refused
  // on loading.
  HRESULT SetFirstPageNumber(std::int32_t kind, std::int32_t number) override {
    if (!ValidKind(kind) || number < 0 || number > 99999) return E_INVALIDARG;
    setup_[kind].first_page = number;
    return S_OK;
  }
  // -1 is COM's VARIANT_TRUE. The setter takes any non-zero value as true.
  HRESULT GetThinInBlack(std::int32_t kind, std::int16_t* on) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    if (!on) return E_POINTER;
    *on = setup_[kind].thin_in_black ? -1 : 0;
    return S_OK;
  }
  HRESULT SetThinInBlack(std::int32_t kind, std::int16_t on) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    setup_[kind].thin_in_black = on != 0;
    return S_OK;
  }
  HRESULT GetFirma(std::string* firma) override {
    if (!firma) return E_POINTER;
    *firma = firma_;
    return S_OK;
  }
  HRESULT SetFirma(const char* firma) override {
    firma_ = firma ? firma : "";
    return S_OK;
  }
  // A counted reference is held until the provider is replaced or removed by passing null.
  HRESULT RegisterTextProvider(std::int32_t kind, IPrintTextProvider* provider) override {
    if (provider)
      providers_[kind] = provider;
    else
      providers_.erase(kind);
    return S_OK;
  }
  HRESULT GetMargins(std::int32_t kind, std::int32_t* left, std::int32_t* top,
                     std::int32_t* right, std::int32_t* bottom) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    if (!left || !top || !right || !bottom) return E_POINTER;
    const PageSetup& s = setup_[kind];
    *left = s.margin_left;
    *top = s.margin_top;
    *right = s.margin_right;
    *bottom = s.margin_bottom;
    return S_OK;
  }
  HRESULT SetJobWindow(std::int32_t kind, void* window) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    window_[kind] = window;
    return S_OK;
  }
  HRESULT GetPaperSize(std::int32_t kind, std::int32_t* width, std::int32_t* height) override {
    if (!ValidKind(kind)) return E_INVALIDARG;
    if (!width || !height) return E_POINTER;
    *width = setup_[kind].paper_width;
    *height = setup_[kind].paper_height;
    return S_OK;
  }
  // Each side may be 50 mm to 2 m. A refused call leaves both sides unchanged.
  HRESULT SetPaperSize(std::int32_t kind, std::int32_t width, std::int32_t height) override {
    if (!ValidKind(kind) || width < 5000 || height < 5000 || width > 200000 || height > 200000)
      return E_INVALIDARG;
    setup_[kind].paper_width = width;
    setup_[kind].paper_height = height;
    return S_OK;
  }
  HRESULT AttachPrinter(void* printer) override {
    printer_ = printer;
    return S_OK;
  }
  // The document's name, as the main window gives it.
  HRESULT GetJobTitle(std::int32_t, std::string* title) override {
    if (!title) return E_POINTER;
    // GetHeaderText empties the string first, so without a provider the caller gets S_OK and an
    // empty title.
    GetHeaderText(0, 0, title);
    return S_OK;
  }

 private:
  void Decorate(std::int32_t kind) {
    if (g_hooks && device_[kind]) g_hooks->DrawPageDecoration(this, kind, device_[kind], page_[kind]);
  }
  void NotifyProviders() {
    // A window registered for both kinds hears of the change once.
    std::vector<IPrintTextProvider*> told;
    for (auto& [kind, provider] : providers_) {
      if (!provider || std::find(told.begin(), told.end(), provider.Get()) != told.end()) continue;
      told.push_back(provider.Get());
      provider->PrintDataChanged();
    }
  }

  PageSetup setup_[2];
  std::string firma_;
  std::map<std::int32_t, ComPtr<IPrintTextProvider>> providers_;
  void* device_[2] = {nullptr, nullptr};
  void* window_[2] = {nullptr, nullptr};
  bool portrait_page_[2] = {false, false};
  std::int32_t page_[2] = {0, 0};
  void* printer_ = nullptr;
};

// A settings block: "VPAS", version 1, the length of the rest, then the set-up of the kind and
// the firm's name (in both blocks; loading takes it from either).
constexpr char kMagic[4] = {'V', 'P', 'A', 'S'};

// The head takes 9 bytes, then come ten 32-bit values, low byte first, and the name. A name of 3
// bytes gives a length of 40 + 3 = 43 and a block of 52 bytes.
HRESULT PrintAdmin::SaveSettings(std::int32_t block, IStream* stream) {
  if (!ValidKind(block)) return E_INVALIDARG;
  if (!stream) return E_POINTER;
  std::vector<std::uint8_t> bytes(kMagic, kMagic + 4);
  bytes.push_back(1);
  // Room for the length, which is known only at the end and is then written over bytes 5 to 8.
  bytes.insert(bytes.end(), 4, 0);
  auto i32 = [&](std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
  };
  const PageSetup& s = setup_[block];
  // This order is the stored format: LoadSettings reads the values back by position, 0 to 8, with
  // the name's length as number 9.
  for (std::int32_t v : {s.orientation, s.first_page, std::int32_t{s.thin_in_black}, s.paper_width,
                         s.paper_height, s.margin_left, s.margin_top, s.margin_right,
                         s.margin_bottom})
    i32(v);
  i32(static_cast<std::int32_t>(firma_.size()));
  bytes.insert(bytes.end(), firma_.begin(), firma_.end());
  std::uint32_t length = static_cast<std::uint32_t>(bytes.size() - 9);
  for (int i = 0; i < 4; ++i) bytes[5 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  com::ULONG written = 0;
  HRESULT hr = stream->Write(bytes.data(), static_cast<com::ULONG>(bytes.size()), &written);
  if (FAILED(hr)) return hr;
  // A stream can report success after taking fewer bytes, so the count is checked too.
  return written == bytes.size() ? S_OK : com::STG_E_WRITEFAULT;
}

HRESULT PrintAdmin::LoadSettings(std::int32_t block, IStream* stream) {
  if (!ValidKind(block)) return E_INVALIDARG;
  if (!stream) return E_POINTER;
  std::uint8_t head[9];
  com::ULONG read = 0;
  HRESULT hr = stream->Read(head, sizeof head, &read);
  if (FAILED(hr)) return hr;
  if (read != sizeof head || std::memcmp(head, kMagic, 4) != 0 || head[4] != 1)
    return com::STG_E_READFAULT;
  // The top byte is made unsigned before the shift, because a byte of 128 or more shifted by 24 as
  // an int would reach the sign bit.
  std::uint32_t length = static_cast<std::uint32_t>(head[5] | head[6] << 8 | head[7] << 16) |
                         std::uint32_t{head[8]} << 24;
  constexpr std::uint32_t kFixed = 10 * 4;
  // Bounds the allocation below: 40 bytes of fixed values and at most 4096 for the name.
  if (length < kFixed || length > kFixed + 4096) return com::STG_E_READFAULT;
  std::vector<std::uint8_t> data(length);
  hr = stream->Read(data.data(), length, &read);
  if (FAILED(hr)) return hr;
  if (read != length) return com::STG_E_READFAULT;
  auto at = [&](std::size_t i) {
    const std::uint8_t* p = data.data() + 4 * i;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0] | p[1] << 8 | p[2] << 16) |
                                     std::uint32_t{p[3]} << 24);
  };
  PageSetup s;
  s.orientation = at(0);
  s.first_page = at(1);
  s.thin_in_black = at(2) != 0;
  s.paper_width = at(3);
  s.paper_height = at(4);
  s.margin_left = at(5);
  s.margin_top = at(6);
  s.margin_right = at(7);
  s.margin_bottom = at(8);
  std::int32_t firma_length = at(9);
  bool sane = (s.orientation == 0 || s.orientation == 1) && s.first_page >= 0 &&
              s.first_page <= 99999 && s.paper_width >= 5000 && s.paper_width <= 200000 &&
              s.paper_height >= 5000 && s.paper_height <= 200000;
  for (std::int32_t m : {s.margin_left, s.margin_top, s.margin_right, s.margin_bottom})
    sane = sane && m >= 0 && m <= 10000;
  // The name has to fill the rest exactly: a length of 43 demands a name length of 3.
  if (!sane || firma_length < 0 || static_cast<std::uint32_t>(firma_length) != length - kFixed)
    return com::STG_E_READFAULT;
  // Nothing is stored before the whole block has passed, so a failed load leaves the current
  // settings as they were.
  setup_[block] = s;
  firma_.assign(reinterpret_cast<const char*>(data.data() + kFixed),
                static_cast<std::size_t>(firma_length));
  return S_OK;
}

// Null for a null administration, for an object that does not know the private interface and for a
// wrong kind. The query's reference is released on return, so the result depends on the caller's
// own.
PageSetup* SetupOf(IVeltPrintAdmin* admin, std::int32_t kind) {
  if (!admin) return nullptr;
  ComPtr<IPrintAdminAccess> access;
  if (FAILED(admin->QueryInterface(IPrintAdminAccess::iid(), access.PutVoid())) || !access)
    return nullptr;
  return access->Setup(kind);
}

}  // namespace

void SetPrintAdminHooks(PrintAdminHooks* hooks) { g_hooks = hooks; }

com::ComPtr<IVeltPrintAdmin> NewPrintAdmin() { return ComPtr<IVeltPrintAdmin>(new PrintAdmin); }

PageSetup GetPageSetup(IVeltPrintAdmin* admin, std::int32_t kind) {
  PageSetup* setup = SetupOf(admin, kind);
  return setup ? *setup : PageSetup{};
}

// Stored as given, without the range checks of the setters; values outside them make LoadSettings
// refuse the block saved from it. Does nothing if the set-up cannot be reached.
void SetPageSetup(IVeltPrintAdmin* admin, std::int32_t kind, const PageSetup& setup) {
  if (PageSetup* target = SetupOf(admin, kind)) *target = setup;
}

void RegisterPlainPrintAdmin() {
  // The static's initialiser runs once, so repeated calls register a single factory.
  static const bool registered = [] {
    RegisterModuleClassObject(CoVeltPrintAdmin::clsid(), new ClassFactory<PrintAdmin>);
    return true;
  }();
  (void)registered;
}

// Prefers the registered class and falls back to a plain one, so a caller gets an administration
// even if nothing was registered.
com::ComPtr<IVeltPrintAdmin> CoVeltPrintAdmin::Create() {
  ComPtr<IVeltPrintAdmin> admin;
  if (FAILED(com::CoCreateInstance(clsid(), &admin)) || !admin) admin = NewPrintAdmin();
  return admin;
}

}  // namespace velt::report
