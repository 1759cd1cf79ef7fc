#pragma once
// The results of one beam analysis kept inside a program's stage so that they survive saving:
// the five result rows, seven summary values, the check marks of the report sections and three
// lists of numbers. Envelopes of several records give the extremes over analysed cases.

#include "KVTypes.h"
#include "QL_RadaBodu.h"
#include "VeltVystup.h"

#include <memory>

class TVystupy_MKP : public TVeltObject {
  VELT_CLASS(TVystupy_MKP)
  TVystupy_MKP();
  ~TVystupy_MKP() override;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Min and Max become the lower and upper envelopes of their rows and this record's rows, with
  // their summary values taken from the enveloped rows.
  void Envelope(TVystupy_MKP& Min, TVystupy_MKP& Max) const;

  std::int32_t Hodnota = 0;
  std::unique_ptr<TQLRadaBodu> Deformace, Pootoceni, Posouvajici, Moment, Napeti;
  double ExtDeformace = 0, ExtPootoceni = 0, ExtPosouvajici = 0, ExtNapeti = 0;
  double MaxMoment = 0, MinMoment = 0, MaxAbsMoment = 0;
  std::unique_ptr<TDoubleList> Seznam1, Seznam2, Seznam3;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;
};
