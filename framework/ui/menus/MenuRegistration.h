#pragma once
// Makes the menu components creatable by class name from stored descriptions.
void RegisterMenuClasses();
