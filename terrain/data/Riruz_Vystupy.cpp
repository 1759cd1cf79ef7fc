#include "Riruz_Vystupy.h"

#include "WRStream.h"

namespace {
constexpr std::int32_t kTableVersion = 0;
}

VELT_DEFINE_ABSTRACT_CLASS(TTRVystupTabulka, TVeltObject)
VELT_DEFINE_CLASS(TTRBodyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRHranyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRZakladniDataVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRPrirazeniZeminVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRVrtyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRBodoveStavbyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRLinioveStavbyVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRBodyKubaturVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRHranyKubaturVystup, TTRVystupTabulka)
VELT_DEFINE_CLASS(TTRZakladniDataKubaturVystup, TTRVystupTabulka)

void RegisterTerrainTableClasses() {
  static const bool done = [] {
    for (TVeltClass c : {TTRBodyVystup::StaticClass(), TTRHranyVystup::StaticClass(), TTRVrtyVystup::StaticClass(),
                         TTRBodoveStavbyVystup::StaticClass(), TTRLinioveStavbyVystup::StaticClass(),
                         TTRZakladniDataVystup::StaticClass(), TTRPrirazeniZeminVystup::StaticClass(),
                         TTRBodyKubaturVystup::StaticClass(), TTRHranyKubaturVystup::StaticClass(),
                         TTRZakladniDataKubaturVystup::StaticClass()})
      RegisterPersistentClassReplacing(c);
    return true;
  }();
  (void)done;
}

velt::com::HRESULT TTRVystupTabulka::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

void TTRVystupTabulka::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kTableVersion);
  Tisknout = ReadBoolean(Stream);
}

void TTRVystupTabulka::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kTableVersion);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TTRVystupTabulka::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::E_NOTIMPL;
}

velt::com::HRESULT TTRVystupTabulka::GetTitle(std::string*) { return velt::com::E_NOTIMPL; }
