#pragma once
// Makes the dialog controls (buttons, radio groups, bevels, labels, edits, the colour dialog)
// known to the class registry, so that stored descriptions can create them.
void RegisterDialogControlClasses();
