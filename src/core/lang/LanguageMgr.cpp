/*
 * Turns the rows of the language table into a map from text key to row, settles on one language
 * and writes its texts into registered UI objects. Building the table installs a hook through
 * which built objects reach RegisterObject; Bind then stores a weak registration with its row, and
 * RefreshTexts writes the cell of the current language into the object. The language is settled
 * lazily: the first curLanguageKey after a table build asks the device and refreshes font and
 * texts itself, so many calls here can start a refresh. The table has to exist before objects are
 * built, since OnObjectBuilt passes by whatever comes earlier.
 */
#include "core/lang/LanguageMgr.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "core/base/BaseMaster.h"
#include "core/bridge/MobileBase.h"
#include "core/utils/OverlayUILayer.h"
#include "platform/engine/Log.h"
#include "platform/gui/GComponent.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GLabel.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/GRoot.h"
#include "platform/gui/GTextField.h"
#include "platform/gui/GTextInput.h"
#include "platform/gui/UIConfig.h"

namespace {

// Empty text counts as blank too. The unsigned char parameter matters: isspace is undefined for
// negative char values, which UTF-8 bytes can be.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string ToLower(std::string text) {
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Empty parts are kept: "a##b" gives "a", "" and "b", and an empty text gives one empty part, so
// the caller has to skip them.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Text fields inside the component, and inside the components its loaders hold.
void ForEachTextField(platform::GComponent& component, const std::function<void(platform::GTextField&)>& visit) {
    for (const auto& child : component.Children()) {
        if (auto* field = dynamic_cast<platform::GTextField*>(child.get())) {
            visit(*field);
        } else if (auto* nested = dynamic_cast<platform::GComponent*>(child.get())) {
            ForEachTextField(*nested, visit);
        } else if (auto* loader = dynamic_cast<platform::GLoader*>(child.get()); loader && loader->Component()) {
            ForEachTextField(*loader->Component(), visit);
        }
    }
}

}  // namespace

LanguageMgr& LanguageMgr::Instance() {
    static LanguageMgr manager;
    return manager;
}

void LanguageMgr::ResetForTests() {
    *this = LanguageMgr();
    // The hook lives outside this object, so assigning a fresh manager does not remove it.
    platform::UIConfig::objectBuilt = nullptr;
}

// Registrations in _observerDict survive a rebuild and keep their former rows alive through the
// shared pointer until they are bound again.
void LanguageMgr::InitConfigDict(const std::optional<std::vector<LanguageRow>>& rows) {
    // An empty key makes the next curLanguageKey ask the device again.
    _languageKey.clear();
    _languageConfigDict.clear();
    _textKeyList.clear();
    _supportTypes.clear();
    // Every object a package builds shows its authored keys in the language, wherever it is made.
    platform::UIConfig::objectBuilt = [](platform::GObject& object) { Instance().OnObjectBuilt(object); };
    if (rows) {
        for (const auto& row : *rows) {
            const std::string* keys = row.Find(TextKey);
            if (!keys || IsBlank(*keys)) continue;
            const auto shared = std::make_shared<const LanguageRow>(row);
            // A cell "ok#confirm" puts two keys in the table that share one row.
            for (const auto& key : Split(*keys, Spilit)) {
                if (key.empty()) continue;
                // "Panel.title.text": the text field at "title.text" inside components named "Panel".
                const auto point = key.find('.');
                // A key such as "Panel." has no path after the point, so it is left out of the
                // path list but still enters the table.
                if (point != std::string::npos && point + 1 < key.size())
                    _textKeyList[key.substr(0, point)].push_back(key);
                // With a duplicate key the later row wins. Each key listed in _textKeyList also
                // gets its row here, which BindComponentKeys relies on.
                _languageConfigDict[key] = shared;
            }
        }
    }
    // The columns of this one row decide which languages are supported; a language with texts but
    // no cell here cannot be selected.
    if (const Row* names = FindRow(std::string(LanguageName))) {
        for (const auto& [code, name] : (*names)->Cells) {
            if (code != TextKey) _supportTypes.emplace_back(code, name);
        }
    }
    // English is always there, so that determining the language always settles.
    if (!IsSupported(std::string(DefaultLanguageKey))) _supportTypes.emplace_back(DefaultLanguageKey, "English");
}

