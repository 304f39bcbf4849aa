"""The harbour town: about an hour and a half. Brings shrimp and takeaway orders."""

from ..kit import goals as to
from ..kit import stations
from ..kit.curves import Prices, Ramp
from ..kit.goals import CYCLE, STORAGE, YIELD
from ..kit.ladder import Rank
from ..kit.records import CHEF, CO_CHEF, NORI, RICE, SALMON, SHIP, SHRIMP, TRUCK
from ..kit.rewards import box, cards, gems, income, tokens
from ..kit.stations import FREE, island
from .common import global_level

# fmt: off
_STATIONS = dict(
    cooks=stations.cooks(unlock=[FREE, 1_000, 15_000, 300_000, 2_500_000], levels=80,
                         prices=Prices(30, 1.15), markup=1.4, dish_price=Ramp(1, 110, jump=1.2)),
    carriers=stations.carriers(unlock=[FREE, 4_000, 100_000, 1_500_000], levels=60, prices=Prices(60, 1.15),
                               markup=2.5, speed=Ramp(1.6, 3.2), capacity=Ramp(8, 120, jump=1.15)),
    fridges=stations.fridges(levels=60, capacity=Ramp(20, 480, jump=1.15),
                             prices={SALMON: Prices(80, 1.15), RICE: Prices(120, 1.15), NORI: Prices(160, 1.15),
                                     SHRIMP: Prices(160, 1.15)}),
    ships=stations.ships(unlock=[FREE, 7_000, 600_000], levels=60, prices=Prices(80, 1.15), markup=3,
                         speed=Ramp(2.2, 4.5), capacity=Ramp(15, 360, jump=1.15)),
    trucks=stations.trucks(unlock=[FREE, 80_000, 2_000_000], levels=50, prices=Prices(120, 1.15), markup=5,
                           speed=Ramp(2.2, 4.5), capacity=Ramp(12, 84, jump=1.15)),
)

_STEPS = [1, 2, 3, 4, 5]
_ISLANDS = [
    island(SALMON, unlock=FREE, prices=Prices(80, 1.15), base_yield=6, yield_steps=_STEPS),
    island(RICE, after=SALMON, unlock=250, prices=Prices(100, 1.15), base_yield=12, yield_steps=_STEPS),
    island(NORI, after=RICE, unlock=1_500, prices=Prices(300, 1.15), base_yield=12, yield_steps=_STEPS),
    island(SHRIMP, after=NORI, unlock=30_000, prices=Prices(1_800, 1.15), base_yield=60, yield_steps=[2, 4, 6, 8]),
]

_RANKS = [
    Rank(12, 3, rewards=[box("Small", 2)], quests=[
        to.cook_level(1, 5), to.serve(6), to.island_upgrades(SALMON, 4), to.open_island(RICE),
        (to.takeaways(1), gems(5))]),
    Rank(17, 4, rewards=[cards(RICE, 5), tokens(50)], quests=[
        to.carrier_level(1, 6), to.vehicle_level(SHIP, 1, 5), to.vehicle_level(TRUCK, 1, 5),
        to.cook_level(1, 12), (to.hire_cook(2), gems(5)), to.open_island(NORI)]),
    Rank(21, 4, rewards=[box("Small", 2), cards(CHEF, 3)], quests=[
        (to.manager_level(RICE, 2), tokens(20)), to.fridge_level(RICE, 10), to.island_level(RICE, YIELD, 11),
        to.hire_carrier(2), to.cook_level(2, 20), to.buy_vehicle(SHIP, 2), to.serve(50)]),
    Rank(27, 5, rewards=[box("Large", 2), tokens(60)], quests=[
        to.carrier_level(1, 20), to.hire_cook(3), to.harvest(NORI, 500), (to.takeaways(1), tokens(30)),
        to.open_island(SHRIMP), (to.learn("Shrimp"), gems(10))]),
    Rank(31, 5, rewards=[box("Small", 2), cards(NORI, 10)], quests=[
        (to.manager_level(CHEF, 2), gems(5)), to.fridge_level(SHRIMP, 15), to.buy_vehicle(TRUCK, 2),
        to.cook_level(3, 40), to.hire_carrier(3), to.island_level(SHRIMP, YIELD, 11),
        (to.learn("ShrimpSushi"), gems(10))]),
    Rank(36, 6, rewards=[box("Large", 2), tokens(80)], quests=[
        (to.manager_level(NORI, 3), tokens(30)), to.vehicle_level(SHIP, 2, 30), to.hire_cook(4),
        to.island_level(SALMON, CYCLE, 30), to.earn_income(4), to.buy_vehicle(SHIP, 3)]),
    Rank(40, 6, rewards=[box("Small", 2), cards(SHRIMP, 5)], quests=[
        to.cook_level(4, 50), (to.takeaways(2), tokens(50)), to.island_level(SHRIMP, STORAGE, 21),
        to.harvest(SHRIMP, 4_000), (to.learn("ShrimpRoll"), gems(10)), to.hire_carrier(4)]),
    Rank(44, 7, rewards=[box("Large", 2), cards(CO_CHEF, 4), gems(10)], quests=[
        (to.manager_level(SHRIMP, 3), gems(10)), to.fridge_level(SALMON, 40), to.buy_vehicle(TRUCK, 3),
        to.hire_cook(5), to.serve(200), to.cook_level(1, 60)]),
    Rank(48, 8, quests=[
        to.cook_level(5, 55), (to.manager_level(CO_CHEF, 3), gems(10)), (to.learn("Lunch_03"), box("Small", 2)),
        (to.own(8_000_000), gems(10))]),
]

TABLE = global_level(2, unlock=100_000, starting_coins=500, stations=_STATIONS, islands=_ISLANDS, ranks=_RANKS,
                     usual_prize=income(0.5), daily=dict(visitors=300, harvested=5_000, earned=1_000_000))
# fmt: on
