"""Ids, enumerations and the small records that many tables share."""

SOFT, HARD, MANAGER_UPGRADE = "Soft", "Hard", "ManagerUpgrade"
SALMON, RICE, NORI, SHRIMP, EEL = "Salmon", "Rice", "Nori", "Shrimp", "Eel"
CHEF, CO_CHEF = "Chef", "CoChef"

TRUCK, SHIP = 0, 1
TIERS = {"Rare": 1, "Epic": 2, "Legendary": 3}


def kind(type_name, **members):
    """A record of a polymorphic member. `type_name` is its qualified name below `Definitions`."""
    return {"$type": f"Definitions.{type_name}, Definitions", **members}


def point_id(resource):
    return f"ProductionPoint_{resource}"


def manager_id(post):
    """`post` is CHEF, CO_CHEF or the resource whose island the manager runs."""
    return f"Manager_{post}"


def color(rgb):
    return {"ColorHex": f"{rgb.removeprefix('#')}FF"}


def price(currency, amount):
    return {"CurrencyId": currency, "Amount": amount}


def resource_amounts(amounts):
    return [{"IngredientResourceId": resource, "Amount": amount} for resource, amount in amounts.items()]
