/*
 * Switches the linked board on when WinBoardShow is called, which Reflect exposes by name; without
 * a board nothing happens.
 */
#include "match/NextRoundCam.h"

#include "platform/core/Fields.h"

namespace match {

void NextRoundCam::WinBoardShow() {
    if (WinBoardGO) WinBoardGO->setActive(true);
}

void NextRoundCam::Reflect(engine::ClassBuilder<NextRoundCam>& c) {
    c.method("WinBoardShow", &NextRoundCam::WinBoardShow)
        .field("WinBoardGO", &NextRoundCam::WinBoardGO);
}

ENGINE_REGISTER(NextRoundCam);

}  // namespace match
