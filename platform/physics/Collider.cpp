/*
 * Turns colliders into world-space shapes and answers geometric questions about them: whether two
 * touch and how deeply, the nearest point, a ray hit and the bounds. worldShape passes the
 * transform's pose to shapeAt of the concrete collider, which describes spheres and capsules as a
 * segment a-b with a radius and boxes as centre, rotation and half extents. ColliderShape::Contact
 * then picks the pair test, and its normal points from the second shape towards the first.
 * updateStepShape keeps the last shape and its bounds and rebuilds them only when their inputs
 * change.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/core/Transform.h"

namespace engine {

ENGINE_REGISTER(SphereCollider);
ENGINE_REGISTER(CapsuleCollider);
ENGINE_REGISTER(BoxCollider);

namespace {

// Squared lengths and direction components up to this size are treated as zero before anything is
// divided by them.
constexpr float kTiny = 1e-12f;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMaxFloat = std::numeric_limits<float>::max();

float dot(const Vector3& a, const Vector3& b) { return Vector3::Dot(a, b); }
// A mirrored object has negative scale factors, but radii and half extents need positive ones.
Vector3 absScale(const Vector3& s) { return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}; }
// An index other than 0 or 1 reads z, so callers have to stay within 0..2.
float component(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
void setComponent(Vector3& v, int i, float value) {
    if (i == 0)
        v.x = value;
    else if (i == 1)
        v.y = value;
    else
        v.z = value;
}
Vector3 unitAxis(int i) {
    Vector3 v;
    setComponent(v, i, 1.0f);
    return v;
}

// Projects p onto the line and clamps the parameter to the ends. For a = (0, 0, 0), b = (4, 0, 0)
// and p = (6, 1, 0), 24 / 16 is clamped to 1 and the result is b. A segment of almost no length,
// such as a sphere's, counts as the point a.
Vector3 closestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    Vector3 ab = b - a;
    float len2 = dot(ab, ab);
    if (len2 <= kTiny) return a;
    float t = Mathf::Clamp01(dot(p - a, ab) / len2);
    return a + ab * t;
}

// Closest points of segments p1-q1 and p2-q2.
void closestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                           const Vector3& q2, Vector3& c1, Vector3& c2) {
    // Looks for s and t in 0..1 that bring p1 + d1 * s and p2 + d2 * t closest. s is solved as for
    // endless lines and t follows from it; if t has to be clamped, s is worked out again for that
    // end.
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    float s = 0, t = 0;
    // Either segment may be a single point, as a sphere's is, and these branches avoid dividing by
    // its zero squared length.
    if (a <= kTiny && e <= kTiny) {
        s = t = 0;
    } else if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = dot(d1, r);
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = dot(d1, d2);
            float denom = a * e - b * b;
            // denom is near zero for parallel segments. Many pairs are then equally close, so s =
            // 0 serves as the start and the steps below fit t to it.
            s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Take (0, 0, 0)-(4, 0, 0) and (1, 1, 0)-(1, 3, 0): s is 16 / 64 = 0.25 and t is -2 /
            // 4 = -0.5. t becomes 0, s is found again as 4 / 16 = 0.25, and the points are (1, 0,
            // 0) and (1, 1, 0).
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

// --- boxes in their own frame: centred at the origin, half extents h ----------------

Vector3 clampToBox(const Vector3& p, const Vector3& h) {
    // A point inside comes back unchanged and one outside moves to the nearest face, edge or
    // corner: with h = (1, 1, 1), (3, 0.5, -2) becomes (1, 0.5, -1).
    return {Mathf::Clamp(p.x, -h.x, h.x), Mathf::Clamp(p.y, -h.y, h.y),
            Mathf::Clamp(p.z, -h.z, h.z)};
}

// The surface counts as inside, so a ray that starts on a face is treated by raycast as starting
// within the box.
bool insideBox(const Vector3& p, const Vector3& h) {
    return std::fabs(p.x) <= h.x && std::fabs(p.y) <= h.y && std::fabs(p.z) <= h.z;
}

// Clips the segment a + t (b - a), t in 0..1, to the box; boundaries count.
bool segmentMeetsBox(const Vector3& a, const Vector3& b, const Vector3& h, float& tEnter) {
    Vector3 d = b - a;
    // Each pair of faces narrows this range, and the segment meets the box if part of 0..1 is left
    // after all three. From x = -3 to x = 3 with h.x = 1, the x faces leave 2 / 6 to 4 / 6. If a
    // is inside, tEnter is 0.
    float t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        float o = component(a, i), di = component(d, i), hi = component(h, i);
        // A segment parallel to this pair of faces has no crossing to compute; it lies between
        // them for its whole length or misses the box.
        if (std::fabs(di) <= kTiny) {
            if (o < -hi || o > hi) return false;
            continue;
        }
        float ta = (-hi - o) / di, tb = (hi - o) / di;
        // Moving in the negative direction meets the far face first, so the swap keeps ta as the
        // entry and tb as the exit.
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    tEnter = t0;
    return true;
}

struct SegmentBoxClosest {
    // Starting at infinity lets the first candidate replace it without a special case.
    float distanceSq = kInf;
    Vector3 onSegment, onBox;
};

// Closest points of a segment and a box it does not meet. The closest pair is always
// at a segment end point or between the segment and one of the box's twelve edges.
SegmentBoxClosest closestSegmentBox(const Vector3& a, const Vector3& b, const Vector3& h) {
    SegmentBoxClosest best;
    // The strict comparison keeps the first of equally near pairs, so the order in which
    // candidates are offered decides ties.
    auto consider = [&](const Vector3& s, const Vector3& q) {
        float d2 = (s - q).sqrMagnitude();
        if (d2 < best.distanceSq) best = {d2, s, q};
    };
    consider(a, clampToBox(a, h));
    consider(b, clampToBox(b, h));
    // A sphere's segment is a single point, and its end point has already given the answer.
    if ((b - a).sqrMagnitude() <= kTiny) return best;
    // An edge whose gap to the segment's extent is already farther than the best pair cannot
    // give a nearer one, so it is passed over. The gap is cut by far more than the rounding
    // of the points closestSegmentSegment finds can make up: the edge's point lies on it
    // exactly, the segment's within a few ulps of its extent.
    float lo[3], hi[3], slack[3];
    for (int i = 0; i < 3; ++i) {
        lo[i] = std::min(component(a, i), component(b, i));
        hi[i] = std::max(component(a, i), component(b, i));
        // The allowance grows with the coordinates, as float rounding does: ends at 10 and a half
        // extent of 1 give 1e-4 * 21 = 0.0021.
        slack[i] =
            1e-4f * (std::fabs(component(a, i)) + std::fabs(component(b, i)) + component(h, i));
    }
    auto beyond = [&](float gap, int i) { return std::max(0.0f, gap - slack[i]); };
    // Gap to the plane at coordinate c of axis i, and to the span -h..h of axis i.
    auto toPlane = [&](float c, int i) {
        return beyond(std::max({0.0f, lo[i] - c, c - hi[i]}), i);
    };
    auto toSpan = [&](int i) {
        float hi_ = component(h, i);
        return beyond(std::max({0.0f, lo[i] - hi_, -hi_ - hi[i]}), i);
    };
    // Each edge lies on two of the six face planes: their gaps, squared, once each.
    float planeGap2[3][2], spanGap2[3];
    for (int i = 0; i < 3; ++i) {
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the face at -h and side 1 the one at +h. The edge loop relies on this
            // order when it indexes with sj > 0 and sk > 0.
            const float g = toPlane((side == 0 ? -1 : 1) * component(h, i), i);
            planeGap2[i][side] = g * g;
        }
        const float g = toSpan(i);
        spanGap2[i] = g * g;
    }
    for (int axis = 0; axis < 3; ++axis) {
        // The edges run along axis, and the signs on the other two axes pick one of four parallel
        // edges, which makes twelve over the three axes.
        int j = (axis + 1) % 3, k = (axis + 2) % 3;
        for (int sj = -1; sj <= 1; sj += 2)
            for (int sk = -1; sk <= 1; sk += 2) {
                // The squared gaps along three perpendicular axes add up to a lower bound for the
                // squared distance to this edge. The factor 1.001 adds margin, so an edge that
                // nearly ties is still computed.
                if ((spanGap2[axis] + planeGap2[j][sj > 0] + planeGap2[k][sk > 0]) >
                    best.distanceSq * 1.001f)
                    continue;
                Vector3 e0, e1;
                setComponent(e0, axis, -component(h, axis));
                setComponent(e1, axis, component(h, axis));
                setComponent(e0, j, sj * component(h, j));
                setComponent(e1, j, sj * component(h, j));
                setComponent(e0, k, sk * component(h, k));
                setComponent(e1, k, sk * component(h, k));
                Vector3 cs, ce;
                closestSegmentSegment(a, b, e0, e1, cs, ce);
                consider(cs, ce);
            }
    }
    return best;
}

// A round shape (segment a-b, radius r) against the box, in the box's frame. The normal
// points from the box towards the round shape. Without `info`, only whether they touch.
bool roundBoxLocal(const Vector3& a, const Vector3& b, float r, const Vector3& h,
                   ContactInfo* info) {
    float tEnter = 0;
    // If the axis segment stays outside the box, the nearest points give the contact. If it
    // enters, that distance is zero and has no direction, so the overlap method below takes over.
    if (!segmentMeetsBox(a, b, h, tEnter)) {
        SegmentBoxClosest c = closestSegmentBox(a, b, h);
        // Comparing squares spares the root on a miss, and equality counts as touching.
        if (c.distanceSq > r * r) return false;
        if (!info) return true;
        float d = std::sqrt(c.distanceSq);
        // With no gap left there is no direction to divide out, so straight up in the box's frame
        // stands in for the normal.
        info->normal = d > 0 ? (c.onSegment - c.onBox) / d : Vector3(0, 1, 0);
        info->depth = r - d;
        info->point = c.onBox;
        return true;
    }
    if (!info) return true;
    ContactInfo& out = *info;
    // The axis runs through the box: push out along the axis of least overlap, from the
    // box's faces and the axis crossed with each of them.
    Vector3 seg = b - a, mid = (a + b) * 0.5f;
    float bestOverlap = kInf;
    Vector3 bestAxis(0, 1, 0);
    auto tryAxis = [&](Vector3 axis) {
        float len2 = axis.sqrMagnitude();
        // Crossing the segment with a face axis parallel to it gives almost zero, as does a
        // sphere's empty segment. Neither is a usable direction.
        if (len2 <= 1e-10f) return;
        if (len2 != 1.0f) axis = axis / std::sqrt(len2);  // a unit axis divides by 1 exactly
        float boxR = h.x * std::fabs(axis.x) + h.y * std::fabs(axis.y) + h.z * std::fabs(axis.z);
        // The reach of the round shape along this axis is half of the segment's projection plus
        // the radius.
        float roundR = std::fabs(dot(seg, axis)) * 0.5f + r;
        float dist = dot(mid, axis);
        // For a box with h.x = 1 and a sphere of radius 0.5 at x = 0.8, the x axis gives 1 + 0.5 -
        // 0.8 = 0.7. Moving the sphere by 0.7 brings it to 1.5, where the two just touch.
        float overlap = boxR + roundR - std::fabs(dist);
        if (overlap < bestOverlap) {
            bestOverlap = overlap;
            bestAxis = dist < 0 ? -axis : axis;
        }
    };
    // The face axes go first and win ties, because a later axis has to be strictly better.
    for (int i = 0; i < 3; ++i) tryAxis(unitAxis(i));
    for (int i = 0; i < 3; ++i) tryAxis(Vector3::Cross(seg, unitAxis(i)));
    out.normal = bestAxis;
    out.depth = bestOverlap;
    // Takes the point of the segment nearest the box's centre, and the clamp holds it within the
    // box.
    out.point = clampToBox(closestOnSegment(Vector3::zero, a, b), h);
    return true;
}

void boxAxes(const ColliderShape& s, Vector3 axes[3]) {
    for (int i = 0; i < 3; ++i) axes[i] = s.rotation * unitAxis(i);
}

// Undoes fromBoxFrame in reverse order: first the shift by the centre, then the rotation.
Vector3 toBoxFrame(const ColliderShape& box, const Vector3& p) {
    return Quaternion::Inverse(box.rotation) * (p - box.center);
}
Vector3 fromBoxFrame(const ColliderShape& box, const Vector3& p) {
    return box.rotation * p + box.center;
}

// A rotation's matrix, to turn several points by it: each entry and each product as
// `rotation * point` works them out, so every point comes out bit for bit the same.
struct RotationMatrix {
    float m[3][3];
    // Expects a unit quaternion. The identity (0, 0, 0, 1) makes all the products zero and leaves
    // ones on the diagonal. A quarter turn about z has zz = wz = 1, so m[1][0] is 1 and m[0][1] is
    // -1, which turns x into y.
    explicit RotationMatrix(const Quaternion& q) {
        float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
        float xx = q.x * x, yy = q.y * y, zz = q.z * z;
        float xy = q.x * y, xz = q.x * z, yz = q.y * z;
        float wx = q.w * x, wy = q.w * y, wz = q.w * z;
        m[0][0] = 1.0f - (yy + zz);
        m[0][1] = xy - wz;
        m[0][2] = xz + wy;
        m[1][0] = xy + wz;
        m[1][1] = 1.0f - (xx + zz);
        m[1][2] = yz - wx;
        m[2][0] = xz - wy;
        m[2][1] = yz + wx;
        m[2][2] = 1.0f - (xx + yy);
    }
    Vector3 operator*(const Vector3& p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z,
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
    }
};

// Spheres and capsules are both a segment with a radius, so one test covers their pairings: they
// touch when the segments are no farther apart than the radii together.
bool roundRound(const ColliderShape& s1, const ColliderShape& s2, ContactInfo* out) {
    Vector3 c1, c2;
    closestSegmentSegment(s1.a, s1.b, s2.a, s2.b, c1, c2);
    Vector3 d = c1 - c2;
    float sum = s1.radius + s2.radius;
    float d2 = d.sqrMagnitude();
    if (d2 > sum * sum) return false;
    if (out) {
        float len = std::sqrt(d2);
        // Segments that cross or coincide give no direction, so up is used and the depth stays the
        // full sum of the radii.
        out->normal = len > 1e-6f ? d / len : Vector3(0, 1, 0);
        out->depth = sum - len;
        // The contact point lies halfway between the two surfaces. For spheres of radius 1 at x =
        // 0 and x = 1.5 the normal is -x, the surfaces are at 1 and 0.5, and the point is at 0.75.
        Vector3 surface1 = c1 - out->normal * s1.radius;
        Vector3 surface2 = c2 + out->normal * s2.radius;
        out->point = (surface1 + surface2) * 0.5f;
    }
    return true;
}

bool roundBox(const ColliderShape& round, const ColliderShape& box, ContactInfo* out) {
    ContactInfo local;
    // Both ends into the box's frame, as toBoxFrame takes them.
    const RotationMatrix toBox(Quaternion::Inverse(box.rotation));
    const Vector3 a = toBox * (round.a - box.center);
    // Whether they touch, where the first end lies in the box (a finite point: the segment then
    // meets the box, as its clipping finds).
    const Vector3& h = box.halfExtents;
    // This shortcut serves yes-or-no queries only, since a full contact needs both ends. The
    // kMaxFloat limit keeps an infinite half extent from accepting an infinite coordinate.
    if (!out && std::fabs(a.x) <= std::min(h.x, kMaxFloat) &&
        std::fabs(a.y) <= std::min(h.y, kMaxFloat) && std::fabs(a.z) <= std::min(h.z, kMaxFloat))
        return true;
    if (!roundBoxLocal(a, toBox * (round.b - box.center), round.radius, h,
                       out ? &local : nullptr))
        return false;
    if (out) {
        const RotationMatrix fromBox(box.rotation);
        // The normal is a direction and is only rotated, while the point also needs the box's
        // centre added. Depth is a length and is the same in both frames.
        out->normal = fromBox * local.normal;
        out->depth = local.depth;
        out->point = fromBox * local.point + box.center;
    }
    return true;
}

// Two boxes are apart exactly when one of fifteen axes separates them: three face normals of each
// and the nine cross products of their edges. If none does, the axis of least overlap gives the
// normal and the depth.
bool boxBox(const ColliderShape& s1, const ColliderShape& s2, ContactInfo* out) {
    Vector3 u1[3], u2[3];
    boxAxes(s1, u1);
    boxAxes(s2, u2);
    Vector3 t = s2.center - s1.center;
    float bestOverlap = kInf;
    Vector3 bestAxis(0, 1, 0);
    auto radius = [](const Vector3 u[3], const Vector3& h, const Vector3& axis) {
        return h.x * std::fabs(dot(u[0], axis)) + h.y * std::fabs(dot(u[1], axis)) +
               h.z * std::fabs(dot(u[2], axis));
    };
    auto separated = [&](Vector3 axis) {
        float len2 = axis.sqrMagnitude();
        if (len2 <= 1e-10f) return false;  // parallel edges: a face axis decides
        axis = axis / std::sqrt(len2);
        float dist = dot(t, axis);
        // Half width 1 each and centres 1.5 apart along the axis give 1 + 1 - 1.5 = 0.5 of
        // overlap; 2.5 apart gives -0.5 and the boxes are separate. An overlap of exactly 0 counts
        // as touching.
        float overlap =
            radius(u1, s1.halfExtents, axis) + radius(u2, s2.halfExtents, axis) - std::fabs(dist);
        if (overlap < 0) return true;
        if (overlap < bestOverlap) {
            bestOverlap = overlap;
            bestAxis = dist > 0 ? -axis : axis;  // away from the second box
        }
        return false;
    };
    // Face axes are cheap and are tried first, which ends many misses early and lets them win ties
    // against the edge axes.
    for (int i = 0; i < 3; ++i)
        if (separated(u1[i]) || separated(u2[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(Vector3::Cross(u1[i], u2[j]))) return false;
    if (out) {
        out->normal = bestAxis;
        out->depth = bestOverlap;
        // Each centre is moved to the nearest point of the other box and the two are averaged.
        // This yields one representative point, not the whole area of contact.
        Vector3 p1 = fromBoxFrame(s2, clampToBox(toBoxFrame(s2, s1.center), s2.halfExtents));
        Vector3 p2 = fromBoxFrame(s1, clampToBox(toBoxFrame(s1, s2.center), s1.halfExtents));
        out->point = (p1 + p2) * 0.5f;
    }
    return true;
}

// Comparing bits notices the smallest change, which the approximate == of Vector3 would hide. It
// also tells 0.0 from -0.0, and a NaN matches the same NaN.
bool sameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool sameBits(const Vector3& a, const Vector3& b) {
    return sameBits(a.x, b.x) && sameBits(a.y, b.y) && sameBits(a.z, b.z);
}
bool sameShape(const ColliderShape& s, const ColliderShape& t) {
    return s.kind == t.kind && sameBits(s.a, t.a) && sameBits(s.b, t.b) &&
           sameBits(s.radius, t.radius) && sameBits(s.center, t.center) &&
           sameBits(s.rotation.x, t.rotation.x) && sameBits(s.rotation.y, t.rotation.y) &&
           sameBits(s.rotation.z, t.rotation.z) && sameBits(s.rotation.w, t.rotation.w) &&
           sameBits(s.halfExtents, t.halfExtents);
}

// Solves for the distance t at which the ray is r away from c. d must have unit length, because
// the quadratic's leading factor is taken as 1.
bool raySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
    Vector3 m = o - c;
    float b = dot(m, d);
    float cc = dot(m, m) - r * r;
    // The start is outside the sphere and the ray points away from it, so both roots would lie
    // behind the start.
    if (cc > 0 && b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    // Only the nearer root is used, so a start inside gives a negative t and no hit. From x = -5
    // along +x to a unit sphere at the origin, b is -5, cc is 24, disc is 1 and t is 5 - 1 = 4.
    t = -b - std::sqrt(disc);
    return t >= 0;
}

}  // namespace

// ---------------------------------------------------------------------------
// Bounds

bool Bounds::contains(const Vector3& p) const {
    Vector3 lo = min(), hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// ---------------------------------------------------------------------------
// Shapes

Bounds ColliderShape::bounds() const {
    if (isBox()) {
        Vector3 u[3];
        boxAxes(*this, u);
        Vector3 e;
        // The reach along a world axis is the sum of what the three box axes contribute to it.
        // With half extents of 1, a turn of 45 degrees gives 0.707 + 0.707 = 1.414 on the two
        // turned axes.
        for (int i = 0; i < 3; ++i)
            setComponent(e, i,
                         halfExtents.x * std::fabs(component(u[0], i)) +
                             halfExtents.y * std::fabs(component(u[1], i)) +
                             halfExtents.z * std::fabs(component(u[2], i)));
        return {center, e};
    }
    // The ends of the segment span the bounds, and the radius then widens them on each side. For a
    // sphere both ends are the centre, so only the radius is left.
    Vector3 lo = Vector3::Min(a, b), hi = Vector3::Max(a, b);
    Vector3 r(radius, radius, radius);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f + r};
}

Vector3 ColliderShape::closestPoint(const Vector3& p) const {
    if (isBox()) return fromBoxFrame(*this, clampToBox(toBoxFrame(*this, p), halfExtents));
    Vector3 c = closestOnSegment(p, a, b);
    Vector3 d = p - c;
    // A point within the shape is its own nearest point. Returning here also covers p lying on the
    // segment, where there would be no direction to normalise.
    if (d.sqrMagnitude() <= radius * radius) return p;
    return c + d.normalized() * radius;
}

// dir must have unit length for distance to be a real length. A ray that starts inside or on the
// shape reports no hit, and the three outputs are written only when the result is true.
bool ColliderShape::raycast(const Vector3& origin, const Vector3& dir, float maxDistance,
                            float& distance, Vector3& point, Vector3& normal) const {
    float best = kInf;
    Vector3 bestNormal;
    if (isBox()) {
        Vector3 o = toBoxFrame(*this, origin);
        // The direction is rotated but not shifted, and a rotation keeps lengths, so t found in
        // the box's frame also holds in the world.
        Vector3 d = Quaternion::Inverse(rotation) * dir;
        if (insideBox(o, halfExtents)) return false;
        // The ray is inside the box once it has passed the last entry of the three face pairs.
        // axis and sign remember that entry, because its face supplies the normal.
        float t0 = -kInf, t1 = kInf;
        int axis = -1;
        float sign = 1;
        for (int i = 0; i < 3; ++i) {
            float oi = component(o, i), di = component(d, i), hi = component(halfExtents, i);
            if (std::fabs(di) <= kTiny) {
                if (oi < -hi || oi > hi) return false;
                continue;
            }
            float ta = (-hi - oi) / di, tb = (hi - oi) / di;
            // Entering from the low side hits the face whose normal points along -axis; when the
            // crossings are swapped, the ray comes from the high side and hits the opposite face.
            float enterSign = -1;
            if (ta > tb) {
                std::swap(ta, tb);
                enterSign = 1;
            }
            if (ta > t0) {
                t0 = ta;
                axis = i;
                sign = enterSign;
            }
            t1 = std::min(t1, tb);
            if (t0 > t1) return false;
        }
        // axis is still -1 when the direction is zero on all three axes, and a negative t0 means
        // that the entry lies behind the start.
        if (axis < 0 || t0 < 0) return false;
        best = t0;
        bestNormal = rotation * (unitAxis(axis) * sign);
    } else {
        if ((origin - closestOnSegment(origin, a, b)).sqrMagnitude() <= radius * radius)
            return false;
        float t = 0;
        // The end spheres are tested whole. Their parts hidden inside the capsule do no harm: a
        // ray from outside crosses the outer surface first, and the smallest distance wins. For a
        // sphere the second test repeats the first and changes nothing.
        if (raySphere(origin, dir, a, radius, t) && t < best) {
            best = t;
            bestNormal = (origin + dir * t - a) / radius;
        }
        if (raySphere(origin, dir, b, radius, t) && t < best) {
            best = t;
            bestNormal = (origin + dir * t - b) / radius;
        }
        Vector3 axisV = b - a;
        float len = axisV.magnitude();
        if (len > 1e-6f) {
            Vector3 ax = axisV / len;
            Vector3 m = origin - a;
            // Taking away the parts along the axis leaves a circle problem in the plane across it.
            // The shortened direction no longer has unit length, so the full quadratic is needed.
            Vector3 mp = m - ax * dot(m, ax);
            Vector3 dp = dir - ax * dot(dir, ax);
            float qa = dot(dp, dp), qb = 2 * dot(mp, dp), qc = dot(mp, mp) - radius * radius;
            float disc = qb * qb - 4 * qa * qc;
            // A ray along the axis has almost no sideways part and cannot cross the side wall, so
            // only the end spheres can be hit.
            if (qa > kTiny && disc >= 0) {
                float tc = (-qb - std::sqrt(disc)) / (2 * qa);
                float s = dot(m + dir * tc, ax);
                // The formula describes an endless cylinder, and s, the position along the axis,
                // limits the hit to the part between the two ends.
                if (tc >= 0 && s >= 0 && s <= len && tc < best) {
                    best = tc;
                    Vector3 p = origin + dir * tc;
                    bestNormal = (p - (a + ax * s)) / radius;
                }
            }
        }
    }
    if (best == kInf || best > maxDistance) return false;
    distance = best;
    point = origin + dir * best;
    normal = bestNormal.normalized();
    return true;
}

// roundBox wants the round shape first and gives a normal from the box towards it. When the box
// comes first, the arguments are swapped and the normal is turned round, so it points from s2 to
// s1 as in the other cases.
bool ColliderShape::Contact(const ColliderShape& s1, const ColliderShape& s2, ContactInfo* out) {
    if (!s1.isBox() && !s2.isBox()) return roundRound(s1, s2, out);
    if (s1.isBox() && s2.isBox()) return boxBox(s1, s2, out);
    if (!s1.isBox()) return roundBox(s1, s2, out);
    if (!roundBox(s2, s1, out)) return false;
    if (out) out->normal = -out->normal;
    return true;
}

// ---------------------------------------------------------------------------
// Collider

Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {
    // Of the collider's own members only isTrigger and center are taken over. The world, the body
    // found and the step shape are not, so the copy has to register and work them out for itself.
    receivers_.reserve(4);
}

Collider::~Collider() {
    if (world_) world_->remove(*this);
}

// Walks from this object up through its parents and stops at the first Rigidbody, so the nearest
// one wins; without one the result is null.
Rigidbody* Collider::findRigidbody() const {
    body_ = nullptr;
    for (Transform* t = transform(); t && !body_; t = t->parent())
        body_ = t->gameObject()->getComponent<Rigidbody>();
    // Noting the count of hierarchy changes with the result makes it possible to tell later
    // whether the stored body may be out of date.
    bodyFoundAt_ = detail::hierarchyChanges;
    return body_;
}

void Collider::onBecameLive() {
    // Without a current engine there is no physics world to join, and the collider stays
    // unregistered.
    if (Engine* e = Engine::currentOrNull()) e->system<PhysicsWorld>().add(*this);
}

void Collider::onLostLive() {
    if (world_) world_->remove(*this);
}

// Without a transform, center is used directly as the world position, with no rotation and a scale
// of one.
ColliderShape Collider::worldShape() const {
    Vector3 point = center, scale = Vector3::one;
    Quaternion rotation = Quaternion::identity;
    if (Transform* t = transform()) t->worldPose(center, point, rotation, scale);
    return shapeAt(point, rotation, scale);
}

// Returns true only when the shape differs from the last one. The collider must have a transform,
// which is dereferenced below.
bool Collider::updateStepShape() {
    uint32_t settings[6];
    settings[0] = std::bit_cast<uint32_t>(center.x);
    settings[1] = std::bit_cast<uint32_t>(center.y);
    settings[2] = std::bit_cast<uint32_t>(center.z);
    // The first three words hold the centre and the concrete collider fills the other three.
    // Comparing the values themselves catches edits made directly to the fields.
    shapeSettings(settings + 3);
    bool same = hasStepShape_;
    if (std::memcmp(settings, stepInputs_.settings, sizeof settings) != 0) {
        same = false;
        std::memcpy(stepInputs_.settings, settings, sizeof settings);
    }
    // The chain is updated even when the settings already differ, so that its record keeps pace
    // and the next call compares with the present state.
    if (stepInputs_.chain.update(*transform())) same = false;
    if (same) return false;  // the same inputs make the same shape
    const ColliderShape shape = worldShape();
    // New inputs can still give the old shape: changing a sphere's radius from 1 to -1 alters the
    // settings, but the shape uses the absolute value. In that case the stored bounds stay valid
    // and the result is false.
    const bool moved = !hasStepShape_ || !sameShape(stepShape_, shape);
    if (moved) {
        stepShape_ = shape;
        const Bounds bounds = shape.bounds();
        stepLo_ = bounds.min();
        stepHi_ = bounds.max();
    }
    hasStepShape_ = true;
    return moved;
}

ColliderShape SphereCollider::shapeAt(const Vector3& point, const Quaternion& rotation,
                                      const Vector3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.center = point;
    Vector3 sc = absScale(scale);
    // A sphere stays a sphere under uneven scale by taking the largest factor: radius 0.5 with
    // scale (1, 3, 2) gives 1.5.
    s.radius = std::fabs(radius) * std::max({sc.x, sc.y, sc.z});
    // A segment of no length lets the round-shape tests treat a sphere as a capsule without a
    // middle part.
    s.a = s.b = s.center;
    s.rotation = rotation;
    return s;
}

void SphereCollider::shapeSettings(uint32_t out[3]) const {
    out[0] = std::bit_cast<uint32_t>(radius);
    // Unused words are set to zero because the caller compares all six and would otherwise read
    // undefined values.
    out[1] = out[2] = 0;
}

ColliderShape CapsuleCollider::shapeAt(const Vector3& point, const Quaternion& rotation,
                                       const Vector3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    // 0, 1 and 2 stand for the x, y and z axis, and other values are drawn to the nearer end of
    // that range.
    int axis = Mathf::Clamp(direction, 0, 2);
    s.center = point;
    s.rotation = rotation;
    Vector3 sc = absScale(scale);
    float axisScale = component(sc, axis);
    // The two scales across the axis may differ, but the cross-section stays round, so the larger
    // one is used.
    float sideScale = std::max(component(sc, (axis + 1) % 3), component(sc, (axis + 2) % 3));
    s.radius = std::fabs(radius) * sideScale;
    // height includes both round ends, so the radius comes off each half: height 2 and radius 0.5
    // at scale 1 leave 1 - 0.5 = 0.5. If the height is less than the diameter, this becomes 0 and
    // the capsule acts as a sphere.
    float half = std::max(0.0f, std::fabs(height) * axisScale * 0.5f - s.radius);
    Vector3 dir = s.rotation * unitAxis(axis);
    s.a = s.center - dir * half;
    s.b = s.center + dir * half;
    return s;
}

void CapsuleCollider::shapeSettings(uint32_t out[3]) const {
    out[0] = std::bit_cast<uint32_t>(radius);
    out[1] = std::bit_cast<uint32_t>(height);
    // The raw value is stored, not the clamped one, so going from 2 to 5 leads to a rebuild that
    // finds the same shape.
    out[2] = static_cast<uint32_t>(direction);
}

ColliderShape BoxCollider::shapeAt(const Vector3& point, const Quaternion& rotation,
                                   const Vector3& scale) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.center = point;
    s.rotation = rotation;
    // The scale applies along the box's own axes, before any rotation. Size (2, 4, 6) with scale
    // (1, -1, 2) gives half extents of (1, 2, 6).
    s.halfExtents = absScale(Vector3::Scale(size, scale)) * 0.5f;
    s.a = s.b = s.center;
    return s;
}

// A box needs all three words, which is why the other colliders also fill an array of three.
void BoxCollider::shapeSettings(uint32_t out[3]) const {
    out[0] = std::bit_cast<uint32_t>(size.x);
    out[1] = std::bit_cast<uint32_t>(size.y);
    out[2] = std::bit_cast<uint32_t>(size.z);
}

}  // namespace engine
