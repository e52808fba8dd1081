#pragma once
// The pack's drawing vocabulary: glossy buttons, panels, chips, coins, rays and icons.
// Coordinates are cairo user space (y grows downwards).
#include "tools/assetgen/colour.h"

#include <cairo.h>

#include <string_view>

namespace assetgen {

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void circlePath(cairo_t* cr, double cx, double cy, double radius);
// A star of `points` tips between the two radii, the first tip straight up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Vertical gradient fill of the current path, `top` to `bottom` between y0 and y1.
void fillVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom);
// Radial gradient fill of the current path from the centre outwards.
void fillRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer);

// A round glossy button filling a circle of `radius`: gold rim, domed body, light on top.
void glossyCircle(cairo_t* cr, double cx, double cy, double radius, Rgba body);
// The same look as a rounded rectangle (pill when radius = h / 2).
void glossyRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba body);
// A popup plate: rounded, dark gradient body, double gold border.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba body);

// A casino chip with edge inserts and a printed centre.
void chip(cairo_t* cr, double cx, double cy, double radius, Rgba body, std::string_view label);
// A gold coin with a star.
void coin(cairo_t* cr, double cx, double cy, double radius);
// Light rays round a centre, fading outwards.
void rays(cairo_t* cr, double cx, double cy, double radius, int count, Rgba colour);
// A soft round glow.
void glow(cairo_t* cr, double cx, double cy, double radius, Rgba colour);

// A play triangle in a rounded screen: the video icon.
void videoIcon(cairo_t* cr, double cx, double cy, double size, Rgba body);
// An arrow pointing right (direction +1) or left (-1), centred in the given box.
void arrowIcon(cairo_t* cr, double cx, double cy, double w, double h, int direction, Rgba fill);

} // namespace assetgen
