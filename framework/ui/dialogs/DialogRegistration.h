#pragma once
// Makes the file dialogs known to the class registry, so that stored descriptions can create them.
void RegisterDialogClasses();
