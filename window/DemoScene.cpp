/*
 * Builds the demo ring in code and runs its simple fight. A static registration hands build to the
 * engine; build makes the camera, ring, fighters and canvas, then fills the handles of one
 * director component, which works on them from then on. The fighters share one animator
 * controller, written as JSON text from the pose constants. Each Update moves Red by the joystick,
 * sets the Block flag and turns finished swipes into Jab, which the button also calls by its
 * reflected name, so health, sound and flash follow one rule for both.
 */
#include "window/DemoScene.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Audio.h"
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/render/Light.h"
#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/device/Screen.h"
#include "platform/render/Texture.h"
#include "platform/core/Transform.h"
#include "platform/ui/UI.h"
#include "platform/ui/VirtualJoystick.h"

namespace window {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Bone paths from a body root, for the clips.
const std::string kSpine = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1";
// The arms hang below the neck bone in this skeleton, so the path runs through Spine2 and Neck.
// Any part other than "UpperArm" yields the forearm: arm("R", "Forearm") ends in "Bip001 R
// Clavicle/Bip001 R UpperArm/Bip001 R Forearm".
std::string arm(const char* side, const char* part) {
    std::string chain = kSpine + "/Bip001 Spine2/Bip001 Neck/Bip001 " + side + " Clavicle/Bip001 " +
                        side + " UpperArm";
    if (std::string(part) == "UpperArm") return chain;
    return chain + "/Bip001 " + side + " Forearm";
}

// A rotation curve: (time, euler) keys.
std::string curve(const std::string& path, std::initializer_list<std::pair<float, Vector3>> keys) {
    // The path goes in unescaped, so it must hold no quote or backslash. A key at 0.6 with euler
    // (4, 3, 0) becomes [0.600000, 4.000000, 3.000000, 0.000000].
    std::string out = "{\"path\": \"" + path + "\", \"property\": \"rotation\", \"keys\": [";
    bool first = true;
    for (const auto& [t, e] : keys) {
        if (!first) out += ", ";
        first = false;
        // Piecewise: GCC 12 warns falsely (-Wrestrict) on "[" + std::to_string(t) + ...
        out += '[';
        for (float v : {t, e.x, e.y, e.z}) {
            out += std::to_string(v);
            out += ", ";
        }
        // Drops the ", " after the last number, which JSON would reject.
        out.resize(out.size() - 2);
        out += ']';
    }
    return out + "]}";
}

// Arm poses as Euler angles of the upper arm and forearm (worked out from the directions: the
// upper arm down and forward, the forearm up to the chin; the jab straight ahead; the block
// with both forearms upright before the face).
const Vector3 kGuardUpperR{-19.3f, -36.6f, -54.4f}, kGuardForeR{23.9f, -98.1f, 20.8f};
// The left poses mirror the right ones: x stays, y and z change sign, as in (-19.3, -36.6, -54.4)
// and (-19.3, 36.6, 54.4). A change to one side needs the same change on the other to keep the
// stance even.
const Vector3 kGuardUpperL{-19.3f, 36.6f, 54.4f}, kGuardForeL{23.9f, 98.1f, -20.8f};
const Vector3 kJabUpperR{2.7f, -87.0f, 2.9f}, kJabForeR{0.0f, -2.8f, 1.9f};
const Vector3 kBlockUpperR{-14.7f, -59.5f, -25.5f}, kBlockForeR{36.2f, -39.3f, 85.0f};
const Vector3 kBlockUpperL{-14.7f, 59.5f, 25.5f}, kBlockForeL{36.2f, 39.3f, -85.0f};

// Writes the three clips and the state machine as one JSON text. Each clip sets the same four arm
// bones, so no state leaves an arm where the previous one put it. Parameter names are matched as
// text, so the director's SetTrigger and SetBool calls must use the same ones.
std::string controllerJson() {
    auto hold = [](const std::string& path, Vector3 e) { return curve(path, {{0.0f, e}}); };
    // The spine sways to (4, 3, 0) at half time and is back at zero at 1.2 s; first and last keys
    // match, so the loop has no jump.
    std::string guard =
        "{\"name\": \"Guard\", \"length\": 1.2, \"loop\": true, \"curves\": [" +
        hold(arm("R", "UpperArm"), kGuardUpperR) + ", " + hold(arm("R", "Forearm"), kGuardForeR) +
        ", " + hold(arm("L", "UpperArm"), kGuardUpperL) + ", " +
        hold(arm("L", "Forearm"), kGuardForeL) + ", " +
        curve(kSpine, {{0.0f, {0, 0, 0}}, {0.6f, {4, 3, 0}}, {1.2f, {0, 0, 0}}}) + "]}";
    // The fist is out at 0.12 s, a third of the clip, and back in guard at 0.36 s, so the clip
    // ends in the pose Guard takes up. The spine turns 18 degrees with the punch.
    std::string jab = "{\"name\": \"Jab\", \"length\": 0.36, \"curves\": [" +
                      curve(arm("R", "UpperArm"),
                            {{0.0f, kGuardUpperR}, {0.12f, kJabUpperR}, {0.36f, kGuardUpperR}}) +
                      ", " +
                      curve(arm("R", "Forearm"),
                            {{0.0f, kGuardForeR}, {0.12f, kJabForeR}, {0.36f, kGuardForeR}}) +
                      ", " + hold(arm("L", "UpperArm"), kGuardUpperL) + ", " +
                      hold(arm("L", "Forearm"), kGuardForeL) + ", " +
                      curve(kSpine, {{0.0f, {0, 0, 0}}, {0.12f, {0, 18, 0}}, {0.36f, {0, 0, 0}}}) +
                      "]}";
    std::string block = "{\"name\": \"Block\", \"length\": 0.5, \"loop\": true, \"curves\": [" +
                        hold(arm("R", "UpperArm"), kBlockUpperR) + ", " +
                        hold(arm("R", "Forearm"), kBlockForeR) + ", " +
                        hold(arm("L", "UpperArm"), kBlockUpperL) + ", " +
                        hold(arm("L", "Forearm"), kBlockForeL) + "]}";
    // Jab and Block are each entered from Guard only, so changing between them passes through
    // Guard. Jab leaves at exitTime 1.0, once its 0.36 s clip has run through; Block stays until
    // its flag is false.
    return R"({"type": "AnimatorController",
  "parameters": [{"name": "Jab", "type": "trigger"}, {"name": "Block", "type": "bool"}],
  "clips": [)" +
           guard + ", " + jab + ", " + block + R"(],
  "layers": [{"name": "Base Layer", "defaultState": "Guard", "states": [
    {"name": "Guard", "clip": "Guard", "transitions": [
      {"to": "Jab", "duration": 0.04, "conditions": [{"parameter": "Jab"}]},
      {"to": "Block", "duration": 0.08, "conditions": [{"parameter": "Block", "mode": "true"}]}]},
    {"name": "Jab", "clip": "Jab", "tag": "Strike", "transitions": [
      {"to": "Guard", "exitTime": 1.0, "duration": 0.05}]},
    {"name": "Block", "clip": "Block", "transitions": [
      {"to": "Guard", "duration": 0.1, "conditions": [{"parameter": "Block", "mode": "false"}]}]}]}]})";
}

