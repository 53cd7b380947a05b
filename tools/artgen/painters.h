#pragma once

#include "canvas.h"

// Each painter draws one aspect of a recipe into a box. assets/README.md describes the keys they read.
namespace quorvel::artgen {

// Returns the face of the shape: the part inside its shadow and rim.
Box paintShape(Canvas& canvas, const Value& recipe, const Box& box);
void paintPattern(Canvas& canvas, const Value& recipe, const Box& box);
void paintSymbol(Canvas& canvas, const Value& recipe, const Box& box);

void paintText(Canvas& canvas, const Value& recipe, const Box& box);
void paintDigits(Canvas& canvas, const Value& recipe, const Box& box);
void paintGlyph(Canvas& canvas, const Value& recipe, const Box& box);
std::vector<std::string> splitCharacters(const std::string& text);

void paintGlow(Canvas& canvas, const Value& recipe, const Box& box);
void paintRays(Canvas& canvas, const Value& recipe, const Box& box);
void paintHills(Canvas& canvas, const Value& recipe, const Box& box);
void paintSvg(Canvas& canvas, const Value& recipe, const Box& box);

// `note` goes into the head of the file as a comment.
std::string encodePng(cairo_surface_t* surface, const std::string& note);
std::string encodeJpeg(cairo_surface_t* surface, const std::string& note);

}  // namespace quorvel::artgen
