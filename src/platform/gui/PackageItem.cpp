#include "platform/gui/PackageItem.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace platform {
namespace {
constexpr size_t kShapeSizesKept = 8;
}

std::shared_ptr<Bitmap> PackageItem::Image() const {
    if (image_ || imageFailed_ || type != ObjectType::Image || file.empty()) return image_;
    std::optional<std::string> bytes = resolver && *resolver ? (*resolver)(file) : std::nullopt;
    std::string error = "no such file";
    if (bytes) image_ = Bitmap::FromPng(*bytes, &error);
    if (!image_) {
        imageFailed_ = true;
        Log::Error("UI package: image \"" + file + "\" of " + URL() + " cannot be loaded: " + error);
    }
    return image_;
}

std::shared_ptr<Bitmap> PackageItem::ShapeImage(int w, int h) const {
    if (!shape || w <= 0 || h <= 0) return nullptr;
    auto it = std::find_if(shapes_.begin(), shapes_.end(),
                           [&](const auto& b) { return b->Width() == w && b->Height() == h; });
    if (it != shapes_.end()) return *it;
    auto bitmap = Bitmap::RoundedRect(w, h, shape->fill, shape->border, shape->borderColor, shape->radius);
    if (!bitmap) return nullptr;
    if (shapes_.size() >= kShapeSizesKept) shapes_.erase(shapes_.begin());
    shapes_.push_back(bitmap);
    return bitmap;
}

}  // namespace platform
