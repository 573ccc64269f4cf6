#pragma once
// The road `--autoplay=stores`: from the main menu into the store, one pack of each kind, a
// coach and one item of each cosmetic store; then the fighter store, one fighter for gold and
// one by a rewarded video; then the quick-fight screen with the gold-bought fighter, which
// fights. Each purchase prints one line with what changed in the balances and lists.
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

class StoresRoad {
  public:
    explicit StoresRoad(std::ostream& out) : out_(out) {}
    // One frame on `scene`, `frames` frames after it loaded. Returns true once the road has
    // reached the fight (the session's fight player takes over there).
    void step(engine::Engine& engine, const std::string& scene, long long frames);
    // The fighter bought for gold ("" before).
    const std::string& goldFighter() const { return goldFighter_; }

  private:
    using Snapshot = std::map<std::string, std::string>;
    static Snapshot snapshot();
    void report(const std::string& what);
    bool click(const std::string& path);
    void storeStep();
    void fighterStoreStep();
    void selectionStep();

    std::ostream& out_;
    std::string scene_;
    size_t next_ = 0;     // the next action in the scene
    long long wait_ = 0;  // frames until it
    Snapshot before_;
    std::string pending_;  // the purchase whose result is printed next
    std::string goldFighter_;
    std::string videoFighter_;
    bool storesDone_ = false, fightersDone_ = false;
    int swipes_ = 0;
};

}  // namespace app
