#pragma once
// Camera: the view a window draws, and the engine's conversions between world, viewport and
// screen points.
//
// Conventions: the camera looks along its transform's +Z (scale ignored). Screen points are
// pixels from the bottom-left corner; viewport points run 0..1 from the bottom-left; z is the
// distance in world units in front of the camera (negative behind it).
//
// Which camera draws: among the enabled cameras on active objects, the one with the highest
// depth; of equal depths, the one that became enabled last (switching a camera on shows it).
// Camera::main() is the first such camera tagged "MainCamera", in creation order.
//
// Screen size: the cameras use the device's Screen size (setScreenSize sets it).
#include <memory>
#include <vector>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector.h"

namespace engine {

namespace detail {
class ComponentRoster;
}

// A half-line: origin and unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
  public:
    Camera();
    Camera(const Camera& other);
    ~Camera() override;

    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { setEnabledFlag(enabled); }
    bool isActiveAndEnabled() const { return isLive(); }

    float depth = 0.0f;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{49.0f / 255.0f, 77.0f / 255.0f, 121.0f / 255.0f, 5.0f / 255.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, world units
    int cullingMask = -1;

    // The whole screen, in pixels.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Camera space: +Z forward (the engine's view matrix flips it to -Z; these do not).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // From the near plane through the screen point (z ignored).
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // For a window: the engine's view matrix (right-handed, -Z forward) and an OpenGL-style
    // projection (clip z from -1 at the near plane to 1 at the far plane).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // The enabled camera tagged "MainCamera" (first in creation order); null if none.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // The camera a window shows: see the rule above. Null when none is enabled.
    static Camera* active();
    // Enabled cameras in the order a window draws them (the active one last).
    static std::vector<Camera*> drawOrder();

    static void setScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    Vector3 toCamera(const Vector3& world) const;
    Vector3 fromCamera(const Vector3& local) const;
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    Vector2 halfExtents() const;
    std::shared_ptr<detail::ComponentRoster> roster_;
    long long liveOrder_ = 0;
};

}  // namespace engine
