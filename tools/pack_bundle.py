#!/usr/bin/env python3
"""Packs restaurant scenes' designer data into a download bundle, laid out as the desktop's content
folder serves it (docs/downloads.md):

  <out>/dlc/<name>.bundle   the bundle: {"bundle": name, "scenes": {scene: {file: section}}}
  <out>/dlc/manifest.json   {"AssetBundleManifest": {name: 32-digit content hash}}
  <out>/dlc/catalog.txt     one line "<label><url><address of the bundle>"

and prints the settings the build needs: the bundle's SHA-256 to pin ("bundleSha256.<name>") and the
addresses. A scene's section of each data file (restaurant, customers, kitchen, serving, drinks,
desserts) is taken whole, with "like" resolved, so the bundle gives the scene's full data.

  python3 tools/pack_bundle.py --name seafood --scene SeaFood --out /tmp/content

Standard library only.
"""
import argparse
import hashlib
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DATA_FILES = ["restaurant", "customers", "kitchen", "serving", "drinks", "desserts"]
PLAIN_NAME = re.compile(r"^[A-Za-z0-9_-]+$")


def section(doc, scene):
    scenes = doc.get("scenes", {})
    part = scenes.get(scene)
    if isinstance(part, dict) and isinstance(part.get("like"), str):
        part = scenes.get(part["like"])
    return part if isinstance(part, dict) else None


def bundle_of(name, scenes, data_dir):
    out = {"bundle": name, "scenes": {}}
    for scene in scenes:
        parts = {}
        for stem in DATA_FILES:
            path = data_dir / f"{stem}.json"
            if not path.exists():
                continue
            part = section(json.loads(path.read_text(encoding="utf-8")), scene)
            if part is not None:
                parts[stem] = part
        if not parts:
            sys.exit(f"pack_bundle: no data file in {data_dir} has a section for the scene '{scene}'")
        out["scenes"][scene] = parts
    return out


def main():
    parser = argparse.ArgumentParser(description="Packs scenes into a download bundle.")
    parser.add_argument("--name", required=True, help="bundle name (letters, digits, '_' and '-')")
    parser.add_argument("--scene", action="append", required=True, help="a scene to pack (repeatable)")
    parser.add_argument("--label", help="the catalogue's label for the bundle (default: the name)")
    parser.add_argument("--data", default=str(ROOT / "assets" / "scenes"), help="folder of the scene data files")
    parser.add_argument("--out", required=True, help="the content folder to write")
    args = parser.parse_args()
    if not PLAIN_NAME.match(args.name):
        sys.exit("pack_bundle: the name may hold only letters, digits, '_' and '-'")

    text = json.dumps(bundle_of(args.name, args.scene, pathlib.Path(args.data)), ensure_ascii=False,
                      separators=(",", ":"))
    data = text.encode("utf-8")
    sha = hashlib.sha256(data).hexdigest()
    out = pathlib.Path(args.out).resolve()
    dlc = out / "dlc"
    dlc.mkdir(parents=True, exist_ok=True)
    (dlc / f"{args.name}.bundle").write_bytes(data)
    manifest = dlc / "manifest.json"
    table = json.loads(manifest.read_text(encoding="utf-8")).get("AssetBundleManifest", {}) if manifest.exists() else {}
    table[args.name] = sha[:32]  # the manifest's 128-bit content hash: the cache key
    manifest.write_text(json.dumps({"AssetBundleManifest": table}, indent=1) + "\n", encoding="utf-8")
    base = f"file://{out.as_posix()}/dlc/"
    lines = {}
    catalog = dlc / "catalog.txt"
    if catalog.exists():
        for line in catalog.read_text(encoding="utf-8").splitlines():
            if "<url>" in line:
                label, address = line.split("<url>", 1)
                lines[address] = label
    lines[f"{base}{args.name}.bundle"] = args.label or args.name
    catalog.write_text("".join(f"{label}<url>{address}\n" for address, label in lines.items()), encoding="utf-8")

    print(json.dumps({
        "contentSource": out.as_posix(),
        "downloadManifestUrl": f"{base}manifest.json",
        "downloadCatalogUrl": f"{base}catalog.txt",
        f"download{args.scene[0]}Url": f"{base}{args.name}.bundle",
        f"bundleSha256.{args.name}": sha,
    }, indent=1))


if __name__ == "__main__":
    main()
