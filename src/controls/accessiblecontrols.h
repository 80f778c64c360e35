// What screen readers are told about the controls that paint themselves: the 3-D panel, the
// label and the number cell; and the announcer, which paints nothing.
#pragma once

namespace controls {

// Installs, once per process, the accessibility of Panel3D, Label, NumberCell and Announcer: a
// checkable panel reads as a check box, checked or not, that its Toggle action clicks; any other
// panel and every label read as text, named by what they show, a number cell as text by the name
// it is given, and an announcer as text named by its words. Their constructors call it, so that
// it is in place before anything asks about them.
void installAccessibleControls();

}  // namespace controls
