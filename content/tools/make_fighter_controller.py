#!/usr/bin/env python3
"""Writes the fighters' animator controller "NewBoxerAC 1" (content/Resources/NewBoxerAC 1.json).

Run it after changing the tables below and commit both files:

    python3 content/tools/make_fighter_controller.py

Layers, as the fight code addresses them by index:
  0 Base Layer      idle, idle variants, walk-in, steps and big steps, direction walks,
                    knockouts, the match's warm-up, ending and celebration poses (IK pass on)
  1 Strikes         "NoAttack", "None" and one state per AttackId
  2 Overlay         "New State", "NoAttack" (walk-in) and "Injured"
  3 Reactions       "NoPassiv" and one state per PassivCode
  4 Specials        "New State" and the grapple and ground states: takedowns, clinches, the
                    ground idles, strikes, reactions, holds, stand-ups and knockout ends
  5 Block           "NoBlock", "Block", "BlockBreak", "HardBreak"
  6 Dodge           "NoDodge", "ExitAnim" and the three dodges
  7 Ground overlay  "New State" then "GroundBreathing", weight 0 (0.9 on the ground)

Motion: the animator moves child transforms only, so the clips animate two marker children whose
local position is a velocity in the fighter's own space, in metres per second (FighterMotion
applies it): "RootMotion" and "LungeMotion" (a strike's step-in, scaled by the float "distance",
which the strike's CheckDistance event sets to 0 at close range).

Hitboxes: the children "LeftHand", "RightHand", "LeftLegLow", "RightLegLow" rest at the offsets
in fight/FighterRig.cpp; a strike's curve moves its hitbox forward so that it meets the other
body at the distances the fight uses (fists about 1.26 m centre to centre, feet about 1.5 m, more
with the lunge).
"""

import json
import os
import re

from fighter_poses import pose_curves

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "Resources")
NAME = "NewBoxerAC 1"

# --- parameters ----------------------------------------------------------------------------

INTS = ["Attack", "Passiv", "KO", "SubmissionInt", "GroundInt", "IdleInt", "DodgeInt", "Block",
        "EndingInt"]
STEPS = ["StepForward", "StepBackward", "StepLeft", "StepRight"]
BIG_STEPS = ["BigStepForward", "BigStepBackward", "BigStepLeft", "BigStepRight"]
WALKS = ["ForwardBool", "BackwardBool", "LeftBool", "RightBool"]
BOOLS = (["BlockUp", "BlockBreaker", "HardBreak", "Injured", "TiredBool2", "RejectTacle",
          "StartFight"] + STEPS + BIG_STEPS + WALKS +
         ["StayUpKO", "ExitBool", "PlayerAhead", "StopFightBool", "ShootBool"])
FLOATS = [("Speed", 1.0), ("IdleFloat", 0.0), ("distance", 0.0)]
TRIGGERS = ["SlamAttacker", "SlamDefender", "ThrowDownAttacker", "ThrowDownDefender",
            "TripTakeDownAttacker", "TripTakeDownDefender", "ArmbarAttacker", "ArmbarDefender",
            "KneebarAttacker", "KneebarDefender", "GuitineAttacker", "GuitineDefender",
            "GroundClinchBottom", "GroundClinchTop", "InstantTransitionClinchBottom",
            "InstantTransitionClinchTop", "GroundJabLeft", "GroundJabRight", "GroundJabLDefender",
            "GroundJabRDefender", "GRElbowLeft", "GRElbowRight", "GRHammerLeft",
            "GRHammerRight"]

# --- small builders ---------------------------------------------------------------------------


def r(x):
    return round(x, 4)


def event(time, function, **arg):
    e = {"time": r(time), "function": function}
    for k, v in arg.items():
        e[k] = v
    return e


def curve(path, keys, interpolation="linear"):
    return {"path": path, "property": "position", "interpolation": interpolation,
            "keys": [[r(t), r(x), r(y), r(z)] for t, x, y, z in keys]}


def velocity(path, start, end, v):
    """A constant velocity (x, y, z) between start and end, zero elsewhere."""
    keys = [(0, 0, 0, 0)] if start > 0 else []
    keys += [(start, v[0], v[1], v[2]), (end, 0, 0, 0)]
    return curve(path, keys, "constant")


def cond(parameter, mode=None, threshold=None):
    c = {"parameter": parameter}
    if mode is not None:
        c["mode"] = mode
    if threshold is not None:
        c["threshold"] = threshold
    return c


def to(state, conditions=None, exit_time=None, duration=0.08, self_ok=None):
    t = {"to": state, "duration": duration}
    if conditions:
        t["conditions"] = conditions
    if exit_time is not None:
        t["exitTime"] = exit_time
    if self_ok is not None:
        t["canTransitionToSelf"] = self_ok
    return t


def state(name, clip=None, transitions=None, tag=None, loop=None):
    s = {"name": name, "speedParameter": "Speed"}
    if clip is not None:
        s["clip"] = clip
    if loop is not None:
        s["loop"] = loop
    if tag:
        s["tag"] = tag
    if transitions:
        s["transitions"] = transitions
    return s


CLIPS = []


def clip(name, length, events=(), curves=(), loop=False):
    CLIPS.append({"name": name, "length": r(length), "loop": loop, "events": list(events),
                  "curves": list(curves) + pose_curves(name, length)})
    return name


# --- strikes ------------------------------------------------------------------------------------

LEFT_HAND, RIGHT_HAND, LEFT_LEG, RIGHT_LEG = "LeftHand", "RightHand", "LeftLegLow", "RightLegLow"

