#pragma once

#include "engine/core/JsonNumber.h"
#include "framework/IService.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Kestrune {

/// A type with a binary form. Both functions stand in its namespace; `FromBinary` throws for bad bytes.
template <class T>
concept BinaryStorable = requires(T value, std::string_view bytes) {
    { ToBinary(value) } -> std::convertible_to<std::string>;
    FromBinary(bytes, value);
};

enum class DataFormat { Json, Binary };

/// A small store of values by key. A store only moves bytes; a value's type knows its two forms:
/// `to_json` and `from_json`, and `BinaryStorable`. Callers of the templates include nlohmann/json.hpp.
class IDataManager {
public:
    static constexpr ServiceAttribute Service{"Kestrune.IDataManager"};
    using Decoder = std::function<void(std::string_view bytes)>;

    virtual ~IDataManager() = default;

    virtual Task<> Initialize() { co_return; }

    /// Nothing if there is no value under the key.
    template <class T, class Json = nlohmann::json>
    std::optional<T> Find(std::string_view key) {
        std::optional<T> found;
        Read(key, [&](std::string_view bytes) {
            found =
                Format() == DataFormat::Json ? engine::JsonAs<T>(Json::parse(bytes)) : DecodeBinary<T>(bytes);
        });
        return found;
    }

    template <class T>
    T Get(std::string_view key, T defaultValue) {
        return Find<T>(key).value_or(std::move(defaultValue));
    }

    /// False if it could not be stored; the old value is kept then. A store that writes off the main loop
    /// may learn of a failure only later, and keeps the value to try again.
    template <class T, class Json = nlohmann::json>
    bool Set(std::string_view key, const T& value) {
        return Write(key, Format() == DataFormat::Json ? Json(value).dump() : EncodeBinary(value));
    }

    virtual DataFormat Format() const = 0;
    /// Calls `decode` if there is a value. The store decides what becomes of a failure to decode.
    virtual void Read(std::string_view key, const Decoder& decode) = 0;
    virtual bool Write(std::string_view key, std::string_view bytes) = 0;

private:
    static constexpr const char* NoBinaryForm = "This type has no binary form";

    template <class T>
    static T DecodeBinary(std::string_view bytes) {
        if constexpr (BinaryStorable<T>) {
            T value{};
            FromBinary(bytes, value);
            return value;
        }
        throw std::logic_error(NoBinaryForm);
    }

    template <class T>
    static std::string EncodeBinary(const T& value) {
        if constexpr (BinaryStorable<T>)
            return ToBinary(value);
        throw std::logic_error(NoBinaryForm);
    }
};

/// Keeps each value as a JSON text in the preference store. A text that does not fit the type asked for
/// makes `Get` throw.
class JsonDataManager final : public IDataManager {
public:
    DataFormat Format() const override { return DataFormat::Json; }
    void Read(std::string_view key, const Decoder& decode) override;
    bool Write(std::string_view key, std::string_view bytes) override;
};

} // namespace Kestrune
