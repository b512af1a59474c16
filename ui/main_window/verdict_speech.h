#pragma once

class QString;
class QWidget;

// Lets a screen reader speak the verdict of a design run or a bar
// calculation without the focus moving. Qt 6.4 has no announcement event,
// and the description change of the focused control that it does send
// carries the control, not the text, which Orca 43 drops. A notification is
// what Orca speaks as it appears: a control of that role over `shown`, the
// box the verdict stands in, named by the verdict, shown afresh (hidden,
// then shown) at every verdict, a second run of the same data too. It
// paints nothing and takes no click: the box under it shows the verdict.
// Nothing happens for an empty verdict.
void SpeakVerdict(const QString& verdict, QWidget& shown);
