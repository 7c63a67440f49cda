#!/usr/bin/env python3
"""Writes content/data/levels.json: Moonvale's level records (seeded, reproducible).

Levels 1-6 introduce the roles (Wolf, Seer, Bodyguard, Witch, Hunter, Lycan);
later roles mix. The line-up grows slowly with the level. Every level shows at
least one clue that singles out the culprit:
  isLook  - more suspects point at the culprit than at anyone else;
  isItems - the culprit wears an item of items.ItemList that nobody else wears.
Records 50-59 are the pool reused past the last authored level.
From REDRAWN_FROM on the game redraws the culprit at play time, so those records'
items.ItemList also names every hat, hair and glasses anyone wears: whoever is
drawn, the hint has a picture of one of the culprit's items.
Usage: tools/gen_levels.py [--count N] [--seed S] [--out PATH]
"""
import argparse
import json
import os
import random

HATS = ["HatTop", "HatCowboy", "HatBeret", "HatCrown", "HatWizard", "HatCap", "HatStraw", "HatBeanie"]
HAIR = ["HairShort", "HairLong", "HairBun", "HairSpiky", "HairCurly", "HairPonytail", "HairBraids", "HairMohawk"]
GLASSES = ["GlassRound", "GlassSquare", "GlassSun", "GlassMonocle", "GlassStar", "GlassHeart"]
HANDS = ["HandLantern", "HandBook", "HandBasket", "HandPitchfork", "HandCandle", "HandFlower"]
SKINS = ["Skin%d" % i for i in range(15)]
EYES = ["Eye%d" % i for i in range(12)]
MOUTHS = ["Mouth%d" % i for i in range(12)]
ROLES = ["Hunter", "Wolf", "Bodyguard", "Witch", "Seer", "Lycan"]
INTRO_ROLES = ["Wolf", "Seer", "Bodyguard", "Witch", "Hunter", "Lycan"]
# The outfit elements the line-up matches against the item pictures, in its order.
ITEM_SLOTS = [("Glass", GLASSES), ("Hair", HAIR), ("Hat", HATS), ("Skin", SKINS)]
REDRAWN_FROM = 27


def suspect_count(level):
    return min(3 + (level - 1) // 8, 8)


def outfit(rng):
    return {
        "Hat": rng.choice(HATS + [""]),
        "Hand": rng.choice(HANDS + [""]),
        "Hair": rng.choice(HAIR),
        "Glass": rng.choice(GLASSES + ["", ""]),
        "Skin": rng.choice(SKINS[1:]),
        "Eye": rng.choice(EYES),
        "Mouth": rng.choice(MOUTHS),
    }


def give_unique_item(rng, outfits, culprit):
    """Dresses the culprit in one Glass/Hair/Hat/Skin element nobody else wears."""
    slot, names = rng.choice(ITEM_SLOTS[:3])
    worn = {o[slot] for k, o in enumerate(outfits) if k != culprit}
    free = [n for n in names if n not in worn]
    outfits[culprit][slot] = rng.choice(free)
    return outfits[culprit][slot]


def targets_for(rng, n, culprit):
    """Half of the others (at least one more than any rival) point at the culprit."""
    others = [k for k in range(n) if k != culprit]
    rng.shuffle(others)
    pointing = others[: max(1, (n + 1) // 2)]
    targets = {}
    for k in range(n):
        if k in pointing:
            targets[k] = culprit
        else:
            choices = [t for t in range(n) if t != k and t != culprit]
            targets[k] = rng.choice(choices) if choices else culprit
    # Keep the culprit strictly the most pointed at.
    while True:
        counts = [list(targets.values()).count(t) for t in range(n)]
        rival = max(c for t, c in enumerate(counts) if t != culprit)
        if counts[culprit] > rival:
            return targets
        k = next(k for k in range(n) if k != culprit and targets[k] != culprit)
        targets[k] = culprit


def item_list(rng, culprit_outfit, unique):
    decoys = [n for _, names in ITEM_SLOTS[:3] for n in names if n not in culprit_outfit.values()]
    pictures = [unique] + rng.sample(decoys, 2)
    rng.shuffle(pictures)
    return pictures


def item_roler(pictures, culprit_outfit):
    return [p for p in pictures for slot, _ in ITEM_SLOTS if culprit_outfit[slot] == p]


def level(rng, lid):
    n = suspect_count(lid)
    culprit = rng.randrange(n)
    outfits = [outfit(rng) for _ in range(n)]
    role = INTRO_ROLES[lid - 1] if lid <= len(INTRO_ROLES) else rng.choice(ROLES)
    is_items = lid >= 3 and rng.random() < 0.6
    is_look = lid <= 2 or not is_items or rng.random() < 0.5
    unique = give_unique_item(rng, outfits, culprit)
    pictures = item_list(rng, outfits[culprit], unique)
    if lid >= REDRAWN_FROM:
        for o in outfits:
            for slot in ("Hat", "Hair", "Glass"):
                if o[slot] and o[slot] not in pictures:
                    pictures.append(o[slot])
    targets = targets_for(rng, n, culprit) if is_look else {k: rng.choice([t for t in range(n) if t != k]) for k in range(n)}
    return {
        "dictCharacter": {str(k): {"character": outfits[k], "target": targets[k]} for k in range(n)},
        "ID": lid,
        "IDScene": 0 if lid <= 2 else rng.randrange(2),
        "NumberOfObject": n,
        "MoneyBonus": 100 + 10 * (lid // 5),
        "PointPos": [],
        "Roler": culprit,
        "Role": role,
        "ItemRoler": item_roler(pictures, outfits[culprit]),
        "isMove": True,
        "isThink": rng.random() < 0.5,
        "isItems": is_items,
        "isLook": is_look,
        "TimeAction": 30 + 5 * min(lid // 10, 4),
        "items": {"ItemList": pictures},
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--count", type=int, default=80)
    ap.add_argument("--seed", type=int, default=20240607)
    ap.add_argument("--out", default=os.path.join(here, "..", "content", "data", "levels.json"))
    args = ap.parse_args()
    rng = random.Random(args.seed)
    levels = [level(rng, lid) for lid in range(1, args.count + 1)]
    with open(args.out, "w") as f:
        json.dump({"levels": levels}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
