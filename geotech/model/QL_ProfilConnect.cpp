/*
 * Moves a ground profile through an object stream and back, as one self-contained package. Store
 * writes the soil lists first and each interface list together with its soil references; Load
 * reads in the same order, so the references can be tied to the lists just read. ReadProfilConnect
 * wraps that for a raw block of bytes and turns a failed read into a null result.
 */
#include "QL_ProfilConnect.h"

#include "ComUtils.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <exception>

namespace {

const bool registered = [] {
  RegisterPersistentClass(TQLProfilConnect::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TQLProfilConnect, TVeltObject)

TQLProfilConnect::TQLProfilConnect(std::int32_t AProgram) : Program(AProgram), KotaTerenu(UnsetDouble()) {
  (void)registered;
  // Marks the values as not given, which a plain zero could not be told from.
  Hodnoty.fill(UnsetDouble());
}

// Defined here because the header only forward-declares the list types, and unique_ptr needs them
// complete to delete them.
TQLProfilConnect::~TQLProfilConnect() = default;

void TQLProfilConnect::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Program = ReadInteger(Stream);
  // Both soil lists must be in place before the interfaces, whose references are resolved against
  // them.
  Zeminy = velt::ReadObjectAs<TQLZeminaList>(Stream, Context);
  TuhaTelesa = velt::ReadObjectAs<TQLZeminaList>(Stream, Context);
  Rozhrani1D = velt::ReadObjectAs<TQLRozhrani1DList>(Stream, Context);
  if (Rozhrani1D) {
    // The references follow the interface list in the stream and must be consumed even when there
    // are no soils, or every later read would be out of step.
    Rozhrani1D->ReadSoilRefs(Stream);
    if (Zeminy)
      Rozhrani1D->ResolveSoilRefs(*Zeminy);
    else
      for (std::int32_t i = Rozhrani1D->GetBaseIndex(); i <= Rozhrani1D->GetLastIndex(); ++i)
        Rozhrani1D->GetRozhrani(i)->Zemina = nullptr;
  }
  Rozhrani2D = velt::ReadObjectAs<TQLRozhrani2DList>(Stream, Context);
  if (Rozhrani2D) {
    Rozhrani2D->ReadSoilRefs(Stream);
    // An empty list stands in for a missing one, as the resolver takes references, not pointers.
    const TQLZeminaList none;
    Rozhrani2D->ResolveSoilRefs(Zeminy ? *Zeminy : none, TuhaTelesa ? *TuhaTelesa : none);
  }
  KotaTerenu = ReadReal(Stream);
  for (double& value : Hodnoty) value = ReadReal(Stream);
  HPV = ReadRadaBodu(Stream);
  Linie = ReadRadaBodu(Stream);
  // Version 0 data lacks both flags, so they become false.
  Priznak1 = version >= 1 ? ReadBoolean(Stream) : false;
  Priznak2 = version >= 1 ? ReadBoolean(Stream) : false;
}

void TQLProfilConnect::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Program);
  WriteObject(Stream, Zeminy.get(), Context);
  WriteObject(Stream, TuhaTelesa.get(), Context);
  const TQLZeminaList none;
  WriteObject(Stream, Rozhrani1D.get(), Context);
  // Written only when the interface list exists, matching the test in Load.
  if (Rozhrani1D) Rozhrani1D->WriteSoilRefs(Stream, Zeminy ? *Zeminy : none);
  WriteObject(Stream, Rozhrani2D.get(), Context);
  if (Rozhrani2D) Rozhrani2D->WriteSoilRefs(Stream, Zeminy ? *Zeminy : none, TuhaTelesa ? *TuhaTelesa : none);
  WriteReal(Stream, KotaTerenu);
  for (double value : Hodnoty) WriteReal(Stream, value);
  WriteRadaBodu(Stream, HPV.get());
  WriteRadaBodu(Stream, Linie.get());
  WriteBoolean(Stream, Priznak1);
  WriteBoolean(Stream, Priznak2);
}

std::unique_ptr<TQLProfilConnect> ReadProfilConnect(const void* Data, std::size_t Size) {
  try {
    TMemoryStream stream;
    stream.Write(Data, static_cast<std::int64_t>(Size));
    // Writing leaves the position at the end, so the stream is rewound before reading.
    stream.Seek(0, soBeginning);
    return velt::ReadObjectAs<TQLProfilConnect>(stream, 0);
  } catch (const std::exception&) {
    return nullptr;
  }
}
