/*
 * Checks the serializer on whole profiles and definitions. Filled records go to text and back to
 * show that no member or kind is lost, hand-written texts pin the stored format, and a table of
 * broken texts pins how reading fails and which place it names. The last test reads the shipped
 * tables and compares them with what the serializer writes from them. Most tests share one
 * serializer that writes indented text with type names; others are made where a different setting
 * is under test.
 */
#include "core/serialization/serializer.h"
#include "definitions/definitions_holder.h"
#include "definitions/definitions_loader.h"
#include "engine/assets/assets.h"
#include "profile/game_data.h"
#include "records/record_filler.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using namespace Definitions;
using namespace Game::FeaturesData;
using Engine::DataNode;
using testing::HasSubstr;
using testing::Not;

const Core::SharedSerializer Serializer;

std::set<std::string> TypesNamedIn(const std::string& text) {
    // The space after the colon belongs to the indented format, so this finds nothing in compact
    // text.
    constexpr std::string_view Mark = "\"$type\": \"";
    std::set<std::string> names;
    for (auto at = text.find(Mark); at != std::string::npos; at = text.find(Mark, at)) {
        // Moves past the mark, so that the name starts here and the next search cannot find the
        // same mark again.
        at += Mark.size();
        names.insert(text.substr(at, text.find('"', at) - at));
    }
    return names;
}

/// The record's text, which must read back to a record with the same text.
template <class Record>
std::string RoundTrip(const Record& record) {
    const std::string text = Serializer.SerializeString(record);
    // Comparing texts spares the records an equality operator. The plain comparison inside
    // EXPECT_TRUE also keeps a failure from printing two very long texts.
    EXPECT_TRUE(Serializer.SerializeString(*Serializer.Deserialize<Record>(Serializer.Serialize(record))) == text);
    return text;
}

TEST(RoundTrip, EveryRecordAndKindOfTheProfile) {
    GameData data;
    Testing::RecordFiller().Fill(data);
    const auto types = TypesNamedIn(RoundTrip(data));
    // A kind that is added to or removed from the profile changes this number.
    EXPECT_EQ(types.size(), 4u);
    EXPECT_TRUE(types.contains("Game.FeaturesData.Rewards.RewardData.ManagerCardRewardData, Game"));
}

TEST(RoundTrip, EveryRecordAndKindOfTheDefinitions) {
    DefinitionsHolder defs;
    Testing::RecordFiller filler;
    filler.Fill(defs);
    // Quests and managers have one trigger or bonus each, so it takes many to use all the kinds.
    auto& tasks = defs.MainGame.GlobalLevels.GlobalLevels.begin()->second.DailyTasks.DailyTasks;
    // The same filler has to be used throughout, because it remembers whose turn it is. Each added
    // task or manager then gets the next kind in place of the first one again. The keys "0" to
    // "18" do not clash with the filler's own "Key3" and "Key1".
    for (int extra = 0; extra < 19; ++extra) {
        filler.Fill(tasks.emplace_back());
        filler.Fill(defs.MainGame.Managers.Managers[std::to_string(extra)]);
    }
    const auto types = TypesNamedIn(RoundTrip(defs));
    EXPECT_EQ(types.size(), 57u);
    EXPECT_THAT(types,
                testing::IsSupersetOf({
                    "Definitions.DynamicAdPlacements.Conditions.HasNoAdsDynamicAdPlacementConditionDef, Definitions",
                    "Definitions.GameEvents.RankReachedGameEventTriggerDef, Definitions",
                    "Definitions.HardTutorials.Steps.HideTutorialSpeechStepDef, Definitions",
                }));
}

