#!/usr/bin/env python3
"""Writes the placeholder rig data of the master data, in the rig data format of
src/platform/rig/RigDataAsset.h:
- every costume file row: data/assets/BattleUnitRig/<folder>/<file>_RigData.asset for
  the battle-unit rig and data/assets/CharacterDirectionRig/<folder>/<file>_RigData.asset
  for the character-direction rig (its reveal "Animation" and its looping "Wait");
- every enemy row (folder g, file k) and every guardian row (folder and file r): its
  battle-unit rig;
- the battle's own rigs under BattleUnitRig/Effect/: the six effects, the guardian's
  shot and the hero's reinforcement sparkle;
- the comrade screens' effects under data/assets/UIEffect/: the level-up sparkle
  ("Start", "Roop", "End") and the name frame of the comrade reveal ("Animation" and
  "Wait" on acquisition, "Animation2" to "Animation5" and "Wait2" to "Wait5" by
  evolution count) and the stepwise evolution's flash ("animation2" with its
  "Evolution" event);
- the hero sub-status screens' effects under data/assets/UIEffect/: a sacred treasure's
  rarity glow (looping "animation"), the sacred box's opening flash ("animation2") and a
  collection's level-up sparkle ("End");
- the prologue's rig, data/assets/Prologue/Prologue_RigData.asset: the story once per
  language group ("JP_EN", "KR", "TW_CN"), each about a minute, with an "Appear" and a
  "Desappear" event for each of the 24 captions of the Prologue sheet, and a slot that
  changes its picture every few captions.
Battle-unit rigs carry what the battle reads: the bones Main, Center, Shoot, HPBone and
AssX, the slots Collision and Collision2 (bounding boxes) and Weapon, and the
animations Run, Attack (with its "Attack" event), Death, Start, Roop and End. Rig units
are scene units times 100; a field unit is 6 rig units.

Run from anywhere: python3 tools/gen_rigdata.py [--check]
--check compares the generated files with the tree and fails when one differs or is
missing, so a costume row added without regenerating is caught.
"""
import hashlib
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MASTER = ROOT / "data" / "master"
COSTUMES = MASTER / "CostumeStatus.json"
OUT = ROOT / "data" / "assets"
SIDE = 32


def colour(name):
    """A stable, clearly visible colour per rig."""
    digest = hashlib.md5(name.encode("utf-8")).hexdigest()
    return digest[:6].upper() + "FF"


# A field unit in rig units: 100 field units are 6 scene units, a scene unit 100 rig units.
FIELD = 6

# (width, height) in field units of each kind of battle rig.
SIZES = {"unit": (12, 20), "enemy": (12, 16), "guardian": (16, 24), "effect": (8, 8),
         "shot": (4, 4)}

EFFECTS = ["SlashEffect", "HitEffect", "UnitDeadEffect", "ReviveEffect", "AvoidanceeEffect", "WithstandEffect",
           "GuardianAttack", "HeroReinforceEffect"]


def box(name, half, height):
    return {"name": name, "type": "boundingbox",
            "vertices": [[-half, 0], [half, 0], [half, height], [-half, height]]}


