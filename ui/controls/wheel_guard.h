#pragma once

class QWidget;

// A control whose value the mouse wheel changes (a combo box) takes the
// wheel only while it has the keyboard focus. A page scrolled with the wheel
// then scrolls on past it, instead of changing whatever option or offer the
// pointer passes over on the way (the passive resistance counted, a seismic
// coefficient written, without a look at the control).
void TakeWheelOnlyWithFocus(QWidget& control);
