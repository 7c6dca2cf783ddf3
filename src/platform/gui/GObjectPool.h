#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class GObject;

// Objects of package items kept for reuse, by item, first in first out. Objects are made
// through the package with the item's registered extension.
class GObjectPool {
public:
    GObjectPool() = default;
    GObjectPool(const GObjectPool&) = delete;
    GObjectPool& operator=(const GObjectPool&) = delete;
    ~GObjectPool();

    // The oldest free object of the item, or a new one; nothing for an unknown URL.
    std::shared_ptr<GObject> GetObject(std::string_view url);
    // Keeps the object for its item; disposed objects, objects not made from a package and
    // objects kept already are refused.
    void ReturnObject(const std::shared_ptr<GObject>& object);
    int Count() const;
    // Disposes every kept object.
    void Clear();

private:
    std::map<std::string, std::deque<std::shared_ptr<GObject>>, std::less<>> free_;  // by "ui://" + ids
};

}  // namespace platform
