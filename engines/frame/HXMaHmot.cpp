// Member mass matrix.
#include "HXMaHmot.h"

#include "HXMaTuh.h"

#include <cmath>

// Builds a consistent 12x12 mass matrix in the section's own axes, turns it by the section angle
// and, for Mode 0, condenses the released components and carries the result into the axes of the
// end nodes. The order matters: releases act on components of the turned axes, and
// MemberTransformation starts from those axes too. Components 1 to 6 belong to the start and 7 to
// 12 to the end, each time three translations and then three rotations. The result is false only
// when CondenseReleases refuses.
bool MemberMassMatrix(TVysledky& Store, std::int32_t Member, int Mode, TMatice12& M) {
  M.fill(0.0);
  const TVypPrut& p = Store.Prut(Member);
  const double L = MemberLength(Store, Member);
  // With gama in kN/m³ and A in mm², mu is in kg/m: A = 1000 and gama = 78.5 give 78500 / 9.81 /
  // 1000, about 8.0.
  const double mu = p.A * p.gama / 9.81 / 1000.0;
  const double ry = p.gama * p.IIyh / 9.81 * 1e-9, rz = p.gama * p.IIzh / 9.81 * 1e-9;
  // Mass per length times the offset in m. Both are zero for a centred section, and the terms
  // coupling torsion with bending vanish with them.
  const double ey = -p.yAh * mu / 1000.0, ez = -mu * p.zAh / 1000.0;
  const double rp = p.gama * p.IIk / 9.81 * 1e-9 + mu * (p.yAh * p.yAh + p.zAh * p.zAh) * 1e-6;
  double b = 0.0, c = 0.0;
  if (p.Priznaky & 1) {
    // 2b is the usual shear parameter 12EI/(GAL²), and 1e-6 turns mm⁴/(mm²·m²) into a plain ratio.
    // Without the flag or a positive shear area the ratio stays 0, and the factors below fall back
    // to those of a slender beam, such as 13/35 and 9/70.
    if (p.Az > 0.0) b = 6.0 * p.E * p.IIyh / (p.G * p.Az * L * L) * 1e-6;
    if (p.Ay > 0.0) c = 6.0 * p.E * p.IIzh / (p.G * p.Ay * L * L) * 1e-6;
  }
  const double u = 1.0 + 2.0 * b, v = 1.0 + 2.0 * c, u2 = u * u, v2 = v * v;
  const auto set = [&](int r, int k, double val) { M12(M, r, k) = val; };
  set(1, 1, mu * L / 3);
  set(7, 7, mu * L / 3);
  set(1, 7, mu * L / 6);
  set(4, 4, rp * L / 3);
  set(10, 10, rp * L / 3);
  set(4, 10, rp * L / 6);
  // Bending in the plane of y (shear ratio c, rotary inertia rz).
  const double m22 = (mu * L * (4 * c * c / 3 + 7 * c / 5 + 13.0 / 35) + 6 * rz / (5 * L)) / v2;
  set(2, 2, m22);
  set(8, 8, m22);
  set(2, 8, (mu * L * (2 * c * c / 3 + 3 * c / 5 + 9.0 / 70) - 6 * rz / (5 * L)) / v2);
  const double m26 = (mu * L * L * (c * c / 6 + 11 * c / 60 + 11.0 / 210) - (c - 0.1) * rz) / v2;
  set(2, 6, m26);
  set(8, 12, -m26);
  const double m212 = -(mu * L * L * (c * c / 6 + 3 * c / 20 + 13.0 / 420) + (c - 0.1) * rz) / v2;
  set(2, 12, m212);
  set(6, 8, -m212);
  const double m66 = (mu * L * L * L * (c * c / 30 + c / 30 + 1.0 / 105) + L * rz * (4 * c * c / 3 + c / 3 + 2.0 / 15)) / v2;
  set(6, 6, m66);
  set(12, 12, m66);
  set(6, 12, (-mu * L * L * L * (c * c / 30 + c / 30 + 1.0 / 140) + L * rz * (2 * c * c / 3 - c / 3 - 1.0 / 30)) / v2);
  // Bending in the plane of z (shear ratio b, rotary inertia ry).
  const double m33 = (mu * L * (4 * b * b / 3 + 7 * b / 5 + 13.0 / 35) + 6 * ry / (5 * L)) / u2;
  set(3, 3, m33);
  set(9, 9, m33);
  set(3, 9, (mu * L * (2 * b * b / 3 + 3 * b / 5 + 9.0 / 70) - 6 * ry / (5 * L)) / u2);
  // The signs are opposite to those of m26 because a positive rotation about y moves the member
  // towards negative z.
  const double m35 = (-mu * L * L * (b * b / 6 + 11 * b / 60 + 11.0 / 210) + (b - 0.1) * ry) / u2;
  set(3, 5, m35);
  set(9, 11, -m35);
  const double m311 = (mu * L * L * (b * b / 6 + 3 * b / 20 + 13.0 / 420) + (b - 0.1) * ry) / u2;
  set(3, 11, m311);
  set(5, 9, -m311);
  const double m55 = (mu * L * L * L * (b * b / 30 + b / 30 + 1.0 / 105) + L * ry * (4 * b * b / 3 + b / 3 + 2.0 / 15)) / u2;
  set(5, 5, m55);
  set(11, 11, m55);
  set(5, 11, (-mu * L * L * L * (b * b / 30 + b / 30 + 1.0 / 140) + L * ry * (2 * b * b / 3 - b / 3 - 1.0 / 30)) / u2);
  // Torsion coupled with translation and rotation through the eccentric centre of mass.
  set(2, 4, -ez * L * (2 * c / 3 + 0.35) / v);
  set(8, 10, -ez * L * (2 * c / 3 + 0.35) / v);
  set(2, 10, -ez * L * (c / 3 + 0.15) / v);
  set(4, 8, -ez * L * (c / 3 + 0.15) / v);
  set(3, 4, ey * L * (2 * b / 3 + 0.35) / u);
  set(9, 10, ey * L * (2 * b / 3 + 0.35) / u);
  set(3, 10, ey * L * (b / 3 + 0.15) / u);
  set(4, 9, ey * L * (b / 3 + 0.15) / u);
  set(4, 5, -ey * L * L * (b / 12 + 0.05) / u);
  set(10, 11, ey * L * L * (b / 12 + 0.05) / u);
  set(4, 6, ez * L * L * (c / 12 + 0.05) / v);
  set(10, 12, -ez * L * L * (c / 12 + 0.05) / v);
  const double m411 = ey * L * L * (b / 12 + 1.0 / 30) / u;
  set(4, 11, m411);
  set(5, 10, -m411);
  const double m412 = -ez * L * L * (c / 12 + 1.0 / 30) / v;
  set(4, 12, m412);
  set(6, 10, -m412);
  // Only the upper triangle has been set so far; the products below read every entry, so the lower
  // one must be filled first.
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j < i; ++j) M12(M, i, j) = M12(M, j, i);

  // Turn by the section angle: Rᵀ·M·R.
  const double beta = (p.Natoceni + p.Fi) * 3.14159265358979323846 / 180.0;
  const double cb = std::cos(beta), sb = std::sin(beta);
  TMatice12 R{}, tmp{};
  // Each of the four blocks keeps x and turns only y and z, for translations and rotations alike.
  for (int k = 0; k < 4; ++k) {
    const int o = 3 * k;
    M12(R, o + 1, o + 1) = 1.0;
    M12(R, o + 2, o + 2) = cb;
    M12(R, o + 2, o + 3) = sb;
    M12(R, o + 3, o + 2) = -sb;
    M12(R, o + 3, o + 3) = cb;
  }
  // M·R goes into tmp so that the second pass can overwrite M without reading entries it has
  // already changed.
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double s = 0.0;
      for (int k = 1; k <= 12; ++k) s += M12(M, i, k) * M12(R, k, j);
      M12(tmp, i, j) = s;
    }
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double s = 0.0;
      for (int k = 1; k <= 12; ++k) s += M12(R, k, i) * M12(tmp, k, j);
      M12(M, i, j) = s;
    }
  // This return comes before the final 1e-6 factor, so the turned local matrix is handed over
  // unscaled.
  if (Mode != 0) return true;

  // Released (free) components are condensed out, as for the member's stiffness.
  std::array<bool, 12> released{};
  for (int j = 0; j < 6; ++j) {
    released[static_cast<std::size_t>(j)] = p.ZacPodm[j] == 0;
    released[static_cast<std::size_t>(j + 6)] = p.KonPodm[j] == 0;
  }
  TTabulkaSil unused;
  if (!CondenseReleases(Store, released, false, unused, M)) {
    Store.ChybaPrut = static_cast<std::uint16_t>(Member);
    return false;
  }
  TMatice12 T;
  MemberTransformation(Store, Member, T);
  // T·M·Tᵀ; the swapped indices of T in the second pass make the transpose. The factor 1e-6 takes
  // kg to kN·s²/mm, in keeping with a stiffness in kN/mm.
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double s = 0.0;
      for (int k = 1; k <= 12; ++k) s += M12(T, i, k) * M12(M, k, j);
      M12(tmp, i, j) = s;
    }
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) {
      double s = 0.0;
      for (int k = 1; k <= 12; ++k) s += M12(tmp, i, k) * M12(T, j, k);
      M12(M, i, j) = s * 1e-6;
    }
  return true;
}
