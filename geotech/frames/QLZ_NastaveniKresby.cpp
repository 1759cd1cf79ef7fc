#include "QLZ_NastaveniKresby.h"

#include "FClasses.h"
#include "QLZ_SchemeState.h"
#include "WRStream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kUnit = "QLZ_NastaveniKresby";

constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF, kSilver = 0xC0C0C0, kGrey = 0x808080;
constexpr TColor kLime = 0x00FF00, kGreen = 0x008000, kRed = 0x0000FF;

TNastaveniCommon* commonSettings = nullptr;

double standInExaggeration = 1.0;
double (*getExaggeration)() = [] { return standInExaggeration; };
void (*setExaggeration)(double) = [](double V) { standInExaggeration = V; };

bool SameBytes(TMemoryStream& A, TMemoryStream& B) {
  return A.GetSize() == B.GetSize() &&
         std::memcmp(A.Memory(), B.Memory(), static_cast<std::size_t>(A.GetSize())) == 0;
}

// A read-only window on the bytes of one chunk, so that a settings object cannot read into the
// next chunk: positions count from the chunk's first data byte.
class TChunkStream final : public TStream {
 public:
  TChunkStream(TStream& Parent, std::int64_t Start, std::int64_t Size)
      : parent_(Parent), start_(Start), size_(Size) {}

  std::int64_t Read(void* Buffer, std::int64_t Count) override {
    const std::int64_t n = std::clamp<std::int64_t>(std::min(Count, size_ - pos_), 0, size_);
    if (n == 0) return 0;
    parent_.SetPosition(start_ + pos_);
    const std::int64_t got = parent_.Read(Buffer, n);
    pos_ += got;
    return got;
  }
  std::int64_t Write(const void*, std::int64_t) override { return 0; }
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
    const std::int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? pos_ : size_;
    const std::int64_t to = base + Offset;
    if (to < 0) throw EStreamError("Chyba posunu v datech");
    pos_ = to;
    return pos_;
  }
  std::int64_t GetSize() override { return size_; }
  void SetSize(std::int64_t) override { throw EStreamError("Chyba velikosti dat"); }

 private:
  TStream& parent_;
  std::int64_t start_, size_, pos_ = 0;
};

}  // namespace

TColor BarvaPozadi = kBlack;
TColor ColorSleepZadavani = kSilver;
std::int16_t KonstantaRoztazeni = 10;
TColor ColorTextVystupuOther = kWhite;
TColor ColorTextVystupuGreen = kLime;
TColor ColorTextVystupuRed = kRed;
bool KreslitZadani = false;

void velt::SetHeightExaggerationAccess(double (*Get)(), void (*Set)(double)) {
  if (!Get || !Set) return;
  getExaggeration = Get;
  setExaggeration = Set;
}
double velt::HeightExaggeration() { return getExaggeration(); }
void velt::SetHeightExaggeration(double Factor) { setExaggeration(Factor); }

void SetDrawingWideColors(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 2);
  const bool dark = Scheme == 1;
  BarvaPozadi = dark ? kBlack : kWhite;
  ColorSleepZadavani = dark ? kSilver : kGrey;
  ColorTextVystupuOther = dark ? kWhite : kBlack;
  ColorTextVystupuGreen = dark ? kLime : kGreen;
  ColorTextVystupuRed = kRed;
}

// --- TNastaveniCommon ------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniCommon, TQelNastaveni)

TNastaveniCommon::TNastaveniCommon() { Reset(1); }

TNastaveniCommon::~TNastaveniCommon() {
  if (commonSettings == this) commonSettings = nullptr;
}

namespace {
bool terrainLayout = false;
}  // namespace

void TNastaveniCommon::UseTerrainLayout(bool Terrain) { terrainLayout = Terrain; }
bool TNastaveniCommon::TerrainLayout() { return terrainLayout; }

void TNastaveniCommon::Reset(std::int32_t Scheme) {
  if (terrainLayout) {
    SetDrawingWideColors(1);
    KonstantaRoztazeni = 10;
    velt::SetHeightExaggeration(1.0);
    BarvaZmenenehoTerenu = 0x00FFFF;
    return;
  }
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kUnit, 2);
  SetDrawingWideColors(1);
  KonstantaRoztazeni = 10;
  velt::SetHeightExaggeration(1.0);
  KrokMeritka = 10.0;
  SrovRovina = 0.0;
  DeleniMeritka = 10;
  KreslitMeritko = {true, false};
  KreslitSrovRovina = {false, false};
  BarvaMeritka = Scheme == 1 ? 0x00FFFF : 0xFF0000;
  BarvaSrovRovina = Scheme == 1 ? 0xFFFF00 : 0xFF00FF;
}

