#!/usr/bin/env python3
"""Writes the placeholder rig data of every costume file row of the master data:
data/assets/BattleUnitRig/<folder>/<file>_RigData.asset for the battle-unit rig and
data/assets/CharacterDirectionRig/<folder>/<file>_RigData.asset for the
character-direction rig, in the rig data format of src/platform/rig/RigDataAsset.h.

Run from anywhere: python3 tools/gen_rigdata.py [--check]
--check compares the generated files with the tree and fails when one differs or is
missing, so a costume row added without regenerating is caught.
"""
import hashlib
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
COSTUMES = ROOT / "data" / "master" / "CostumeStatus.json"
OUT = ROOT / "data" / "assets"
SIDE = 32


def colour(name):
    """A stable, clearly visible colour per rig."""
    digest = hashlib.md5(name.encode("utf-8")).hexdigest()
    return digest[:6].upper() + "FF"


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


def files():
    rows = json.loads(COSTUMES.read_text(encoding="utf-8"))["i"]
    out = {}
    for row in rows:
        for f in row["b"]:
            out[OUT / "BattleUnitRig" / f["b"] / (f["c"] + "_RigData.asset")] = rig(f["c"], False)
            out[OUT / "CharacterDirectionRig" / f["d"] / (f["e"] + "_RigData.asset")] = rig(f["e"], True)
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