# Hitbox of each AttackId (the strike event arms the same one).
HITBOX = {}
for ids, box in [((1, 2, 3, 7, 8, 9, 100, 102, 105, 106, 109, 114, 116), LEFT_HAND),
                 ((4, 5, 6, 10, 11, 12, 101, 103, 104, 107, 108, 110, 112, 113, 115), RIGHT_HAND),
                 ((13, 14, 15, 17, 19, 20, 21, 22, 24, 26, 27, 31, 32, 33, 34, 35, 36, 37, 38,
                   39, 42), RIGHT_LEG),
                 ((16, 18, 23, 25, 28, 29, 30, 40, 41), LEFT_LEG)]:
    for i in ids:
        HITBOX[i] = box

# AttackId -> (state name, kind, length, contact time). The hitbox is armed 0.07 s (punches) or
# 0.1 s (kicks and supers) before contact.
STRIKES = {
    1: ("LeftJab", "jab", 0.45, 0.15), 4: ("RightJab", "jab", 0.48, 0.16),
    2: ("LeftHook", "hook", 0.6, 0.24), 5: ("RightHook", "hook", 0.62, 0.25),
    3: ("LeftUppercut", "uppercut", 0.62, 0.25), 6: ("RightUppercut", "uppercut", 0.64, 0.26),
    7: ("LeftJabBody", "body", 0.5, 0.17), 10: ("RightJabBody", "body", 0.52, 0.18),
    8: ("LeftUppercutBody", "bodyup", 0.62, 0.25), 11: ("RightUppercutBody", "bodyup", 0.64, 0.26),
    9: ("LeftHookBody", "bodyhook", 0.62, 0.25), 12: ("RightHookBody", "bodyhook", 0.64, 0.26),
    13: ("LowKick", "low", 0.75, 0.33), 14: ("MidKick", "mid", 0.85, 0.4),
    15: ("HighKick", "high", 0.95, 0.45), 16: ("Left_Mid_Kick", "mid", 0.85, 0.4),
    17: ("KneeKick", "knee", 0.7, 0.3), 18: ("CissorKick", "jump", 1.4, 0.75),
    19: ("RoundHouseKick", "mid", 0.9, 0.42), 20: ("SpinKick_L", "spin", 1.2, 0.65),
    21: ("FrontKick", "front", 0.85, 0.38), 22: ("AxeKick", "high", 1.05, 0.55),
    23: ("SideKick", "front", 0.9, 0.42), 24: ("HeadSideKick", "high", 1.0, 0.48),
    25: ("LeftSideKick", "front", 0.9, 0.42), 26: ("CapueraFrontKick", "front", 1.0, 0.5),
    27: ("CapueraSpinKick", "spin", 1.3, 0.72), 28: ("CapueraSideKick", "front", 1.0, 0.5),
    29: ("CapueraHighKick", "high", 1.1, 0.55), 30: ("Chapaeu_kick", "jump", 1.2, 0.62),
    31: ("JumpingKneeKick", "jumpknee", 1.0, 0.5), 32: ("JumpKick", "jump", 1.15, 0.6),
    33: ("SpinKick_R", "spin", 1.2, 0.65), 34: ("MMA_JumpKick_R", "jump", 1.2, 0.62),
    35: ("SuperJumpMidKick_R", "jump", 1.25, 0.65), 36: ("Inversed_LowKick_R", "low", 0.8, 0.35),
    37: ("SpinningHeelKick", "spin", 1.3, 0.72), 38: ("TornadoKick", "spin", 1.4, 0.8),
    39: ("JumpStichKick", "jump", 1.25, 0.66), 40: ("KneeKick2", "knee", 0.75, 0.32),
    41: ("SwitchKick", "mid", 0.85, 0.4), 42: ("HighKick2", "high", 1.0, 0.5),
    100: ("BackFist_L", "spinpunch", 1.0, 0.5), 101: ("BackFist_R", "spinpunch", 1.0, 0.5),
    102: ("Elbow_L", "elbow", 0.8, 0.35), 103: ("OverHeadPunch_R", "overhead", 0.95, 0.45),
    104: ("ElbowR", "elbow", 0.8, 0.35), 105: ("OverHeadPunch_L", "overhead", 0.95, 0.45),
    106: ("SuperLeftUppercut", "superup", 0.9, 0.42),
    107: ("SuperRightUppercut", "superup", 0.9, 0.42),
    108: ("SuperManPunch", "superman", 1.1, 0.55),
    109: ("Spinning_SuperManPunch", "spinsuperman", 1.3, 0.7),
    110: ("SuperPunch110", "overhead", 0.95, 0.45), 111: ("SuperPunch111", "overhead", 0.9, 0.45),
    112: ("SuperPunch112", "overhead", 0.95, 0.45), 113: ("SupermanPunch", "superman", 1.1, 0.55),
    114: ("BlitzElbow", "elbow", 0.85, 0.38), 115: ("SuperJab", "superjab", 0.7, 0.28),
    116: ("SuperHook", "superhook", 0.95, 0.45),
}

# kind -> (full hitbox offset (x towards the centre line, y, z forward), lunge when far (m),
#          distance below which there is no lunge (m))
KINDS = {
    "jab": ((0.18, 0.03, 0.58), 0.35, 1.15), "hook": ((0.2, 0.05, 0.5), 0.3, 1.15),
    "uppercut": ((0.15, 0.1, 0.5), 0.3, 1.15), "body": ((0.15, -0.3, 0.58), 0.3, 1.15),
    "bodyup": ((0.15, -0.25, 0.5), 0.3, 1.15), "bodyhook": ((0.2, -0.3, 0.5), 0.3, 1.15),
    "low": ((0.12, 0.1, 0.95), 0.35, 1.4), "mid": ((0.12, 0.55, 0.95), 0.4, 1.4),
    "high": ((0.12, 0.95, 0.95), 0.4, 1.4), "knee": ((0.1, 0.4, 0.7), 0.45, 1.2),
    "front": ((0.1, 0.5, 1.0), 0.4, 1.45), "spin": ((0.12, 0.8, 0.95), 0.5, 1.4),
    "jump": ((0.1, 0.8, 0.95), 0.7, 1.4), "jumpknee": ((0.1, 0.7, 0.7), 0.8, 1.2),
    "spinpunch": ((0.25, 0.05, 0.58), 0.5, 1.2), "elbow": ((0.2, 0.08, 0.4), 0.45, 1.0),
    "overhead": ((0.18, 0.15, 0.58), 0.5, 1.2), "superup": ((0.15, 0.12, 0.52), 0.45, 1.15),
    "superman": ((0.18, 0.1, 0.62), 0.95, 1.2), "spinsuperman": ((0.18, 0.1, 0.62), 1.0, 1.2),
    "superjab": ((0.18, 0.03, 0.6), 0.5, 1.15), "superhook": ((0.22, 0.05, 0.52), 0.5, 1.15),
}

