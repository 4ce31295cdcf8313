/*
 * Makes the math value types usable from Lua with their operators, constants and constructors. The
 * three vector types share one template, BindVector, which binds the axes, arithmetic and text
 * form and returns the binder so that BindVectors can add what differs per type. Quaternions and
 * the plain records are bound by hand, and quaternions and colors reuse VectorText for their
 * printed form. Operators are bound under Lua's metamethod names, such as __add and __mul.
 */
#include "bindings/Bindings.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Math.h"
#include "engine/script/binding/Binder.h"

namespace orvane {
namespace {

using namespace engine;

/// Any of the numbers may be left out, and is then 0.
template <class Vector, class... Numbers>
Vector MakeVector(std::optional<Numbers>... numbers) {
    // One argument is passed for each axis, whatever the script left out. Vector3(5) from a script
    // thus gives (5, 0, 0), whereas the single-number constructor of glm would fill all three axes
    // with 5.
    return Vector(numbers.value_or(0)...);
}

template <class Vector>
std::string VectorText(const Vector& vector) {
    std::string text;
    // The parentheses around the choice of separator matter: + binds tighter than ?:, so without
    // them axis 0 would add just the bracket and lose its number.
    for (int axis = 0; axis < Vector::length(); ++axis) text += (axis == 0 ? "(" : ", ") + FloatText(vector[axis]);
    return text + ")";
}

// The axis is a template argument, so neither lambda captures anything. The setter takes the
// vector by reference and writes that one component in place, while the getter reads through a
// const reference.
template <int kAxis, class Vector>
void BindAxis(ClassBinder<Vector, true>& vector, std::string_view name) {
    vector.Property(
        name, [](const Vector& v) { return v[kAxis]; }, [](Vector& v, float value) { v[kAxis] = value; });
}

template <class Vector>
ClassBinder<Vector, true> BindVector(Binder& lua, std::string_view name) {
    auto vector = lua.Value<Vector>(name);
    BindAxis<0>(vector, "x");
    BindAxis<1>(vector, "y");
    // With if constexpr the call is discarded at compile time for shorter vectors: Vector2 ends up
    // with x and y, Vector3 adds z, and Vector4 has all four.
    if constexpr (Vector::length() > 2) BindAxis<2>(vector, "z");
    if constexpr (Vector::length() > 3) BindAxis<3>(vector, "w");
    // __mul is bound in both argument orders because Lua passes operands as written: v * 2 arrives
    // as vector and number, 2 * v as number and vector. Division has just the vector-first form.
    // __eq compares components exactly, with no tolerance. For a=(1, 2) and b=(4, 6), Dot gives 16
    // and Distance gives 5.
    return vector.Constant("zero", Vector(0))
        .Constant("one", Vector(1))
        .Property("length", [](Vector v) { return glm::length(v); })
        .Method("Dot", [](Vector a, Vector b) { return glm::dot(a, b); })
        .Method("Distance", [](Vector a, Vector b) { return glm::distance(a, b); })
        .template Method<&Lerp<Vector>>("Lerp")
        .Method("__add", [](Vector a, Vector b) { return a + b; })
        .Method("__sub", [](Vector a, Vector b) { return a - b; })
        .Method("__mul", [](Vector v, float factor) { return v * factor; })
        .Method("__mul", [](float factor, Vector v) { return v * factor; })
        .Method("__div", [](Vector v, float divisor) { return v / divisor; })
        .Method("__unm", [](Vector v) { return -v; })
        .Method("__eq", [](Vector a, Vector b) { return a == b; })
        .template Method<&VectorText<Vector>>("__tostring");
}

void BindVectors(Binder& lua) {
    BindVector<Vector2>(lua, "Vector2").Constructor(&MakeVector<Vector2, float, float>);
    BindVector<Vector4>(lua, "Vector4").Constructor(&MakeVector<Vector4, float, float, float, float>);
    // Cross belongs here since glm defines it for three components. Its operands do not commute:
    // (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them flips the sign.
    BindVector<Vector3>(lua, "Vector3")
        .Constructor(&MakeVector<Vector3, float, float, float>)
        .Constant("right", kRight)
        .Constant("up", kUp)
        .Constant("forward", kForward)
        .Property("normalized", &Normalized)
        .Method("Cross", [](Vector3 a, Vector3 b) { return glm::cross(a, b); });
}

void BindQuaternion(Binder& lua) {
    // Scripts give x, y, z, w, but the C++ constructor is called with w first, so Quaternion(0, 0,
    // 0, 1) becomes Quaternion(1, 0, 0, 0) here. __tostring prints in the scripts' order. Inverse
    // returns the conjugate, which equals the inverse for unit quaternions only, so rotations must
    // be kept normalized. Lerp is in fact a spherical interpolation, with t passed through Clamp01
    // first.
    lua.Value<Quaternion>("Quaternion")
        .Constructor<>()
        .Constructor([](float x, float y, float z, float w) { return Quaternion(w, x, y, z); })
        .Constant("identity", Quaternion())
        .Static<&FromEuler>("FromEuler")
        .Static("FromEuler",
                [](float x, float y, float z) {
                    // The braces pack the three numbers into the one argument of the other form,
                    // so both spellings share a single conversion.
                    return FromEuler({x, y, z});
                })
        .Static<&AngleAxis>("AngleAxis")
        .Static("LookRotation",
                [](Vector3 forward, std::optional<Vector3> up) { return LookRotation(forward, up.value_or(kUp)); })
        .Property("x", [](Quaternion q) { return q.x; })
        .Property("y", [](Quaternion q) { return q.y; })
        .Property("z", [](Quaternion q) { return q.z; })
        .Property("w", [](Quaternion q) { return q.w; })
        .Property("eulerAngles", &ToEuler)
        .Method("Inverse", [](Quaternion q) { return glm::conjugate(q); })
        .Method("Lerp", [](Quaternion from, Quaternion to, float t) { return glm::slerp(from, to, Clamp01(t)); })
        .Method("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Method("__mul", [](Quaternion q, Vector3 v) { return q * v; })
        .Method("__eq", [](Quaternion a, Quaternion b) { return a == b; })
        .Method("__tostring", [](Quaternion q) { return VectorText(Vector4(q.x, q.y, q.z, q.w)); });
}

void BindRecords(Binder& lua) {
    lua.Value<Color>("Color")
        .Constructor<>()
        .Constructor([](float r, float g, float b, std::optional<float> a) {
            // Red, green and blue must be given, and a missing alpha becomes 1: Color(1, 0, 0) is
            // {1, 0, 0, 1}. This differs from the vectors, where a missing number is 0.
            return Color{r, g, b, a.value_or(1)};
        })
        .Constant("white", kWhite)
        .Constant("black", kBlack)
        .Constant("transparent", kTransparent)
        .Property("r", &Color::r)
        .Property("g", &Color::g)
        .Property("b", &Color::b)
        .Property("a", &Color::a)
        .Method("Lerp", [](Color from, Color to, float t) { return Lerp(from, to, t); })
        .Method("__mul", [](Color a, Color b) { return a * b; })
        .Method("__eq", [](Color a, Color b) { return a == b; })
        .Method("__tostring", [](Color color) { return VectorText(color.AsVector()); });

    lua.Value<Rect>("Rect")
        .Constructor<>()
        .Constructor<float, float, float, float>()
        .Property("x", &Rect::x)
        .Property("y", &Rect::y)
        .Property("width", &Rect::width)
        .Property("height", &Rect::height)
        .Property("min", &Rect::Min)
        .Property("max", &Rect::Max)
        .Property("size", &Rect::Size)
        .Method<&Rect::Contains>("Contains")
        .Method("__eq", [](Rect a, Rect b) { return a == b; });

    // Bounds and Ray have no empty constructor bound, so a script must supply both vectors; Color
    // and Rect can also be made without arguments.
    lua.Value<Bounds>("Bounds")
        .Constructor<Vector3, Vector3>()
        .Property("center", &Bounds::center)
        .Property("size", &Bounds::size)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max)
        .Method<&Bounds::Joined>("Joined")
        .Method("__eq", [](Bounds a, Bounds b) { return a == b; });

    lua.Value<Ray>("Ray")
        .Constructor<Vector3, Vector3>()
        .Property("origin", &Ray::origin)
        .Property("direction", &Ray::direction)
        .Method<&Ray::At>("At");
}

}  // namespace

void BindMath(Binder& lua) {
    BindVectors(lua);
    BindQuaternion(lua);
    BindRecords(lua);
}

}  // namespace orvane