void TNastaveniCommon::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, BarvaPozadi);
  WriteSmallint(Stream, KonstantaRoztazeni);
  WriteReal(Stream, velt::HeightExaggeration());
  WriteInteger(Stream, ColorSleepZadavani);
  WriteInteger(Stream, ColorTextVystupuGreen);
  WriteInteger(Stream, ColorTextVystupuRed);
  WriteInteger(Stream, ColorTextVystupuOther);
  if (terrainLayout) {
    WriteInteger(Stream, BarvaZmenenehoTerenu);
    WriteInteger(Stream, BarvaPopisu);
    WriteInteger(Stream, BarvaPozadi);
    return;
  }
  WriteDouble(Stream, KrokMeritka);
  WriteDouble(Stream, SrovRovina);
  WriteInteger(Stream, DeleniMeritka);
  WriteDrawFlags(Stream, KreslitMeritko);
  WriteDrawFlags(Stream, KreslitSrovRovina);
  WriteInteger(Stream, BarvaMeritka);
  WriteInteger(Stream, BarvaSrovRovina);
}

void TNastaveniCommon::LoadSettings(TStream& Stream) {
  // A chunk that cannot be read whole changes nothing: what it set before failing is put back
  // here, directly, so that putting back can never fail on its own (an exaggeration in force that
  // the reader would refuse).
  struct TWas {
    TColor pozadi, sleep, green, red, other;
    std::int16_t konstanta;
    double exaggeration;
    double krok, srov;
    std::int32_t deleni;
    TDrawFlags meritko, srovRovina;
    TColor barvaSrov, barvaMeritka, zmeneny, popis;
  };
  const TWas was{BarvaPozadi, ColorSleepZadavani, ColorTextVystupuGreen, ColorTextVystupuRed, ColorTextVystupuOther,
                 KonstantaRoztazeni, velt::HeightExaggeration(), KrokMeritka, SrovRovina, DeleniMeritka,
                 KreslitMeritko, KreslitSrovRovina, BarvaSrovRovina, BarvaMeritka, BarvaZmenenehoTerenu, BarvaPopisu};
  try {
    ReadSettings(Stream);
  } catch (...) {
    BarvaPozadi = was.pozadi, ColorSleepZadavani = was.sleep, ColorTextVystupuGreen = was.green;
    ColorTextVystupuRed = was.red, ColorTextVystupuOther = was.other, KonstantaRoztazeni = was.konstanta;
    velt::SetHeightExaggeration(was.exaggeration);
    KrokMeritka = was.krok, SrovRovina = was.srov, DeleniMeritka = was.deleni;
    KreslitMeritko = was.meritko, KreslitSrovRovina = was.srovRovina;
    BarvaSrovRovina = was.barvaSrov, BarvaMeritka = was.barvaMeritka;
    BarvaZmenenehoTerenu = was.zmeneny, BarvaPopisu = was.popis;
    throw;
  }
}

void TNastaveniCommon::ReadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  BarvaPozadi = ReadInteger(Stream);
  KonstantaRoztazeni = ReadSmallint(Stream);
  if (version < 2) {
    velt::SetHeightExaggeration(1.0);
    ColorSleepZadavani = kSilver;
    ColorTextVystupuGreen = kLime;
    ColorTextVystupuRed = kRed;
    ColorTextVystupuOther = kWhite;
  } else {
    const double exaggeration = ReadReal(Stream);
    // As the step and the level below: a value its entry could not have taken refuses the job.
    velt::RequireSettingsInRange({{exaggeration, velt::kHeightExaggerationRange, "Násobitel výšky"}});
    velt::SetHeightExaggeration(exaggeration);
    ColorSleepZadavani = ReadInteger(Stream);
    ColorTextVystupuGreen = ReadInteger(Stream);
    ColorTextVystupuRed = ReadInteger(Stream);
    ColorTextVystupuOther = ReadInteger(Stream);
  }
  if (terrainLayout) {
    if (version >= 3) {
      BarvaZmenenehoTerenu = ReadInteger(Stream);
      BarvaPopisu = ReadInteger(Stream);
      BarvaPozadi = ReadInteger(Stream);
    } else if (version == 2) {
      // Files of version 2 were drawn on black with the presets of the later values.
      BarvaZmenenehoTerenu = 0x00FFFF;
      BarvaPopisu = 0xFFFFFF;
      BarvaPozadi = kBlack;
    }
    return;
  }
  if (version < 3) {
    KrokMeritka = 10.0;
    SrovRovina = 0.0;
    DeleniMeritka = 10;
    KreslitMeritko = {true, false};
    KreslitSrovRovina = {false, false};
    BarvaMeritka = 0x00FFFF;
    BarvaSrovRovina = 0xFFFF00;
    return;
  }
  KrokMeritka = ReadDouble(Stream);
  SrovRovina = ReadDouble(Stream);
  // A step or a level its entry could not have taken is a damaged job, refused as a whole: a read
  // error here would only put the earlier settings back and open the job without a word.
  DeleniMeritka = ReadInteger(Stream);
  velt::RequireSettingsInRange({{KrokMeritka, kKrokMeritkaRange, "Krok měřítka"},
                                {SrovRovina, kSrovRovinaRange, "Srov. rovina"},
                                velt::WholeValue(DeleniMeritka, kDeleniMeritkaRange, "Podrobné dělení měřítka")});
  KreslitMeritko = ReadDrawFlags(Stream);
  KreslitSrovRovina = ReadDrawFlags(Stream);
  BarvaMeritka = ReadInteger(Stream);
  BarvaSrovRovina = ReadInteger(Stream);
}