engine::Texture* texture(const std::string& path) {
    return engine::Resources::Load<engine::Texture>(path);
}

// Returns the owning pointer; box takes only the raw one, so the caller must hold this until the
// renderer has the material.
std::shared_ptr<engine::Material> material(const std::string& name, engine::Texture* tex,
                                           Color color = Color::white) {
    auto m = std::make_shared<engine::Material>();
    m->setName(name);
    m->setMainTexture(tex);
    m->setColor(color);
    return m;
}

GameObject* box(const std::string& name, Vector3 pos, Vector3 scale, engine::Material* m) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(pos);
    go->transform()->setLocalScale(scale);
    go->addComponent<engine::MeshRenderer>()->setSharedMaterials({m});
    return go;
}

struct Dress {
    const char* name;
    const char* skin;
    const char* gloves;
    const char* shorts;
    const char* hair;
    Color hairColor;
};

// A dressed body from the content's body visual "Base".
GameObject* fighter(const Dress& look, Vector3 pos, float yaw,
                    const std::shared_ptr<engine::AnimatorController>& controller) {
    // Without the prefab the result is null and build goes on: the director's handles stay empty
    // and each use of them tests for that.
    auto* prefab = engine::Resources::Load<GameObject>("PrefabMeshes/Base");
    if (!prefab) {
        engine::Log::Error("WindowDemo: PrefabMeshes/Base is missing");
        return nullptr;
    }
    GameObject* body = engine::Engine::current().instantiate(*prefab, nullptr);
    body->setName(look.name);
    body->transform()->setPosition(pos);
    body->transform()->setRotation(engine::Quaternion::Euler(0, yaw, 0));
    engine::Transform* mesh = body->transform()->find("Mesh");
    if (auto* r =
            mesh ? mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>() : nullptr) {
        // Material slot 0 is the skin, whose texture goes to "_DiffuseBase"; slot 1 is the gloves
        // and uses the main texture. The size is tested so a body with fewer slots is still
        // dressed as far as it goes.
        std::vector<engine::Material*> mats = r->materials();
        if (!mats.empty())
            mats.at(0)->SetTexture("_DiffuseBase", texture(std::string("Skins/") + look.skin));
        if (mats.size() > 1)
            mats.at(1)->setMainTexture(texture(std::string("Gloves/") + look.gloves));
    }
    if (engine::Transform* shorts = body->transform()->find("Shorts"))
        if (auto* r = shorts->gameObject()->getComponent<engine::Renderer>())
            r->material()->setMainTexture(texture(std::string("Shorts/") + look.shorts));
    // Hair is picked by object name: the match is switched on and tinted, the others stay as the
    // prefab has them. A name that matches nothing adds no hair and reports no error.
    for (engine::Renderer* r : body->getComponentsInChildren<engine::Renderer>(true)) {
        GameObject* go = r->gameObject();
        if (go->name() != look.hair) continue;
        go->setActive(true);
        r->material()->setColor(look.hairColor);
    }
    if (auto* animator = body->getComponent<engine::Animator>()) {
        animator->setRuntimeAnimatorController(controller);
        animator->setEnabled(true);
    }
    return body;
}

