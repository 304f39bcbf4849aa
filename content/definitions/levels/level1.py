"""The fishing village: about half an hour. The tutorial buys the first cook, island and ship."""

from ..kit import goals as to
from ..kit import stations
from ..kit.curves import Prices, Ramp
from ..kit.goals import CYCLE, STORAGE, YIELD
from ..kit.ladder import Rank
from ..kit.records import CHEF, CO_CHEF, NORI, RICE, SALMON, SHIP, TRUCK
from ..kit.rewards import box, cards, coins, gems, income, tokens
from ..kit.stations import FREE, island
from .common import global_level

# fmt: off
_STATIONS = dict(
    cooks=stations.cooks(unlock=[10, 350, 3_000, 14_000], levels=50,
                         prices=Prices(8, 1.15), markup=1.5, dish_price=Ramp(1, 21, jump=1.25)),
    carriers=stations.carriers(unlock=[FREE, 900, 8_000], levels=30, prices=Prices(15, 1.15), markup=2.5,
                               speed=Ramp(1.6, 2.8), capacity=Ramp(4, 44, jump=1.2)),
    fridges=stations.fridges(levels=30, capacity=Ramp(9, 140, jump=1.2),
                             prices={SALMON: Prices(15, 1.15), RICE: Prices(30, 1.15), NORI: Prices(60, 1.15)}),
    ships=stations.ships(unlock=[20, 1_800], levels=30, prices=Prices(20, 1.15), markup=3,
                         speed=Ramp(2.2, 3.6), capacity=Ramp(5, 50, jump=1.2)),
    trucks=stations.trucks(unlock=[FREE, 5_000], levels=30, prices=Prices(30, 1.15), markup=3,
                           speed=Ramp(2.2, 3.6), capacity=Ramp(5, 44, jump=1.2)),
)

_ISLANDS = [
    island(SALMON, unlock=20, prices=Prices(10, 1.15), base_yield=3, yield_steps=[1, 2, 3], cycle=Ramp(10, 7),
           stored_cycles=3),
    island(RICE, after=SALMON, unlock=150, prices=Prices(35, 1.15), base_yield=6, yield_steps=[1, 2, 3]),
    island(NORI, after=RICE, unlock=800, prices=Prices(120, 1.15), base_yield=6, yield_steps=[1, 2, 3]),
]

_RANKS = [
    # The first rank starts while the income is 0, so its prizes are plain coins.
    Rank(10, 3, rewards=[gems(10), coins(60)],
         opening=[(to.hire_cook(1), coins(10)), (to.open_island(SALMON), coins(10)),
                  (to.buy_vehicle(SHIP, 1), coins(10))],
         quests=[(to.serve(3), coins(20)), (to.cook_level(1, 4), coins(20)),
                 (to.island_level(SALMON, YIELD, 3), coins(25))]),
    Rank(12, 3, rewards=[box("Small", 1), cards(SALMON, 2)], quests=[
        to.carrier_level(1, 3), to.vehicle_level(SHIP, 1, 3), to.open_island(RICE),
        to.island_upgrades(None, 4), (to.learn("SushiSalmon"), gems(5))]),
    Rank(16, 4, rewards=[box("Small", 1), cards(CO_CHEF, 2), tokens(20)], quests=[
        to.cook_level(1, 10), to.fridge_level(SALMON, 4), to.island_upgrades(RICE, 3, YIELD),
        to.vehicle_level(TRUCK, 1, 4), to.spend(400), (to.hire_cook(2), tokens(10))]),
    Rank(19, 4, rewards=[cards(SALMON, 5), tokens(40)], quests=[
        to.cook_level(2, 10), to.carrier_level(1, 10), to.open_island(NORI),
        to.harvest(RICE, 150), (to.learn("Onigiri"), gems(5)), to.serve(25)]),
    Rank(22, 5, rewards=[box("Large", 1), cards(CHEF, 1), tokens(30)], quests=[
        (to.manager_upgrades(1), tokens(15)), to.hire_carrier(2), to.island_level(None, YIELD, 11),
        to.fridge_level(RICE, 10), to.cook_level(1, 20), to.buy_vehicle(SHIP, 2),
        (to.learn("RollSalmon"), gems(5))]),
    Rank(26, 6, rewards=[box("Small", 1), cards(CO_CHEF, 3), tokens(40)], quests=[
        to.hire_cook(3), to.vehicle_level(TRUCK, 1, 15), to.island_level(RICE, CYCLE, 10),
        to.cook_level(3, 20), to.earn_income(2), (to.learn("Lunch_01"), gems(5))]),
    Rank(30, 6, rewards=[box("Large", 1), gems(15)], quests=[
        (to.manager_level(CO_CHEF, 2), tokens(20)), to.buy_vehicle(TRUCK, 2), to.island_level(NORI, STORAGE, 11),
        to.hire_carrier(3), to.cook_level(1, 30), to.hire_cook(4), to.serve(60)]),
    Rank(34, 7, quests=[
        to.cook_level(4, 25), to.carrier_level(2, 20), (to.learn("Lunch_02"), box("Small", 1)),
        (to.own(50_000), gems(10))]),
]

TABLE = global_level(1, unlock=0, starting_coins=60, stations=_STATIONS, islands=_ISLANDS, ranks=_RANKS,
                     usual_prize=income(0.25), daily=dict(visitors=150, harvested=1_500, earned=25_000))
# fmt: on
