/*
 * Pins the generated tables of resource packs and label keys by their sizes and a few chosen
 * entries, so that a regenerated table that lost, gained or renamed something is noticed. A wanted
 * change to the tables means changing the numbers here as well.
 */
#include "generated/labels_map.h"
#include "generated/resource_map.h"

#include <gmock/gmock.h>

namespace {

using Generated::LabelsMap;
using Generated::ResourceMap;
using testing::Contains;

// The packs are loaded by these names, misspellings and all, so tidying one up loses the resource.
TEST(GeneratedMaps, KeepEveryPackWholeWithItsNamesAsTheyAre) {
    const std::pair<const std::vector<std::string>&, std::size_t> packs[] = {
        {ResourceMap::LocalizationPack, 2}, {ResourceMap::MaterialsPack, 2}, {ResourceMap::MusicPack, 1},
        {ResourceMap::PrefabsPack, 27},     {ResourceMap::ScenesPack, 1},    {ResourceMap::SoundsUiPack, 2},
        {ResourceMap::SpritesPack, 86},     {ResourceMap::SpritesUIPack, 1}, {ResourceMap::SystemUiPack, 28},
        {ResourceMap::UiPack, 98},          {ResourceMap::VFXPack, 31},
    };
    for (const auto& [pack, size] : packs) {
        // The first entry is printed to tell which pack is meant, since the packs carry no name in
        // this list.
        EXPECT_EQ(pack.size(), size) << pack.front();
    }
    EXPECT_THAT(ResourceMap::PrefabsPack, Contains("Manager_RIce"));
    EXPECT_THAT(ResourceMap::SpritesPack, Contains("Icon_Quest_UpgradeManadger"));
    EXPECT_THAT(ResourceMap::VFXPack, Contains("VFX_Restrant_Upgrade"));
    EXPECT_TRUE(ResourceMap::SpriteToAtlasMap.empty() && ResourceMap::MultipleSpritesMap.empty());
}

TEST(GeneratedMaps, ListEveryLabelKeyWithTheBuiltInOnesLast) {
    // This must hold before index 253 is read. With 303 keys, the built-in ones are the last 50,
    // from 253 to 302.
    ASSERT_EQ(LabelsMap::All.size(), 303u);
    EXPECT_STREQ(LabelsMap::All.front(), "PerSecondFormat");
    // The labels shown before a language has loaded come last.
    EXPECT_STREQ(LabelsMap::All[253], "Culture");
    EXPECT_STREQ(LabelsMap::All.back(), "Timer_Minutes");
}

} // namespace
