#pragma once
// In-place transforms that let one skin image serve other orientations: mirrored for the combo
// box's second button, flipped or turned for tabs at the bottom, left or right. They work on
// 24-bit bitmaps; a bitmap in another format is converted to 24 bits first.
class TBitmap;

void FlipHorizontal(TBitmap& bitmap);  // left to right
void FlipVertical(TBitmap& bitmap);    // top to bottom
void RotateLeft(TBitmap& bitmap);      // 90 degrees counter-clockwise: W × H becomes H × W
void RotateRight(TBitmap& bitmap);     // 90 degrees clockwise