std::string LanguageMgr::curLanguageKey() {
    auto& manager = Instance();
    manager.EnsureInit();
    if (!IsBlank(manager._languageKey) && manager.IsSupported(manager._languageKey)) return manager._languageKey;
    // The key must be stored before the refreshes: RefreshTexts calls curLanguageKey again, and
    // only a supported key already in place makes that inner call return at once.
    manager._languageKey = manager.LanguageForDevice(MobileApp::MobileBase::GetLanguageCode());
    manager.RefreshDefaultFont();
    manager.RefreshTexts();
    return manager._languageKey;
}

void LanguageMgr::SetCurLanguageKey(const std::string& code) {
    auto& manager = Instance();
    manager.EnsureInit();
    // The comparison is exact, with no folding to lower case as for device codes.
    if (code == manager._languageKey) return;
    if (!manager.IsSupported(code)) {
        platform::Log::Error("GameLanguage This language is not supported: " + code);
        return;
    }
    manager._languageKey = code;
    manager.OnLanguageChanged();
    manager.UpdateLanguageTestButton();
}

std::string LanguageMgr::curLanguageName() {
    const std::string code = curLanguageKey();
    for (const auto& [supported, name] : Instance()._supportTypes) {
        if (supported == code) return name;
    }
    return {};
}

bool LanguageMgr::IsRTLText() { return ToLower(curLanguageKey()).find("ar") != std::string::npos; }

const std::vector<std::pair<std::string, std::string>>& LanguageMgr::supportTypes() { return Instance()._supportTypes; }

// Only the device code is folded: "DE" finds a column named "de", while a column named "DE" is not
// matched and the result is "en".
std::string LanguageMgr::LanguageForDevice(const std::string& deviceCode) const {
    const std::string code = ToLower(deviceCode);
    return !IsBlank(code) && IsSupported(code) ? code : std::string(DefaultLanguageKey);
}

// Reads _languageKey as it stands and does not settle it, so before the first curLanguageKey the
// lookup runs with an empty language.
std::string LanguageMgr::GetLanguageText(const std::string& key) {
    EnsureInit();
    const char* failure = "no language table";
    if (!_languageConfigDict.empty()) {
        failure = "no text for the key";
        if (const Row* row = FindRow(key)) {
            if (const std::string* text = (*row)->Find(_languageKey)) return *text;
            failure = "no text in the language";
        }
    }
    platform::Log::Warning(std::string(failure) + "\uFF0Ckey=" + key + "\uFF0C_languageKey=" + _languageKey);
    return key;
}

bool LanguageMgr::GetTextByKey(const std::string& key, std::string& text) {
    // Cleared first so that each failing return leaves it empty; `key` must therefore not be the
    // same string as `text`.
    text.clear();
    if (IsBlank(key)) return false;
    const Row* row = FindRow(key);
    if (!row) return false;
    const std::string* keys = (*row)->Find(TextKey);
    if (!keys || keys->find(key) == std::string::npos) return false;
    const std::string language = curLanguageKey();
    const std::string* cell = (*row)->Find(language);
    // The fall-back to English exists only in this lookup; RefreshTexts leaves an object as it is
    // when the language has no cell.
    if (!cell) cell = (*row)->Find(DefaultLanguageKey);
    if (!cell) return false;
    text = *cell;
    return true;
}

void LanguageMgr::SetText(platform::GTextField& textField, const std::string& key, bool addCallback) {
    std::string text;
    if (!GetTextByKey(key, text)) text = key;
    textField.SetText(text);
    // Only left alignment is changed, so centred fields stay centred. Nothing here turns the field
    // back when the language later changes to a left-to-right one.
    if (textField.Align() == platform::AlignType::Left && IsRTLText()) textField.SetAlign(platform::AlignType::Right);
    if (!addCallback) return;
    // A key without a row is not registered, so such a field keeps showing the key.
    if (const Row* row = FindRow(key)) Bind(textField, *row);
}

void LanguageMgr::AddObserver(const std::shared_ptr<platform::GComponent>& component, bool isMainScene) {
    if (!component || component->IsDisposed()) return;
    EnsureInit();
    // Calls Register rather than RegisterObject, so the tree is walked even if the component
    // itself is already registered.
    Register(*component);
    RefreshTexts();
    if (isMainScene) m_scene = component;
}

void LanguageMgr::OnLanguageChanged() {
    // The font goes first, so the new texts are set with the default font already switched.
    RefreshDefaultFont();
    RefreshTexts();
}