HEAD_KINDS = {"jab", "hook", "uppercut", "spinpunch", "elbow", "overhead", "superup", "superman",
              "spinsuperman", "superjab", "superhook", "high", "spin", "jump", "front"}
DODGE_FOR = {"jab": 1, "hook": 2, "uppercut": 1, "body": 3, "bodyup": 1, "bodyhook": 2}
# The punch names the tutorial's relay knows.
TUTORIAL_PUNCH = {"jab": "Jab", "hook": "Hook", "uppercut": "Uppercut", "body": "BodyPunch",
                  "bodyup": "BodyPunch", "bodyhook": "BodyPunch"}


def strike_clip(attack_id):
    name, kind, length, contact = STRIKES[attack_id]
    box = HITBOX.get(attack_id, RIGHT_HAND)
    (ox, oy, oz), lunge, needed = KINDS[kind]
    punch = attack_id <= 12
    lead = 0.07 if punch else 0.1
    arm = contact - lead
    # x moves towards the centre line: the left side comes in with +x, the right with -x.
    side = 1 if box in (LEFT_HAND, LEFT_LEG) else -1
    full = (side * ox, oy, oz)
    hold = contact + 0.05
    back = min(contact + 0.2, length * 0.9)
    hitbox = curve(box, [(0, 0, 0, 0), (max(arm - 0.03, 0.01), 0, 0, 0.04), (contact,) + full,
                         (hold,) + full, (back, 0, 0, 0)])
    curves = [hitbox, velocity("LungeMotion", 0.02, contact, (0, 0, lunge / (contact - 0.02)))]
    events = [event(0, "CheckDistance", float=needed),
              event(0.01, "HeadBlockBool" if kind in HEAD_KINDS else "BodyBlockBool")]
    if punch:
        events.append(event(0.03, "SendDodge", int=DODGE_FOR[kind]))
        # The tutorial's relay hears every punch the fighter throws.
        events.append(event(0.04, "Tutorial_Send_PunchString", string=TUTORIAL_PUNCH[kind]))
    events.append(event(arm, "AttackFunction", int=attack_id))
    if punch:
        events.append(event(contact + 0.1, "EndOfHitTrigger"))
        events.append(event(length * 0.92, "EndOfAttack"))
    else:
        # Kicks and supers end their strike just after contact: the event also disarms the legs.
        events.append(event(min(contact + 0.12, length * 0.92), "EndOfAttack"))
    return clip(name, length, events, curves)


def strikes_layer():
    states = [state("NoAttack", clip("NoAttack", 1.0, loop=True)), state("None")]
    any_state = []
    for attack_id in sorted(STRIKES):
        name = STRIKES[attack_id][0]
        tag = "Punch" if attack_id <= 12 else "Kick" if attack_id < 100 else "Super"
        states.append(state(name, strike_clip(attack_id), [to("NoAttack", exit_time=1.0)],
                            tag=tag))
        any_state.append(to(name, [cond("Attack", "equals", attack_id)], duration=0.05,
                            self_ok=False))
    return {"name": "Strikes", "weight": 1, "defaultState": "NoAttack", "states": states,
            "anyState": any_state}


# --- reactions ------------------------------------------------------------------------------------

# PassivCode -> (state name, length, knockback speed backwards (m/s))
REACTIONS = {
    1: ("HeadJabHit", 0.45, 0.9), 2: ("LeftHookHit", 0.55, 0.7), 3: ("UppercutHit", 0.6, 0.9),
    4: ("RightHookHit", 0.55, 0.7), 5: ("SuperPunchHit", 0.8, 1.4), 6: ("LeftKickHit", 0.6, 0.8),
    7: ("MidKickHit", 0.6, 0.9), 8: ("KneeHit", 0.6, 0.8), 9: ("LowKickHit", 0.55, 0.4),
    10: ("SuperUppercutHit", 0.8, 1.3), 11: ("SpinHit", 0.85, 1.4), 12: ("HighKickHit", 0.8, 1.3),
    13: ("FrontKickHit", 0.75, 1.6), 14: ("StaggerHit", 0.9, 0.6), 30: ("JumpKickHit", 0.9, 1.6),
    40: ("BodyJabHit", 0.45, 0.6), 41: ("BodyUppercutHit", 0.55, 0.7),
    42: ("BodyHookHit", 0.55, 0.7), 130: ("GroundHit1", 0.5, 0), 131: ("GroundHit2", 0.5, 0),
    132: ("GroundHit3", 0.6, 0),
}


def reactions_layer():
    states = [state("NoPassiv", clip("NoPassiv", 1.0, loop=True))]
    any_state = []
    for code in sorted(REACTIONS):
        name, length, push = REACTIONS[code]
        curves = [velocity("RootMotion", 0.0, 0.25, (0, 0, -push))] if push else []
        events = [event(0, "GotHitted2"), event(length * 0.95, "EndOfPassiv")]
        states.append(state(name, clip(name, length, events, curves),
                            [to("NoPassiv", exit_time=1.0, duration=0.1)], tag="Reaction"))
        any_state.append(to(name, [cond("Passiv", "equals", code)], duration=0.05, self_ok=False))
    return {"name": "Reactions", "weight": 1, "defaultState": "NoPassiv", "states": states,
            "anyState": any_state}


