// Objects, handles, finding, instantiating and calls by name.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cmath>
#include <iterator>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::calls;

namespace {

// Exercises the engine's object model: calls by method name, class lookup, finding objects,
// copying trees, cached component lookup, handles and transform poses. Receiver and Other are two
// small behaviours that share one method name; what reaches them is kept in their own fields,
// while Awake goes to the shared list behind calls(). A test builds its scene in a load callback,
// keeps pointers or looks objects up by name, then acts and checks. Object::Destroy shows its
// effect after a step, so the tests that use it step before checking the loss.
class Receiver : public Behaviour {
  public:
    std::vector<std::string> got;
    Handle<GameObject> partner;  // copied as is by Instantiate unless registered

    void NoArg() { got.push_back("none"); }
    void IntArg(int v) { got.push_back("int " + std::to_string(v)); }
    void FloatArg(float v) { got.push_back("float " + std::to_string(v)); }
    void StringArg(const std::string& v) { got.push_back("string " + v); }
    // A null argument gets its own text, so a call that arrives without an object can be told from
    // a call that did not arrive.
    void ObjectArg(GameObject* g) { got.push_back(g ? "object " + g->name() : "object null"); }
    void Awake() override { calls().push_back(objectName() + ".Awake"); }
    static void Reflect(ClassBuilder<Receiver>& c) {
        c.method("NoArg", &Receiver::NoArg)
            .method("IntArg", &Receiver::IntArg)
            .method("FloatArg", &Receiver::FloatArg)
            .method("StringArg", &Receiver::StringArg)
            .method("ObjectArg", &Receiver::ObjectArg);
    }
};

// Shares the name IntArg with Receiver but none of its other methods. It adds up instead of
// listing, so a call delivered twice would leave 6 where 3 is expected.
class Other : public Behaviour {
  public:
    int n = 0;
    void IntArg(int v) { n += v; }
    static void Reflect(ClassBuilder<Other>& c) { c.method("IntArg", &Other::IntArg); }
};

}  // namespace

// Receiver is looked up by class name in the tests, which is what the registration serves. Other
// is not registered here and is used through its C++ type.
ENGINE_REGISTER(Receiver);

class Objects : public testing_support::EngineTest {};

TEST_F(Objects, CallsByNameWithEachArgumentKind) {
    Receiver* r = nullptr;
    Other* o = nullptr;
    load([&] {
        auto* g = GameObject::Create("G");
        r = g->addComponent<Receiver>();
        o = g->addComponent<Other>();
    });
    auto* g = r->gameObject();
    g->sendMessage("NoArg");
    g->sendMessage("IntArg", 3);
    g->sendMessage("FloatArg", 1.5f);
    g->sendMessage("StringArg", std::string("你好"));
    // The object travels as a Handle<Object> although ObjectArg takes a GameObject pointer, so the
    // call has to convert it down to the parameter's type before it delivers.
    g->sendMessage("ObjectArg", Handle<Object>(g));
    // The order is the order of the calls. std::to_string prints a float with six decimals, so
    // 1.5f becomes 1.500000.
    EXPECT_EQ(r->got, (std::vector<std::string>{"none", "int 3", "float 1.500000", "string 你好",
                                                "object G"}));
    EXPECT_EQ(o->n, 3) << "every component with the method receives it";
    // A name that no component has is not an exception: the call returns and leaves an error in
    // the log.
    g->sendMessage("Nope");
    EXPECT_TRUE(log.contains(LogLevel::Error, "SendMessage Nope has no receiver"));
}

TEST_F(Objects, RegistryKnowsClassesByName) {
    const ClassInfo* info = ClassInfo::find("Receiver");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->findMethod("IntArg"), nullptr);
    EXPECT_EQ(info->findMethod("IntArg")->arg, ArgKind::Int);
    // The hooks are bits in one value; Receiver overrides Awake, so that bit has to be set without
    // any mention of it in Reflect.
    EXPECT_TRUE(info->hooks & HookAwake);
    // The method list starts with FloatArg although NoArg is registered first, so the dump does
    // not follow the order of registration.
    EXPECT_NE(
        ClassInfo::dump().find("Receiver\n  hooks: Awake\n  methods: FloatArg(float) IntArg(int)"),
        std::string::npos);
    load([] {
        auto* g = GameObject::Create("ByName");
        // Adds the component from its class description alone, with no C++ type named at the call.
        EXPECT_NE(g->addComponent(*ClassInfo::find("Receiver")), nullptr);
    });
    EXPECT_NE(GameObject::Find("ByName")->getComponent("Receiver"), nullptr);
}

