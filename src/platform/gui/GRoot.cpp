/*
 * Runs the UI stage: it fits the design area to the screen, routes input into the object tree,
 * updates components and draws. Pointer input is mapped to root units and hit-tested, then Deliver
 * carries it up the display parents or to the objects that captured the touch. A press sets up the
 * state that later moves and the release read: who was pressed, who captures, and whether a touch
 * goes on. Those objects are held weakly, so one that dies mid-touch drops out. ApplyScreenSize
 * has to know the current screen size before pointer positions map correctly.
 */
#include "platform/gui/GRoot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "platform/engine/ExceptionBoundary.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GTextInput.h"
#include "platform/gui/UIConfig.h"

namespace platform {
namespace {

// The one root, empty until Shared fills it and again after a reset.
std::shared_ptr<GRoot>& Slot() {
    static std::shared_ptr<GRoot> root;
    return root;
}

// Maps 0..1 to a byte with rounding: 0.5 gives 127.5 and so 128, while 1.2 is clamped and gives
// 255.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

GRoot::GRoot() {
    isRoot_ = true;
    SetName("GRoot");
    SetOpaque(true);
    SetSize(design_.x, design_.y);
}

GRoot& GRoot::Instance() { return *Shared(); }

// The caller shares ownership, so a pointer kept across ResetForTests refers to the old, disposed
// root.
std::shared_ptr<GRoot> GRoot::Shared() {
    if (!Slot()) Slot() = std::make_shared<GRoot>();
    return Slot();
}

void GRoot::ResetForTests() {
    // Off the stage first, so that no handler of a finished test runs.
    if (auto old = std::move(Slot())) {
        old->isRoot_ = false;
        old->Dispose();
    }
    // The move above left the slot empty, so a call to Shared during Dispose would have put a new
    // root in it; that one is dropped too.
    Slot().reset();
}

// Sizes below 1 become 1. The stored screen size is applied again because the root's size depends
// on both.
void GRoot::SetDesignResolution(int width, int height) {
    design_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    ApplyScreenSize(static_cast<int>(screen_.x), static_cast<int>(screen_.y));
}

// With a 1080x1920 design, a 2400x1080 screen makes the root 1920x1080. A square screen counts as
// portrait.
void GRoot::ApplyScreenSize(int width, int height) {
    screen_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
    const bool portrait = screen_.y >= screen_.x;
    const float longSide = std::max(design_.x, design_.y), shortSide = std::min(design_.x, design_.y);
    if (portrait)
        SetSize(shortSide, longSide);
    else
        SetSize(longSide, shortSide);
}

// The smaller ratio wins, so the whole root fits: 1920x1080 on 2400x1080 gives min(1.25, 1) = 1.
float GRoot::ScaleFor(float width, float height) const {
    return std::min(width / std::max(Width(), 1.0f), height / std::max(Height(), 1.0f));
}

float GRoot::ContentScaleFactor() const { return ScaleFor(screen_.x, screen_.y); }

// Half of the space left over on each axis; in the 2400x1080 case that is (2400 - 1920) / 2 = 240
// across and 0 down.
Vec2 GRoot::ContentOffset() const {
    const float scale = ContentScaleFactor();
    return {(screen_.x - Width() * scale) / 2, (screen_.y - Height() * scale) / 2};
}

// Undoes the offset first and then the scale: with offset 240 and scale 1, screen point (340, 50)
// becomes (100, 50).
Vec2 GRoot::ScreenToRoot(Vec2 p) const {
    const float scale = ContentScaleFactor();
    const Vec2 offset = ContentOffset();
    return {(p.x - offset.x) / scale, (p.y - offset.y) / scale};
}

std::shared_ptr<GGraph> GRoot::ModalLayer() {
    if (!modalLayer_) {
        const float* c = UIConfig::modalLayerColor;
        modalLayer_ = std::make_shared<GGraph>();
        modalLayer_->SetName("ModalLayer");
        modalLayer_->DrawRect(Width(), Height(), 0, {}, {Channel(c[0]), Channel(c[1]), Channel(c[2]), Channel(c[3])});
        modalLayer_->AddRelation(this, RelationType::Size);
    }
    return modalLayer_;
}

std::shared_ptr<GComponent> GRoot::OverlayLayer() {
    // A disposed overlay is replaced, so callers should ask again and not keep the pointer.
    if (!overlay_ || overlay_->IsDisposed()) {
        overlay_ = std::make_shared<GComponent>();
        overlay_->SetName("Overlay");
        overlay_->SetSize(Width(), Height());
        overlay_->SetSortingOrder(INT_MAX);
        AddChild(overlay_);
        overlay_->AddRelation(this, RelationType::Size);
    }
    return overlay_;
}

void GRoot::HandlePointer(const PointerEvent& event) {
    const Vec2 point = ScreenToRoot({event.x, event.y});
    // Takes shared ownership of the hit object, so it outlives handlers that remove it from the
    // tree.
    auto hitAt = [&]() -> std::shared_ptr<GObject> {
        GObject* hit = HitTest(point);
        return hit ? hit->weak_from_this().lock() : nullptr;
    };
    // The capturers still alive; those disposed meanwhile get nothing more.
    auto capturers = [&] {
        std::vector<std::shared_ptr<GObject>> alive;
        for (const auto& weak : captures_)
            if (auto object = weak.lock()) alive.push_back(std::move(object));
        return alive;
    };
    switch (event.phase) {
    case PointerPhase::Down: {
        pressing_ = true;
        captures_.clear();
        auto target = hitAt();
        // Recorded before the handlers run, so that a CancelClick or ReleaseCapture made in one of
        // them takes effect.
        pressed_ = target;
        SetFocus(std::dynamic_pointer_cast<GTextInput>(target));
        if (target) Deliver(&GObject::onTouchBegin_, target.get(), point, Delivery::Capturable);
        // Kept apart from the list because ReleaseCapture can empty it mid-touch, and the touch
        // must not turn into a bubbling one then.
        captured_ = !captures_.empty();
        break;
    }
    case PointerPhase::Move: {
        if (!pressing_) break;
        // A captured touch belongs to its capturers, even once none of them is left.
        if (captured_) {
            for (const auto& captured : capturers())
                if (!captured->IsDisposed())
                    Deliver(&GObject::onTouchMove_, captured.get(), point, Delivery::CapturerOnly);
        } else if (auto target = hitAt()) {
            Deliver(&GObject::onTouchMove_, target.get(), point, Delivery::Bubbling);
        }
        break;
    }
    case PointerPhase::Up: {
        if (!pressing_) break;
        pressing_ = false;
        // Copied before the list is cleared. The touch state is reset before any handler runs, so
        // IsCapturing is already false inside a touch-end handler.
        auto alive = capturers();
        const bool wasCaptured = captured_;
        captures_.clear();
        captured_ = false;
        auto released = hitAt();
        if (wasCaptured) {
            for (const auto& captured : alive)
                if (!captured->IsDisposed())
                    Deliver(&GObject::onTouchEnd_, captured.get(), point, Delivery::CapturerOnly);
        } else if (released) {
            Deliver(&GObject::onTouchEnd_, released.get(), point, Delivery::Bubbling);
        }
        // A click is a press and a release inside the same object: the innermost one that
        // holds both, and from there its ancestors.
        auto pressed = pressed_.lock();
        // Read only after the touch-end handlers, so a CancelClick in one of them still prevents
        // the click.
        pressed_.reset();
        // A touch-end handler may have taken either object off the stage, which also means no
        // click.
        if (pressed && released && pressed->OnStage() && released->OnStage())
            if (GObject* common = CommonAncestor(pressed.get(), released.get()))
                Deliver(&GObject::onClick_, common, point, Delivery::Bubbling);
        break;
    }
    }
}

void GRoot::HandleWheel(const WheelEvent& event) {
    const Vec2 point = ScreenToRoot({event.x, event.y});
    GObject* hit = HitTest(point);
    if (auto target = hit ? hit->weak_from_this().lock() : nullptr)
        Deliver(&GObject::onMouseWheel_, target.get(), point, Delivery::Bubbling, event.notches);
}

void GRoot::CancelClick() { pressed_.reset(); }

void GRoot::ReleaseCapture(const GObject* object) {
    if (!object) return;
    // Entries whose object no longer exists are swept out as well.
    std::erase_if(captures_, [object](const std::weak_ptr<GObject>& weak) {
        auto captured = weak.lock();
        return !captured || captured.get() == object;
    });
    if (auto pressed = pressed_.lock()) {
        for (const GObject* o = pressed.get(); o; o = o->displayParent_) {
            if (o == object) {
                pressed_.reset();
                break;
            }
        }
    }
}

bool GRoot::IsCapturing(const GObject* object) const {
    // The null check matters: an expired entry locks to null and would otherwise match a null
    // object.
    return object && std::any_of(captures_.begin(), captures_.end(),
                                 [object](const std::weak_ptr<GObject>& weak) { return weak.lock().get() == object; });
}

void GRoot::HandleKey(const KeyEvent& event) {
    auto input = focus_.lock();
    if (!input) return;
    // Focus on a field that left the stage is given up here, when the next key arrives, and that
    // key is dropped.
    if (input->IsDisposed() || !input->OnStage()) {
        SetFocus(nullptr);
        return;
    }
    input->HandleKey(event);
}

void GRoot::SetFocus(const std::shared_ptr<GTextInput>& input) {
    auto old = focus_.lock();
    if (old == input) return;
    // Stored before either field is told, so Focus() already gives the new field during both
    // calls; the old one is told first.
    focus_ = input;
    if (old) old->SetFocused(false);
    if (input) input->SetFocused(true);
}

void GRoot::Deliver(EventListener GObject::*listener, GObject* from, Vec2 point, Delivery delivery,
                    float wheelNotches) {
    // The chain is fixed before any handler runs: handlers may move or dispose objects.
    std::vector<std::shared_ptr<GObject>> chain;
    for (GObject* o = from; o; o = o->displayParent_) {
        // Shared pointers keep the chain's objects alive until the last handler returns.
        if (auto shared = o->weak_from_this().lock()) chain.push_back(std::move(shared));
        if (delivery == Delivery::CapturerOnly) break;
    }
    EventContext context(from, point);
    context.SetWheelNotches(wheelNotches);
    for (const auto& object : chain) {
        if (object->IsDisposed()) continue;
        ((*object).*listener).Call(context);
        // Checked before the propagation stop, so a handler can capture and stop at once. The
        // request is then cleared so that it doesn't count for the next ancestor. Walking upwards
        // leaves the captures innermost first.
        if (delivery == Delivery::Capturable && context.CaptureRequested()) captures_.push_back(object);
        context.ClearCaptureRequest();
        if (context.IsPropagationStopped()) break;
    }
}

// An object counts as its own ancestor: pressing a button's label and releasing on its icon gives
// the button, and releasing on the same object gives that object. Null when the two share no tree.
GObject* GRoot::CommonAncestor(GObject* a, GObject* b) {
    std::unordered_set<GObject*> ancestors;
    for (GObject* o = a; o; o = o->displayParent_) ancestors.insert(o);
    for (GObject* o = b; o; o = o->displayParent_)
        if (ancestors.count(o)) return o;
    return nullptr;
}

void GRoot::UpdateComponents() {
    // The stamp is empty at first, so the first call always walks the tree.
    if (updatingStamp_ != DrawStamp()) {
        updatingStamp_ = DrawStamp();
        std::vector<std::shared_ptr<GObject>> tree;
        CollectTree(tree);
        updating_.clear();
        for (const auto& object : tree)
            if (auto* component = dynamic_cast<GComponent*>(object.get())) updating_.push_back({object, component});
    }
    // What an update changes is walked again in the next frame, as the stamp then moved.
    for (const Updating& entry : updating_) {
        // The raw component pointer is valid only while this lock holds, so the object is tested
        // before the component is touched.
        const auto object = entry.object.lock();
        GComponent* component = entry.component;
        if (object && !component->IsDisposed() && component->OnStage())
            ExceptionBoundary::Guard("UI update", [&] { component->OnUpdate(); });
    }
}

void GRoot::Render(Renderer& renderer) {
    // Uses the renderer's size, not the stored screen size; pointer positions match the picture
    // only while the two agree.
    const float width = static_cast<float>(renderer.Width()), height = static_cast<float>(renderer.Height());
    const float scale = ScaleFor(width, height);
    const float x = (width - Width() * scale) / 2, y = (height - Height() * scale) / 2;
    // Clips to the root's rectangle, so content reaching past its edges stays out of the margins.
    renderer.PushClip({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                       static_cast<int>(std::lround(Width() * scale)),
                       static_cast<int>(std::lround(Height() * scale))});
    Draw(renderer, Affine::Translate(x, y) * Affine::Scale(scale, scale), 1, false);
    renderer.PopClip();
}

}  // namespace platform