# --- base layer ---------------------------------------------------------------------------------

STEP_MOTION = {"StepForward": (0, 0, 0.9), "StepBackward": (0, 0, -0.8), "StepLeft": (-0.8, 0, 0),
               "StepRight": (0.8, 0, 0), "BigStepForward": (0, 0, 1.7),
               "BigStepBackward": (0, 0, -1.6), "BigStepLeft": (-1.5, 0, 0),
               "BigStepRight": (1.5, 0, 0)}
WALK_MOTION = {"ForwardBool": ("WalkForward", (0, 0, 0.8)),
               "BackwardBool": ("WalkBackward", (0, 0, -0.7)),
               "LeftBool": ("WalkLeft", (-0.7, 0, 0)), "RightBool": ("WalkRight", (0.7, 0, 0))}

# KoCode -> knockout clip; the pose fix knows the first six by name.
KNOCKOUTS = {1: "KOStomach 1", 2: "KOFront", 3: "LeftHitKO", 4: "RightHitKO", 5: "AnyKO",
             6: "FrontKickKO", 21: "ScissorKickKO", 999: "LowKickKO"}

WARM_UPS = 8  # "WarmingUp1" .. "WarmingUp8"
CELEBRATIONS = {100: "Celebration100", 101: "Celebration101", 102: "Celebration102",
                103: "Celebration103"}


def movement_transitions():
    """What idle-like states leave for: the walk-in, big steps, steps, walks, idle variants."""
    out = [to("WalkIn", [cond("StartFight", "true")], duration=0.15)]
    out += [to(s, [cond(s, "true")], duration=0.06) for s in BIG_STEPS]
    out += [to(s, [cond(s, "true")], duration=0.06) for s in STEPS]
    out += [to(name, [cond(flag, "true")], duration=0.1) for flag, (name, _) in WALK_MOTION.items()]
    return out


def base_layer():
    idle = state("Idle", clip("Idle", 1.2, loop=True),
                 movement_transitions() +
                 [to("IdleVariant%d" % k, [cond("IdleInt", "equals", k)], duration=0.2)
                  for k in range(1, 6)])
    states = [idle]
    for k in range(1, 6):
        name = "IdleVariant%d" % k
        c = clip(name, 1.4 + 0.1 * k, [event(1.35 + 0.1 * k, "IdleEnd")])
        states.append(state(name, c, movement_transitions() +
                            [to("Idle", exit_time=1.0, duration=0.2)]))
    walk_in = clip("WalkIn", 3.0, [event(2.9, "EndOfEtnry")],
                   [velocity("RootMotion", 0.0, 3.0, (0, 0, 0.9))])
    states.append(state("WalkIn", walk_in, [to("Idle", [cond("StartFight", "false")], duration=0.2)]))
    for name in STEPS + BIG_STEPS:
        big = name.startswith("Big")
        length = 0.6 if big else 0.45
        # The tutorial's relay hears the step: "Forward", "LeftBig", ...
        relay = name.replace("BigStep", "").replace("Step", "") + ("Big" if big else "")
        c = clip(name, length, [event(0.05, "Tutorial_Send_MoveString", string=relay),
                                event(length * 0.93, "EndOfMovement")],
                 [velocity("RootMotion", 0.05, length * 0.85, STEP_MOTION[name])])
        states.append(state(name, c, [to("Idle", exit_time=1.0, duration=0.06)], tag="Step"))
    for flag, (name, v) in WALK_MOTION.items():
        c = clip(name, 0.8, curves=[velocity("RootMotion", 0.0, 0.8, v)], loop=True)
        states.append(state(name, c, [to("Idle", [cond(flag, "false")], duration=0.1)]))

    any_state = []
    for code, name in KNOCKOUTS.items():
        events = [event(0.9, "KnockDown_SoundF"), event(1.0, "Rotation_TO_Fix", string=name),
                  event(1.9, "EndOFKO")]
        c = clip(name, 2.0, events, [velocity("RootMotion", 0.0, 0.45, (0, 0, -1.4))])
        states.append(state(name, c, [to("StandUp", [cond("StayUpKO", "true")], duration=0.3)],
                            tag="KO"))
        any_state.append(to(name, [cond("KO", "equals", code)], duration=0.1, self_ok=False))
    winner = clip("KOWinner", 1.2, [event(1.15, "EndOFKO")])
    states.append(state("KOWinner", winner, [to("Idle", exit_time=1.0, duration=0.2)]))
    any_state.append(to("KOWinner", [cond("KO", "equals", 100)], duration=0.15, self_ok=False))
    fire = clip("FireHit", 1.5, [event(1.45, "EndOFKO")],
                [velocity("RootMotion", 0.0, 0.3, (0, 0, -0.8))])
    states.append(state("FireHit", fire, [to("Idle", exit_time=1.0, duration=0.2)]))
    any_state.append(to("FireHit", [cond("KO", "equals", 10)], duration=0.1, self_ok=False))
    states.append(state("StandUp", clip("StandUp", 1.5), [to("Idle", exit_time=1.0, duration=0.2)]))

    # The match plays these by name, and sets "EndingInt" for the final celebrations.
    states.append(state("StartAnimation", clip("StartAnimation", 2.0, loop=True)))
    for k in range(1, WARM_UPS + 1):
        states.append(state("WarmingUp%d" % k, clip("WarmingUp%d" % k, 2.5 + 0.1 * k, loop=True)))
    # The corner between rounds: both sit, then one drinks.
    for name in ["PlayerSitting", "Sitting2", "Drinking"]:
        states.append(state(name, clip(name, 3.0, loop=True)))
    for name in ["WarmingUpP1", "WarmingUpP2", "SittingDazedKO", "EndingVictory",
                 "FinalIdleEnding_Winner", "FinalIdleEnding_Looser", "DefeatCelebration",
                 "VictoryJump"]:
        states.append(state(name, clip(name, 2.0, loop=True)))
    for code, name in CELEBRATIONS.items():
        c = clip(name, 3.0, [event(2.95, "EndingEnd")])
        states.append(state(name, c, [to("FinalIdleEnding_Winner", exit_time=1.0, duration=0.3)]))
        any_state.append(to(name, [cond("EndingInt", "equals", code)], duration=0.2,
                            self_ok=False))
    loser = clip("LoserEnding", 3.0, [event(2.95, "EndingEnd")])
    states.append(state("LoserEnding", loser,
                        [to("FinalIdleEnding_Looser", exit_time=1.0, duration=0.3)]))
    any_state.append(to("LoserEnding", [cond("EndingInt", "equals", 201)], duration=0.2,
                        self_ok=False))
    return {"name": "Base Layer", "weight": 1, "ikPass": True, "defaultState": "Idle",
            "states": states, "anyState": any_state}


