#pragma once

#include "core/event/IEvent.h"

enum class ESettingEvent { CardStyle = 0, ScorePanelStyle = 1, StockCardNum = 2, HandedStyle = 3, PageClose = 4 };

// A setting that changes the table's look has changed, or the settings screen has closed.
struct SettingEvent : IEvent {
    explicit SettingEvent(ESettingEvent msg) : MSG(msg) {}
    ESettingEvent MSG;

    static SettingEvent CardStyle() { return SettingEvent(ESettingEvent::CardStyle); }
    static SettingEvent ScorePanelStyle() { return SettingEvent(ESettingEvent::ScorePanelStyle); }
    static SettingEvent StockCardNum() { return SettingEvent(ESettingEvent::StockCardNum); }
    static SettingEvent HandedStyle() { return SettingEvent(ESettingEvent::HandedStyle); }
    static SettingEvent PageClose() { return SettingEvent(ESettingEvent::PageClose); }
};
