#pragma once
// Makes the program's own form classes known to the class registry.
void RegisterAppClasses();