# --- the other layers -------------------------------------------------------------------------


def overlay_layer():
    states = [
        state("New State", transitions=[to("NoAttack", [cond("StartFight", "true")]),
                                        to("Injured", [cond("Injured", "true")], duration=0.15)]),
        state("NoAttack", transitions=[to("New State", [cond("StartFight", "false")])]),
        state("Injured", clip("Injured", 1.0, loop=True),
              [to("New State", [cond("Injured", "false")], duration=0.15)]),
    ]
    return {"name": "Overlay", "weight": 1, "defaultState": "New State", "states": states}


# --- grapple and ground layer -----------------------------------------------------------------
#
# Layer 4. Every grapple starts after both animators were re-initialised, so the entries leave
# "New State": the takedown triggers, the holds' triggers, "SubmissionInt" 200-203 (clinch and
# knee clinch) and 5/6 (special sequence). The ground idles are "IdleAttacker" (top) and
# "IdleDefender" (bottom); the ground strikes and reactions return to them. "SubmissionInt" 500
# stands both up, 501 keeps them down, 602/603 end a ground knockout; the escape triggers
# "GroundClinchBottom"/"GroundClinchTop" and the reset's "InstantTransitionClinch..." work from
# every ground state.

# TakeDownCode order: index passed to TakeDownDamage, trigger prefix, clip length.
TAKEDOWNS = [(0, "Slam", 2.4), (1, "ThrowDown", 2.2), (2, "TripTakeDown", 2.0)]
# Event times of a takedown attacker's clip: the grab, the freeze for the tap contest (the clip
# then runs at 0.05 until the contest decides), the impact and the start of the ground phase.
TAKEDOWN_GRAB, TAKEDOWN_FREEZE, TAKEDOWN_IMPACT, TAKEDOWN_GROUND = 0.05, 0.3, 1.05, 1.5

# GroundHitKind of each ground strike: jabs and bottom punches 1, hammer fists 2, right elbow 3,
# left elbow 4 (3 and 4 can only knock out the fighter lying under the user).
# state -> (trigger, length, impact, hit kind, end event)
TOP_STRIKES = {
    "GroundLeftJab": ("GroundJabLeft", 0.5, 0.22, 1, "EndGroundPunch"),
    "Ground_RightJab": ("GroundJabRight", 0.5, 0.22, 1, "EndRegularAttack"),
    "GroundHammerLeft": ("GRHammerLeft", 0.9, 0.45, 2, "EndOFGroundSpecial"),
    "GroundHammerRight": ("GRHammerRight", 0.9, 0.45, 2, "EndOFGroundSpecial"),
    "ElbowLeft": ("GRElbowLeft", 0.8, 0.4, 4, "EndOFGroundSpecial"),
    "ElbowRight": ("GRElbowRight", 0.8, 0.4, 3, "EndOFGroundSpecial"),
}
BOTTOM_STRIKES = {
    "LeftPunchDefender": ("GroundJabLDefender", 0.55, 0.25, 1, "EndGroundPunch"),
    "RightPunchDefender": ("GroundJabRDefender", 0.55, 0.25, 1, "EndRegularAttack"),
}
# The ground reactions to "Passiv" 130-132 (the reactions layer plays its own as well).
BOTTOM_REACTIONS = {130: "PassivGroundLeft", 131: "PassivGroundRight", 132: "PassivGroundRight"}
TOP_REACTION = "GroundHitTop"

# Holds: trigger prefix -> (attacker loop, defender loop).
HOLDS = {"Armbar": ("ArmBarLooped", "ArmBarLoppedPassiv"),
         "Kneebar": ("KneeBarAttackerIdle", "KneeBarDefenderIdle"),
         "Guitine": ("Guitine Attacker Idle", "GuitineDefenderIdle")}
HOLD_ENTRY = 1.2

# Stand-up clinch: "SubmissionInt" -> (entry state, loop state)
CLINCHES = {200: "ClinchAttacker", 201: "ClinchDefender", 202: "ClinchKneeAttacker",
            203: "ClinchIdleDefnder"}
KNEE_LOOP, KNEE_IMPACT = 1.6, 0.8

TOP_STATES = (["IdleAttacker", TOP_REACTION, "ClinchIdleA"] + list(TOP_STRIKES) +
              [HOLDS[h][0] for h in HOLDS] + [h + "Attacker" for h in HOLDS] +
              ["SpecialSequenceAttacker"])