GameObject* ui(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot,
               Vector2 pos, Vector2 size) {
    // Both anchors are the same point, so sizeDelta is the size itself and pos the offset of the
    // pivot from that point. The jab button, with anchor and pivot (1, 0) and pos (-60, 60), has
    // its lower right corner 60 units in and 60 up.
    GameObject* go = GameObject::Create(name, parent->transform());
    auto* rt = go->addComponent<engine::RectTransform>();
    rt->setAnchors(anchor, anchor);
    rt->setPivot(pivot);
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return go;
}

engine::Image* image(GameObject* go, Color c) {
    auto* img = go->addComponent<engine::Image>();
    img->setColor(c);
    return img;
}

engine::Text* text(GameObject* go, const std::string& s, int size, engine::TextAnchor align,
                   Color c = Color::white) {
    auto* t = go->addComponent<engine::Text>();
    t->setText(s);
    t->setFontSize(size);
    t->setAlignment(align);
    t->setColor(c);
    // Texts take no touches; otherwise the label would lie over its button and catch the press.
    t->setRaycastTarget(false);
    return t;
}

void build() {
    engine::RenderSettings::setAmbientLight(Color(0.3f, 0.3f, 0.34f, 1));

    GameObject* cam = GameObject::Create("Main Camera");
    cam->setTag("MainCamera");
    cam->transform()->setPosition(Vector3(0, 1.3f, -2.9f));
    cam->transform()->lookAt(Vector3(0, 1.0f, 0));
    auto* camera = cam->addComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.1f, 0.11f, 0.15f, 1);
    camera->depth = 1;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->setRotation(engine::Quaternion::Euler(50, -30, 0));
    auto* light = sun->addComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    light->color = Color(1.0f, 0.96f, 0.9f, 1);

    // Renderers keep their materials alive.
    box("Floor", {0, -0.05f, 0}, {9, 0.1f, 9},
        material("Floor", texture("ArenaTextures/RING MEDIUM")).get());
    box("CrowdWall", {0, 2.5f, 7}, {18, 6, 0.5f},
        material("CrowdWall", texture("ArenaTextures/Arena Medium Blue")).get());
    auto red = material("RedCorner", texture("ArenaTextures/Arena Red"));
    auto blue = material("BlueCorner", texture("ArenaTextures/Arena Blue"));
    auto rope = material("Rope", nullptr, Color(0.92f, 0.92f, 0.9f, 1));
    for (float x : {-3.2f, 3.2f})
        for (float z : {-3.2f, 3.2f})
            box("Post", {x, 0.75f, z}, {0.18f, 1.5f, 0.18f}, (x < 0 ? red : blue).get());
    for (float h : {0.6f, 0.95f, 1.3f}) {
        box("Rope", {0, h, 3.2f}, {6.4f, 0.04f, 0.04f}, rope.get());
        box("Rope", {-3.2f, h, 0}, {0.04f, 0.04f, 6.4f}, rope.get());
        box("Rope", {3.2f, h, 0}, {0.04f, 0.04f, 6.4f}, rope.get());
    }

    auto controller = engine::AnimatorController::FromJsonText(controllerJson());
    GameObject* redFighter = fighter({"Red", "Skin Tan", "Gloves Black", "Shorts Camo",
                                      "Hair Short", Color(0.12f, 0.09f, 0.07f, 1)},
                                     {-0.6f, 0, 0}, 90, controller);
    GameObject* blueFighter = fighter({"Blue", "Skin Brown", "Gloves Gold", "Shorts KING",
                                       "Hair Mohawk", Color(0.9f, 0.75f, 0.2f, 1)},
                                      {0.6f, 0, 0}, -90, controller);

    GameObject* dust = GameObject::Create("Dust");
    dust->transform()->setPosition(Vector3(0, 2.4f, 0.6f));
    dust->transform()->setRotation(engine::Quaternion::Euler(180, 0, 0));
    auto* ps = dust->addComponent<engine::ParticleSystem>();
    ps->main().startColor = Color(1, 0.95f, 0.8f, 0.35f);
    ps->main().startSize = 0.25f;
    // With 12 particles a second living 4 s, about 48 are in the air at once; at speed 0.6 each
    // covers 2.4 units in its life.
    ps->main().startLifetime = 4;
    ps->main().startSpeed = 0.6f;
    ps->emission().rateOverTime = 12;

    GameObject* canvasGo = GameObject::Create("Canvas");
    canvasGo->addComponent<engine::RectTransform>();
    canvasGo->addComponent<engine::Canvas>()->setReferenceResolution(Vector2(1280, 720), 0.5f);

    // Makes one side's bar and name, mirrored by anchor and sign, and returns the fill's
    // rectangle. The back is 8 units wider and higher than the fill, which leaves a rim of 4; the
    // name starts at 44, in line with the fill.
    auto bar = [&](const char* name, bool left, Color fill, const std::string& label) {
        Vector2 anchor(left ? 0.0f : 1.0f, 1.0f);
        GameObject* back = ui(std::string(name) + "Back", canvasGo, anchor, Vector2(anchor.x, 1),
                              Vector2(left ? 40.0f : -40.0f, -36), Vector2(kDemoBarWidth + 8, 34));
        image(back, Color(0.06f, 0.06f, 0.08f, 0.9f));
        // The pivot sits on the outer edge, so a narrower width pulls in the inner end and the bar
        // empties toward the screen's edge.
        Vector2 inner(left ? 0.0f : 1.0f, 0.5f);
        GameObject* health = ui(name, back, inner, inner, Vector2(left ? 4.0f : -4.0f, 0),
                                Vector2(kDemoBarWidth, 26));
        image(health, fill);
        GameObject* nameGo = ui(std::string(name) + "Name", canvasGo, anchor, Vector2(anchor.x, 1),
                                Vector2(left ? 44.0f : -44.0f, -76), Vector2(kDemoBarWidth, 36));
        text(nameGo, label, 26,
             left ? engine::TextAnchor::UpperLeft : engine::TextAnchor::UpperRight);
        return health->getComponent<engine::RectTransform>();
    };
    bar("RedHealth", true, Color(0.86f, 0.14f, 0.12f, 1), "红方 · 阿龙");
    engine::RectTransform* blueHealth =
        bar("BlueHealth", false, Color(0.12f, 0.36f, 0.92f, 1), "蓝方 · 虎王");

    GameObject* clockGo = ui("Clock", canvasGo, {0.5f, 1}, {0.5f, 1}, {0, -26}, {300, 60});
    engine::Text* clock = text(clockGo, "第 1 回合  3:00", 32, engine::TextAnchor::MiddleCenter);

    GameObject* jab = ui("JabButton", canvasGo, {1, 0}, {1, 0}, {-60, 60}, {190, 96});
    image(jab, Color(0.9f, 0.55f, 0.12f, 1));
    auto* jabButton = jab->addComponent<engine::Button>();
    text(ui("Label", jab, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {190, 96}), "出拳", 36,
         engine::TextAnchor::MiddleCenter);

    GameObject* stickGo = ui("Joystick", canvasGo, {0, 0}, {0, 0}, {50, 50}, {250, 250});
    image(stickGo, Color(1, 1, 1, 0.14f));
    stickGo->addComponent<engine::VirtualJoystick>()->setJoystickName("Movement");
    GameObject* knob = ui("Knob", stickGo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    image(knob, Color(1, 1, 1, 0.45f))->setRaycastTarget(false);

    GameObject* hint = ui("Hint", canvasGo, {0.5f, 0}, {0.5f, 0}, {0, 14}, {760, 30});
    text(hint, "左侧拖动移动 · 右侧滑动或按钮出拳 · 右键或空格格挡 · WASD 移动 · Esc 暂停", 18,
         engine::TextAnchor::MiddleCenter, Color(1, 1, 1, 0.8f));

    GameObject* directorGo = GameObject::Create("Director");
    auto* sounds = directorGo->addComponent<engine::AudioSource>();
    auto crowd = std::make_shared<engine::AudioClip>("DemoCrowd", 8.0f, "crowd");
    sounds->setClip(crowd.get());
    sounds->setLoop(true);
    sounds->setVolume(0.35f);
    auto* director = directorGo->addComponent<WindowDemoDirector>();
    director->Red = redFighter;
    director->Blue = blueFighter;
    director->RedAnimator = redFighter ? redFighter->getComponent<engine::Animator>() : nullptr;
    director->BlueHealth = blueHealth;
    director->Knob = knob->getComponent<engine::RectTransform>();
    director->Clock = clock;
    director->Sounds = sounds;
    director->PunchClip = std::make_shared<engine::AudioClip>("DemoPunch", 0.35f, "punch");
    director->BlockClip = std::make_shared<engine::AudioClip>("DemoBlock", 0.3f, "block");
    if (blueFighter)
        if (engine::Transform* mesh = blueFighter->transform()->find("Mesh"))
            if (auto* r = mesh->gameObject()->getComponent<engine::SkinnedMeshRenderer>())
                director->BlueSkin = r->material();
    // Bound by name: the call finds Jab through the entry made in Reflect, so the two strings must
    // agree.
    jabButton->onClick.addPersistentCall(director, "Jab");
}