TEST_F(Objects, FindByNamePathTagAndChildrenIncludingInactive) {
    load([] {
        auto* root = GameObject::Create("Root");
        auto* child = GameObject::Create("Child", root->transform());
        // Hidden carries the tag Player1 and is inactive, while Other has the same tag and is
        // active. A tag search that did not skip inactive objects could return Hidden instead of
        // Other.
        auto* hidden = GameObject::Create("Hidden", child->transform());
        hidden->setTag("Player1");
        hidden->setActive(false);
        GameObject::Create("Other")->setTag("Player1");
    });
    auto* root = GameObject::Find("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(GameObject::Find("Root/Child")->name(), "Child");
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(GameObject::FindWithTag("Player1")->name(), "Other");
    // The path starts below the transform that is asked, so Root itself is not part of it.
    Transform* hidden = root->transform()->find("Child/Hidden");
    ASSERT_NE(hidden, nullptr) << "child search includes inactive children";
    EXPECT_EQ(root->transform()->find("Hidden"), nullptr) << "direct children only";
    // Root has one child, so index 3 is past the end and has to throw rather than return null.
    EXPECT_THROW(root->transform()->getChild(3), std::out_of_range);
}

TEST_F(Objects, InstantiateCopiesTreeNamesCloneAndWakesInsideTheCall) {
    GameObject* original = nullptr;
    load([&] {
        original = GameObject::Create("Fighter");
        original->setTag("Player2");
        auto* r = original->addComponent<Receiver>();
        // A value that differs from the empty default shows that the copy takes over the field's
        // content and is not just a fresh component.
        r->got = {"kept"};
        auto* hand = GameObject::Create("Hand", original->transform());
        hand->addComponent<Receiver>();
        r->partner = hand;
    });
    // Drops the Awake lines of the originals, so what follows comes from the copy alone.
    calls().clear();
    GameObject* copy = engine().instantiate(*original, nullptr);
    // No step runs in between, so both Awakes must happen inside instantiate, parent before child.
    // The root's name gets the suffix and the child's name stays Hand.
    EXPECT_EQ(calls(), (std::vector<std::string>{"Fighter(Clone).Awake", "Hand.Awake"}));
    EXPECT_EQ(copy->name(), "Fighter(Clone)");
    EXPECT_EQ(copy->tag(), "Player2");
    auto* r = copy->getComponent<Receiver>();
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, original->getComponent<Receiver>());
    EXPECT_EQ(r->got, (std::vector<std::string>{"kept"}));
    EXPECT_NE(copy->transform()->find("Hand"), nullptr);
    // The copy is an object in its own right and must not carry over the original's id.
    EXPECT_NE(r->instanceId(), original->getComponent<Receiver>()->instanceId());
}

TEST_F(Objects, AKeptComponentIsLookedUpAgainOnceTheObjectsPartsChange) {
    GameObject *g = nullptr, *h = nullptr;
    Other* first = nullptr;
    load([&] {
        g = GameObject::Create("G");
        g->addComponent<Receiver>();
        h = GameObject::Create("H");
        first = h->addComponent<Other>();
    });
    // One cache is asked about different objects in turn, so an answer kept for one of them must
    // not be given for another.
    KeptComponent<Other> kept;
    EXPECT_EQ(kept.on(g), nullptr);
    EXPECT_EQ(kept.on(h), first);
    EXPECT_EQ(kept.on(first), first) << "asked through a component of the object";
    // The cast says which pointer type is meant, because the same function is also asked with a
    // component pointer.
    EXPECT_EQ(kept.on(static_cast<const GameObject*>(nullptr)), nullptr);

    // The answer for g was null before. Adding the component has to make that answer out of date.
    auto* added = g->addComponent<Other>();
    EXPECT_EQ(kept.on(g), added);
    auto* second = h->addComponent<Other>();
    EXPECT_EQ(kept.on(h), first) << "the first of its kind, as getComponent";
    // The cache holds no reset call here: after the step it must notice by itself that its
    // component is gone and move on to the second one, and later to null.
    Object::Destroy(first);
    step();
    EXPECT_EQ(kept.on(h), second);
    Object::Destroy(second);
    step();
    EXPECT_EQ(kept.on(h), nullptr);
}

