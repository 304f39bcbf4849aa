"""The scripted tutorial's lines."""

TABLE = {"LinesGroup": {"Main": {}}, "Lines": {}}