TEST(RoundTrip, AwkwardNumbersAndTextsComeBackExactly) {
    using Double = std::numeric_limits<double>;
    using Float = std::numeric_limits<float>;
    // A mix of hard cases: a fraction without an exact binary form, the sign of zero, a large
    // integer that a double has to round, both ends of the range, and infinities and NaN, for
    // which JSON has no number.
    const double doubles[] = {0.1,
                              -0.0,
                              1e22,
                              9007199254740993e3,
                              Double::max(),
                              Double::denorm_min(),
                              Double::infinity(),
                              -Double::infinity(),
                              Double::quiet_NaN()};
    const float floats[] = {
        0.1f, 7.038531e-26f, Float::max(), Float::denorm_min(), -Float::infinity(), Float::quiet_NaN()};
    GameData data;
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // In UTF-8 the four Cyrillic letters take 8 bytes, and two quotes, a backslash, a line break,
    // the zero and the exclamation mark make 14.
    data.BundleVersion = std::string("\"суші\"\\\n\0!", 14);
    // Both ends of the 64-bit range, which a detour through a double could not keep apart from
    // their neighbours.
    data.Common.Time = {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
    for (const double value : doubles) {
        // One transporter per value, so that the index in the list read back is the index in the
        // array.
        data.Main.CurrentLevel->ShipTransporters.emplace_back().IngredientsContainerSingleData.Value = value;
    }
    for (const float value : floats) {
        data.Main.CurrentLevel->TruckTransporters.emplace_back().StatePath = value;
    }

    const auto read = Serializer.DeserializeString<GameData>(Serializer.SerializeString(data));
    EXPECT_EQ(read->BundleVersion, data.BundleVersion);
    EXPECT_EQ(read->Common.Time.LastSaveTimestampMs, data.Common.Time.LastSaveTimestampMs);
    EXPECT_EQ(read->Common.Time.TotalTimeInGameMs, data.Common.Time.TotalTimeInGameMs);
    for (std::size_t index = 0; index < std::size(doubles); ++index) {
        const double value = read->Main.CurrentLevel->ShipTransporters.at(index).IngredientsContainerSingleData.Value;
        // Bits are compared because NaN is not equal to itself, while -0.0 equals 0.0 and a lost
        // sign would pass.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(doubles[index])) << doubles[index];
    }
    for (std::size_t index = 0; index < std::size(floats); ++index) {
        const float value = read->Main.CurrentLevel->TruckTransporters.at(index).StatePath;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(floats[index])) << floats[index];
    }

    data.BundleVersion = "not\xff";
    // The byte 0xFF never occurs in UTF-8. It comes back as the replacement character, so such a
    // text is changed but does not stop the saving.
    EXPECT_EQ(Serializer.DeserializeString<GameData>(Serializer.SerializeString(data))->BundleVersion, "not\uFFFD");
}

TEST(StoredFormat, AHandWrittenProfileReads) {
    // The text has an unknown member, nulls, a type name on a record that needs none, and many
    // members left out. None of this may stop the reading.
    const auto data = Serializer.DeserializeString<GameData>(R"({
        "Forgotten": [1, {"a": 2}],
        "Common": {"$type": "Game.FeaturesData.CommonGameData, Game", "Ads": null,
                   "Currencies": {"Currencies": {"Soft": {"Value": 12}, "Hard": {"Value": 0.5}}}},
        "Main": {"GlobalLevel": null, "CurrentLevel": {
            "RestaurantData": {"Cooks": [{"State": 4, "Tables": [7, -1]}], "Orders": {"7": {"RecipeId": "Onigiri"}}},
            "ShipTransporters": [{"DeliveryOrderData": {"ResourceId": "Nori"}}, {}],
            "Orders": {"GeneratedOrders": [{"RewardType": 1, "Rewards": [
                {"$type": "Game.FeaturesData.Rewards.RewardData.LootBoxRewardData, Game", "LootBoxId": "Box"}]}]}}}})");

    const auto& level = *data->Main.CurrentLevel;
    // Soft is written first, while Hard would come first if the names were sorted.
    EXPECT_EQ(data->Common.Currencies.Currencies.begin()->second.Value, 12);
    // A null in the text leaves the default record in place, here with index 1.
    EXPECT_EQ(data->Main.GlobalLevel.GlobalLevelIndex, 1);
    EXPECT_EQ(level.RestaurantData.Cooks.at(0).State, CookState::Cooking);
    // Members missing from the text keep their defaults: -1 here and 1 for the multiplier below.
    EXPECT_EQ(level.RestaurantData.Cooks.at(0).ActiveRestaurantOrderId, -1);
    EXPECT_EQ(level.RestaurantData.Orders.at(7).MasterpieceMultiplier, 1);
    EXPECT_EQ(level.ShipTransporters.at(0).DeliveryOrderData.value().ResourceId, "Nori");
    // An empty object has no delivery order, so the optional stays empty, unlike that of its
    // neighbour.
    EXPECT_FALSE(level.ShipTransporters.at(1).DeliveryOrderData);
    // The cast to a reference throws if the reward was read as another kind.
    EXPECT_EQ(dynamic_cast<LootBoxRewardData&>(*level.Orders.GeneratedOrders.at(0)->Rewards.at(0)).LootBoxId, "Box");
}

