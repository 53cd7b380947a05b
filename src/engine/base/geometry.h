#pragma once

namespace quorvel {

// A position or an offset in design units; y is up. The constructor takes any mix of whole and real numbers, so that
// layouts need no casts.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  template <class X, class Y>
  constexpr Point(X across, Y up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

  constexpr bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  float length() const;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  template <class W, class H>
  constexpr Size(W across, H up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  // The point at those fractions of the width and the height.
  constexpr Point at(float across, float up) const { return {width * across, height * up}; }
  constexpr Point centre() const { return at(0.5f, 0.5f); }
};

struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
  template <class X, class Y, class W, class H>
  constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

  constexpr bool operator==(const Rect&) const = default;
  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Point centre() const { return origin + size.centre(); }
  constexpr bool contains(Point p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
  constexpr bool intersects(const Rect& other) const {
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
  }
  Rect intersection(const Rect& other) const;
};

// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Rect bounds(const Rect& rect) const;
  // A map that flattens the plane has no inverse; what it gives instead sends every point out of reach.
  Transform inverse() const;
  // `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

constexpr float radians(float degrees) { return degrees * 3.14159265358979f / 180; }

namespace anchor {
inline constexpr Point kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

}  // namespace quorvel
