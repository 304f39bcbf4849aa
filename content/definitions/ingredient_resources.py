from .kit.records import EEL, NORI, RICE, SALMON, SHRIMP

TABLE = {
    "IngredientResources": {
        resource: {"Icon": f"Icon_Resource_{resource}"} for resource in (SALMON, RICE, NORI, SHRIMP, EEL)
    }
}
