"""The festival bay: about three hours to the top rank. Brings eel."""

from ..kit import goals as to
from ..kit import stations
from ..kit.curves import Prices, Ramp
from ..kit.goals import CYCLE, STORAGE, YIELD
from ..kit.ladder import Rank
from ..kit.records import CHEF, CO_CHEF, EEL, NORI, RICE, SALMON, SHIP, SHRIMP, TRUCK
from ..kit.rewards import box, cards, gems, income, tokens
from ..kit.stations import FREE, island
from .common import global_level

# fmt: off
_STATIONS = dict(
    cooks=stations.cooks(unlock=[FREE, 2_500, 100_000, 2_500_000, 25_000_000, 180_000_000], levels=100,
                         prices=Prices(100, 1.15), markup=1.35, dish_price=Ramp(1, 240, jump=1.2)),
    carriers=stations.carriers(unlock=[FREE, 10_000, 400_000, 9_000_000, 90_000_000], levels=80,
                               prices=Prices(150, 1.15), markup=2.5,
                               speed=Ramp(1.6, 3.6), capacity=Ramp(40, 580, jump=1.15)),
    fridges=stations.fridges(levels=80, capacity=Ramp(54, 2_900, jump=1.15),
                             prices={SALMON: Prices(200, 1.15), RICE: Prices(250, 1.15), NORI: Prices(300, 1.15),
                                     SHRIMP: Prices(150, 1.15), EEL: Prices(200, 1.15)}),
    ships=stations.ships(unlock=[FREE, 25_000, 600_000, 35_000_000], levels=80, prices=Prices(200, 1.15),
                         markup=2.5, speed=Ramp(2.2, 5.5), capacity=Ramp(44, 1_300, jump=1.15)),
    trucks=stations.trucks(unlock=[FREE, 250_000, 6_000_000, 120_000_000], levels=80, prices=Prices(300, 1.15),
                           markup=2.5, speed=Ramp(2.2, 5.5), capacity=Ramp(22, 720, jump=1.15)),
)

_STEPS = [1, 2, 3, 4, 5, 6, 7]
_ISLANDS = [
    island(SALMON, unlock=FREE, prices=Prices(200, 1.15), base_yield=8, yield_steps=_STEPS),
    island(RICE, after=SALMON, unlock=600, prices=Prices(250, 1.15), base_yield=10, yield_steps=_STEPS),
    island(NORI, after=RICE, unlock=3_500, prices=Prices(400, 1.15), base_yield=14, yield_steps=_STEPS),
    island(SHRIMP, after=NORI, unlock=200_000, prices=Prices(8_000, 1.15), base_yield=190,
           yield_steps=[2, 4, 6, 8, 10]),
    island(EEL, after=SHRIMP, unlock=4_000_000, prices=Prices(60_000, 1.15), base_yield=150,
           yield_steps=[3, 6, 9, 12, 15]),
]

_RANKS = [
    Rank(12, 3, rewards=[box("Small", 3)], quests=[
        to.cook_level(1, 5), to.serve(8), to.island_level(SALMON, YIELD, 4), to.open_island(RICE),
        (to.takeaways(1), gems(5))]),
    Rank(18, 4, rewards=[cards(SALMON, 15), tokens(120)], quests=[
        to.carrier_level(1, 8), to.vehicle_level(SHIP, 1, 6), to.cook_level(1, 15), to.open_island(NORI),
        to.vehicle_level(TRUCK, 1, 8), (to.hire_cook(2), gems(5))]),
    Rank(24, 4, rewards=[box("Small", 3), cards(CHEF, 5)], quests=[
        (to.manager_level(SALMON, 4), tokens(40)), to.hire_carrier(2), to.fridge_level(RICE, 15),
        to.cook_level(2, 25), to.buy_vehicle(SHIP, 2), to.serve(60), to.hire_cook(3)]),
    Rank(29, 5, rewards=[box("Large", 3), tokens(120)], quests=[
        to.cook_level(3, 35), to.open_island(SHRIMP), to.buy_vehicle(TRUCK, 2), to.hire_carrier(3),
        (to.takeaways(2), tokens(60)), to.island_level(SHRIMP, YIELD, 11), to.buy_vehicle(SHIP, 3)]),
    Rank(34, 5, rewards=[box("Small", 3), cards(EEL, 8)], quests=[
        (to.manager_level(CHEF, 3), gems(10)), to.fridge_level(SHRIMP, 35), to.hire_cook(4),
        to.harvest(SALMON, 8_000), to.open_island(EEL), (to.learn("UnagiSushi"), gems(10))]),
    Rank(39, 6, rewards=[box("Large", 3), tokens(160)], quests=[
        (to.manager_level(EEL, 3), tokens(60)), to.island_level(EEL, YIELD, 11), to.buy_vehicle(TRUCK, 3),
        to.cook_level(4, 60), to.hire_carrier(4), to.earn_income(6), (to.learn("Lunch_04"), gems(10))]),
    Rank(44, 6, rewards=[box("Small", 3), cards(CO_CHEF, 15)], quests=[
        to.fridge_level(EEL, 45), (to.takeaways(3), tokens(100)), to.hire_cook(5),
        to.island_level(NORI, CYCLE, 50), to.buy_vehicle(SHIP, 4), to.serve(300)]),
    Rank(49, 7, rewards=[box("Large", 3), tokens(200)], quests=[
        (to.manager_level(CO_CHEF, 5), gems(10)), to.cook_level(5, 75), to.island_level(EEL, STORAGE, 31),
        (to.learn("Lunch_05"), gems(10)), to.harvest(EEL, 40_000), to.hire_carrier(5)]),
    Rank(54, 8, rewards=[box("Large", 3), gems(20)], quests=[
        to.buy_vehicle(TRUCK, 4), to.vehicle_level(SHIP, 1, 70), to.hire_cook(6),
        (to.takeaways(3), tokens(150)), to.cook_level(6, 80), to.earn_income(7)]),
    Rank(60, 8, quests=[
        (to.learn("Set_01"), box("Large", 3)), to.cook_level(1, 100), to.serve(1_000),
        (to.own(1_500_000_000), gems(100))]),
]

TABLE = global_level(3, unlock=16_000_000, starting_coins=1_200, stations=_STATIONS, islands=_ISLANDS, ranks=_RANKS,
                     usual_prize=income(0.75), daily=dict(visitors=500, harvested=15_000, earned=50_000_000))
# fmt: on
