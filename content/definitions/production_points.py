"""The islands and the ways to them. Every length is one way, as drawn in the level's scene."""

from .kit.records import EEL, NORI, RICE, SALMON, SHIP, SHRIMP, TRUCK, point_id

_ROUTES = {SALMON: (SHIP, 11.5), RICE: (TRUCK, 14), NORI: (SHIP, 26), SHRIMP: (SHIP, 36.5), EEL: (TRUCK, 29)}
_CARRIER_PATH = 7.1
_PARKING_PATH = 4

TABLE = {
    "ProductionPoints": {
        point_id(resource): {"TransportType": transport_type, "ProductionResourceId": resource}
        for resource, (transport_type, _) in _ROUTES.items()
    }
}


def level_map(islands):
    lengths = {point_id(resource): length for resource, (_, length) in _ROUTES.items()}
    return {
        "CarrierPathLength": _CARRIER_PATH,
        "HubToParkingPathLength": _PARKING_PATH,
        "ProductionPointPathsLenght": [
            {
                "ProductionPointId": point,
                "HubToProductionPointPathLength": lengths[point],
                "ProductionPointToHubPathLength": lengths[point],
            }
            for point in (island["ProductionPointId"] for island in islands)
        ],
    }