TEST_F(Objects, HandleEqualityAndCasts) {
    load([] { GameObject::Create("A")->addComponent<Receiver>(); });
    auto* a = GameObject::Find("A");
    Handle<Component> c(a->getComponent<Receiver>());
    Handle<Receiver> r = c.as<Receiver>();
    EXPECT_TRUE(r == c);
    // The component is a Receiver, so asking for an unrelated type gives null instead of a wrongly
    // typed pointer.
    EXPECT_EQ(c.as<Other>(), nullptr);
    Handle<Receiver> empty;
    EXPECT_TRUE(empty == nullptr);
    // Access through an empty handle throws and can be caught, unlike access through a null raw
    // pointer.
    EXPECT_THROW((void)empty->got, NullReferenceError);
    Object::Destroy(a);
    step();
    EXPECT_TRUE(r == empty) << "a destroyed object equals null";
}

TEST_F(Objects, SetParentKeepsOrSetsWorldPose) {
    load([] {
        auto* p = GameObject::Create("P");
        p->transform()->setPosition(Vector3(10, 0, 0));
        auto* c = GameObject::Create("C");
        c->transform()->setPosition(Vector3(1, 2, 3));
    });
    auto* p = GameObject::Find("P")->transform();
    auto* c = GameObject::Find("C")->transform();
    // Without the second argument the world position is kept, so the local one is recomputed: 1 -
    // 10 = -9 along x.
    c->setParent(p);
    EXPECT_EQ(c->position(), Vector3(1, 2, 3));
    EXPECT_EQ(c->localPosition(), Vector3(-9, 2, 3));
    // With false the local position is kept and the world position follows from it: the local -9
    // becomes the world x, and under P again it gives 10 - 9 = 1.
    c->setParent(nullptr, false);
    EXPECT_EQ(c->position(), Vector3(-9, 2, 3));
    c->setParent(p, false);
    EXPECT_EQ(c->position(), Vector3(1, 2, 3));
    p->gameObject()->setActive(false);
    EXPECT_FALSE(c->gameObject()->activeInHierarchy());
    // C was inactive merely through its parent; leaving the parent makes it active again.
    c->setParent(nullptr);
    EXPECT_TRUE(c->gameObject()->activeInHierarchy());
}

// A turned and scaled (one axis flat, one mirrored) three-level chain A/B/C: C's transform.
static Transform* turnedChain() {
    auto* a = GameObject::Create("A");
    a->transform()->setPosition(Vector3(1, -2, 3));
    // Turns and unequal scales on all levels matter: with plain values, a swapped axis or a wrong
    // order of scale and rotation could give the same result.
    a->transform()->setLocalEulerAngles(Vector3(10, 200, -30));
    a->transform()->setLocalScale(Vector3(2, 0.5f, 3));
    auto* b = GameObject::Create("B", a->transform());
    b->transform()->setLocalPosition(Vector3(0.25f, 4, -1));
    b->transform()->setLocalEulerAngles(Vector3(0, 45, 90));
    b->transform()->setLocalScale(Vector3(1, 0, -2));  // a flat axis reads as 0
    auto* c = GameObject::Create("C", b->transform());
    c->transform()->setLocalPosition(Vector3(-3, 0.5f, 7));
    return c->transform();
}

TEST_F(Objects, PathFromTheRoot) {
    Transform* leaf = nullptr;
    load([&] { leaf = turnedChain(); });
    EXPECT_EQ(leaf->gameObject()->path(), "A/B/C");
    EXPECT_EQ(leaf->root()->gameObject()->path(), "A");
    // The old text is longer than the path, so leftovers at the end or appending instead of
    // replacing would show.
    std::string out = "a longer text that was here before";
    leaf->parent()->gameObject()->writePath(out);
    EXPECT_EQ(out, "A/B");
    // An empty name still takes its place in the path, which therefore ends in a slash.
    leaf->gameObject()->setName("");
    leaf->gameObject()->writePath(out);
    EXPECT_EQ(out, "A/B/");
}

