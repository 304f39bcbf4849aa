/*
 * Brings up the SDK and then the store, and logs how purchases end. OnStarted builds and starts
 * the SDK root and launches Initialize, which waits for the root before it starts the store. Until
 * that routine has finished, Purchase logs an error and buys nothing.
 */
#include "demo_script.h"

#include "engine/base/log.h"
#include "engine/scene/component_registry.h"

namespace Brevanto::Example {

NERILO_REGISTER_COMPONENT(DemoScript)

void DemoScript::Purchase(const std::string& productId) const {
    if (_isInitialized) {
        _inappController.Buy(productId);
    } else {
        Engine::Log::Error("InappController is not initialized yet!");
    }
}

void DemoScript::OnStarted() {
    _root.emplace(SdkOptions{.Application = {"org.example.demo", "1.0"}, .AttributionDevKey = "your-key"},
                  _attribution);
    _root->Start(false, false);
    _tasks.Run(Initialize());
}

Engine::Routine DemoScript::Initialize() {
    co_yield Engine::WaitUntil{[this] { return _root->IsInitialized(); }};
    // Subscribed before the store starts, because a purchase that succeeds with no subscriber is
    // queued by InappController instead of being reported here.
    _inappController.OnResultPurchase.Subscribe(GetPurchaseResult);
    co_yield _inappController.Initialize({{.Id = _productId, .StoreSpecificId = _storeProductId}});
    _isInitialized = true;
    Engine::Log::Info("InappController success initialized");
}

void DemoScript::GetPurchaseResult(const ResultPurchase& result) {
    const std::string& id = result.Product.Definition.Id;
    const char* reason = boost::describe::enum_to_string(result.PurchaseFailureReason, "");
    Engine::Log::Info(result.IsSuccess ? fmt::format("Purchase {} is succeeded", id)
                                       : fmt::format("Purchase {} is failed with reason: {}", id, reason));
}

} // namespace Brevanto::Example