TNastaveniCommon* velt::CommonSettings() { return commonSettings; }
void velt::SetCommonSettings(TNastaveniCommon* Settings) { commonSettings = Settings; }

// --- TNastaveniDesktop -----------------------------------------------------------------------------

VELT_DEFINE_CLASS(TNastaveniDesktop, TVeltObject)

TNastaveniDesktop::TNastaveniDesktop() {
  Items.SetDispMode(dmiNoDispItem);
  Items.SetBaseIndex(0);
}

TNastaveniDesktop::~TNastaveniDesktop() = default;

void TNastaveniDesktop::Store(TStream& Stream) const {
  WriteInteger(Stream, Items.GetCount());
  for (std::int32_t i = 0; i < Items.GetCount(); ++i) {
    const TQelNastaveni* item = GetItem(i);
    WriteString(Stream, item->ClassName());
    const std::int64_t p = Stream.GetPosition();
    WriteInteger(Stream, 0);
    item->SaveSettings(Stream);
    const std::int64_t e = Stream.GetPosition();
    Stream.SetPosition(p);
    WriteInteger(Stream, static_cast<std::int32_t>(e - p));
    Stream.SetPosition(e);
  }
}

void TNastaveniDesktop::LoadFromStream(TStream& Stream) {
  FPutBack = false;
  const std::int32_t count = ReadInteger(Stream);
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string name = ReadString(Stream);
    const std::int64_t p = Stream.GetPosition();
    const std::int32_t size = ReadInteger(Stream);
    if (size < 4 || size > Stream.GetSize() - p) throw EReadError(kDamagedStreamText);
    const std::int64_t end = p + size;
    // A chunk beyond the entries comes from a build with more settings objects: nobody takes it.
    // Nor does the entry at its position when that one is of another class: it would read
    // another object's data as its own.
    if (i < Items.GetCount() && GetItem(i)->ClassName() == name) {
      TQelNastaveni* item = GetItem(i);
      TMemoryStream before;
      item->SaveSettings(before);
      TChunkStream chunk(Stream, p + 4, size - 4);
      try {
        item->LoadSettings(chunk);
      } catch (const EReadError&) {
        // An object whose failed read left it as it was needs nothing put back. Otherwise it
        // reads its own earlier state again; when even that is refused, the chunk is one read
        // error of the block, not a second failure from inside the putting back. Either way the
        // job's settings are not all the job's, which the file side says.
        FPutBack = true;
        TMemoryStream after;
        item->SaveSettings(after);
        if (!SameBytes(before, after)) {
          try {
            before.SetPosition(0);
            item->LoadSettings(before);
          } catch (const std::exception&) {
            throw EReadError(kDamagedStreamText);
          }
        }
      }
    }
    Stream.SetPosition(end);
  }
}

void TNastaveniDesktop::NotifyAll(std::int32_t Scheme) {
  for (std::int32_t i = 0; i < Items.GetCount(); ++i) GetItem(i)->Reset(Scheme);
}

// --- TWhitePaperColours ----------------------------------------------------------------------------

