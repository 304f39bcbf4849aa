"""The menu, in the order in which it is learnt.

Cooks' upgrades raise only the price of a dish. It is the larger portions of later dishes that make the
islands, vehicles, carriers and fridges worth upgrading.
"""

from .kit.records import resource_amounts


def _dish(icon, ingredients, *, price, seconds, level=1, unlock=0, practice=0, after=None):
    """Before a dish can be bought, the islands must make the ingredients of `practice` portions."""
    to_collect = {resource: amount * practice for resource, amount in ingredients.items() if practice}
    return {
        "Icon": f"Icon_Dish_{icon}",
        "Ingredients": resource_amounts(ingredients),
        "BasePrice": price,
        "BaseCookTimeSeconds": seconds,
        "RequiredGlobalLevel": level,
        "RequiredUnlockResourceIngredients": resource_amounts(to_collect),
        "RequiredUnlockRecipes": [after] if after else [],
        "UnlockPrice": unlock,
    }


# fmt: off
_MENU = {
    "SashimiSalmon": _dish("SalmonSashimi", dict(Salmon=3), price=10, seconds=3.5),
    "SushiSalmon": _dish("SalmonSushi", dict(Salmon=3, Rice=4),
                         price=26, seconds=4, unlock=100, practice=5),
    "Onigiri": _dish("Onigiri", dict(Rice=8, Nori=3),
                     price=45, seconds=4, unlock=600, practice=10),
    "RollSalmon": _dish("SalmonRoll", dict(Salmon=6, Rice=7, Nori=4),
                        price=75, seconds=4.5, unlock=2_000, practice=25, after="SushiSalmon"),
    "Lunch_01": _dish("Lunch_01", dict(Salmon=10, Rice=12, Nori=4),
                      price=130, seconds=5, unlock=6_000, practice=50, after="Onigiri"),
    "Lunch_02": _dish("Lunch_02", dict(Salmon=14, Rice=14, Nori=10),
                      price=220, seconds=5.5, unlock=16_000, practice=70, after="Lunch_01"),

    "Shrimp": _dish("Shrimp", dict(Shrimp=20),
                    price=320, seconds=4.5, level=2, unlock=60_000, practice=15),
    "ShrimpSushi": _dish("ShrimpSushi", dict(Shrimp=22, Rice=24),
                         price=540, seconds=5, level=2, unlock=300_000, practice=40, after="Shrimp"),
    "ShrimpRoll": _dish("ShrimpRoll", dict(Shrimp=26, Rice=28, Nori=30),
                        price=900, seconds=5.5, level=2, unlock=1_200_000, practice=80, after="ShrimpSushi"),
    "Lunch_03": _dish("Lunch_03", dict(Salmon=50, Shrimp=36, Rice=34),
                      price=1_500, seconds=6, level=2, unlock=3_000_000, practice=80, after="ShrimpRoll"),

    "UnagiSushi": _dish("UnagiSushi", dict(Eel=50, Rice=50),
                        price=2_400, seconds=5, level=3, unlock=4_000_000, practice=40),
    "Lunch_04": _dish("Lunch_04", dict(Eel=60, Salmon=70, Nori=50),
                      price=4_000, seconds=6, level=3, unlock=20_000_000, practice=100, after="UnagiSushi"),
    "Lunch_05": _dish("Lunch_05", dict(Eel=80, Shrimp=80, Rice=60, Nori=50),
                      price=6_800, seconds=6.5, level=3, unlock=80_000_000, practice=160, after="Lunch_04"),
    "Set_01": _dish("Set_01", dict(Salmon=100, Eel=90, Shrimp=90, Rice=80, Nori=70),
                    price=12_000, seconds=7, level=3, unlock=350_000_000, practice=250, after="Lunch_05"),
}
# fmt: on

TABLE = {"RecipesOrder": list(_MENU), "Recipes": _MENU}
