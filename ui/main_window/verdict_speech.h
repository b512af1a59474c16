#pragma once

class QString;
class QWidget;

// Lets a screen reader speak the verdict of a design run or a bar
// calculation without the focus moving. Qt 6.4 has no announcement event:
// the verdict becomes the accessible description of the control that has
// the focus (a DescriptionChanged event, which screen readers speak for the
// focused object), and `changed`, the box the verdict stands in, reports a
// NameChanged. The control's own description comes back when the focus
// leaves it. Nothing happens when no control of the program has the focus.
void SpeakVerdict(const QString& verdict, QWidget* changed);
