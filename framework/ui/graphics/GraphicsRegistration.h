#pragma once
// Registers the graphics classes that stored descriptions create or whose properties they set.
void RegisterGraphicsClasses();
