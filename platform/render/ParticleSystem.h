#pragma once
// ParticleSystem: a particle effect's play state and settings, with a coarse particle count
// for a window to draw.
//
// Rules:
// - Play on a system whose object is inactive does nothing. Play resumes a paused system and
//   restarts a stopped one from time 0; on a playing one it does nothing.
// - Time runs in scaled time (unscaled with main().useUnscaledTime), times simulationSpeed,
//   advanced once a frame before Update. At time scale 0 a system stands still.
// - A looping system plays until stopped. A non-looping one stops by itself once its time
//   reaches main().duration; its particles then live out their lifetime.
// - Particles are emitted at emission().rateOverTime per second while playing with emission
//   enabled, live main().startLifetime seconds, at most main().maxParticles at once.
// - playOnAwake plays it each time its object becomes active (and at load); deactivation
//   stops it and clears its particles.
// - withChildren also acts on the systems of the object's descendants.
#include <memory>
#include <vector>

#include "platform/core/ClassInfo.h"
#include "platform/math/Color.h"
#include "platform/core/Component.h"

namespace engine {

namespace detail {
class ComponentRoster;
}

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5.0f;  // seconds
        bool loop = true;
        bool playOnAwake = true;
        Color startColor = Color::white;
        float startLifetime = 5.0f;  // seconds
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
    };

    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    void Play() { Play(true); }
    void Play(bool withChildren);
    void Stop() { Stop(true, ParticleSystemStopBehavior::StopEmitting); }
    void Stop(bool withChildren,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause() { Pause(true); }
    void Pause(bool withChildren);
    // Removes the particles alive; the play state stays.
    void Clear() { Clear(true); }
    void Clear(bool withChildren);
    // Emits particles at once (on an active object), whatever the play state.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const { return isPlaying() && emission_.enabled; }
    // Seconds since Play, within the duration (a looping system wraps).
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(deaths_.size()); }

    // Moves the system on by `dt` seconds of its own time (before simulationSpeed). The
    // engine calls it once a frame; tests may call it directly.
    void advance(float dt);

    static void Reflect(ClassBuilder<ParticleSystem>& c);

  protected:
    void onBecameLive() override;
    void onLostLive() override;

  private:
    enum class State { Stopped, Playing, Paused };
    template <class F>
    void forTree(bool withChildren, F&& f);
    void emitNow(int count);

    MainModule main_;
    EmissionModule emission_;
    State state_ = State::Stopped;
    double time_ = 0;
    double clock_ = 0;            // simulated seconds, for particle lifetimes
    double emitCarry_ = 0;        // fraction of a particle owed to the next frame
    std::vector<double> deaths_;  // clock times at which the particles alive die
    bool deathsInOrder_ = true;   // deaths_ is sorted (the lifetime did not shrink)
    std::shared_ptr<detail::ComponentRoster> roster_;
};

}  // namespace engine
