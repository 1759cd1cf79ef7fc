#pragma once
// OpenGL's matrix operations computed on TMatrix3D (OpenGL's storage order), so that the world's
// camera and its projections of points are the same with or without a current context.

#include "Types3D.h"

namespace velt::scene3d {

// Current * M, as glMultMatrixd does.
TMatrix3D GLMult(const TMatrix3D& Current, const TMatrix3D& M);
TMatrix3D GLTranslate(double X, double Y, double Z);
// Angle in degrees about the axis (x, y, z), as glRotated.
TMatrix3D GLRotate(double Angle, double X, double Y, double Z);
TMatrix3D GLOrtho(double Left, double Right, double Bottom, double Top, double Near, double Far);
TMatrix3D GLPerspective(double FovY, double Aspect, double Near, double Far);
TMatrix3D GLPickMatrix(double X, double Y, double Width, double Height, const std::int32_t (&Viewport)[4]);
// gluProject / gluUnProject: false when the point cannot be mapped (w = 0 or a singular matrix).
bool GLProject(const TXYZPt& P, const TMatrix3D& ModelView, const TMatrix3D& Projection,
               const std::int32_t (&Viewport)[4], TXYZPt& Window);
bool GLUnProject(const TXYZPt& Window, const TMatrix3D& ModelView, const TMatrix3D& Projection,
                 const std::int32_t (&Viewport)[4], TXYZPt& P);

}  // namespace velt::scene3d
