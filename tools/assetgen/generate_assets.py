#!/usr/bin/env python3
"""Makes the program's pictures: the two clips into the Data folder, icons and bitmaps into the
assets folder, and the lists of them (assets.cmake, assets.h, assets.rc) beside the latter.

  generate_assets.py --assets-dir DIR --data-dir DIR [--lists-only] [--preview-dir DIR]
                     [--avi-compression rle8|none]

--lists-only writes only the lists (quick; the build's configure step uses it). --preview-dir also
writes enlarged preview sheets as PNG. Only the Python standard library is used.
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import catalogue  # noqa: E402
import manifest  # noqa: E402


def write_if_changed(path, data):
    """Writes the file unless it already holds exactly these bytes, so that unchanged outputs keep
    their time stamps and nothing downstream rebuilds for nothing."""
    if isinstance(data, str):
        data = data.encode("utf-8")
    try:
        with open(path, "rb") as existing:
            if existing.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    temporary = path + ".tmp"
    with open(temporary, "wb") as out:
        out.write(data)
    os.replace(temporary, path)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets-dir", required=True)
    parser.add_argument("--data-dir", required=True)
    parser.add_argument("--lists-only", action="store_true")
    parser.add_argument("--preview-dir")
    parser.add_argument("--avi-compression", choices=("rle8", "none"), default="rle8")
    options = parser.parse_args(argv)
    assets_dir = os.path.abspath(options.assets_dir)
    data_dir = os.path.abspath(options.data_dir)

    assets = catalogue.build()
    write_if_changed(os.path.join(assets_dir, "assets.cmake"), manifest.cmake_text(assets, assets_dir, data_dir))
    write_if_changed(os.path.join(assets_dir, "assets.h"), manifest.header_text(assets, catalogue.GLYPH_SIZES))
    write_if_changed(os.path.join(assets_dir, "assets.rc"), manifest.rc_text(assets, assets_dir, data_dir))
    if options.lists_only:
        return 0
    for asset in assets:
        write_if_changed(manifest.output_path(asset, assets_dir, data_dir), asset.render(options))
    if options.preview_dir:
        import previews
        previews.write_all(os.path.abspath(options.preview_dir), write_if_changed)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
