/*
 * Checks two stores of reusable things: pools that hand out and take back scene objects, and a
 * manager that holds preloaded resources for named owners. Both draw on one "Card" template
 * registered as content in the test engine, whose size of 40 by 20 shows whether an instance was
 * restored. Pooled instances hang under _root, so its child count tells how many are there.
 */
#include "core/pools/pool_exceptions.h"
#include "core/pools/pool_manager.h"
#include "core/pools/scenic_poolable_object.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

namespace Core {
namespace {

using Engine::Object;
using Engine::Template;
using testing::StartsWith;
using testing::ThrowsMessage;

class Stores : public testing::Test {
protected:
    Stores() { _engine.AddContent("templates/Card.json", R"({"RectTransform": {"size": [40, 20]}})"); }

    ScenicObjectsPool& MakePool(PoolSettings settings = {}) {
        return _pools.CreatePool("Card", {settings, Engine::Assets::Load<Template>("Card"), &_root});
    }

    void Preload(std::vector<std::string> names, const std::string& owner) {
        // Runs the loading routine by hand, with one engine frame after each advance. An error of
        // the preload leaves through this loop into the test.
        for (auto routine = _resources.PreloadResourcesAsync<Template>(std::move(names), {owner}); routine.Advance();) {
            _engine.Step();
        }
    }

    Testing::TestEngine _engine;
    Object& _root = Object::Create("Root");
    PoolManager _pools;
    ResourceManager _resources;
};

TEST_F(Stores, APoolReusesTheLastReturnedInstanceWithItsLayoutRestored) {
    ScenicObjectsPool& pool = MakePool({.PreloadCount = 2});
    Object& first = pool.GetItem();
    auto& second = _pools.GetItemFromPool<Engine::RectTransform>("Card");
    EXPECT_EQ(_root.ChildCount(), 2);

    second.GetObject().SetParent(nullptr);
    second.Stretch();
    pool.DisposeItem(first);
    pool.DisposeItem(second.GetObject());
    // Returned a second time on purpose: the count stays 2, so no duplicate is stored that two
    // users could later share. As the last one returned, it is also handed out next, back under
    // _root and at its template's size.
    pool.DisposeItem(second.GetObject());
    EXPECT_EQ(pool.FreeItemsCount(), 2);
    EXPECT_EQ(&pool.GetItem(), &second.GetObject());
    EXPECT_EQ(second.GetObject().Parent(), &_root);
    EXPECT_EQ(second.Size(), Engine::Vector2(40, 20));
}

TEST_F(Stores, WithoutPoolingAReturnedInstanceIsDestroyed) {
    ScenicObjectsPool& pool = MakePool({.Pooling = false});
    pool.DisposeItem(pool.GetItem());
    _engine.Step();
    EXPECT_EQ(pool.FreeItemsCount() + _root.ChildCount(), 0);
}

TEST_F(Stores, AnInstanceThatIsOutSurvivesItsPoolsDestruction) {
    Object& out = MakePool({.PreloadCount = 3}).GetItem();
    out.SetParent(nullptr);
    // Takes the two free instances along, while the detached third lives on. Returning that one
    // without its pool puts it back under _root, which makes the count 1, and a new pool with the
    // same id doesn't pick it up.
    _pools.DestroyAllPools();
    _engine.Step();
    ScenicPoolableObject::DisposeAny(out);
    EXPECT_EQ(_root.ChildCount(), 1);
    EXPECT_NE(&MakePool().GetItem(), &out);
}

TEST_F(Stores, PoolMisuseIsRefused) {
    EXPECT_THAT([&] { _pools.GetPool("Card"); },
                ThrowsMessage<PoolManagerException>("Missing pool with id: Card in PoolManager"));
    // No template is given, so creation fails. The id stays free, as MakePool succeeds with it
    // next.
    EXPECT_THROW(_pools.CreatePool("Card", {}), PoolException);
    const ScenicObjectsPool& pool = MakePool();
    EXPECT_THAT([&] { MakePool(); }, ThrowsMessage<PoolManagerException>("Pool with id Card already registered"));
    EXPECT_THAT(
        [&] { _pools.GetItemFromPool<Engine::Sprite>("Card"); },
        ThrowsMessage<PoolException>(StartsWith("Pool cast exception. Pool with id Card isn't pool of type Sprite")));
    EXPECT_EQ(pool.FreeItemsCount(), 1);
    EXPECT_THAT([&] { ScenicPoolableObject::DisposeAny(_root); },
                ThrowsMessage<PoolException>("Scenic object dispose exception. Item Root of type Object doesn't have "
                                             "PoolableObject component, but it have to be poolable in "
                                             "ScenicObjectsPool"));
}

TEST_F(Stores, AResourceStaysUntilItsLastOwnerIsUnloaded) {
    Preload({"Card"}, "Ui");
    Preload({"Card"}, "Scene");
    _resources.UnloadForOwner({"Ui"});
    // A weak pointer, because a shared one held here would keep the template alive and hide
    // whether unloading the last owner frees it.
    const std::weak_ptr card = _resources.LoadResourcePreloaded<Template>("Card");
    EXPECT_THROW(_resources.LoadResourcePreloaded<Engine::Sprite>("Card"), Engine::InvalidOperationException);

    _resources.UnloadForOwner({"Scene"});
    EXPECT_TRUE(card.expired());
    EXPECT_THAT([&] { _resources.LoadResourcePreloaded<Template>("Card"); },
                ThrowsMessage<ResourceSystemException>("Can't found preloaded resource for Card"));
}

TEST_F(Stores, AFailedPreloadKeepsNothing) {
    // Wraps a preload into a call without arguments, since the matcher has to run it itself to
    // catch the error.
    const auto preload = [&](std::vector<std::string> names) { return [this, names] { Preload(names, "Ui"); }; };
    const std::weak_ptr card = Engine::Assets::Load<Template>("Card");
    EXPECT_THAT(preload({"Card", "Card"}), ThrowsMessage<ResourceSystemException>("Load list has duplicate: Card"));
    // All that are missing are named at once, each with its cause, and what did load is let go.
    EXPECT_THAT(preload({"Nowhere", "Card", "Elsewhere"}),
                ThrowsMessage<ResourceSystemException>(
                    "Request not loaded resources: Nowhere, Elsewhere (templates/Nowhere.json: there is no such file; "
                    "templates/Elsewhere.json: there is no such file)"));
    EXPECT_TRUE(card.expired());
}

} // namespace
} // namespace Core
