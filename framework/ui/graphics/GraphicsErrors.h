#pragma once
// Errors of the graphics layer.
#include "framework/core/Exceptions.h"

// A drawing call on a canvas that has no DC and cannot get one.
class EInvalidGraphicOperation : public Exception { using Exception::Exception; };
// A bad argument to a bitmap (a scan line outside the image, a size GDI refuses).
class EInvalidGraphic : public Exception { using Exception::Exception; };