const engine::SceneRegistration registration(kDemoScene, -1, build);

}  // namespace

void WindowDemoDirector::Start() {
    if (engine::AudioSource* s = Sounds.get()) {
        auto bell = std::make_shared<engine::AudioClip>("DemoBell", 1.5f, "bell");
        s->PlayOneShot(bell.get(), 0.8f);
    }
}

// The order matters: the Block flag is set before the swipes are read, so a jab in this frame sees
// the present state and not that of the frame before. Handles are tested on use, since build may
// have left them empty.
void WindowDemoDirector::Update() {
    const float dt = engine::Time::deltaTime();
    engine::VirtualJoystick* stick = engine::VirtualJoystick::Get("Movement");
    Vector2 p = stick ? stick->position() : Vector2(0, 0);
    if (GameObject* red = Red.get()) {
        engine::Transform* t = red->transform();
        Vector3 pos = t->position();
        // Red stops 0.75 short of Blue: with Blue at 0.6 the limit is -0.15. std::clamp needs the
        // lower bound not above the upper, so Blue must stay at x -1.85 or more; nothing here
        // moves it.
        float limit = Blue.get() ? Blue->transform()->position().x - 0.75f : 2.6f;
        pos.x = std::clamp(pos.x + p.x * 1.4f * dt, -2.6f, limit);
        t->setPosition(pos);
    }
    if (engine::RectTransform* knob = Knob.get()) knob->setAnchoredPosition(p * 80.0f);
    // The stick's own finger is one touch, so a second one anywhere makes the block.
    const bool blocking = stick && stick->isHeld() && engine::Input::touchCount() >= 2;
    if (engine::Animator* a = RedAnimator.get()) a->SetBool("Block", blocking);

    // A swipe that begins on the right half, not on the stick, jabs when it ends.
    const float half = static_cast<float>(engine::Screen::width()) / 2;
    for (const engine::Touch& touch : engine::Input::touches()) {
        if (engine::VirtualJoystick::isFingerOwned(touch.fingerId)) continue;
        if (touch.phase == engine::TouchPhase::Began && touch.position.x > half)
            swipes_.emplace_back(touch.fingerId, touch.position);
        if (touch.phase == engine::TouchPhase::Ended ||
            touch.phase == engine::TouchPhase::Canceled) {
            auto it = std::find_if(swipes_.begin(), swipes_.end(),
                                   [&](const auto& s) { return s.first == touch.fingerId; });
            if (it == swipes_.end()) continue;
            // Worked out before the erase, which invalidates the iterator. A move of more than 40
            // pixels counts, so from (900, 300) to (950, 300) jabs while a tap does not; a
            // cancelled touch is forgotten without a jab.
            bool swiped = (touch.position - it->second).magnitude() > 40.0f &&
                          touch.phase == engine::TouchPhase::Ended;
            swipes_.erase(it);
            if (swiped) Jab();
        }
    }

    if (flash_ > 0) {
        // Counts down to the moment the tint is taken off; a jab during the flash starts it again
        // at 0.15. White is a fixed value, not a remembered colour.
        flash_ -= dt;
        if (flash_ <= 0)
            if (engine::Material* skin = BlueSkin.get()) skin->setColor(Color::white);
    }
    if (engine::Text* clock = Clock.get()) {
        // Whole seconds of engine time are taken from 180 and held at 0: at 65.9 s it is 180 - 65
        // = 115, shown as 1:55. Seconds below ten get a leading zero, so 6 reads 0:06.
        int left = std::max(0, 180 - static_cast<int>(engine::Time::time()));
        std::string seconds = std::to_string(left % 60);
        if (seconds.size() < 2) seconds = "0" + seconds;
        clock->setText("第 1 回合  " + std::to_string(left / 60) + ":" + seconds);
    }
}

