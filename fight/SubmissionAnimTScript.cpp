/*
 * Restarts a two-fighter submission on a key press and shifts its start mark so that the movement
 * finishes on the end mark. TimeFreeze1 stores the first fighter's position, TimeFreeze2 stores a
 * later one, and their difference is added to the end mark to place the start mark. The next key
 * press then puts the fighter on the moved mark. Each measurement is taken once, until its flag is
 * cleared.
 */
#include "fight/SubmissionAnimTScript.h"

#include "platform/animation/Animator.h"
#include "platform/core/Fields.h"
#include "platform/ui/Input.h"
#include "platform/base/Log.h"

namespace fight {

namespace {

// Appended piece by piece: "(" + to_string(...) made GCC's optimiser warn of an overlap
// that cannot happen.
std::string describe(const engine::Vector3& v) {
    std::string out = "(";
    out += std::to_string(v.x);
    out += ", ";
    out += std::to_string(v.y);
    out += ", ";
    out += std::to_string(v.z);
    out += ")";
    return out;
}

}  // namespace

void SubmissionAnimTScript::Update() {
    if (!engine::DevInput::GetKeyDown(engine::KeyCode::P)) return;
    engine::GameObject* p1 = Player1GO.get();
    engine::GameObject* p2 = Player2GO.get();
    engine::Animator* a1 = p1 ? p1->getComponent<engine::Animator>() : nullptr;
    engine::Animator* a2 = p2 ? p2->getComponent<engine::Animator>() : nullptr;
    // The rebind comes before the integers are set, so the sequence starts from a fresh animator
    // and not from the clip that was playing.
    if (a1) a1->Rebind();
    if (a2) a2->Rebind();
    if (p1)
        if (engine::Transform* start = START_SubmissionPOS.get())
            p1->transform()->setPosition(start->position());
    if (a1) a1->SetInteger("SubmissionInt", 5);
    if (a2) a2->SetInteger("SubmissionInt", 6);
    engine::Log::Info("p");
}

void SubmissionAnimTScript::TimeFreeze1() {
    if (Once2) return;
    Once2 = true;
    if (engine::GameObject* p1 = Player1GO.get()) StartPos = p1->transform()->position();
    engine::Log::Info(describe(StartPos));
}

void SubmissionAnimTScript::TimeFreeze2() {
    if (!Once) {
        Once = true;
        if (engine::GameObject* p1 = Player1GO.get()) EndPos = p1->transform()->position();
        // Start minus end: a fighter going from x = 2 to x = 5 gives -3. With the end mark at 10
        // the start mark goes to 7, and the same movement of 3 ends at 10. TimeFreeze1 has to run
        // first to supply StartPos.
        DifPos = StartPos - EndPos;
        engine::Log::Info(describe(EndPos));
        engine::Log::Info(describe(DifPos));
    }
    // Runs on later calls too, so the start mark follows an end mark that has been moved, using
    // the stored difference.
    engine::Transform* start = START_SubmissionPOS.get();
    engine::Transform* end = EndSubmissionTransformPOS.get();
    if (start && end) start->setPosition(end->position() + DifPos);
}

void SubmissionAnimTScript::Reflect(engine::ClassBuilder<SubmissionAnimTScript>& c) {
    c.method("TimeFreeze1", &SubmissionAnimTScript::TimeFreeze1)
        .method("TimeFreeze2", &SubmissionAnimTScript::TimeFreeze2)
        .field("Player1GO", &SubmissionAnimTScript::Player1GO)
        .field("Player2GO", &SubmissionAnimTScript::Player2GO)
        .field("START_SubmissionPOS", &SubmissionAnimTScript::START_SubmissionPOS)
        .field("EndSubmissionTransformPOS", &SubmissionAnimTScript::EndSubmissionTransformPOS)
        .field("StartPos", &SubmissionAnimTScript::StartPos)
        .field("EndPos", &SubmissionAnimTScript::EndPos)
        .field("DifPos", &SubmissionAnimTScript::DifPos)
        .field("Once", &SubmissionAnimTScript::Once)
        .field("Once2", &SubmissionAnimTScript::Once2);
}

ENGINE_REGISTER(SubmissionAnimTScript);

}  // namespace fight
