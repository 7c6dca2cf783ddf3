#pragma once

#include <functional>
#include <memory>

#include "core/pool/IPoolObj.h"

class AniData;

// One card animation, lent by its kind's pool. The manager plays it; its own tween and timer
// callbacks mark it complete, and the manager's next tick releases it.
class Animation : public Utils::ObjectPool::IPoolObj {
public:
    void OnSpawn() override;
    void OnDespawn() override;
    virtual void OnPlay(AniData& data) = 0;
    virtual void OnStop(bool isSetComplete, bool isCallBack) = 0;
    virtual void OnClear() = 0;
    // Returns the object, handed in as self, to its kind's pool.
    virtual void Release(std::unique_ptr<Animation> self) = 0;

    void Init(AniData* data) { _data = data; }
    void Play();
    void Stop(bool isSetComplete, bool isCallBack) { OnStop(isSetComplete, isCallBack); }
    void SetComplete();
    int GetId() const { return _id; }
    bool IsComplete() const { return _isComplete; }
    bool IsPlaying() const { return _isPlaying; }
    // Still holds or will take card views away from their piles; a new layout waits for these.
    virtual bool CarriesCards() const { return !_isComplete; }
    void Clear();

protected:
    // Wraps a tween or timer callback of the current run: once the object is back in its pool (or
    // lent again, or gone) the callback does nothing, so a late completion cannot reach another run.
    std::function<void()> Guard(std::function<void()> callback);

    AniData* _data = nullptr;

private:
    static inline int _index = 0;
    int _id = 0;
    bool _isPlaying = false;
    bool _isComplete = false;
    std::shared_ptr<int> _run;
};
