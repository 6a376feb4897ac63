#!/usr/bin/env python3
"""Lists every language key of the game and checks a language file against them.

A key is the English text a label shows before translation:
  - the text of every marked label of the scenes' designer data (assets/scenes/*.json): an object
    with the member "localized" ("text" or "assets") and its "text", a row of such labels, or a
    scene's "set" override that gives a marked object another text;
  - every English text that code writes into a translated label or looks up (CODE_KEYS below).

  python3 tools/label_keys.py                       # prints the keys, one a line
  python3 tools/label_keys.py --check FILE          # fails when FILE lacks a key, repeats one,
                                                    # has an empty value or is not a language file
  python3 tools/label_keys.py --update FILE         # adds the missing keys to FILE (value = key)

Standard library only. Keep CODE_KEYS complete when code writes a new text into a label.
"""
import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# English texts that code writes into translated labels or looks up by key, with who writes them.
CODE_KEYS = [
    # Extension offer of a level that ends short of its target.
    ("Out of Time!", "extension offer heading, time level"),
    ("Want 40 Seconds More?", "extension offer question, time level"),
    ("Out of Customers!", "extension offer heading, customer level"),
    ("Want 4 Customers More?", "extension offer question, customer level"),
    # In-level auto-serve boost and the pre-level boosts.
    ("Auto Serve Cooked items!", "auto-serve boost description"),
    ("This Power up will Not let anything Burn", "no-burn boost description"),
    ("This Power up will use for instant cooking", "instant-cook boost description"),
    ("This Power up will not let any customer get angry", "happy-customer boost description"),
    ("This Power up will give you double coins", "double-coins boost description"),
    ("Unlock after Level 5", "no-burn boost unlock text"),
    ("Unlock after Level 7", "instant-cook boost unlock text"),
    ("Unlock after Level 9", "happy-customer boost unlock text"),
    ("Unlock after Level 10", "double-coins boost unlock text"),
    # Energy dialog and the map's messages.
    ("Buy", "energy dialog price text when the gems are short"),
    ("You don't have enough energy to play this level, Buy some energy", "map energy message"),
    ("Asset Downloading Required", "map message of a restaurant not downloaded"),
    ("You need", "map locked-level message, before the key count"),
    ("keys to play", "map locked-level message, after the key count"),
    ("Play the previous levels", "map locked-world message"),
    ("openWorld", "map locked-world message"),
    # Scene downloads.
    ("Downloading Game Assets", "download status"),
    ("Downloading. . .", "download progress"),
    ("Loading . . .", "download finished"),
    ("Connect to Internet for Downloading Game Assets", "download retry notice, offline"),
    ("No Internet", "download retry notice, connection lost"),
    ("To Play This Game, You Need To Download Assets Once From Our Server\n Press The Download Button To Start Download",
     "download button text"),
    # Consent screen, whose labels its builder makes in code.
    ("Accept", "consent button"),
    ("Decline", "consent button"),
    ("Privacy Policy", "consent button"),
    ("To make this game more fun to you we track how to play it. For example we track when you complete or Fail a "
     "specific level /tWe also want to show you some personalized Advertisements but we need yout consent for it. "
     "Please make a choice.", "consent policy text"),
    # Scene downloads: the download screen's status lines and tips, the bundle button's message.
    ("Downloading Game Assets", "download screen status"),
    ("Downloading. . .", "download progress line"),
    ("Loading . . .", "download progress line, cached bundle"),
    ("Connect to Internet for Downloading Game Assets", "download notice, offline"),
    ("No Internet", "download notice, connection lost"),
    ("The Download Server Could Not Be Reached", "download notice, manifest failed"),
    ("The Download Failed", "download notice, bundle failed"),
    ("This Download Could Not Be Verified", "download refused, not the pinned bundle"),
    ("To Play This Game, You Need To Download Assets Once From Our Server\n Press The Download Button To Start Download",
     "bundle button, not downloaded"),
    ("Tip: Serve quickly to build a combo", "download tip"),
    ("Tip: Take food off the stove before it burns", "download tip"),
    ("Tip: Upgrades make your kitchen faster", "download tip"),
    # Texts written by code in place of a number.
    ("Free", "upgrade card price, free first step"),
    ("2x Coins", "level end video offer, doubled coins"),
    ("Coins", "level end video offer, after the amount"),
]