TEST(StoredFormat, WritingIndentsAndLeavesOutWhatIsAbsentOrUnwanted) {
    const std::string profile = Serializer.SerializeString(GameData());
    EXPECT_THAT(profile, testing::StartsWith("{\n  \"GamePartType\": 0,\n  \"Common\": {\n    \"Time\": {\n"));
    EXPECT_THAT(profile, HasSubstr("\"LastIncomePerMinute\": 0.0\n"));
    // An empty text is a value; only an empty optional or pointer is left out.
    EXPECT_THAT(profile, testing::EndsWith("\n  \"BundleVersion\": \"\"\n}"));
    EXPECT_THAT(profile, Not(HasSubstr("OrderInProgress")));
    std::vector<std::string> mainMembers;
    // An ordered document is needed here, as the library's usual one sorts members by name and
    // would hide the order written.
    const auto written = nlohmann::ordered_json::parse(profile);
    for (const auto& [name, value] : written["Main"].items()) {
        mainMembers.push_back(name);
    }
    EXPECT_THAT(mainMembers, testing::ElementsAre("GlobalLevel", "CurrentLevel", "Managers", "Recipes", "LootBoxes",
                                                  "HardTutorial", "DailyTasksData"));

    DefinitionsHolder defs;
    // The price is in a currency, so the product id has no use, and the expected text passes from
    // the price straight to the rewards without it.
    defs.Offers.Offers["Gems"] = {.PriceType = OfferPriceType::Currency, .ProductId = "Unused"};
    defs.MainGame.Managers.TierUiSettings[Tier::Epic] = {};
    defs.MainGame.HardTutorials.Lines["First"].Steps = {std::make_shared<SavePointTutorialStepDef>()};
    const std::string compact = Core::SharedSerializer::CreateUntypedSerializer().SerializeString(defs);
    // As a value an enum is written as its number, here 2, while as a map key it is written by
    // name, such as Epic below.
    EXPECT_THAT(compact,
                HasSubstr(R"("Gems":{"PriceType":2,"CurrencyPrice":{"CurrencyId":"","Amount":0.0},"Rewards":[],)"));
    EXPECT_THAT(compact, HasSubstr(R"("TierUiSettings":{"Epic":{)"));
    // The step starts with its first member: this serializer writes no type names, so its text
    // cannot tell the kinds apart.
    EXPECT_THAT(compact, HasSubstr(R"("Steps":[{"StepIndex":0,"PointId":""}])"));
}

TEST(StoredFormat, AMapInTheTextReplacesTheDefaultWhole) {
    const auto defs = Serializer.DeserializeString<DefinitionsHolder>(
        R"({"Purchases": {"Purchases": {"Bare": {}, "Named": {"StoreIds": {"GP": "gems"}}}}})");
    // Bare does not mention the ids and keeps the default three. Named gives a map of its own and
    // has just that one entry, not its entry merged with the defaults.
    EXPECT_EQ(defs->Purchases.Purchases.at("Bare").StoreIds.size(), 3u);
    EXPECT_EQ(defs->Purchases.Purchases.at("Named").StoreIds.size(), 1u);
}

std::string WithReward(const std::string& reward) {
    // The reward ends up at Main.CurrentLevel.Orders.GeneratedOrders.0.Rewards.0, which is the
    // place that the messages below end with.
    return R"({"Main": {"CurrentLevel": {"Orders": {"GeneratedOrders": [{"Rewards": [)" + reward + "]}]}}}}";
}

std::string RewardOfType(const std::string& type) {
    // The type is a full name, a comma and an assembly, as in "Engine.Object, Game".
    return WithReward(R"({"$type": ")" + type + "\"}");
}

auto FailsWith(const std::string& part) {
    return testing::ThrowsMessage<Engine::ContentException>(HasSubstr(part));
}