void LanguageMgr::EnsureInit() {
    if (_hadInit) return;
    // Set before the work because creating the button asks for the current language, which enters
    // EnsureInit again.
    _hadInit = true;
    // Has to be recorded before the button is made: settling the language for its label may
    // already replace the default font.
    InitDefaultFont = platform::UIConfig::defaultFont;
    if (BaseMaster::IsDebug) CreateLanguageTestButton();
}

bool LanguageMgr::IsSupported(const std::string& code) const {
    return std::any_of(_supportTypes.begin(), _supportTypes.end(),
                       [&](const auto& type) { return type.first == code; });
}

// The pointer refers into the table and holds until InitConfigDict rebuilds it; an unknown key
// gives null.
const LanguageMgr::Row* LanguageMgr::FindRow(const std::string& key) const {
    const auto found = _languageConfigDict.find(key);
    return found == _languageConfigDict.end() ? nullptr : &found->second;
}

void LanguageMgr::OnObjectBuilt(platform::GObject& object) {
    // Before the table exists no text has a language.
    if (_languageConfigDict.empty()) return;
    RegisterObject(object);
    RefreshTexts();
}

void LanguageMgr::Register(platform::GComponent& component) {
    if (component.IsDisposed()) return;
    BindComponentKeys(component, component.Name());
    BindComponentKeys(component, component.SceneName());
    // A snapshot: binding and refreshing never add children, but a loader's component may be rebuilt.
    const auto children = component.Children();
    for (const auto& child : children) RegisterObject(*child);
}

void LanguageMgr::RegisterObject(platform::GObject& object) {
    // A registered object may already show a translated text, which can no longer be looked up as
    // a key, so its first row stands. Plain components are not registered themselves and are
    // walked again each time.
    if (object.IsDisposed() || _observerDict.contains(object.weak_from_this())) return;
    // Inputs are tested before plain text fields because their key is in the prompt, not in the
    // text the player types.
    if (auto* input = dynamic_cast<platform::GTextInput*>(&object)) {
        if (const Row* row = FindRow(input->PromptText())) Bind(*input, *row);
    } else if (auto* field = dynamic_cast<platform::GTextField*>(&object)) {
        if (const Row* row = FindRow(field->Text())) Bind(*field, *row);
    } else if (auto* nested = dynamic_cast<platform::GComponent*>(&object)) {
        // A label keeps its title as well as showing it in its title field: both follow the language.
        if (auto* label = dynamic_cast<platform::GLabel*>(nested)) {
            if (const Row* row = FindRow(label->Text())) Bind(*label, *row);
        }
        Register(*nested);
    } else if (auto* loader = dynamic_cast<platform::GLoader*>(&object)) {
        // A loader with a component is only a container, so its content is registered; otherwise
        // its URL is the key and the cells hold one URL per language.
        if (const auto& held = loader->Component()) {
            Register(*held);
        } else if (const Row* row = FindRow(loader->Url())) {
            Bind(*loader, *row);
        }
    }
}

void LanguageMgr::BindComponentKeys(platform::GComponent& component, const std::string& name) {
    const auto keys = _textKeyList.find(name);
    if (keys == _textKeyList.end()) return;
    for (const auto& key : keys->second) {
        // For "Panel.title.text" the point is at 5, so the path starts at 6 and reads
        // "title.text".
        auto child = component.GetChildByPath(std::string_view(key).substr(key.find('.') + 1));
        // A missing child or one that is not a text field is skipped. Register runs this before
        // visiting the children, so a row bound by path takes precedence over one found by the
        // field's own text.
        if (auto* field = dynamic_cast<platform::GTextField*>(child.get())) Bind(*field, *FindRow(key));
    }
}

// The object must be owned by a shared_ptr; otherwise the weak pointer is empty and the next
// refresh drops the entry.
void LanguageMgr::Bind(platform::GObject& object, const Row& row) {
    const std::weak_ptr<platform::GObject> weak = object.weak_from_this();
    if (auto found = _observerDict.find(weak); found != _observerDict.end()) {
        // currentKey stays, so an object already up to date is not rewritten before the language
        // changes; SetText has written the text itself by then.
        found->second.config = row;
        return;
    }
    // The empty currentKey differs from any settled language, so the next refresh applies the row.
    _observerDict.emplace(weak, ConfigItem{{}, row});
}

