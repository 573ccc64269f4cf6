#pragma once
// Ids (engine::Animator::StringToHash) of the fighters' animator parameters and states that the
// scripts set and ask every frame: an id reaches its parameter without a look-up by name.
#include "platform/animation/Animator.h"

namespace fight::anim {

inline int id(const char* name) { return engine::Animator::StringToHash(name); }

// Parameters.
inline const int kStepForward = id("StepForward");
inline const int kStepBackward = id("StepBackward");
inline const int kStepRight = id("StepRight");
inline const int kStepLeft = id("StepLeft");
inline const int kBigStepForward = id("BigStepForward");
inline const int kBigStepBackward = id("BigStepBackward");
inline const int kBigStepRight = id("BigStepRight");
inline const int kBigStepLeft = id("BigStepLeft");
inline const int kInjured = id("Injured");
inline const int kIdleInt = id("IdleInt");
inline const int kTiredBool2 = id("TiredBool2");
inline const int kBlockUp = id("BlockUp");
inline const int kAttack = id("Attack");
inline const int kDodgeInt = id("DodgeInt");
inline const int kDistance = id("distance");
inline const int kSpeed = id("Speed");

// States.
inline const int kNoAttack = id("NoAttack");
inline const int kNoBlock = id("NoBlock");
inline const int kNoPassiv = id("NoPassiv");
inline const int kNewState = id("New State");
inline const int kNone = id("None");

}  // namespace fight::anim
