/*
 * Builds one hidden graph per suit and plays a suit's effect by showing its graph. The graphs are
 * made once and kept, so Clear merely hides them and a later Play can use them again.
 */
#include "view/card/CardEffect.h"

#include "platform/gui/GGraph.h"
#include "view/card/CardHelper.h"
#include "view/card/ReceivingEffectTemplate.h"

void CardEffect::InitUI() {
    if (_isInitUI) return;
    _isInitUI = true;
    for (ESuit suit : {ESuit::Club, ESuit::Diamond, ESuit::Spade, ESuit::Heart}) _effectDict[suit] = CreateEffect(suit);
}

std::shared_ptr<platform::GGraph> CardEffect::CreateEffect(ESuit suit) {
    auto graph = std::make_shared<platform::GGraph>();
    graph->SetSize(Width(), Height());
    graph->SetPivot(0.5f, 0.5f);
    graph->SetXY(0, 0);
    graph->SetTouchable(false);
    graph->SetVisible(false);
    AddChild(graph);
    // Without a template the graph stays empty but is still stored, so Play runs for that suit and
    // shows nothing.
    if (auto effect = CardHelper::GetReceivingEffect(suit))
        graph->SetNativeObject(effect->Instantiate({Width() / 2, Height() / 2}));
    return graph;
}

void CardEffect::Play(ESuit suit) {
    auto it = _effectDict.find(suit);
    if (it == _effectDict.end() || !it->second) return;
    // Hidden and shown again: the burst starts over.
    it->second->SetVisible(false);
    it->second->SetVisible(true);
}

void CardEffect::Clear() {
    for (auto& [suit, graph] : _effectDict)
        if (graph) graph->SetVisible(false);
}
