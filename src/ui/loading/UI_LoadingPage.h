#pragma once

#include <memory>
#include <string>

#include "platform/gui/GComponent.h"
#include "platform/gui/GProgressBar.h"

namespace Gen::UIBinding::Loading {

// The loading page of the "Loading" package.
class UI_LoadingPage : public platform::GComponent {
public:
    static inline const std::string URL = "ui://hm8r4zg98xxu17";

    static std::shared_ptr<UI_LoadingPage> CreateInstance();

    // The child "m_proBar"; null when the item has no such progress bar.
    std::shared_ptr<platform::GProgressBar> m_MainProgress;

protected:
    void OnConstruct() override;
    void OnUpdate() override;
};

}  // namespace Gen::UIBinding::Loading
