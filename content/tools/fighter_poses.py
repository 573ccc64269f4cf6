"""Bone poses of the fighters' clips, for the body visual (the window draws the figure from them).

make_fighter_controller.py calls pose_curves(name, length) for every clip and appends the curves
it returns. They only rotate (and, for the pelvis, move) the bones of the body visual
("Bip001 ..."), which carries no collider: the fight's hitboxes keep their own curves.

The body visual sits under the fighter object as "BodyVisual" (the fight's spawn script names
its copy of "PrefabMeshes/<name>" so; every body has the same skeleton), so one set of bone paths
serves every body.

A pose gives directions for the limbs in their parent's frame (arms in the chest's frame, legs in
the pelvis's: +x the figure's right, +y up, +z forward) and Euler angles for the pelvis, the
spine and the head. Directions become local rotations of the upper and lower bones; the rest pose
is the rig's bind pose (arms out to the sides, legs straight down). Standing poses lower the
pelvis so that the lower foot stays on the floor.
"""

import math


PELVIS = "Bip001/Bip001 Pelvis"
SPINE = PELVIS + "/Bip001 Spine/Bip001 Spine1"
NECK = SPINE + "/Bip001 Spine2/Bip001 Neck"
HEAD = NECK + "/Bip001 Head"
BONES = {
    "hip": PELVIS, "spine": SPINE, "head": HEAD,
    "la": (NECK + "/Bip001 L Clavicle/Bip001 L UpperArm", "/Bip001 L Forearm"),
    "ra": (NECK + "/Bip001 R Clavicle/Bip001 R UpperArm", "/Bip001 R Forearm"),
    "ll": (PELVIS + "/Bip001 L Thigh", "/Bip001 L Calf"),
    "rl": (PELVIS + "/Bip001 R Thigh", "/Bip001 R Calf"),
}
REST = {"la": (-1, 0, 0), "ra": (1, 0, 0), "ll": (0, -1, 0), "rl": (0, -1, 0)}
THIGH, CALF, HIP_SIDE, HIP_DROP = 0.45, 0.42, 0.1, 0.05
REST_FOOT = -(HIP_DROP + THIGH + CALF)  # the feet below the pelvis in the bind pose

ARMS = ("spine", "head", "la", "ra")
UPPER = ("hip", "spine", "head", "la", "ra")
BODY = ("hip", "spine", "head", "la", "ra", "ll", "rl")


# The name of the body visual under the fighter object (match/SpawnScript.h, kBodyVisualName).
BODY_VISUAL = "BodyVisual"


def bodies():
    return [BODY_VISUAL]


# --- rotations -----------------------------------------------------------------------------------


