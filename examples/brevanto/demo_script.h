/*
 * Declares a component that owns the SDK root, a local store and the objects between that store
 * and the purchase calls.
 */
#pragma once

#include "brevanto/brevanto_sdk_root.h"
#include "engine/scene/component.h"
#include "inapp_controller.h"
#include "platform/attribution/local_attribution_service.h"
#include "platform/store/local_store.h"

namespace Brevanto::Example {

/// Starts the SDK with its default settings, then the store, and buys a product when asked to.
class DemoScript final : public Engine::Component {
public:
    void Purchase() const { Purchase(_productId); }
    void Purchase(const std::string& productId) const;

private:
    void OnStarted() override;
    Engine::Routine Initialize();
    static void GetPurchaseResult(const ResultPurchase& result);

    std::string _productId;
    std::string _storeProductId;

    // Declared before the root, which is given a reference to it, and so destroyed after it.
    Platform::LocalAttributionService _attribution;
    // The store, its listener and the controller must stay in this order, since each later one is
    // constructed from the one before it.
    Platform::LocalStore _store;
    std::optional<BrevantoSdkRoot> _root;
    IAPStoreListener _storeListener{_store};
    InappController _inappController{_storeListener};
    bool _isInitialized = false;
    Tasks _tasks;

    NERILO_FIELDS(DemoScript, Component, _productId, _storeProductId)
};

} // namespace Brevanto::Example
