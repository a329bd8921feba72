#pragma once
// The skin's one palette: cool slate for the frame, a light blue-grey face, one calm blue accent.
// The description's [Colours] section repeats the face, text and highlight values.
#include "tools/skinpaint/Raster.h"

namespace palette {
// Window frame and title, active.
constexpr TRgb FrameOutline = Rgb(36, 52, 68);
constexpr TRgb FrameHighlight = Rgb(104, 132, 158);
constexpr TRgb TitleTop = Rgb(78, 106, 132);
constexpr TRgb TitleBottom = Rgb(58, 84, 109);
constexpr TRgb FrameBody = Rgb(58, 84, 109);
constexpr TRgb FrameInner = Rgb(42, 62, 82);
// The same, inactive.
constexpr TRgb IdleOutline = Rgb(118, 128, 139);
constexpr TRgb IdleHighlight = Rgb(208, 213, 219);
constexpr TRgb IdleTop = Rgb(186, 193, 201);
constexpr TRgb IdleBottom = Rgb(168, 176, 185);
constexpr TRgb IdleBody = Rgb(168, 176, 185);
constexpr TRgb IdleInner = Rgb(132, 141, 151);

// Faces, lines and text.
constexpr TRgb Face = Rgb(236, 239, 243);
constexpr TRgb FaceLight = Rgb(248, 250, 252);
constexpr TRgb FaceDark = Rgb(222, 227, 233);
constexpr TRgb White = Rgb(255, 255, 255);
constexpr TRgb Line = Rgb(160, 170, 182);
constexpr TRgb LineLight = Rgb(204, 211, 220);
constexpr TRgb LineDark = Rgb(112, 124, 138);
constexpr TRgb Text = Rgb(31, 42, 54);
constexpr TRgb TextDisabled = Rgb(160, 168, 178);
constexpr TRgb Track = Rgb(226, 230, 235);

// The accent.
constexpr TRgb Accent = Rgb(74, 127, 181);
constexpr TRgb AccentDark = Rgb(50, 96, 146);
constexpr TRgb AccentLight = Rgb(120, 168, 214);
constexpr TRgb AccentWash = Rgb(222, 234, 247);
constexpr TRgb Danger = Rgb(196, 82, 72);
constexpr TRgb DangerDark = Rgb(150, 56, 50);

// Glyphs on the title bar.
constexpr TRgb TitleGlyph = Rgb(236, 241, 246);
constexpr TRgb TitleGlyphIdle = Rgb(96, 106, 118);
}  // namespace palette
