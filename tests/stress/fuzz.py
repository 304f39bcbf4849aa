"""libFuzzer on each reader, from samples of what it reads. A finding is left in the current directory."""

import json
import re
import subprocess
from pathlib import Path

from rig import ROOT, require

LONGEST = 12000
SAMPLES = ROOT / "tests/fuzz/samples"


def shortened(value, most):
    """Without the long tails of lists, so that one input holds every kind of record and is still quick to read."""
    if isinstance(value, list):
        return [shortened(element, most) for element in value[:most]]
    return {key: shortened(member, most) for key, member in value.items()} if isinstance(value, dict) else value


def pieces(value):
    """The value if it is small, or else copies that each keep one piece of one member."""
    if len(json.dumps(value)) <= 1500 or not isinstance(value, dict):
        return [value]
    return [{key: piece} for key, member in value.items() for piece in pieces(member)]


def in_pieces(file):
    return [json.dumps(piece).encode() for piece in pieces(shortened(json.loads(file.read_text()), 2))]


def replies():
    bodies = ['{"brev_id":"d","node_id":"n","session_id":"s"}', '{"event_uuids":["a"]}', '{"calver":"1","blocks":[]}',
              '{"layer":"device"}', '{"ad_unit":"0123456789abcdef","exists":true,"request_id":1}', "true"]
    packed = b"\x81\xa1a\x93\x01\xcb" + bytes(8) + b"\xa2hi"
    compressed = b"\x92\xd4\x62\x02\xc4\x03\x20\x91\x01"
    receipt = json.dumps({"Payload": json.dumps({"json": '{"orderId":"1"}'})}).encode()
    return ([bytes([choice]) + bodies[choice // 2].encode() for choice in range(12)] +
            [b"\xff" + message for message in (packed, compressed, receipt)])


def samples(content):
    lines = [line for file in content.glob("localization/*") for line in file.read_bytes().splitlines(keepends=True)]
    return {
        "profile": in_pieces(SAMPLES / "profile.json"),
        "definitions": in_pieces(content / "definitions/Definitions.json"),
        "csv": [b"".join(lines[first:first + 10]) for first in range(0, len(lines), 10)],
        "template": [file.read_bytes() for file in content.glob("templates/*") if file.stat().st_size <= LONGEST],
        "stash": [b'[{"event_name":"level","event_uuid":"1","attempt_number":0,"brev_id":null,"a":[1.5,{}]},{}]'],
        "reply": replies(),
    }


def fuzz(rig, reader, inputs):
    corpus = rig.folder()
    for number, sample in enumerate(inputs):
        (corpus / str(number)).write_bytes(sample)
    length = f"-max_total_time={rig.share_of(600)}" if rig.long else f"-runs={len(inputs) + 200}"
    result = subprocess.run([rig.bin / "fuzz", f"--reader={reader}", length, f"-seed={rig.seed}", f"-max_len={LONGEST}",
                             "-timeout=120", "-print_funcs=0", f"-artifact_prefix={Path.cwd()}/{reader}-", corpus],
                            cwd=rig.folder(), capture_output=True, text=True, errors="replace")
    require(result.returncode == 0, re.sub(r"(?m)^#\d+\t.*\n", "", result.stderr)[-8000:])
    runs, edges = re.search(r"#(\d+)\tDONE +cov: (\d+)", result.stderr).groups()
    return f"{runs} inputs ({edges} edges)"


def run(rig):
    cases = {reader: (reader, inputs) for reader, inputs in samples(rig.bin.parent / "share/nerilo").items()}
    results = rig.each(cases, lambda case: fuzz(rig, *case))
    return ", ".join(f"{reader} {figures}" for reader, figures in results.items())
