#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Utils {

// A multicast callback. Adding a handler returns a token; dropping or resetting the token removes the
// handler, so a subscriber that goes away never leaves a dangling handler behind. Either side may go first:
// a token outliving its multicast does nothing. Invoking walks a snapshot, so handlers may add and remove
// handlers; one removed during the walk is not called afterwards. Main thread only.
template <class... Args>
class Multicast {
    struct Entry {
        std::function<void(Args...)> handler;
        bool live = true;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

public:
    class Token {
    public:
        Token() = default;
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        Token(Token&& other) noexcept : entries_(std::move(other.entries_)), entry_(std::move(other.entry_)) {}
        Token& operator=(Token&& other) noexcept {
            if (this != &other) {
                Reset();
                entries_ = std::move(other.entries_);
                entry_ = std::move(other.entry_);
            }
            return *this;
        }
        ~Token() { Reset(); }

        // Removes the handler; a second call does nothing.
        void Reset() {
            auto entry = entry_.lock();
            if (entry) entry->live = false;
            if (auto entries = entries_.lock(); entries && entry) std::erase(*entries, entry);
            entries_.reset();
            entry_.reset();
        }
        bool Active() const {
            auto entry = entry_.lock();
            return entry && entry->live;
        }

    private:
        friend class Multicast;
        Token(const std::shared_ptr<Entries>& entries, const std::shared_ptr<Entry>& entry)
            : entries_(entries), entry_(entry) {}

        std::weak_ptr<Entries> entries_;
        std::weak_ptr<Entry> entry_;
    };

    Multicast() = default;
    // Copying would share or lose subscriptions; a multicast stays where it was made.
    Multicast(const Multicast&) = delete;
    Multicast& operator=(const Multicast&) = delete;
    ~Multicast() {
        for (auto& entry : *entries_) entry->live = false;
    }

    [[nodiscard]] Token Add(std::function<void(Args...)> handler) {
        auto entry = std::make_shared<Entry>(Entry{std::move(handler)});
        entries_->push_back(entry);
        return Token(entries_, entry);
    }

    bool HasHandlers() const { return !entries_->empty(); }

    // A handler that throws ends the walk; the exception reaches the caller.
    void Invoke(Args... args) const {
        const Entries snapshot = *entries_;
        for (const auto& entry : snapshot) {
            if (entry->live && entry->handler) entry->handler(args...);
        }
    }

private:
    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
};

}  // namespace Utils
