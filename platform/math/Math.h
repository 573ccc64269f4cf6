#pragma once
// The whole maths layer in one include: scalars, vectors, rotations, matrices, curves, colours.
// Prefer the single headers where only one of them is needed.
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