def battle(data, kind):
    """Adds the bones, slots and animations the battle reads to a rig."""
    w, h = SIZES[kind]
    half, height = w * FIELD / 2, h * FIELD
    skeleton = data["skeleton"]
    skeleton["bones"] += [
        {"name": "Main", "parent": "root", "x": 0, "y": 0},
        {"name": "Center", "parent": "Main", "x": 0, "y": height / 2},
        {"name": "Shoot", "parent": "Main", "x": half, "y": height * 0.6},
        {"name": "HPBone", "parent": "Main", "x": 0, "y": height + FIELD},
        {"name": "AssX", "parent": "Main", "x": -half, "y": height * 0.4},
    ]
    skeleton["slots"] = [s for s in skeleton["slots"] if s["name"] != "Collision"] + [
        {"name": "Collision", "bone": "Main", "attachment": "Collision"},
        {"name": "Collision2", "bone": "Main", "attachment": "Collision2"},
        {"name": "Weapon", "bone": "Center", "attachment": "Weapon"},
    ]
    skeleton["attachments"] = [a for a in skeleton["attachments"] if a["name"] != "Collision"] + [
        box("Collision", half, height),
        box("Collision2", half * 1.5, height),
        {"name": "Weapon", "type": "region"},
    ]
    # Effects play their first animation once, so "Start" comes first for them.
    animations = {
        "Run": {"name": "Run", "duration": 0.8},
        "Attack": {"name": "Attack", "duration": 0.6, "events": [{"name": "Attack", "time": 0.3}]},
        "Death": {"name": "Death", "duration": 0.8},
        "Start": {"name": "Start", "duration": 0.4},
        "Roop": {"name": "Roop", "duration": 1.0},
        "End": {"name": "End", "duration": 0.4},
    }
    order = ["Start", "Roop", "End", "Run", "Attack", "Death"] if kind in ("effect", "shot") else \
        ["Run", "Attack", "Death", "Start", "Roop", "End"]
    skeleton["animations"] = [animations[n] for n in order]
    # The season pass shows the guardian standing: its figure loops "Wait".
    if kind == "guardian":
        skeleton["animations"].append({"name": "Wait", "duration": 1.0})
    return data


def rig(name, direction):
    height = 200 if direction else 120
    half = 60 if direction else 40
    return {
        "name": name,
        "scale": 0.01,
        "skeleton": {
            "name": name,
            "bones": [
                {"name": "root", "parent": "", "x": 0, "y": 0},
                {"name": "body", "parent": "root", "x": 0, "y": height / 2},
                {"name": "head", "parent": "body", "x": 0, "y": height / 2},
            ],
            "slots": [
                {"name": "Body", "bone": "body", "attachment": "Body"},
                {"name": "Collision", "bone": "root", "attachment": "Collision"},
            ],
            "attachments": [
                {"name": "Body", "type": "region"},
                {"name": "Collision", "type": "boundingbox",
                 "vertices": [[-half, 0], [half, 0], [half, height], [-half, height]]},
            ],
        },
        "atlases": [{
            "name": name + "_Atlas",
            "text": "%s.png\nsize: %d,%d\nBody\n  xy: 0, 0\n  size: %d, %d\n" % (name, SIDE, SIDE, SIDE, SIDE),
            "materials": [{
                "name": name + "_Material",
                "texture": {"name": name, "width": SIDE, "height": SIDE, "color": colour(name)},
            }],
        }],
        "mix": {"from": ["Idle", "Attack"], "to": ["Attack", "Idle"], "duration": [0.1, 0.1], "default": 0.2},
    }


def animated(data, animations):
    """A rig with these (name, seconds) animations and nothing keyed."""
    data["skeleton"]["animations"] = [{"name": n, "duration": d} for n, d in animations]
    return data


# The comrade reveal: the figure's entrance, then its idle loop.
DIRECTION_ANIMATIONS = [("Animation", 2.0), ("Wait", 1.0)]
NAME_FRAME_ANIMATIONS = [("Animation", 1.5), ("Wait", 1.0)] + [
    (kind + str(n), 1.5 if kind == "Animation" else 1.0) for n in range(2, 6) for kind in ("Animation", "Wait")]
REINFORCE_ANIMATIONS = [("Start", 0.3), ("Roop", 0.2), ("End", 0.3)]
SUB_STATUS_EFFECTS = [("SacredTreasureGlow", [("animation", 1.2)]), ("SacredBoxOpenEffect", [("animation2", 0.6)]),
                      ("CollectionLevelUpEffect", [("End", 0.5)])]
# The stepwise evolution's flash: the old look turns into the new at its "Evolution" event.
EVOLUTION_EFFECT_ANIMATIONS = [("animation2", 1.2)]
EVOLUTION_EFFECT_EVENT = ("Evolution", 0.4)


PROLOGUE_CAPTIONS = 24
# Seconds from one caption to the next, and how long each stays up.
PROLOGUE_STEP = 2.5
PROLOGUE_SHOWN = 2.0
# The language groups differ a little in pace, as their voice-over would.
PROLOGUE_ANIMATIONS = {"JP_EN": 0.5, "KR": 0.7, "TW_CN": 0.9}
PROLOGUE_PICTURES = 6


