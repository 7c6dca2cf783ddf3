#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/gui/GComponent.h"

namespace platform {

class GGraph;
class GTextInput;

// The top of the UI tree and the stage: what is in its tree is on stage. Its size is the design
// resolution turned to the screen's orientation (1080x1920 becomes 1920x1080 on a landscape
// screen); it is drawn scaled to fit the screen and centred, with the rest left as it was
// cleared. It turns pointer events into touch and click events of the objects under them.
class GRoot : public GComponent {
public:
    static GRoot& Instance();
    static std::shared_ptr<GRoot> Shared();

    void SetDesignResolution(int width, int height);
    Vec2 DesignResolution() const { return design_; }
    // Takes the screen's size in pixels: resizes the root when the orientation turns.
    void ApplyScreenSize(int width, int height);
    // Pixels per design unit on the screen, and where the root's corner lies on it.
    float ContentScaleFactor() const;
    Vec2 ContentOffset() const;
    Vec2 ScreenToRoot(Vec2 screenPoint) const;

    // A rectangle of the root's size in the modal colour of UIConfig (taken when first asked
    // for), kept at the root's size; the caller puts it where it belongs.
    std::shared_ptr<GGraph> ModalLayer();
    // A layer above everything else on the root, as large as the root, letting touches through.
    std::shared_ptr<GComponent> OverlayLayer();

    // One pointer event in screen pixels. A press gives the focus to the text input under it, or
    // takes it away.
    void HandlePointer(const PointerEvent& event);
    // A wheel turn in screen pixels, for the objects under the pointer.
    void HandleWheel(const WheelEvent& event);
    // The touch that goes on makes no click when it ends (a list took it for a drag).
    void CancelClick();
    // The object no longer captures the touch that goes on, and a press on it or inside it makes no
    // click: for an object leaving its use (a pooled object going back to its pool).
    void ReleaseCapture(const GObject* object);
    bool IsCapturing(const GObject* object) const;
    // One piece of keyboard entry, for the focused text input.
    void HandleKey(const KeyEvent& event);
    std::shared_ptr<GTextInput> Focus() const { return focus_.lock(); }
    void SetFocus(const std::shared_ptr<GTextInput>& input);
    // OnUpdate of every component on stage.
    void UpdateComponents();
    void Render(Renderer& renderer);

    // Disposes the root with everything on it, raising no stage events, and starts a fresh one.
    static void ResetForTests();

    GRoot();

private:
    enum class Delivery { Capturable, Bubbling, CapturerOnly };
    void Deliver(EventListener GObject::*listener, GObject* from, Vec2 point, Delivery delivery,
                 float wheelNotches = 0);
    static GObject* CommonAncestor(GObject* a, GObject* b);
    float ScaleFor(float width, float height) const;

    Vec2 design_{1080, 1920};
    Vec2 screen_{1080, 1920};
    std::weak_ptr<GObject> pressed_;
    std::vector<std::weak_ptr<GObject>> captures_;  // innermost first
    bool captured_ = false;                         // the touch going on was captured when it began
    std::weak_ptr<GTextInput> focus_;
    bool pressing_ = false;
    std::shared_ptr<GGraph> modalLayer_;
    std::shared_ptr<GComponent> overlay_;
    // The components of the tree as last walked, and the draw stamp then: the tree changes shape
    // only with the stamp, so a still screen updates without walking it again.
    struct Updating {
        std::weak_ptr<GObject> object;
        GComponent* component;
    };
    std::vector<Updating> updating_;
    std::optional<std::uint64_t> updatingStamp_;
};

}  // namespace platform