BOTTOM_STATES = (["IdleDefender", "ClinchIdleP"] + list(BOTTOM_STRIKES) +
                 sorted(set(BOTTOM_REACTIONS.values())) + [HOLDS[h][1] for h in HOLDS] +
                 [h + "Defender" for h in HOLDS] + ["SpecialSequenceDefender"])
GROUND_STATES = TOP_STATES + BOTTOM_STATES


def grapple(name, length, events=(), loop=False):
    """A layer-4 clip, named after its state."""
    return clip("Grapple " + name, length, events, loop=loop)


def sub(code):
    return [cond("SubmissionInt", "equals", code)]


def trig(name):
    return [cond(name, "trigger")]


def ground_exits(top):
    """What every ground state of one side leaves for, besides its own moves."""
    side = "Top" if top else "Bottom"
    return [to("GroundStandUp" + side, sub(500), duration=0.15),
            to("GroundKO" + side, sub(603 if top else 602), duration=0.15)]


def specials_layer():
    states = []
    from_free = []
    any_state = []

    # Takedowns.
    for index, prefix, length in TAKEDOWNS:
        attacker, defender = prefix + "Attacker", prefix + "Defender"
        a_events = [event(TAKEDOWN_GRAB, "PlayGrapSound"), event(TAKEDOWN_FREEZE, "RejectTacle"),
                    event(TAKEDOWN_IMPACT, "PlayGroundSound"),
                    event(TAKEDOWN_IMPACT + 0.02, "TakeDownDamage", int=index),
                    event(TAKEDOWN_GROUND, "ActivateGroundLogic")]
        d_events = [event(TAKEDOWN_IMPACT, "SendHealthScriptPassiv")]
        rejected = [to("TakedownRejected", [cond("RejectTacle", "true")], duration=0.15)]
        states.append(state(attacker, grapple(attacker, length, a_events),
                            rejected + [to("IdleAttacker", exit_time=1.0, duration=0.2)],
                            tag="Takedown"))
        states.append(state(defender, grapple(defender, length, d_events),
                            rejected + [to("IdleDefender", exit_time=1.0, duration=0.2)],
                            tag="Takedown"))
        any_state += [to(attacker, trig(attacker), duration=0.1, self_ok=False),
                      to(defender, trig(defender), duration=0.1, self_ok=False)]
    states.append(state("TakedownRejected",
                        grapple("TakedownRejected", 0.6,
                                [event(0.3, "ActivateRest"), event(0.45, "StartFirstCorrectioN"),
                                 event(0.55, "SubmissionEndOF")]),
                        [to("New State", exit_time=1.0, duration=0.15)]))

    # Ground idles with their moves.
    top_moves = [to("GroundLeftJab", trig("GroundJabLeft"), duration=0.05),
                 to("Ground_RightJab", trig("GroundJabRight"), duration=0.05),
                 to("GroundHammerLeft", trig("GRHammerLeft"), duration=0.05),
                 to("GroundHammerRight", trig("GRHammerRight"), duration=0.05),
                 to("ElbowLeft", trig("GRElbowLeft"), duration=0.05),
                 to("ElbowRight", trig("GRElbowRight"), duration=0.05)]
    top_hit = [to(TOP_REACTION, [cond("Passiv", "equals", c)], duration=0.05)
               for c in sorted(BOTTOM_REACTIONS)]
    bottom_moves = [to("LeftPunchDefender", trig("GroundJabLDefender"), duration=0.05),
                    to("RightPunchDefender", trig("GroundJabRDefender"), duration=0.05)]
    bottom_hit = [to(BOTTOM_REACTIONS[c], [cond("Passiv", "equals", c)], duration=0.05)
                  for c in sorted(BOTTOM_REACTIONS)]
    states.append(state("IdleAttacker", grapple("IdleAttacker", 1.4, loop=True),
                        ground_exits(True) + top_moves + top_hit, tag="Ground"))
    states.append(state("IdleDefender", grapple("IdleDefender", 1.4, loop=True),
                        ground_exits(False) + bottom_moves + bottom_hit, tag="Ground"))

    # Top strikes: a jab chains into the other hand's jab when that trigger waits.
    for name, (trigger, length, impact, kind, end) in TOP_STRIKES.items():
        events = [event(impact, "Player1GroundAttack", int=kind), event(length * 0.92, end)]
        chain = []
        if name == "GroundLeftJab":
            chain = [to("Ground_RightJab", trig("GroundJabRight"), exit_time=0.8, duration=0.05)]
        elif name == "Ground_RightJab":
            chain = [to("GroundLeftJab", trig("GroundJabLeft"), exit_time=0.8, duration=0.05)]
        states.append(state(name, grapple(name, length, events),
                            ground_exits(True) + chain +
                            [to("IdleAttacker", exit_time=1.0, duration=0.08)], tag="GroundStrike"))
    for name, (trigger, length, impact, kind, end) in BOTTOM_STRIKES.items():
        events = [event(impact, "Player1GroundAttack", int=kind), event(length * 0.92, end)]
        other = "RightPunchDefender" if name == "LeftPunchDefender" else "LeftPunchDefender"
        other_trigger = BOTTOM_STRIKES[other][0]
        states.append(state(name, grapple(name, length, events),
                            ground_exits(False) +
                            [to(other, trig(other_trigger), exit_time=0.7, duration=0.05),
                             to("IdleDefender", exit_time=1.0, duration=0.08)],
                            tag="GroundStrike"))
    for name in sorted(set(BOTTOM_REACTIONS.values())):
        states.append(state(name, grapple(name, 0.5), ground_exits(False) + bottom_moves +
                            [to("IdleDefender", exit_time=1.0, duration=0.08)],
                            tag="GroundReaction"))
    states.append(state(TOP_REACTION, grapple(TOP_REACTION, 0.45),
                        ground_exits(True) + [to("IdleAttacker", exit_time=1.0, duration=0.08)],
                        tag="GroundReaction"))

    # Holds: an entry clip, then the looped hold until the contest stands them up.
    for prefix, (a_loop, d_loop) in HOLDS.items():
        attacker, defender = prefix + "Attacker", prefix + "Defender"
        states.append(state(attacker, grapple(attacker, HOLD_ENTRY,
                                              [event(0.1, "PlayGrapSound")]),
                            ground_exits(True) + [to(a_loop, exit_time=1.0, duration=0.15)],
                            tag="Hold"))
        states.append(state(defender, grapple(defender, HOLD_ENTRY,
                                              [event(0.3, "MoreIntensityBlock")]),
                            ground_exits(False) + [to(d_loop, exit_time=1.0, duration=0.15)],
                            tag="Hold"))
        states.append(state(a_loop, grapple(a_loop, 1.0, loop=True),
                            ground_exits(True) + [to("IdleAttacker", sub(501), duration=0.2)],
                            tag="Hold"))
        states.append(state(d_loop, grapple(d_loop, 1.0, loop=True),
                            ground_exits(False) + [to("IdleDefender", sub(501), duration=0.2)],
                            tag="Hold"))
        any_state += [to(attacker, trig(attacker), duration=0.1, self_ok=False),
                      to(defender, trig(defender), duration=0.1, self_ok=False)]

    # The special sequence ends in the guillotine hold.
    for code, name, loop, events in [
            (5, "SpecialSequenceAttacker", "Guitine Attacker Idle",
             [event(0.1, "PlayGrapSound"), event(1.2, "PlayGroundSound")]),
            (6, "SpecialSequenceDefender", "GuitineDefenderIdle",
             [event(0.6, "MoreIntensityBlock")])]:
        states.append(state(name, grapple(name, 2.5, events),
                            ground_exits(code == 5) + [to(loop, exit_time=1.0, duration=0.15)],
                            tag="Hold"))
        from_free.append(to(name, sub(code), duration=0.1))

    # The ground clinch (escape from the top and the reversal attempt): a scramble, then its
    # loop until the contest keeps them down (501) or stands them up (500).
    for top, trigger, loop_name in [(False, "GroundClinchBottom", "ClinchIdleP"),
                                    (True, "GroundClinchTop", "ClinchIdleA")]:
        events = [event(0.1, "PlayGrapSound")] + ([] if top else [event(0.4, "LessIntensityBlock")])
        states.append(state(trigger, grapple(trigger, 0.7, events),
                            ground_exits(top) + [to(loop_name, exit_time=1.0, duration=0.1)],
                            tag="GroundClinch"))
        back = "IdleAttacker" if top else "IdleDefender"
        if top:
            # Back down after a reversal kept down or a failed get-up: the top fighter's clip
            # starts the ground phase again, which shows the players' button groups.
            states.append(state("GroundClinchBackTop",
                                grapple("GroundClinchBackTop", 0.5,
                                        [event(0.3, "ActivateGroundLogic")]),
                                ground_exits(top) + [to(back, exit_time=1.0, duration=0.1)],
                                tag="GroundClinch"))
            back = "GroundClinchBackTop"
        states.append(state(loop_name, grapple(loop_name, 1.0, loop=True),
                            ground_exits(top) + [to(back, sub(501), duration=0.2)],
                            tag="GroundClinch"))
        any_state.append(to(trigger, trig(trigger), duration=0.08, self_ok=False))

    # Standing up from the ground, and the reset's instant stand-up (no hitboxes: the reset also
    # runs at a round's end).
    for side in ["Top", "Bottom"]:
        # The code stays up while they get up; the clip clears it once standing.
        events = [event(0.1, "LessIntensityBlock"), event(0.5, "ActivateRest"),
                  event(0.9, "StartFirstCorrectioN"), event(1.1, "ActivateColliders")]
        if side == "Top":
            events.append(event(1.15, "ExtraDelayEndGround"))
        events.append(event(1.22, "SubmissionEndOF"))
        states.append(state("GroundStandUp" + side, grapple("GroundStandUp" + side, 1.3, events),
                            [to("New State", exit_time=1.0, duration=0.2)], tag="StandUp"))
        instant = "InstantTransitionClinch" + side
        states.append(state(instant, grapple(instant, 0.4, [event(0.2, "ActivateRest"),
                                                            event(0.3, "StartFirstCorrectioN"),
                                                            event(0.36, "SubmissionEndOF")]),
                            [to("New State", exit_time=1.0, duration=0.1)], tag="StandUp"))
        any_state.append(to(instant, trig(instant), duration=0.05, self_ok=False))
    # The end of a ground knockout: the bottom fighter stays down, the top one gets up.
    states.append(state("GroundKOBottom", grapple("GroundKOBottom", 1.5,
                                                  [event(0.05, "SubmissionEndOF"),
                                                   event(0.3, "PlayGroundSound")]),
                        [to("GroundKOBottomIdle", exit_time=1.0, duration=0.2)], tag="KO"))
    states.append(state("GroundKOBottomIdle", grapple("GroundKOBottomIdle", 2.0, loop=True),
                        tag="KO"))
    states.append(state("GroundKOTop", grapple("GroundKOTop", 1.3,
                                               [event(0.05, "SubmissionEndOF"),
                                                event(0.6, "ActivateRest")]),
                        [to("New State", exit_time=1.0, duration=0.2)], tag="StandUp"))

    # The stand-up clinch and knee clinch, until the contest ends them (500), or a knee knocks
    # the defender out (501).
    release = [to("ClinchRelease", sub(500), duration=0.12)]
    for code, name in CLINCHES.items():
        if code == 202:
            events = [event(0.1, "PlayGrapSound"),
                      event(KNEE_IMPACT, "Player1GroundAttack", int=700)]
            c = grapple(name, KNEE_LOOP, events, loop=True)
        else:
            c = grapple(name, 1.2, [event(0.1, "PlayGrapSound")] if code in (200, 202) else [],
                        loop=True)
        out = to("ClinchKnockedOut", sub(501), duration=0.1) if code in (201, 203) else \
            to("ClinchRelease", sub(501), duration=0.12)
        states.append(state(name, c, release + [out], tag="Clinch"))
        from_free.append(to(name, sub(code), duration=0.12))
    states.append(state("ClinchRelease", grapple("ClinchRelease", 0.6,
                                                 [event(0.2, "ActivateRest"),
                                                  event(0.4, "ActivateColliders"),
                                                  event(0.45, "StartFirstCorrectioN"),
                                                  event(0.55, "SubmissionEndOF")]),
                        [to("New State", exit_time=1.0, duration=0.15)], tag="StandUp"))
    states.append(state("ClinchKnockedOut", grapple("ClinchKnockedOut", 1.4,
                                                    [event(0.05, "SubmissionEndOF"),
                                                     event(0.9, "PlayGroundSound")]),
                        [to("GroundKOBottomIdle", exit_time=1.0, duration=0.2)], tag="KO"))

    # The development key's ground poses ("GroundInt" 202 top, 201 bottom).
    from_free += [to("IdleAttacker", [cond("GroundInt", "equals", 202)], duration=0.2),
                  to("IdleDefender", [cond("GroundInt", "equals", 201)], duration=0.2)]

    free = state("New State", transitions=from_free)
    return {"name": "Specials", "weight": 1, "defaultState": "New State",
            "states": [free] + states, "anyState": any_state}


