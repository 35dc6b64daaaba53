/*
 * Describes the math types to the reflection system, giving each its fields, operators,
 * constructors and, for some, a shorter form in JSON. `RegisterMathTypes` passes one describe
 * function per type to `RegisterType`. Those of similar types call shared templates first and then
 * add what is their own, so a change in `DescribeArithmetic` reaches the vectors and `Color`
 * alike. Most members are lambdas without captures, as binding turns them into plain function
 * pointers.
 */
#include "engine/reflect/MathTypes.h"

#include "engine/base/Error.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"
#include "engine/reflect/Storage.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

// For fields that are both saved and open to scripts. A record built from a table needs both:
// items fill stored fields by position, and entries may only name scripted ones.
constexpr Access Open = Stored | Scripted;

// The lambdas pick one overload of each operator for the exact type. Multiplication takes a number
// on the right only; there is no product of two vectors here.
template <class V>
void DescribeArithmetic(TypeBuilder<V>& type) {
    type.Method("operator+", [](const V& a, const V& b) { return a + b; })
        .Method("operator-", [](const V& a, const V& b) { return a - b; })
        .Method("operator*", [](const V& v, float factor) { return v * factor; })
        .StaticMethod("Lerp", [](const V& from, const V& to, float t) { return Lerp(from, to, t); });
}

// Works for any length, so three components give "(a, b, c)". `Color` uses it as well, by way of
// its vector form.
template <class V>
std::string VectorText(const V& v) {
    std::vector<std::string> parts;
    for (int i = 0; i < V::length(); ++i) parts.push_back(FormatFloat(v[i]));
    return "(" + Join(parts, ", ") + ")";
}

// Holds what two, three and four components have in common, which is why only `x` and `y` are
// fields here; the callers add `z` and `w` after it.
template <class V>
void DescribeVector(TypeBuilder<V>& type) {
    DescribeArithmetic(type);
    type.Field("x", &V::x, Open)
        .Field("y", &V::y, Open)
        .Property("length", [](const V& v) { return glm::length(v); })
        .Method("operator/", [](const V& v, float divisor) { return v / divisor; })
        .Method("negate", [](const V& v) { return -v; })
        .Method("ToString", &VectorText<V>)
        .StaticMethod("Dot", [](const V& a, const V& b) { return glm::dot(a, b); })
        .StaticMethod("Distance", [](const V& a, const V& b) { return glm::distance(a, b); });
}

void DescribeVec2(TypeBuilder<Vec2>& type) {
    DescribeVector(type);
    // `normalized` is a property with a getter alone: it returns a new vector and leaves the
    // original as it was.
    type.Constructor<float, float>({0, 0}).Property("normalized", [](Vec2 v) { return Normalized(v); });
}

void DescribeVec3(TypeBuilder<Vec3>& type) {
    DescribeVector(type);
    // `Cross` and `Angle` appear only here, since the cross product needs three components.
    type.Constructor<float, float, float>({0, 0, 0})
        .Field("z", &Vec3::z, Open)
        .Property("normalized", [](Vec3 v) { return Normalized(v); })
        .StaticMethod("Cross", [](Vec3 a, Vec3 b) { return glm::cross(a, b); })
        .StaticMethod("Angle", [](Vec3 a, Vec3 b) { return AngleBetween(a, b); });
}

void DescribeVec4(TypeBuilder<Vec4>& type) {
    DescribeVector(type);
    type.Constructor<float, float, float, float>({0, 0, 0, 0})
        .Field("z", &Vec4::z, Open)
        .Field("w", &Vec4::w, Open);
}

// Lets a rotation be written as three angles. Anything but an array of exactly three is left alone
// and answered with false, so four components are not mistaken for angles.
bool ReadEulerAngles(Quat& rotation, const Json& json) {
    if (!json.IsArray() || json.Size() != 3) return false;
    rotation = FromEuler(ReadRecord<Vec3>(json));
    return true;
}

// The two `operator*` differ in their right side: a rotation there gives the combined rotation, in
// which `b` acts first and then `a`, and a vector gives the rotated vector.
void DescribeQuat(TypeBuilder<Quat>& type) {
    // Scripts pass x, y, z, w, while the `Quat` constructor wants w first. The defaults 0, 0, 0, 1
    // are the rotation that turns nothing.
    type.StaticMethod("New", [](float x, float y, float z, float w) { return Quat(w, x, y, z); },
                      {0, 0, 0, 1})
        .Field("x", &Quat::x, Open)
        .Field("y", &Quat::y, Open)
        .Field("z", &Quat::z, Open)
        .Field("w", &Quat::w, Open)
        .Property("eulerAngles", &ToEuler)
        .Method("operator*", [](Quat a, Quat b) { return a * b; })
        .Method("operator*", [](Quat rotation, Vec3 v) { return rotation * v; })
        .StaticMethod("Euler", [](float x, float y, float z) { return FromEuler({x, y, z}); })
        .StaticMethod("AngleAxis", &AngleAxis)
        .StaticMethod("LookRotation", &LookRotation, {ToValue(Axis::Up)})
        .StaticMethod("Slerp", &Slerp)
        .Reader(ReadEulerAngles);
}

float MatrixElement(const Mat4& matrix, int row, int column) {
    // Checked by hand because indexing a matrix does not check, and a script can pass any number.
    if (row < 0 || row > 3 || column < 0 || column > 3) throw Error("rows and columns go from 0 to 3");
    // The matrix is stored by columns, so the column index comes first: row 0, column 3 reads
    // `matrix[3][0]`.
    return matrix[column][row];
}

