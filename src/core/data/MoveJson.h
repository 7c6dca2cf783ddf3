/*
 * Specialises the JSON converter for board positions and moves, which puts them in the save file
 * as small objects. Reading checks the JSON type first and then fills the value field by field;
 * writing builds a new object. The specialisations must be declared before code that converts
 * these types, so headers with such members include this one.
 */
#pragma once

// Save-file form of board positions and moves: {"Area","Index","Sort"} and {"From","To","SelfMove"}.
// SelfMove is derived, so reading ignores it.

#include "core/card/BoardPosition.h"
#include "core/card/Move.h"
#include "platform/json/JsonRecord.h"

template <>
struct platform::JsonConverter<BoardPosition> {
    static bool Read(const Json& json, BoardPosition& value, std::string& error) {
        // get_ref below needs an object and would throw on another type, so a mismatch is reported
        // through error instead.
        if (!json.is_object()) {
            error = "expected object";
            return false;
        }
        detail::FieldReader reader(json.get_ref<const Json::object_t&>(), error);
        reader("Area", value.Area);
        reader("Index", value.Index);
        reader("Sort", value.Sort);
        return !reader.Failed();
    }
    static Json Write(const BoardPosition& value) {
        detail::FieldWriter writer;
        writer("Area", value.Area);
        writer("Index", value.Index);
        writer("Sort", value.Sort);
        return writer.Take();
    }
};

template <>
struct platform::JsonConverter<Move> {
    static bool Read(const Json& json, Move& value, std::string& error) {
        if (!json.is_object()) {
            error = "expected object";
            return false;
        }
        detail::FieldReader reader(json.get_ref<const Json::object_t&>(), error);
        reader("From", value.From);
        reader("To", value.To);
        // Checked once after both fields; on failure the value may already be partly filled, so
        // callers should discard it.
        return !reader.Failed();
    }
    static Json Write(const Move& value) {
        detail::FieldWriter writer;
        writer("From", value.From);
        writer("To", value.To);
        // Computed from the move at the time of writing, so it has no stored copy to keep in step.
        writer("SelfMove", value.SelfMove());
        return writer.Take();
    }
};
