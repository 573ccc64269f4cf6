#!/usr/bin/env python3
"""Writes the preview controllers "SelectionAnimP1" and "SelectionAnimP2" (content/Resources/).

The selection screens and the club's previews put one of them on the body visual itself: "Idle"
stands in the fighters' guard, "Ready" (the bool "Ready") warms up. The bone poses come from
fighter_poses.py, with paths from the body visual's root. Run it after changing the poses:

    python3 content/tools/make_selection_controllers.py
"""

import json
import os

from fighter_poses import pose_curves

RESOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources")


def controller(side):
    def clip(name, pose, length):
        return {"name": name, "length": length, "loop": True,
                "curves": pose_curves(pose, length, prefixes=[""])}

    ready = [{"parameter": "Ready", "mode": "true"}]
    not_ready = [{"parameter": "Ready", "mode": "false"}]
    return {
        "type": "AnimatorController",
        "parameters": [{"name": "Ready", "type": "bool", "default": False}],
        "layers": [{
            "name": "Base Layer", "defaultState": "Idle",
            "states": [
                {"name": "Idle", "clip": clip("Selection%sIdle" % side, "Idle", 2.0),
                 "transitions": [{"to": "Ready", "duration": 0.25, "conditions": ready}]},
                {"name": "Ready", "clip": clip("Selection%sReady" % side, "WarmingUp1", 1.0),
                 "transitions": [{"to": "Idle", "duration": 0.25, "conditions": not_ready}]},
            ],
        }],
    }


def main():
    for side in ("P1", "P2"):
        path = os.path.join(RESOURCES, "SelectionAnim%s.json" % side)
        with open(path, "w", encoding="utf-8") as f:
            json.dump(controller(side), f, indent=1)
            f.write("\n")
        print("wrote", os.path.normpath(path))


if __name__ == "__main__":
    main()
