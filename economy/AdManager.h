#pragma once
// The training screen's adverts: a video for a ticket ("1003": one ticket, and a training
// starts at once, spending it) and a video for a repeat ("1004": the last training again,
// without a ticket). The training controller (the gym's TrainingPoints) is reached by name
// on the objects set here: StartTraining and RepeatTraining. Without one set the reward is
// logged and changes nothing.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace economy {

class AdManager : public engine::Behaviour {
  public:
    static constexpr float kRewardDelay = 0.15f;

    // The objects carrying the training controller ("1004" and "1003") and the ticket display.
    engine::Handle<engine::GameObject> Training_P_Script;
    engine::Handle<engine::GameObject> globalticketsScript;  // GlobalTrainingTickets
    engine::Handle<engine::GameObject> trainingScript;

    void Show_Tickets_Training();
    void Show_Training_Video();
    void ShowVideoOnTheEnd();
    void ShowNimbraVideo(bool Not_Instant_Boost_Bool);
    void ShowGoldVideo() {}
    void VideoGetTraningTickets();
    void VideoGetTrainRepeat();
    engine::Sequence Get_Ticket_Delay();
    engine::Sequence GetRewardDelay_TrainingRetry();

    static void Reflect(engine::ClassBuilder<AdManager>& c);
};

}  // namespace economy
