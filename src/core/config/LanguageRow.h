#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/json/JsonRecord.h"

// One row of the language table: the "textKey" cell and one cell per language code, in the order
// the table lists them (the "languageName" row's order is the order of the languages).
struct LanguageRow {
    std::vector<std::pair<std::string, std::string>> Cells;

    // The cell's text; null when the row has no such cell.
    const std::string* Find(std::string_view name) const {
        for (const auto& [cell, text] : Cells)
            if (cell == name) return &text;
        return nullptr;
    }
};

// Read from a JSON object whose values are all texts.
template <>
struct platform::JsonConverter<LanguageRow> {
    static bool Read(const Json& json, LanguageRow& value, std::string& error) {
        if (!json.is_object()) {
            error = "expected object";
            return false;
        }
        LanguageRow row;
        for (const auto& [name, text] : json.items()) {
            if (!text.is_string()) {
                error = "expected string";
                detail::PrefixMember(name, error);
                return false;
            }
            row.Cells.emplace_back(name, text.get<std::string>());
        }
        value = std::move(row);
        return true;
    }
};
