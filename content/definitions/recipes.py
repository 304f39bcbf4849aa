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
                        price=75, seconds=4.5, unlock=2_000, practice=15, after="SushiSalmon"),
    "Lunch_01": _dish("Lunch_01", dict(Salmon=12, Rice=14, Nori=6),
                      price=150, seconds=5, unlock=6_000, practice=30, after="Onigiri"),
    "Lunch_02": _dish("Lunch_02", dict(Salmon=20, Rice=20, Nori=14),
                      price=270, seconds=5.5, unlock=16_000, practice=25, after="Lunch_01"),

    "Shrimp": _dish("Shrimp", dict(Shrimp=60),
                    price=380, seconds=4.5, level=2, unlock=35_000, practice=8),
    "ShrimpSushi": _dish("ShrimpSushi", dict(Shrimp=65, Rice=70),
                         price=850, seconds=5, level=2, unlock=250_000, practice=25, after="Shrimp"),
    "ShrimpRoll": _dish("ShrimpRoll", dict(Shrimp=80, Rice=80, Nori=100),
                        price=1_700, seconds=5.5, level=2, unlock=1_200_000, practice=50, after="ShrimpSushi"),
    "Lunch_03": _dish("Lunch_03", dict(Salmon=220, Shrimp=130, Rice=110),
                      price=3_200, seconds=6, level=2, unlock=3_000_000, practice=50, after="ShrimpRoll"),

    "UnagiSushi": _dish("UnagiSushi", dict(Eel=350, Rice=350),
                        price=5_600, seconds=5, level=3, unlock=4_000_000, practice=20),
    "Lunch_04": _dish("Lunch_04", dict(Eel=380, Salmon=420, Nori=300),
                      price=9_500, seconds=6, level=3, unlock=20_000_000, practice=50, after="UnagiSushi"),
    "Lunch_05": _dish("Lunch_05", dict(Eel=500, Shrimp=500, Rice=400, Nori=300),
                      price=16_000, seconds=6.5, level=3, unlock=80_000_000, practice=80, after="Lunch_04"),
    "Set_01": _dish("Set_01", dict(Salmon=650, Eel=550, Shrimp=550, Rice=500, Nori=450),
                    price=28_000, seconds=7, level=3, unlock=350_000_000, practice=120, after="Lunch_05"),
}
# fmt: on

TABLE = {"RecipesOrder": list(_MENU), "Recipes": _MENU}
