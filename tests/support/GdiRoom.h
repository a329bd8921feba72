#pragma once
// How many more GDI objects this process can create right now (every probe is freed again). Under
// Wine GetGuiResources answers 0, so the room left in the handle table is what tells a leak:
// compare it before and after the code under test.
int GdiRoom();
// The same for USER objects. Under Wine the USER handle table (about 32 700 entries) is the
// wineserver's, shared with the desktop process: what a leak takes from it shows here, give or take
// what that process does meanwhile.
int UserRoom();
