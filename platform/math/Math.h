#pragma once
// The whole maths layer in one include: scalars, vectors, rotations, matrices, curves, colours.
// Prefer the single headers where only one of them is needed.
#include "platform/Color.h"
#include "platform/Curve.h"
#include "platform/Mathf.h"
#include "platform/Matrix4x4.h"
#include "platform/Quaternion.h"
#include "platform/Vector.h"
