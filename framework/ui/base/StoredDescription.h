#pragma once
// Stored descriptions: the readable text from which every form is created.
//
//   object Form1: TForm1            the root: the form itself
//     Caption = 'Korvel'            strings in quotes ('' for a quote, #13 for a code, + to join)
//     Font.Height = -11             sub-object properties by path
//     BorderIcons = [biSystemMenu]  sets; enumerations, colours and cursors by name
//     OnClick = SpeedButton1Click   events bound by the root's published method name
//     Glyph.Data = {424D...}        binary data read by the class itself (DefineProperties)
//     Items.Strings = ('a' 'b')     lists of lines
//     Panels = <item Width = 50 end>  collection items
//     object Button1: TButton ... end   components, created by class name in stored order
//   end
//
// Components are owned by the root and parented by the enclosing control; properties are set in
// stored order, and Loaded is called on every component once the whole description was read.
#include <vector>

#include "framework/ui/base/Component.h"

// Reads a description into an existing root (the form whose class the description names).
void ReadComponentFromText(TComponent& root, const String& text);
// Reads the description embedded in the executable as the RCDATA resource named after the class.
void ReadComponentResource(TComponent& root, const String& className);
