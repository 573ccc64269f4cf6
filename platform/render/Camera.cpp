/*
 * Converts points and rays between world, viewport and screen, builds the matrices for a window
 * and picks the camera that draws. World points pass through camera space, are divided by the
 * view's half extents into viewport units and then scaled to pixels; the way back undoes the same
 * steps, so both directions must change together. Cameras join a shared roster when constructed
 * and take a new order number on becoming live, which settles ties of depth. Sizes come from the
 * device's Screen, so all cameras share one aspect.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/device/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Renderer.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {

// Keeps a division by a distance finite at the camera's own plane.
float safeDepth(float z) {
    // The sign is kept so that a point just behind the plane stays behind; exactly 0 counts as in
    // front.
    constexpr float kTiny = 1e-7f;
    if (std::fabs(z) >= kTiny) return z;
    return z < 0 ? -kTiny : kTiny;
}

}  // namespace

Camera::Camera() : roster_(detail::renderRoster(detail::RosterKind::Camera)) {
    if (roster_) roster_->add(this);
}

// Settings are copied, but liveOrder_ stays 0 until the copy becomes live itself, and it joins the
// roster on its own account.
Camera::Camera(const Camera& other)
    : Component(other),
      depth(other.depth),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      clearFlags(other.clearFlags),
      backgroundColor(other.backgroundColor),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      cullingMask(other.cullingMask),
      roster_(detail::renderRoster(detail::RosterKind::Camera)) {
    if (roster_) roster_->add(this);
}

Camera::~Camera() {
    if (roster_) roster_->remove(this);
}

void Camera::onBecameLive() {
    if (!roster_) return;
    // A fresh number each time, so switching a camera off and on puts it last among those of equal
    // depth.
    liveOrder_ = roster_->next();
    roster_->liveChanged();
}

void Camera::onLostLive() {
    if (roster_) roster_->liveChanged();
}

// --- screen -----------------------------------------------------------------

void Camera::setScreenSize(int width, int height) {
    Screen::setSize(std::max(1, width), std::max(1, height));
}

// Clamped on reading as well, because aspect() and the screen conversions divide by these sizes.
int Camera::screenWidth() { return std::max(1, Screen::width()); }
int Camera::screenHeight() { return std::max(1, Screen::height()); }
int Camera::pixelWidth() const { return screenWidth(); }
int Camera::pixelHeight() const { return screenHeight(); }
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

// --- conversions ------------------------------------------------------------

Vector3 Camera::toCamera(const Vector3& world) const {
    // Without a transform the camera acts as if at the origin and unrotated, here and in
    // fromCamera.
    Transform* t = transform();
    if (!t) return world;
    return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::fromCamera(const Vector3& local) const {
    Transform* t = transform();
    if (!t) return local;
    return t->position() + t->rotation() * local;
}

Vector2 Camera::halfExtents() const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    // At 60 degrees this is tan(30), about 0.577; a 16:9 screen then gives a half width of about
    // 1.026.
    float h = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {h * aspect(), h};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 c = toCamera(world);
    Vector2 h = halfExtents();
    if (orthographic) return {0.5f + c.x / (2.0f * h.x), 0.5f + c.y / (2.0f * h.y), c.z};
    // With a 90 degree view and aspect 1, camera point (1, 0, 2) gives x = 0.5 + 1 / 4 = 0.75.
    // Behind the camera the division mirrors the result, (1, 0, -2) giving 0.25, so check the sign
    // of z before using x and y. The z returned is the real distance, not the adjusted one.
    float z = safeDepth(c.z);
    return {0.5f + c.x / (2.0f * h.x * z), 0.5f + c.y / (2.0f * h.y * z), c.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector2 h = halfExtents();
    // In perspective the view widens with distance, so viewport x 0.75 at z 2 leads back to 1 in
    // the example above. At z 0 every viewport point falls on the camera's position.
    float scale = orthographic ? 1.0f : viewport.z;
    Vector3 c{(viewport.x - 0.5f) * 2.0f * h.x * scale, (viewport.y - 0.5f) * 2.0f * h.y * scale,
              viewport.z};
    return fromCamera(c);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint({screen.x / static_cast<float>(pixelWidth()),
                                 screen.y / static_cast<float>(pixelHeight()), screen.z});
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays are parallel. Subtracting the two points cancels the camera's position and
    // leaves its forward direction.
    if (orthographic) return Ray(onNear, fromCamera({0, 0, 1}) - fromCamera({0, 0, 0}));
    // Perspective rays spread from the camera's position. The near distance must not be 0, or both
    // points coincide and give no direction.
    return Ray(onNear, onNear - fromCamera({0, 0, 0}));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(pixelWidth()),
                               screen.y / static_cast<float>(pixelHeight()), 0.0f});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    Transform* t = transform();
    Matrix4x4 pose =
        t ? Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one) : Matrix4x4::identity;
    // The flip is applied last, in camera space: a point 5 units ahead ends at z = -5. The pose
    // uses unit scale to agree with toCamera.
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 m;
    float n = nearClipPlane, f = farClipPlane;
    // Equal planes would divide by zero below.
    float range = f - n != 0.0f ? f - n : 1e-6f;
    Vector2 h = halfExtents();
    if (orthographic) {
        m.m00 = 1.0f / h.x;
        m.m11 = 1.0f / h.y;
        // With near 1 and far 3 these are -1 and -2, so z = -1 maps to -1 and z = -3 to 1.
        m.m22 = -2.0f / range;
        m.m23 = -(f + n) / range;
        m.m33 = 1.0f;
    } else {
        m.m00 = 1.0f / h.x;
        m.m11 = 1.0f / h.y;
        m.m22 = -(f + n) / range;
        m.m23 = -2.0f * f * n / range;
        // Makes w the distance in front of the camera, and the division by w gives the
        // perspective. With near 1 and far 3, z = -3 yields 3 / 3 = 1.
        m.m32 = -1.0f;
    }
    return m;
}

// --- which camera -----------------------------------------------------------

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderState::cameras())
        if (c->isLive()) out.push_back(c);
    return out;
}

namespace {

// The cameras allCameras() lists, in its order, without making the list and walking only the
// live ones (game code asks for the main and the active camera every frame; the templates'
// and the switched-off cameras stay in the roster).
template <class F>
void forEachLiveCamera(F&& f) {
    // The callback runs while the roster's own list is being walked, so it must not create,
    // destroy or switch cameras.
    const detail::ComponentRoster* roster = detail::peekRenderRoster(detail::RosterKind::Camera);
    if (!roster) return;
    for (Component* c : roster->liveItems()) {
        if (!detail::listable(*c)) continue;
        // The cast holds because this kind of roster is filled by Camera's constructors.
        auto* camera = static_cast<Camera*>(c);
        if (camera->isLive()) f(camera);
    }
}

}  // namespace

Camera* Camera::main() {
    Camera* found = nullptr;
    forEachLiveCamera([&](Camera* c) {
        if (!found && c->compareTag("MainCamera")) found = c;
    });
    return found;
}

std::vector<Camera*> Camera::drawOrder() {
    std::vector<Camera*> out = allCameras();
    // Depths 0, 0 and 1 with order numbers 7, 5 and 2 sort to 5, 7, 2: depth decides first.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->liveOrder_ < b->liveOrder_;
    });
    return out;
}

// The last of drawOrder(): of the highest depth, the latest to become live (of equals, the
// later listed).
Camera* Camera::active() {
    Camera* top = nullptr;
    forEachLiveCamera([&](Camera* c) {
        // Negating "sorts before top" lets a full tie replace the earlier camera, as the stable
        // sort would place it last. Keep this comparison the same as drawOrder()'s, or the two
        // will disagree.
        if (!top ||
            !(c->depth != top->depth ? c->depth < top->depth : c->liveOrder_ < top->liveOrder_))
            top = c;
    });
    return top;
}

ENGINE_REGISTER(Camera);

}  // namespace engine
