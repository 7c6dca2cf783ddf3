/*
 * Keeps interval timers in a doubly linked list and fires their callbacks as time is fed in.
 * SetTimer appends a timer or re-arms a keyed one, and Update walks the list, letting StepTimer
 * add the frame time and call what is due. While that walk runs, `_isLocked` holds back changes
 * that would upset it: new timers wait in `_delayAddList`, and removed ones keep their links until
 * the walk has passed. `_timers` finds keyed timers, listed or waiting.
 */
#include "core/timer/STimer.h"

#include <utility>

namespace Utils {

STimer::~STimer() {
    // Unlinked one by one: dropping the head of a long chain would free it recursively.
    Clear();
}

void STimer::SetTimer(float interval, std::function<void()> callback, std::optional<std::string> key, int runCount) {
    Node node;
    if (key) {
        // This also finds a timer still waiting for the walk to end, so arming a key twice in one
        // listener reuses the node and queues it once.
        if (auto found = _timers.find(*key); found != _timers.end() && !found->second->_disposed) {
            node = found->second;
        }
    }
    if (!node) {
        node = std::make_shared<TimerNode>();
        node->_key = key;
        if (key) _timers.insert_or_assign(*key, node);
        if (_isLocked) {
            node->_tagToAdd = true;
            _delayAddList.push_back(node);
        } else {
            AddNode(node);
        }
    }
    node->_listener = std::move(callback);
    node->_interval = interval;
    node->_runCount = runCount;
    node->_runIndex = 0;
    node->_passTime = 0;
    node->_disposed = false;
}

void STimer::RemoveTimer(const std::string& key) {
    auto found = _timers.find(key);
    if (found == _timers.end()) return;
    const Node node = found->second;
    // A lone listed timer has no neighbours, so both ends are tested too; a waiting timer fails
    // all four tests.
    if (node->_prev || node->_next || _head == node || _tail == node.get()) {
        RemoveNode(node);
        return;
    }
    // Only waiting to join the list: it never will.
    _timers.erase(found);
    // The node itself stays in `_delayAddList`; the flags make EndWalk pass it over.
    node->_disposed = true;
    node->_tagToAdd = false;
    node->_listener = nullptr;
}

void STimer::Update(float delta) {
    if (_count < 1) return;
    _isLocked = true;
    struct WalkGuard {
        STimer& timer;
        ~WalkGuard() { timer.EndWalk(); }
    } guard{*this};
    Node node = _head;
    while (node) {
        StepTimer(node, delta);
        // Read after the step, so a neighbour the listener has just removed is already bypassed.
        Node next = node->_next;
        if (node->_disposed) ClearLinks(*node);
        node = std::move(next);
    }
}

void STimer::EndWalk() {
    _isLocked = false;
    if (_delayAddList.empty()) return;
    auto waiting = std::move(_delayAddList);
    _delayAddList.clear();
    for (const auto& node : waiting) {
        if (!node->_disposed && node->_tagToAdd) {
            node->_tagToAdd = false;
            AddNode(node);
        }
    }
}

void STimer::StepTimer(const Node& node, float delta) {
    if (!node->_running || node->_disposed) return;
    const float before = node->_passTime;
    node->_passTime += delta;
    if (node->_passTime < node->_interval) return;
    // A timer of zero interval waits for its second step.
    if (node->_interval <= 0 && before <= 0) return;
    // The excess is carried over: with an interval of 1 and steps of 0.4 it fires at 1.2 and keeps
    // 0.2. One step fires a timer once at most, so after a step of 3.5 the remaining 2.5 is left
    // for later steps.
    node->_passTime -= node->_interval;
    ++node->_runIndex;
    // A copy: the listener may re-arm or clear its own timer while it runs.
    auto listener = node->_listener;
    // Removed before the call, so a listener that arms its own key on the last run gets a fresh
    // timer, and one that throws is not run again.
    if (node->_runCount >= 1 && node->_runIndex >= node->_runCount) RemoveNode(node);
    if (listener) listener();
}

void STimer::AddNode(const Node& node) {
    if (_tail) {
        _tail->_next = node;
        node->_prev = _tail;
    } else {
        _head = node;
    }
    _tail = node.get();
    ++_count;
}

// Taken by value, because the list and the map may both drop their references here and the node
// must outlive that.
void STimer::RemoveNode(Node node) {
    if (node->_disposed) return;
    node->_tagToAdd = false;
    if (node->_prev) node->_prev->_next = node->_next;
    if (node->_next) node->_next->_prev = node->_prev;
    if (_head == node) _head = node->_next;
    if (_tail == node.get()) _tail = node->_prev;
    if (node->_key) {
        if (auto found = _timers.find(*node->_key); found != _timers.end() && found->second == node) {
            _timers.erase(found);
        }
    }
    node->_listener = nullptr;
    node->_disposed = true;
    // During a walk the links stay until the walk passes, so it can go on from a timer that removed itself.
    if (!_isLocked) ClearLinks(*node);
    --_count;
}

void STimer::ClearLinks(TimerNode& node) {
    node._next.reset();
    node._prev = nullptr;
}

void STimer::Clear() {
    Node node = std::move(_head);
    while (node) {
        node->_disposed = true;
        node->_listener = nullptr;
        // Emptying each link also ends a walk in progress: whatever it can still reach is disposed
        // and has no successor.
        Node next = std::move(node->_next);
        node->_prev = nullptr;
        node = std::move(next);
    }
    _tail = nullptr;
    _timers.clear();
    _count = 0;
}

STimer::TimerNode* STimer::Find(const std::string& key) const {
    auto found = _timers.find(key);
    return found == _timers.end() ? nullptr : found->second.get();
}

float STimer::GetPassTime(const std::string& key) const {
    const TimerNode* node = Find(key);
    return node ? node->_passTime : 0;
}

void STimer::PauseTimerByKey(const std::string& key) {
    if (TimerNode* node = Find(key)) node->_running = false;
}

void STimer::ResumeTimerByKey(const std::string& key) {
    if (TimerNode* node = Find(key)) node->_running = true;
}

void STimer::ReClock(const std::string& key) {
    if (TimerNode* node = Find(key)) node->_passTime = 0;
}

void STimer::SetInterval(const std::string& key, float interval) {
    if (TimerNode* node = Find(key)) node->_interval = interval;
}

void STimer::SetPassTime(const std::string& key, float passTime) {
    if (TimerNode* node = Find(key)) node->_passTime = passTime;
}

float STimer::GetLeftTime(const std::string& key) const {
    const TimerNode* node = Find(key);
    // Negative when SetInterval has gone below the time already passed: 2 - 5 gives -3.
    return node ? node->_interval - node->_passTime : 0;
}

void STimer::CallTimer(const std::string& key) {
    // Calls nothing itself: a running timer with a positive interval now counts as due and fires
    // in the next Update.
    if (TimerNode* node = Find(key)) node->_passTime = node->_interval;
}

int STimer::GetRunIndex(const std::string& key) const {
    const TimerNode* node = Find(key);
    return node ? node->_runIndex : 0;
}

bool STimer::HasTimer(const std::string& key) const {
    const TimerNode* node = Find(key);
    return node && !node->_disposed;
}

}  // namespace Utils
