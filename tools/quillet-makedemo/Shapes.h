#pragma once
// Signed-distance shapes for TCanvas::Fill: each returns a function (x, y) → distance in pixels,
// negative inside. Soft edges come from the distance, so every shape is antialiased alike.

#include <algorithm>
#include <cmath>
#include <vector>

#include "Canvas.h"

struct TPt {
  float x, y;
};

inline auto Circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

/// An ellipse by the usual first-order distance estimate (exact on the axes).
inline auto Ellipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    const float px = (x - cx) / rx, py = (y - cy) / ry;
    const float k0 = std::hypot(px, py);
    const float k1 = std::hypot(px / rx, py / ry);
    return k1 > 0 ? k0 * (k0 - 1) / k1 : -std::min(rx, ry);
  };
}

/// An axis-aligned box with centre (cx, cy), half sizes hw × hh and corner radius r.
inline auto RoundBox(float cx, float cy, float hw, float hh, float r = 0) {
  return [=](float x, float y) {
    const float qx = std::abs(x - cx) - hw + r, qy = std::abs(y - cy) - hh + r;
    return std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
  };
}

/// A stroke from a to b whose radius goes from ra to rb.
inline auto Stroke(TPt a, TPt b, float ra, float rb) {
  return [=](float x, float y) {
    const float bax = b.x - a.x, bay = b.y - a.y;
    const float pax = x - a.x, pay = y - a.y;
    const float h = std::clamp((pax * bax + pay * bay) / (bax * bax + bay * bay), 0.f, 1.f);
    return std::hypot(pax - bax * h, pay - bay * h) - (ra + (rb - ra) * h);
  };
}

/// Any simple polygon (convex or not), vertices in order.
inline auto Polygon(std::vector<TPt> v) {
  return [v = std::move(v)](float x, float y) {
    float d = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
    float s = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y;
      const float wx = x - v[i].x, wy = y - v[i].y;
      const float h = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
      const float bx = wx - ex * h, by = wy - ey * h;
      d = std::min(d, bx * bx + by * by);
      const bool c1 = y >= v[i].y, c2 = y<v[j].y, c3 = ex * wy> ey * wx;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3))
        s = -s;
    }
    return s * std::sqrt(d);
  };
}

template <class A, class B> auto Union(A a, B b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
template <class A, class B> auto Cut(A a, B b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
template <class A, class B> auto Intersect(A a, B b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

/// The box around points, grown by margin pixels.
inline TBox BoxAround(const std::vector<TPt>& pts, float margin) {
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (const TPt& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {int(std::floor(x0 - margin)), int(std::floor(y0 - margin)), int(std::ceil(x1 + margin)),
          int(std::ceil(y1 + margin))};
}
inline TBox BoxAround(float cx, float cy, float rx, float ry) {
  return BoxAround({{cx - rx, cy - ry}, {cx + rx, cy + ry}}, 2);
}
