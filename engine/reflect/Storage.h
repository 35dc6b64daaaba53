#pragma once

#include <functional>

#include "engine/base/Json.h"
#include "engine/reflect/Convert.h"

/// Reading, writing and copying the `Stored` members of described instances.
///
/// In JSON a record is an object of its fields or an array of them in the order described ([1, 2, 3] for
/// a vector); fields that are left out keep their values. An enumeration is a name or a number, a map an
/// object, and a reference whatever the `ReferenceReader` understands.
namespace engine {

/// Finds the object that a file names. Throws when there is none.
using ReferenceReader = std::function<Ref<Object>(const Json& name, const Type& wanted)>;
/// Gives the object that takes another's place in a copy.
using ReferenceMap = std::function<ObjectId(ObjectId)>;

enum class UnknownFields { Refused, Ignored };

struct ReadOptions {
    ReferenceReader references;
    UnknownFields unknownFields = UnknownFields::Refused;
};

/// Fills an object or a box. Throws an error that names the field.
void ReadFields(const Value& instance, const Json& json, const ReadOptions& options = {});

/// Writes the stored members in the order described. References are written as null.
Json WriteFields(const Value& instance);

/// Copies the stored members between two instances of one type, passing references through `map`.
void CopyFields(const Value& from, const Value& to, const ReferenceMap& map);

/// Visits the objects that an instance's fields and stored properties refer to.
void ForEachReference(const Value& instance, const std::function<void(ObjectId)>& visit);

template <class T>
T ReadRecord(const Json& json, const ReadOptions& options = {}) {
    const auto record = std::make_shared<T>();
    ReadFields(ToValue(record), json, options);
    return std::move(*record);
}

template <class T>
Json WriteRecord(const T& record) {
    return WriteFields(ToValue(record));
}

}  // namespace engine
