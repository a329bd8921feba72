#pragma once
// The skin-object slots of a loaded skin that hold no image: the names of the empty permanent
// objects and of the optional objects the skin does not have (or has without their second image).
#include <vector>

#include "skin/data/SkinData.h"

std::vector<String> EmptySkinSlots(TSkinData& skin);
