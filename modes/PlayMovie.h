#pragma once
// The intro scene "MovieScene": 0.25 s after the scene starts it loads "MainMenu"
// asynchronously, writing the load's progress (0 to 1) to the engine log each frame until the
// load is done. No film plays; the scene shows a title card meanwhile.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace modes {

class PlayMovie : public engine::Behaviour {
  public:
    void Start() override;
    void PlayStartMovie();
    // Taken by value: the sequence outlives the caller's string.
    engine::Sequence StartLoading(std::string LevelName);

    static void Reflect(engine::ClassBuilder<PlayMovie>& c);
};

}  // namespace modes
