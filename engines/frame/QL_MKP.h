#pragma once
// The straight-beam entry into the frame solver. A program describes a beam on the x axis by its
// sections, boundary conditions, point loads and three input rows (distributed load q(x) and the
// subsoil parameters C1(x), C2(x)), calls Compute and reads back shear force, bending moment,
// deflection, rotation and contact stress rows and the support reactions.
//
// Compute builds a fresh frame model in the X-Z plane (deflection along Z, rotation about Y), solves
// one first-order combination of the force and the prescribed-displacement load cases and frees the
// model again; nothing but the inputs and the output rows of the last call is kept.
//
// The output rows hold a point at every node. The distributed load enters each member as its own
// load, so that the end forces are those of the load over the member; and where the moment or the
// shear force has an extreme inside a member (the moment where the shear force passes zero, the
// shear force where the load does), the moment and shear rows hold that point as well.

#include "QL_RadaBodu.h"
#include "Qin3DS.h"
#include "WRSystem.h"

#include <memory>
#include <string>

class TQLUsek : public TVeltObject {
  VELT_CLASS(TQLUsek)
  TQLUsek() = default;
  double E = 0.0;      // passed to the members unchanged
  double G = 0.0;
  double A = 0.0;      // m²
  double I = 0.0;      // m⁴
  double B = 0.0;      // width in contact with the subsoil, m
  double Delka = 0.0;  // length along x
};

// A member of the frame model takes its section in the store's units: areas in mm², second
// moments in mm⁴, a torsion constant estimated from them, the subsoil width in mm.
void SetMemberSection(TVypPrut& Member, const TQLUsek& Section);

class TQLOkrajovaPodminka : public TVeltObject {
  VELT_CLASS(TQLOkrajovaPodminka)
  TQLOkrajovaPodminka() = default;
  double X = 0.0;
  std::uint8_t Kloub = 0;           // bending released at X
  std::int32_t TypPosunu = 0;       // 0 free, 1 fixed, 2 prescribed, 3 spring
  double Posun = 0.0;
  double TuhostPosunu = 0.0;
  double Reakce = 0.0;              // output
  std::int32_t TypPootoceni = 0;
  double Pootoceni = 0.0;           // thousandths
  double TuhostPootoceni = 0.0;
  double ReakceMoment = 0.0;        // output
};

class TQLZatizeniBodove : public TVeltObject {
  VELT_CLASS(TQLZatizeniBodove)
  TQLZatizeniBodove() = default;
  double X = 0.0;
  double Sila = 0.0;    // along the deflection
  double Moment = 0.0;  // about the rotation axis
};

// The solver's progress object while the wrapper computes: it shows nothing.
class TQLVypInfo : public TVypInfo {
 public:
  void SetText(const std::string&) override {}
  void SetMax(double) override {}
  void SetPos(double) override {}
};

// What the last Compute met besides success, so that callers need not compare texts.
enum class TQLMKPStav { Ok = 0, VelkeDeformace = 1, ChybaPodepreni = 2 };

class TQLMKP : public TVeltObject {
  VELT_CLASS(TQLMKP)
  TQLMKP();
  ~TQLMKP() override;

  void Reset() override;
  // Builds and solves the model and fills the output rows and the reactions. Zprava receives
  // "Podezřele velké deformace" or "Chyba podepření" and is otherwise left as it was. Faulty
  // input raises EVeltException.
  TQLMKPStav Compute(std::string& Zprava);

  double MaxDelkaPrvku = 0.0;
  std::unique_ptr<TWRCollection> Useky, Podminky, RariruZatizeni;
  std::unique_ptr<TQLRadaBodu> RadaZatizeni, RadaC1, RadaC2;
  std::unique_ptr<TQLRadaBodu> RadaQ, RadaM, RadaW, RadaFi, RadaSigma;

  TQLUsek* Usek(std::int32_t I) const;
  TQLOkrajovaPodminka* Podminka(std::int32_t I) const;
  TQLZatizeniBodove* Zatizeni(std::int32_t I) const;
};

