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
  4 Specials        "New State" and the grapple and ground states (their transitions come
                    with the grappling fight)
  5 Block           "NoBlock", "Block", "BlockBreak", "HardBreak"
  6 Dodge           "NoDodge", "ExitAnim" and the three dodges
  7 Ground overlay  "New State", weight 0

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
        c = clip(name, length, [event(length * 0.93, "EndOfMovement")],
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


GRAPPLE_STATES = ["IdleAttacker", "IdleDefender", "ClinchIdleA", "ClinchIdleP",
                  "ClinchIdleDefnder", "LeftPunchDefender", "RightPunchDefender", "GroundLeftJab",
                  "Ground_RightJab", "GroundHammerLeft", "GroundHammerRight", "ElbowLeft",
                  "ElbowRight", "PassivGroundLeft", "PassivGroundRight", "ArmBarLooped",
                  "ArmBarLoppedPassiv", "KneeBarAttackerIdle", "KneeBarDefenderIdle",
                  "Guitine Attacker Idle", "GuitineDefenderIdle"]


def specials_layer():
    states = [state("New State")] + [state(n, clip("Grapple " + n, 1.0, loop=True))
                                     for n in GRAPPLE_STATES]
    return {"name": "Specials", "weight": 1, "defaultState": "New State", "states": states}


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
    return {"name": "Ground overlay", "weight": 0, "defaultState": "New State",
            "states": [state("New State")]}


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
