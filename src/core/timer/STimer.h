#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Utils {

// Interval callbacks ticked by their owner with the frame time. Timers are listed in order of first
// arming and stepped in that order; a keyed timer armed again while it lives is re-armed in place. A
// listener may arm, remove or clear timers while Update walks the list: timers it arms wait until the
// walk ends. A listener's exception reaches the owner, and the timer is left consistent and unlocked.
// Main thread only.
class STimer {
public:
    STimer() = default;
    STimer(const STimer&) = delete;
    STimer& operator=(const STimer&) = delete;
    ~STimer();

    // Fires `callback` every `interval` seconds, `runCount` times (endless for 0 or less).
    void SetTimer(float interval, std::function<void()> callback, std::optional<std::string> key = std::nullopt,
                  int runCount = 1);
    void RemoveTimer(const std::string& key);
    void Update(float delta);

    // Keyed operations; an unknown key does nothing and reads 0 or false.
    float GetPassTime(const std::string& key) const;
    void PauseTimerByKey(const std::string& key);
    void ResumeTimerByKey(const std::string& key);
    void ReClock(const std::string& key);
    void SetInterval(const std::string& key, float interval);
    void SetPassTime(const std::string& key, float passTime);
    float GetLeftTime(const std::string& key) const;
    void CallTimer(const std::string& key);
    int GetRunIndex(const std::string& key) const;
    bool HasTimer(const std::string& key) const;

    int Count() const { return _count; }
    // Disposes every listed timer; timers armed during the current walk still join the list after it.
    void Clear();

private:
    struct TimerNode;
    using Node = std::shared_ptr<TimerNode>;

    // The list owns its timers through `_next`; `_prev` only points back.
    struct TimerNode {
        Node _next;
        TimerNode* _prev = nullptr;
        float _interval = 0;
        float _passTime = 0;
        std::optional<std::string> _key;
        int _runIndex = 0;
        int _runCount = 1;
        std::function<void()> _listener;
        bool _disposed = false;
        bool _running = true;
        bool _tagToAdd = false;
    };

    TimerNode* Find(const std::string& key) const;
    void AddNode(const Node& node);
    void RemoveNode(Node node);
    void StepTimer(const Node& node, float delta);
    // Ends a walk: unlocks and lists the timers armed during it.
    void EndWalk();
    static void ClearLinks(TimerNode& node);

    bool _isLocked = false;
    Node _head;
    TimerNode* _tail = nullptr;
    std::unordered_map<std::string, Node> _timers;
    std::vector<Node> _delayAddList;
    int _count = 0;
};

}  // namespace Utils