TEST(BadInput, IsRefusedSayingWhere) {
    // Pairs of a text and a part of the message it must cause. The deep nesting sits under an
    // unknown member, so passing over members has to limit its depth too. The whole numbers are
    // just out of range: 3000000000 is above the 32-bit limit of 2147483647, and
    // 9223372036854775808 is one more than 64 bits can hold. The key "1st" shows that a number at
    // the start of a key is not enough.
    const std::pair<std::string, std::string> cases[] = {
        {"", "parse error"},
        {"{\n\"Main\": {,}}", "line 2"},
        {"[]", "expected an object"},
        {"{\"Unknown\":" + std::string(100'000, '['), "nested too deeply"},
        {R"({"Common": {"Ads": {"NoAds": 1}}})", "Common.Ads.NoAds: expected true or false"},
        {R"({"Common": {"Ads": {"RewardedAdsWatchCount": 1.5}}})", "RewardedAdsWatchCount: expected a whole number"},
        {R"({"Common": {"Ads": {"RewardedAdsWatchCount": 3000000000}}})", "expected a smaller number"},
        {R"({"Common": {"Time": {"TotalTimeInGameMs": 9223372036854775808}}})", "expected a smaller number"},
        {R"({"Common": {"Currencies": {"Currencies": {"Soft": {"Value": "many"}}}}})", "Soft.Value: expected a number"},
        {R"({"Main": {"CurrentLevel": {"RestaurantData": {"Orders": {"1st": {}}}}}})", "Orders.1st: this map cannot"},
        {R"({"$type": "Game.FeaturesData.CommonGameData, Game"})", "a kind of GameData"},
        {WithReward("null"), "Rewards.0: expected an object"},
        {WithReward("{}"), "Rewards.0: expected a \"$type\" that is a kind of IRewardData, found none"},
        {RewardOfType("Game.Reward, System"), "Not allowed BindToType from different assembly: System"},
        {RewardOfType("Engine.Object, Game"), "Not allowed BindToType type: Engine.Object"},
        {RewardOfType("Definitions.Rewards.LootBoxRewardDef, Definitions"), "a kind of IRewardData"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Serializer.DeserializeString<GameData>(text); }, FailsWith(message));
    }
    // The default serializer does not check names against the allowed ones, so the same type gets
    // further and fails because it is no reward.
    EXPECT_THAT([] { Core::DefaultSerializer().DeserializeString<GameData>(RewardOfType("Engine.Object, Game")); },
                FailsWith("a kind of IRewardData"));
}

TEST(BadInput, AKindThatCouldNotBeReadIsNotWritten) {
    // A kind that the serializer has never heard of. Writing must fail, as the text could not be
    // read again later.
    struct Stranger : IRewardData {};
    GameData data;
    auto& order = data.Main.CurrentLevel->Orders.GeneratedOrders.emplace_back(std::make_shared<GeneratedOrderData>());
    order->Rewards = {std::make_shared<Stranger>()};
    EXPECT_THROW(Serializer.SerializeString(data), Engine::InvalidOperationException);
    EXPECT_THROW(Core::DefaultSerializer().SerializeString(data), Engine::ArgumentException);

    // The kind is now a known one, so what fails is the assembly check of a serializer made with
    // true.
    order->Rewards = {std::make_shared<LootBoxRewardData>("Box")};
    EXPECT_THAT([&] { Core::SharedSerializer(true).SerializeString(data); },
                testing::ThrowsMessage<Engine::Exception>(HasSubstr("from not allowed assembly")));
}

/// The reader passes over unknown members, so a misspelt name in the tables would go unnoticed.
void ExpectAllMembersKept(const DataNode& source, const DataNode& written) {
    if (source.IsArray()) {
        const auto kept = written.Elements();
        // Elements are matched by position.
        for (std::size_t index = 0; const auto& element : source.Elements()) {
            ExpectAllMembersKept(element, kept.at(index++));
        }
    } else if (source.IsObject()) {
        for (const auto& [name, value] : source.Members()) {
            // The walk follows the source, so members that the writer adds, such as defaults, do
            // no harm. Just the presence of names is checked; plain values are not compared.
            if (const auto kept = written.Find(name)) {
                ExpectAllMembersKept(value, *kept);
            } else {
                // A null or an empty text may be dropped, since reading it gives the same as
                // leaving it out. Anything else that is missing is reported with its place in the
                // source.
                EXPECT_TRUE(value.IsNull() || (value.IsString() && value.AsString().empty())) << value.Where();
            }
        }
    }
}

TEST(DefinitionsLoader, ReadsAllOfTheShippedTablesAndKeepsThemThroughAFailedLoad) {
    const Testing::TestEngine engine;
    DefinitionsLoader loader;
    loader.LoadFromResources();
    const auto shipped = loader.Defs();
    ExpectAllMembersKept(Engine::Assets::ReadData("definitions", "Definitions"),
                         DataNode::Parse(Serializer.SerializeString(*shipped), "written"));

    // The serializer accepts null and returns no record, so it is the loader that has to refuse
    // it.
    EXPECT_EQ(Serializer.DeserializeString<DefinitionsHolder>("null"), nullptr);
    EXPECT_THAT([&] { loader.LoadFromText("null"); }, FailsWith("found null"));
    // The loader still hands out the very same definitions, not an equal copy and not nothing.
    EXPECT_EQ(loader.Defs(), shipped);
}

} // namespace
