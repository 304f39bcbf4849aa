#pragma once

namespace Core {

/// A long-lived service with an explicit start and stop, neither of which may happen twice in a row.
class BaseManager {
public:
    BaseManager(const BaseManager&) = delete;
    BaseManager& operator=(const BaseManager&) = delete;
    virtual ~BaseManager() = default;

    void InitManager();
    void UninitManager();
    bool IsInited() const { return _isInited; }

protected:
    BaseManager() = default;

    virtual void Init() = 0;
    virtual void Uninit() = 0;

private:
    bool _isInited = false;
};

} // namespace Core