def block_layer():
    guard = clip("Block", 0.6, [event(0.2, "YouCanCounter")], curves=[
        curve(LEFT_HAND, [(0, 0.08, 0.2, -0.05)]), curve(RIGHT_HAND, [(0, -0.08, 0.2, -0.05)])],
        loop=True)
    brk = clip("BlockBreak", 0.8, [event(0.74, "BlockBreaker"), event(0.77, "EndOfBlock")],
               [velocity("RootMotion", 0.0, 0.3, (0, 0, -1.2))])
    hard = clip("HardBreak", 1.0, [event(0.9, "HardBreakFalse"), event(0.95, "EndOfBlock")],
                [velocity("RootMotion", 0.0, 0.35, (0, 0, -1.6))])
    states = [
        state("NoBlock", transitions=[to("Block", [cond("BlockUp", "true")], duration=0.05)]),
        state("Block", guard, [to("NoBlock", [cond("BlockUp", "false")], duration=0.08)],
              tag="Block"),
        state("BlockBreak", brk, [to("NoBlock", exit_time=1.0, duration=0.1)]),
        state("HardBreak", hard, [to("NoBlock", exit_time=1.0, duration=0.1)]),
    ]
    any_state = [to("BlockBreak", [cond("BlockBreaker", "true")], duration=0.05, self_ok=False),
                 to("HardBreak", [cond("HardBreak", "true")], duration=0.05, self_ok=False)]
    return {"name": "Block", "weight": 1, "defaultState": "NoBlock", "states": states,
            "anyState": any_state}


