#pragma once
// How many more GDI objects this process can create right now (every probe is freed again). Under
// Wine GetGuiResources answers 0, so the room left in the handle table is what tells a leak:
// compare it before and after the code under test.
int GdiRoom();
