/*
 * Answers position and height questions for structures on the terrain. BodNaOse walks an axis to a
 * plan point; VyskyStavby checks that a model was generated, has VyskyModelu ask the engine for
 * the surfaces at the structure's point, and fills the structure only after a complete answer.
 * ZneplatniVypocet drops a structure's computed files once its result no longer holds.
 */
#include "Riruz_Stavby.h"

#include "Atlas_Engine.h"
#include "Riruz_Base.h"
#include "RiruzZ_Util.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace velt::riruz {

bool BodNaOse(const TWRCollection& Osa, double D, TXYPt& P) {
  const std::int32_t first = Osa.GetBaseIndex(), last = Osa.GetLastIndex();
  auto at = [&Osa](std::int32_t I) {
    const TXYZPt& b = static_cast<const TTRBodTerenu*>(Osa.GetItem(I))->Bod;
    return TXYPt{b.X, b.Y};
  };
  if (Osa.GetCount() == 0) return false;
  P = at(first);
  if (Osa.GetCount() < 2 || D < 0) return false;
  double walked = 0;
  for (std::int32_t i = first; i < last; ++i) {
    const TXYPt a = at(i), b = at(i + 1);
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    // With segments of 10 and 5, D = 12 passes the first and gives t = (12 - 10) / 5 = 0.4 on the
    // second. Coinciding points make a segment of length 0, where t stays 0 instead of dividing by
    // zero.
    if (D <= walked + len) {
      const double t = len > 0 ? (D - walked) / len : 0;
      P = {a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)};
      return true;
    }
    walked += len;
  }
  P = at(last);
  return false;
}

std::int32_t VyskyModelu(const std::string& Folder, double X, double Y, std::int32_t Vrstev, bool Hpv1, bool Hpv2,
                         TVyskyVBode& Vysky) {
  const TAtlasEngineCalls& engine = AtlasEngine();
  if (!engine.LibraryLoaded || !engine.LibraryLoaded()) return kVyskyBezModelu;
  std::int32_t handle = -1;
  std::int32_t answer = kVyskyOk;
  try {
    handle = engine.OpenModel(Folder + "velt_ter.vic", Folder + "velt_ter.err");
    if (handle < 0) {
      engine.CloseModel(handle);
      return kVyskyChybaModelu;
    }
    std::int32_t surfaces = 0, water = 0;
    engine.SurfaceCount(handle, surfaces, water);
    const std::int32_t needed = std::max(Vrstev, 1);
    std::vector<double> h(static_cast<std::size_t>(needed), 0.0);
    if (surfaces < needed) answer = kVyskyChybaModelu;
    // Surfaces count from 1 in the engine and from 0 in h.
    for (std::int32_t s = 1; answer == kVyskyOk && s <= needed; ++s)
      if (engine.SurfaceHeightAt(handle, s, Y, X, h[static_cast<std::size_t>(s - 1)]) != kAtlasOk)
        answer = kVyskyMimoModel;
    // The water tables follow the surfaces in the order the control file asked for them.
    double w[2] = {0, 0};
    std::int32_t next = surfaces + 1;
    const bool wanted[2] = {Hpv1, Hpv2};
    for (int k = 0; k < 2 && answer == kVyskyOk; ++k) {
      // A table the model lacks keeps depth 0 and is no error. next moves only when a table is
      // read, so with Hpv2 alone the first table after the surfaces fills w[1].
      if (!wanted[k] || next > surfaces + water) continue;
      double z = 0;
      if (engine.SurfaceHeightAt(handle, next++, Y, X, z) != kAtlasOk)
        answer = kVyskyMimoModel;
      else
        w[k] = std::max(h[0] - z, 0.0);
    }
    engine.CloseModel(handle);
    if (answer != kVyskyOk) return answer;
    Vysky.Z = h[0];
    Vysky.Mocnosti.clear();
    // Heights 100, 97 and 95 give thicknesses 3 and 2; the lowest surface has none.
    for (std::int32_t s = 1; s < needed; ++s)
      Vysky.Mocnosti.push_back(h[static_cast<std::size_t>(s - 1)] - h[static_cast<std::size_t>(s)]);
    Vysky.HPVVypoctova1 = w[0];
    Vysky.HPVVypoctova2 = w[1];
    return kVyskyOk;
  } catch (const std::exception&) {
    try {
      engine.CloseModel(handle);
    } catch (const std::exception&) {
    }
    return kVyskyChybaModelu;
  }
}

std::int32_t VyskyStavby(const TTRData& Data, double X, double Y, TTRRariruStavba& Stavba) {
  if (!Data.ModelVygenerovan || !TempDirReady()) return kVyskyBezModelu;
  TVyskyVBode v;
  const std::int32_t answer = VyskyModelu(TempDir(), X, Y, Data.PocetVrstev(), Data.HPV1, Data.HPV2, v);
  if (answer != kVyskyOk) return answer;
  Stavba.Bod.Z = v.Z;
  // The collection is numbered from 1, the vector from 0.
  Stavba.Mocnosti = NewMocnosti(static_cast<std::int32_t>(v.Mocnosti.size()));
  for (std::size_t i = 0; i < v.Mocnosti.size(); ++i)
    Stavba.Mocnosti->SetValue(static_cast<std::int32_t>(i) + 1, v.Mocnosti[i]);
  Stavba.HPVVypoctova1 = v.HPVVypoctova1;
  Stavba.HPVVypoctova2 = v.HPVVypoctova2;
  return kVyskyOk;
}

void ZneplatniVypocet(TTRStavbaInfo& Info) {
  for (std::string* name : {&Info.SouborDat, &Info.SouborVystupu}) {
    std::error_code ec;
    if (!name->empty()) std::filesystem::remove(*name, ec);
    name->clear();
  }
  Info.Stav = 0;
}

}  // namespace velt::riruz