void DescribeMat4(TypeBuilder<Mat4>& type) {
    using Columns = std::array<Vec4, 4>;
    // The matrix is saved as one property of four columns. The setter takes a fixed array, so a
    // list with another number of columns is refused before it runs.
    type.Constructor<>()
        .Property(
            "columns", [](const Mat4& m) { return Columns{m[0], m[1], m[2], m[3]}; },
            [](Mat4& m, const Columns& c) { m = Mat4(c[0], c[1], c[2], c[3]); }, Open)
        .Method("Get", &MatrixElement)
        .Method("MultiplyPoint", &MultiplyPoint)
        .Method("operator*", [](const Mat4& a, const Mat4& b) { return a * b; })
        .StaticMethod("Compose", &Compose);
}

Color32 ParseColor(const std::string& text) {
    // A text without "#" skips the decoding and ends in the same error as one with bad digits.
    const auto bytes = text.starts_with('#') ? FromHex(text.substr(1)) : std::nullopt;
    // Counts bytes, not digits: six digits make three bytes and eight make four. A short form with
    // three digits is not accepted.
    if (!bytes || bytes->size() < 3 || bytes->size() > 4)
        throw Error("\"{}\" is no colour like #rrggbb", text);
    const auto channel = [&](size_t i) {
        // A missing fourth byte means full opacity: "#ff8000" gives 255, 128, 0, 255, and
        // "#ff800080" gives 128 as its last channel.
        return static_cast<uint8_t>(i < bytes->size() ? (*bytes)[i] : '\xff');
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Serves both colour types, as `C::r` brings its own type along: a float in `Color`, a byte in
// `Color32`.
template <class C>
void DescribeChannels(TypeBuilder<C>& type) {
    type.Field("r", &C::r, Open).Field("g", &C::g, Open).Field("b", &C::b, Open).Field("a", &C::a, Open);
}

void DescribeColor(TypeBuilder<Color>& type) {
    DescribeChannels(type);
    DescribeArithmetic(type);
    // The one default is for the last of the four parameters, so a colour made from red, green and
    // blue has an alpha of 1.
    type.Constructor<float, float, float, float>({1})
        .StaticMethod("Parse", [](const std::string& text) { return ToColor(ParseColor(text)); })
        .Method("ToString", [](const Color& color) { return VectorText(color.AsVector()); })
        .Reader([](Color& color, const Json& json) {
            // Text is parsed, and a malformed one throws. For any other JSON the colour stays
            // unchanged and the reader returns false.
            if (json.IsText()) color = ToColor(ParseColor(json.AsText()));
            return json.IsText();
        });
}

// Has no arithmetic, unlike `Color`. The default alpha is 255 because its channels are bytes.
void DescribeColor32(TypeBuilder<Color32>& type) {
    DescribeChannels(type);
    type.Constructor<uint8_t, uint8_t, uint8_t, uint8_t>({255}).Reader([](Color32& color, const Json& json) {
        if (json.IsText()) color = ParseColor(json.AsText());
        return json.IsText();
    });
}

void DescribeRect(TypeBuilder<Rect>& type) {
    type.Constructor<float, float, float, float>()
        .Field("x", &Rect::x, Open)
        .Field("y", &Rect::y, Open)
        .Field("width", &Rect::width, Open)
        .Field("height", &Rect::height, Open)
        .Property("center", &Rect::Center)
        .Method("Contains", &Rect::Contains);
}

// Only `center` and `extents` are stored; `min`, `max` and `size` are computed from methods on
// each read and have no setter.
void DescribeBounds(TypeBuilder<Bounds>& type) {
    type.Constructor<Vec3, Vec3>()
        .Field("center", &Bounds::center, Open)
        .Field("extents", &Bounds::extents, Open)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max)
        .Property("size", &Bounds::Size)
        .Method("Contains", &Bounds::Contains);
}

void DescribeRay(TypeBuilder<Ray>& type) {
    // Made by a function instead of a plain constructor so that the direction gets normalised: (0,
    // 0, 5) is kept as (0, 0, 1).
    type.StaticMethod("New", [](Vec3 origin, Vec3 direction) { return Ray{origin, Normalized(direction)}; })
        .Field("origin", &Ray::origin, Open)
        .Field("direction", &Ray::direction, Open)
        .Method("PointAt", &Ray::PointAt);
}

}  // namespace

// The describe functions sit in an unnamed namespace and are reached only from here, so a new type
// needs its own line in this list.
void RegisterMathTypes() {
    RegisterType<Vec2>("Engine.Vec2", DescribeVec2);
    RegisterType<Vec3>("Engine.Vec3", DescribeVec3);
    RegisterType<Vec4>("Engine.Vec4", DescribeVec4);
    RegisterType<Quat>("Engine.Quat", DescribeQuat);
    RegisterType<Mat4>("Engine.Mat4", DescribeMat4);
    RegisterType<Color>("Engine.Color", DescribeColor);
    RegisterType<Color32>("Engine.Color32", DescribeColor32);
    RegisterType<Rect>("Engine.Rect", DescribeRect);
    RegisterType<Bounds>("Engine.Bounds", DescribeBounds);
    RegisterType<Ray>("Engine.Ray", DescribeRay);
}

}  // namespace engine