def norm(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def mat_vec(m, v):
    return tuple(dot(row, v) for row in m)


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def transpose(m):
    return [[m[j][i] for j in range(3)] for i in range(3)]


def axis_angle(axis, angle):
    x, y, z = norm(axis)
    c, s, t = math.cos(angle), math.sin(angle), 1 - math.cos(angle)
    return [[t * x * x + c, t * x * y - s * z, t * x * z + s * y],
            [t * x * y + s * z, t * y * y + c, t * y * z - s * x],
            [t * x * z - s * y, t * y * z + s * x, t * z * z + c]]


def between(a, b):
    """The smallest rotation taking direction a to direction b."""
    a, b = norm(a), norm(b)
    axis = cross(a, b)
    d = max(-1.0, min(1.0, dot(a, b)))
    if math.sqrt(dot(axis, axis)) < 1e-6:
        if d > 0:
            return [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
        axis = cross(a, (0, 0, 1)) if abs(a[2]) < 0.9 else cross(a, (1, 0, 0))
    return axis_angle(axis, math.acos(d))


def euler_matrix(e):
    """R = Ry * Rx * Rz, the engine's order for Euler angles in degrees."""
    x, y, z = (math.radians(a) for a in e)
    rx = [[1, 0, 0], [0, math.cos(x), -math.sin(x)], [0, math.sin(x), math.cos(x)]]
    ry = [[math.cos(y), 0, math.sin(y)], [0, 1, 0], [-math.sin(y), 0, math.cos(y)]]
    rz = [[math.cos(z), -math.sin(z), 0], [math.sin(z), math.cos(z), 0], [0, 0, 1]]
    return mat_mul(mat_mul(ry, rx), rz)


def to_euler(m):
    x = math.asin(max(-1.0, min(1.0, -m[1][2])))
    if abs(m[1][2]) < 0.9999:
        y = math.atan2(m[0][2], m[2][2])
        z = math.atan2(m[1][0], m[1][1])
    else:
        y, z = math.atan2(-m[2][0], m[0][0]), 0.0
    return tuple(math.degrees(a) for a in (x, y, z))


def limb(rest, upper, lower):
    """Local Euler angles of the upper and the lower bone that point them along the directions."""
    r1 = between(rest, upper)
    r2 = between(rest, mat_vec(transpose(r1), norm(lower)))
    return to_euler(r1), to_euler(r2)


# --- poses ----------------------------------------------------------------------------------------


def pose(base=None, **parts):
    p = dict(base or {})
    p.update(parts)
    return p


def mirror(p):
    """The same pose with left and right swapped."""
    out = {}
    for key, value in p.items():
        if key in ("la", "ra", "ll", "rl"):
            side = {"la": "ra", "ra": "la", "ll": "rl", "rl": "ll"}[key]
            out[side] = tuple((-d[0], d[1], d[2]) for d in value)
        elif key in ("spine", "head", "turn"):
            out[key] = (value[0], -value[1], -value[2])
        else:
            out[key] = value
    return out


def foot_height(p):
    """The lower foot relative to the pelvis's rest height, with the pelvis turned."""
    hip = euler_matrix(p.get("turn", (0, 0, 0)))
    lowest = 0.0
    for side, x in (("ll", -HIP_SIDE), ("rl", HIP_SIDE)):
        thigh, calf = (norm(d) for d in p.get(side, ((0, -1, 0), (0, -1, 0))))
        foot = [x + THIGH * thigh[0] + CALF * calf[0], -HIP_DROP + THIGH * thigh[1] + CALF * calf[1],
                THIGH * thigh[2] + CALF * calf[2]]
        lowest = min(lowest, mat_vec(hip, foot)[1])
    return lowest


def hip_offset(p):
    if "lift" in p:  # an explicit height (jumps, falls, the ground)
        return p["lift"]
    return REST_FOOT - foot_height(p)


GUARD = {
    "la": ((-0.3, -0.75, 0.6), (0.45, 0.75, 0.5)),
    "ra": ((0.35, -0.8, 0.4), (-0.45, 0.8, 0.4)),
    "ll": ((-0.05, -1, 0.22), (0, -1, 0.05)),
    "rl": ((0.1, -1, -0.2), (0.05, -1, -0.25)),
    "spine": (10, 8, 0), "head": (-8, -6, 0), "turn": (0, -10, 0),
}
RELAXED = pose(GUARD, la=((-0.25, -1, 0.05), (-0.1, -1, 0.2)),
               ra=((0.25, -1, 0.05), (0.1, -1, 0.2)),
               ll=((-0.03, -1, 0), (0, -1, 0)), rl=((0.03, -1, 0), (0, -1, 0)),
               spine=(2, 0, 0), head=(0, 0, 0), turn=(0, 0, 0))
ARMS_UP = pose(RELAXED, la=((-0.5, 1, 0.1), (-0.3, 1, 0.1)), ra=((0.5, 1, 0.1), (0.3, 1, 0.1)),
               spine=(-8, 0, 0), head=(-15, 0, 0))
SLUMPED = pose(RELAXED, spine=(20, 0, 0), head=(30, 0, 0),
               la=((-0.15, -1, 0.1), (0, -1, 0.1)), ra=((0.15, -1, 0.1), (0, -1, 0.1)))
COVER = pose(GUARD, la=((-0.25, -0.35, 0.9), (0.35, 0.9, 0.15)),
             ra=((0.25, -0.35, 0.9), (-0.35, 0.9, 0.15)), spine=(16, 0, 0), head=(12, 0, 0))
# On the back on the floor, arms and legs up as a guard (the bottom of the ground fight).
ON_BACK = {"turn": (-90, 0, 0), "lift": -0.82, "spine": (-10, 0, 0), "head": (35, 0, 0),
           "la": ((-0.3, -0.2, 0.95), (0.3, 0.8, 0.5)), "ra": ((0.3, -0.2, 0.95), (-0.3, 0.8, 0.5)),
           "ll": ((-0.35, -0.6, 0.7), (0, -1, -0.1)), "rl": ((0.35, -0.6, 0.7), (0, -1, -0.1))}
LYING = pose(ON_BACK, head=(10, 0, 0), la=((-1, 0.1, 0.2), (-1, 0.3, 0)),
             ra=((1, 0.1, 0.2), (1, 0.3, 0)), ll=((-0.15, -1, 0), (-0.1, -1, 0)),
             rl=((0.2, -1, 0.05), (0.15, -1, 0.3)), lift=-0.86)
FACE_DOWN = pose(LYING, turn=(90, 0, 0), head=(-20, 30, 0), lift=-0.84)
# Kneeling astride the other (the top of the ground fight).
MOUNT = {"turn": (0, 0, 0), "lift": -0.55, "spine": (30, 0, 0), "head": (-20, 0, 0),
         "la": ((-0.3, -0.5, 0.8), (0.3, 0.6, 0.75)), "ra": ((0.3, -0.5, 0.8), (-0.3, 0.6, 0.75)),
         "ll": ((-0.6, -0.35, 0.7), (0, -0.3, -1)), "rl": ((0.6, -0.35, 0.7), (0, -0.3, -1))}
SITTING = pose(LYING, turn=(-25, 0, 0), lift=-0.78, spine=(35, 0, 0), head=(25, 0, 0),
               ll=((-0.2, 0.15, 1), (0, -0.6, 0.8)), rl=((0.2, 0.15, 1), (0, -0.6, 0.8)),
               la=((-0.35, -0.9, -0.3), (0, -1, -0.1)), ra=((0.35, -0.9, -0.3), (0, -1, -0.1)))
CLINCH = pose(GUARD, la=((-0.35, 0.05, 0.95), (0.7, 0.35, 0.6)),
              ra=((0.35, 0.05, 0.95), (-0.7, 0.35, 0.6)), spine=(25, 0, 0), head=(15, 0, 0),
              turn=(0, 0, 0))
SPRAWL = pose(GUARD, spine=(45, 0, 0), head=(-25, 0, 0), turn=(0, 0, 0),
              la=((-0.3, -0.4, 0.9), (0.2, -0.2, 1)), ra=((0.3, -0.4, 0.9), (-0.2, -0.2, 1)),
              ll=((-0.1, -0.8, 0.6), (0, -1, -0.4)), rl=((0.1, -0.9, -0.45), (0, -1, -0.4)))


def punch(kind):
    """The striking arm's pose (a left-hand strike; right-hand ones are mirrored)."""
    full = {
        "jab": ((0.02, 0.12, 1), (0.05, 0.03, 1), (12, 22, 0)),
        "hook": ((-0.75, 0.1, 0.6), (1, 0.05, 0.25), (10, 40, 0)),
        "uppercut": ((-0.25, -0.55, 0.8), (0.2, 1, 0.3), (0, 30, 0)),
        "body": ((0.02, -0.15, 1), (0.05, -0.2, 1), (28, 20, 0)),
        "bodyup": ((-0.2, -0.7, 0.65), (0.25, 0.8, 0.55), (25, 30, 0)),
        "bodyhook": ((-0.75, -0.25, 0.6), (1, -0.1, 0.3), (28, 40, 0)),
        "elbow": ((-0.6, 0.25, 0.75), (0.95, 0.05, -0.3), (12, 45, 0)),
        "overhead": ((0, 0.6, 0.8), (0.1, -0.2, 1), (25, 25, 0)),
        "spinpunch": ((-1, 0.12, 0.1), (-1, 0.1, 0.3), (8, 70, 0)),
    }[kind]
    upper, lower, spine = full
    return pose(GUARD, la=(upper, lower), spine=spine, head=(0, -spine[1] * 0.5, 0))


def kick(kind):
    """The kicking leg's pose at contact (a right-leg kick; left-leg ones are mirrored)."""
    leg, turn, spine = {
        "low": (((0.25, -0.55, 0.8), (0.5, -0.75, 0.45)), (0, -40, 0), (-8, -20, 0)),
        "mid": (((-0.15, 0.05, 1), (-0.3, 0.1, 1)), (0, -70, 15), (-5, -20, -20)),
        "high": (((-0.1, 0.6, 0.8), (-0.2, 0.75, 0.65)), (0, -70, 25), (-5, -25, -30)),
        "knee": (((0, 0.35, 1), (0, -1, -0.25)), (0, -15, 0), (10, -10, 0)),
        "front": (((0, 0.2, 1), (0, 0.3, 1)), (-10, -10, 0), (-20, 0, 0)),
    }[kind]
    standing = ((-0.12, -1, 0.08), (-0.05, -1, 0))
    return pose(GUARD, rl=leg, ll=standing, turn=turn, spine=spine, head=(0, 20, 0))


def anchors(length, poses, loop=False):
    """Key poses [(fraction of the clip, pose)] as key times in seconds."""
    keys = [(max(0.0, min(1.0, f)) * length, p) for f, p in poses]
    if loop:
        keys[-1] = (length, keys[0][1])
    return keys


def cycle(length, a, b, count=1, loop=True):
    """Alternating poses a, b, a, b ... ending on a."""
    n = 2 * count
    return anchors(length, [(k / n, a if k % 2 == 0 else b) for k in range(n + 1)], loop)


# --- clips by name ---------------------------------------------------------------------------------

STRIKE_KINDS = {
    "LeftJab": "jab", "RightJab": "jab", "LeftHook": "hook", "RightHook": "hook",
    "LeftUppercut": "uppercut", "RightUppercut": "uppercut", "LeftJabBody": "body",
    "RightJabBody": "body", "LeftUppercutBody": "bodyup", "RightUppercutBody": "bodyup",
    "LeftHookBody": "bodyhook", "RightHookBody": "bodyhook", "BackFist_L": "spinpunch",
    "BackFist_R": "spinpunch", "Elbow_L": "elbow", "ElbowR": "elbow", "BlitzElbow": "elbow",
    "OverHeadPunch_R": "overhead", "OverHeadPunch_L": "overhead", "SuperPunch110": "overhead",
    "SuperPunch111": "overhead", "SuperPunch112": "overhead", "SuperLeftUppercut": "uppercut",
    "SuperRightUppercut": "uppercut", "SuperManPunch": "superman", "SupermanPunch": "superman",
    "Spinning_SuperManPunch": "superman", "SuperJab": "jab", "SuperHook": "hook",
}
LEFT_PUNCHES = {"LeftJab", "LeftHook", "LeftUppercut", "LeftJabBody", "LeftUppercutBody",
                "LeftHookBody", "BackFist_L", "Elbow_L", "OverHeadPunch_L", "SuperLeftUppercut",
                "Spinning_SuperManPunch", "SuperJab", "SuperHook", "BlitzElbow"}
KICK_KINDS = {
    "LowKick": "low", "Inversed_LowKick_R": "low", "MidKick": "mid", "Left_Mid_Kick": "mid",
    "RoundHouseKick": "mid", "SwitchKick": "mid", "HighKick": "high", "HighKick2": "high",
    "AxeKick": "high", "HeadSideKick": "high", "CapueraHighKick": "high", "KneeKick": "knee",
    "KneeKick2": "knee", "FrontKick": "front", "SideKick": "front", "LeftSideKick": "front",
    "CapueraFrontKick": "front", "CapueraSideKick": "front", "SpinKick_L": "spin",
    "SpinKick_R": "spin", "CapueraSpinKick": "spin", "SpinningHeelKick": "spin",
    "TornadoKick": "spin", "CissorKick": "jump", "Chapaeu_kick": "jump", "JumpKick": "jump",
    "MMA_JumpKick_R": "jump", "SuperJumpMidKick_R": "jump", "JumpStichKick": "jump",
    "JumpingKneeKick": "jumpknee",
}
LEFT_KICKS = {"Left_Mid_Kick", "SideKick", "LeftSideKick", "CapueraSideKick", "CapueraHighKick",
              "Chapaeu_kick", "KneeKick2", "SwitchKick", "CissorKick"}
CONTACT = {"jab": 0.33, "hook": 0.4, "uppercut": 0.4, "body": 0.34, "bodyup": 0.4,
           "bodyhook": 0.4, "elbow": 0.44, "overhead": 0.47, "spinpunch": 0.5, "superman": 0.5,
           "low": 0.44, "mid": 0.47, "high": 0.47, "knee": 0.43, "front": 0.45, "spin": 0.55,
           "jump": 0.52, "jumpknee": 0.5}


def strike_keys(name, length):
    if name in STRIKE_KINDS:
        kind = STRIKE_KINDS[name]
        left = name in LEFT_PUNCHES
        if kind == "superman":
            hit = pose(punch("jab"), lift=0.25, ll=((-0.05, -0.7, -0.7), (0, -1, -0.5)),
                       rl=((0.1, -1, 0.3), (0.05, -1, 0.1)))
            bones = BODY
        else:
            hit = punch(kind)
            bones = UPPER if kind in ("overhead", "spinpunch") else ARMS
        wind = pose(GUARD, spine=(GUARD["spine"][0], -12, 0))
    else:
        kind = KICK_KINDS.get(name)
        if kind is None:
            return None
        left = name in LEFT_KICKS
        bones = BODY
        if kind == "spin":
            hit = pose(kick("high"), turn=(0, -300, 20))
        elif kind == "jump":
            hit = pose(kick("mid"), lift=0.35, ll=((-0.1, -0.4, 0.9), (0, -1, -0.3)))
        elif kind == "jumpknee":
            hit = pose(kick("knee"), lift=0.35)
        else:
            hit = kick(kind)
        wind = pose(GUARD, rl=((0.1, -0.5, 0.85), (0.05, -1, -0.3)), turn=(0, -20, 0))
        if kind == "jump":
            wind = pose(wind, lift=0.15)
    c = CONTACT[kind]
    back = min(c + 0.35, 0.9)
    if kind == "spin":  # the turn goes on through the whole circle
        keys = [(0, GUARD), (c * 0.55, pose(wind, turn=(0, -120, 0))),
                (c, pose(hit, turn=(0, -250, 20))), (c + 0.08, pose(hit, turn=(0, -270, 20))),
                (back, pose(GUARD, turn=(0, -370, 0))), (1, pose(GUARD, turn=(0, -370, 0)))]
    else:
        keys = [(0, GUARD), (c * 0.55, wind), (c, hit), (c + 0.08, hit), (back, GUARD),
                (1, GUARD)]
    # Punches are authored for the left hand, kicks for the right leg.
    punching = name in STRIKE_KINDS
    if (punching and not left) or (not punching and left):
        keys = [(f, mirror(p)) for f, p in keys]
    keys = anchors(length, keys)
    return keys, bones


def reaction_keys(name, length):
    if name.startswith("GroundHit"):
        hit = pose(ON_BACK, head=(55, 25, 0), la=((-0.5, 0.2, 0.8), (0.4, 0.9, 0.2)))
        return anchors(length, [(0, ON_BACK), (0.25, hit), (1, ON_BACK)]), BODY
    if name.startswith("Body") or name in ("MidKickHit", "KneeHit", "LeftKickHit"):
        hit = pose(COVER, spine=(32, 10, 0), head=(20, 0, 0))
    elif name == "LowKickHit":
        hit = pose(GUARD, ll=((-0.2, -0.9, -0.3), (0, -1, -0.6)), spine=(12, 0, 12))
        return anchors(length, [(0, GUARD), (0.2, hit), (1, GUARD)]), BODY
    elif "LeftHook" in name:
        hit = pose(GUARD, spine=(0, 25, 14), head=(-10, 35, 15))
    elif "RightHook" in name:
        hit = pose(GUARD, spine=(0, -25, -14), head=(-10, -35, -15))
    elif name == "StaggerHit":
        hit = pose(SLUMPED, spine=(-12, 10, 12), head=(-15, 20, 10))
        return anchors(length, [(0, GUARD), (0.3, hit), (0.65, pose(hit, spine=(-8, -10, -12))),
                                (1, GUARD)]), BODY
    else:  # head shots snap the head back
        hit = pose(GUARD, spine=(-18, 0, 0), head=(-35, 0, 0),
                   la=((-0.5, -0.5, 0.6), (0.2, 0.9, 0.4)), ra=((0.5, -0.5, 0.6), (-0.2, 0.9, 0.4)))
    return anchors(length, [(0, GUARD), (0.2, hit), (0.45, hit), (1, GUARD)]), UPPER


KNOCKOUT_FALLS = {"KOStomach 1": "forward", "LowKickKO": "forward"}


def knockout_keys(name, length):
    if KNOCKOUT_FALLS.get(name) == "forward":
        kneel = pose(MOUNT, lift=-0.5, spine=(40, 0, 0), head=(20, 0, 0),
                     la=((-0.2, -0.6, 0.7), (0, -0.6, 0.8)), ra=((0.2, -0.6, 0.7), (0, -0.6, 0.8)))
        return anchors(length, [(0, GUARD), (0.15, COVER), (0.3, kneel), (0.45, FACE_DOWN),
                                (1, FACE_DOWN)]), BODY
    side = {"LeftHitKO": 25, "RightHitKO": -25}.get(name, 0)
    dazed = pose(SLUMPED, spine=(-20, side, side * 0.5), head=(-35, side, 0))
    return anchors(length, [(0, GUARD), (0.15, dazed), (0.3, pose(dazed, lift=-0.2,
                                                                  turn=(-30, 0, 0))),
                            (0.45, LYING), (1, LYING)]), BODY


def walk_keys(name, length):
    stride = {"Forward": (0, 0.35), "Backward": (0, -0.3), "Left": (-0.3, 0),
              "Right": (0.3, 0)}
    direction = next((v for k, v in stride.items() if k in name), (0, 0.3))
    sx, sz = direction
    a = pose(GUARD, ll=((-0.05 + sx, -1, 0.1 + sz), (0, -1, sz * 0.2)),
             rl=((0.1 - sx, -1, -0.1 - sz), (0.05, -1, -0.3)))
    b = pose(GUARD, ll=((-0.05 - sx, -1, 0.1 - sz), (0, -1, -0.3)),
             rl=((0.1 + sx, -1, -0.1 + sz), (0.05, -1, sz * 0.2)))
    loop = name.startswith("Walk")
    if loop:
        return cycle(length, a, b, 1), BODY
    return anchors(length, [(0, GUARD), (0.35, a), (0.7, b), (1, GUARD)]), BODY


def walk_in_keys(length):
    a = pose(RELAXED, ll=((-0.03, -1, 0.35), (0, -1, 0.1)), rl=((0.03, -1, -0.3), (0, -1, -0.4)),
             la=((-0.25, -1, -0.25), (-0.1, -1, 0)), ra=((0.25, -1, 0.3), (0.1, -1, 0.45)))
    b = mirror(a)
    steps = max(2, int(round(length / 0.55)))
    keys = [(k / steps, a if k % 2 else b) for k in range(steps)] + [(1, GUARD)]
    keys[0] = (0, RELAXED)
    return anchors(length, keys), BODY


def warm_up_keys(name, length):
    k = int("".join(ch for ch in name if ch.isdigit()) or "1")
    low = pose(GUARD, lift=-0.06)
    high = pose(GUARD, lift=0.02)
    if k % 4 == 1:  # bouncing shadow boxing
        return anchors(length, [(0, low), (0.25, pose(punch("jab"), lift=0.02)), (0.5, low),
                                (0.75, mirror(punch("jab"))), (1, low)], True), BODY
    if k % 4 == 2:  # arm circles
        up = pose(ARMS_UP, lift=0.0)
        return anchors(length, [(0, RELAXED), (0.33, up), (0.66, pose(RELAXED, la=((-1, 0, 0.3),
                        (-1, 0, 0.3)), ra=((1, 0, 0.3), (1, 0, 0.3)))), (1, RELAXED)], True), BODY
    if k % 4 == 3:  # knees up
        knee = pose(kick("knee"), turn=(0, 0, 0))
        return anchors(length, [(0, GUARD), (0.25, knee), (0.5, GUARD), (0.75, mirror(knee)),
                                (1, GUARD)], True), BODY
    return cycle(length, low, high, 3), BODY


def idle_keys(name, length):
    low = pose(GUARD)
    high = pose(GUARD, lift=hip_offset(GUARD) + 0.025, spine=(8, 10, 0),
                la=((-0.3, -0.7, 0.65), (0.45, 0.8, 0.5)))
    if name.startswith("IdleVariant"):
        roll = pose(GUARD, spine=(6, -15, 8), head=(-4, 20, 8))
        return anchors(length, [(0, low), (0.3, roll), (0.6, mirror(roll)), (1, low)]), BODY
    return cycle(length, low, high, 1), BODY


def grapple_keys(name, length):
    """Clinch, takedown, ground and submission clips, by the words in their names."""
    attacker = "Attacker" in name or name.endswith("A") or "Top" in name
    defender = ("Defender" in name or "Defnder" in name or "Passiv" in name or
                name.endswith("P") or "Bottom" in name)
    if any(w in name for w in ("Armbar", "ArmBar", "Kneebar", "KneeBar", "Guitine")):
        if defender:
            sub = pose(FACE_DOWN if "Kneebar" in name or "KneeBar" in name else ON_BACK,
                       la=((-0.6, 0.2, 0.8), (-0.4, 0.5, 0.8)))
            return anchors(length, [(0, sub), (0.5, pose(sub, head=(40, -20, 0))), (1, sub)],
                           True), BODY
        hold = pose(LYING, turn=(-70, 0, 0), la=((-0.25, 0.1, 1), (0.5, 0.2, 0.85)),
                    ra=((0.25, 0.1, 1), (-0.5, 0.2, 0.85)), ll=((-0.3, 0, 1), (0, 0.2, 1)),
                    rl=((0.3, 0, 1), (0, 0.2, 1)), spine=(-10, 0, 0))
        if "Guitine" in name:
            hold = pose(SITTING, la=((-0.2, 0, 1), (0.9, 0, 0.3)), ra=((0.2, -0.2, 1),
                                                                       (-0.9, 0.1, 0.3)))
        return anchors(length, [(0, hold), (0.5, pose(hold, spine=(-20, 0, 0))), (1, hold)],
                       True), BODY
    if any(w in name for w in ("Takedown", "TakeDown", "Slam", "Throw", "Trip")):
        if defender:
            return anchors(length, [(0, CLINCH), (0.35, pose(SLUMPED, turn=(-40, 0, 0),
                                                             lift=-0.3)), (0.7, ON_BACK),
                                    (1, ON_BACK)]), BODY
        return anchors(length, [(0, CLINCH), (0.35, SPRAWL), (0.7, MOUNT), (1, MOUNT)]), BODY
    if "Clinch" in name:
        if "Bottom" in name:
            return anchors(length, [(0, ON_BACK), (1, ON_BACK)], True), BODY
        if "Top" in name:
            return anchors(length, [(0, MOUNT), (1, MOUNT)], True), BODY
        held = pose(CLINCH, spine=(30, 10, 0))
        if defender or "Defender" in name:
            held = pose(COVER, spine=(30, -10, 0))
        return anchors(length, [(0, held), (0.5, pose(held, lift=hip_offset(held) + 0.02)),
                                (1, held)], True), BODY
    ground = "Ground" in name or "Idle" in name or "Elbow" in name or "Hammer" in name
    if not ground and not (attacker or defender):
        return None
    if defender:
        if "Punch" in name or "Passiv" in name:
            side = 25 if "Left" in name else -25
            hit = pose(ON_BACK, head=(50, side, 0))
            return anchors(length, [(0, ON_BACK), (0.25, hit), (1, ON_BACK)], True), BODY
        return anchors(length, [(0, ON_BACK), (0.5, pose(ON_BACK, head=(28, 8, 0))),
                                (1, ON_BACK)], True), BODY
    top = MOUNT
    if any(w in name for w in ("Jab", "Hammer", "Elbow", "Punch")):
        left = "Left" in name or name.endswith("L")
        strike = pose(MOUNT, la=((-0.1, -0.75, 0.65), (0.05, -0.85, 0.5)), spine=(40, 20, 0))
        if "Hammer" in name:
            strike = pose(strike, la=((-0.1, 0.3, 0.9), (0, -0.9, 0.45)))
        if "Elbow" in name:
            strike = pose(strike, la=((-0.2, -0.4, 0.9), (0.9, 0.3, -0.2)))
        if not left:
            strike = mirror(strike)
        return anchors(length, [(0, top), (0.3, strike), (0.45, strike), (1, top)], True), BODY
    return anchors(length, [(0, top), (0.5, pose(top, spine=(25, 5, 0))), (1, top)], True), BODY


def corner_keys(name, length):
    """Sitting in the corner between rounds; "Drinking" lifts the right hand to the mouth."""
    rest = pose(SITTING, head=(10, 0, 0))
    if name == "Drinking":
        drink = pose(rest, ra=((0.3, -0.2, 0.9), (-0.3, 0.9, 0.3)), head=(-20, 0, 0))
        return anchors(length, [(0, rest), (0.3, drink), (0.6, drink), (1, rest)], True), BODY
    return anchors(length, [(0, rest), (0.5, pose(rest, head=(18, 8, 0))), (1, rest)],
                   True), BODY


def ending_keys(name, length):
    if name in ("SittingDazedKO",):
        return anchors(length, [(0, SITTING), (0.5, pose(SITTING, head=(35, 15, 0))),
                                (1, SITTING)], True), BODY
    if name in ("LoserEnding", "FinalIdleEnding_Looser", "DefeatCelebration"):
        return anchors(length, [(0, SLUMPED), (0.5, pose(SLUMPED, head=(35, 12, 0))),
                                (1, SLUMPED)], name != "LoserEnding"), BODY
    if name == "VictoryJump":
        return anchors(length, [(0, ARMS_UP), (0.25, pose(ARMS_UP, lift=0.3)), (0.5, ARMS_UP),
                                (0.75, pose(ARMS_UP, lift=0.3)), (1, ARMS_UP)], True), BODY
    one_arm = pose(RELAXED, ra=((0.3, 1, 0.05), (0.2, 1, 0)), head=(-10, 0, 0))
    if name.startswith("Celebration"):
        k = int(name[-1]) if name[-1].isdigit() else 0
        first = [ARMS_UP, one_arm, pose(ARMS_UP, lift=0.25), mirror(one_arm)][k % 4]
        return anchors(length, [(0, GUARD), (0.2, first), (0.5, ARMS_UP), (0.8, first),
                                (1, ARMS_UP)]), BODY
    return anchors(length, [(0, ARMS_UP), (0.5, one_arm), (1, ARMS_UP)], True), BODY


def keys_for(name, length):
    """(keys, bones) for a clip, or None for clips that leave the body alone."""
    if name in ("NoAttack", "NoPassiv", "ExitAnim", "New State"):
        return None
    if name.startswith("GroundHit"):
        return reaction_keys(name, length)
    if name == "FireHit":
        return anchors(length, [(0, GUARD), (0.15, pose(COVER, spine=(-20, 0, 0), head=(-30, 0, 0))),
                                (0.5, SLUMPED), (1, GUARD)]), BODY
    if name.startswith("Grapple ") or any(
            w in name for w in ("Clinch", "Takedown", "TakeDown", "Slam", "Throw", "Trip",
                                "Ground", "Armbar", "ArmBar", "Kneebar", "KneeBar", "Guitine",
                                "Idle Attacker", "Idle Defender")):
        found = grapple_keys(name[len("Grapple "):] if name.startswith("Grapple ") else name,
                             length)
        if found:
            return found
    found = strike_keys(name, length)
    if found:
        return found
    if name.endswith("Hit") or name.startswith("GroundHit"):
        return reaction_keys(name, length)
    if "KO" in name and name not in ("KOWinner", "SittingDazedKO"):
        return knockout_keys(name, length)
    if name == "StandUp":
        return anchors(length, [(0, LYING), (0.3, SITTING), (0.6, pose(MOUNT, spine=(45, 0, 0))),
                                (0.85, SLUMPED), (1, GUARD)]), BODY
    if name in ("Idle", "StartAnimation") or name.startswith("IdleVariant"):
        return idle_keys(name, length)
    if name == "Injured":
        return anchors(length, [(0, pose(GUARD, spine=(22, 0, 8), head=(15, 0, 0))),
                                (1, pose(GUARD, spine=(22, 0, 8), head=(15, 0, 0)))],
                       True), ("spine", "head")
    if name == "WalkIn":
        return walk_in_keys(length)
    if "Step" in name or name.startswith("Walk"):
        return walk_keys(name, length)
    if name.startswith("WarmingUp"):
        return warm_up_keys(name, length)
    if name in ("PlayerSitting", "Sitting2", "Drinking"):
        return corner_keys(name, length)
    if name == "Block":
        return anchors(length, [(0, COVER), (1, COVER)], True), ARMS
    if name in ("BlockBreak", "HardBreak"):
        thrown = pose(COVER, spine=(-15, 0, 0), head=(-20, 0, 0),
                      la=((-0.6, -0.2, 0.7), (0.1, 0.9, 0.4)), ra=((0.6, -0.2, 0.7),
                                                                   (-0.1, 0.9, 0.4)))
        return anchors(length, [(0, COVER), (0.25, thrown), (1, GUARD)]), UPPER
    if name.startswith("Dodge"):
        lean = {"DodgeBack": (-25, 0, 0), "DodgeLeft": (15, 0, 25),
                "DodgeRight": (15, 0, -25)}.get(name, (0, 0, 0))
        return anchors(length, [(0, GUARD), (0.35, pose(GUARD, spine=lean)), (1, GUARD)]), UPPER
    if name in ("KOWinner",) or "Ending" in name or "Celebration" in name or name in (
            "EndingVictory", "VictoryJump", "SittingDazedKO", "DefeatCelebration"):
        return ending_keys(name, length)
    if name.startswith("Warming"):
        return warm_up_keys(name, length)
    return None


def unwrap(values):
    """Euler keys turned by whole circles so that consecutive keys take the short way."""
    out = []
    for v in values:
        if out:
            v = tuple(a + 360 * round((p - a) / 360) for a, p in zip(v, out[-1]))
        out.append(v)
    return out


def r(x):
    return round(x, 3)


def bone_curves(keys, bones, prefix):
    times = [t for t, _ in keys]
    tracks = {}
    for bone in bones:
        if bone in ("la", "ra", "ll", "rl"):
            pairs = [limb(REST[bone], *p.get(bone, GUARD[bone])) for _, p in keys]
            tracks[BONES[bone][0]] = [a for a, _ in pairs]
            tracks[BONES[bone][0] + BONES[bone][1]] = [b for _, b in pairs]
        elif bone == "hip":
            turns = [p.get("turn", (0, 0, 0)) for _, p in keys]
            tracks[PELVIS] = turns  # whole turns (the spin kicks) stay as authored
        else:
            tracks[BONES[bone]] = [p.get(bone, (0, 0, 0)) for _, p in keys]
    curves = []
    for path, values in tracks.items():
        values = values if path == PELVIS else unwrap(values)
        curves.append({"path": prefix + "/" + path if prefix else path, "property": "rotation",
                       "keys": [[r(t), r(v[0]), r(v[1]), r(v[2])] for t, v in zip(times, values)]})
    if "hip" in bones:
        curves.append({"path": prefix + "/" + PELVIS if prefix else PELVIS, "property": "position",
                       "keys": [[r(t), 0, r(hip_offset(p)), 0] for t, p in keys]})
    return curves


def pose_curves(name, length, prefixes=None):
    """Bone curves for the clip `name` of `length` seconds (empty when it has no pose).

    `prefixes`: the paths of the body visual from the animator's object (default: the fight's
    body visual under the fighter; "" for an animator on the body visual itself)."""
    found = keys_for(name, length)
    if not found:
        return []
    keys, bones = found
    curves = []
    for prefix in (bodies() if prefixes is None else prefixes):
        curves += bone_curves(keys, bones, prefix)
    return curves
