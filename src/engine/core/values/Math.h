#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x right, y up, z forward. Angles are in degrees.

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< the identity by default
using Matrix4 = glm::mat4;     ///< the identity by default

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    Vector4 AsVector() const { return {r, g, b, a}; }
    static Color FromVector(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
    friend Color operator*(Color x, Color y) { return FromVector(x.AsVector() * y.AsVector()); }
    friend bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

/// A rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    friend bool operator==(Rect, Rect) = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) * 0.5F, max - min}; }
    Vector3 Min() const { return center - size * 0.5F; }
    Vector3 Max() const { return center + size * 0.5F; }
    /// The smallest box that holds both.
    Bounds Joined(const Bounds& other) const;
    /// The smallest box that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// The rotation about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// The angles of `FromEuler`, each from 0 up to 360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points `kForward` along `forward`; the identity when that has no length.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

/// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

/// The vector with length 1, or zero when it is too short to have a direction.
Vector3 Normalized(Vector3 vector);

bool IsFinite(Vector3 vector);

/// `value` limited to 0..1; 0 for NaN.
inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// From `from` at 0 to `to` at 1, and no further.
template <class T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Color Lerp(Color from, Color to, float t) {
    return Color::FromVector(Lerp(from.AsVector(), to.AsVector(), t));
}

/// The whole part of a number; none for NaN and for what an int cannot hold.
inline std::optional<int> ToInt(double value) {
    if (!(value > -2147483649.0 && value < 2147483648.0)) return std::nullopt;
    return static_cast<int>(value);
}

/// The whole part of a number, limited to what an int holds; 0 for NaN.
inline int SaturateToInt(double value) {
    return ToInt(value).value_or(value > 0 ? INT32_MAX : value < 0 ? INT32_MIN : 0);
}

}  // namespace engine
