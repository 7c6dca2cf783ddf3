/*
 * Keeps package objects for reuse in one queue per item. ReturnObject adds at the back; GetObject
 * takes from the front and has UIPackage create an object when the queue has none to give.
 */
#include "platform/gui/GObjectPool.h"

#include <algorithm>

#include "platform/gui/GObject.h"
#include "platform/gui/PackageItem.h"
#include "platform/gui/UIPackage.h"

namespace platform {

GObjectPool::~GObjectPool() { Clear(); }

std::shared_ptr<GObject> GObjectPool::GetObject(std::string_view url) {
    auto item = UIPackage::GetItemByURL(url);
    if (!item) return UIPackage::CreateObjectFromURL(url);
    // Looked up by the item's id URL, the key ReturnObject gets from ResourceURL, however the
    // caller wrote the URL.
    auto it = free_.find(item->IdURL());
    while (it != free_.end() && !it->second.empty()) {
        auto object = std::move(it->second.front());
        it->second.pop_front();
        // An object may have been disposed while it was kept; such objects are dropped and the
        // next is tried.
        if (!object->IsDisposed()) return object;
    }
    return UIPackage::CreateObjectFromURL(url);
}

void GObjectPool::ReturnObject(const std::shared_ptr<GObject>& object) {
    if (!object || object->IsDisposed()) return;
    const std::string url = object->ResourceURL();
    if (url.empty()) return;
    auto& queue = free_[url];
    // A second entry would hand the same object to two users.
    if (std::find(queue.begin(), queue.end(), object) != queue.end()) return;
    queue.push_back(object);
}

int GObjectPool::Count() const {
    size_t count = 0;
    for (const auto& [url, queue] : free_) count += queue.size();
    return static_cast<int>(count);
}

void GObjectPool::Clear() {
    // Moved out first, so a handler that uses the pool during Dispose does not change the queues
    // being walked.
    auto kept = std::move(free_);
    free_.clear();
    for (auto& [url, queue] : kept)
        for (auto& object : queue) object->Dispose();
}

}  // namespace platform
