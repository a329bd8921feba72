#pragma once
// The default measure and drawing of an owner-drawn menu item: glyph column (image or check
// mark), caption with its accelerator, shortcut text; mirrored for right-to-left menus. Bar items
// of a main menu show only their caption.
#include "framework/ui/menus/MenuItem.h"

void DefaultMeasureMenuItem(TMenuItem& item, TCanvas& canvas, int& width, int& height);
void DefaultDrawMenuItem(TMenuItem& item, TCanvas& canvas, const TRect& rect, TOwnerDrawState state);
