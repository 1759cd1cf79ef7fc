// The rock slope's readers hold every ranged field to what its entry takes: each bound taken, the
// step past it refused naming the field as the frame captions it.
#include "../ReaderRoundTrip.h"
#include "DiDodi_DataVypocet.h"
#include "DiDodi_SkalniBlok.h"
#include "SkBlok_DataVypocet.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using B = TDiDodiSkalniBlok;
using D = TDiDodiDataVypocet;
using S = TSkBlokDataVypocet;

// Builds one table of ranged inputs for the three rock-slope records and hands it to
// ExpectReaderBounds in a single call. Each row ties a caption to the range constant of its entry,
// a step and a setter that writes a trial value into the record, so a changed range constant moves
// the tested bounds with it.
TEST(DiDodiReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  const auto block = [](const char* Caption, const velt::TEntryRange& Range, double B::*Field) {
    // Field is captured by value because the setter is called after this lambda has returned; a
    // reference to the parameter would dangle by then.
    return StoredField<B>(Caption, Range, 0.01, [Field](B& b, double v) { b.*Field = v; });
  };
  const auto plane = [](const char* Caption, const velt::TEntryRange& Range, double D::*Field) {
    // The member pointer's type binds the row to its record: &B::Gama passed here would not
    // compile.
    return StoredField<D>(Caption, Range, 0.01, [Field](D& d, double v) { d.*Field = v; });
  };
  const auto wedge = [](const char* Caption, const velt::TEntryRange& Range, double S::*Field) {
    return StoredField<S>(Caption, Range, 0.01, [Field](S& s, double v) { s.*Field = v; });
  };
  // Rows built with StoredField directly are those a pointer to a double member cannot express: a
  // single element of a point's coordinate array, and Varovani, which steps by 1 and is converted
  // by StoredWhole. Plane and wedge share captions, so only the record type tells those rows
  // apart.
  ExpectReaderBounds({
      block("Měrná tíha horniny", B::kGamaRange, &B::Gama),
      block("Úhel vnitř. tření na smyk. ploše φ1", B::kFiRange, &B::Fi1),
      block("Úhel vnitř. tření na smyk. ploše φ2", B::kFiRange, &B::Fi2),
      block("Soudržnost smyk. plochy c1", B::kCRange, &B::C1),
      block("Soudržnost smyk. plochy c2", B::kCRange, &B::C2),
      block("Přitížení bloku v ose spádnice F", B::kFRange, &B::F),
      block("Úhel přitížení bloku od vodorovné α", B::kAlfaFRange, &B::AlfaF),
      block("Vovorovné přitížení bloku FH", B::kFHRange, &B::FH),
      block("Úhel", velt::kAnyQuantityRange, &B::DalsiUhel),
      StoredField<B>("Bod A, souřadnice X", B::kBodRange, 0.01, [](B& b, double v) { b.A[B::X] = v; }),
      StoredField<B>("Bod C, souřadnice Y", B::kBodRange, 0.01, [](B& b, double v) { b.C[B::Y] = v; }),
      StoredField<B>("Bod D, souřadnice Z", B::kBodRange, 0.01, [](B& b, double v) { b.D[B::Z] = v; }),
      plane("Stupeň stability", D::kStupenRange, &D::PozadovanyStupen),
      plane("Nová kotevní síla F", D::kKotevniSilaRange, &D::KotevniSila),
      plane("Sklon kotevní síly α", D::kSklonKotevniSilyRange, &D::SklonKotevniSily),
      StoredField<D>("varování výpočtu", D::kVarovaniRange, 1, [](D& d, double v) { d.Varovani = StoredWhole(v); }),
      wedge("Stupeň stability", S::kStupenRange, &S::PozadovanyStupen),
      wedge("Nová kotevní síla F", S::kKotevniSilaRange, &S::KotevniSila),
      wedge("Sklon kotevní síly α", S::kSklonKotevniSilyRange, &S::SklonKotevniSily),
  });
}

}  // namespace
