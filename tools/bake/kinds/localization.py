"""The label tables: built_in.csv (what is shown before a language has loaded) and labels.csv (the rest).

Translators see all languages side by side. The game gets DefaultDictionary.csv, and for each language a
RemoteDictionary_LANGUAGE.csv with every label.
"""

import csv
import io
import re

from job import BakeError, Job

TABLES = ("labels.csv", "built_in.csv")
ENGLISH_COLUMN = 2


def jobs(folder):
    return [Job(folder, bake_tables, [folder / name for name in TABLES])] if folder.is_dir() else []


def bake_tables(folder):
    header, labels = read_labels(folder)
    files = {"DefaultDictionary.csv": as_csv(read_table(folder / "built_in.csv"))}
    for column, language in enumerate(header[1:], 1):
        rows = [[row[0], row[column], row[ENGLISH_COLUMN]] for row in [header, *labels]]
        files[f"{dictionary_name(language)}.csv"] = as_csv(rows)
    return files


def dictionary_name(language):
    return f"RemoteDictionary_{language}"


def read_labels(folder):
    """(header, the rows of both tables)"""
    header, labels = None, {}
    for path in (folder / name for name in TABLES):
        columns, *rows = read_table(path)
        if header not in (None, columns):
            raise BakeError(path, f"must have the columns {','.join(header)}")
        header = columns
        for row in rows:
            if labels.setdefault(row[0], row) is not row:
                raise BakeError(path, f"{row[0]} is defined twice")
    return header, list(labels.values())


def read_table(path):
    with path.open(encoding="utf-8", newline="") as file:
        rows = [row for row in csv.reader(file) if row and not row[0].startswith("#")]
    if not rows or rows[0][ENGLISH_COLUMN : ENGLISH_COLUMN + 1] != ["English"]:
        raise BakeError(path, "the header's third column must be English")
    for key, *texts in rows[1:]:
        if not re.fullmatch(r"[A-Za-z]\w*", key, re.ASCII):
            raise BakeError(path, f"'{key}' cannot be a key: it must be an identifier")
        if len(texts) != len(rows[0]) - 1 or not all(texts):
            raise BakeError(path, f"{key} needs exactly one text for each language")
        if len({frozenset(re.findall(r"\{(\d+)", text)) for text in texts}) > 1:
            raise BakeError(path, f"{key} has different placeholders in different languages")
    return rows


def as_csv(rows):
    text = io.StringIO()
    csv.writer(text, lineterminator="\n").writerows(rows)
    return text.getvalue().encode()
