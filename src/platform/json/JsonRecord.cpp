/*
 * Builds the paths of read errors and out-of-range notes, finds members for the field reader, and
 * converts floats and JSON text. Both kinds of message start at the faulty value without a path,
 * and each enclosing level puts its step in front as the nested reads return. Notes wait in the
 * list that a thread-local pointer names, so collectors and marks must be used on the thread that
 * made them.
 */
#include "platform/json/JsonRecord.h"

#include "platform/engine/Log.h"
#include "platform/json/JsonParse.h"

namespace platform::detail {

namespace {

// A message that begins with '.' or '[' already carries a path; a bare message gets ": " after the step.
void Prefix(std::string step, std::string& error) {
    if (error.empty() || (error.front() != '.' && error.front() != '[')) {
        step += ": ";
    }
    error.insert(0, step);
}

std::string MemberStep(std::string_view name) { return std::string(".").append(name); }
std::string IndexStep(std::size_t index) { return std::string("[").append(std::to_string(index)).append("]"); }
std::string KeyStep(std::string_view key) { return std::string("[\"").append(key).append("\"]"); }

// The notes of the innermost top-level read on this thread.
thread_local std::vector<std::string>* collecting = nullptr;

void AddNote(std::string note) {
    if (collecting != nullptr) {
        collecting->push_back(std::move(note));
    } else {
        // Logged without a path, since the enclosing levels add their steps only after this
        // returns.
        platform::Log::Warning(FinishError(std::move(note)));
    }
}

}  // namespace

void PrefixMember(std::string_view name, std::string& error) { Prefix(MemberStep(name), error); }
void PrefixIndex(std::size_t index, std::string& error) { Prefix(IndexStep(index), error); }
void PrefixKey(std::string_view key, std::string& error) { Prefix(KeyStep(key), error); }

// "expected integer" under member Score, index 2 and member Games has grown to ".Games[2].Score:
// expected integer"; only the leading dot goes here.
std::string FinishError(std::string message) {
    if (!message.empty() && message.front() == '.') {
        message.erase(0, 1);
    }
    return message;
}

void NoteClamped(const Json& stored, std::string limit) {
    AddNote(stored.dump() + " is out of range; read as " + limit);
}

// An index rather than an iterator, so it stays valid when later notes make the list reallocate.
NoteMark::NoteMark() : notes_(collecting), from_(notes_ != nullptr ? notes_->size() : 0) {}

void NoteMark::PrefixMember(std::string_view name) const { PrefixAll(MemberStep(name)); }
void NoteMark::PrefixIndex(std::size_t index) const { PrefixAll(IndexStep(index)); }
void NoteMark::PrefixKey(std::string_view key) const { PrefixAll(KeyStep(key)); }

void NoteMark::PrefixAll(const std::string& step) const {
    if (notes_ == nullptr) {
        return;
    }
    // Notes before the mark come from values read earlier and must not get this step.
    for (std::size_t index = from_; index < notes_->size(); ++index) {
        Prefix(step, (*notes_)[index]);
    }
}

void NoteMark::Drop() const {
    if (notes_ != nullptr) {
        notes_->resize(from_);
    }
}

NoteCollector::NoteCollector() : outer_(collecting) { collecting = &notes_; }

// Restores the enclosing read's list, so nested collectors must end in reverse order of their
// making.
NoteCollector::~NoteCollector() { collecting = outer_; }

void NoteCollector::Log(std::string_view source) const {
    for (const std::string& note : notes_) {
        std::string line(source);
        if (!line.empty()) {
            line += ": ";
        }
        platform::Log::Warning(line + FinishError(note));
    }
}

void AppendMember(Json& object, std::string_view name, Json value) {
    auto& members = object.get_ref<Json::object_t&>();
    // The qualified call reaches the underlying vector, so a repeated name would be stored twice.
    members.Json::object_t::Container::emplace_back(name, std::move(value));
}

const Json* FieldReader::Find(std::string_view name) {
    // Texts we wrote list the members in declared order, so the next one is usually the one asked for.
    if (next_ < members_.size()) {
        const auto& member = members_.begin()[static_cast<std::ptrdiff_t>(next_)];
        if (member.first == name) {
            ++next_;
            return &member.second;
        }
    }
    for (std::size_t index = 0; index < members_.size(); ++index) {
        const auto& member = members_.begin()[static_cast<std::ptrdiff_t>(index)];
        if (member.first == name) {
            next_ = index + 1;
            return &member.second;
        }
    }
    // A miss leaves next_ alone, so after an absent field the next one can still match at once.
    return nullptr;
}

double FloatToJsonNumber(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    // 87.35f widens to about 87.3499985; parsing its shortest text "87.35" gives the double
    // nearest 87.35 instead.
    double number = value;
    std::from_chars(text, written.ptr, number);
    return number;
}

bool ParseText(std::string_view text, Json& json, std::string* error) { return ParseJson(text, json, error); }

std::string DumpText(const Json& json, int indent) {
    // The default strict handler would throw on invalid UTF-8.
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform::detail
