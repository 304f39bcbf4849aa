/*
 * Creates instances, hands them out and parks them again when they are disposed of. GetItem
 * subscribes to the instance's OnDispose, and that event leads to HandleDispose, which parks or
 * destroys it. Instances in use are not listed here; the pool hears of them through that
 * subscription alone.
 */
#include "core/pools/scenic_objects_pool.h"

#include "core/pools/pool_exceptions.h"
#include "core/pools/scenic_poolable_object.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace Core {

ScenicObjectsPool::ScenicObjectsPool(ScenicPoolSettings settings) : _settings(std::move(settings)) {
    if (!_settings.Context) {
        throw PoolException("Pool context is NULL");
    }
    for (int count = 0; count < _settings.PreloadCount; ++count) {
        // Works in the constructor because it does not subscribe; shared_from_this would throw
        // here.
        Extend();
    }
}

Engine::Object& ScenicObjectsPool::GetItem() {
    Engine::Handle<ScenicPoolableObject> item;
    // Someone else may have destroyed a free instance.
    for (; !item && !_freeItems.empty(); _freeItems.pop_back()) {
        // The loop's step pops this entry even when it is the one taken, and destroyed ones are
        // dropped on the way.
        item = _freeItems.back();
    }
    if (!item) {
        item = &Create();
    }
    item->Use();
    // Made before subscribing, so that the handler can hold its own subscription and cancel it.
    // Each trip out gets a new one, and a second Dispose no longer reaches the pool.
    const auto link = std::make_shared<Engine::Subscription>();
    *link = item->OnDispose.Subscribe([pool = shared_from_this(), link](ScenicPoolableObject& returned) {
        link->Cancel();
        pool->HandleDispose(returned);
    });
    return item->GetObject();
}

void ScenicObjectsPool::DisposeItem(Engine::Object& item) {
    ScenicPoolableObject::DisposeAny(item);
}

void ScenicObjectsPool::Extend() {
    ScenicPoolableObject& item = Create();
    MoveItemToPool(item.GetObject());
    _freeItems.emplace_back(&item);
}

void ScenicObjectsPool::ClearFromFreeItems() {
    // The list is emptied before anything is destroyed, so code that runs during destruction
    // cannot disturb this loop.
    for (const auto& item : std::exchange(_freeItems, {})) {
        if (item) {
            Engine::Destroy(item->GetObject());
        }
    }
}

ScenicPoolableObject& ScenicObjectsPool::Create() {
    Engine::Object& instance = Engine::Instantiate(*_settings.Context, _settings.Root.Get());
    if (const auto* rect = Engine::RectTransform::Find(&instance)) {
        // Taken before any user can change the layout, for MoveItemToPool to restore.
        _initRectTransformSettings = {rect->AnchorMin(), rect->AnchorMax(), rect->OffsetMin(), rect->OffsetMax()};
    }
    auto* marker = instance.FindComponent<ScenicPoolableObject>();
    return marker != nullptr ? *marker : instance.AddComponent<ScenicPoolableObject>();
}

void ScenicObjectsPool::HandleDispose(ScenicPoolableObject& item) {
    // Also one that is to be destroyed, so that it leaves its layout at once.
    MoveItemToPool(item.GetObject());
    // Without pooling, preloaded instances are still handed out first, but none is kept on return.
    if (_settings.Pooling) {
        _freeItems.emplace_back(&item);
    } else {
        Engine::Destroy(item.GetObject());
    }
}

void ScenicObjectsPool::MoveItemToPool(Engine::Object& item) const {
    item.SetParent(_settings.Root.Get(), false);
    item.GetTransform().SetLocalPosition({0, HideShift, 0});
    // The scale becomes 1 whatever the template had, so a user's scaling does not reach the next
    // one.
    item.GetTransform().SetLocalScale(Engine::Vector3(1));
    if (const auto& layout = _initRectTransformSettings) {
        Engine::RectTransform& rect = Engine::RectTransform::Of(item);
        rect.SetAnchors(layout->AnchorMin, layout->AnchorMax);
        rect.SetOffsets(layout->OffsetMin, layout->OffsetMax);
    }
}

} // namespace Core