void LanguageMgr::RefreshTexts() {
    // If the language is not settled yet, this call runs a complete refresh of its own, and the
    // loop below then finds the objects it updated current.
    const std::string language = curLanguageKey();
    for (auto it = _observerDict.begin(); it != _observerDict.end();) {
        const auto object = it->first.lock();
        // A registration is weak: one whose object is gone or disposed goes with it.
        if (!object || object->IsDisposed()) {
            it = _observerDict.erase(it);
            continue;
        }
        ConfigItem& item = it->second;
        ++it;
        if (item.currentKey == language) continue;
        const std::string* cell = item.config->Find(language);
        // currentKey is left unchanged here, so the object keeps its present text and is looked at
        // again in the next refresh.
        if (!cell) continue;
        // Marked before the setters run, so a refresh started from within one passes this object
        // by. An empty cell also counts as applied but leaves the old text showing.
        item.currentKey = language;
        if (cell->empty()) continue;
        if (auto* loader = dynamic_cast<platform::GLoader*>(object.get())) {
            loader->SetUrl(*cell);
        } else if (auto* input = dynamic_cast<platform::GTextInput*>(object.get())) {
            input->SetPromptText(*cell);
        } else {
            object->SetText(*cell);
        }
    }
}

void LanguageMgr::RefreshDefaultFont() {
    // Starts from the recorded font, not the present one, so a language without a font cell
    // returns to the initial font.
    std::string font = InitDefaultFont;
    if (const Row* row = FindRow(std::string(TextFont))) {
        if (const std::string* cell = (*row)->Find(_languageKey); cell && !cell->empty()) font = *cell;
    }
    if (platform::UIConfig::defaultFont == font) return;
    // Must change before the walk below, because the fields that name no font take it from here
    // when their format is applied.
    platform::UIConfig::defaultFont = font;
    // Fields that name no font draw with the default one too.
    const auto redraw = [&font](platform::GTextField& field) {
        const std::string& named = field.GetTextFormat().font;
        if (named.empty() || named == font) field.ApplyFormat();
    };
    if (auto scene = m_scene.lock(); scene && !scene->IsDisposed()) ForEachTextField(*scene, redraw);
    ForEachTextField(platform::GRoot::Instance(), redraw);
}

void LanguageMgr::CreateLanguageTestButton() {
    if (!_languageTestBtn.expired()) return;
    constexpr float width = 150, height = 50, inset = 2;
    auto button = std::make_shared<platform::GComponent>();
    button->SetSize(width, height);
    auto background = std::make_shared<platform::GGraph>();
    background->DrawRect(width, height, 0, {255, 255, 255, 255}, {255, 255, 255, 255});
    button->AddChild(background);
    auto label = std::make_shared<platform::GTextField>();
    label->SetName("title");
    // Fixed size first: a field that sizes itself to its text would take the size of no text.
    label->SetAutoSize(platform::AutoSizeType::None);
    label->SetSize(width, height);
    label->SetFontSize(30);
    label->SetAlign(platform::AlignType::Center);
    label->SetVerticalAlign(platform::VertAlignType::Middle);
    button->AddChild(label);

    auto layer = Utils::OverlayUILayer::instance();
    button->SetSortingOrder(10000);
    // On a layer 1080 wide, x becomes 1080 - 150 - 2 = 928, which leaves a gap of 2 at the right
    // edge.
    button->SetXY(layer->Width() - width - inset, layer->Height() - height - inset);
    layer->AddChild(button);
    button->AddRelation(layer.get(), platform::RelationType::Right_Right);
    button->AddRelation(layer.get(), platform::RelationType::Bottom_Bottom);
    button->OnTouchEnd().Add([] {
        const auto& types = supportTypes();
        const std::string current = curLanguageKey();
        auto at = std::find_if(types.begin(), types.end(), [&](const auto& type) { return type.first == current; });
        // Steps through the languages in table order and wraps: after the last, or if the current
        // one is not found, comes the first. The list holds at least "en", so there is an entry to
        // take.
        const auto next = at == types.end() || at + 1 == types.end() ? types.begin() : at + 1;
        SetCurLanguageKey(next->first);
    });
    // The layer owns the button and this is only a weak reference. It must be set before the
    // update below, which finds the button through it.
    _languageTestBtn = button;
    UpdateLanguageTestButton();
}

void LanguageMgr::UpdateLanguageTestButton() {
    auto button = _languageTestBtn.lock();
    if (!button) return;
    if (auto label = button->GetChild("title")) label->SetText("语言=" + curLanguageKey());
}