def prologue():
    name = "Prologue"
    data = rig(name, True)
    skeleton = data["skeleton"]
    # The story picture fills the scene's 1080-unit square; the rig's own colour is white so
    # that the scene's tint is what shows.
    for a in skeleton["attachments"]:
        if a["type"] == "boundingbox":
            a["vertices"] = [[-540, -540], [540, -540], [540, 540], [-540, 540]]
    data["atlases"][0]["materials"][0]["texture"]["color"] = "FFFFFFFF"
    skeleton["slots"].append({"name": "Story", "bone": "root", "attachment": "Story_0"})
    skeleton["attachments"] += [{"name": "Story_%d" % i, "type": "region"} for i in range(PROLOGUE_PICTURES)]
    per_picture = PROLOGUE_CAPTIONS // PROLOGUE_PICTURES
    animations = []
    for anim, start in PROLOGUE_ANIMATIONS.items():
        events = []
        for i in range(PROLOGUE_CAPTIONS):
            at = round(start + PROLOGUE_STEP * i, 3)
            events.append({"name": "Appear", "time": at})
            events.append({"name": "Desappear", "time": round(at + PROLOGUE_SHOWN, 3)})
        pictures = [{"slot": "Story", "time": round(start + PROLOGUE_STEP * per_picture * i, 3),
                     "attachment": "Story_%d" % i} for i in range(PROLOGUE_PICTURES)]
        animations.append({"name": anim, "duration": round(start + PROLOGUE_STEP * PROLOGUE_CAPTIONS + 0.5, 3),
                           "events": events, "attachments": pictures})
    skeleton["animations"] = animations
    data.pop("mix")
    return data


def rows(table):
    return json.loads((MASTER / (table + ".json")).read_text(encoding="utf-8"))["i"]


def files():
    out = {}
    unit = OUT / "BattleUnitRig"
    for row in rows("CostumeStatus"):
        for f in row["b"]:
            out[unit / f["b"] / (f["c"] + "_RigData.asset")] = battle(rig(f["c"], False), "unit")
            out[OUT / "CharacterDirectionRig" / f["d"] / (f["e"] + "_RigData.asset")] = animated(rig(f["e"], True), DIRECTION_ANIMATIONS)
    for row in rows("EnemyStatus"):
        out[unit / row["g"] / (row["k"] + "_RigData.asset")] = battle(rig(row["k"], False), "enemy")
    for row in rows("GuardianStatus"):
        out[unit / row["r"] / (row["r"] + "_RigData.asset")] = battle(rig(row["r"], False), "guardian")
    for name in EFFECTS:
        kind = "shot" if name == "GuardianAttack" else "effect"
        out[unit / "Effect" / (name + "_RigData.asset")] = battle(rig(name, False), kind)
    for name, animations in [("ComradeReinforceEffect", REINFORCE_ANIMATIONS), ("ComradeNameFrame", NAME_FRAME_ANIMATIONS)] + \
            SUB_STATUS_EFFECTS:
        out[OUT / "UIEffect" / name / (name + "_RigData.asset")] = animated(rig(name, False), animations)
    flash = animated(rig("ComradeEvolutionEffect", False), EVOLUTION_EFFECT_ANIMATIONS)
    event, at = EVOLUTION_EFFECT_EVENT
    flash["skeleton"]["animations"][0]["events"] = [{"name": event, "time": at}]
    out[OUT / "UIEffect" / "ComradeEvolutionEffect" / "ComradeEvolutionEffect_RigData.asset"] = flash
    out[OUT / "Prologue" / "Prologue_RigData.asset"] = prologue()
    return {path: json.dumps(data, indent=1, sort_keys=True) + "\n" for path, data in sorted(out.items())}


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, text in files().items():
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path.relative_to(ROOT))
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    if stale:
        for p in stale:
            print("out of date: %s" % p, file=sys.stderr)
        print("run python3 tools/gen_rigdata.py", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
