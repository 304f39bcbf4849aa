#pragma once

#include "engine/base/handle.h"
#include "platform/ads/ad_mediation.h"

#include <map>

namespace Engine {
class Object;
}

namespace Platform {

/// The desktop's stand-in for an ad service. Its one ad is a card that says so and counts down; it sends nothing and
/// earns nothing.
class LocalAdMediation final : public IAdMediation {
public:
    static constexpr char NetworkName[] = "Local";
    static constexpr float AnswerSeconds = 0.5f;
    static constexpr int NoFillCode = 204;
    static constexpr int NotReadyCode = -24;

    bool IsInitialized() const override { return _initialized; }
    void Initialize(const std::string& sdkKey) override;

    void Load(AdType type, const std::string& adUnitId) override;
    bool IsReady(AdType type, const std::string& adUnitId) const override;
    void Show(AdType type, const std::string& adUnitId) override;

    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override { HideBanner(adUnitId); }
    float GetAdaptiveBannerHeight(float width) const override;
    float GetScreenDensity() const override;

    void ShowMediationDebugger() override;

    /// For trying out how the game takes failures.
    void SetLoadsFail(bool fail) { _loadsFail = fail; }
    void SetShowsFail(bool fail) { _showsFail = fail; }

private:
    enum class Stock { Empty, Loading, Ready };
    using Unit = std::pair<AdType, std::string>;

    static AdInfo InfoOf(const Unit& unit);
    void FinishLoad(const Unit& unit);
    void HandleCardClosed(const Unit& unit, bool watched);

    bool _initialized = false;
    bool _showing = false;
    bool _loadsFail = false;
    bool _showsFail = false;
    int _shownCount = 0;
    std::map<Unit, Stock> _stock;
    Engine::Handle<Engine::Object> _banner;
    Engine::Lifetime _lifetime;
};

} // namespace Platform
