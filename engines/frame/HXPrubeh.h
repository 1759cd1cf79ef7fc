#pragma once
// Member end forces of a load case from the node deformations and from the member loads, and
// the courses along a member: their point lists, the contribution of member loads to a course,
// the extremes of a course, mirroring a course and a small dense equation solver.

#include "QSVyBase.h"

class EBodPrubehuList : public Exception {
 public:
  using Exception::Exception;
};
class EBodyIntervaluList : public Exception {
 public:
  using Exception::Exception;
};
class EBodOhyboveCaryList : public Exception {
 public:
  using Exception::Exception;
};

#pragma pack(push, 1)
struct TBodPrubehu {
  double X;            // position from the member start
  double Hodnota;
  std::uint8_t Delici; // 1 member end or division point, 0 between them
  std::int32_t Druh;
};
struct TBodIntervalu {
  double Delka, Zacatek, Konec;
};
struct TBodOhyboveCary {
  double X, U1, U2, U3;
};
#pragma pack(pop)
static_assert(sizeof(TBodPrubehu) == 21);

struct TExtremPrubehu {
  TBodPrubehu Min{}, Max{};
};

class TBodPrubehuList : public TCustomDataVector {
  VELT_CLASS(TBodPrubehuList)
  TBodPrubehuList();
  TBodPrubehu GetPoint(std::int32_t I) const;
  void PutPoint(std::int32_t I, const TBodPrubehu& P);
  std::int32_t AddPoint(const TBodPrubehu& P) { return Add(&P); }
  [[noreturn]] void Error(const std::string& Msg) const override;
};

class TBodyIntervaluList : public TCustomDataVector {
  VELT_CLASS(TBodyIntervaluList)
  TBodyIntervaluList();
  TBodIntervalu GetItem3(std::int32_t I) const;
  [[noreturn]] void Error(const std::string& Msg) const override;
};

class TBodOhyboveCaryList : public TCustomDataVector {
  VELT_CLASS(TBodOhyboveCaryList)
  TBodOhyboveCaryList();
  TBodOhyboveCary GetPoint(std::int32_t I) const;
  void PutPoint(std::int32_t I, const TBodOhyboveCary& P);
  [[noreturn]] void Error(const std::string& Msg) const override;
};

// D = Tᵀ·(Kg·u), u the deformations of the member's start and end node.
void EndForcesFromDeformations(const TVysledky& Store, std::int32_t Member, TDvanact& D, const TMatice12& Kg,
                               const std::vector<TSix>& Deformations);
// L = Tᵀ·g, g the load case's row of the table.
void EndForcesFromLoads(const TVysledky& Store, std::int32_t Member, std::int32_t Case, TDvanact& L,
                        const TTabulkaSil& Table);
void EndForcesOfLoadedMember(const TVysledky& Store, std::int32_t Member, TDvanact& L, TDvanact& D,
                             const TTabulkaSil& Table, const TMatice12& Kg, std::int32_t Case);

// Quantity codes 1 N, 2 Q2, 4 Q3, 8 M1, 16 M2, 32 M3.
double LoadCourseValue(int Quantity, const std::vector<TLokZatizeni>* Table, std::int32_t Count, double X);
void CourseExtremes(const TBodPrubehuList& Course, TExtremPrubehu& Extremes);
void MirrorCourse(TBodPrubehuList& Course, bool Negate, double A, double B);
// Solves A·x = b for N <= 12 unknowns by elimination with row pivoting; answers N.
int SolveDense(int N, TMatice12& A, TDvanact& B, TDvanact& X);
