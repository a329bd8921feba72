#pragma once
// Small drawing helpers of the skin sheet: a skin object drawn the way the skinners draw it, text,
// and plain fills, all onto a canvas.
#include "framework/ui/graphics/Bitmap.h"
#include "framework/ui/graphics/Canvas.h"
#include "skin/data/SkinObjects.h"

// One frame of the object at the rectangle's size: nine-sliced with its margins and Tile, magenta
// left out when its Trans is set (as the control skinners' DrawSkinObject).
void DrawObjectFrame(TCanvas& canvas, const TRect& rect, TDataSkinObject& object, int frameIndex,
                     bool vertical = false);
// One frame of an image stretched whole into the rectangle, magenta left out.
void DrawImageFrame(TCanvas& canvas, const TRect& rect, TBitmap& image, int frameCount, int frameIndex);
void FillColour(TCanvas& canvas, const TRect& rect, TColor colour);
void FrameColour(TCanvas& canvas, const TRect& rect, TColor colour);
// Text in the canvas's font, transparent background; returns the text's width.
int DrawLabel(TCanvas& canvas, int x, int y, const String& text, TColor colour);
// Text centred in the rectangle on one line.
void DrawCentred(TCanvas& canvas, const TRect& rect, const String& text, TColor colour);
// Frames of an object's image as the primitives cut it: at least 1, at most the side they divide.
int FramesOf(const TDataSkinObject& object, bool vertical = false);
int FramesOf(const TBitmap& image, int frameCount, bool vertical = false);