DODGES = {1: ("DodgeBack", (0, 0, -2.2)), 2: ("DodgeLeft", (-2.0, 0, -0.8)),
          3: ("DodgeRight", (2.0, 0, -0.8))}


def dodge_layer():
    exit_anim = state("ExitAnim", clip("ExitAnim", 0.1),
                      [to(name, [cond("DodgeInt", "equals", k)], duration=0.03)
                       for k, (name, _) in DODGES.items()] +
                      [to("NoDodge", exit_time=1.0, duration=0.05)])
    states = [state("NoDodge"), exit_anim]
    for k, (name, v) in DODGES.items():
        c = clip(name, 0.45, [event(0.42, "CancledDodge")], [velocity("RootMotion", 0.0, 0.3, v)])
        states.append(state(name, c, [to("NoDodge", exit_time=1.0, duration=0.05)], tag="Dodge"))
    return {"name": "Dodge", "weight": 1, "defaultState": "NoDodge", "states": states}


def ground_overlay_layer():
    # Weighted in by the ground phase (0.9) over the ground states: a slow breathing loop.
    states = [state("New State", transitions=[to("GroundBreathing", exit_time=1.0, duration=0.3)]),
              state("GroundBreathing", clip("GroundBreathing", 2.0, loop=True))]
    return {"name": "Ground overlay", "weight": 0, "defaultState": "New State",
            "states": states}


def controller():
    parameters = ([{"name": n, "type": "int", "default": 0} for n in INTS] +
                  [{"name": n, "type": "float", "default": d} for n, d in FLOATS] +
                  [{"name": n, "type": "bool", "default": False} for n in BOOLS] +
                  [{"name": n, "type": "trigger"} for n in TRIGGERS])
    layers = [base_layer(), strikes_layer(), overlay_layer(), reactions_layer(), specials_layer(),
              block_layer(), dodge_layer(), ground_overlay_layer()]
    return {"type": "AnimatorController", "parameters": parameters, "clips": CLIPS,
            "layers": layers}


def main():
    path = os.path.join(RESOURCES, NAME + ".json")
    text = json.dumps(controller(), indent=1, ensure_ascii=False)
    # Keyframes and vectors on one line each: the file stays readable and small.
    text = re.sub(r"\[\s*(-?[\d.e-]+(?:,\s*-?[\d.e-]+)*)\s*\]",
                  lambda m: "[" + ", ".join(x.strip() for x in m.group(1).split(",")) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")
    print("wrote", os.path.normpath(path), "with", len(CLIPS), "clips")


if __name__ == "__main__":
    main()
