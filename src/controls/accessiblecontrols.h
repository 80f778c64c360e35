// What screen readers are told about the controls that paint themselves: the 3-D panel and
// the label.
#pragma once

namespace controls {

// Installs, once per process, the accessibility of Panel3D and Label: a checkable panel reads
// as a check box, checked or not, that its Toggle action clicks; any other panel and every
// label read as text, named by what they show. Their constructors call it, so that it is in
// place before anything asks about them.
void installAccessibleControls();

}  // namespace controls
