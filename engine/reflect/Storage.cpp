/*
 * Moves the stored properties of described instances to and from JSON, and copies or searches them
 * for references. Each operation pairs a function that walks an instance's properties with one
 * that handles a single value by its `ValueShape`, and the two call each other for nested records.
 * Values travel as `Value`: lists and maps as a `ValueTable`, records and shared instances as
 * `Boxed`, references as an `ObjectId`. Reading wraps every level in `At`, so an error carries the
 * path to its place.
 */
#include "engine/reflect/Storage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Error.h"
#include "engine/base/Immortal.h"

namespace engine {
namespace {

/// Runs `read` and puts `place` in front of its error.
template <class Read>
void At(std::string_view place, Read&& read) {
    // Nested calls add up from the inside out: a bad third item in the field `points` is reported
    // as "points: 2: ...".
    try {
        read();
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
}

Value NewInstance(const Type& type) {
    if (!type.makeInstance) throw Error("a {} cannot be made from stored data", type.name);
    return Boxed{&type, type.makeInstance()};
}

Value ReadScalar(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Whole numbers keep all 64 bits instead of passing through a double, which is exact only up
    // to 2^53. A negative one wraps into the unsigned bits, and `WriteValue` casts it back.
    if (json.IsInteger()) return WideInteger{static_cast<uint64_t>(json.AsInteger())};
    if (json.IsNumber()) return json.AsNumber();
    return json.IsNull() ? Value() : Value(json.AsText());
}

Value ReadValue(const Json& json, const ValueShape& shape, const ReadOptions& options);

Value ReadList(const Json& json, const ValueShape& element, const ReadOptions& options) {
    if (!json.IsArray()) throw Error("expected an array");
    ValueTable list;
    for (const Json& item : json.Items()) {
        // The size before the push is the index of the item being read, so it names the right
        // place in an error.
        At(std::to_string(list.items.size()),
           [&] { list.items.push_back(ReadValue(item, element, options)); });
    }
    return list;
}

Value ReadMap(const Json& json, const ValueShape& element, const ReadOptions& options) {
    if (!json.IsObject()) throw Error("expected an object");
    ValueTable map;
    for (const auto& [key, item] : json.Members()) {
        At(key, [&] { map.entries.emplace_back(key, ReadValue(item, element, options)); });
    }
    return map;
}

Value ReadValue(const Json& json, const ValueShape& shape, const ReadOptions& options) {
    // Only a nullable shape takes null as none. For others it goes on to the reader of that kind,
    // where a list, for example, refuses it.
    if (json.IsNull() && shape.nullable) return {};
    switch (shape.kind) {
        case ValueShape::List: return ReadList(json, *shape.element, options);
        case ValueShape::Map: return ReadMap(json, *shape.element, options);
        case ValueShape::Reference:
            // Default `ReadOptions` have no reader, so a file read with them cannot name objects.
            if (!options.references) throw Error("no {} can be named here", shape.type().name);
            return ToValue(options.references(json, shape.type()));
        case ValueShape::Record:
        case ValueShape::Shared: {
            Value instance = NewInstance(shape.type());
            ReadFields(instance, json, options);
            return instance;
        }
        default: return ReadScalar(json);
    }
}

void ReadField(const Value& instance, const Property& field, const Json& json, const ReadOptions& options) {
    At(field.name, [&] {
        // A record is read on top of what its owner put there, which may differ from the record's defaults.
        const ValueShape::Kind kind = field.GetShape().kind;
        // Null is left out so that it can clear a nullable shared field through `ReadValue` rather
        // than be read as the fields of the present instance.
        const bool isInstance = (kind == ValueShape::Record || kind == ValueShape::Shared) && !json.IsNull();
        Value value = isInstance ? field.Get(instance) : Value();
        if (value.IsNone()) {
            value = ReadValue(json, field.GetShape(), options);
        } else {
            // Reading {"y": 2} over an owner's (5, 1, 5) gives (5, 2, 5).
            ReadFields(value, json, options);
        }
        // Needed even after reading in place, because getting a record gives a copy that must be
        // stored back.
        field.Set(instance, std::move(value));
    });
}

Json WriteNumber(double number, const ValueShape& shape) {
    // Fields not described as `Number` write whole values as integers, so 3.0 becomes 3. From 2^53
    // on a double can no longer hold every integer, and the value stays a floating-point number.
    if (shape.kind != ValueShape::Number && number == std::trunc(number) && std::abs(number) < 0x1p53) {
        return static_cast<int64_t>(number);
    }
    // A value that began as a float, such as 0.1f, survives the narrowing and is written as a
    // float. The double 0.1 does not, and is written in full precision.
    const auto narrow = static_cast<float>(number);
    return narrow == number ? Json(narrow) : Json(number);
}

Json WriteValue(const Value& value, const ValueShape& shape) {
    if (const bool* flag = value.If<bool>()) return *flag;
    if (const double* number = value.If<double>()) return WriteNumber(*number, shape);
    if (const auto* wide = value.If<WideInteger>()) return static_cast<int64_t>(wide->bits);
    if (const auto* text = value.If<std::string>()) return *text;
    if (value.If<Boxed>()) return WriteFields(value);
    // A reference ends here: it matches none of the cases above and its shape has no element, so
    // it is written as null.
    const auto table = shape.element ? value.AsTable() : nullptr;
    if (!table) return {};

    Json json = shape.kind == ValueShape::List ? Json::Array() : Json::Object();
    for (const Value& item : table->items) json.Add(WriteValue(item, *shape.element));
    // JSON member names are strings, so number keys and the like are turned into text.
    for (const auto& [key, item] : table->entries)
        json.Set(detail::ToText(key), WriteValue(item, *shape.element));
    return json;
}

/// Whether a plain assignment would leave a copy pointing at what the original points at.
bool HasLinks(const ValueShape& shape) {
    // These two kinds point at something outside the value. Lists and maps are judged by their
    // elements and keys, records by their stored fields.
    if (shape.kind == ValueShape::Reference || shape.kind == ValueShape::Shared) return true;
    if (shape.element) return HasLinks(*shape.element) || (shape.key && HasLinks(*shape.key));
    if (shape.kind != ValueShape::Record) return false;

    struct Known : std::unordered_map<const Type*, bool> {};
    Known& known = Immortal<Known>();
    const Type& type = shape.type();
    // Entered before it is worked out, so that a record that lists its own kind ends the search.
    if (known.emplace(&type, true).second) {
        const auto linked = [](const Property* field) { return HasLinks(field->GetShape()); };
        // The answer is kept for good, so a record type must be fully described before it is first
        // copied. A record that lists its own kind finds the provisional true and counts as
        // linked.
        known[&type] = std::ranges::any_of(type.StoredProperties(), linked);
    }
    return known[&type];
}

Value CopyValue(const Value& value, const ValueShape& shape, const ReferenceMap& map) {
    // Without links the value can be shared as it is, which spares rebuilding large lists.
    if (!HasLinks(shape)) return value;
    if (const auto* id = value.If<ObjectId>()) return map(*id);
    // A shared instance needs a new one made, or the copy would go on pointing at the original's.
    // Its fields are then copied in turn, so links further down are mapped too.
    if (const auto* box = value.If<Boxed>()) {
        // Reading a record has already made a copy of it.
        Value copy = shape.kind == ValueShape::Record ? value : NewInstance(*box->type);
        CopyFields(value, copy, map);
        return copy;
    }
    const auto table = value.AsTable();
    // None, such as an empty shared field, has nothing to map.
    if (!table) return value;

    ValueTable copy;
    for (const Value& item : table->items) copy.items.push_back(CopyValue(item, *shape.element, map));
    for (const auto& [key, item] : table->entries) {
        copy.entries.emplace_back(CopyValue(key, *shape.key, map), CopyValue(item, *shape.element, map));
    }
    return copy;
}

// Goes by what the value holds rather than by its shape, down through boxes, list items, map keys
// and map values.
void VisitValue(const Value& value, const std::function<void(ObjectId)>& visit) {
    if (const auto* id = value.If<ObjectId>()) return visit(*id);
    if (value.If<Boxed>()) return ForEachReference(value, visit);
    const auto table = value.AsTable();
    if (!table) return;
    for (const Value& item : table->items) VisitValue(item, visit);
    for (const auto& [key, item] : table->entries) {
        VisitValue(key, visit);
        VisitValue(item, visit);
    }
}

const Type& TypeOfInstance(const Value& instance) {
    const Type* type = instance.InstanceType();
    if (!type) detail::ThrowMismatch("an instance", instance);
    return *type;
}

}  // namespace

void ReadFields(const Value& instance, const Json& json, const ReadOptions& options) {
    const Type& type = TypeOfInstance(instance);
    const Boxed* box = instance.If<Boxed>();
    // A type's own reader comes first and may accept special forms, such as a colour written as
    // text. When it returns false, the fields are read in the usual way.
    if (box && type.read && type.read(box->instance.get(), json)) return;

    const auto& fields = type.StoredProperties();
    if (json.IsArray()) {
        // A shorter array is allowed and fills the leading fields: [1, 2] for three fields leaves
        // the third as it was.
        if (json.Size() > fields.size()) throw Error("a {} has only {} fields", type.name, fields.size());
        for (size_t i = 0; i < json.Size(); ++i) ReadField(instance, *fields[i], json.Items()[i], options);
        return;
    }
    if (!json.IsObject()) throw Error("expected the fields of a {}", type.name);
    // All names are checked before the first field is set, so a misspelt one does not leave the
    // instance half read.
    for (const auto& [name, value] : json.Members()) {
        const bool isKnown = std::ranges::find(fields, name, &Property::name) != fields.end();
        if (!isKnown && options.unknownFields == UnknownFields::Refused) {
            throw Error("a {} has no stored field \"{}\"", type.name, name);
        }
    }
    // Goes in the order described, not the file's, so setters run in the same order however the
    // file is arranged.
    for (const Property* field : fields) {
        if (const Json* value = json.Find(field->name)) ReadField(instance, *field, *value, options);
    }
}

Json WriteFields(const Value& instance) {
    const Type& type = TypeOfInstance(instance);
    // A field that holds raw JSON is written as that JSON, not as an object of fields.
    if (&type == &TypeOf<Json>()) return FromValue<Json>(instance);
    Json json = Json::Object();
    for (const Property* field : type.StoredProperties()) {
        json.Set(field->name, WriteValue(field->Get(instance), field->GetShape()));
    }
    return json;
}

void CopyFields(const Value& from, const Value& to, const ReferenceMap& map) {
    for (const Property* field : TypeOfInstance(from).StoredProperties()) {
        // A direct assignment skips the trip through `Value`, but it would copy references
        // unmapped and shared pointers as they are, so linked fields take the longer way.
        if (field->assign && !HasLinks(field->GetShape())) {
            field->assign(*field, from, to);
        } else {
            field->Set(to, CopyValue(field->Get(from), field->GetShape(), map));
        }
    }
}

void ForEachReference(const Value& instance, const std::function<void(ObjectId)>& visit) {
    // Walks the bases itself, since `StoredProperties` would leave out plain fields that are not
    // stored but still hold references.
    for (const Type* type = instance.InstanceType(); type; type = type->base) {
        for (const Property& field : type->properties) {
            // Other getters may work something out, or make what they return.
            const bool isHeld = field.assign || (field.access & Stored);
            if (isHeld && !field.isStatic && HasLinks(field.GetShape()))
                VisitValue(field.Get(instance), visit);
        }
    }
}

}  // namespace engine
