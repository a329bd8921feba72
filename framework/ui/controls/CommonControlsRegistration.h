#pragma once
// The standard and common controls that forms of the program do not use yet but stored
// descriptions may create (the gallery, the skin engine's tests).
void RegisterCommonControlClasses();
