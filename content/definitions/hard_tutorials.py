"""The scripted tutorial's lines."""

TABLE = {"LinesGroup": {}, "Lines": {}}
