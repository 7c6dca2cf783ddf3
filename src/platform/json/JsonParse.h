#pragma once

// Parsing into an insertion-ordered JSON value in time linear in the text.
//
// The library's own parser puts each member through the ordered map's insert, which looks for the
// name among the members before it: an object of n members costs n²/2 name comparisons (a file of a
// million members never finished loading). Here members are appended as they come and each object
// is checked for repeated names once, when it ends, through a hash table. A repeated name keeps the
// place of its first occurrence and the value of its last, as the library's parser does.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace detail {

// Folds the later members of a repeated name into its first one.
template <class Object>
void MergeRepeatedNames(Object& object) {
    auto& members = static_cast<typename Object::Container&>(object);
    const std::size_t count = members.size();
    if (count < 2) return;
    // Open addressing over the member indexes (+1, so 0 is a free slot), at most half full.
    std::size_t slots = 4;
    while (slots < 2 * count) slots *= 2;
    std::vector<std::size_t> table(slots, 0);
    std::vector<bool> folded;
    const std::hash<std::string_view> hash;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string_view name = members[index].first;
        std::size_t slot = hash(name) & (slots - 1);
        while (table[slot] != 0 && std::string_view(members[table[slot] - 1].first) != name) {
            slot = (slot + 1) & (slots - 1);
        }
        if (table[slot] == 0) {
            table[slot] = index + 1;
            continue;
        }
        members[table[slot] - 1].second = std::move(members[index].second);
        if (folded.empty()) folded.resize(count, false);
        folded[index] = true;
    }
    if (folded.empty()) return;
    // The names are const in the map's pairs, so the members that stay are copied into a new list.
    typename Object::Container kept;
    for (std::size_t index = 0; index < count; ++index) {
        if (!folded[index]) kept.emplace_back(members[index].first, std::move(members[index].second));
    }
    members.swap(kept);
}

// SAX handler that builds the value as the library's DOM parser does, except for object members.
template <class BasicJson>
class OrderedJsonBuilder {
public:
    using number_integer_t = typename BasicJson::number_integer_t;
    using number_unsigned_t = typename BasicJson::number_unsigned_t;
    using number_float_t = typename BasicJson::number_float_t;
    using string_t = typename BasicJson::string_t;
    using binary_t = typename BasicJson::binary_t;
    using object_t = typename BasicJson::object_t;
    using array_t = typename BasicJson::array_t;

    explicit OrderedJsonBuilder(BasicJson& root) : root_(root) {}

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(number_integer_t value) { return Add(value); }
    bool number_unsigned(number_unsigned_t value) { return Add(value); }
    bool number_float(number_float_t value, const string_t&) { return Add(value); }
    bool string(string_t& value) { return Add(std::move(value)); }
    bool binary(binary_t& value) { return Add(BasicJson::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(BasicJson::value_t::object); }
    bool key(string_t& name) {
        auto& members = open_.back()->template get_ref<object_t&>();
        members.object_t::Container::emplace_back(std::move(name), nullptr);
        member_ = &members.back().second;
        return true;
    }
    bool end_object() {
        MergeRepeatedNames(open_.back()->template get_ref<object_t&>());
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return Open(BasicJson::value_t::array); }
    bool end_array() {
        open_.pop_back();
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& exception) {
        error_ = exception.what();
        return false;
    }

    const std::string& Error() const { return error_; }

private:
    template <class Value>
    bool Add(Value&& value) {
        Place(std::forward<Value>(value));
        return true;
    }
    // The open containers are pointers into their parents' lists, which grow only once they are closed.
    bool Open(typename BasicJson::value_t type) {
        open_.push_back(&Place(type));
        return true;
    }
    template <class Value>
    BasicJson& Place(Value&& value) {
        if (open_.empty()) return root_ = BasicJson(std::forward<Value>(value));
        BasicJson& parent = *open_.back();
        if (parent.is_array()) return parent.template get_ref<array_t&>().emplace_back(std::forward<Value>(value));
        return *member_ = BasicJson(std::forward<Value>(value));
    }

    BasicJson& root_;
    std::vector<BasicJson*> open_;
    BasicJson* member_ = nullptr;
    std::string error_;
};

}  // namespace detail

// Parses `text` (strict: nothing but white space after the value). On failure `json` is unchanged and
// `error` (when given) gets the parser's message.
template <class BasicJson>
bool ParseJson(std::string_view text, BasicJson& json, std::string* error = nullptr) {
    BasicJson parsed;
    detail::OrderedJsonBuilder<BasicJson> builder(parsed);
    if (!BasicJson::sax_parse(text, &builder)) {
        if (error != nullptr) *error = builder.Error();
        return false;
    }
    json = std::move(parsed);
    return true;
}

}  // namespace platform
