/*
 * Requests reward videos and, through separate entry points, pays out their rewards. The Show
 * methods only pass a code to the advert service, while each VideoGet method starts a short
 * delayed sequence that gives the reward. Those sequences end in callTraining, which finds the
 * training controller by method name, so this class needs no knowledge of its type.
 */
#include "economy/AdManager.h"

#include <string>

#include "economy/Counters.h"
#include "economy/GlobalTrainingTickets.h"
#include "framework/AdComponent.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace economy {

namespace {

// Only makes the request and gives no reward. Without a current advert component it logs a warning
// and nothing else happens.
void requestVideo(const char* code) {
    if (auto* ad = Tarnwell::AdComponent::Current())
        ad->ShowRewardedVideoAd({engine::MethodArg(std::string(code))});
    else
        engine::Log::Warning("AdManager: no advert service");
}

// Calls `method` on the training controller on `target`; logged when there is none.
void callTraining(engine::GameObject* target, const char* method) {
    // The first component whose class registers the method is called, and the search stops there,
    // so a second match on the same object is not run.
    engine::Engine& engine = engine::Engine::current();
    if (target)
        for (const auto& c : target->components())
            if (c->classInfo().findMethod(method)) {
                engine.callMethod(*c, method, {});
                return;
            }
    engine::Log::Warning(std::string("AdManager: no training screen for ") + method +
                         "; the reward changes nothing");
}

}  // namespace

void AdManager::Show_Tickets_Training() { requestVideo("1003"); }
void AdManager::Show_Training_Video() { requestVideo("1004"); }
void AdManager::ShowVideoOnTheEnd() { engine::Log::Info("SHOW VIDEO"); }
void AdManager::ShowNimbraVideo(bool) { engine::Log::Info("激励点击"); }

void AdManager::VideoGetTraningTickets() {
    engine::Log::Info("获取票回调");
    startSequence(Get_Ticket_Delay(), "Get_Ticket_Delay");
}

void AdManager::VideoGetTrainRepeat() {
    engine::Log::Info("重复训练回调");
    startSequence(GetRewardDelay_TrainingRetry(), "GetRewardDelay_TrainingRetry");
}

engine::Sequence AdManager::Get_Ticket_Delay() {
    co_await engine::WaitForSeconds{kRewardDelay};
    // The target is tested after the wait, so its state at the moment of payment counts. Without
    // one no ticket is added; the call with a null target is there just to log the warning.
    if (!trainingScript) {
        callTraining(nullptr, "StartTraining");
        co_return;
    }
    // The ticket must be in the counter before StartTraining runs, because that training spends
    // it. The display is recalculated in between.
    AddToCounter("TrainingTickets", 1);
    if (globalticketsScript)
        if (auto* d = globalticketsScript->getComponent<GlobalTrainingTickets>())
            d->CalcTrainingTickets(0);
    callTraining(trainingScript.get(), "StartTraining");
}

engine::Sequence AdManager::GetRewardDelay_TrainingRetry() {
    co_await engine::WaitForSeconds{kRewardDelay};
    // No ticket is added here, since the repeat does not use one. An empty target ends in the
    // warning inside callTraining.
    callTraining(Training_P_Script.get(), "RepeatTraining");
}

void AdManager::Reflect(engine::ClassBuilder<AdManager>& c) {
    c.field("Training_P_Script", &AdManager::Training_P_Script)
        .field("globalticketsScript", &AdManager::globalticketsScript)
        .field("trainingScript", &AdManager::trainingScript);
    c.method("Show_Tickets_Training", &AdManager::Show_Tickets_Training)
        .method("Show_Training_Video", &AdManager::Show_Training_Video)
        .method("ShowVideoOnTheEnd", &AdManager::ShowVideoOnTheEnd)
        .method("ShowGoldVideo", &AdManager::ShowGoldVideo)
        .method("VideoGetTraningTickets", &AdManager::VideoGetTraningTickets)
        .method("VideoGetTrainRepeat", &AdManager::VideoGetTrainRepeat);
}

ENGINE_REGISTER(AdManager);

}  // namespace economy
