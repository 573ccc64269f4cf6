#pragma once
// The canvas UI in one include: rectangles, canvases, widgets, the overlay, the touch
// controls and the virtual joystick. docs/engine/ui-input.md describes the rules.
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/RectTransform.h"
#include "platform/device/Screen.h"
#include "platform/ui/TouchControls.h"
#include "platform/ui/VirtualJoystick.h"
#include "platform/ui/Widgets.h"
