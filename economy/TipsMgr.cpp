/*
 * Keeps one popup manager across scene loads and shows its tip for a limited time. Awake settles
 * which instance stays; ShowTips then switches the tip on and schedules HideTips.
 */
#include "economy/TipsMgr.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/base/Log.h"
#include "platform/core/Scene.h"

namespace economy {

engine::Handle<TipsMgr> TipsMgr::TipsMgrIns;

namespace {
// An empty handle lets the next Awake claim the slot.
engine::StaticReset resetInstance("TipsMgr", [] { TipsMgr::TipsMgrIns = nullptr; });
}

void TipsMgr::Awake() {
    if (TipsMgrIns && TipsMgrIns.get() != this) {
        // The scene that holds the popup was loaded again: the surviving one stays.
        engine::Object::Destroy(gameObject());
        // Without this return the duplicate would go on to take over TipsMgrIns.
        return;
    }
    TipsMgrIns = this;
    engine::DontDestroyOnLoad(gameObject());
}

void TipsMgr::ShowTips() {
    if (!Tips) {
        engine::Log::Warning("TipsMgr on '" + gameObject()->path() + "' has no Tips object");
        return;
    }
    Tips->setActive(true);
    invoke("HideTips", kShowSeconds);
}

void TipsMgr::HideTips() {
    if (Tips) Tips->setActive(false);
}

void TipsMgr::Reflect(engine::ClassBuilder<TipsMgr>& c) {
    c.method("ShowTips", &TipsMgr::ShowTips);
    c.method("HideTips", &TipsMgr::HideTips);
    c.field("Tips", &TipsMgr::Tips);
}

ENGINE_REGISTER(TipsMgr);

}  // namespace economy