// Called by the swipe and by the button. The counter and the trigger come first and so include a
// blocked jab; health and flash follow only when it lands.
void WindowDemoDirector::Jab() {
    ++jabs;
    if (engine::Animator* a = RedAnimator.get()) a->SetTrigger("Jab");
    const bool blocked = RedAnimator.get() && RedAnimator->GetBool("Block");
    if (engine::AudioSource* s = Sounds.get())
        s->PlayOneShot(blocked ? BlockClip.get() : PunchClip.get());
    if (blocked) return;
    // Each hit takes 0.07 and the value never goes below 0.05: the first leaves 0.93, a width of
    // 420.36, and the fourteenth would leave 0.02 and is held at 0.05, a width of 22.6.
    blueHealth = std::max(0.05f, blueHealth - 0.07f);
    if (engine::RectTransform* bar = BlueHealth.get()) bar->setWidth(kDemoBarWidth * blueHealth);
    if (engine::Material* skin = BlueSkin.get()) skin->setColor(Color(1, 0.35f, 0.35f, 1));
    flash_ = 0.15f;
}

void WindowDemoDirector::Reflect(engine::ClassBuilder<WindowDemoDirector>& c) {
    c.method("Jab", &WindowDemoDirector::Jab);
}

ENGINE_REGISTER(WindowDemoDirector);

}  // namespace window
