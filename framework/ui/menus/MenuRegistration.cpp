/*
 * Registers four class descriptions with the component registry, each through its StaticClass:
 * main menu, popup menu, menu item and action.
 */
#include "framework/ui/menus/MenuRegistration.h"

#include "framework/ui/menus/Action.h"
#include "framework/ui/menus/MainMenu.h"
#include "framework/ui/menus/PopupMenu.h"

void RegisterMenuClasses() {
  for (const TClassInfo* info : {&TMainMenu::StaticClass(), &TPopupMenu::StaticClass(), &TMenuItem::StaticClass(),
                                 &TAction::StaticClass()})
    RegisterComponentClass(*info);
}