TEST_F(Objects, ManyPointsIntoALocalFrameAsOneAtATime) {
    Transform* leaf = nullptr;
    load([&] {
        leaf = turnedChain();
    });
    Vector3 points[] = {{0, 0, 0}, {1, 2, 3}, {-5.5f, 0.125f, 9}, {1e4f, -1e-3f, 0.3f}};
    Vector3 one[std::size(points)];
    // The single results are taken first, because the call for many points overwrites its input.
    for (size_t i = 0; i < std::size(points); ++i) one[i] = leaf->inverseTransformPoint(points[i]);
    leaf->inverseTransformPoints(points, std::size(points));
    for (size_t i = 0; i < std::size(points); ++i) {
        // Compared exactly, not within a tolerance: both ways must give equal floats, also through
        // the flat axis.
        EXPECT_EQ(points[i].x, one[i].x) << i;
        EXPECT_EQ(points[i].y, one[i].y) << i;
        EXPECT_EQ(points[i].z, one[i].z) << i;
    }
    // A root: just its own frame; and no points at all.
    Transform* root = leaf->root();
    Vector3 p = {2, 4, 6};
    const Vector3 expected = root->inverseTransformPoint(p);
    root->inverseTransformPoints(&p, 1);
    EXPECT_EQ(p, expected);
    // With a count of zero the null array must not be read.
    leaf->inverseTransformPoints(nullptr, 0);
}

// A kept chain of local poses reads as changed when any pose up the parents changes, bit for
// bit, or the chain gets longer or shorter; a chain too deep to keep always reads as changed.
TEST_F(Objects, APoseChainSeesEveryChangeUpItsParents) {
    Transform *leaf = nullptr, *deep = nullptr, *other = nullptr;
    load([&] {
        leaf = turnedChain();
        other = GameObject::Create("Other")->transform();
        Transform* t = GameObject::Create("Deep0")->transform();
        // Deep0 and 19 more make a chain of 20 transforms.
        for (int i = 1; i < 20; ++i) t = GameObject::Create("Deep", t)->transform();
        deep = t;
    });
    PoseChain chain;
    EXPECT_TRUE(chain.update(*leaf)) << "nothing kept yet";
    EXPECT_FALSE(chain.update(*leaf));
    Transform* root = leaf->root();
    // Writing an equal value is not a change: the comparison goes by the values and not by whether
    // a setter ran.
    root->setLocalPosition(root->localPosition());  // the same bits
    EXPECT_FALSE(chain.update(*leaf));
    root->setLocalScale(Vector3(2, 0.5f, std::nextafter(3.0f, 4.0f)));
    EXPECT_TRUE(chain.update(*leaf)) << "the root's scale, by one ulp";
    EXPECT_FALSE(chain.update(*leaf));
    leaf->parent()->setLocalRotation(Quaternion::Euler(0, 46, 90));
    EXPECT_TRUE(chain.update(*leaf)) << "the middle one's turn";
    leaf->setLocalPosition(Vector3(-3, 0.5f, 7.5f));
    EXPECT_TRUE(chain.update(*leaf)) << "its own place";
    // C keeps its own local pose and its chain shrinks from three transforms to two, C and Other.
    leaf->setParent(other, false);
    EXPECT_TRUE(chain.update(*leaf)) << "a shorter chain";
    EXPECT_FALSE(chain.update(*leaf));
    PoseChain tooDeep;
    EXPECT_TRUE(tooDeep.update(*deep));
    EXPECT_TRUE(tooDeep.update(*deep)) << "20 levels: not kept";
}

