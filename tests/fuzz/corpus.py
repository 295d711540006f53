#!/usr/bin/env python3
"""Makes the fuzzers' first inputs from the game's own files.

Usage: corpus.py BUILD OUT. BUILD is an ordinary build with its baked data; a short played save and a published
table set are made in OUT/work. Each fuzzer's inputs go to OUT/<fuzzer>/.
"""

import io
import json
import pathlib
import re
import subprocess
import sys
import zipfile

root = pathlib.Path(__file__).resolve().parents[2]
build, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
work = out / "work"
work.mkdir(parents=True, exist_ok=True)


def put(fuzzer, name, data):
    folder = out / fuzzer
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data if isinstance(data, bytes) else data.encode())


# A save of a player who has had the lessons and signed in, and a published table set.
home = work / "home"
if not (home / "prefs.json").exists():
    subprocess.run([build / "playtest", "--home", home, root / "tests/journeys/cloud_save.play"], check=True,
                   stdout=subprocess.DEVNULL)
cloud = work / "cloud"
if not (cloud / "Table").exists():
    subprocess.run([build / "bake", "--assets", root / "assets", "--out", work / "data", "--publish", cloud],
                   check=True, stdout=subprocess.DEVNULL)

# Tables: the first byte picks the table, in load order; the small files only, so that inputs stay short.
names = ["Config_Setting"] + re.findall(r"DO\((\w+)\)", (root / "src/data/tables/TableList.h").read_text())
tables = build / "data/Table"
for index, name in enumerate(names):
    data = (tables / f"{name}.txt").read_bytes()
    if len(data) <= 8192:
        put("TableBinaryFuzz", name, bytes([index]) + data)

# Archives: the published set, and small ones of both kinds of entry.
for archive in (cloud / "Table").glob("*.zip"):
    put("TableArchiveFuzz", "published.zip", archive.read_bytes())
for method in (zipfile.ZIP_STORED, zipfile.ZIP_DEFLATED):
    packed = io.BytesIO()
    with zipfile.ZipFile(packed, "w", method) as archive:
        for name in ("AdBank", "DailyBonus"):
            archive.writestr(f"{name}.txt", (tables / f"{name}.txt").read_bytes())
    put("TableArchiveFuzz", f"small-{method}.zip", packed.getvalue())

for record in (cloud / "Table").glob("*.json"):
    put("TableVersionFuzz", "published.json", record.read_bytes())

prefs = (home / "prefs.json").read_text()
put("PreferencesFuzz", "played.json", prefs)
put("PreferencesFuzz", "numbers.json", '{"a": 1, "b": -2.5, "c": "text", "d": 2147483647}')

# Records: the first byte picks the part, in the order of the harness.
keys = ["UserAccount", "Bank", "CondPackage", "UserCostume", "UserGoods", "Mission", "MonthReward", "UserSeason",
        "Shop", "ThemeReward", "Timer", "UserUpgrade"]
values = json.loads(prefs)
for index, key in enumerate(keys):
    if key in values:
        put("StoredRecordFuzz", key, bytes([index]) + values[key].encode())

for document in (home / "server").rglob("*.json"):
    put("CloudDocumentFuzz", document.name, document.read_bytes())
put("CloudDocumentFuzz", "remote_config.json", '{"Game_Version_Update_AOS": "1.0.0", "RewardAdLevelTime1": 30}')

put("SettingsFuzz", "settings.json", json.dumps({"platform": "Android", "debugBuild": True, "networkTimePort": 123,
                                                  "simulatorMergeSpeed": 1.5, "serverFolder": "server"}))

for name, stamp in [("stamp", "2027-03-10 12:00:07"), ("day-first", "10/03/2027"), ("dotted", "2027.03.10 12:00:00"),
                    ("round-trip", "2027-03-10T00:00:00"), ("offset", "2026-03-01T09:30:00.25+09:00")]:
    put("StoredTimeFuzz", name, stamp)

# Dictionaries for the JSON readers: the language's tokens, extreme numbers, and the names that the readers know.
tokens = ["{", "}", "[", "]", ":", ",", '"', "true", "false", "null", "-1", "0", "2147483647", "2147483648",
          "-2147483649", "1.5", "1e38", "1e39", "1e300", "-0", "\\u0000", "\\ud800"]


def dictionary(fuzzer, names):
    entries = tokens + [f'"{name}"' for name in names]
    (out / f"{fuzzer}.dict").write_text("".join(f"{json.dumps(entry)}\n" for entry in entries))


records = root / "src/userdata/records"
fields = {name.strip() for text in (records.glob("*.h")) for group in re.findall(r"RECORD_FIELDS\(([^)]*)\)",
                                                                                   text.read_text())
          for name in group.split(",") if name.strip() != "..."}
dictionary("StoredRecordFuzz", sorted(fields))
dictionary("PreferencesFuzz", keys)
dictionary("CloudDocumentFuzz", ["Game_Version_Update_AOS", "RewardAdLevelTime1"])
dictionary("TableVersionFuzz", ["MinAppVersion", "FileVersion", "Date", "Date_String"])
dictionary("SettingsFuzz", re.findall(r"SETTING\((\w+)\)", (root / "src/app/Settings.cpp").read_text()))
