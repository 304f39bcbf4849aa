"""The vocabulary that the tables are written in. Nothing here is balance."""
