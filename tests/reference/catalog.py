#!/usr/bin/env python3
"""Writes the catalog "Referenz" into DATA/Lueftung/Kataloge: Musterluft with the settings that the shipped
catalogs leave unused, and a preset that takes both outdoor legs through the roof into components."""
import json
import re
import sys
from pathlib import Path

quelle, ziel = Path(sys.argv[1]), Path(sys.argv[2])
text = re.sub(r"^\s*//.*$", "", (quelle / "catalog.json").read_text(encoding="utf-8"), flags=re.M)
katalog = json.loads(text)
lueftung = katalog["nodes"]["Lueftung"]
# Balancing method 2, at most two distributors in a row, a parts list without headings, a reference air
# velocity of 3.0 m/s against the presets' 2.7 (an adjustment factor of 3.0 / 2.7 - 1), plan version 1 and
# the double duct.
lueftung["rows"]["Einstellungen"] = [2, 2, 1, 3.0, 1, 0, 1]
# With the double duct on, the room duct of one duct per valve runs twice, and takes two outlets.
raum = lueftung["nodes"]["WoLuft"]["nodes"]["Sets_Luftkanaele"]["nodes"]["RAUM_75"]["rows"]
raum["RAVO_FR75_1"][9] = hex(int(raum["RAVO_FR75_1"][9], 16) | 0x40000000)
presets = lueftung["nodes"]["WoLuft"]["nodes"]["Presets"]
presets["rows"]["DACH"] = ["Durch das Dach", "Außenluft über das Flachdach, Fortluft über das Schrägdach",
                           "Preset_Zentral", 0, 2.7]
dach = json.loads(json.dumps(presets["nodes"]["ZENTRAL"]))
for zeile in dach["rows"].values():
    dn = zeile[0].rsplit("_", 1)[1]
    zeile[0], zeile[1] = f"FLACHDACH_{dn}", f"SCHRAEGDACH_{dn}"
presets["nodes"]["DACH"] = dach
(ziel / "catalog.json").write_text(json.dumps(katalog, ensure_ascii=False, indent=1), encoding="utf-8")
