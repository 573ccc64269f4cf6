/*
 * Simulates a particle effect as a list of death times, one per living particle, with no positions
 * or speeds. ParticleUpdater calls advance on live systems at the start of a frame; that moves the
 * clock, drops the dead, then emits what the rate owes. Play, Stop and Pause set the state that
 * advance acts on, and both Emit and advance add particles through emitNow.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

// Float frame times summed over a duration fall a hair short of it; this closes the gap.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

ParticleSystem::ParticleSystem()
    : roster_(detail::renderRoster(detail::RosterKind::ParticleSystem)) {
    if (roster_) roster_->add(this);
}

// Copies the settings but not the run: the clone starts stopped, at time 0 and without particles.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      main_(other.main_),
      emission_(other.emission_),
      roster_(detail::renderRoster(detail::RosterKind::ParticleSystem)) {
    if (roster_) roster_->add(this);
}

ParticleSystem::~ParticleSystem() {
    if (roster_) roster_->remove(this);
}

template <class F>
void ParticleSystem::forTree(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->getComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) {
        if (!p.isLive()) return;
        // Only a stopped system starts over; a paused one keeps its time and its owed fraction.
        if (p.state_ == State::Stopped) {
            p.time_ = 0;
            p.emitCarry_ = 0;
        }
        p.state_ = State::Playing;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    forTree(withChildren, [behavior](ParticleSystem& p) {
        p.state_ = State::Stopped;
        p.time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.deaths_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    forTree(withChildren, [](ParticleSystem& p) { p.deaths_.clear(); });
}

void ParticleSystem::Emit(int count) {
    if (isLive()) emitNow(count);
}

void ParticleSystem::emitNow(int count) {
    // Requests beyond the limit are dropped: with maxParticles 1000 and 995 alive, a count of 20
    // adds 5.
    int room = std::max(0, main_.maxParticles - particleCount());
    int n = std::min(std::max(0, count), room);
    double death = clock_ + static_cast<double>(std::max(0.0f, main_.startLifetime));
    // A shortened lifetime breaks the order: 5 s at clock 10 gives 15, then 1 s at clock 11 gives
    // 12.
    if (n > 0 && !deaths_.empty() && death < deaths_.back()) deathsInOrder_ = false;
    deaths_.insert(deaths_.end(), static_cast<size_t>(n), death);
}

void ParticleSystem::advance(float dt) {
    // A stopped system goes on, so its remaining particles can age and die.
    if (state_ == State::Paused || dt <= 0) return;
    double step = static_cast<double>(dt) * std::max(0.0f, main_.simulationSpeed);
    clock_ += step;
    const double now = clock_ + kTimeTolerance;
    if (deathsInOrder_) {
        // Particles die in the order they were made while their lifetime holds: the first few.
        auto alive = std::find_if(deaths_.begin(), deaths_.end(),
                                  [now](double death) { return death > now; });
        deaths_.erase(deaths_.begin(), alive);
    } else {
        // Out of order, the dead can sit anywhere, so the whole list is scanned until it is sorted
        // again and the quick path returns.
        std::erase_if(deaths_, [now](double death) { return death <= now; });
        deathsInOrder_ = std::is_sorted(deaths_.begin(), deaths_.end());
    }
    if (state_ != State::Playing) return;

    double span = step;  // emitting time within this frame
    double duration = std::max(0.0f, main_.duration);
    time_ += step;
    if (!main_.loop && time_ + kTimeTolerance >= duration) {
        // Emits only for the part of the step before the end: from 4.9 with step 0.3 and duration
        // 5, time_ is 5.2 and span 0.1.
        span = std::max(0.0, step - (time_ - duration));
        time_ = duration;
        state_ = State::Stopped;
    } else if (main_.loop && duration > 0 && time_ >= duration) {
        // Keeps the overshoot, 5.2 becoming 0.2 for duration 5; the duration > 0 test above keeps
        // fmod from a zero divisor.
        time_ = std::fmod(time_, duration);
    }
    if (emission_.enabled && emission_.rateOverTime > 0) {
        emitCarry_ += span * static_cast<double>(emission_.rateOverTime);
        // At rate 10 and step 0.016 each frame adds 0.16; the seventh reaches 1.12, emits one and
        // keeps 0.12. The tolerance can round up past the true sum, hence the clamp at 0 below.
        auto whole = static_cast<int>(std::floor(emitCarry_ + kTimeTolerance));
        emitCarry_ = std::max(0.0, emitCarry_ - whole);
        if (whole > 0) emitNow(whole);
    }
    // Stopped here means the run ended in this call; time() then reads 0, as after Stop.
    if (state_ == State::Stopped) time_ = 0;
}

void ParticleSystem::onBecameLive() {
    // Plays this system alone; playOnAwake does not start its descendants.
    if (main_.playOnAwake) Play(false);
}

void ParticleSystem::onLostLive() {
    state_ = State::Stopped;
    time_ = 0;
    deaths_.clear();
}

void ParticleSystem::Reflect(ClassBuilder<ParticleSystem>& c) {
    // The casts pick the overloads without arguments, which also act on descendants.
    c.method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play));
    c.method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop));
    c.method("Pause", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Pause));
    c.method("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Clear));
}

ENGINE_REGISTER(ParticleSystem);

namespace {

// Advances every playing system once a frame, before Update.
class ParticleUpdater : public EngineSystem {
  public:
    // The systems RenderState::particleSystems() lists, walked in the roster itself (advancing
    // one makes or frees no component).
    void beginFrame() override {
        const detail::ComponentRoster* roster =
            detail::peekRenderRoster(detail::RosterKind::ParticleSystem);
        if (!roster || roster->items().empty()) return;
        Engine& engine = Engine::current();
        const std::vector<Component*>& items = roster->items();
        for (size_t i = 0; i < items.size(); ++i) {
            auto* p = static_cast<ParticleSystem*>(items[i]);
            if (!p->isLive() || !detail::listable(*p)) continue;
            p->advance(p->main().useUnscaledTime ? engine.unscaledDeltaTime() : engine.deltaTime());
        }
    }
};

const EngineSystemRegistration<ParticleUpdater> particleUpdater(300);

}  // namespace

}  // namespace engine
