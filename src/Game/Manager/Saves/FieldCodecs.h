/*
 * Translates each field type of the saved records to and from the class layouts of the binary save
 * format. A record's fields pass through Field, which pairs a name and a declared type with a
 * deferred write, and the writer runs that write when it reaches the member. Codecs nest: a list
 * or map asks its element's codec for the type name and the values. Reading goes the other way,
 * from a parsed document value to the C++ type. Names such as _items and value__ are part of the
 * file format and must not change.
 */
#pragma once

#include "Game/Configs/Enums.h"
#include "engine/storage/nrbf/Document.h"
#include "engine/storage/nrbf/Writer.h"

// How each type of field stands in a save file.
namespace Game::SaveFormat {

using namespace engine::nrbf;

// Goes into the files as the module of the game's own classes and inside generic type names, so
// editing it changes the bytes that are written.
constexpr std::string_view Module = "Vantrelo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
/// Where the format's standard classes live.
constexpr std::string_view SystemModule =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

/// Has `Declared()`, `Write(writer, value)` and `Read(document, value)`.
template <class T>
struct Codec;

/// `value` must outlast the writing of the stream.
template <class T>
Writer::Member Field(std::string_view name, const T& value) {
    return {name, Codec<T>::Declared(), [&value](Writer& writer) { Codec<T>::Write(writer, value); }};
}

// Captures the number by value, unlike Field, because callers pass temporaries such as list.size()
// that are gone when the writer runs.
inline Writer::Member Int32Field(std::string_view name, std::integral auto value) {
    return {name, {BinaryType::Primitive, "", PrimitiveType::Int32}, [value](Writer& writer) {
                writer.Number(static_cast<std::int32_t>(value));
            }};
}

inline Writer::Member ArrayField(std::string_view name, const Type& element,
                                 std::vector<Writer::Value> values) {
    // Strings have an array kind of their own that needs no name. Other elements keep their kind
    // and gain brackets, so Game.Configs.MinerTag becomes Game.Configs.MinerTag[].
    const Type array = element.kind == BinaryType::String ? Type{BinaryType::StringArray}
                                                          : Type{element.kind, element.name + "[]"};
    return {name, array,
            [element, values = std::move(values)](Writer& writer) { writer.Array(element, values); }};
}

/// A standard generic class over the given arguments, each as `TypeArgument` spells it.
inline Type Generic(std::string_view name, std::string_view arguments) {
    // Each argument brings its own brackets, so a list of strings is spelled
    // List`1[[System.String, mscorlib, ...]], with a doubled pair.
    return {BinaryType::SystemClass, fmt::format("{}[{}]", name, arguments)};
}

inline std::string TypeArgument(std::string_view name, std::string_view module = SystemModule) {
    return fmt::format("[{}, {}]", name, module);
}

template <Primitive T>
struct Codec<T> {
    static Type Declared() { return {BinaryType::Primitive, "", PrimitiveOf<T>}; }
    static void Write(Writer& writer, T value) { writer.Number(value); }
    static T Read(Document&, const Value& value) { return Expect<T>(value); }
};

template <>
struct Codec<std::string> {
    static Type Declared() { return {BinaryType::String}; }
    static std::string AsArgument() { return TypeArgument("System.String"); }
    static void Write(Writer& writer, const std::string& text) { writer.String(text); }
    static std::string Read(Document& document, const Value& value) { return document.CopyText(value); }
};

// Keeps a missing text apart from an empty one: nullopt is written as null and comes back as
// nullopt.
template <>
struct Codec<std::optional<std::string>> {
    static Type Declared() { return {BinaryType::String}; }

    static void Write(Writer& writer, const std::optional<std::string>& text) {
        text ? writer.String(*text) : writer.Null();
    }

    static std::optional<std::string> Read(Document& document, const Value& value) {
        return std::holds_alternative<Null>(value) ? std::nullopt : std::optional(document.CopyText(value));
    }
};

// Chosen by the argument's type; its value is ignored. Another enum in a record needs its own
// overload, declared above the enum codec that calls it.
constexpr std::string_view ClassNameOf(MinerTag) {
    return "Game.Configs.MinerTag";
}

constexpr std::string_view ClassNameOf(MarketBoosterTag) {
    return "Game.Configs.MarketBoosterTag";
}

template <NamedEnum E>
struct Codec<E> {
    static constexpr std::string_view Name = ClassNameOf(E{});

    static Type Declared() { return {BinaryType::Class, std::string(Name)}; }
    static std::string AsArgument() { return TypeArgument(Name, Module); }

