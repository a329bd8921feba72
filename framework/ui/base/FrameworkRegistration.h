#pragma once
// Makes every framework class that stored descriptions create known to the class registry.
void RegisterFrameworkClasses();
