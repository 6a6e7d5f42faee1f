/*
 * Converts saved records to and from the binary format and JSON, using each record's Fields as the
 * single list of names and members. Writing visits the fields in order; reading looks each one up
 * by name and then validates the whole record. Both readers fill the record in place, so after a
 * throw it may hold a mix of old and new fields.
 */
#include "Game/Manager/Saves/SavedRecord.h"

#include "Game/Manager/Saves/FieldCodecs.h"
#include "Game/Manager/Saves/Records.h"
#include "Game/Manager/Saves/ServiceRecords.h"
#include "engine/core/JsonNumber.h"

#include <nlohmann/json.hpp>

namespace Game {
namespace {

using nlohmann::json;
using OptionalText = std::optional<std::string>;

template <class T>
void Validate(const T& record) {
    // Records without a Validate, such as LanguageData, pass unchecked. The record is const here,
    // so a Validate that is not const would be skipped without an error.
    if constexpr (requires { record.Validate(); })
        record.Validate();
}

template <class T>
json FieldToJson(const T& field) {
    return field;
}

json FieldToJson(const OptionalText& text) {
    return text ? json(*text) : json();
}

template <class T>
void FieldFromJson(const json& value, T& field) {
    field = engine::JsonAs<T>(value);
}

// Preferred over the template for this type, so that a JSON null becomes nullopt.
void FieldFromJson(const json& value, OptionalText& text) {
    text = value.is_null() ? std::nullopt : OptionalText(value.get<std::string>());
}

} // namespace

template <SavedRecord T>
std::string ToBinary(const T& record) {
    // The members refer to the record's fields, which is fine because the stream is finished
    // before this returns.
    std::vector<nrbf::Writer::Member> members;
    T::Fields(record, [&](const char* name, const auto& field) {
        members.push_back(SaveFormat::Field(name, field));
    });
    return nrbf::Writer::Stream(SaveFormat::Module, {nrbf::BinaryType::Class, std::string(T::ClassName)},
                                members);
}

template <SavedRecord T>
void FromBinary(std::string_view bytes, T& record) {
    nrbf::Document document(bytes);
    const nrbf::Instance& root = document.AsInstance(document.Root(), T::ClassName);
    T::Fields(record, [&]<class Field>(const char* name, Field& field) {
        field = SaveFormat::Codec<Field>::Read(document, root.Member(name));
    });
    Validate(record);
}

template <SavedRecord T>
void to_json(json& object, const T& record) {
    T::Fields(record, [&](const char* name, const auto& field) { object[name] = FieldToJson(field); });
}

template <SavedRecord T>
void from_json(const json& object, T& record) {
    T::Fields(record, [&](const char* name, auto& field) { FieldFromJson(object.at(name), field); });
    Validate(record);
}

// The templates are defined only in this source file, so a record type that is not listed below
// fails to link where it is used.
#define INSTANTIATE(Record)                                                                                  \
    template std::string ToBinary(const Record&);                                                            \
    template void FromBinary(std::string_view, Record&);                                                     \
    template void to_json(json&, const Record&);                                                             \
    template void from_json(const json&, Record&)

INSTANTIATE(PersistentGameData);
INSTANTIATE(LevelPlayData);
INSTANTIATE(TrackingData);
INSTANTIATE(CountdownData);
INSTANTIATE(SoundData);
INSTANTIATE(LanguageData);

} // namespace Game
