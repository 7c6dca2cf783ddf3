#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gui/GLabel.h"
#include "platform/gui/GList.h"
#include "ui/utils/DialogX.h"

namespace Utils::DebugTool {

// The developers' debug panel: live status lines, test buttons and input fields, rebuilt on every
// opening.
class TestDialog : public Managers::UI::Utils::DialogX<TestDialog> {
public:
    struct LineEntry {
        std::function<std::string()> func;
        // Appended on a new line when it gives text.
        std::function<std::string()> other;
        std::shared_ptr<platform::GLabel> lable;
    };

    // The typed text as a whole number in [min, max]; nothing for anything else.
    static std::optional<int> ParseInt(std::string_view text, int min, int max);
    static std::optional<float> ParseFloat(std::string_view text, float min, float max);

    // The deal state line: empty without a current deal.
    static std::string DealStateText();

    void OnUpdate() override;

protected:
    bool useContentAnimation() const override { return false; }
    void OnInit() override;
    void OnEnter() override;
    void OnExit() override {}
    void InitTouchListener() override;

private:
    void AddLine(std::function<std::string()> func, std::function<std::string()> other = nullptr);
    void AddFixedLine(const std::string& title);
    void AddButton(const std::string& title, std::function<void()> callback, bool closes);
    void AddInput(const std::string& title, std::function<void(const std::string&)> callback, bool closes);
    void AddSwitch(const std::string& title, bool state, std::function<void(bool)> callback);
    // An input whose text must be a whole number in the range; other text shows a toast and keeps
    // the panel open, so the text can be put right.
    void AddIntInput(const std::string& title, int min, int max, std::function<void(int)> callback, bool closes);
    // The callback says whether the text was taken.
    void AddCheckedInput(const std::string& title, std::function<bool(const std::string&)> callback, bool closes);
    std::shared_ptr<platform::GObject> AddItem(const std::string& itemName);

    static inline const std::string _pkgName = "Test";
    std::shared_ptr<platform::GList> _listView;
    std::vector<std::function<void()>> _actions;
};

}  // namespace Utils::DebugTool