namespace {

// The setting as its schemes set it: its scheme state where it has one (colours it never stores,
// the job's drawing settings its schemes reset too), else its stored form.
std::vector<std::uint8_t> SettingsBytes(const TQelNastaveni& Item) {
  TMemoryStream stream;
  if (const auto* state = dynamic_cast<const IQelSchemeState*>(&Item))
    state->SaveSchemeState(stream);
  else
    Item.SaveSettings(stream);
  const auto* bytes = static_cast<const std::uint8_t*>(stream.Memory());
  return {bytes, bytes + stream.GetSize()};
}

void LoadSettingsBytes(TQelNastaveni& Item, const std::vector<std::uint8_t>& Bytes) {
  TMemoryStream stream;
  stream.Write(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  stream.SetPosition(0);
  if (auto* state = dynamic_cast<IQelSchemeState*>(&Item))
    state->LoadSchemeState(stream);
  else
    Item.LoadSettings(stream);
}

// Current with the white paper's defaults where it holds the dark paper's. The bytes in which the
// two defaults differ fall into groups no more than three bytes apart (the bytes of one colour
// never lie further apart). A group is a run of colours: int32 values whose high byte is 0 in both
// defaults. Where that places the run's colours in one way only, each colour takes White's value
// when Current holds it as Dark has it; otherwise the group does so as a whole. A colour is never
// taken in part.
std::vector<std::uint8_t> OnWhite(const std::vector<std::uint8_t>& Current, const std::vector<std::uint8_t>& Dark,
                                  const std::vector<std::uint8_t>& White) {
  std::vector<std::uint8_t> result = Current;
  const std::size_t size = Current.size();
  if (Dark.size() != size || White.size() != size) return result;
  const auto at_default = [&](std::size_t From, std::size_t To) {
    for (std::size_t k = From; k < To; ++k)
      if (Dark[k] != White[k] && Current[k] != Dark[k]) return false;
    return true;
  };
  const auto take = [&](std::size_t From, std::size_t To) {
    for (std::size_t k = From; k < To; ++k) result[k] = White[k];
  };
  std::size_t i = 0;
  while (i < size) {
    if (Dark[i] == White[i]) {
      ++i;
      continue;
    }
    std::size_t last = i;
    for (std::size_t j = i + 1; j < size && j - last < 4; ++j)
      if (Dark[j] != White[j]) last = j;
    // The placings of the run's colours: the start of the colour that holds its first byte.
    std::vector<std::size_t> starts;
    for (std::size_t back = 0; back < 4 && back <= i; ++back) {
      const std::size_t from = i - back;
      bool fits = true;
      for (std::size_t top = from + 3; fits && top < last + 4; top += 4)
        fits = top < size && Dark[top] == 0 && White[top] == 0;
      if (fits) starts.push_back(from);
    }
    if (starts.size() == 1) {
      for (std::size_t from = starts[0]; from <= last; from += 4)
        if (at_default(from, from + 4)) take(from, from + 4);
    } else if (at_default(i, last + 1)) {
      take(i, last + 1);
    }
    i = last + 1;
  }
  return result;
}

}  // namespace

velt::TWhitePaperColours::TWhitePaperColours(TNastaveniDesktop* Desktop)
    : paper_(BarvaPozadi),
      sleep_(ColorSleepZadavani),
      other_(ColorTextVystupuOther),
      green_(ColorTextVystupuGreen),
      red_(ColorTextVystupuRed),
      stretch_(KonstantaRoztazeni),
      exaggeration_(HeightExaggeration()) {
  for (std::int32_t i = 0; Desktop && i < Desktop->Items.GetCount(); ++i) {
    TQelNastaveni* item = Desktop->GetItem(i);
    if (!item || std::any_of(saved_.begin(), saved_.end(), [&](const TSaved& s) { return s.Item == item; }))
      continue;
    const std::vector<std::uint8_t> current = SettingsBytes(*item);
    saved_.push_back(TSaved{item, current});
    try {
      item->Reset(1);
      const std::vector<std::uint8_t> dark = SettingsBytes(*item);
      item->Reset(2);
      const std::vector<std::uint8_t> white = SettingsBytes(*item);
      LoadSettingsBytes(*item, OnWhite(current, dark, white));
    } catch (const std::exception&) {
      // A setting that refuses the mix prints as the user has it.
      try {
        LoadSettingsBytes(*item, current);
      } catch (const std::exception&) {
      }
    }
  }
  // Resetting a layer's settings may reset the drawing-wide ones: they are the user's again, and
  // those left at the dark paper's values take the white paper's.
  KonstantaRoztazeni = stretch_;
  SetHeightExaggeration(exaggeration_);
  BarvaPozadi = paper_ == kBlack ? kWhite : paper_;
  ColorSleepZadavani = sleep_ == kSilver ? kGrey : sleep_;
  ColorTextVystupuOther = other_ == kWhite ? kBlack : other_;
  ColorTextVystupuGreen = green_ == kLime ? kGreen : green_;
  ColorTextVystupuRed = red_;
}

velt::TWhitePaperColours::~TWhitePaperColours() {
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
    try {
      LoadSettingsBytes(*it->Item, it->Bytes);
    } catch (const std::exception&) {
    }
  }
  BarvaPozadi = paper_;
  ColorSleepZadavani = sleep_;
  ColorTextVystupuOther = other_;
  ColorTextVystupuGreen = green_;
  ColorTextVystupuRed = red_;
  KonstantaRoztazeni = stretch_;
  SetHeightExaggeration(exaggeration_);
}