# Members of scene data whose strings code writes into a label (the daily bonus's prize texts).
DATA_TEXT_MEMBERS = ("dailyBonusPrices",)

MARKS = ("text", "assets")


def scene_keys(scenes_dir):
    """(keys in order, errors) of the marked labels of every scene file."""
    keys, errors = [], []
    for name in sorted(os.listdir(scenes_dir)):
        if not name.endswith(".json"):
            continue
        path = os.path.join(scenes_dir, name)
        try:
            with open(path, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            errors.append(f"{name}: not readable JSON: {e}")
            continue
        marked = set()
        overrides = []

        def walk(node, where):
            if isinstance(node, dict):
                mark = node.get("localized")
                if mark is not None:
                    text = node.get("text")
                    if mark not in MARKS:
                        errors.append(f"{name}: {where}: \"localized\" must be one of {MARKS}, not {mark!r}")
                    elif not isinstance(text, str):
                        errors.append(f"{name}: {where}: a marked label needs its text")
                    elif text:  # a label authored empty shows what code writes: no key of its own
                        keys.append(text)
                    if isinstance(node.get("name"), str):
                        marked.add(node["name"])
                for member, value in node.items():
                    if member in DATA_TEXT_MEMBERS and isinstance(value, list):
                        keys.extend(v for v in value if isinstance(v, str) and v)
                    if member == "set" and isinstance(value, dict):
                        overrides.extend(value.items())
                    walk(value, f"{where}.{member}")
            elif isinstance(node, list):
                for i, value in enumerate(node):
                    walk(value, f"{where}[{i}]")

        walk(doc, "")
        # A scene's override that gives a marked object another text authors a key as well.
        for object_name, override in overrides:
            if isinstance(override, dict) and "localized" not in override and object_name in marked:
                text = override.get("text")
                if isinstance(text, str) and text:
                    keys.append(text)
    return keys, errors


def all_keys(scenes_dir):
    keys, errors = scene_keys(scenes_dir)
    keys += [k for k, _ in CODE_KEYS]
    seen, unique = set(), []
    for k in keys:
        if k not in seen:
            seen.add(k)
            unique.append(k)
    return unique, errors


def read_language_file(path):
    """(items as (key, value) pairs, errors)."""
    try:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
    except (OSError, ValueError) as e:
        return [], [f"{path}: not readable JSON: {e}"]
    items = doc.get("items") if isinstance(doc, dict) else None
    if not isinstance(items, list):
        return [], [f"{path}: must be one object with a list \"items\""]
    pairs, errors = [], []
    for i, item in enumerate(items):
        if not isinstance(item, dict) or not isinstance(item.get("key"), str) or not isinstance(item.get("value"), str):
            errors.append(f"{path}: items[{i}] is not an object with the strings \"key\" and \"value\"")
            continue
        pairs.append((item["key"], item["value"]))
    return pairs, errors


def check(path, keys):
    pairs, errors = read_language_file(path)
    seen = set()
    for key, value in pairs:
        if key in seen:
            errors.append(f"{path}: repeats the key {key!r}")
        seen.add(key)
        if not value.strip():
            errors.append(f"{path}: the key {key!r} has an empty value")
    for key in keys:
        if key not in seen:
            errors.append(f"{path}: lacks the key {key!r}")
    return errors


def update(path, keys):
    pairs, errors = read_language_file(path) if os.path.exists(path) else ([], [])
    if errors:
        return errors
    present = {k for k, _ in pairs}
    pairs += [(k, k) for k in keys if k not in present]
    with open(path, "w", encoding="utf-8") as f:
        f.write('{\n  "items": [\n')
        f.write(",\n".join("    " + json.dumps({"key": k, "value": v}, ensure_ascii=False) for k, v in pairs))
        f.write("\n  ]\n}\n")
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--scenes", default=os.path.join(ROOT, "assets", "scenes"), help="folder of scene files")
    group = parser.add_mutually_exclusive_group()
    group.add_argument("--check", metavar="FILE", help="language file to check")
    group.add_argument("--update", metavar="FILE", help="language file to complete")
    args = parser.parse_args()

    keys, errors = all_keys(args.scenes)
    if args.check:
        errors += check(args.check, keys)
    elif args.update:
        errors += update(args.update, keys)
    else:
        for k in keys:
            print(json.dumps(k, ensure_ascii=False))
    for e in errors:
        print(e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
