/*
 * Wraps a Cairo context with the sources, shapes and strokes that painters share. The `use`
 * methods set the source, the `add` methods only extend the current path, and nothing shows until
 * the caller strokes or fills it. Temporary transformations are undone by Saved, while the path
 * outlives them because Cairo does not keep it in the saved state.
 */
#include "canvas.h"

namespace quorvel::artgen {

double length(const Value& value, double whole, double fallback) {
  // atof stops at the percent sign: "40%" of 200 gives 80.
  if (value.isText() && value.text().ends_with('%')) return std::atof(value.text().c_str()) * whole / 100;
  return value.number(fallback);
}

Surface makeSurface(int width, int height) {
  return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), &cairo_surface_destroy};
}

Canvas::Canvas(cairo_surface_t* target, Path assets)
    : context_(cairo_create(target), &cairo_destroy), assets_(std::move(assets)) {
  cairo_set_line_join(*this, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(*this, CAIRO_LINE_CAP_ROUND);
}

void Canvas::use(const Colour& colour) {
  cairo_set_source_rgba(*this, colour.red, colour.green, colour.blue, colour.alpha);
}

void Canvas::usePattern(cairo_pattern_t* pattern, const std::vector<std::pair<double, Colour>>& stops) {
  for (const auto& [offset, colour] : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, colour.red, colour.green, colour.blue, colour.alpha);
  }
  cairo_set_source(*this, pattern);
  // The context holds its own reference by now, so this drops the one from creation. Callers must
  // not use the pattern afterwards.
  cairo_pattern_destroy(pattern);
}

void Canvas::useLinear(double x0, double y0, double x1, double y1,
                       const std::vector<std::pair<double, Colour>>& stops) {
  usePattern(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void Canvas::useRadial(const Box& ellipse, const std::vector<std::pair<double, Colour>>& stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // A pattern matrix maps from the canvas to the pattern. With x 100 and width 200, canvas x 300
  // becomes (300 - 200) * 2 / 200 = 1, the offset of the last stop.
  cairo_matrix_t toUnitCircle;
  cairo_matrix_init_scale(&toUnitCircle, 2 / ellipse.width, 2 / ellipse.height);
  cairo_matrix_translate(&toUnitCircle, -ellipse.midX(), -ellipse.midY());
  cairo_pattern_set_matrix(pattern, &toUnitCircle);
  usePattern(pattern, stops);
}

void Canvas::addEllipse(const Box& box) {
  // Scaling by zero would put the context into an error state.
  if (box.shortSide() <= 0) return;
  const Saved saved(*this);
  cairo_translate(*this, box.midX(), box.midY());
  cairo_scale(*this, box.width / 2, box.height / 2);
  // Without a new sub-path the arc would be joined to the previous point by a line.
  cairo_new_sub_path(*this);
  cairo_arc(*this, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(*this);
}

void Canvas::addRounded(const Box& box, const std::array<double, 4>& radii) {
  if (box.shortSide() <= 0) return;
  cairo_new_sub_path(*this);
  for (int corner = 0; corner < 4; ++corner) {
    // No radius may pass half the short side: in a 100 by 40 box, 30 becomes 20. Cairo joins the
    // four arcs with the straight edges.
    const double radius = std::clamp(radii[corner], 0.0, box.shortSide() / 2);
    const double x = corner == 0 || corner == 3 ? box.x + radius : box.right() - radius;
    const double y = corner < 2 ? box.y + radius : box.bottom() - radius;
    cairo_arc(*this, x, y, radius, kPi + corner * kPi / 2, kPi + (corner + 1) * kPi / 2);
  }
  cairo_close_path(*this);
}

void Canvas::addPolyline(const Box& box, const std::vector<std::array<double, 2>>& corners) {
  cairo_new_sub_path(*this);
  for (const auto& [x, y] : corners) cairo_line_to(*this, box.x + x * box.width, box.y + y * box.height);
}

void Canvas::stroke(double width) {
  cairo_set_line_width(*this, width);
  cairo_stroke(*this);
}

// A few ever wider, faint strokes pass for a blur and cost far less.
void Canvas::castShadow(const Colour& colour, double blur, double drop) {
  constexpr int kSteps = 5;
  // Stroking uses up the path, so each step and the caller need this copy.
  const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> path(cairo_copy_path(*this), &cairo_path_destroy);
  cairo_new_path(*this);
  {
    const Saved saved(*this);
    cairo_translate(*this, 0, drop);
    use(colour.faded(1.0 / kSteps));
    for (int step = 1; step <= kSteps; ++step) {
      cairo_append_path(*this, path.get());
      // A blur of 10 gives widths 4, 8, 12, 16 and 20; they overlap most near the edge, so the
      // shadow fades outwards.
      stroke(2 * blur * step / kSteps);
    }
  }
  cairo_append_path(*this, path.get());
}

}  // namespace quorvel::artgen