    static void Write(Writer& writer, E value) {
        writer.Struct(Declared(), {Int32Field("value__", static_cast<int>(value))});
    }

    static E Read(Document& document, const Value& value) {
        // The cast takes whatever number is stored. Unknown values are caught later, when the
        // record's Validate runs RequireKnown over its enums.
        return static_cast<E>(Expect<std::int32_t>(document.AsInstance(value, Name).Member("value__")));
    }
};

/// A null list reads as empty, and null entries are left out: neither carries anything to lose.
template <class T>
struct Codec<std::vector<T>> {
    static constexpr std::string_view Name = "System.Collections.Generic.List`1";

    static Type Declared() { return Generic(Name, Codec<T>::AsArgument()); }

    static void Write(Writer& writer, const std::vector<T>& list) {
        std::vector<Writer::Value> items;
        for (const T& item : list)
            items.push_back([&item](Writer& to) { Codec<T>::Write(to, item); });
        // The array is written exactly as long as the list, so _size equals its length here,
        // though Read also accepts spare capacity.
        writer.Object(Declared(), {ArrayField("_items", Codec<T>::Declared(), std::move(items)),
                                   Int32Field("_size", list.size()), Int32Field("_version", 0)});
    }

    static std::vector<T> Read(Document& document, const Value& value) {
        if (std::holds_alternative<Null>(value))
            return {};
        const Instance& stored = document.AsInstance(value, Name);
        const Array& items = document.AsArray(stored.Member("_items"));
        const auto size = Expect<std::int32_t>(stored.Member("_size"));
        // A size equal to the length is a full list and passes; a larger one would claim entries
        // that the array does not have.
        if (size < 0 || size > items.length)
            throw FormatError("A list's size does not fit its capacity");

        std::vector<T> list;
        // Slots carry their own index, and those at or past _size are spare capacity. With _size 2
        // and slots 0 to 3, only slots 0 and 1 are read.
        for (const Slot& item : items.elements)
            if (item.index < size)
                list.push_back(Codec<T>::Read(document, item.value));
        return list;
    }
};

template <>
struct Codec<std::map<std::string, std::int64_t, std::less<>>> {
    using Map = std::map<std::string, std::int64_t, std::less<>>;

    static constexpr std::string_view Name = "System.Collections.Generic.Dictionary`2";
    static constexpr std::string_view PairName = "System.Collections.Generic.KeyValuePair`2";
    static constexpr std::string_view ComparerName = "System.Collections.Generic.GenericEqualityComparer`1";

    static std::string Arguments() {
        return Codec<std::string>::AsArgument() + "," + TypeArgument("System.Int64");
    }
    static Type Declared() { return Generic(Name, Arguments()); }

    // The comparer is an object without members, and HashSize is simply the number of entries.
    // Read uses neither of them.
    static void Write(Writer& writer, const Map& map) {
        const Type comparer = Generic(ComparerName, Codec<std::string>::AsArgument());
        std::vector<Writer::Member> members{
            Int32Field("Version", 0),
            {"Comparer", comparer, [comparer](Writer& to) { to.Object(comparer, {}); }},
            Int32Field("HashSize", map.size())};
        if (!map.empty()) // a dictionary without buckets has no such member
            members.push_back(Pairs(map));
        writer.Object(Declared(), std::move(members));
    }

    static Writer::Member Pairs(const Map& map) {
        // Each deferred write copies this type, since the local is gone by the time the writer
        // runs, but refers to the pair, which lives on in the map.
        const Type type = Generic(PairName, Arguments());
        std::vector<Writer::Value> pairs;
        for (const auto& pair : map)
            pairs.push_back([type, &pair](Writer& to) {
                to.Struct(type, {Field("key", pair.first), Field("value", pair.second)});
            });
        return ArrayField("KeyValuePairs", type, std::move(pairs));
    }

    static Map Read(Document& document, const Value& value) {
        if (std::holds_alternative<Null>(value))
            return {};
        // An empty map is written without this member, so its absence means no entries rather than
        // a damaged file.
        const Value pairs = document.AsInstance(value, Name).Find("KeyValuePairs").value_or(Null());
        if (std::holds_alternative<Null>(pairs))
            return {};

        Map map;
        for (const Slot& element : document.AsArray(pairs).elements) {
            const Instance& pair = document.AsInstance(element.value, PairName);
            // Assignment through the key means that a key stored twice keeps its last value.
            map[document.CopyText(pair.Member("key"))] = Expect<std::int64_t>(pair.Member("value"));
        }
        return map;
    }
};

} // namespace Game::SaveFormat
