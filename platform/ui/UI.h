#pragma once
// The canvas UI in one include: rectangles, canvases, widgets, the overlay, the touch
// controls and the virtual joystick. docs/engine/ui-input.md describes the rules.
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Overlay.h"
#include "platform/RectTransform.h"
#include "platform/Screen.h"
#include "platform/TouchControls.h"
#include "platform/VirtualJoystick.h"
#include "platform/Widgets.h"
