#pragma once

#include <memory>

#include "platform/gui/GComponent.h"

namespace platform {

// A component that shows a value between a minimum and a maximum by its child "bar" (cut
// across its width) or "bar_v" (across its height): a bar image with a fill method shows the
// share as its fill amount, any other bar is sized to the share of its authored length.
class GProgressBar : public GComponent {
public:
    float Min() const { return min_; }
    void SetMin(float min);
    float Max() const { return max_; }
    void SetMax(float max);
    float Value() const { return value_; }
    void SetValue(float value);
    // The value's share of the range, 0 to 1; 0 for an empty range.
    float Percent() const;

protected:
    void SetupKind() override;
    void SetupFromChild(const ChildDesc& desc) override;
    void OnSizeChanged() override;

private:
    void Update();

    float min_ = 0, max_ = 100, value_ = 50;
    std::weak_ptr<GObject> bar_, barVertical_;
    float barLength_ = 0, barVerticalLength_ = 0;
    Vec2 lastSize_{0, 0};
};

}  // namespace platform
