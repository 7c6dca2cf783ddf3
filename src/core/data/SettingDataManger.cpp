/*
 * Stores a look setting in the bound record and then tells the listeners over the event bus. The
 * field is written first because Raise runs the handlers before it returns, and a handler that
 * reads the setting must find the new value. Init has to bind the record before any setter runs.
 */
#include "core/data/SettingDataManger.h"

#include "core/event/EventBus.h"
#include "core/event/SettingEvent.h"

SettingDataManger& SettingDataManger::Instance() {
    static SettingDataManger manager;
    return manager;
}

void SettingDataManger::Style(int value) {
    GlobalSaveData->CardStyle = value;
    EventBus<SettingEvent>::Raise(SettingEvent::CardStyle());
}

void SettingDataManger::ShowScore(bool value) {
    GlobalSaveData->ShowScore = value;
    EventBus<SettingEvent>::Raise(SettingEvent::ScorePanelStyle());
}

void SettingDataManger::ShowTime(bool value) {
    GlobalSaveData->ShowTime = value;
    // ShowScore raises the same event, so a handler can't tell from it which of the two was set.
    EventBus<SettingEvent>::Raise(SettingEvent::ScorePanelStyle());
}

void SettingDataManger::ShowCard(bool value) {
    GlobalSaveData->ShowCard = value;
    EventBus<SettingEvent>::Raise(SettingEvent::StockCardNum());
}

void SettingDataManger::Lefthanded(bool value) {
    GlobalSaveData->Lefthanded = value;
    EventBus<SettingEvent>::Raise(SettingEvent::HandedStyle());
}