TEST_F(Objects, WorldPoseInOneWalkAsTheWalksOneByOne) {
    // A turned, scaled (one axis flat, one mirrored) three-level chain, and a chain deeper than
    // the one walk keeps (it falls back to the walks one by one).
    Transform *leaf = nullptr, *deep = nullptr;
    load([&] {
        leaf = turnedChain();
        // turnedChain leaves the last level unturned; a turn here makes the leaf's own rotation
        // count too.
        leaf->setLocalEulerAngles(Vector3(-70, 5, 33));
        Transform* t = GameObject::Create("Deep0")->transform();
        for (int i = 1; i < 40; ++i) {
            t = GameObject::Create("Deep" + std::to_string(i), t)->transform();
            t->setLocalPosition(Vector3(0.1f * static_cast<float>(i), 1, -0.5f));
            t->setLocalEulerAngles(Vector3(0, 7.0f * static_cast<float>(i), 3));
            t->setLocalScale(Vector3(1.01f, 0.99f, 1));
        }
        deep = t;
    });
    // Comparing bit patterns is stricter than comparing floats: it tells 0 from -0, and equal NaN
    // patterns match.
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    // The four transforms give chains of 3, 2, 1 and 40 levels.
    for (Transform* t : {leaf, leaf->parent(), leaf->root(), deep}) {
        SCOPED_TRACE(t->gameObject()->name());
        for (const Vector3 p : {Vector3(0, 0, 0), Vector3(1, 2, 3), Vector3(-5.5f, 0.125f, 9)}) {
            Vector3 point, scale;
            Quaternion rotation;
            t->worldPose(p, point, rotation, scale);
            const Vector3 wantPoint = t->transformPoint(p), wantScale = t->lossyScale();
            const Quaternion wantRotation = t->rotation();
            EXPECT_EQ(bits(point.x), bits(wantPoint.x));
            EXPECT_EQ(bits(point.y), bits(wantPoint.y));
            EXPECT_EQ(bits(point.z), bits(wantPoint.z));
            EXPECT_EQ(bits(rotation.x), bits(wantRotation.x));
            EXPECT_EQ(bits(rotation.y), bits(wantRotation.y));
            EXPECT_EQ(bits(rotation.z), bits(wantRotation.z));
            EXPECT_EQ(bits(rotation.w), bits(wantRotation.w));
            EXPECT_EQ(bits(scale.x), bits(wantScale.x));
            EXPECT_EQ(bits(scale.y), bits(wantScale.y));
            EXPECT_EQ(bits(scale.z), bits(wantScale.z));
        }
    }
}

TEST_F(Objects, WorldPoseThroughRotatedAndScaledParents) {
    load([] {
        auto* p = GameObject::Create("P");
        p->transform()->setPosition(Vector3(1, 0, 0));
        p->transform()->setLocalEulerAngles(Vector3(0, 90, 0));
        p->transform()->setLocalScale(Vector3(2, 2, 2));
        auto* c = GameObject::Create("C", p->transform());
        c->transform()->setLocalPosition(Vector3(0, 0, 1));
    });
    auto* p = GameObject::Find("P")->transform();
    auto* c = GameObject::Find("C")->transform();
    // Yaw 90 turns local forward to world right; scale 2 doubles the offset.
    EXPECT_TRUE(c->position() == Vector3(3, 0, 0)) << c->position().x << " " << c->position().z;
    EXPECT_TRUE(c->forward() == Vector3(1, 0, 0));
    // The way back: (3, 0, 0) less the parent's position is (2, 0, 0), turned back (0, 0, 2),
    // halved (0, 0, 1).
    EXPECT_TRUE(p->inverseTransformPoint(Vector3(3, 0, 0)) == Vector3(0, 0, 1));
    // Keeping the world pose moves the parent's turn and scale into C's own values; attaching it
    // again must take them out and restore the first local pose.
    c->setParent(nullptr);
    EXPECT_TRUE(c->position() == Vector3(3, 0, 0));
    EXPECT_TRUE(c->lossyScale() == Vector3(2, 2, 2));
    EXPECT_NEAR(c->eulerAngles().y, 90.0f, 1e-3f);
    c->setParent(p);
    EXPECT_TRUE(c->localPosition() == Vector3(0, 0, 1));
    EXPECT_TRUE(c->localScale() == Vector3(1, 1, 1));
    // C stands at (3, 0, 0), so the target lies straight along world z. The parent is turned by 90
    // degrees, which the local rotation has to make up for.
    c->lookAt(Vector3(3, 0, 5));
    EXPECT_TRUE(c->forward() == Vector3(0, 0, 1));
}
